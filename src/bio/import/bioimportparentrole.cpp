#include "bioimportparentrole.h"

#include <QHash>

#include <algorithm>

CBioImportParentRole::CBioImportParentRole(const CBioImportEvidence &evidence, const QList<QStringList> &rows)
    : m_Evidence(evidence)
    , m_Rows(rows)
{
}

// Whether the column's values are the IDs (or names) of other rows of the
// file, rows nearly all of one sex, as a parent's are.
std::optional<CBioImportParentRole::SRole> CBioImportParentRole::Of(qsizetype c, const QList<qint32> &keys) const
{
    for (const qint32 key : keys) {
        if (key < 0 || key == c)
            continue;
        const CBioImportEvidence::SLinks links = m_Evidence.Links(c, key);
        if (links.m_Hits == 0 || links.m_Hits * 2 <= links.m_Cells)
            continue;
        // Values that name the row they stand in are a copy of the key ("Reg
        // no" beside "ID"), and ones naming males and females alike are counts
        // or measures that happen to equal IDs ("Litter size").
        const qsizetype sexed = links.m_Males + links.m_Females;
        if (links.m_OwnRows * 2 > links.m_Distinct || std::max(links.m_Males, links.m_Females) * 10 < sexed * 9)
            continue;
        const int sex = links.m_Males > links.m_Females ? 1 : links.m_Females > links.m_Males ? 2 : 0;
        return SRole{key, links, sex, Loops(c, key)};
    }
    return std::nullopt;
}

// The rows looked at that lie on a loop of two or more when column c names
// each row's parent by the key's values.
qsizetype CBioImportParentRole::Loops(qsizetype c, qsizetype key) const
{
    QHash<QString, qsizetype> rowOf;
    for (qsizetype row = 0; row < m_Rows.size(); ++row) {
        if (const QString value = m_Rows.at(row).value(key).trimmed(); !value.isEmpty())
            rowOf.insert(value, rowOf.contains(value) ? -1 : row);
    }
    QList<qsizetype> parent(m_Rows.size(), -1);
    for (qsizetype row = 0; row < m_Rows.size(); ++row)
        parent[row] = rowOf.value(m_Rows.at(row).value(c).trimmed(), -1);
    // Each row is walked once: 1 while on the walk, 2 once done.
    QList<char> state(m_Rows.size(), 0);
    qsizetype loops = 0;
    for (qsizetype start = 0; start < m_Rows.size(); ++start) {
        qsizetype row = start;
        while (row >= 0 && state.at(row) == 0) {
            state[row] = 1;
            row = parent.at(row);
        }
        if (row >= 0 && state.at(row) == 1 && parent.at(row) != row) {
            for (qsizetype on = parent.at(row);; on = parent.at(on)) {
                ++loops;
                if (on == row)
                    break;
            }
        }
        for (row = start; row >= 0 && state.at(row) == 1; row = parent.at(row))
            state[row] = 2;
    }
    return loops;
}
