#include "cmncsvrecordreader.h"

#include "cmncsvformat.h"
#include "cmntext.h"
#include "cmntextreader.h"

#include <algorithm>

namespace {

// Lines read before the current record that are kept until they are let go together.
constexpr qsizetype kLinesLetGoTogether = 64;

// Room for twice the views the list holds, or what it has room for already;
// kept out of line, so that writing a view stays inline.
Q_NEVER_INLINE QStringView *MoreRoomForViews(QList<QStringView> &fields)
{
    fields.resize(std::max({fields.size() * 2, fields.capacity(), qsizetype(16)}));
    return fields.data();
}

} // namespace

CCmnCsvRecordReader::CCmnCsvRecordReader(const CCmnCsvFormat &format, const QStringList &lines)
{
    Init(format);
    m_Lines.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        AppendLine(lines.at(i), lines.at(i), i + 1 == lines.size());
}

CCmnCsvRecordReader::CCmnCsvRecordReader(const CCmnCsvFormat &format, CCmnTextReader *reader)
    : m_Reader(reader)
{
    Init(format);
}

QStringList CCmnCsvRecordReader::FieldsOfLine(const CCmnCsvFormat &format, const QString &line)
{
    CCmnCsvRecordReader reader(format, QStringList{line});
    return reader.Next();
}

void CCmnCsvRecordReader::Init(const CCmnCsvFormat &format)
{
    m_Quote = format.EffectiveQuoteChar();
    m_Separator = format.Separator();
    m_Comment = format.CommentChar();
    m_ColumnStarts = format.ColumnStarts();
    m_EscapeFlag = format.EscapeFlag();
    m_Backslash = format.EscapesQuoteWithBackslash();
    m_ValueEscapes = format.ValueEscapes();
    m_FormulaTexts = format.FormulaTexts();
    m_FormulaColumns = format.FormulaColumns();
    m_Trim = format.TrimFlag();
}

bool CCmnCsvRecordReader::HasLine(qsizetype index)
{
    while (index - m_Base >= qsizetype(m_Lines.size())) {
        if (!m_Reader || !m_Reader->HasMoreText())
            return false;
        QString holder;
        const QStringView line = m_Reader->ReadLineView(holder);
        AppendLine(std::move(holder), line, !m_Reader->LastLineEnded() && !m_Reader->HasMoreText(),
                   m_Reader->LastLineMayHoldBreak());
    }
    return true;
}

// Outside quotes any line end ends a line, whatever ends the file's others: a
// lone LF in a file of CR LF lines, or a lone CR in one of LF lines, ends a
// row as an editor shows it. Inside quotes the line is joined to the next by
// the line end that parted them. An LF at the start (after the CR that ended
// the line before) and a CR at the end (before the LF that ends it) are the
// other half of a CR LF. A line end that ends the text makes no line of its own.
void CCmnCsvRecordReader::AppendLine(QString holder, QStringView line, bool last, bool mayHoldBreak)
{
    const auto isBreak = [&line](qsizetype at) {
        const QChar c = line.at(at);
        return (c == u'\n' && at > 0) || (c == u'\r' && at + 1 < line.size());
    };
    qsizetype from = 0;
    if (mayHoldBreak && (CmnIndexOfChar(line, u'\n') >= 0 || CmnIndexOfChar(line, u'\r') >= 0)) {
        for (qsizetype at = 0; at < line.size(); ++at) {
            if (!isBreak(at))
                continue;
            m_Lines.push_back(SLine{holder, line.mid(from, at - from), line.at(at)});
            from = at + 1;
        }
    }
    if (last && from > 0 && from == line.size())
        return;
    // A moved holder keeps its characters: the view stays valid.
    m_Lines.push_back(SLine{std::move(holder), line.mid(from), QChar(u'\n')});
}

bool CCmnCsvRecordReader::AtEnd()
{
    return !HasLine(m_Line);
}

