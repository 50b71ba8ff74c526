/*
 * Exercises the commands an ancestor cell of a breeding chart offers, by handing the view box
 * events as its host would and recording what comes back. CFamily builds a small register (Rex,
 * his daughter Bella, her son Puppy, and Max of another line) and shows a form. Before each event,
 * CTestMenuScope, CTestMessageBoxScope and CBioFormViewWindows are set up to answer, in queue
 * order, the menus, questions and animal windows it raises, keeping what each showed. Each test
 * then checks those records and the register: which entries and buttons appear, which choices are
 * refused because they would make an animal its own ancestor, and where the parent links end.
 */
#include "bioregthemedforminterface.h"

#include "bioformviewtesting.h"
#include "bioregancestorcellcommands.h"
#include "bioregformboxdispatcher.h"
#include "bioregancestrypanel.h"
#include "bioregpedigree.h"
#include "bioregpedigreestickystate.h"
#include "bioregrecord.h"
#include "bioregthemedformwithancestrypanels.h"
#include "bioregtrialmating.h"
#include "bioregtrialmatingstickystate.h"
#include "bioterminology.h"
#include "cmnappdescriptor.h"
#include "cmnformbox.h"
#include "cmnframework.h"
#include "cmngraphicsscene.h"
#include "cmnmessageboxbutton.h"
#include "cmnregindexlistpanel.h"
#include "cmnsystemsettings.h"
#include "rendertesting.h"
#include "testmenuscope.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"

#include <QAction>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

// Short names for the two kinds CBioFormViewBoxEvent builds: a left-button press, which a cell
// answers with a question or a window, and a context-menu request, which it answers with a menu.
constexpr qint32 kPress = CCmnFormBoxEvent::MousePress;
constexpr qint32 kMenu = CCmnFormBoxEvent::ContextMenu;

// Matched with contains against the second message shown, so the refusal may carry more text
// around it.
const QString kLoopRefusal =
    QStringLiteral("Sorry, this record cannot be used because it would cause an ancestor to be descended from itself.");

// Rex, his daughter Bella (dam unknown), her son Puppy, and Max, a male of
// another line; Bella's pedigree is shown.
struct CFamily
{
    // Rex is added first so that he can be Bella's sire. Puppy takes sire 0, that is none, and
    // Bella as dam, which makes him the descendant the loop refusals are about.
    CFamily()
    {
        m_Rex = AddAnimal(*m_Fixture.m_Reg, QStringLiteral("Rex"), 1);
        m_Bella = AddAnimal(*m_Fixture.m_Reg, QStringLiteral("Bella"), 2, m_Rex);
        m_Puppy = AddAnimal(*m_Fixture.m_Reg, QStringLiteral("Puppy"), 1, 0, m_Bella);
        m_Max = AddAnimal(*m_Fixture.m_Reg, QStringLiteral("Max of Smith & Jones <UK> Long Meadow"), 1);
    }
    // The view belongs to the fixture's host and lives as long as the family.
    CBioRegThemedFormInterface *View() const { return m_Fixture.View(); }
    // The subject goes into the pedigree's sticky state before the pedigree is selected, so that
    // the chart is built around that animal.
    void ShowPedigreeOf(int subject)
    {
        View()->Kinds().PedigreeStickyState()->m_SubjectRecNo = subject;
        m_Fixture.Show(kBioFormViewPedigree);
    }
    // Looked up afresh on each call, so it shows what the commands changed; the id must name a
    // record, since the result is dereferenced unchecked.
    const CBioRegRecord &Record(int id) const { return *m_Fixture.m_Reg->GetBioRecord(id); }
    // The settings commands every cell menu ends with, from the generation's.
    QStringList CellSettings(int generation) const
    {
        // Compared against the side panel's actions as they currently read, so a menu test does
        // not depend on how those words are spelled.
        QStringList texts;
        // From the most specific to the most general: the generation's own settings in the chart
        // of its size, the chart size's settings, the cell defaults, then the panel.
        for (const QString &role : {QStringLiteral("ThemedFormWithAncestryPanels_SpecificGenOfGensProperties%1")
                                        .arg(generation),
                                    QStringLiteral("ThemedFormWithAncestryPanels_SpecificGensProperties"),
                                    QStringLiteral("ThemedFormWithAncestryPanels_CellDefaultProperties"),
                                    QStringLiteral("ThemedFormWithAncestryPanels_PanelProperties")})
            texts.append(View()->BioSidePanel().ActionByRole(role)->text());
        return texts;
    }

