#include "cmncsvlinecensus.h"

#include "cmncsvalignedcolumns.h"
#include "cmncsvformat.h"
#include "cmncsvheadingline.h"
#include "cmnfilenames.h"
#include "cmnprogress.h"
#include "cmntext.h"
#include "cmntextencoding.h"
#include "cmntextreader.h"

#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr char16_t kCensusLineMark = u'\uFEFF';
constexpr char16_t kCensusBackslash = u'\\';
constexpr quint32 kCensusMostFields = std::numeric_limits<quint32>::max() / 2;
// The file's first characters, whose lines the census's own heading line is
// looked for in, and the records of the table it looks at.
constexpr qsizetype kCensusHeadChars = 1 << 16;
constexpr qsizetype kCensusHeadRecords = 64;
// The share of the file's lines, one in so many, that the census's own
// separator must give its count of fields.
constexpr qsizetype kCensusOwnShare = 4;

// The head's lines, parted at CR LF, LF or CR alone: thousands of short lines,
// each cut where it ends rather than searched for by a pattern.
QStringList CensusHeadLines(QStringView head)
{
    QStringList lines;
    qsizetype from = 0;
    for (qsizetype at = 0; at < head.size(); ++at) {
        const QChar c = head.at(at);
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(head.mid(from, at - from).toString());
        if (c == u'\r' && at + 1 < head.size() && head.at(at + 1) == u'\n')
            ++at;
        from = at + 1;
    }
    lines.append(head.mid(from).toString());
    return lines;
}

enum ECensusLineFlag : quint8 {
    LineComment = 0x1,
    LineBlank = 0x2,
    LineStartStaysOpen = 0x4,  // read as a record's first line, a quote is open at its end
    LineCloses = 0x8,          // read as a further line, a quote closes on it
    LineAfterStaysOpen = 0x10, // and after that quote another opens that it does not close
    LineBlankAlone = 0x20,     // blank read alone, a quote that stays open a character
    LineBlankByShape = 0x40,   // blank read as the table's shape asks
    LineContinuesBlank = 0x80, // blank read as a record's further line
};

quint32 CensusFields(qsizetype separators)
{
    return quint32(std::min<qsizetype>(separators + 1, kCensusMostFields));
}

// The rules of the format's quotes, applied to one line at a time.
class CCensusQuoting
{
public:
    explicit CCensusQuoting(const CCmnCsvFormat &format)
        : m_Quote(format.EffectiveQuoteChar())
        , m_Separator(format.Separator())
        , m_Comment(format.CommentChar())
        , m_Backslash(format.EscapesQuoteWithBackslash())
        , m_Trim(format.TrimFlag())
    {
    }

    // How a quote that opens a field is read: as the record reader first reads
    // it (one the line does not close leaves the record open), as it reads it
    // once nothing closes it (a character), or as the shape of the table asks
    // (enclosing only where it closes right before a separator or the line's end).
    enum EReading { AsRecord, AsLine, AsShape };

    // Separators outside quotes from `pos`, the start of a field, to the line's
    // end; whether a quote stays open there; whether some field holds more than
    // blanks.
    struct SRun
    {
        qsizetype m_Separators = 0;
        bool m_Open = false;
        bool m_Filled = false;
        // Every quote that closed did so right before a separator or the line's
        // end: the reading by shape then walks the line alike.
        bool m_ClosesEndFields = true;
    };
    SRun Run(QStringView line, qsizetype pos, EReading reading) const
    {
        SRun run;
        for (;;) {
            qsizetype textFrom = pos;
            if (const qsizetype quote = Opening(line, pos); quote >= 0) {
                const qsizetype close = Close(line, quote + 1);
                const bool endsField = close >= 0 && EndsField(line, close);
                run.m_ClosesEndFields = run.m_ClosesEndFields && (close < 0 || endsField);
                if (close >= 0 && (reading != AsShape || endsField)) {
                    run.m_Filled = run.m_Filled || Filled(line.mid(quote + 1, close - quote - 2));
                    pos = close;
                    textFrom = close;
                } else if (reading == AsRecord && close < 0) {
                    run.m_Open = true;
                    run.m_Filled = run.m_Filled || Filled(line.mid(quote + 1));
                    return run;
                }
            }
            const qsizetype separator = line.indexOf(m_Separator, pos);
            const qsizetype end = separator < 0 ? line.size() : separator;
            run.m_Filled = run.m_Filled || Filled(line.mid(textFrom, end - textFrom));
            if (separator < 0)
                return run;
            ++run.m_Separators;
            pos = separator + 1;
        }
    }

