#include "biolimitedinbreeding.h"

#include "bioancestorlistarena.h"
#include "bioinbreedingcoefficients.h"
#include "biolimitedinbreedingworker.h"
#include "biostepcounter.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// Below this many families one core finishes sooner than several start.
constexpr qsizetype kLimitedInbreedingFamiliesPerThread = 2000;
// Families handed to a thread at a time.
constexpr int kLimitedInbreedingBatch = 16;
// A family's state while the pass runs: not done yet, done, or not done with a
// thread waiting for it. Only a family that someone waits for is notified: the
// library's wait and notify take a lock shared by all threads, and a family
// is nearly always done long before its offspring's families look.
constexpr quint8 kLimitedInbreedingPending = 0;
constexpr quint8 kLimitedInbreedingDone = 1;
constexpr quint8 kLimitedInbreedingAwaited = 2;
// Ancestor lists are kept up to this limit: the lines to an ancestor then fit in
// 32 bits.
constexpr int kLimitedInbreedingDeepestListed = 24;
// The one line from a parent to itself.
constexpr quint32 kLimitedInbreedingSelfLines[1] = {1};

// The threads computing families, which the calling thread waits for in slices,
// telling its step between them.
class CLimitedInbreedingWorkers
{
public:
    // Before a thread starts.
    void Start()
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        ++m_Running;
    }
    // On a thread that is done, or in its place when it could not start.
    void Finish()
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        --m_Running;
        m_Changed.notify_all();
    }
    // Returns once every thread is done, calling `between` at least once a slice meanwhile.
    template <class TBetween>
    void AwaitAll(const TBetween &between)
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        while (!m_Changed.wait_for(lock, kBioStepSilenceLimit, [this] { return m_Running == 0; })) {
            lock.unlock();
            between();
            lock.lock();
        }
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    int m_Running = 0;
};

} // namespace

CBioLimitedInbreeding::CBioLimitedInbreeding(const CBioPedigree &pedigree, int generations,
                                             const std::vector<int> &depth, const std::vector<int> &ordered,
                                             const std::vector<int> &shallowPosition,
                                             const std::vector<double> &shallowCoefficients,
                                             size_t listEntriesPerAnimal)
    : m_Pedigree(pedigree)
    , m_Generations(generations)
    , m_Depth(depth)
    , m_Ordered(ordered)
    , m_ShallowPosition(shallowPosition)
    , m_ShallowCoefficients(shallowCoefficients)
    , m_ListEntriesPerAnimal(listEntriesPerAnimal)
{
}

CBioLimitedInbreeding::~CBioLimitedInbreeding() = default;

int CBioLimitedInbreeding::DefaultThreads(qsizetype families)
{
    // The cores this process may run on, as its affinity allows.
    const int cores = std::max(1, QThread::idealThreadCount());
    return int(std::clamp<qsizetype>(families / kLimitedInbreedingFamiliesPerThread, 1, cores));
}

