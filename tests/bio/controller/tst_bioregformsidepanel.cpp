/*
 * Tests the form side panel on its own and inside a view. Each test builds the panel through
 * CSidePanelFixture and must call CreateControls before looking up any control. The tests check
 * that every check box, combo, generation command and record command exists, and that each
 * command's object name equals its role. They check that UpdateControls shows and enables controls
 * from the CFormState it is given, and that UpdateGenerationTexts limits its numbering to the
 * generation commands. They also check that Menus and ToolBarEntries give one entry per form kind.
 * The fixture's two callbacks collect help names and side-panel items so the tests can count them.
 */
#include "bioregformsidepanel.h"

#include "bioregcoversheetsettings.h"
#include "bioregpedigreesettings.h"
#include "bioregthemedforminterface.h"
#include "bioregthemedformwithancestrypanelssettings.h"
#include "bioregtrialmatingsettings.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmninterfacemenu.h"
#include "cmninterfacetoolbarentry.h"
#include "cmnpushbutton.h"
#include "cmnsidepanelitem.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>
#include <QTest>

#include <memory>

// The side panel built with a real view as the owner of its actions; the view's
// own controls are looked at only where a test says so.
class CSidePanelFixture
{
public:
    // Members are built in declaration order, so m_Receiver, m_HelpNames and m_Items already exist
    // when m_Panel is built and its callbacks can run. Members are destroyed in reverse order, so
    // the panel goes before the receiver it was given.
    CSidePanelFixture()
        : m_Receiver(std::make_unique<CBioRegThemedFormInterface>(QString(), nullptr)),
          m_Panel(m_Receiver.get(), nullptr, [this](QWidget *, const QString &name) { m_HelpNames << name; },
                  [this](const CCmnSidePanelItem &item) { m_Items << item; })
    {
    }

    // The view passed to the panel as owner of its actions; this panel is separate from the view's
    // own BioSidePanel.
    std::unique_ptr<CBioRegThemedFormInterface> m_Receiver;
    // One entry per help callback, in call order; duplicates are kept.
    QStringList m_HelpNames;
    // One entry per item callback; everyControlReachesItsSlot checks the total count.
    QList<CCmnSidePanelItem> m_Items;
    // Must stay the last member so the members its lambdas write to outlive it.
    CBioRegFormSidePanel m_Panel;
};

class TestBioRegFormSidePanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyControlReachesItsSlot();
    void viewConnectsEveryControl();
    void shownControlsFollowTheForm_data();
    void shownControlsFollowTheForm();
    void generationTextsStayWithinTheCommands_data();
    void generationTextsStayWithinTheCommands();
    void recordCommandsArePerKind();
};

void TestBioRegFormSidePanel::everyControlReachesItsSlot()
{
    // A misspelt slot name is only a warning at run time.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No such (slot|signal)")));
    CSidePanelFixture fixture;
    // Built after the warning filter is installed, so any connection warning raised while the
    // controls are built fails the test.
    fixture.m_Panel.CreateControls();
    // Walks every check box enum value from 0 to CheckBoxCount - 1; each must be non-null.
    for (int which = 0; which < CBioRegFormSidePanel::CheckBoxCount; ++which)
        QVERIFY(fixture.m_Panel.CheckBox(CBioRegFormSidePanel::ECheckBox(which)));
    QVERIFY(fixture.m_Panel.CoverSheetStyleCombo());
    QVERIFY(fixture.m_Panel.GenerationsCombo());
    QVERIFY(fixture.m_Panel.AncestorHighlightCombo());
    for (int generation = 0; generation < CBioRegFormSidePanel::kGenerationCommands; ++generation) {
        const QString role = CBioRegFormSidePanel::GenOfGensRole(generation);
        QVERIFY2(fixture.m_Panel.ActionByRole(role), qPrintable(role));
        // The object name must equal the role, because viewConnectsEveryControl maps the view's
        // child actions back to roles by object name.
        QCOMPARE(fixture.m_Panel.ActionByRole(role)->objectName(), role);
    }
    // Record commands have no side-panel button; check them from the menu only.
    QVERIFY(fixture.m_Panel.ActionByRole(QStringLiteral("Pedigree_CheckRecord")));
    QVERIFY(!fixture.m_Panel.ButtonByRole(QStringLiteral("Pedigree_CheckRecord")));
    QVERIFY(fixture.m_Panel.ButtonByRole(QStringLiteral("Pedigree_NewRecord")));
    // An unknown role gives null, not some default action.
    QVERIFY(!fixture.m_Panel.ActionByRole(QStringLiteral("Pedigree_NoSuchRecord")));
    // The generation commands share one help text, without their number.
    QVERIFY(fixture.m_HelpNames.contains(QStringLiteral("SpecificGenOfGensProperties")));
    // With generation index 0, a per-command help name would end in "0"; only the shared name may
    // appear.
    QVERIFY(!fixture.m_HelpNames.contains(QStringLiteral("SpecificGenOfGensProperties0")));
    // The check boxes, the three combos and the 21 box settings buttons.
    QCOMPARE(fixture.m_Items.size(), int(CBioRegFormSidePanel::CheckBoxCount) + 3 + 21);
}

