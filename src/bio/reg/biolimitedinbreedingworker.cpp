#include "biolimitedinbreedingworker.h"

#include <cmath>
#include <limits>
#include <new>

namespace {

// Ancestors a cut computes inside itself with a pass each; with more, the
// engine runs over the whole cut.
constexpr size_t kLimitedInbreedingPassesPerCut = 8;

} // namespace

bool CBioLimitedInbreedingWorker::Prepare(int highest, int generations)
{
    try {
        place.resize(size_t(highest) + 1);
        Grow(1024);
        common.reserve(256);
        quarter.resize(size_t(generations) + 1);
    } catch (const std::bad_alloc &) {
        return false;
    }
    for (size_t g = 1; g < quarter.size(); ++g)
        quarter[g] = std::ldexp(1.0, -2 * (int(g) - 1));
    return true;
}

void CBioLimitedInbreedingWorker::Grow(size_t size)
{
    ids.resize(size);
    generation.resize(size);
    sire.resize(size);
    dam.resize(size);
    coefficients.resize(size);
    depth.resize(size);
    sireLines.resize(size);
    damLines.resize(size);
    mendelian.resize(size);
    relationship.resize(size, 0.0);
    longest.resize(size);
    cutCoefficient.resize(size);
    order.reserve(size);
}

bool CBioLimitedInbreedingWorker::GatherWalkedCommonAncestors(int top, int sirePlace, int damPlace)
{
    // The lines from each parent, carried up generation by generation: below
    // the crossing every link of the cut runs to the next generation.
    const size_t walked
        = size_t(std::upper_bound(generation.begin(), generation.begin() + count, top) - generation.begin());
    double *fromSire = sireLines.data();
    double *fromDam = damLines.data();
    std::fill_n(fromSire, walked, 0.0);
    std::fill_n(fromDam, walked, 0.0);
    fromSire[sirePlace] += 1.0;
    fromDam[damPlace] += 1.0;
    for (size_t at = 0; at < walked && generation[at] < top; ++at) {
        for (const int parent : {sire[at], dam[at]}) {
            if (parent >= 0 && generation[size_t(parent)] == generation[at] + 1) {
                fromSire[parent] += fromSire[at];
                fromDam[parent] += fromDam[at];
            }
        }
    }
    common.clear();
    try {
        for (size_t at = 0; at < walked; ++at) {
            if (fromSire[at] != 0.0 && fromDam[at] != 0.0)
                common.push_back({ids[at], generation[at], fromSire[at], fromDam[at]});
        }
    } catch (const std::bad_alloc &) {
        return false;
    }
    // Merged lists sum them in this order too: the same value, to the bit.
    std::sort(common.begin(), common.end(), SCommon::Before);
    return true;
}

