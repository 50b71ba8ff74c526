#include "bioinbreedingpass.h"

#include "bioinbreedingcalculator.h"
#include "bioinbreedingcoefficients.h"
#include "biostepcounter.h"
#include "biosteprelay.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <thread>

namespace {

// The families' limits are counted in bytes; deeper limits go one by one.
constexpr int kInbreedingPassDeepestShared = 200;

quint64 InbreedingPassPairKey(int sireId, int damId)
{
    return quint64(quint32(sireId)) << 32 | quint32(damId);
}

} // namespace

CBioInbreedingPass::CBioInbreedingPass(const CBioPedigree &pedigree, CBioInbreedingCalculator &calculator,
                                       int generations, int threads, size_t listEntriesPerAnimal)
    : m_Pedigree(pedigree)
    , m_Calculator(calculator)
    , m_Generations(generations)
    , m_Threads(threads)
    , m_ListEntriesPerAnimal(listEntriesPerAnimal)
{
}

bool CBioInbreedingPass::OffspringInbreeding(int sireId, int damId, int offspringId, double &coefficient)
{
    coefficient = 0.0;
    if (sireId < 1 || damId < 1)
        return true;
    if (offspringId >= 1 && m_Pedigree.ParentsOf(offspringId) == CBioParents{sireId, damId}
        && ComputeShallowCoefficients() && m_ShallowPosition[offspringId] != 0) {
        coefficient = m_ShallowCoefficients[m_ShallowPosition[offspringId]];
        return true;
    }
    if (offspringId >= 1 && m_Shallow == EState::Ready
        && m_Pedigree.ParentsOf(offspringId) == CBioParents{sireId, damId} && m_Depth[offspringId] > m_Generations
        && ComputeDeepCoefficients()) {
        coefficient = m_DeepCoefficients->CoefficientOf(offspringId);
        return true;
    }
    const quint64 key = InbreedingPassPairKey(sireId, damId);
    if (const auto found = m_PairCoefficients.constFind(key); found != m_PairCoefficients.cend()) {
        coefficient = *found;
        return true;
    }
    // A failure (a loop, or memory) is not kept: loops are rare, and memory may
    // be there for the next sibling.
    if (!m_Calculator.OffspringInbreeding(sireId, damId, m_Generations, coefficient))
        return false;
    m_PairCoefficients.insert(key, coefficient);
    return true;
}

bool CBioInbreedingPass::FindLoop(int sireId, int damId, QVector<int> &loopPath)
{
    loopPath.clear();
    if (sireId < 1 || damId < 1)
        return true;
    if (OrderPedigree() && LoopFree(sireId) && LoopFree(damId))
        return true;
    return m_Calculator.FindLoop(sireId, damId, m_Generations, loopPath);
}

bool CBioInbreedingPass::LoopFree(int id) const
{
    return id > m_Pedigree.Highest() || m_Depth[id] >= 0;
}

bool CBioInbreedingPass::OrderPedigree(const TStep &step)
{
    if (m_Order != EState::NotTried)
        return m_Order == EState::Ready;
    m_Order = EState::Failed;
    // Three sweeps over the animals: their offspring counted, placed, and the
    // animals taken in order.
    CBioStepCounter counter(step, 3 * qsizetype(m_Pedigree.Highest()), kBioSweepUnitsPerStep);
    if (counter.Start() || !m_Pedigree.LongestLines(m_Depth, &m_Ordered, &counter)) {
        if (counter.Stopped()) {
            // Ordered anew when next asked.
            m_Depth.clear();
            m_Ordered.clear();
            m_Order = EState::NotTried;
        }
        return false;
    }
    // Animals in a loop, or below one, are never taken: the last sweep may
    // end short of them.
    counter.Finish();
    m_Order = EState::Ready;
    return true;
}

bool CBioInbreedingPass::ComputeAnimalsCoefficients(const TStep &step)
{
    bool stopped = false;
    const TStep stopping = [&](qsizetype done, qsizetype total) {
        stopped = step && step(done, total);
        return stopped;
    };
    if (!ComputeShallowCoefficients(stopping)) {
        if (!stopped)
            return true;
        m_Shallow = EState::NotTried;
        return false;
    }
    // Stopped while the families were planned: the shallow ones are kept.
    if (stopped)
        return false;
    if (m_Deep != EState::NotTried)
        return true;
    bool deep = false;
    for (const int id : m_Ordered)
        deep = deep || (m_Generations >= 0 && m_Depth[id] > m_Generations);
    if (!deep)
        return true;
    // Planned here when no other thread did it meanwhile, with the steps told.
    if (MakeDeepCoefficients() && !m_DeepCoefficients->Planned() && !m_DeepCoefficients->PlanFamilies(stopping)
        && stopped)
        return false;
    const bool computed = ComputeDeepCoefficients(stopping);
    if (!computed && stopped) {
        m_Deep = EState::NotTried;
        return false;
    }
    return true;
}

