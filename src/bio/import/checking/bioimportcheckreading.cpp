#include "bioimportcheckreading.h"

#include "cmnprogressticker.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

// The records the separator is chosen from: enough for a count of fields to
// stand out, few enough to be held.
constexpr qsizetype kCheckReadingSampleRecords = 200;
// A quote still open after so many lines was a mark of a cell, not a quote:
// the record ends at its line, and the reading goes on.
constexpr int kCheckReadingQuotedLines = 64;
// Read straight into the bytes still pending, small enough that the buffer
// stays in the allocator's heap from one import to the next: a chunk of a
// megabyte was mapped, faulted in, copied once more and unmapped each time.
constexpr qint64 kCheckReadingChunk = 1 << 16;
// Counts of fields beyond this are voted as this.
constexpr qsizetype kCheckReadingWidestVote = 256;

bool CheckReadingIsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A quote opens a cell only where a cell begins: after a mark that may part
// cells or a blank, or at the record's start. "5'10"" holds no quote.
bool CheckReadingOpensQuote(QByteArrayView bytes, qsizetype at)
{
    if (at == 0)
        return true;
    const char before = bytes.at(at - 1);
    return before == ',' || before == ';' || before == '|' || CheckReadingIsBlank(before) || before == '\n'
           || before == '\r';
}

// A quote that closes a cell stands before a mark that may part cells, a
// line end or the end of the file: one before more letters ("Bubbles" in
// `"Bubbles Cœur` closed by a later `"Lucky" Amelie`) closed nothing.
bool CheckReadingClosesQuote(QByteArrayView bytes, qsizetype after)
{
    if (after == bytes.size())
        return true;
    const char c = bytes.at(after);
    return c == ',' || c == ';' || c == '|' || CheckReadingIsBlank(c) || c == '\n' || c == '\r';
}

// Whether a quote from `at` on closes one opened before: one not written twice.
bool CheckReadingQuoteCloses(QByteArrayView record, qsizetype at)
{
    while (at < record.size()) {
        const qsizetype found = record.sliced(at).indexOf('"');
        if (found < 0)
            return false;
        at += found;
        if (at + 1 == record.size() || record.at(at + 1) != '"')
            return true;
        at += 2;
    }
    return false;
}

bool CheckReadingIsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A trimmed cell's mark: 0 for no value, 1 for a value, 3 for a figure (a
// value that begins or ends with a digit).
quint8 CheckReadingValueMark(QByteArrayView value)
{
    if (value.isEmpty())
        return 0;
    return CheckReadingIsDigit(value.front()) || CheckReadingIsDigit(value.back()) ? 3 : 1;
}

} // namespace

