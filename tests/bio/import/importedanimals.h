#pragma once

#include "bioreg.h"
#include "bioregrecord.h"

#include <QString>
#include <QStringList>

#include <algorithm>

// "name/sex/sire/dam" of each animal of the register in id order, the parents
// by name: what a test of an import compares the register with.
inline QString OrvImportedAnimals(const CBioReg &reg)
{
    QStringList animals;
    QVector<int> ids = reg.GetRecordIds();
    std::sort(ids.begin(), ids.end());
    const auto name = [&reg](int id) { return id > 0 ? reg.GetBioRecord(id)->m_Name : QString(); };
    for (const int id : ids) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        animals.append(QStringLiteral("%1/%2/%3/%4").arg(animal->m_Name).arg(animal->m_Sex).arg(name(animal->m_Sire),
                                                                                             name(animal->m_Dam)));
    }
    return animals.join(u' ');
}
