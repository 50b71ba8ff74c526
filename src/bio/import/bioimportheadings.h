#pragma once

#include <QString>
#include <QStringList>

// What a column's heading says the column holds.
struct CBioHeadingMeaning
{
    // For a parent's column: whether the heading says the parents' IDs ("Sire ID"),
    // their names ("Sire name"), or leaves it open ("Sire", "Vater").
    enum EParentReading { ParentEither, ParentIds, ParentNames };

    // The EBioImportField the heading names; BioImportFieldUser for a field of the
    // document's own ("Colour", "Breeder"), BioImportFieldIgnore for "Unused" and
    // its like; 0 for a heading the program does not know.
    qint32 m_Field = 0;
    // Among headings naming the animal's own ID or name, the lower the rank the
    // stronger the claim: "ID" before "Tag" before "Number" before "Reg. No.".
    int m_Rank = 0;
    EParentReading m_ParentReading = ParentEither;
    // A field of the document's own that the heading names, as the document
    // names it ("Reg. No." for "Registration number"): the column fills that
    // field when it is not taken for the ID.
    QString m_DocumentField;
    // The heading of a value the program computes itself (the coefficient of
    // inbreeding): the file's values are kept, but apart from the computed ones.
    bool m_Computed = false;

    bool IsKnown() const { return m_Field != 0; }
};

// The headings breeders write over their columns, in English, German, French,
// Dutch and Spanish, and the species' own words from the terminology: one table
// that the evidence, the deduction and the Columns page all read. Headings are
// compared folded: letter case, accents, punctuation and spacing aside, and
// "SireID" read as "Sire ID".
class CBioImportHeadings
{
public:
    // The terminology's words as they stand now; the document's own fields by the
    // names the document gives them (user fields of the register being filled,
    // and the standard fields a new document can hold).
    explicit CBioImportHeadings(const QStringList &documentFields = {});

    CBioHeadingMeaning Meaning(const QString &heading) const;

    // The heading as compared: upper case, accents removed, every run of
    // characters that are no letters or digits a single blank, a blank between a
    // small and a capital letter; trimmed.
    static QString Folded(const QString &heading);
};
