/*
 * Adds list entries to a QMenu in order, with an optional separator first only between existing
 * items and a non-empty list.
 */
#include "cmnmenuentry.h"

#include <QMenu>

void CmnAddMenuEntries(QMenu *menu, const QList<CCmnMenuEntry> &entries, bool leadingSeparator)
{
    if (!menu)
        return;
    if (leadingSeparator && !menu->actions().isEmpty() && !entries.isEmpty())
        menu->addSeparator();
    for (const CCmnMenuEntry &entry : entries) {
        // An entry with both an action and a submenu adds only the action.
        if (entry.m_Action)
            menu->addAction(entry.m_Action);
        else if (entry.m_Separator)
            menu->addSeparator();
        else if (entry.m_Submenu)
            menu->addMenu(entry.m_Submenu);
    }
}
