#pragma once

#include "bioancestorlistarena.h"
#include "bioinbreedingcoefficients.h"
#include "biopedigree.h"

#include <algorithm>
#include <limits>
#include <vector>

// One thread's working room for the coefficients at a generation limit: the
// ids of the cut being computed and the arrays of its passes, and the passes
// over that cut that read nothing but it and the animals' depths.
struct CBioLimitedInbreedingWorker
{
    // A coefficient at a limit that was left to the descendants.
    static constexpr double kLeftToDescendants = std::numeric_limits<double>::quiet_NaN();

    bool Prepare(int highest, int generations);

    // Room for `size` places in every array by place; the relationships stay
    // zero between passes, as each pass leaves them. Throws std::bad_alloc.
    void Grow(size_t size);

    // Gathers the common ancestors of the walked cut up to generation `top`,
    // below which its links keep to the generations. False when memory runs out.
    bool GatherWalkedCommonAncestors(int top, int sirePlace, int damPlace);
    // The coefficient of the family's offspring in the cut at `level` when links
    // of the cut cross generations or an ancestor's coefficient at its limit was
    // left to its descendants; `depthOf` by id, `generations` the whole limit.
    // False when memory runs out.
    bool CrossingCutCoefficient(const std::vector<int> &depthOf, int generations, int level, int sirePlace,
                                int damPlace, double &result);

    // By id, its place in the cut when ids holds it there: a stale place from an
    // earlier cut fails that test, so nothing is cleared between cuts, and the
    // table stays small enough for the caches.
    std::vector<int> place;
    int PlaceOf(int id) const
    {
        const int at = place[size_t(id)];
        return size_t(at) < count && ids[size_t(at)] == id ? at : -1;
    }
    // The cut, generation by generation from the parents (1) up, `count`
    // places: ids, their generations and their parents' places in it (-1
    // outside).
    size_t count = 0;
    std::vector<int> ids;
    std::vector<int> generation;
    std::vector<int> sire;
    std::vector<int> dam;
    // By place, its family's coefficients at limits 0, 1 ... and its depth: the
    // one a cut at `level` leaves it.
    std::vector<const double *> coefficients;
    std::vector<int> depth;
    double Known(int at, int level) const
    {
        return coefficients[size_t(at)][std::min(level - generation[size_t(at)], depth[size_t(at)])];
    }
    // By place, the lines from the sire and from the dam.
    std::vector<double> sireLines;
    std::vector<double> damLines;
    // The ancestors common to both parents where the cut keeps to its
    // generations, by generation and id, with the lines from each parent; and a
    // quarter for every generation above the parents.
    struct SCommon
    {
        int id;
        int generation;
        double sireLines;
        double damLines;

        static bool Before(const SCommon &a, const SCommon &b)
        {
            return a.generation != b.generation ? a.generation < b.generation : a.id < b.id;
        }
    };
    std::vector<SCommon> common;
    std::vector<double> quarter;
    // The parents, the first of their ancestors a family merges.
    quint32 self[2] = {};
    std::vector<double> mendelian;
    std::vector<double> relationship;
    // A cut whose links cross generations: its places ancestors first, and by
    // place the longest line above and the coefficient inside the cut.
    std::vector<int> order;
    std::vector<int> depthCount;
    std::vector<int> longest;
    std::vector<double> cutCoefficient;
    // The engine's pedigree and working room, for a cut with many of those.
    std::vector<CBioParents> cut;
    CBioInbreedingWork work;
    // Where this thread cuts its families' lists from.
    CBioAncestorListArena::SCutter lists;
    bool failed = false;
};
