/*
 * Qt Test suite that drives the side panel of the bio register's themed form view through its
 * widgets, actions and commands, then checks the settings, remembered (sticky) state, rebuilt
 * forms, windows and message boxes that result. Each test builds a CFixture with a number of
 * animals, shows one form kind, acts on the panel and compares outcomes. CTestDialogRunnerScope
 * intercepts dialogs and CTestMessageBoxScope records message boxes, so nothing waits for a user.
 * initTestCase sets up the framework and system settings once per run, init gives each test a
 * fresh settings scope and terminology, and cleanup drops that scope.
 */
#include "bioregthemedforminterface.h"

#include "bioformviewtesting.h"
#include "bioregcheckdialog.h"
#include "bioregcoversheetsettings.h"
#include "bioregancestrypanel.h"
#include "bioregcoversheetstickystate.h"
#include "bioregpedigree.h"
#include "bioregpedigreesettings.h"
#include "bioregpedigreestickystate.h"
#include "bioregrecord.h"
#include "bioregrecordgeneraltab.h"
#include "bioregrecordtabdialog.h"
#include "bioregtrialmating.h"
#include "bioregtrialmatingsettings.h"
#include "bioregtrialmatingstickystate.h"
#include "bioterminology.h"
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmnframework.h"
#include "cmnlabel.h"
#include "cmnlineedit.h"
#include "cmnmessagesdialog.h"
#include "cmnpushbutton.h"
#include "cmnradiobutton.h"
#include "cmnregindexlistmodel.h"
#include "cmnregindexlistpanel.h"
#include "cmnsystemsettings.h"
#include "testdialogrunnerscope.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"

#include <QAction>
#include <QListView>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocumentFragment>

#include <memory>

