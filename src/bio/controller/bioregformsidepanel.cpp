/*
 * Builds and keeps the side panel's controls for the three breeding forms and keeps them in step
 * with the form shown. CreateControls must run first. It creates every action, button, check box
 * and combo box, stores them by role string in m_Actions and m_Buttons and by ECheckBox in
 * m_CheckBoxes, and passes each side-panel item to the item adder. UpdateControls then shows,
 * enables and checks them from a CFormState, collecting every change before applying any.
 * UpdateTexts and UpdateGenerationTexts rewrite the texts that depend on the terminology or on the
 * generations. ToolBarEntries and Menus group the same buttons and actions under the kinds
 * COVERSHEET, PEDIGREE and TRIALMATING.
 */
#include "bioregformsidepanel.h"

#include "bioancestorhighlightcombobox.h"
#include "biofoldstylecombobox.h"
#include "bioregcoversheetsettings.h"
#include "bioregpedigreesettings.h"
#include "bioregthemedformwithancestrypanelssettings.h"
#include "bioregtrialmatingsettings.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmnhtmlescape.h"
#include "cmninterfacemenu.h"
#include "cmninterfacetoolbarentry.h"
#include "cmnpushbutton.h"
#include "cmnsidepanelitem.h"
#include "cmntext.h"
#include "cmnwidget.h"
#include "cmnwidgetsetup.h"
#include "cmnwidgetsstate.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

// Each toolbar entry and Record menu carries one of these kinds.
const QString kSidePanelCoverSheetKind = QStringLiteral("COVERSHEET");
const QString kSidePanelPedigreeKind = QStringLiteral("PEDIGREE");
const QString kSidePanelTrialMatingKind = QStringLiteral("TRIALMATING");

// The What's This name of a command's button: the same command of each form, and
// of the sire and the dam, has one text.
QString ActionHelpName(const QString &role)
{
    // Everything after the first underscore is kept; for example,
    // "TrialMating_SirePicBoxProperties" gives "SirePicBoxProperties".
    QString name = role.section(QLatin1Char('_'), 1);
    // Trailing digits are dropped, so every per-generation role, such as
    // "ThemedFormWithAncestryPanels_SpecificGenOfGensProperties3", gives
    // "SpecificGenOfGensProperties".
    while (!name.isEmpty() && name.back().isDigit())
        name.chop(1);
    for (const char *parent : {"Sire", "Dam"}) {
        const QString prefix = QLatin1String(parent);
        // "SirePicBoxProperties" becomes "PicBoxProperties", like the cover sheet's and pedigree's
        // photo buttons, and "DamDetailsBoxProperties" becomes "DetailsBoxProperties". A name such
        // as "NewSireRecord" does not start with Sire and keeps its text.
        if (name.startsWith(prefix) && name.endsWith(QLatin1String("BoxProperties")))
            name.remove(0, prefix.size());
    }
    return name;
}

// A tool tip that names the user's words shows them as typed: escaped only
// when Qt would otherwise read the text as markup.
QString PlainToolTip(const QString &text)
{
    // Plain text is returned as it is, while text Qt would take as rich text is escaped into a
    // paragraph, so a term typed as "<b>" shows its brackets.
    return Qt::mightBeRichText(text) ? CmnHtmlEscapedParagraph(text) : text;
}

} // namespace

QString CBioRegFormSidePanel::GenOfGensRole(int generation)
{
    // The role ends in the generation number, from 0 to kGenerationCommands - 1. UpdateControls
    // and UpdateGenerationTexts find the same actions and buttons by building this name again.
    return QStringLiteral("ThemedFormWithAncestryPanels_SpecificGenOfGensProperties%1").arg(generation);
}

CBioRegFormSidePanel::CBioRegFormSidePanel(QObject *owner, QWidget *parentWidget, THelpNamer helpNamer,
                                           TItemAdder itemAdder)
    : m_Owner(owner), m_ParentWidget(parentWidget), m_HelpNamer(std::move(helpNamer)),
      m_ItemAdder(std::move(itemAdder))
{
}

