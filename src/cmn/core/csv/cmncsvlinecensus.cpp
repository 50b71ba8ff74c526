#include "cmncsvlinecensus.h"

#include "cmncsvformat.h"
#include "cmncsvheadingline.h"
#include "cmnfilenames.h"
#include "cmnprogress.h"
#include "cmntextencoding.h"
#include "cmntextreader.h"

#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <limits>

namespace {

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
    CCmnCsvLineScanner scanner(format, CmnLineEndingCode(encoding.m_LineEndingName));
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
    CCmnCsvLineScanner scanner(format, lineEndingCode);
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
    using enum CCmnCsvLineScanner::ELineFlag;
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
                fields = quint32(std::min<quint64>(quint64(fields) + lines[size_t(last)].m_After,
                                                   CCmnCsvSeparatorTally::kMostFields));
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

qint64 CCmnCsvLineCensus::PartedCells() const
{
    qint64 cells = 0;
    for (const SRecord &record : m_Records) {
        if (record.m_Fields >= 2 && !record.IsBlank() && !record.IsComment())
            cells += record.m_Fields;
    }
    return cells;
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
// cells, a quarter of the lines at least having that count, or a quarter of
// the cells the separator parts: a decimal comma in each row, or a preamble of
// labels and values, gives as many lines two fields as a table has rows, or
// more, and a long preamble may outnumber a short table's rows, never its
// cells. A table has two lines at least: one line
// whose quoted prose holds a comma, in a short file of another separator, is
// none. Of two that hold as many, the one of more lines; where they hold as
// many lines too, the census cannot tell them apart
// and has none of its own, as where no separator gives such lines.
void CCmnCsvLineCensus::DecideSeparator(const CCmnCsvSeparatorTally::TLinesByFields &counts)
{
    m_OwnSeparator = QChar();
    m_OwnFields = 0;
    m_OwnLines = 0;
    m_FilledLines = 0;
    for (auto it = counts[0].cbegin(); it != counts[0].cend(); ++it)
        m_FilledLines += it.value();
    bool tie = false;
    for (size_t c = 0; c < counts.size(); ++c) {
        qint64 parted = 0;
        for (auto it = counts[c].cbegin(); it != counts[c].cend(); ++it)
            parted += qint64(it.value()) * it.key();
        for (auto it = counts[c].cbegin(); it != counts[c].cend(); ++it) {
            const qint64 cells = qint64(it.value()) * it.key();
            if (it.key() < 2 || it.value() < 2
                || (it.value() * kCensusOwnShare < m_FilledLines && cells * kCensusOwnShare < parted))
                continue;
            const qint64 ownCells = qint64(m_OwnLines) * m_OwnFields;
            if (cells > ownCells || (cells == ownCells && it.value() > m_OwnLines)) {
                m_OwnSeparator = QChar(CCmnCsvSeparatorTally::kCandidates[c]);
                m_OwnFields = it.key();
                m_OwnLines = it.value();
                tie = false;
            } else if (cells == ownCells && it.value() == m_OwnLines
                       && QChar(CCmnCsvSeparatorTally::kCandidates[c]) != m_OwnSeparator) {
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
        if (line.startsWith(QChar(kCmnCsvLineMark)))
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
    // Aligned columns that part the lines into more fields than the mark
    // does read what the mark reads and more: a ";" inside one column's
    // values parts no columns of its own.
    if (format.IsAligned() && FieldsOfMostCells() > m_OwnFields)
        return QString();
    return QStringLiteral("The second reading of the file finds its columns separated by %1 (%2 of its %3 lines "
                          "have %4 fields with them), where the import read them as separated by %5: choose the "
                          "separator on the \"Column Formatting\" page of the import if the import's is wrong")
        .arg(CCmnCsvFormat::SeparatorWords(m_OwnSeparator), QString::number(m_OwnLines), QString::number(m_FilledLines),
             QString::number(m_OwnFields), CCmnCsvFormat::SeparatorWords(format.Separator()));
}