    static bool Filled(QStringView text)
    {
        return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isNull() && !c.isSpace(); });
    }

    // Where the field at pos opens with the quote, blanks before it aside when
    // they are trimmed; -1 where it does not.
    qsizetype Opening(QStringView line, qsizetype pos) const
    {
        if (m_Quote.isNull())
            return -1;
        if (m_Trim) {
            while (pos < line.size() && line[pos] != m_Quote && line[pos] != m_Separator && line[pos].isSpace())
                ++pos;
        }
        return pos < line.size() && line[pos] == m_Quote ? pos : -1;
    }

    // Just after the quote that closes a quoted value read from pos; -1 where
    // none does on the line.
    qsizetype Close(QStringView line, qsizetype pos) const
    {
        for (;;) {
            const qsizetype at = line.indexOf(m_Quote, pos);
            if (at < 0)
                return -1;
            if (m_Backslash) {
                qsizetype run = 0;
                while (at - run > pos && line[at - run - 1] == QChar(kCensusBackslash))
                    ++run;
                pos = at + 1;
                if (run % 2 == 0)
                    return at + 1;
                continue;
            }
            if (at + 1 < line.size() && line[at + 1] == m_Quote) {
                pos = at + 2;
                continue;
            }
            return at + 1;
        }
    }

    bool EndsField(QStringView line, qsizetype pos) const
    {
        while (m_Trim && pos < line.size() && line[pos] != m_Separator && line[pos].isSpace())
            ++pos;
        return pos == line.size() || line[pos] == m_Separator;
    }

    bool IsComment(QStringView line) const { return !m_Comment.isNull() && line.startsWith(m_Comment); }

    QChar Separator() const { return m_Separator; }
    bool HasQuote(QStringView line) const { return !m_Quote.isNull() && line.contains(m_Quote); }

    // A line read in one walk, as far as its first quote: whether it has one;
    // where it has none, its separators, whether it holds more than blanks and
    // separators, and its count of each separator the census reads on its own.
    struct SPlain
    {
        bool m_Quote = false;
        bool m_Value = false;
        qsizetype m_Separators = 0;
        std::array<qsizetype, CCmnCsvLineCensus::kOwnCandidates> m_Candidates{};
    };
    SPlain Plain(QStringView line) const;

private:
    QChar m_Quote;
    QChar m_Separator;
    QChar m_Comment;
    bool m_Backslash;
    bool m_Trim;
};

// The census's own count of each separator a file may have, outside quotes,
// line by line: its reading of the separator owes nothing to the import's.
class CCensusSeparatorTally
{
public:
    // The vertical bar of database dumps too.
    static constexpr std::array<char16_t, CCmnCsvLineCensus::kOwnCandidates> kCandidates{u'\t', u';', u',', u'|'};

    explicit CCensusSeparatorTally(QChar quote)
        : m_Quote(quote)
    {
    }

    using TCounts = std::array<qsizetype, CCmnCsvLineCensus::kOwnCandidates>;

    void Add(QStringView line)
    {
        TCounts counts{};
        bool inside = false;
        for (const QChar character : line) {
            if (character == m_Quote && !m_Quote.isNull()) {
                inside = !inside;
                continue;
            }
            if (inside)
                continue;
            for (size_t c = 0; c < kCandidates.size(); ++c)
                counts[c] += character == kCandidates[c] ? 1 : 0;
        }
        // A line that a quoted value runs into or out of holds part of a
        // record: its count tells nothing of the table's.
        if (!inside)
            AddCounts(counts);
    }

    // A line's count of each candidate outside quotes, counted by the caller.
    void AddCounts(const TCounts &counts)
    {
        for (size_t c = 0; c < kCandidates.size(); ++c) {
            const qsizetype count = counts[c];
            // Lines come in long runs of one count: each run is tallied once.
            SRun &run = m_Runs[c];
            const quint32 fields = CensusFields(count);
            if (fields != run.m_Fields) {
                if (run.m_Lines > 0)
                    m_Counts[c][run.m_Fields] += run.m_Lines;
                run = SRun{fields, 0};
            }
            ++run.m_Lines;
        }
    }

    // By candidate, the lines of each count of fields.
    std::array<QHash<quint32, qsizetype>, CCmnCsvLineCensus::kOwnCandidates> Finish()
    {
        for (size_t c = 0; c < kCandidates.size(); ++c) {
            if (m_Runs[c].m_Lines > 0)
                m_Counts[c][m_Runs[c].m_Fields] += m_Runs[c].m_Lines;
            m_Runs[c] = SRun();
        }
        return std::move(m_Counts);
    }

private:
    struct SRun
    {
        quint32 m_Fields = 0;
        qsizetype m_Lines = 0;
    };
    const QChar m_Quote;
    std::array<SRun, CCmnCsvLineCensus::kOwnCandidates> m_Runs;
    std::array<QHash<quint32, qsizetype>, CCmnCsvLineCensus::kOwnCandidates> m_Counts;
};