QLabel *CBioRegFormSidePanel::AddLabelledCombo(const QString &label, CCmnComboBox *combo, const QString &toolTip,
                                               const QString &helpName)
{
    m_HelpNamer(combo, helpName);
    combo->setToolTip(toolTip);
    auto *labelWidget = new QLabel(label);
    // Every labelled combo goes in with the order value 300, in the same slot where check boxes
    // and buttons pass their order.
    m_ItemAdder({CCmnSidePanelItem::LabelledControls, false, 300, QString(), labelWidget, combo, nullptr});
    // The label is returned so UpdateControls can show and hide it together with its combo.
    return labelWidget;
}

void CBioRegFormSidePanel::AddCheckBox(ECheckBox which, const QString &helpName, const QString &text,
                                       const QString &toolTip, qint32 order)
{
    // Texts may carry the user's words.
    m_CheckBoxes[which] = new CCmnCheckBox(CmnMnemonicSafe(text));
    // Once built, each check box is reached only through m_CheckBoxes by its ECheckBox value.
    m_HelpNamer(m_CheckBoxes[which], helpName);
    m_CheckBoxes[which]->setToolTip(PlainToolTip(toolTip));
    m_ItemAdder({CCmnSidePanelItem::CheckBoxes, false, order, QString(), nullptr, m_CheckBoxes[which], nullptr});
}

QAction *CBioRegFormSidePanel::AddAction(const QString &role, const QString &text, EActionPlace place, qint32 order)
{
    // Without a parent widget the owner keeps the actions itself.
    QObject *owner = m_ParentWidget ? static_cast<QObject *>(m_ParentWidget) : m_Owner;
    // The role is both the action's object name and its key in m_Actions (and in m_Buttons for its
    // button); a second action with the same role would replace the first in the map.
    auto *action = new QAction(CmnMnemonicSafe(text), owner);
    action->setObjectName(role);
    m_Actions.insert(role, action);
    // MenuOnly actions get no button. TopBarButton actions get a button that only ToolBarEntries
    // places, and only SidePanelButton buttons go into the side panel.
    if (place != MenuOnly) {
        auto *button = new CCmnPushButton(action, m_ParentWidget);
        button->setObjectName(role);
        m_HelpNamer(button, ActionHelpName(role));
        m_Buttons.insert(role, button);
        if (place == SidePanelButton)
            m_ItemAdder({CCmnSidePanelItem::PushButtons, true, order, QString(), nullptr, button, nullptr});
    }
    return action;
}

