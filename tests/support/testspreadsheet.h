#pragma once

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class CBioReg;

// What a parent's cell of a generated spreadsheet means.
struct CTestSpreadsheetParent
{
    enum EKind {
        NoParent,      // empty, or a word for no parent ("0", "-", "unknown", "unbekannt" ...)
        RowParent,     // the animal of another row
        OutsideParent, // an animal no row has: one per distinct value, of the parent's sex
    };
    EKind m_Kind = NoParent;
    int m_Row = -1;   // for RowParent: the index of the row in CTestSpreadsheet::m_Animals
    QString m_Cell;   // as written, less a mark before a name like a formula
};

// One data row of a generated spreadsheet and what its cells say.
struct CTestSpreadsheetAnimal
{
    // The physical line the row begins on, from 1, as an editor counts: a line
    // break inside a quoted cell makes a row span lines.
    int m_Line = 0;
    QString m_Id;     // as written, less control characters; empty in a file without an ID column
    QString m_Name;   // as written, less a mark before a name like a formula and control
                      // characters; empty in a file without a name column, and in a row
                      // named by its ID
    int m_Sex = 0;    // 1 male, 2 female; 0 for an empty cell or a word no table knows
    QString m_SexCell;
    CTestSpreadsheetParent m_Sire;
    CTestSpreadsheetParent m_Dam;
    QDate m_Birth;    // invalid for an empty cell or a value that is no date
    QString m_BirthCell;
    // Every cell of the row in column order, as a reader of the file gives it
    // (a line break inside a cell as LF, whatever the file's line ends), less a
    // byte-order mark at the start of the line.
    QStringList m_Cells;

    // A sex cell that is neither empty nor a sex word.
    bool HasUnknownSexWord() const { return m_Sex == 0 && !m_SexCell.isEmpty(); }
    // A date cell that is neither empty, nor R's NA for a missing value, nor a date.
    bool HasNoDateValue() const
    {
        return !m_Birth.isValid() && !m_BirthCell.isEmpty() && m_BirthCell != kMissingWord;
    }
    // What R writes for a missing value, bare: no parent, no date, no number, and
    // the text "NA" in a text column.
    static constexpr QStringView kMissingWord = u"NA";
};

// What a column of a generated spreadsheet holds; an Empty column holds no value,
// under a heading or none; a RowNumber column holds the numbers R or pandas write
// before each row, without a heading or under pandas' own ("Unnamed: 0", "index").
enum class ETestSpreadsheetColumn { Id, Name, Sex, Sire, Dam, Birth, Extra, Empty, RowNumber };

