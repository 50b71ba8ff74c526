// The form view's box commands: what a press or a context menu on a box of the
// form does, the box menus, the ornaments' has-boxes, and the settings commands,
// whose dialogs CCmnThemedFormBoxSettingsCommands runs. Kept apart from the
// view's construction, scenes and themes so that each part reads on its own.
#include "cmnthemedforminterface.h"

#include "cmncheckbox.h"
#include "cmngraphicsscene.h"
#include "cmnhtmlescape.h"
#include "cmnmenu.h"
#include "cmnpushbutton.h"
#include "cmnslotunblocker.h"
#include "cmntext.h"
#include "cmnthemedform.h"
#include "cmnthemedformboxsettingscommands.h"
#include "cmnthemedformsettings.h"
#include "cmnthemeset.h"

#include <QAction>
#include <QGraphicsSceneContextMenuEvent>

namespace {

// A form and the scene its boxes stand on, kept for a while; the form goes
// first, as its boxes refer to the scene's items.
struct CRetiredForm
{
    // Declared scene first and form second, so destruction, which runs in reverse order, frees the
    // form before the scene its boxes refer to.
    QSharedPointer<CCmnGraphicsScene> m_Scene;
    QSharedPointer<CCmnThemedForm> m_Form;
};

} // namespace

// ---- Events of the form and the scene widget ----

void CCmnThemedFormInterface::Slot_FormDividerMoved(int boxId, int dividerIndex)
{
    // Only the box's identity matters: the form stores the split settings of the whole box, and
    // every divider move is reported as a settings change.
    Q_UNUSED(dividerIndex)
    if (!m_CurrentForm)
        return;
    m_CurrentForm->StoreSplitSettings(boxId);
    emit SettingsModified();
}

// A box event reaches the view here, and its result may replace the screen scene or the current
// form while the scene item that sent it is still on the call stack.
void CCmnThemedFormInterface::Slot_FormBoxEvent(CCmnFormBoxEvent *event)
{
    // The event comes from an item of the screen scene, which a command may build
    // anew; the old scene and form must outlive the item's event handler, so
    // they go only once control is back in the event loop.
    CRetiredForm held{m_ScreenScene, m_CurrentForm};
    // Controls are refreshed only when a handler took the event, since an unhandled event changed
    // nothing.
    if (HandleBoxEvent(event))
        UpdateControls();
    // If scene and form are unchanged, the view still holds them and dropping the local copies
    // frees nothing. Otherwise the copies move into a queued lambda: it is destroyed only after
    // the event loop runs it, so the old form and then its scene are freed once this handler has
    // returned.
    if (held.m_Scene != m_ScreenScene || held.m_Form != m_CurrentForm)
        QMetaObject::invokeMethod(this, [held = std::move(held)] { Q_UNUSED(held) }, Qt::QueuedConnection);
}

