/*
 * Implements the themed form view, which owns the theme applier, screen, side panel and box
 * commands and serves as their ICmnThemedFormHost. Activating a kind drops the form, takes the
 * kind's settings and sticky state, and updates the screen through SceneGate. SetForm connects a
 * new form's divider and box signals to the box commands. ReleaseForm, SetForm and the destructor
 * disconnect the old form before it goes. CreateWidgets must run before GetWidget returns
 * anything: it builds a splitter with the page stack on the left and the scene with the side panel
 * on the right.
 */
#include "cmnthemedforminterface.h"

#include "cmnboxlayout.h"
#include "cmngraphicsscene.h"
#include "cmnmainwindowex.h"
#include "cmnpushbutton.h"
#include "cmnscenewidget.h"
#include "cmnslotblocker.h"
#include "cmnstackedwidget.h"
#include "cmnthemedform.h"
#include "cmnthemedformboxcommands.h"
#include "cmnthemedformscreen.h"
#include "cmnthemedformsettings.h"
#include "cmnthemedformsidepanel.h"
#include "cmnthemedformstickystate.h"
#include "cmnthemedformthemeapplier.h"
#include "cmnwidget.h"
#include "cmnwidgetlayout.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace {

// A form that is no longer current no longer speaks to the view or its jobs.
void DisconnectThemedFormFromView(const CCmnThemedForm *form, const QObject *view, const QObject *boxCommands)
{
    // The null wildcards cut every signal of the form from every slot of both objects. A form kept
    // alive elsewhere, such as by HandleFormBoxEvent's queued holder, then sends no more events.
    QObject::disconnect(form, nullptr, view, nullptr);
    QObject::disconnect(form, nullptr, boxCommands, nullptr);
}

} // namespace

CCmnThemedFormInterface::CCmnThemedFormInterface(const QString &name, QWidget *parentWidget)
    : CCmnInterface(name, parentWidget)
    , m_ThemeApplier(std::make_unique<CCmnThemedFormThemeApplier>(*this))
    , m_Screen(std::make_unique<CCmnThemedFormScreen>(*this, this))
    , m_SidePanel(std::make_unique<CCmnThemedFormSidePanel>(*this, name, parentWidget, this))
    , m_BoxCommands(std::make_unique<CCmnThemedFormBoxCommands>(*this, *m_SidePanel, this))
{
}

CCmnThemedFormInterface::~CCmnThemedFormInterface()
{
    // The form's boxes live on the screen scene: the form goes first.
    if (m_CurrentForm)
        DisconnectThemedFormFromView(m_CurrentForm.data(), this, m_BoxCommands.get());
    // The form is dropped before the screen scene is released, since its boxes refer to that
    // scene's items.
    m_CurrentForm.reset();
    m_Screen->ReleaseScreenScene();
    // Widgets that no host took over.
    if (m_Splitter && !m_Splitter->parent())
        delete m_Splitter;
    else if (!m_Splitter && m_Screen->PageStack() && !m_Screen->PageStack()->parent())
        delete m_Screen->PageStack();
}

bool CCmnThemedFormInterface::SceneGate() const
{
    // All three must hold; losing any one hides the screen form at the next UpdateSceneWidget.
    return IsActive() && IsEnabled() && m_HasData;
}

// ---- Widgets ----

void CCmnThemedFormInterface::CreateWidgets()
{
    // The scene widget must exist before Build takes its controls.
    m_Screen->CreateSceneWidget();
    QWidget *sidePanelArea = m_SidePanel->Build(m_Screen->SceneWidgetControls());

    auto *sceneRow = new QHBoxLayout;
    sceneRow->setSpacing(0);
    sceneRow->addWidget(m_Screen->SceneWidget(), 1);
    // Stretch 1 against 0 gives all extra width to the scene, so the panel keeps its size hint.
    sceneRow->addWidget(sidePanelArea, 0);
    auto *areaGrid = new QGridLayout;
    areaGrid->setContentsMargins(0, 0, 0, 0);
    areaGrid->setVerticalSpacing(0);
    areaGrid->addLayout(sceneRow, 0, 0);
    auto *sceneArea = new CCmnWidget(areaGrid);

    m_Splitter = new CCmnSplitter;
    CCmnWidget *stackPane = CmnWidgetAroundWidget(m_Screen->PageStack(), Qt::AlignLeft);
    // The Ignored size policy lets the splitter shrink the page pane below its size hint.
    stackPane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_Splitter->addWidget(stackPane);
    m_Splitter->addWidget(CmnWidgetAroundWidget(sceneArea, Qt::AlignRight));

    // Run last, once all controls exist, so the panel starts from the current state.
    UpdateControls();
}

