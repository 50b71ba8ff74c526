#include "cmncsvlinescanner.h"

#include "cmncsvalignedcolumns.h"
#include "cmncsvformat.h"
#include "cmntext.h"

#include <algorithm>

namespace {

using CQuoting = CCmnCsvLineQuoting;
using CTally = CCmnCsvSeparatorTally;

// Where the next CR or LF of a piece of text lies, each found with the
// toolkit's search, which takes many characters a step.
class CBreaks
{
public:
    explicit CBreaks(QStringView text)
        : m_Text(text)
    {
    }
    // The first CR or LF from `from` on, or the text's size.
    qsizetype Next(qsizetype from)
    {
        if (m_Cr < from)
            m_Cr = Find(u'\r', from);
        if (m_Lf < from)
            m_Lf = Find(u'\n', from);
        return std::min(m_Cr, m_Lf);
    }

private:
    qsizetype Find(char16_t c, qsizetype from) const
    {
        const qsizetype at = CmnIndexOfChar(m_Text, c, from);
        return at < 0 ? m_Text.size() : at;
    }

    QStringView m_Text;
    qsizetype m_Cr = -1;
    qsizetype m_Lf = -1;
};

} // namespace

CCmnCsvLineScanner::CCmnCsvLineScanner(const CCmnCsvFormat &format, qint32 lineEndingCode)
    : m_Quoting(format)
    , m_LineEnding(lineEndingCode)
    , m_Tally(format.EffectiveQuoteChar())
    , m_ColumnStarts(format.ColumnStarts())
{
}

void CCmnCsvLineScanner::Add(QStringView text)
{
    // The characters from `start` on belong to the line being read.
    qsizetype start = 0;
    CBreaks breaks(text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Characters other than CR and LF matter only right after a CR.
        if (!m_CrPending) {
            i = breaks.Next(i);
            if (i >= text.size())
                break;
        }
        const char16_t c = text[i].unicode();
        if (m_CrPending) {
            // A CR held back, perhaps from the piece before: a line feed after
            // it makes one line end of the two.
            m_CrPending = false;
            if (c == u'\n') {
                EndLine(QStringView(), true);
                start = i + 1;
                continue;
            }
            EndLine(QStringView(), true);
        }
        // Outside quotes any line end ends a line, whatever ends the file's
        // others: a lone LF in a file of CR LF lines (or a lone CR in one of
        // LF lines) ends a row as an editor shows it, and inside quotes the
        // resolution of records joins the lines again.
        // Where CR LF ends lines, a CR right before the CR LF stays in the
        // line, as the record reader, given that line, takes a CR at its end
        // for half of a CR LF.
        if (c == u'\r' && m_LineEnding == CmnLineEndingCRLF && i + 2 < text.size() && text[i + 1] == u'\r'
            && text[i + 2] == u'\n')
            continue;
        if (c == u'\r') {
            const QStringView rest = text.mid(start, i - start);
            start = i + 1;
            if (m_LineEnding == CmnLineEndingCR) {
                EndLine(rest, true);
            } else if (i + 1 < text.size() && text[i + 1] == u'\n') {
                // CR LF within the piece: the line is read where it lies.
                EndLine(rest, true);
                start = ++i + 1;
            } else if (i + 1 < text.size()) {
                EndLine(rest, true);
            } else {
                m_Line.append(rest);
                m_CrPending = true;
            }
        } else if (c == u'\n') {
            // Where LF alone ends no line, one that begins a line of the
            // text reader (right after a CR, or first in the file) stays in
            // it (the LF of a CR LF where only CR ends lines), as the record
            // reader keeps it, and still shows as a line of its own. After
            // a line ended by LF it ends a blank line, as there.
            if ((m_LineEnding == CmnLineEndingCR || m_LineEnding == CmnLineEndingCRLF) && i == start && m_Line.isEmpty()
                && m_ReaderLineStart && m_Breaks == 0) {
                ++m_Breaks;
                continue;
            }
            EndLine(text.mid(start, i - start), false);
            start = i + 1;
        }
    }
    m_Line.append(text.mid(start));
}

void CCmnCsvLineScanner::ReserveForRest(qint64 read, qint64 size)
{
    constexpr size_t kLinesBeforeGuessing = 4096;
    constexpr double kMostGrowth = 8;
    const size_t lines = m_Lines.size();
    // A piece of text adds a few hundred lines: the room is made while an
    // eighth of it is left.
    if (lines < kLinesBeforeGuessing || m_Lines.capacity() - lines > m_Lines.capacity() / 8 || read <= 0
        || size <= read)
        return;
    const double guess = std::min(double(lines) * double(size) / double(read) * 1.05, lines * kMostGrowth);
    m_Lines.reserve(std::max(lines * 2, size_t(guess)));
}

