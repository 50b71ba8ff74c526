/*
 * Builds the shared part of the choice dialog. When the dialog is prepared, AddControls makes the
 * header and footer labels, the derived dialog's choice widgets and the optional check box, then
 * stacks header, choices and footer in one vertical box. The check box goes below the button box.
 * The data exchange carries the check-box state before the base runs its own exchange.
 */
#include "cmnenumselectdialog.h"

#include "cmncheckbox.h"
#include "cmndataexchange.h"
#include "cmnlabel.h"
#include "cmnopenwithdesktop.h"

#include <QBoxLayout>

namespace {

// Only a text that links the way the program writes its links may open a browser.
CCmnLabel *NewTextLabel(const QString &text)
{
    // An empty text gives no label, so the header or footer takes no space; AddControls and the
    // getters test for this null.
    if (text.isEmpty())
        return nullptr;
    auto *label = new CCmnLabel(text);
    if (text.contains(QLatin1String("<a href=")))
        CmnOpenLabelLinksWithDesktop(label);
    return label;
}

} // namespace

CCmnEnumSelectDialog::CCmnEnumSelectDialog(QWidget *parent)
    : CCmnDialogEx(parent)
{
}

CCmnEnumSelectDialog::~CCmnEnumSelectDialog() = default;

bool CCmnEnumSelectDialog::DataExchange(CCmnDataExchange *context)
{
    // There is a check box only when its text was set. If its exchange fails, the base exchange is
    // never reached.
    if (m_CheckBox && !context->ExchangeCheckBox(&m_CheckBoxState, m_CheckBox))
        return false;
    return CCmnDialogEx::DataExchange(context);
}

void CCmnEnumSelectDialog::OnSelectionLoaded(qint32, qint32)
{
}

void CCmnEnumSelectDialog::AddControls(QBoxLayout *layout)
{
    // The labels and the derived choice widgets must exist before they are placed; a derived
    // dialog's AddChoiceWidgets relies on its CreateChoiceWidgets having run.
    CreateWidgets();
    auto *box = new QVBoxLayout;
    if (m_HeaderLabel)
        box->addWidget(m_HeaderLabel);
    AddChoiceWidgets(box);
    if (m_FooterLabel)
        box->addWidget(m_FooterLabel);
    layout->addLayout(box);
}

void CCmnEnumSelectDialog::AddControlsAfterButtonBox(QBoxLayout *layout)
{
    if (m_CheckBox)
        layout->addWidget(m_CheckBox);
}

void CCmnEnumSelectDialog::CreateWidgets()
{
    m_HeaderLabel = NewTextLabel(m_Header);
    CreateChoiceWidgets();
    m_FooterLabel = NewTextLabel(m_Footer);
    if (!m_CheckBoxText.isEmpty()) {
        m_CheckBox = new CCmnCheckBox(m_CheckBoxText);
        SetWidgetHelpName(this, m_CheckBox, QStringLiteral("CheckBox"));
    }
}
