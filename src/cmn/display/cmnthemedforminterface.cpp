#include "cmnthemedforminterface.h"

#include "cmnboxlayout.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmncontrolfactory.h"
#include "cmnfontctrl.h"
#include "cmnfontdescriptor.h"
#include "cmngraphicsscene.h"
#include "cmnmenu.h"
#include "cmnpagesetup.h"
#include "cmnprintpreviewgraphicsview.h"
#include "cmnpushbutton.h"
#include "cmnscenewidget.h"
#include "cmnscenewidgetparams.h"
#include "cmnsidepanelscrollarea.h"
#include "cmnsplitter.h"
#include "cmnstackedwidget.h"
#include "cmntabordialogorpanelorpagemixin.h"
#include "cmntext.h"
#include "cmnthemeaccessors.h"
#include "cmnthemedform.h"
#include "cmnthemedformboxgenericlayoutelt.h"
#include "cmnthemedformsettings.h"
#include "cmnthemedformstickystate.h"
#include "cmnthemeset.h"
#include "cmnthemesnamescombobox.h"
#include "cmntoolbutton.h"
#include "cmnwidget.h"
#include "cmnwidgetlayout.h"
#include "cmnwidgetsstate.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGraphicsRectItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QStyle>

namespace {

const QString kToolButtons = QStringLiteral(":/cmn/toolbuttons/");
// The options of the page scene widget: separate Print and Print Preview push
// buttons, PDF and image export, interactive, no zoom box, a print scene of its own.
constexpr qint32 kSceneWidgetOptions = 0x6F7;

QString HideOrShowText(bool visible)
{
    return visible ? CCmnThemedFormInterface::tr("Hide Side Panel") : CCmnThemedFormInterface::tr("Show Side Panel");
}

QString VisibilityKey(const QString &name)
{
    return name + QStringLiteral("/rightsidepanelvisible");
}

} // namespace

// The interface is no dialog, but its controls get their What's This texts the
// same way, under a help page of its own.
class CCmnThemedFormInterface::CHelp : public CCmnTabOrDialogOrPanelOrPageMixin
{
public:
    CHelp() { SetHelpPage(QStringLiteral("CCmnThemedFormInterface.html")); }
};

