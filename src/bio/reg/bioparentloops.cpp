/*
 * Finds loops in parent links. The (id, sire, dam) triples become a CParentGraph of places. A
 * non-recursive strongly-connected-components pass marks the places that lie in a loop. A
 * breadth-first search from each place not yet named then gives one shortest cycle within its
 * component. The counted overloads share one CBioStepCounter and a stopped flag across reading,
 * placing and the component walk, and any stop returns no loops. Through builds the same graph
 * without counting and searches from one animal with every place allowed.
 */
#include "bioparentloops.h"

#include "bioreg.h"
#include "bioregrecord.h"
#include "biostepcounter.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace {

// The animals as places 0..n-1 in id order with the places of their parents,
// -1 for none: the searches then run over arrays instead of the record table.
struct CParentGraph
{
    // Stops early, leaving `stopped` set, when the counter's step asks.
    CParentGraph(std::vector<CBioParentLoops::SLinks> animals, CBioStepCounter &counter, bool &stopped)
    {
        using SLinks = CBioParentLoops::SLinks;
        // An import and the register give them in id order already.
        const auto byId = [](const SLinks &a, const SLinks &b) { return a.m_Id < b.m_Id; };
        // PlaceOf relies on m_Ids being ascending, both for the subtraction and for lower_bound.
        if (!std::is_sorted(animals.cbegin(), animals.cend(), byId))
            std::sort(animals.begin(), animals.end(), byId);
        m_Ids.reserve(qsizetype(animals.size()));
        for (const SLinks &animal : animals)
            m_Ids.append(animal.m_Id);
        // Ids that fill their range, as a register's mostly do, map to places by
        // subtraction; a binary search would miss the caches at every parent.
        if (!animals.empty()) {
            // For example, 5 animals with ids 10..29 give a range of 20, which is at most 5 * 4,
            // so a dense table of 20 slots is used. With ids 10..30 the range is 21 and places are
            // found by binary search.
            const qint64 range = qint64(m_Ids.back()) - qint64(m_Ids.front()) + 1;
            if (range <= qint64(animals.size()) * 4) {
                m_Dense.assign(size_t(range), -1);
                for (qsizetype i = 0; i < m_Ids.size(); ++i)
                    m_Dense[size_t(m_Ids.at(i) - m_Ids.front())] = int(i);
            }
        }
        // There are two slots per place: the sire at 2i and the dam at 2i + 1. Each holds -1 for
        // an unknown parent or for an id no animal holds.
        m_Parents.assign(animals.size() * 2, -1);
        for (size_t i = 0; i < animals.size() && !stopped; ++i) {
            m_Parents[i * 2] = PlaceOf(animals[i].m_Sire);
            m_Parents[i * 2 + 1] = PlaceOf(animals[i].m_Dam);
            // One unit per animal placed; LoopComponents then adds one per place, which matches
            // the 2 * n or 3 * n totals the callers set.
            stopped = counter.Count();
        }
    }

    int PlaceOf(int id) const
    {
        // Ids below 1 mean "no parent".
        if (id < 1 || m_Ids.isEmpty())
            return -1;
        if (!m_Dense.empty()) {
            const qint64 offset = qint64(id) - qint64(m_Ids.front());
            // A gap inside the dense range holds -1, so an id that is absent reads as no place.
            return offset >= 0 && offset < qint64(m_Dense.size()) ? m_Dense[size_t(offset)] : -1;
        }
        const auto it = std::lower_bound(m_Ids.cbegin(), m_Ids.cend(), id);
        return it != m_Ids.cend() && *it == id ? int(it - m_Ids.cbegin()) : -1;
    }
    int Count() const { return int(m_Ids.size()); }
    int Parent(int place, int which) const { return m_Parents[size_t(place) * 2 + size_t(which)]; }