bool CBioImportCheckReading::Read(QIODevice &device, CCmnProgressTicker &ticker, const TRow &row)
{
    QByteArray pending;
    qsizetype recordStart = 0;
    qsizetype scan = 0;
    bool inQuote = false;
    int quotedLines = 0;
    // The first line end inside the quote open, the byte after it and its next
    // line: where a quote that was none leaves its record to end.
    qsizetype breakAt = -1;
    qsizetype breakNext = -1;
    int breakLine = 0;
    int line = 1;
    int recordLine = 1;
    bool atEnd = false;
    while (!atEnd) {
        if (recordStart > 0) {
            pending.remove(0, recordStart);
            scan -= recordStart;
            if (breakAt >= 0) {
                breakAt -= recordStart;
                breakNext -= recordStart;
            }
            recordStart = 0;
        }
        const qsizetype held = pending.size();
        pending.resize(held + kCheckReadingChunk);
        const qint64 got = device.read(pending.data() + held, kCheckReadingChunk);
        pending.resize(held + std::max<qint64>(got, 0));
        atEnd = got <= 0;
        if (line == 1 && held == 0 && !atEnd) {
            // A NUL among the first bytes, or a byte order mark of UTF-16
            // or UTF-32: a text of wide letters, which this reading leaves.
            const QByteArrayView head = QByteArrayView(pending).first(std::min<qsizetype>(pending.size(), 4096));
            if (head.contains('\0') || head.startsWith("\xff\xfe") || head.startsWith("\xfe\xff"))
                return !ticker.TickNow();
            if (head.startsWith("\xef\xbb\xbf"))
                pending.remove(0, 3);
            continue;
        }
        // At the end, the last record needs no line end.
        const qsizetype end = pending.size();
        const char *const data = pending.constData();
        // Where each mark that matters comes next, found by the library's
        // search and looked for again only once the reading passed it: the
        // bytes between are skipped whole.
        std::array<qsizetype, 3> nextMarks{-1, -1, -1};
        const auto nextMark = [&](size_t which) {
            qsizetype &cached = nextMarks[which];
            if (cached < scan) {
                const void *found = std::memchr(data + scan, "\"\r\n"[which], size_t(end - scan));
                cached = found ? static_cast<const char *>(found) - data : end;
            }
            return cached;
        };
        // A quote open over lines that turns out no quote: the record ends at
        // its first line, and the lines after it are read again as records
        // of their own.
        const auto endAtBreak = [&]() {
            // A quote closed before the one left open may have held line ends.
            if (!Take(recordLine, QByteArrayView(pending).sliced(recordStart, breakAt - recordStart),
                      breakLine - 1 > recordLine, row))
                return false;
            scan = recordStart = breakNext;
            line = recordLine = breakLine;
            inQuote = false;
            quotedLines = 0;
            breakAt = -1;
            nextMarks = {-1, -1, -1};
            return !ticker.Tick();
        };
        // A quote still open at the file's end closed nothing either.
        while (scan < end || (atEnd && inQuote && breakAt >= 0)) {
            if (scan >= end) {
                if (!endAtBreak())
                    return false;
                continue;
            }
            const char c = data[scan];
            if (c == '"') {
                // Inside quotes, a quote written twice is one of the cell's
                // ("=HYPERLINK(""http://..."",""Rex"")"), not its end: taken as
                // an end, the next quote would not open and a line feed in the
                // cell would end the record. At a chunk's end, the next byte waits.
                if (inQuote && scan + 1 == end && !atEnd)
                    break;
                if (inQuote && scan + 1 < end && data[scan + 1] == '"') {
                    scan += 2;
                    continue;
                }
                if (inQuote && breakAt >= 0 && !CheckReadingClosesQuote(pending, scan + 1)) {
                    if (!endAtBreak())
                        return false;
                    continue;
                }
                if (inQuote || CheckReadingOpensQuote(pending, scan))
                    inQuote = !inQuote;
                breakAt = inQuote ? breakAt : -1;
                ++scan;
                continue;
            }
            if (c != '\n' && c != '\r') {
                scan = std::min({nextMark(0), nextMark(1), nextMark(2)});
                continue;
            }
            // A CR at a chunk's end may be the first half of CR LF.
            if (c == '\r' && scan + 1 == end && !atEnd)
                break;
            const qsizetype lineEnd = scan;
            scan += (c == '\r' && scan + 1 < end && pending.at(scan + 1) == '\n') ? 2 : 1;
            ++line;
            if (inQuote) {
                if (breakAt < 0) {
                    breakAt = lineEnd;
                    breakNext = scan;
                    breakLine = line;
                }
                if (++quotedLines < kCheckReadingQuotedLines)
                    continue;
                if (!endAtBreak())
                    return false;
                continue;
            }
            if (!Take(recordLine, QByteArrayView(pending).sliced(recordStart, lineEnd - recordStart),
                      line - 1 > recordLine, row))
                return false;
            inQuote = false;
            quotedLines = 0;
            recordStart = scan;
            recordLine = line;
            if (ticker.Tick())
                return false;
        }
    }
    if (recordStart < pending.size()
        && !Take(recordLine, QByteArrayView(pending).sliced(recordStart), line > recordLine, row))
        return false;
    if (!m_Chosen) {
        ChooseSeparator();
        for (const SHeld &held : std::as_const(m_Held)) {
            m_LineEnds = held.m_LineEnds;
            if (!TakeChosen(held.m_Line, held.m_Bytes, row))
                return false;
        }
        m_Held.clear();
    }
    qsizetype most = 0;
    for (qsizetype width = 0; width < m_WidthVotes.size(); ++width) {
        if (m_WidthVotes.at(width) > most) {
            most = m_WidthVotes.at(width);
            m_Width = width;
        }
    }
    return !ticker.TickNow();
}

