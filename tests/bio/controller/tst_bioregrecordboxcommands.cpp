/*
 * Tests how the form view handles presses and context-menu requests on the boxes of the cover
 * sheet, pedigree and trial mating forms. Each test builds a CBioFormViewFixture, sets sticky
 * state, and shows one form kind. It then installs scopes that capture and script menus, message
 * boxes, dialogs and record windows, and sends a CBioFormViewBoxEvent through HandleBoxEvent or
 * straight to one box command. It checks the captured texts, the windows opened, the sticky
 * subject and the record list's current record. init gives every test fresh settings, the words
 * Dog, Sire and Dam, and a stored answer of 0 for message 201, so the expected texts and questions
 * hold in any order.
 */
#include "bioregthemedforminterface.h"

#include "bioformviewtesting.h"
#include "bioregcoversheet.h"
#include "bioregcoversheetsettings.h"
#include "bioregcoversheetstickystate.h"
#include "bioregformboxdispatcher.h"
#include "bioregpedigree.h"
#include "bioregpedigreestickystate.h"
#include "bioregrecordboxcommands.h"
#include "bioregrecord.h"
#include "bioregtrialmating.h"
#include "bioregtrialmatingstickystate.h"
#include "bioterminology.h"
#include "cmnappdescriptor.h"
#include "cmnformbox.h"
#include "cmnframework.h"
#include "cmngeometrykeeper.h"
#include "cmnmessageboxbutton.h"
#include "cmnregindexlistpanel.h"
#include "cmnsystemsettings.h"
#include "testmenuscope.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"
#include "themedformtesting.h"

#include <QAction>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The two event kinds the tests send; other kinds should not be handled.
constexpr qint32 kPress = CCmnFormBoxEvent::MousePress;
constexpr qint32 kMenu = CCmnFormBoxEvent::ContextMenu;

// The entries of a menu before the form's settings entries at its end.
QStringList OwnPart(QStringList entries, qsizetype count)
{
    // mid returns all entries when there are fewer than count.
    return entries.mid(0, count);
}

} // namespace

class TestBioRegRecordBoxCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void coverSheetMenusWithoutSubject_data();
    void coverSheetMenusWithoutSubject();
    void pressesWithoutAnimalAreNotHandled_data();
    void pressesWithoutAnimalAreNotHandled();
    void photoEntrySaysWhetherThePhotoLoads_data();
    void photoEntrySaysWhetherThePhotoLoads();
    void mirroredEntryFollowsItsCommand();
    void namesReachMenusAsTyped();
    void chosenEditOpensTheAnimalWhereTheMenuWas();
    void flapPressOpensItsSettingsAtThePress();
    void menuCommandsRunAsFromTheSidePanel();
    void rememberedSelectOpensTheSelectionAtOnce();
    void tickedAnswerChangesThePlaceholder();
    void emptyRegisterAddsWithoutAsking();
    void cancelledNewFormChangesNothing();
    void trialTitlePressSetsAParent();
    void trialTitleAddsADamPresetFemale();

private:
    // Created in init and reset in cleanup, so its lifetime spans exactly one test.
    std::unique_ptr<CTestSettingsScope> m_Settings;
};

void TestBioRegRecordBoxCommands::initTestCase()
{
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta Pedigree"));
    // Runs once before any test; init and the tests read the system settings created next through
    // CmnGetSystemSettings.
    CmnInitFramework(descriptor);
    CmnCreateSystemSettings();
}

void TestBioRegRecordBoxCommands::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    // Terminology is rebuilt per test and then given fixed words, so menu texts read "New Dog...",
    // "New Sire..." and so on.
    BioCreateTerminology();
    BioTestUseWords({{kBioTermAnimal, QStringLiteral("Dog")}, {kBioTermSire, QStringLiteral("Sire")},
                     {kBioTermDam, QStringLiteral("Dam")}});
    // 201 is the message id of the new-form question, as tickedAnswerChangesThePlaceholder checks;
    // storing 0 makes the question appear again.
    CmnGetSystemSettings()->SetDontAskAgainResult(201, 0);
}

void TestBioRegRecordBoxCommands::cleanup()
{
    m_Settings.reset();
}

void TestBioRegRecordBoxCommands::coverSheetMenusWithoutSubject_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("settings");
    QTest::newRow("title") << "title" << "Title Settings...";
    QTest::newRow("reverse") << "reverse" << "Reverse (Back Page) Settings...";
    QTest::newRow("flap") << "flap" << "Inside Flap Settings...";
}

