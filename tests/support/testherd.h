#pragma once

#include "testpedigreefiles.h"

// A herd as a breeder's register holds one, made from a seed where a test needs
// a pedigree of some size without a file: founders first, then generations bred
// from a few popular sires and the dams of the generations before, so that
// ancestors repeat near and far. Some animals have one parent unknown, some are
// bought in without parents, some have no recorded sex (those are never parents),
// and most have a year of birth. Ids are the numbers 1..n as text, and parents
// come before their offspring.
CTestPedigreeFile MakeTestHerd(int animals, int generations, quint32 seed);

// Writes the herd in the layout of the shared pedigree files (`id,sire,dam,sex,birth`,
// ids as written); false when the file could not be written.
bool WriteTestPedigree(const QString &path, const CTestPedigreeFile &herd);
