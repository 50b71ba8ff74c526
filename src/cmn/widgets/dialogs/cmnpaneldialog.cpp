/*
 * Forwards a dialog's exchange, help and initial focus to the one panel it shows; each step does
 * nothing when no panel is set.
 */
#include "cmnpaneldialog.h"

#include "cmnpanel.h"
#include "cmnshellvalues.h"

CCmnPanelDialog::CCmnPanelDialog(QWidget *parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags)
{
}

void CCmnPanelDialog::SetPanel(const QSharedPointer<CCmnPanel> &panel)
{
    m_Panel = panel;
    // HasHelp reads m_Panel, so the panel must be stored before this check.
    if (HasHelp())
        SetHelpButton(true);
    if (m_Panel && m_Panel->HasWhatsThis())
        AddWhatsThisButton();
}

bool CCmnPanelDialog::DataExchange(CCmnDataExchange *context)
{
    // A failing panel exchange returns before the base's own exchange runs.
    if (m_Panel && !m_Panel->DataExchange(context))
        return false;
    return CCmnDialogEx::DataExchange(context);
}

bool CCmnPanelDialog::HasHelp() const
{
    return m_Panel && m_Panel->HasHelp();
}

void CCmnPanelDialog::ShowHelp(QWidget *parent)
{
    if (m_Panel)
        m_Panel->ShowHelp(parent);
}

void CCmnPanelDialog::SetInitialFocus()
{
    if (m_Panel)
        m_Panel->SetInitialFocus();
}
