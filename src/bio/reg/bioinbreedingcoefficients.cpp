#include "bioinbreedingcoefficients.h"

#include <algorithm>
#include <bit>
#include <new>
#include <vector>

namespace {

// The marks of the parents a pass has still to visit, a bit each, in the work
// arrays' words.
struct SInbreedingMarks
{
    quint64 *member;   // clear between uses
    quint64 *occupied; // a bit for each word of `member` that may hold a mark

    // Marks parent k for the next VisitDescending.
    void Mark(int k) const
    {
        member[size_t(k) >> 6] |= quint64(1) << (k & 63);
        occupied[size_t(k) >> 12] |= quint64(1) << ((k >> 6) & 63);
    }

    // Calls visit(k) for every marked parent, highest first from `highest`
    // (the highest marked), including those that visit marks below k, and
    // leaves no mark. Offspring come after their parents in the numbering, so
    // marking a parent's parents as it is visited walks its lineage in order
    // without gathering and sorting it; the words of marks tell empty stretches
    // of 64 and of 4,096 numbers apart, so a sparse lineage is not read
    // number by number.
    template <typename Visit>
    void VisitDescending(int highest, Visit &&visit) const
    {
        size_t w = size_t(highest) >> 6;
        for (;;) {
            for (quint64 bits = member[w]; bits != 0; bits = member[w]) {
                const int bit = 63 - std::countl_zero(bits);
                member[w] = bits & ~(quint64(1) << bit);
                visit(int(w << 6) + bit);
            }
            size_t block = w >> 6;
            quint64 words = occupied[block] & ~(quint64(1) << (w & 63));
            occupied[block] = words;
            while (words == 0) {
                if (block == 0)
                    return;
                words = occupied[--block];
            }
            w = (block << 6) + size_t(63 - std::countl_zero(words));
        }
    }
};

// The roots of a parent (it and its ancestors without parents) in 64 bits: two
// parents whose roots have nothing in common share no ancestor, since a shared
// ancestor brings its roots. While they are one or two, the numbers themselves
// (bit 0 set, then 31 bits each), which tell exactly; beyond, a bit for each
// folded into bits 1 to 63, which tells only where nothing is shared. 0 stands
// for an unknown parent.
struct SInbreedingRoots
{
    static constexpr quint64 kNumbers = 1;

    static quint64 Of(int root) { return quint64(root) << 1 | kNumbers; }
    static bool HoldsNumbers(quint64 roots) { return (roots & kNumbers) != 0; }
    static int First(quint64 roots) { return int((roots >> 1) & 0x7FFFFFFF); }
    static int Second(quint64 roots) { return int(roots >> 32); } // 0 when only one

    // The folded bits, also of roots held as numbers.
    static quint64 Folded(quint64 roots)
    {
        if (!HoldsNumbers(roots))
            return roots;
        const int second = Second(roots);
        return BitOf(First(roots)) | (second != 0 ? BitOf(second) : 0);
    }

    // The roots of an offspring of parents with these roots.
    static quint64 Joined(quint64 sire, quint64 dam)
    {
        if (sire == 0 || dam == 0 || sire == dam)
            return sire | dam;
        if (HoldsNumbers(sire) && HoldsNumbers(dam)) {
            int numbers[4] = {First(sire), Second(sire), First(dam), Second(dam)};
            int count = 0;
            for (const int root : numbers) {
                if (root != 0 && std::find(numbers, numbers + count, root) == numbers + count)
                    numbers[count++] = root;
            }
            if (count <= 2)
                return Of(numbers[0]) | (count == 2 ? quint64(numbers[1]) << 32 : 0);
        }
        return Folded(sire) | Folded(dam);
    }

private:
    // One of bits 1 to 63, spread by a multiplicative hash.
    static quint64 BitOf(int root)
    {
        return quint64(2) << ((((quint64(root) * 0x9E3779B97F4A7C15u) >> 32) * 63) >> 32);
    }
};

} // namespace

// The arrays of one calculation; all but the order and the parent numbers are
// indexed by parent number.
struct CBioInbreedingWork::SArrays
{
    struct OrderEntry
    {
        int position;
        int sire;
    };

    // All a pass reads and writes of one parent, side by side and two to a line
    // of the cache, so that a visit fetches one place in a register too large
    // for the caches.
    struct alignas(32) Parent
    {
        int sire = 0;
        int dam = 0;
        double mendelian = 0.0;    // D
        double relationship = 0.0; // L, 0 between uses
        quint64 roots = 0;         // SInbreedingRoots
    };

