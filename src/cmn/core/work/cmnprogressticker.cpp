/*
 * Implements the ticker's out-of-line steps: telling the progress now, resetting a counted pass,
 * and the clock check that Tick makes every few ticks.
 */
#include "cmnprogressticker.h"

#include "cmnprogress.h"

CCmnProgressTicker::CCmnProgressTicker(CCmnProgress *progress, int value)
    : m_Progress(progress)
    , m_Value(value)
{
    m_Clock.start();
}

bool CCmnProgressTicker::TickNow()
{
    if (!m_Progress)
        return false;
    m_Progress->SetProgress(m_Value);
    m_Cancelled = m_Progress->WasCanceled();
    m_LastToldMs = m_Clock.elapsed();
    return m_Cancelled;
}

void CCmnProgressTicker::BeginPass(int start, qsizetype steps)
{
    m_Start = start;
    // E.g. 5000 steps tell at every 50th step; under 100 steps, at every step.
    m_Stride = std::max<qsizetype>(1, steps / kTellsPerPass);
    m_NextTold = 0;
    m_Value = start;
}

bool CCmnProgressTicker::Look()
{
    if (!m_Progress || m_Clock.elapsed() - m_LastToldMs < kIntervalMs)
        return m_Cancelled;
    return TickNow();
}
