#pragma once

#include "bioimportcellmemo.h"
#include "bioimportdatereading.h"
#include "bioimportdistinctvalues.h"
#include "bioimportfilereading.h"
#include "bioimportrowendtrial.h"
#include "bioimportrowshape.h"
#include "bioimportspreadrows.h"
#include "bioimporttakencensus.h"
#include "bioimportfewvalues.h"
#include "cmncsvformat.h"
#include "cmncsvquotevotes.h"
#include "cmnoutcome.h"
#include "cmntextencoding.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <memory>
#include <mutex>
#include <vector>

class CBioNoParentWords;
class CBioSexWordMemo;
class CBioSexWords;
class CCmnProgress;
class QIODevice;

// What the whole of a delimited text file shows about its columns, gathered in one
// streaming pass before the import's columns are deduced: the first bytes of a
// breeder's file often hold only founders, whose parent cells are empty.
//
// For each of the first columns it keeps the kinds of values seen (empty, whole
// number, decimal, date, sex word, other text), how the dates are written, and the
// distinct values (as hashes of their trimmed, upper-cased text, with the row they
// first stand in and how often they stand there), and while they are few each
// row's value; for each row the sex its sex words give; and rows spread evenly
// over the file. Memory stays within a small multiple of the file's size: columns
// past the first 255, and distinct values past a cap, are counted but not kept.
class CBioImportEvidence
{
public:
    // Columns past this one are not surveyed; a column set holds no more either.
    static constexpr qsizetype kMaxColumns = 255;
    // Spread rows kept for the deduction by values.
    static constexpr qsizetype kSpreadRows = 1000;
    // Distinct values kept per column.
    static constexpr qsizetype kMaxDistinct = qsizetype(1) << 21;
    // Rows read before the distinct values of the columns are sized for the whole file.
    static constexpr qsizetype kRowsBeforeSizing = 4096;

    enum EValueKind : int {
        KindEmpty = 0x01,
        KindDate = 0x02,
        KindDecimal = 0x04,
        KindInteger = 0x08,
        KindText = 0x10,
        KindSexWord = 0x20,
        KindMissing = 0x40, // a word for a missing value ("NA"), which no column's kind depends on
    };
    using SValue = CBioImportDistinctValue;
    struct SColumn
    {
        int m_Kinds = 0;
        qsizetype m_Values = 0;       // cells that are not empty
        qsizetype m_SexWords = 0;     // of them, sex words
        qsizetype m_NoParentWords = 0; // of them, words for no parent
        qsizetype m_MissingWords = 0; // of them, words for a missing value ("NA", "#N/A")
        qsizetype m_Dates = 0;        // of them, dates
        qsizetype m_LeadingZeros = 0; // of them, whole numbers written with leading zeros ("007")
        qsizetype m_WithDigits = 0;   // of them, values holding a digit, as IDs and tags do ("KC-AB1234/19")
        // Whole numbers among them as years alone and compact dates (20190305),
        // and texts as dates with their month in words ("Mar 5 2019"), which they
        // are only where the column holds dates.
        CBioImportDateReading::TShapeCounts m_DateShapes{};
        // Its texts that are no date even in a column of dates, and whether
        // they are one word: where dates are missing, a file writes its own.
        qsizetype m_Undated = 0;
        bool m_UndatedAlike = true;
        QString m_FirstUndated;
        CBioImportDistinctValues m_Distinct;
        bool m_Capped = false;        // more distinct values than were kept
        // The least and most of its whole numbers written in plain digits, and
        // how many of its distinct values those are: how densely they fill the
        // numbers between, which is how often another column's numbers name
        // one of them by chance.
        qint64 m_LeastWhole = 0;
        qint64 m_MostWhole = -1;
        qsizetype m_DistinctWhole = 0;
        // Every row so far holds its own index plus the first row's value, 0 or 1:
        // the row numbers R and pandas write in a first column.
        bool m_RowNumbers = false;
        int m_FirstRowNumber = 0;
        // The texts of a column of at most three distinct values (sexes in words
        // no list knows, say), and each row's.
        CBioImportFewValues m_Few;
        // By the index of a few value, the sexes a list reads it as (1 male, 2
        // female): a row's sex is read from columns of few recurring values
        // alone, as a sex column is, never from a name or a note a list
        // happens to read so.
        std::array<quint8, CBioImportFewValues::kMostValues> m_FewSexes{};
        // The readings of its values that come again.
        CBioImportCellMemo m_Memo;
        // Its new values looked for among those read lately in any column, and
        // found there: a column whose values none wrote before (IDs, names)
        // soon stops looking.
        qsizetype m_ElsewhereSought = 0;
        qsizetype m_ElsewhereFound = 0;
    };
    // By the index of a few-valued column's value, rows that hold it; the last
    // count is of the rows whose cell there is empty.
    using TFewCounts = std::array<qsizetype, CBioImportFewValues::kMostValues + 1>;
    // How the values of a column stand among the values of a key column.
    struct SLinks
    {
        qsizetype m_Cells = 0;     // cells of the column that may name a parent
        qsizetype m_Missing = 0;   // cells of a writer's word for a missing value ("NA"), which name none
        qsizetype m_Hits = 0;      // of them, values of the key column
        qsizetype m_NotWhole = 0;  // of them, no whole numbers
        qsizetype m_Males = 0;     // distinct hits whose row is male
        qsizetype m_Females = 0;
        qsizetype m_Distinct = 0;  // distinct hits
        qsizetype m_OwnRows = 0;   // of them, met in the row they name (first met, in a column of many values)
    };

