#include "cmncsvformat.h"

#include "cmncsvlinecensus.h"
#include "cmncsvquotevotes.h"
#include "cmncsvrecordreader.h"
#include "cmncsvseparatorchoice.h"
#include "cmncsvtableplace.h"
#include "cmnnumbertext.h"
#include "cmntext.h"

#include <QHash>
#include <QStringView>

#include <algorithm>
#include <array>

namespace {

constexpr char16_t kTab = 9;
constexpr char16_t kComma = u',';
constexpr char16_t kDoubleQuote = 34;
constexpr char16_t kApostrophe = 39;

// A quote character equal to the separator could never open a field: such a
// format splits plainly.
QChar EffectiveQuote(QChar quote, QChar separator)
{
    return quote == separator ? QChar() : quote;
}

// A backslash that encloses or separates cannot also escape, so those formats
// double the quote character whatever their escape flag says.
bool EscapesWithBackslash(bool escapeFlag, QChar quote, QChar separator)
{
    return escapeFlag && quote != QChar(kCmnCsvBackslash) && separator != QChar(kCmnCsvBackslash);
}

bool IsCommentLine(QStringView line, QChar comment)
{
    return !comment.isNull() && line.startsWith(comment);
}

QChar CharFromPiece(const QString &piece)
{
    return piece.isEmpty() || piece == QLatin1String("none") ? QChar() : piece.at(0);
}

bool FlagFromPiece(const QString &piece)
{
    bool ok = false;
    const qlonglong value = piece.toLongLong(&ok, 10);
    return ok && value != 0;
}

QString CharToPiece(QChar c)
{
    return c.isNull() ? QStringLiteral("none") : QString(c);
}

// The separator-split fields of a line, quoting ignored, as the deduction counts them.
QList<QStringView> PlainSplit(QStringView line, QChar separator)
{
    return line.split(separator);
}

// The sample's rows that say something about quoting: not comments, at least
// three fields. The views point into the lines.
QList<QList<QStringView>> CsvSampleRows(const QStringList &lines, QChar comment, QChar separator)
{
    QList<QList<QStringView>> rows;
    for (const QString &line : lines) {
        if (IsCommentLine(line, comment))
            continue;
        QList<QStringView> fields = PlainSplit(line, separator);
        if (fields.size() >= 3)
            rows.append(std::move(fields));
    }
    return rows;
}

qsizetype CountPairs(QStringView text, QChar first, QChar second)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == first && text[i + 1] == second)
            ++count;
    }
    return count;
}

} // namespace

CCmnCsvFormat::CCmnCsvFormat()
    : m_QuoteChar(),
      m_EscapeFlag(true),
      m_Separator(kTab),
      m_CommentChar(u'#'),
      m_HeaderFlag(true),
      m_TrimFlag(true)
{
}

QString CCmnCsvFormat::ToText() const
{
    QString separator;
    if (m_Separator == QChar(kComma))
        separator = QStringLiteral("comma");
    else if (m_Separator == QChar(kTab))
        separator = QStringLiteral("tab");
    else
        separator = QString(m_Separator);
    const auto flag = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };
    QStringList items{CharToPiece(m_QuoteChar), flag(m_EscapeFlag),  separator,
                      CharToPiece(m_CommentChar), flag(m_HeaderFlag), flag(m_TrimFlag)};
    if (m_TableLine > 1)
        items.append(QString::number(m_TableLine));
    return items.join(QChar(kComma));
}

bool CCmnCsvFormat::FromText(const QString &text)
{
    // Only the first seven pieces matter; a stored text of any length costs no more.
    QStringList pieces;
    qsizetype start = 0;
    while (pieces.size() < 7) {
        const qsizetype comma = text.indexOf(QChar(kComma), start);
        if (comma < 0) {
            pieces.append(text.mid(start));
            break;
        }
        pieces.append(text.mid(start, comma - start));
        start = comma + 1;
    }
    if (pieces.size() < 6)
        return false;

    m_QuoteChar = CharFromPiece(pieces.at(0));
    m_EscapeFlag = FlagFromPiece(pieces.at(1));
    const QString &separator = pieces.at(2);
    if (separator.isEmpty() || separator == QLatin1String("comma"))
        m_Separator = QChar(kComma);
    else if (separator == QLatin1String("tab"))
        m_Separator = QChar(kTab);
    else
        m_Separator = separator.at(0);
    m_CommentChar = CharFromPiece(pieces.at(3));
    m_HeaderFlag = FlagFromPiece(pieces.at(4));
    m_TrimFlag = FlagFromPiece(pieces.at(5));
    bool lineRead = false;
    const qsizetype line = pieces.size() > 6 ? pieces.at(6).toLongLong(&lineRead, 10) : 1;
    SetTableLine(lineRead ? line : 1);
    return true;
}

