#include "testeventgaprecorder.h"

#include <algorithm>

#include <time.h>

namespace {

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
    m_LastTickCpuUs = ThreadCpuUs();
    m_Timer.start();
}

qint64 CTestEventGapRecorder::ThreadCpuUs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

qint64 CTestEventGapRecorder::LargestCpuGapMs() const
{
    return std::max(m_LargestCpuGapUs, ThreadCpuUs() - m_LastTickCpuUs) / 1000;
}

qint64 CTestEventGapRecorder::LargestGapMs() const
{
    return std::max(m_LargestGapMs, m_Clock.elapsed() - m_LastTickMs);
}

qint64 CTestEventGapRecorder::LargestGapStartMs() const
{
    return m_Clock.elapsed() - m_LastTickMs > m_LargestGapMs ? m_LastTickMs : m_LargestGapStartMs;
}

void CTestEventGapRecorder::Tick()
{
    const qint64 now = m_Clock.elapsed();
    if (now - m_LastTickMs > m_LargestGapMs) {
        m_LargestGapMs = now - m_LastTickMs;
        m_LargestGapStartMs = m_LastTickMs;
    }
    const qint64 cpu = ThreadCpuUs();
    m_LargestCpuGapUs = std::max(m_LargestCpuGapUs, cpu - m_LastTickCpuUs);
    m_LastTickCpuUs = cpu;
    m_LastTickMs = now;
    ++m_Ticks;
}
