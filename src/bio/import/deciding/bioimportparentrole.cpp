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
        // A lone value among words for a missing value proves nothing: a count
        // or a measure holds them as often. Where most cells name parents
        // outside the file (a stud book's founders), the links count only
        // where chance would not make them.
        const bool beyondChance = m_Evidence.LinksBeyondChance(c, key);
        if (links.m_Hits == 0 || (links.m_Hits * 2 <= links.m_Cells && !beyondChance)
            || (links.m_Hits == 1 && links.m_Missing > 0))
            continue;
        // Values that name the row they stand in are a copy of the key ("Reg
        // no" beside "ID"), and ones naming males and females alike are counts
        // or measures that happen to equal IDs ("Litter size").
        const qsizetype sexed = links.m_Males + links.m_Females;
        if (links.m_OwnRows * 2 > links.m_Distinct || std::max(links.m_Males, links.m_Females) * 10 < sexed * 9)
            continue;
        const int sex = links.m_Males > links.m_Females ? 1 : links.m_Females > links.m_Males ? 2 : 0;
        return SRole{key, links, sex, Loops({c}, key, false), beyondChance};
    }
    return std::nullopt;
}

// The rows looked at that lie on a loop of two or more when the columns name
// each row's parents by the key's values: rows with no parent left are peeled
// off, then rows with no child left; those that stay are their own ancestors
// (or stand between two such loops).
qsizetype CBioImportParentRole::Loops(const QList<qsizetype> &columns, qsizetype key, bool ownParents) const
{
    const qsizetype count = m_Rows.size();
    QHash<QString, qsizetype> rowOf;
    for (qsizetype row = 0; row < count; ++row) {
        if (const QString value = m_Rows.at(row).value(key).trimmed(); !value.isEmpty())
            rowOf.insert(value, rowOf.contains(value) ? -1 : row);
    }
    QList<QList<qsizetype>> parents(count);
    QList<QList<qsizetype>> children(count);
    for (qsizetype row = 0; row < count; ++row) {
        for (const qsizetype column : columns) {
            const qsizetype parent = rowOf.value(m_Rows.at(row).value(column).trimmed(), -1);
            // An animal its own parent is a loop of one, counted here or apart.
            if (parent >= 0 && (parent != row || ownParents)) {
                parents[row].append(parent);
                children[parent].append(row);
            }
        }
    }
    QList<bool> gone(count, false);
    qsizetype left = count;
    const auto peel = [&](const QList<QList<qsizetype>> &towards, const QList<QList<qsizetype>> &away) {
        QList<qsizetype> remaining(count, 0);
        QList<qsizetype> free;
        for (qsizetype row = 0; row < count; ++row) {
            for (const qsizetype other : towards.at(row))
                remaining[row] += gone.at(other) ? 0 : 1;
            if (!gone.at(row) && remaining.at(row) == 0)
                free.append(row);
        }
        while (!free.isEmpty()) {
            const qsizetype row = free.takeLast();
            gone[row] = true;
            --left;
            for (const qsizetype other : away.at(row)) {
                if (!gone.at(other) && --remaining[other] == 0)
                    free.append(other);
            }
        }
    };
    peel(parents, children);
    peel(children, parents);
    return left;
}