bool CBioLimitedInbreeding::PlanFamilies(const TStep &step)
{
    const int n = m_Pedigree.Highest();
    const size_t size = size_t(n) + 1;
    const auto bothParents = [this](int id) {
        const SAnimal &animal = m_Animals[size_t(id)];
        return animal.sire != 0 && animal.dam != 0;
    };
    try {
        m_Animals.assign(size, SAnimal());
        for (const int id : m_Ordered) {
            const CBioParents parents = m_Pedigree.ParentsOf(id);
            m_Animals[size_t(id)] = SAnimal {parents.sire, parents.dam, m_Depth[size_t(id)], 0};
        }
        // Full siblings by sire, then by dam within each sire's offspring.
        std::vector<int> first(size + 1, 0);
        std::vector<char> hasOffspring(size, 0);
        for (const int id : m_Ordered) {
            const SAnimal &parents = m_Animals[size_t(id)];
            hasOffspring[size_t(parents.sire)] = 1;
            hasOffspring[size_t(parents.dam)] = 1;
            if (parents.sire != 0 && parents.dam != 0)
                ++first[size_t(parents.sire) + 1];
        }
        for (size_t s = 1; s <= size; ++s)
            first[s] += first[s - 1];
        std::vector<int> bySire(static_cast<size_t>(first[size]));
        // Each sweep over the animals, or over those with both parents, counts.
        CBioStepCounter counter(step, 4 * qsizetype(m_Ordered.size()) + 4 * qsizetype(bySire.size()),
                                kBioSweepUnitsPerStep);
        if (counter.Start())
            return false;
        for (const int id : m_Ordered) {
            if (bothParents(id))
                bySire[size_t(first[size_t(m_Animals[size_t(id)].sire)]++)] = id;
            if (counter.Count())
                return false;
        }
        m_Family.assign(size, 0);
        std::vector<int> &family = m_Family;
        std::vector<int> damSire(size, 0);
        std::vector<int> damFamily(size, 0);
        for (const int id : bySire) {
            const SAnimal &parents = m_Animals[size_t(id)];
            if (damSire[size_t(parents.dam)] != parents.sire) {
                damSire[size_t(parents.dam)] = parents.sire;
                damFamily[size_t(parents.dam)] = id;
            }
            family[size_t(id)] = damFamily[size_t(parents.dam)];
            if (counter.Count())
                return false;
        }

        // A family needs its coefficients at the limits its descendants meet it
        // with, below its depth (at its depth and beyond it keeps its whole
        // ancestry), and its own at the whole limit when it is deeper.
        m_Limits.assign(size, 0);
        std::vector<char> own(size, 0);
        std::vector<char> parents(size, 0);
        for (const int id : bySire) {
            const size_t first = size_t(family[size_t(id)]);
            if (hasOffspring[size_t(id)]) {
                parents[first] = 1;
                m_Limits[first] = quint8(std::min(m_Depth[size_t(id)] - 1, m_Generations - 1));
            }
            if (m_Depth[size_t(id)] > m_Generations)
                own[first] = 1;
            if (counter.Count())
                return false;
        }
        // Each family's coefficients start with 0 at limit 0. An animal with an
        // unknown parent is not inbred at any limit: it reads the zeros in front.
        m_Start.assign(size, 0);
        m_FamiliesByDepth.clear();
        size_t resultCount = size_t(m_Generations) + 1;
        for (const int id : m_Ordered) {
            if (counter.Count())
                return false;
            if (!bothParents(id) || family[size_t(id)] != id)
                continue;
            // A family of parents that are founders needs no work, but its
            // offspring read its coefficient: a parent mated with itself inbreeds
            // them.
            const bool work = m_Limits[size_t(id)] != 0 || own[size_t(id)];
            if (!work && !parents[size_t(id)])
                continue;
            m_Start[size_t(id)] = resultCount;
            // Its own coefficient at the limit, or over its whole ancestry.
            resultCount += 2 + size_t(m_Limits[size_t(id)]);
            if (!work)
                continue;
            const size_t depth = size_t(m_Depth[size_t(id)]);
            if (m_FamiliesByDepth.size() <= depth)
                m_FamiliesByDepth.resize(depth + 1);
            m_FamiliesByDepth[depth].push_back(id);
        }
        for (const int id : bySire) {
            const size_t first = size_t(family[size_t(id)]);
            m_Start[size_t(id)] = m_Start[first];
            m_Limits[size_t(id)] = m_Limits[first];
            if (counter.Count())
                return false;
        }
        if (resultCount > std::numeric_limits<quint32>::max())
            return false;
        m_Coefficients.assign(resultCount, CBioLimitedInbreedingWorker::kLeftToDescendants);
        std::fill_n(m_Coefficients.begin(), m_Generations + 1, 0.0);
        for (const int id : m_Ordered) {
            if (m_Start[size_t(id)] != 0 && family[size_t(id)] == id)
                m_Coefficients[m_Start[size_t(id)]] = 0.0;
            if (counter.Count())
                return false;
        }
        for (const int id : bySire) {
            m_Animals[size_t(id)].start = quint32(m_Start[size_t(id)]);
            if (counter.Count())
                return false;
        }

        // An ancestry laid out in generations: each known parent one generation
        // above its offspring, all the way up. Every line to an ancestor is then
        // as long as any other, so no cut crosses generations. A parent deeper
        // than one generation needs a list of its own, so both its parents.
        std::vector<char> layered(size, 0);
        for (const int id : m_Ordered) {
            const SAnimal &animal = m_Animals[size_t(id)];
            const auto above = [&](int parent) {
                return parent == 0 || (layered[size_t(parent)] && m_Depth[size_t(parent)] == animal.depth - 1);
            };
            layered[size_t(id)] = above(animal.sire) && above(animal.dam);
            if (counter.Count())
                return false;
        }
        m_MergesLists.assign(size, 0);
        if (m_Generations <= kLimitedInbreedingDeepestListed) {
            for (const std::vector<int> &layer : m_FamiliesByDepth) {
                for (const int id : layer) {
                    const SAnimal &animal = m_Animals[size_t(id)];
                    const auto listed = [&](int parent) {
                        return m_Animals[size_t(parent)].depth < 2 || family[size_t(parent)] != 0;
                    };
                    m_MergesLists[size_t(id)] = layered[size_t(id)] && listed(animal.sire) && listed(animal.dam);
                }
            }
        }
        counter.Finish();
    } catch (const std::bad_alloc &) {
        return false;
    }
    m_Planned = true;
    return true;
}

