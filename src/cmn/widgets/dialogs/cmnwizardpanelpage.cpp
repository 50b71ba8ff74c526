/*
 * Routes the page's exchange, help and focus to its shared panel. Without a panel, DataExchange
 * runs only the base, and the other calls do nothing or give false.
 */
#include "cmnwizardpanelpage.h"

#include "cmnpanel.h"

CCmnWizardPanelPage::CCmnWizardPanelPage(QWidget *parent)
    : CCmnWizardPageEx(parent)
{
}

void CCmnWizardPanelPage::SetPanel(const QSharedPointer<CCmnPanel> &panel)
{
    m_Panel = panel;
}

bool CCmnWizardPanelPage::DataExchange(CCmnDataExchange *context)
{
    // A failed panel exchange returns before the base runs, so validatePage keeps the wizard on
    // the page.
    if (m_Panel && !m_Panel->DataExchange(context))
        return false;
    return CCmnWizardPageEx::DataExchange(context);
}

bool CCmnWizardPanelPage::HasHelp() const
{
    return m_Panel && m_Panel->HasHelp();
}

void CCmnWizardPanelPage::ShowHelp(QWidget *parent)
{
    if (m_Panel)
        m_Panel->ShowHelp(parent);
}

void CCmnWizardPanelPage::SetInitialFocus()
{
    if (m_Panel)
        m_Panel->SetInitialFocus();
}

bool CCmnWizardPanelPage::HasWhatsThis() const
{
    return CCmnWizardPageEx::HasWhatsThis() || (m_Panel && m_Panel->HasWhatsThis());
}