CCmnThemedFormInterface::CCmnThemedFormInterface(const QString &name, QWidget *parentWidget)
    : CCmnInterface(name, parentWidget)
    , m_Help(std::make_unique<CHelp>())
{
    m_ThemeLabel = new QLabel(tr("Theme: "), parentWidget);
    // Parentless until the side panel takes it.
    m_ThemesComboBox = std::make_unique<CCmnThemesNamesComboBox>();
    m_SidePanelItems.append({CCmnSidePanelItem::LabelledControls, false, 100, QString(), m_ThemeLabel,
                             m_ThemesComboBox->ComboBox(), nullptr});

    m_PageSetup = QSharedPointer<CCmnPageSetup>::create();
    m_Themes = QSharedPointer<CCmnThemeSet>::create();

    const int extent = parentWidget ? parentWidget->style()->pixelMetric(QStyle::PM_ToolBarIconSize)
                                    : QApplication::style()->pixelMetric(QStyle::PM_ToolBarIconSize);
    const QSize iconSize(extent, extent);
    m_PointButton = CmnNewToolButton(kToolButtons + QStringLiteral("cursor-arrow"), iconSize, tr("Point"), true,
                                     false, parentWidget);
    m_PanButton = CmnNewToolButton(kToolButtons + QStringLiteral("cursor-openhand"), iconSize, tr("Pan"), true,
                                   false, parentWidget);
    connect(m_PointButton, &QAbstractButton::clicked, this, &CCmnThemedFormInterface::Slot_clicked_MouseMode_Point);
    connect(m_PanButton, &QAbstractButton::clicked, this, &CCmnThemedFormInterface::Slot_clicked_MouseMode_Pan);
    m_MouseModeGroup = new QButtonGroup(this);
    m_MouseModeGroup->addButton(m_PointButton);
    m_MouseModeGroup->addButton(m_PanButton);

    m_DesignModeCheckBox = new CCmnCheckBox(tr("Design Mode"), parentWidget);
    m_DesignModeCheckBox->setToolTip(tr("Show design options"));
    connect(m_DesignModeCheckBox, &QCheckBox::stateChanged, this,
            &CCmnThemedFormInterface::Slot_stateChanged_CheckBox_DesignMode);
    m_SidePanelItems.append({CCmnSidePanelItem::CheckBoxes, false, 400, QString(), nullptr, m_DesignModeCheckBox,
                             nullptr});

    m_ThemesComboBox->Fill(*m_Themes);
    connect(m_ThemesComboBox->ComboBox(), &QComboBox::currentIndexChanged, this,
            &CCmnThemedFormInterface::Slot_currentIndexChanged_ThemesComboBox);

    m_RightSidePanelToggleAction = new QAction(this);
    connect(m_RightSidePanelToggleAction, &QAction::triggered, this,
            &CCmnThemedFormInterface::Slot_triggered_RightSidePanelToggle);
    m_RightSidePanelToggleButton = new CCmnPushButton(m_RightSidePanelToggleAction, parentWidget);
    m_RightSidePanelVisible = QSettings().value(VisibilityKey(Name()), true).toBool();
    m_RightSidePanelToggleAction->setText(HideOrShowText(m_RightSidePanelVisible));

    // The form's own default has nothing to inherit: an unset face is the face
    // the form is drawn in, and the box says which.
    m_BaseFontCtrl = new CCmnFontCtrl(this, CmnFontCtrlFace | CmnFontCtrlStyle | CmnFontCtrlSize |
                                                CmnFontCtrlNoStretch | CmnFontCtrlNoMargins | CmnFontCtrlShowInEffect,
                                      tr("base form font"));
    connect(m_BaseFontCtrl, &CCmnFontCtrl::SignalFontChanged, this,
            &CCmnThemedFormInterface::Slot_SignalFontChanged_Props_Default_TextFont);
    m_SidePanelItems.append({CCmnSidePanelItem::CompositeControls, true, 100, QString(), nullptr, nullptr,
                             m_BaseFontCtrl->Layout()});

    CreateProps(PropsDefault, tr("Form Defaults..."), QStringLiteral("FormDefaults"),
                &CCmnThemedFormInterface::Slot_triggered_Props_Default);
    // Named after the form's root box once a form is shown.
    CreateProps(PropsRoot, QStringLiteral("!"), QStringLiteral("RootSettings"),
                &CCmnThemedFormInterface::Slot_triggered_Props_Root);
    CreateProps(PropsHeader, tr("Header Settings..."), QStringLiteral("HeaderSettings"),
                &CCmnThemedFormInterface::Slot_triggered_Props_Header);
    CreateProps(PropsFooter, tr("Footer Settings..."), QStringLiteral("FooterSettings"),
                &CCmnThemedFormInterface::Slot_triggered_Props_Footer);
    CreateOrnament(PropsLeftHeaderOrnament, QStringLiteral("HeaderOrnament"),
                   &CCmnThemedFormInterface::Slot_triggered_Props_LeftHeaderOrnament,
                   &CCmnThemedFormInterface::Slot_stateChanged_CheckBox_Settings_HasLeftHeaderOrnament);
    CreateOrnament(PropsRightHeaderOrnament, QStringLiteral("HeaderOrnament"),
                   &CCmnThemedFormInterface::Slot_triggered_Props_RightHeaderOrnament,
                   &CCmnThemedFormInterface::Slot_stateChanged_CheckBox_Settings_HasRightHeaderOrnament);
    CreateOrnament(PropsLeftFooterOrnament, QStringLiteral("FooterOrnament"),
                   &CCmnThemedFormInterface::Slot_triggered_Props_LeftFooterOrnament,
                   &CCmnThemedFormInterface::Slot_stateChanged_CheckBox_Settings_HasLeftFooterOrnament);
    CreateOrnament(PropsRightFooterOrnament, QStringLiteral("FooterOrnament"),
                   &CCmnThemedFormInterface::Slot_triggered_Props_RightFooterOrnament,
                   &CCmnThemedFormInterface::Slot_stateChanged_CheckBox_Settings_HasRightFooterOrnament);

    // The splitter takes it; freed here only when it was never built.
    m_PageStack = new CCmnStackedWidget;
    m_EmptyPage = new QLabel(QString(), m_PageStack);
    m_PageStack->addWidget(m_EmptyPage);
    m_PageStack->setCurrentWidget(m_EmptyPage);

    for (QWidget *widget : std::initializer_list<QWidget *>{m_PointButton, m_PanButton})
        SetWidgetHelpName(m_Help.get(), widget, QStringLiteral("MouseMode"));
    SetWidgetHelpName(m_Help.get(), m_ThemesComboBox->ComboBox(), QStringLiteral("Theme"));
    SetWidgetHelpName(m_Help.get(), m_DesignModeCheckBox, QStringLiteral("DesignMode"));
    SetWidgetHelpName(m_Help.get(), m_RightSidePanelToggleButton, QStringLiteral("SidePanel"));
    m_BaseFontCtrl->RegisterWhatsThis(m_Help.get(), QStringLiteral("BaseFont"));
}

