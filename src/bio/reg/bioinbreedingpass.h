#pragma once

#include "biolimitedinbreeding.h"
#include "biopedigree.h"

#include <QHash>
#include <QVector>

#include <memory>
#include <vector>

class CBioInbreedingCalculator;

// The coefficients of inbreeding of many animals of one pedigree at one generation
// limit, asked one after another as a table export or a check of every record asks
// for them. Every answer is the calculator's, but what animals share is worked out
// once: full siblings share one result, the animals whose whole ancestry lies
// within the limit take theirs from one calculation over all such animals, which
// is exact for them because nothing is cut from their ancestry, and the deeper
// animals are computed together, sharing their ancestors' work over the cores
// (CBioLimitedInbreeding). The pedigree must not change while the pass is in use.
class CBioInbreedingPass
{
public:
    // `generations` as the calculator takes it (negative: all); `threads` for the
    // animals deeper than the limit (0: the machine's cores, one for a small
    // pedigree), and the ancestors their families' lists may hold per animal.
    CBioInbreedingPass(const CBioPedigree &pedigree, CBioInbreedingCalculator &calculator, int generations,
                       int threads = 0, size_t listEntriesPerAnimal = CBioLimitedInbreeding::kListEntriesPerAnimal);

    // As CBioInbreedingCalculator::OffspringInbreeding. `offspringId` names an
    // animal of the pedigree with exactly this sire and dam, or 0 for a pairing
    // that has none.
    [[nodiscard]] bool OffspringInbreeding(int sireId, int damId, int offspringId, double &coefficient);
    // As CBioInbreedingCalculator::FindLoop; the calculator is asked only for the
    // pairings whose ancestry holds a loop at some depth.
    [[nodiscard]] bool FindLoop(int sireId, int damId, QVector<int> &loopPath);

    // Works out now what the questions about the pedigree's own animals would
    // work out at the first of them, telling the step between pieces of the
    // work, so that a long pass can show its progress and stop. False when the
    // step asked to stop; the questions then work it out again.
    using TStep = CBioLimitedInbreeding::TStep;
    bool ComputeAnimalsCoefficients(const TStep &step);
    // Orders every animal whose ancestry holds no loop after its parents and finds
    // its depth, telling the step as it goes; false when memory runs out or the
    // step asked to stop (the next question then orders them anew).
    bool OrderPedigree(const TStep &step = {});
    // By id, once ordered: the longest line of ancestors above each animal, -1
    // where its ancestry holds a loop, as CBioPedigree::LongestLines finds it.
    const std::vector<int> *Depths() const { return m_Order == EState::Ready ? &m_Depth : nullptr; }

private:
    enum class EState { NotTried, Ready, Failed };

    // The coefficients of the animals whose whole ancestry lies within the limit.
    bool ComputeShallowCoefficients(const TStep &step = {});
    // The coefficients of the loop-free animals deeper than the limit.
    bool ComputeDeepCoefficients(const TStep &step = {});
    // Makes the calculation of those coefficients, where the limit allows one.
    bool MakeDeepCoefficients();
    // Known or unknown (outside the pedigree) without a loop above it.
    bool LoopFree(int id) const;

    const CBioPedigree &m_Pedigree;
    CBioInbreedingCalculator &m_Calculator;
    const int m_Generations;
    const int m_Threads;
    const size_t m_ListEntriesPerAnimal;

    EState m_Order = EState::NotTried;
    // By id: the longest line of ancestors above the animal (0 for a founder), -1
    // where its ancestry holds a loop.
    std::vector<int> m_Depth;
    // The loop-free animals, each after its parents.
    std::vector<int> m_Ordered;

    EState m_Shallow = EState::NotTried;
    // By id: the animal's place among the shallow coefficients, 0 where its
    // ancestry reaches beyond the limit.
    std::vector<int> m_ShallowPosition;
    std::vector<double> m_ShallowCoefficients;

    EState m_Deep = EState::NotTried;
    std::unique_ptr<CBioLimitedInbreeding> m_DeepCoefficients;

    // Pairings computed one by one, by sire and dam.
    QHash<quint64, double> m_PairCoefficients;
};