void CBioRegFormSidePanel::CreateControls()
{
    const QString photo = QStringLiteral("Photo");

    // Texts left empty here follow the terminology at every text update.
    AddAction(QStringLiteral("CoverSheet_NewRecord"), QString(), TopBarButton);
    AddAction(QStringLiteral("CoverSheet_DeleteRecord"), QString(), TopBarButton);
    AddAction(QStringLiteral("CoverSheet_CheckRecord"), QString(), MenuOnly);
    m_CoverSheetStyleCombo = BioCreateFoldStyleComboBox({}, QString(), nullptr);
    m_CoverSheetStyleLabel = AddLabelledCombo(QStringLiteral("Style: "), m_CoverSheetStyleCombo,
                                              QStringLiteral("Set the number of folds in the cover sheet"),
                                              QStringLiteral("Style"));
    AddCheckBox(CoverSheetHasPic, QStringLiteral("ShowPhoto"), QString(), QString(), 200);
    AddAction(QStringLiteral("CoverSheet_TitleBoxProperties"), QStringLiteral("Title Settings..."), SidePanelButton,
              400);
    AddAction(QStringLiteral("CoverSheet_ReverseBoxProperties"), QStringLiteral("Reverse (Back Page) Settings..."),
              SidePanelButton, 400);
    AddAction(QStringLiteral("CoverSheet_FlapBoxProperties"), QStringLiteral("Inside Flap Settings..."),
              SidePanelButton, 400);
    AddAction(QStringLiteral("CoverSheet_PicBoxProperties"), QString(), SidePanelButton, 400);

    m_GenerationsCombo = new CCmnComboBox;
    m_GenerationsCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Each entry's data holds its generation count, 1 to 6, so UpdateControls can find the entry
    // by count with findData.
    for (int generations = 1; generations <= 6; ++generations)
        m_GenerationsCombo->addItem(QString::number(generations), generations);
    m_GenerationsLabel = AddLabelledCombo(QStringLiteral("Ancestor Generations: "), m_GenerationsCombo,
                                          QStringLiteral("Change the number of generations shown"),
                                          QStringLiteral("AncestorGenerations"));
    m_AncestorHighlightCombo = BioNewAncestorHighlightComboBox(nullptr);
    m_AncestorHighlightLabel = AddLabelledCombo(QStringLiteral("Ancestor Highlight: "), m_AncestorHighlightCombo,
                                                QStringLiteral("Highlight repeat or common ancestors"),
                                                QStringLiteral("AncestorHighlight"));
    AddAction(QStringLiteral("ThemedFormWithAncestryPanels_PanelProperties"),
              QStringLiteral("Ancestors Box Settings..."), SidePanelButton, 400);
    AddAction(QStringLiteral("ThemedFormWithAncestryPanels_CellDefaultProperties"),
              QStringLiteral("Ancestor Cell Settings - Defaults..."), SidePanelButton, 400);
    // Named for the largest chart until a form shows its own generations.
    AddAction(QStringLiteral("ThemedFormWithAncestryPanels_SpecificGensProperties"), QString(), SidePanelButton, 400);
    // One settings button is made per generation; UpdateControls shows only those below the form's
    // generation count.
    for (int generation = 0; generation < kGenerationCommands; ++generation)
        AddAction(GenOfGensRole(generation), QString(), SidePanelButton, 400);
    // Texts are set for the full count so every per-generation action has a text from the start.
    // Later calls with fewer generations rename only the actions below that count, and
    // UpdateControls hides the rest.
    UpdateGenerationTexts(kGenerationCommands);

    AddAction(QStringLiteral("Pedigree_NewRecord"), QString(), TopBarButton);
    AddAction(QStringLiteral("Pedigree_DeleteRecord"), QString(), TopBarButton);
    AddAction(QStringLiteral("Pedigree_CheckRecord"), QString(), MenuOnly);
    AddCheckBox(PedigreeHasTitle, QStringLiteral("ShowTitle"), QStringLiteral("Title"),
                QStringLiteral("Hide or show the pedigree Title Box"), 100);
    AddCheckBox(PedigreeHasDetails, QStringLiteral("ShowDetails"), QStringLiteral("Details"),
                QStringLiteral("Hide or show the pedigree Details Box"), 100);
    AddCheckBox(PedigreeHasPic, QStringLiteral("ShowPhoto"), QString(), QString(), 100);
    AddAction(QStringLiteral("Pedigree_TitleBoxProperties"), QStringLiteral("Title Settings..."), SidePanelButton,
              300);
    AddAction(QStringLiteral("Pedigree_DetailsBoxProperties"), QStringLiteral("Details Settings..."),
              SidePanelButton, 300);
    AddAction(QStringLiteral("Pedigree_PicBoxProperties"), QString(), SidePanelButton, 300);

    // The sire and dam terms are read once here. The trial mating's details check boxes and
    // details buttons keep these words, while UpdateTexts renews only the photo, new-record and
    // check texts.
    const QString sire = GetBioTerm(BioTermSire);
    const QString dam = GetBioTerm(BioTermDam);
    AddAction(QStringLiteral("TrialMating_NewSireRecord"), QString(), TopBarButton);
    AddAction(QStringLiteral("TrialMating_NewDamRecord"), QString(), TopBarButton);
    AddAction(QStringLiteral("TrialMating_CheckRecord"), QString(), MenuOnly);
    AddCheckBox(TrialMatingHasTitle, QStringLiteral("ShowTitle"), QStringLiteral("Title"),
                QStringLiteral("Hide or show the trial mating Title Box"), 100);
    AddCheckBox(TrialMatingHasSirePic, QStringLiteral("ShowPhoto"), QStringLiteral("%1 %2").arg(sire, photo),
                QStringLiteral("Hide or show the %1's %2")
                    .arg(GetBioTerm(BioTermSire, BioTermLowerCase), photo.toLower()),
                100);
    AddCheckBox(TrialMatingHasSireDetails, QStringLiteral("ShowDetails"), QStringLiteral("%1 Details").arg(sire),
                QStringLiteral("Hide or show the %1 Details Box").arg(sire), 100);
    AddCheckBox(
        TrialMatingHasDamPic, QStringLiteral("ShowPhoto"), QStringLiteral("%1 %2").arg(dam, photo),
        QStringLiteral("Hide or show the %1's %2").arg(GetBioTerm(BioTermDam, BioTermLowerCase), photo.toLower()), 100);
    AddCheckBox(TrialMatingHasDamDetails, QStringLiteral("ShowDetails"), QStringLiteral("%1 Details").arg(dam),
                QStringLiteral("Hide or show the %1 Details Box").arg(dam), 100);
    AddAction(QStringLiteral("TrialMating_TitleBoxProperties"), QStringLiteral("Title Settings..."), SidePanelButton,
              300);
    // UpdateTexts replaces this text with one ending in "Settings...".
    AddAction(QStringLiteral("TrialMating_SirePicBoxProperties"), QStringLiteral("%1 %2...").arg(sire, photo),
              SidePanelButton, 300);
    AddAction(QStringLiteral("TrialMating_SireDetailsBoxProperties"),
              QStringLiteral("%1 Details Settings...").arg(sire), SidePanelButton, 300);
    AddAction(QStringLiteral("TrialMating_DamPicBoxProperties"), QStringLiteral("%1 %2...").arg(dam, photo),
              SidePanelButton, 300);
    AddAction(QStringLiteral("TrialMating_DamDetailsBoxProperties"), QStringLiteral("%1 Details Settings...").arg(dam),
              SidePanelButton, 300);
}