void CCmnCsvFormat::SetCommaSeparated(bool comma)
{
    if (!comma) {
        SetTabSeparated(true);
        return;
    }
    m_QuoteChar = QChar(kDoubleQuote);
    m_Separator = QChar(kComma);
}

void CCmnCsvFormat::SetTabSeparated(bool tab)
{
    if (!tab) {
        SetCommaSeparated(true);
        return;
    }
    m_QuoteChar = QChar();
    m_Separator = QChar(kTab);
}

QChar CCmnCsvFormat::EffectiveQuoteChar() const
{
    return EffectiveQuote(m_QuoteChar, m_Separator);
}

bool CCmnCsvFormat::EscapesQuoteWithBackslash() const
{
    return EscapesWithBackslash(m_EscapeFlag, EffectiveQuoteChar(), m_Separator);
}

QStringList CCmnCsvFormat::SplitLine(const QString &line) const
{
    CCmnCsvRecordReader reader(*this, QStringList{line});
    return reader.Next();
}

QList<QStringList> CCmnCsvFormat::ParseRows(const QStringList &lines) const
{
    CCmnCsvRecordReader reader(*this, lines);
    // The rows as an import reads them: a stray quote takes no rows with it.
    reader.SetTableFields(TableFieldsOf(lines));
    CCmnCsvTablePlace place(*this);
    QList<QStringList> rows;
    while (!reader.AtEnd()) {
        const qsizetype line = reader.LineIndex();
        QStringList fields = reader.Next();
        // Comment lines give no fields, and blank ones nothing to read.
        if (!CCmnCsvTablePlace::IsBlank(fields) && place.Next(line) == CCmnCsvTablePlace::Row)
            rows.append(std::move(fields));
    }
    return rows;
}

QStringList CCmnCsvFormat::ParseHeader(const QStringList &lines) const
{
    if (!m_HeaderFlag)
        return {};
    CCmnCsvRecordReader reader(*this, lines);
    CCmnCsvTablePlace place(*this);
    while (!reader.AtEnd()) {
        const qsizetype line = reader.LineIndex();
        QStringList names = reader.Next();
        if (CCmnCsvTablePlace::IsBlank(names) || place.Next(line) == CCmnCsvTablePlace::Title)
            continue;
        for (QString &name : names)
            name = name.trimmed();
        return names;
    }
    return {};
}

// Without a quote character, a field is still enclosed when written plainly it
// would read back as something else: split at a separator or line break, taken for
// an enclosed field or a comment line, or stripped of its blanks (which trimming
// drops only outside quotes).
bool CCmnCsvFormat::NeedsEnclosing(QStringView field, bool first) const
{
    if (field.isEmpty())
        return false;
    if (field.contains(m_Separator) || field.contains(QChar(u'\n')) || field.contains(QChar(u'\r')))
        return true;
    if (field.contains(QChar(kDoubleQuote)) || field.front() == QChar(kApostrophe)
        || field.back() == QChar(kApostrophe))
        return true;
    if (first && !m_CommentChar.isNull() && field.front() == m_CommentChar)
        return true;
    return m_TrimFlag && (field.front().isSpace() || field.back().isSpace());
}

QString CCmnCsvFormat::JoinFields(const QStringList &fields) const
{
    qsizetype length = fields.size();
    for (const QString &field : fields)
        length += field.size() + 2;
    QString line;
    line.reserve(length);
    for (qsizetype i = 0; i < fields.size(); ++i)
        AppendField(line, fields.at(i), i == 0);
    return line;
}

void CCmnCsvFormat::AppendField(QString &line, const QString &field, bool first) const
{
    AppendFieldTo(line, field, first);
}

