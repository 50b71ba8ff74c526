/*
 * Runs a dialog that edits data. Exec calls Prepare once, and Prepare builds the layout through
 * CreateButtonBox and the AddControls hooks, gives accelerators, adds the What's This button,
 * loads values through a loading exchange and sets the initial focus. accept runs a saving
 * exchange and closes the dialog only when it succeeds. The exchange, help and initial-focus calls
 * pass on to the mixin.
 */
#include "cmndialogex.h"

#include "cmnappdescriptor.h"
#include "cmnboxlayout.h"
#include "cmndataexchange.h"
#include "cmndialogbuttonbox.h"
#include "cmndialogrunner.h"
#include "cmnwaitcursor.h"
#include "cmnwidgetaccelerators.h"

#include <QBoxLayout>

CCmnDialogEx::CCmnDialogEx(QWidget *parent, Qt::WindowFlags flags)
    : CCmnDialog(parent, flags)
    , m_MainLayout(new QVBoxLayout)
{
    setWindowTitle(CmnGetAppDescriptor().m_ProductDisplayName);
}

CCmnDialogEx::~CCmnDialogEx()
{
    // A dialog destroyed before it was prepared never handed its layout, nor the
    // controls in it, to a widget.
    CmnDeleteUnplacedLayout(m_MainLayout);
}

void CCmnDialogEx::Prepare()
{
    // A second call does nothing, for example when a test has prepared the dialog before Exec.
    if (m_Prepared)
        return;
    m_Prepared = true;
    CreateButtonBox();
    if (HasWhatsThis())
        AddWhatsThisButton();
    CCmnDataExchange load(false, this);
    (void)DataExchange(&load);
    SetInitialFocus();
}

int CCmnDialogEx::Exec()
{
    Prepare();
    // A dialog opened during a long operation waits for the user, who should see
    // the normal cursor meanwhile.
    const CCmnWaitCursorSuspender suspender;
    return CmnExecDialog(*this);
}

void CCmnDialogEx::CreateButtonBox()
{
    QBoxLayout *layout = m_MainLayout;
    // With vertical buttons, the main layout is wrapped in a horizontal layout so the box sits to
    // its right, and that wrapper becomes the dialog's layout.
    if (m_ButtonOrientation == Qt::Vertical) {
        layout = new QHBoxLayout;
        layout->addLayout(m_MainLayout);
    }
    AddControls(layout);
    // A help page turns the Help button on even after SetHelpButton(false).
    if (HasHelp())
        m_HelpButton = true;
    m_ButtonBox = NewButtonBox(m_StandardButtons, m_HelpButton, m_ButtonOrientation);
    connect(m_ButtonBox, &QDialogButtonBox::helpRequested, this, &CCmnDialogEx::Slot_HelpRequested);
    layout->addWidget(m_ButtonBox);
    AddControlsAfterButtonBox(layout);
    setLayout(layout);
    // Accelerators are given only once every control and the button box are in the dialog.
    AssignDialogAccelerators(this);
}

bool CCmnDialogEx::DataExchange(CCmnDataExchange *context)
{
    return CCmnTabOrDialogOrPanelOrPageMixin::DataExchange(context);
}

bool CCmnDialogEx::HasHelp() const
{
    return !HelpPage().isEmpty();
}

void CCmnDialogEx::ShowHelp(QWidget *parent)
{
    CCmnTabOrDialogOrPanelOrPageMixin::ShowHelp(parent);
}

void CCmnDialogEx::SetInitialFocus()
{
    CCmnTabOrDialogOrPanelOrPageMixin::SetInitialFocus();
}

void CCmnDialogEx::accept()
{
    CCmnDataExchange save(true, this);
    if (DataExchange(&save))
        QDialog::accept();
}

void CCmnDialogEx::Slot_HelpRequested()
{
    ShowHelp(this);
}

void CCmnDialogEx::AddControls(QBoxLayout *)
{
}

void CCmnDialogEx::AddControlsAfterButtonBox(QBoxLayout *)
{
}
