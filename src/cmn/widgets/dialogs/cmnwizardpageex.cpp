/*
 * Implements the framework wizard page. validatePage runs a save exchange through DataExchange,
 * and OnPageShown refreshes the Help button and the focus. The help and focus calls pass to the
 * host mixin, and derived pages may override them.
 */
#include "cmnwizardpageex.h"

#include "cmndataexchange.h"
#include "cmnwizardex.h"

#include <QAbstractButton>
#include <QBoxLayout>

CCmnWizardPageEx::CCmnWizardPageEx(QWidget *parent)
    : CCmnWizardPage(parent)
    , m_Layout(new QVBoxLayout)
{
}

CCmnWizardPageEx::~CCmnWizardPageEx()
{
    // A page destroyed before its layout was installed still owns it.
    if (!m_Layout->parent())
        delete m_Layout;
}

void CCmnWizardPageEx::ApplyLayout()
{
    setLayout(m_Layout);
}

bool CCmnWizardPageEx::validatePage()
{
    // The wizard goes in as a CCmnWizardEx; qobject_cast gives null when the page sits in another
    // kind of wizard.
    CCmnDataExchange save(true, qobject_cast<CCmnWizardEx *>(wizard()), this);
    return DataExchange(&save);
}

void CCmnWizardPageEx::OnPageShown()
{
    UpdateHelpButton();
    SetInitialFocus();
}

bool CCmnWizardPageEx::DataExchange(CCmnDataExchange *context)
{
    return CCmnTabOrDialogOrPanelOrPageMixin::DataExchange(context);
}

bool CCmnWizardPageEx::HasHelp() const
{
    return !HelpPage().isEmpty();
}

void CCmnWizardPageEx::ShowHelp(QWidget *parent)
{
    CCmnTabOrDialogOrPanelOrPageMixin::ShowHelp(parent);
}

void CCmnWizardPageEx::SetInitialFocus()
{
    CCmnTabOrDialogOrPanelOrPageMixin::SetInitialFocus();
}

void CCmnWizardPageEx::UpdateHelpButton()
{
    QWizard *owner = wizard();
    // A page not yet added to a wizard has no Help button to update.
    if (!owner)
        return;
    if (QAbstractButton *help = owner->button(QWizard::HelpButton))
        help->setEnabled(HasHelp());
}