QChar CCmnCsvFormat::EnclosingCharWithoutQuote(QStringView field, bool first) const
{
    // A field that would break the line apart is still enclosed in double
    // quotes, unless those separate.
    if (NeedsEnclosing(field, first))
        return m_Separator == QChar(kDoubleQuote) ? QChar() : QChar(kDoubleQuote);
    return QChar();
}

bool CCmnCsvFormat::EscapesWithBackslashIn(QChar enclose) const
{
    return EscapesWithBackslash(m_EscapeFlag, enclose, m_Separator);
}

CCmnCsvFormat &CCmnCsvFormat::Deduce(const QStringList &lines, QChar comment)
{
    return Deduce(lines, comment, THeadingTest());
}

CCmnCsvFormat &CCmnCsvFormat::Deduce(const QStringList &lines, QChar comment, const THeadingTest &isHeadingLine,
                                     const CCmnCsvQuoteVotes *wholeFile, CCmnCsvSeparatorChoice *separator)
{
    m_CommentChar = comment;
    CCmnCsvSeparatorChoice choice;
    choice.Choose(lines, comment, isHeadingLine);
    m_Separator = choice.Separator();
    if (separator)
        *separator = choice;
    CCmnCsvQuoteVotes sample;
    for (const QString &line : lines) {
        if (!IsCommentLine(line, comment))
            sample.AddLine(line, m_Separator);
    }
    // Without a clear vote the double quote of RFC 4180 stays: spreadsheets and
    // the program's own exports enclose only the fields that need it, and the
    // first of those may come long after the sample.
    m_QuoteChar = (wholeFile ? *wholeFile : sample).Decide();
    DeduceEscape(lines);
    DeduceTable(lines, isHeadingLine);
    m_TrimFlag = true;
    return *this;
}

qsizetype CCmnCsvFormat::TableFieldsOf(const QStringList &lines) const
{
    CCmnCsvLineCensus census;
    census.TakeText(lines.join(QChar(u'\n')), CmnLineEndingLF, *this);
    return TableFieldsOf(census);
}

namespace {

// The lines of one count of fields: how many, and where they stand.
struct SFieldCountLines
{
    qsizetype m_Lines = 0;
    qint64 m_First = 0;
    qint64 m_Last = 0;
    bool m_OneLineRecord = false;
};

// Notes of two values ("Printed:";"3 March") that all stand above the first line
// of a wider table are titles over it, however many: R and spreadsheets put a
// long preamble above a short table. Not where the wider lines are few beside
// them, as a total or two below a two-column table are.
bool AreTitlesAbove(qsizetype fields, const SFieldCountLines &notes, qsizetype tableFields,
                    const SFieldCountLines &table)
{
    return fields == 2 && tableFields > fields && table.m_Lines >= 2 && notes.m_Last < table.m_First
           && qint64(tableFields) * table.m_Lines * 2 >= qint64(fields) * notes.m_Lines;
}

} // namespace

// The table's count of fields is the one whose lines hold the most cells: a few
// notes of two values may outnumber a short table's rows, never its cells, and
// titles above a wider table count for nothing. A table has two lines at least:
// one long line of prose with its commas is none. 0 where no line has two fields.
qsizetype CCmnCsvFormat::TableFieldsOf(const CCmnCsvLineCensus &census)
{
    QHash<quint32, SFieldCountLines> counts;
    for (const CCmnCsvLineCensus::SRecord &record : census.Records()) {
        if (record.IsBlank() || record.IsComment())
            continue;
        SFieldCountLines &lines = counts[record.m_Fields];
        lines.m_First = lines.m_Lines++ == 0 ? record.m_Line : lines.m_First;
        lines.m_Last = record.m_Line;
        lines.m_OneLineRecord = lines.m_OneLineRecord || record.m_Lines == 1;
    }
    const bool severalLines = std::any_of(counts.cbegin(), counts.cend(),
                                          [](const SFieldCountLines &lines) { return lines.m_Lines >= 2; });
    // Where no count has two records, one that spans lines may owe its count to
    // a stray quote left open over the rows below: a record of one line tells,
    // unless it is one field short, as R's heading over row names is.
    const auto strayQuoteCount = [&counts](quint32 fields, const SFieldCountLines &lines) {
        return !lines.m_OneLineRecord
               && std::any_of(counts.keyValueBegin(), counts.keyValueEnd(), [fields](const auto &other) {
                      return other.second.m_OneLineRecord && other.first + 1 != fields;
                  });
    };
    const auto titlesAboveTable = [&](quint32 fields, const SFieldCountLines &lines) {
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (AreTitlesAbove(fields, lines, it.key(), it.value()))
                return true;
        }
        return false;
    };
    qsizetype fields = 0;
    qint64 mostCells = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const qint64 cells = qint64(it.key()) * it.value().m_Lines;
        if ((severalLines && it.value().m_Lines < 2) || (!severalLines && strayQuoteCount(it.key(), it.value()))
            || titlesAboveTable(it.key(), it.value()))
            continue;
        if (it.key() >= 2 && (cells > mostCells || (cells == mostCells && qsizetype(it.key()) > fields))) {
            mostCells = cells;
            fields = it.key();
        }
    }
    return fields;
}