CCmnThemedFormInterface::~CCmnThemedFormInterface()
{
    if (!Name().isEmpty())
        QSettings().setValue(VisibilityKey(Name()), m_RightSidePanelVisible);
    // The form's boxes live on the screen scene: the form goes first.
    if (m_CurrentForm)
        disconnect(m_CurrentForm.data(), nullptr, this, nullptr);
    m_CurrentForm.reset();
    m_ScreenScene.reset();
    // Widgets that no host took over.
    if (m_Splitter && !m_Splitter->parent())
        delete m_Splitter;
    else if (!m_Splitter && m_PageStack && !m_PageStack->parent())
        delete m_PageStack;
}

void CCmnThemedFormInterface::SetControlHelpName(QWidget *widget, const QString &name)
{
    SetWidgetHelpName(m_Help.get(), widget, name);
}

void CCmnThemedFormInterface::CreateProps(EProps which, const QString &text, const QString &helpName,
                                          void (CCmnThemedFormInterface::*slot)())
{
    CProps &props = m_Props[which];
    props.m_Action = new QAction(text, this);
    connect(props.m_Action, &QAction::triggered, this, slot);
    props.m_Button = new CCmnPushButton(props.m_Action, ParentWidget());
    SetWidgetHelpName(m_Help.get(), props.m_Button, helpName);
    static constexpr qint32 kButtonOrders[] = {100, 200, 298, 498, 299, 301, 499, 501};
    m_SidePanelItems.append({CCmnSidePanelItem::PushButtons, true, kButtonOrders[which], QString(), nullptr,
                             props.m_Button, nullptr});
}

void CCmnThemedFormInterface::CreateOrnament(EProps which, const QString &helpName,
                                             void (CCmnThemedFormInterface::*slot)(),
                                             void (CCmnThemedFormInterface::*hasSlot)(int))
{
    CreateProps(which, QString(), helpName + QStringLiteral("Settings"), slot);
    CProps &props = m_Props[which];
    props.m_HasBox = new CCmnCheckBox(QString(), ParentWidget());
    connect(props.m_HasBox, &QCheckBox::stateChanged, this, hasSlot);
    SetWidgetHelpName(m_Help.get(), props.m_HasBox, helpName);
    static constexpr qint32 kBoxOrders[] = {99, 101, 299, 301};
    m_SidePanelItems.append({CCmnSidePanelItem::CheckBoxes, false, kBoxOrders[which - PropsLeftHeaderOrnament],
                             QString(), nullptr, props.m_HasBox, nullptr});
}

bool CCmnThemedFormInterface::SceneGate() const
{
    return IsActive() && IsEnabled() && m_HasData;
}

void CCmnThemedFormInterface::ShowEmptyPage()
{
    m_PageStack->setCurrentWidget(m_EmptyPage);
}

// ---- Widgets ----

