#include "cmncsvformatdeduction.h"

#include "cmncsvformat.h"
#include "cmncsvformulatexts.h"
#include "cmncsvheadingline.h"
#include "cmncsvparser.h"
#include "cmncsvquoteescape.h"
#include "cmncsvquotevotes.h"
#include "cmncsvrecordreader.h"
#include "cmncsvseparatorchoice.h"
#include "cmncsvtableplace.h"
#include "cmncsvvalueescapes.h"
#include "cmnnumbertext.h"

#include <QStringView>

#include <algorithm>

namespace {

bool IsCommentLine(QStringView line, QChar comment)
{
    return !comment.isNull() && line.startsWith(comment);
}

} // namespace

CCmnCsvFormat &CCmnCsvFormatDeduction::Deduce(CCmnCsvFormat &format, const QStringList &lines, QChar comment,
                                              const THeadingTest &isHeadingLine, const CCmnCsvQuoteVotes *wholeFile,
                                              CCmnCsvSeparatorChoice *separator, QChar proven)
{
    format.SetCommentChar(comment);
    format.SetValueEscapes(false);
    format.SetFormulaTexts(false);
    format.SetFormulaColumns({});
    CCmnCsvSeparatorChoice choice;
    // A separator proven needs no choice, unless the caller asks for it or the
    // blank's aligned columns need their starts: weighing every mark on the
    // lines of a wide heading is long.
    if (proven.isNull() || proven == QChar(u' ') || separator)
        choice.Choose(lines, comment, isHeadingLine);
    format.SetSeparator(proven.isNull() ? choice.Separator() : proven);
    // A line that begins with the separator begins with an empty field.
    if (format.Separator() == comment)
        format.SetCommentChar(QChar());
    if (separator)
        *separator = choice;
    // Aligned columns carry no quote: the votes have no say.
    if (proven.isNull() || proven == QChar(u' ')) {
        // Blanks a reading of the whole file proved read the single blanks'
        // columns that another mark rivalled.
        format.SetColumnStarts(proven == QChar(u' ') && choice.ColumnStarts().isEmpty() ? choice.AlignedRival()
                                                                                         : choice.ColumnStarts());
        if (format.IsAligned()) {
            DeduceTable(format, lines, isHeadingLine);
            format.SetTrimFlag(true);
            return format;
        }
    }
    CCmnCsvQuoteVotes sample;
    for (const QString &line : lines) {
        if (!IsCommentLine(line, format.CommentChar()))
            sample.AddLine(line, format.Separator());
    }
    // Without a clear vote the double quote of RFC 4180 stays: spreadsheets and
    // the program's own exports enclose only the fields that need it, and the
    // first of those may come long after the sample.
    format.SetQuoteChar((wholeFile ? *wholeFile : sample).Decide());
    // Doubled, as RFC 4180 has it, unless the lines prove backslashes.
    format.SetEscapeFlag(CCmnCsvQuoteEscape::Backslashed(lines, format.CommentChar(), format.QuoteChar()));
    // A database's dump encloses nothing: a quote in it is a character.
    format.SetValueEscapes(CCmnCsvValueEscapes::Proven(lines, format));
    if (format.ValueEscapes()) {
        format.SetQuoteChar(QChar());
        format.SetEscapeFlag(false);
    }
    // Read before the table is placed: a heading is sought among the values
    // as the rows will hold them.
    CCmnCsvFormulaTexts::Prove(lines, format);
    DeduceTable(format, lines, isHeadingLine);
    format.SetTrimFlag(true);
    return format;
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
        qsizetype coded = 0;
        bool below = false;
        for (qsizetype row = start + 1; row < records.size() && row <= start + kRowsBelowHeading; ++row) {
            const QString value = records.at(row).m_Fields.value(column + shift).trimmed();
            if (value.isEmpty())
                continue;
            ++values;
            numbers += CmnIsNumberOrDigitDateText(value) ? 1 : 0;
            coded += std::any_of(value.cbegin(), value.cend(), [](QChar c) { return c.isDigit(); }) ? 1 : 0;
            below = below || value.compare(cell, Qt::CaseInsensitive) == 0;
        }
        const bool overNumbers = values > 0 && numbers * 2 > values;
        proof.m_LikeRows += below || (overNumbers && CmnIsNumberOrDigitDateText(cell)) ? 1 : 0;
        // A word over registry numbers or tags stands out as one over figures
        // does: the census weighs the heading so too.
        proof.m_TextOverNumbers +=
            (overNumbers && !CmnIsNumberOrDigitDateText(cell)) || CCmnCsvHeadingLine::WordOverCodes(cell, values, coded)
                ? 1
                : 0;
    }
    return proof;
}

