#pragma once

#include <QSet>
#include <QtGlobal>

#include <vector>

// The cells of the file whose value the report names as read otherwise than the
// file writes it ("NA" read as empty, a gelding read as male, a value not read, a
// word for no parent), by line and column, and the lines and columns it names
// whole (a duplicate left out, a column ignored). The reading marks each cell as
// it reports it; the check of the register against the file then knows which of
// the differences it finds are said, without knowing the reading's rules. Holds
// only what is marked: a file read as it is written marks nothing.
class CBioImportNamedCells
{
public:
    void Mark(int line, qsizetype column);
    void MarkLine(int line);
    void MarkColumn(qsizetype column);

    bool IsNamed(int line, qsizetype column) const;
    bool IsLineNamed(int line) const { return m_Lines.contains(line); }

private:
    static quint64 Key(int line, qsizetype column) { return quint64(quint32(line)) << 32 | quint32(column); }

    QSet<quint64> m_Cells;
    QSet<int> m_Lines;
    std::vector<bool> m_Columns;
};