// What a generated spreadsheet may hold besides rows under a line of headings,
// each drawn with a chance of its own, so that most files mix a few; a file holds
// those it can take (a file of names alone has no rows named by their IDs). The
// ledger and the key field change no byte: they are what the check asks of the
// import. Of the writers (R, pandas, Calc, and one that encloses nothing for stray
// quotes) a file has one: the first of those asked for that its draw takes.
enum ETestSpreadsheetShape : quint64 {
    TestSheetApostropheNames = 0x1,  // "'t Zandje Bella", "Ann of the Smiths'", at most one "'Lucky'"
    TestSheetTitles = 0x2,           // one or two titles and a blank line before the headings
    TestSheetTotalLine = 0x4,        // "Total: 47" in a line of its own after the rows
    TestSheetEmptyColumns = 0x8,     // columns without values, with a heading or none, trailing ones too
    TestSheetRegistryIds = 0x10,     // IDs such as "KC-AB1234/19" and "NL 123 456"
    TestSheetCompactDates = 0x20,    // dates of eight digits, year first: 20120921
    TestSheetForeignSex = 0x40,      // the sex column under "Kön" (hane/hona) or "Kjønn" (hann/hunn)
    TestSheetGeldings = 0x80,        // "Wallach", "gelding", "hongre", "castrado" in some sex cells
    TestSheetLineMarks = 0x100,      // a byte-order mark at the start of every line of a UTF-8 file
    TestSheetControlChars = 0x200,   // control and bidirectional formatting characters in a few names and IDs
    TestSheetBothRoles = 0x400,      // an outside parent written as a sire in one row and a dam in another
    TestSheetNamelessRows = 0x800,   // rows with an ID and an empty name, beside a name column
    TestSheetLedger = 0x1000,        // the summary must account for every line
    TestSheetKeyField = 0x2000,      // the ID column's values must be kept beside a name column
    TestSheetRCsv = 0x4000,          // as R's write.csv, write.csv2 and write.table write: row numbers, NA
    TestSheetPandas = 0x8000,        // as pandas' to_csv writes: an index 0 to N-1 under an empty heading
    TestSheetCalcQuoted = 0x10000,   // every text in quotes, ";", CRLF, Windows-1252, notes with "," and ";"
    TestSheetWordyDates = 0x20000,   // dates 1984/03/21, "Mar 21 1984" or "21-Mar-1984"
    TestSheetRowNumbers = 0x40000,   // numeric IDs under unknown headings beside R's or pandas' row numbers
    TestSheetUnknownKey = 0x80000,   // the key under "UELN", "Lebensnummer" ..., parents under "Sire UELN" ...
    TestSheetNotRows = 0x100000,     // one-value, subtotal and sub-heading lines among the rows, a preamble
    TestSheetStrayQuotes = 0x200000, // "Tiny Tim, "Tiny" Tim and said "good" twice, nothing enclosed
    TestSheetLateZeros = 0x400000,   // a column of numbers whose later values have leading zeros
    TestSheetNoSex = 0x800000,       // no sex column: the parents' roles tell
    TestSheetColourSex = 0x1000000,  // no sex column, a colour telling sires from dams, chips like dates
    // Parents written otherwise than the key they name; no outside parents in such a file.
    TestSheetPandasFloats = 0x2000000, // integer keys, parents as pandas writes them beside a gap: "100049.0"
    TestSheetLostZeros = 0x4000000,    // keys "0918", parents as numbers "918"
    TestSheetKeyInCell = 0x8000000,    // parents "Name (KEY)" beside a key column of KEY
    TestSheetPandasIndex = 0x10000000, // pandas' index under "Unnamed: 0" or "index"
    TestSheetEarlyYears = 0x20000000,  // an old genealogy's dates year first, years before 1000 as R writes them
    TestSheetClubSex = 0x40000000,     // "Sukupuoli" uros/narttu beside "Is\u00E4"/"Em\u00E4", or "Sesso"
                                       // maschio/femmina mixed with M/F
    TestSheetBirthYears = 0x80000000,  // the year of birth alone, under "byear"
    TestSheetRepeatedHeading = 0x100000000, // the heading line again among the rows: two exports pasted, in
                                            // lower case or another order too
    TestSheetSqlite = 0x200000000,          // as sqlite3 writes: .mode list ("|"), .mode csv, .mode tabs
    TestSheetFilteredRows = 0x400000000,    // R's write.table of a filtered table: row names 541, 542, 600 ...
    // The writers' forms breeders met.
    TestSheetWriterForms = TestSheetPandasFloats | TestSheetLostZeros | TestSheetKeyInCell | TestSheetPandasIndex
                           | TestSheetEarlyYears | TestSheetClubSex | TestSheetBirthYears | TestSheetRepeatedHeading
                           | TestSheetSqlite | TestSheetFilteredRows,
    // Of those, the ones whose mixes with the other shapes the import does not read
    // whole yet (the heading line again among the rows): asked for by name.
    TestSheetUnsettledForms = TestSheetRepeatedHeading,
    TestSheetAllShapes = 0x7FFFFFFFF,
    // The shapes the suite takes unless told otherwise.
    TestSheetDefaultShapes = TestSheetAllShapes & ~TestSheetUnsettledForms,
    // Words of made-up syllables in one script (headings, names, sex words, words
    // for no parent and a missing value), parents by IDs or names beside a
    // registry's numbers, rows repeated, no heading line, one or two, a
    // separator after the last cell. It changes the whole vocabulary rather than
    // adding a case, so "all" leaves it out: it is asked for by name.
    TestSheetMadeUp = 0x800000000,
};