void CBioRegFormSidePanel::UpdateControls(const CFormState &state)
{
    const bool design = state.m_Design;
    const bool hasReg = state.m_HasReg;
    QList<CCmnWidgetsState> states;
    // Each change is only recorded here and takes effect in the loop at the end.
    const auto addWidgets = [&states](QList<QWidget *> widgets, bool visible, bool enabled, qint32 checked = -1) {
        states << CCmnWidgetsState::OfWidgets(std::move(widgets), visible, enabled, checked);
    };
    const auto addActions = [this, &states](std::initializer_list<const char *> roles, bool enabled) {
        QList<QAction *> actions;
        for (const char *role : roles)
            actions << ActionByRole(QString::fromLatin1(role));
        states << CCmnWidgetsState::OfActions(actions, enabled);
    };
    const auto buttons = [this](std::initializer_list<const char *> roles) {
        QList<QWidget *> widgets;
        for (const char *role : roles)
            widgets << ButtonByRole(QString::fromLatin1(role));
        return widgets;
    };
    const auto shownButton = [&](const char *role, bool shown) { addWidgets(buttons({role}), shown, shown); };
    // The check box of a form not shown is hidden and gets -1 in place of a check state; a shown
    // one is checked from its form's flag.
    const auto checkBox = [&](ECheckBox which, bool current, bool flag) {
        addWidgets({m_CheckBoxes[which]}, current, true, current ? qint32(flag) : -1);
    };

    const QSharedPointer<CBioRegCoverSheetSettings> &coverSheetSettings = state.m_CoverSheet;
    const bool coverSheet = !coverSheetSettings.isNull();
    // The cover sheet's box settings buttons show only in design mode while a cover sheet is
    // shown.
    addWidgets(buttons({"CoverSheet_TitleBoxProperties", "CoverSheet_ReverseBoxProperties",
                        "CoverSheet_FlapBoxProperties", "CoverSheet_PicBoxProperties"}),
               coverSheet && design, coverSheet && design);
    addActions({"CoverSheet_NewRecord"}, coverSheet && hasReg);
    // Delete and Check need a subject record of 1 or more, while New needs only a register.
    addActions({"CoverSheet_DeleteRecord", "CoverSheet_CheckRecord"},
               coverSheet && hasReg && state.m_CoverSheetSubject >= 1);
    addWidgets({m_CoverSheetStyleLabel, m_CoverSheetStyleCombo}, coverSheet, true);
    checkBox(CoverSheetHasPic, coverSheet, coverSheet && coverSheetSettings->m_ShowPicture);
    // The style combo is set only when a cover sheet exists; otherwise it is hidden and keeps its
    // last index.
    if (coverSheet)
        CmnSetComboCurrentIndex(m_CoverSheetStyleCombo, coverSheetSettings->m_FoldStyle);

    const QSharedPointer<CBioRegThemedFormWithAncestryPanelsSettings> &ancestrySettings = state.m_Ancestry;
    const bool ancestry = !ancestrySettings.isNull();
    // Without ancestry settings the count is 0, so every per-generation button below is hidden.
    const qint32 generations = ancestry ? ancestrySettings->m_Generations : 0;
    addWidgets(buttons({"ThemedFormWithAncestryPanels_PanelProperties",
                        "ThemedFormWithAncestryPanels_CellDefaultProperties",
                        "ThemedFormWithAncestryPanels_SpecificGensProperties"}),
               ancestry && design, ancestry && design);
    for (int generation = 0; generation < kGenerationCommands; ++generation) {
        // For example, with 4 generations in design mode, buttons 0 to 3 show and the rest are
        // hidden.
        const bool shown = ancestry && design && generation < generations;
        addWidgets({m_Buttons.value(GenOfGensRole(generation))}, shown, shown);
    }
    addWidgets({m_GenerationsLabel, m_GenerationsCombo, m_AncestorHighlightLabel, m_AncestorHighlightCombo}, ancestry,
               true);
    if (ancestry) {
        const int index = m_GenerationsCombo->findData(generations);
        // A count that matches no entry shows the first entry (1) in the combo only; the settings
        // are not changed here.
        m_GenerationsCombo->setCurrentIndex(index >= 0 ? index : 0);
        CmnSetComboCurrentIndex(m_AncestorHighlightCombo, state.m_AncestorHighlight);
    }

    const QSharedPointer<CBioRegPedigreeSettings> &pedigreeSettings = state.m_Pedigree;
    const bool pedigree = !pedigreeSettings.isNull();
    // Each pedigree box's settings button shows only in design mode while that box is shown.
    shownButton("Pedigree_TitleBoxProperties", pedigree && design && pedigreeSettings->m_ShowTitleBox);
    shownButton("Pedigree_DetailsBoxProperties", pedigree && design && pedigreeSettings->m_ShowDetailsBox);
    shownButton("Pedigree_PicBoxProperties", pedigree && design && pedigreeSettings->m_ShowPictureBox);
    addActions({"Pedigree_NewRecord"}, pedigree && hasReg);
    addActions({"Pedigree_DeleteRecord", "Pedigree_CheckRecord"},
               pedigree && hasReg && state.m_PedigreeSubject >= 1);
    checkBox(PedigreeHasTitle, pedigree, pedigree && pedigreeSettings->m_ShowTitleBox);
    checkBox(PedigreeHasDetails, pedigree, pedigree && pedigreeSettings->m_ShowDetailsBox);
    checkBox(PedigreeHasPic, pedigree, pedigree && pedigreeSettings->m_ShowPictureBox);

    const QSharedPointer<CBioRegTrialMatingSettings> &trialMatingSettings = state.m_TrialMating;
    const bool trialMating = !trialMatingSettings.isNull();
    // Reads one flag through a member pointer and gives false when there are no trial mating
    // settings, so the trial mating lines need no separate null test.
    const auto flag = [&trialMatingSettings](bool CBioRegTrialMatingSettings::*member) {
        return trialMatingSettings && trialMatingSettings.data()->*member;
    };
    shownButton("TrialMating_TitleBoxProperties", design && flag(&CBioRegTrialMatingSettings::m_ShowTitleBox));
    shownButton("TrialMating_SirePicBoxProperties", design && flag(&CBioRegTrialMatingSettings::m_ShowSirePictureBox));
    shownButton("TrialMating_DamPicBoxProperties", design && flag(&CBioRegTrialMatingSettings::m_ShowDamPictureBox));
    shownButton("TrialMating_SireDetailsBoxProperties",
                design && flag(&CBioRegTrialMatingSettings::m_ShowSireDetailsBox));
    shownButton("TrialMating_DamDetailsBoxProperties",
                design && flag(&CBioRegTrialMatingSettings::m_ShowDamDetailsBox));
    // Unlike the other forms, the trial mating's Check needs no subject record, only a register
    // and a trial mating form.
    addActions({"TrialMating_NewSireRecord", "TrialMating_NewDamRecord", "TrialMating_CheckRecord"},
               trialMating && hasReg);
    checkBox(TrialMatingHasTitle, trialMating, flag(&CBioRegTrialMatingSettings::m_ShowTitleBox));
    checkBox(TrialMatingHasSirePic, trialMating, flag(&CBioRegTrialMatingSettings::m_ShowSirePictureBox));
    checkBox(TrialMatingHasDamPic, trialMating, flag(&CBioRegTrialMatingSettings::m_ShowDamPictureBox));
    checkBox(TrialMatingHasSireDetails, trialMating, flag(&CBioRegTrialMatingSettings::m_ShowSireDetailsBox));
    checkBox(TrialMatingHasDamDetails, trialMating, flag(&CBioRegTrialMatingSettings::m_ShowDamDetailsBox));

    // The changes are applied only after all are collected, in the order they were added.
    for (const CCmnWidgetsState &state : std::as_const(states))
        state.Apply();
}

