/*
 * Routes what happens on a themed form's skeleton boxes (presses, context menus, divider moves and
 * ornament check boxes) to box menus and settings dialogs. The constructor connects each
 * side-panel settings action to RunPropsCommand and each ornament check box to SwitchOrnament.
 * Form signals reach HandleFormBoxEvent and HandleDividerMoved, and box events go back through the
 * host to HandleBoxEvent. HandleBoxEvent tries the four ornaments first, then the root, header and
 * footer context menus, and every menu ends with the entries from AddFormSettingsActions. Slot
 * blocking is raised while an event is handled, lowered while a menu runs so a chosen action can
 * reach RunPropsCommand, and raised again while its dialog runs.
 */
#include "cmnthemedformboxcommands.h"

#include "cmncheckbox.h"
#include "cmnformboxevent.h"
#include "cmngraphicsscene.h"
#include "cmnmenu.h"
#include "cmnslotblocker.h"
#include "cmnslotunblocker.h"
#include "cmntext.h"
#include "cmnthemedform.h"
#include "cmnthemedformhost.h"
#include "cmnthemedformscreen.h"
#include "cmnthemedformsettings.h"

#include <QAction>
#include <QGraphicsSceneContextMenuEvent>

namespace {

using CPanel = CCmnThemedFormSidePanel;

// A form and the scene its boxes stand on, kept for a while; the form goes
// first, as its boxes refer to the scene's items.
struct CRetiredForm
{
    // Declared before m_Form, so it is destroyed after it, because members are destroyed in
    // reverse order of declaration.
    QSharedPointer<CCmnGraphicsScene> m_Scene;
    QSharedPointer<CCmnThemedForm> m_Form;
};

// The ornament switch of the settings that a has-box stands for.
bool *OrnamentSwitch(CCmnThemedFormSettings &settings, CPanel::EProps which)
{
    // Maps an ornament kind to a pointer to its bool in the settings; the default branch serves
    // the right footer and any other value.
    switch (which) {
    case CPanel::PropsLeftHeaderOrnament:
        return &settings.m_ShowLeftHeaderOrnament;
    case CPanel::PropsRightHeaderOrnament:
        return &settings.m_ShowRightHeaderOrnament;
    case CPanel::PropsLeftFooterOrnament:
        return &settings.m_ShowLeftFooterOrnament;
    default:
        return &settings.m_ShowRightFooterOrnament;
    }
}

// The same mapping as OrnamentSwitch, but the result is a reference into names, so it stays valid
// only as long as that BoxNames object does.
const CCmnThemedFormBoxName &OrnamentName(const CCmnThemedFormBoxNames &names, CPanel::EProps which)
{
    switch (which) {
    case CPanel::PropsLeftHeaderOrnament:
        return names.m_LeftHeaderOrnament;
    case CPanel::PropsRightHeaderOrnament:
        return names.m_RightHeaderOrnament;
    case CPanel::PropsLeftFooterOrnament:
        return names.m_LeftFooterOrnament;
    default:
        return names.m_RightFooterOrnament;
    }
}

// Header ornaments get the header ornament dialog and the Header menu entry; every other kind is
// treated as a footer ornament.
bool IsHeaderOrnament(CPanel::EProps which)
{
    return which == CPanel::PropsLeftHeaderOrnament || which == CPanel::PropsRightHeaderOrnament;
}

} // namespace

CCmnThemedFormBoxCommands::CCmnThemedFormBoxCommands(ICmnThemedFormHost &host,
                                                     CCmnThemedFormSidePanel &sidePanel, QObject *parent)
    : QObject(parent)
    , m_Host(host)
    , m_SidePanel(sidePanel)
    , m_SettingsCommands(host)
{
    // Every kind up to PropsCount has an action to connect, but only kinds for which
    // HasOrnamentCheckBox returns non-null get a switch connection.
    for (int which = 0; which < CPanel::PropsCount; ++which) {
        const auto props = EProps(which);
        // props is captured by value, so each action runs its own kind. With this as the context
        // object, the connection ends when this object is destroyed.
        connect(m_SidePanel.PropsAction(props), &QAction::triggered, this, [this, props] { RunPropsCommand(props); });
        if (CCmnCheckBox *hasBox = m_SidePanel.HasOrnamentCheckBox(props))
            connect(hasBox, &QCheckBox::stateChanged, this, [this, props](int state) { SwitchOrnament(props, state); });
    }
}