// The shapes a text names: "all", "default", "none" or names joined with commas
// ("titles,total"), each taken away when it begins with "-" ("all,-ledger").
// Unknown names go to the error, which lists the known ones.
quint64 OrvTestSpreadsheetShapes(const QString &text, QString *error);

// A line of a generated spreadsheet that holds no row: a title, a line of a
// preamble above the headings, a total, or a line among the rows that is no
// animal, the heading line again among them too.
struct CTestSpreadsheetLine
{
    enum EKind { Title, Preamble, Total, OneValue, Subtotal, SubHeading, RepeatedHeading, RepeatedRow, UpperHeading };
    int m_Line = 0;   // 0 for none
    // What a message names it by: its values joined with blanks.
    QString m_Text;
    EKind m_Kind = Title;
    // The cells as written, where they are more than the text padded with empty cells.
    QStringList m_Cells;
    // The heading again in another order: by its column, the first heading's
    // column it repeats; the rows below it are written in that order. Empty
    // for the first order.
    QList<int> m_Order;
    // A row written again, whole: the index of the row in m_Animals it repeats.
    int m_Row = -1;
};

// A cell written with a double quote in a file whose writer encloses nothing,
// and the value an import must read from it.
struct CTestSpreadsheetStrayQuote
{
    enum EKind {
        Unclosed,   // "Tiny Tim: kept as written, its line named
        Leading,    // "Tiny" Tim: read as Tiny Tim, its line named
        Inside,     // said "good" twice: kept as written
    };
    EKind m_Kind = Unclosed;
    int m_Line = 0;
    int m_Column = 0;
    QString m_Written;
};

// How far the parents' roles prove the words of a sex column whose heading no
// table knows: at least two sires and two dams with rows of their own, nine in ten
// of the sires sharing one word and nine in ten of the dams another. Either where
// the answer hangs on whether empty cells count, or on a share of exactly nine in ten.
enum class ETestSpreadsheetSexProof { Proven, Unproven, Either };

// A breeder's spreadsheet as a spreadsheet program saves it as delimited text,
// with what each of its rows says, to check an import against.
struct CTestSpreadsheet
{
    quint32 m_Seed = 0;
    quint64 m_Shapes = 0;   // as asked for
    // The day the file is written: two-digit years mean the latest such year not
    // after it, and no animal is born after it.
    QDate m_Today;
    QByteArray m_Bytes;
    // One line naming what the file is made of: enough to see why a seed fails.
    QString m_Description;

    QStringList m_Headings;
    QList<ETestSpreadsheetColumn> m_Columns;   // by column, beside m_Headings
    QList<CTestSpreadsheetAnimal> m_Animals;   // by data row, in file order