void TestBioRegRecordBoxCommands::coverSheetMenusWithoutSubject()
{
    QFETCH(QString, box);
    QFETCH(QString, settings);
    CBioFormViewFixture fixture;
    // Set before Show, so the cover sheet is laid out with this fold style and the flap box gets
    // an id.
    fixture.View()->Kinds().CoverSheetSettings()->m_FoldStyle = 2;
    fixture.Show(kBioFormViewCoverSheet);
    const QSharedPointer<CBioRegCoverSheet> coverSheet = fixture.View()->Kinds().CoverSheet();
    // Picks the row's box id; any name other than title or reverse means the flap.
    const qint32 id = box == "title" ? coverSheet->TitleId() : box == "reverse" ? coverSheet->ReverseId()
                                                                                : coverSheet->FlapId();
    CTestMenuScope menus;
    CBioFormViewBoxEvent event(kMenu, id);

    QVERIFY(fixture.View()->HandleBoxEvent(event.Get()));

    const QString sep = CTestMenuScope::Separator();
    // Seven entries: New, Delete and Check, each followed by a separator, then the row's own box
    // settings entry.
    QCOMPARE(OwnPart(menus.LastEntries(), 7),
             (QStringList{"New Dog...", sep, "Delete This Dog...", sep, "Check This Dog...", sep, settings}));
    // The form's settings entries close the menu, ending with the side panel's default settings
    // command.
    QCOMPARE(menus.LastEntries().last(),
             fixture.View()->SidePanel().PropsAction(CCmnThemedFormSidePanel::PropsDefault)->text());
}

void TestBioRegRecordBoxCommands::pressesWithoutAnimalAreNotHandled_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("box");
    QTest::newRow("cover flap") << kBioFormViewCoverSheet << "flap";
    QTest::newRow("cover reverse") << kBioFormViewCoverSheet << "reverse";
    QTest::newRow("cover photo") << kBioFormViewCoverSheet << "photo";
    QTest::newRow("pedigree details") << kBioFormViewPedigree << "details";
    QTest::newRow("pedigree photo") << kBioFormViewPedigree << "photo";
    QTest::newRow("sire details") << kBioFormViewTrialMating << "sire details";
    QTest::newRow("dam photo") << kBioFormViewTrialMating << "dam photo";
}

void TestBioRegRecordBoxCommands::pressesWithoutAnimalAreNotHandled()
{
    QFETCH(QString, kind);
    QFETCH(QString, box);
    CBioFormViewFixture fixture;
    fixture.View()->Kinds().CoverSheetSettings()->m_FoldStyle = 2;
    // Makes the trial mating detail and picture boxes exist, so their ids are non-zero.
    fixture.ShowEveryTrialMatingBox();
    fixture.Show(kind);
    CBioRegThemedFormInterface *view = fixture.View();
    qint32 id = 0;
    // The view's box commands, which handle each box.
    CBioRegFormBoxDispatcher &boxes = view->Boxes();
    CBioRegRecordBoxCommands &records = boxes.RecordBoxes();
    std::function<bool(CCmnFormBoxEvent *)> handler;
    if (kind == kBioFormViewCoverSheet) {
        const auto &form = view->Kinds().CoverSheet();
        id = box == "flap" ? form->FlapId() : box == "reverse" ? form->ReverseId() : form->PictureId();
        // Commands are called directly rather than through HandleBoxEvent, so the command's own
        // return value is tested.
        const auto command = box == "flap"      ? &CBioRegRecordBoxCommands::CoverSheetFlap
                             : box == "reverse" ? &CBioRegRecordBoxCommands::CoverSheetReverse
                                                : &CBioRegRecordBoxCommands::CoverSheetPic;
        handler = [&records, command](CCmnFormBoxEvent *event) { return (records.*command)(event); };
    } else if (kind == kBioFormViewPedigree) {
        id = box == "details" ? view->Kinds().Pedigree()->DetailsBoxId() : view->Kinds().Pedigree()->PictureBoxId();
        const auto command = box == "details" ? &CBioRegRecordBoxCommands::PedigreeDetails
                                              : &CBioRegRecordBoxCommands::PedigreePic;
        handler = [&records, command](CCmnFormBoxEvent *event) { return (records.*command)(event); };
    } else {
        id = box == "sire details" ? view->Kinds().TrialMating()->SireDetailsBoxId()
                                   : view->Kinds().TrialMating()->DamPictureBoxId();
        // The trial mating commands are reached through the dispatcher, not through RecordBoxes.
        const auto command = box == "sire details" ? &CBioRegFormBoxDispatcher::TrialMatingSireDetails
                                                   : &CBioRegFormBoxDispatcher::TrialMatingDamPic;
        handler = [&boxes, command](CCmnFormBoxEvent *event) { return (boxes.*command)(event); };
    }
    // A zero id would mean the box is not on the form and the test would prove nothing.
    QVERIFY(id > 0);
    CTestMenuScope menus;
    CBioFormViewWindows windows;
    CTestMessageBoxScope messages;
    CBioFormViewBoxEvent press(kPress, id);
    // Neither a press nor a menu request.
    CBioFormViewBoxEvent other(kMenu, id);
    other.Get()->m_Kind = 2;

    // Both commands return false, and the counts below show nothing opened on the way.
    QVERIFY(!handler(press.Get()));
    QVERIFY(!handler(other.Get()));

    QCOMPARE(windows.m_Shown.size(), 0);
    QCOMPARE(messages.Requests().size(), 0);
    QCOMPARE(menus.Runs().size(), 0);
}

