#include "cmnbackgroundrelease.h"

#include "cmnsanitizerbuild.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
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

// The work and what sorts its freed blocks.
struct SReleaseWork
{
    std::function<void()> m_Work;
    CArenaSorter m_Sorter;
    // Handed over by the windows' thread: the freeing waits for it to be idle.
    bool m_WaitsForIdle = false;
    quint64 m_IdleBefore = 0; // the windows' thread's idle count when handed over
};

// The work waiting for the pool, handed over under a lock of our own: the pool
// passes its tasks to its threads under the toolkit's locks, which a thread
// checker cannot see into, and would find the work's values raced for.
struct SBackgroundReleaseQueue
{
    std::mutex m_Lock;
    std::deque<SReleaseWork> m_Work;
    // Apart from the queue's lock: a change of the allocator's lists waits for
    // the allocator, which the window's thread must not wait for to hand work over.
    std::mutex m_FreeingLock;
    int m_Freeing = 0; // work running now
    // How often the windows' thread was about to wait for events.
    std::mutex m_IdleLock;
    std::condition_variable m_IdleChanged;
    quint64 m_Idle = 0;
    // The dispatcher that tells it, touched on the windows' thread only: each
    // application has its own, and a test may make several in turn.
    QPointer<QAbstractEventDispatcher> m_Watched;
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
// windows' own requests need too: while the window lays out and paints what
// replaced the value, each wait for a freeing thread that lost its core on a
// loaded machine stalls it. So the freeing starts once the windows' thread
// waits for events, or after this long at most while it never does (an
// import between its steps).
constexpr std::chrono::milliseconds kMostIdleWait{500};

void NoteIdle(SBackgroundReleaseQueue &queue)
{
    {
        const std::lock_guard lock(queue.m_IdleLock);
        ++queue.m_Idle;
    }
    queue.m_IdleChanged.notify_all();
}

quint64 IdleCount(SBackgroundReleaseQueue &queue)
{
    const std::lock_guard lock(queue.m_IdleLock);
    return queue.m_Idle;
}

// True on the windows' thread, once it tells the queue when it is idle.
bool WatchWindowsIdle(SBackgroundReleaseQueue &queue)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return false;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return false;
    if (queue.m_Watched != dispatcher) {
        queue.m_Watched = dispatcher;
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                         [&queue] { NoteIdle(queue); });
        QObject::connect(app, &QCoreApplication::aboutToQuit, dispatcher, [&queue] { NoteIdle(queue); });
    }
    return true;
}

void WaitForWindowsIdle(SBackgroundReleaseQueue &queue, const SReleaseWork &work)
{
    if (!work.m_WaitsForIdle)
        return;
    std::unique_lock lock(queue.m_IdleLock);
    queue.m_IdleChanged.wait_for(lock, kMostIdleWait, [&] { return queue.m_Idle != work.m_IdleBefore; });
}

// Each task the pool runs takes the oldest work: one task is started for each.
void RunOldestWork()
{
    SBackgroundReleaseQueue &queue = BackgroundReleaseQueue();
    SReleaseWork work = [&queue] {
        const std::lock_guard lock(queue.m_Lock);
        SReleaseWork oldest = std::move(queue.m_Work.front());
        queue.m_Work.pop_front();
        return oldest;
    }();
    WaitForWindowsIdle(queue, work);
    NoteFreeing(queue, 1);
    work.m_Work();
    work.m_Sorter.Sort();
    NoteFreeing(queue, -1);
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
    release.m_WaitsForIdle = WatchWindowsIdle(queue);
    release.m_IdleBefore = IdleCount(queue);
    {
        const std::lock_guard lock(queue.m_Lock);
        queue.m_Work.push_back(std::move(release));
    }
    pool->start(&RunOldestWork);
}

