/*
 * Builds the side panel's controls in its constructor and collects each one as a side panel item
 * with a kind and an order value. Build then adds the tool row and the scene widget's labelled
 * controls and lays all items out in a scroll area. UpdateControls derives every control's
 * visibility, enabled state and check state from the host's current form, its box names and
 * settings, and the panel's design mode. The handlers return early while the host's slots are
 * blocked, then block those slots while they write to the form, its settings or the current theme.
 * Whether the panel is shown is read from QSettings per view name and written back on destruction.
 */
#include "cmnthemedformsidepanel.h"

#include "cmnboxlayout.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmncontrolfactory.h"
#include "cmnfontctrl.h"
#include "cmnfontdescriptor.h"
#include "cmnhtmlescape.h"
#include "cmnpushbutton.h"
#include "cmnscenecontext.h"
#include "cmnscenewidget.h"
#include "cmnscenewidgetcontrols.h"
#include "cmnsidepanelscrollarea.h"
#include "cmnslotblocker.h"
#include "cmntabordialogorpanelorpagemixin.h"
#include "cmntext.h"
#include "cmnthemeaccessors.h"
#include "cmnthemedform.h"
#include "cmnthemedformboxgenericlayoutelt.h"
#include "cmnthemedformhost.h"
#include "cmnthemedformscreen.h"
#include "cmnthemedformsettings.h"
#include "cmnthemedformthemeapplier.h"
#include "cmnthemeset.h"
#include "cmnthemesnamescombobox.h"
#include "cmntoolbutton.h"
#include "cmnwidget.h"
#include "cmnwidgetsstate.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QSettings>
#include <QStyle>

namespace {

const QString kToolButtons = QStringLiteral(":/cmn/toolbuttons/");

QString HideOrShowText(bool visible)
{
    return visible ? ICmnThemedFormHost::tr("Hide Side Panel") : ICmnThemedFormHost::tr("Show Side Panel");
}

// Keyed by view name so that each view remembers its own state. For example, a view named "Chart"
// uses "Chart/rightsidepanelvisible".
QString VisibilityKey(const QString &name)
{
    return name + QStringLiteral("/rightsidepanelvisible");
}

} // namespace

// The panel is no dialog, but its controls get their What's This texts the
// same way, under a help page of the view's own.
class CCmnThemedFormSidePanel::CHelp : public CCmnTabOrDialogOrPanelOrPageMixin
{
public:
    CHelp() { SetHelpPage(QStringLiteral("CCmnThemedFormInterface.html")); }
};