bool CBioImportCheckReading::Take(int line, QByteArrayView record, bool lineEnds, const TRow &row)
{
    m_LineEnds = lineEnds;
    if (m_Chosen)
        return TakeChosen(line, record, row);
    m_Held.append(SHeld{line, record.toByteArray(), lineEnds});
    if (m_Held.size() < kCheckReadingSampleRecords)
        return true;
    ChooseSeparator();
    const QList<SHeld> held = std::exchange(m_Held, {});
    for (const SHeld &each : held) {
        m_LineEnds = each.m_LineEnds;
        if (!TakeChosen(each.m_Line, each.m_Bytes, row))
            return false;
    }
    return true;
}

// The mark that parts most of the first records into one count of fields,
// two at least, weighed by the marks that part them; on a tie the first of
// TAB, ";", ",", "|", blank runs and a blank. A blank wins over another
// mark only by giving more records one count.
// A record of several lines votes with each of its lines as well: a stray
// quote that swallows rows leaves them a count of their own, which the
// separator still gives each line.
void CBioImportCheckReading::ChooseSeparator()
{
    m_Chosen = true;
    qsizetype bestScore = 0;
    qsizetype best = 0;
    char chosen = 0;
    // Whether TABs one by one give most of the records they part one count.
    bool tabsConsistent = false;
    for (const char candidate : {'\t', ';', ',', '|', kBlankRuns, ' '}) {
        // Two TABs side by side are an empty cell where every row has them
        // alike: an empty column and a heading one field short (R's row names)
        // then read as runs more consistently than as the TABs they are. Runs
        // prove columns aligned for the eye only where single TABs part the
        // rows raggedly.
        if (candidate == kBlankRuns && tabsConsistent)
            continue;
        m_Separator = candidate;
        std::array<qsizetype, kCheckReadingWidestVote + 1> votes{};
        const auto vote = [this, &votes](QByteArrayView record) {
            // A quote that opens a cell closes it: one that closes before more of
            // the cell ("0677";"Rex" parted by commas) says the mark parts no cells.
            if (!Split(record) || m_QuoteClosedInCell)
                return;
            // An empty field between two single blanks is a run of them, as
            // columns aligned for the eye have: no row parted by single blanks.
            if (m_Separator == ' ' && std::any_of(m_Cells.cbegin(), m_Cells.cend() - 1, [](QByteArrayView cell) {
                    return cell.isEmpty();
                }))
                return;
            qsizetype fields = m_Cells.size();
            // Blanks after a record's last value pad it (titles of a sheet
            // saved as text, padded to the table's width): taken as a run that
            // parts a field, every title would vote for runs of two fields,
            // and titles that outnumber a short table's rows would win.
            if (m_Separator == kBlankRuns && fields > 1 && m_Cells.back().isEmpty())
                --fields;
            // A blank between a date and its time ("2013-11-24 10:00") is the
            // value's own, whatever else parts the record: taken as a
            // separator, every date-time of a comma file would vote for blanks.
            if (m_Separator == ' ') {
                for (qsizetype c = 0; c + 1 < m_Cells.size(); ++c)
                    fields -= EndsWithDigitDate(m_Cells.at(c)) && StartsWithTime(m_Cells.at(c + 1)) ? 1 : 0;
            }
            ++votes[size_t(std::min(fields, kCheckReadingWidestVote))];
        };
        for (const SHeld &held : std::as_const(m_Held)) {
            const QByteArrayView record(held.m_Bytes);
            vote(record);
            if (!record.contains('\n') && !record.contains('\r'))
                continue;
            for (qsizetype start = 0; start < record.size();) {
                qsizetype end = start;
                while (end < record.size() && record.at(end) != '\n' && record.at(end) != '\r')
                    ++end;
                vote(record.sliced(start, end - start));
                start = end + 1;
            }
        }
        // Each count of fields scores the separators it gives its records:
        // titles of "Kennel:<TAB>address" would outvote a short table's rows
        // by their number, not by their marks.
        qsizetype score = 0;
        qsizetype most = 0;
        qsizetype width = 0;
        // Records of three fields or more, and the most of one count among them.
        qsizetype wide = 0;
        qsizetype mostWide = 0;
        for (size_t w = 2; w < votes.size(); ++w) {
            // A fifth of the records at least: a note of many words, written
            // twice, is no table.
            const bool supported = votes[w] >= 2 && votes[w] * 5 >= m_Held.size();
            const qsizetype marks = supported ? votes[w] * qsizetype(w - 1) : 0;
            if (marks > score || (score == 0 && votes[w] > most))
                width = qsizetype(w);
            score = std::max(score, marks);
            most = std::max(most, votes[w]);
            wide += w >= 3 ? votes[w] : 0;
            mostWide = std::max(mostWide, w >= 3 ? votes[w] : 0);
        }
        if (candidate == '\t')
            tabsConsistent = mostWide > 0 && mostWide * 4 >= wide * 3;
        // Single blanks part the words of names as well as fields: a long
        // name that recurs as a parent gives a few rows one count of blanks,
        // whose many marks outweigh a mark that parts every row alike. They
        // prove a table only where more records hold their one count.
        if (candidate == ' ' && bestScore > 0 && most <= best)
            continue;
        if (score > bestScore || (score == bestScore && most > best)) {
            bestScore = score;
            best = most;
            chosen = candidate;
            m_SampleWidth = width;
        }
    }
    m_Separator = chosen;
    ChooseHeading();
}