    // Starts with an empty register; the constructor adds the four animals.
    CBioFormViewFixture m_Fixture;
    // Register ids of the four animals, 0 until the constructor sets them.
    int m_Rex = 0;
    int m_Bella = 0;
    int m_Puppy = 0;
    int m_Max = 0;
};

} // namespace

// Qt Test runs initTestCase once, then init, each test function and cleanup in turn; a _data
// function feeds its test one row at a time.
class TestBioRegAncestorCellCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void ancestorMenuOffersItsCommands_data();
    void ancestorMenuOffersItsCommands();
    void emptyCellOffersSelectUnlessAllAreRelated_data();
    void emptyCellOffersSelectUnlessAllAreRelated();
    void cellWithoutChildOffersSettingsOnly();
    void ancestorPressAsksWhatToDo_data();
    void ancestorPressAsksWhatToDo();
    void onlyCandidateBeingTheChildAddsAtOnce_data();
    void onlyCandidateBeingTheChildAddsAtOnce();
    void selectRefusesDescendantsAndSetsTheChoice();
    void newParentRefusesTheChildsOffspring();
    void rootParentIsReplacedThroughItsCell();
    void removeAsksThenOffersDeletion_data();
    void removeAsksThenOffersDeletion();
    void displayShowsTheAncestorsPedigree();
    void chartBoxesOpenCellSettings();

private:
    // Lives for one test: made in init, released in cleanup.
    std::unique_ptr<CTestSettingsScope> m_Settings;
};

// The framework and the system settings are set up once for the whole run, before any init.
void TestBioRegAncestorCellCommands::initTestCase()
{
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta Pedigree"));
    CmnInitFramework(descriptor);
    CmnCreateSystemSettings();
}

// Fresh settings and terminology for each test.
void TestBioRegAncestorCellCommands::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    BioCreateTerminology();
    // These words are why menus read "Sire" and "Dam" and the deletion question speaks of "the
    // dog".
    BioTestUseWords({{kBioTermAnimal, QStringLiteral("Dog")}, {kBioTermSire, QStringLiteral("Sire")},
                     {kBioTermDam, QStringLiteral("Dam")}});
    // Questions 205 (removing a parent) and 202 (deleting the record), as
    // removeAsksThenOffersDeletion tells them apart, start each test with no remembered answer
    // (0), so both are asked unless a test stores one.
    CmnGetSystemSettings()->SetDontAskAgainResult(205, 0);
    CmnGetSystemSettings()->SetDontAskAgainResult(202, 0);
}

void TestBioRegAncestorCellCommands::cleanup()
{
    // Releasing the scope ends the settings this test worked on before the next init makes new
    // ones.
    m_Settings.reset();
}