bool CBioLimitedInbreedingWorker::CrossingCutCoefficient(const std::vector<int> &depthOf, int generations, int level,
                                                         int sirePlace, int damPlace, double &result)
{
    const size_t inCutCount
        = size_t(std::upper_bound(generation.begin(), generation.begin() + count, level) - generation.begin());
    // Every parent is shallower than its offspring: the places counted out by
    // depth.
    int shallowest = std::numeric_limits<int>::max();
    int deepest = 0;
    for (size_t k = 0; k < inCutCount; ++k) {
        shallowest = std::min(shallowest, depthOf[size_t(ids[k])]);
        deepest = std::max(deepest, depthOf[size_t(ids[k])]);
    }
    try {
        order.resize(inCutCount);
        depthCount.assign(size_t(deepest - shallowest) + 2, 0);
    } catch (const std::bad_alloc &) {
        return false;
    }
    for (size_t k = 0; k < inCutCount; ++k)
        ++depthCount[size_t(depthOf[size_t(ids[k])] - shallowest) + 1];
    for (size_t d = 1; d < depthCount.size(); ++d)
        depthCount[d] += depthCount[d - 1];
    for (size_t k = 0; k < inCutCount; ++k)
        order[size_t(depthCount[size_t(depthOf[size_t(ids[k])] - shallowest)]++)] = int(k);
    const auto inCut = [&](int local) { return local >= 0 && generation[size_t(local)] <= level; };
    double *mendelianOf = mendelian.data();
    double *relationshipOf = relationship.data();
    double *coefficientInCut = cutCoefficient.data();
    // The sire's relationships with the cut's animals up to `end` in the order,
    // carried forward to the dam: the coefficient of their offspring in the cut.
    const auto offspringCoefficient = [&](int sireAt, int damAt, size_t end) {
        if (sireAt < 0 || damAt < 0)
            return 0.0;
        relationshipOf[sireAt] = 1.0;
        for (size_t at = end; at-- > 0;) {
            const int k = order[at];
            const double value = relationshipOf[k];
            if (value == 0.0)
                continue;
            if (inCut(sire[size_t(k)]))
                relationshipOf[sire[size_t(k)]] += 0.5 * value;
            if (inCut(dam[size_t(k)]))
                relationshipOf[dam[size_t(k)]] += 0.5 * value;
            relationshipOf[k] = value * mendelianOf[k];
        }
        for (size_t at = 0; at < end; ++at) {
            const int k = order[at];
            const int s = sire[size_t(k)];
            const int d = dam[size_t(k)];
            relationshipOf[k] += 0.5 * ((inCut(s) ? relationshipOf[s] : 0.0) + (inCut(d) ? relationshipOf[d] : 0.0));
        }
        const double coefficient = 0.5 * relationshipOf[damAt];
        for (size_t at = 0; at < end; ++at)
            relationshipOf[order[at]] = 0.0;
        return coefficient;
    };
    // An animal whose every line inside the cut stays within what the limit
    // leaves it keeps exactly its ancestors within that many generations. The
    // cut holds at least those, and no more than its ancestors within its
    // longest line there, and a coefficient only grows with the ancestors
    // kept: where it is the same at both limits, that is its value in the cut.
    // Any other is computed inside the cut.
    const auto within = [&](int k, int limit) {
        const int atDepth = depth[size_t(k)];
        // A family deeper than the limit has its coefficients up to the limit
        // only, and an animal with one parent only the zeros in front.
        if (limit > generations && atDepth > generations)
            return kLeftToDescendants;
        return coefficients[size_t(k)][std::min(limit, atDepth)];
    };
    size_t unknown = 0;
    for (size_t at = 0; at < inCutCount; ++at) {
        const int k = order[at];
        const int s = inCut(sire[size_t(k)]) ? sire[size_t(k)] : -1;
        const int d = inCut(dam[size_t(k)]) ? dam[size_t(k)] : -1;
        const int line = std::max(s < 0 ? -1 : longest[size_t(s)], d < 0 ? -1 : longest[size_t(d)]) + 1;
        longest[size_t(k)] = line;
        const int left = level - generation[size_t(k)];
        const double known = Known(k, level);
        coefficientInCut[k] = line <= left || known == within(k, line) ? known : kLeftToDescendants;
        unknown += std::isnan(coefficientInCut[k]);
    }
    // With many to compute inside the cut, one run of the engine over all of it
    // shares their passes, as it shares a sire's among its offspring.
    if (unknown > kLimitedInbreedingPassesPerCut) {
        try {
            cut.assign(inCutCount + 2, CBioParents());
            for (size_t at = 0; at < inCutCount; ++at)
                longest[size_t(order[at])] = int(at) + 1;
            const auto positionOf = [&](int local) { return inCut(local) ? longest[size_t(local)] : 0; };
            for (size_t at = 0; at < inCutCount; ++at) {
                const size_t k = size_t(order[at]);
                cut[at + 1] = CBioParents {positionOf(sire[k]), positionOf(dam[k])};
            }
            cut[inCutCount + 1] = CBioParents {positionOf(sirePlace), positionOf(damPlace)};
            cutCoefficient.resize(std::max(cutCoefficient.size(), inCutCount + 2));
        } catch (const std::bad_alloc &) {
            return false;
        }
        if (!ComputeInbreedingCoefficients(cut.data(), int(inCutCount) + 1, cutCoefficient.data(), work))
            return false;
        result = cutCoefficient[inCutCount + 1];
        return true;
    }
    for (size_t at = 0; at < inCutCount; ++at) {
        const int k = order[at];
        const int s = inCut(sire[size_t(k)]) ? sire[size_t(k)] : -1;
        const int d = inCut(dam[size_t(k)]) ? dam[size_t(k)] : -1;
        if (std::isnan(coefficientInCut[k]))
            coefficientInCut[k] = offspringCoefficient(s, d, at);
        mendelianOf[k] = 0.5 - 0.25 * ((s < 0 ? -1.0 : coefficientInCut[s]) + (d < 0 ? -1.0 : coefficientInCut[d]));
    }
    result = offspringCoefficient(sirePlace, damPlace, inCutCount);
    return true;
}
