#pragma once

#include "biobuiltinfields.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "cmnregfieldcontextmask.h"
#include "cmnregfieldssettings.h"

#include <QRandomGenerator>
#include <QSharedPointer>

#include <map>
#include <tuple>

namespace OrvBench {

// N animals in generations of N / generations, males at odd ids; every animal
// after the first generation has a random male and a random female of the
// generation before as parents, shared by a litter of 1 to `largestLitter`
// animals in a row (a litter ends with its generation). The default special
// fields show in the field context given. Filled in bulk, as an import does.
inline QSharedPointer<CBioReg> RandomMatingRegister(int animals, int generations, int context, int largestLitter = 1)
{
    CCmnRegFieldsSettings fields;
    const CCmnRegFieldContextMask none;
    CCmnRegFieldContextMask shown;
    shown.SetContext(context, true);
    BioAppendDefaultSpecialFields(fields, none, none, shown, none, none);
    auto reg = QSharedPointer<CBioReg>::create(fields);
    const int perGeneration = animals / generations;
    QRandomGenerator random(2024);
    int sire = 0;
    int dam = 0;
    int litterLeft = 0;
    for (int id = 1; id <= animals; ++id) {
        auto record = QSharedPointer<CBioRegRecord>::create(
            QStringLiteral("Brackenfield Midnight Rambler %1 of the Long Meadow").arg(id), reg.data());
        record->m_Sex = id % 2 ? 1 : 2;
        if (id > perGeneration) {
            if (litterLeft == 0 || (id - 1) % perGeneration == 0) {
                const int previous = ((id - 1) / perGeneration - 1) * perGeneration;
                sire = previous + 1 + 2 * int(random.bounded(perGeneration / 2));
                dam = previous + 2 + 2 * int(random.bounded(perGeneration / 2));
                litterLeft = largestLitter > 1 ? 1 + int(random.bounded(largestLitter)) : 1;
            }
            --litterLeft;
            record->m_Sire = sire;
            record->m_Dam = dam;
        }
        reg->AddRecord(record, false);
    }
    reg->RebuildIndexLists();
    reg->RebuildParentIndex();
    return reg;
}

// The same register, made once per program run.
inline const QSharedPointer<CBioReg> &CachedRandomMatingRegister(int animals, int generations, int context,
                                                                int largestLitter = 1)
{
    static std::map<std::tuple<int, int, int, int>, QSharedPointer<CBioReg>> made;
    QSharedPointer<CBioReg> &reg = made[{animals, generations, context, largestLitter}];
    if (!reg)
        reg = RandomMatingRegister(animals, generations, context, largestLitter);
    return reg;
}

} // namespace OrvBench
