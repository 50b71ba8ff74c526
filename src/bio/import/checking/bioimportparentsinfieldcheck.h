#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <vector>

class CBioImportCols;
class CBioImportReport;

// Parents added without a line of the file that a column kept as a field of
// its own writes, each on one row, but for leading zeros, letter case or
// blanks ("98" where the column writes "0098"): that column is the animals'
// key, which the import did not take, and it left the parents it names
// unlinked from their rows. A parent or two may match a tag or a chip's number
// by chance; most of the file's outside parents do not.
class CBioImportParentsInFieldCheck
{
public:
    // lineless: the keys of the parents without a line, as the register writes them back, each once.
    CBioImportParentsInFieldCheck(const CBioImportCols &cols, const QList<QString> &lineless);

    // A row of an animal, as the check's own reading parts it: its cells trimmed.
    void TallyRow(int line, const QList<QByteArrayView> &values);
    // named: by column, whether the check named it already.
    void Check(const std::vector<bool> &named, CBioImportReport &report) const;

private:
    struct SColumn
    {
        qsizetype m_Column = 0;
        // By parent without a line, the cells that write it.
        std::vector<qsizetype> m_Cells;
        // The first cell that writes a parent, its line, and the parent's key.
        QString m_Cell;
        int m_Line = 0;
        QString m_Parent;
    };

    const CBioImportCols &m_Cols;
    const QList<QString> &m_Lineless;
    // Each parent without a line by its look-alike form, as its index in m_Lineless.
    QHash<QString, qsizetype> m_Forms;
    std::vector<SColumn> m_Columns;
};
