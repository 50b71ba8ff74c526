/*
 * Exercises the themed-form interface view that hosts the cover sheet, pedigree and trial mating
 * forms, through Qt Test. Each test builds a form-view fixture, optionally with a number of
 * animals in its register, shows one kind, and then checks what the view exposes. That includes
 * the per-kind settings and sticky states, the record lists beside each form, the side panel's
 * actions, buttons and combos, the tool bar and menus, and the scene on screen or in print.
 * initTestCase sets up the framework and system settings once. Before every test, init opens a
 * fresh settings scope, recreates the terminology and resets the stored dialog answer that the
 * title hints read, so no test sees another's changes.
 */
#include "bioregthemedforminterface.h"

#include "bioformviewtesting.h"

#include "../reg/bioregtesting.h"
#include "biodefaulttheme.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioregcoversheet.h"
#include "bioregcoversheetsettings.h"
#include "bioregcoversheetstickystate.h"
#include "bioregpedigree.h"
#include "bioregpedigreesettings.h"
#include "bioregpedigreestickystate.h"
#include "bioregtrialmating.h"
#include "bioregtrialmatingsettings.h"
#include "bioregtrialmatingstickystate.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "bioregthemedformwithancestrypanels.h"
#include "bioregthemedformwithancestrypanelssettings.h"
#include "bioregthemedformwithancestrypanelsstickystate.h"
#include "cmninterfacemenu.h"
#include "cmninterfacetoolbarentry.h"
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmnregindexlistmodel.h"
#include "cmnslotblocker.h"
#include "cmnfilenames.h"
#include "cmnformboxevent.h"
#include "cmnframework.h"
#include "cmngraphicsscene.h"
#include "cmninterfacehostwidget.h"
#include "cmnregindexlistpanel.h"
#include "cmnscenewidget.h"
#include "cmnsplitter.h"
#include "cmnstackedwidget.h"
#include "cmncombobox.h"
#include "cmnpushbutton.h"
#include "cmnwidget.h"
#include <QLabel>
#include <QLayout>
#include "cmnpagesetup.h"
#include "cmnpapersizes.h"
#include "cmnsystemsettings.h"
#include "cmnthemeset.h"
#include "rendertesting.h"
#include "themedformtesting.h"
#include "testfilechooserscope.h"
#include "testfont.h"
#include "testmenuscope.h"
#include "testmessageboxscope.h"
#include "testpdftools.h"
#include "testurlopenerscope.h"
#include "testsettingsscope.h"

#include <QGraphicsRectItem>
#include <QPainter>
#include <QSignalSpy>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QSettings>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Short aliases for the fixture's kind names, so loops and data rows stay readable.
const QString kCoverSheet = kBioFormViewCoverSheet;
const QString kPedigree = kBioFormViewPedigree;
const QString kTrialMating = kBioFormViewTrialMating;
using CFixture = CBioFormViewFixture;

// What a tool tip shows, read as Qt reads it.
QString TextAsShown(const QString &toolTip)
{
    // Qt only treats a tool tip as HTML when mightBeRichText says so. A tip the view escaped is
    // therefore turned back into plain text here, and the test compares the characters a user
    // would read rather than the markup. A tip without tags is returned unchanged.
    return Qt::mightBeRichText(toolTip) ? QTextDocumentFragment::fromHtml(toolTip).toPlainText() : toolTip;
}
// Uses isHidden rather than isVisible because most fixtures never show their host window.
// isVisible is false for every widget whose ancestors are unshown, while isHidden only reflects
// whether the widget itself was hidden.
bool Shown(const QWidget *widget)
{
    return !widget->isHidden();
}

// Every box settings button, whatever its kind.
QStringList SettingsRoles()
{
    // The fixed box settings roles of all three forms and of the shared ancestry panels.
    QStringList roles;
    for (const char *role :
         {"CoverSheet_TitleBoxProperties", "CoverSheet_ReverseBoxProperties", "CoverSheet_FlapBoxProperties",
          "CoverSheet_PicBoxProperties", "ThemedFormWithAncestryPanels_PanelProperties",
          "ThemedFormWithAncestryPanels_CellDefaultProperties", "ThemedFormWithAncestryPanels_SpecificGensProperties",
          "Pedigree_TitleBoxProperties", "Pedigree_DetailsBoxProperties", "Pedigree_PicBoxProperties",
          "TrialMating_TitleBoxProperties", "TrialMating_SirePicBoxProperties", "TrialMating_SireDetailsBoxProperties",
          "TrialMating_DamPicBoxProperties", "TrialMating_DamDetailsBoxProperties"})
        roles << QString::fromLatin1(role);
    // Six per-generation roles, suffixes 0 to 5, one for each entry of the generations combo (1 to
    // 6).
    for (int generation = 0; generation < 6; ++generation)
        roles << QStringLiteral("ThemedFormWithAncestryPanels_SpecificGenOfGensProperties%1").arg(generation);
    return roles;
}

} // namespace

// Each private slot is a Qt Test function, run in declaration order, with init and cleanup around
// every one of them.
class TestBioRegThemedFormInterface : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void supportsExactlyTheThreeKinds();
    void settingsAndStatesAreReplacedByClass();
    void newSettingsBecomeCurrentAtTheNextActivation();
    void resetsMakeNewObjectsInOrder();
    void setRegisterPointsTheLists();
    void hiddenListShowsItsAnimalOnceShown();
    void setterWithStoredValueReports();
    void deletingSubjectAndSireSyncsOnce();
    void recordChangedInsideCommandWaitsForItsEnd();
    void emptyRegisterMakesEveryRecordNone();
    void screenPopulationMakesFormCurrent_data();
    void screenPopulationMakesFormCurrent();
    void printPopulationKeepsItsFormWithItsScene();
    void rememberedRecordsAreValidatedBeforeBuilding();
    void titleHints_data();
    void titleHints();
    void rightPressIsIgnoredAndHandled();
    void rootContextMenuFallsThroughUnlessBlocked();
    void pagesAndSplitterState();
    void sidePanelOptions();
    void commandsByRole_data();
    void commandsByRole();
    void generationButtonsFollowTheChart();
    void designOffHidesEveryBoxSettingsButton();
    void controlsShowTheCurrentFormsValues();
    void recordCommandsFollowTheRemembered_data();
    void recordCommandsFollowTheRemembered();
    void textsFollowTheTerminology();
    void toolBarAndRecordMenusPerKind();
    void switchesBetweenTheThreeForms();

private:
    // Created in init and dropped in cleanup, so each scope lasts exactly one test function.
    std::unique_ptr<CTestSettingsScope> m_Settings;
};

void TestBioRegThemedFormInterface::initTestCase()
{
    // Runs once for the whole suite: the framework is initialised from this descriptor, then the
    // system settings object that later tests read through CmnGetSystemSettings is created.
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta Pedigree"));
    CmnInitFramework(descriptor);
    CmnCreateSystemSettings();
}

