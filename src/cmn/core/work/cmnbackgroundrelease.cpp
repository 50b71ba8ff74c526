#include "cmnbackgroundrelease.h"

#include "cmneventloopwaits.h"
#include "cmngivebackfreedmemory.h"
#include "cmnsanitizerbuild.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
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
// the releasing thread. glibc leaves each freed block on the arena's unsorted
// list, and its next request that no cache serves sorts up to 10,000 of them;
// a million freed records would cost the caller's thread a tenth of a second
// that way. A thread allocates from its own arena, so a request of the
// releasing thread would sort its own: blocks made on the caller's thread,
// grown on the releasing one beyond any room beside them, make the caller's
// arena serve the request there, and it sorts first.
class CArenaSorter
{
public:
    // Sorts nothing: with no window shown, no paint waits for the sorting, and
    // the blocks that sort cost a mapping and an unmapping each, which stops
    // every core the program runs on to forget the mapping (a dozen for each
    // import of 40,000 animals).
    CArenaSorter() = default;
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

    // On the releasing thread, once the blocks are freed.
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
    // For work that waits for the windows to settle before it is freed.
    bool m_WaitsForWindows = false;
    SteadyClock::time_point m_HandedOver{};
    quint64 m_WaitsBefore = 0; // how often the windows' thread had waited for events
    quint64 m_Number = 0;      // in the order handed over, from 1
    qsizetype m_Parts = 0;
};

// The work waiting to be freed, oldest first, and the one thread that frees it.
// A thread of its own, not one of the toolkit's pool: while it waits for the
// windows to settle it would hold a thread of the pool, and the pool is where
// the window's painter spreads its large fills, so that on a machine of one
// core the window's own paint would wait for the freeing's gate.
struct SBackgroundReleaseQueue
{
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::deque<SReleaseWork> m_Waiting;
    quint64 m_Handed = 0;        // the number of the last work handed over
    quint64 m_SettledUpTo = 0;   // work up to this number has waited for the windows
    int m_Freeing = 0;           // work taken off the queue and not yet freed
    bool m_Started = false;      // the thread runs
    // Apart from the queue's lock: a change of the allocator's lists waits for
    // the allocator, which the window's thread must not wait for to hand work over.
    std::mutex m_FreeingLock;
    int m_FreeingNow = 0;
};

// Never destroyed: the thread may still be taking its last work while the
// program's statics go, and an empty queue holds nothing worth freeing.
SBackgroundReleaseQueue &BackgroundReleaseQueue()
{
    static auto *queue = new SBackgroundReleaseQueue;
    return *queue;
}

#if defined(__GLIBC__)
// glibc's default bound of its fast lists' blocks: 64 * sizeof(size_t) / 4.
constexpr int kDefaultFastBlockBytes = int(64 * sizeof(size_t) / 4);
#endif

// While any work is freed, no freed block goes onto glibc's fast lists, whose
// blocks stay unmerged until a large request merges all of them at once: each
// block is merged as it is freed. Between, the lists serve small requests as
// quickly as before. Each change merges what the main arena's lists hold,
// which is little.
void NoteFreeing(SBackgroundReleaseQueue &queue, int change)
{
    const std::lock_guard lock(queue.m_FreeingLock);
    queue.m_FreeingNow += change;
#if defined(__GLIBC__)
    if (queue.m_FreeingNow == (change > 0 ? 1 : 0))
        mallopt(M_MXFAST, change > 0 ? 0 : kDefaultFastBlockBytes);
#endif
}

void Free(SReleaseWork &work)
{
    SBackgroundReleaseQueue &queue = BackgroundReleaseQueue();
    NoteFreeing(queue, 1);
    work.m_Work();
    work.m_Work = nullptr;
    work.m_Sorter.Sort();
    NoteFreeing(queue, -1);
}

// The parts freed since the allocator last gave its free memory back, from
// which on it is given back once nothing waits: a trim walks every arena, which
// a few small values do not earn.
constexpr qsizetype kGiveBackParts = 100000;

// How much more than after its last giving back the process must hold before
// it gives back again. An import of genea140 (41,523 animals) and its close
// leave some 10 to 25 MB more, which the next import of its size reuses: given
// back, it faulted all of it in again page by page. A document of a million
// records leaves hundreds of megabytes.
constexpr qint64 kGiveBackBytes = qint64(64) << 20;

// At the program's end, frees here what still waits, the windows gone: nothing
// is left unfreed, for a leak checker to report.
void FreeAllHere()
{
    SBackgroundReleaseQueue &queue = BackgroundReleaseQueue();
    std::unique_lock lock(queue.m_Lock);
    while (!queue.m_Waiting.empty()) {
        SReleaseWork work = std::move(queue.m_Waiting.front());
        queue.m_Waiting.pop_front();
        ++queue.m_Freeing;
        lock.unlock();
        Free(work);
        lock.lock();
        --queue.m_Freeing;
    }
    // What the freeing thread has in hand is its own to finish.
    queue.m_Changed.wait(lock, [&queue] { return queue.m_Freeing == 0; });
}