namespace {

// Short aliases for the three form kind names, used both with fixture.Show and as values in the
// data rows.
const QString kCoverSheet = kBioFormViewCoverSheet;
const QString kPedigree = kBioFormViewPedigree;
const QString kTrialMating = kBioFormViewTrialMating;
using CFixture = CBioFormViewFixture;
using V = CBioRegThemedFormInterface;
using P = CBioRegFormSidePanel;

// Selects the record's row as a click would.
void UserSelects(CCmnRegIndexListPanel &list, int recordId)
{
    // Scans the rows in order for the record id; selecting through the selection model raises the
    // same selection signals a click would, so the panel's slots react, and ClearAndSelect leaves
    // only that row selected.
    for (int row = 0; row < list.Model()->rowCount(); ++row) {
        if (list.Model()->RecordIdAtRow(row) == recordId) {
            list.View()->selectionModel()->select(list.Model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
    // QFAIL marks the current test failed and returns from this helper only.
    QFAIL("no such row");
}

QString TextAsShown(const QString &text)
{
    // Message text may be HTML, so it is flattened to what the box displays; for example, an
    // escaped "&amp;" is compared as "&". Text that Qt does not take for rich text passes through
    // unchanged.
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// The show flag each check box switches.
bool Flag(const V &view, P::ECheckBox which)
{
    // Maps each check box to the settings flag it is expected to toggle, across all three form
    // kinds; the CheckBoxCount sentinel is listed so the switch covers every enumerator, and it
    // yields false.
    switch (which) {
    case P::CoverSheetHasPic:
        return view.Kinds().CoverSheetSettings()->m_ShowPicture;
    case P::PedigreeHasTitle:
        return view.Kinds().PedigreeSettings()->m_ShowTitleBox;
    case P::PedigreeHasDetails:
        return view.Kinds().PedigreeSettings()->m_ShowDetailsBox;
    case P::PedigreeHasPic:
        return view.Kinds().PedigreeSettings()->m_ShowPictureBox;
    case P::TrialMatingHasTitle:
        return view.Kinds().TrialMatingSettings()->m_ShowTitleBox;
    case P::TrialMatingHasSirePic:
        return view.Kinds().TrialMatingSettings()->m_ShowSirePictureBox;
    case P::TrialMatingHasSireDetails:
        return view.Kinds().TrialMatingSettings()->m_ShowSireDetailsBox;
    case P::TrialMatingHasDamPic:
        return view.Kinds().TrialMatingSettings()->m_ShowDamPictureBox;
    case P::TrialMatingHasDamDetails:
        return view.Kinds().TrialMatingSettings()->m_ShowDamDetailsBox;
    case P::CheckBoxCount:
        break;
    }
    return false;
}

} // namespace

// QTest runs the private slots in declared order, calling init before and cleanup after each one;
// each _data slot supplies the rows for the test of the same name.
class TestBioRegSidePanelSlots : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void listsCountTheirAnimals();
    void selectingADamMakesHerTheTrialDam();
    void findBoxMovesThePedigree();
    void doubleClickOpensTheSelectedRecord_data();
    void doubleClickOpensTheSelectedRecord();
    void generationsChoice();
    void untickingTitleRebuildsWithoutIt();
    void eachCheckBoxSwitchesItsOwnBox_data();
    void eachCheckBoxSwitchesItsOwnBox();
    void styleAndHighlightChoices();
    void highlightChoiceMarksTheChartInPlace();
    void slotsNeedTheirFormAndNoBlock();
    void newAnimalIsPresetAndRemembered_data();
    void newAnimalIsPresetAndRemembered();
    void deleteAsksAboutTheSubjectByName();
    void checkReportsWhatItFound_data();
    void checkReportsWhatItFound();

private:
    // Holds one CTestSettingsScope for the length of a single test; cleanup destroys it before the
    // next init creates a new one.
    std::unique_ptr<CTestSettingsScope> m_Settings;
};

void TestBioRegSidePanelSlots::initTestCase()
{
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta Pedigree"));
    // The framework is initialised once, from a descriptor carrying the product name, before any
    // fixture is built.
    CmnInitFramework(descriptor);
    CmnCreateSystemSettings();
}

void TestBioRegSidePanelSlots::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    // Terminology is created afresh for each test, after that test's settings scope exists.
    BioCreateTerminology();
}

void TestBioRegSidePanelSlots::cleanup()
{
    m_Settings.reset();
}

void TestBioRegSidePanelSlots::listsCountTheirAnimals()
{
    // The expected labels show that five fixture animals split into 3 sires and 2 dams; adding one
    // more of sex 2 must give "6 animals" and "3 dams", read from the cover sheet list, so every
    // list's count label follows the register.
    CFixture fixture(5);
    V *view = fixture.View();
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).CountLabel()->text(),
             QStringLiteral("5 animals"));
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::SiresList).CountLabel()->text(),
             QStringLiteral("3 sires"));
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::DamsList).CountLabel()->text(),
             QStringLiteral("2 dams"));
    AddAnimal(*fixture.m_Reg, QStringLiteral("Newcomer"), 2);
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::CoverSheetList).CountLabel()->text(),
             QStringLiteral("6 animals"));
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::DamsList).CountLabel()->text(),
             QStringLiteral("3 dams"));
}

void TestBioRegSidePanelSlots::selectingADamMakesHerTheTrialDam()
{
    CFixture fixture(6);
    V *view = fixture.View();
    fixture.Show(kTrialMating);
    // The sire is read before the dam is picked, to prove that selecting in the dams list changes
    // only the dam.
    const qint32 sire = view->Kinds().TrialMatingStickyState()->m_SireRecNo;
    UserSelects(view->RecordLists().Panel(CBioRegFormRecordLists::DamsList), 6);
    QCOMPARE(view->Kinds().TrialMatingStickyState()->m_DamRecNo, 6);
    QCOMPARE(view->Kinds().TrialMatingStickyState()->m_SireRecNo, sire);
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::DamsList).GetCurrentRecordId(), 6);
}

