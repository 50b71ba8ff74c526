#pragma once

#include "bioimportcellsheldcheck.h"
#include "bioimportcols.h"
#include "bioimportdateordercheck.h"
#include "bioimportleftoutdatecheck.h"
#include "bioimportlinelist.h"
#include "bioimportroundtrip.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <array>
#include <climits>
#include <vector>

class CBioImportCellWriter;
class CBioImportNamedCells;
class CBioImportReport;
class CBioReg;
class CCmnProgressTicker;
class CBioImportCheckReading;
class QIODevice;

// A check of the finished register apart from the reading and from the round
// trip, which both follow the reading's decisions and so cannot see a wrong one.
// It reads the file again by rules of its own (CBioImportCheckReading), weighs
// each column's cells against the role the register gave them, and names what
// a misreading leaves behind, each as a possible misreading with the page of
// the import where to change it: a one-column reading, the heading line made
// an animal, a column's values held a column aside (a heading shifted against
// the rows), a name column of dates or of sexes, a sex column of keys or whose
// words the sexes do not follow, dates the register lost or put a century
// away from the file's own years, dates it left out that the column's own
// order reads as days, most rows among the import's own left out whole,
// parents' values that link no animal,
// letters of another code page, keys that differ only in how they are
// written, a column of the file whose values the register holds none of,
// dates whose day and month trade places, parents' columns whose animals are
// mostly of the other sex, a parent without a line that is both sire and
// dam of animals, or the sire of some and the dam of others, or written as no
// row's name or key is, as a word for no parent would be, parents without a
// line named as a row's animal of the other sex than their role, animals held
// as another sex than the report says their
// word was read as, and a column the program left out whose values are no row
// numbers.
// One pass over the file's rows and one over the animals.
class CBioImportRegisterCheck
{
public:
    // The ticker keeps the work answering, and tells of a Cancel. deduction:
    // whether the program deduced the columns, so that a column left out is
    // its decision, not the user's, and what it stated first as unproven.
    CBioImportRegisterCheck(const CBioReg &reg, const CBioImportCols &cols, CBioImportCellWriter &writer,
                            CCmnProgressTicker &ticker, const CBioImportDeductionFacts &deduction = {});

