#pragma once

#include "bioinbreedingcoefficients.h"

#include <algorithm>
#include <chrono>
#include <limits>

// The units of a sweep over the animals between two steps, at most: a unit of
// a sweep is a few reads and writes of arrays, a thousandth of an animal's
// coefficient, and a step on another thread costs a wait for the calling one.
inline constexpr qsizetype kBioSweepUnitsPerStep = 65536;

// Counts the units of a long piece of work and tells a step each time another
// `every` of them are done, so that a caller can show progress and stop the
// work between two reports. A unit costs one increment and one comparison; with
// no step nothing is ever told.
class CBioStepCounter
{
public:
    CBioStepCounter(const TBioInbreedingStep &step, qsizetype total,
                    qsizetype every = kBioInbreedingAnimalsPerStep)
        : m_Step(step)
        , m_Total(total)
        , m_Every(every)
        , m_Next(step ? 0 : std::numeric_limits<qsizetype>::max())
    {
    }

    // Tells the start (0 done); true when the step asked to stop.
    bool Start() { return m_Step && Tell(); }
    // Counts one unit; true when the step it told asked to stop.
    bool Count() { return ++m_Done >= m_Next && Tell(); }
    // Counts several units at once, as one.
    bool Count(qsizetype units)
    {
        m_Done += units;
        return m_Done >= m_Next && Tell();
    }
    // Tells the end; a stop asked now comes too late to matter.
    void Finish()
    {
        if (m_Step)
            (void)m_Step(m_Total, m_Total);
    }
    qsizetype Done() const { return m_Done; }
    // Whether the step asked to stop when last told.
    bool Stopped() const { return m_Stopped; }

private:
    bool Tell()
    {
        m_Next = m_Done + m_Every;
        m_Stopped = m_Step(std::min(m_Done, m_Total), m_Total);
        return m_Stopped;
    }

    const TBioInbreedingStep m_Step;
    qsizetype m_Total;
    qsizetype m_Every;
    qsizetype m_Done = 0;
    qsizetype m_Next;
    bool m_Stopped = false;
};

// The longest a thread that tells a step goes without telling it while it waits
// for other threads or works between two reports: a progress told often enough
// lets events through and sees Cancel, however long the others are held back.
inline constexpr std::chrono::milliseconds kBioStepSilenceLimit{25};

// Tells a step, and tells it again what it was last told once kBioStepSilenceLimit
// has passed without a telling, so that a thread waiting for others keeps its
// progress answering. A repeat says nothing new: the value stays where it was.
class CBioStepRepeater
{
public:
    // Repeats nothing until first told: a progress may take no value before
    // the work has said what it counts.
    explicit CBioStepRepeater(const TBioInbreedingStep &step)
        : m_Step(step)
        , m_Last(std::chrono::steady_clock::now())
    {
    }
    // `done` and `total`: what the step was last told before, repeated until the
    // next telling.
    CBioStepRepeater(const TBioInbreedingStep &step, qsizetype done, qsizetype total)
        : m_Step(step)
        , m_Done(done)
        , m_Total(total)
        , m_Told(true)
        , m_Last(std::chrono::steady_clock::now())
    {
    }

    // Tells the step; true when it asked to stop.
    bool Tell(qsizetype done, qsizetype total)
    {
        m_Done = done;
        m_Total = total;
        m_Told = true;
        return TellAgain();
    }
    // Tells the last values again when the silence has lasted too long; true when
    // the step asked to stop then.
    bool Repeat()
    {
        if (!m_Step || !m_Told || std::chrono::steady_clock::now() - m_Last < kBioStepSilenceLimit)
            return false;
        return TellAgain();
    }
    explicit operator bool() const { return bool(m_Step); }

private:
    bool TellAgain()
    {
        const bool stop = m_Step && m_Step(m_Done, m_Total);
        m_Last = std::chrono::steady_clock::now();
        return stop;
    }

    const TBioInbreedingStep m_Step;
    qsizetype m_Done = 0;
    qsizetype m_Total = 0;
    bool m_Told = false;
    std::chrono::steady_clock::time_point m_Last;
};
