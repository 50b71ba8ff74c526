#pragma once

#include <QtGlobal>

// The process as the system counts it: resident bytes in use, their height since
// it was last reset, and threads running. Linux only; -1 where it cannot tell.
namespace OrvProcess {

// Freed memory is given back first: what stays is what something holds.
qint64 ResidentBytes();
// As the system counts it now, what the allocator keeps free included.
qint64 ResidentBytesAsIs();
qint64 PeakResidentBytes();
// False where the system does not let the height be reset.
bool ResetPeakResidentBytes();
int RunningThreads();

} // namespace OrvProcess