CCmnThemedFormSidePanel::CCmnThemedFormSidePanel(ICmnThemedFormHost &host, const QString &viewName,
                                                 QWidget *parentWidget, QObject *parent)
    : QObject(parent)
    , m_Host(host)
    , m_ViewName(viewName)
    , m_Help(std::make_unique<CHelp>())
{
    m_ThemeLabel = new QLabel(ICmnThemedFormHost::tr("Theme: "), parentWidget);
    m_ThemesComboBox = std::make_unique<CCmnThemesNamesComboBox>();
    m_Items.append({CCmnSidePanelItem::LabelledControls, false, 100, QString(), m_ThemeLabel,
                    m_ThemesComboBox->ComboBox(), nullptr});

    // The icon size comes from the parent's style, or from the application's style when there is
    // no parent.
    const int extent = parentWidget ? parentWidget->style()->pixelMetric(QStyle::PM_ToolBarIconSize)
                                    : QApplication::style()->pixelMetric(QStyle::PM_ToolBarIconSize);
    const QSize iconSize(extent, extent);
    m_PointButton = CmnNewToolButton(kToolButtons + QStringLiteral("cursor-arrow"), iconSize,
                                     ICmnThemedFormHost::tr("Point"), true, false, parentWidget);
    m_PanButton = CmnNewToolButton(kToolButtons + QStringLiteral("cursor-openhand"), iconSize,
                                   ICmnThemedFormHost::tr("Pan"), true, false, parentWidget);
    // Mode 0 is Point and 1 is Pan, the same values UpdateControls checks against the form's mouse
    // mode.
    connect(m_PointButton, &QAbstractButton::clicked, this, [this](bool checked) { SetMouseMode(0, checked); });
    connect(m_PanButton, &QAbstractButton::clicked, this, [this](bool checked) { SetMouseMode(1, checked); });
    // A QButtonGroup is exclusive by default, so the two buttons act as a pair in which only one
    // is checked.
    m_MouseModeGroup = new QButtonGroup(this);
    m_MouseModeGroup->addButton(m_PointButton);
    m_MouseModeGroup->addButton(m_PanButton);

    m_DesignModeCheckBox = new CCmnCheckBox(ICmnThemedFormHost::tr("Design Mode"), parentWidget);
    m_DesignModeCheckBox->setToolTip(ICmnThemedFormHost::tr("Show design options"));
    connect(m_DesignModeCheckBox, &QCheckBox::stateChanged, this, &CCmnThemedFormSidePanel::SetDesignMode);
    m_Items.append({CCmnSidePanelItem::CheckBoxes, false, 400, QString(), nullptr, m_DesignModeCheckBox, nullptr});

    // The applier's theme set is dereferenced, so it must already exist when the panel is
    // constructed. The combo box is filled before the connection is made, so filling it never
    // reaches ChooseTheme.
    FillThemes(*m_Host.ThemeApplier().Themes());
    connect(m_ThemesComboBox->ComboBox(), &QComboBox::currentIndexChanged, this,
            &CCmnThemedFormSidePanel::ChooseTheme);

    m_ToggleAction = new QAction(this);
    connect(m_ToggleAction, &QAction::triggered, this, &CCmnThemedFormSidePanel::ToggleVisibility);
    m_ToggleButton = new CCmnPushButton(m_ToggleAction, parentWidget);
    // With no stored value, the panel starts visible.
    m_Visible = QSettings().value(VisibilityKey(m_ViewName), true).toBool();
    m_ToggleAction->setText(HideOrShowText(m_Visible));

    // The form's own default has nothing to inherit: an unset face is the face
    // the form is drawn in, and the box says which.
    m_BaseFontCtrl = new CCmnFontCtrl(this, CmnFontCtrlFace | CmnFontCtrlStyle | CmnFontCtrlSize |
                                                CmnFontCtrlNoStretch | CmnFontCtrlNoMargins | CmnFontCtrlShowInEffect,
                                      ICmnThemedFormHost::tr("base form font"));
    connect(m_BaseFontCtrl, &CCmnFontCtrl::SignalFontChanged, this, &CCmnThemedFormSidePanel::StoreBaseFont);
    m_Items.append({CCmnSidePanelItem::CompositeControls, true, 100, QString(), nullptr, nullptr,
                    m_BaseFontCtrl->Layout()});

    CreateProps(PropsDefault, ICmnThemedFormHost::tr("Form Defaults..."), QStringLiteral("FormDefaults"),
                parentWidget);
    // Unnamed until a form with a root box is shown: only then is it offered.
    CreateProps(PropsRoot, QString(), QStringLiteral("RootSettings"), parentWidget);
    CreateProps(PropsHeader, ICmnThemedFormHost::tr("Header Settings..."), QStringLiteral("HeaderSettings"),
                parentWidget);
    CreateProps(PropsFooter, ICmnThemedFormHost::tr("Footer Settings..."), QStringLiteral("FooterSettings"),
                parentWidget);
    CreateOrnament(PropsLeftHeaderOrnament, QStringLiteral("HeaderOrnament"), parentWidget);
    CreateOrnament(PropsRightHeaderOrnament, QStringLiteral("HeaderOrnament"), parentWidget);
    CreateOrnament(PropsLeftFooterOrnament, QStringLiteral("FooterOrnament"), parentWidget);
    CreateOrnament(PropsRightFooterOrnament, QStringLiteral("FooterOrnament"), parentWidget);

    for (QWidget *widget : std::initializer_list<QWidget *>{m_PointButton, m_PanButton})
        SetControlHelpName(widget, QStringLiteral("MouseMode"));
    SetControlHelpName(m_ThemesComboBox->ComboBox(), QStringLiteral("Theme"));
    SetControlHelpName(m_DesignModeCheckBox, QStringLiteral("DesignMode"));
    SetControlHelpName(m_ToggleButton, QStringLiteral("SidePanel"));
    m_BaseFontCtrl->RegisterWhatsThis(m_Help.get(), QStringLiteral("BaseFont"));
}