void TestBioRegSidePanelSlots::findBoxMovesThePedigree()
{
    CFixture fixture;
    CBioReg &reg = *fixture.m_Reg;
    // The find box picks the first animal matching the typed prefix: "ce" finds Cedar despite the
    // case, and "Br" matches both Bramble and Brown but must land on Bramble, which comes first by
    // name and by record number.
    AddAnimal(reg, QStringLiteral("Abbot"), 1);
    const int bramble = AddAnimal(reg, QStringLiteral("Bramble"), 2);
    AddAnimal(reg, QStringLiteral("Brown"), 1);
    const int cedar = AddAnimal(reg, QStringLiteral("Cedar"), 1);
    V *view = fixture.View();
    fixture.Show(kPedigree);
    view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).FindBox()->setText(QStringLiteral("ce"));
    QCOMPARE(view->Kinds().PedigreeStickyState()->m_SubjectRecNo, cedar);
    view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).FindBox()->setText(QStringLiteral("Br"));
    QCOMPARE(view->Kinds().PedigreeStickyState()->m_SubjectRecNo, bramble);
    // The rebuilt pedigree form shows the new subject too, not only the remembered state.
    QCOMPARE(view->Kinds().Pedigree()->SubjectRecNo(), bramble);
    view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).FindBox()->clear();
    // Clearing the find box leaves the subject and the list's current record where the last search
    // put them.
    QCOMPARE(view->Kinds().PedigreeStickyState()->m_SubjectRecNo, bramble);
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).GetCurrentRecordId(), bramble);
}

void TestBioRegSidePanelSlots::doubleClickOpensTheSelectedRecord_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("dams");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("title");
    // A selected value of 0 means the selection is cleared, and an empty title means no window may
    // open.
    QTest::newRow("nothing selected") << kTrialMating << true << 0 << QString();
    QTest::newRow("dam") << kTrialMating << true << 4 << QStringLiteral("Dam Details");
    QTest::newRow("sire") << kTrialMating << false << 5 << QStringLiteral("Sire Details");
    QTest::newRow("pedigree") << kPedigree << false << 3 << QStringLiteral("Animal Details");
}

// The selected row counts, not the clicked index; the record window is cancelled.
void TestBioRegSidePanelSlots::doubleClickOpensTheSelectedRecord()
{
    QFETCH(QString, kind);
    QFETCH(bool, dams);
    QFETCH(int, selected);
    QFETCH(QString, title);
    CFixture fixture(6);
    V *view = fixture.View();
    fixture.Show(kind);
    // The pedigree kind uses its own list; trial mating rows use the dams or sires list, depending
    // on the dams column.
    CCmnRegIndexListPanel &list = kind == kPedigree ? view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList)
                                  : dams            ? view->RecordLists().Panel(CBioRegFormRecordLists::DamsList)
                                                    : view->RecordLists().Panel(CBioRegFormRecordLists::SiresList);
    if (selected) {
        UserSelects(list, selected);
    } else {
        // Quietly, or the list would take the remembered record back.
        const CCmnSlotBlocker blocker(view);
        list.View()->selectionModel()->clearSelection();
    }
    // The dam is read before the double-click, so the check can show that a sire double-click or
    // an empty selection leaves her unchanged.
    const qint32 damBefore = view->Kinds().TrialMatingStickyState()->m_DamRecNo;
    CTestDialogRunnerScope windows;
    // Row 0 is always the clicked index; in the "dam" row, record 4 is selected, so "Dam Details"
    // must still open for record 4.
    emit list.View()->doubleClicked(list.Model()->index(0, 0));
    QCOMPARE(windows.Titles(), title.isEmpty() ? QStringList() : QStringList{title});
    if (kind == kTrialMating)
        QCOMPARE(view->Kinds().TrialMatingStickyState()->m_DamRecNo, dams && selected ? selected : damBefore);
}

