#pragma once

#include <QString>
#include <QtGlobal>

class CBioImportEvidence;
class CBioImportHeadings;

// The register one reading of a file would make, as the columns deduced from
// its evidence show it: the parents it links to animals of the file, the
// contradictions that sound links never leave (animals their own parent or
// ancestor, parents of the other sex or younger than their offspring), the
// decisions the file does not prove, and the columns whose values fit the
// heading over them. The trials of a file's readings compare these.
struct CBioImportRegisterMeasure
{
    qsizetype m_Links = 0;
    qsizetype m_Unsound = 0;
    // Decisions the file did not prove (a parent's column taken by its place,
    // a key for want of any): links made so may be chance's.
    qsizetype m_Unproven = 0;
    // Columns whose values are what the field taken says: a sex column of sex
    // words, a date column of dates, a key of values each in one row.
    qsizetype m_Fits = 0;
    // Why the import would refuse the columns deduced (no key among them, a
    // field in two); empty where it takes them.
    QString m_Refusal;

    static CBioImportRegisterMeasure Of(const CBioImportHeadings &headings, const CBioImportEvidence &evidence,
                                        const QString &maleWords, const QString &femaleWords);
};