// The heading among the first records: of the records before the first row
// (a figure in a record of about the rows' count of fields, half of them
// filled at least), the one without a figure that fills most fields, the
// first of those on a tie. Titles above it (a kennel's address, a date of
// print) fill a field or two; what comes before the heading is no row of the
// table, whatever its cells hold.
void CBioImportCheckReading::ChooseHeading()
{
    m_HeadingTarget = 0;
    qsizetype most = 1;
    for (const SHeld &held : std::as_const(m_Held)) {
        if (!Split(held.m_Bytes))
            continue;
        qsizetype values = 0;
        bool figures = false;
        for (const QByteArrayView cell : std::as_const(m_Cells)) {
            const QByteArrayView value = Trimmed(cell);
            if (value.isEmpty())
                continue;
            ++values;
            figures = figures || CheckReadingIsDigit(value.front()) || CheckReadingIsDigit(value.back());
        }
        if (figures && values >= 2 && values * 2 >= m_SampleWidth && m_Cells.size() + 1 >= m_SampleWidth)
            break;
        // A note of many words above the table parts into more fields than
        // any row: no heading.
        if (!figures && values > most && (m_SampleWidth == 0 || m_Cells.size() <= m_SampleWidth + 1)) {
            most = values;
            m_HeadingTarget = held.m_Line;
        }
    }
}

