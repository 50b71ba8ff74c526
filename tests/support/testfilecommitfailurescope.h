#pragma once

#include "cmnfilenames.h"

#include <cerrno>

#include <unistd.h>

// Makes the sync or the close of every file committed within the scope fail with
// the error number, as a network file system or a quota reports a full disk only
// there; the system's own steps come back at its end.
class CTestFileCommitFailureScope
{
public:
    enum EStep { Sync, Close };

    CTestFileCommitFailureScope(EStep step, int error)
    {
        TCmnFileCommitSteps steps = CmnSystemFileCommitSteps();
        if (step == Sync) {
            steps.m_Sync = [error](int) {
                errno = error;
                return false;
            };
        } else {
            steps.m_Close = [error](int handle) {
                ::close(handle);
                errno = error;
                return false;
            };
        }
        m_Before = CmnSetFileCommitSteps(steps);
    }
    ~CTestFileCommitFailureScope() { CmnSetFileCommitSteps(m_Before); }

    CTestFileCommitFailureScope(const CTestFileCommitFailureScope &) = delete;
    CTestFileCommitFailureScope &operator=(const CTestFileCommitFailureScope &) = delete;

private:
    TCmnFileCommitSteps m_Before;
};
