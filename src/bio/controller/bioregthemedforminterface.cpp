#include "bioregthemedforminterface.h"

#include "biodefaulttheme.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioregcoversheet.h"
#include "bioregformrecordcommands.h"
#include "bioregformscenebuilder.h"
#include "bioregcoversheetsettings.h"
#include "bioregcoversheetstickystate.h"
#include "bioregpedigree.h"
#include "bioregpedigreesettings.h"
#include "bioregpedigreestickystate.h"
#include "bioregtrialmating.h"
#include "bioregtrialmatingsettings.h"
#include "bioregtrialmatingstickystate.h"
#include "bioregancestorcellcommands.h"
#include "bioregboxsettingscommands.h"
#include "bioregformboxdispatcher.h"
#include "bioregformsidepanel.h"
#include "bioregrecordboxcommands.h"
#include "bioregthemedformwithancestrypanels.h"
#include "bioregthemedformwithancestrypanelssettings.h"
#include "bioregthemedformwithancestrypanelsstickystate.h"
#include "bioancestorhighlightcombobox.h"
#include "biofoldstylecombobox.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmngraphicsscene.h"
#include "cmnhtmlescape.h"
#include "cmninterfacemenu.h"
#include "cmninterfacetoolbarentry.h"
#include "cmnsidepanelitem.h"
#include "cmnmenu.h"
#include "cmnpushbutton.h"
#include "cmnprintpreviewgraphicsview.h"
#include "cmnscenewidget.h"
#include "cmnslotblocker.h"
#include "cmnsystemsettings.h"
#include "cmntext.h"
#include "cmnwidgetsetup.h"
#include "cmnwidgetsstate.h"

#include <QAction>
#include <QEvent>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

const QString kCoverSheet = QStringLiteral("COVERSHEET");
const QString kPedigree = QStringLiteral("PEDIGREE");
const QString kTrialMating = QStringLiteral("TRIALMATING");

// The question of the empty title box's menu: select an existing animal or add one.
constexpr qint32 kSelectOrAddMessageId = 201;

} // namespace

qint32 BioCoverSheetSubjectChangeId()
{
    static const qint32 id = BioTakeFormChangeId();
    return id;
}

qint32 BioPedigreeSubjectChangeId()
{
    static const qint32 id = BioTakeFormChangeId();
    return id;
}

qint32 BioAncestorHighlightChangeId()
{
    static const qint32 id = BioTakeFormChangeId();
    return id;
}

class CBioRegThemedFormInterface::CCommandScope
{
public:
    explicit CCommandScope(CBioRegThemedFormInterface *owner) : m_Owner(owner), m_Blocker(owner) {}
    ~CCommandScope()
    {
        // Still raised here: the blocker member ends after this body.
        if (m_Owner->SlotBlockCount() == 1)
            m_Owner->SyncRecordListsWithStickyStates();
    }
    CCommandScope(const CCommandScope &) = delete;
    CCommandScope &operator=(const CCommandScope &) = delete;

private:
    CBioRegThemedFormInterface *m_Owner;
    CCmnSlotBlocker m_Blocker;
};

CBioRegThemedFormInterface::CBioRegThemedFormInterface(const QString &name, QWidget *parentWidget)
    : CCmnRegThemedFormInterface(name, parentWidget),
      m_CoverSheetSettings(new CBioRegCoverSheetSettings),
      m_CoverSheetStickyState(new CBioRegCoverSheetStickyState),
      m_PedigreeSettings(new CBioRegPedigreeSettings),
      m_PedigreeStickyState(new CBioRegPedigreeStickyState),
      m_TrialMatingSettings(new CBioRegTrialMatingSettings),
      m_TrialMatingStickyState(new CBioRegTrialMatingStickyState),
      m_RecordLists(std::make_unique<CBioRegFormRecordLists>(
          *this, this, [this](QWidget *widget, const QString &name) { SidePanel().SetControlHelpName(widget, name); },
          [this](bool guard, const std::function<void()> &work) { RunCommand(guard, work); })),
      m_Boxes(std::make_unique<CBioRegFormBoxDispatcher>(*this)),
      m_SidePanel(std::make_unique<CBioRegFormSidePanel>(
          this, ParentWidget(),
          [this](QWidget *widget, const QString &name) { SidePanel().SetControlHelpName(widget, name); },
          [this](const CCmnSidePanelItem &item) { SidePanel().AppendItem(item); }))
{
    const CCmnSlotBlocker blocker(this);
    ThemeApplier().SetFallbackTheme(BioGetDefaultTheme());
    CreateControls();
    m_ScreenFormTimer = new QTimer(this);
    m_ScreenFormTimer->setSingleShot(true);
    m_ScreenFormTimer->setInterval(0);
    connect(m_ScreenFormTimer, &QTimer::timeout, this, &CBioRegThemedFormInterface::BuildPendingScreenForm);
}

CBioRegThemedFormInterface::~CBioRegThemedFormInterface()
{
    m_RecordLists->SaveSplitterState(SplitterKey());
}

QString CBioRegThemedFormInterface::SplitterKey() const
{
    return Name().isEmpty() ? QString() : Name() + QStringLiteral("/trialmatingsplitterstate");
}