    std::vector<OrderEntry> order;
    std::vector<int> sireStart;   // by sire position, its first place in the order
    std::vector<int> parentNumber; // by position; 0 for nobody's parent
    std::vector<Parent> parents;
    std::vector<int> lowestAncestor; // the lowest number among a parent and its ancestors
    std::vector<quint64> member;   // marks a bit each, clear between uses
    std::vector<quint64> occupied; // a bit for each word of marks that may hold one
    std::vector<quint64> lineage;  // `backward` a bit each, clear between uses
    std::vector<int> backward; // the sire's lineage that the backward pass keeps, highest first
    std::vector<int> forward;  // its mates' lineages outside it, highest first
    // With few parents: for each parent number a row of `words` words, the bits
    // of it and all its ancestors.
    std::vector<quint64> ancestors;
    size_t words = 0;
    // The animals every array by position has room for.
    size_t room = 0;

    // Room for n animals, kept from one calculation to the next. Only the
    // counts and the parent numbers start anew: every other entry that a
    // calculation reads it writes first, and the relationships and the marks
    // are clear between uses, also after a calculation that stopped.
    bool Allocate(int n)
    {
        const size_t size = size_t(n) + 1;
        try {
            if (room < size) {
                order.resize(size);
                sireStart.resize(size + 1);
                parentNumber.resize(size);
                parents.resize(size);
                lowestAncestor.resize(size);
                member.resize(size / 64 + 1, 0);
                occupied.resize(size / 4096 + 1, 0);
                lineage.resize(size / 64 + 1, 0);
                backward.resize(size);
                forward.resize(size);
                room = size;
            }
        } catch (const std::bad_alloc &) {
            return false;
        }
        std::fill_n(sireStart.begin(), size + 1, 0);
        std::fill_n(parentNumber.begin(), size, 0);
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
    return ComputeInbreedingCoefficients(pedigree, n, coefficients, arrays, {});
}

bool ComputeInbreedingCoefficients(const CBioParents *pedigree, int n, double *coefficients,
                                   CBioInbreedingWork &arrays, const TBioInbreedingStep &step)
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
    CBioInbreedingWork::SArrays::Parent *const parents = work.parents.data();
    int *const lowestAncestor = work.lowestAncestor.data();
    const SInbreedingMarks marks{work.member.data(), work.occupied.data()};
    quint64 *const lineage = work.lineage.data();
    const auto inLineage = [lineage](int k) { return ((lineage[size_t(k) >> 6] >> (k & 63)) & 1) != 0; };
    int *const backward = work.backward.data();
    int *const forward = work.forward.data();