    // rows: the animal each line of the file became; values: what the round
    // trip found of each column in the file and in the register; file: the
    // file from its first byte, read again here (none leaves the checks of the
    // file's cells out). False when cancelled.
    [[nodiscard]] bool Check(const std::vector<CBioImportRoundTrip::SRow> &rows,
                             const std::vector<CBioImportRoundTrip::SColumnValues> &values, QIODevice *file,
                             const CBioImportNamedCells &named, CBioImportReport &report);

private:
    // A word of a column of few values, and the sexes of the animals of its unnamed cells.
    struct SWord
    {
        QByteArray m_Word;
        qsizetype m_Count = 0;
        std::array<qsizetype, 3> m_Sexes{};
    };
    // A cell and its line, as an example.
    struct SExample
    {
        QString m_Cell;
        int m_Line = 0;
    };
    struct STwoDigitYear
    {
        int m_Held = 0;
        int m_Line = 0;
        QString m_Cell;
    };
    // What the check's own reading found in a column of the file, beside what the register holds of it.
    struct SColumnTally
    {
        qsizetype m_Values = 0;
        SExample m_First;
        // Rows whose animal the register gives a value of the column, the cell empty or not.
        qsizetype m_Held = 0;
        // The register's value as the cell writes it, and as the cells beside.
        qsizetype m_Same = 0;
        qsizetype m_SameBefore = 0;
        qsizetype m_SameAfter = 0;
        SExample m_Moved;
        // Cells of UTF-8's multibyte letters the register holds as written, and otherwise.
        qsizetype m_WideSame = 0;
        qsizetype m_WideOther = 0;
        SExample m_WideExample;
        QString m_WideHeld;
        qsizetype m_Dates = 0;
        qsizetype m_DatesLost = 0;
        SExample m_DateLost;
        // Dates of the calendar the register lacks and no message names.
        qsizetype m_DatesUnsaid = 0;
        SExample m_DateUnsaid;
        // Days of the calendar the register keeps as text.
        qsizetype m_DaysAsText = 0;
        SExample m_DayAsText;
        // Dates whose day and month could each be the month, held with the
        // cell's numbers in the cell's order, and with the two traded.
        qsizetype m_DatesInOrder = 0;
        qsizetype m_DatesTraded = 0;
        SExample m_DateTraded;
        QString m_DateTradedHeld;
        // The years the register holds for dates the file writes with two
        // digits, each once, weighed against the file's four-digit years.
        std::vector<STwoDigitYear> m_TwoDigitYears;
        QVarLengthArray<SWord, 8> m_Words;
        bool m_ManyWords = false;
        // A parent's cells that link no animal, which no message names, and a few of them.
        qsizetype m_Unlinked = 0;
        std::vector<SExample> m_UnlinkedSamples;
        // Cells whose animal the report says was read as a sex, those the
        // register holds as another, and the first of them.
        qsizetype m_StatedSexes = 0;
        qsizetype m_AgainstStated = 0;
        SExample m_AgainstExample;
        int m_StatedSex = 0;
        int m_HeldSex = 0;
        // A column the program left out: its values, whether they still count
        // the rows from 0 or 1 in line order, are the file's line numbers or
        // rise row by row, and the first value that does none of these.
        qsizetype m_LeftOutValues = 0;
        qint64 m_FirstNumber = 0;
        qint64 m_LineOffset = 0;
        qint64 m_LastNumber = 0;
        bool m_CountsRows = true;
        bool m_NumbersLines = true;
        bool m_Rises = true;
        SExample m_NoRowNumber;
    };
    // values: the row's cells trimmed.
    void TallyLeftOut(int line, const QList<QByteArrayView> &values);
    // The sexes the report states of cells on rows the check's own reading did not weigh.
    void TallyStatedSexes(const CBioImportNamedCells &named);
    void CheckLeftOutColumns(const CBioImportCheckReading &reading, CBioImportReport &report);
    // values: the row's cells trimmed.
    void TallyRow(int line, const QList<QByteArrayView> &values, const CBioRegRecord &animal,
                  const CBioImportNamedCells &named);
    // 1 where the cell is the text as written, 0 where not, -1 where its bytes do not tell.
    int SameAsWritten(QByteArrayView cell, int utf8, const QString &text, Qt::CaseSensitivity cs)
    {
        // Most cells are ASCII written as held, a few letters long: answered
        // inline, as Latin-1 is ASCII's widening, up to a quote.
        if (utf8 == 0 && cell.size() == text.size()) {
            const QChar *units = text.constData();
            qsizetype same = 0;
            while (same < cell.size() && cell[same] != '"' && char16_t(uchar(cell[same])) == units[same].unicode())
                ++same;
            if (same == cell.size())
                return 1;
        }
        return SameAsWrittenSlowly(cell, utf8, text, cs);
    }
    int SameAsWrittenSlowly(QByteArrayView cell, int utf8, const QString &text, Qt::CaseSensitivity cs);
    int ComparedAsWritten(QByteArrayView cell, int utf8, const QString &text, Qt::CaseSensitivity cs);
    // Whether a cell held otherwise than written may differ only where a right reading changes it.
    static bool DiffersUntold(QByteArrayView cell);
    // Whether the cell is ASCII without a quote, the text as written: what
    // Utf8Kind's 0 and SameAsWritten's 1 tell, in one walk.
    static bool IsAsciiAsWritten(QByteArrayView cell, const QString &text)
    {
        if (cell.size() != text.size())
            return false;
        const QChar *units = text.constData();
        for (qsizetype i = 0; i < cell.size(); ++i) {
            const auto c = uchar(cell[i]);
            if (c >= 0x80 || c == '"' || char16_t(c) != units[i].unicode())
                return false;
        }
        return true;
    }
    bool CheckShape(const CBioImportCheckReading &reading, const std::vector<CBioImportRoundTrip::SRow> &rows,
                    CBioImportReport &report);
    void CheckColumnRoles(CBioImportReport &report);
    bool CheckUnlinkedParents(const std::vector<CBioImportRoundTrip::SRow> &rows, CBioImportReport &report);
    void CheckWideLetters(bool alreadyNamed, CBioImportReport &report) const;
    // named: whether it made a notice.
    bool CheckSeparatorInNames(const std::vector<CBioImportRoundTrip::SRow> &rows, char separator, bool &named,
                               CBioImportReport &report);
    bool CheckParentLinks(const std::vector<CBioImportRoundTrip::SRow> &rows, CBioImportReport &report);
    // False when cancelled.
    bool LinelessParents(const std::vector<CBioImportRoundTrip::SRow> &rows, QList<QString> &lineless);
    bool CheckParentRoles(const std::vector<CBioImportRoundTrip::SRow> &rows, CBioImportReport &report);
    // Whether it named a parent as a word for no parent, as CheckParentOfMarks does.
    bool CheckParentInBothRoles(const QHash<QString, std::array<qsizetype, 2>> &lineless,
                                CBioImportReport &report) const;
    // A parent without a line written in marks alone; whether it named one.
    bool CheckParentOfMarks(const QHash<QString, std::array<qsizetype, 2>> &lineless, CBioImportReport &report) const;
    void TallyDateOrder(QByteArrayView cell, const QString &held, int line, SColumnTally &tally) const;
    // Names with another code page's marks, found in the walk of the animals.
    struct SCodePageMarks
    {
        qsizetype m_Count = 0;
        QString m_First;
        QString m_FirstMark;
        int m_FirstRecord = 0;
        CBioImportLineList m_Lines;
    };
    // An animal's key as the register writes it back.
    struct SKey
    {
        QString m_Key;
        int m_Record;
    };
    bool CheckAnimals(CBioImportReport &report, bool &codePageNamed);
    void ReportCodePageMarks(const SCodePageMarks &marks, CBioImportReport &report) const;
    bool CheckLookAlikeKeys(const std::vector<SKey> &keys, CBioImportReport &report);
    bool CheckParentsWrittenAsNumbers(const std::vector<SKey> &keys, CBioImportReport &report);
    void CheckDroppedColumns(const std::vector<CBioImportRoundTrip::SColumnValues> &values,
                             const CBioImportNamedCells &named, CBioImportReport &report) const;
    static qsizetype KeyColumn(const CBioImportCols &cols, const CBioImportCellWriter &writer);
    int LineOf(int recordId) const;
    // "on line 4", or what an animal without a line is.
    QString Where(int recordId) const;

