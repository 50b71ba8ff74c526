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
    if (values == 1 && m_WidestRow >= kNoteColumns)
        return Note;
    m_WidestRow = std::max(m_WidestRow, values);
    return Row;
}