    // Number the parents in order of first appearance. Parents come before their
    // offspring, so a parent's own parents are numbered by the time it is.
    int next = 1;
    const auto numberParent = [&](int parent) {
        if (parent == 0 || number[parent] != 0)
            return;
        const int k = next++;
        number[parent] = k;
        CBioInbreedingWork::SArrays::Parent &entry = parents[k];
        entry.sire = number[pedigree[parent].sire];
        entry.dam = number[pedigree[parent].dam];
        if (entry.sire == 0 && entry.dam == 0) {
            entry.roots = SInbreedingRoots::Of(k);
            lowestAncestor[k] = k;
        } else {
            entry.roots = SInbreedingRoots::Joined(parents[entry.sire].roots, parents[entry.dam].roots);
            lowestAncestor[k] = std::min(entry.sire != 0 ? lowestAncestor[entry.sire] : k,
                                         entry.dam != 0 ? lowestAncestor[entry.dam] : k);
        }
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

    // The forward pass over a list kept highest first, taken from its end: lowest
    // number first, so that an entry's parents are final before it.
    const auto passForward = [parents](const int *first, const int *last) {
        while (last != first) {
            CBioInbreedingWork::SArrays::Parent &parent = parents[*--last];
            parent.relationship += 0.5 * (parents[parent.sire].relationship + parents[parent.dam].relationship);
        }
    };

    int missingMendelian = 1;
    int u = 1;
    // With a step, a sire's offspring are taken at most up to the next step,
    // the rest of them after it: a sire of thousands would otherwise hold the
    // step back for all of them. Each part's passes, over its own mates, give
    // its offspring what passes over all of them would, bit for bit.
    int nextStep = step ? 1 : n + 1;
    while (u <= n) {
        if (u >= nextStep) {
            if (step(u - 1, n))
                return false;
            nextStep = u + kBioInbreedingAnimalsPerStep;
        }
        const int sire = work.order[u].sire;
        if (sire == 0) {
            coefficients[work.order[u].position] = 0.0;
            ++u;
            continue;
        }
        const int sireNumber = number[sire];
        const quint64 sireRoots = SInbreedingRoots::Folded(parents[sireNumber].roots);
        quint64 matesRoots = 0;
        int lowestMateAncestor = sireNumber;
        int end = u;
        bool related = false;
        const int partEnd = step ? std::min(n + 1, nextStep) : n + 1;
        for (; end < partEnd && work.order[end].sire == sire; ++end) {
            const int dam = number[pedigree[work.order[end].position].dam];
            const quint64 damRoots = SInbreedingRoots::Folded(parents[dam].roots);
            if ((damRoots & sireRoots) == 0)
                continue;
            matesRoots |= damRoots;
            lowestMateAncestor = std::min(lowestMateAncestor, lowestAncestor[dam]);
            related = related || !haveAncestors || work.ParentsShareAncestor(sireNumber, dam);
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
        // The passes visit only the entries the offspring's relationships can
        // depend on: going back, the sire's ancestors that may be a mate's, and
        // going forward the ancestors of its mates that may share an ancestor with
        // the sire. Every other entry would stay exactly 0, or pass nothing on to
        // the mates' entries, so the results are those of passes over all parents.
        //
        // Going back, an ancestor whose roots none of the mates' have, or that lies
        // below all of their ancestors, is no mate's ancestor, and nor are its own
        // ancestors: what it would pass on reaches no entry the mates read. One kept
        // has all its descendants in the lineage kept with it, so it receives all it
        // would have. Roots held as numbers are let through unfolded: folding them
        // at every visit costs more than the few entries it would leave out.
        parents[sireNumber].relationship = 1.0;
        int *backwardEnd = backward;
        marks.Mark(sireNumber);
        marks.VisitDescending(sireNumber, [&](int k) {
            CBioInbreedingWork::SArrays::Parent &parent = parents[k];
            if ((parent.roots & (matesRoots | SInbreedingRoots::kNumbers)) == 0) {
                parent.relationship = 0.0; // its offspring added to it
                return;
            }
            *backwardEnd++ = k;
            lineage[size_t(k) >> 6] |= quint64(1) << (k & 63);
            if (parent.sire >= lowestMateAncestor) {
                parents[parent.sire].relationship += 0.5 * parent.relationship;
                marks.Mark(parent.sire);
            }
            if (parent.dam >= lowestMateAncestor) {
                parents[parent.dam].relationship += 0.5 * parent.relationship;
                marks.Mark(parent.dam);
            }
            parent.relationship *= parent.mendelian;
        });
        // Going forward, a mate's ancestor below the lowest kept, or without a root
        // of the sire's, is neither the sire's ancestor nor their descendant, and
        // nor are its own ancestors: its entry stays 0. Roots held as numbers are
        // the sire's exactly when the lineage holds them, since it holds every
        // ancestor that the sire and a mate share.
        //
        // The walk stops at the lineage, whose entries then go forward in one sweep
        // down the backward pass's list, before the rest: an ancestor that a mate
        // shares with the sire has its own ancestors there too, and the others get
        // values that nothing reads.
        const int lowest = backwardEnd[-1];
        const auto sharesRoot = [&](quint64 roots) {
            if (!SInbreedingRoots::HoldsNumbers(roots))
                return (roots & sireRoots) != 0;
            return inLineage(SInbreedingRoots::First(roots)) || inLineage(SInbreedingRoots::Second(roots));
        };
        bool meetsLineage = false;
        const auto markForward = [&](int k) {
            if (k < lowest)
                return false;
            if (inLineage(k)) {
                meetsLineage = true;
                return false;
            }
            const CBioInbreedingWork::SArrays::Parent &entry = parents[k];
            if (!sharesRoot(entry.roots))
                return false;
            marks.Mark(k);
            // Its parents are asked about when it is visited: fetched from here on,
            // their entries are there by then, and the walk does not wait for them.
            __builtin_prefetch(&parents[entry.sire]);
            __builtin_prefetch(&parents[entry.dam]);
            return true;
        };
        int highestMate = 0;
        for (int i = u; i < end; ++i) {
            const int dam = number[pedigree[work.order[i].position].dam];
            if (markForward(dam))
                highestMate = std::max(highestMate, dam);
        }
        int *forwardEnd = forward;
        if (highestMate != 0) {
            marks.VisitDescending(highestMate, [&](int k) {
                *forwardEnd++ = k;
                markForward(parents[k].sire);
                markForward(parents[k].dam);
            });
        }
        if (meetsLineage)
            passForward(backward, backwardEnd);
        passForward(forward, forwardEnd);
        for (; u < end; ++u) {
            const int j = work.order[u].position;
            coefficients[j] = 0.5 * parents[number[pedigree[j].dam]].relationship;
        }
        for (const int *k = backward; k != backwardEnd; ++k) {
            parents[*k].relationship = 0.0;
            lineage[size_t(*k) >> 6] = 0;
        }
        for (const int *k = forward; k != forwardEnd; ++k)
            parents[*k].relationship = 0.0;
    }
    // Done whole: a stop asked now comes too late to save anything.
    if (step)
        (void)step(n, n);
    return true;
}