QStringList CCmnCsvRecordReader::Next(qsizetype maxFields)
{
    QStringList fields;
    Next(fields, maxFields);
    return fields;
}

void CCmnCsvRecordReader::Next(QStringList &fields, qsizetype maxFields)
{
    fields.clear();
    const auto plain = [&fields](QStringView field) { fields.append(field.toString()); };
    const auto made = [&fields](QString &&field) { fields.append(std::move(field)); };
    ReadRecord(maxFields, [&fields](qsizetype expected) { fields.reserve(expected); }, plain, made);
    if (ReadsByShape()) {
        fields.clear();
        ReadRecordByShape(maxFields, plain, made);
    }
    if (m_FormulaTexts)
        ReadFormulaTexts(fields, [](QString &&text) { return std::move(text); });
}

template <typename TField, typename TMade>
void CCmnCsvRecordReader::ReadFormulaTexts(QList<TField> &fields, TMade &&made)
{
    m_LastFormulaTexts = 0;
    QString holder;
    for (qsizetype at = 0; at < fields.size(); ++at) {
        const QStringView field = fields.at(at);
        if (field.size() < 3 || field.front() != u'=' || m_FormulaColumns.contains(at))
            continue;
        holder.clear();
        const QStringView text = CCmnCsvFormat::FormulaTextOf(field, holder);
        if (text.isNull())
            continue;
        ++m_LastFormulaTexts;
        if (!holder.isEmpty())
            fields[at] = made(std::move(holder));
        else if constexpr (std::is_same_v<TField, QString>)
            fields[at] = text.toString();
        else
            fields[at] = text;
    }
}

void CCmnCsvRecordReader::NextViews(QList<QStringView> &fields, qsizetype maxFields)
{
    m_MadeFields.clear();
    // The views are written over the last record's, into room made ahead, and
    // the list cut to them at the end: an append checks the list's sharing and
    // room on every cell.
    qsizetype used = 0;
    QStringView *room = fields.data();
    qsizetype roomSize = fields.size();
    // Inlined into the reading of each field: a call a cell cost more than its work.
    const auto plain = [&fields, &used, &room, &roomSize ](QStringView field) __attribute__((always_inline))
    {
        if (used == roomSize) [[unlikely]] {
            room = MoreRoomForViews(fields);
            roomSize = fields.size();
        }
        room[used++] = field;
    };
    const auto made = [this, &plain](QString &&field) {
        // A moved string keeps its characters: the view stays valid while the
        // list of made fields grows.
        m_MadeFields.append(std::move(field));
        plain(QStringView(m_MadeFields.constLast()));
    };
    ReadRecord(maxFields, [](qsizetype) {}, plain, made);
    if (ReadsByShape()) {
        used = 0;
        m_MadeFields.clear();
        ReadRecordByShape(maxFields, plain, made);
    }
    fields.resize(used);
    if (m_FormulaTexts) {
        ReadFormulaTexts(fields, [this](QString &&text) {
            m_MadeFields.append(std::move(text));
            return QStringView(m_MadeFields.constLast());
        });
    }
}