void CBioRegFormSidePanel::UpdateTexts()
{
    const QString photo = QStringLiteral("Photo");
    const QString animal = GetBioTerm(BioTermAnimal);
    const QString animalLower = GetBioTerm(BioTermAnimal, BioTermLowerCase);
    const QString sire = GetBioTerm(BioTermSire);
    const QString sireLower = GetBioTerm(BioTermSire, BioTermLowerCase);
    const QString dam = GetBioTerm(BioTermDam);
    const QString damLower = GetBioTerm(BioTermDam, BioTermLowerCase);
    const QString newToolTip = QStringLiteral(
        "Add a new %1 (one that you have not previously added to your data file)");
    const QString deleteToolTip = QStringLiteral("Permanently delete the displayed %1 from your data file");

    // The cover sheet and the pedigree share the animal wording for their new, delete, check and
    // photo settings actions.
    for (const QString &kind : {QStringLiteral("CoverSheet"), QStringLiteral("Pedigree")}) {
        SetActionTexts(kind + QStringLiteral("_NewRecord"), QStringLiteral("New %1...").arg(animal),
                       newToolTip.arg(animalLower));
        SetActionTexts(kind + QStringLiteral("_DeleteRecord"), QStringLiteral("Delete %1...").arg(animal),
                       deleteToolTip.arg(animalLower));
        SetActionTexts(kind + QStringLiteral("_CheckRecord"), QStringLiteral("Check For Errors..."),
                       QStringLiteral("Check this %1 for data inconsistencies").arg(animalLower));
        // The empty tool tip leaves the photo settings action's tool tip as it was.
        SetActionTexts(kind + QStringLiteral("_PicBoxProperties"), QStringLiteral("%1 Settings...").arg(photo),
                       QString());
    }
    SetCheckBoxTexts(CoverSheetHasPic, QStringLiteral("%1's %2").arg(animal, photo),
                     QStringLiteral("Display the %1's %2 within the cover sheet").arg(animalLower, photo.toLower()));
    SetCheckBoxTexts(PedigreeHasPic, photo,
                     QStringLiteral("Display the %1's %2 within the pedigree").arg(animalLower, photo.toLower()));

    SetActionTexts(QStringLiteral("TrialMating_NewSireRecord"), QStringLiteral("New %1...").arg(sire),
                   newToolTip.arg(sireLower));
    SetActionTexts(QStringLiteral("TrialMating_NewDamRecord"), QStringLiteral("New %1...").arg(dam),
                   newToolTip.arg(damLower));
    SetActionTexts(QStringLiteral("TrialMating_CheckRecord"), QStringLiteral("Check For Errors..."),
                   QStringLiteral("Check the %1 and %2 for data inconsistencies").arg(sireLower, damLower));
    SetCheckBoxTexts(TrialMatingHasSirePic, QStringLiteral("%1's %2").arg(sire, photo),
                     QStringLiteral("Hide or show the %1's %2").arg(sireLower, photo.toLower()));
    SetActionTexts(QStringLiteral("TrialMating_SirePicBoxProperties"),
                   QStringLiteral("%1 %2 Settings...").arg(sire, photo), QString());
    SetCheckBoxTexts(TrialMatingHasDamPic, QStringLiteral("%1's %2").arg(dam, photo),
                     QStringLiteral("Hide or show the %1's %2").arg(damLower, photo.toLower()));
    SetActionTexts(QStringLiteral("TrialMating_DamPicBoxProperties"),
                   QStringLiteral("%1 %2 Settings...").arg(dam, photo), QString());
}

