#include "cmnbackgroundrelease.h"

#include "cmneventloopwaits.h"
#include "cmnsanitizerbuild.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__) && !defined(ORV_ADDRESS_SANITIZER) && !defined(ORV_THREAD_SANITIZER)
#define ORV_SORTS_ARENA 1
#endif

// Sorts the blocks freed into the releasing caller's arena into its bins, on
// the pool's thread. glibc leaves each freed block on the arena's unsorted
// list, and its next request that no cache serves sorts up to 10,000 of them;
// a million freed records would cost the caller's thread a tenth of a second
// that way. A thread allocates from its own arena, so a request of the pool's
// thread would sort the pool's: blocks made on the caller's thread, grown on
// the pool's beyond any room beside them, make the caller's arena serve the
// request there, and it sorts first.
class CArenaSorter
{
public:
    // On the caller's thread, enough blocks to sort the `parts` freed blocks.
    explicit CArenaSorter(qsizetype parts)
    {
#if defined(ORV_SORTS_ARENA)
        const qsizetype requests = std::min(parts / kSortedPerRequest + 2, kMostRequests);
        m_Blocks.reserve(size_t(requests));
        for (qsizetype n = 0; n < requests; ++n)
            m_Blocks.push_back(std::malloc(1));
#else
        Q_UNUSED(parts);
#endif
    }
    CArenaSorter(CArenaSorter &&) noexcept = default;
    CArenaSorter &operator=(CArenaSorter &&) noexcept = default;
    ~CArenaSorter()
    {
        for (void *block : m_Blocks)
            std::free(block);
    }

    // On the pool's thread, once the blocks are freed.
    void Sort()
    {
        for (void *&block : m_Blocks) {
            // The grown block is mapped apart and never touched beyond its
            // first bytes; should no mapping be had, the sorting happened all
            // the same and the block stays as it was.
            if (void *grown = std::realloc(block, kRequestBytes))
                block = grown;
            std::free(std::exchange(block, nullptr));
        }
        m_Blocks.clear();
    }

private:
    // How many blocks glibc sorts at most for one request.
    static constexpr qsizetype kSortedPerRequest = 10000;
    static constexpr qsizetype kMostRequests = 1000;
    // Above any room a block has beside it, and above glibc's largest mapping
    // threshold, so that its freeing leaves the threshold alone.
    static constexpr size_t kRequestBytes = size_t(1) << 30;

    std::vector<void *> m_Blocks;
};

using SteadyClock = CCmnEventLoopWaits::Clock;

// The work and what sorts its freed blocks.
struct SReleaseWork
{
    std::function<void()> m_Work;
    CArenaSorter m_Sorter;
    // For work that waits for the windows' thread to settle before it is freed.
    SteadyClock::time_point m_HandedOver{};
    quint64 m_WaitsBefore = 0; // how often the windows' thread had waited for events
};

// The work waiting for the pool, handed over under a lock of our own: the pool
// passes its tasks to its threads under the toolkit's locks, which a thread
// checker cannot see into, and would find the work's values raced for.
struct SBackgroundReleaseQueue
{
    std::mutex m_Lock;
    std::deque<SReleaseWork> m_Settling; // waiting for the windows' thread, oldest first
    std::deque<SReleaseWork> m_Freeable; // a freeing task started for each, oldest first
    bool m_Gating = false;               // a gate task waits on behalf of m_Settling
    // Apart from the queue's lock: a change of the allocator's lists waits for
    // the allocator, which the window's thread must not wait for to hand work over.
    std::mutex m_FreeingLock;
    int m_Freeing = 0; // work running now
};

// Never destroyed: the pool's threads may still be taking their last work while
// the program's statics go, and an empty queue holds nothing worth freeing.
SBackgroundReleaseQueue &BackgroundReleaseQueue()
{
    static auto *queue = new SBackgroundReleaseQueue;
    return *queue;
}

#if defined(__GLIBC__)
// glibc's default bound of its fast lists' blocks: 64 * sizeof(size_t) / 4.
constexpr int kDefaultFastBlockBytes = int(64 * sizeof(size_t) / 4);
#endif

// While any work runs, no freed block goes onto glibc's fast lists, whose
// blocks stay unmerged until a large request merges all of them at once: each
// block is merged as the pool frees it. Between, the lists serve small
// requests as quickly as before. Each change merges what the main arena's
// lists hold, which is little.
void NoteFreeing(SBackgroundReleaseQueue &queue, int change)
{
    const std::lock_guard lock(queue.m_FreeingLock);
    queue.m_Freeing += change;
#if defined(__GLIBC__)
    if (queue.m_Freeing == (change > 0 ? 1 : 0))
        mallopt(M_MXFAST, change > 0 ? 0 : kDefaultFastBlockBytes);
#endif
}