CCmnThemedFormSidePanel::~CCmnThemedFormSidePanel()
{
    // Nothing is stored for an unnamed view, although the constructor still reads a key for it.
    if (!m_ViewName.isEmpty())
        QSettings().setValue(VisibilityKey(m_ViewName), m_Visible);
}

void CCmnThemedFormSidePanel::SetControlHelpName(QWidget *widget, const QString &name)
{
    SetWidgetHelpName(m_Help.get(), widget, name);
}

void CCmnThemedFormSidePanel::CreateProps(EProps which, const QString &text, const QString &helpName,
                                          QWidget *parentWidget)
{
    CProps &props = m_Props[which];
    props.m_Action = new QAction(text, this);
    props.m_Button = new CCmnPushButton(props.m_Action, parentWidget);
    SetControlHelpName(props.m_Button, helpName);
    // The table is indexed by the EProps value, so it needs one entry for every value passed to
    // CreateProps.
    static constexpr qint32 kButtonOrders[] = {100, 200, 298, 498, 299, 301, 499, 501};
    m_Items.append({CCmnSidePanelItem::PushButtons, true, kButtonOrders[which], QString(), nullptr, props.m_Button,
                    nullptr});
}

void CCmnThemedFormSidePanel::CreateOrnament(EProps which, const QString &helpName, QWidget *parentWidget)
{
    // The help name gets "Settings" appended for the button and stays plain for the has-box; for
    // example, "HeaderOrnament" becomes "HeaderOrnamentSettings".
    CreateProps(which, QString(), helpName + QStringLiteral("Settings"), parentWidget);
    CProps &props = m_Props[which];
    props.m_HasBox = new CCmnCheckBox(QString(), parentWidget);
    SetControlHelpName(props.m_HasBox, helpName);
    static constexpr qint32 kBoxOrders[] = {99, 101, 299, 301};
    // The index counts from PropsLeftHeaderOrnament, so the four ornament values must follow it
    // consecutively to stay within the table's four entries.
    m_Items.append({CCmnSidePanelItem::CheckBoxes, false, kBoxOrders[which - PropsLeftHeaderOrnament], QString(),
                    nullptr, props.m_HasBox, nullptr});
}

QWidget *CCmnThemedFormSidePanel::Build(const CCmnSceneWidgetControls &sceneControls)
{
    QList<QWidget *> toolRow{m_PointButton, m_PanButton};
    toolRow << sceneControls.m_FitAndZoomButtons << sceneControls.m_MarginsButtons
            << sceneControls.m_OrientationButtons;
    m_Items.append({CCmnSidePanelItem::ToolRows, false, 100, QString(), nullptr, nullptr,
                    CmnBoxLayoutFromWidgets(CmnBoxLayoutHorizontal | CmnBoxLayoutNoMargins | CmnBoxLayoutFiller,
                                            toolRow)});
    for (const auto &[label, widget] : std::as_const(sceneControls.m_LabelledControls))
        m_Items.append({CCmnSidePanelItem::LabelledControls, false, 200, label, nullptr, widget, nullptr});

    // m_Panel and m_PanelArea stay null until this point, which is why ApplyVisibility checks
    // both.
    m_Panel = new CCmnWidget(CmnSidePanelLayout(m_Items));
    m_PanelArea = new CCmnSidePanelScrollArea(m_Panel);
    return m_PanelArea;
}

void CCmnThemedFormSidePanel::FillThemes(const CCmnThemeSet &themes)
{
    m_ThemesComboBox->Fill(themes);
}

