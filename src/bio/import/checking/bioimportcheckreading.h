#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>

#include <functional>
#include <vector>

class CCmnProgressTicker;
class QIODevice;

// The register check's own reading of the file's bytes, apart from the
// import's, so that a fault of the import's reading does not hide in the check
// as well: its own records (a quote left open runs on over line ends), its own
// separator (the mark that gives the first records one count of fields), its
// own heading (the first record of several fields whose cells hold no figure)
// and its own rows (every later record of two values at least that does not
// repeat the heading). It decodes nothing: cells stay bytes, and the check
// compares them with the register where their bytes tell the letters; a file
// of two or four bytes a letter gives it no rows.
class CBioImportCheckReading
{
public:
    // A separator of runs of two blanks or more, as columns aligned for the eye
    // have; a code no text holds. A single blank is ' '.
    static constexpr char kBlankRuns = '\x1f';

    // Each row's first line and cells, unquoted but for doubled quotes inside;
    // false stops the reading. Values() holds the same cells trimmed.
    using TRow = std::function<bool(int line, const QList<QByteArrayView> &cells)>;

    // Reads from the device's position on. False when the ticker tells of a
    // Cancel or a row stops it.
    [[nodiscard]] bool Read(QIODevice &device, CCmnProgressTicker &ticker, const TRow &row);

    // 0 where no mark parts the records into two fields or more.
    char Separator() const { return m_Separator; }
    // The fields most rows hold.
    qsizetype Width() const { return m_Width; }
    // 0 for none; its cells, trimmed and unquoted.
    int HeadingLine() const { return m_HeadingLine; }
    const QList<QByteArray> &Heading() const { return m_Heading; }
    qsizetype Rows() const { return m_Rows; }
    // The cells of the row being handed over, each as Trimmed gives it: read
    // once here, where every rule of the check would ask for them again.
    const QList<QByteArrayView> &Values() const { return m_Values; }
    // Whether the row being handed over runs on over a line end inside
    // quotes: the reading met each line end, and most rows hold none.
    bool RowHoldsLineEnds() const { return m_LineEnds; }
    // Whether the heading stands out from the rows below as headings do: a
    // word over every column most rows fill, over a column of figures at least.
    bool HeadingStandsOut() const;

    // The cell without its outer blanks and quotes. Asked several times of
    // every cell: one that begins and ends with neither is answered inline.
    static QByteArrayView Trimmed(QByteArrayView cell)
    {
        if (cell.isEmpty() || (!IsOuterBlank(cell.front()) && !IsOuterBlank(cell.back()) && cell.front() != '"'))
            return cell;
        return TrimmedSlowly(cell);
    }
    // 1 for UTF-8's multibyte letters, 0 for ASCII alone, -1 for bytes UTF-8 never writes.
    static int Utf8Kind(QByteArrayView cell)
    {
        // Most cells are a few letters of ASCII, answered inline.
        if (cell.size() <= 16) {
            qsizetype ascii = 0;
            while (ascii < cell.size() && uchar(cell[ascii]) < 0x80)
                ++ascii;
            if (ascii == cell.size())
                return 0;
        }
        return Utf8KindSlowly(cell);
    }
    // Three runs of digits parted twice by the same one of ". / -": day, month
    // and year in any order a writer uses. `twoDigitYear` tells a year of two.
    static bool IsDigitDate(QByteArrayView cell, bool *twoDigitYear = nullptr)
    {
        // Five digits first are no date's first run: keys and numbers, most of
        // the cells asked, are turned away inline.
        if (cell.size() >= 5 && IsAsciiDigit(cell[0]) && IsAsciiDigit(cell[1]) && IsAsciiDigit(cell[2])
            && IsAsciiDigit(cell[3]) && IsAsciiDigit(cell[4]))
            return false;
        return IsDigitDateSlowly(cell, twoDigitYear);
    }

    // Text that ends with a date of digits, as a date-time's first half does.
    static bool EndsWithDigitDate(QByteArrayView text);
    // Text that begins with a time of hours and minutes ("9:05", "10:00:00").
    static bool StartsWithTime(QByteArrayView text);

private:
    // What QByteArrayView::trimmed takes away.
    static bool IsOuterBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static QByteArrayView TrimmedSlowly(QByteArrayView cell);
    static bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsDigitDateSlowly(QByteArrayView cell, bool *twoDigitYear);
    static int Utf8KindSlowly(QByteArrayView cell);
    // The first records, held until the separator is chosen from them.
    struct SHeld
    {
        int m_Line;
        QByteArray m_Bytes;
        bool m_LineEnds;
    };
    // lineEnds: whether the record runs on over a line end, inside quotes.
    bool Take(int line, QByteArrayView record, bool lineEnds, const TRow &row);
    void ChooseSeparator();
    void ChooseHeading();
    bool Split(QByteArrayView record);
    bool TakeSplit(int line, const TRow &row);
    // A record once the separator is chosen.
    bool TakeChosen(int line, QByteArrayView record, const TRow &row);
    bool TakePlain(int line, QByteArrayView record, const TRow &row);
    // The rest of TakeSplit, once the cells' trims and marks are read: values
    // and figures are the cells that hold a value and those of a figure.
    bool TakeMarked(int line, qsizetype values, bool figures, const TRow &row);

    char m_Separator = 0;
    qsizetype m_Width = 0;
    int m_HeadingLine = 0;
    // The heading's line as the first records tell it, 0 for none.
    int m_HeadingTarget = 0;
    // The count of fields of the first records that chose the separator.
    qsizetype m_SampleWidth = 0;
    QList<QByteArray> m_Heading;
    qsizetype m_Rows = 0;
    bool m_Chosen = false;
    QList<SHeld> m_Held;
    QList<QByteArrayView> m_Cells;
    // m_Cells trimmed, for the record last taken.
    QList<QByteArrayView> m_Values;
    bool m_LineEnds = false;
    // For each cell of the record last taken: 1 where it holds a value, 3 where the value is a figure.
    std::vector<quint8> m_CellMarks;
    // Whether a cell of the record last split opened with a quote that closed before the cell's end.
    bool m_QuoteClosedInCell = false;
    // How many rows hold each count of fields, up to a bound.
    QList<qsizetype> m_WidthVotes;
    // By column, up to a bound: the rows that fill it, and those whose cell is a figure.
    QList<qsizetype> m_Filled;
    QList<qsizetype> m_Figures;
};