void TestBioRegRecordBoxCommands::photoEntrySaysWhetherThePhotoLoads_data()
{
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QString>("entry");
    // Empty bytes leave the photo unset, unreadable bytes are stored but do not load, and only a
    // real image turns the entry into Update.
    QTest::newRow("none") << "" << "Set Photo For Rex...";
    QTest::newRow("unreadable") << "not an image" << "Set Photo For Rex...";
    QTest::newRow("loads") << "png" << "Update Photo For Rex...";
}

void TestBioRegRecordBoxCommands::photoEntrySaysWhetherThePhotoLoads()
{
    QFETCH(QString, photo);
    QFETCH(QString, entry);
    CBioFormViewFixture fixture;
    const int rex = AddAnimal(*fixture.m_Reg, QStringLiteral("Rex"), 1);
    ReplaceWith(*fixture.m_Reg, rex, [&photo](CBioRegRecord &record) {
        if (photo == "png") {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            record.m_Photo = OrvTestPicture(image);
        } else if (!photo.isEmpty()) {
            record.m_Photo.SetImageBytes(photo.toLatin1());
        }
    });
    fixture.Show(kBioFormViewPedigree);
    CTestMenuScope menus;
    CBioFormViewBoxEvent event(kMenu, fixture.View()->Kinds().Pedigree()->PictureBoxId());

    QVERIFY(fixture.View()->HandleBoxEvent(event.Get()));

    const QString sep = CTestMenuScope::Separator();
    // The texts come from the side panel's actions, so the menu mirrors them; New and Delete
    // follow the photo entry with no separator between them.
    QCOMPARE(OwnPart(menus.LastEntries(), 7),
             (QStringList{entry, fixture.View()->BioSidePanel().ActionByRole("Pedigree_NewRecord")->text(),
                          fixture.View()->BioSidePanel().ActionByRole("Pedigree_DeleteRecord")->text(), sep,
                          fixture.View()->BioSidePanel().ActionByRole("Pedigree_CheckRecord")->text(), sep,
                          fixture.View()->BioSidePanel().ActionByRole("Pedigree_PicBoxProperties")->text()}));
}

void TestBioRegRecordBoxCommands::mirroredEntryFollowsItsCommand()
{
    CBioFormViewFixture fixture(2);
    fixture.Show(kBioFormViewCoverSheet);
    // Disabled on the side panel before the menu opens; the menu entry must follow.
    fixture.View()->BioSidePanel().ActionByRole("CoverSheet_DeleteRecord")->setEnabled(false);
    QStringList enabled;
    // Records every enabled non-separator entry and returns null, so no command runs.
    const TCmnMenuRunner previous = CmnSetMenuRunner([&enabled](CCmnMenu &menu, const std::optional<QPoint> &) {
        for (const QAction *action : menu.actions()) {
            if (!action->isSeparator() && action->isEnabled())
                enabled.append(action->text());
        }
        return static_cast<QAction *>(nullptr);
    });
    CBioFormViewBoxEvent event(kMenu, fixture.View()->Kinds().CoverSheet()->TitleId());

    QVERIFY(fixture.View()->HandleBoxEvent(event.Get()));
    // Put back only after HandleBoxEvent returns, since the menu is shown inside it.
    CmnSetMenuRunner(previous);

    QVERIFY(enabled.contains(QStringLiteral("New Dog...")));
    QVERIFY(!enabled.contains(QStringLiteral("Delete This Dog...")));
}