    // The shortest path up from the place back to itself through places that
    // `allowed` accepts, as record ids; empty when there is none.
    template <class TAllowed>
    QVector<int> CycleFrom(int start, TAllowed allowed) const
    {
        // cameFrom maps each reached place to the child it was reached from. The start is not
        // entered until the cycle closes, which is what lets it be found again as a parent.
        QHash<int, int> cameFrom;
        std::vector<int> queue{start};
        for (size_t next = 0; next < queue.size(); ++next) {
            const int place = queue[next];
            for (int which = 0; which < 2; ++which) {
                const int parent = Parent(place, which);
                // allowed keeps the search inside one loop component, so the path never strays
                // into other ancestors.
                if (parent < 0 || !allowed(parent) || cameFrom.contains(parent))
                    continue;
                cameFrom.insert(parent, place);
                // For example, with A's sire B and B's sire A: the queue starts as [A], B is
                // reached from A, and A is reached from B. The path builds as {A}, then {B, A},
                // then {A, B, A}.
                if (parent == start) {
                    QVector<int> path{m_Ids.at(start)};
                    for (int at = place; at != start; at = cameFrom.value(at))
                        path.prepend(m_Ids.at(at));
                    path.prepend(m_Ids.at(start));
                    return path;
                }
                queue.push_back(parent);
            }
        }
        return {};
    }

    QVector<int> m_Ids;
    std::vector<int> m_Dense;
    std::vector<int> m_Parents;
};

std::vector<CBioParentLoops::SLinks> LinksOf(const CBioReg &reg, CBioStepCounter &counter, bool &stopped)
{
    std::vector<CBioParentLoops::SLinks> animals;
    const QVector<int> ids = reg.GetRecordIds();
    animals.reserve(size_t(ids.size()));
    for (const int id : ids) {
        const CBioRegRecord *record = reg.GetBioRecord(id);
        animals.push_back(CBioParentLoops::SLinks{id, record->m_Sire, record->m_Dam});
        if ((stopped = counter.Count()))
            break;
    }
    return animals;
}

std::vector<CBioParentLoops::SLinks> LinksOf(const CBioReg &reg)
{
    CBioStepCounter uncounted({}, 0);
    bool stopped = false;
    return LinksOf(reg, uncounted, stopped);
}

// Tarjan's strongly connected components, without recursion: a pedigree can be
// as deep as the register is large. Each component's number per place; -1 for
// places in no loop.
std::vector<int> LoopComponents(const CParentGraph &graph, CBioStepCounter &places, bool &stopped)
{
    const int count = graph.Count();
    // index is the discovery order (-1 means not yet reached). low is the smallest index reachable
    // from a place through places still on the stack.
    std::vector<int> index(size_t(count), -1);
    std::vector<int> low(size_t(count), 0);
    std::vector<bool> onStack(size_t(count), false);
    std::vector<int> component(size_t(count), -1);
    std::vector<int> stack;
    struct SFrame
    {
        int m_Place;
        int m_Next;
    };
    // Frames replace the recursion. m_Next says which parent is visited next: 0 for the sire, 1
    // for the dam.
    std::vector<SFrame> frames;
    int counter = 0;
    int components = 0;
    for (int root = 0; root < count && !stopped; ++root) {
        if (index[size_t(root)] >= 0)
            continue;
        frames.push_back(SFrame{root, 0});
        index[size_t(root)] = low[size_t(root)] = counter++;
        // Each place is counted as it is first reached: one walk may reach many.
        if ((stopped = places.Count()))
            return {};
        stack.push_back(root);
        onStack[size_t(root)] = true;
        while (!frames.empty()) {
            SFrame &frame = frames.back();
            const int place = frame.m_Place;
            if (frame.m_Next < 2) {
                const int parent = graph.Parent(place, frame.m_Next++);
                if (parent < 0)
                    continue;
                if (index[size_t(parent)] < 0) {
                    index[size_t(parent)] = low[size_t(parent)] = counter++;
                    if ((stopped = places.Count()))
                        return {};
                    stack.push_back(parent);
                    onStack[size_t(parent)] = true;
                    frames.push_back(SFrame{parent, 0});
                } else if (onStack[size_t(parent)]) {
                    // A parent still on the stack is an ancestor on the current walk, so this
                    // place reaches back into it.
                    low[size_t(place)] = std::min(low[size_t(place)], index[size_t(parent)]);
                }
                continue;
            }
            // Both parents are done, so the frame ends and its low passes down to the child that
            // reached it.
            frames.pop_back();
            if (!frames.empty()) {
                const int child = frames.back().m_Place;
                low[size_t(child)] = std::min(low[size_t(child)], low[size_t(place)]);
            }
            // Only the first place reached in a component has low equal to its index. That place
            // pops the whole component.
            if (low[size_t(place)] != index[size_t(place)])
                continue;
            // A component of one place is a loop only when it is its own parent.
            const bool single = stack.back() == place;
            // For example, an animal recorded as its own sire forms a one-place component that
            // still counts as a loop.
            const bool loop = !single || graph.Parent(place, 0) == place || graph.Parent(place, 1) == place;
            int member = -1;
            do {
                member = stack.back();
                stack.pop_back();
                onStack[size_t(member)] = false;
                if (loop)
                    component[size_t(member)] = components;
            } while (member != place);
            // Only loop components are numbered, so the numbers run from 0 without gaps.
            components += loop ? 1 : 0;
        }
    }
    return component;
}

} // namespace

