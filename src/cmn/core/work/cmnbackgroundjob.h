#pragma once

#include "cmnoutcome.h"
#include "cmnprogress.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Runs one long piece of work on a thread of its own, so that the windows stay
// painted and Cancel stays clickable while it reads a large file. The work reports
// to the progress it is given, as work on the GUI thread reports to a dialog; the
// GUI thread polls snapshots of that progress and passes its Cancel on. The worker
// runs no event loop: the work may use no object that lives on another thread.
class CCmnBackgroundJob : private CCmnProgress
{
public:
    // Cancelled when it saw the cancel, else done or failed with the message.
    using TWork = std::function<CCmnOutcome(CCmnProgress &progress)>;

    // What the work reported last, taken together so that the parts agree.
    struct SProgress
    {
        QString m_Phase;
        int m_Phases = 0; // phases begun
        int m_Maximum = 0;
        int m_Value = 0;

        friend bool operator==(const SProgress &, const SProgress &) = default;
    };

    // Starts the work at once. Where no thread can be had, the work runs here
    // instead, and the job is finished when the constructor returns.
    explicit CCmnBackgroundJob(TWork work);
    // Cancels and waits for the work: nothing it uses may go before it stops.
    ~CCmnBackgroundJob() override;

    CCmnBackgroundJob(const CCmnBackgroundJob &) = delete;
    CCmnBackgroundJob &operator=(const CCmnBackgroundJob &) = delete;

    // Waits at most the time, without limit when it is negative; true once the
    // work has finished.
    bool Wait(int milliseconds);
    [[nodiscard]] bool IsFinished() const;
    // Asks the work to stop; it sees that at its next WasCanceled.
    void Cancel();
    // How the work ended once finished; done before.
    [[nodiscard]] CCmnOutcome Result() const;
    [[nodiscard]] SProgress Progress() const;

    // Passes on to a progress of the polling thread (a dialog, a bar on a page)
    // what the work reported since the last call: each phase begun, a new maximum
    // and the value, which is set on every call so that a dialog can time its
    // showing. A cancel of that progress is passed on to the work.
    void MirrorTo(CCmnProgress &progress);

private:
    void Run();

    // The progress the work reports to, on the worker thread.
    void NextPhase(const QString &text) override;
    void SetMaximum(int maximum) override;
    void SetProgress(int value) override;
    [[nodiscard]] bool WasCanceled() const override;

    const TWork m_Work;
    std::atomic<bool> m_Canceled = false;

    mutable std::mutex m_Mutex;
    std::condition_variable m_FinishedChanged;
    // Guarded by the mutex.
    SProgress m_Progress;
    bool m_Finished = false;
    CCmnOutcome m_Result;

    // What MirrorTo passed on last; the polling thread's alone.
    SProgress m_Mirrored;

    std::thread m_Worker;
};