    // Reads the open device from its start to its end and leaves it at its start.
    // The sex words are comma-separated, as a column set has them; in a column
    // whose heading says it holds the sex, 1 and 2 count as sex words too. Cancelled
    // when the progress was, else done or failed with the read error.
    [[nodiscard]] CCmnOutcome Gather(QIODevice *device, const CCmnTextEncoding &encoding, const CCmnCsvFormat &format,
                                 const QString &maleWords, const QString &femaleWords,
                                 CCmnProgress *progress = nullptr);
    [[nodiscard]] CCmnOutcome Gather(QIODevice *device, const CBioImportFileReading &reading,
                                 CCmnProgress *progress = nullptr)
    {
        return Gather(device, reading.m_Encoding, reading.m_Format, reading.m_MaleWords, reading.m_FemaleWords,
                      progress);
    }
    // The evidence of rows at hand rather than of a file, as the first rows of a
    // file stand for it before the whole was read: a deduction then learns what
    // values show from one reading, whatever it has.
    void GatherRows(const QStringList &headers, const QList<QStringList> &rows, const QString &maleWords,
                    const QString &femaleWords);
    // Whether the evidence was gathered with that reading of the file and those sex words.
    bool IsFor(const CCmnTextEncoding &encoding, const CCmnCsvFormat &format, const QString &maleWords,
               const QString &femaleWords) const;
    bool IsGathered() const { return m_Gathered; }
    // The census of the file's lines the gathering took, for the import to reuse.
    const CBioImportTakenCensus &Census() const { return m_Census; }