// The pool's frees take the lock of the arena the blocks came from, which the
// windows' own requests need too, and the pool's threads take cores the window
// needs on a loaded machine. A window that has just taken a new document lays
// out its lists, builds its chart and paints them in turns, waiting for events
// briefly between: the freeing starts once the windows' thread has waited for
// events most of a look's time, or after this long at most while it never
// settles (an import between its steps).
constexpr std::chrono::milliseconds kMostSettleWait{1000};
constexpr std::chrono::milliseconds kSettleLook{25};
constexpr int kSettledWaitPercent = 80;

// Handed over by another thread (an import's worker at its end), the work
// waits for the windows' thread as well, once that is watched.
bool WaitsForWindows()
{
    CCmnEventLoopWaits &windows = CCmnEventLoopWaits::Instance();
    if (windows.Watch())
        return true;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    if (!windows.Watched())
        QMetaObject::invokeMethod(
            app, [&windows] { windows.Watch(); }, Qt::QueuedConnection);
    return windows.Watched();
}

// Each freeing task takes the oldest freeable work: one task is started for each.
void FreeOldestWork()
{
    SBackgroundReleaseQueue &queue = BackgroundReleaseQueue();
    SReleaseWork work = [&queue] {
        const std::lock_guard lock(queue.m_Lock);
        SReleaseWork oldest = std::move(queue.m_Freeable.front());
        queue.m_Freeable.pop_front();
        return oldest;
    }();
    NoteFreeing(queue, 1);
    work.m_Work();
    work.m_Sorter.Sort();
    NoteFreeing(queue, -1);
}

// The one task that waits for the windows' thread, on behalf of all the work
// queued when it begins to wait: a large import hands over several values at
// once, and a task each would hold as many of the pool's threads, which the
// settings' writes share, for up to a second doing nothing. It waits for a rest
// after the latest of their counts of waits, until the earliest of their
// deadlines, so that none waits longer than alone; then it has the pool free
// them, and waits again for work queued meanwhile.
void GateForWindows()
{
    SBackgroundReleaseQueue &queue = BackgroundReleaseQueue();
    std::unique_lock lock(queue.m_Lock);
    while (!queue.m_Settling.empty()) {
        const auto covered = std::ssize(queue.m_Settling);
        quint64 waitsBefore = 0;
        SteadyClock::time_point deadline = SteadyClock::time_point::max();
        for (const SReleaseWork &work : queue.m_Settling) {
            waitsBefore = std::max(waitsBefore, work.m_WaitsBefore);
            deadline = std::min(deadline, work.m_HandedOver + kMostSettleWait);
        }
        lock.unlock();
        CCmnEventLoopWaits::Instance().WaitToSettle(waitsBefore, deadline, kSettleLook, kSettledWaitPercent);
        lock.lock();
        std::move(queue.m_Settling.begin(), queue.m_Settling.begin() + covered, std::back_inserter(queue.m_Freeable));
        queue.m_Settling.erase(queue.m_Settling.begin(), queue.m_Settling.begin() + covered);
        lock.unlock();
        for (qsizetype n = 0; n < covered; ++n)
            QThreadPool::globalInstance()->start(&FreeOldestWork);
        lock.lock();
    }
    // Decided under the lock: work handed over from now on starts a gate of its own.
    queue.m_Gating = false;
}

} // namespace

void CCmnBackgroundRelease::Run(std::function<void()> work, qsizetype parts)
{
    // Without an application, or while it closes, there is no pool: the work runs here.
    QThreadPool *pool = QThreadPool::globalInstance();
    if (!pool) {
        work();
        return;
    }
    SBackgroundReleaseQueue &queue = BackgroundReleaseQueue();
    SReleaseWork release{std::move(work), CArenaSorter(parts)};
    const bool waitsForWindows = WaitsForWindows();
    release.m_HandedOver = SteadyClock::now();
    release.m_WaitsBefore = CCmnEventLoopWaits::Instance().Waits();
    bool startsGate = false;
    {
        const std::lock_guard lock(queue.m_Lock);
        if (waitsForWindows) {
            queue.m_Settling.push_back(std::move(release));
            startsGate = !std::exchange(queue.m_Gating, true);
        } else {
            queue.m_Freeable.push_back(std::move(release));
        }
    }
    if (!waitsForWindows)
        pool->start(&FreeOldestWork);
    else if (startsGate)
        pool->start(&GateForWindows);
}