void CCmnThemedFormInterface::CreateWidgets()
{
    CCmnSceneWidgetParams params;
    params.m_Options = kSceneWidgetOptions;
    params.m_InitialOrientation = 1;
    params.m_Texts[CCmnSceneWidgetParams::PdfText] = tr("PDF");
    params.m_Texts[CCmnSceneWidgetParams::ImageText] = tr("JPEG");
    params.m_Texts[CCmnSceneWidgetParams::PrintText] = tr("Print");
    params.m_Texts[CCmnSceneWidgetParams::PreviewText] = tr("Print Preview");
    m_SceneWidget = new CCmnSceneWidget(params, *m_PageSetup, &m_SceneWidgetControls);
    connect(m_SceneWidget, &CCmnSceneWidget::SignalAllocateScene, this, &CCmnThemedFormInterface::Slot_scene_Allocate);
    connect(m_SceneWidget, &CCmnSceneWidget::SignalPopulateScene, this, &CCmnThemedFormInterface::Slot_scene_Populate);
    connect(m_SceneWidget, &CCmnSceneWidget::SignalOrientationChanged, this,
            &CCmnThemedFormInterface::Slot_scene_OrientationChanged);
    connect(m_SceneWidget, &CCmnSceneWidget::SignalPrintParamsChanged, this,
            &CCmnThemedFormInterface::Slot_scene_PrintParamsChanged);
    // A chart's boxes take the keyboard once its view has it.
    connect(m_SceneWidget->View(), &CCmnPrintPreviewGraphicsView::focusEntered, this, [this](Qt::FocusReason reason) {
        if (m_CurrentForm)
            m_CurrentForm->EnterKeyboard(reason, m_KeyboardBoxName);
    });

    QList<QWidget *> toolRow{m_PointButton, m_PanButton};
    toolRow << m_SceneWidgetControls.m_FitAndZoomButtons << m_SceneWidgetControls.m_MarginsButtons
            << m_SceneWidgetControls.m_OrientationButtons;
    m_SidePanelItems.append({CCmnSidePanelItem::ToolRows, false, 100, QString(), nullptr, nullptr,
                             CmnBoxLayoutFromWidgets(CmnBoxLayoutHorizontal | CmnBoxLayoutNoMargins |
                                                         CmnBoxLayoutFiller,
                                                     toolRow)});
    for (const auto &[label, widget] : std::as_const(m_SceneWidgetControls.m_LabelledControls))
        m_SidePanelItems.append({CCmnSidePanelItem::LabelledControls, false, 200, label, nullptr, widget, nullptr});

    m_RightSidePanel = new CCmnWidget(CmnSidePanelLayout(m_SidePanelItems));
    m_RightSidePanelArea = new CCmnSidePanelScrollArea(m_RightSidePanel);

    auto *sceneRow = new QHBoxLayout;
    sceneRow->setSpacing(0);
    sceneRow->addWidget(m_SceneWidget, 1);
    sceneRow->addWidget(m_RightSidePanelArea, 0);
    auto *areaGrid = new QGridLayout;
    areaGrid->setContentsMargins(0, 0, 0, 0);
    areaGrid->setVerticalSpacing(0);
    areaGrid->addLayout(sceneRow, 0, 0);
    m_SceneArea = new CCmnWidget(areaGrid);

    m_Splitter = new CCmnSplitter;
    CCmnWidget *stackPane = CmnWidgetAroundWidget(m_PageStack, Qt::AlignLeft);
    stackPane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_Splitter->addWidget(stackPane);
    m_Splitter->addWidget(CmnWidgetAroundWidget(m_SceneArea, Qt::AlignRight));

    UpdateControls();
}

QWidget *CCmnThemedFormInterface::GetWidget()
{
    return m_Splitter;
}