// Of the ASCII characters, which of the census's own candidates each is: 1
// plus its place among them, 0 for none.
constexpr std::array<quint8, 128> kCensusCandidateOf = [] {
    std::array<quint8, 128> of{};
    for (size_t k = 0; k < CCensusSeparatorTally::kCandidates.size(); ++k)
        of[CCensusSeparatorTally::kCandidates[k]] = quint8(k + 1);
    return of;
}();

CCensusQuoting::SPlain CCensusQuoting::Plain(QStringView line) const
{
    SPlain plain;
    const char16_t quote = m_Quote.unicode();
    const char16_t separator = m_Separator.unicode();
    const bool quoted = !m_Quote.isNull();
    // By candidate, from 1; the first counts the characters that are none.
    std::array<qsizetype, CCensusSeparatorTally::kCandidates.size() + 1> counts{};
    for (const QChar character : line) {
        const char16_t c = character.unicode();
        if (quoted && c == quote) {
            plain.m_Quote = true;
            return plain;
        }
        plain.m_Separators += c == separator ? 1 : 0;
        if (c < kCensusCandidateOf.size())
            ++counts[kCensusCandidateOf[c]];
    }
    std::copy(counts.cbegin() + 1, counts.cend(), plain.m_Candidates.begin());
    // Most lines show a value in their first character.
    plain.m_Value = std::any_of(line.cbegin(), line.cend(),
                                [separator](QChar c) { return !c.isNull() && !c.isSpace() && c != separator; });
    return plain;
}

// Cuts the text into the lines the file's line ending gives, and reads each.
class CCensusScanner
{
    using SLine = CCmnCsvLineCensus::SLine;

public:
    CCensusScanner(const CCmnCsvFormat &format, qint32 lineEndingCode)
        : m_Quoting(format)
        , m_LineEnding(lineEndingCode)
        , m_Tally(format.EffectiveQuoteChar())
        , m_ColumnStarts(format.ColumnStarts())
    {
    }

    // Whether each line's separators are tallied, for a census of a file.
    void SetTallies(bool tallies) { m_Tallies = tallies; }
    CCensusSeparatorTally &Tally() { return m_Tally; }

    void Add(QStringView text)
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
                if ((m_LineEnding == CmnLineEndingCR || m_LineEnding == CmnLineEndingCRLF) && i == start
                    && m_Line.isEmpty() && m_ReaderLineStart && m_Breaks == 0) {
                    ++m_Breaks;
                    continue;
                }
                EndLine(text.mid(start, i - start), false);
                start = i + 1;
            }
        }
        m_Line.append(text.mid(start));
    }

    // Room for as many lines as the rest of the text holds at the rate so far,
    // before the lines fill the room they have: a vector that doubles past a
    // million lines copies tens of megabytes in one step. `read` bytes of
    // `size` are read. A step grows the room at most eightfold, so that short
    // first lines cannot ask for far more than the file needs.
    void ReserveForRest(qint64 read, qint64 size)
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

    std::vector<SLine> Finish()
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