// ---- Events of the form ----

void CCmnThemedFormBoxCommands::HandleDividerMoved(int boxId)
{
    // Ignored when there is no form or while long work holds commands. Report rather than Notify
    // is used because the form already shows the divider's new place.
    if (!m_Host.CurrentForm() || m_Host.CommandsHeld())
        return;
    m_Host.CurrentForm()->StoreSplitSettings(boxId);
    m_Host.ReportSettingsModified();
}

void CCmnThemedFormBoxCommands::HandleFormBoxEvent(CCmnFormBoxEvent *event)
{
    // A press on a box adds an animal or opens settings: not under long work.
    if (m_Host.CommandsHeld())
        return;
    // The event comes from an item of the screen scene, which a command may build
    // anew; the old scene and form must outlive the item's event handler, so
    // they go only once control is back in the event loop.
    CRetiredForm held{m_Host.Screen().ScreenScene(), m_Host.CurrentForm()};
    // This goes through the host's virtual HandleBoxEvent, so the view decides what to do.
    // CCmnThemedFormInterface forwards it back to HandleBoxEvent here. Controls are refreshed only
    // when the event was handled.
    if (m_Host.HandleBoxEvent(event))
        m_Host.UpdateControls();
    // When neither the scene nor the form changed, the host still holds both and held can simply
    // go out of scope. Otherwise a queued lambda owns held, and the last references drop only when
    // the event loop runs it.
    if (held.m_Scene != m_Host.Screen().ScreenScene() || held.m_Form != m_Host.CurrentForm())
        QMetaObject::invokeMethod(this, [held = std::move(held)] { Q_UNUSED(held) }, Qt::QueuedConnection);
}

bool CCmnThemedFormBoxCommands::HandleBoxEvent(CCmnFormBoxEvent *event)
{
    // Refused with no form, no event, or slots already blocked, for example while a command from
    // this class is running.
    if (!m_Host.CurrentForm() || m_Host.SlotBlocking()->SlotsBlocked() || !event)
        return false;
    // Stays raised for the rest of the handling, so panel actions and check boxes that fire
    // meanwhile return at once. Menus lower it with CCmnSlotUnblocker so a chosen entry can run.
    const CCmnSlotBlocker blocker(m_Host.SlotBlocking());
    // Kept: a command chosen from a menu may build the form again.
    const QSharedPointer<CCmnThemedForm> form = m_Host.CurrentForm();
    // An id of 0 means the form has no such ornament.
    const std::pair<qint32, EProps> ornaments[] = {
        {form->LeftHeaderOrnamentId(), CPanel::PropsLeftHeaderOrnament},
        {form->RightHeaderOrnamentId(), CPanel::PropsRightHeaderOrnament},
        {form->LeftFooterOrnamentId(), CPanel::PropsLeftFooterOrnament},
        {form->RightFooterOrnamentId(), CPanel::PropsRightFooterOrnament},
    };
    for (const auto &[id, ornament] : ornaments) {
        // The non-zero test keeps an event for box id 0 from matching an absent ornament. An event
        // the ornament does not handle (neither a press nor a context menu) goes on to the checks
        // below.
        if (id != 0 && event->m_BoxId == id && HandleOrnamentEvent(event, ornament))
            return true;
    }
    // Root, header and footer handle only context menus; a press there returns false to the
    // caller.
    if (event->m_Kind != CCmnFormBoxEvent::ContextMenu)
        return false;
    // The root menu holds only the form settings entries. True is returned even if that menu was
    // never shown.
    if (event->m_BoxId == form->RootId()) {
        CCmnMenu menu(m_Host.GetWidget());
        if (event->m_ContextEvent)
            menu.SetPopupPoint(event->m_ContextEvent->screenPos());
        AddFormSettingsActions(&menu);
        if (!menu.isEmpty()) {
            const CCmnSlotUnblocker unblocker(m_Host.SlotBlocking());
            (void)ExecMenu(&menu);
        }
        return true;
    }
    // Header and footer ids are 0 when the form lacks them, so they are tested before comparing.
    if (form->HeaderId() != 0 && event->m_BoxId == form->HeaderId()) {
        ShowHeaderMenu(event->m_ContextEvent);
        return true;
    }
    if (form->FooterId() != 0 && event->m_BoxId == form->FooterId()) {
        ShowFooterMenu(event->m_ContextEvent);
        return true;
    }
    return false;
}

