/*
 * Runs the bio register's themed forms (cover sheet, pedigree and trial mating) on top of the
 * common register form interface, forwarding its hooks to helper objects. m_Kinds holds the
 * settings, sticky state and current form for each kind. The view host, record lists, box
 * dispatcher, side panel, options and commands are wired together in the constructor and share
 * these objects by reference. While screen building is deferred, PopulateScene only announces the
 * chart and starts a zero-interval timer. The real build happens on that timer or when the scene's
 * view gains focus, once deferral has ended. Slot blocking guards updates that would otherwise
 * trigger re-entrant handlers.
 */
#include "bioregthemedforminterface.h"

#include "biodefaulttheme.h"
#include "bioreg.h"
#include "bioregformscenebuilder.h"
#include "bioregthemedform.h"
#include "bioregthemedformwithancestrypanels.h"
#include "bioregthemedformwithancestrypanelssettings.h"
#include "bioregthemedformwithancestrypanelsstickystate.h"
#include "bioregcoversheet.h"
#include "bioregcoversheetsettings.h"
#include "bioregcoversheetstickystate.h"
#include "bioregpedigree.h"
#include "bioregpedigreesettings.h"
#include "bioregpedigreestickystate.h"
#include "bioregtrialmating.h"
#include "bioregtrialmatingsettings.h"
#include "cmnformboxevent.h"
#include "cmngraphicsscene.h"
#include "cmninterfacemenu.h"
#include "cmninterfacetoolbarentry.h"
#include "cmnprintpreviewgraphicsview.h"
#include "cmnscenewidget.h"
#include "cmnsidepanelitem.h"
#include "cmnslotblocker.h"
#include "cmnstackedwidget.h"

#include <QEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QTimer>

// The two lambdas, which capture this, let the record lists set side-panel help names and run work
// through the host's command handling. The side panel gets matching lambdas for help names and
// side-panel items.
CBioRegThemedFormInterface::CBioRegThemedFormInterface(const QString &name, QWidget *parentWidget)
    : CCmnRegThemedFormInterface(name, parentWidget)
    , m_Kinds(std::make_unique<CBioRegFormKinds>())
    , m_Host(std::make_unique<CBioRegFormViewHost>(*this, *this, *m_Kinds))
    , m_RecordLists(std::make_unique<CBioRegFormRecordLists>(
          *m_Host, this, [this](QWidget *widget, const QString &name) { SidePanel().SetControlHelpName(widget, name); },
          [this](bool guard, const std::function<void()> &work) { m_Host->RunCommand(guard, work); }))
    , m_Boxes(std::make_unique<CBioRegFormBoxDispatcher>(*m_Host, *m_Host))
    , m_SidePanel(std::make_unique<CBioRegFormSidePanel>(
          this, ParentWidget(),
          [this](QWidget *widget, const QString &name) { SidePanel().SetControlHelpName(widget, name); },
          [this](const CCmnSidePanelItem &item) { SidePanel().AppendItem(item); }))
{
    // Slot blocking stays held for the whole constructor while controls and pages are created.
    const CCmnSlotBlocker blocker(this);
    ThemeApplier().SetFallbackTheme(BioGetDefaultTheme());
    m_SidePanel->CreateControls();
    // Options and commands are created only after CreateControls, since both take the side panel.
    m_Options = std::make_unique<CBioRegFormOptions>(*m_Host, *m_SidePanel, this);
    m_Commands = std::make_unique<CBioRegFormCommands>(*m_Host, *m_Boxes, *m_SidePanel, this);
    // The pages are read and saved under the same key; the pages then go onto the screen in the
    // order cover sheet, pedigree, trial mating.
    m_RecordLists->CreatePages(SplitterKey());
    Screen().AddPage(m_RecordLists->CoverSheetPage());
    Screen().AddPage(m_RecordLists->PedigreePage());
    Screen().AddPage(m_RecordLists->TrialMatingSplitter());
    // Single-shot with a zero interval, so a deferred build runs once on a later pass of the event
    // loop.
    m_ScreenFormTimer = new QTimer(this);
    m_ScreenFormTimer->setSingleShot(true);
    m_ScreenFormTimer->setInterval(0);
    connect(m_ScreenFormTimer, &QTimer::timeout, this, &CBioRegThemedFormInterface::BuildPendingScreenForm);
}