void CCmnThemedFormSidePanel::UpdateControls()
{
    CCmnThemedForm *form = m_Host.CurrentForm().data();
    // With no form, every flag keeps its false default and the Point button is checked.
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
        CCmnThemedFormThemeApplier &themes = m_Host.ThemeApplier();
        CCmnThemedFormBoxNames &names = form->BoxNames();
        // The font control shows the face and size in effect for the form's default element,
        // resolved through the current and fallback themes.
        const QString face = CmnThemeGetTextFace(themes.GetCurrentTheme(), themes.GetFallbackTheme(),
                                                 kCmnFormDefault, names, &themes.AutoParams(), false);
        const QString size = CmnThemeGetTextSize(themes.GetCurrentTheme(), themes.GetFallbackTheme(),
                                                 kCmnFormDefault, names, &themes.AutoParams(), false);
        m_BaseFontCtrl->SetFont(CmnMergeFontDescriptors(face, size));

        design = m_DesignMode;
        rootNamed = names.m_Root.Exists();
        const CCmnThemedFormSettings &settings = *form->Settings();
        // The header button needs both a header box in the names and a non-empty header layout in
        // the settings; the footer follows the same rule.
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
    // The states are collected first and then applied together in one pass.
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
        // For example, with design mode on and the left header ornament named but switched off,
        // its button is hidden.
        const bool shown = design && named[ornament] && switchOn[ornament];
        add({m_Props[ornament].m_Button}, shown, shown);
    };
    add({m_Props[PropsHeader].m_Button}, design && hasHeader, design && hasHeader);
    addOrnamentButton(PropsLeftHeaderOrnament);
    addOrnamentButton(PropsRightHeaderOrnament);
    add({m_Props[PropsFooter].m_Button}, design && hasFooter, design && hasFooter);
    addOrnamentButton(PropsLeftFooterOrnament);
    addOrnamentButton(PropsRightFooterOrnament);
    // The design mode box is shown only with a form but stays enabled.
    add({m_DesignModeCheckBox}, hasForm, true);
    add({m_ThemeLabel}, true, hasForm);
    add({m_ThemesComboBox->ComboBox()}, true, hasForm);
    for (const CCmnWidgetsState &state : std::as_const(states))
        state.Apply();

    ApplyVisibility();
}

void CCmnThemedFormSidePanel::NamePropsAfter(CCmnThemedForm &form, const QString &kindLabel)
{
    // Gives the same texts that the view's UpdatePropsActionTexts gives, built from the form
    // passed in.
    const QString label = kindLabel.isEmpty() ? ICmnThemedFormHost::tr("Form") : kindLabel;
    m_Props[PropsDefault].m_Action->setText(CmnMnemonicSafe(label) + ICmnThemedFormHost::tr(" Defaults"));

    const CCmnThemedFormBoxNames &names = form.BoxNames();
    if (names.m_Root.Exists()) {
        const QString display = names.m_Root.m_DisplayName;
        const QString safe = CmnMnemonicSafe(display);
        m_Props[PropsRoot].m_Action->setText(ICmnThemedFormHost::tr("%1 Settings...").arg(safe));
        m_Props[PropsRoot].m_Button->SetAction(m_Props[PropsRoot].m_Action,
                                               ICmnThemedFormHost::tr("%1 Settings").arg(safe));
        m_Props[PropsRoot].m_Button->setToolTip(
            CmnHtmlEscapedParagraph(ICmnThemedFormHost::tr("Customize the %1").arg(display.toLower())));
    }
    const std::pair<EProps, const CCmnThemedFormBoxName *> ornaments[] = {
        {PropsLeftHeaderOrnament, &names.m_LeftHeaderOrnament},
        {PropsRightHeaderOrnament, &names.m_RightHeaderOrnament},
        {PropsLeftFooterOrnament, &names.m_LeftFooterOrnament},
        {PropsRightFooterOrnament, &names.m_RightFooterOrnament},
    };
    for (const auto &[which, name] : ornaments) {
        if (!name->Exists())
            continue;
        const QString display = name->m_DisplayName;
        m_Props[which].m_Action->setText(ICmnThemedFormHost::tr("%1 Settings...").arg(CmnMnemonicSafe(display)));
        m_Props[which].m_HasBox->setText(CmnMnemonicSafe(display));
        m_Props[which].m_HasBox->setToolTip(
            CmnHtmlEscapedParagraph(ICmnThemedFormHost::tr("Hide or show the %1 Box").arg(display)));
    }
}