void CBioRegThemedFormInterface::CreateControls()
{
    m_SidePanel->CreateControls();
    ConnectSidePanel();
    m_RecordLists->CreatePages(SplitterKey());
    Screen().AddPage(m_RecordLists->CoverSheetPage());
    Screen().AddPage(m_RecordLists->PedigreePage());
    Screen().AddPage(m_RecordLists->TrialMatingSplitter());
}

// Typed, so that the compiler checks every control's slot.
void CBioRegThemedFormInterface::ConnectSidePanel()
{
    using V = CBioRegThemedFormInterface;
    const std::pair<ECheckBox, void (V::*)(int)> checkBoxes[] = {
        {CoverSheetHasPic, &V::Slot_stateChanged_CheckBox_CoverSheet_HasPic},
        {PedigreeHasTitle, &V::Slot_stateChanged_CheckBox_Pedigree_HasTitle},
        {PedigreeHasDetails, &V::Slot_stateChanged_CheckBox_Pedigree_HasDetails},
        {PedigreeHasPic, &V::Slot_stateChanged_CheckBox_Pedigree_HasPic},
        {TrialMatingHasTitle, &V::Slot_stateChanged_CheckBox_TrialMating_HasTitle},
        {TrialMatingHasSirePic, &V::Slot_stateChanged_CheckBox_TrialMating_HasSirePic},
        {TrialMatingHasSireDetails, &V::Slot_stateChanged_CheckBox_TrialMating_HasSireDetails},
        {TrialMatingHasDamPic, &V::Slot_stateChanged_CheckBox_TrialMating_HasDamPic},
        {TrialMatingHasDamDetails, &V::Slot_stateChanged_CheckBox_TrialMating_HasDamDetails},
    };
    for (const auto &[which, slot] : checkBoxes)
        connect(CheckBox(which), &QCheckBox::stateChanged, this, slot);
    connect(CoverSheetStyleCombo(), &QComboBox::currentIndexChanged, this,
            &V::Slot_currentIndexChanged_ComboBox_CoverSheet_Style);
    connect(GenerationsCombo(), &QComboBox::currentIndexChanged, this,
            &V::Slot_currentIndexChanged_ComboBox_ThemedFormWithAncestryPanels_Gens);
    connect(AncestorHighlightCombo(), &QComboBox::currentIndexChanged, this,
            &V::Slot_currentIndexChanged_ComboBox_ThemedFormWithAncestryPanels_AncestorHighlight);

    const std::pair<QString, void (V::*)()> actions[] = {
        {QStringLiteral("CoverSheet_NewRecord"), &V::Slot_triggered_CoverSheet_NewRecord},
        {QStringLiteral("CoverSheet_DeleteRecord"), &V::Slot_triggered_CoverSheet_DeleteRecord},
        {QStringLiteral("CoverSheet_CheckRecord"), &V::Slot_triggered_CoverSheet_CheckRecord},
        {QStringLiteral("CoverSheet_TitleBoxProperties"), &V::Slot_triggered_CoverSheet_TitleBoxProperties},
        {QStringLiteral("CoverSheet_ReverseBoxProperties"), &V::Slot_triggered_CoverSheet_ReverseBoxProperties},
        {QStringLiteral("CoverSheet_FlapBoxProperties"), &V::Slot_triggered_CoverSheet_FlapBoxProperties},
        {QStringLiteral("CoverSheet_PicBoxProperties"), &V::Slot_triggered_CoverSheet_PicBoxProperties},
        {QStringLiteral("Pedigree_NewRecord"), &V::Slot_triggered_Pedigree_NewRecord},
        {QStringLiteral("Pedigree_DeleteRecord"), &V::Slot_triggered_Pedigree_DeleteRecord},
        {QStringLiteral("Pedigree_CheckRecord"), &V::Slot_triggered_Pedigree_CheckRecord},
        {QStringLiteral("Pedigree_TitleBoxProperties"), &V::Slot_triggered_Pedigree_TitleBoxProperties},
        {QStringLiteral("Pedigree_DetailsBoxProperties"), &V::Slot_triggered_Pedigree_DetailsBoxProperties},
        {QStringLiteral("Pedigree_PicBoxProperties"), &V::Slot_triggered_Pedigree_PicBoxProperties},
        {QStringLiteral("TrialMating_NewSireRecord"), &V::Slot_triggered_TrialMating_NewSireRecord},
        {QStringLiteral("TrialMating_NewDamRecord"), &V::Slot_triggered_TrialMating_NewDamRecord},
        {QStringLiteral("TrialMating_CheckRecord"), &V::Slot_triggered_TrialMating_CheckRecord},
        {QStringLiteral("TrialMating_TitleBoxProperties"), &V::Slot_triggered_TrialMating_TitleBoxProperties},
        {QStringLiteral("TrialMating_SirePicBoxProperties"), &V::Slot_triggered_TrialMating_SirePicBoxProperties},
        {QStringLiteral("TrialMating_DamPicBoxProperties"), &V::Slot_triggered_TrialMating_DamPicBoxProperties},
        {QStringLiteral("TrialMating_SireDetailsBoxProperties"),
         &V::Slot_triggered_TrialMating_SireDetailsBoxProperties},
        {QStringLiteral("TrialMating_DamDetailsBoxProperties"), &V::Slot_triggered_TrialMating_DamDetailsBoxProperties},
        {QStringLiteral("ThemedFormWithAncestryPanels_PanelProperties"),
         &V::Slot_triggered_ThemedFormWithAncestryPanels_PanelProperties},
        {QStringLiteral("ThemedFormWithAncestryPanels_CellDefaultProperties"),
         &V::Slot_triggered_ThemedFormWithAncestryPanels_CellDefaultProperties},
        {QStringLiteral("ThemedFormWithAncestryPanels_SpecificGensProperties"),
         &V::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGensProperties},
    };
    for (const auto &[role, slot] : actions) {
        QAction *action = ActionByRole(role);
        Q_ASSERT(action);
        connect(action, &QAction::triggered, this, slot);
    }
    void (V::*const generationSlots[])() = {
        &V::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties0,
        &V::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties1,
        &V::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties2,
        &V::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties3,
        &V::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties4,
        &V::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties5,
    };
    static_assert(std::size(generationSlots) == CBioRegFormSidePanel::kGenerationCommands);
    for (int generation = 0; generation < CBioRegFormSidePanel::kGenerationCommands; ++generation)
        connect(ActionByRole(CBioRegFormSidePanel::GenOfGensRole(generation)), &QAction::triggered, this,
                generationSlots[generation]);
}

