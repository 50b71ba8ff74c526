#include "cmncsvheadingline.h"

#include "cmncsvrecordreader.h"
#include "cmncsvtableplace.h"
#include "cmnnumbertext.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

bool HeadingLineHoldsDigit(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

// A heading's word holds a letter, in any script: a cell of marks alone ("-",
// ".", "?") is a row's way of writing nothing, so it proves no heading over
// any column.
bool HeadingLineHoldsLetter(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// Rows below the table's first line that its cells are compared with.
constexpr qsizetype kHeadingLineRowsBelow = 50;

qsizetype HeadingLineFilled(const QStringList &cells)
{
    return std::count_if(cells.cbegin(), cells.cend(),
                         [](const QString &cell) { return !CCmnCsvTablePlace::IsBlankField(cell); });
}

// The columns of figures or codes that the line's words stand over.
qsizetype HeadingLineWordsOverFigures(const QStringList &cells, const QList<QStringList> &rowsBelow)
{
    qsizetype over = 0;
    for (qsizetype column = 0; column < cells.size(); ++column) {
        const QString cell = cells.at(column).trimmed();
        if (CCmnCsvTablePlace::IsBlankField(cell) || CmnIsNumberOrDigitDateText(cell) || !HeadingLineHoldsLetter(cell))
            continue;
        qsizetype values = 0;
        qsizetype figures = 0;
        qsizetype coded = 0;
        for (const QStringList &row : rowsBelow) {
            const QString value = row.value(column).trimmed();
            if (CCmnCsvTablePlace::IsBlankField(value))
                continue;
            ++values;
            figures += CmnIsNumberOrDigitDateText(value) ? 1 : 0;
            coded += HeadingLineHoldsDigit(value) ? 1 : 0;
        }
        over += (values > 0 && figures * 2 > values) || CCmnCsvHeadingLine::WordOverCodes(cell, values, coded) ? 1 : 0;
    }
    return over;
}

} // namespace

CCmnCsvHeadingLine::CCmnCsvHeadingLine(const CCmnCsvFormat &format, qsizetype tableFields)
    : m_Format(format), m_TableFields(tableFields)
{
}

CCmnCsvHeadingLine::SFinding CCmnCsvHeadingLine::Find(const QStringList &firstLines,
                                                      const QList<qint64> &tableLines) const
{
    if (m_TableFields < 2)
        return SFinding();
    const auto cellsOf = [&](qint64 line) {
        return CCmnCsvRecordReader::FieldsOfLine(m_Format, firstLines.at(line - 1));
    };
    // The table's first line holds values in most of its cells: a note padded
    // to the table's width ("Printed:,3 March,,,") stands above it.
    // A line one field short heads the rows only above one of the table's
    // count that begins with a row's number, as R writes its heading over row
    // names, with no line of two values or more between them (a group's word
    // may stand over the first row); else it is a note of labels and values.
    const auto rowNamedBelow = [&](qint64 line) {
        for (qint64 below = line + 1; below <= firstLines.size(); ++below) {
            const QStringList cells = cellsOf(below);
            if (cells.size() == m_TableFields && CmnIsIntegerText(cells.first().trimmed()))
                return true;
            if (HeadingLineFilled(cells) > 1)
                return false;
        }
        return false;
    };
    const auto within = [&](qsizetype i) { return i < tableLines.size() && tableLines.at(i) <= firstLines.size(); };
    const auto isFirst = [&](qsizetype i) {
        const QStringList cells = cellsOf(tableLines.at(i));
        const qsizetype filled = HeadingLineFilled(cells);
        return filled >= 2 && filled * 2 > cells.size()
               && (cells.size() == m_TableFields || rowNamedBelow(tableLines.at(i)));
    };
    qsizetype first = 0;
    while (within(first) && !isFirst(first))
        ++first;
    if (!within(first))
        return SFinding();
    const auto rowsBelow = [&](qsizetype at) {
        QList<QStringList> rows;
        for (qsizetype i = at + 1; within(i) && rows.size() < kHeadingLineRowsBelow; ++i) {
            if (QStringList cells = cellsOf(tableLines.at(i)); cells.size() == m_TableFields)
                rows.append(std::move(cells));
        }
        return rows;
    };
    // Group rows stand over the heading, line after line: the heading is the
    // lowest line that heads the rows with every line from the first over it,
    // none of their words a value of the rows. A line that heads those rows
    // as well is a heading row above a line whose words stand over two
    // columns of figures or more: read as a row, it would put words over them.
    qsizetype heading = first;
    for (qsizetype below = first + 1; within(below) && below - first <= kMostGroupRows
                                      && tableLines.at(below) == tableLines.at(below - 1) + 1;
         ++below) {
        const QStringList cells = cellsOf(tableLines.at(below));
        const QList<QStringList> rows = rowsBelow(below);
        bool grouped = true;
        for (qsizetype above = first; above < below && grouped; ++above) {
            const QStringList group = cellsOf(tableLines.at(above));
            // One column of figures may hold a first row's word by chance.
            const bool stacked = Judge(tableLines.at(above), group, rows).m_HeadingLine != 0
                                 && HeadingLineWordsOverFigures(cells, rows) >= 2;
            grouped = (GroupsColumns(group, cells) || stacked) && ValueBelow(group, rows) < 0;
        }
        if (grouped && Judge(tableLines.at(below), cells, rows).m_HeadingLine != 0)
            heading = below;
    }
    return Judge(tableLines.at(heading), cellsOf(tableLines.at(heading)), rowsBelow(heading));
}

bool CCmnCsvHeadingLine::GroupsColumns(const QStringList &upper, const QStringList &lower)
{
    for (qsizetype column = lower.size(); column < upper.size(); ++column) {
        if (!CCmnCsvTablePlace::IsBlankField(upper.at(column)))
            return false;
    }
    qsizetype groups = 0;
    qsizetype headings = 0;
    bool spans = false;
    // The word of the run the column before belongs to; none before the first
    // word, or after a column the heading leaves empty.
    QString group;
    for (qsizetype column = 0; column < lower.size(); ++column) {
        const QString word = upper.value(column).trimmed();
        const bool blankWord = CCmnCsvTablePlace::IsBlankField(word);
        if (CCmnCsvTablePlace::IsBlankField(lower.at(column))) {
            // A word over no heading is no group's.
            if (!blankWord)
                return false;
            group.clear();
            continue;
        }
        ++headings;
        if (blankWord || word == group) {
            spans = spans || !group.isEmpty();
            continue;
        }
        if (CmnIsNumberOrDigitDateText(word))
            return false;
        group = word;
        ++groups;
    }
    return spans && groups < headings;
}

CCmnCsvHeadingLine::SFinding CCmnCsvHeadingLine::Judge(qint64 line, const QStringList &cells,
                                                       const QList<QStringList> &rowsBelow) const
{
    // A heading one field short of the rows heads them from their second on,
    // as R writes it over row names.
    const qsizetype shift = cells.size() + 1 == m_TableFields ? 1 : 0;
    bool heading = true;
    // A line of words above rows of words may be a row as well: a word over a
    // column of numbers or dates is what only a heading has, and a number or a
    // date over one, with no word over another, what only a row has.
    bool overFigures = false;
    SFinding finding;
    for (qsizetype column = 0; column < cells.size(); ++column) {
        const QString cell = cells.at(column).trimmed();
        const bool blank = CCmnCsvTablePlace::IsBlankField(cell);
        const bool figure = !blank && CmnIsNumberOrDigitDateText(cell);
        qsizetype values = 0;
        qsizetype figures = 0;
        qsizetype coded = 0;
        for (const QStringList &row : rowsBelow) {
            const QString value = row.value(column + shift).trimmed();
            if (CCmnCsvTablePlace::IsBlankField(value))
                continue;
            ++values;
            figures += CmnIsNumberOrDigitDateText(value) ? 1 : 0;
            coded += HeadingLineHoldsDigit(value) ? 1 : 0;
            heading = heading && (blank || value.compare(cell, Qt::CaseInsensitive) != 0);
        }
        const bool figuresBelow = values > 0 && figures * 2 > values;
        // A heading leaves empty only the row names' first cell, and the cells
        // over columns that hold nothing (a separator that ends every line).
        if (blank) {
            heading = heading && ((column == 0 && shift == 0) || values == 0);
            continue;
        }
        heading = heading && !figure;
        const bool word = HeadingLineHoldsLetter(cell);
        if (word && ((figuresBelow && !figure) || WordOverCodes(cell, values, coded)))
            overFigures = true;
        else if (figure && figuresBelow && finding.m_RowColumn == 0)
            finding = SFinding{0, line, cell, column + 1};
    }
    // A heading's words are no values of its table: a cell that a row below
    // holds in any column (a key its parents name, the file's word for no
    // parent) is a row's, whatever the columns it stands over. The heading
    // again among the rows proves nothing of it.
    if (heading && overFigures && ValueBelow(cells, RowsNotRepeating(cells, rowsBelow)) >= 0)
        heading = false;
    if (heading && overFigures)
        return SFinding{line, 0, QString(), 0};
    if (shift > 0 || overFigures)
        return SFinding();
    return finding;
}

bool CCmnCsvHeadingLine::WordOverCodes(QStringView cell, qsizetype values, qsizetype coded)
{
    // Registry numbers and tags are no figures, but a word without a digit
    // over a column of them is as plainly a heading; over one or two, a row's
    // word as well.
    constexpr qsizetype kFewestCodesBelow = 3;
    return values >= kFewestCodesBelow && coded * 2 > values && !HeadingLineHoldsDigit(cell);
}

QList<QStringList> CCmnCsvHeadingLine::RowsNotRepeating(const QStringList &cells, const QList<QStringList> &rowsBelow)
{
    // Folded once: a heading of thousands of cells over as many values a row.
    QSet<QString> headingWords;
    for (const QString &cell : cells)
        headingWords.insert(QStringView(cell).trimmed().toString().toCaseFolded());
    QList<QStringList> rows;
    for (const QStringList &row : rowsBelow) {
        qsizetype filled = 0;
        qsizetype again = 0;
        for (const QString &value : row) {
            const QStringView trimmed = QStringView(value).trimmed();
            if (CCmnCsvTablePlace::IsBlankField(trimmed))
                continue;
            ++filled;
            again += headingWords.contains(trimmed.toString().toCaseFolded()) ? 1 : 0;
        }
        if (filled == 0 || again < filled)
            rows.append(row);
    }
    return rows;
}

qsizetype CCmnCsvHeadingLine::ValueBelow(const QStringList &cells, const QList<QStringList> &rowsBelow)
{
    QHash<QStringView, qsizetype> words;
    for (qsizetype column = 0; column < cells.size(); ++column) {
        const QStringView cell = QStringView(cells.at(column)).trimmed();
        if (!CCmnCsvTablePlace::IsBlankField(cell))
            words.insert(cell, column);
    }
    qsizetype first = -1;
    for (const QStringList &row : rowsBelow) {
        for (const QString &value : row) {
            const auto word = words.constFind(QStringView(value).trimmed());
            if (word != words.cend() && (first < 0 || *word < first))
                first = *word;
        }
    }
    return first;
}
