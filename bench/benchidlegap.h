#pragma once

#include "testeventgaprecorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace OrvBench {

// The longest the events of an idle window waited over `ms`: what the machine's
// load adds on its own, to read a gap of long work beside.
inline qint64 IdleWindowGapMs(qint64 ms)
{
    const CTestEventGapRecorder idle;
    QElapsedTimer waiting;
    waiting.start();
    while (waiting.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return idle.LargestGapMs();
}

} // namespace OrvBench