template <typename TReserve, typename TPlain, typename TMade>
void CCmnCsvRecordReader::ReadRecord(qsizetype maxFields, TReserve &&reserve, TPlain &&plain, TMade &&made)
{
    m_RecordLine = m_Line;
    m_LastLineMark = false;
    m_QuotedLines = 0;
    m_UnclosedInRecord = false;
    m_TextAfterQuote.clear();
    if (AtEnd())
        return;
    // The lines before the record are let go some at a time: dropped one by one,
    // each line read made the list move its one line back to the front.
    if (m_Reader && m_Line - m_Base >= kLinesLetGoTogether) {
        m_Lines.erase(m_Lines.begin(), m_Lines.begin() + (m_Line - m_Base));
        m_Base = m_Line;
    }
    reserve(qMin(m_LastFieldCount, maxFields));
    QStringView line = Line(m_Line);
    // The mark is read past before anything, so that a quote or a comment mark
    // after it still opens the field or the comment.
    m_LastLineMark = line.startsWith(QChar(kCmnCsvLineMark));
    qsizetype pos = m_LastLineMark ? 1 : 0;
    // Among the rows, the comment mark begins a comment only where the line
    // has not the table's shape: "#12" may be an animal's ID.
    if (!m_Comment.isNull() && line.mid(pos).startsWith(m_Comment)
        && (m_TableFields < 2 || !m_AmongRows || FieldsOnLine(line.mid(pos)) != m_TableFields)) {
        ++m_Line;
        m_LastFieldCount = 0;
        return;
    }
    m_AmongRows = true;
    if (!m_ColumnStarts.isEmpty()) {
        ReadAlignedLine(line, pos, maxFields, plain);
        return;
    }
    // Most lines hold no quote at all: each field is plain, told so once for
    // the line instead of field by field.
    const qsizetype firstQuote = m_Quote.isNull() ? -1 : CmnIndexOfChar(line, m_Quote.unicode(), pos);
    if (firstQuote < 0) {
        if (m_ValueEscapes && CmnIndexOfChar(line, kCmnCsvBackslash, pos) >= 0)
            ReadPlainLine(line, pos, maxFields,
                          [this, &plain, &made](QStringView field) { TakePlainField(field, plain, made); });
        else
            ReadPlainLine(line, pos, maxFields, plain);
        return;
    }
    // An unenclosed field holding this character may hold an escaped quote;
    // where it next stands on the line is looked for once for the plain fields
    // before it, not field by field (-1: not looked for on this line yet).
    const char16_t lead = m_EscapeFlag ? kCmnCsvBackslash : m_Quote.unicode();
    qsizetype leadAt = m_EscapeFlag ? -1 : firstQuote;
    qsizetype count = 0;
    for (;; ++count) {
        // Fields past the most asked for are only passed over: a line of
        // millions of fields must not become millions of strings.
        const bool keep = count < maxFields;
        QString value;
        bool enclosed = false;
        // Most fields open with no quote nor blank: told so without a call.
        const bool plainStart = m_Quote.isNull() || pos >= line.size()
                                || (line[pos] != m_Quote
                                    && !(m_Trim && !CmnIsAsciiGraphic(line[pos].unicode()) && line[pos].isSpace()));
        const qsizetype quotePos = plainStart ? -1 : OpeningQuote(line, pos);
        if (quotePos >= 0 && !m_Backslash) {
            // Most enclosed values close on their own line right before a
            // separator or the line's end, no quote doubled inside: the value
            // is the line's own text between the quotes, handed on uncopied.
            const qsizetype close = CmnIndexOfInShort(line, m_Quote.unicode(), quotePos + 1);
            if (close >= 0 && (close + 1 == line.size() || line[close + 1] == m_Separator)) {
                if (keep)
                    plain(line.sliced(quotePos + 1, close - quotePos - 1));
                if (close + 1 >= line.size())
                    break;
                pos = close + 2;
                continue;
            }
        }
        if (quotePos >= 0) {
            qsizetype endLine = m_Line;
            qsizetype endPos = quotePos + 1;
            if (ReadEnclosed(endLine, endPos, keep ? &value : nullptr)) {
                enclosed = true;
                if (endLine != m_Line)
                    leadAt = -1;
                m_Line = endLine;
                line = Line(m_Line);
                pos = endPos;
            } else {
                // Nothing closes it: the field is read plainly, its quote
                // kept as text, so the damage stays within this field.
                m_Unclosed = true;
                m_UnclosedInRecord = true;
                value.clear();
            }
        }
        // A field is a few characters: searched inline, not through the library.
        qsizetype end = CmnIndexOfInShort(line, m_Separator.unicode(), pos);
        if (end < 0)
            end = line.size();
        if (keep) {
            const QStringView rest = line.sliced(pos, end - pos);
            if (leadAt < pos && !enclosed && !m_ValueEscapes) {
                leadAt = CmnIndexOfChar(line, lead, pos);
                if (leadAt < 0)
                    leadAt = line.size();
            }
            if (enclosed) {
                AppendTextAfterQuote(value, rest, count);
                made(std::move(value));
            } else if (!m_ValueEscapes && leadAt >= end) {
                plain(m_Trim ? CmnTrimmedView(rest) : rest);
            } else {
                TakePlainField(rest, plain, made);
            }
        }
        if (end >= line.size())
            break;
        pos = end + 1;
    }
    ++m_Line;
    m_LastFieldCount = count + 1;
}