// ---- Kinds, settings and remembered state ----

bool CBioRegThemedFormInterface::SupportsKind(const QString &kind)
{
    return kind == kCoverSheet || kind == kPedigree || kind == kTrialMating;
}

bool CBioRegThemedFormInterface::ActivateKind(const QString &kind, const QString &label)
{
    if (!CCmnRegThemedFormInterface::ActivateKind(kind, label))
        return false;
    SyncRecordListsWithStickyStates();
    return true;
}

void CBioRegThemedFormInterface::SelectKindSettings(const QString &kind)
{
    if (kind == kCoverSheet) {
        SetCurrentSettings(m_CoverSheetSettings);
        SetCurrentStickyState(m_CoverSheetStickyState);
    } else if (kind == kPedigree) {
        SetCurrentSettings(m_PedigreeSettings);
        SetCurrentStickyState(m_PedigreeStickyState);
    } else if (kind == kTrialMating) {
        SetCurrentSettings(m_TrialMatingSettings);
        SetCurrentStickyState(m_TrialMatingStickyState);
    }
}

void CBioRegThemedFormInterface::ResetStickyStates()
{
    m_CoverSheetStickyState.reset(new CBioRegCoverSheetStickyState);
    m_PedigreeStickyState.reset(new CBioRegPedigreeStickyState);
    m_TrialMatingStickyState.reset(new CBioRegTrialMatingStickyState);
}

void CBioRegThemedFormInterface::SetStickyState(const QSharedPointer<CCmnComponentStickyState> &state)
{
    if (auto coverSheet = state.objectCast<CBioRegCoverSheetStickyState>())
        m_CoverSheetStickyState = coverSheet;
    else if (auto pedigree = state.objectCast<CBioRegPedigreeStickyState>())
        m_PedigreeStickyState = pedigree;
    else if (auto trialMating = state.objectCast<CBioRegTrialMatingStickyState>())
        m_TrialMatingStickyState = trialMating;
}

void CBioRegThemedFormInterface::ResetComponentSettings()
{
    m_CoverSheetSettings.reset(new CBioRegCoverSheetSettings);
    m_PedigreeSettings.reset(new CBioRegPedigreeSettings);
    m_TrialMatingSettings.reset(new CBioRegTrialMatingSettings);
}

void CBioRegThemedFormInterface::SetComponentSettings(const QSharedPointer<CCmnComponentSettings> &settings)
{
    if (auto coverSheet = settings.objectCast<CBioRegCoverSheetSettings>())
        m_CoverSheetSettings = coverSheet;
    else if (auto pedigree = settings.objectCast<CBioRegPedigreeSettings>())
        m_PedigreeSettings = pedigree;
    else if (auto trialMating = settings.objectCast<CBioRegTrialMatingSettings>())
        m_TrialMatingSettings = trialMating;
}

// ---- Register ----

void CBioRegThemedFormInterface::SetRegister(const QSharedPointer<CBioReg> &reg)
{
    m_BioReg = reg;
    SetReg(reg);
    m_RecordLists->SetRegister(reg.data());
    SetHasData(!reg.isNull());
}

void CBioRegThemedFormInterface::HandleRegRecordNotification(CCmnReg *reg, int recordId, int code)
{
    if (reg && reg == m_BioReg.data()) {
        if (code == CCmnReg::RecordChanged) {
            // Inside a command the command's own end brings the lists back.
            if (!SlotsBlocked()) {
                const CCmnSlotBlocker blocker(this);
                SyncRecordListsWithStickyStates();
            }
        } else if (code == CCmnReg::RecordDeleted) {
            // One re-selection for all the remembered records the deletion took.
            const CCommandScope scope(this);
            const auto matches = [recordId](qint32 remembered) { return std::max(remembered, 0) == recordId; };
            if (matches(m_CoverSheetStickyState->m_SubjectRecNo))
                SetCoverSheetSubject(0);
            if (matches(m_PedigreeStickyState->m_SubjectRecNo))
                SetPedigreeSubject(0);
            if (matches(m_TrialMatingStickyState->m_SireRecNo))
                SetTrialMatingParent(1, 0);
            if (matches(m_TrialMatingStickyState->m_DamRecNo))
                SetTrialMatingParent(2, 0);
        }
    }
    CCmnRegThemedFormInterface::HandleRegRecordNotification(reg, recordId, code);
}