QList<CCmnInterfaceToolBarEntry> CCmnThemedFormInterface::GetToolBarEntries()
{
    QList<CCmnLayoutItem> actions;
    for (QWidget *button : std::as_const(m_SceneWidgetControls.m_ActionButtons))
        actions << button;
    CCmnInterfaceToolBarEntry left;
    left.m_Kinds = {QStringLiteral("*")};
    left.m_Widget = new CCmnWidget(CmnBoxLayoutFromList(CmnBoxLayoutHorizontal | CmnBoxLayoutNoMargins, actions));
    CCmnInterfaceToolBarEntry right;
    right.m_Kinds = {QStringLiteral("*")};
    right.m_Widget = new CCmnWidget(CmnBoxLayout(CmnBoxLayoutHorizontal | CmnBoxLayoutNoMargins,
                                                 m_RightSidePanelToggleButton));
    right.m_RightAligned = true;
    return {left, right};
}

QList<CCmnInterfaceMenu> CCmnThemedFormInterface::GetMenus()
{
    CCmnInterfaceMenu view;
    view.m_Kinds = {QStringLiteral("*")};
    view.m_MenuName = QStringLiteral("View");
    CCmnMenuEntry toggle;
    toggle.m_Action = m_RightSidePanelToggleAction;
    view.m_Entries << toggle;
    return {view};
}

void CCmnThemedFormInterface::UpdateControls()
{
    const CCmnSlotBlocker blocker(this);
    CCmnThemedForm *form = m_CurrentForm.data();
    const qint32 mouseMode = form ? form->MouseMode() : 0;
    m_PointButton->setChecked(mouseMode == 0);
    m_PanButton->setChecked(mouseMode == 1);

    bool design = false;
    bool hasHeader = false;
    bool hasFooter = false;
    bool rootNamed = false;
    bool named[PropsCount] = {};
    bool switchOn[PropsCount] = {};
    if (form) {
        CCmnThemedFormBoxNames &names = form->BoxNames();
        const QString face =
            CmnThemeGetTextFace(GetCurrentTheme(), m_FallbackTheme, kCmnFormDefault, names, &m_AutoParams, false);
        const QString size =
            CmnThemeGetTextSize(GetCurrentTheme(), m_FallbackTheme, kCmnFormDefault, names, &m_AutoParams, false);
        m_BaseFontCtrl->SetFont(CmnMergeFontDescriptors(face, size));

        design = m_DesignMode;
        rootNamed = names.m_Root.Exists();
        const CCmnThemedFormSettings &settings = *form->Settings();
        hasHeader = names.m_HasHeader && !settings.GetHeaderLayout(names).isEmpty();
        hasFooter = names.m_HasFooter && !settings.GetFooterLayout(names).isEmpty();
        named[PropsLeftHeaderOrnament] = names.m_LeftHeaderOrnament.Exists();
        named[PropsRightHeaderOrnament] = names.m_RightHeaderOrnament.Exists();
        named[PropsLeftFooterOrnament] = names.m_LeftFooterOrnament.Exists();
        named[PropsRightFooterOrnament] = names.m_RightFooterOrnament.Exists();
        switchOn[PropsLeftHeaderOrnament] = settings.m_ShowLeftHeaderOrnament;
        switchOn[PropsRightHeaderOrnament] = settings.m_ShowRightHeaderOrnament;
        switchOn[PropsLeftFooterOrnament] = settings.m_ShowLeftFooterOrnament;
        switchOn[PropsRightFooterOrnament] = settings.m_ShowRightFooterOrnament;
    }

    QList<CCmnWidgetsState> states;
    auto add = [&states](QList<QWidget *> widgets, bool visible, bool enabled, qint32 checked = -1) {
        states << CCmnWidgetsState::OfWidgets(std::move(widgets), visible, enabled, checked);
    };
    const bool hasForm = form != nullptr;
    add({m_PointButton}, true, hasForm);
    add({m_PanButton}, true, hasForm);
    add(m_BaseFontCtrl->Widgets(), design, design);
    add({m_Props[PropsDefault].m_Button}, design, design);
    add({m_Props[PropsRoot].m_Button}, design && rootNamed, design && rootNamed);
    for (const EProps ornament : {PropsLeftHeaderOrnament, PropsRightHeaderOrnament, PropsLeftFooterOrnament,
                                  PropsRightFooterOrnament})
        add({m_Props[ornament].m_HasBox}, named[ornament], hasForm, switchOn[ornament] ? 1 : 0);
    auto addOrnamentButton = [&](EProps ornament) {
        const bool shown = design && named[ornament] && switchOn[ornament];
        add({m_Props[ornament].m_Button}, shown, shown);
    };
    add({m_Props[PropsHeader].m_Button}, design && hasHeader, design && hasHeader);
    addOrnamentButton(PropsLeftHeaderOrnament);
    addOrnamentButton(PropsRightHeaderOrnament);
    add({m_Props[PropsFooter].m_Button}, design && hasFooter, design && hasFooter);
    addOrnamentButton(PropsLeftFooterOrnament);
    addOrnamentButton(PropsRightFooterOrnament);
    add({m_DesignModeCheckBox}, hasForm, true);
    add({m_ThemeLabel}, true, hasForm);
    add({m_ThemesComboBox->ComboBox()}, true, hasForm);
    for (const CCmnWidgetsState &state : std::as_const(states))
        state.Apply();

    ApplyRightSidePanelVisibility();
}