void TestBioRegRecordBoxCommands::namesReachMenusAsTyped()
{
    CBioFormViewFixture fixture;
    const int bob = AddAnimal(*fixture.m_Reg, QStringLiteral("Bob & <Sons>"), 1);
    const int dam = AddAnimal(*fixture.m_Reg, QStringLiteral("\"Lady\" O'Hara"), 2);
    fixture.View()->Kinds().TrialMatingStickyState()->m_SireRecNo = bob;
    fixture.View()->Kinds().TrialMatingStickyState()->m_DamRecNo = dam;
    fixture.ShowEveryTrialMatingBox();
    fixture.Show(kBioFormViewTrialMating);
    CTestMenuScope menus;
    CBioFormViewBoxEvent title(kMenu, fixture.View()->Kinds().TrialMating()->TitleBoxId());
    CBioFormViewBoxEvent photo(kMenu, fixture.View()->Kinds().TrialMating()->SirePictureBoxId());

    QVERIFY(fixture.View()->HandleBoxEvent(title.Get()));
    QVERIFY(fixture.View()->HandleBoxEvent(photo.Get()));

    // "&&" shows as one "&" and marks no mnemonic.
    const QString sep = CTestMenuScope::Separator();
    // Names keep <, > and quotes as typed; only & is doubled.
    QCOMPARE(OwnPart(menus.Runs().at(0).m_Entries, 9),
             (QStringList{"Edit Sire - Bob && <Sons>...", "New Sire...", sep, "Edit Dam - \"Lady\" O'Hara...",
                          "New Dam...", sep, "Check For Errors...", sep, "Title Settings..."}));
    QCOMPARE(menus.Runs().at(1).m_Entries.first(), QStringLiteral("Set Photo For Sire - Bob && <Sons>..."));
}

void TestBioRegRecordBoxCommands::chosenEditOpensTheAnimalWhereTheMenuWas()
{
    CBioFormViewFixture fixture;
    const int rex = AddAnimal(*fixture.m_Reg, QStringLiteral("Rex"), 1);
    fixture.View()->Kinds().PedigreeStickyState()->m_SubjectRecNo = rex;
    fixture.Show(kBioFormViewPedigree);
    CTestMenuScope menus;
    // Choices are taken in order: the first menu gets the edit entry, the second gets the photo
    // entry.
    menus.Choose(QStringLiteral("Edit Rex..."));
    menus.Choose(QStringLiteral("Set Photo For Rex..."));
    CBioFormViewWindows windows;
    CBioFormViewBoxEvent details(kMenu, fixture.View()->Kinds().Pedigree()->DetailsBoxId());
    CBioFormViewBoxEvent photo(kMenu, fixture.View()->Kinds().Pedigree()->PictureBoxId());

    QVERIFY(fixture.View()->HandleBoxEvent(details.Get()));
    QVERIFY(fixture.View()->HandleBoxEvent(photo.Get()));

    QCOMPARE(windows.m_Shown.size(), 2);
    QCOMPARE(windows.m_Shown.at(0).m_Title, QStringLiteral("Dog Details"));
    QCOMPARE(windows.m_Shown.at(0).m_Tab, QStringLiteral("General"));
    QCOMPARE(windows.m_Shown.at(1).m_Tab, QStringLiteral("Photo"));
    // The name is unchanged because the windows are only shown.
    QCOMPARE(fixture.m_Reg->GetBioRecord(rex)->m_Name, QStringLiteral("Rex"));
}

void TestBioRegRecordBoxCommands::flapPressOpensItsSettingsAtThePress()
{
    CBioFormViewFixture fixture(2);
    fixture.View()->Kinds().CoverSheetSettings()->m_FoldStyle = 2;
    fixture.Show(kBioFormViewCoverSheet);
    CTestDialogRunnerScope dialogs;
    CBioFormViewBoxEvent press(kPress, fixture.View()->Kinds().CoverSheet()->FlapId());

    QVERIFY(fixture.View()->HandleBoxEvent(press.Get()));

    // A plain press on the flap opens its settings dialog at once, with no menu.
    QCOMPARE(dialogs.Titles(), QStringList{QStringLiteral("Inside Flap Settings")});
}

