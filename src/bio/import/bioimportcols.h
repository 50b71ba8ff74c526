#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What an input column of a delimited-text import feeds: a field of the animal
// record, a new user field, or nothing.
enum EBioImportField : qint32 {
    BioImportFieldId = 1,
    BioImportFieldSireId = 2,
    BioImportFieldDamId = 3,
    BioImportFieldSex = 4,
    BioImportFieldDateOfBirth = 5,
    BioImportFieldName = 6,
    BioImportFieldSireName = 7,
    BioImportFieldDamName = 8,
    BioImportFieldDateOfDeath = 9,
    // 10 and 11 are known codes without a caption, never offered.
    BioImportFieldUser = 12,
    BioImportFieldIgnore = 13,
    BioImportFieldTitle = 14,
    BioImportFieldSuffix = 15,
};

// How the values of an input column are read.
enum EBioImportType : qint32 {
    BioImportTypeText = 1,
    BioImportTypeDate = 2,
    BioImportTypeInteger = 3,
    BioImportTypeNumber = 4,
};

// One input column: the field it feeds, the kind of value it holds and its label
// (the name of the user field it creates; carried along for other fields).
struct CBioImportCol
{
    qint32 m_Field = BioImportFieldIgnore;
    qint32 m_Type = BioImportTypeText;
    QString m_Label;

    // Whether the import reads the column's values as dates.
    bool ReadsDates() const
    {
        return m_Field == BioImportFieldDateOfBirth || m_Field == BioImportFieldDateOfDeath
               || (m_Field == BioImportFieldUser && m_Type == BioImportTypeDate);
    }

    bool operator==(const CBioImportCol &other) const = default;
};

// A column whose meaning was read from its values, not its heading (a sex from
// its words, a date of birth from its dates): the import keeps its values as
// written in a text field too, as the guess may be wrong. Not part of the
// column set's text.
struct CBioImportValueGuess
{
    qsizetype m_Column = -1;
    // The heading, or "Column N" for a column without one: fields of that
    // name are stored, so it stays so.
    QString m_FieldName;
    // The column as the messages name it: its heading, or its place ("Col N").
    QString m_Name;

    bool operator==(const CBioImportValueGuess &other) const = default;
};

// Columns the file reads alike for one field (the key, a parent's column),
// where it does not tell which it means: the deduction took one, and the user
// is asked.
struct CBioImportColumnTie
{
    qint32 m_Field = 0;
    qsizetype m_Taken = -1;
    QList<qsizetype> m_Others;

    bool operator==(const CBioImportColumnTie &other) const = default;
};

// A decision of the columns the file does not prove: taken by the columns'
// order or place, a tie, or for want of anything better. The Columns page shows
// it and the report says it first, where the user may most easily miss it.
struct CBioImportUnprovenDecision
{
    // The field decided (the key, a parent, the sex), and the column taken; -1 for none.
    qint32 m_Field = 0;
    qsizetype m_Column = -1;
    // The sentence naming the column, the doubt and where to change it, without its full stop.
    QString m_Doubt;

    bool operator==(const CBioImportUnprovenDecision &other) const = default;

    // heading: the column as the page names it; why: how it was taken, and what
    // the file leaves open ("by its place, as no sex tells the sires' column
    // from the dams'"), or where no column was taken (column -1), why none was.
    static CBioImportUnprovenDecision Of(qint32 field, qsizetype column, const QString &heading, const QString &why);
};

// What the deduction tells the import besides the column set: which column is
// the key and why, for the import's summary, and the columns it read from their
// values.
struct CBioImportDeductionFacts
{
    QString m_KeyNote;
    // Questions for the user.
    QList<CBioImportColumnTie> m_Ties;
    QList<CBioImportValueGuess> m_Guesses;
    QList<CBioImportUnprovenDecision> m_Unproven;
    // Whether the program deduced the column set: a column it leaves out is
    // then its own decision, which the import's check holds to the file.
    bool m_Deduced = false;
};

