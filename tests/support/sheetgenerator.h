#pragma once

#include "sheetvocabulary.h"
#include "testspreadsheet.h"

#include <QChar>
#include <QDate>
#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>

// A date format of a generated spreadsheet: the order of day, month and year,
// their separator, and whether the year has two digits and the parts are padded.
struct SSheetDateFormat
{
    enum EOrder { DayFirst, MonthFirst, YearFirst };
    EOrder m_Order = DayFirst;
    QChar m_Separator = u'/';
    bool m_TwoDigitYear = false;
    bool m_Padded = true;

    QString Write(const QDate &date) const
    {
        const auto part = [this](int value) {
            return m_Padded ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')) : QString::number(value);
        };
        const QString year = m_TwoDigitYear ? QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'))
                                            : QString::number(date.year());
        return InOrder(part(date.day()), part(date.month()), year);
    }

    QString Name() const
    {
        return InOrder(m_Padded ? QStringLiteral("dd") : QStringLiteral("d"),
                       m_Padded ? QStringLiteral("mm") : QStringLiteral("m"),
                       m_TwoDigitYear ? QStringLiteral("yy") : QStringLiteral("yyyy"));
    }

    // Day, month and year in the format's order, between its separators; a null
    // separator writes the digits together (20120921).
    QString InOrder(const QString &day, const QString &month, const QString &year) const
    {
        const QString separator = m_Separator.isNull() ? QString() : QString(m_Separator);
        switch (m_Order) {
        case DayFirst:
            return day + separator + month + separator + year;
        case MonthFirst:
            return month + separator + day + separator + year;
        case YearFirst:
            break;
        }
        return year + separator + month + separator + day;
    }

    // Slashes leave day and month to be told apart by the values.
    bool NeedsProof() const { return m_Order != YearFirst && m_Separator == u'/'; }
};

// The draws of a generated spreadsheet from a generator of their own.
class CSheetRandom
{
public:
    explicit CSheetRandom(quint32 seed)
        : m_Random(seed)
    {
    }

    int Roll(int bound) { return bound > 0 ? int(m_Random.bounded(bound)) : 0; }
    bool Chance(int percent) { return Roll(100) < percent; }
    template <class T, qsizetype N>
    const T &Pick(const T (&items)[N])
    {
        return items[Roll(int(N))];
    }

private:
    QRandomGenerator m_Random;
};

// Words of made-up syllables in one script, which no list of real words
// holds: the vocabulary of a file of made-up words, drawn from a generator of
// its own.
class CSheetMadeUpWords
{
public:
    explicit CSheetMadeUpWords(const CSheetRandom &random);
    // Words of the script given, where the test needs a script a code page writes.
    CSheetMadeUpWords(const CSheetRandom &random, const SSheetScript &script)
        : m_Random(random)
        , m_Script(&script)
    {
    }

    QString ScriptName() const { return QString::fromUtf16(m_Script->m_Name); }
    // A word in lower case, where the script has cases.
    QString Word();
    // A word beginning with a capital, where the script has them.
    QString Capitalised();
    // One word or two, as an animal or a column is named.
    QString Name();
    // A registry's number: digits alone, or letters of the script before them.
    QString RegistryNumber();

private:
    QString Syllable();

    CSheetRandom m_Random;
    const SSheetScript *m_Script;
};

// Makes one spreadsheet from a seed: the file's conventions first, then the
// animals and what their cells say, then the text and its bytes. The shapes asked
// for change the rows, the columns and the lines around them, each by draws of
// its own.
class CSheetGenerator
{
public:
    CSheetGenerator(quint32 seed, quint64 shapes, const QDate &today)
        : m_Random(seed)
    {
        m_Sheet.m_Seed = seed;
        m_Sheet.m_Shapes = shapes;
        m_Sheet.m_Today = today;
    }

    CTestSpreadsheet Make()
    {
        ChooseConventions();
        const int count = Chance(10) ? 61 + Roll(340) : 5 + Roll(56);
        MakeGenerations(count);
        MakeKeys(count);
        MakeSexes(count);
        MakeParents(count);
        MakeBirths(count);
        MakeFormulaNames();
        ShapeRows();
        SortRows();
        ShapeWrittenCells();
        ChooseColumns();
        ShapeColumns();
        ShapeLines();
        Write();
        Describe();
        return m_Sheet;
    }

private:
    int Roll(int bound) { return m_Random.Roll(bound); }
    bool Chance(int percent) { return m_Random.Chance(percent); }
    template <class T, qsizetype N>
    const T &Pick(const T (&items)[N])
    {
        return m_Random.Pick(items);
    }
    // Whether the shape was asked for, and then the draws that decide it: the
    // seed's own for each shape, apart from the file's other draws.
    bool Asked(quint64 shape) const { return (m_Sheet.m_Shapes & shape) != 0; }
    // A shape's bit folded into 32; the shapes of the low 32 bits keep their draws.
    static quint32 ShapeKey(quint64 shape) { return quint32(shape) ^ (quint32(shape >> 32) * 0x7FEB352Du); }
    CSheetRandom ShapeRandom(quint64 shape) const
    {
        return CSheetRandom(m_Sheet.m_Seed ^ (ShapeKey(shape) * 0x9E3779B9u));
    }
    // The draws of a later step of the shape, apart from those that decided it.
    CSheetRandom ShapeRandom(quint64 shape, quint32 step) const
    {
        return CSheetRandom(m_Sheet.m_Seed ^ (ShapeKey(shape) * 0x9E3779B9u) ^ (step * 0x85EBCA6Bu));
    }

