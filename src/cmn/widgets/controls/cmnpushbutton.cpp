#include "cmnpushbutton.h"

#include "cmnmainwindowex.h"
#include "cmntext.h"

#include <QAction>

CCmnPushButton::CCmnPushButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

CCmnPushButton::CCmnPushButton(QAction *action, QWidget *parent)
    : QPushButton(parent)
{
    SetAction(action, QString());
}

CCmnPushButton::CCmnPushButton(QWidget *parent)
    : QPushButton(parent)
{
}

void CCmnPushButton::SetAction(QAction *action, const QString &ownText)
{
    if (action == m_Action)
        return;

    if (m_Action)
        disconnect(m_Action, &QAction::changed, this, &CCmnPushButton::Slot_changed_Action);
    // The click connection follows whether an action is bound; it is made unique
    // and removed by signature so that it stays right even when the old action
    // was deleted behind the button's back.
    if (action)
        connect(this, &QAbstractButton::clicked, this, &CCmnPushButton::Slot_clicked,
                Qt::UniqueConnection);
    else
        disconnect(this, &QAbstractButton::clicked, this, &CCmnPushButton::Slot_clicked);

    m_Action = action;
    m_OwnText = ownText;
    if (action) {
        connect(action, &QAction::changed, this, &CCmnPushButton::Slot_changed_Action);
        UpdateFromAction();
    }
}

void CCmnPushButton::UpdateFromAction()
{
    if (!m_Action)
        return;

    setEnabled(m_Action->isEnabled());

    QString shown = m_OwnText;
    if (shown.isEmpty())
        shown = CmnMnemonicSafe(CmnWithoutMnemonics(CmnStripEllipsis(m_Action->text())));
    // A letter the window gave the button stays while its text does.
    if (CmnWithoutMnemonics(text()) != CmnWithoutMnemonics(shown)) {
        setText(shown);
        RequestWindowAccelerators();
    }

    const QString tip = m_Action->toolTip();
    if (toolTip() != tip)
        setToolTip(tip);
}

void CCmnPushButton::Slot_changed_Action()
{
    UpdateFromAction();
}

void CCmnPushButton::Slot_clicked(bool)
{
    if (m_Action && isEnabled() && m_Action->isEnabled())
        m_Action->trigger();
}

void CCmnPushButton::showEvent(QShowEvent *event)
{
    QPushButton::showEvent(event);
    RequestWindowAccelerators();
}

void CCmnPushButton::hideEvent(QHideEvent *event)
{
    QPushButton::hideEvent(event);
    RequestWindowAccelerators();
}

void CCmnPushButton::RequestWindowAccelerators()
{
    if (auto *mainWindow = qobject_cast<CCmnMainWindowEx *>(window()))
        mainWindow->RequestButtonAccelerators();
}