private:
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

    // Ends the line held back so far and `rest`, which follows it in the text,
    // at a line end that begins with a CR or not.
    void EndLine(QStringView rest, bool byCr)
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

    void Read(QStringView line)
    {
        SLine read;
        read.m_Breaks = m_Breaks;
        const QStringView record = line.startsWith(QChar(kCensusLineMark)) ? line.mid(1) : line;
        // Most files quote no value: a line without a quote reads alike every
        // way, its separators and the census's own candidates counted in the
        // one walk that looks for the quote.
        const CCensusQuoting::SPlain plain = m_Quoting.Plain(record);
        const bool quotes = plain.m_Quote || (record.size() != line.size() && m_Quoting.HasQuote(line.left(1)));
        // A line that begins with the comment mark is still a row where it has
        // the table's shape among the rows ("#12" is an ID): it is read as any.
        if (m_Quoting.IsComment(record))
            read.m_Flags |= LineComment;
        if (!quotes) {
            read.m_Start = m_ColumnStarts.isEmpty() ? CensusFields(plain.m_Separators) : AlignedFields(record);
            read.m_Local = read.m_Start;
            read.m_Strict = read.m_Start;
            if (!plain.m_Value)
                read.m_Flags |= LineBlank | LineBlankAlone | LineBlankByShape;
        } else {
            const CCensusQuoting::SRun start = m_Quoting.Run(record, 0, CCensusQuoting::AsRecord);
            const CCensusQuoting::SRun local = start.m_Open ? m_Quoting.Run(record, 0, CCensusQuoting::AsLine) : start;
            const CCensusQuoting::SRun shape = !start.m_Open && start.m_ClosesEndFields
                                                   ? start
                                                   : m_Quoting.Run(record, 0, CCensusQuoting::AsShape);
            read.m_Start = CensusFields(start.m_Separators);
            read.m_Local = CensusFields(local.m_Separators);
            read.m_Strict = CensusFields(shape.m_Separators);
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
        bool continuationFilled = !further || CCensusQuoting::Filled(line.left(quoted));
        if (close >= 0) {
            read.m_Flags |= LineCloses;
            const qsizetype separator = line.indexOf(m_Quoting.Separator(), close);
            continuationFilled = continuationFilled
                                 || CCensusQuoting::Filled(
                                     line.mid(close, (separator < 0 ? line.size() : separator) - close));
            if (separator >= 0) {
                const CCensusQuoting::SRun after = m_Quoting.Run(line, separator + 1, CCensusQuoting::AsRecord);
                continuationFilled = continuationFilled || after.m_Filled;
                read.m_After = CensusFields(after.m_Separators);
                read.m_AfterLocal = after.m_Open ? CensusFields(
                                        m_Quoting.Run(line, separator + 1, CCensusQuoting::AsLine).m_Separators)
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

    // A line of aligned columns has them all where its values keep within
    // them; one whose value runs over a start counts its values parted by runs
    // of blanks instead, so that a reading cut at the starts disagrees.
    quint32 AlignedFields(QStringView line) const
    {
        if (CCmnCsvAlignedColumns::Fits(line, m_ColumnStarts))
            return quint32(m_ColumnStarts.size());
        quint32 values = 0;
        for (const QStringView value : line.split(QStringLiteral("  "), Qt::SkipEmptyParts))
            values += CmnTrimmedView(value).isEmpty() ? 0 : 1;
        return values;
    }

    const CCensusQuoting m_Quoting;
    const qint32 m_LineEnding;
    QString m_Line;
    quint32 m_Breaks = 0;
    bool m_CrPending = false;
    // The next line begins where the text reader begins one: first in the
    // file, or after a CR (alone or of a CR LF).
    bool m_ReaderLineStart = true;
    // A line read so far, as a record's first line, left a quote open.
    bool m_QuoteLeftOpen = false;
    bool m_Tallies = false;
    CCensusSeparatorTally m_Tally;
    const QList<qsizetype> m_ColumnStarts;
    std::vector<SLine> m_Lines;
};

} // namespace

CCmnOutcome CCmnCsvLineCensus::Take(QIODevice *device, const CCmnTextEncoding &encoding, const CCmnCsvFormat &format,
                                    CCmnProgress *progress)
{
    *this = CCmnCsvLineCensus();
    if (!device->seek(0))
        return CCmnOutcome::FromError(CmnDeviceReadErrorText(*device));
    CCmnTextReader reader;
    if (QString error = reader.Open(encoding, device); !error.isEmpty())
        return CCmnOutcome::FromError(error);
    CCensusScanner scanner(format, CmnLineEndingCode(encoding.m_LineEndingName));
    scanner.SetTallies(true);
    const qint64 size = std::max<qint64>(device->size(), 1);
    QString head;
    for (QString text = reader.ReadText(); !text.isEmpty(); text = reader.ReadText()) {
        if (head.size() < kCensusHeadChars)
            head += QStringView(text).left(kCensusHeadChars - head.size());
        scanner.Add(text);
        scanner.ReserveForRest(device->pos(), size);
        if (progress) {
            progress->SetProgress(int(std::min<qint64>(1000, device->pos() * 1000 / size)));
            if (progress->WasCanceled())
                return CCmnOutcome::Cancelled();
        }
    }
    if (reader.HasFailed())
        return CCmnOutcome::FromError(reader.ErrorText());
    std::vector<SLine> lines = scanner.Finish();
    Resolve(lines, format.TableLine());
    DecideSeparator(scanner.Tally().Finish());
    DecideHeadingLine(head, format);
    if (!device->seek(0))
        return CCmnOutcome::FromError(CmnDeviceReadErrorText(*device));
    return CCmnOutcome();
}

void CCmnCsvLineCensus::TakeText(QStringView text, qint32 lineEndingCode, const CCmnCsvFormat &format)
{
    *this = CCmnCsvLineCensus();
    CCensusScanner scanner(format, lineEndingCode);
    scanner.Add(text);
    std::vector<SLine> lines = scanner.Finish();
    Resolve(lines, format.TableLine());
}

// The records from the lines' readings, first with the quotes as they stand, and
// again with the count most of those records below the first have: a quoted value runs on to the
// first line that closes it, unless those lines are rows of the table each.
void CCmnCsvLineCensus::Resolve(const std::vector<SLine> &lines, qsizetype tableLine)
{
    for (const SLine &line : lines)
        m_Lines += 1 + line.m_Breaks;
    AddRecords(lines);
    // The first record is most often the heading, which is no row: it votes only
    // where no count has two rows.
    struct SVotes
    {
        qsizetype m_Votes = 0;
        bool m_OneLine = false; // a record of one line voted for it
    };
    QHash<quint32, SVotes> counts;
    const SRecord *first = nullptr;
    // The physical line each of the lines begins on, from 1.
    std::vector<qint64> starts(lines.size());
    for (qint64 i = 0, line = 1; i < qint64(lines.size()); line += 1 + lines[size_t(i)].m_Breaks, ++i)
        starts[size_t(i)] = line;
    // A record over lines each of which alone has the heading's count is most
    // likely rows that a stray quote ran over: each of its lines votes so.
    const auto headingShapedLines = [&](const SRecord &record) -> qsizetype {
        if (!first || first->m_Lines != 1 || first->m_Fields < 2 || record.m_Lines < 2)
            return 0;
        auto at = std::lower_bound(starts.cbegin(), starts.cend(), record.m_Line);
        qsizetype shaped = 0;
        for (; at != starts.cend() && *at < record.m_Line + qint64(record.m_Lines); ++at, ++shaped) {
            if (lines[size_t(at - starts.cbegin())].m_Strict != first->m_Fields)
                return 0;
        }
        return shaped;
    };
    // Records come in long runs of one count: each run is tallied once, with
    // whether a record of one line was among it.
    quint32 runFields = 0;
    qsizetype run = 0;
    bool runOneLine = false;
    const auto endRun = [&] {
        if (run == 0)
            return;
        SVotes &votes = counts[runFields];
        votes.m_Votes += run;
        votes.m_OneLine = votes.m_OneLine || runOneLine;
    };
    for (const SRecord &record : m_Records) {
        // Titles above the table are no rows of it.
        if (record.IsBlank() || record.IsComment() || record.m_Line < tableLine)
            continue;
        // A title of one value above the table ("Stand: 10.03.2025") is no
        // heading: the heading is the first record of two fields or more.
        if (!first && record.m_Fields < 2 && record.m_Lines == 1) {
            counts[record.m_Fields].m_OneLine = true;
            ++counts[record.m_Fields].m_Votes;
            continue;
        }
        if (!first) {
            first = &record;
            continue;
        }
        if (const qsizetype shaped = headingShapedLines(record); shaped > 0) {
            SVotes &votes = counts[first->m_Fields];
            votes.m_Votes += shaped;
            votes.m_OneLine = true;
            continue;
        }
        if (record.m_Fields != runFields) {
            endRun();
            runFields = record.m_Fields;
            run = 0;
            runOneLine = false;
        }
        ++run;
        runOneLine = runOneLine || record.m_Lines == 1;
    }
    endRun();
    if (first && std::none_of(counts.cbegin(), counts.cend(), [](const SVotes &votes) { return votes.m_Votes >= 2; })) {
        SVotes &heading = counts[first->m_Fields];
        ++heading.m_Votes;
        heading.m_OneLine = heading.m_OneLine || first->m_Lines == 1;
    }
    // Of counts with as many votes, one that only records spanning lines give
    // may come from a stray quote left open over the rows: one a record of one
    // line gives is trusted first, but for the count one past the heading's,
    // which R's rows have below a heading without the row names' field.
    const auto trusted = [first](quint32 fields, const SVotes &votes) {
        return votes.m_OneLine || (first && fields == first->m_Fields + 1);
    };
    qsizetype most = 0;
    bool mostTrusted = false;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const bool isTrusted = trusted(it.key(), it.value());
        const qsizetype votes = it.value().m_Votes;
        if (votes > most || (votes == most && isTrusted && !mostTrusted)
            || (votes == most && isTrusted == mostTrusted && qsizetype(it.key()) > m_TableFields)) {
            most = votes;
            mostTrusted = isTrusted;
            m_TableFields = it.key();
        }
    }
    if (m_TableFields >= 2) {
        m_Records.clear();
        AddRecords(lines);
    }
}

void CCmnCsvLineCensus::AddRecords(const std::vector<SLine> &lines)
{
    const qsizetype count = qsizetype(lines.size());
    // A record takes a line at the least.
    m_Records.reserve(lines.size());
    const quint32 table = m_TableFields >= 2 ? quint32(m_TableFields) : 0;
    // By line: the first line from it on that a quote closes on, and how many
    // lines before it have the table's count. Only a record whose first line
    // leaves a quote open asks for them: most files have none.
    std::vector<qsizetype> nextClose;
    std::vector<qsizetype> rowOrNote;
    // A line's fields as the table's shape reads them; none for one that begins
    // with the comment mark, which no quote reads by shape.
    const auto shapeOf = [&lines](qsizetype i) {
        return (lines[size_t(i)].m_Flags & LineComment) ? quint32(0) : lines[size_t(i)].m_Strict;
    };
    if (std::any_of(lines.cbegin(), lines.cend(),
                    [](const SLine &line) { return line.m_Flags & LineStartStaysOpen; })) {
        nextClose.assign(size_t(count) + 1, count);
        for (qsizetype i = count - 1; i >= 0; --i)
            nextClose[size_t(i)] = (lines[size_t(i)].m_Flags & LineCloses) ? i : nextClose[size_t(i) + 1];
        // A quote's lines are rows where its first and last line have the table's
        // count and each between them that count or one value (a note among rows).
        rowOrNote.assign(size_t(count) + 1, 0);
        for (qsizetype i = 0; i < count; ++i) {
            const quint32 strict = shapeOf(i);
            rowOrNote[size_t(i) + 1] = rowOrNote[size_t(i)] + (table > 0 && (strict == table || strict <= 1) ? 1 : 0);
        }
    }
    // The first line may be a row cut short, of two fields or more, where the
    // lines read as one record miss the table's count too, or where whole rows
    // stand between the first and the last.
    const auto allTableShaped = [&](qsizetype first, qsizetype last, quint32 fields) {
        const quint32 opening = shapeOf(first);
        return table > 0
               && (opening == table || (opening >= 2 && opening < table && (fields != table || last - first >= 2)))
               && shapeOf(last) == table && rowOrNote[size_t(last) + 1] - rowOrNote[size_t(first) + 1] == last - first;
    };
    // Once a quote has stayed open to the end, none can close on a later line.
    bool unclosed = false;
    // Above the first record that is no comment, a comment is one whatever its shape.
    bool amongRows = false;
    qint64 lineNumber = 1;
    for (qsizetype i = 0; i < count;) {
        const SLine &first = lines[size_t(i)];
        qsizetype last = i;
        if ((first.m_Flags & LineComment) && (table == 0 || first.m_Strict != table || !amongRows)) {
            AddRecord(lineNumber, i, i, 0, Comment, lines);
        } else if (!(first.m_Flags & LineStartStaysOpen) || unclosed) {
            const bool byShape = table > 0 && first.m_Local != table && shapeOf(i) == table;
            const bool blank = byShape ? first.m_Flags & LineBlankByShape : first.m_Flags & LineBlankAlone;
            AddRecord(lineNumber, i, i, byShape ? first.m_Strict : first.m_Local,
                      quint8((blank ? Blank : 0) | (byShape ? ReadByShape : 0)), lines);
        } else {
            quint32 fields = first.m_Start;
            for (;;) {
                const qsizetype next = nextClose[size_t(last) + 1];
                if (next >= count) {
                    // Nothing closes the quote that opened last: where it opened
                    // on the record's first line, that line is read alone again;
                    // on a further line, the rest of that line is read as plain.
                    unclosed = true;
                    if (last != i)
                        fields += lines[size_t(last)].m_AfterLocal - lines[size_t(last)].m_After;
                    break;
                }
                last = next;
                fields = quint32(std::min<quint64>(quint64(fields) + lines[size_t(last)].m_After, kCensusMostFields));
                if (!(lines[size_t(last)].m_Flags & LineAfterStaysOpen))
                    break;
            }
            if (last == i)
                continue;
            if (allTableShaped(i, last, fields)) {
                last = i;
                AddRecord(lineNumber, i, i, first.m_Strict,
                          quint8(ReadByShape | (first.m_Flags & LineBlankByShape ? Blank : 0)), lines);
            } else {
                bool blank = (first.m_Flags & LineBlank) != 0;
                for (qsizetype l = i + 1; l <= last && blank; ++l)
                    blank = (lines[size_t(l)].m_Flags & LineContinuesBlank) != 0;
                AddRecord(lineNumber, i, last, fields, blank ? Blank : 0, lines);
            }
        }
        amongRows = amongRows || !m_Records.back().IsComment();
        lineNumber += m_Records.back().m_Lines;
        i = last + 1;
    }
}

void CCmnCsvLineCensus::AddRecord(qint64 line, qsizetype first, qsizetype last, quint32 fields, quint8 flags,
                                  const std::vector<SLine> &lines)
{
    SRecord record;
    record.m_Line = line;
    quint64 physical = 0;
    for (qsizetype l = first; l <= last; ++l)
        physical += 1 + lines[size_t(l)].m_Breaks;
    record.m_Lines = quint32(std::min<quint64>(physical, std::numeric_limits<quint32>::max()));
    record.m_Fields = fields;
    record.m_Flags = flags;
    m_Records.push_back(record);
}

namespace {

// The records of one count of fields: how many, and where they stand.
struct SCensusFieldCount
{
    qsizetype m_Records = 0;
    qint64 m_First = 0;
    qint64 m_Last = 0;
    bool m_OneLineRecord = false;
};

// Notes of two values ("Printed:";"3 March") that all stand above the first line
// of a wider table are titles over it, however many: R and spreadsheets put a
// long preamble above a short table. Not where the wider lines are few beside
// them, as a total or two below a two-column table are.
bool CensusTitlesAbove(quint32 fields, const SCensusFieldCount &notes, quint32 tableFields,
                       const SCensusFieldCount &table)
{
    return fields == 2 && tableFields > fields && table.m_Records >= 2 && notes.m_Last < table.m_First
           && qint64(tableFields) * table.m_Records * 2 >= qint64(fields) * notes.m_Records;
}

} // namespace

// The table's count of fields is the one whose lines hold the most cells: a few
// notes of two values may outnumber a short table's rows, never its cells, and
// titles above a wider table count for nothing. A table has two lines at least:
// one long line of prose with its commas is none. 0 where no line has two fields.
qsizetype CCmnCsvLineCensus::FieldsOfMostCells() const
{
    QHash<quint32, SCensusFieldCount> counts;
    // Records come in long runs of one count: its tally is looked up once a run.
    SCensusFieldCount *run = nullptr;
    quint32 runFields = 0;
    for (const SRecord &record : m_Records) {
        if (record.IsBlank() || record.IsComment())
            continue;
        if (!run || record.m_Fields != runFields) {
            run = &counts[record.m_Fields];
            runFields = record.m_Fields;
        }
        SCensusFieldCount &count = *run;
        count.m_First = count.m_Records++ == 0 ? record.m_Line : count.m_First;
        count.m_Last = record.m_Line;
        count.m_OneLineRecord = count.m_OneLineRecord || record.m_Lines == 1;
    }
    const bool severalLines = std::any_of(counts.cbegin(), counts.cend(),
                                          [](const SCensusFieldCount &count) { return count.m_Records >= 2; });
    const auto titlesAboveTable = [&counts](quint32 fields, const SCensusFieldCount &count) {
        return std::any_of(counts.keyValueBegin(), counts.keyValueEnd(), [&](const auto &other) {
            return CensusTitlesAbove(fields, count, other.first, other.second);
        });
    };
    // Where no count has two records, one that spans lines may owe its count to
    // a stray quote left open over the rows below: a record of one line tells,
    // unless it is one field short, as R's heading over row names is.
    const auto strayQuoteCount = [&counts](quint32 fields, const SCensusFieldCount &count) {
        return !count.m_OneLineRecord
               && std::any_of(counts.keyValueBegin(), counts.keyValueEnd(), [fields](const auto &other) {
                      return other.second.m_OneLineRecord && other.first + 1 != fields;
                  });
    };
    qsizetype fields = 0;
    qint64 mostCells = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const qint64 cells = qint64(it.key()) * it.value().m_Records;
        if ((severalLines && it.value().m_Records < 2) || (!severalLines && strayQuoteCount(it.key(), it.value()))
            || titlesAboveTable(it.key(), it.value()))
            continue;
        if (it.key() >= 2 && (cells > mostCells || (cells == mostCells && qsizetype(it.key()) > fields))) {
            mostCells = cells;
            fields = it.key();
        }
    }
    return fields;
}