// The record's cells by the separator into m_Cells; false for a blank record.
bool CBioImportCheckReading::Split(QByteArrayView record)
{
    m_Cells.clear();
    m_QuoteClosedInCell = false;
    qsizetype at = 0;
    const qsizetype size = record.size();
    // A byte order mark before a record is none of its cells.
    if (size >= 3 && uchar(record[0]) == 0xEF && uchar(record[1]) == 0xBB && uchar(record[2]) == 0xBF)
        at = 3;
    if (m_Separator == kBlankRuns || m_Separator == ' ') {
        while (at < size && CheckReadingIsBlank(record.at(at)))
            ++at;
    }
    const char *const data = record.data();
    bool any = false;
    // A record without a quote, parted by one mark, is the bytes between its
    // marks: most records are, and are read in one walk.
    if (m_Separator != kBlankRuns && (at == size || !std::memchr(data + at, '"', size_t(size - at)))) {
        const char separator = m_Separator;
        qsizetype start = at;
        for (qsizetype i = at; i < size; ++i) {
            if (data[i] != separator)
                continue;
            m_Cells.append(QByteArrayView(data + start, i - start));
            start = i + 1;
        }
        m_Cells.append(QByteArrayView(data + start, size - start));
        // A cell holds a value where a byte is neither a blank nor the separator.
        for (qsizetype i = at; i < size && !any; ++i)
            any = data[i] != separator && !IsOuterBlank(data[i]);
        return any;
    }
    while (at <= size) {
        const qsizetype start = at;
        qsizetype lead = at;
        while (lead < size && CheckReadingIsBlank(record.at(lead)) && record.at(lead) != m_Separator
               && m_Separator != kBlankRuns)
            ++lead;
        // A quote that nothing closes (a stray one before a name) opens no
        // quoted cell: the cell ends at the separator as any other.
        bool quoted = lead < size && record.at(lead) == '"' && CheckReadingQuoteCloses(record, lead + 1);
        at = quoted ? lead + 1 : at;
        qsizetype cellEnd = size;
        qsizetype next = size + 1;
        qsizetype closedAt = -1;
        for (; at < size; ++at) {
            // Outside quotes, a mark of its own ends the cell where the library's search finds it.
            if (!quoted && m_Separator != kBlankRuns) {
                const void *found = std::memchr(record.data() + at, m_Separator, size_t(size - at));
                if (found) {
                    cellEnd = static_cast<const char *>(found) - record.data();
                    next = cellEnd + 1;
                }
                break;
            }
            const char c = record.at(at);
            if (quoted) {
                if (c == '"') {
                    if (at + 1 < size && record.at(at + 1) == '"')
                        ++at;
                    else
                        quoted = false;
                    closedAt = quoted ? closedAt : at;
                }
                continue;
            }
            if (m_Separator == kBlankRuns ? (CheckReadingIsBlank(c) && at + 1 < size && CheckReadingIsBlank(record.at(at + 1)))
                                           || c == '\t'
                                         : c == m_Separator) {
                cellEnd = at;
                next = at + 1;
                while (m_Separator == kBlankRuns && next < size && CheckReadingIsBlank(record.at(next)))
                    ++next;
                break;
            }
        }
        const QByteArrayView cell = record.sliced(start, cellEnd - start);
        if (closedAt >= 0 && closedAt < cellEnd
            && !record.sliced(closedAt + 1, cellEnd - closedAt - 1).trimmed().isEmpty())
            m_QuoteClosedInCell = true;
        any = any || !Trimmed(cell).isEmpty();
        m_Cells.append(cell);
        if (next > size)
            break;
        at = next;
    }
    return any;
}

bool CBioImportCheckReading::TakeChosen(int line, QByteArrayView record, const TRow &row)
{
    if (m_Separator != kBlankRuns && m_Separator != ' ' && !record.contains('"'))
        return TakePlain(line, record, row);
    return !Split(record) || TakeSplit(line, row);
}

// Most records hold no quote and are parted by one mark that is no blank:
// their cells, trims and marks are read in one walk, where Split and
// TakeSplit read them in two.
bool CBioImportCheckReading::TakePlain(int line, QByteArrayView record, const TRow &row)
{
    const char *const data = record.data();
    const qsizetype size = record.size();
    // A byte order mark before a record is none of its cells.
    qsizetype start = size >= 3 && uchar(data[0]) == 0xEF && uchar(data[1]) == 0xBB && uchar(data[2]) == 0xBF ? 3 : 0;
    const char separator = m_Separator;
    // Written in place, and resized only where a record holds another count
    // of cells than the last: appended one by one, or sized anew for each
    // record, the cells cost more than the walk.
    // Split leaves the cells without their trims and marks.
    qsizetype room = std::min({m_Cells.size(), m_Values.size(), qsizetype(m_CellMarks.size())});
    QByteArrayView *cells = m_Cells.data();
    QByteArrayView *trimmed = m_Values.data();
    quint8 *marks = m_CellMarks.data();
    qsizetype values = 0;
    bool figures = false;
    qsizetype c = 0;
    for (qsizetype i = start;; ++i) {
        if (i < size && data[i] != separator)
            continue;
        if (c == room) {
            room = std::max<qsizetype>(8, room * 2);
            m_Cells.resize(room);
            m_Values.resize(room);
            m_CellMarks.resize(size_t(room));
            cells = m_Cells.data();
            trimmed = m_Values.data();
            marks = m_CellMarks.data();
        }
        cells[c] = QByteArrayView(data + start, i - start);
        const QByteArrayView value = Trimmed(cells[c]);
        trimmed[c] = value;
        marks[c] = CheckReadingValueMark(value);
        values += marks[c] & 1;
        figures = figures || marks[c] == 3;
        ++c;
        if (i == size)
            break;
        start = i + 1;
    }
    if (c != m_Cells.size() || c != m_Values.size() || size_t(c) != m_CellMarks.size()) {
        m_Cells.resize(c);
        m_Values.resize(c);
        m_CellMarks.resize(size_t(c));
    }
    return TakeMarked(line, values, figures, row);
}