bool CCmnThemedFormBoxCommands::HandleOrnamentEvent(CCmnFormBoxEvent *event, EProps ornament)
{
    // Read once; it serves both as the dialog's centre on a press and as the menu's popup point.
    const QPoint position = event->ScreenPosition();

    // A press opens the dialog directly, under the caller's blocking, and returns true only when a
    // form exists and the dialog was shown.
    if (event->m_Kind == CCmnFormBoxEvent::MousePress)
        return m_Host.CurrentForm() && EditOrnamentSettings(ornament, position);
    if (event->m_Kind != CCmnFormBoxEvent::ContextMenu)
        return false;

    CCmnMenu menu(m_Host.GetWidget());
    menu.SetPopupPoint(position);
    // With no form, the menu gets only the default settings entry from AddFormSettingsActions,
    // since the root entry needs a form.
    if (m_Host.CurrentForm()) {
        const CCmnThemedFormBoxNames &names = m_Host.CurrentForm()->BoxNames();
        // The entry is named after the ornament: a display name "Seal" gives "Seal Settings...".
        // It is tied to the side panel's action for that ornament.
        menu.AddMirroredAction(ICmnThemedFormHost::tr("%1 Settings...")
                                   .arg(CmnMnemonicSafe(OrnamentName(names, ornament).m_DisplayName)),
                               m_SidePanel.PropsAction(ornament));
        // A header ornament also offers the Header entry if the form has a header; a footer
        // ornament offers the Footer entry if it has a footer.
        const bool header = IsHeaderOrnament(ornament);
        if (header && names.m_HasHeader)
            menu.addAction(m_SidePanel.PropsAction(CPanel::PropsHeader));
        else if (!header && names.m_HasFooter)
            menu.addAction(m_SidePanel.PropsAction(CPanel::PropsFooter));
    }
    AddFormSettingsActions(&menu);
    // Lowered only around the menu's execution. A context menu counts as handled whether or not an
    // entry was chosen.
    const CCmnSlotUnblocker unblocker(m_Host.SlotBlocking());
    (void)ExecMenu(&menu);
    return true;
}

// ---- Menus ----

void CCmnThemedFormBoxCommands::AddFormSettingsActions(CCmnMenu *menu)
{
    // The separator is added only after existing entries. Default is always added, so a menu
    // passed through here is never left empty.
    if (!menu->isEmpty())
        menu->addSeparator();
    if (m_Host.CurrentForm() && m_Host.CurrentForm()->BoxNames().m_Root.Exists())
        menu->addAction(m_SidePanel.PropsAction(CPanel::PropsRoot));
    menu->addAction(m_SidePanel.PropsAction(CPanel::PropsDefault));
}

void CCmnThemedFormBoxCommands::AddHeaderSettingsAction(CCmnMenu *menu)
{
    menu->addAction(m_SidePanel.PropsAction(CPanel::PropsHeader));
}

QAction *CCmnThemedFormBoxCommands::ExecMenu(CCmnMenu *menu)
{
    // Callers here discard the result; the chosen action's triggered connection from the
    // constructor runs the command.
    return menu->ExecAndTrigger();
}