void TestBioRegFormSidePanel::viewConnectsEveryControl()
{
    // The view's own panel: a control it forgets to connect does nothing. A
    // disconnection succeeds only where there was a connection.
    const CBioRegThemedFormInterface view(QString(), nullptr);
    // Index by index, so a failure message names the check box that had no connection.
    for (int which = 0; which < CBioRegFormSidePanel::CheckBoxCount; ++which)
        QVERIFY2(QObject::disconnect(view.BioSidePanel().CheckBox(CBioRegFormSidePanel::ECheckBox(which)),
                                     &QCheckBox::stateChanged, nullptr, nullptr),
                 qPrintable(QString::number(which)));
    // The casts give the braced list a single element type, which the range-for over an
    // initializer list needs.
    for (QComboBox *combo : {static_cast<QComboBox *>(view.BioSidePanel().CoverSheetStyleCombo()),
                             static_cast<QComboBox *>(view.BioSidePanel().GenerationsCombo()),
                             static_cast<QComboBox *>(view.BioSidePanel().AncestorHighlightCombo())})
        QVERIFY(QObject::disconnect(combo, &QComboBox::currentIndexChanged, nullptr, nullptr));
    // Without a parent widget the view holds the panel's actions.
    int actions = 0;
    // findChildren also returns actions that are not the panel's; the check below skips any action
    // the panel does not map back to itself by role.
    for (QAction *action : view.findChildren<QAction *>()) {
        if (view.BioSidePanel().ActionByRole(action->objectName()) != action)
            continue;
        ++actions;
        QVERIFY2(QObject::disconnect(action, &QAction::triggered, nullptr, nullptr), qPrintable(action->objectName()));
    }
    // The nine record commands and the 21 box settings commands.
    QCOMPARE(actions, 9 + 21);
}

// Only the pedigree form has rows both with and without design mode.
void TestBioRegFormSidePanel::shownControlsFollowTheForm_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("design");
    QTest::newRow("cover sheet, design") << QStringLiteral("cover sheet") << true;
    QTest::newRow("pedigree, design") << QStringLiteral("pedigree") << true;
    QTest::newRow("pedigree, no design") << QStringLiteral("pedigree") << false;
    QTest::newRow("trial mating, design") << QStringLiteral("trial mating") << true;
}

void TestBioRegFormSidePanel::shownControlsFollowTheForm()
{
    QFETCH(QString, form);
    QFETCH(bool, design);
    CSidePanelFixture fixture;
    fixture.m_Panel.CreateControls();
    // m_HasReg is true in every row; only the row's own form gets settings, so the other forms'
    // controls must end up hidden.
    CBioRegFormSidePanel::CFormState state;
    state.m_Design = design;
    state.m_HasReg = true;
    const bool coverSheet = form == QLatin1String("cover sheet");
    const bool pedigree = form == QLatin1String("pedigree");
    const bool trialMating = form == QLatin1String("trial mating");
    if (coverSheet)
        state.m_CoverSheet = QSharedPointer<CBioRegCoverSheetSettings>::create();
    if (pedigree) {
        state.m_Pedigree = QSharedPointer<CBioRegPedigreeSettings>::create();
        state.m_Pedigree->m_ShowTitleBox = true;
        // Details box off, so its settings button stays hidden even in design mode.
        state.m_Pedigree->m_ShowDetailsBox = false;
        // With 3 generations, generation buttons 0, 1 and 2 show in design mode and buttons 3
        // onwards stay hidden.
        state.m_Pedigree->m_Generations = 3;
        // The ancestry settings are the same shared object as the pedigree settings.
        state.m_Ancestry = state.m_Pedigree;
    }
    if (trialMating)
        state.m_TrialMating = QSharedPointer<CBioRegTrialMatingSettings>::create();
    fixture.m_Panel.UpdateControls(state);

    const CBioRegFormSidePanel &panel = fixture.m_Panel;
    QCOMPARE(!panel.CheckBox(CBioRegFormSidePanel::CoverSheetHasPic)->isHidden(), coverSheet);
    QCOMPARE(!panel.CheckBox(CBioRegFormSidePanel::PedigreeHasTitle)->isHidden(), pedigree);
    QCOMPARE(!panel.CheckBox(CBioRegFormSidePanel::TrialMatingHasTitle)->isHidden(), trialMating);
    // Checked only in the pedigree rows, following m_ShowTitleBox; unchecked for the other forms.
    QCOMPARE(panel.CheckBox(CBioRegFormSidePanel::PedigreeHasTitle)->isChecked(), pedigree);
    QCOMPARE(!panel.CoverSheetStyleCombo()->isHidden(), coverSheet);
    QCOMPARE(!panel.GenerationsCombo()->isHidden(), pedigree);
    // A box's settings button only while the box is shown, in design mode.
    QCOMPARE(!panel.ButtonByRole(QStringLiteral("Pedigree_TitleBoxProperties"))->isHidden(), pedigree && design);
    QCOMPARE(!panel.ButtonByRole(QStringLiteral("Pedigree_DetailsBoxProperties"))->isHidden(), false);
    // One generation command per generation shown.
    for (int generation = 0; generation < CBioRegFormSidePanel::kGenerationCommands; ++generation)
        QCOMPARE(!panel.ButtonByRole(CBioRegFormSidePanel::GenOfGensRole(generation))->isHidden(),
                 pedigree && design && generation < 3);
    // Deleting needs an animal on the form.
    QCOMPARE(panel.ActionByRole(QStringLiteral("Pedigree_NewRecord"))->isEnabled(), pedigree);
    // No subject is set yet, so deleting stays disabled.
    QCOMPARE(panel.ActionByRole(QStringLiteral("Pedigree_DeleteRecord"))->isEnabled(), false);
    if (pedigree) {
        // A second UpdateControls on the same panel, now with subject 4, enables deleting.
        state.m_PedigreeSubject = 4;
        fixture.m_Panel.UpdateControls(state);
        QVERIFY(panel.ActionByRole(QStringLiteral("Pedigree_DeleteRecord"))->isEnabled());
    }
}