// Each row gives the form to show, the name given to Rex, and the menu's own entries up to its
// closing separator.
void TestBioRegAncestorCellCommands::ancestorMenuOffersItsCommands_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("entries");
    // The separator's text is whatever the menu scope records for one, so rows compare like with
    // like.
    const QString sep = CTestMenuScope::Separator();
    // Bella's pedigree puts Rex in the sire cell of generation 0, and he has a pedigree to display
    // and can be removed.
    QTest::newRow("pedigree") << kBioFormViewPedigree << "Rex"
                              << QStringList{"Edit Sire - Rex...", "Display Pedigree Of Sire - Rex", sep,
                                             "Select Different (Existing) Sire...", "New Sire...",
                                             "Remove Sire - Rex...", sep};
    // "&&" shows as the one "&" typed and marks no mnemonic.
    QTest::newRow("name as typed") << kBioFormViewPedigree << "Bob & <Sons>"
                                   << QStringList{"Edit Sire - Bob && <Sons>...",
                                                  "Display Pedigree Of Sire - Bob && <Sons>", sep,
                                                  "Select Different (Existing) Sire...", "New Sire...",
                                                  "Remove Sire - Bob && <Sons>...", sep};
    // The trial mating's sire is replaced, never removed, and has no pedigree of its own here.
    QTest::newRow("trial mating's sire") << kBioFormViewTrialMating << "Rex"
                                         << QStringList{"Edit Sire - Rex...", sep,
                                                        "Select Different (Existing) Sire...", "New Sire...", sep};
}

// The menu is compared in three parts: the row's own entries, the four settings commands of
// generation 0, then a separator opening the form's own entries.
void TestBioRegAncestorCellCommands::ancestorMenuOffersItsCommands()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QStringList, entries);
    CFamily family;
    // Renaming Rex in the register shows that the menu entries take the name as typed, escaped
    // only for the mnemonic.
    ReplaceWith(*family.m_Fixture.m_Reg, family.m_Rex, [&name](CBioRegRecord &record) { record.m_Name = name; });
    // The trial mating's sire is set too, so the same cell holds Rex whichever form the row shows.
    family.View()->Kinds().TrialMatingStickyState()->m_SireRecNo = family.m_Rex;
    family.ShowPedigreeOf(family.m_Bella);
    // The pedigree was selected first so its subject is Bella; the row's kind is then selected,
    // possibly replacing it.
    family.m_Fixture.Show(kind);
    CTestMenuScope menus;
    // The first sire cell of generation 0 in whichever form with ancestry panels is now shown.
    CBioFormViewBoxEvent event(kMenu, BioFormViewCellBox(*family.View()->Kinds().FormWithAncestryPanels(), 0, 1));

    QVERIFY(family.View()->HandleBoxEvent(event.Get()));

    const QStringList shown = menus.LastEntries();
    QCOMPARE(shown.mid(0, entries.size()), entries);
    // mid copes with a short menu by returning fewer items, so a missing entry fails the
    // comparison.
    QCOMPARE(shown.mid(entries.size(), 4), family.CellSettings(0));
    // No header settings: the form's own entries follow.
    QCOMPARE(shown.at(entries.size() + 4), CTestMenuScope::Separator());
}

// "all related" leaves only Bella and her son Puppy in the register, neither of whom can be
// Bella's dam.
void TestBioRegAncestorCellCommands::emptyCellOffersSelectUnlessAllAreRelated_data()
{
    QTest::addColumn<bool>("othersExist");
    QTest::newRow("others exist") << true;
    QTest::newRow("all related") << false;
}

// Bella has no parents, so her dam cell is empty; only Maud, when added, is a female who is
// neither Bella nor her descendant.
void TestBioRegAncestorCellCommands::emptyCellOffersSelectUnlessAllAreRelated()
{
    QFETCH(bool, othersExist);
    CBioFormViewFixture fixture;
    const int bella = AddAnimal(*fixture.m_Reg, QStringLiteral("Bella"), 2);
    AddAnimal(*fixture.m_Reg, QStringLiteral("Puppy"), 1, 0, bella);
    if (othersExist)
        AddAnimal(*fixture.m_Reg, QStringLiteral("Maud"), 2);
    fixture.View()->Kinds().PedigreeStickyState()->m_SubjectRecNo = bella;
    fixture.Show(kBioFormViewPedigree);
    CTestMenuScope menus;
    // Generation 0, side 2: Bella's own dam cell.
    CBioFormViewBoxEvent event(kMenu, BioFormViewCellBox(*fixture.View()->Kinds().Pedigree(), 0, 2));

    QVERIFY(fixture.View()->HandleBoxEvent(event.Get()));

    // "New Dam..." is always offered; "Select Dam..." leads the menu only when there is some
    // animal to choose.
    QStringList expected{"New Dam...", CTestMenuScope::Separator()};
    if (othersExist)
        expected.prepend(QStringLiteral("Select Dam..."));
    QCOMPARE(menus.LastEntries().mid(0, expected.size()), expected);
}

