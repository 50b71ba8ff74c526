/*
 * Checks remembered record numbers against the register, and exchanges the cover sheet's subject
 * with the remembered-values store under a single key.
 */
#include "bioregcoversheetstickystate.h"

#include "bioreg.h"
#include "cmnrememberedvalues.h"

void CmnValidateRememberedRecNo(CBioRegCoverSheetStickyState &state, CBioReg &reg)
{
    CmnValidateRememberedRecNo(state.m_SubjectRecNo, reg);
}

void CmnValidateRememberedRecNo(qint32 &recNo, CBioReg &reg, int sex)
{
    // Example: -1 with a register whose first record of the sex is 7 becomes 7; a remembered 12
    // whose record was deleted fails HasRecNo and becomes 0.
    if (recNo < 0)
        recNo = reg.FirstRecordOfSex(sex);
    if (!reg.HasRecNo(recNo))
        recNo = 0;
}

void CBioRegCoverSheetStickyState::ExchangeRememberedValues(bool load, const QString &prefix)
{
    CmnGetRememberedValues()->ExchangeInt(load, prefix + QStringLiteral("_subjectrecno"), m_SubjectRecNo, -1);
}