    // Whether the file's encoding can hold the text.
    bool Fits(const QString &text) const;
    // Claims a value for an ID, a name or an outside parent: false when the file
    // cannot hold it or it is in use, letter case and Unicode's form aside.
    // An outside parent's value is also no key written otherwise (a tag without
    // its leading zeros, letter case and blanks aside): the import links such a
    // parent to the key's row.
    bool Take(const QString &value, bool outside = false)
    {
        const QString folded = Composed(value).toCaseFolded();
        const QString loose = LooseValue(value);
        if (value.isEmpty() || !Fits(value) || m_Taken.contains(folded)
            || (outside ? m_TakenLoose : m_OutsideLoose).contains(loose))
            return false;
        m_Taken.insert(folded);
        (outside ? m_OutsideLoose : m_TakenLoose).insert(loose);
        return true;
    }
    // The value without blanks or letter case, a number without its leading zeros.
    static QString LooseValue(const QString &value)
    {
        QString loose = Composed(value).toCaseFolded();
        loose.removeIf([](QChar c) { return c.isSpace(); });
        if (!loose.isEmpty() && std::all_of(loose.cbegin(), loose.cend(), [](QChar c) { return c.isDigit(); })) {
            while (loose.size() > 1 && loose.startsWith(u'0'))
                loose.remove(0, 1);
        }
        return loose;
    }
    void Release(const QString &value) { m_Taken.remove(Composed(value).toCaseFolded()); }
    // The import compares names in the composed form, whatever form writes them.
    static QString Composed(const QString &value) { return value.normalized(QString::NormalizationForm_C); }
    // A name as the file writes it: with its accents apart where the file does so.
    QString Written(const QString &name) const
    {
        return m_DecomposedNames ? name.normalized(QString::NormalizationForm_D) : name;
    }

    void ChooseConventions();
    void ChooseWriter();
    void MakeGenerations(int count);
    QString MakeId();
    QString MakeName();
    void MakeKeys(int count);
    void MakeSexes(int count);
    QString NewOutsideValue();
    CTestSpreadsheetParent ChooseParent(int row, int sex);
    void MakeParents(int count);
    QDate ProvingDate(const QDate &date);
    void MakeBirths(int count);
    void MakeFormulaNames();
    QString WrittenName(const QString &name) const;
    void SortRows();
    QString Heading(ETestSpreadsheetColumn column, int reading);
    QString ExtraValue(ESheetExtra extra);
    void ChooseColumns();
    void Write();
    void QuoteAsR(const QList<QStringList> &rows, QList<QList<bool>> &numbers);
    void Describe();

    // The shapes: of the rows before they are sorted, of what their cells write,
    // of the columns, and of the lines around the rows.
    void ShapeRows();
    void MakeRegistryIds();
    void MakeApostropheNames();
    void MakeNamelessRows();
    void MakeForeignSexWords();
    void MakeGeldings();
    void MakeParentInBothRoles();
    void MakeCompactDates();
    void MakeWriterDates();
    void MakeWordyDates();
    void MakeNumericIds();
    void MakeUnknownKeys();
    void MakeWesternNames();
    void MakeStrayQuotes();
    void RenameRow(int row, const QString &name);
    void InsertExtraColumn(int at, const QString &heading, const QStringList &cells);
    void ShapeWriterColumns();
    void MakeEmptyColumns();
    void MakeLateZeros();
    void MakeSeparatorNotes();
    void DropSexColumn();
    void MakeSexColours();
    void MakeRMissingValues();
    void MakeNotRows();
    // The writers' forms of the parents, the dates, the sexes and the lines.
    void ChooseParentForm();
    void MakeParentFormKeys();
    void WriteParentsOtherwise();
    void MakeEarlyYears();
    void MakeBirthYears();
    void MakeClubSexWords();
    void MakeRepeatedHeading();
    // The made-up words: the file's conventions, its rows' words, its columns
    // and headings, and its heading lines and repeated rows.
    void MakeMadeUpConventions();
    void MakeMadeUpRows();
    void ProveNoParentWords();
    void MakeMadeUpColumns();
    void MakeMadeUpLines();
    bool ParentsProvable(bool sire) const;
    QString NewHeading(const QString &heading) const;
    QSet<int> RowParents(int sex) const;
    void ShapeWrittenCells();
    void ShapeColumns();
    void ShapeLines();
    QString LanguageText(const char16_t *const (&texts)[SheetLanguageCount], CSheetRandom &random) const;

