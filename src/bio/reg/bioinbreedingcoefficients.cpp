#include "bioinbreedingcoefficients.h"

#include <algorithm>
#include <limits>
#include <new>
#include <vector>

// The arrays of one calculation; all but the order and the parent numbers are
// indexed by parent number.
struct CBioInbreedingWork::SArrays
{
    struct OrderEntry
    {
        int position;
        int sire;
    };

    // All a walk reads and writes of one parent, side by side, so that a visit
    // costs one cache line in a register too large for the caches.
    struct alignas(32) Parent
    {
        int sire = 0;
        int dam = 0;
        double mendelian = 0.0;    // D
        double relationship = 0.0; // L, 0 between uses
        int walk = 0;              // the last walk that reached it
    };

    std::vector<OrderEntry> order;
    std::vector<int> sireStart;   // by sire position, its first place in the order
    std::vector<int> parentNumber; // by position; 0 for nobody's parent
    std::vector<Parent> parents;
    std::vector<int> pending; // a walk's parents still to visit, ~k once k's parents are done
    std::vector<int> backward;
    std::vector<int> forward;
    int walk = 0;
    // With few parents: for each parent number a row of `words` words, the bits
    // of it and all its ancestors.
    std::vector<quint64> ancestors;
    size_t words = 0;

    bool Allocate(int n)
    {
        try {
            const size_t size = size_t(n) + 1;
            order.resize(size);
            sireStart.assign(size + 1, 0);
            parentNumber.assign(size, 0);
            parents.assign(size, Parent());
            backward.reserve(size);
            forward.reserve(size);
        } catch (const std::bad_alloc &) {
            return false;
        }
        walk = 0;
        return true;
    }

    // Fills the ancestor rows of parents 1..count; false when there are too
    // many for rows of bits to be cheap.
    bool MarkAncestors(int count)
    {
        constexpr int kMostParents = 2048;
        words = 0;
        if (count > kMostParents)
            return false;
        words = size_t(count) / 64 + 1;
        ancestors.assign((size_t(count) + 1) * words, 0);
        for (int k = 1; k <= count; ++k) {
            quint64 *row = &ancestors[size_t(k) * words];
            row[size_t(k) >> 6] |= quint64(1) << (k & 63);
            for (const int parent : {parents[k].sire, parents[k].dam}) {
                const quint64 *from = &ancestors[size_t(parent) * words];
                for (size_t w = 0; w < words; ++w)
                    row[w] |= from[w];
            }
        }
        return true;
    }

    // Whether the two parents share an ancestor (or are one another's, or the same).
    bool ParentsShareAncestor(int first, int second) const
    {
        const quint64 *a = &ancestors[size_t(first) * words];
        const quint64 *b = &ancestors[size_t(second) * words];
        for (size_t w = 0; w < words; ++w) {
            if (a[w] & b[w])
                return true;
        }
        return false;
    }

    // Starts a walk: every parent counts as not reached yet.
    void NewWalk()
    {
        if (walk == std::numeric_limits<int>::max()) {
            for (Parent &parent : parents)
                parent.walk = 0;
            walk = 0;
        }
        ++walk;
    }

    // Appends `start` and its ancestors numbered `lowest` or above to `lineage`,
    // those this walk has not reached yet, each after its own parents, and calls
    // reached(k) as k is appended. Depth first, this orders a lineage without
    // sorting it: the lineage of an ancestor shared by many sires is gathered
    // again for each, but never put in order again.
    template <typename Reached>
    void Walk(int start, int lowest, std::vector<int> &lineage, Reached &&reached)
    {
        pending.push_back(start);
        while (!pending.empty()) {
            const int k = pending.back();
            pending.pop_back();
            if (k < 0) {
                lineage.push_back(~k);
                reached(~k);
                continue;
            }
            Parent &parent = parents[k];
            if (parent.walk == walk)
                continue;
            parent.walk = walk;
            pending.push_back(~k);
            if (parent.dam >= lowest && parents[parent.dam].walk != walk)
                pending.push_back(parent.dam);
            if (parent.sire >= lowest && parents[parent.sire].walk != walk)
                pending.push_back(parent.sire);
        }
    }
};

CBioInbreedingWork::CBioInbreedingWork() = default;
CBioInbreedingWork::~CBioInbreedingWork() = default;

bool ComputeInbreedingCoefficients(const CBioParents *pedigree, int n, double *coefficients)
{
    CBioInbreedingWork work;
    return ComputeInbreedingCoefficients(pedigree, n, coefficients, work);
}

