/*
 * Keeps the parent table and its change count, and prepares the work tables for the ancestry
 * walks. LongestLines orders the individuals parents-first: it counts each individual's offspring
 * and takes an individual only once all its known parents are taken. CollectAncestors and
 * BuildOrdered size id-indexed tables, wrap them in small adapters, and hand them to
 * BioWalkAncestors and BioOrderAncestry. Running out of memory for work storage becomes a false
 * return. SetParents and ClearParents bump the change count even for a number that does not exist.
 */
#include "biopedigree.h"

#include "bioancestrywalks.h"
#include "biostepcounter.h"

#include <algorithm>
#include <new>

namespace {

// kMinGrowth is the least spare room reserved. kWindowMargin is how far either side of a newly met
// id the table is reset.
constexpr int kMinGrowth = 4000;
constexpr int kWindowMargin = 200;

// Ancestor indexes in a caller's id table that is never cleared as a whole: only
// a window around the ids met so far is set to "not met" (-1), widened as needed,
// so a short walk in a large register stays short.
class CWindowedNumbering
{
public:
    CWindowedNumbering(QVector<int> &table, int highest) : m_Table(table), m_Highest(highest) {}

    // An id outside the window reads as not met, whatever the table still holds from an earlier
    // walk.
    int IndexOf(int id) const { return id < m_Low || id > m_High ? -1 : m_Table.at(id); }

    void Assign(int id, int index)
    {
        // For example, with highest 5000, the first Assign of id 1000 resets 800..1200. A later
        // Assign of id 1500 resets 1201..1700, so the window stays one range, 800..1700.
        if (id < m_Low || id > m_High) {
            const int low = std::max(0, id - kWindowMargin);
            // The fill touches the table up to m_Highest, so the table must hold at least
            // m_Highest + 1 entries, as CollectAncestors ensures.
            const int high = std::min(m_Highest, id + kWindowMargin);
            if (m_Low > m_High) {
                std::fill(m_Table.begin() + low, m_Table.begin() + high + 1, -1);
                m_Low = low;
                m_High = high;
            } else {
                if (low < m_Low)
                    std::fill(m_Table.begin() + low, m_Table.begin() + m_Low, -1);
                if (high > m_High)
                    std::fill(m_Table.begin() + m_High + 1, m_Table.begin() + high + 1, -1);
                m_Low = std::min(m_Low, low);
                m_High = std::max(m_High, high);
            }
        }
        m_Table[id] = index;
    }

private:
    QVector<int> &m_Table;
    int m_Highest;
    // A low above the high marks an empty window, so nothing in the table has been reset yet.
    int m_Low = 1;
    int m_High = 0;
};

// The set, colours and positions of an ordering over whole-register tables.
class CPlainMarks
{
public:
    CPlainMarks(const QVector<int> &marks, std::vector<quint8> &colours, QVector<int> &idToPosition)
        : m_Marks(marks), m_Colours(colours), m_IdToPosition(idToPosition)
    {
    }

    // Id 0 and ids outside the marks are never in the set.
    bool InSet(int id) const { return id > 0 && id < m_Marks.size() && m_Marks.at(id) != 0; }
    quint8 Colour(int id) const { return m_Colours[id]; }
    void SetColour(int id, quint8 colour) { m_Colours[id] = colour; }
    int Position(int id) const { return m_IdToPosition.at(id); }
    void SetPosition(int id, int position) { m_IdToPosition[id] = position; }

private:
    const QVector<int> &m_Marks;
    std::vector<quint8> &m_Colours;
    QVector<int> &m_IdToPosition;
};

} // namespace

void CBioPedigree::Clear()
{
    // Entry 0 is always present, so the ids index the table directly.
    m_Entries = QVector<CBioParents>(1);
    m_Highest = 0;
    ++m_Changes;
}

void CBioPedigree::Grow(int n, int extra)
{
    if (n <= m_Highest)
        return;
    extra = std::max(extra, 0);
    // For example, growing to n = 10 with capacity 5 reserves 11 + 4000 entries. Later growth
    // reallocates only once n + 1 passes that capacity.
    if (m_Entries.capacity() < qsizetype(n) + 1 + extra)
        m_Entries.reserve(qsizetype(n) + 1 + std::max(extra, kMinGrowth));
    m_Entries.resize(qsizetype(n) + 1);
    m_Highest = n;
    ++m_Changes;
}

void CBioPedigree::ResetIndividual(int n)
{
    if (n < 1)
        return;
    Grow(n, 0);
    m_Entries[n] = CBioParents();
    ++m_Changes;
}

void CBioPedigree::SetParents(int n, int sire, int dam)
{
    if (Exists(n))
        m_Entries[n] = CBioParents{sire, dam};
    ++m_Changes;
}

void CBioPedigree::ClearParents(int n)
{
    if (Exists(n))
        m_Entries[n] = CBioParents();
    ++m_Changes;
}

int CBioPedigree::AppendIndividual(int sire, int dam)
{
    const int n = m_Highest + 1;
    Grow(n, 0);
    m_Entries[n] = CBioParents{sire, dam};
    ++m_Changes;
    return n;
}

