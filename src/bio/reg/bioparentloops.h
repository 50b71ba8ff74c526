#pragma once

#include "bioinbreedingcoefficients.h"

#include <QList>
#include <QVector>

#include <vector>

class CBioReg;
class CBioStepCounter;

// Finds the animals that are their own ancestors. A file or an edit can make
// such loops of parents; the import and the record check name the animals in
// them, as a walk up from one of their descendants shows only part of a loop.
class CBioParentLoops
{
public:
    // An animal's record id with its sire's and dam's, 0 for none.
    struct SLinks
    {
        int m_Id;
        int m_Sire;
        int m_Dam;
    };

    // Each loop as a path from an animal up through its parents back to itself
    // (A -> B -> A); every animal that is its own ancestor is in at least one.
    static QList<QVector<int>> FindAll(const CBioReg &reg);
    // As above, telling the step as the work goes; false, with no loops, when
    // it asked to stop.
    using TStep = TBioInbreedingStep;
    static bool FindAll(const CBioReg &reg, const TStep &step, QList<QVector<int>> &loops);
    // The same over links a caller already holds, in any order: an import has
    // them at hand and need not visit every record again.
    static QList<QVector<int>> FindAll(std::vector<SLinks> animals);
    // As above, telling the step as the work goes; false, with no loops, when
    // it asked to stop.
    static bool FindAll(std::vector<SLinks> animals, const TStep &step, QList<QVector<int>> &loops);
    // The shortest such path from the animal back to itself; empty when it is
    // not its own ancestor.
    static QVector<int> Through(const CBioReg &reg, int recordId);

private:
    static QList<QVector<int>> FindAll(std::vector<SLinks> animals, CBioStepCounter &counter, bool &stopped);
};