void CCmnThemedFormInterface::ApplyRightSidePanelVisibility()
{
    if (m_RightSidePanel)
        m_RightSidePanel->setVisible(m_RightSidePanelVisible);
    if (m_RightSidePanelArea)
        m_RightSidePanelArea->setVisible(m_RightSidePanelVisible);
}

void CCmnThemedFormInterface::AddPage(QWidget *widget)
{
    if (widget)
        m_PageStack->addWidget(widget);
}

// ---- Kinds and document state ----

bool CCmnThemedFormInterface::ActivateKind(const QString &kind, const QString &label)
{
    ReleaseForm();
    m_CurrentSettings.reset();
    m_CurrentStickyState.reset();
    if (!CCmnInterface::ActivateKind(kind, label))
        return false;
    SelectKindSettings(kind);
    UpdateSceneWidget(SceneGate());
    UpdateControls();
    return true;
}

void CCmnThemedFormInterface::Deactivate()
{
    ReleaseForm();
    m_CurrentSettings.reset();
    m_CurrentStickyState.reset();
    ShowEmptyPage();
    CCmnInterface::Deactivate();
}

void CCmnThemedFormInterface::SetPageSetup(const QSharedPointer<CCmnPageSetup> &pageSetup)
{
    m_PageSetup = pageSetup;
}

void CCmnThemedFormInterface::SetThemes(const QSharedPointer<CCmnThemeSet> &themes)
{
    // Every form is drawn from a theme set: without one, the view keeps its own.
    if (!themes)
        return;
    m_Themes = themes;
    const CCmnSlotBlocker blocker(this);
    m_ThemesComboBox->Fill(*m_Themes);
}

void CCmnThemedFormInterface::SetEnabled(bool enabled)
{
    CCmnInterface::SetEnabled(enabled);
    UpdateSceneWidget(SceneGate());
    if (!enabled)
        ShowEmptyPage();
    UpdateControls();
}

void CCmnThemedFormInterface::SetActive(bool active)
{
    CCmnInterface::SetActive(active);
    UpdateSceneWidget(SceneGate());
    UpdateControls();
}

void CCmnThemedFormInterface::Relayout()
{
    if (m_CurrentForm)
        m_CurrentForm->LayoutFormBoxes();
}

// ---- Forms and scenes ----

void CCmnThemedFormInterface::UpdateSceneWidget(bool show)
{
    const CCmnSlotBlocker blocker(this);
    if (!m_SceneWidget)
        return;
    if (!show) {
        m_SceneWidget->ReleaseScreenScene();
        return;
    }
    m_SceneWidget->SetOrientation(m_CurrentSettings ? qint32(m_CurrentSettings->m_Orientation) : 0);
    m_SceneWidget->SetPageSetup(*m_PageSetup);
    m_SceneWidget->RebuildScreenScene();
    // The new boxes take the form's pointer.
    if (m_CurrentForm)
        m_CurrentForm->SetMouseMode(m_CurrentForm->MouseMode());
    // A keyboard user's box keeps the keyboard on the form built anew.
    if (m_CurrentForm && m_SceneWidget->View()->hasFocus())
        m_CurrentForm->EnterKeyboard(Qt::OtherFocusReason, m_KeyboardBoxName);
}

