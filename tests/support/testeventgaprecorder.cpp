#include "testeventgaprecorder.h"

#include <algorithm>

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
    m_Timer.start();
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
    m_LastTickMs = now;
    ++m_Ticks;
}