void TestBioRegSidePanelSlots::generationsChoice()
{
    CFixture fixture(3);
    V *view = fixture.View();
    // Set before showing, so the generations combo starts on the item whose data is 4.
    view->Kinds().PedigreeSettings()->m_Generations = 4;
    fixture.Show(kPedigree);
    // Design mode is turned on first; the later check expects a generation-specific properties
    // button to be visible.
    view->SidePanel().DesignModeCheckBox()->setChecked(true);
    QSignalSpy modified(view, &CCmnThemedFormInterface::SettingsModified);
    const auto form = view->Kinds().Pedigree();
    // The item already shown, as a re-chosen item reaches the slot.
    view->Options().SetGenerations(view->BioSidePanel().GenerationsCombo()->findData(4));
    // Choosing the item already shown must neither emit SettingsModified nor replace the pedigree
    // form object.
    QCOMPARE(modified.count(), 0);
    QCOMPARE(view->Kinds().Pedigree(), form);

    // Picking the item for 6 emits exactly once, stores 6 and builds a new form.
    view->BioSidePanel().GenerationsCombo()->setCurrentIndex(view->BioSidePanel().GenerationsCombo()->findData(6));
    QCOMPARE(modified.count(), 1);
    QCOMPARE(view->Kinds().PedigreeSettings()->m_Generations, 6);
    QVERIFY(view->Kinds().Pedigree() != form);
    QVERIFY(!view->BioSidePanel()
                 .ButtonByRole(QStringLiteral("ThemedFormWithAncestryPanels_SpecificGenOfGensProperties5"))
                 ->isHidden());
    // An index without an item gives one generation.
    view->Options().SetGenerations(-1);
    // An index of -1 stores 1, and the combo is moved to show "1".
    QCOMPARE(view->Kinds().PedigreeSettings()->m_Generations, 1);
    QCOMPARE(view->BioSidePanel().GenerationsCombo()->currentText(), QStringLiteral("1"));
}

void TestBioRegSidePanelSlots::untickingTitleRebuildsWithoutIt()
{
    CFixture fixture(3);
    V *view = fixture.View();
    fixture.Show(kPedigree);
    // A nonzero TitleBoxId means the chart has a title box; zero means it was built without one.
    QVERIFY(view->Kinds().Pedigree()->TitleBoxId() != 0);
    QSignalSpy modified(view, &CCmnThemedFormInterface::SettingsModified);
    view->BioSidePanel().CheckBox(P::PedigreeHasTitle)->setChecked(false);
    QCOMPARE(modified.count(), 1);
    QVERIFY(!view->Kinds().PedigreeSettings()->m_ShowTitleBox);
    QCOMPARE(view->Kinds().Pedigree()->TitleBoxId(), 0);
    view->BioSidePanel().CheckBox(P::PedigreeHasTitle)->setChecked(true);
    // Each toggle counts as one modification, so ticking it back brings the count to 2 and
    // restores the box.
    QCOMPARE(modified.count(), 2);
    QVERIFY(view->Kinds().Pedigree()->TitleBoxId() != 0);
}

void TestBioRegSidePanelSlots::eachCheckBoxSwitchesItsOwnBox_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("which");
    // Every check box except PedigreeHasTitle, which untickingTitleRebuildsWithoutIt covers.
    QTest::newRow("cover photo") << kCoverSheet << int(P::CoverSheetHasPic);
    QTest::newRow("pedigree details") << kPedigree << int(P::PedigreeHasDetails);
    QTest::newRow("pedigree photo") << kPedigree << int(P::PedigreeHasPic);
    QTest::newRow("trial title") << kTrialMating << int(P::TrialMatingHasTitle);
    QTest::newRow("sire photo") << kTrialMating << int(P::TrialMatingHasSirePic);
    QTest::newRow("sire details") << kTrialMating << int(P::TrialMatingHasSireDetails);
    QTest::newRow("dam photo") << kTrialMating << int(P::TrialMatingHasDamPic);
    QTest::newRow("dam details") << kTrialMating << int(P::TrialMatingHasDamDetails);
}