// Whether `upper`, a line above `lower`, is one field short of it over a
// row's number, as R writes its heading over the rows' names: its words
// stand over the columns from the second on. Over a line of words, a line a
// field short is a note or a group row.
bool HeadsFromSecond(const STableStartRecord &upper, const STableStartRecord &lower)
{
    return upper.m_Fields.size() + 1 == lower.m_Fields.size() && !lower.m_Fields.isEmpty()
           && CmnIsIntegerText(lower.m_Fields.first().trimmed());
}

// The values of `lower` over the columns that `upper`, a line above it, may
// head: a row's name under an empty first cell is none, as pandas leaves its
// index's heading empty, nor one that R's heading leaves out. Counted so, a
// heading over the rows' names holds no fewer words than its first row and so
// is no title over it.
qsizetype WordsHeaded(const STableStartRecord &upper, const STableStartRecord &lower)
{
    const bool rowName = HeadsFromSecond(upper, lower)
                         || (!upper.m_Fields.isEmpty() && CCmnCsvTablePlace::IsBlankField(upper.m_Fields.first())
                             && !lower.m_Fields.isEmpty() && !CCmnCsvTablePlace::IsBlankField(lower.m_Fields.first()));
    return lower.m_Values - (rowName ? 1 : 0);
}

// The words of `upper` over the columns of `lower` they stand over.
QStringList CellsOver(const STableStartRecord &upper, const STableStartRecord &lower)
{
    return HeadsFromSecond(upper, lower) ? QStringList{QString()} + upper.m_Fields : upper.m_Fields;
}

} // namespace