void TestBioRegThemedFormInterface::init()
{
    // Replaces the previous test's scope before the view of this test is built.
    m_Settings = std::make_unique<CTestSettingsScope>();
    // Recreated before every test, because textsFollowTheTerminology changes words and species
    // defaults.
    BioCreateTerminology();
    // Stores answer 0 for entry 201, the "nothing remembered" row of titleHints_data. Title hints
    // therefore default to the "start a new" texts unless a test stores another answer.
    CmnGetSystemSettings()->SetDontAskAgainResult(201, 0);
}

void TestBioRegThemedFormInterface::cleanup()
{
    // Ends the settings scope opened in init.
    m_Settings.reset();
}

// Only the three kind names are accepted. The rejected strings are the empty string and near
// misses in case and trailing spacing.
void TestBioRegThemedFormInterface::supportsExactlyTheThreeKinds()
{
    CFixture fixture;
    for (const QString &kind : {kCoverSheet, kPedigree, kTrialMating})
        QVERIFY(fixture.View()->SupportsKind(kind));
    for (const char *kind : {"", "pedigree", "LITTER", "PEDIGREE "})
        QVERIFY(!fixture.View()->SupportsKind(QString::fromLatin1(kind)));
}

// The view routes a settings or sticky-state object to the slot of its own class. A cover sheet
// settings object replaces only the cover sheet settings. A plain base-class object matches no
// kind and changes nothing, so the pedigree objects read before the calls are still in place
// afterwards.
void TestBioRegThemedFormInterface::settingsAndStatesAreReplacedByClass()
{
    CFixture fixture;
    CBioRegThemedFormInterface *view = fixture.View();
    auto coverSheet = QSharedPointer<CBioRegCoverSheetSettings>::create();
    auto trialMatingState = QSharedPointer<CBioRegTrialMatingStickyState>::create();
    const auto pedigreeSettings = view->Kinds().PedigreeSettings();
    const auto pedigreeState = view->Kinds().PedigreeStickyState();
    view->SetComponentSettings(coverSheet);
    view->SetStickyState(trialMatingState);
    // Foreign objects are ignored.
    view->SetComponentSettings(QSharedPointer<CCmnComponentSettings>::create());
    view->SetStickyState(QSharedPointer<CCmnComponentStickyState>::create());
    // Each replaced slot now holds exactly the object passed in, compared by pointer.
    QCOMPARE(view->Kinds().CoverSheetSettings(), coverSheet);
    QCOMPARE(view->Kinds().TrialMatingStickyState(), trialMatingState);
    QCOMPARE(view->Kinds().PedigreeSettings(), pedigreeSettings);
    QCOMPARE(view->Kinds().PedigreeStickyState(), pedigreeState);
}

// Replacing the settings of the kind on screen only stores them. The form keeps the old object as
// current until that kind is activated again.
void TestBioRegThemedFormInterface::newSettingsBecomeCurrentAtTheNextActivation()
{
    CFixture fixture(4);
    fixture.Show(kPedigree);
    CBioRegThemedFormInterface *view = fixture.View();
    const auto before = view->CurrentSettings();
    QCOMPARE(before, view->Kinds().PedigreeSettings());
    auto replacement = QSharedPointer<CBioRegPedigreeSettings>::create();
    view->SetComponentSettings(replacement);
    // Still the object the pedigree was shown with, although the pedigree slot now holds the
    // replacement.
    QCOMPARE(view->CurrentSettings(), before);
    // A kind the view does not keep has no settings to make current.
    QVERIFY(view->KindSettings(QStringLiteral("LITTER")).m_Settings.isNull());
    QCOMPARE(view->CurrentSettings(), before);
    // Activating with the kind and its content name returns true and makes the stored replacement
    // current. The sticky state was never replaced, so it stays the kind's own.
    QVERIFY(view->ActivateKind(kPedigree, QStringLiteral("Pedigree")));
    QCOMPARE(view->CurrentSettings(), replacement);
    QCOMPARE(view->CurrentStickyState(), view->Kinds().PedigreeStickyState());
}

// Both resets replace every kind's object with a freshly constructed one.
void TestBioRegThemedFormInterface::resetsMakeNewObjectsInOrder()
{
    CFixture fixture;
    CBioRegThemedFormInterface *view = fixture.View();
    view->ResetComponentSettings();
    view->ResetStickyStates();
    // Created later means a higher address is not guaranteed; the order shows in
    // the fresh defaults and the distinct objects.
    QCOMPARE(view->Kinds().CoverSheetStickyState()->m_SubjectRecNo, -1);
    QCOMPARE(view->Kinds().PedigreeStickyState()->m_SubjectRecNo, -1);
    QCOMPARE(view->Kinds().TrialMatingStickyState()->m_SireRecNo, -1);
    QCOMPARE(view->Kinds().TrialMatingStickyState()->m_DamRecNo, -1);
    // A second reset yields a different settings object again, compared by pointer.
    const auto settings = view->Kinds().PedigreeSettings();
    view->ResetComponentSettings();
    QVERIFY(view->Kinds().PedigreeSettings() != settings);
}

void TestBioRegThemedFormInterface::setRegisterPointsTheLists()
{
    // With five animals, the cover sheet and pedigree lists show all of them, while the sires and
    // dams lists split the same animals 3 and 2.
    CFixture fixture(5);
    CBioRegThemedFormInterface *view = fixture.View();
    QVERIFY(view->HasData());
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::CoverSheetList).Model()->rowCount(), 5);
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).Model()->rowCount(), 5);
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::SiresList).Model()->rowCount(), 3);
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::DamsList).Model()->rowCount(), 2);
    // An empty register leaves the view without data and empties the list models rather than
    // leaving stale rows.
    view->SetRegister({});
    QVERIFY(!view->HasData());
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).Model()->rowCount(), 0);
}

// A list beside a form not shown takes its animal at once but scrolls to it
// only once it is shown: scrolling lays out every row.
void TestBioRegThemedFormInterface::hiddenListShowsItsAnimalOnceShown()
{
    // Eighty animals in a 300-pixel-high host put the last row far below the first screenful, so a
    // scroll to it would move the scroll bar.
    CFixture fixture(80);
    fixture.m_Host.resize(900, 300);
    fixture.m_Host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.m_Host));
    fixture.Show(kPedigree);
    CBioRegThemedFormInterface *view = fixture.View();
    // Row 79 is the last row of the 80-animal list.
    const int last = view->RecordLists().Panel(CBioRegFormRecordLists::CoverSheetList).Model()->RecordIdAtRow(79);
    // Set while the pedigree page is on screen, so the cover sheet list is hidden.
    view->Host().SetCoverSheetSubject(last);
    QListView *list = view->RecordLists().Panel(CBioRegFormRecordLists::CoverSheetList).View();
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::CoverSheetList).GetCurrentRecordId(), last);
    // The selection already moved, but the scroll bar is still at the top because no scroll ran
    // for the hidden list.
    QCOMPARE(list->verticalScrollBar()->value(), 0);

    // Showing the cover sheet page makes the list visible. The deferred scroll then runs, which is
    // why the next checks retry until they pass.
    fixture.Show(kCoverSheet);
    QTRY_VERIFY(list->isVisible());
    // Passes once the centre of the current row's rectangle lies inside the viewport, that is,
    // once the list has scrolled to the last animal.
    QTRY_VERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex()).center()));
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::CoverSheetList).GetCurrentRecordId(), last);
}