void TestBioRegSidePanelSlots::eachCheckBoxSwitchesItsOwnBox()
{
    QFETCH(QString, kind);
    QFETCH(int, which);
    CFixture fixture(3);
    V *view = fixture.View();
    fixture.Show(kind);
    // Snapshot of every flag that Flag can read, taken before the click.
    QList<bool> before;
    for (int box = 0; box < P::CheckBoxCount; ++box)
        before << Flag(*view, P::ECheckBox(box));
    QSignalSpy modified(view, &CCmnThemedFormInterface::SettingsModified);
    // click() toggles the box from its current state, so the same test works whatever the flag
    // started as.
    view->BioSidePanel().CheckBox(P::ECheckBox(which))->click();
    QCOMPARE(modified.count(), 1);
    for (int box = 0; box < P::CheckBoxCount; ++box)
        QCOMPARE(Flag(*view, P::ECheckBox(box)), box == which ? !before.at(box) : before.at(box));
    QCOMPARE(view->BioSidePanel().CheckBox(P::ECheckBox(which))->isChecked(), !before.at(which));
}

void TestBioRegSidePanelSlots::styleAndHighlightChoices()
{
    CFixture fixture(3);
    V *view = fixture.View();
    // The spy exists before Show, so a final count of 1 also proves that showing the cover sheet
    // emits nothing.
    QSignalSpy modified(view, &CCmnThemedFormInterface::SettingsModified);
    fixture.Show(kCoverSheet);
    // QComboBox reports only real changes, so the single modification means the combo did not
    // start on index 0; the chosen index is stored as the fold style.
    view->BioSidePanel().CoverSheetStyleCombo()->setCurrentIndex(0);
    QCOMPARE(view->Kinds().CoverSheetSettings()->m_FoldStyle, 0);
    QCOMPARE(modified.count(), 1);

    fixture.Show(kTrialMating);
    const auto form = view->Kinds().TrialMating();
    view->BioSidePanel().AncestorHighlightCombo()->setCurrentIndex(2);
    // The highlight mode is remembered per form kind: trial mating takes 2 while the pedigree's
    // mode stays 0.
    QCOMPARE(view->Kinds().TrialMatingStickyState()->m_HighlightMode, 2);
    QCOMPARE(view->Kinds().PedigreeStickyState()->m_HighlightMode, 0);
    // A remembered state, not a setting: refreshed in place, nothing to save.
    QCOMPARE(modified.count(), 1);
    QCOMPARE(view->Kinds().TrialMating(), form);
    const QList<qint32> ids{BioAncestorHighlightChangeId(), BioPedigreeSubjectChangeId(),
                            BioCoverSheetSubjectChangeId(), BioTrialMatingParentChangeId(1),
                            BioTrialMatingParentChangeId(2)};
    // The five change ids must all differ, so a set built from them must hold 5 entries.
    QCOMPARE(QSet<qint32>(ids.begin(), ids.end()).size(), 5);
}

void TestBioRegSidePanelSlots::highlightChoiceMarksTheChartInPlace()
{
    // Rex sires both of Puppy's parents: he appears twice in Puppy's chart.
    CFixture fixture;
    // AddAnimal takes the name, the sex and then the parents; Son and Daughter both have Rex as
    // sire, and Puppy has Son and Daughter as parents.
    const int rex = AddAnimal(*fixture.m_Reg, QStringLiteral("Rex"), 1);
    const int son = AddAnimal(*fixture.m_Reg, QStringLiteral("Son"), 1, rex);
    const int daughter = AddAnimal(*fixture.m_Reg, QStringLiteral("Daughter"), 2, rex);
    // The subject is stored before Show, so the chart is built for Puppy.
    fixture.View()->Kinds().PedigreeStickyState()->m_SubjectRecNo =
        AddAnimal(*fixture.m_Reg, QStringLiteral("Puppy"), 1, son, daughter);
    fixture.Show(kPedigree);
    V *view = fixture.View();
    const auto form = view->Kinds().Pedigree();
    // The first ancestry panel is kept by reference; that stays valid because the highlight
    // changes must not rebuild the form.
    const CBioRegAncestryPanel &panel = *form->Panels().first().m_Panel;
    QCOMPARE(panel.HighlightColours().size(), 0);

    view->BioSidePanel().AncestorHighlightCombo()->setCurrentIndex(1);
    // Mode 1 colours only the ancestor who appears more than once, keyed by his record number.
    QCOMPARE(panel.HighlightColours().keys(), QList<qint32>{rex});
    QCOMPARE(view->Kinds().Pedigree(), form);

    view->BioSidePanel().AncestorHighlightCombo()->setCurrentIndex(0);
    // Mode 0 removes all highlight colours from the same panel.
    QCOMPARE(panel.HighlightColours().size(), 0);
}