// The table begins on the first line whose fields are headings by their words,
// where only notes of a value or two stand above it, or else on the first line of
// the table's count of fields that holds two values or more; lines above it are titles a spreadsheet put there, where
// the table begins with a heading. A line is a heading where its words say so, or where none of its cells is a value of
// its column below and they are name-like or text over columns of numbers or dates: a first row of data stays a row.
void CCmnCsvFormatDeduction::DeduceTable(CCmnCsvFormat &format, const QStringList &lines,
                                         const THeadingTest &isHeadingLine)
{
    format.SetTableLine(1);
    const qsizetype tableFields = CCmnCsvParser(format).TableFields(lines);
    QList<STableStartRecord> records;
    CCmnCsvRecordReader reader(format, lines);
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
    // Each line's words are weighed once: a line of 100,000 cells takes a while.
    QList<qint8> headingByWords(records.size(), -1);
    const auto byWords = [&](qsizetype index) {
        qint8 &known = headingByWords[index];
        if (known < 0)
            known = isHeadingLine && isHeadingLine(records.at(index).m_Fields) ? 1 : 0;
        return known == 1;
    };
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
    // A word of a line that is a value of the rows below it.
    const auto valueBelow = [&](const QStringList &cells, qsizetype index) {
        QList<QStringList> below;
        for (qsizetype row = index + 1; row < records.size() && row <= index + kRowsBelowHeading; ++row)
            below.append(records.at(row).m_Fields);
        return CCmnCsvHeadingLine::ValueBelow(cells, below) >= 0;
    };
    // Words alone make no heading where one of them is a value below, as a
    // row's name is that a parent's cell names.
    const auto namesBelow = [&](qsizetype index) { return valueBelow(records.at(index).m_Fields, index); };
    const auto isHeading = [&](qsizetype index) {
        if (byWords(index))
            return true;
        const SHeadingProof proof = ProveHeading(records, index, tableFields);
        return proof.m_LikeRows == 0
               && (proof.m_TextOverNumbers > 0 || (LettersMakeHeading(records.at(index).m_Fields) && !namesBelow(index)));
    };
    // A word over every column that holds values, none a number or a date,
    // words over the columns of figures, none a value below (a founder's key
    // that its offspring name): what no row of the table writes, whatever
    // words the table knows.
    const auto headsFigures = [&](qsizetype index) {
        if (namesBelow(index))
            return false;
        const QStringList &cells = records.at(index).m_Fields;
        for (qsizetype column = 0; column < cells.size(); ++column) {
            const QString cell = cells.at(column).trimmed();
            const bool valuesBelow = std::any_of(
                records.cbegin() + index + 1, records.cend(), [column](const STableStartRecord &row) {
                    return !CCmnCsvTablePlace::IsBlankField(row.m_Fields.value(column));
                });
            if (CCmnCsvTablePlace::IsBlankField(cell) ? valuesBelow : CmnIsNumberOrDigitDateText(cell))
                return false;
        }
        // One column of figures may hold a first row's word by chance.
        const SHeadingProof proof = ProveHeading(records, index, tableFields);
        return proof.m_LikeRows == 0 && proof.m_TextOverNumbers >= 2;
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
    // The lines after a record that have its count of fields.
    const auto rowsOfItsCount = [&](qsizetype index) {
        const qsizetype fields = records.at(index).m_Fields.size();
        return std::count_if(records.cbegin() + index + 1, records.cend(),
                             [fields](const STableStartRecord &record) { return record.m_Fields.size() == fields; });
    };
    // A line below heads the table by its words where the line taken does not:
    // lines of a row's shape above a heading are titles above it (an export's own
    // lines of facts), and the heading no row. A heading wider than the lines
    // above heads the rows below it of its own count, where they are most of
    // what follows: a long preamble of labels and values outnumbers a small table.
    if (!byWords(table)) {
        for (qsizetype below = table + 1; below < records.size(); ++below) {
            const qsizetype fields = records.at(below).m_Fields.size();
            const bool wider = tableFields >= 2 && fields > tableFields
                               && rowsOfItsCount(below) * 2 > records.size() - below - 1;
            if (records.at(below).m_Values >= 2
                && (tableFields < 2 || fields == tableFields || fields + 1 == tableFields || wider) && byWords(below)) {
                table = below;
                break;
            }
        }
    }
    // Group rows and titles over the heading are no part of the table: the
    // heading is the lowest line that heads the rows with every line from the
    // table's first over it, each grouping its columns or holding fewer words
    // than it. The line on top need not read as a heading itself: a group's
    // few words over a column of blanks prove nothing. Words no table knows
    // over a line that heads the columns of figures as no row does are a
    // heading row above it: read as a row, the lower would put its words
    // over those figures.
    {
        const qsizetype top = table;
        const auto overHeading = [&](qsizetype group, qsizetype below) {
            const STableStartRecord &upper = records.at(group);
            const STableStartRecord &heading = records.at(below);
            // Words placed as the upper line's writer chose, none a number or a date.
            const bool stacked = !byWords(group) && headsFigures(below)
                                 && std::none_of(upper.m_Fields.cbegin(), upper.m_Fields.cend(),
                                                 [](const QString &cell) { return CmnIsNumberOrDigitDateText(cell); });
            // A group's words are no values of the rows, as a founder's name
            // and sex over blanks are. Over a line that heads the figures,
            // though, no line is a row: a word of it that the rows hold too
            // (the file's word for none) makes it no founder.
            return stacked
                   || ((CCmnCsvHeadingLine::GroupsColumns(CellsOver(upper, heading), heading.m_Fields)
                        || upper.m_Values < WordsHeaded(upper, heading))
                       && !valueBelow(upper.m_Fields, below));
        };
        for (qsizetype below = top + 1; below + 1 < records.size() && below - top <= CCmnCsvHeadingLine::kMostGroupRows;
             ++below) {
            bool grouped = true;
            for (qsizetype group = top; group < below && grouped; ++group)
                grouped = overHeading(group, below);
            if (grouped && isHeading(below))
                table = below;
        }
    }
    // Blank and comment lines above the table need no title's line.
    if (table > 0)
        format.SetTableLine(records.at(table).m_Line + 1);
    format.SetHeaderFlag(isHeading(table));
}