    // How the file is written.
    QString m_Language;       // "English", "German", "French", "Dutch", "Spanish", "mixed" or "made-up"
    QString m_Codec;          // "UTF-8" or "windows-1252"
    bool m_ByteOrderMark = false;
    QString m_LineEnding;     // "CRLF" or "LF", between rows
    QString m_CellLineBreak;  // "CRLF" or "LF", inside quoted cells
    QChar m_Separator;
    bool m_QuotesAroundText = false;   // around every text cell, else only where needed
    QString m_DateFormat;     // "dd/mm/yyyy", "m/d/yy", "yyyy-mm-dd" ...; empty without dates
    QString m_SexWords;       // the file's pair, "Male/Female", "m/w" ...
    bool m_HasIdColumn = false;
    bool m_HasNameColumn = false;
    bool m_ParentsByName = false;   // else by ID
    bool m_SexHeadingKnown = true;  // else the sex column's heading is in a language no table has
    bool m_LineMarks = false;       // a byte-order mark begins every line but those inside a cell
    // The program that wrote the file: "spreadsheet", "R write.csv", "R write.csv2",
    // "R write.table", "pandas", "Calc", "plain" (nothing enclosed) or "sqlite3
    // .mode list", ".mode csv", ".mode tabs".
    QString m_Writer = QStringLiteral("spreadsheet");
    // R's write.table writes no heading over its row numbers: the heading line has
    // one field fewer than the rows.
    bool m_HeadingSkipsRowNumbers = false;
    // Its row names are those of a table it filtered (541, 542, 600 ...), no
    // longer the numbers of the rows.
    bool m_FilteredRowNames = false;
    // The columns whose NA cells are no value (dates and numbers as R writes them),
    // each to be named once with its heading and "NA".
    QList<int> m_MissingColumns;
    // Without a sex column, the sexes the parents' roles give: a message must say so.
    bool m_SexesFromRoles = false;
    // A column of colours that tells the sires from the dams, in a file without a
    // sex column; -1 for none. The import may read it as the sex or not.
    int m_SexColourColumn = -1;
    QString m_SireColour;
    QString m_DamColour;
    QList<CTestSpreadsheetStrayQuote> m_StrayQuotes;
    // The ID column stands under a heading the import's table lacks, beside a
    // name column: its values must be kept as they are beside names.
    bool m_KeyHeadingUnknown = false;
    // The IDs are numbers beside a writer's row numbers.
    bool m_NumericIds = false;
    // The date column holds the year of birth alone: a row's m_Birth is a day of
    // that year, and the register must hold the whole year.
    bool m_BirthYears = false;
    // Sex words written in one column beside the file's pair, of the same sexes
    // ("M/F" beside "maschio/femmina"); empty for none.
    QString m_OtherSexWords;
    // The words the file writes for no parent, the empty cell among them where it does.
    QStringList m_NoParentWords;
    // Of a file of made-up words: their script ("Cyrillic", "hangul" ...), empty
    // for a file of real words, and the word it writes for a missing value in
    // the cells of dates and other columns, empty for none.
    QString m_Script;
    QString m_MissingWord;

    // The lines as an editor counts them (a line break inside a quoted cell
    // counts; a final line end makes no line of its own) and what they are besides
    // the rows: titles and blank lines before the headings, and a total after the rows.
    int m_LineCount = 0;
    // 0 in a file without a heading line.
    int m_HeadingLine = 1;
    // A line of headings over the heading line that names groups of its columns
    // (m_Line 0 for none): the file's headings are two rows.
    CTestSpreadsheetLine m_UpperHeading;
    QList<CTestSpreadsheetLine> m_Titles;   // the preamble's lines too
    QList<int> m_BlankLines;
    CTestSpreadsheetLine m_Total;
    QList<CTestSpreadsheetLine> m_NotRows;  // among the rows: one value, a subtotal, a sub-heading

    // The name the row's animal has in a register: its name as written, or its ID
    // where it has no name.
    QString RecordName(int row) const;
    // The lines of the rows' quoted cells after the rows' first lines.
    int LinesInsideCells() const;
    // The summary's line that accounts for every line of the file, as the import
    // must write it: "1,204 lines: 1,200 animals, 1 heading, 2 blank, 1 named.".
    QString LedgerText() const;
    // For a sex column whose heading no table knows.
    ETestSpreadsheetSexProof SexProof() const;
    // How often the sires with lines of their own would hold the male words and
    // the dams the female ones by chance, were each one's word drawn from the
    // sex column as its rows hold the words: a split of few parents proves no
    // words of a sex.
    double SexSplitChance() const;
    // The columns of the kind, in order.
    QList<int> ColumnsOf(ETestSpreadsheetColumn column) const;
    // The sex the parents' roles give the row's animal: male as a sire alone,
    // female as a dam alone, else unknown.
    int SexFromRoles(int row) const;
    // Outside parents' values written as a sire in one row and a dam in another.
    QSet<QString> OutsideInBothRoles() const;
    // The parent cells of the column that name a row's animal otherwise than its
    // key is written ("100049.0", "918", "Rex (0918)"); 0 for none.
    int ParentsWrittenOtherwise(int column) const;
    // Those cells as written, in row order.
    QStringList ParentCellsWrittenOtherwise(int column) const;
    // The sex a sex cell says, by the file's words: 1 male, 2 female, else 0.
    int SexOfWord(const QString &cell) const;
    // The description, then the bytes with what is not printable ASCII escaped:
    // what a failing test prints.
    QString Report() const;
};