// Ornaments are checked first and take both presses and context menus. The root, the header and
// the footer only react to context menus. Any other event, or any other box, returns false so the
// caller does not refresh the controls.
bool CCmnThemedFormInterface::HandleBoxEvent(CCmnFormBoxEvent *event)
{
    // A blocked view is already inside a command or an update, so events arriving then are dropped
    // rather than nested.
    if (!m_CurrentForm || SlotsBlocked() || !event)
        return false;
    // Blocks the view's slots while the menu is built, so control signals fired on the way are not
    // taken as user edits.
    const CCmnSlotBlocker blocker(this);
    // Kept: a command chosen from a menu may build the form again.
    const QSharedPointer<CCmnThemedForm> form = m_CurrentForm;
    // An id of 0 means the form has no such ornament, and the loop skips it, so a box id of 0 can
    // never match.
    const std::pair<qint32, EProps> ornaments[] = {
        {form->LeftHeaderOrnamentId(), PropsLeftHeaderOrnament},
        {form->RightHeaderOrnamentId(), PropsRightHeaderOrnament},
        {form->LeftFooterOrnamentId(), PropsLeftFooterOrnament},
        {form->RightFooterOrnamentId(), PropsRightFooterOrnament},
    };
    for (const auto &[id, ornament] : ornaments) {
        if (id != 0 && event->m_BoxId == id && HandleOrnamentEvent(event, ornament))
            return true;
    }
    if (event->m_Kind != CCmnFormBoxEvent::ContextMenu)
        return false;
    if (event->m_BoxId == form->RootId()) {
        // The menu is owned by this frame and parented to the splitter. Without a context event it
        // opens wherever CCmnMenu places it by default.
        CCmnMenu menu(m_Splitter);
        if (event->m_ContextEvent)
            menu.SetPopupPoint(event->m_ContextEvent->screenPos());
        AddFormSettingsActions(&menu);
        if (!menu.isEmpty()) {
            // Unblocks slots just for the menu's run, so a chosen action reaches its handler.
            // RunPropsCommand refuses to run while slots are blocked.
            const CCmnSlotUnblocker unblocker(this);
            (void)ExecMenu(&menu);
        }
        // Clicking the root is handled even if the menu ended up empty, so the caller still
        // refreshes.
        return true;
    }
    // Checked with the same zero guard as the ornaments, so a form with no header or footer never
    // matches a box id of 0.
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

// ---- Menus ----

void CCmnThemedFormInterface::AddFormSettingsActions(CCmnMenu *menu)
{
    // Adds a separator only when earlier entries exist. A root-box menu therefore starts directly
    // with the settings actions, while a header menu gets a divider after its first entry.
    if (!menu->isEmpty())
        menu->addSeparator();
    // The root action is offered only when the current form names a root box, because its text is
    // empty until then.
    if (m_CurrentForm && m_CurrentForm->BoxNames().m_Root.Exists())
        menu->addAction(m_Props[PropsRoot].m_Action);
    menu->addAction(m_Props[PropsDefault].m_Action);
}

void CCmnThemedFormInterface::AddHeaderSettingsAction(CCmnMenu *menu)
{
    menu->addAction(m_Props[PropsHeader].m_Action);
}

QAction *CCmnThemedFormInterface::ExecMenu(CCmnMenu *menu)
{
    return menu->ExecAndTrigger();
}

void CCmnThemedFormInterface::ShowMenuAt(QGraphicsSceneContextMenuEvent *event, QAction *first)
{
    // Builds the menu in the same order every time: the box's own action, then a separator, then
    // the form settings actions.
    CCmnMenu menu(m_Splitter);
    if (event)
        menu.SetPopupPoint(event->screenPos());
    menu.addAction(first);
    AddFormSettingsActions(&menu);
    const CCmnSlotUnblocker unblocker(this);
    (void)ExecMenu(&menu);
}

void CCmnThemedFormInterface::ShowHeaderMenu(QGraphicsSceneContextMenuEvent *event)
{
    ShowMenuAt(event, m_Props[PropsHeader].m_Action);
}

void CCmnThemedFormInterface::ShowFooterMenu(QGraphicsSceneContextMenuEvent *event)
{
    ShowMenuAt(event, m_Props[PropsFooter].m_Action);
}

void CCmnThemedFormInterface::UpdatePropsActionTexts()
{
    if (!m_CurrentForm)
        return;
    // For example, an empty kind label gives "Form Defaults", while a label of "Invoice" gives
    // "Invoice Defaults".
    const QString label = CurrentKindLabel().isEmpty() ? tr("Form") : CurrentKindLabel();
    m_Props[PropsDefault].m_Action->setText(CmnMnemonicSafe(label) + tr(" Defaults"));

    const CCmnThemedFormBoxNames &names = m_CurrentForm->BoxNames();
    if (names.m_Root.Exists()) {
        const QString display = names.m_Root.m_DisplayName;
        // Action and button texts are passed through CmnMnemonicSafe, while the tool tip uses the
        // raw display name, lowercased and passed to CmnHtmlEscapedParagraph.
        m_Props[PropsRoot].m_Action->setText(tr("%1 Settings...").arg(CmnMnemonicSafe(display)));
        m_Props[PropsRoot].m_Button->SetAction(m_Props[PropsRoot].m_Action,
                                               tr("%1 Settings").arg(CmnMnemonicSafe(display)));
        m_Props[PropsRoot].m_Button->setToolTip(
            CmnHtmlEscapedParagraph(tr("Customize the %1").arg(display.toLower())));
    }
    const std::pair<EProps, const CCmnThemedFormBoxName *> ornaments[] = {
        {PropsLeftHeaderOrnament, &names.m_LeftHeaderOrnament},
        {PropsRightHeaderOrnament, &names.m_RightHeaderOrnament},
        {PropsLeftFooterOrnament, &names.m_LeftFooterOrnament},
        {PropsRightFooterOrnament, &names.m_RightFooterOrnament},
    };
    for (const auto &[which, name] : ornaments) {
        // Texts of ornaments the form does not name are left as they were, and the side panel
        // hides those controls.
        if (!name->Exists())
            continue;
        const QString display = name->m_DisplayName;
        m_Props[which].m_Action->setText(tr("%1 Settings...").arg(CmnMnemonicSafe(display)));
        m_Props[which].m_HasBox->setText(CmnMnemonicSafe(display));
        m_Props[which].m_HasBox->setToolTip(CmnHtmlEscapedParagraph(tr("Hide or show the %1 Box").arg(display)));
    }
}

namespace {

// The ornament switch of the settings that a has-box stands for.
bool *OrnamentSwitch(CCmnThemedFormSettings &settings, int which)
{
    // Any value other than the first three falls through to the right footer, so callers must pass
    // only the four ornament values.
    switch (which) {
    case CCmnThemedFormInterface::PropsLeftHeaderOrnament:
        return &settings.m_ShowLeftHeaderOrnament;
    case CCmnThemedFormInterface::PropsRightHeaderOrnament:
        return &settings.m_ShowRightHeaderOrnament;
    case CCmnThemedFormInterface::PropsLeftFooterOrnament:
        return &settings.m_ShowLeftFooterOrnament;
    default:
        return &settings.m_ShowRightFooterOrnament;
    }
}

const CCmnThemedFormBoxName &OrnamentName(const CCmnThemedFormBoxNames &names, int which)
{
    switch (which) {
    case CCmnThemedFormInterface::PropsLeftHeaderOrnament:
        return names.m_LeftHeaderOrnament;
    case CCmnThemedFormInterface::PropsRightHeaderOrnament:
        return names.m_RightHeaderOrnament;
    case CCmnThemedFormInterface::PropsLeftFooterOrnament:
        return names.m_LeftFooterOrnament;
    default:
        return names.m_RightFooterOrnament;
    }
}

} // namespace

void CCmnThemedFormInterface::SwitchOrnament(EProps which, int state)
{
    // Does nothing when the form does not name this ornament, so a stale check box cannot switch a
    // box the form lacks.
    if (SlotsBlocked() || !m_CurrentForm || !OrnamentName(m_CurrentForm->BoxNames(), which).Exists())
        return;
    bool *on = OrnamentSwitch(*m_CurrentForm->Settings(), which);
    // Any non-zero check state counts as on. For example, state 2 with the switch already on
    // returns early, so no needless rebuild is reported.
    if (*on == (state != 0))
        return;
    *on = state != 0;
    // NotifySettingsModified is used because turning an ornament on or off changes which boxes
    // exist.
    NotifySettingsModified();
}

void CCmnThemedFormInterface::Slot_stateChanged_CheckBox_Settings_HasLeftHeaderOrnament(int state)
{
    SwitchOrnament(PropsLeftHeaderOrnament, state);
}

void CCmnThemedFormInterface::Slot_stateChanged_CheckBox_Settings_HasRightHeaderOrnament(int state)
{
    SwitchOrnament(PropsRightHeaderOrnament, state);
}

void CCmnThemedFormInterface::Slot_stateChanged_CheckBox_Settings_HasLeftFooterOrnament(int state)
{
    SwitchOrnament(PropsLeftFooterOrnament, state);
}

void CCmnThemedFormInterface::Slot_stateChanged_CheckBox_Settings_HasRightFooterOrnament(int state)
{
    SwitchOrnament(PropsRightFooterOrnament, state);
}

// ---- Settings commands ----

bool CCmnThemedFormInterface::ExecThemeDialog(CCmnDialog &dialog,
                                              const CCmnThemedFormBoxPropertiesDialogOrTabMixin &elements,
                                              const CCmnTheme &edited, const QString &title, const QPoint &position,
                                              const std::function<int()> &run, qint32 source)
{
    // Each forwarding method builds a fresh CCmnThemedFormBoxSettingsCommands over this view for
    // one call, so no state from it lives between commands.
    return CCmnThemedFormBoxSettingsCommands(*this).ExecThemeDialog(dialog, elements, edited, title, position, run,
                                                                    source);
}

void CCmnThemedFormInterface::WarnPictureCropping(const QPoint &position, const QString &whatWasSet,
                                                  const QString &whatItMustMatch)
{
    CCmnThemedFormBoxSettingsCommands(*this).WarnPictureCropping(position, whatWasSet, whatItMustMatch);
}

bool CCmnThemedFormInterface::EditFormDefaults(const QPoint &position)
{
    return CCmnThemedFormBoxSettingsCommands(*this).EditFormDefaults(position);
}

bool CCmnThemedFormInterface::EditRootSettings(const QPoint &position)
{
    return CCmnThemedFormBoxSettingsCommands(*this).EditRootSettings(position);
}

bool CCmnThemedFormInterface::EditHeaderSettings(const QPoint &position)
{
    return CCmnThemedFormBoxSettingsCommands(*this).EditHeaderSettings(position);
}

bool CCmnThemedFormInterface::EditFooterSettings(const QPoint &position)
{
    return CCmnThemedFormBoxSettingsCommands(*this).EditFooterSettings(position);
}

bool CCmnThemedFormInterface::EditHeaderOrnamentSettings(const QPoint &position, const CCmnThemedFormBoxName &names)
{
    return CCmnThemedFormBoxSettingsCommands(*this).EditHeaderOrnamentSettings(position, names);
}

bool CCmnThemedFormInterface::EditFooterOrnamentSettings(const QPoint &position, const CCmnThemedFormBoxName &names)
{
    return CCmnThemedFormBoxSettingsCommands(*this).EditFooterOrnamentSettings(position, names);
}
bool CCmnThemedFormInterface::EditOrnamentSettings(EProps which, const QPoint &position)
{
    if (!m_CurrentForm)
        return false;
    // Copies the name instead of keeping a reference into the form's box names, so the value does
    // not depend on the current form while the dialog runs.
    const CCmnThemedFormBoxName names = OrnamentName(m_CurrentForm->BoxNames(), which);
    // The two header ornaments use the header ornament dialog, and every other value uses the
    // footer one.
    if (which == PropsLeftHeaderOrnament || which == PropsRightHeaderOrnament)
        return EditHeaderOrnamentSettings(position, names);
    return EditFooterOrnamentSettings(position, names);
}

bool CCmnThemedFormInterface::HandleOrnamentEvent(CCmnFormBoxEvent *event, EProps ornament)
{
    // Computed once and used both for a directly opened dialog and as the menu's popup point.
    const QPoint position = event->ScreenPosition();

    // A press opens the ornament's settings directly; with no current form it is left unhandled.
    if (event->m_Kind == CCmnFormBoxEvent::MousePress)
        return m_CurrentForm && EditOrnamentSettings(ornament, position);
    if (event->m_Kind != CCmnFormBoxEvent::ContextMenu)
        return false;

    CCmnMenu menu(m_Splitter);
    menu.SetPopupPoint(position);
    if (m_CurrentForm) {
        const CCmnThemedFormBoxNames &names = m_CurrentForm->BoxNames();
        menu.AddMirroredAction(
            tr("%1 Settings...").arg(CmnMnemonicSafe(OrnamentName(names, ornament).m_DisplayName)),
            m_Props[ornament].m_Action);
        // The ornament's menu also offers its header or its footer settings, whichever side it is
        // on, but only when the form has that box.
        const bool header = ornament == PropsLeftHeaderOrnament || ornament == PropsRightHeaderOrnament;
        if (header && names.m_HasHeader)
            menu.addAction(m_Props[PropsHeader].m_Action);
        else if (!header && names.m_HasFooter)
            menu.addAction(m_Props[PropsFooter].m_Action);
    }
    AddFormSettingsActions(&menu);
    const CCmnSlotUnblocker unblocker(this);
    (void)ExecMenu(&menu);
    // A context menu on an ornament is handled whether or not an action was chosen.
    return true;
}

void CCmnThemedFormInterface::RunPropsCommand(const std::function<bool(const QPoint &)> &command)
{
    // Refuses to nest: a command started while another holds the view is dropped.
    if (SlotsBlocked())
        return;
    // Blocks the view's slots for the dialog's run, so widget signals raised while it edits the
    // settings are not taken as separate edits.
    const CCmnSlotBlocker blocker(this);
    // Chosen from a box menu, the dialog opens where that menu was opened.
    (void)command(CCmnMenu::MenuBeingShownPopupPoint());
}

void CCmnThemedFormInterface::Slot_triggered_Props_Default()
{
    RunPropsCommand([this](const QPoint &position) { return EditFormDefaults(position); });
}

void CCmnThemedFormInterface::Slot_triggered_Props_Root()
{
    RunPropsCommand([this](const QPoint &position) { return EditRootSettings(position); });
}

void CCmnThemedFormInterface::Slot_triggered_Props_Header()
{
    RunPropsCommand([this](const QPoint &position) { return EditHeaderSettings(position); });
}

void CCmnThemedFormInterface::Slot_triggered_Props_Footer()
{
    RunPropsCommand([this](const QPoint &position) { return EditFooterSettings(position); });
}

void CCmnThemedFormInterface::Slot_triggered_Props_LeftHeaderOrnament()
{
    RunPropsCommand([this](const QPoint &position) { return EditOrnamentSettings(PropsLeftHeaderOrnament, position); });
}

void CCmnThemedFormInterface::Slot_triggered_Props_RightHeaderOrnament()
{
    RunPropsCommand(
        [this](const QPoint &position) { return EditOrnamentSettings(PropsRightHeaderOrnament, position); });
}

void CCmnThemedFormInterface::Slot_triggered_Props_LeftFooterOrnament()
{
    RunPropsCommand([this](const QPoint &position) { return EditOrnamentSettings(PropsLeftFooterOrnament, position); });
}

void CCmnThemedFormInterface::Slot_triggered_Props_RightFooterOrnament()
{
    RunPropsCommand(
        [this](const QPoint &position) { return EditOrnamentSettings(PropsRightFooterOrnament, position); });
}
