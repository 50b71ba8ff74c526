/*
 * Dialog holding one box properties panel. The panel's grid goes into the main layout at
 * construction. PrepareRun marks the panel's controls loaded before Prepare, and Exec runs
 * PrepareRun first. DataExchange runs the panel before the dialog's own exchange.
 */
#include "cmnformboxpropertiesdialog.h"

#include "cmnformboxpropertiespanel.h"
#include "cmngridlayoutex.h"

#include <QVBoxLayout>

CCmnFormBoxPropertiesDialog::CCmnFormBoxPropertiesDialog(QWidget *parent)
    : CCmnDialogEx(parent)
    , m_Panel(QSharedPointer<CCmnFormBoxPropertiesPanel>::create(this, this))
{
    MainLayout()->addLayout(m_Panel->Grid());
}

CCmnFormBoxPropertiesDialog::~CCmnFormBoxPropertiesDialog() = default;

void CCmnFormBoxPropertiesDialog::PrepareRun()
{
    // The controls are marked loaded before Prepare, which loads the values.
    m_Panel->UpdateCtrls();
    Prepare();
}

int CCmnFormBoxPropertiesDialog::Exec()
{
    PrepareRun();
    return CCmnDialogEx::Exec();
}

bool CCmnFormBoxPropertiesDialog::DataExchange(CCmnDataExchange *context)
{
    // If the panel fails, the dialog's own exchange is skipped.
    if (!m_Panel->DataExchange(context))
        return false;
    return CCmnDialogEx::DataExchange(context);
}
