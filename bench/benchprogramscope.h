#pragma once

#include "cmnappdescriptor.h"
#include "cmnframework.h"
#include "programstartup.h"
#include "testsettingsscope.h"

namespace OrvBench {

// Settings of their own in a temporary folder, and the program's stores, for the
// benchmark's lifetime.
class CProgramScope
{
public:
    CProgramScope()
    {
        CCmnAppDescriptor descriptor;
        FillAppDescriptor(descriptor);
        CmnInitFramework(descriptor);
        CreateProgramSettings();
    }
    ~CProgramScope() { DestroyProgramSettings(); }
    CProgramScope(const CProgramScope &) = delete;
    CProgramScope &operator=(const CProgramScope &) = delete;

private:
    CTestSettingsScope m_Settings;
};

} // namespace OrvBench