void TestBioRegSidePanelSlots::slotsNeedTheirFormAndNoBlock()
{
    CFixture fixture(3);
    V *view = fixture.View();
    fixture.Show(kCoverSheet);
    CTestDialogRunnerScope windows;
    QSignalSpy modified(view, &CCmnThemedFormInterface::SettingsModified);
    // With the cover sheet shown, pedigree actions and commands are aimed at a form that is not on
    // screen: no window opens, nothing is modified, and the pedigree title flag stays set.
    view->BioSidePanel().ActionByRole(QStringLiteral("Pedigree_NewRecord"))->trigger();
    view->Options().SwitchBox(P::PedigreeHasTitle, 0);
    QVERIFY(view->Commands().Run(QStringLiteral("Pedigree_TitleBoxProperties")));
    {
        // While the view is blocked, even the cover sheet's own commands do nothing, although Run
        // still returns true for them.
        const CCmnSlotBlocker blocker(view);
        QVERIFY(view->Commands().Run(QStringLiteral("CoverSheet_NewRecord")));
        QVERIFY(view->Commands().Run(QStringLiteral("CoverSheet_TitleBoxProperties")));
    }
    QCOMPARE(windows.Titles(), QStringList());
    QCOMPARE(modified.count(), 0);
    QVERIFY(view->Kinds().PedigreeSettings()->m_ShowTitleBox);
    // Unblocked and with its form, the same command runs.
    QVERIFY(view->Commands().Run(QStringLiteral("CoverSheet_TitleBoxProperties")));
    // Unblocked, the title properties command for the cover sheet opens the "Title Settings"
    // window.
    QCOMPARE(windows.Titles(), QStringList{QStringLiteral("Title Settings")});
}

void TestBioRegSidePanelSlots::newAnimalIsPresetAndRemembered_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("role");
    QTest::addColumn<int>("sex");
    // The sex column is the sex the new record window must preset: 0 leaves it open, 1 is a sire
    // and 2 is a dam.
    QTest::newRow("pedigree") << kPedigree << QStringLiteral("Pedigree_NewRecord") << 0;
    QTest::newRow("cover sheet") << kCoverSheet << QStringLiteral("CoverSheet_NewRecord") << 0;
    QTest::newRow("sire") << kTrialMating << QStringLiteral("TrialMating_NewSireRecord") << 1;
    QTest::newRow("dam") << kTrialMating << QStringLiteral("TrialMating_NewDamRecord") << 2;
}