void CCmnCsvFormat::DeduceEscape(const QStringList &lines)
{
    qsizetype backslashed = 0;
    qsizetype doubled = 0;
    for (const QList<QStringView> &fields : CsvSampleRows(lines, m_CommentChar, m_Separator)) {
        for (const QStringView field : fields) {
            if (field.size() < 3)
                continue;
            const QStringView inner = field.mid(1, field.size() - 2);
            backslashed += CountPairs(inner, QChar(kCmnCsvBackslash), m_QuoteChar);
            doubled += CountPairs(inner, m_QuoteChar, m_QuoteChar);
        }
    }
    // Doubled, as RFC 4180 has it, unless the sample shows backslashes.
    m_EscapeFlag = backslashed > doubled;
}

namespace {

// Records past the first that a look for the table's start takes in: a preamble
// a spreadsheet puts above a table may run to many lines, and the rows below the
// heading show what its columns hold.
constexpr qsizetype kTableStartRecords = 400;
constexpr qsizetype kRowsBelowHeading = 50;

struct STableStartRecord
{
    qsizetype m_Line = 0;
    QStringList m_Fields;
    qsizetype m_Values = 0; // fields that are not blank
};

// The rule of letters and blanks: no field empty, and at least half of them
// name-like (a letter first, no blank).
bool LettersMakeHeading(const QStringList &fields)
{
    qsizetype nameLike = 0;
    for (const QString &field : fields) {
        if (field.isEmpty())
            return false;
        if (field.at(0).isLetter() && !field.contains(QChar(u' ')))
            ++nameLike;
    }
    return nameLike >= fields.size() / 2;
}

bool IsNumberOrDate(QStringView value)
{
    return CmnIsIntegerText(value) || CmnIsDecimalNumberText(value)
           || (value.size() >= 6 && std::all_of(value.cbegin(), value.cend(), [](QChar c) {
                  return c.isDigit() || c == u'/' || c == u'-' || c == u'.';
              }));
}

// What the rows below a line say of it: how many of its cells are values of
// their columns below or numbers over numbers, as a row's are, and how many are
// text over a column of numbers or dates, which only a heading is.
struct SHeadingProof
{
    qsizetype m_LikeRows = 0;
    qsizetype m_TextOverNumbers = 0;
};

SHeadingProof ProveHeading(const QList<STableStartRecord> &records, qsizetype start, qsizetype tableFields)
{
    SHeadingProof proof;
    const QStringList &cells = records.at(start).m_Fields;
    // A heading one field short of the rows heads them from their second on.
    const qsizetype shift = cells.size() + 1 == tableFields ? 1 : 0;
    for (qsizetype column = 0; column < cells.size(); ++column) {
        const QString cell = cells.at(column).trimmed();
        if (cell.isEmpty())
            continue;
        qsizetype values = 0;
        qsizetype numbers = 0;
        bool below = false;
        for (qsizetype row = start + 1; row < records.size() && row <= start + kRowsBelowHeading; ++row) {
            const QString value = records.at(row).m_Fields.value(column + shift).trimmed();
            if (value.isEmpty())
                continue;
            ++values;
            numbers += IsNumberOrDate(value) ? 1 : 0;
            below = below || value.compare(cell, Qt::CaseInsensitive) == 0;
        }
        const bool overNumbers = values > 0 && numbers * 2 > values;
        proof.m_LikeRows += below || (overNumbers && IsNumberOrDate(cell)) ? 1 : 0;
        proof.m_TextOverNumbers += overNumbers && !IsNumberOrDate(cell) ? 1 : 0;
    }
    return proof;
}

} // namespace

