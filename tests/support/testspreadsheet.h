#pragma once

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QList>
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
    QString m_Id;     // as written; empty in a file without an ID column
    QString m_Name;   // as written, less a mark before a name like a formula; empty in
                      // a file without a name column
    int m_Sex = 0;    // 1 male, 2 female; 0 for an empty cell or a word no table knows
    QString m_SexCell;
    CTestSpreadsheetParent m_Sire;
    CTestSpreadsheetParent m_Dam;
    QDate m_Birth;    // invalid for an empty cell or a value that is no date
    QString m_BirthCell;
    // Every cell of the row in column order, as a reader of the file gives it
    // (a line break inside a cell as LF, whatever the file's line ends).
    QStringList m_Cells;

    // A sex cell that is neither empty nor a sex word.
    bool HasUnknownSexWord() const { return m_Sex == 0 && !m_SexCell.isEmpty(); }
    // A date cell that is neither empty nor a date.
    bool HasNoDateValue() const { return !m_Birth.isValid() && !m_BirthCell.isEmpty(); }
};

// What a column of a generated spreadsheet holds.
enum class ETestSpreadsheetColumn { Id, Name, Sex, Sire, Dam, Birth, Extra };

// A breeder's spreadsheet as a spreadsheet program saves it as delimited text,
// with what each of its rows says, to check an import against.
struct CTestSpreadsheet
{
    quint32 m_Seed = 0;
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
    QString m_Language;       // "English", "German", "French", "Dutch", "Spanish" or "mixed"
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

    // The name the row's animal has in a register: its name as written, or its ID
    // in a file without a name column.
    QString RecordName(int row) const;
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
CTestSpreadsheet OrvGenerateSpreadsheet(quint32 seed, const QDate &today = QDate(2025, 3, 10));

// Whether a register made from the spreadsheet holds what each row says, or the
// messages name what it does not hold: a line per violation, naming the row's line,
// the field, what the file says and what the register holds; empty when there is
// none. The animal of a row is the one named as the row's RecordName, found exactly
// once. An outside parent is one animal named as its cell is written, with the
// parent's sex, whichever rows name it. A sex word no table knows must be read as
// unknown and named in a message in single quotes; a date cell that is no date must
// be named in a message with "Line <line>" and the value. The register holds no
// animals besides the rows and the outside parents.
QStringList OrvCheckImportedSpreadsheet(const CTestSpreadsheet &sheet, const CBioReg &reg,
                                        const QStringList &messages);