// The record just split, as a title, the heading, a heading repeated or a row.
bool CBioImportCheckReading::TakeSplit(int line, const TRow &row)
{
    qsizetype values = 0;
    bool figures = false;
    // Each cell's trim is read once: whether it holds a value (1), and a figure (3).
    m_CellMarks.resize(size_t(m_Cells.size()));
    m_Values.resize(m_Cells.size());
    QByteArrayView *const trimmed = m_Values.data();
    for (qsizetype c = 0; c < m_Cells.size(); ++c) {
        const QByteArrayView value = Trimmed(m_Cells.at(c));
        trimmed[c] = value;
        const quint8 mark = CheckReadingValueMark(value);
        m_CellMarks[size_t(c)] = mark;
        values += mark & 1;
        figures = figures || mark == 3;
    }
    return TakeMarked(line, values, figures, row);
}

bool CBioImportCheckReading::TakeMarked(int line, qsizetype values, bool figures, const TRow &row)
{
    if (values < 2)
        return true;
    if (m_HeadingLine == 0 && line < m_HeadingTarget)
        return true;
    if (m_HeadingLine == 0 && line == m_HeadingTarget) {
        m_HeadingLine = line;
        for (const QByteArrayView cell : std::as_const(m_Cells))
            m_Heading.append(Trimmed(cell).toByteArray());
        return true;
    }
    // The heading again, in any letter case or order, is no row.
    if (m_HeadingLine > 0 && !figures) {
        qsizetype known = 0;
        for (const QByteArrayView value : std::as_const(m_Values)) {
            if (!value.isEmpty()
                && std::any_of(m_Heading.cbegin(), m_Heading.cend(), [value](const QByteArray &heading) {
                       return heading.compare(value, Qt::CaseInsensitive) == 0;
                   }))
                ++known;
        }
        if (known == values)
            return true;
    }
    ++m_Rows;
    const qsizetype width = std::min(m_Cells.size(), kCheckReadingWidestVote);
    if (m_Filled.size() < width) {
        m_Filled.resize(width, 0);
        m_Figures.resize(width, 0);
    }
    qsizetype *const filled = m_Filled.data();
    qsizetype *const figured = m_Figures.data();
    for (qsizetype c = 0; c < width; ++c) {
        const quint8 marks = m_CellMarks[size_t(c)];
        filled[c] += marks & 1;
        figured[c] += marks >> 1;
    }
    if (m_WidthVotes.size() <= width)
        m_WidthVotes.resize(width + 1, 0);
    ++m_WidthVotes[width];
    return row(line, m_Cells);
}

bool CBioImportCheckReading::HeadingStandsOut() const
{
    if (m_HeadingLine == 0)
        return false;
    bool overFigures = false;
    for (qsizetype c = 0; c < m_Filled.size(); ++c) {
        if (m_Filled.at(c) * 2 <= m_Rows)
            continue;
        if (c >= m_Heading.size() || m_Heading.at(c).isEmpty())
            return false;
        overFigures = overFigures || m_Figures.at(c) * 2 > m_Filled.at(c);
    }
    return overFigures;
}