// The frees take the lock of the arena the blocks came from, which the
// windows' own requests need too, and the freeing takes a core the window needs
// on a loaded machine. A window that has just taken a new document lays out its
// lists, builds its chart and paints them in turns, waiting for events briefly
// between: the freeing starts once the windows' thread has waited for events
// most of a look's time, or after this long at most while it never settles (an
// import between its steps).
constexpr std::chrono::milliseconds kMostSettleWait{1000};
constexpr std::chrono::milliseconds kSettleLook{25};
constexpr int kSettledWaitPercent = 80;

// Only where a window is shown does anything wait for the freeing: with none,
// the work is freed at once, and no later work of the program (the next import)
// finds it still being freed beside it. Handed over by another thread (an
// import's worker at its end), the work waits for the windows' thread as well,
// once that is watched.
bool WaitsForWindows()
{
    CCmnEventLoopWaits &windows = CCmnEventLoopWaits::Instance();
    if (windows.Watch())
        return windows.WindowsShown();
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    if (!windows.Watched())
        QMetaObject::invokeMethod(
            app, [&windows] { windows.Watch(); }, Qt::QueuedConnection);
    return windows.Watched() && windows.WindowsShown();
}

// The freeing thread: the oldest work first, once the windows have settled
// where it waits for them. One wait covers all the work waiting when it
// begins, for a rest after the latest of their counts of waits, until the
// earliest of their deadlines, so that none waits longer than alone. Once the
// queue is empty after a large freeing with no window shown, what the
// allocator holds free goes back to the system: after a million records the
// process would otherwise keep hundreds of megabytes it no longer uses.
void FreeInTurn()
{
    SBackgroundReleaseQueue &queue = BackgroundReleaseQueue();
    std::unique_lock lock(queue.m_Lock);
    qsizetype freedParts = 0;
    for (;;) {
        queue.m_Changed.wait(lock, [&queue, &freedParts] {
            return !queue.m_Waiting.empty() || freedParts >= kGiveBackParts;
        });
        if (queue.m_Waiting.empty()) {
            lock.unlock();
            // The trim holds the lock of each arena while it walks it, the
            // main one too, whose lock the windows' thread needs for its next
            // request: after a million records, half a second on a loaded
            // machine and seconds on one core, with a window frozen meanwhile.
            // So only where no window is shown.
            if (!CCmnEventLoopWaits::Instance().WindowsShown())
                CmnGiveBackFreedMemoryBeyond(kGiveBackBytes);
            lock.lock();
            freedParts = 0;
            continue;
        }
        const SReleaseWork &oldest = queue.m_Waiting.front();
        if (oldest.m_WaitsForWindows && oldest.m_Number > queue.m_SettledUpTo) {
            quint64 waitsBefore = 0;
            SteadyClock::time_point deadline = SteadyClock::time_point::max();
            for (const SReleaseWork &work : queue.m_Waiting) {
                if (!work.m_WaitsForWindows)
                    continue;
                waitsBefore = std::max(waitsBefore, work.m_WaitsBefore);
                deadline = std::min(deadline, work.m_HandedOver + kMostSettleWait);
            }
            const quint64 covered = queue.m_Handed;
            lock.unlock();
            CCmnEventLoopWaits::Instance().WaitToSettle(waitsBefore, deadline, kSettleLook, kSettledWaitPercent);
            lock.lock();
            queue.m_SettledUpTo = std::max(queue.m_SettledUpTo, covered);
            continue;
        }
        SReleaseWork work = std::move(queue.m_Waiting.front());
        queue.m_Waiting.pop_front();
        ++queue.m_Freeing;
        lock.unlock();
        Free(work);
        lock.lock();
        --queue.m_Freeing;
        freedParts += work.m_Parts;
        queue.m_Changed.notify_all();
    }
}

// Started with the first work. It is never joined: at the program's end what
// waits is freed by the thread that ends it.
void StartFreeingThread(SBackgroundReleaseQueue &queue)
{
    if (std::exchange(queue.m_Started, true))
        return;
    std::thread(&FreeInTurn).detach();
    std::atexit(&FreeAllHere);
}

} // namespace

void CCmnBackgroundRelease::Run(std::function<void()> work, qsizetype parts)
{
    SBackgroundReleaseQueue &queue = BackgroundReleaseQueue();
    const bool waitsForWindows = WaitsForWindows();
    SReleaseWork release{std::move(work), waitsForWindows ? CArenaSorter(parts) : CArenaSorter()};
    release.m_Parts = parts;
    release.m_WaitsForWindows = waitsForWindows;
    release.m_HandedOver = SteadyClock::now();
    release.m_WaitsBefore = CCmnEventLoopWaits::Instance().Waits();
    {
        const std::lock_guard lock(queue.m_Lock);
        release.m_Number = ++queue.m_Handed;
        queue.m_Waiting.push_back(std::move(release));
        StartFreeingThread(queue);
    }
    queue.m_Changed.notify_all();
}

bool CCmnBackgroundRelease::WaitForFreeing(int ms)
{
    SBackgroundReleaseQueue &queue = BackgroundReleaseQueue();
    std::unique_lock lock(queue.m_Lock);
    return queue.m_Changed.wait_for(lock, std::chrono::milliseconds(ms),
                                    [&queue] { return queue.m_Waiting.empty() && queue.m_Freeing == 0; });
}