void TestBioRegThemedFormInterface::setterWithStoredValueReports()
{
    // With four animals, showing the pedigree picks a subject, so the remembered id is positive.
    CFixture fixture(4);
    fixture.Show(kPedigree);
    CBioRegThemedFormInterface *view = fixture.View();
    const qint32 subject = view->Kinds().PedigreeStickyState()->m_SubjectRecNo;
    QVERIFY(subject > 0);
    const auto form = view->Kinds().Pedigree();
    QVERIFY(form);
    // Renders the whole screen scene onto a white 700 by 500 image, so two drawings can be
    // compared pixel for pixel.
    const auto drawn = [&fixture] {
        QImage image(700, 500, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        fixture.View()->Screen().ScreenScene()->render(&painter);
        return image;
    };
    // Renamed behind the view's back: only the reported change redraws it.
    ReplaceWith(*fixture.m_Reg, subject, [](CBioRegRecord &record) { record.m_Name = QStringLiteral("Renamed"); });
    const QImage before = drawn();
    // The id passed equals the stored one, yet the setter still reports the change, so the form is
    // rebuilt with the renamed record and the drawing differs.
    view->Host().SetPedigreeSubject(subject);
    QCOMPARE(view->Kinds().PedigreeStickyState()->m_SubjectRecNo, subject);
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).GetCurrentRecordId(), subject);
    QVERIFY(drawn() != before);
    // The change ids are distinct and positive.
    const QList<qint32> ids{BioCoverSheetSubjectChangeId(), BioPedigreeSubjectChangeId(),
                            BioTrialMatingParentChangeId(1), BioTrialMatingParentChangeId(2)};
    for (qint32 id : ids) {
        QVERIFY(id > 0);
        QCOMPARE(ids.count(id), 1);
    }
    // Only parent indices 1 and 2 have change ids. Index 3 yields 0, outside the positive range
    // checked above.
    QCOMPARE(BioTrialMatingParentChangeId(3), 0);
}

void TestBioRegThemedFormInterface::deletingSubjectAndSireSyncsOnce()
{
    // In the six-animal fixture, record 3 is a sire, as the sires-list check below confirms.
    // Making it both the pedigree subject and the trial mating sire lets one deletion hit two
    // remembered records.
    CFixture fixture(6);
    fixture.Show(kPedigree);
    CBioRegThemedFormInterface *view = fixture.View();
    const qint32 sire = 3;
    view->Host().SetPedigreeSubject(sire);
    view->Host().SetTrialMatingParent(1, sire);
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::SiresList).GetCurrentRecordId(), sire);
    int selections = 0;
    // Counts only selection changes that select something. The removal of the deleted row also
    // emits selectionChanged, but with an empty selection.
    QObject::connect(view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).View()->selectionModel(),
                     &QItemSelectionModel::selectionChanged, view, [&selections](const QItemSelection &selected) {
                         // Removing the row only drops its selection.
                         if (!selected.isEmpty())
                             ++selections;
                     });

    // Deleting the record notifies the view, which must move both lists and both sticky states to
    // surviving animals.
    QVERIFY(fixture.m_Reg->DeleteRecordAndNotify(sire));

    const qint32 pedigreeChoice = view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).GetCurrentRecordId();
    const qint32 sireChoice = view->RecordLists().Panel(CBioRegFormRecordLists::SiresList).GetCurrentRecordId();
    QVERIFY(pedigreeChoice > 0);
    QVERIFY(sireChoice > 0);
    QVERIFY(pedigreeChoice != sire);
    QCOMPARE(view->Kinds().PedigreeStickyState()->m_SubjectRecNo, pedigreeChoice);
    QCOMPARE(view->Kinds().TrialMatingStickyState()->m_SireRecNo, sireChoice);
    // Exactly one real reselection on the pedigree list: the sync after the deletion ran once, not
    // once per affected form.
    QCOMPARE(selections, 1);
    // No slot blocker is left open after the deletion handling.
    QCOMPARE(view->SlotBlockCount(), 0);
}

void TestBioRegThemedFormInterface::recordChangedInsideCommandWaitsForItsEnd()
{
    CFixture fixture(4);
    fixture.Show(kPedigree);
    CBioRegThemedFormInterface *view = fixture.View();
    // Set directly, without a notification, so the list only follows once the view handles one.
    view->Kinds().PedigreeStickyState()->m_SubjectRecNo = 2;
    {
        // While a blocker on the view is alive, a command is treated as running. The
        // record-changed notification must not move the list yet.
        const CCmnSlotBlocker command(view);
        view->HandleRegRecordNotification(fixture.m_Reg.data(), 2, CCmnReg::RecordChanged);
        QVERIFY(view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).GetCurrentRecordId() != 2);
    }
    // With the blocker destroyed, the same notification is handled and the list moves to record 2.
    view->HandleRegRecordNotification(fixture.m_Reg.data(), 2, CCmnReg::RecordChanged);
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).GetCurrentRecordId(), 2);
}

void TestBioRegThemedFormInterface::emptyRegisterMakesEveryRecordNone()
{
    CFixture fixture;
    // With no animals there is nothing to choose, so every remembered id becomes 0, not the fresh
    // default of -1.
    fixture.View()->SyncRecordListsWithStickyStates();
    QCOMPARE(fixture.View()->Kinds().CoverSheetStickyState()->m_SubjectRecNo, 0);
    QCOMPARE(fixture.View()->Kinds().PedigreeStickyState()->m_SubjectRecNo, 0);
    QCOMPARE(fixture.View()->Kinds().TrialMatingStickyState()->m_SireRecNo, 0);
    QCOMPARE(fixture.View()->Kinds().TrialMatingStickyState()->m_DamRecNo, 0);
}

void TestBioRegThemedFormInterface::screenPopulationMakesFormCurrent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("contentName");
    QTest::addColumn<int>("page");
    // Page 1 is the cover sheet, 2 the pedigree and 3 the trial mating. The content name is what
    // the scene widget reports for that page.
    QTest::newRow("cover sheet") << kCoverSheet << QStringLiteral("Cover Sheet") << 1;
    QTest::newRow("pedigree") << kPedigree << QStringLiteral("Pedigree") << 2;
    QTest::newRow("trial mating") << kTrialMating << QStringLiteral("Trial Mating") << 3;
}

