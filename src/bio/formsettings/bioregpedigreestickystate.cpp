/*
 * Adds the subject record to the ancestry charts' remembered highlight mode. Assignment, reset and
 * the remembered-values exchange each handle both values. ValidateRecNo checks the subject against
 * the register with the shared validator, using sex 0.
 */
#include "bioregpedigreestickystate.h"

#include "bioregcoversheetstickystate.h"
#include "cmnrememberedvalues.h"

CBioRegPedigreeStickyState &CBioRegPedigreeStickyState::operator=(const CBioRegPedigreeStickyState &other)
{
    // The base's highlight mode is copied directly here rather than through a base-class
    // assignment.
    m_HighlightMode = other.m_HighlightMode;
    m_SubjectRecNo = other.m_SubjectRecNo;
    return *this;
}

void CBioRegPedigreeStickyState::ExchangeRememberedValues(bool load, const QString &prefix)
{
    // With prefix "ped", the base stores the mode under "ped_bped_b_anchighlight" and the subject
    // goes under "ped_subjectrecno".
    CBioRegThemedFormWithAncestryPanelsStickyState::ExchangeRememberedValues(load, prefix + QStringLiteral("_b"));
    CmnGetRememberedValues()->ExchangeInt(load, prefix + QStringLiteral("_subjectrecno"), m_SubjectRecNo, -1);
}

void CBioRegPedigreeStickyState::Reset()
{
    CBioRegThemedFormWithAncestryPanelsStickyState::Reset();
    m_SubjectRecNo = -1;
}

void CBioRegPedigreeStickyState::ValidateRecNo(CBioReg &reg)
{
    CmnValidateRememberedRecNo(m_SubjectRecNo, reg);
}