// A cell whose child is unknown has no parent to set, so only its settings are offered.
void TestBioRegAncestorCellCommands::cellWithoutChildOffersSettingsOnly()
{
    CFamily family;
    family.ShowPedigreeOf(family.m_Bella);
    CBioRegThemedFormInterface *view = family.View();
    // Above Bella's unknown dam.
    const qint32 cell = BioFormViewCellBox(*view->Kinds().Pedigree(), 1, 1, 1);
    qint32 childId = -1;
    // childId starts at -1, so reading 0 proves the cell was found and its child is unknown.
    QVERIFY(view->Kinds().Pedigree()->FindAncestryCell(cell, &childId, nullptr, nullptr, nullptr, nullptr));
    QCOMPARE(childId, 0);
    CTestMenuScope menus;
    CTestMessageBoxScope messages;
    CBioFormViewWindows windows;
    CBioFormViewBoxEvent menu(kMenu, cell);
    CBioFormViewBoxEvent press(kPress, cell);

    QVERIFY(view->HandleBoxEvent(menu.Get()));
    // A press sent straight to the cell commands is declined: nothing to ask about.
    QVERIFY(!view->Boxes().AncestorCells().CellEvent(press.Get(), view->Kinds().Pedigree()->ContentId(), 0, 1, 1));

    QCOMPARE(menus.LastEntries().mid(0, 4), family.CellSettings(1));
    // No question was asked and no animal window opened for either event.
    QCOMPARE(messages.Requests().size(), 0);
    QCOMPARE(windows.m_Shown.size(), 0);
}

// The pedigree offers Remove; the trial mating's sire is only replaced, so its question ends on
// Add New and has no Remove button.
void TestBioRegAncestorCellCommands::ancestorPressAsksWhatToDo_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("pedigree") << kBioFormViewPedigree
                              << QStringList{"Edit", "Select", "Add New", "Remove", "Cancel"}
                              << "<br/>- or <b>Remove</b> the sire?";
    QTest::newRow("trial mating's sire") << kBioFormViewTrialMating
                                         << QStringList{"Edit", "Select", "Add New", "Cancel"}
                                         << "<br/>- <b>Add</b> a completely <b>New</b> sire?";
}

// Only the question is checked: it is cancelled, so the family must stay as built.
void TestBioRegAncestorCellCommands::ancestorPressAsksWhatToDo()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, buttons);
    QFETCH(QString, lastLine);
    CFamily family;
    // The ampersand and angle brackets must reach the question's HTML escaped, as checked below.
    ReplaceWith(*family.m_Fixture.m_Reg, family.m_Rex,
                [](CBioRegRecord &record) { record.m_Name = QStringLiteral("Bob & <Sons>"); });
    family.View()->Kinds().TrialMatingStickyState()->m_SireRecNo = family.m_Rex;
    family.ShowPedigreeOf(family.m_Bella);
    family.m_Fixture.Show(kind);
    CTestMessageBoxScope messages;
    // Cancel answers the one question; no animal window may follow.
    messages.Answer(QMessageBox::Cancel);
    CBioFormViewWindows windows;
    // The press's screen point is where the question must be placed.
    CBioFormViewBoxEvent press(kPress, BioFormViewCellBox(*family.View()->Kinds().FormWithAncestryPanels(), 0, 1),
                               QPoint(40, 30));

    QVERIFY(family.View()->HandleBoxEvent(press.Get()));

    QCOMPARE(messages.Requests().size(), 1);
    const CCmnMessageBoxRequest &question = messages.Requests().first();
    QCOMPARE(question.m_Title, QStringLiteral("Set Sire"));
    QVERIFY2(question.m_Text.startsWith(QStringLiteral("<p>Sire: <b>Bob &amp; &lt;Sons&gt;</b></p>Do you want to:")),
             qPrintable(question.m_Text));
    QVERIFY2(question.m_Text.endsWith(lastLine), qPrintable(question.m_Text));
    QCOMPARE(BioFormViewButtonTexts(question), buttons);
    QCOMPARE(question.m_Options.m_Position, QPoint(40, 30));
    // Message id 0: this question cannot be silenced by a remembered answer.
    QCOMPARE(question.m_Options.m_MessageId, 0);
    // Cancelled: nothing opened, nothing changed.
    QCOMPARE(windows.m_Shown.size(), 0);
    QCOMPARE(family.Record(family.m_Bella).m_Sire, family.m_Rex);
}