// ---- Remembered records and the lists ----

void CBioRegThemedFormInterface::SetCoverSheetSubject(qint32 recordId)
{
    BuildPendingScreenForm();
    const CCommandScope scope(this);
    m_CoverSheetStickyState->m_SubjectRecNo = recordId;
    StickyStateChanged(m_CoverSheetStickyState, BioCoverSheetSubjectChangeId());
}

void CBioRegThemedFormInterface::SetPedigreeSubject(qint32 recordId)
{
    BuildPendingScreenForm();
    const CCommandScope scope(this);
    m_PedigreeStickyState->m_SubjectRecNo = recordId;
    StickyStateChanged(m_PedigreeStickyState, BioPedigreeSubjectChangeId());
}

void CBioRegThemedFormInterface::SetTrialMatingParent(qint32 which, qint32 recordId)
{
    BuildPendingScreenForm();
    const CCommandScope scope(this);
    if (which == 2)
        m_TrialMatingStickyState->m_DamRecNo = recordId;
    else
        m_TrialMatingStickyState->m_SireRecNo = recordId;
    StickyStateChanged(m_TrialMatingStickyState, BioTrialMatingParentChangeId(which));
}

void CBioRegThemedFormInterface::SyncRecordListsWithStickyStates()
{
    const CCmnSlotBlocker blocker(this);
    if (m_BioReg)
        m_RecordLists->SyncWithStickyStates(m_BioReg.data(), ShownLists());
}

QList<CBioRegFormRecordLists::EList> CBioRegThemedFormInterface::ShownLists() const
{
    const QString kind = CurrentKind();
    if (kind == kCoverSheet)
        return {TLists::CoverSheetList};
    if (kind == kPedigree)
        return {TLists::PedigreeList};
    if (kind == kTrialMating)
        return {TLists::SiresList, TLists::DamsList};
    return {};
}

// ---- Forms ----

void CBioRegThemedFormInterface::PopulateScene(CCmnSceneWidget *sceneWidget, CCmnGraphicsScene *scene,
                                               ECmnSceneContextFlags context, QGraphicsRectItem *pageItem)
{
    const QString kind = CurrentKind();
    if (!SupportsKind(kind) || !m_BioReg)
        return;
    // A chart's file is named after the animal it shows, as the user wrote it.
    sceneWidget->SetProposedFileName([this, kind] { return SubjectName(kind); });
    const bool screen = (context & CmnSceneContextScreen) != 0;
    if (screen && m_ScreenFormDeferred) {
        CBioRegFormSceneBuilder::AnnounceChart(*sceneWidget, kind);
        m_ScreenFormPending = true;
        m_ScreenFormTimer->start();
        return;
    }
    if (screen) {
        // Built now: a pending build would only repeat it.
        m_ScreenFormPending = false;
        m_ScreenFormTimer->stop();
    }
    CBioRegFormSceneBuilder builder(m_BioReg, sceneWidget, GetCurrentTheme(), GetFallbackTheme(), &AutoParams(),
                                    pageItem);
    QSharedPointer<CBioRegThemedForm> form;
    if (kind == kCoverSheet)
        form = builder.CoverSheet(m_CoverSheetSettings, m_CoverSheetStickyState, m_RecordLists->CoverSheetPage(),
                                  GetCoverSheetTitleHint());
    else if (kind == kPedigree)
        form = builder.Pedigree(m_PedigreeSettings, m_PedigreeStickyState, m_RecordLists->PedigreePage(),
                                GetPedigreeTitleHint());
    else
        form = builder.TrialMating(m_TrialMatingSettings, m_TrialMatingStickyState, m_RecordLists->TrialMatingSplitter(),
                                   GetTrialMatingTitleHint());
    builder.Finish(form, SidePanel().DesignMode(), screen, scene);
    if (screen)
        SetForm(form);
    form->LayoutFormBoxes();
}

void CBioRegThemedFormInterface::SetScreenFormDeferred(bool deferred)
{
    m_ScreenFormDeferred = deferred;
    if (deferred) {
        if (CCmnSceneWidget *sceneWidget = Screen().SceneWidget())
            sceneWidget->View()->installEventFilter(this);
        return;
    }
    // The list shows while the form waits; the build shows it again with the form.
    QWidget *page = ListPage(CurrentKind());
    if (m_ScreenFormPending && page && Screen().PageStack() && Screen().PageStack()->indexOf(page) >= 0)
        Screen().PageStack()->setCurrentWidget(page);
}

void CBioRegThemedFormInterface::BuildPendingScreenForm()
{
    if (!m_ScreenFormPending || m_ScreenFormDeferred)
        return;
    m_ScreenFormPending = false;
    m_ScreenFormTimer->stop();
    if (!SceneGate())
        return;
    Screen().UpdateSceneWidget(true);
    UpdateControls();
}

bool CBioRegThemedFormInterface::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && Screen().SceneWidget() && watched == Screen().SceneWidget()->View())
        BuildPendingScreenForm();
    return CCmnRegThemedFormInterface::eventFilter(watched, event);
}

