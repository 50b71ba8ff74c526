#pragma once

#include "bioimportcols.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class CBioImportEvidence;
class CBioImportHeadings;

// What the register that one reading of a file would make proves of the
// reading: the columns deduced from the reading's evidence, the parents they
// link to animals of the file (a column of the rows' own numbers links none)
// and the contradictions left that sound links never hold (animals their own
// parent or ancestor, parents of the other sex or younger than their
// offspring, two animals under one key). The trials between readings of a
// file's shape weigh their candidates by it.
class CBioImportReadingRegister
{
public:
    CBioImportReadingRegister() = default;
    CBioImportReadingRegister(const CBioImportHeadings &headings, const CBioImportEvidence &evidence,
                              const QString &maleWords, const QString &femaleWords);

    qsizetype Links() const { return m_Links; }
    qsizetype Unsound() const { return m_Unsound; }
    // Decisions the file did not prove (a parent's column taken by its place,
    // a key for want of any): links made so may be chance's.
    qsizetype Unproven() const { return m_Unproven; }
    // Whether some parent's column names the key's values more often than
    // chance would: small numbers name a column of small numbers (row numbers,
    // a litter's size) whatever they mean.
    bool LinksBeyondChance() const { return m_BeyondChance; }
    // Cells that stand where the heading over them puts them: sex words under
    // a heading of the sex, dates under a heading of a date. A meaning read
    // from the values alone moves with them, whatever heads them.
    qsizetype Fitting() const { return m_Fitting; }
    // Why the import would refuse the columns deduced (no key among them, a
    // field in two); empty where it takes them.
    const QString &Refusal() const { return m_Refusal; }

    // Better on links or contradictions and no worse on the other; columns the
    // import refuses make no register, and any it takes betters them.
    bool Betters(const CBioImportReadingRegister &other) const;

    // The columns deduced, from the column set given, with the deduction's
    // notes and facts: the columns the import goes on with, where the same
    // evidence and column set are deduced from again.
    const CBioImportCols &Given() const { return m_Given; }
    const CBioImportCols &Deduced() const { return m_Deduced; }
    const QStringList &Notes() const { return m_Notes; }
    const CBioImportDeductionFacts &Facts() const { return m_Facts; }

private:
    qsizetype m_Links = 0;
    qsizetype m_Unsound = 0;
    qsizetype m_Unproven = 0;
    qsizetype m_Fitting = 0;
    bool m_BeyondChance = false;
    QString m_Refusal;
    CBioImportCols m_Given;
    CBioImportCols m_Deduced;
    QStringList m_Notes;
    CBioImportDeductionFacts m_Facts;
};