void TestBioRegSidePanelSlots::newAnimalIsPresetAndRemembered()
{
    QFETCH(QString, kind);
    QFETCH(QString, role);
    QFETCH(int, sex);
    CFixture fixture(4);
    V *view = fixture.View();
    fixture.Show(kind);
    // Reads the record number the form remembers for this role: the subject for the pedigree and
    // cover sheet, otherwise the sire or the dam of the trial mating.
    const auto remembered = [view, &kind, sex] {
        if (kind == kPedigree)
            return view->Kinds().PedigreeStickyState()->m_SubjectRecNo;
        if (kind == kCoverSheet)
            return view->Kinds().CoverSheetStickyState()->m_SubjectRecNo;
        return sex == 1 ? view->Kinds().TrialMatingStickyState()->m_SireRecNo
                        : view->Kinds().TrialMatingStickyState()->m_DamRecNo;
    };
    const qint32 before = remembered();
    // Records every message box, so the end of the test can require that none was raised.
    CTestMessageBoxScope boxes;
    int shownSex = -1;
    bool sexFixed = false;
    bool accept = false;
    // Any other dialog is rejected; the record window has its preset sex and enabled state read
    // and an unpreset sex set to 1, then gets a name containing markup characters, so the test can
    // check it is stored verbatim, and is accepted or rejected as the flag says.
    CTestDialogRunnerScope windows([&](QDialog &dialog) {
        auto *window = qobject_cast<CBioRegRecordTabDialog *>(&dialog);
        if (!window)
            return int(QDialog::Rejected);
        window->Prepare();
        CCmnComboBox *sexes = window->GeneralTab()->SexComboBox();
        shownSex = sexes->currentData().toInt();
        sexFixed = !sexes->isEnabled();
        // A known sex, so that no question about it comes up.
        if (!sexFixed)
            sexes->setCurrentIndex(sexes->findData(1));
        window->GeneralTab()->NameEdit()->setText(QStringLiteral("Smith & Jones <UK>"));
        if (accept)
            window->accept();
        else
            window->reject();
        return window->result();
    });
    // Cancelled: nothing added, nothing remembered.
    view->BioSidePanel().ActionByRole(role)->trigger();
    // The cancelled window leaves the fixture's 4 records and the remembered number unchanged.
    QCOMPARE(fixture.m_Reg->GetRecordCount(), 4);
    QCOMPARE(remembered(), before);

    accept = true;
    view->BioSidePanel().ActionByRole(role)->trigger();
    // With 4 records, the accepted window adds record 5, which becomes the remembered record for
    // the role.
    QCOMPARE(fixture.m_Reg->GetRecordCount(), 5);
    QCOMPARE(shownSex, sex);
    // The sex is locked exactly when the role presets one (1 or 2).
    QCOMPARE(sexFixed, sex != 0);
    QCOMPARE(remembered(), 5);
    QCOMPARE(fixture.m_Reg->GetBioRecord(5)->GetName(), QStringLiteral("Smith & Jones <UK>"));
    QCOMPARE(boxes.Requests().size(), 0);
}

void TestBioRegSidePanelSlots::deleteAsksAboutTheSubjectByName()
{
    CFixture fixture(2);
    // With 2 fixture animals, Bob becomes record 3; the markup characters in his name check how
    // the question displays it.
    const int bob = AddAnimal(*fixture.m_Reg, QStringLiteral("Bob & <Sons>"), 1);
    V *view = fixture.View();
    fixture.Show(kPedigree);
    // The subject is set through the host, not through the list.
    view->Host().SetPedigreeSubject(bob);
    CTestMessageBoxScope boxes;
    // Answering No keeps all 3 records but still counts one question.
    boxes.Answer(QMessageBox::No);
    view->BioSidePanel().ActionByRole(QStringLiteral("Pedigree_DeleteRecord"))->trigger();
    QCOMPARE(fixture.m_Reg->GetRecordCount(), 3);
    QCOMPARE(boxes.Requests().size(), 1);
    const CCmnMessageBoxRequest &asked = boxes.Requests().first();
    QCOMPARE(asked.m_Title, QStringLiteral("Delete Animal"));
    // The question, flattened as displayed, must show the name literally between quotes.
    QCOMPARE(TextAsShown(asked.m_Text),
             QStringLiteral("Are you sure you want to permanently delete the animal named 'Bob & <Sons>' from your "
                            "data file?"));
    QCOMPARE(asked.m_Options.m_MessageId, 0);

    boxes.Answer(QMessageBox::Yes);
    view->BioSidePanel().ActionByRole(QStringLiteral("Pedigree_DeleteRecord"))->trigger();
    // Answering Yes deletes Bob, leaving 2 records.
    QCOMPARE(fixture.m_Reg->GetRecordCount(), 2);
    // The list's choice takes its place.
    QCOMPARE(view->Kinds().PedigreeStickyState()->m_SubjectRecNo,
             view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).GetCurrentRecordId());
    QVERIFY(view->Kinds().PedigreeStickyState()->m_SubjectRecNo >= 1);

    // No subject: nothing is asked, even when triggered while disabled.
    view->Kinds().PedigreeStickyState()->m_SubjectRecNo = 0;
    QVERIFY(view->Commands().Run(QStringLiteral("Pedigree_DeleteRecord")));
    QCOMPARE(boxes.Requests().size(), 2);
}