// The table begins on the first line whose fields are headings by their words,
// where only notes of a value or two stand above it, or else on the first line of
// the table's count of fields that holds two values or more; lines above it are titles a spreadsheet put there, where the table
// begins with a heading. A line is a heading where its words say so, or where
// none of its cells is a value of its column below and they are name-like or
// text over columns of numbers or dates: a first row of data stays a row.
void CCmnCsvFormat::DeduceTable(const QStringList &lines, const THeadingTest &isHeadingLine)
{
    m_TableLine = 1;
    const qsizetype tableFields = TableFieldsOf(lines);
    QList<STableStartRecord> records;
    CCmnCsvRecordReader reader(*this, lines);
    reader.SetTableFields(tableFields);
    while (!reader.AtEnd() && records.size() < kTableStartRecords) {
        STableStartRecord record;
        record.m_Line = reader.LineIndex();
        record.m_Fields = reader.Next();
        if (CCmnCsvTablePlace::IsBlank(record.m_Fields))
            continue;
        record.m_Values = std::count_if(record.m_Fields.cbegin(), record.m_Fields.cend(),
                                        [](const QString &field) { return !CCmnCsvTablePlace::IsBlankField(field); });
        records.append(std::move(record));
    }
    if (records.isEmpty())
        return;
    const auto byWords = [&](qsizetype index) { return isHeadingLine && isHeadingLine(records.at(index).m_Fields); };
    const auto tableShaped = [&](qsizetype index) {
        const STableStartRecord &record = records.at(index);
        return record.m_Values >= 2 && (tableFields < 2 || record.m_Fields.size() == tableFields);
    };
    // Notes above a table hold a value or two, padded to its width or not: a
    // heading below such lines begins the table.
    const auto noteLike = [&](qsizetype index) {
        const qsizetype values = records.at(index).m_Values;
        return values <= 1 || (values == 2 && tableFields >= 4);
    };
    const auto isHeading = [&](qsizetype index) {
        if (byWords(index))
            return true;
        const SHeadingProof proof = ProveHeading(records, index, tableFields);
        return proof.m_LikeRows == 0
               && (proof.m_TextOverNumbers > 0 || LettersMakeHeading(records.at(index).m_Fields));
    };
    // A heading by its words may stand below notes of a value or two, fewer
    // than the table's columns.
    qsizetype table = 0;
    while (table < records.size() && !byWords(table) && records.at(table).m_Values <= 2
           && (tableFields < 2 || records.at(table).m_Values < tableFields))
        ++table;
    if (table == records.size() || !byWords(table)) {
        table = 0;
        while (table < records.size() && !byWords(table) && noteLike(table))
            ++table;
    }
    // A heading under titles heads rows.
    if (table + 1 >= records.size() || !isHeading(table)) {
        table = 0;
        while (table < records.size() && !byWords(table) && !tableShaped(table))
            ++table;
        if (table == records.size())
            table = 0;
    }
    // Lines above a table that begins with a row, not a heading, are rows too.
    if (table > 0 && !isHeading(table))
        table = 0;
    // A line below heads the table by its words where the line taken does not:
    // lines of a row's shape above a heading are titles above it (an export's own
    // lines of facts), and the heading no row.
    if (!byWords(table)) {
        for (qsizetype below = table + 1; below < records.size(); ++below) {
            const qsizetype fields = records.at(below).m_Fields.size();
            if (records.at(below).m_Values >= 2 && (tableFields < 2 || fields == tableFields || fields + 1 == tableFields)
                && byWords(below)) {
                table = below;
                break;
            }
        }
    }
    // Blank and comment lines above the table need no title's line.
    if (table > 0)
        m_TableLine = records.at(table).m_Line + 1;
    m_HeaderFlag = isHeading(table);
}
