#pragma once

#include "bioimportroundtrip.h"

#include <vector>

class CBioImportReport;
class CBioReg;
class CCmnProgressTicker;

// Parents without a line whose name is the name of an animal of a row, and
// that animal of the other sex than the parent's role: the import kept each
// apart from its row as an outside animal of the role's sex. A slip of the
// file's does so once; where most parents that name a row are so, the rows'
// sexes contradict the parents' roles, as sex words read as the other sex do,
// or parents' columns turned round.
class CBioImportParentSexApartCheck
{
public:
    // rows: the animal each line of the file became; lineOf: the line of each
    // animal of a row by its record's ID, 0 for the parents without a line.
    // False when cancelled.
    [[nodiscard]] static bool Check(const CBioReg &reg, const std::vector<CBioImportRoundTrip::SRow> &rows,
                                    const std::vector<int> &lineOf, CCmnProgressTicker &ticker,
                                    CBioImportReport &report);
};
