#include "bioimportcelltext.h"

#include <algorithm>

namespace {

// Most cells are ASCII text and digits: two comparisons tell them apart.
constexpr bool IsDroppedImportChar(char16_t code)
{
    if (code < 0x20)
        return code != u'\t' && code != u'\n' && code != u'\r';
    if (code < 0x7F)
        return false;
    if (code <= 0x9F)
        return true;
    return (code >= 0x200E && code <= 0x200F) || (code >= 0x202A && code <= 0x202E)
           || (code >= 0x2066 && code <= 0x2069);
}

} // namespace

int BioCleanImportCell(QStringView &cell, QString &made)
{
    const auto dropped = [](QChar c) { return IsDroppedImportChar(c.unicode()); };
    // Printable ASCII, which most cells are, in a loop of its own.
    auto printable = cell.cbegin();
    while (printable != cell.cend() && printable->unicode() >= 0x20 && printable->unicode() < 0x7F)
        ++printable;
    const auto first = std::find_if(printable, cell.cend(), dropped);
    if (first == cell.cend())
        return 0;
    made.clear();
    made.reserve(cell.size());
    made.append(QStringView(cell.cbegin(), first));
    int flags = 0;
    for (auto it = first; it != cell.cend(); ++it) {
        if (!dropped(*it))
            made.append(*it);
        else
            flags |= it->isNull() ? BioImportCellDroppedNul : BioImportCellDroppedControl;
    }
    cell = made;
    return flags;
}