template <typename TPlain>
void CCmnCsvRecordReader::ReadPlainLine(QStringView line, qsizetype pos, qsizetype maxFields, TPlain &&plain)
{
    const char16_t separator = m_Separator.unicode();
    qsizetype count = 0;
    for (;; ++count) {
        qsizetype end = CmnIndexOfInShort(line, separator, pos);
        if (end < 0)
            end = line.size();
        // Without a quote no escape can stand in the field either.
        if (count < maxFields) {
            const QStringView field = line.sliced(pos, end - pos);
            plain(m_Trim ? CmnTrimmedView(field) : field);
        }
        if (end >= line.size())
            break;
        pos = end + 1;
    }
    ++m_Line;
    m_LastFieldCount = count + 1;
}

template <typename TPlain>
void CCmnCsvRecordReader::ReadAlignedLine(QStringView line, qsizetype pos, qsizetype maxFields, TPlain &&plain)
{
    const QStringView text = line.mid(pos);
    const qsizetype columns = m_ColumnStarts.size();
    for (qsizetype column = 0; column < columns && column < maxFields; ++column) {
        const qsizetype from = std::min(m_ColumnStarts.at(column), text.size());
        const qsizetype to = column + 1 < columns ? std::min(m_ColumnStarts.at(column + 1), text.size()) : text.size();
        plain(CmnTrimmedView(text.mid(from, to - from)));
    }
    ++m_Line;
    m_LastFieldCount = columns;
}

// Stray text after the closing quote is kept with the blanks before it ("Tiny"
// Tim); the blanks inside the quotes are data, only those that end the field are
// trimmed.
void CCmnCsvRecordReader::AppendTextAfterQuote(QString &value, QStringView rest, qsizetype field)
{
    const QStringView after = m_Trim ? CmnTrimmedEnd(rest) : rest;
    if (!after.trimmed().isEmpty()) {
        value += after;
        m_TextAfterQuote.append(field);
    } else if (!m_Trim) {
        value += rest;
    }
}

template <typename TPlain, typename TMade>
void CCmnCsvRecordReader::TakePlainField(QStringView rest, TPlain &&plain, TMade &&made)
{
    if (m_ValueEscapes && CmnIndexOfInShort(rest, kCmnCsvBackslash) >= 0) {
        made(CCmnCsvFormat::ReadValueEscapes(m_Trim ? CmnTrimmedView(rest) : rest));
        return;
    }
    // An unenclosed field holding this character may hold an escaped quote.
    const QChar lead = m_EscapeFlag ? QChar(kCmnCsvBackslash) : m_Quote;
    if (m_Quote.isNull() || CmnIndexOfInShort(rest, lead.unicode()) < 0) {
        plain(m_Trim ? CmnTrimmedView(rest) : rest);
        return;
    }
    QString value = Unescape(rest);
    made(m_Trim ? CmnTrimmed(value) : std::move(value));
}

qsizetype CCmnCsvRecordReader::LastRecordLineFeeds() const
{
    qsizetype feeds = 0;
    for (qsizetype index = m_RecordLine; index < m_Line; ++index)
        feeds += Line(index).count(QLatin1Char('\n'));
    return feeds;
}