// Each row sets the child's sex, the other animal's sex, the side pressed (1 sire, 2 dam), and the
// title the new-record window must carry.
void TestBioRegAncestorCellCommands::onlyCandidateBeingTheChildAddsAtOnce_data()
{
    QTest::addColumn<int>("childSex");
    QTest::addColumn<int>("otherSex");
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("title");
    QTest::newRow("sire of a male, the other female") << 1 << 2 << 1 << "New Sire";
    // A child of unknown sex is the one animal not recorded male: no dam to choose.
    QTest::newRow("dam of an unknown, the other male") << 0 << 1 << 2 << "New Dam";
}

// When the only animal of the wanted sex is the child itself, there is nothing to select, so the
// press opens the new-record window at once, without a question.
void TestBioRegAncestorCellCommands::onlyCandidateBeingTheChildAddsAtOnce()
{
    QFETCH(int, childSex);
    QFETCH(int, otherSex);
    QFETCH(int, which);
    QFETCH(QString, title);
    CBioFormViewFixture fixture;
    const int child = AddAnimal(*fixture.m_Reg, QStringLiteral("Max"), childSex);
    AddAnimal(*fixture.m_Reg, QStringLiteral("Maud"), otherSex);
    fixture.View()->Kinds().PedigreeStickyState()->m_SubjectRecNo = child;
    fixture.Show(kBioFormViewPedigree);
    CTestMessageBoxScope messages;
    CBioFormViewWindows windows;
    // No sex is typed; the window must already start with the side's sex, checked below.
    windows.Type(QStringLiteral("Duke"));
    CBioFormViewBoxEvent press(kPress, BioFormViewCellBox(*fixture.View()->Kinds().Pedigree(), 0, which));

    QVERIFY(fixture.View()->HandleBoxEvent(press.Get()));

    QCOMPARE(messages.Requests().size(), 0);
    QCOMPARE(windows.m_Shown.size(), 1);
    QCOMPARE(windows.m_Shown.first().m_Title, title);
    QCOMPARE(windows.m_Shown.first().m_Sex, which);
    const CBioRegRecord *record = fixture.m_Reg->GetBioRecord(child);
    // The new parent is found through the child's link, so the check also proves the link was set.
    QCOMPARE(fixture.m_Reg->RecordDisplayName(which == 1 ? record->m_Sire : record->m_Dam), QStringLiteral("Duke"));
}

