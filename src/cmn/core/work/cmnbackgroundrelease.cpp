#include "cmnbackgroundrelease.h"

#include <QThreadPool>

void CCmnBackgroundRelease::Run(std::function<void()> work)
{
    // Without an application, or while it closes, there is no pool: the work runs here.
    if (QThreadPool *pool = QThreadPool::globalInstance())
        pool->start(std::move(work));
    else
        work();
}
