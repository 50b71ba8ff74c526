#pragma once

#include "biopedigree.h"
#include "testpedigreefiles.h"

#include <QList>
#include <QMetaType>
#include <QRandomGenerator>

#include <algorithm>
#include <numeric>
#include <vector>

// One animal of a small test pedigree: its id and its parents' ids (0 unknown).
struct CAnimal
{
    int id;
    int sire;
    int dam;
};

Q_DECLARE_METATYPE(QList<CAnimal>)

inline CBioPedigree PedigreeOf(const QList<CAnimal> &animals)
{
    CBioPedigree pedigree;
    for (const CAnimal &animal : animals) {
        pedigree.ResetIndividual(animal.id);
        pedigree.SetParents(animal.id, animal.sire, animal.dam);
    }
    return pedigree;
}

// A reference pedigree file's animals under their numbers in the file.
inline CBioPedigree PedigreeOf(const CTestPedigreeFile &file)
{
    CBioPedigree pedigree;
    pedigree.Grow(file.Count(), 0);
    for (int n = 1; n <= file.Count(); ++n)
        pedigree.SetParents(n, file.sires.at(n), file.dams.at(n));
    return pedigree;
}

// Animals 1..count with parents among the earlier ones, closely bred, some
// unknown. With `litters` most animals are full siblings of the one before.
inline CBioPedigree CloselyBredPedigree(QRandomGenerator &random, int count, bool litters = false)
{
    CBioPedigree pedigree;
    for (int id = 1; id <= count; ++id) {
        if (litters && id > 1 && random.bounded(4) != 0) {
            const CBioParents previous = pedigree.ParentsOf(id - 1);
            pedigree.AppendIndividual(previous.sire, previous.dam);
            continue;
        }
        const auto parent = [&]() {
            if (id <= 3 || random.bounded(8) == 0)
                return 0;
            return std::max(1, id - 1 - int(random.bounded(std::min(id - 1, 12))));
        };
        pedigree.AppendIndividual(parent(), parent());
    }
    return pedigree;
}

// Generations of `size` animals, the first founders, each later animal bred from
// a male (even place) and a female (odd place) of the generation before, often
// in litters; with `acrossGenerations`, about one animal in that many takes its
// dam from two generations back instead, as breeders' matings across
// generations do. Small generations make the animals closely related.
inline CBioPedigree GenerationsPedigree(QRandomGenerator &random, int generations, int size,
                                        int acrossGenerations = 0)
{
    CBioPedigree pedigree;
    pedigree.Grow(generations * size, 0);
    for (int id = size + 1; id <= generations * size; ++id) {
        const int generationStart = (id - 1) / size * size;
        if (id > generationStart + 1 && random.bounded(3) == 0) {
            const CBioParents previous = pedigree.ParentsOf(id - 1);
            pedigree.SetParents(id, previous.sire, previous.dam);
            continue;
        }
        const int back = acrossGenerations > 0 && generationStart >= 2 * size
                && random.bounded(acrossGenerations) == 0 ? 2 : 1;
        const int sire = generationStart - size + 1 + 2 * int(random.bounded(size / 2));
        const int dam = generationStart - back * size + 2 + 2 * int(random.bounded(size / 2));
        pedigree.SetParents(id, sire, dam);
    }
    return pedigree;
}

// The same animals under shuffled ids, as a register has them after imports and
// reused ids: parents no longer come before their offspring. newId[old] is the
// id of the old animal in the result.
inline CBioPedigree ShuffledPedigree(QRandomGenerator &random, const CBioPedigree &pedigree, QVector<int> &newId)
{
    const int highest = pedigree.Highest();
    newId.resize(highest + 1);
    std::iota(newId.begin(), newId.end(), 0);
    std::shuffle(newId.begin() + 1, newId.end(), random);
    CBioPedigree shuffled;
    shuffled.Grow(highest, 0);
    for (int id = 1; id <= highest; ++id) {
        const CBioParents parents = pedigree.ParentsOf(id);
        shuffled.SetParents(newId[id], newId[parents.sire], newId[parents.dam]);
    }
    return shuffled;
}

// Half the relationship of sire and dam by the tabular method over every ancestor
// whose shortest line to the offspring has at most `limit` generations, with all
// links among them: the check that shares no code with the program's. Ids are
// numbered parents first, as CloselyBredPedigree and MakeTestHerd make them.
inline double TabularCoefficient(const CBioPedigree &pedigree, int sire, int dam, int limit)
{
    const int highest = pedigree.Highest();
    std::vector<int> distance(size_t(highest) + 1, 0);
    std::vector<int> level{sire, dam};
    for (int generation = 1; generation <= limit && !level.empty(); ++generation) {
        std::vector<int> next;
        for (int id : level) {
            if (id == 0 || distance[id] != 0)
                continue;
            distance[id] = generation;
            next.push_back(pedigree.ParentsOf(id).sire);
            next.push_back(pedigree.ParentsOf(id).dam);
        }
        level.swap(next);
    }
    const auto inside = [&](int id) { return id != 0 && distance[id] != 0; };
    std::vector<std::vector<double>> a(size_t(highest) + 1, std::vector<double>(size_t(highest) + 1, 0.0));
    for (int i = 1; i <= highest; ++i) {
        if (!inside(i))
            continue;
        const CBioParents parents = pedigree.ParentsOf(i);
        const int s = inside(parents.sire) ? parents.sire : 0;
        const int d = inside(parents.dam) ? parents.dam : 0;
        for (int j = 1; j < i; ++j) {
            if (inside(j))
                a[i][j] = a[j][i] = 0.5 * (a[j][s] + a[j][d]);
        }
        a[i][i] = 1.0 + (s != 0 && d != 0 ? 0.5 * a[s][d] : 0.0);
    }
    return 0.5 * a[sire][dam];
}