std::vector<CCmnCsvLineScanner::SLine> CCmnCsvLineScanner::Finish()
{
    if (m_CrPending) {
        m_CrPending = false;
        EndLine(QStringView(), true);
    }
    // A final line end makes no line of its own.
    if (!m_Line.isEmpty() || m_Breaks > 0)
        EndLine(QStringView(), false);
    return std::move(m_Lines);
}

void CCmnCsvLineScanner::EndLine(QStringView rest, bool byCr)
{
    m_ReaderLineStart = byCr;
    if (m_Line.isEmpty()) {
        // Most lines lie whole in the piece read: they are read where they lie.
        Read(rest);
    } else {
        m_Line.append(rest);
        Read(m_Line);
    }
    m_Line.clear();
    m_Breaks = 0;
}

void CCmnCsvLineScanner::Read(QStringView line)
{
    SLine read;
    read.m_Breaks = m_Breaks;
    const QStringView record = line.startsWith(QChar(kCmnCsvLineMark)) ? line.mid(1) : line;
    // Most files quote no value: a line without a quote reads alike every
    // way, its separators and the census's own candidates counted in the
    // one walk that looks for the quote.
    const CQuoting::SPlain plain = m_Quoting.Plain(record);
    const bool quotes = plain.m_Quote || (record.size() != line.size() && m_Quoting.HasQuote(line.left(1)));
    // A line that begins with the comment mark is still a row where it has
    // the table's shape among the rows ("#12" is an ID): it is read as any.
    if (m_Quoting.IsComment(record))
        read.m_Flags |= LineComment;
    if (!quotes) {
        read.m_Start = m_ColumnStarts.isEmpty() ? CTally::Fields(plain.m_Separators) : AlignedFields(record);
        read.m_Local = read.m_Start;
        read.m_Strict = read.m_Start;
        if (!plain.m_Value)
            read.m_Flags |= LineBlank | LineBlankAlone | LineBlankByShape;
    } else {
        const CQuoting::SRun start = m_Quoting.Run(record, 0, CQuoting::AsRecord);
        const CQuoting::SRun local = start.m_Open ? m_Quoting.Run(record, 0, CQuoting::AsLine) : start;
        const CQuoting::SRun shape = !start.m_Open && start.m_ClosesEndFields
                                         ? start
                                         : m_Quoting.Run(record, 0, CQuoting::AsShape);
        read.m_Start = CTally::Fields(start.m_Separators);
        read.m_Local = CTally::Fields(local.m_Separators);
        read.m_Strict = CTally::Fields(shape.m_Separators);
        if (start.m_Open)
            read.m_Flags |= LineStartStaysOpen;
        if (!start.m_Filled)
            read.m_Flags |= LineBlank;
        if (!local.m_Filled)
            read.m_Flags |= LineBlankAlone;
        if (!shape.m_Filled)
            read.m_Flags |= LineBlankByShape;
    }
    // Read as a further line of a record, from inside a quoted value: only a
    // line below one whose quote stays open can be one, so the lines above
    // the first such are spared that reading.
    const bool further = m_QuoteLeftOpen;
    m_QuoteLeftOpen = m_QuoteLeftOpen || (read.m_Flags & LineStartStaysOpen);
    const qsizetype close = further && quotes ? m_Quoting.Close(line, 0) : -1;
    const qsizetype quoted = close < 0 ? line.size() : close - 1;
    bool continuationFilled = !further || CQuoting::Filled(line.left(quoted));
    if (close >= 0) {
        read.m_Flags |= LineCloses;
        const qsizetype separator = line.indexOf(m_Quoting.Separator(), close);
        continuationFilled = continuationFilled
                             || CQuoting::Filled(line.mid(close, (separator < 0 ? line.size() : separator) - close));
        if (separator >= 0) {
            const CQuoting::SRun after = m_Quoting.Run(line, separator + 1, CQuoting::AsRecord);
            continuationFilled = continuationFilled || after.m_Filled;
            read.m_After = CTally::Fields(after.m_Separators);
            read.m_AfterLocal = after.m_Open
                                    ? CTally::Fields(m_Quoting.Run(line, separator + 1, CQuoting::AsLine).m_Separators)
                                    : read.m_After;
            if (after.m_Open)
                read.m_Flags |= LineAfterStaysOpen;
        }
    }
    if (!continuationFilled)
        read.m_Flags |= LineContinuesBlank;
    if (m_Tallies && !(read.m_Flags & (LineComment | LineBlank))) {
        if (quotes)
            m_Tally.Add(record);
        else
            m_Tally.AddCounts(plain.m_Candidates);
    }
    m_Lines.push_back(read);
}

quint32 CCmnCsvLineScanner::AlignedFields(QStringView line) const
{
    if (CCmnCsvAlignedColumns::Fits(line, m_ColumnStarts))
        return quint32(m_ColumnStarts.size());
    quint32 values = 0;
    for (const QStringView value : line.split(QStringLiteral("  "), Qt::SkipEmptyParts))
        values += CmnTrimmedView(value).isEmpty() ? 0 : 1;
    return values;
}