// Two presses on Bella's sire cell: the first chooses her son Puppy and is refused, leaving Rex;
// the second chooses Max and is applied.
void TestBioRegAncestorCellCommands::selectRefusesDescendantsAndSetsTheChoice()
{
    CFamily family;
    family.ShowPedigreeOf(family.m_Bella);
    CBioRegThemedFormInterface *view = family.View();
    CTestMessageBoxScope messages;
    // The answers are taken in order: "Select" for the first press's question, OK for the refusal,
    // "Select" for the second press's question.
    messages.AnswerWithText(QStringLiteral("Select"));
    messages.Answer(QMessageBox::Ok);
    messages.AnswerWithText(QStringLiteral("Select"));
    CBioFormViewWindows windows;
    // Puppy is refused and the window stays open; CBioFormViewWindows then cancels it, so Max is
    // left for the second press's window.
    windows.Choose(family.m_Puppy);
    windows.Choose(family.m_Max);
    CBioFormViewBoxEvent press(kPress, BioFormViewCellBox(*view->Kinds().Pedigree(), 0, 1));

    QVERIFY(view->HandleBoxEvent(press.Get()));

    QVERIFY2(messages.Texts().at(1).contains(kLoopRefusal), qPrintable(messages.Texts().at(1)));
    QCOMPARE(windows.m_Shown.first().m_Title, QStringLiteral("Select Sire"));
    // The select window opens on the current sire, Rex, and shows males only (filter 1).
    QCOMPARE(windows.m_Shown.first().m_Current, family.m_Rex);
    QCOMPARE(windows.m_Shown.first().m_SexFilter, 1);
    QCOMPARE(family.Record(family.m_Bella).m_Sire, family.m_Rex);

    QVERIFY(view->HandleBoxEvent(press.Get()));

    QCOMPARE(family.Record(family.m_Bella).m_Sire, family.m_Max);
    // The chart follows the register: Max is in the sire's cell.
    const QSharedPointer<CBioRegPedigree> pedigree = view->Kinds().Pedigree();
    QVERIFY(pedigree->GetBox(BioFormViewCellBox(*pedigree, 0, 1))->Text().contains(QStringLiteral("Max")));
    // The rendered chart is kept only when a path is configured for this file name; otherwise the
    // step is skipped.
    if (!OrvReviewFilePath(QStringLiteral("cell-select.png")).isEmpty()) {
        // The scene is drawn whole onto a white page of its own size, then scaled to 1200 pixels
        // wide.
        const QRectF page = view->Screen().ScreenScene()->sceneRect();
        QImage image(page.size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        view->Screen().ScreenScene()->render(&painter);
        painter.end();
        QVERIFY(OrvKeepForReview(image.scaledToWidth(1200, Qt::SmoothTransformation),
                                 QStringLiteral("cell-select.png")));
    }
}

// Typing "Puppy" for a new dam matches an existing animal; the offer to use it leads to the loop
// refusal, and the third message is cancelled, so nothing is created or linked.
void TestBioRegAncestorCellCommands::newParentRefusesTheChildsOffspring()
{
    CFamily family;
    // Bella's dam is unknown; "Puppy" names her own son. Bella is the only
    // animal not recorded as male, so the new dam is asked for at once.
    family.ShowPedigreeOf(family.m_Bella);
    CBioRegThemedFormInterface *view = family.View();
    CTestMessageBoxScope messages;
    // The matching question's button text takes the word "Dog" from the terminology set in init.
    messages.AnswerWithText(QStringLiteral("Use Matching Dog Above As Dam"));
    messages.Answer(QMessageBox::Ok);
    messages.Answer(QMessageBox::Cancel);
    CBioFormViewWindows windows;
    // Typed with no sex: the window is expected to start with the dam's.
    windows.Type(QStringLiteral("Puppy"));
    CBioFormViewBoxEvent press(kPress, BioFormViewCellBox(*view->Kinds().Pedigree(), 0, 2));

    QVERIFY(view->HandleBoxEvent(press.Get()));

    QCOMPARE(messages.Texts().size(), 3);
    QVERIFY2(messages.Texts().at(1).contains(kLoopRefusal), qPrintable(messages.Texts().at(1)));
    // Every queued answer was consumed, so exactly these three messages came up.
    QCOMPARE(messages.PendingAnswers(), 0);
    QCOMPARE(family.Record(family.m_Bella).m_Dam, 0);
    // Still the family's four animals: no record named Puppy was added.
    QCOMPARE(family.m_Fixture.m_Reg->GetRecordCount(), 4);
}

// On the trial mating the sire cell's parent is the form's root, not an animal, so a new sire
// cannot be anyone's descendant; the choice goes to the sticky state and the sires list.
void TestBioRegAncestorCellCommands::rootParentIsReplacedThroughItsCell()
{
    CFamily family;
    family.View()->Kinds().TrialMatingStickyState()->m_SireRecNo = family.m_Rex;
    family.m_Fixture.Show(kBioFormViewTrialMating);
    CBioRegThemedFormInterface *view = family.View();
    CTestMenuScope menus;
    // The menu scope runs the entry with this text instead of showing the menu.
    menus.Choose(QStringLiteral("Select Different (Existing) Sire..."));
    CBioFormViewWindows windows;
    windows.Choose(family.m_Max);
    CBioFormViewBoxEvent event(kMenu, BioFormViewCellBox(*view->Kinds().TrialMating(), 0, 1));

    QVERIFY(view->HandleBoxEvent(event.Get()));

    // Nobody's descendant is refused: the root is no animal.
    QCOMPARE(windows.m_Shown.first().m_SexFilter, 1);
    QCOMPARE(view->Kinds().TrialMatingStickyState()->m_SireRecNo, family.m_Max);
    // The sires list panel is moved to the new sire as well.
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::SiresList).GetCurrentRecordId(), family.m_Max);
}

