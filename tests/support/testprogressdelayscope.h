#pragma once

// Gives the progress dialogs made within the scope the delay before they show,
// in milliseconds of work, so that a test reaches Cancel without waiting; the
// delay before comes back at the scope's end, also where a check fails midway,
// so that the next test function meets the program's own.
class CTestProgressDelayScope
{
public:
    explicit CTestProgressDelayScope(int milliseconds);
    ~CTestProgressDelayScope();

    CTestProgressDelayScope(const CTestProgressDelayScope &) = delete;
    CTestProgressDelayScope &operator=(const CTestProgressDelayScope &) = delete;

private:
    // As the dialog keeps it: -1 where the program's default stood.
    const int m_Before;
};
