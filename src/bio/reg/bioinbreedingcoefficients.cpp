#include "bioinbreedingcoefficients.h"

#include <algorithm>
#include <bit>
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

    std::vector<OrderEntry> order;
    std::vector<int> sireStart;              // by sire position, its first place in the order
    std::vector<int> parentNumber;          // by position; 0 for nobody's parent
    std::vector<CBioParents> parentPedigree;
    std::vector<double> mendelian;           // D
    std::vector<double> relationship;        // L, 0 between uses
    std::vector<quint64> member;             // the lineage being walked, a bit each; clear between walks
    std::vector<int> backward;
    std::vector<int> forward;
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
            parentPedigree.assign(size, CBioParents());
            mendelian.assign(size, 0.0);
            relationship.assign(size, 0.0);
            member.assign(size / 64 + 1, 0);
            backward.reserve(size);
            forward.reserve(size);
        } catch (const std::bad_alloc &) {
            return false;
        }
        return true;
    }

    // Fills the ancestor rows of parents 1..parents; false when there are too
    // many for rows of bits to be cheap.
    bool MarkAncestors(int parents)
    {
        constexpr int kMostParents = 2048;
        words = 0;
        if (parents > kMostParents)
            return false;
        words = size_t(parents) / 64 + 1;
        ancestors.assign((size_t(parents) + 1) * words, 0);
        for (int k = 1; k <= parents; ++k) {
            quint64 *row = &ancestors[size_t(k) * words];
            row[size_t(k) >> 6] |= quint64(1) << (k & 63);
            for (const int parent : {parentPedigree[k].sire, parentPedigree[k].dam}) {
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

    // Adds k to the lineage when it is not in it yet; false when it was.
    bool Join(int k)
    {
        quint64 &word = member[size_t(k) >> 6];
        const quint64 bit = quint64(1) << (k & 63);
        if (word & bit)
            return false;
        word |= bit;
        return true;
    }

    // Replaces the parent numbers in `list` by them and all their ancestors, in
    // ascending order.
    void Lineage(std::vector<int> &list)
    {
        size_t kept = 0;
        int lowest = std::numeric_limits<int>::max();
        int highest = 0;
        for (int k : list) {
            if (k != 0 && Join(k))
                list[kept++] = k;
        }
        list.resize(kept);
        for (size_t i = 0; i < list.size(); ++i) {
            lowest = std::min(lowest, list[i]);
            highest = std::max(highest, list[i]);
            const CBioParents parents = parentPedigree[list[i]];
            for (const int parent : {parents.sire, parents.dam}) {
                if (parent != 0 && Join(parent))
                    list.push_back(parent);
            }
        }
        if (list.empty())
            return;
        // A lineage spread thinly over a wide range is put in order faster by
        // sorting than by reading the bits of the whole range back.
        const size_t firstWord = size_t(lowest) >> 6;
        const size_t lastWord = size_t(highest) >> 6;
        if (list.size() * 8 < lastWord - firstWord) {
            std::sort(list.begin(), list.end());
            for (const int k : list)
                member[size_t(k) >> 6] = 0;
            return;
        }
        list.clear();
        for (size_t w = firstWord; w <= lastWord; ++w) {
            for (quint64 bits = member[w]; bits != 0; bits &= bits - 1)
                list.push_back(int(w << 6) + std::countr_zero(bits));
            member[w] = 0;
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
    std::vector<double> &L = work.relationship;

    // Number the parents in order of first appearance. Parents come before their
    // offspring, so a parent's own parents are numbered by the time it is.
    int next = 1;
    const auto numberParent = [&](int parent) {
        if (parent == 0 || number[parent] != 0)
            return;
        number[parent] = next++;
        work.parentPedigree[number[parent]] = CBioParents{number[pedigree[parent].sire], number[pedigree[parent].dam]};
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
            if (k != 0) {
                const CBioParents parents = pedigree[missingMendelian];
                work.mendelian[k] = 0.5 - 0.25 * (coefficients[parents.sire] + coefficients[parents.dam]);
            }
        }
        // The passes visit only the entries that can differ from 0: the sire's
        // ancestors going back, and going forward the ancestors of its mates, which
        // are all the relationships its offspring need. Every other entry would stay
        // exactly 0, so the results are those of passes over all parents.
        L[number[sire]] = 1.0;
        work.backward.assign(1, number[sire]);
        work.Lineage(work.backward);
        for (auto k = work.backward.rbegin(); k != work.backward.rend(); ++k) {
            if (L[*k] == 0.0)
                continue;
            const CBioParents parents = work.parentPedigree[*k];
            if (parents.sire != 0)
                L[parents.sire] += 0.5 * L[*k];
            if (parents.dam != 0)
                L[parents.dam] += 0.5 * L[*k];
            L[*k] *= work.mendelian[*k];
        }
        work.forward.clear();
        for (int i = u; i < end; ++i)
            work.forward.push_back(number[pedigree[work.order[i].position].dam]);
        work.Lineage(work.forward);
        for (const int k : work.forward) {
            const CBioParents parents = work.parentPedigree[k];
            L[k] += 0.5 * (L[parents.sire] + L[parents.dam]);
        }
        for (; u < end; ++u) {
            const int j = work.order[u].position;
            coefficients[j] = 0.5 * L[number[pedigree[j].dam]];
        }
        for (const int k : work.backward)
            L[k] = 0.0;
        for (const int k : work.forward)
            L[k] = 0.0;
    }
    return true;
}
