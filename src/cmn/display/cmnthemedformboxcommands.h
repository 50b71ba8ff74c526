#pragma once

#include "cmnthemedformboxsettingscommands.h"
#include "cmnthemedformsidepanel.h"

#include <QObject>

class CCmnFormBoxEvent;
class CCmnMenu;
class ICmnThemedFormHost;
class QAction;
class QGraphicsSceneContextMenuEvent;

// What the boxes of a themed form view's form answer: a press or a context menu
// on the skeleton's boxes (root, header, footer, ornaments), the box menus that
// end in the form's settings entries, the ornaments' show/hide switches, and
// the side panel's settings commands, whose dialogs the settings commands run.
class CCmnThemedFormBoxCommands : public QObject
{
public:
    using EProps = CCmnThemedFormSidePanel::EProps;

    // Runs the side panel's settings actions and ornament switches. The parent is
    // the view that owns it.
    CCmnThemedFormBoxCommands(ICmnThemedFormHost &host, CCmnThemedFormSidePanel &sidePanel, QObject *parent);

    CCmnThemedFormBoxSettingsCommands &SettingsCommands() { return m_SettingsCommands; }

    // A box event of the current form: handled through the view's HandleBoxEvent,
    // while the scene and form it came from stay alive until the event loop.
    void HandleFormBoxEvent(CCmnFormBoxEvent *event);
    void HandleDividerMoved(int boxId);
    // The skeleton's share of the view's HandleBoxEvent; true when handled.
    bool HandleBoxEvent(CCmnFormBoxEvent *event);
    // A press opens the ornament's settings, a context menu its menu; true when handled.
    bool HandleOrnamentEvent(CCmnFormBoxEvent *event, EProps ornament);

    // Box menus: the form's settings entries that every box menu ends with.
    void AddFormSettingsActions(CCmnMenu *menu);
    void AddHeaderSettingsAction(CCmnMenu *menu);
    // Runs the menu; the chosen entry, or null.
    QAction *ExecMenu(CCmnMenu *menu);
    void ShowHeaderMenu(QGraphicsSceneContextMenuEvent *event);
    void ShowFooterMenu(QGraphicsSceneContextMenuEvent *event);

private:
    void ShowMenuAt(QGraphicsSceneContextMenuEvent *event, QAction *first);
    // A settings action's command, at the point of the box menu it was chosen from.
    void RunPropsCommand(EProps which);
    bool EditOrnamentSettings(EProps which, const QPoint &position);
    void SwitchOrnament(EProps which, int state);

    ICmnThemedFormHost &m_Host;
    CCmnThemedFormSidePanel &m_SidePanel;
    CCmnThemedFormBoxSettingsCommands m_SettingsCommands;
};