CBioRegThemedFormInterface::~CBioRegThemedFormInterface()
{
    // Saves the trial mating splitter under the key CreatePages read it from.
    m_RecordLists->SaveSplitterState(SplitterKey());
}

QString CBioRegThemedFormInterface::SplitterKey() const
{
    // No name gives an empty key; e.g. a name of "Forms" gives "Forms/trialmatingsplitterstate".
    return Name().isEmpty() ? QString() : Name() + QStringLiteral("/trialmatingsplitterstate");
}

// ---- Kinds, settings and remembered state ----

bool CBioRegThemedFormInterface::SupportsKind(const QString &kind)
{
    return CBioRegFormKinds::KindOf(kind) != CBioRegFormKinds::NoKind;
}

bool CBioRegThemedFormInterface::ActivateKind(const QString &kind, const QString &label)
{
    // The lists are re-synced only when the base accepted the kind.
    if (!CCmnRegThemedFormInterface::ActivateKind(kind, label))
        return false;
    SyncRecordListsWithStickyStates();
    return true;
}

CCmnThemedFormInterface::SKindSettings CBioRegThemedFormInterface::KindSettings(const QString &kind) const
{
    const CBioRegFormKinds::EKind which = CBioRegFormKinds::KindOf(kind);
    // An unknown kind gets default-constructed settings.
    if (which == CBioRegFormKinds::NoKind)
        return {};
    return {m_Kinds->SettingsOf(which), m_Kinds->StickyStateOf(which)};
}

void CBioRegThemedFormInterface::ResetStickyStates()
{
    m_Kinds->ResetStickyStates();
}

void CBioRegThemedFormInterface::SetStickyState(const QSharedPointer<CCmnComponentStickyState> &state)
{
    m_Kinds->TakeStickyState(state);
}

void CBioRegThemedFormInterface::ResetComponentSettings()
{
    m_Kinds->ResetSettings();
}

void CBioRegThemedFormInterface::SetComponentSettings(const QSharedPointer<CCmnComponentSettings> &settings)
{
    m_Kinds->TakeSettings(settings);
}

// ---- Register and the lists ----

void CBioRegThemedFormInterface::SetRegister(const QSharedPointer<CBioReg> &reg)
{
    m_Kinds->SetRegister(reg);
    SetReg(reg);
    m_RecordLists->SetRegister(reg.data());
    // A null register marks the interface as having no data.
    SetHasData(!reg.isNull());
}

void CBioRegThemedFormInterface::HandleRegRecordNotification(CCmnReg *reg, int recordId, int code)
{
    // Notifications from other registers skip this handling, but every notification still reaches
    // the base.
    if (reg && reg == m_Kinds->BioReg().data()) {
        if (code == CCmnReg::RecordChanged) {
            // Inside a command the command's own end brings the lists back.
            if (!SlotsBlocked()) {
                const CCmnSlotBlocker blocker(this);
                SyncRecordListsWithStickyStates();
            }
        } else if (code == CCmnReg::RecordDeleted) {
            // A deleted record is dropped from the host's state.
            m_Host->ForgetDeletedRecord(recordId);
        }
    }
    CCmnRegThemedFormInterface::HandleRegRecordNotification(reg, recordId, code);
}

void CBioRegThemedFormInterface::SyncRecordListsWithStickyStates()
{
    const CCmnSlotBlocker blocker(this);
    // Without a register there is nothing to sync.
    if (!m_Kinds->BioReg())
        return;
    using L = CBioRegFormRecordLists;
    QList<L::EList> shown;
    // Picks the lists the current kind shows: one for each subject form, and sire plus dam for the
    // trial mating. NoKind syncs with an empty list.
    switch (CBioRegFormKinds::KindOf(CurrentKind())) {
    case CBioRegFormKinds::CoverSheetKind:
        shown = {L::CoverSheetList};
        break;
    case CBioRegFormKinds::PedigreeKind:
        shown = {L::PedigreeList};
        break;
    case CBioRegFormKinds::TrialMatingKind:
        shown = {L::SiresList, L::DamsList};
        break;
    case CBioRegFormKinds::NoKind:
        break;
    }
    m_RecordLists->SyncWithStickyStates(m_Kinds->BioReg().data(), shown);
}

