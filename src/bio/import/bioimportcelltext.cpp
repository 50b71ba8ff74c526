/*
 * Strips a leading U+FEFF from the record's first cell, reports through lineMark whether one was
 * there, then returns what CmnDropSpreadsheetTextMarks gives for all cells.
 */
#include "bioimportcelltext.h"

#include "cmnspreadsheettextmark.h"

namespace {

constexpr char16_t kImportLineMark = u'\uFEFF';

} // namespace

QList<qsizetype> BioDropImportCellMarks(QList<QStringView> &cells, bool *lineMark)
{
    const bool marked = !cells.isEmpty() && cells.front().startsWith(QChar(kImportLineMark));
    if (marked)
        cells.front() = cells.front().mid(1);
    if (lineMark)
        *lineMark = marked;
    return CmnDropSpreadsheetTextMarks(cells);
}