    const CBioReg &m_Reg;
    const CBioImportCols &m_Cols;
    CBioImportCellWriter &m_Writer;
    const qsizetype m_KeyColumn;
    // Whether the program deduced the columns, not the user.
    const CBioImportDeductionFacts m_Deduction;
    // The columns the program left out, which the file must prove row numbers.
    std::vector<qsizetype> m_LeftOut;
    // The rows this reading split into the import's columns, and otherwise.
    qsizetype m_LeftOutRowsSplitAlike = 0;
    qsizetype m_LeftOutRowsSplitOtherwise = 0;
    CCmnProgressTicker &m_Ticker;
    // The line of each animal of a row, by its record's ID; 0 for the parents without a line.
    std::vector<int> m_LineOf;
    // The animal of each line, by the line; 0 for none.
    std::vector<int> m_AnimalAt;
    // The lines the import read as rows, where a column was left out: titles
    // and notes before the heading are no row, whatever their cells hold.
    std::vector<bool> m_RowLines;

    std::vector<SColumnTally> m_Tallies;
    // The text and key columns' cells held as written, or otherwise.
    CBioImportCellsHeldCheck m_CellsHeld;
    // Dates the report left out that the column's own order reads.
    CBioImportLeftOutDateCheck m_LeftOutDates{0};
    // Dates either order of day and month reads, held in the order the column's other dates refute.
    CBioImportDateOrderCheck m_DateOrders{0};
    // Columns the check has named already, so that one fault makes one notice.
    std::vector<bool> m_Named;
    // Whether the check named the file's separator as missed.
    bool m_SeparatorNamed = false;
    // Whether rows of fewer cells than the import's columns are weighed, by
    // the separator of the check's own reading.
    bool m_ShortRowsWeighed = false;
    // Rows of the file beyond the import's columns that hold a value there.
    qsizetype m_RowsBeyond = 0;
    SExample m_Beyond;
    // The span of the four-digit years of the file's dates.
    int m_LowYear = INT_MAX;
    int m_HighYear = INT_MIN;
    // Names that look like text read in another code page, which a cell of
    // the file writes as they are held in UTF-8: read right, their letters are
    // the names' own.
    QSet<QString> m_MarksAsWritten;
    // The cells whose stated sex a row of the check's own reading weighed, by line and column.
    QSet<QPair<int, qsizetype>> m_StatedWeighed;
    // A cell of multibyte UTF-8 decoded, reused.
    QString m_Decoded;
    QStringDecoder m_Utf8{QStringDecoder::Utf8};
};