void CBioRegFormSidePanel::UpdateGenerationTexts(qint32 shownGenerations)
{
    // The count is clamped, so 0 becomes 1 and a count above kGenerationCommands becomes
    // kGenerationCommands. For example, 3 gives "Ancestor Cell Settings - 3G Specific..." and
    // "G1/3" to "G3/3" on the first three actions.
    const qint32 generations = std::clamp(shownGenerations, 1, kGenerationCommands);
    m_Actions.value(QStringLiteral("ThemedFormWithAncestryPanels_SpecificGensProperties"))
        ->setText(QStringLiteral("Ancestor Cell Settings - %1G Specific...").arg(generations));
    // Actions at or above the count keep their earlier texts.
    for (int generation = 0; generation < generations; ++generation)
        m_Actions.value(GenOfGensRole(generation))
            ->setText(
                QStringLiteral("Ancestor Cell Settings - G%1/%2 Specific...").arg(generation + 1).arg(generations));
}

QList<CCmnInterfaceToolBarEntry> CBioRegFormSidePanel::ToolBarEntries() const
{
    QList<CCmnInterfaceToolBarEntry> entries;
    const auto add = [this, &entries](const QString &kind, const QString &first, const QString &second, bool stretch) {
        // Each entry puts two buttons in one row with no margins; only the trial mating row ends
        // in a stretch.
        auto *layout = new QHBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        // These are the TopBarButton buttons from AddAction, which were never added to the side
        // panel.
        layout->addWidget(m_Buttons.value(first));
        layout->addWidget(m_Buttons.value(second));
        if (stretch)
            layout->addStretch();
        CCmnInterfaceToolBarEntry entry;
        entry.m_Kinds = {kind};
        entry.m_Widget = new CCmnWidget(layout);
        entries << entry;
    };
    add(kSidePanelCoverSheetKind, QStringLiteral("CoverSheet_NewRecord"), QStringLiteral("CoverSheet_DeleteRecord"),
        false);
    add(kSidePanelPedigreeKind, QStringLiteral("Pedigree_NewRecord"), QStringLiteral("Pedigree_DeleteRecord"), false);
    add(kSidePanelTrialMatingKind, QStringLiteral("TrialMating_NewSireRecord"),
        QStringLiteral("TrialMating_NewDamRecord"), true);
    return entries;
}

