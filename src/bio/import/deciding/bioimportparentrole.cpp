#include "bioimportparentrole.h"

#include "bioimportdistinctvalues.h"

#include <QHash>

#include <algorithm>

CBioImportParentRole::CBioImportParentRole(const CBioImportEvidence &evidence, const QList<QStringList> &rows)
    : m_Evidence(evidence)
    , m_Rows(rows)
{
}

std::optional<CBioImportParentRole::SWeighed> CBioImportParentRole::Weigh(qsizetype c, qint32 key,
                                                                          const QList<qint32> &keys) const
{
    if (key < 0 || key == c)
        return std::nullopt;
    SWeighed weighed;
    weighed.m_Written = m_Evidence.Links(c, key);
    // Words left out name no animal: a column without a link has none to weigh.
    if (weighed.m_Written.m_Hits == 0)
        return std::nullopt;
    weighed.m_Words = FileNoParentWords(c, key, keys);
    weighed.m_Links = weighed.m_Words.isEmpty() ? weighed.m_Written : Without(c, key, weighed.m_Words);
    return weighed;
}

int CBioImportParentRole::SexOf(const SLinks &links)
{
    return links.m_Males > links.m_Females ? 1 : links.m_Females > links.m_Males ? 2 : 0;
}

// Whether the column's values are the IDs (or names) of other rows of the
// file, rows nearly all of one sex, as a parent's are.
std::optional<CBioImportParentRole::SRole> CBioImportParentRole::Of(qsizetype c, const QList<qint32> &keys) const
{
    for (const qint32 key : keys) {
        const std::optional<SWeighed> weighed = Weigh(c, key, keys);
        if (!weighed)
            continue;
        const SLinks &links = weighed->m_Links;
        const bool beyondChance = m_Evidence.LinksBeyondChance(c, key, links);
        if (!Names(links, beyondChance))
            continue;
        const qsizetype wordCells = weighed->m_Written.m_Cells - links.m_Cells;
        const bool restsOnWords = !weighed->m_Words.isEmpty()
                                  && !Names(weighed->m_Written, m_Evidence.LinksBeyondChance(c, key));
        return SRole{key,       links,       SexOf(links), Loops({c}, key, false), beyondChance, weighed->m_Words,
                     wordCells, restsOnWords};
    }
    return std::nullopt;
}

std::optional<CBioImportParentRole::SRole> CBioImportParentRole::OfFewLinks(qsizetype c,
                                                                            const QList<qint32> &keys) const
{
    for (const qint32 key : keys) {
        const std::optional<SWeighed> weighed = Weigh(c, key, keys);
        if (!weighed)
            continue;
        const SLinks &links = weighed->m_Links;
        // Few links leave no room for an animal its own parent or ancestor.
        if (!NamesAsParents(links) || links.m_OwnRows > 0 || Loops({c}, key, false) > 0)
            continue;
        return SRole{key,
                     links,
                     SexOf(links),
                     0,
                     m_Evidence.LinksBeyondChance(c, key, links),
                     weighed->m_Words,
                     weighed->m_Written.m_Cells - links.m_Cells,
                     false};
    }
    return std::nullopt;
}

bool CBioImportParentRole::Names(const SLinks &links, bool beyondChance)
{
    // Where most cells name parents outside the file (a stud book's
    // founders), the links count only where chance would not make them.
    return !(links.m_Hits * 2 <= links.m_Cells && !beyondChance) && NamesAsParents(links);
}

bool CBioImportParentRole::NamesAsParents(const SLinks &links)
{
    // A lone value among words for a missing value proves nothing: a count
    // or a measure holds them as often.
    if (links.m_Hits == 0 || (links.m_Hits == 1 && links.m_Missing > 0))
        return false;
    // Values that name the row they stand in are a copy of the key ("Reg
    // no" beside "ID"), and ones naming males and females alike are counts
    // or measures that happen to equal IDs ("Litter size").
    const qsizetype sexed = links.m_Males + links.m_Females;
    return links.m_OwnRows * 2 <= links.m_Distinct && std::max(links.m_Males, links.m_Females) * 10 >= sexed * 9;
}