// "deletion" stands for the deletion question (202), whose text is checked by parts; the remove
// question (205) is listed by its full text.
void TestBioRegAncestorCellCommands::removeAsksThenOffersDeletion_data()
{
    QTest::addColumn<bool>("okRemembered");
    QTest::addColumn<bool>("removeAnswer");
    QTest::addColumn<QStringList>("questions");
    const QString remove = QStringLiteral("<p>Do you want to remove the sire 'Rex' of 'Bella'?</p>");
    // OK to removal, then No to deletion; OK remembered skips the remove question; Cancel ends
    // after it.
    QTest::newRow("OK, then keep the record") << false << true << QStringList{remove, "deletion"};
    QTest::newRow("OK remembered") << true << true << QStringList{"deletion"};
    QTest::newRow("Cancel") << false << false << QStringList{remove};
}

void TestBioRegAncestorCellCommands::removeAsksThenOffersDeletion()
{
    QFETCH(bool, okRemembered);
    QFETCH(bool, removeAnswer);
    QFETCH(QStringList, questions);
    // A remembered OK makes the command go straight to removing.
    if (okRemembered)
        CmnGetSystemSettings()->SetDontAskAgainResult(205, QMessageBox::Ok);
    CFamily family;
    family.ShowPedigreeOf(family.m_Bella);
    CBioRegThemedFormInterface *view = family.View();
    CTestMenuScope menus;
    menus.Choose(QStringLiteral("Remove Sire - Rex..."));
    CTestMessageBoxScope messages;
    // The remove answer is queued only when the question will be asked; No always follows for the
    // deletion question, and goes unused on Cancel.
    if (!okRemembered)
        messages.Answer(removeAnswer ? QMessageBox::Ok : QMessageBox::Cancel);
    messages.Answer(QMessageBox::No);
    // The context menu's point must place the remove question.
    CBioFormViewBoxEvent event(kMenu, BioFormViewCellBox(*view->Kinds().Pedigree(), 0, 1), QPoint(70, 80));

    QVERIFY(view->HandleBoxEvent(event.Get()));

    QStringList asked;
    for (const CCmnMessageBoxRequest &request : messages.Requests()) {
        // The two questions are told apart by id; any other id fails the comparison in the else
        // branch.
        if (request.m_Options.m_MessageId == 202) {
            QCOMPARE(request.m_Title, QStringLiteral("Remove Sire"));
            QVERIFY2(request.m_Text.contains(QStringLiteral("Sire removed.")), qPrintable(request.m_Text));
            QVERIFY2(request.m_Text.contains(
                         QStringLiteral("permanently delete the dog named 'Rex' from your data file?")),
                     qPrintable(request.m_Text));
            asked.append(QStringLiteral("deletion"));
        } else {
            QCOMPARE(request.m_Options.m_MessageId, 205);
            QCOMPARE(request.m_Title, QStringLiteral("Remove Sire"));
            QCOMPARE(request.m_Options.m_Position, QPoint(70, 80));
            QVERIFY(request.m_Options.m_InformativeText.contains(
                QStringLiteral("Note that when you remove a sire, this does not delete the record")));
            asked.append(request.m_Text);
        }
    }
    QCOMPARE(asked, questions);
    // No to the deletion: Rex stays in the file, unlinked.
    QCOMPARE(family.Record(family.m_Bella).m_Sire, removeAnswer ? 0 : family.m_Rex);
    QVERIFY(family.m_Fixture.m_Reg->GetBioRecord(family.m_Rex));
}