// ---- Forms ----

void CBioRegThemedFormInterface::PopulateScene(CCmnSceneWidget *sceneWidget, CCmnGraphicsScene *scene,
                                               ECmnSceneContextFlags context, QGraphicsRectItem *pageItem)
{
    const QString kindName = CurrentKind();
    const CBioRegFormKinds::EKind kind = CBioRegFormKinds::KindOf(kindName);
    if (kind == CBioRegFormKinds::NoKind || !m_Kinds->BioReg())
        return;
    // A chart's file is named after the animal it shows, as the user wrote it.
    sceneWidget->SetProposedFileName([this, kind] { return m_Kinds->SubjectName(kind); });
    const bool screen = (context & CmnSceneContextScreen) != 0;
    // Deferred screen build: a placeholder chart is announced and the build is left to the timer
    // or to a focus-in.
    if (screen && m_ScreenFormDeferred) {
        CBioRegFormSceneBuilder::AnnounceChart(*sceneWidget, kindName);
        m_ScreenFormPending = true;
        m_ScreenFormTimer->start();
        return;
    }
    if (screen) {
        // Built now: a pending build would only repeat it.
        m_ScreenFormPending = false;
        m_ScreenFormTimer->stop();
    }
    // Print and other non-screen contexts always build at once with the current and fallback
    // themes.
    CBioRegFormSceneBuilder builder(m_Kinds->BioReg(), sceneWidget, ThemeApplier().GetCurrentTheme(),
                                    ThemeApplier().GetFallbackTheme(), &ThemeApplier().AutoParams(), pageItem);
    const QSharedPointer<CBioRegThemedForm> form = builder.Build(*m_Kinds, kind, ListPage(kind));
    builder.Finish(form, SidePanel().DesignMode(), screen, scene);
    // Only screen builds become the current form.
    if (screen)
        SetForm(form);
    form->LayoutFormBoxes();
}

void CBioRegThemedFormInterface::SetScreenFormDeferred(bool deferred)
{
    m_ScreenFormDeferred = deferred;
    // The event filter lets a focus-in on the view trigger the waiting build.
    if (deferred) {
        if (CCmnSceneWidget *sceneWidget = Screen().SceneWidget())
            sceneWidget->View()->installEventFilter(this);
        return;
    }
    // The list shows while the form waits; the build shows it again with the form.
    QWidget *page = ListPage(CBioRegFormKinds::KindOf(CurrentKind()));
    // Done only when a build is pending and the kind's page is in the page stack.
    if (m_ScreenFormPending && page && Screen().PageStack() && Screen().PageStack()->indexOf(page) >= 0)
        Screen().PageStack()->setCurrentWidget(page);
}

void CBioRegThemedFormInterface::BuildPendingScreenForm()
{
    // Does nothing without a pending build or while still deferred, so the timer and a focus-in
    // cannot both build.
    if (!m_ScreenFormPending || m_ScreenFormDeferred)
        return;
    m_ScreenFormPending = false;
    m_ScreenFormTimer->stop();
    // The pending flag is cleared even when the gate refuses, so a refused build is not retried by
    // this path.
    if (!SceneGate())
        return;
    Screen().UpdateSceneWidget(true);
    UpdateControls();
}

bool CBioRegThemedFormInterface::eventFilter(QObject *watched, QEvent *event)
{
    // Only a focus-in on the scene's own view counts; every event still goes on to the base
    // filter.
    if (event->type() == QEvent::FocusIn && Screen().SceneWidget() && watched == Screen().SceneWidget()->View())
        BuildPendingScreenForm();
    return CCmnRegThemedFormInterface::eventFilter(watched, event);
}

// Same mapping as the pages added in the constructor; NoKind has no page.
QWidget *CBioRegThemedFormInterface::ListPage(CBioRegFormKinds::EKind kind) const
{
    switch (kind) {
    case CBioRegFormKinds::CoverSheetKind:
        return m_RecordLists->CoverSheetPage();
    case CBioRegFormKinds::PedigreeKind:
        return m_RecordLists->PedigreePage();
    case CBioRegFormKinds::TrialMatingKind:
        return m_RecordLists->TrialMatingSplitter();
    case CBioRegFormKinds::NoKind:
        break;
    }
    return nullptr;
}