bool CCmnCsvRecordReader::ReadsByShape() const
{
    if (m_TableFields < 2 || m_LastFieldCount == 0 || m_Quote.isNull())
        return false;
    const qsizetype lines = m_Line - m_RecordLine;
    if (lines == 1 && m_LastFieldCount == m_TableFields)
        return false;
    // The first and last line of the table's count, each between them of that
    // count or of one value, a note among the rows.
    for (qsizetype index = m_RecordLine; index < m_Line; ++index) {
        QStringView line = Line(index);
        if (index == m_RecordLine && m_LastLineMark)
            line = line.mid(1);
        const qsizetype fields = FieldsByShape(line);
        // The line that opens the quote may be a row cut short, where the
        // quote's lines read as one record miss the table's count too, or
        // where whole rows stand inside the quote.
        if (index == m_RecordLine && lines > 1 && fields >= 2 && fields < m_TableFields
            && (lines > 2 || m_LastFieldCount != m_TableFields))
            continue;
        const bool end = index == m_RecordLine || index + 1 == m_Line;
        if (fields != m_TableFields && (end || fields > 1))
            return false;
    }
    return true;
}

template <typename TPlain, typename TMade>
void CCmnCsvRecordReader::ReadRecordByShape(qsizetype maxFields, TPlain &&plain, TMade &&made)
{
    m_QuotedLines = m_Line - m_RecordLine;
    m_TextAfterQuote.clear();
    m_Line = m_RecordLine;
    const QStringView line = Line(m_Line);
    qsizetype pos = m_LastLineMark ? 1 : 0;
    qsizetype count = 0;
    for (;; ++count) {
        const bool keep = count < maxFields;
        const qsizetype quote = OpeningQuote(line, pos);
        const qsizetype close = quote >= 0 ? CloseOnLine(line, quote + 1) : -1;
        // A quote that closes at its field's end encloses, and so does one that
        // closes before the next separator with text after it ("Bubbles" Ares),
        // as in any other record; one whose close lies past a separator, with
        // text after it, is a character, as the table's count asks.
        const bool enclosed = close >= 0
                              && (EndsField(line, close) || !line.mid(quote + 1, close - quote - 1).contains(m_Separator));
        QString value;
        if (enclosed) {
            qsizetype lineIndex = m_Line;
            qsizetype at = quote + 1;
            ReadEnclosed(lineIndex, at, keep ? &value : nullptr);
            pos = at;
        }
        qsizetype end = CmnIndexOfInShort(line, m_Separator.unicode(), pos);
        if (end < 0)
            end = line.size();
        if (keep && enclosed) {
            AppendTextAfterQuote(value, line.mid(pos, end - pos), count);
            made(std::move(value));
        } else if (keep) {
            TakePlainField(line.mid(pos, end - pos), plain, made);
        }
        if (end >= line.size())
            break;
        pos = end + 1;
    }
    ++m_Line;
    m_LastFieldCount = count + 1;
}

qsizetype CCmnCsvRecordReader::CloseOnLine(QStringView line, qsizetype pos) const
{
    for (;;) {
        const qsizetype q = line.indexOf(m_Quote, pos);
        if (q < 0)
            return -1;
        if (m_Backslash) {
            qsizetype run = 0;
            while (q - run > pos && line[q - run - 1] == QChar(kCmnCsvBackslash))
                ++run;
            pos = q + 1;
            if (run % 2 == 0)
                return q + 1;
            continue;
        }
        if (q + 1 < line.size() && line[q + 1] == m_Quote) {
            pos = q + 2;
            continue;
        }
        return q + 1;
    }
}

bool CCmnCsvRecordReader::EndsField(QStringView line, qsizetype pos) const
{
    while (m_Trim && pos < line.size() && line[pos] != m_Separator && line[pos].isSpace())
        ++pos;
    return pos == line.size() || line[pos] == m_Separator;
}

qsizetype CCmnCsvRecordReader::FieldsByShape(QStringView line) const
{
    if (!m_Comment.isNull() && line.startsWith(m_Comment))
        return 0;
    return FieldsOnLine(line);
}

