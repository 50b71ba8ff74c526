#pragma once

#include <QtGlobal>

#include <functional>

// Runs `work(begin, end)` over slices of the steps 0 to count - 1, one slice a
// thread, the caller's thread among them, and returns when every slice is done.
// For loops over a large register whose steps are independent: each step may
// only write what no other step reads. Fewer than `minimumPerThread` steps a
// thread leaves the loop to fewer threads, down to the caller's alone; a thread
// that cannot start leaves its slice to the caller.
void CmnParallelFor(qsizetype count, qsizetype minimumPerThread,
                    const std::function<void(qsizetype begin, qsizetype end)> &work);