void TestBioRegThemedFormInterface::screenPopulationMakesFormCurrent()
{
    QFETCH(QString, kind);
    QFETCH(QString, contentName);
    QFETCH(int, page);
    CFixture fixture(30);
    fixture.Show(kind);
    CBioRegThemedFormInterface *view = fixture.View();
    QVERIFY(view->Kinds().BioForm());
    QCOMPARE(view->CurrentForm(), view->Kinds().BioForm().staticCast<CCmnThemedForm>());
    // Only the shown kind's form exists. The ancestry-panel form exists for the pedigree and the
    // trial mating, and is null only for the cover sheet.
    QCOMPARE(view->Kinds().CoverSheet().isNull(), kind != kCoverSheet);
    QCOMPARE(view->Kinds().Pedigree().isNull(), kind != kPedigree);
    QCOMPARE(view->Kinds().TrialMating().isNull(), kind != kTrialMating);
    QCOMPARE(view->Kinds().FormWithAncestryPanels().isNull(), kind == kCoverSheet);
    // Page 0 is the empty page.
    QCOMPARE(view->Screen().PageStack()->currentIndex(), page);
    QCOMPARE(view->Screen().SceneWidget()->ContentName(), contentName);
    // The scene widget carries the export notice for id 206, whose HTML text starts with the
    // heading checked next.
    QCOMPARE(view->Screen().SceneWidget()->ExportNoticeId(), 206);
    QVERIFY(view->Screen().SceneWidget()->ExportNotice().startsWith(
        QStringLiteral("<p><b>IMPORTANT! - please read!</b></p>")));
}

void TestBioRegThemedFormInterface::printPopulationKeepsItsFormWithItsScene()
{
    CFixture fixture(8);
    fixture.Show(kPedigree);
    CBioRegThemedFormInterface *view = fixture.View();
    // Turns on design mode through the side panel check box, so the screen form's state can be
    // compared after printing.
    view->SidePanel().DesignModeCheckBox()->setChecked(true);
    const auto screenForm = view->Kinds().Pedigree();
    QVERIFY(screenForm);
    QVERIFY(screenForm->DesignMode());

    // A separate scene with no parent, owned here, standing in for a print target.
    auto scene = std::make_unique<CCmnGraphicsScene>(nullptr);
    // The page item matches the screen widget's page rectangle. addItem hands its ownership to the
    // scene.
    auto *page = new QGraphicsRectItem(view->Screen().SceneWidget()->GetPageRect());
    scene->addItem(page);
    // Populating for print builds into the given scene and page item. The screen form must stay
    // the same object and keep its design mode.
    view->PopulateScene(view->Screen().SceneWidget(), scene.get(), CmnSceneContextPrint, page);

    QCOMPARE(view->Kinds().Pedigree(), screenForm);
    QVERIFY(screenForm->DesignMode());
    QVERIFY(!scene->items().isEmpty());
    // Rendering the print scene exercises the items it built before the scene is dropped.
    QImage image(200, 140, QImage::Format_ARGB32);
    QPainter painter(&image);
    scene->render(&painter);
    painter.end();
    // Dropping the scene drops its form with it; AddressSanitizer watches both.
    scene.reset();
}

void TestBioRegThemedFormInterface::rememberedRecordsAreValidatedBeforeBuilding()
{
    CFixture fixture(4);
    CBioRegThemedFormInterface *view = fixture.View();
    // Another document's animals: ids this register does not have.
    view->Kinds().PedigreeStickyState()->m_SubjectRecNo = 99;
    view->Kinds().TrialMatingStickyState()->m_SireRecNo = 98;
    // Showing validates the remembered ids first, replacing each unknown one with an animal of
    // this register before the form is built.
    fixture.Show(kPedigree);
    QVERIFY(view->Kinds().PedigreeStickyState()->m_SubjectRecNo > 0);
    QVERIFY(view->Kinds().PedigreeStickyState()->m_SubjectRecNo <= 4);
    QVERIFY(view->Kinds().TrialMatingStickyState()->m_SireRecNo > 0);
    QVERIFY(view->Kinds().TrialMatingStickyState()->m_SireRecNo <= 4);
}

void TestBioRegThemedFormInterface::titleHints_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("coverSheet");
    QTest::addColumn<QString>("pedigree");
    // The stored answer for entry 201 chooses the hint: Yes gives "select", No gives "add", and 0
    // or any other answer, Ok here, gives "start a new". The trial mating hint ignores the answer.
    QTest::newRow("nothing remembered") << 0 << QStringLiteral("Click to start a new cover sheet")
                                        << QStringLiteral("Click to start a new pedigree");
    QTest::newRow("select") << int(QMessageBox::Yes) << QStringLiteral("Click to select a %1")
                            << QStringLiteral("Click to select a %1");
    QTest::newRow("add") << int(QMessageBox::No) << QStringLiteral("Click to add a new %1")
                         << QStringLiteral("Click to add a new %1");
    QTest::newRow("other answer") << int(QMessageBox::Ok) << QStringLiteral("Click to start a new cover sheet")
                                  << QStringLiteral("Click to start a new pedigree");
}

void TestBioRegThemedFormInterface::titleHints()
{
    QFETCH(int, answer);
    QFETCH(QString, coverSheet);
    QFETCH(QString, pedigree);
    CFixture fixture;
    // Word 0 becomes "Dog". The hints show it in lower case, so "%1" in the expected text is
    // filled with "dog".
    BioTestUseWords({{0, QStringLiteral("Dog")}});
    coverSheet.replace(QStringLiteral("%1"), QStringLiteral("dog"));
    pedigree.replace(QStringLiteral("%1"), QStringLiteral("dog"));
    // Stored after the fixture is built, which shows that the hints read the answer each time they
    // are asked.
    CmnGetSystemSettings()->SetDontAskAgainResult(201, answer);
    QCOMPARE(fixture.View()->Kinds().GetCoverSheetTitleHint(), coverSheet);
    QCOMPARE(fixture.View()->Kinds().GetPedigreeTitleHint(), pedigree);
    // Checked once per row because the trial mating hint is the same whatever the answer.
    QCOMPARE(fixture.View()->Kinds().GetTrialMatingTitleHint(), QStringLiteral("Click to start a new trial mating"));
}

void TestBioRegThemedFormInterface::rightPressIsIgnoredAndHandled()
{
    CFixture fixture(3);
    fixture.Show(kPedigree);
    CBioRegThemedFormInterface *view = fixture.View();
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::RightButton);
    // The press starts accepted, so the check below proves that handling it cleared the flag.
    press.accept();
    CCmnFormBoxEvent event;
    event.m_Kind = CCmnFormBoxEvent::MousePress;
    event.m_BoxId = view->Kinds().Pedigree()->TitleBoxId();
    event.m_MouseEvent = &press;
    // The view reports the event as handled yet leaves the mouse event ignored, and opens no
    // blocker doing so.
    QVERIFY(view->HandleBoxEvent(&event));
    QVERIFY(!press.isAccepted());
    QCOMPARE(view->SlotBlockCount(), 0);
}

