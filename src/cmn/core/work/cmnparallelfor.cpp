/*
 * Splits the range into contiguous slices, runs all but the first on std::thread workers and the
 * first on the caller, then joins every worker before returning.
 */
#include "cmnparallelfor.h"

#include <QThread>

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

void CmnParallelFor(qsizetype count, qsizetype minimumPerThread,
                    const std::function<void(qsizetype begin, qsizetype end)> &work)
{
    if (count <= 0)
        return;
    // The cores this process may run on, as its affinity allows.
    const qsizetype cores = std::max(1, QThread::idealThreadCount());
    // E.g. 1000 steps with a minimum of 300 on 8 cores gives 3 threads; 100 steps gives 1.
    const qsizetype threads = std::clamp<qsizetype>(count / std::max<qsizetype>(minimumPerThread, 1), 1, cores);
    // Boundaries by integer scaling: count 10 over 3 threads gives 0, 3, 6, 10.
    const auto sliceStart = [count, threads](qsizetype slice) { return count * slice / threads; };
    std::vector<std::thread> started;
    qsizetype mine = 0; // the slices from here on are the caller's
    for (qsizetype slice = 1; slice < threads; ++slice) {
        try {
            started.emplace_back(work, sliceStart(slice), sliceStart(slice + 1));
        } catch (const std::system_error &) {
            // From the slice that failed to start, the caller runs everything up to count as one
            // range.
            mine = slice;
            break;
        }
    }
    work(sliceStart(0), sliceStart(1));
    if (mine > 0)
        work(sliceStart(mine), count);
    for (std::thread &thread : started)
        thread.join();
}