QWidget *CBioRegThemedFormInterface::ListPage(const QString &kind) const
{
    if (kind == kCoverSheet)
        return m_RecordLists->CoverSheetPage();
    if (kind == kPedigree)
        return m_RecordLists->PedigreePage();
    if (kind == kTrialMating)
        return m_RecordLists->TrialMatingSplitter();
    return nullptr;
}

QString CBioRegThemedFormInterface::SubjectName(const QString &kind) const
{
    const auto animalName = [this](qint32 id) {
        const CBioRegRecord *animal = id > 0 && m_BioReg ? m_BioReg->GetBioRecord(id) : nullptr;
        return animal ? animal->m_Name : QString();
    };
    if (kind == kCoverSheet)
        return animalName(m_CoverSheetStickyState->m_SubjectRecNo);
    if (kind == kPedigree)
        return animalName(m_PedigreeStickyState->m_SubjectRecNo);
    const QString sire = animalName(m_TrialMatingStickyState->m_SireRecNo);
    const QString dam = animalName(m_TrialMatingStickyState->m_DamRecNo);
    return sire.isEmpty() || dam.isEmpty() ? sire + dam : sire + QStringLiteral(" x ") + dam;
}

void CBioRegThemedFormInterface::ReleaseForm()
{
    CCmnRegThemedFormInterface::ReleaseForm();
    m_BioForm.reset();
    m_CoverSheet.reset();
    m_Pedigree.reset();
    m_TrialMating.reset();
    m_FormWithAncestryPanels.reset();
}

void CBioRegThemedFormInterface::SetForm(const QSharedPointer<CBioRegThemedForm> &form)
{
    m_BioForm = form;
    m_CoverSheet = form.objectCast<CBioRegCoverSheet>();
    m_Pedigree = form.objectCast<CBioRegPedigree>();
    m_TrialMating = form.objectCast<CBioRegTrialMating>();
    m_FormWithAncestryPanels = form.objectCast<CBioRegThemedFormWithAncestryPanels>();
    CCmnRegThemedFormInterface::SetForm(form);
}

