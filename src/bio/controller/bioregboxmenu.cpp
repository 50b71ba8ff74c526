/*
 * Builds one box's context menu and runs it. m_Own maps each own entry's action to the caller's id
 * so that Exec can answer it, while mirrored and command entries trigger the view's actions by
 * themselves. Add the entries first, then call Exec once.
 */
#include "bioregboxmenu.h"

#include "bioregformcommandhost.h"
#include "cmnslotunblocker.h"
#include "cmnthemedform.h"

CBioRegBoxMenu::CBioRegBoxMenu(IBioRegFormCommandHost &view, const QPoint &position) : m_View(view)
{
    m_Menu.SetPopupPoint(position);
}

void CBioRegBoxMenu::AddOwn(qint32 id, const QString &text)
{
    m_Own.insert(m_Menu.addAction(text), id);
}

void CBioRegBoxMenu::AddMirrored(const QString &text, const QString &role)
{
    m_Menu.AddMirroredAction(text, m_View.ActionByRole(role));
}

void CBioRegBoxMenu::AddCommand(const QString &role)
{
    if (QAction *action = m_View.ActionByRole(role))
        m_Menu.addAction(action);
}

void CBioRegBoxMenu::AddSeparator()
{
    m_Menu.addSeparator();
}

qint32 CBioRegBoxMenu::Exec(bool headerSettings)
{
    if (headerSettings && m_View.CurrentForm() && m_View.CurrentForm()->BoxNames().m_HasHeader)
        m_View.AddHeaderSettingsAction(&m_Menu);
    m_View.AddFormSettingsActions(&m_Menu);
    const QAction *chosen = nullptr;
    {
        const CCmnSlotUnblocker unblocker(m_View.SlotBlocking());
        chosen = m_View.ExecMenu(&m_Menu);
    }
    // A dismissed menu (null), a command entry or a settings entry is not in m_Own, so each of
    // them gives -1.
    return m_Own.value(chosen, -1);
}