void CCmnThemedFormBoxCommands::ShowMenuAt(QGraphicsSceneContextMenuEvent *event, QAction *first)
{
    // The given action comes first, then a separator and the form settings entries. The popup
    // point is set only when a scene event is given.
    CCmnMenu menu(m_Host.GetWidget());
    if (event)
        menu.SetPopupPoint(event->screenPos());
    menu.addAction(first);
    AddFormSettingsActions(&menu);
    const CCmnSlotUnblocker unblocker(m_Host.SlotBlocking());
    (void)ExecMenu(&menu);
}

void CCmnThemedFormBoxCommands::ShowHeaderMenu(QGraphicsSceneContextMenuEvent *event)
{
    ShowMenuAt(event, m_SidePanel.PropsAction(CPanel::PropsHeader));
}

void CCmnThemedFormBoxCommands::ShowFooterMenu(QGraphicsSceneContextMenuEvent *event)
{
    ShowMenuAt(event, m_SidePanel.PropsAction(CPanel::PropsFooter));
}

// ---- Ornaments and settings commands ----

void CCmnThemedFormBoxCommands::SwitchOrnament(EProps which, int state)
{
    // Returns early while slots are blocked (for example while the panel is being updated), during
    // long work, with no form, or when the form lacks this ornament's box.
    const QSharedPointer<CCmnThemedForm> &form = m_Host.CurrentForm();
    if (m_Host.SlotBlocking()->SlotsBlocked() || m_Host.CommandsHeld() || !form
        || !OrnamentName(form->BoxNames(), which).Exists())
        return;
    bool *on = OrnamentSwitch(*form->Settings(), which);
    // Any non-zero stateChanged value counts as on. Writing back the stored value returns without
    // a notice, so refreshing a check box sends nothing.
    if (*on == (state != 0))
        return;
    *on = state != 0;
    // Notify rather than Report is used because turning an ornament on or off changes which boxes
    // exist, so the screen is shown anew.
    m_Host.NotifySettingsModified();
}

bool CCmnThemedFormBoxCommands::EditOrnamentSettings(EProps which, const QPoint &position)
{
    if (!m_Host.CurrentForm())
        return false;
    // A copy, not the reference OrnamentName returns: an accepted dialog may replace the form that
    // reference points into.
    const CCmnThemedFormBoxName names = OrnamentName(m_Host.CurrentForm()->BoxNames(), which);
    if (IsHeaderOrnament(which))
        return m_SettingsCommands.EditHeaderOrnamentSettings(position, names);
    return m_SettingsCommands.EditFooterOrnamentSettings(position, names);
}

void CCmnThemedFormBoxCommands::RunPropsCommand(EProps which)
{
    // Ignored while blocked, for example during HandleBoxEvent outside a menu, or while
    // UpdateControls runs.
    if (m_Host.SlotBlocking()->SlotsBlocked())
        return;
    // Held for the whole dialog, so controls updated meanwhile trigger nothing.
    const CCmnSlotBlocker blocker(m_Host.SlotBlocking());
    // Chosen from a box menu, the dialog opens where that menu was opened.
    const QPoint position = CCmnMenu::MenuBeingShownPopupPoint();
    // Four kinds are fixed; every other kind is an ornament. Results are dropped, and a missing
    // box simply opens nothing.
    switch (which) {
    case CPanel::PropsDefault:
        (void)m_SettingsCommands.EditFormDefaults(position);
        break;
    case CPanel::PropsRoot:
        (void)m_SettingsCommands.EditRootSettings(position);
        break;
    case CPanel::PropsHeader:
        (void)m_SettingsCommands.EditHeaderSettings(position);
        break;
    case CPanel::PropsFooter:
        (void)m_SettingsCommands.EditFooterSettings(position);
        break;
    default:
        (void)EditOrnamentSettings(which, position);
        break;
    }
}
