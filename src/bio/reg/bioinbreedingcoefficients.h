#pragma once

#include "biopedigree.h"

#include <QtGlobal>

#include <functional>
#include <memory>

// Told how much of how much work is done; true asks the work to stop.
using TBioInbreedingStep = std::function<bool(qsizetype done, qsizetype total)>;

// Coefficients of inbreeding of every individual of a pedigree whose parents
// always come before their offspring (positions 1..n, 0 unknown), exactly, from
// the decomposition A = L D L' of the additive relationship matrix: for each sire
// one backward and one forward pass over the animals that are parents give its
// relationships with all of them, and so the coefficients of all its offspring.
// `pedigree` and `coefficients` hold n + 1 entries; coefficients[0] becomes -1.
// False when the work arrays could not be allocated or a parent does not come
// before its offspring.
[[nodiscard]] bool ComputeInbreedingCoefficients(const CBioParents *pedigree, int n, double *coefficients);

// The work arrays of that calculation, kept by a caller that makes one after
// another, so that each reuses the room the one before had.
class CBioInbreedingWork
{
public:
    CBioInbreedingWork();
    ~CBioInbreedingWork();
    Q_DISABLE_COPY_MOVE(CBioInbreedingWork)

private:
    friend bool ComputeInbreedingCoefficients(const CBioParents *, int, double *, CBioInbreedingWork &,
                                              const TBioInbreedingStep &);
    struct SArrays;
    std::unique_ptr<SArrays> m_Arrays;
};

[[nodiscard]] bool ComputeInbreedingCoefficients(const CBioParents *pedigree, int n, double *coefficients,
                                                 CBioInbreedingWork &work);

// The animals whose coefficients are worked out between two steps, at most.
inline constexpr int kBioInbreedingAnimalsPerStep = 1024;
// As above, telling the step each time another kBioInbreedingAnimalsPerStep
// animals are done (of n); false also when the step asked to stop.
[[nodiscard]] bool ComputeInbreedingCoefficients(const CBioParents *pedigree, int n, double *coefficients,
                                                 CBioInbreedingWork &work, const TBioInbreedingStep &step);