void CBioLimitedInbreeding::SetWholeAncestryCoefficients()
{
    // A family within the limit keeps its whole ancestry from a limit of its
    // depth up: the slot after its limits.
    for (const int id : m_Ordered) {
        const size_t start = m_Start[size_t(id)];
        const int depth = m_Depth[size_t(id)];
        if (start != 0 && m_Family[size_t(id)] == id && depth <= m_Generations)
            m_Coefficients[start + size_t(depth)] = m_ShallowCoefficients[size_t(m_ShallowPosition[size_t(id)])];
    }
}

bool CBioLimitedInbreeding::ComputeFamily(CBioLimitedInbreedingWorker &worker, int first)
{
    const SAnimal &parents = m_Animals[size_t(first)];
    const int limits = m_Limits[size_t(first)];
    const int deepest = DeepestOf(first);
    double *results = &m_Coefficients[m_Start[size_t(first)]];

    if (m_MergesLists[size_t(first)]) {
        bool merged = false;
        const bool done = MergeParentLists(worker, first, deepest, merged);
        ReleaseParentLists(first);
        if (!done)
            return false;
        if (merged) {
            bool known = true;
            for (int level = 1; level <= deepest && known; ++level) {
                if (level > limits && level < deepest)
                    continue;
                double &result = results[level <= limits ? level : limits + 1];
                result = CommonAncestorsCoefficient(worker, level);
                known = !std::isnan(result);
            }
            // An ancestor's coefficient left to its descendants: only the walk
            // of the cut can compute it inside.
            if (known)
                return true;
        }
    }

    // The cut at the deepest limit, generation by generation: the cut at a lower
    // limit is the part of it up to that generation.
    std::vector<int> &ids = worker.ids;
    std::vector<int> &generation = worker.generation;
    size_t &count = worker.count;
    count = 0;
    const SAnimal *animals = m_Animals.data();
    int *place = worker.place.data();
    // Inlined: it runs once or twice for every animal of every cut.
    const auto join = [&](int id, int at) __attribute__((always_inline))
    {
        if (const int known = worker.PlaceOf(id); known >= 0)
            return known;
        if (count == ids.size())
            worker.Grow(2 * count);
        place[size_t(id)] = int(count);
        ids[count] = id;
        generation[count] = at;
        return int(count++);
    };
    // A link from an animal to a parent no further than itself crosses the
    // generations: every cut holding the animal takes the general way.
    int crossing = deepest + 1;
    try {
        join(parents.sire, 1);
        join(parents.dam, 1);
        for (size_t at = 0; at < count; ++at) {
            // The walk meets its animals at random: ask ahead for the records of
            // those it reaches next, and for the places of their parents.
            constexpr size_t kAhead = 8;
            if (at + kAhead < count)
                __builtin_prefetch(&animals[size_t(ids[at + kAhead])]);
            if (at + kAhead / 2 < count) {
                const SAnimal &soon = animals[size_t(ids[at + kAhead / 2])];
                __builtin_prefetch(&place[size_t(soon.sire)]);
                __builtin_prefetch(&place[size_t(soon.dam)]);
            }
            const SAnimal &above = animals[size_t(ids[at])];
            // The parents' places: joined below the deepest generation, looked for
            // at it.
            int places[2] = {-1, -1};
            if (generation[at] < deepest) {
                if (above.sire != 0)
                    places[0] = join(above.sire, generation[at] + 1);
                if (above.dam != 0)
                    places[1] = join(above.dam, generation[at] + 1);
                // Its coefficients are read by the passes below the deepest.
                __builtin_prefetch(&m_Coefficients[above.start]);
            } else {
                places[0] = above.sire != 0 ? worker.PlaceOf(above.sire) : -1;
                places[1] = above.dam != 0 ? worker.PlaceOf(above.dam) : -1;
            }
            for (const int local : places) {
                if (local >= 0 && generation[size_t(local)] <= generation[at])
                    crossing = std::min(crossing, generation[at]);
            }
            worker.sire[at] = places[0];
            worker.dam[at] = places[1];
            worker.coefficients[at] = &m_Coefficients[above.start];
            worker.depth[at] = above.depth;
        }
    } catch (const std::bad_alloc &) {
        return false;
    }
    const int sirePlace = worker.PlaceOf(parents.sire);
    const int damPlace = worker.PlaceOf(parents.dam);
    if (crossing > 1 && !worker.GatherWalkedCommonAncestors(std::min(crossing - 1, deepest), sirePlace, damPlace))
        return false;

    for (int level = 1; level <= deepest; ++level) {
        if (level > limits && level < deepest)
            continue;
        double &result = results[level <= limits ? level : limits + 1];
        if (level >= crossing) {
            // Left for the descendants to compute inside their own cuts: with
            // links across generations, they seldom keep this cut whole.
            if (level <= limits)
                continue;
            if (!worker.CrossingCutCoefficient(m_Depth, m_Generations, level, sirePlace, damPlace, result))
                return false;
            continue;
        }
        result = CommonAncestorsCoefficient(worker, level);
        if (std::isnan(result)
            && !worker.CrossingCutCoefficient(m_Depth, m_Generations, level, sirePlace, damPlace, result))
            return false;
    }
    return true;
}

