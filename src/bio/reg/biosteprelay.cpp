#include "biosteprelay.h"

#include "biostepcounter.h"

#include <system_error>
#include <thread>

bool CBioStepRelay::Report(qsizetype done, qsizetype total)
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    const qint64 report = ++m_Reported;
    m_Done = done;
    m_Total = total;
    m_Changed.notify_all();
    if (m_Relaying)
        m_Changed.wait(lock, [&] { return m_Told >= report; });
    return m_Stop;
}

TBioInbreedingStep CBioStepRelay::Reporter()
{
    return [this](qsizetype done, qsizetype total) { return Report(done, total); };
}

void CBioStepRelay::Finish()
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    m_Finished = true;
    m_Changed.notify_all();
}

void CBioStepRelay::Stop()
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    m_Stop = true;
}

bool CBioStepRelay::Relay(CBioStepRepeater &step)
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_Relaying = true;
    const auto pending = [this] { return m_Told < m_Reported || m_Finished; };
    for (;;) {
        // The step is told with the mutex free: the work may go on to its next
        // report meanwhile only once this one is marked told.
        if (m_Told < m_Reported) {
            const qint64 report = m_Reported;
            const qsizetype done = m_Done;
            const qsizetype total = m_Total;
            const bool stopped = m_Stop;
            lock.unlock();
            const bool stop = !stopped && step.Tell(done, total);
            lock.lock();
            m_Stop = m_Stop || stop;
            m_Told = report;
            m_Changed.notify_all();
            continue;
        }
        if (m_Finished)
            return m_Stop;
        if (!m_Changed.wait_for(lock, kBioStepSilenceLimit, pending)) {
            lock.unlock();
            const bool stop = step.Repeat();
            lock.lock();
            m_Stop = m_Stop || stop;
        }
    }
}

bool CBioStepRelay::RunRelayed(const TWork &work, const TBioInbreedingStep &step)
{
    if (!step)
        return work(step);
    CBioStepRelay relay;
    // Held from the first report: the worker may report before this thread
    // begins to relay.
    relay.m_Relaying = true;
    bool result = false;
    std::thread worker;
    try {
        worker = std::thread([&] {
            result = work(relay.Reporter());
            relay.Finish();
        });
    } catch (const std::system_error &) {
        return work(step);
    }
    // Nothing to repeat before the work's first report, which it makes as it
    // starts.
    CBioStepRepeater told(step);
    (void)relay.Relay(told);
    worker.join();
    return result;
}