void CCmnThemedFormInterface::Slot_scene_Allocate(CCmnSceneWidget *sceneWidget, ECmnSceneContextFlags context)
{
    const auto scene = QSharedPointer<CCmnGraphicsScene>::create(nullptr);
    sceneWidget->SetScene(context, scene);
    if (CmnSceneContextOf(context) != CmnSceneContextScreen)
        return;
    ReleaseForm();
    m_ScreenScene = scene;
}

void CCmnThemedFormInterface::Slot_scene_Populate(CCmnGraphicsScene *scene, ECmnSceneContextFlags context)
{
    auto *page = new QGraphicsRectItem(m_SceneWidget->GetPageRect());
    page->setPen(Qt::NoPen);
    page->setBrush(Qt::NoBrush);
    scene->addItem(page);
    PopulateScene(m_SceneWidget, scene, context, page);
}

void CCmnThemedFormInterface::SetForm(const QSharedPointer<CCmnThemedForm> &form)
{
    if (m_CurrentForm && m_CurrentForm != form)
        disconnect(m_CurrentForm.data(), nullptr, this, nullptr);
    m_CurrentForm = form;
    if (!form) {
        ShowEmptyPage();
        return;
    }
    connect(form.data(), &CCmnForm::SignalDividerMoved, this, &CCmnThemedFormInterface::Slot_FormDividerMoved,
            Qt::UniqueConnection);
    connect(form.data(), &CCmnForm::SignalBoxEvent, this, &CCmnThemedFormInterface::Slot_FormBoxEvent,
            Qt::UniqueConnection);
    form->SetOnScreen(true);
    QWidget *page = form->SidePage();
    if (page && m_PageStack->indexOf(page) >= 0)
        m_PageStack->setCurrentWidget(page);
    else
        ShowEmptyPage();
    UpdatePropsActionTexts();
}

void CCmnThemedFormInterface::ReleaseForm()
{
    if (m_CurrentForm && !m_CurrentForm->KeyboardBoxName().isEmpty())
        m_KeyboardBoxName = m_CurrentForm->KeyboardBoxName();
    // A released form may outlive this moment; it no longer speaks to the view.
    if (m_CurrentForm)
        disconnect(m_CurrentForm.data(), nullptr, this, nullptr);
    m_CurrentForm.reset();
    ShowEmptyPage();
}

// ---- Themes ----

CCmnTheme &CCmnThemedFormInterface::GetCurrentTheme()
{
    return m_Themes->GetCurrentTheme();
}

void CCmnThemedFormInterface::SetFallbackTheme(const CCmnTheme &theme)
{
    m_FallbackTheme = theme;
}

bool CCmnThemedFormInterface::ApplyThemeChanges(const CCmnTheme &editedTheme, const QStringList &names,
                                                qint32 source)
{
    m_Themes->StoreCurrentTheme(editedTheme);
    return ReapplyThemeElements(names, source);
}

bool CCmnThemedFormInterface::ApplyThemeChange(const CCmnTheme &editedTheme, const QString &name, qint32 source)
{
    return ApplyThemeChanges(editedTheme, QStringList{name}, source);
}

bool CCmnThemedFormInterface::ReapplyThemeElements(const QStringList &names, qint32 source)
{
    bool rebuilt = false;
    // Kept alive here: a rebuild replaces the current form inside the loop.
    if (const QSharedPointer<CCmnThemedForm> form = m_CurrentForm) {
        for (const QString &name : names) {
            if (form->ApplyTheme(name, GetCurrentTheme(), m_FallbackTheme, &m_AutoParams, source)) {
                UpdateSceneWidget(SceneGate());
                rebuilt = true;
                break;
            }
        }
        if (!rebuilt) {
            form->ApplyGrabs();
            form->LayoutFormBoxes();
        }
    }
    emit SettingsModified();
    UpdateControls();
    return rebuilt;
}

