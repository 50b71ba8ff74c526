#include "bioinbreedingpass.h"

#include "bioinbreedingcalculator.h"
#include "bioinbreedingcoefficients.h"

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

bool CBioInbreedingPass::OrderPedigree()
{
    if (m_Order != EState::NotTried)
        return m_Order == EState::Ready;
    m_Order = EState::Failed;
    if (!m_Pedigree.LongestLines(m_Depth, &m_Ordered))
        return false;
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
    if (m_Deep != EState::NotTried)
        return true;
    bool deep = false;
    for (const int id : m_Ordered)
        deep = deep || (m_Generations >= 0 && m_Depth[id] > m_Generations);
    if (!deep)
        return true;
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
    if (!OrderPedigree())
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
        std::thread planning;
        const bool parallel =
            m_Threads > 1 || (m_Threads == 0 && CBioLimitedInbreeding::DefaultThreads(deep) > 1);
        if (deep > 0 && parallel && MakeDeepCoefficients()) {
            try {
                planning = std::thread([this] { (void)m_DeepCoefficients->PlanFamilies(); });
            } catch (const std::system_error &) {
                // Compute plans them itself.
            }
        }
        CBioInbreedingWork work;
        const bool computed =
            ComputeInbreedingCoefficients(shallow.data(), int(shallow.size()) - 1, m_ShallowCoefficients.data(),
                                          work, step);
        if (planning.joinable())
            planning.join();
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