bool CBioPedigree::LongestLines(std::vector<int> &depth, std::vector<int> *ordered, CBioStepCounter *counter) const
{
    bool stopped = false;
    // Without a counter there is nothing to stop the work, so it always runs to the end.
    const auto count = [&stopped, counter] { stopped = counter && counter->Count(); };
    const int n = m_Highest;
    std::vector<int> queue;
    std::vector<int> &taken = ordered ? *ordered : queue;
    try {
        // The offspring of each individual, in one array: those of id lie from
        // first[id] up to first[id + 1]. Counted, summed up to their ends, then
        // placed from the ends down.
        std::vector<int> first(size_t(n) + 2, 0);
        std::vector<int> pending(size_t(n) + 1, 0);
        for (int id = 1; id <= n && !stopped; ++id) {
            const CBioParents parents = ParentsOf(id);
            for (const int parent : {parents.sire, parents.dam}) {
                if (parent != 0) {
                    // first[parent] counts children and pending[id] counts known parents. A child
                    // whose sire and dam are the same animal counts twice in both, so the two
                    // counts stay in step.
                    ++first[size_t(parent)];
                    ++pending[size_t(id)];
                }
            }
            count();
        }
        // For example, if parent 1 has 2 children and parent 2 has 1, the prefix sums give
        // first[1] = 2 and first[2] = 3. Placing then brings them down to 0 and 2, and first[n +
        // 1] stays the total.
        for (int id = 1; id <= n + 1; ++id)
            first[size_t(id)] += first[size_t(id) - 1];
        std::vector<int> offspring(static_cast<size_t>(first[size_t(n) + 1]));
        // Ids are placed from the highest down, so each parent's offspring end up in ascending id
        // order.
        for (int id = n; id >= 1 && !stopped; --id) {
            const CBioParents parents = ParentsOf(id);
            for (const int parent : {parents.sire, parents.dam}) {
                if (parent != 0)
                    offspring[size_t(--first[size_t(parent)])] = id;
            }
            count();
        }

        // An individual is taken once both its parents are; one in a loop, or
        // below one, never is.
        depth.assign(size_t(n) + 1, -1);
        taken.clear();
        taken.reserve(size_t(n));
        for (int id = 1; id <= n; ++id) {
            // Founders have no known parents, so they are taken first.
            if (pending[size_t(id)] == 0)
                taken.push_back(id);
        }
        // taken grows while it is read: each individual taken may release offspring behind it.
        for (size_t at = 0; at < taken.size() && !stopped; ++at) {
            const int id = taken[at];
            const CBioParents parents = ParentsOf(id);
            // A founder gets max(-1, -1) + 1 = 0. Every parent is taken before its child, so its
            // depth is already set.
            depth[size_t(id)] = 1
                + std::max(parents.sire ? depth[size_t(parents.sire)] : -1,
                           parents.dam ? depth[size_t(parents.dam)] : -1);
            for (int k = first[size_t(id)]; k < first[size_t(id) + 1]; ++k) {
                if (--pending[size_t(offspring[size_t(k)])] == 0)
                    taken.push_back(offspring[size_t(k)]);
            }
            count();
        }
    } catch (const std::bad_alloc &) {
        stopped = true;
    }
    if (stopped) {
        depth.clear();
        taken.clear();
        return false;
    }
    return true;
}

CBioParents CBioPedigree::ParentsOf(int n) const
{
    if (!Exists(n))
        return CBioParents();
    CBioParents parents = m_Entries.at(n);
    if (parents.sire < 0 || parents.sire > m_Highest)
        parents.sire = 0;
    if (parents.dam < 0 || parents.dam > m_Highest)
        parents.dam = 0;
    return parents;
}

bool CBioPedigree::CollectAncestors(int limit, int sireId, int damId, QVector<CBioAncestorOccurrences> *occurrences,
                                    QVector<int> *ids, QVector<int> *table) const
{
    QVector<int> ownTable;
    try {
        if (!table)
            table = &ownTable;
        // The table is only grown, never cleared here. CWindowedNumbering resets just the entries
        // near the ids it meets.
        if (table->size() < qsizetype(m_Highest) + 1)
            table->resize(qsizetype(m_Highest) + 1);
    } catch (const std::bad_alloc &) {
        return false;
    }
    CWindowedNumbering numbering(*table, m_Highest);
    return BioWalkAncestors(*this, limit, sireId, damId, numbering, occurrences, ids);
}

bool CBioPedigree::BuildOrdered(CBioSubPedigree &ordered, const CBioPedigree &source, const QVector<int> &ids,
                                QVector<int> &marks, QVector<int> *loopPath)
{
    if (loopPath)
        loopPath->clear();
    std::vector<quint8> colours;
    try {
        ordered.pedigree.Clear();
        const qsizetype size = qsizetype(source.Highest()) + 1;
        if (marks.size() < size)
            marks.resize(size);
        // Every entry is zeroed, including any beyond the source's size when marks is longer.
        marks.fill(0);
        for (int id : ids) {
            // An id outside the source is left unmarked but is still passed on in ids.
            if (id > 0 && id < size)
                marks[id] = id;
        }
        colours.assign(size_t(size), 0);
        ordered.idToPosition = QVector<int>(size);
    } catch (const std::bad_alloc &) {
        return false;
    }
    CPlainMarks plainMarks(marks, colours, ordered.idToPosition);
    return BioOrderAncestry(source, ids, plainMarks, ordered, loopPath);
}