void CBioRegThemedFormInterface::ReleaseForm()
{
    CCmnRegThemedFormInterface::ReleaseForm();
    // The kinds drop their form after the base has released it.
    m_Kinds->SetForm({});
}

void CBioRegThemedFormInterface::SetForm(const QSharedPointer<CBioRegThemedForm> &form)
{
    // The kinds take the form first, so FormWithAncestryPanels() reflects it when the generation
    // texts are updated.
    m_Kinds->SetForm(form);
    CCmnRegThemedFormInterface::SetForm(form);
    if (form && m_Kinds->FormWithAncestryPanels())
        m_SidePanel->UpdateGenerationTexts(m_Kinds->FormWithAncestryPanels()->AncestrySettings()->m_Generations);
}

bool CBioRegThemedFormInterface::HandleBoxEvent(CCmnFormBoxEvent *event)
{
    // Without a bio form, or while blocked, the base handles the event.
    if (!m_Kinds->BioForm() || SlotsBlocked())
        return CCmnRegThemedFormInterface::HandleBoxEvent(event);
    {
        const CBioRegFormViewHost::CCommandScope scope(*m_Host);
        // Presses with any button other than left are ignored yet reported as handled, so only
        // left presses reach the box commands; context menus pass.
        if (event->m_Kind == CCmnFormBoxEvent::MousePress && event->m_MouseEvent
            && event->m_MouseEvent->button() != Qt::LeftButton) {
            event->m_MouseEvent->ignore();
            return true;
        }
        if (m_Boxes->Dispatch(event))
            return true;
    }
    // After the scope: the themed view's own handling refuses while blocked.
    return CCmnRegThemedFormInterface::HandleBoxEvent(event);
}

// ---- Controls and texts ----

void CBioRegThemedFormInterface::UpdateControls()
{
    // The base updates first; the side panel's state is then gathered and applied under slot
    // blocking.
    CCmnRegThemedFormInterface::UpdateControls();
    const CCmnSlotBlocker blocker(this);
    const CBioRegFormKinds &kinds = *m_Kinds;
    CBioRegFormSidePanel::CFormState state;
    state.m_Design = SidePanel().DesignMode();
    state.m_HasReg = !kinds.BioReg().isNull();
    if (kinds.CoverSheet())
        state.m_CoverSheet = kinds.CoverSheet()->Settings().objectCast<CBioRegCoverSheetSettings>();
    // The subject numbers come from the sticky states even when no such form is open.
    state.m_CoverSheetSubject = kinds.CoverSheetStickyState()->m_SubjectRecNo;
    if (kinds.FormWithAncestryPanels()) {
        state.m_Ancestry = kinds.FormWithAncestryPanels()->AncestrySettings();
        state.m_AncestorHighlight = kinds.FormWithAncestryPanels()->AncestryStickyState()->m_HighlightMode;
    }
    if (kinds.Pedigree())
        state.m_Pedigree = kinds.Pedigree()->Settings().objectCast<CBioRegPedigreeSettings>();
    state.m_PedigreeSubject = kinds.PedigreeStickyState()->m_SubjectRecNo;
    if (kinds.TrialMating())
        state.m_TrialMating = kinds.TrialMating()->Settings().objectCast<CBioRegTrialMatingSettings>();
    m_SidePanel->UpdateControls(state);
}

void CBioRegThemedFormInterface::UpdateTexts()
{
    CCmnRegThemedFormInterface::UpdateTexts();
    m_SidePanel->UpdateTexts();
}

QList<CCmnInterfaceToolBarEntry> CBioRegThemedFormInterface::GetToolBarEntries()
{
    // The base's entries come first and the side panel's are appended, as also done for the
    // document commands.
    return CCmnRegThemedFormInterface::GetToolBarEntries() + m_SidePanel->ToolBarEntries();
}

QList<QAction *> CBioRegThemedFormInterface::DocumentCommands()
{
    return CCmnRegThemedFormInterface::DocumentCommands() + m_SidePanel->Actions();
}

QList<CCmnInterfaceMenu> CBioRegThemedFormInterface::GetMenus()
{
    // Here the side panel's menus come before the base's.
    return m_SidePanel->Menus() + CCmnRegThemedFormInterface::GetMenus();
}