QWidget *CCmnThemedFormInterface::GetWidget()
{
    // Null until CreateWidgets has run.
    return m_Splitter;
}

bool CCmnThemedFormInterface::CommandsHeld()
{
    return CmnWindowRunsLongWork(ParentWidget());
}

QList<CCmnInterfaceToolBarEntry> CCmnThemedFormInterface::GetToolBarEntries()
{
    QList<CCmnLayoutItem> actions;
    for (QWidget *button : std::as_const(m_Screen->SceneWidgetControls().m_ActionButtons))
        actions << button;
    CCmnInterfaceToolBarEntry left;
    left.m_Kinds = {QStringLiteral("*")};
    left.m_Widget = new CCmnWidget(CmnBoxLayoutFromList(CmnBoxLayoutHorizontal | CmnBoxLayoutNoMargins, actions));
    CCmnInterfaceToolBarEntry right;
    right.m_Kinds = {QStringLiteral("*")};
    right.m_Widget = new CCmnWidget(CmnBoxLayout(CmnBoxLayoutHorizontal | CmnBoxLayoutNoMargins,
                                                 m_SidePanel->ToggleButton()));
    right.m_RightAligned = true;
    return {left, right};
}

QList<CCmnInterfaceMenu> CCmnThemedFormInterface::GetMenus()
{
    CCmnInterfaceMenu view;
    view.m_Kinds = {QStringLiteral("*")};
    view.m_MenuName = QStringLiteral("View");
    CCmnMenuEntry toggle;
    toggle.m_Action = m_SidePanel->ToggleAction();
    view.m_Entries << toggle;
    return {view};
}

QList<QAction *> CCmnThemedFormInterface::DocumentCommands()
{
    QList<QAction *> commands;
    // Every settings action, in EProps order from 0 to PropsCount.
    for (int which = 0; which < CCmnThemedFormSidePanel::PropsCount; ++which)
        commands << m_SidePanel->PropsAction(CCmnThemedFormSidePanel::EProps(which));
    return commands;
}

QList<QWidget *> CCmnThemedFormInterface::DocumentControls()
{
    return {m_SidePanel->Panel()};
}

void CCmnThemedFormInterface::UpdateControls()
{
    // Blocked so that setting the panel's boxes does not reach SwitchOrnament or RunPropsCommand
    // as if the user had made a change.
    const CCmnSlotBlocker blocker(this);
    m_SidePanel->UpdateControls();
}

// ---- Kinds and document state ----

bool CCmnThemedFormInterface::ActivateKind(const QString &kind, const QString &label)
{
    // Cleared before the base activation. If that activation fails, the view is left with no form,
    // settings or sticky state.
    ReleaseForm();
    m_CurrentSettings.reset();
    m_CurrentStickyState.reset();
    if (!CCmnInterface::ActivateKind(kind, label))
        return false;
    const SKindSettings selected = KindSettings(kind);
    m_CurrentSettings = selected.m_Settings;
    m_CurrentStickyState = selected.m_StickyState;
    // The screen is updated only after the kind's settings are in place, because SceneGate and the
    // form depend on them.
    m_Screen->UpdateSceneWidget(SceneGate());
    UpdateControls();
    return true;
}

void CCmnThemedFormInterface::Deactivate()
{
    ReleaseForm();
    m_CurrentSettings.reset();
    m_CurrentStickyState.reset();
    m_Screen->ShowEmptyPage();
    CCmnInterface::Deactivate();
}