QList<QVector<int>> CBioParentLoops::FindAll(const CBioReg &reg)
{
    return FindAll(LinksOf(reg));
}

bool CBioParentLoops::FindAll(const CBioReg &reg, const TStep &step, QList<QVector<int>> &loops)
{
    loops.clear();
    // The records read, their parents placed, and the walks from each.
    CBioStepCounter counter(step, 3 * qsizetype(reg.GetRecordCount()), kBioSweepUnitsPerStep);
    bool stopped = counter.Start();
    if (!stopped)
        loops = FindAll(LinksOf(reg, counter, stopped), counter, stopped);
    if (stopped) {
        loops.clear();
        return false;
    }
    counter.Finish();
    return true;
}

QList<QVector<int>> CBioParentLoops::FindAll(std::vector<SLinks> animals)
{
    CBioStepCounter uncounted({}, 0);
    bool stopped = false;
    return FindAll(std::move(animals), uncounted, stopped);
}

bool CBioParentLoops::FindAll(std::vector<SLinks> animals, const TStep &step, QList<QVector<int>> &loops)
{
    loops.clear();
    // The parents placed, and the walks from each.
    CBioStepCounter counter(step, 2 * qsizetype(animals.size()), kBioSweepUnitsPerStep);
    bool stopped = counter.Start();
    if (!stopped)
        loops = FindAll(std::move(animals), counter, stopped);
    if (stopped) {
        loops.clear();
        return false;
    }
    counter.Finish();
    return true;
}

QList<QVector<int>> CBioParentLoops::FindAll(std::vector<SLinks> animals, CBioStepCounter &counter, bool &stopped)
{
    QList<QVector<int>> loops;
    if (stopped)
        return loops;
    const CParentGraph graph(std::move(animals), counter, stopped);
    if (stopped)
        return loops;
    const std::vector<int> component = LoopComponents(graph, counter, stopped);
    if (stopped)
        return loops;
    // A place is named once it lies on a reported path. A place in the same component but off that
    // path starts a search of its own, so one component can yield several loops.
    std::vector<bool> named(component.size(), false);
    for (int place = 0; place < graph.Count(); ++place) {
        const int own = component[size_t(place)];
        if (own < 0 || named[size_t(place)])
            continue;
        const QVector<int> path =
            graph.CycleFrom(place, [&component, own](int other) { return component[size_t(other)] == own; });
        for (const int id : path)
            named[size_t(graph.PlaceOf(id))] = true;
        loops.append(path);
    }
    return loops;
}

QVector<int> CBioParentLoops::Through(const CBioReg &reg, int recordId)
{
    CBioStepCounter uncounted({}, 0);
    bool stopped = false;
    // The search runs with no step to report to, and stopped is not checked before the graph is
    // used.
    const CParentGraph graph(LinksOf(reg), uncounted, stopped);
    const int start = graph.PlaceOf(recordId);
    if (start < 0)
        return {};
    return graph.CycleFrom(start, [](int) { return true; });
}
