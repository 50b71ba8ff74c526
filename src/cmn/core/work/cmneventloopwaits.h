#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

// How long the application's thread has waited for events: from each moment its
// dispatcher is about to wait until the next event it delivers. Other threads
// ask it whether the windows have settled after a change, so that their work
// does not take the processor, or the allocator, from the window's layout and
// paints meanwhile. A thread that waits for a processor on a loaded machine,
// in the middle of its work, is not waiting for events, so the load does not
// make a busy window look settled.
class CCmnEventLoopWaits
{
public:
    using Clock = std::chrono::steady_clock;

    // The one of the program; never destroyed, as other threads may ask it to the end.
    static CCmnEventLoopWaits &Instance();

    // On the application's thread, watches its dispatcher (once for each) and
    // returns true; elsewhere returns false.
    bool Watch();
    // Whether the application's thread has been watched; from any thread.
    bool Watched() const;
    // How often the thread has begun to wait for events.
    quint64 Waits() const;
    // Whether a window of the application is shown (exposed) now, as far as
    // the watched thread has told; from any thread.
    bool WindowsShown() const;

    // Blocks the caller until the thread has begun a wait since it had made
    // `waitsBefore` of them and has then waited for events for `percent` of a
    // look's time, until `deadline`, or until the application quits.
    void WaitToSettle(quint64 waitsBefore, Clock::time_point deadline, Clock::duration look, int percent);

private:
    class CWaitEnd;

    CCmnEventLoopWaits() = default;

    void BeginWait();
    void EndWait();
    // On the watched thread, for a window's show, hide or end.
    void NoteWindow(const void *window, bool shown);
    void Quit();
    Clock::duration WaitedBy(Clock::time_point now) const; // under the lock

    mutable std::mutex m_Lock;
    std::condition_variable m_Changed;
    quint64 m_Waits = 0;
    bool m_Waiting = false;
    bool m_Quitting = false;
    bool m_Watched = false;
    Clock::time_point m_WaitingSince;
    Clock::duration m_Waited{};
    std::set<const void *> m_ShownWindows;
    const void *m_Dispatcher = nullptr; // the one watched, touched on its thread only
};