bool CBioInbreedingPass::ComputeDeepCoefficients(const TStep &step)
{
    if (m_Deep != EState::NotTried)
        return m_Deep == EState::Ready;
    m_Deep = EState::Failed;
    if (!MakeDeepCoefficients())
        return false;
    if (!m_DeepCoefficients->Compute(m_Threads, step)) {
        m_DeepCoefficients.reset();
        return false;
    }
    m_Deep = EState::Ready;
    return true;
}

bool CBioInbreedingPass::MakeDeepCoefficients()
{
    if (m_DeepCoefficients)
        return true;
    if (m_Generations < 1 || m_Generations > kInbreedingPassDeepestShared)
        return false;
    try {
        m_DeepCoefficients = std::make_unique<CBioLimitedInbreeding>(m_Pedigree, m_Generations, m_Depth, m_Ordered,
                                                                     m_ShallowPosition, m_ShallowCoefficients,
                                                                     m_ListEntriesPerAnimal);
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}

bool CBioInbreedingPass::ComputeShallowCoefficients(const TStep &step)
{
    if (m_Shallow != EState::NotTried)
        return m_Shallow == EState::Ready;
    m_Shallow = EState::Failed;
    if (!OrderPedigree(step))
        return false;
    try {
        // An offspring's ancestry reaches one generation beyond its parents'
        // deepest line: within the limit, the calculator walks all of it. The
        // ancestors of such an animal lie within the limit too, so the set is
        // whole and its coefficients exact.
        m_ShallowPosition.assign(size_t(m_Pedigree.Highest()) + 1, 0);
        std::vector<CBioParents> shallow(1);
        qsizetype deep = 0;
        for (const int id : m_Ordered) {
            if (m_Generations >= 0 && m_Depth[id] > m_Generations) {
                ++deep;
                continue;
            }
            const CBioParents parents = m_Pedigree.ParentsOf(id);
            shallow.push_back(CBioParents{m_ShallowPosition[parents.sire], m_ShallowPosition[parents.dam]});
            m_ShallowPosition[id] = int(shallow.size()) - 1;
        }
        m_ShallowCoefficients.resize(shallow.size());
        // Where the deeper animals will take several cores, their families are
        // planned on one of them meanwhile: the planning reads none of these
        // coefficients.
        // The planning reports through the relay, which this thread tells the
        // step of once the coefficients are done and it waits.
        std::thread planning;
        CBioStepRelay relay;
        const bool parallel =
            m_Threads > 1 || (m_Threads == 0 && CBioLimitedInbreeding::DefaultThreads(deep) > 1);
        if (deep > 0 && parallel && MakeDeepCoefficients()) {
            try {
                planning = std::thread([this, &relay, reported = bool(step)] {
                    (void)m_DeepCoefficients->PlanFamilies(reported ? relay.Reporter() : TStep());
                    relay.Finish();
                });
            } catch (const std::system_error &) {
                // Planned later on this thread.
            }
        }
        CBioInbreedingWork work;
        const bool computed =
            ComputeInbreedingCoefficients(shallow.data(), int(shallow.size()) - 1, m_ShallowCoefficients.data(),
                                          work, step);
        if (planning.joinable()) {
            // Until the planning reports, the step is told again what it was
            // told at the end of the coefficients. Stopped, the planning ends at
            // its next report, which nothing tells.
            if (!computed)
                relay.Stop();
            const qsizetype shallowCount = qsizetype(shallow.size()) - 1;
            CBioStepRepeater told(computed ? step : TStep(), shallowCount, shallowCount);
            (void)relay.Relay(told);
            planning.join();
        }
        if (computed) {
            m_Shallow = EState::Ready;
            return true;
        }
    } catch (const std::bad_alloc &) {
    }
    m_ShallowPosition.clear();
    m_ShallowCoefficients.clear();
    return false;
}
