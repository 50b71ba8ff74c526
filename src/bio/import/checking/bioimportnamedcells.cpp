/*
 * Records which cells, lines and columns the report names, with each cell keyed by its line and
 * column packed into one 64-bit number. Mark, Expect and ExpectSex fill the sets as the reading
 * reports. Expected and ExpectedSex answer the register check, and give way to any mark of a whole
 * line or column.
 */
#include "bioimportnamedcells.h"

#include <algorithm>

void CBioImportNamedCells::Mark(int line, qsizetype column)
{
    // A negative column stands for no cell and is ignored, so no key is ever built from it.
    if (column < 0)
        return;
    m_Cells.insert(Key(line, column));
    // The emptiness tests spare a hash lookup in the usual file, which expects nothing.
    if (!m_Expected.isEmpty())
        m_Expected.remove(Key(line, column));
    if (!m_ExpectedSexes.isEmpty())
        m_ExpectedSexes.remove(Key(line, column));
}

void CBioImportNamedCells::Expect(int line, qsizetype column, const QString &written)
{
    if (column < 0)
        return;
    m_Cells.insert(Key(line, column));
    m_Expected.insert(Key(line, column), written);
}

void CBioImportNamedCells::ExpectSex(int line, qsizetype column, int sex)
{
    if (column < 0)
        return;
    m_Cells.insert(Key(line, column));
    m_ExpectedSexes.insert(Key(line, column), sex);
}

int CBioImportNamedCells::ExpectedSex(int line, qsizetype column) const
{
    // A column named whole says what became of its values as a field (left
    // out, not kept); the sex said of a cell is its animal's all the same.
    if (m_ExpectedSexes.isEmpty() || m_Lines.contains(line))
        return 0;
    return m_ExpectedSexes.value(Key(line, column), 0);
}

const QString *CBioImportNamedCells::Expected(int line, qsizetype column) const
{
    if (m_Expected.isEmpty() || IsColumnNamed(column) || m_Lines.contains(line))
        return nullptr;
    const auto found = m_Expected.constFind(Key(line, column));
    return found == m_Expected.cend() ? nullptr : &found.value();
}

qsizetype CBioImportNamedCells::LinesNamedWithin(int first, int last) const
{
    return std::count_if(m_Lines.cbegin(), m_Lines.cend(),
                         [first, last](int line) { return line >= first && line <= last; });
}

void CBioImportNamedCells::MarkLine(int line)
{
    m_Lines.insert(line);
}

void CBioImportNamedCells::MarkColumn(qsizetype column)
{
    if (column < 0)
        return;
    // The flags grow on demand: marking column 7 on an empty list resizes it to 8, and the added
    // ones stay unnamed.
    if (size_t(column) >= m_Columns.size())
        m_Columns.resize(size_t(column) + 1, false);
    m_Columns[size_t(column)] = true;
}