    const QStringList &Headers() const { return m_Headers; }
    // Data rows spread evenly over the file (the first always among them), at
    // most kMaxColumns values each.
    const QList<QStringList> &SpreadRows() const { return m_SpreadRows; }
    qsizetype RowCount() const { return m_RowCount; }
    // The most values a row had.
    qsizetype WidestRow() const { return m_WidestRow; }
    // How the lines of the whole file vote on the character that encloses fields.
    const CCmnCsvQuoteVotes &QuoteVotes() const { return m_QuoteVotes; }
    // Null past the columns surveyed.
    const SColumn *Column(qsizetype column) const;
    // By column surveyed, its distinct values; a column with more than were
    // kept gives its values.
    QList<qsizetype> DistinctValueCounts() const;
    // Whether the column holds the numbers of the rows, 0 to N-1 or 1 to N in
    // the order of the rows, as R and pandas write row names.
    bool HoldsRowNumbers(qsizetype column) const;
    // Whether the column is a label in front of every row that the heading
    // line, one field short of every row, does not head (R's row names of a
    // filtered table: 541, 542, 600 ..., or names), whatever its values.
    bool HoldsRowLabels(qsizetype column) const { return column == 0 && m_RowLabels; }
    // Whether the heading line, one field short of every row, may head rows
    // that each end with the separator as well as R's row names: the rows'
    // last field is empty on every one, no line writes it enclosed, and the
    // heading line does not end with the separator too.
    bool RowsMayEndWithSeparator() const;
    // Heads the columns from the first on, the last without a heading, where
    // the rows end with the separator; else from the second on, as over row
    // names. Only where RowsMayEndWithSeparator.
    void HeadRowsEndingWithSeparator(bool ending);
    // How the heading one field short was read (CBioImportRowEndTrial).
    const CBioImportRowEndTrial::SOutcome &RowEnds() const { return m_RowEnds; }
    const QString &MaleWords() const { return m_MaleWords; }
    const QString &FemaleWords() const { return m_FemaleWords; }

    // Words for no parent are left out: they name no row.
    SLinks Links(qsizetype column, qsizetype keyColumn) const;
    // The rows that write an earlier row again whole: one animal each, whose
    // parents link once.
    static QList<qsizetype> RepeatedRows(const QList<QStringList> &rows);
    // Of the column's links to the key, those on the given rows.
    qsizetype LinksOnRows(const QList<QStringList> &rows, const QList<qsizetype> &which, qsizetype column,
                          qsizetype keyColumn) const;
    // The cells of the column that would name a value of the key column by
    // chance, were its values unrelated to the key's: whole numbers that fall
    // among the key's as densely as the key's fill their range. Texts name a
    // key by chance too seldom to count.
    double ChanceHits(qsizetype column, qsizetype keyColumn) const;
    double ChanceHits(qsizetype column, qsizetype keyColumn, const SLinks &links) const;
    // Whether the column's links to the key are more than chance gives: at
    // least three animals named, and four times the cells chance would name.
    bool LinksBeyondChance(qsizetype column, qsizetype keyColumn) const;
    // The same for the column's links counted otherwise: with cells left out
    // that the file proves name no parent.
    bool LinksBeyondChance(qsizetype column, qsizetype keyColumn, const SLinks &links) const;
    // Four times the cells chance would name, however few animals: texts name
    // a key as no chance does, while small numbers must beat their density.
    bool HitsBeyondChance(qsizetype column, qsizetype keyColumn, const SLinks &links) const;
    // What the rows that the column's values name (by the key column; each such
    // row once, words for no parent left out) hold in a column of few values:
    // what a sire column's animals hold where the file writes their sex. All
    // zero when the few-valued column holds more. Short once `cancel` is
    // cancelled, which it asks at every value.
    TFewCounts NamedRowsValues(qsizetype column, qsizetype keyColumn, qsizetype fewColumn,
                               const CCmnProgress *cancel = nullptr) const;

