#include "cmncsvheadingline.h"

#include "cmncsvparser.h"
#include "cmncsvtableplace.h"
#include "cmnnumbertext.h"

#include <algorithm>

namespace {

// Rows below the table's first line that its cells are compared with.
constexpr qsizetype kHeadingLineRowsBelow = 50;

qsizetype HeadingLineFilled(const QStringList &cells)
{
    return std::count_if(cells.cbegin(), cells.cend(),
                         [](const QString &cell) { return !CCmnCsvTablePlace::IsBlankField(cell); });
}

} // namespace

CCmnCsvHeadingLine::CCmnCsvHeadingLine(const CCmnCsvFormat &format, qsizetype tableFields)
    : m_Format(format), m_TableFields(tableFields)
{
}

qint64 CCmnCsvHeadingLine::Find(const QStringList &firstLines, const QList<qint64> &tableLines) const
{
    if (m_TableFields < 2)
        return 0;
    const CCmnCsvParser parser(m_Format);
    const auto cellsOf = [&](qint64 line) { return parser.SplitLine(firstLines.at(line - 1)); };
    // The table's first line holds values in most of its cells: a note padded
    // to the table's width ("Printed:,3 March,,,") stands above it.
    // A line one field short heads the rows only right above one of the
    // table's count that begins with a row's number, as R writes its heading
    // over row names; else it is a note of labels and values.
    const auto within = [&](qsizetype i) { return i < tableLines.size() && tableLines.at(i) <= firstLines.size(); };
    const auto isFirst = [&](qsizetype i) {
        const QStringList cells = cellsOf(tableLines.at(i));
        const qsizetype filled = HeadingLineFilled(cells);
        return filled >= 2 && filled * 2 > cells.size()
               && (cells.size() == m_TableFields
                   || (within(i + 1) && tableLines.at(i + 1) == tableLines.at(i) + 1 && [&] {
                          const QStringList row = cellsOf(tableLines.at(i + 1));
                          return row.size() == m_TableFields && CmnIsIntegerText(row.first().trimmed());
                      }()));
    };
    qsizetype first = 0;
    while (within(first) && !isFirst(first))
        ++first;
    if (!within(first))
        return 0;
    QList<QStringList> rowsBelow;
    for (qsizetype i = first + 1; within(i) && rowsBelow.size() < kHeadingLineRowsBelow; ++i) {
        if (QStringList cells = cellsOf(tableLines.at(i)); cells.size() == m_TableFields)
            rowsBelow.append(std::move(cells));
    }
    return IsHeading(cellsOf(tableLines.at(first)), rowsBelow) ? tableLines.at(first) : 0;
}

bool CCmnCsvHeadingLine::IsHeading(const QStringList &cells, const QList<QStringList> &rowsBelow) const
{
    // A heading one field short of the rows heads them from their second on,
    // as R writes it over row names.
    const qsizetype shift = cells.size() + 1 == m_TableFields ? 1 : 0;
    // A line of words above rows of words may be a row as well: a word over a
    // column of numbers or dates is what only a heading has.
    bool overFigures = false;
    for (qsizetype column = 0; column < cells.size(); ++column) {
        const QString cell = cells.at(column).trimmed();
        // A heading leaves empty only the row names' first cell, and the cells
        // over columns that hold nothing (a separator that ends every line).
        if (CCmnCsvTablePlace::IsBlankField(cell)) {
            const bool emptyBelow = std::all_of(rowsBelow.cbegin(), rowsBelow.cend(), [&](const QStringList &row) {
                return CCmnCsvTablePlace::IsBlankField(row.value(column + shift));
            });
            if ((column > 0 || shift > 0) && !emptyBelow)
                return false;
            continue;
        }
        if (CmnIsNumberOrDigitDateText(cell))
            return false;
        qsizetype values = 0;
        qsizetype figures = 0;
        for (const QStringList &row : rowsBelow) {
            const QString value = row.value(column + shift).trimmed();
            if (value.compare(cell, Qt::CaseInsensitive) == 0)
                return false;
            if (!CCmnCsvTablePlace::IsBlankField(value)) {
                ++values;
                figures += CmnIsNumberOrDigitDateText(value) ? 1 : 0;
            }
        }
        overFigures = overFigures || (values > 0 && figures * 2 > values);
    }
    return overFigures;
}
