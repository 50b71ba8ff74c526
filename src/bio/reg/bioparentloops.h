#pragma once

#include <QList>
#include <QVector>

class CBioReg;

// Finds the animals that are their own ancestors. A file or an edit can make
// such loops of parents; the import and the record check name the animals in
// them, as a walk up from one of their descendants shows only part of a loop.
class CBioParentLoops
{
public:
    // Each loop as a path from an animal up through its parents back to itself
    // (A -> B -> A); every animal that is its own ancestor is in at least one.
    static QList<QVector<int>> FindAll(const CBioReg &reg);
    // The shortest such path from the animal back to itself; empty when it is
    // not its own ancestor.
    static QVector<int> Through(const CBioReg &reg, int recordId);
};