    // The kind of a trimmed value, sex words aside: a whole number is never a
    // date (a year alone would make every column of IDs from 1000 a date column),
    // and a word for a missing value is neither text nor number.
    static int KindOfValue(QStringView value);

private:
    // The same, with the value's CBioImportDateReading::ShapeOf where the kind
    // needed it, for its shape in a date column to take; no shape elsewhere.
    static int KindOfValue(QStringView value, CBioImportDateReading::SShape *shapeOf);
    CBioImportCellReading ReadCell(QStringView value, bool inSexColumn, const CBioSexWords &sexWords) const;
    // Keeps the heading's texts, trimmed; the column whose heading says it holds
    // the sex, -1 for none.
    qsizetype TakeHeaders(QStringList headers);
    // What adding a row takes besides the row: the words it is read by and the
    // column that holds the sex.
    struct SRowContext
    {
        const CBioSexWords &m_SexWords;
        const CBioNoParentWords &m_NoParent;
        qsizetype m_SexColumn;
        // The sex column's words, each looked up once.
        CBioSexWordMemo &m_SexMemo;
        // The readings of the values met last in any column but the sex column's.
        CBioImportCellMemo &m_Recent;
    };
    static void KeepSurveyedFields(QList<QStringView> &fields, QStringList &cleaned);
    void HeadRowNames();
    void AddShapedRow(CBioImportRowShape::EKind kind, const QList<QStringView> &fields, qsizetype values,
                      SRowContext &context);
    void AddRow(const QList<QStringView> &fields, qsizetype values, const SRowContext &context);
    void AddRow(const QList<QStringView> &fields, const CBioSexWords &sexWords, const CBioNoParentWords &noParent,
                qsizetype sexColumn, CBioSexWordMemo &sexMemo, CBioImportCellMemo &recent);
    void KeepSpreadRow(const QList<QStringView> &fields);
    // Finds the columns a row's sex is read from, once the rows are read: few
    // values, some of them recurring, at least half of them sex words.
    void FindSexColumns();
    // 1 male, 2 female, 3 both, 0 neither.
    quint8 RowSex(quint32 row) const;
    void SizeDistinctValues();
    void GrowDistinctValues(SColumn &column, qsizetype rows);

    CCmnTextEncoding m_Encoding;
    CCmnCsvFormat m_Format;
    CBioImportTakenCensus m_Census;
    bool m_Gathered = false;
    QString m_MaleWords;
    QString m_FemaleWords;
    // Read once: compact dates end today, and the clock is too dear to read per value.
    QDate m_Today;
    QStringList m_Headers;
    QList<QStringList> m_SpreadRows;
    // The rows spread over the file while it is read, until they become m_SpreadRows.
    CBioImportSpreadRows m_Spread{kSpreadRows};
    qsizetype m_WidestRow = 0;
    qsizetype m_NarrowestRow = 0;
    bool m_RowLabels = false;
    // The heading line is one field short of every row.
    bool m_HeadingShort = false;
    // It heads the columns from the first on.
    bool m_HeadsRowsEnding = false;
    // Every row's line ends with the separator: rows at hand, whose lines are
    // not known, may. Where the heading line ends with one too, the writer
    // ends every line so, and the field the heading lacks is the row names'.
    bool m_RowLinesEndWithSeparator = true;
    bool m_HeadingEndsWithSeparator = false;
    CBioImportRowEndTrial::SOutcome m_RowEnds;
    // The columns that may still hold row numbers are among the first these.
    qsizetype m_RowNumberReach = 0;
    CCmnCsvQuoteVotes m_QuoteVotes;
    QList<SColumn> m_Columns;
    // The rows the census lets the file hold at the most, 0 where not known.
    qsizetype m_ExpectedRows = 0;
    qsizetype m_RowCount = 0;
    // The columns a row's sex is read from, found once for every pair's links.
    QList<qsizetype> m_SexColumns;
    // Each pair's links, counted once: the key's election, its note and the
    // contradictions ask the same pairs again. A copy starts without them.
    struct SLinksMemo
    {
        SLinksMemo() = default;
        SLinksMemo(const SLinksMemo &) {}
        SLinksMemo &operator=(const SLinksMemo &)
        {
            const std::lock_guard lock(m_Mutex);
            m_Links.clear();
            return *this;
        }
        std::mutex m_Mutex;
        QHash<quint64, SLinks> m_Links;
    };
    mutable SLinksMemo m_LinksMemo;
};