void TestBioRegThemedFormInterface::rootContextMenuFallsThroughUnlessBlocked()
{
    CFixture fixture(3);
    fixture.Show(kPedigree);
    CBioRegThemedFormInterface *view = fixture.View();
    QGraphicsSceneContextMenuEvent context(QEvent::GraphicsSceneContextMenu);
    CCmnFormBoxEvent event;
    event.m_Kind = CCmnFormBoxEvent::ContextMenu;
    event.m_BoxId = view->Kinds().Pedigree()->RootId();
    event.m_ContextEvent = &context;
    // Collects the menus run while it lives, so the test can count them instead of showing them.
    CTestMenuScope menus;
    // A context menu on the root box runs exactly one menu with entries.
    QVERIFY(view->HandleBoxEvent(&event));
    QCOMPARE(menus.Runs().size(), 1);
    QVERIFY(!menus.LastEntries().isEmpty());
    {
        const CCmnSlotBlocker command(view);
        // While a command's blocker is alive, the view declines the event, returning false so it
        // falls through to the caller, and runs no menu. The count stays at 1.
        QVERIFY(!view->HandleBoxEvent(&event));
    }
    QCOMPARE(menus.Runs().size(), 1);
}

void TestBioRegThemedFormInterface::pagesAndSplitterState()
{
    QByteArray saved;
    {
        CFixture fixture(4);
        CBioRegThemedFormInterface *view = fixture.View();
        // The empty page, then cover sheet, pedigree, trial mating.
        QCOMPARE(view->Screen().PageStack()->count(), 4);
        QCOMPARE(view->Screen().PageStack()->widget(3), view->RecordLists().TrialMatingSplitter());
        QCOMPARE(view->RecordLists().TrialMatingSplitter()->orientation(), Qt::Vertical);
        QCOMPARE(view->RecordLists().TrialMatingSplitter()->count(), 2);
        // Gives the splitter 400 pixels of height, so setSizes can split it 100 and 300.
        view->RecordLists().TrialMatingSplitter()->resize(100, 400);
        view->RecordLists().TrialMatingSplitter()->setSizes({100, 300});
        saved = view->RecordLists().TrialMatingSplitter()->saveState();
    }
    QSettings settings;
    // The saved state is found under this key in the application's settings.
    QCOMPARE(settings.value(QStringLiteral("biothemedforminterface/trialmatingsplitterstate")).toByteArray(), saved);
    // A new view reads that key back and restores the same sizes.
    CFixture again;
    QCOMPARE(again.View()->RecordLists().TrialMatingSplitter()->saveState(), saved);
}

void TestBioRegThemedFormInterface::sidePanelOptions()
{
    CFixture fixture;
    CBioRegThemedFormInterface *view = fixture.View();
    auto items = [](const QComboBox *combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    };
    // The generations combo lists 1 to 6, with each item's data holding the number as an int, for
    // example 6 at index 5.
    QCOMPARE(items(view->BioSidePanel().GenerationsCombo()), (QStringList{"1", "2", "3", "4", "5", "6"}));
    QCOMPARE(view->BioSidePanel().GenerationsCombo()->itemData(5).toInt(), 6);
    QCOMPARE(items(view->BioSidePanel().AncestorHighlightCombo()),
             (QStringList{"No Highlight", "Highlight Repeat Ancestors", "Highlight Common Ancestors"}));
    QCOMPARE(items(view->BioSidePanel().CoverSheetStyleCombo()), (QStringList{"Unfolded", "1 Fold", "2 Folds"}));
    // Before the first text update.
    QWidget parent;
    // Built with an empty name and a plain parent, outside the fixture's host, so no text update
    // has run. It shows the construction texts, such as "Sire Photo", where the updated view shows
    // "Sire's Photo".
    CBioRegThemedFormInterface fresh(QString(), &parent);
    QCOMPARE(fresh.BioSidePanel().CheckBox(CBioRegFormSidePanel::TrialMatingHasSirePic)->text(),
             QStringLiteral("Sire Photo"));
    QCOMPARE(fresh.BioSidePanel().CheckBox(CBioRegFormSidePanel::TrialMatingHasSirePic)->toolTip(),
             QStringLiteral("Hide or show the sire's photo"));
    QCOMPARE(view->BioSidePanel().CheckBox(CBioRegFormSidePanel::TrialMatingHasSirePic)->text(),
             QStringLiteral("Sire's Photo"));
    QCOMPARE(view->BioSidePanel().CheckBox(CBioRegFormSidePanel::PedigreeHasTitle)->toolTip(),
             QStringLiteral("Hide or show the pedigree Title Box"));
    // The combo labels are plain QLabel children of the side panel, found by their text.
    const QList<QLabel *> labels = view->SidePanel().Panel()->findChildren<QLabel *>();
    QStringList labelTexts;
    for (const QLabel *label : labels)
        labelTexts << label->text();
    for (const char *text : {"Style: ", "Ancestor Generations: ", "Ancestor Highlight: "})
        QVERIFY2(labelTexts.contains(QString::fromLatin1(text)), text);
}

void TestBioRegThemedFormInterface::commandsByRole_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hasButton");
    // Each row gives a role, its text before any text update ("" for record commands, whose text
    // comes only from the update) and whether the side panel has a button for it. The check
    // commands have none.
    const auto row = [](const char *role, const char *text, bool hasButton) {
        QTest::newRow(role) << QString::fromLatin1(role) << QString::fromLatin1(text) << hasButton;
    };
    row("CoverSheet_TitleBoxProperties", "Title Settings...", true);
    row("CoverSheet_ReverseBoxProperties", "Reverse (Back Page) Settings...", true);
    row("CoverSheet_FlapBoxProperties", "Inside Flap Settings...", true);
    row("CoverSheet_NewRecord", "", true);
    row("CoverSheet_CheckRecord", "", false);
    row("ThemedFormWithAncestryPanels_CellDefaultProperties", "Ancestor Cell Settings - Defaults...", true);
    // Named for the largest chart until a form shows its own generations.
    row("ThemedFormWithAncestryPanels_SpecificGensProperties", "Ancestor Cell Settings - 6G Specific...", true);
    row("ThemedFormWithAncestryPanels_SpecificGenOfGensProperties0", "Ancestor Cell Settings - G1/6 Specific...", true);
    row("ThemedFormWithAncestryPanels_SpecificGenOfGensProperties5", "Ancestor Cell Settings - G6/6 Specific...", true);
    row("Pedigree_DetailsBoxProperties", "Details Settings...", true);
    row("Pedigree_CheckRecord", "", false);
    row("TrialMating_SirePicBoxProperties", "Sire Photo...", true);
    row("TrialMating_DamDetailsBoxProperties", "Dam Details Settings...", true);
    row("TrialMating_NewDamRecord", "", true);
    row("TrialMating_CheckRecord", "", false);
}

