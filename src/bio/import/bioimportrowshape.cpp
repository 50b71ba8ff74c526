#include "bioimportrowshape.h"

#include "cmncsvtableplace.h"

#include <algorithm>

bool CBioImportRowShape::IsBlank(const QList<QStringView> &cells, qsizetype values)
{
    return values <= kBlankRowValues && CCmnCsvTablePlace::IsBlank(cells);
}

CBioImportRowShape::EKind CBioImportRowShape::Kind(const QList<QStringView> &cells, qsizetype values)
{
    if (IsBlank(cells, values))
        return Blank;
    const bool underWideRows = m_WidestRow >= kNoteColumns && m_MostFilled >= 2;
    if (values == 1 && underWideRows)
        return Note;
    // Two filled cells settle it: most rows are looked at no further.
    qsizetype filled = 0;
    QStringView only;
    for (qsizetype i = 0; i < cells.size() && filled < 2; ++i) {
        if (!CCmnCsvTablePlace::IsBlankField(cells.at(i))) {
            only = cells.at(i);
            ++filled;
        }
    }
    // A total labels what it counts ("Total: 47"); an animal's row may hold its
    // name alone, digits and all ("Asta du Bois Joli 713"). Only values past
    // those kept could fill more cells: such a record is no note.
    const qsizetype colon = only.indexOf(u':');
    const bool counts =
        colon > 0 && std::any_of(only.cbegin() + colon, only.cend(), [](QChar c) { return c.isDigit(); });
    if (filled == 1 && counts && values <= cells.size() && underWideRows)
        return Tail;
    m_WidestRow = std::max(m_WidestRow, values);
    m_MostFilled = std::max(m_MostFilled, filled);
    return Row;
}