void TestBioRegRecordBoxCommands::menuCommandsRunAsFromTheSidePanel()
{
    CBioFormViewFixture fixture(2);
    fixture.Show(kBioFormViewPedigree);
    CBioRegThemedFormInterface *view = fixture.View();
    const qint32 title = view->Kinds().Pedigree()->TitleBoxId();
    CTestMenuScope menus;
    menus.Choose(QStringLiteral("Title Settings..."));
    menus.Choose(QStringLiteral("New Dog..."));
    // The menu position passed with both events; the settings dialog is checked against it.
    const QPoint position(260, 180);
    bool placed = false;
    QStringList titles;
    CBioFormViewWindows windows;
    windows.Type(QStringLiteral("Smith & Jones <UK>"), 1);
    {
        // The settings dialog stands where the menu was.
        CTestDialogRunnerScope dialogs([&](QDialog &dialog) {
            const QRect geometry = dialog.geometry();
            CCmnGeometryKeeper().SetAnchor(CCmnGeometryKeeper::AnchorCentre, position).Restore(&dialog);
            placed = dialog.geometry() == geometry;
            return int(QDialog::Rejected);
        });
        CBioFormViewBoxEvent settings(kMenu, title, position);
        QVERIFY(view->HandleBoxEvent(settings.Get()));
        // Read inside the block; the dialog runner is removed when the scope ends, before the New
        // Dog event.
        titles = dialogs.Titles();
    }
    CBioFormViewBoxEvent newDog(kMenu, title, position);

    QVERIFY(view->HandleBoxEvent(newDog.Get()));

    QCOMPARE(titles, QStringList{QStringLiteral("Title Settings")});
    QVERIFY(placed);
    QCOMPARE(windows.m_Shown.size(), 1);
    QCOMPARE(windows.m_Shown.first().m_Title, QStringLiteral("New Dog"));
    // The added animal becomes the pedigree subject.
    const int added = view->Kinds().PedigreeStickyState()->m_SubjectRecNo;
    QCOMPARE(fixture.m_Reg->RecordDisplayName(added), QStringLiteral("Smith & Jones <UK>"));
    // The list follows once the menu's command is done.
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).GetCurrentRecordId(), added);
}

void TestBioRegRecordBoxCommands::rememberedSelectOpensTheSelectionAtOnce()
{
    // Set before the press, so the question is skipped and selection opens directly.
    CmnGetSystemSettings()->SetDontAskAgainResult(201, QMessageBox::Yes);
    CBioFormViewFixture fixture(3);
    fixture.Show(kBioFormViewPedigree);
    CBioRegThemedFormInterface *view = fixture.View();
    // Behind the lists' back: they would show their first animal at once.
    view->Kinds().PedigreeStickyState()->m_SubjectRecNo = 0;
    const QSharedPointer<CBioRegPedigree> pedigree = view->Kinds().Pedigree();
    QCOMPARE(pedigree->GetBox(pedigree->TitleBoxId())->ToolTip(), QStringLiteral("Click to select a dog"));
    CTestMessageBoxScope messages;
    CBioFormViewWindows windows;
    // The selection window returns record 3.
    windows.Choose(3);
    CBioFormViewBoxEvent press(kPress, pedigree->TitleBoxId());

    QVERIFY(view->HandleBoxEvent(press.Get()));

    QCOMPARE(messages.Requests().size(), 0);
    QCOMPARE(windows.m_Shown.size(), 1);
    QCOMPARE(windows.m_Shown.first().m_Title, QStringLiteral("Select Dog"));
    QCOMPARE(view->Kinds().PedigreeStickyState()->m_SubjectRecNo, 3);
    // The list follows once the press is handled.
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).GetCurrentRecordId(), 3);
}