void TestBioRegSidePanelSlots::checkReportsWhatItFound_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("faults");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("message");
    // Clean data ends in a message box reading "No errors found."; three findings open a findings
    // window with a header and no message box; cancelling the scope choice shows neither.
    QTest::newRow("clean pedigree") << kPedigree << false << true << QString() << QStringLiteral("No errors found.");
    QTest::newRow("three findings") << kPedigree << true << true << QStringLiteral("3 issue(s) found:") << QString();
    QTest::newRow("cancelled") << kPedigree << true << false << QString() << QString();
    QTest::newRow("trial mating") << kTrialMating << false << true << QString()
                                  << QStringLiteral("No errors found.");
}

void TestBioRegSidePanelSlots::checkReportsWhatItFound()
{
    QFETCH(QString, kind);
    QFETCH(bool, faults);
    QFETCH(bool, accept);
    QFETCH(QString, header);
    QFETCH(QString, message);
    CFixture fixture;
    CBioReg &reg = *fixture.m_Reg;
    // Three sires in a line, each recorded as female.
    int above = AddAnimal(reg, QStringLiteral("G3"), faults ? 2 : 1);
    for (const char *name : {"G2", "G1"})
        above = AddAnimal(reg, QString::fromLatin1(name), faults ? 2 : 1, above);
    const int subject = AddAnimal(reg, QStringLiteral("Subject"), 1, above);
    V *view = fixture.View();
    fixture.Show(kind);
    // The pedigree subject is set even for the trial mating row.
    view->Host().SetPedigreeSubject(subject);
    CTestMessageBoxScope boxes;
    QString scope;
    QString shownHeader;
    QString findingsTitle;
    // Handles the two expected windows: the scope choice, whose text is recorded before it is
    // accepted or rejected, and the findings list, whose header and title are recorded; anything
    // else is rejected.
    CTestDialogRunnerScope windows([&](QDialog &dialog) {
        if (auto *choices = qobject_cast<CBioRegCheckDialog *>(&dialog)) {
            scope = choices->WithinFormRadio()->text();
            return accept ? OrvAcceptDialog(dialog) : int(QDialog::Rejected);
        }
        if (auto *findings = qobject_cast<CCmnMessagesDialog *>(&dialog)) {
            shownHeader = findings->Header();
            findingsTitle = findings->windowTitle();
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });
    view->BioSidePanel().ActionByRole(kind == kPedigree ? QStringLiteral("Pedigree_CheckRecord")
                                         : QStringLiteral("TrialMating_CheckRecord"))
        ->trigger();
    // The scope radio button must name the shown form; QVERIFY2 prints the actual text on failure.
    QVERIFY2(scope.endsWith(kind == kPedigree ? QStringLiteral("this pedigree") : QStringLiteral("this trial mating")),
             qPrintable(scope));
    QCOMPARE(shownHeader, header);
    if (!header.isEmpty())
        QCOMPARE(findingsTitle, QStringLiteral("Error Check"));
    // Each expected message must appear as the only message box text; with none expected, no box
    // may appear.
    QCOMPARE(boxes.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(boxes.Requests().first().m_Title, QStringLiteral("Error Check"));
}

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT test class is
// declared in this .cpp file.
QTEST_MAIN(TestBioRegSidePanelSlots)
#include "tst_bioregsidepanelslots.moc"