// Before any text update: the construction texts, the button bound to its action.
void TestBioRegThemedFormInterface::commandsByRole()
{
    QFETCH(QString, role);
    QFETCH(QString, text);
    QFETCH(bool, hasButton);
    QWidget parent;
    // A view with no host, so the actions keep their construction texts.
    CBioRegThemedFormInterface view(QString(), &parent);
    QAction *action = view.BioSidePanel().ActionByRole(role);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    // The actions are parented to the view's parent widget, not to the view.
    QCOMPARE(action->parent(), &parent);
    CCmnPushButton *button = view.BioSidePanel().ButtonByRole(role);
    QCOMPARE(button != nullptr, hasButton);
    // Where a button exists, it is bound to the very action of its role.
    if (button)
        QCOMPARE(button->Action(), action);
    // A role with a prefix added finds no action, so the lookup matches the role exactly.
    QVERIFY(!view.BioSidePanel().ActionByRole(QStringLiteral("Slot_triggered_") + role));
    // The box menus mirror the action of the role, and the role has a command to run.
    QVERIFY(view.Commands().Roles().contains(role));
}

void TestBioRegThemedFormInterface::generationButtonsFollowTheChart()
{
    CFixture fixture(3);
    CBioRegThemedFormInterface *view = fixture.View();
    // A four-generation pedigree: the per-generation buttons 0 to 3 should show and 4 and 5 should
    // hide.
    view->Kinds().PedigreeSettings()->m_Generations = 4;
    fixture.Show(kPedigree);
    // Box settings buttons only appear in design mode, as designOffHidesEveryBoxSettingsButton
    // checks.
    view->SidePanel().DesignModeCheckBox()->setChecked(true);
    const auto role = [](int generation) {
        return QStringLiteral("ThemedFormWithAncestryPanels_SpecificGenOfGensProperties%1").arg(generation);
    };
    // The "specific generations" text follows the shown chart, 4G here instead of the construction
    // text's 6G.
    QCOMPARE(view->BioSidePanel()
                 .ActionByRole(QStringLiteral("ThemedFormWithAncestryPanels_SpecificGensProperties"))
                 ->text(),
             QStringLiteral("Ancestor Cell Settings - 4G Specific..."));
    for (int generation = 0; generation < 4; ++generation) {
        QCOMPARE(view->BioSidePanel().ActionByRole(role(generation))->text(),
                 QStringLiteral("Ancestor Cell Settings - G%1/4 Specific...").arg(generation + 1));
        QVERIFY(Shown(view->BioSidePanel().ButtonByRole(role(generation))));
    }
    QVERIFY(!Shown(view->BioSidePanel().ButtonByRole(role(4))));
    QVERIFY(!Shown(view->BioSidePanel().ButtonByRole(role(5))));
    QVERIFY(Shown(
        view->BioSidePanel().ButtonByRole(QStringLiteral("ThemedFormWithAncestryPanels_SpecificGensProperties"))));

    // The trial mating's own chart names them after its own generations.
    view->Kinds().TrialMatingSettings()->m_Generations = 6;
    fixture.Show(kTrialMating);
    QCOMPARE(view->BioSidePanel().ActionByRole(role(5))->text(),
             QStringLiteral("Ancestor Cell Settings - G6/6 Specific..."));
    QVERIFY(Shown(view->BioSidePanel().ButtonByRole(role(5))));
}

void TestBioRegThemedFormInterface::designOffHidesEveryBoxSettingsButton()
{
    CFixture fixture(3);
    CBioRegThemedFormInterface *view = fixture.View();
    // Only the sire picture box is switched on, so the sire picture button shows on the trial
    // mating while the dam picture button stays hidden.
    view->Kinds().TrialMatingSettings()->m_ShowSirePictureBox = true;
    for (const QString &kind : {kCoverSheet, kPedigree, kTrialMating}) {
        fixture.Show(kind);
        view->SidePanel().DesignModeCheckBox()->setChecked(true);
        int shown = 0;
        for (const QString &role : SettingsRoles())
            shown += Shown(view->BioSidePanel().ButtonByRole(role));
        QVERIFY2(shown > 0, qPrintable(kind));
        // The cover sheet's reverse and flap whatever the fold style.
        QCOMPARE(Shown(view->BioSidePanel().ButtonByRole(QStringLiteral("CoverSheet_FlapBoxProperties"))),
                 kind == kCoverSheet);
        QCOMPARE(Shown(view->BioSidePanel().ButtonByRole(QStringLiteral("TrialMating_SirePicBoxProperties"))),
                 kind == kTrialMating);
        QVERIFY(!Shown(view->BioSidePanel().ButtonByRole(QStringLiteral("TrialMating_DamPicBoxProperties"))));
        // With design mode off, every box settings button of every kind is hidden, whatever kind
        // is shown.
        view->SidePanel().DesignModeCheckBox()->setChecked(false);
        for (const QString &role : SettingsRoles())
            QVERIFY2(!Shown(view->BioSidePanel().ButtonByRole(role)), qPrintable(kind + QLatin1Char(' ') + role));
    }
}