bool CBioLimitedInbreeding::MergeParentLists(CBioLimitedInbreedingWorker &worker, int first, int deepest, bool &merged)
{
    merged = false;
    const SAnimal &family = m_Animals[size_t(first)];
    const int parentIds[2] = {family.sire, family.dam};
    // Each parent's ancestors at distance 0 up to `deepest` - 1: itself, then
    // its family's list. No cut reaches the founders, a family's whole depth
    // above it: a parent one generation deep needs nothing beyond itself.
    const quint32 *lists[2] = {nullptr, nullptr};
    for (int side = 0; side < 2; ++side) {
        const int parent = parentIds[side];
        worker.self[side] = quint32(parent);
        if (deepest < 2 || m_Animals[size_t(parent)].depth < 2)
            continue;
        lists[side] = m_Lists[size_t(m_Family[size_t(parent)])];
        if (!lists[side])
            return true;
    }
    const auto runOf = [&](int side, int distance) {
        if (distance == 0)
            return CBioAncestorListArena::SRun {&worker.self[side], kLimitedInbreedingSelfLines, 1};
        return lists[side] ? CBioAncestorListArena::Run(lists[side], distance) : CBioAncestorListArena::SRun {};
    };

    // The family's own list, where its offspring's families read it: their
    // cuts reach no further than the limit less one generation, nor to the
    // founders.
    int kept = m_ListReaders[size_t(first)] > 0 ? std::min(family.depth - 1, m_Generations - 1) : 0;
    size_t capacity = 0;
    for (int generation = 1; generation <= kept; ++generation)
        capacity += runOf(0, generation - 1).size + runOf(1, generation - 1).size;
    quint32 *list = nullptr;
    if (kept > 0) {
        if (m_ListEntries.fetch_add(capacity, std::memory_order_relaxed) + capacity <= m_ListBudget
            && capacity <= std::numeric_limits<quint32>::max())
            list = m_ListArena->Cut(worker.lists, kept, capacity);
        if (!list) {
            m_ListEntries.fetch_sub(capacity, std::memory_order_relaxed);
            kept = 0;
        }
    }

    // Each generation of the family's cut is the parents' ancestors one
    // generation nearer to them: the sire's, then those of the dam's not among
    // them. An id on both sides is a common ancestor. The places by id find
    // them without a search; a stale place fails the test against the run.
    std::vector<CBioLimitedInbreedingWorker::SCommon> &common = worker.common;
    common.clear();
    quint32 *keptIds = list ? list + CBioAncestorListArena::kListHeader + kept : nullptr;
    quint32 *keptLines = list ? keptIds + capacity : nullptr;
    int *place = worker.place.data();
    size_t out = 0;
    try {
        for (int generation = 1; generation <= std::max(deepest, kept); ++generation) {
            const CBioAncestorListArena::SRun a = runOf(0, generation - 1);
            const CBioAncestorListArena::SRun b = runOf(1, generation - 1);
            for (size_t i = 0; i < a.size; ++i)
                place[a.ids[i]] = int(i);
            const auto onSireSide = [&](quint32 id) {
                const size_t at = size_t(place[id]);
                return at < a.size && a.ids[at] == id ? at : a.size;
            };
            if (generation > kept) {
                for (size_t j = 0; j < b.size; ++j) {
                    const quint32 id = b.ids[j];
                    if (const size_t i = onSireSide(id); i < a.size)
                        common.push_back({int(id), generation, double(a.lines[i]), double(b.lines[j])});
                }
                continue;
            }
            quint32 *ids = keptIds + out;
            quint32 *lines = keptLines + out;
            std::copy_n(a.ids, a.size, ids);
            std::copy_n(a.lines, a.size, lines);
            size_t o = a.size;
            for (size_t j = 0; j < b.size; ++j) {
                const quint32 id = b.ids[j];
                if (const size_t i = onSireSide(id); i < a.size) {
                    if (generation <= deepest)
                        common.push_back({int(id), generation, double(a.lines[i]), double(b.lines[j])});
                    lines[i] += b.lines[j];
                    continue;
                }
                ids[o] = id;
                lines[o++] = b.lines[j];
            }
            out += o;
            list[CBioAncestorListArena::kListHeader - 1 + size_t(generation)] = quint32(out);
        }
    } catch (const std::bad_alloc &) {
        if (list)
            m_ListArena->Free(list);
        m_ListEntries.fetch_sub(capacity, std::memory_order_relaxed);
        return false;
    }
    // Summed as a walk sums them.
    std::sort(common.begin(), common.end(), CBioLimitedInbreedingWorker::SCommon::Before);
    if (list)
        m_Lists[size_t(first)] = list;
    merged = true;
    return true;
}