const CBioImportParentRole::TShared *CBioImportParentRole::Shared(qsizetype c) const
{
    // A value in more cells of a row than this is a writer's filler, not the
    // two parents of the row: its pairs are not counted, which keeps a row
    // of one value from costing the square of its cells.
    constexpr qsizetype kMostSharing = 16;
    if (!m_Shared) {
        QHash<qsizetype, TShared> shared;
        QHash<QString, QList<qsizetype>> columns;
        for (const QStringList &row : m_Rows) {
            columns.clear();
            for (qsizetype column = 0; column < row.size(); ++column) {
                if (const QString value = row.at(column).trimmed(); !value.isEmpty())
                    columns[value].append(column);
            }
            for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
                if (it->size() < 2 || it->size() > kMostSharing)
                    continue;
                for (const qsizetype column : *it) {
                    QList<qsizetype> &with = shared[column][it.key()];
                    for (const qsizetype other : *it) {
                        if (other != column && !with.contains(other))
                            with.append(other);
                    }
                }
            }
        }
        m_Shared = std::move(shared);
    }
    const auto found = m_Shared->constFind(c);
    return found == m_Shared->cend() ? nullptr : &*found;
}

CBioImportParentRole::SLinks CBioImportParentRole::Without(qsizetype c, qsizetype key, const QStringList &words) const
{
    SLinks links = m_Evidence.Links(c, key);
    const CBioImportEvidence::SColumn *values = m_Evidence.Column(c);
    if (!values)
        return links;
    for (const QString &word : words) {
        const auto found = values->m_Distinct.constFind(CBioImportDistinctValues::Hash(word));
        // The evidence left out listed words already.
        if (found == values->m_Distinct.cend() || found->m_NoParent || found->m_Missing)
            continue;
        links.m_Cells -= found->m_Count;
        if (!found->m_Integer)
            links.m_NotWhole -= found->m_Count;
    }
    return links;
}

QStringList CBioImportParentRole::FileNoParentWords(qsizetype c, qsizetype key, const QList<qint32> &keys) const
{
    QStringList words;
    const TShared *shared = Shared(c);
    const CBioImportEvidence::SColumn *values = m_Evidence.Column(c);
    if (!shared || !values)
        return words;
    const auto namesAnAnimal = [&](size_t hash) {
        return std::any_of(keys.cbegin(), keys.cend(), [&](qint32 k) {
            const CBioImportEvidence::SColumn *animals = m_Evidence.Column(k);
            return animals && animals->m_Distinct.constFind(hash) != animals->m_Distinct.cend();
        });
    };
    // By the other column, the values it shares a row with this one in.
    QHash<qsizetype, QStringList> byColumn;
    for (auto it = shared->cbegin(); it != shared->cend(); ++it) {
        const size_t hash = CBioImportDistinctValues::Hash(it.key());
        const auto own = values->m_Distinct.constFind(hash);
        if (own == values->m_Distinct.cend() || own->m_NoParent || own->m_Missing || namesAnAnimal(hash))
            continue;
        for (const qsizetype other : *it) {
            if (!keys.contains(qint32(other)))
                byColumn[other].append(it.key());
        }
    }
    // The other column must read as a parent's by the same key, without
    // those words too: a pen's and a group's numbers share values by chance.
    for (auto it = byColumn.cbegin(); it != byColumn.cend(); ++it) {
        const SLinks other = Without(it.key(), key, *it);
        if (!Names(other, m_Evidence.LinksBeyondChance(it.key(), key, other)))
            continue;
        for (const QString &word : *it) {
            if (!words.contains(word))
                words.append(word);
        }
    }
    // The hashes' order means nothing: the notes name the words alike on every run.
    words.sort();
    return words;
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
