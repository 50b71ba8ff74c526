#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <vector>

// The cells of the file whose value the report names as read otherwise than the
// file writes it ("NA" read as empty, a gelding read as male, a value not read, a
// word for no parent), by line and column, and the lines and columns it names
// whole (a duplicate left out, a column ignored). The reading marks each cell as
// it reports it; the check of the register against the file then knows which of
// the differences it finds are said, without knowing the reading's rules. Holds
// only what is marked: a file read as it is written marks nothing.
// Where the reading knows at no cost what the register must hold for a cell it
// names (empty for "NA" or a word for no parent, a two-digit year's century, the
// key of the parent a value written otherwise links), it says so too: the check
// then holds the register to what the report says instead of passing the cell.
class CBioImportNamedCells
{
public:
    // A later mark of a cell drops what an earlier step expected of it: the
    // step that names it last knows what became of it.
    void Mark(int line, qsizetype column);
    // Marks the cell, whose value the register writes back as `written`.
    void Expect(int line, qsizetype column, const QString &written);
    // Marks the cell, whose animal the report says was read as the sex (1 male, 2 female).
    void ExpectSex(int line, qsizetype column, int sex);
    void MarkLine(int line);
    void MarkColumn(qsizetype column);

    // Asked of every cell the check weighs, most files naming none: inline.
    bool IsNamed(int line, qsizetype column) const
    {
        return IsColumnNamed(column) || (!m_Lines.isEmpty() && m_Lines.contains(line))
               || (!m_Cells.isEmpty() && m_Cells.contains(Key(line, column)));
    }
    bool IsLineNamed(int line) const { return m_Lines.contains(line); }
    // Whether any line or cell is named on its own, beyond the columns named whole.
    bool NamesLinesOrCells() const { return !m_Lines.isEmpty() || !m_Cells.isEmpty(); }
    // The lines named whole from `first` to `last`.
    qsizetype LinesNamedWithin(int first, int last) const;
    bool IsColumnNamed(qsizetype column) const
    {
        return size_t(column) < m_Columns.size() && m_Columns[size_t(column)];
    }
    // What the register must write back for a cell named alone; null where
    // nothing is expected, or its whole line or column is named.
    const QString *Expected(int line, qsizetype column) const;
    // The sex the report says a cell's animal was read as, its column named
    // whole or not; 0 where it says none, or its whole line is named.
    int ExpectedSex(int line, qsizetype column) const;
    // Calls each(line, column, sex) for every cell ExpectedSex gives a sex of.
    template <typename TEach>
    void ForEachExpectedSex(TEach &&each) const
    {
        for (auto it = m_ExpectedSexes.cbegin(); it != m_ExpectedSexes.cend(); ++it) {
            const int line = int(quint32(it.key() >> 32));
            const qsizetype column = qsizetype(quint32(it.key()));
            if (!IsColumnNamed(column) && !m_Lines.contains(line))
                each(line, column, it.value());
        }
    }

private:
    static quint64 Key(int line, qsizetype column) { return quint64(quint32(line)) << 32 | quint32(column); }

    QSet<quint64> m_Cells;
    QHash<quint64, QString> m_Expected;
    QHash<quint64, int> m_ExpectedSexes;
    QSet<int> m_Lines;
    std::vector<bool> m_Columns;
};
