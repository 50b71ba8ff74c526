/*
 * Keeps the select list's model on the register's index list for one sex filter.
 */
#include "bioregrecordselectdialogmodel.h"

#include "bioreg.h"

#include <algorithm>

CBioRegRecordSelectDialogModel::CBioRegRecordSelectDialogModel(CBioReg *reg, int sexFilter, QObject *parent)
    : CCmnRegIndexListModel(parent)
    , m_Reg(reg)
{
    SetSexFilter(sexFilter);
}

void CBioRegRecordSelectDialogModel::SetSexFilter(int sexFilter)
{
    // Out-of-range filters snap to the nearest end: 7 becomes 3, and -1 becomes 0.
    m_SexFilter = std::clamp(sexFilter, 0, 3);
    // The register picks the list from this property.
    setProperty("sexFilter", m_SexFilter);
    SetIndexList(m_Reg ? m_Reg->GetIndexListForModel(this) : nullptr);
}
