#pragma once

#include <QElapsedTimer>
#include <QTimer>

// Records, for its scope, the largest gap between the ticks of a timer that fires
// as often as the event loop lets it: work that lets no event through for a while
// shows as a long gap. The first gap counts from the recorder's start, so work that
// holds the events from its first moment shows too.
class CTestEventGapRecorder
{
public:
    CTestEventGapRecorder();
    CTestEventGapRecorder(const CTestEventGapRecorder &) = delete;
    CTestEventGapRecorder &operator=(const CTestEventGapRecorder &) = delete;

    // The largest gap so far, in milliseconds, counting the one still open.
    qint64 LargestGapMs() const;
    // When the largest gap began, in milliseconds since the recorder's start: where
    // in the work to look when it is too long.
    qint64 LargestGapStartMs() const;
    // Since the recorder's start: the length of the work it watches, which a
    // slower build stretches as much as the gaps. A bound on the gaps made from
    // it holds in every build.
    qint64 ElapsedMs() const { return m_Clock.elapsed(); }
    int Ticks() const { return m_Ticks; }
    // The most CPU time the recorder's own thread (the window's) spent between two
    // ticks, in milliseconds: unlike a gap, the machine's load does not stretch it,
    // so it tells work that holds the events from a thread that waited its turn.
    qint64 LargestThreadCpuStretchMs() const;

private:
    void Tick();

    QTimer m_Timer;
    QElapsedTimer m_Clock;
    qint64 m_LastTickMs = 0;
    qint64 m_LargestGapMs = 0;
    qint64 m_LargestGapStartMs = 0;
    qint64 m_LastTickCpuNs = 0;
    qint64 m_LargestCpuStretchNs = 0;
    int m_Ticks = 0;
};