void CCmnThemedFormInterface::NotifySettingsModified()
{
    UpdateSceneWidget(SceneGate());
    emit SettingsModified();
    UpdateControls();
}

void CCmnThemedFormInterface::StickyStateChanged(const QSharedPointer<CCmnComponentStickyState> &stickyState,
                                                 qint32 changeId)
{
    if (!m_CurrentForm || !stickyState || m_CurrentForm->StickyState().data() != stickyState.data())
        return;
    m_CurrentForm->RefreshBoxes(changeId);
    m_CurrentForm->LayoutFormBoxes();
    UpdateControls();
}

void CCmnThemedFormInterface::Slot_currentIndexChanged_ThemesComboBox(int index)
{
    if (SlotsBlocked() || !m_CurrentForm)
        return;
    const CCmnSlotBlocker blocker(this);
    const QString before = m_Themes->m_CurrentThemeName;
    m_ThemesComboBox->HandleIndexChanged(index, *m_Themes, m_Splitter);
    if (m_Themes->m_CurrentThemeName != before)
        NotifySettingsModified();
}

void CCmnThemedFormInterface::Slot_SignalFontChanged_Props_Default_TextFont()
{
    if (SlotsBlocked() || !m_Themes)
        return;
    const CCmnSlotBlocker blocker(this);
    QString text;
    (void)m_BaseFontCtrl->GetFont(&text);
    CCmnTheme edited = GetCurrentTheme();
    auto *element = dynamic_cast<CCmnThemedFormBoxGenericLayoutElt *>(edited.GetEltForWrite(kCmnFormDefault,
                                                                                           m_FallbackTheme));
    if (!element)
        return;
    element->m_Payload.m_TextFace.m_Inherit = false;
    element->m_Payload.m_TextFace.m_Value = CmnFontDescriptorWithoutSize(text);
    element->m_Payload.m_TextSize.m_Inherit = false;
    element->m_Payload.m_TextSize.m_Value = CmnFontDescriptorSizeOnly(text);
    (void)ApplyThemeChange(edited, kCmnFormDefault, 0);
}

// ---- Scene widget ----

void CCmnThemedFormInterface::Slot_scene_OrientationChanged()
{
    if (!m_CurrentForm || SlotsBlocked())
        return;
    const CCmnSlotBlocker blocker(this);
    m_CurrentForm->Settings()->m_Orientation = quint32(m_SceneWidget->GetOrientation());
    emit SettingsModified();
}

void CCmnThemedFormInterface::Slot_scene_PrintParamsChanged()
{
    if (SlotsBlocked())
        return;
    const CCmnSlotBlocker blocker(this);
    *m_PageSetup = m_SceneWidget->GetPageSetup();
    emit SettingsModified();
}

// ---- Controls ----

void CCmnThemedFormInterface::SetMouseMode(qint32 mode, bool checked)
{
    if (SlotsBlocked() || !checked)
        return;
    if (m_CurrentForm)
        m_CurrentForm->SetMouseMode(mode);
    UpdateControls();
}

void CCmnThemedFormInterface::Slot_clicked_MouseMode_Point(bool checked)
{
    SetMouseMode(0, checked);
}

void CCmnThemedFormInterface::Slot_clicked_MouseMode_Pan(bool checked)
{
    SetMouseMode(1, checked);
}

void CCmnThemedFormInterface::Slot_stateChanged_CheckBox_DesignMode(int state)
{
    if (SlotsBlocked() || (state != 0) == m_DesignMode)
        return;
    m_DesignMode = state != 0;
    // A screen form is built again in the new mode.
    UpdateSceneWidget(m_SceneWidget && m_SceneWidget->HasScene(CmnSceneContextScreen));
    UpdateControls();
}

void CCmnThemedFormInterface::Slot_triggered_RightSidePanelToggle()
{
    m_RightSidePanelVisible = !m_RightSidePanelVisible;
    ApplyRightSidePanelVisibility();
    m_RightSidePanelToggleAction->setText(HideOrShowText(m_RightSidePanelVisible));
}
