#include "cmnbackgroundjob.h"

#include <chrono>
#include <system_error>
#include <utility>

CCmnBackgroundJob::CCmnBackgroundJob(TWork work)
    : m_Work(std::move(work))
{
    try {
        m_Worker = std::thread([this] { Run(); });
    } catch (const std::system_error &) {
        // Slower for the user but still right: the caller waits for the work.
        Run();
    }
}

CCmnBackgroundJob::~CCmnBackgroundJob()
{
    Cancel();
    if (m_Worker.joinable())
        m_Worker.join();
}

bool CCmnBackgroundJob::Wait(int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    const auto finished = [this] { return m_Finished; };
    if (milliseconds < 0) {
        m_FinishedChanged.wait(lock, finished);
        return true;
    }
    return m_FinishedChanged.wait_for(lock, std::chrono::milliseconds(milliseconds), finished);
}

bool CCmnBackgroundJob::IsFinished() const
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Finished;
}

void CCmnBackgroundJob::Cancel()
{
    m_Canceled = true;
}

CCmnOutcome CCmnBackgroundJob::Result() const
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Result;
}

CCmnBackgroundJob::SProgress CCmnBackgroundJob::Progress() const
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Progress;
}

void CCmnBackgroundJob::MirrorTo(CCmnProgress &progress)
{
    const SProgress now = Progress();
    // A dialog that numbers its phases counts the calls, so none may be lost
    // between two polls; the texts of the phases passed by meanwhile are.
    for (; m_Mirrored.m_Phases < now.m_Phases; ++m_Mirrored.m_Phases)
        progress.NextPhase(now.m_Phase);
    if (now.m_Maximum != m_Mirrored.m_Maximum)
        progress.SetMaximum(now.m_Maximum);
    // Also when unchanged: a dialog times its showing from its values.
    progress.SetProgress(now.m_Value);
    m_Mirrored = now;
    // Asked last: a shown dialog sees a click on its Cancel while it takes a value.
    if (progress.WasCanceled())
        Cancel();
}

void CCmnBackgroundJob::Run()
{
    CCmnOutcome result = m_Work ? m_Work(*this) : CCmnOutcome();
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_Result = std::move(result);
        m_Finished = true;
    }
    m_FinishedChanged.notify_all();
}

void CCmnBackgroundJob::NextPhase(const QString &text)
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    m_Progress.m_Phase = text;
    ++m_Progress.m_Phases;
}

void CCmnBackgroundJob::SetMaximum(int maximum)
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    m_Progress.m_Maximum = maximum;
    m_Progress.m_Value = 0;
}

void CCmnBackgroundJob::SetProgress(int value)
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    m_Progress.m_Value = value;
}

bool CCmnBackgroundJob::WasCanceled() const
{
    return m_Canceled;
}