void CCmnThemedFormInterface::SetPageSetup(const QSharedPointer<CCmnPageSetup> &pageSetup)
{
    m_Screen->SetPageSetup(pageSetup);
}

void CCmnThemedFormInterface::SetThemes(const QSharedPointer<CCmnThemeSet> &themes)
{
    // When the applier does not take the themes, the panel is not refilled and themes is never
    // dereferenced.
    if (!m_ThemeApplier->SetThemes(themes))
        return;
    const CCmnSlotBlocker blocker(this);
    m_SidePanel->FillThemes(*themes);
}

void CCmnThemedFormInterface::SetEnabled(bool enabled)
{
    CCmnInterface::SetEnabled(enabled);
    m_Screen->UpdateSceneWidget(SceneGate());
    // Disabling also shows the empty page, on top of the gate update.
    if (!enabled)
        m_Screen->ShowEmptyPage();
    UpdateControls();
}

void CCmnThemedFormInterface::SetActive(bool active)
{
    CCmnInterface::SetActive(active);
    m_Screen->UpdateSceneWidget(SceneGate());
    UpdateControls();
}

void CCmnThemedFormInterface::Relayout()
{
    if (m_CurrentForm)
        m_CurrentForm->LayoutFormBoxes();
}

// ---- Forms ----

void CCmnThemedFormInterface::SetForm(const QSharedPointer<CCmnThemedForm> &form)
{
    // Passing the same form again keeps its connections, and Qt::UniqueConnection keeps them from
    // doubling.
    if (m_CurrentForm && m_CurrentForm != form)
        DisconnectThemedFormFromView(m_CurrentForm.data(), this, m_BoxCommands.get());
    m_CurrentForm = form;
    // A null form leaves the empty page; the old form is already disconnected.
    if (!form) {
        m_Screen->ShowEmptyPage();
        return;
    }
    connect(form.data(), &CCmnForm::SignalDividerMoved, m_BoxCommands.get(),
            &CCmnThemedFormBoxCommands::HandleDividerMoved, Qt::UniqueConnection);
    connect(form.data(), &CCmnForm::SignalBoxEvent, m_BoxCommands.get(),
            &CCmnThemedFormBoxCommands::HandleFormBoxEvent, Qt::UniqueConnection);
    // Done only after the connections, so events from the form on screen reach the box commands.
    form->SetOnScreen(true);
    m_Screen->ShowFormPage(form->SidePage());
    // Action names follow the new form's boxes and the current kind's label.
    m_SidePanel->NamePropsAfter(*form, CurrentKindLabel());
}

void CCmnThemedFormInterface::ReleaseForm()
{
    if (m_CurrentForm) {
        // Remembered with the screen while the form can still report it, before it is dropped.
        m_Screen->RememberKeyboardBox(m_CurrentForm->KeyboardBoxName());
        // A released form may outlive this moment; it no longer speaks to the view.
        DisconnectThemedFormFromView(m_CurrentForm.data(), this, m_BoxCommands.get());
    }
    m_CurrentForm.reset();
    m_Screen->ShowEmptyPage();
}

bool CCmnThemedFormInterface::HandleBoxEvent(CCmnFormBoxEvent *event)
{
    return m_BoxCommands->HandleBoxEvent(event);
}

void CCmnThemedFormInterface::NotifySettingsModified()
{
    m_Screen->UpdateSceneWidget(SceneGate());
    emit SettingsModified();
    UpdateControls();
}

void CCmnThemedFormInterface::StickyStateChanged(const QSharedPointer<CCmnComponentStickyState> &stickyState,
                                                 qint32 changeId)
{
    // Ignored unless the change belongs to the current form's own sticky state, which is compared
    // by raw pointer.
    if (!m_CurrentForm || !stickyState || m_CurrentForm->StickyState().data() != stickyState.data())
        return;
    // Boxes are refreshed for this change, then laid out again, then the controls are updated.
    m_CurrentForm->RefreshBoxes(changeId);
    m_CurrentForm->LayoutFormBoxes();
    UpdateControls();
}