bool ComputeInbreedingCoefficients(const CBioParents *pedigree, int n, double *coefficients,
                                   CBioInbreedingWork &arrays)
{
    coefficients[0] = -1.0;
    if (n < 1)
        return true;
    try {
        if (!arrays.m_Arrays)
            arrays.m_Arrays = std::make_unique<CBioInbreedingWork::SArrays>();
    } catch (const std::bad_alloc &) {
        return false;
    }
    CBioInbreedingWork::SArrays &work = *arrays.m_Arrays;
    if (!work.Allocate(n))
        return false;
    std::vector<int> &number = work.parentNumber;
    std::vector<CBioInbreedingWork::SArrays::Parent> &parents = work.parents;

    // Number the parents in order of first appearance. Parents come before their
    // offspring, so a parent's own parents are numbered by the time it is.
    int next = 1;
    const auto numberParent = [&](int parent) {
        if (parent == 0 || number[parent] != 0)
            return;
        number[parent] = next++;
        parents[number[parent]].sire = number[pedigree[parent].sire];
        parents[number[parent]].dam = number[pedigree[parent].dam];
    };
    for (int j = 1; j <= n; ++j) {
        const CBioParents parents = pedigree[j];
        if (parents.sire < 0 || parents.sire >= j || parents.dam < 0 || parents.dam >= j)
            return false;
        ++work.sireStart[parents.sire + 1];
        numberParent(parents.sire);
        numberParent(parents.dam);
    }

    bool haveAncestors = false;
    try {
        haveAncestors = work.MarkAncestors(next - 1);
    } catch (const std::bad_alloc &) {
    }

    // By sire position, individuals without a sire first, each sire's offspring
    // in the order of their positions: counted, then placed.
    for (int s = 1; s <= n; ++s)
        work.sireStart[s] += work.sireStart[s - 1];
    for (int j = 1; j <= n; ++j)
        work.order[1 + work.sireStart[pedigree[j].sire]++] = {j, pedigree[j].sire};

    int missingMendelian = 1;
    int u = 1;
    while (u <= n) {
        const int sire = work.order[u].sire;
        if (sire == 0) {
            coefficients[work.order[u].position] = 0.0;
            ++u;
            continue;
        }
        int end = u;
        bool related = !haveAncestors;
        for (; end <= n && work.order[end].sire == sire; ++end) {
            const int dam = number[pedigree[work.order[end].position].dam];
            related = related || (dam != 0 && work.ParentsShareAncestor(number[sire], dam));
        }
        // A sire that shares no ancestor with any of its mates has offspring that
        // are not inbred: its passes would leave every relationship they need
        // exactly 0. Those animals' own variances are found when a later sire
        // needs them.
        if (!related) {
            for (; u < end; ++u)
                coefficients[work.order[u].position] = 0.0;
            continue;
        }
        // Every animal up to the sire's position has its coefficient by now: their
        // sires all lie below this one.
        for (; missingMendelian <= sire; ++missingMendelian) {
            const int k = number[missingMendelian];
            if (k != 0)
                parents[k].mendelian = 0.5 - 0.25 * (coefficients[pedigree[missingMendelian].sire]
                                                     + coefficients[pedigree[missingMendelian].dam]);
        }
        // The passes visit only the entries that can differ from 0: the sire's
        // ancestors going back, and going forward the ancestors of its mates, which
        // are all the relationships its offspring need. Every other entry would stay
        // exactly 0, so the results are those of passes over all parents.
        const int sireNumber = number[sire];
        parents[sireNumber].relationship = 1.0;
        work.backward.clear();
        work.NewWalk();
        work.Walk(sireNumber, 1, work.backward, [](int) {});
        int lowest = sireNumber;
        for (auto k = work.backward.rbegin(); k != work.backward.rend(); ++k) {
            lowest = std::min(lowest, *k);
            CBioInbreedingWork::SArrays::Parent &parent = parents[*k];
            if (parent.relationship == 0.0)
                continue;
            if (parent.sire != 0)
                parents[parent.sire].relationship += 0.5 * parent.relationship;
            if (parent.dam != 0)
                parents[parent.dam].relationship += 0.5 * parent.relationship;
            parent.relationship *= parent.mendelian;
        }
        // Below the sire's lowest ancestor no relationship can differ from 0:
        // those parents are neither its ancestors nor their offspring.
        work.forward.clear();
        work.NewWalk();
        const auto forwardPass = [&parents](int k) {
            CBioInbreedingWork::SArrays::Parent &parent = parents[k];
            parent.relationship += 0.5 * (parents[parent.sire].relationship + parents[parent.dam].relationship);
        };
        for (int i = u; i < end; ++i) {
            const int dam = number[pedigree[work.order[i].position].dam];
            if (dam >= lowest)
                work.Walk(dam, lowest, work.forward, forwardPass);
        }
        for (; u < end; ++u) {
            const int j = work.order[u].position;
            coefficients[j] = 0.5 * parents[number[pedigree[j].dam]].relationship;
        }
        for (const int k : work.backward)
            parents[k].relationship = 0.0;
        for (const int k : work.forward)
            parents[k].relationship = 0.0;
    }
    return true;
}