qsizetype CCmnCsvLineCensus::FilledRecords() const
{
    return qsizetype(std::count_if(m_Records.cbegin(), m_Records.cend(),
                                   [](const SRecord &record) { return !record.IsBlank() && !record.IsComment(); }));
}

const CCmnCsvLineCensus::SRecord *CCmnCsvLineCensus::RecordAt(qint64 line) const
{
    const auto found = std::lower_bound(m_Records.cbegin(), m_Records.cend(), line,
                                        [](const SRecord &record, qint64 wanted) { return record.m_Line < wanted; });
    return found != m_Records.cend() && found->m_Line == line ? &*found : nullptr;
}

// The separator whose lines of one count of two fields or more hold the most
// cells, a quarter of the lines at least having that count: a decimal comma in
// each row, or a preamble of labels and values, gives as many lines two fields
// as a table has rows, or more. Of two that hold as many, the one of more
// lines; where they hold as many lines too, the census cannot tell them apart
// and has none of its own, as where no separator gives such lines.
void CCmnCsvLineCensus::DecideSeparator(
    const std::array<QHash<quint32, qsizetype>, CCmnCsvLineCensus::kOwnCandidates> &counts)
{
    m_OwnSeparator = QChar();
    m_OwnFields = 0;
    m_OwnLines = 0;
    m_FilledLines = 0;
    for (auto it = counts[0].cbegin(); it != counts[0].cend(); ++it)
        m_FilledLines += it.value();
    bool tie = false;
    for (size_t c = 0; c < counts.size(); ++c) {
        for (auto it = counts[c].cbegin(); it != counts[c].cend(); ++it) {
            if (it.key() < 2 || it.value() * kCensusOwnShare < m_FilledLines)
                continue;
            const qint64 cells = qint64(it.value()) * it.key();
            const qint64 ownCells = qint64(m_OwnLines) * m_OwnFields;
            if (cells > ownCells || (cells == ownCells && it.value() > m_OwnLines)) {
                m_OwnSeparator = QChar(CCensusSeparatorTally::kCandidates[c]);
                m_OwnFields = it.key();
                m_OwnLines = it.value();
                tie = false;
            } else if (cells == ownCells && it.value() == m_OwnLines
                       && QChar(CCensusSeparatorTally::kCandidates[c]) != m_OwnSeparator) {
                tie = true;
            }
        }
    }
    if (tie)
        m_OwnSeparator = QChar();
}