QByteArrayView CBioImportCheckReading::TrimmedSlowly(QByteArrayView cell)
{
    cell = cell.trimmed();
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
        cell = cell.sliced(1, cell.size() - 2);
    return cell;
}

int CBioImportCheckReading::Utf8KindSlowly(QByteArrayView cell)
{
    // Most cells are ASCII: eight bytes at a time until a byte beyond it.
    qsizetype ascii = 0;
    for (quint64 eight = 0; ascii + 8 <= cell.size(); ascii += 8) {
        std::memcpy(&eight, cell.data() + ascii, sizeof eight);
        if (eight & 0x8080808080808080ULL)
            break;
    }
    int kind = 0;
    for (qsizetype i = ascii; i < cell.size(); ++i) {
        const auto c = uchar(cell.at(i));
        if (c < 0x80)
            continue;
        const int trailing = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : -1;
        if (trailing < 0 || i + trailing >= cell.size())
            return -1;
        // Overlong forms and surrogates are no UTF-8 either.
        const auto second = uchar(cell.at(i + 1));
        if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second > 0x9F) || (c == 0xF0 && second < 0x90)
            || (c == 0xF4 && second > 0x8F))
            return -1;
        for (int t = 1; t <= trailing; ++t) {
            if ((uchar(cell.at(i + t)) & 0xC0) != 0x80)
                return -1;
        }
        i += trailing;
        kind = 1;
    }
    return kind;
}

bool CBioImportCheckReading::EndsWithDigitDate(QByteArrayView text)
{
    text = text.trimmed();
    qsizetype start = text.size();
    while (start > 0
           && (CheckReadingIsDigit(text.at(start - 1)) || text.at(start - 1) == '.' || text.at(start - 1) == '/'
               || text.at(start - 1) == '-'))
        --start;
    while (start < text.size() && !CheckReadingIsDigit(text.at(start)))
        ++start;
    const QByteArrayView tail = text.sliced(start);
    return !tail.isEmpty() && CheckReadingIsDigit(tail.front()) && IsDigitDate(tail);
}

bool CBioImportCheckReading::StartsWithTime(QByteArrayView text)
{
    qsizetype hours = 0;
    while (hours < text.size() && hours < 3 && CheckReadingIsDigit(text.at(hours)))
        ++hours;
    return (hours == 1 || hours == 2) && text.size() >= hours + 3 && text.at(hours) == ':'
           && CheckReadingIsDigit(text.at(hours + 1)) && CheckReadingIsDigit(text.at(hours + 2));
}

bool CBioImportCheckReading::IsDigitDateSlowly(QByteArrayView cell, bool *twoDigitYear)
{
    cell = Trimmed(cell);
    std::array<qsizetype, 3> lengths{};
    qsizetype at = 0;
    char mark = 0;
    for (size_t run = 0; run < 3; ++run) {
        const qsizetype start = at;
        while (at < cell.size() && CheckReadingIsDigit(cell.at(at)))
            ++at;
        lengths[run] = at - start;
        if (lengths[run] == 0 || lengths[run] > 4)
            return false;
        if (run == 2)
            break;
        if (at >= cell.size())
            return false;
        const char next = cell.at(at);
        if ((next != '.' && next != '/' && next != '-') || (mark != 0 && next != mark))
            return false;
        mark = next;
        ++at;
    }
    // A time after the date is the date's.
    if (at < cell.size() && cell.at(at) != ' ' && cell.at(at) != 'T')
        return false;
    const auto within = [&lengths](size_t run, qsizetype low, qsizetype high) {
        return lengths[run] >= low && lengths[run] <= high;
    };
    const bool yearLast = within(0, 1, 2) && within(1, 1, 2) && (lengths[2] == 2 || lengths[2] == 4);
    const bool yearFirst = lengths[0] == 4 && within(1, 1, 2) && within(2, 1, 2);
    if (twoDigitYear)
        *twoDigitYear = yearLast && lengths[2] == 2;
    return yearLast || yearFirst;
}
