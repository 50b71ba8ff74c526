#include "cmneventloopwaits.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <utility>

// Ends the thread's wait at the first event it delivers after it: the
// dispatcher tells when it is about to wait, and when it has dispatched what
// woke it, but not when the wait ended. It notes too which windows are shown:
// other threads may not ask the application for its windows.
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
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Hide:
            if (watched->isWindowType())
                m_Waits.NoteWindow(watched, event->type() == QEvent::Expose
                                                && static_cast<QWindow *>(watched)->isExposed());
            break;
        case QEvent::PlatformSurface:
            if (static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
                m_Waits.NoteWindow(watched, false);
            break;
        default:
            break;
        }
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
        m_ShownWindows.clear();
    });
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [this] { BeginWait(); });
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, [this] { EndWait(); });
    QObject::connect(app, &QCoreApplication::aboutToQuit, dispatcher, [this] { Quit(); });
    app->installEventFilter(new CWaitEnd(*this, dispatcher));
    {
        const std::lock_guard lock(m_Lock);
        m_Watched = true;
        m_Quitting = false;
        // Those shown before the watch began.
        m_ShownWindows.clear();
        if (qobject_cast<QGuiApplication *>(app)) {
            for (const QWindow *window : QGuiApplication::topLevelWindows()) {
                if (window->isExposed())
                    m_ShownWindows.insert(window);
            }
        }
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

bool CCmnEventLoopWaits::WindowsShown() const
{
    const std::lock_guard lock(m_Lock);
    return !m_ShownWindows.empty();
}

void CCmnEventLoopWaits::NoteWindow(const void *window, bool shown)
{
    const std::lock_guard lock(m_Lock);
    if (shown)
        m_ShownWindows.insert(window);
    else
        m_ShownWindows.erase(window);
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