void CCmnThemedFormSidePanel::ChooseTheme(int index)
{
    // CommandsHeld also blocks the change, as StoreBaseFont does, so the theme is left alone while
    // the host holds commands.
    if (m_Host.SlotBlocking()->SlotsBlocked() || m_Host.CommandsHeld() || !m_Host.CurrentForm())
        return;
    const CCmnSlotBlocker blocker(m_Host.SlotBlocking());
    CCmnThemeSet &themes = *m_Host.ThemeApplier().Themes();
    const QString before = themes.m_CurrentThemeName;
    m_ThemesComboBox->HandleIndexChanged(index, themes, m_Host.GetWidget());
    // Only an actual change of the current theme's name is reported as a settings change.
    if (themes.m_CurrentThemeName != before)
        m_Host.NotifySettingsModified();
}

void CCmnThemedFormSidePanel::StoreBaseFont()
{
    CCmnThemedFormThemeApplier &applier = m_Host.ThemeApplier();
    if (m_Host.SlotBlocking()->SlotsBlocked() || m_Host.CommandsHeld() || !applier.Themes())
        return;
    const CCmnSlotBlocker blocker(m_Host.SlotBlocking());
    QString text;
    (void)m_BaseFontCtrl->GetFont(&text);
    // The edit is made on a copy of the current theme and then handed to the applier. If the
    // element is not a generic layout element, nothing is applied.
    CCmnTheme edited = applier.GetCurrentTheme();
    auto *element = dynamic_cast<CCmnThemedFormBoxGenericLayoutElt *>(
        edited.GetEltForWrite(kCmnFormDefault, applier.GetFallbackTheme()));
    if (!element)
        return;
    // Clearing the inherit flags makes both values explicit. The one descriptor text is split into
    // a face without size and a size alone.
    element->m_Payload.m_TextFace.m_Inherit = false;
    element->m_Payload.m_TextFace.m_Value = CmnFontDescriptorWithoutSize(text);
    element->m_Payload.m_TextSize.m_Inherit = false;
    element->m_Payload.m_TextSize.m_Value = CmnFontDescriptorSizeOnly(text);
    (void)applier.ApplyThemeChange(edited, kCmnFormDefault, 0);
}

void CCmnThemedFormSidePanel::SetMouseMode(qint32 mode, bool checked)
{
    // Only the click that checks a button acts; a click that leaves a button unchecked changes
    // nothing.
    if (m_Host.SlotBlocking()->SlotsBlocked() || !checked)
        return;
    if (m_Host.CurrentForm())
        m_Host.CurrentForm()->SetMouseMode(mode);
    // With no form the mode is not stored, and the refresh re-checks Point.
    m_Host.UpdateControls();
}

void CCmnThemedFormSidePanel::SetDesignMode(int state)
{
    // The same state again is ignored, so the scene is not rebuilt needlessly.
    if (m_Host.SlotBlocking()->SlotsBlocked() || (state != 0) == m_DesignMode)
        return;
    m_DesignMode = state != 0;
    // A screen form is built again in the new mode.
    CCmnThemedFormScreen &screen = m_Host.Screen();
    // Rebuilds only when a screen scene exists; otherwise the argument is false and
    // UpdateSceneWidget drops any screen scene.
    screen.UpdateSceneWidget(screen.SceneWidget() && screen.SceneWidget()->HasScene(CmnSceneContextScreen));
    m_Host.UpdateControls();
}

void CCmnThemedFormSidePanel::ToggleVisibility()
{
    // Only the destructor persists the new state.
    m_Visible = !m_Visible;
    ApplyVisibility();
    m_ToggleAction->setText(HideOrShowText(m_Visible));
}

void CCmnThemedFormSidePanel::ApplyVisibility()
{
    if (m_Panel)
        m_Panel->setVisible(m_Visible);
    if (m_PanelArea)
        m_PanelArea->setVisible(m_Visible);
}
