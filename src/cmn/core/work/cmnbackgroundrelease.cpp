#include "cmnbackgroundrelease.h"

#include <QThreadPool>

#include <deque>
#include <mutex>

namespace {

// The work waiting for the pool, handed over under a lock of our own: the pool
// passes its tasks to its threads under the toolkit's locks, which a thread
// checker cannot see into, and would find the work's values raced for.
struct SBackgroundReleaseQueue
{
    std::mutex m_Lock;
    std::deque<std::function<void()>> m_Work;
};

// Never destroyed: the pool's threads may still be taking their last work while
// the program's statics go, and an empty queue holds nothing worth freeing.
SBackgroundReleaseQueue &BackgroundReleaseQueue()
{
    static auto *queue = new SBackgroundReleaseQueue;
    return *queue;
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
    work();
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