void CCmnCsvLineCensus::DecideHeadingLine(const QString &head, const CCmnCsvFormat &format)
{
    QStringList firstLines = CensusHeadLines(head);
    // The last line may be cut short where the head ends.
    if (head.size() >= kCensusHeadChars && firstLines.size() > 1)
        firstLines.removeLast();
    for (QString &line : firstLines) {
        if (line.startsWith(QChar(kCensusLineMark)))
            line.remove(0, 1);
    }
    // A long preamble of labels and values may outnumber a short table's
    // rows, never its cells.
    const qsizetype table = FieldsOfMostCells();
    QList<qint64> tableLines;
    qsizetype looked = 0;
    for (const SRecord &record : m_Records) {
        if (record.IsBlank() || record.IsComment())
            continue;
        if (++looked > kCensusHeadRecords || record.m_Line > firstLines.size())
            break;
        if (record.m_Lines == 1 && qsizetype(record.m_Fields) + 1 >= table && qsizetype(record.m_Fields) <= table)
            tableLines.append(record.m_Line);
    }
    m_OwnFirstLine = CCmnCsvHeadingLine(format, table).Find(firstLines, tableLines);
}

QString CCmnCsvLineCensus::HeadingDisagreement(const CCmnCsvFormat &format) const
{
    const qint64 own = m_OwnFirstLine.m_HeadingLine;
    if ((own == 0 && m_OwnFirstLine.m_RowLine == 0)
        || (!m_OwnSeparator.isNull() && m_OwnSeparator != format.Separator()))
        return QString();
    // The import's heading is the first record from the table's line on:
    // blank lines above it need no title's line.
    qint64 taken = 0;
    if (format.HeaderFlag()) {
        const auto heading = std::find_if(m_Records.cbegin(), m_Records.cend(), [&format](const SRecord &record) {
            return record.m_Line >= qint64(format.TableLine()) && !record.IsBlank() && !record.IsComment();
        });
        taken = heading == m_Records.cend() ? qint64(format.TableLine()) : heading->m_Line;
    }
    if (own == 0) {
        if (taken != m_OwnFirstLine.m_RowLine)
            return QString();
        return QStringLiteral("The import took line %1 as the headings, where the second reading of the file reads it "
                              "as a row, as its value \"%2\" in column %3 is a number or a date like the values below "
                              "it: clear \"Has header line\" on the \"Column Formatting\" page of the import if "
                              "line %1 is a row of the table")
            .arg(QString::number(taken), m_OwnFirstLine.m_RowValue, QString::number(m_OwnFirstLine.m_RowColumn));
    }
    if (taken == own)
        return QString();
    const QString import = taken > 0 ? QStringLiteral("took them from line %1").arg(taken)
                                     : QStringLiteral("read the table as without headings");
    return QStringLiteral("The second reading of the file finds the headings on line %1, where the import %2: set "
                          "\"Table starts on line\" and \"Has header line\" on the \"Column Formatting\" page of the "
                          "import if the import's are wrong")
        .arg(QString::number(own), import);
}

QString CCmnCsvLineCensus::Disagreement(const CCmnCsvFormat &format) const
{
    if (m_OwnSeparator.isNull() || m_OwnSeparator == format.Separator())
        return QString();
    return QStringLiteral("The second reading of the file finds its columns separated by %1 (%2 of its %3 lines "
                          "have %4 fields with them), where the import read them as separated by %5: choose the "
                          "separator on the \"Column Formatting\" page of the import if the import's is wrong")
        .arg(CCmnCsvFormat::SeparatorWords(m_OwnSeparator), QString::number(m_OwnLines), QString::number(m_FilledLines),
             QString::number(m_OwnFields), CCmnCsvFormat::SeparatorWords(format.Separator()));
}
