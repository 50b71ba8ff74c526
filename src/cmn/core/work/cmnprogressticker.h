#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <limits>

class CCmnProgress;

// Keeps a long stretch of work that has no count of its own answering: a tick
// costs a counter's step, and every so many ticks a look at the clock. Once the
// interval has passed since the progress was last told, it is told its value
// again, which lets a dialog process its events, and asked about Cancel.
class CCmnProgressTicker
{
public:
    // Often enough that a dialog refreshed every tenth of a second never waits
    // long for a value.
    static constexpr qint64 kIntervalMs = 25;

    // `value`: the progress's value, told again at each interval. Without a
    // progress nothing is told and nothing is cancelled.
    CCmnProgressTicker(CCmnProgress *progress, int value);

    // True once the user has cancelled.
    [[nodiscard]] bool Tick()
    {
        if (++m_Ticks < kTicksPerLook)
            return m_Cancelled;
        m_Ticks = 0;
        return Look();
    }
    // Tells the progress now, whatever the time; true once the user has cancelled.
    [[nodiscard]] bool TickNow();
    // A pass of work that counts its steps, from `start` (where the pass stands
    // in its phase) to `start + steps`: Advance tells the value at once each
    // time it has moved on by a hundredth of the pass, and the ticks in between
    // tell it as it stands.
    void BeginPass(int start, qsizetype steps);
    // Where the pass stands; a Cancel it sees shows at the next tick.
    void Advance(qsizetype done)
    {
        if (done < m_NextTold)
            return;
        m_NextTold = done + m_Stride;
        m_Value = int(std::min<qsizetype>(m_Start + done, INT_MAX));
        (void)TickNow();
    }
    [[nodiscard]] bool Cancelled() const { return m_Cancelled; }

private:
    // A look at the clock costs about what a few steps of the work it paces do.
    static constexpr int kTicksPerLook = 16;

    bool Look();

    // How many of the pass's steps a told value stands for.
    static constexpr qsizetype kTellsPerPass = 100;

    CCmnProgress *const m_Progress;
    int m_Value;
    qsizetype m_Start = 0;
    qsizetype m_Stride = 1;
    // No pass counted: nothing to tell.
    qsizetype m_NextTold = std::numeric_limits<qsizetype>::max();
    QElapsedTimer m_Clock;
    qint64 m_LastToldMs = 0;
    int m_Ticks = 0;
    bool m_Cancelled = false;
};