void CBioLimitedInbreeding::ReleaseParentLists(int first)
{
    const SAnimal &family = m_Animals[size_t(first)];
    if (DeepestOf(first) < 2)
        return;
    for (const int parent : {family.sire, family.dam}) {
        if (m_Animals[size_t(parent)].depth < 2)
            continue;
        const size_t above = size_t(m_Family[size_t(parent)]);
        // The last reader lets it go; the others' reads come before its count.
        if (std::atomic_ref<int>(m_ListReaders[above]).fetch_sub(1, std::memory_order_acq_rel) == 1) {
            if (const quint32 *list = std::exchange(m_Lists[above], nullptr)) {
                m_ListEntries.fetch_sub(size_t(list[1]), std::memory_order_relaxed);
                m_ListArena->Free(list);
            }
        }
    }
}

double CBioLimitedInbreeding::CommonAncestorsCoefficient(const CBioLimitedInbreedingWorker &worker, int level) const
{
    // A = L D L' over the common ancestors only: a parent's row of L holds, for
    // each ancestor, its lines halved every generation.
    double sum = 0.0;
    for (const CBioLimitedInbreedingWorker::SCommon &ancestor : worker.common) {
        if (ancestor.generation > level)
            break;
        // At the level itself its parents are cut off; one generation below,
        // they are there without parents of their own.
        double mendelian = 1.0;
        if (ancestor.generation < level) {
            const SAnimal &animal = m_Animals[size_t(ancestor.id)];
            const int limit = level - ancestor.generation - 1;
            const auto known = [&](int parent) {
                if (parent == 0)
                    return -1.0;
                if (limit == 0)
                    return 0.0;
                const SAnimal &above = m_Animals[size_t(parent)];
                return m_Coefficients[above.start + size_t(std::min(limit, above.depth))];
            };
            mendelian = 0.5 - 0.25 * (known(animal.sire) + known(animal.dam));
        }
        sum += ancestor.sireLines * ancestor.damLines * worker.quarter[size_t(ancestor.generation)] * mendelian;
    }
    return 0.5 * sum;
}

