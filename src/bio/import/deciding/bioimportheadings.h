#pragma once

#include <QHash>
#include <QList>
#include <QSet>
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
    bool operator==(const CBioHeadingMeaning &other) const = default;
};

// The headings breeders write over their columns, in English, German, French,
// Dutch, Spanish, Italian and Finnish, run together as R and pandas name columns
// ("byear"), and the species' own words from the terminology: one table that the
// evidence, the deduction and the Columns page all read. Headings are compared
// folded: letter case, accents, punctuation and spacing aside, and "SireID" read
// as "Sire ID". A heading names a meaning as a whole phrase, or as a sire's,
// dam's or animal's word with a word of the ID or the name around it ("Name of
// Sire", "N° du père", "Vatername"); a sire's or dam's word with words of no
// other meaning around it is that parent's column too ("Sire UELN", "Stamboeknr
// vader"), while "Sire's date of birth" is not; a word inside another word never
// counts ("Notes" is no "No"). A meaning read from a word inside a longer heading
// is the weaker: "N° SIRE" may be a registry's own number (SIRE the registry).
class CBioImportHeadings
{
public:
    // The terminology's words as they stand now; the document's own fields by the
    // names the document gives them (user fields of the register being filled,
    // and the standard fields a new document can hold).
    explicit CBioImportHeadings(const QStringList &documentFields = {});

    CBioHeadingMeaning Meaning(const QString &heading) const;
    // Whether the heading names its meaning as a whole phrase of the table ("Sire",
    // "Père", a field of the document), not by a word inside a longer heading
    // ("Sire ID", "N° SIRE"), which the file's evidence may overrule.
    bool NamesWhole(const QString &heading) const;
    // Whether the heading is one a writer puts over the numbers of its rows:
    // none (R), "index" or "Unnamed: 0" (pandas).
    static bool IsRowNumberHeading(const QString &heading);

    // Whether a file's first line is a line of headings by its words: at least
    // half of its texts are headings the table knows, one of them more than a
    // letter long ("Date of birth", which a rule of letters and blanks misses),
    // or three of them are, whatever stands beside them.
    bool IsHeadingLine(const QStringList &fields) const;

    // The heading as compared: upper case, accents removed, every run of
    // characters that are no letters or digits a single blank, a blank between a
    // small and a capital letter that begins a word ("DateOfBirth"; "DoB" and
    // "CoI" stay whole); trimmed.
    static QString Folded(const QString &heading);

private:
    // A word that stands for the animal itself (m_Field BioImportFieldName) or for
    // one of its parents (BioImportFieldSireId, BioImportFieldDamId).
    struct SSubject
    {
        QStringList m_Words;
        qint32 m_Field;
    };

    // What the table itself gives, folded once for the process's life.
    struct STableFolded;
    static const STableFolded &TableFolded();

    void AddPhrase(const QString &phrase, const CBioHeadingMeaning &meaning);
    QStringList SplitWords(const QString &folded) const;
    CBioHeadingMeaning MeaningOfSubject(const QStringList &words) const;
    bool NamesOtherMeaning(const QStringList &words) const;
    bool HasParentWord(const QStringList &words) const;

    // Folded phrase to its meaning.
    QHash<QString, CBioHeadingMeaning> m_Phrases;
    // The document's fields, folded, to their names.
    QHash<QString, QString> m_DocumentFields;
    // The longest first, the parents' before the animal's.
    QList<SSubject> m_Subjects;
    QSet<QString> m_TitleWords;
    // The words of the longest phrase of the table or of the document's fields.
    qsizetype m_LongestPhraseWords = 1;
};