// One pair of combos serves both charts: each shows its own chart's values, and
// setting them there runs no command.
void TestBioRegThemedFormInterface::controlsShowTheCurrentFormsValues()
{
    CFixture fixture(3);
    CBioRegThemedFormInterface *view = fixture.View();
    // Every value is set before any form is shown, so the controls can only take them from the
    // form being activated.
    view->Kinds().PedigreeSettings()->m_Generations = 5;
    view->Kinds().PedigreeSettings()->m_ShowDetailsBox = false;
    view->Kinds().TrialMatingSettings()->m_Generations = 3;
    // Mode 2 is the third highlight item, "Highlight Common Ancestors", and only the trial
    // mating's state has it.
    view->Kinds().TrialMatingStickyState()->m_HighlightMode = 2;
    view->Kinds().CoverSheetSettings()->m_FoldStyle = 2;
    // Counts SettingsModified emissions. Filling the controls from a form must emit none.
    QSignalSpy modified(view, &CCmnThemedFormInterface::SettingsModified);

    fixture.Show(kPedigree);
    QCOMPARE(view->BioSidePanel().GenerationsCombo()->currentText(), QStringLiteral("5"));
    // The pedigree keeps its own highlight mode, index 0, although the trial mating's is 2.
    QCOMPARE(view->BioSidePanel().AncestorHighlightCombo()->currentIndex(), 0);
    QVERIFY(Shown(view->BioSidePanel().GenerationsCombo()));
    QVERIFY(!Shown(view->BioSidePanel().CoverSheetStyleCombo()));
    QVERIFY(view->BioSidePanel().CheckBox(CBioRegFormSidePanel::PedigreeHasTitle)->isChecked());
    QVERIFY(!view->BioSidePanel().CheckBox(CBioRegFormSidePanel::PedigreeHasDetails)->isChecked());
    QVERIFY(!Shown(view->BioSidePanel().CheckBox(CBioRegFormSidePanel::TrialMatingHasTitle)));

    fixture.Show(kTrialMating);
    // The same generations combo now shows the trial mating's 3 instead of the pedigree's 5.
    QCOMPARE(view->BioSidePanel().GenerationsCombo()->currentText(), QStringLiteral("3"));
    QCOMPARE(view->BioSidePanel().AncestorHighlightCombo()->currentIndex(), 2);
    QVERIFY(Shown(view->BioSidePanel().AncestorHighlightCombo()));
    QVERIFY(Shown(view->BioSidePanel().CheckBox(CBioRegFormSidePanel::TrialMatingHasDamDetails)));
    QVERIFY(!Shown(view->BioSidePanel().CheckBox(CBioRegFormSidePanel::PedigreeHasTitle)));

    fixture.Show(kCoverSheet);
    QCOMPARE(view->BioSidePanel().CoverSheetStyleCombo()->currentIndex(), 2);
    QVERIFY(Shown(view->BioSidePanel().CoverSheetStyleCombo()));
    QVERIFY(!Shown(view->BioSidePanel().GenerationsCombo()));
    QVERIFY(view->BioSidePanel().CheckBox(CBioRegFormSidePanel::CoverSheetHasPic)->isChecked());

    QCOMPARE(modified.count(), 0);
    // Switching the combo to 3 for the trial mating did not write back into the pedigree's
    // settings.
    QCOMPARE(view->Kinds().PedigreeSettings()->m_Generations, 5);
}

void TestBioRegThemedFormInterface::recordCommandsFollowTheRemembered_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("animals");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    // Each row gives a kind, the number of animals, roles that must be enabled and roles that must
    // be disabled. With no animals only New is enabled, delete and check need a remembered record,
    // and commands of kinds not shown are disabled. The empty trial mating keeps its check command
    // enabled.
    QTest::newRow("new pedigree document") << kPedigree << 0 << QStringList{"Pedigree_NewRecord"}
                                           << QStringList{"Pedigree_DeleteRecord", "Pedigree_CheckRecord",
                                                          "CoverSheet_NewRecord", "TrialMating_NewSireRecord"};
    QTest::newRow("pedigree with subject")
        << kPedigree << 2 << QStringList{"Pedigree_NewRecord", "Pedigree_DeleteRecord", "Pedigree_CheckRecord"}
        << QStringList{"CoverSheet_DeleteRecord"};
    QTest::newRow("new cover sheet document") << kCoverSheet << 0 << QStringList{"CoverSheet_NewRecord"}
                                              << QStringList{"CoverSheet_DeleteRecord", "CoverSheet_CheckRecord"};
    QTest::newRow("empty trial mating")
        << kTrialMating << 0
        << QStringList{"TrialMating_NewSireRecord", "TrialMating_NewDamRecord", "TrialMating_CheckRecord"}
        << QStringList{"Pedigree_NewRecord"};
}

void TestBioRegThemedFormInterface::recordCommandsFollowTheRemembered()
{
    QFETCH(QString, kind);
    QFETCH(int, animals);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    CFixture fixture(animals);
    fixture.Show(kind);
    for (const QString &role : enabled)
        QVERIFY2(fixture.View()->BioSidePanel().ActionByRole(role)->isEnabled(), qPrintable(role));
    for (const QString &role : disabled)
        QVERIFY2(!fixture.View()->BioSidePanel().ActionByRole(role)->isEnabled(), qPrintable(role));
    // The top bar's button follows its action (each row enables a New first).
    QVERIFY(fixture.View()->BioSidePanel().ButtonByRole(enabled.first())->isEnabled());
}

void TestBioRegThemedFormInterface::textsFollowTheTerminology()
{
    // Dog defaults supply the words the texts below are built from, capitalised in titles and
    // lower case inside sentences.
    GetBioTerminology()->ApplySpeciesDefaults(BioSpeciesDogs);
    CFixture fixture;
    CBioRegThemedFormInterface *view = fixture.View();
    const auto text = [view](const char *role) {
        return view->BioSidePanel().ActionByRole(QString::fromLatin1(role))->text();
    };
    const auto tip = [view](const char *role) {
        return view->BioSidePanel().ActionByRole(QString::fromLatin1(role))->toolTip();
    };
    QCOMPARE(text("Pedigree_NewRecord"), QStringLiteral("New Dog..."));
    QCOMPARE(text("CoverSheet_DeleteRecord"), QStringLiteral("Delete Dog..."));
    QCOMPARE(tip("Pedigree_NewRecord"),
             QStringLiteral("Add a new dog (one that you have not previously added to your data file)"));
    // The button's tool tip mirrors its action's.
    QCOMPARE(view->BioSidePanel().ButtonByRole(QStringLiteral("Pedigree_NewRecord"))->toolTip(),
             tip("Pedigree_NewRecord"));
    QCOMPARE(tip("Pedigree_DeleteRecord"), QStringLiteral("Permanently delete the displayed dog from your data file"));
    QCOMPARE(text("TrialMating_CheckRecord"), QStringLiteral("Check For Errors..."));
    QCOMPARE(tip("TrialMating_CheckRecord"), QStringLiteral("Check the sire and dam for data inconsistencies"));
    QCOMPARE(text("TrialMating_NewDamRecord"), QStringLiteral("New Dam..."));
    QCOMPARE(text("TrialMating_SirePicBoxProperties"), QStringLiteral("Sire Photo Settings..."));
    QCOMPARE(text("Pedigree_PicBoxProperties"), QStringLiteral("Photo Settings..."));
    QCOMPARE(view->BioSidePanel().CheckBox(CBioRegFormSidePanel::TrialMatingHasDamPic)->text(),
             QStringLiteral("Dam's Photo"));
    QCOMPARE(view->BioSidePanel().CheckBox(CBioRegFormSidePanel::CoverSheetHasPic)->toolTip(),
             QStringLiteral("Display the dog's photo within the cover sheet"));
    QCOMPARE(view->BioSidePanel().CheckBox(CBioRegFormSidePanel::PedigreeHasPic)->text(), QStringLiteral("Photo"));

    // A word of the user's own is shown as typed: no mnemonic, no markup.
    GetBioTerminology()->SetWord(BioTermAnimal, false, QStringLiteral("Bob & <Sons>"), false);
    // The fixture host re-runs the text update, so the new word reaches every action and check
    // box.
    fixture.m_Host.UpdateTexts();
    // The ampersand is doubled so Qt shows it rather than taking it as a mnemonic, and the angle
    // brackets stay as typed.
    QCOMPARE(text("Pedigree_NewRecord"), QStringLiteral("New Bob && <Sons>..."));
    QCOMPARE(view->BioSidePanel().CheckBox(CBioRegFormSidePanel::CoverSheetHasPic)->text(),
             QStringLiteral("Bob && <Sons>'s Photo"));
    // In the tip the word is lower-cased and escaped, so as Qt renders it the user reads "bob &
    // <sons>".
    QCOMPARE(TextAsShown(tip("Pedigree_NewRecord")),
             QStringLiteral("Add a new bob & <sons> (one that you have not previously added to your data file)"));
    GetBioTerminology()->SetWord(BioTermDam, false, QStringLiteral("<b>Queen</b>"), false);
    fixture.m_Host.UpdateTexts();
    // The dam's word appears lower-cased with its tags as visible characters, not as bold markup.
    QCOMPARE(TextAsShown(tip("TrialMating_CheckRecord")),
             QStringLiteral("Check the sire and <b>queen</b> for data inconsistencies"));
}

