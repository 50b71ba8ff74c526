#pragma once

#include "bioinbreedingcoefficients.h"

#include <condition_variable>
#include <functional>
#include <mutex>

class CBioStepRepeater;

// Hands the step reports of work on another thread to a waiting thread, which
// alone may tell the step (a progress dialog lives there). While that thread
// relays, each report waits until it has been told: every report reaches the
// step, in order, and no more than one report's work passes unseen, however the
// threads are scheduled. Between reports the waiting thread tells its step again
// what it told last, so that its progress keeps answering while the work is
// held back. Before the relay begins, reports do not wait, and only the latest
// of them is told.
class CBioStepRelay
{
public:
    // On the working thread; true once the waiting thread's step asked to stop.
    bool Report(qsizetype done, qsizetype total);
    // The step for the work: each of its reports goes through Report.
    TBioInbreedingStep Reporter();
    // On the working thread, when it is over.
    void Finish();
    // Makes every report from now on answer stop.
    void Stop();
    // On the waiting thread: tells the step each report until the work is over,
    // and the work's last report when the work ended before the relay began
    // (never after a stop); true when the step asked to stop.
    bool Relay(CBioStepRepeater &step);

    // Runs the work on a thread of its own, telling the step each of its reports
    // here, and returns what the work returned. Without a step, or where no
    // thread can be had, the work runs here.
    using TWork = std::function<bool(const TBioInbreedingStep &step)>;
    static bool RunRelayed(const TWork &work, const TBioInbreedingStep &step);

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    // Reports are numbered from 1; guarded by the mutex, as everything below.
    qint64 m_Reported = 0;
    qint64 m_Told = 0;
    qsizetype m_Done = 0;
    qsizetype m_Total = 0;
    bool m_Relaying = false;
    bool m_Finished = false;
    bool m_Stop = false;
};