// How the columns of a delimited text file become animal records: one column per
// input column, in input order, and the options of the whole import. It is
// remembered per input file, and may come from a parameter file, as one line of
// text; that text is untrusted and read item by item, skipping what it cannot use.
class CBioImportCols
{
public:
    // No columns; the options at their defaults.
    CBioImportCols();

    // Removes the columns and sets the options to their defaults: no flags, an
    // empty null ID, the sex words of the terminology (with the species' own words
    // and letters for dogs, cattle, rabbits, horses, sheep and pigs) and the
    // application's default date-input format.
    void SetDefaults();

    // "0", then "n:field,type,label" per column and the seven options, joined by
    // ";". Labels lose their commas, and every value loses its ":" and ";".
    QString ToString() const;
    // False, leaving the defaults, when the text does not begin with the version
    // item "0". Items it cannot use are skipped and column texts it cannot read
    // become Ignore columns; at most 255 columns are read.
    bool FromString(const QString &text);

    // The first column at or after the start whose field is the given one; -1 for none.
    qint32 IndexOfField(qint32 field, qint32 start = 0) const;

    bool operator==(const CBioImportCols &other) const = default;

    QList<CBioImportCol> m_Cols;
    // IDs that differ only in letter case are different IDs.
    bool m_CaseSensitiveIds = false;
    // Each row's ID and input line number are also stored in user fields of their own.
    bool m_CreateIdField = false;
    bool m_CreateLineNumberField = false;
    // The ID that stands for no record.
    QString m_NullId;
    // Comma-separated words that mean male, or female, in the sex column.
    QString m_MaleWords;
    QString m_FemaleWords;
    // The date-input format of the file's dates.
    QString m_DateFormat;
    // The locales' formats that write as many of the file's dates as that one
    // does: a cell they read as another date is disputed. A fact of the file,
    // found again by each deduction, so not in the text form.
    QStringList m_TiedDateFormats;
    // The words the file proves it writes for no parent, which no list knows
    // (each both parents of a row, and no animal's key): a fact of the file
    // too, found again by each deduction.
    QStringList m_NoParentWords;
};

// The caption of a field code in the terminology's words ("Sire ID", "User Field");
// empty for 10, 11 and codes outside 1 to 15.
QString BioImportFieldCaption(qint32 field);
// Whether a column read as the field from its values rather than its heading
// keeps them as written too: a sex, a date, a name or a parent's key may be a
// colour, a chip number or a box number that happens to read so.
bool BioImportKeepsGuessedValues(qint32 field);
// The field the import makes of the nth column kept as a field of its own
// without a label: "User1", "User2" ... Files store fields by it.
QString BioImportUnnamedFieldName(qsizetype nth);
// A column by its place, as the Columns page heads it: "Col 1", "Col 2" ...
QString BioImportColumnPlace(qsizetype column);
// A column as the import's messages name it: its label, else as a column
// without a heading.
QString BioImportColumnLabel(const CBioImportCols &cols, qsizetype column);
// A column as the import's messages and questions name it: the heading, else
// as a column without one, by the set (by its place where the set lacks it).
QString BioImportColumnName(const QString &heading, const CBioImportCols &cols, qsizetype column);
// A column without a heading as the import's messages and questions name it,
// so that the breeder finds it: kept as a field of its own, the name of that
// field (its label, else "User1", "User2" ... counted among such columns);
// else its place on the Columns page.
QString BioImportUnlabelledColumnName(const CBioImportCols &cols, qsizetype column);
// "Text", "Date", "Integer", "Number"; empty for any other type.
QString BioImportTypeName(qint32 type);
// The value types a field code allows, in ascending order; none for 10, 11 and
// codes outside 1 to 15.
QList<qint32> BioImportAllowedTypes(qint32 field);

// Whether one column at most may feed the field: all but user fields and ignored columns.
bool BioImportFieldTakesOneColumn(qint32 field);

// The check of a column set before it is imported: the ID column present (the
// parents' columns may be missing), no field but user fields and ignored columns
// more than once, the parent IDs of the ID's type, names, titles and suffixes as text,
// dates as dates. Empty when the set can be imported, else the first problem found.
QString BioValidateImportCols(const QList<CBioImportCol> &cols);
