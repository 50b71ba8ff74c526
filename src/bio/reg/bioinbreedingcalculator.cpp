#include "bioinbreedingcalculator.h"

#include "bioancestrywalks.h"
#include "bioinbreedingcoefficients.h"
#include "biosubpedigree.h"

#include <algorithm>
#include <new>

// The walks' numbering and marks over the calculator's stamped entries: an entry
// belongs to the current call only when it carries the current stamp, and every
// id met by the walk is in the set being ordered.
class CStampedTables
{
public:
    explicit CStampedTables(CBioInbreedingCalculator &calculator)
        : m_Entries(calculator.m_Entries), m_Stamp(calculator.m_Stamp)
    {
    }

    int IndexOf(int id) const { return InSet(id) ? m_Entries[id].index : -1; }
    void Assign(int id, int index) { m_Entries[id] = CBioInbreedingCalculator::Entry{m_Stamp, index, 0, 0}; }
    bool InSet(int id) const { return id >= 0 && size_t(id) < m_Entries.size() && m_Entries[id].stamp == m_Stamp; }
    quint8 Colour(int id) const { return m_Entries[id].colour; }
    void SetColour(int id, quint8 colour) { m_Entries[id].colour = colour; }
    int Position(int id) const { return InSet(id) ? m_Entries[id].position : 0; }
    void SetPosition(int id, int position) { m_Entries[id].position = position; }

private:
    std::vector<CBioInbreedingCalculator::Entry> &m_Entries;
    const quint32 m_Stamp;
};

namespace {

// Whether the two share an ancestor or one descends from the other, over a
// pedigree whose parents come before their offspring. When they do not, the
// relationship passes would leave their offspring's coefficient exactly 0.
bool CalculatorParentsRelated(const CBioPedigree &ordered, int first, int second, std::vector<quint8> &sides)
{
    sides.assign(size_t(std::max(first, second)) + 1, 0);
    sides[first] |= 1;
    sides[second] |= 2;
    for (int at = std::max(first, second); at >= 1; --at) {
        const quint8 side = sides[at];
        if (side == 3)
            return true;
        if (side == 0)
            continue;
        const CBioParents parents = ordered.ParentsOf(at);
        sides[parents.sire] |= side;
        sides[parents.dam] |= side;
    }
    return false;
}

} // namespace

CBioInbreedingCalculator::CBioInbreedingCalculator(const CBioPedigree &pedigree) : m_Pedigree(pedigree) {}

bool CBioInbreedingCalculator::PrepareTables()
{
    try {
        if (m_Entries.size() < size_t(m_Pedigree.Highest()) + 1)
            m_Entries.resize(size_t(m_Pedigree.Highest()) + 1);
        m_Ids.clear();
    } catch (const std::bad_alloc &) {
        return false;
    }
    if (++m_Stamp == 0) {
        for (Entry &entry : m_Entries)
            entry.stamp = 0;
        m_Stamp = 1;
    }
    return true;
}

bool CBioInbreedingCalculator::OrderAncestry(int sireId, int damId, int generations, CBioSubPedigree &ordered,
                                             QVector<int> *loopPath)
{
    if (!PrepareTables())
        return false;
    CStampedTables tables(*this);
    return BioWalkAncestors(m_Pedigree, generations, sireId, damId, tables, nullptr, &m_Ids)
        && BioOrderAncestry(m_Pedigree, m_Ids, tables, ordered, loopPath);
}

bool CBioInbreedingCalculator::OffspringInbreeding(int sireId, int damId, int generations, double &coefficient)
{
    coefficient = 0.0;
    if (sireId < 1 || damId < 1)
        return true;
    CBioSubPedigree ordered;
    if (!OrderAncestry(sireId, damId, generations, ordered, nullptr))
        return false;
    const CStampedTables tables(*this);
    const int sirePosition = tables.Position(sireId);
    const int damPosition = tables.Position(damId);
    int offspring = 0;
    try {
        if (sirePosition == 0 || damPosition == 0
            || (sirePosition != damPosition
                && !CalculatorParentsRelated(ordered.pedigree, sirePosition, damPosition, m_Sides)))
            return true;
        offspring = ordered.pedigree.AppendIndividual(sirePosition, damPosition);
        m_Coefficients.resize(size_t(offspring) + 1);
    } catch (const std::bad_alloc &) {
        return false;
    }
    if (!ComputeInbreedingCoefficients(ordered.pedigree.Entries().constData(), offspring, m_Coefficients.data(),
                                       m_Work))
        return false;
    coefficient = m_Coefficients[offspring];
    return true;
}

bool CBioInbreedingCalculator::FindLoop(int sireId, int damId, int generations, QVector<int> &loopPath)
{
    loopPath.clear();
    if (sireId < 1 || damId < 1)
        return true;
    CBioSubPedigree ordered;
    if (OrderAncestry(sireId, damId, generations, ordered, &loopPath))
        return true;
    // A failure without a loop path ran out of memory.
    return !loopPath.isEmpty();
}