qsizetype CCmnCsvRecordReader::FieldsOnLine(QStringView line) const
{
    qsizetype fields = 1;
    for (qsizetype pos = 0;;) {
        if (const qsizetype quote = OpeningQuote(line, pos); quote >= 0) {
            const qsizetype close = CloseOnLine(line, quote + 1);
            if (close >= 0 && EndsField(line, close))
                pos = close;
        }
        const qsizetype end = line.indexOf(m_Separator, pos);
        if (end < 0)
            return fields;
        ++fields;
        pos = end + 1;
    }
}

// Trimming lets blanks stand before the quote.
qsizetype CCmnCsvRecordReader::OpeningQuote(QStringView line, qsizetype pos) const
{
    if (m_Quote.isNull())
        return -1;
    qsizetype p = pos;
    if (m_Trim) {
        while (p < line.size() && line[p] != m_Quote && line[p] != m_Separator && line[p].isSpace())
            ++p;
    }
    return p < line.size() && line[p] == m_Quote ? p : -1;
}

// Reads an enclosed field from just after its opening quote up to its closing
// quote, continuing over line ends. True with line and pos just after the
// closing quote; false when the input ends first. Without a value it only
// finds the end.
bool CCmnCsvRecordReader::ReadEnclosed(qsizetype &lineIndex, qsizetype &pos, QString *value)
{
    bool closes = value == nullptr;
    for (;;) {
        // Views stay valid while lines are appended: a moved string keeps its data.
        const QStringView text = Line(lineIndex);
        const qsizetype q = text.indexOf(m_Quote, pos);
        if (q < 0) {
            if (value)
                *value += text.mid(pos);
            // Once one quote has run to the end of the input unclosed, no later
            // one can close on another line either (every quote after it was
            // paired or escaped), so stop at the line end instead of rescanning
            // the rest.
            if (m_Unclosed || !HasLine(lineIndex + 1))
                return false;
            // Make sure something closes the field before copying lines into
            // it: an unclosed quote would copy the whole rest of the input.
            if (!closes) {
                qsizetype endLine = lineIndex + 1;
                qsizetype endPos = 0;
                if (!ReadEnclosed(endLine, endPos, nullptr))
                    return false;
                closes = true;
            }
            if (value)
                *value += m_Lines[size_t(lineIndex - m_Base)].m_Break;
            ++lineIndex;
            pos = 0;
            continue;
        }
        if (m_Backslash) {
            // An odd run of backslashes escapes the quote; the run is halved
            // either way, so a field may end in a backslash.
            qsizetype run = 0;
            while (q - run > pos && text[q - run - 1] == QChar(kCmnCsvBackslash))
                ++run;
            if (value) {
                *value += text.mid(pos, q - run - pos);
                *value += QString(run / 2, QChar(kCmnCsvBackslash));
            }
            pos = q + 1;
            if (run % 2 == 0)
                return true;
            if (value)
                *value += m_Quote;
            continue;
        }
        if (value)
            *value += text.mid(pos, q - pos);
        if (q + 1 < text.size() && text[q + 1] == m_Quote) {
            if (value)
                *value += m_Quote;
            pos = q + 2;
            continue;
        }
        pos = q + 1;
        return true;
    }
}

// An unenclosed field: each escape sequence becomes one quote character,
// searching on just after the quote produced.
QString CCmnCsvRecordReader::Unescape(QStringView raw) const
{
    const QChar lead = m_EscapeFlag ? QChar(kCmnCsvBackslash) : m_Quote;
    QString result;
    qsizetype copied = 0;
    for (qsizetype i = raw.indexOf(lead); i >= 0 && i + 1 < raw.size(); i = raw.indexOf(lead, i)) {
        if (raw[i + 1] != m_Quote) {
            ++i;
            continue;
        }
        result += raw.mid(copied, i - copied);
        result += m_Quote;
        i += 2;
        copied = i;
    }
    if (copied == 0)
        return raw.toString();
    result += raw.mid(copied);
    return result;
}
