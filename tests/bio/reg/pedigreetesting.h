#pragma once

#include "biopedigree.h"
#include "testpedigreefiles.h"

#include <QList>
#include <QMetaType>
#include <QRandomGenerator>

#include <algorithm>
#include <numeric>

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
