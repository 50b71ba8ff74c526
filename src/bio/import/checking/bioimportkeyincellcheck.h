#pragma once

#include <QString>

#include <vector>

class CBioImportCellWriter;
class CBioImportReport;
class CBioReg;
class CCmnProgressTicker;

// Parents added without a line of the file whose value writes both the key and
// the name of an animal that has one ("Rex (576)" for the animal 576 named Rex):
// the import left them unlinked from their rows' animals, as a key read whole
// from the cell never links them. One such parent may be written so by chance.
class CBioImportKeyInCellCheck
{
public:
    // keyColumn: the column whose cells the register writes back as the keys.
    CBioImportKeyInCellCheck(const CBioReg &reg, CBioImportCellWriter &writer, qsizetype keyColumn);

    // lineOf: by record ID, the line of each animal of a row, 0 for none. False when cancelled.
    [[nodiscard]] bool Check(const std::vector<int> &lineOf, CCmnProgressTicker &ticker, CBioImportReport &report);

private:
    const CBioReg &m_Reg;
    CBioImportCellWriter &m_Writer;
    const qsizetype m_KeyColumn;
};
