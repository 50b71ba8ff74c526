#include "cmnbackgroundrelease.h"

#include <QThreadPool>

#include <deque>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The work waiting for the pool, handed over under a lock of our own: the pool
// passes its tasks to its threads under the toolkit's locks, which a thread
// checker cannot see into, and would find the work's values raced for.
struct SBackgroundReleaseQueue
{
    std::mutex m_Lock;
    std::deque<std::function<void()>> m_Work;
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

// Each task the pool runs takes the oldest work: one task is started for each.
void RunOldestWork()
{
    SBackgroundReleaseQueue &queue = BackgroundReleaseQueue();
    std::function<void()> work;
    {
        const std::lock_guard lock(queue.m_Lock);
        work = std::move(queue.m_Work.front());
        queue.m_Work.pop_front();
    }
    NoteFreeing(queue, 1);
    work();
    NoteFreeing(queue, -1);
}

} // namespace

void CCmnBackgroundRelease::Run(std::function<void()> work)
{
    // Without an application, or while it closes, there is no pool: the work runs here.
    QThreadPool *pool = QThreadPool::globalInstance();
    if (!pool) {
        work();
        return;
    }
    SBackgroundReleaseQueue &queue = BackgroundReleaseQueue();
    {
        const std::lock_guard lock(queue.m_Lock);
        queue.m_Work.push_back(std::move(work));
    }
    pool->start(&RunOldestWork);
}

