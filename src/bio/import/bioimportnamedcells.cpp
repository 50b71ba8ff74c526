/*
 * Records which cells, whole lines and whole columns the report names as read differently from the
 * file, so that IsNamed can answer for any cell. A cell counts as named if its column, its line or
 * the cell itself was marked.
 */
#include "bioimportnamedcells.h"

void CBioImportNamedCells::Mark(int line, qsizetype column)
{
    // A negative column names nothing; the key packs the line into the high 32 bits and the column
    // into the low 32 bits.
    if (column >= 0)
        m_Cells.insert(Key(line, column));
}

void CBioImportNamedCells::MarkLine(int line)
{
    m_Lines.insert(line);
}

void CBioImportNamedCells::MarkColumn(qsizetype column)
{
    if (column < 0)
        return;
    // The column flags grow on demand, and columns never marked stay false.
    if (size_t(column) >= m_Columns.size())
        m_Columns.resize(size_t(column) + 1, false);
    m_Columns[size_t(column)] = true;
}

bool CBioImportNamedCells::IsNamed(int line, qsizetype column) const
{
    return (size_t(column) < m_Columns.size() && m_Columns[size_t(column)]) || m_Lines.contains(line)
           || m_Cells.contains(Key(line, column));
}
