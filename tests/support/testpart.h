#pragma once

#include <QtGlobal>

// A test program registered in parts (orv_add_test's PARTS) takes every n-th of
// its cases: part k of n takes the cases whose index leaves k - 1 over n. Run by
// hand, without the environment, it takes them all.
inline bool OrvInTestPart(qsizetype caseIndex)
{
    bool partOk = false;
    bool partsOk = false;
    const qsizetype part = qEnvironmentVariableIntValue("ORV_TEST_PART", &partOk);
    const qsizetype parts = qEnvironmentVariableIntValue("ORV_TEST_PARTS", &partsOk);
    if (!partOk || !partsOk || parts < 1 || part < 1 || part > parts)
        return true;
    return caseIndex % parts == part - 1;
}