void TestBioRegRecordBoxCommands::tickedAnswerChangesThePlaceholder()
{
    CBioFormViewFixture fixture(3);
    fixture.Show(kBioFormViewCoverSheet);
    CBioRegThemedFormInterface *view = fixture.View();
    view->Kinds().CoverSheetStickyState()->m_SubjectRecNo = 0;
    const QSharedPointer<CBioRegCoverSheet> coverSheet = view->Kinds().CoverSheet();
    QCOMPARE(coverSheet->GetBox(coverSheet->TitleId())->ToolTip(), QStringLiteral("Click to start a new cover sheet"));
    CTestMessageBoxScope messages;
    // The true argument goes with the answer; the later pedigree press asks no second question, so
    // the answer is remembered for message 201.
    messages.AnswerWithText(QStringLiteral("Add New Dog"), true);
    CBioFormViewWindows windows;
    windows.Type(QStringLiteral("Smith & Jones <UK>"), 1);
    // The press point reaches the question's options as its position.
    CBioFormViewBoxEvent press(kPress, coverSheet->TitleId(), QPoint(150, 90));

    QVERIFY(view->HandleBoxEvent(press.Get()));

    QCOMPARE(messages.Requests().size(), 1);
    const CCmnMessageBoxRequest &question = messages.Requests().first();
    QCOMPARE(question.m_Title, QStringLiteral("New Cover Sheet"));
    QCOMPARE(question.m_Text, QStringLiteral("Do you want to select the cover sheet for an existing dog in your file, "
                                             "or do you want to add a new dog?"));
    QCOMPARE(question.m_Options.m_MessageId, 201);
    QCOMPARE(question.m_Options.m_Position, QPoint(150, 90));
    QCOMPARE(BioFormViewButtonTexts(question).mid(0, 2), (QStringList{"Select Existing Dog", "Add New Dog"}));
    // After the question, the placeholder tooltip turns from "start a new cover sheet" to "add a
    // new dog".
    QCOMPARE(coverSheet->GetBox(coverSheet->TitleId())->ToolTip(), QStringLiteral("Click to add a new dog"));
    QCOMPARE(windows.m_Shown.first().m_Title, QStringLiteral("New Dog"));
    QCOMPARE(fixture.m_Reg->RecordDisplayName(view->Kinds().CoverSheetStickyState()->m_SubjectRecNo),
             QStringLiteral("Smith & Jones <UK>"));
    // The pedigree's question shares the remembered answer.
    fixture.Show(kBioFormViewPedigree);
    view->Kinds().PedigreeStickyState()->m_SubjectRecNo = 0;
    windows.Type(QStringLiteral("Second"), 2);
    CBioFormViewBoxEvent pedigreePress(kPress, view->Kinds().Pedigree()->TitleBoxId());
    QVERIFY(view->HandleBoxEvent(pedigreePress.Get()));
    // Still one request: the pedigree reuses the stored answer and goes straight to New Dog.
    QCOMPARE(messages.Requests().size(), 1);
    QCOMPARE(fixture.m_Reg->RecordDisplayName(view->Kinds().PedigreeStickyState()->m_SubjectRecNo),
             QStringLiteral("Second"));
}

void TestBioRegRecordBoxCommands::emptyRegisterAddsWithoutAsking()
{
    CBioFormViewFixture fixture;
    fixture.Show(kBioFormViewCoverSheet);
    CTestMessageBoxScope messages;
    CBioFormViewWindows windows;
    windows.Type(QStringLiteral("First"), 2);
    CBioFormViewBoxEvent press(kPress, fixture.View()->Kinds().CoverSheet()->TitleId());

    QVERIFY(fixture.View()->HandleBoxEvent(press.Get()));

    // An empty register gives no question; New Dog opens and the new animal becomes record 1.
    QCOMPARE(messages.Texts(), QStringList());
    QCOMPARE(windows.m_Shown.size(), 1);
    QCOMPARE(windows.m_Shown.first().m_Title, QStringLiteral("New Dog"));
    QCOMPARE(fixture.View()->Kinds().CoverSheetStickyState()->m_SubjectRecNo, 1);
}

