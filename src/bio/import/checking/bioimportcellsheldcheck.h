#pragma once

#include <QByteArrayView>
#include <QString>

class CBioImportReport;

// The cells of the text and key columns, as the check's own reading parts the
// rows, against what the register holds of them: a right reading holds nearly
// every one as written, whatever the file's words. A separator or a quote read
// otherwise than the file writes it parts the rows into other cells, even
// where their count of fields happens to be the import's, so that the register
// holds pieces of several cells instead, or a neighbour's. Weighed only where
// most rows are the import's count of fields: a few rows of that count, where
// the check's own reading parts the rest otherwise, tell nothing.
class CBioImportCellsHeldCheck
{
public:
    // A cell of a text or key column and the register's value of it; same: 1
    // where the register holds it as written, 0 where not, -1 where its bytes
    // do not tell.
    void Tally(int same, int line, QByteArrayView cell, const QString &held)
    {
        // Asked of nearly every cell of a file, most held as written: inline.
        if (same < 0)
            return;
        if (line != m_LastLine) {
            m_LastLine = line;
            ++m_Rows;
        }
        ++m_Compared;
        m_Same += same;
        if (same == 0 && m_OtherLine == 0)
            NoteOther(line, cell, held);
    }
    // rows: the rows of the check's own reading. alreadyNamed: whether the
    // check named the file's separator or a column already.
    void Check(qsizetype rows, bool alreadyNamed, CBioImportReport &report) const;

private:
    void NoteOther(int line, QByteArrayView cell, const QString &held);

    // Rows whose cells were weighed, and the last of them.
    qsizetype m_Rows = 0;
    int m_LastLine = 0;
    qsizetype m_Compared = 0;
    qsizetype m_Same = 0;
    // The first cell held otherwise, for an example.
    int m_OtherLine = 0;
    QString m_OtherCell;
    QString m_OtherHeld;
};