void TestBioRegFormSidePanel::generationTextsStayWithinTheCommands_data()
{
    QTest::addColumn<int>("generations");
    QTest::addColumn<int>("named");
    // The named count is held between 1 and the number of commands: 0 gives 1, and 40 gives 6.
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("all") << 6 << 6;
    QTest::newRow("more than the commands") << 40 << 6;
}

void TestBioRegFormSidePanel::generationTextsStayWithinTheCommands()
{
    QFETCH(int, generations);
    QFETCH(int, named);
    CSidePanelFixture fixture;
    fixture.m_Panel.CreateControls();
    fixture.m_Panel.UpdateGenerationTexts(generations);
    // The summary command names the clamped count, e.g. 0 generations reads "1G".
    QCOMPARE(
        fixture.m_Panel.ActionByRole(QStringLiteral("ThemedFormWithAncestryPanels_SpecificGensProperties"))->text(),
        QStringLiteral("Ancestor Cell Settings - %1G Specific...").arg(named));
    for (int generation = 0; generation < CBioRegFormSidePanel::kGenerationCommands; ++generation) {
        const QString text = fixture.m_Panel.ActionByRole(CBioRegFormSidePanel::GenOfGensRole(generation))->text();
        // For 3 generations, commands 0 to 2 read G1/3 to G3/3, and commands 3 to 5 read G4/6 to
        // G6/6.
        if (generation < named)
            QCOMPARE(text,
                     QStringLiteral("Ancestor Cell Settings - G%1/%2 Specific...").arg(generation + 1).arg(named));
        else // Hidden beyond the chart, they keep the largest chart's names from the start.
            QCOMPARE(text, QStringLiteral("Ancestor Cell Settings - G%1/6 Specific...").arg(generation + 1));
    }
}

void TestBioRegFormSidePanel::recordCommandsArePerKind()
{
    CSidePanelFixture fixture;
    fixture.m_Panel.CreateControls();
    // Expected in the order cover sheet, pedigree, trial mating, each with three actions; 3 times
    // 3 gives the nine record commands counted in viewConnectsEveryControl.
    const QList<CCmnInterfaceMenu> menus = fixture.m_Panel.Menus();
    QCOMPARE(menus.size(), 3);
    const QStringList kinds{QStringLiteral("COVERSHEET"), QStringLiteral("PEDIGREE"), QStringLiteral("TRIALMATING")};
    for (int i = 0; i < menus.size(); ++i) {
        QCOMPARE(menus.at(i).m_Kinds, QSet<QString>{kinds.at(i)});
        QCOMPARE(menus.at(i).m_Entries.size(), 3);
        for (const CCmnMenuEntry &entry : menus.at(i).m_Entries)
            QVERIFY(entry.m_Action);
    }
    const QList<CCmnInterfaceToolBarEntry> entries = fixture.m_Panel.ToolBarEntries();
    QCOMPARE(entries.size(), 3);
    for (int i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries.at(i).m_Kinds, QSet<QString>{kinds.at(i)});
        QVERIFY(entries.at(i).m_Widget);
    }
    // The test deletes the three tool bar widgets itself once it has checked them.
    qDeleteAll(QList<QWidget *>{entries.at(0).m_Widget, entries.at(1).m_Widget, entries.at(2).m_Widget});
}

// The moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(TestBioRegFormSidePanel)
#include "tst_bioregformsidepanel.moc"