// Displaying an ancestor's pedigree makes it the subject and moves the pedigree list to it.
void TestBioRegAncestorCellCommands::displayShowsTheAncestorsPedigree()
{
    CFamily family;
    family.ShowPedigreeOf(family.m_Bella);
    CBioRegThemedFormInterface *view = family.View();
    CTestMenuScope menus;
    menus.Choose(QStringLiteral("Display Pedigree Of Sire - Rex"));
    CBioFormViewBoxEvent event(kMenu, BioFormViewCellBox(*view->Kinds().Pedigree(), 0, 1));

    QVERIFY(view->HandleBoxEvent(event.Get()));

    QCOMPARE(view->Kinds().PedigreeStickyState()->m_SubjectRecNo, family.m_Rex);
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).GetCurrentRecordId(), family.m_Rex);
}

// The generation's column box and the panel's box open cell settings directly on a press and give
// settings-only menus.
void TestBioRegAncestorCellCommands::chartBoxesOpenCellSettings()
{
    CFamily family;
    family.ShowPedigreeOf(family.m_Bella);
    CBioRegThemedFormInterface *view = family.View();
    const QSharedPointer<CBioRegPedigree> pedigree = view->Kinds().Pedigree();
    // The first panel's own box id, as opposed to its cells'.
    const qint32 panel = pedigree->Panels().first().m_BoxId;
    qint32 column = 0;
    // Scans ids from 1 upward for the first generation box of generation 1, stopping at the first
    // found; 400 bounds the search.
    for (qint32 id = 1; id < 400 && !column; ++id) {
        qint32 generation = -1;
        if (pedigree->FindGenerationBox(id, &generation, nullptr) && generation == 1)
            column = id;
    }
    QVERIFY(column > 0);
    CTestDialogRunnerScope dialogs;
    CTestMenuScope menus;
    CBioFormViewBoxEvent columnPress(kPress, column);
    CBioFormViewBoxEvent panelPress(kPress, panel);
    CBioFormViewBoxEvent columnMenu(kMenu, column);
    CBioFormViewBoxEvent panelMenu(kMenu, panel);

    QVERIFY(view->HandleBoxEvent(columnPress.Get()));
    QVERIFY(view->HandleBoxEvent(panelPress.Get()));
    QVERIFY(view->HandleBoxEvent(columnMenu.Get()));
    QVERIFY(view->HandleBoxEvent(panelMenu.Get()));

    // The column press opens the settings of the second of four generations (generation 1 is G2);
    // the panel press opens the defaults.
    QCOMPARE(dialogs.Titles(), (QStringList{"Ancestor Cell Settings - G2/4 Specific",
                                            "Ancestor Cell Settings - Default"}));
    // The column's menu offers all four settings commands; the panel's lacks the generation's own
    // and starts with the chart size's.
    QCOMPARE(menus.Runs().at(0).m_Entries.mid(0, 4), family.CellSettings(1));
    QCOMPARE(menus.Runs().at(1).m_Entries.mid(0, 3), family.CellSettings(1).mid(1));
}

QTEST_MAIN(TestBioRegAncestorCellCommands)
#include "tst_bioregancestorcellcommands.moc"