bool CBioRegThemedFormInterface::HandleBoxEvent(CCmnFormBoxEvent *event)
{
    if (!m_BioForm || SlotsBlocked())
        return CCmnRegThemedFormInterface::HandleBoxEvent(event);
    {
        const CCommandScope scope(this);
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
    CCmnRegThemedFormInterface::UpdateControls();
    const CCmnSlotBlocker blocker(this);
    CBioRegFormSidePanel::CFormState state;
    state.m_Design = SidePanel().DesignMode();
    state.m_HasReg = !m_BioReg.isNull();
    if (m_CoverSheet)
        state.m_CoverSheet = m_CoverSheet->Settings().objectCast<CBioRegCoverSheetSettings>();
    state.m_CoverSheetSubject = m_CoverSheetStickyState->m_SubjectRecNo;
    if (m_FormWithAncestryPanels) {
        state.m_Ancestry = m_FormWithAncestryPanels->AncestrySettings();
        state.m_AncestorHighlight = m_FormWithAncestryPanels->AncestryStickyState()->m_HighlightMode;
    }
    if (m_Pedigree)
        state.m_Pedigree = m_Pedigree->Settings().objectCast<CBioRegPedigreeSettings>();
    state.m_PedigreeSubject = m_PedigreeStickyState->m_SubjectRecNo;
    if (m_TrialMating)
        state.m_TrialMating = m_TrialMating->Settings().objectCast<CBioRegTrialMatingSettings>();
    m_SidePanel->UpdateControls(state);
}

void CBioRegThemedFormInterface::UpdateTexts()
{
    CCmnRegThemedFormInterface::UpdateTexts();
    m_SidePanel->UpdateTexts();
}

void CBioRegThemedFormInterface::UpdatePropsActionTexts()
{
    CCmnRegThemedFormInterface::UpdatePropsActionTexts();
    if (m_FormWithAncestryPanels)
        m_SidePanel->UpdateGenerationTexts(m_FormWithAncestryPanels->AncestrySettings()->m_Generations);
}

QList<CCmnInterfaceToolBarEntry> CBioRegThemedFormInterface::GetToolBarEntries()
{
    return CCmnRegThemedFormInterface::GetToolBarEntries() + m_SidePanel->ToolBarEntries();
}

QList<CCmnInterfaceMenu> CBioRegThemedFormInterface::GetMenus()
{
    return m_SidePanel->Menus() + CCmnRegThemedFormInterface::GetMenus();
}

QAction *CBioRegThemedFormInterface::ActionByRole(const QString &role) const
{
    return m_SidePanel->ActionByRole(role);
}

CCmnPushButton *CBioRegThemedFormInterface::ButtonByRole(const QString &role) const
{
    return m_SidePanel->ButtonByRole(role);
}

// ---- Commands ----

void CBioRegThemedFormInterface::RunCommand(bool guard, const std::function<void()> &work)
{
    if (SlotsBlocked() || !guard)
        return;
    const CCommandScope scope(this);
    work();
}

// ---- Options ----

void CBioRegThemedFormInterface::Slot_currentIndexChanged_ComboBox_CoverSheet_Style(int)
{
    RunCommand(!m_CoverSheet.isNull(), [this] {
        const auto settings = m_CoverSheet->Settings().objectCast<CBioRegCoverSheetSettings>();
        const qint32 foldStyle = BioGetAncestorHighlightMode(m_SidePanel->CoverSheetStyleCombo());
        if (!settings || settings->m_FoldStyle == foldStyle)
            return;
        settings->m_FoldStyle = foldStyle;
        NotifySettingsModified();
    });
}

void CBioRegThemedFormInterface::Slot_currentIndexChanged_ComboBox_ThemedFormWithAncestryPanels_Gens(int index)
{
    RunCommand(!m_FormWithAncestryPanels.isNull(), [this, index] {
        const auto settings = m_FormWithAncestryPanels->AncestrySettings();
        const qint32 generations = std::clamp(m_SidePanel->GenerationsCombo()->itemData(index).toInt(), 1,
                                                    CBioRegFormSidePanel::kGenerationCommands);
        if (settings->m_Generations == generations)
            return;
        settings->m_Generations = generations;
        NotifySettingsModified();
    });
}

void CBioRegThemedFormInterface::Slot_currentIndexChanged_ComboBox_ThemedFormWithAncestryPanels_AncestorHighlight(int)
{
    RunCommand(!m_FormWithAncestryPanels.isNull(), [this] {
        const auto state = m_FormWithAncestryPanels->AncestryStickyState();
        const qint32 mode = BioGetAncestorHighlightMode(m_SidePanel->AncestorHighlightCombo());
        if (state->m_HighlightMode == mode)
            return;
        state->m_HighlightMode = mode;
        StickyStateChanged(state, BioAncestorHighlightChangeId());
    });
}

template <typename TSettings>
void CBioRegThemedFormInterface::SwitchBox(const QSharedPointer<CBioRegThemedForm> &form, bool TSettings::*flag,
                                           int state)
{
    RunCommand(!form.isNull(), [this, &form, flag, state] {
        const auto settings = form->Settings().template objectCast<TSettings>();
        if (!settings || settings.data()->*flag == (state != 0))
            return;
        settings.data()->*flag = state != 0;
        NotifySettingsModified();
    });
}

void CBioRegThemedFormInterface::Slot_stateChanged_CheckBox_CoverSheet_HasPic(int state)
{
    SwitchBox(m_CoverSheet, &CBioRegCoverSheetSettings::m_ShowPicture, state);
}

void CBioRegThemedFormInterface::Slot_stateChanged_CheckBox_Pedigree_HasTitle(int state)
{
    SwitchBox(m_Pedigree, &CBioRegPedigreeSettings::m_ShowTitleBox, state);
}

void CBioRegThemedFormInterface::Slot_stateChanged_CheckBox_Pedigree_HasDetails(int state)
{
    SwitchBox(m_Pedigree, &CBioRegPedigreeSettings::m_ShowDetailsBox, state);
}

void CBioRegThemedFormInterface::Slot_stateChanged_CheckBox_Pedigree_HasPic(int state)
{
    SwitchBox(m_Pedigree, &CBioRegPedigreeSettings::m_ShowPictureBox, state);
}

void CBioRegThemedFormInterface::Slot_stateChanged_CheckBox_TrialMating_HasTitle(int state)
{
    SwitchBox(m_TrialMating, &CBioRegTrialMatingSettings::m_ShowTitleBox, state);
}

void CBioRegThemedFormInterface::Slot_stateChanged_CheckBox_TrialMating_HasSirePic(int state)
{
    SwitchBox(m_TrialMating, &CBioRegTrialMatingSettings::m_ShowSirePictureBox, state);
}

void CBioRegThemedFormInterface::Slot_stateChanged_CheckBox_TrialMating_HasDamPic(int state)
{
    SwitchBox(m_TrialMating, &CBioRegTrialMatingSettings::m_ShowDamPictureBox, state);
}

void CBioRegThemedFormInterface::Slot_stateChanged_CheckBox_TrialMating_HasSireDetails(int state)
{
    SwitchBox(m_TrialMating, &CBioRegTrialMatingSettings::m_ShowSireDetailsBox, state);
}

void CBioRegThemedFormInterface::Slot_stateChanged_CheckBox_TrialMating_HasDamDetails(int state)
{
    SwitchBox(m_TrialMating, &CBioRegTrialMatingSettings::m_ShowDamDetailsBox, state);
}

// ---- Record commands ----

CBioRegFormRecordCommands CBioRegThemedFormInterface::RecordCommands()
{
    return CBioRegFormRecordCommands(m_BioReg.data(), GetWidget());
}

bool CBioRegThemedFormInterface::AddNewTrialMatingParent(qint32 which)
{
    const int recordId = RecordCommands().AddNew(MenuPosition(), which);
    if (recordId < 1)
        return false;
    SetTrialMatingParent(which, recordId);
    return true;
}

void CBioRegThemedFormInterface::Slot_triggered_CoverSheet_NewRecord()
{
    RunCommand(!m_CoverSheet.isNull(), [this] {
        const int recordId = RecordCommands().AddNew(MenuPosition(), 0);
        if (recordId >= 1)
            SetCoverSheetSubject(recordId);
    });
}

void CBioRegThemedFormInterface::Slot_triggered_Pedigree_NewRecord()
{
    RunCommand(!m_Pedigree.isNull(), [this] {
        const int recordId = RecordCommands().AddNew(MenuPosition(), 0);
        if (recordId >= 1)
            SetPedigreeSubject(recordId);
    });
}

void CBioRegThemedFormInterface::Slot_triggered_CoverSheet_DeleteRecord()
{
    RunCommand(!m_CoverSheet.isNull(), [this] {
        (void)RecordCommands().Delete(MenuPosition(), m_CoverSheetStickyState->m_SubjectRecNo);
    });
}

void CBioRegThemedFormInterface::Slot_triggered_Pedigree_DeleteRecord()
{
    RunCommand(!m_Pedigree.isNull(), [this] {
        (void)RecordCommands().Delete(MenuPosition(), m_PedigreeStickyState->m_SubjectRecNo);
    });
}

void CBioRegThemedFormInterface::Slot_triggered_CoverSheet_CheckRecord()
{
    RunCommand(!m_CoverSheet.isNull(), [this] {
        RecordCommands().Check(QStringLiteral("pedigree"), m_CoverSheetStickyState->m_SubjectRecNo, 0, 0);
    });
}

void CBioRegThemedFormInterface::Slot_triggered_Pedigree_CheckRecord()
{
    RunCommand(!m_Pedigree.isNull(), [this] {
        RecordCommands().Check(QStringLiteral("pedigree"), m_PedigreeStickyState->m_SubjectRecNo, 0, 0);
    });
}

void CBioRegThemedFormInterface::Slot_triggered_TrialMating_NewSireRecord()
{
    RunCommand(!m_TrialMating.isNull(), [this] { (void)AddNewTrialMatingParent(1); });
}

void CBioRegThemedFormInterface::Slot_triggered_TrialMating_NewDamRecord()
{
    RunCommand(!m_TrialMating.isNull(), [this] { (void)AddNewTrialMatingParent(2); });
}

void CBioRegThemedFormInterface::Slot_triggered_TrialMating_CheckRecord()
{
    RunCommand(!m_TrialMating.isNull(), [this] {
        RecordCommands().Check(QStringLiteral("trial mating"), 0, m_TrialMatingStickyState->m_SireRecNo,
                               m_TrialMatingStickyState->m_DamRecNo);
    });
}

// ---- Box settings commands ----

void CBioRegThemedFormInterface::Slot_triggered_CoverSheet_TitleBoxProperties()
{
    RunCommand(!m_CoverSheet.isNull(), [this] { (void)m_Boxes->BoxSettings().CoverSheetTitle(MenuPosition()); });
}

void CBioRegThemedFormInterface::Slot_triggered_CoverSheet_ReverseBoxProperties()
{
    RunCommand(!m_CoverSheet.isNull(), [this] { (void)m_Boxes->BoxSettings().CoverSheetReverse(MenuPosition()); });
}

void CBioRegThemedFormInterface::Slot_triggered_CoverSheet_FlapBoxProperties()
{
    RunCommand(!m_CoverSheet.isNull(), [this] { (void)m_Boxes->BoxSettings().CoverSheetFlap(MenuPosition()); });
}

void CBioRegThemedFormInterface::Slot_triggered_CoverSheet_PicBoxProperties()
{
    RunCommand(!m_CoverSheet.isNull(), [this] { (void)m_Boxes->BoxSettings().CoverSheetPic(MenuPosition()); });
}

void CBioRegThemedFormInterface::Slot_triggered_Pedigree_TitleBoxProperties()
{
    RunCommand(!m_Pedigree.isNull(), [this] { (void)m_Boxes->BoxSettings().PedigreeTitle(MenuPosition()); });
}

void CBioRegThemedFormInterface::Slot_triggered_Pedigree_DetailsBoxProperties()
{
    RunCommand(!m_Pedigree.isNull(), [this] { (void)m_Boxes->BoxSettings().PedigreeDetails(MenuPosition()); });
}

void CBioRegThemedFormInterface::Slot_triggered_Pedigree_PicBoxProperties()
{
    RunCommand(!m_Pedigree.isNull(), [this] { (void)m_Boxes->BoxSettings().PedigreePic(MenuPosition()); });
}

void CBioRegThemedFormInterface::Slot_triggered_TrialMating_TitleBoxProperties()
{
    RunCommand(!m_TrialMating.isNull(), [this] { (void)m_Boxes->BoxSettings().TrialMatingTitle(MenuPosition()); });
}

void CBioRegThemedFormInterface::Slot_triggered_TrialMating_SirePicBoxProperties()
{
    RunCommand(!m_TrialMating.isNull(), [this] { (void)m_Boxes->BoxSettings().TrialMatingSirePic(MenuPosition()); });
}

void CBioRegThemedFormInterface::Slot_triggered_TrialMating_DamPicBoxProperties()
{
    RunCommand(!m_TrialMating.isNull(), [this] { (void)m_Boxes->BoxSettings().TrialMatingDamPic(MenuPosition()); });
}

void CBioRegThemedFormInterface::Slot_triggered_TrialMating_SireDetailsBoxProperties()
{
    RunCommand(!m_TrialMating.isNull(),
               [this] { (void)m_Boxes->BoxSettings().TrialMatingSireDetails(MenuPosition()); });
}

void CBioRegThemedFormInterface::Slot_triggered_TrialMating_DamDetailsBoxProperties()
{
    RunCommand(!m_TrialMating.isNull(), [this] { (void)m_Boxes->BoxSettings().TrialMatingDamDetails(MenuPosition()); });
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_PanelProperties()
{
    RunCommand(!m_FormWithAncestryPanels.isNull(),
               [this] { (void)m_Boxes->BoxSettings().AncestorsBox(MenuPosition()); });
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_CellDefaultProperties()
{
    RunCommand(!m_FormWithAncestryPanels.isNull(),
               [this] { (void)m_Boxes->BoxSettings().AncestorCellDefault(MenuPosition()); });
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGensProperties()
{
    RunCommand(!m_FormWithAncestryPanels.isNull(),
               [this] { (void)m_Boxes->BoxSettings().AncestorCellGens(MenuPosition()); });
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties0()
{
    RunCommand(!m_FormWithAncestryPanels.isNull(),
               [this] { (void)m_Boxes->BoxSettings().AncestorCellGenOfGens(MenuPosition(), 0); });
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties1()
{
    RunCommand(!m_FormWithAncestryPanels.isNull(),
               [this] { (void)m_Boxes->BoxSettings().AncestorCellGenOfGens(MenuPosition(), 1); });
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties2()
{
    RunCommand(!m_FormWithAncestryPanels.isNull(),
               [this] { (void)m_Boxes->BoxSettings().AncestorCellGenOfGens(MenuPosition(), 2); });
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties3()
{
    RunCommand(!m_FormWithAncestryPanels.isNull(),
               [this] { (void)m_Boxes->BoxSettings().AncestorCellGenOfGens(MenuPosition(), 3); });
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties4()
{
    RunCommand(!m_FormWithAncestryPanels.isNull(),
               [this] { (void)m_Boxes->BoxSettings().AncestorCellGenOfGens(MenuPosition(), 4); });
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties5()
{
    RunCommand(!m_FormWithAncestryPanels.isNull(),
               [this] { (void)m_Boxes->BoxSettings().AncestorCellGenOfGens(MenuPosition(), 5); });
}

// ---- Texts ----

QString CBioRegThemedFormInterface::TitleHint(const QString &lastCase) const
{
    const qint32 answer = CmnGetSystemSettings()->GetDontAskAgainResult(kSelectOrAddMessageId);
    const QString animal = GetBioTerm(BioTermAnimal, BioTermLowerCase);
    if (answer == QMessageBox::Yes)
        return QStringLiteral("Click to select a %1").arg(animal);
    if (answer == QMessageBox::No)
        return QStringLiteral("Click to add a new %1").arg(animal);
    return lastCase;
}

QString CBioRegThemedFormInterface::GetCoverSheetTitleHint() const
{
    return TitleHint(QStringLiteral("Click to start a new cover sheet"));
}

QString CBioRegThemedFormInterface::GetPedigreeTitleHint() const
{
    return TitleHint(QStringLiteral("Click to start a new pedigree"));
}

QString CBioRegThemedFormInterface::GetTrialMatingTitleHint() const
{
    return QStringLiteral("Click to start a new trial mating");
}

QPoint CBioRegThemedFormInterface::MenuPosition() const
{
    return CCmnMenu::MenuBeingShownPopupPoint();
}

// ---- Box settings ----

bool CBioRegThemedFormInterface::RunBoxSettingsDialog(CCmnDialog &dialog,
                                                      const CCmnThemedFormBoxPropertiesDialogOrTabMixin &elements,
                                                      const CCmnTheme &edited, const QString &title,
                                                      const QPoint &position, const std::function<int()> &run,
                                                      qint32 source)
{
    return BoxCommands().SettingsCommands().ExecThemeDialog(dialog, elements, edited, title, position, run, source);
}

void CBioRegThemedFormInterface::WarnBoxPictureCropping(const QPoint &position, const QString &whatWasSet,
                                                        const QString &whatItMustMatch)
{
    BoxCommands().SettingsCommands().WarnPictureCropping(position, whatWasSet, whatItMustMatch);
}

bool CBioRegThemedFormInterface::EditCoverSheetReverseSettings(const QPoint &position)
{
    return m_Boxes->BoxSettings().CoverSheetReverse(position);
}

bool CBioRegThemedFormInterface::EditCoverSheetFlapSettings(const QPoint &position)
{
    return m_Boxes->BoxSettings().CoverSheetFlap(position);
}

bool CBioRegThemedFormInterface::EditAncestorCellDefaultSettings(const QPoint &position)
{
    return m_Boxes->BoxSettings().AncestorCellDefault(position);
}

bool CBioRegThemedFormInterface::EditAncestorCellGenOfGensSettings(const QPoint &position, qint32 generation)
{
    return m_Boxes->BoxSettings().AncestorCellGenOfGens(position, generation);
}

// ---- Animals ----

qint32 CBioRegThemedFormInterface::AddNewRecord(const QPoint &position, qint32 sex)
{
    return RecordCommands().AddNew(position, sex);
}

bool CBioRegThemedFormInterface::EditAnimal(const QPoint &position, const QString &titleWord, qint32 recordId,
                                            const QString &tabName)
{
    return RecordCommands().Edit(position, titleWord, recordId, tabName);
}