bool CBioLimitedInbreeding::Compute(int threads, const TStep &step)
{
    if (!m_Planned && !PlanFamilies(step))
        return false;
    SetWholeAncestryCoefficients();
    qsizetype families = 0;
    for (const std::vector<int> &layer : m_FamiliesByDepth)
        families += qsizetype(layer.size());
    if (threads <= 0)
        threads = DefaultThreads(families);

    std::vector<std::unique_ptr<CBioLimitedInbreedingWorker>> workers;
    try {
        for (int t = 0; t < threads; ++t)
            workers.push_back(std::make_unique<CBioLimitedInbreedingWorker>());
        // Each list is kept until the last family that merges it is done.
        m_ListReaders.assign(m_Family.size(), 0);
        m_Lists.assign(m_Family.size(), nullptr);
        m_ListArena = std::make_unique<CBioAncestorListArena>();
        for (const std::vector<int> &layer : m_FamiliesByDepth) {
            for (const int first : layer) {
                if (!m_MergesLists[size_t(first)] || DeepestOf(first) < 2)
                    continue;
                const SAnimal &animal = m_Animals[size_t(first)];
                for (const int parent : {animal.sire, animal.dam}) {
                    if (m_Animals[size_t(parent)].depth >= 2)
                        ++m_ListReaders[size_t(m_Family[size_t(parent)])];
                }
            }
        }
    } catch (const std::bad_alloc &) {
        return false;
    }
    m_ListBudget = m_ListEntriesPerAnimal * m_Family.size();
    m_ListArena->SetBlockWords(std::clamp(2 * m_ListBudget / 16, CBioAncestorListArena::kSmallestBlockWords,
                                          CBioAncestorListArena::kBlockWords));
    m_ListEntries.store(0, std::memory_order_relaxed);

    // The families by depth, taken in batches by whichever thread is free. A
    // family waits only for its parents' families, not for a whole depth: a
    // thread the system holds back delays only the families below its own.
    std::vector<int> queue;
    std::vector<std::atomic<quint8>> done;
    try {
        queue.reserve(size_t(families));
        for (const std::vector<int> &layer : m_FamiliesByDepth)
            queue.insert(queue.end(), layer.begin(), layer.end());
        done = std::vector<std::atomic<quint8>>(m_Family.size());
    } catch (const std::bad_alloc &) {
        return false;
    }
    for (std::atomic<quint8> &flag : done)
        flag.store(kLimitedInbreedingDone, std::memory_order_relaxed);
    for (const int first : queue)
        done[size_t(first)].store(kLimitedInbreedingPending, std::memory_order_relaxed);
    // The calling thread alone tells the step.
    const qsizetype total = qsizetype(queue.size());
    CBioStepRepeater told(step);
    if (told.Tell(0, total))
        return false;
    std::atomic<size_t> next {0};
    // The families computed so far, counted a batch at a time.
    std::atomic<size_t> computed {0};
    // Asked to stop: the families left are passed over, but still marked done,
    // so that no thread waits for them.
    std::atomic<bool> stop {false};
    // The family whose coefficients a cut through this parent reads first. A
    // parent with one known parent has no family of its own, but the cut goes
    // on to the ancestors beyond it: their nearest family up the line, within
    // the limit a cut reaches.
    const auto familyOf = [this](int id) {
        for (int step = 0; id > 0 && m_Family[size_t(id)] == 0 && step < m_Generations; ++step) {
            const SAnimal &animal = m_Animals[size_t(id)];
            id = animal.sire > 0 ? animal.sire : animal.dam;
        }
        return id > 0 ? m_Family[size_t(id)] : 0;
    };
    const auto computeBatch = [&](CBioLimitedInbreedingWorker &worker, size_t from, size_t to) {
        for (size_t at = from; at < to; ++at) {
            const int first = queue[at];
            const SAnimal &animal = m_Animals[size_t(first)];
            for (const int parent : {animal.sire, animal.dam}) {
                std::atomic<quint8> &parentDone = done[size_t(familyOf(parent))];
                quint8 state = parentDone.load(std::memory_order_acquire);
                while (state != kLimitedInbreedingDone) {
                    // Says it waits before it sleeps, so that the family's end wakes it.
                    if (state == kLimitedInbreedingPending
                        && !parentDone.compare_exchange_weak(state, kLimitedInbreedingAwaited,
                                                             std::memory_order_acquire))
                        continue;
                    parentDone.wait(kLimitedInbreedingAwaited, std::memory_order_acquire);
                    state = parentDone.load(std::memory_order_acquire);
                }
            }
            if (!worker.failed && !stop.load(std::memory_order_relaxed))
                worker.failed = !ComputeFamily(worker, first);
            // Marked also after a failure, so that no thread waits for ever.
            if (done[size_t(first)].exchange(kLimitedInbreedingDone, std::memory_order_acq_rel)
                == kLimitedInbreedingAwaited)
                done[size_t(first)].notify_all();
        }
        computed.fetch_add(to - from, std::memory_order_relaxed);
    };
    // The families in order of depth, taken in batches by whichever thread is
    // free. `between` runs after each batch.
    const auto work = [&](CBioLimitedInbreedingWorker &worker, const auto &between) {
        // Each thread makes its own room while the others start. One that cannot
        // leaves the families to the others.
        const bool ready = worker.Prepare(m_Pedigree.Highest(), m_Generations);
        worker.failed = !ready;
        while (ready) {
            const size_t from = next.fetch_add(kLimitedInbreedingBatch, std::memory_order_relaxed);
            if (from >= queue.size())
                break;
            computeBatch(worker, from, std::min(queue.size(), from + kLimitedInbreedingBatch));
            between();
        }
    };
    // On the calling thread: the step is told of each kFamiliesPerStep families
    // done, and told again while nothing more is; a stop it asks for before
    // the end passes the families left over.
    qsizetype reported = 0;
    const auto report = [&] {
        const qsizetype now = qsizetype(computed.load(std::memory_order_relaxed));
        while (reported + kFamiliesPerStep <= now && reported + kFamiliesPerStep < total) {
            reported += kFamiliesPerStep;
            if (!stop.load(std::memory_order_relaxed) && told.Tell(reported, total))
                stop.store(true, std::memory_order_relaxed);
        }
        if (told.Repeat() && now < total)
            stop.store(true, std::memory_order_relaxed);
    };
    // With several threads the calling one computes nothing: it waits for the
    // others in slices and tells the step between them, so that its progress
    // keeps answering however long the system holds another thread back.
    CLimitedInbreedingWorkers running;
    std::vector<std::thread> started;
    if (threads > 1) {
        started.reserve(size_t(threads));
        for (int t = 0; t < threads; ++t) {
            try {
                running.Start();
                started.emplace_back([&, t] {
                    work(*workers[size_t(t)], [] {});
                    running.Finish();
                });
            } catch (const std::system_error &) {
                running.Finish();
                break;
            }
        }
    }
    if (started.empty())
        work(*workers[0], report);
    else
        running.AwaitAll(report);
    for (std::thread &thread : started)
        thread.join();
    // The families done since the last slice.
    report();
    if (stop.load(std::memory_order_relaxed))
        return false;
    // A stop asked now comes too late to matter.
    (void)told.Tell(total, total);
    // Lists left by a family that failed, or read by none.
    m_Lists = std::vector<quint32 *>();
    m_ListReaders = std::vector<int>();
    m_ListArena.reset();
    return std::none_of(workers.begin(), workers.end(), [](const auto &worker) { return worker->failed; });
}