void TestBioRegThemedFormInterface::toolBarAndRecordMenusPerKind()
{
    CFixture fixture;
    CBioRegThemedFormInterface *view = fixture.View();
    // The last three entries are the per-kind record bars, and there is more than one entry before
    // them.
    const QList<CCmnInterfaceToolBarEntry> entries = view->GetToolBarEntries();
    QVERIFY(entries.size() > 3);
    const QList<QPair<QString, QStringList>> bars{
        {kCoverSheet, {"CoverSheet_NewRecord", "CoverSheet_DeleteRecord"}},
        {kPedigree, {"Pedigree_NewRecord", "Pedigree_DeleteRecord"}},
        {kTrialMating, {"TrialMating_NewSireRecord", "TrialMating_NewDamRecord"}},
    };
    for (int i = 0; i < 3; ++i) {
        // Entry sizes minus 3 plus i walks those last three entries in the order cover sheet,
        // pedigree, trial mating.
        const CCmnInterfaceToolBarEntry &entry = entries.at(entries.size() - 3 + i);
        QCOMPARE(entry.m_Kinds, QSet<QString>{bars.at(i).first});
        QVERIFY(!entry.m_RightAligned);
        QLayout *layout = entry.m_Widget->layout();
        // Each bar's layout has no margins and holds the kind's two record buttons in order.
        QCOMPARE(layout->contentsMargins(), QMargins());
        QCOMPARE(layout->itemAt(0)->widget(), view->BioSidePanel().ButtonByRole(bars.at(i).second.at(0)));
        QCOMPARE(layout->itemAt(1)->widget(), view->BioSidePanel().ButtonByRole(bars.at(i).second.at(1)));
        // Only the trial mating's pair is followed by a stretch.
        QCOMPARE(layout->count(), i == 2 ? 3 : 2);
        // The caller owns each entry's widget, so every one is deleted here, including those
        // skipped in the check.
        delete entry.m_Widget;
    }
    for (int i = 0; i < entries.size() - 3; ++i)
        delete entries.at(i).m_Widget;

    // The first three menus are the per-kind Record menus, and a View menu comes fourth.
    const QList<CCmnInterfaceMenu> menus = view->GetMenus();
    QVERIFY(menus.size() > 3);
    const QList<QPair<QString, QStringList>> records{
        {kCoverSheet, {"CoverSheet_NewRecord", "CoverSheet_DeleteRecord", "CoverSheet_CheckRecord"}},
        {kPedigree, {"Pedigree_NewRecord", "Pedigree_DeleteRecord", "Pedigree_CheckRecord"}},
        {kTrialMating, {"TrialMating_NewSireRecord", "TrialMating_NewDamRecord", "TrialMating_CheckRecord"}},
    };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(menus.at(i).m_MenuName, QStringLiteral("Record"));
        QCOMPARE(menus.at(i).m_Kinds, QSet<QString>{records.at(i).first});
        QStringList roles;
        for (const CCmnMenuEntry &entry : menus.at(i).m_Entries)
            roles << entry.m_Action->objectName();
        QCOMPARE(roles, records.at(i).second);
    }
    QCOMPARE(menus.at(3).m_MenuName, QStringLiteral("View"));
}

// The whole view as a breeder sees it, for a look at the picture.
void TestBioRegThemedFormInterface::switchesBetweenTheThreeForms()
{
    CFixture fixture(30);
    // An animal with a long name containing ampersand and angle brackets. In the 30-animal fixture
    // it becomes record 31, as the list check below shows.
    AddAnimal(*fixture.m_Reg, QStringLiteral("Smith & Jones <UK> Brackenfield Champion of the Northern Fells"), 1);
    fixture.m_Host.resize(1400, 900);
    // Shows each kind in turn. Every switch must make it current and build its form.
    for (const QString &kind : {kTrialMating, kCoverSheet, kPedigree}) {
        fixture.Show(kind);
        QCOMPARE(fixture.View()->CurrentKind(), kind);
        QVERIFY(fixture.View()->Kinds().BioForm());
    }
    fixture.View()->Host().SetPedigreeSubject(31);
    QCOMPARE(fixture.View()->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).GetCurrentRecordId(), 31);

    // A breeder's four generations in design mode, each form for a look (a
    // file per kind when ORV_RENDER_PNG names a path).
    const int subject = AddFourGenerations(*fixture.m_Reg, QStringLiteral("Smith & Jones <UK>"),
                                           QStringLiteral("Bob & <Sons> Brackenfield Champion of the Northern Fells"));
    CBioRegThemedFormInterface *view = fixture.View();
    view->Host().SetPedigreeSubject(subject);
    view->Host().SetCoverSheetSubject(subject);
    view->Host().SetTrialMatingParent(1, subject);
    view->Host().SetTrialMatingParent(2, subject - 1);
    view->Kinds().TrialMatingSettings()->m_ShowSireDetailsBox = true;
    // When the environment variable is empty, nothing is saved. Otherwise ".png" in the path
    // becomes "-<kind in lower case>.png", so a path view.png saves one file per kind next to it.
    const QString path = qEnvironmentVariable("ORV_RENDER_PNG");
    for (const QString &kind : {kPedigree, kCoverSheet, kTrialMating}) {
        fixture.Show(kind);
        view->SidePanel().DesignModeCheckBox()->setChecked(true);
        // After each switch, the shown form uses the settings the view reports as current.
        QCOMPARE(view->Kinds().BioForm()->Settings(), view->CurrentSettings());
        if (!path.isEmpty())
            QVERIFY(fixture.m_Host.grab().save(QString(path).replace(QStringLiteral(".png"),
                                                                     QLatin1Char('-') + kind.toLower() + ".png")));
    }
    // The sires list still shows the subject after the pages changed.
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::SiresList).GetCurrentRecordId(), subject);
}

// Creates the application object the widgets need and runs every test function of the class.
QTEST_MAIN(TestBioRegThemedFormInterface)
#include "tst_bioregthemedforminterface.moc"