    CSheetRandom m_Random;
    CTestSpreadsheet m_Sheet;
    QSet<QString> m_Taken;
    // The loose forms of the values taken, never given back, and of the outside parents'.
    QSet<QString> m_TakenLoose;
    QSet<QString> m_OutsideLoose;

    int m_Language = SheetEnglish;
    bool m_Mixed = false;
    bool m_Windows1252 = false;
    // Names written with accents apart from their letters, as Mac programs write them.
    bool m_DecomposedNames = false;
    bool m_FinalLineEnd = true;
    bool m_Sorted = false;
    SSheetDateFormat m_DateFormat;
    bool m_HasDates = true;
    int m_IdStyle = 0;
    int m_IdNumber = 1;
    QString m_Male;
    QString m_Female;
    QStringList m_NoParentWords;
    QList<ESheetExtra> m_Extras;
    QList<int> m_Generations;
    QStringList m_OutsideSires;
    QStringList m_OutsideDams;
    QList<QStringList> m_ExtraCells;   // by row, beside m_Extras
    // What the file puts before a name that a spreadsheet would run as a formula:
    // nothing, as a spreadsheet saves its text, or the mark of the program's own
    // export (a zero-width space, or an apostrophe where the encoding lacks it).
    QChar m_FormulaMark;

    // What the shapes made, for the writing and the description.
    int m_ForeignSex = -1;           // into kSheetForeignSexes
    bool m_RegistryIds = false;
    QStringList m_ShapedNames;       // with an apostrophe at an end
    QStringList m_Geldings;          // the words written
    QStringList m_BothRoles;         // outside values written as sire and as dam
    QHash<int, QString> m_WrittenNames;   // by row, where control characters are written in
    QHash<int, QString> m_WrittenIds;
    QStringList m_TitleTexts;
    bool m_TitlesPadded = false;     // titles and blank line end with the row's separators
    QString m_TotalText;
    bool m_TotalPadded = false;

    // The writer of the file, chosen with its conventions, and how it writes.
    enum EWriter { SpreadsheetWriter, RWriter, PandasWriter, CalcWriter, PlainWriter, SqliteWriter };
    EWriter m_Writer = SpreadsheetWriter;
    enum ERFunction { RWriteCsv, RWriteCsv2, RWriteTable };
    ERFunction m_RFunction = RWriteCsv;
    bool m_NumericIds = false;       // the row-number shape: numbers as IDs under unknown headings
    int m_UnknownKey = -1;           // into kSheetUnknownKeys
    QString m_DateStyle;             // the wordy dates' style, for the description
    // Lines among the rows, each before the row of its index (the heading's
    // sub-heading before the first row), and the preamble above the headings.
    QList<QPair<int, CTestSpreadsheetLine>> m_NotRowLines;
    QList<CTestSpreadsheetLine> m_PreambleLines;
    // Cells typed with a stray quote: row, column and how.
    struct SStray
    {
        int m_Row;
        int m_Column;
        CTestSpreadsheetStrayQuote::EKind m_Kind;
        QString m_Written;
    };
    QList<SStray> m_Strays;
    QString m_LateZeroHeading;
    QString m_SexColourHeading;
    QString m_ChipHeading;
    bool m_NoSexColumn = false;
    // How the parents' cells write the key they name.
    enum EParentForm { ParentAsKey, ParentAsFloat, ParentWithoutZeros, ParentNameAndKey };
    EParentForm m_ParentForm = ParentAsKey;
    bool m_PandasFloats = false;     // drawn with the writer: pandas writes the floats
    bool m_PandasIndexNamed = false; // the index under "Unnamed: 0" or "index"
    bool m_EarlyYears = false;
    int m_ClubSex = -1;              // into kSheetClubSexes
    // The made-up words of a file of the made-up shape; none in another file.
    std::optional<CSheetMadeUpWords> m_MadeUp;
    QString m_MadeUpUnknownSex; // a third word of the sex column, which tells no sex
    int m_HeadingLines = 1;     // 0, 1 or 2
    bool m_TrailingSeparator = false;
    QString m_RegistryHeading;
};
