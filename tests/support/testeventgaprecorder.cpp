/*
 * Measures how long the event loop goes between ticks of a precise 5 ms timer. Each tick compares
 * the wall clock and the thread's CPU clock with the previous tick and keeps the largest stretch
 * of each. The readers also count the stretch still open since the last tick. Both baselines are
 * set before the timer starts, so the first gap counts from construction.
 */
#include "testeventgaprecorder.h"

#include <algorithm>

#include <time.h>

namespace {

qint64 ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Often enough to see a gap of a tenth of a second, seldom enough to cost the work
// nothing measurable.
constexpr int kEventGapTickMs = 5;

} // namespace

CTestEventGapRecorder::CTestEventGapRecorder()
{
    m_Timer.setTimerType(Qt::PreciseTimer);
    m_Timer.setInterval(kEventGapTickMs);
    QObject::connect(&m_Timer, &QTimer::timeout, [this] { Tick(); });
    m_Clock.start();
    m_LastTickCpuNs = ThreadCpuNs();
    m_Timer.start();
}

qint64 CTestEventGapRecorder::LargestGapMs() const
{
    // The open gap counts too: with the last tick at 40 ms and the clock at 300, this gives 260
    // even when the largest closed gap was 20.
    return std::max(m_LargestGapMs, m_Clock.elapsed() - m_LastTickMs);
}

qint64 CTestEventGapRecorder::LargestGapStartMs() const
{
    return m_Clock.elapsed() - m_LastTickMs > m_LargestGapMs ? m_LastTickMs : m_LargestGapStartMs;
}

qint64 CTestEventGapRecorder::LargestThreadCpuStretchMs() const
{
    return std::max(m_LargestCpuStretchNs, ThreadCpuNs() - m_LastTickCpuNs) / 1000000;
}

void CTestEventGapRecorder::Tick()
{
    const qint64 cpu = ThreadCpuNs();
    m_LargestCpuStretchNs = std::max(m_LargestCpuStretchNs, cpu - m_LastTickCpuNs);
    m_LastTickCpuNs = cpu;
    const qint64 now = m_Clock.elapsed();
    if (now - m_LastTickMs > m_LargestGapMs) {
        m_LargestGapMs = now - m_LastTickMs;
        m_LargestGapStartMs = m_LastTickMs;
    }
    m_LastTickMs = now;
    ++m_Ticks;
}
