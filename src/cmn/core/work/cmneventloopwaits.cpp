#include "cmneventloopwaits.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <utility>

// Ends the thread's wait at the first event it delivers after it: the
// dispatcher tells when it is about to wait, and when it has dispatched what
// woke it, but not when the wait ended.
class CCmnEventLoopWaits::CWaitEnd : public QObject
{
public:
    CWaitEnd(CCmnEventLoopWaits &waits, QObject *parent)
        : QObject(parent)
        , m_Waits(waits)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        m_Waits.EndWait();
        return QObject::eventFilter(watched, event);
    }

private:
    CCmnEventLoopWaits &m_Waits;
};

CCmnEventLoopWaits &CCmnEventLoopWaits::Instance()
{
    static auto *waits = new CCmnEventLoopWaits;
    return *waits;
}

bool CCmnEventLoopWaits::Watch()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return false;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return false;
    // Each application has its own dispatcher, and a test may make several in turn.
    if (m_Dispatcher == dispatcher)
        return true;
    m_Dispatcher = dispatcher;
    QObject::connect(dispatcher, &QObject::destroyed, dispatcher, [this] {
        m_Dispatcher = nullptr;
        const std::lock_guard lock(m_Lock);
        m_Watched = false;
    });
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [this] { BeginWait(); });
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, [this] { EndWait(); });
    QObject::connect(app, &QCoreApplication::aboutToQuit, dispatcher, [this] { Quit(); });
    app->installEventFilter(new CWaitEnd(*this, dispatcher));
    {
        const std::lock_guard lock(m_Lock);
        m_Watched = true;
        m_Quitting = false;
    }
    return true;
}

bool CCmnEventLoopWaits::Watched() const
{
    const std::lock_guard lock(m_Lock);
    return m_Watched;
}

quint64 CCmnEventLoopWaits::Waits() const
{
    const std::lock_guard lock(m_Lock);
    return m_Waits;
}

void CCmnEventLoopWaits::BeginWait()
{
    {
        const std::lock_guard lock(m_Lock);
        ++m_Waits;
        m_Waiting = true;
        m_WaitingSince = Clock::now();
    }
    m_Changed.notify_all();
}

void CCmnEventLoopWaits::EndWait()
{
    // Called for every event the thread delivers: the lock only where a wait
    // ends. Only this thread writes the flag, so it may read it unlocked.
    if (!m_Waiting)
        return;
    const std::lock_guard lock(m_Lock);
    m_Waiting = false;
    m_Waited += Clock::now() - m_WaitingSince;
}

void CCmnEventLoopWaits::Quit()
{
    {
        const std::lock_guard lock(m_Lock);
        m_Quitting = true;
    }
    m_Changed.notify_all();
}

CCmnEventLoopWaits::Clock::duration CCmnEventLoopWaits::WaitedBy(Clock::time_point now) const
{
    return m_Waited + (m_Waiting ? now - m_WaitingSince : Clock::duration{});
}

void CCmnEventLoopWaits::WaitToSettle(quint64 waitsBefore, Clock::time_point deadline, Clock::duration look,
                                      int percent)
{
    std::unique_lock lock(m_Lock);
    // Nothing tells of its rest before its first wait.
    m_Changed.wait_until(lock, deadline, [&] { return m_Waits != waitsBefore || m_Quitting; });
    while (!m_Quitting) {
        const Clock::time_point lookStart = Clock::now();
        if (lookStart >= deadline)
            return;
        const Clock::duration waitedBefore = WaitedBy(lookStart);
        m_Changed.wait_until(lock, std::min(deadline, lookStart + look), [&] { return m_Quitting; });
        const Clock::time_point lookEnd = Clock::now();
        if ((WaitedBy(lookEnd) - waitedBefore) * 100 >= (lookEnd - lookStart) * percent)
            return;
    }
}
