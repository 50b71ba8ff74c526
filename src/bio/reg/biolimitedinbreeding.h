#pragma once

#include "bioinbreedingcoefficients.h"
#include "biopedigree.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class CBioAncestorListArena;
struct CBioLimitedInbreedingWorker;

// The coefficients of inbreeding at a generation limit of every animal of a
// pedigree whose ancestry reaches beyond the limit, computed together so that
// animals share their ancestors' work.
//
// An animal's coefficient at limit k is its coefficient in the pedigree cut to
// its ancestors within k generations (with every parent link among them).
// Inside that cut an ancestor C met at generation g keeps exactly its own
// ancestors within k - g generations whenever every parent link of the cut runs
// from one generation to the next: then its coefficient there is its own
// coefficient at limit k - g, worked out once for all its descendants. So each
// family (full siblings) is computed at every limit its offspring need,
// ancestors first, and each computation is a sum over the ancestors its parents
// share instead of a whole calculation: half the sum, over the common ancestors
// within k generations, of the product of the numbers of lines from each
// parent, a quarter for every generation, and the ancestor's Mendelian variance
// in the cut. A cut whose links skip a generation (a mating across generations
// within the limit) finds which ancestors may keep more than that (a line
// longer than the limit leaves them, and a coefficient that differs at the two
// limits) and computes those inside the cut, one pass each, or all of it with
// the engine when they are many; such a family leaves its own coefficients at
// the limits its cut crosses generations to its descendants' cuts. A family
// needs only its ancestors' families done, so the cores take the families in
// order of depth, each waiting, when at all, for its parents' families.
//
// A family whose whole ancestry is laid out in generations (each parent one
// generation above its offspring) finds those ancestors by merging its parents'
// families' ancestor lists, generation by generation, instead of walking its
// cut, and keeps its own list for its offspring's families until the last of
// them has read it. Either way the sum runs by generation and id, so the value
// does not depend on which way a family took.
class CBioLimitedInbreeding
{
public:
    // The ancestors the families' lists may hold at once, per animal of the
    // pedigree, unless told otherwise.
    static constexpr size_t kListEntriesPerAnimal = 32;

    // `depth` by id: the longest line of ancestors (0 for a founder, -1 below a
    // loop); `ordered`: the loop-free ids, each after its parents; the
    // coefficient over the whole ancestry of every loop-free animal no deeper
    // than the limit is `shallowCoefficients[shallowPosition[id]]`. All must stay
    // unchanged while the object is in use. Past `listEntriesPerAnimal`,
    // families walk their cuts instead of merging lists.
    CBioLimitedInbreeding(const CBioPedigree &pedigree, int generations, const std::vector<int> &depth,
                          const std::vector<int> &ordered, const std::vector<int> &shallowPosition,
                          const std::vector<double> &shallowCoefficients,
                          size_t listEntriesPerAnimal = kListEntriesPerAnimal);
    ~CBioLimitedInbreeding();
    Q_DISABLE_COPY_MOVE(CBioLimitedInbreeding)

    // Groups full siblings, decides each family's limits and where their results
    // go; false when memory runs out. It reads none of the shallow
    // coefficients, which may be computed meanwhile on another thread; Compute
    // plans first when this was not called.
    // Told how many of how many units of the work are done; true asks the work
    // to stop. Compute tells it on the calling thread, PlanFamilies on its own.
    using TStep = TBioInbreedingStep;
    // With a step, told as the sweeps over the animals go; false also when it
    // asked to stop (Compute then plans anew).
    bool PlanFamilies(const TStep &step = {});
    bool Planned() const { return m_Planned; }
    // Families computed between two steps at most.
    static constexpr qsizetype kFamiliesPerStep = 1024;

    // Computes every loop-free animal deeper than the limit, on `threads` threads
    // (0: the machine's cores, one for a small pedigree). False when memory runs
    // out, or when the step asked to stop; the step is told, on the calling
    // thread, of each kFamiliesPerStep families done, and at the end. With more
    // than one thread the calling one only waits, in slices: between them it
    // tells the step, told again what it was last told when nothing more is done.
    [[nodiscard]] bool Compute(int threads, const TStep &step = {});
    // The coefficient of an animal deeper than the limit, after Compute.
    double CoefficientOf(int id) const { return m_Coefficients[m_Start[size_t(id)] + m_Limits[size_t(id)] + 1]; }

    // The threads Compute(0) takes for `families` families needing work.
    static int DefaultThreads(qsizetype families);

private:

    // Puts the shallow coefficients where the families' descendants read them.
    void SetWholeAncestryCoefficients();
    // Computes the family of `first` at every limit it needs.
    bool ComputeFamily(CBioLimitedInbreedingWorker &worker, int first);
    // The deepest limit the family of `first` is computed at.
    int DeepestOf(int first) const
    {
        return m_Depth[size_t(first)] > m_Generations ? m_Generations : int(m_Limits[size_t(first)]);
    }
    // Gathers the family's common ancestors up to `deepest` generations from its
    // parents' families' lists, and keeps its own list where its offspring read
    // it; `merged` stays false where a parent's list is missing. False when
    // memory runs out.
    bool MergeParentLists(CBioLimitedInbreedingWorker &worker, int first, int deepest, bool &merged);
    // Lets go of the parents' families' lists once their last reader is done.
    void ReleaseParentLists(int first);
    // The coefficient of the family's offspring at `level` from the common
    // ancestors the worker gathered; not a number where an ancestor's coefficient
    // was left to its descendants.
    double CommonAncestorsCoefficient(const CBioLimitedInbreedingWorker &worker, int level) const;

    const CBioPedigree &m_Pedigree;
    const int m_Generations;
    const std::vector<int> &m_Depth;
    const std::vector<int> &m_Ordered;
    const std::vector<int> &m_ShallowPosition;
    const std::vector<double> &m_ShallowCoefficients;
    const size_t m_ListEntriesPerAnimal;

    // By id, the same for full siblings: where its family's coefficients at
    // limits 0, 1 ... start in m_Coefficients (not a number where left to the
    // descendants), and up to which limit its descendants need them; its own
    // coefficient at the whole limit, where it needs one, follows them. A family
    // no deeper than the limit has its coefficient over its whole ancestry
    // there instead, so that at limit k it reads the slot min(k, depth).
    std::vector<size_t> m_Start;
    std::vector<quint8> m_Limits;
    std::vector<double> m_Coefficients;
    // By id, what a cut reads of each of its animals, side by side: a cut meets
    // its animals at random over the pedigree, one cache line each.
    struct SAnimal
    {
        int sire = 0;
        int dam = 0;
        int depth = 0;
        quint32 start = 0;
    };
    std::vector<SAnimal> m_Animals;
    // By id, the first of its full siblings (0 without both parents).
    std::vector<int> m_Family;
    // By family, whether its ancestry is laid out in generations, so that it may
    // merge its parents' families' lists.
    std::vector<quint8> m_MergesLists;
    // While Compute runs, by family: how many families have still to read its
    // ancestor list, and the list, cut from the arena's blocks; and the entries
    // all the lists kept may hold, so that memory stays linear in the pedigree.
    std::vector<int> m_ListReaders;
    std::vector<quint32 *> m_Lists;
    std::unique_ptr<CBioAncestorListArena> m_ListArena;
    size_t m_ListBudget = 0;
    std::atomic<size_t> m_ListEntries {0};
    bool m_Planned = false;
    // The families needing work, by depth.
    std::vector<std::vector<int>> m_FamiliesByDepth;
};