QList<CCmnInterfaceMenu> CBioRegFormSidePanel::Menus() const
{
    // Each form gets a menu named "Record" holding its three actions in the order listed.
    const auto menu = [this](const QString &kind, std::initializer_list<QString> roles) {
        CCmnInterfaceMenu record;
        record.m_Kinds = {kind};
        record.m_MenuName = QStringLiteral("Record");
        for (const QString &role : roles) {
            CCmnMenuEntry entry;
            // The menu holds the actions themselves, so the MenuOnly check commands are reached
            // only here.
            entry.m_Action = m_Actions.value(role);
            record.m_Entries << entry;
        }
        return record;
    };
    return {
        menu(kSidePanelCoverSheetKind, {QStringLiteral("CoverSheet_NewRecord"),
                                        QStringLiteral("CoverSheet_DeleteRecord"),
                                        QStringLiteral("CoverSheet_CheckRecord")}),
        menu(kSidePanelPedigreeKind, {QStringLiteral("Pedigree_NewRecord"), QStringLiteral("Pedigree_DeleteRecord"),
                                      QStringLiteral("Pedigree_CheckRecord")}),
        menu(kSidePanelTrialMatingKind, {QStringLiteral("TrialMating_NewSireRecord"),
                                         QStringLiteral("TrialMating_NewDamRecord"),
                                         QStringLiteral("TrialMating_CheckRecord")}),
    };
}

void CBioRegFormSidePanel::SetActionTexts(const QString &role, const QString &text, const QString &toolTip)
{
    // The words come from the user's terminology: shown as typed, never as a
    // mnemonic or markup.
    QAction *action = m_Actions.value(role);
    // The text is always replaced, even when the tool tip is left alone.
    action->setText(CmnMnemonicSafe(text));
    // An empty tool tip leaves both the action's and the button's tool tips unchanged.
    if (toolTip.isEmpty())
        return;
    action->setToolTip(PlainToolTip(toolTip));
    // Only roles that have a button also update the button's tool tip; MenuOnly roles have none.
    if (CCmnPushButton *button = m_Buttons.value(role))
        button->setToolTip(PlainToolTip(toolTip));
}

void CBioRegFormSidePanel::SetCheckBoxTexts(ECheckBox which, const QString &text, const QString &toolTip)
{
    // The check box must already exist, so this runs only after CreateControls.
    m_CheckBoxes[which]->setText(CmnMnemonicSafe(text));
    m_CheckBoxes[which]->setToolTip(PlainToolTip(toolTip));
}