// A spreadsheet made from the seed alone (never from a shared generator): 5 to 60
// animals, a few hundred for some seeds, over a few generations, under headings in
// English, German, French, Dutch or Spanish; the columns in any order with extra
// ones between; every file has a line of headings, an ID column, a name column or
// both, sex, sire and dam. Names and IDs are unique, letter case aside. Some
// names begin with "=", "+", "-" or "@"; some files put the mark of the program's
// own export before them (see cmnspreadsheettextmark.h), which a reader drops.
// Each shape draws from a generator of its own: without the shapes a seed's
// file is what it was before they were made. With TestSheetMadeUp the words
// are made up, the key IDs or names alone beside a registry's numbers.
CTestSpreadsheet OrvGenerateSpreadsheet(quint32 seed, quint64 shapes = TestSheetDefaultShapes,
                                        const QDate &today = QDate(2025, 3, 10));

// Whether a register made from the spreadsheet holds what each row says, or the
// messages name what it does not hold: a line per violation, naming the row's line,
// the field, what the file says and what the register holds; empty when there is
// none. The animal of a row is the one named as the row's RecordName, found exactly
// once. An outside parent is one animal named as its cell is written, with the
// parent's sex, whichever rows name it; written as a sire and as a dam, it is one
// animal of either sex, named in a message. A sex word no table knows must be read
// as unknown and named in a message in single quotes; a gelding's word is male and
// named with its count; a date cell that is no date must be named in a message with
// "Line <line>" and the value. The register holds no animals besides the rows and
// the outside parents.
// Every extra column's values are in the field named as its heading (or the
// document's field the heading stands for), as written, or a message names the
// line and the value; a column without heading or value makes no field and is
// named, and no other field is made. Beside a name column the IDs are kept as
// written too, for the rows and the outside parents named by ID. Titles, a total
// line, byte-order marks at every line and control characters are named as the
// import's messages say them, and the summary accounts for every line. Lines
// among the rows that are no animal and the lines of stray quotes are named with
// their number, a preamble's lines as titles; a column of row numbers is named
// and left out; R's NA is no parent, no date or no number (named once for its
// column) and the text "NA" elsewhere; without a sex column the parents' roles
// give the sexes, or a column of colours that tells them. Parents written
// otherwise than their key link to the animal the key names, said once for each
// column with the count and the heading; a row-number column under a heading is
// named with that heading and left out; the heading line among the rows is named
// with its line and makes no animal. The import's own check of its register
// against the file finds no fault: every difference it meets is one a message
// names, nor does the file's second reading part from its separator or heading.
// A row written again whole is named with the line it repeats. In a file of
// made-up words, a difference that a decision stated in the report's first
// lines explains (the key, a parent's column, the sex column) is no violation;
// without a heading line, or with two, a column's values are looked for in the
// field that holds most of them.
QStringList OrvCheckImportedSpreadsheet(const CTestSpreadsheet &sheet, const CBioReg &reg,
                                        const QStringList &messages);

// The decisions the import's report says first that the file does not prove,
// as it names them ("the key", "the sire's column"): those it took by place,
// a tie or for want of another, and asks the breeder to check; a code page in
// doubt, which comes before them, as "the code page".
QStringList OrvStatedDecisions(const QStringList &messages);