void TestBioRegRecordBoxCommands::cancelledNewFormChangesNothing()
{
    CBioFormViewFixture fixture(3);
    fixture.Show(kBioFormViewPedigree);
    CBioRegThemedFormInterface *view = fixture.View();
    CTestMessageBoxScope messages;
    // Three answers for three presses: Cancel, then Select with no record chosen, then Add with
    // nothing typed.
    messages.Answer(QMessageBox::Cancel);
    messages.AnswerWithText(QStringLiteral("Select Existing Dog"));
    messages.AnswerWithText(QStringLiteral("Add New Dog"));
    CBioFormViewWindows windows;
    CBioFormViewBoxEvent press(kPress, view->Kinds().Pedigree()->TitleBoxId());

    // Cancel at the question, then in the selection, then in the new animal.
    for (int i = 0; i < 3; ++i) {
        view->Kinds().PedigreeStickyState()->m_SubjectRecNo = 0;
        QVERIFY(view->HandleBoxEvent(press.Get()));
        // Nothing chosen: the pedigree shows the list's animal again.
        QCOMPARE(view->Kinds().PedigreeStickyState()->m_SubjectRecNo,
                 view->RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).GetCurrentRecordId());
    }

    QCOMPARE(messages.Requests().size(), 3);
    // Two windows: the selection and the new animal; the cancelled question opened none.
    QCOMPARE(windows.m_Shown.size(), 2);
    QCOMPARE(fixture.m_Reg->GetRecordCount(), 3);
    // Cancelling never stores an answer, so message 201 still holds 0.
    QCOMPARE(CmnGetSystemSettings()->GetDontAskAgainResult(201), 0);
}

void TestBioRegRecordBoxCommands::trialTitlePressSetsAParent()
{
    CBioFormViewFixture fixture(6);
    fixture.View()->Kinds().TrialMatingStickyState()->m_SireRecNo = 3;
    fixture.Show(kBioFormViewTrialMating);
    CBioRegThemedFormInterface *view = fixture.View();
    CTestMessageBoxScope messages;
    messages.AnswerWithText(QStringLiteral("Select Sire"));
    CBioFormViewWindows windows;
    windows.Choose(5);
    CBioFormViewBoxEvent press(kPress, view->Kinds().TrialMating()->TitleBoxId());

    QVERIFY(view->HandleBoxEvent(press.Get()));

    const CCmnMessageBoxRequest &question = messages.Requests().first();
    QCOMPARE(question.m_Title, QStringLiteral("Set Trial Mating Parents"));
    // The parents question uses message id 0, so it has no stored answer.
    QCOMPARE(question.m_Options.m_MessageId, 0);
    QCOMPARE(BioFormViewButtonTexts(question), (QStringList{"Select Sire", "Add New Sire", "Select Dam", "Add New Dam",
                                                 "Cancel"}));
    // The selection opens on the current sire 3, filtered by sex value 1, and choosing 5 also
    // moves the sires list.
    QCOMPARE(windows.m_Shown.first().m_Current, 3);
    QCOMPARE(windows.m_Shown.first().m_SexFilter, 1);
    QCOMPARE(view->Kinds().TrialMatingStickyState()->m_SireRecNo, 5);
    QCOMPARE(view->RecordLists().Panel(CBioRegFormRecordLists::SiresList).GetCurrentRecordId(), 5);
}

void TestBioRegRecordBoxCommands::trialTitleAddsADamPresetFemale()
{
    CBioFormViewFixture fixture(2);
    fixture.Show(kBioFormViewTrialMating);
    CBioRegThemedFormInterface *view = fixture.View();
    CTestMessageBoxScope messages;
    messages.AnswerWithText(QStringLiteral("Add New Dam"));
    // Used by the second press, which must change nothing.
    messages.Answer(QMessageBox::Cancel);
    CBioFormViewWindows windows;
    windows.Type(QStringLiteral("Daisy"));
    CBioFormViewBoxEvent press(kPress, view->Kinds().TrialMating()->TitleBoxId());

    QVERIFY(view->HandleBoxEvent(press.Get()));
    // A cancelled question changes nothing.
    QVERIFY(view->HandleBoxEvent(press.Get()));

    QCOMPARE(windows.m_Shown.size(), 1);
    // The new dam's window is preset to sex 2, and the stored record keeps that value.
    QCOMPARE(windows.m_Shown.first().m_Sex, 2);
    const int daisy = view->Kinds().TrialMatingStickyState()->m_DamRecNo;
    QCOMPARE(fixture.m_Reg->GetBioRecord(daisy)->m_Name, QStringLiteral("Daisy"));
    QCOMPARE(fixture.m_Reg->GetBioRecord(daisy)->m_Sex, 2);
}

QTEST_MAIN(TestBioRegRecordBoxCommands)
#include "tst_bioregrecordboxcommands.moc"
