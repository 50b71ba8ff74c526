/*
 * Exercises the user fields tab through a fields settings dialog limited to kMaxFields fields. The
 * tests cover listing and sorting, ids for new fields, refusal of names already taken, editing,
 * two-step deletion, the limit on adding, and Cancel. CFixture builds and prepares the dialog and
 * wires in scripted answers for message boxes, the field configuration dialog and the name entry
 * box. Each test queues its answers before clicking a button, then reads back what was shown.
 * Results are checked in the dialog's working copy m_Copy after Ok; one test carries a deletion
 * through to stored records and a stream round trip.
 */
#include "bioregrecord.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmnlistwidget.h"
#include "cmnpushbutton.h"
#include "cmnregfieldssettingsuserfieldsctrl.h"
#include "cmnregfieldssettingsuserfieldstab.h"
#include "cmnregvaluekind.h"
#include "cmnwhatsthistexts.h"
#include "cmnframework.h"
#include "fieldssettingstesting.h"
#include "nameditemstesting.h"
#include "streamtesting.h"
#include "testmessageboxscope.h"
#include "teststringentry.h"
#include "rendertesting.h"
#include "usertexts.h"

#include <QTest>

namespace {

using CDialog = TOrvFieldsSettingsDialog<CCmnRegFieldsSettingsUserFieldsTab>;

// Passed to every dialog as its field limit; addStopsAtTheMaximum fills the list to exactly this
// many.
constexpr qint32 kMaxFields = 200;

CCmnRegUserField TextField(int id)
{
    return CCmnRegUserField(id, CCmnRegFieldDef(CmnRegFieldText, CCmnRegFieldDef::kDefaultFlags));
}

// The built-in fields and the named user fields, given ids in order.
CCmnRegFieldsSettings WithUserFields(const QList<std::pair<QString, int>> &fields)
{
    CCmnRegFieldsSettings settings = BioTestDefaultFieldsSettings();
    CCmnRegUserFieldSet set;
    for (const auto &[name, id] : fields)
        set.AddField(name, TextField(id));
    settings.SetUserFields(set);
    return settings;
}

QStringList Names(const CCmnRegUserFieldSet &set)
{
    QStringList names;
    // In the tests below this order, read after Ok, matches the sorted order the list showed.
    for (const auto &item : set.m_Items)
        names << item.first;
    return names;
}

// The fields, without the rows last current and tagged that travel with them.
QList<CCmnRegUserFieldSet::CItem> Items(const CCmnRegUserFieldSet &set)
{
    return set.m_Items;
}

QList<int> Ids(const CCmnRegUserFieldSet &set)
{
    QList<int> ids;
    for (const auto &item : set.m_Items)
        ids << item.second.m_Id;
    return ids;
}

// The dialog prepared, its dialogs answered by the scripts, the named row current.
struct CFixture
{
    // Members are built in declaration order. m_Boxes and m_Reg exist before m_Dialog, whose
    // initializer reads m_Reg. m_User, m_Runner and m_Names are all built before this body runs,
    // so Prepare already finds the dialog runner in place.
    explicit CFixture(const CCmnRegFieldsSettings &settings, const QString &current = QString())
        : m_Dialog(settings, m_Reg, QStringLiteral("User Fields"), kMaxFields)
    {
        m_Dialog.Prepare();
        // Rename asks for its name through this factory, so m_Names answers it. The control exists
        // only after Prepare.
        Ctrl()->SetStringEntryFactory(m_Names.Factory());
        // Without a name, the row that Prepare made current stays current: row 0 in
        // showsTheListWithItsButtons.
        if (!current.isEmpty())
            Select(current);
    }

    CCmnRegFieldsSettingsUserFieldsCtrl *Ctrl() const { return m_Dialog.m_Tab->UserFieldsCtrl(); }
    void Select(const QString &name)
    {
        CCmnListWidget *list = Ctrl()->ListWidget();
        // The name must match exactly one row's text.
        const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        list->setCurrentItem(found.first());
    }
    QStringList Shown() const { return OrvListWidgetTexts(Ctrl()->ListWidget()); }
    // The texts of every message box, as the user reads them.
    QStringList Messages() const
    {
        QStringList texts;
        for (const CCmnMessageBoxRequest &request : m_Boxes.Requests())
            texts << OrvShownRichText(request.m_Text);
        return texts;
    }

    CTestMessageBoxScope m_Boxes;
    QSharedPointer<CBioReg> m_Reg = OrvNewBioReg();
    CDialog m_Dialog;
    COrvFieldDialogUser m_User;
    // The field configuration dialogs the lists open are answered by m_User.
    CTestDialogRunnerScope m_Runner{m_User.Runner()};
    CTestStringEntryScript m_Names;
};

// The three ways a name reaches the tab; refusesNamesInUse runs its cases once for each.
enum EFlow { Add, Rename, Edit };

} // namespace

// Lets EFlow serve as a QTest data column read with QFETCH.
Q_DECLARE_METATYPE(EFlow)

class TestCmnRegFieldsSettingsUserFieldsTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsTheListWithItsButtons();
    void builtInHelpCoversEveryControl();
    void newFieldsTakeIdsAboveTheHighest();
    void refusesNamesInUse_data();
    void refusesNamesInUse();
    void clashSinceTerminologyChangeKeepsTheName();
    void editsAWorkingCopy();
    void deleteAsksTwice_data();
    void deleteAsksTwice();
    void addStopsAtTheMaximum();
    void deletedFieldLeavesNoValueBehind();
    void cancelLeavesTheSettings();
    void rendersUserNames();
};

void TestCmnRegFieldsSettingsUserFieldsTab::initTestCase()
{
    CmnGetAppDescriptor().m_ProductDisplayName = "Orvanta";
}

void TestCmnRegFieldsSettingsUserFieldsTab::init()
{
    BioCreateTerminology();
}

void TestCmnRegFieldsSettingsUserFieldsTab::cleanup()
{
    // Also drops the Birds' terminology that clashSinceTerminologyChangeKeepsTheName installs.
    BioDestroyTerminology();
}

void TestCmnRegFieldsSettingsUserFieldsTab::showsTheListWithItsButtons()
{
    CFixture fixture(WithUserFields({{"Weight", 2}, {"Breed", 1}}));
    CCmnRegFieldsSettingsUserFieldsCtrl *ctrl = fixture.Ctrl();
    // Weight (id 2) was given first, yet Breed is shown first: rows are sorted by name, and the
    // first row is current.
    QCOMPARE(fixture.Shown(), QStringList({"Breed", "Weight"}));
    QCOMPARE(ctrl->ListWidget()->currentRow(), 0);
    QVERIFY(ctrl->AddButton() && ctrl->DeleteButton() && ctrl->RenameButton() && ctrl->EditButton());
    // The Up and Tag getters return null, so this list offers no reordering or tagging.
    QVERIFY(!ctrl->UpButton() && !ctrl->TagButton());
    QCOMPARE(fixture.m_Dialog.m_Tab->HelpPage(), QStringLiteral("CCmnRegFieldsSettingsUserFieldsTab.html"));

    // A double-click edits the row clicked.
    QListWidgetItem *weight = ctrl->ListWidget()->item(1);
    // The signal is emitted directly. It opens one Edit Field dialog for Weight, the row passed,
    // even though Breed is current.
    emit ctrl->ListWidget()->itemDoubleClicked(weight);
    QCOMPARE(fixture.m_User.m_Shown.size(), 1);
    QCOMPARE(fixture.m_User.m_Shown.first().m_Title, QStringLiteral("Edit Field"));
    QCOMPARE(fixture.m_User.m_Shown.first().m_Name, QStringLiteral("Weight"));
    QCOMPARE(fixture.m_User.m_Shown.first().m_Mode, 0);
}

void TestCmnRegFieldsSettingsUserFieldsTab::builtInHelpCoversEveryControl()
{
    CmnInitFramework(CmnGetAppDescriptor());
    // Restored before the checks, so a failing QVERIFY2 cannot leave the table empty.
    const TCmnWhatsThisTable previous = CmnSetWhatsThisTexts({});
    CmnLoadWhatsThisTexts();
    CFixture fixture(WithUserFields({{"Weight", 2}}));
    CmnSetWhatsThisTexts(previous);
    CCmnRegFieldsSettingsUserFieldsCtrl *ctrl = fixture.Ctrl();
    for (QWidget *widget : QList<QWidget *>{ctrl->ListWidget(), ctrl->AddButton(), ctrl->DeleteButton(),
                                            ctrl->RenameButton(), ctrl->EditButton()})
        QVERIFY2(!widget->whatsThis().isEmpty(), qPrintable(widget->objectName()));
}

void TestCmnRegFieldsSettingsUserFieldsTab::newFieldsTakeIdsAboveTheHighest()
{
    // OrvSettled makes the settings report no change, so the ChangedAll seen after Ok comes from
    // the adds.
    CFixture fixture(OrvSettled(WithUserFields({{"Breed", 3}, {"Weight", 7}})));
    QCOMPARE(fixture.m_Dialog.m_Copy.GetChanged(), 0);
    // 8 is the highest listed id, 7, plus one; the unused ids 1, 2 and 4 to 6 are not filled.
    QCOMPARE(fixture.Ctrl()->NextFieldId(), 8);
    // Each answer is queued before its click: Colour gets id 8, then Age gets 9.
    fixture.m_User.Ok("Colour");
    fixture.Ctrl()->AddButton()->click();
    fixture.m_User.Ok("Age");
    fixture.Ctrl()->AddButton()->click();

    const COrvFieldDialogUser::CShown &shown = fixture.m_User.m_Shown.first();
    QCOMPARE(shown.m_Title, QStringLiteral("Add Field"));
    QCOMPARE(shown.m_Mode, 0);
    QCOMPARE(shown.m_Prompt, QStringLiteral("Field name:"));
    QCOMPARE(fixture.Shown(), QStringList({"Age", "Breed", "Colour", "Weight"}));
    // The row just added is current, and Age sorts to row 0.
    QCOMPARE(fixture.Ctrl()->ListWidget()->currentRow(), 0);
    QVERIFY(fixture.m_Dialog.Ok());
    // Ids follow the sorted names Age, Breed, Colour, Weight: 9, 3, 8, 7.
    QCOMPARE(Ids(fixture.m_Dialog.m_Copy.GetUserFields()), QList<int>({9, 3, 8, 7}));
    QCOMPARE(fixture.m_Dialog.m_Copy.GetChanged(), int(CCmnRegFieldsSettings::ChangedAll));

    // Opened again, the next id follows the highest then listed.
    CCmnRegFieldsSettings settings = WithUserFields({{"Breed", 3}});
    CFixture again(settings);
    // Breed alone gives 3 + 1 = 4; with no user fields the first id is 1.
    QCOMPARE(again.Ctrl()->NextFieldId(), 4);
    CFixture none(BioTestDefaultFieldsSettings());
    QCOMPARE(none.Ctrl()->NextFieldId(), 1);
}

void TestCmnRegFieldsSettingsUserFieldsTab::refusesNamesInUse_data()
{
    QTest::addColumn<EFlow>("flow");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("note");
    const QString inbuilt =
        QStringLiteral("'%1' is already in use as an inbuilt (system) field. Please choose a different name.");
    const QString termNote =
        QStringLiteral("NOTE: If you really want to use this label for a user defined field, you can do so but you "
                       "must first rename '%1' in the terminology settings. To do this, select Preferences (on the "
                       "File menu) and then select the Terminology tab.");
    // Twelve rows, four cases for each flow. The message quotes the name as typed, while the note
    // quotes the field's name as the terminology spells it. So 'sIRE' is refused with a note about
    // 'Sire': the match ignores case.
    for (const EFlow flow : {Add, Rename, Edit}) {
        const QByteArray prefix = flow == Add ? "add: " : flow == Rename ? "rename: " : "edit: ";
        QTest::newRow(prefix + "sire in another case")
            << flow << "sIRE" << inbuilt.arg("sIRE") << termNote.arg("Sire");
        QTest::newRow(prefix + "date of birth") << flow << "date of birth" << inbuilt.arg("date of birth")
                                                << termNote.arg("Date of Birth");
        // The record number is no field the terminology names.
        QTest::newRow(prefix + "record number") << flow << "id" << inbuilt.arg("id") << QString();
        // Another user field's name gets its own message and no note.
        QTest::newRow(prefix + "another field's name")
            << flow << "Weight" << QStringLiteral("Field 'Weight' already exists - please choose a different name.")
            << QString();
    }
}

void TestCmnRegFieldsSettingsUserFieldsTab::refusesNamesInUse()
{
    QFETCH(EFlow, flow);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, note);

    const CCmnRegFieldsSettings settings = WithUserFields({{"Breed", 1}, {"Weight", 2}});
    // Breed is current, so Rename and Edit act on Breed, and typing Weight clashes with the other
    // field.
    CFixture fixture(settings, "Breed");
    QString shownMessage;
    if (flow == Rename) {
        // The refusal keeps the name box open, and the queued Cancel closes it. So a single
        // showing carries both the refusal and its note.
        fixture.m_Names.Type(typed);
        fixture.m_Names.Cancel();
        fixture.Ctrl()->RenameButton()->click();
        QCOMPARE(fixture.m_Names.Shown().size(), 1);
        QCOMPARE(fixture.m_Names.Shown().first().m_Refusals, QStringList{message});
        shownMessage = message;
        if (!note.isEmpty())
            shownMessage += "\n" + OrvShownRichText(fixture.m_Names.Shown().first().m_Notes.first());
    } else {
        // The refusal comes up at the name box and the dialog stays open.
        fixture.m_User.Ok(typed);
        (flow == Add ? fixture.Ctrl()->AddButton() : fixture.Ctrl()->EditButton())->click();
        // One field dialog is shown and one message box raised, holding both the refusal and the
        // note.
        QCOMPARE(fixture.m_User.m_Shown.size(), 1);
        QCOMPARE(fixture.Messages().size(), 1);
        shownMessage = fixture.Messages().first();
    }
    QCOMPARE(shownMessage, note.isEmpty() ? message : message + "\n" + note);
    // Nothing was renamed or added, and after Ok the working copy's fields equal the originals.
    QCOMPARE(fixture.Shown(), QStringList({"Breed", "Weight"}));
    QVERIFY(fixture.m_Dialog.Ok());
    QCOMPARE(Items(fixture.m_Dialog.m_Copy.GetUserFields()), Items(settings.GetUserFields()));
}

void TestCmnRegFieldsSettingsUserFieldsTab::clashSinceTerminologyChangeKeepsTheName()
{
    // "Hatch Date" was free when the field was named; the Birds' words take it.
    CBioTerminologySettings birds;
    // Set before the fixture is built, so the dialog checks names against the Birds' words.
    birds.ApplySpeciesDefaults(BioSpeciesBirds);
    BioSetTerminology(birds);
    CFixture fixture(WithUserFields({{"Hatch Date", 4}}), "Hatch Date");

    // Renaming to the exact current name is accepted even though it now clashes. So is an edit
    // that keeps the name and only ticks Required.
    fixture.m_Names.Type("Hatch Date");
    fixture.Ctrl()->RenameButton()->click();
    fixture.m_User.Ok(QString(), [](CCmnRegFieldConfDialog &dialog) { dialog.m_RequiredCheck->setChecked(true); });
    fixture.Ctrl()->EditButton()->click();
    QCOMPARE(fixture.m_Names.Shown().first().m_Refusals, QStringList());
    QVERIFY(fixture.Messages().isEmpty());
    QCOMPARE(fixture.m_User.m_Shown.size(), 1);

    // Only unchanged: another case of the name is refused.
    fixture.m_Names.Type("HATCH DATE");
    fixture.m_Names.Cancel();
    fixture.Ctrl()->RenameButton()->click();
    QCOMPARE(fixture.m_Names.Shown().last().m_Refusals.size(), 1);

    QVERIFY(fixture.m_Dialog.Ok());
    const CCmnRegUserFieldSet &fields = fixture.m_Dialog.m_Copy.GetUserFields();
    QCOMPARE(Names(fields), QStringList{"Hatch Date"});
    // The kept field carries the Required tick from the edit.
    QVERIFY(fields.m_Items.first().second.m_Def.m_Flags & CmnRegFieldRequired);
}

void TestCmnRegFieldsSettingsUserFieldsTab::editsAWorkingCopy()
{
    const CCmnRegFieldsSettings settings = WithUserFields({{"Breed", 1}, {"Weight", 2}});
    CFixture fixture(settings, "Weight");
    // setCurrentIndex does not emit activated, which Qt fires only on user interaction. So the
    // slot is called by hand to apply the type change as a user's pick would.
    const auto makeNumber = [](CCmnRegFieldConfDialog &dialog) {
        dialog.m_TypeCombo->setCurrentIndex(dialog.m_TypeCombo->findData(int(CmnRegFieldNumber)));
        dialog.Slot_activated_Type(dialog.m_TypeCombo->currentIndex());
        dialog.m_RequiredCheck->setChecked(true);
    };
    // A refused name after the changes, then Cancel: nothing of them is kept.
    fixture.m_User.Ok("Breed", makeNumber);
    fixture.Ctrl()->EditButton()->click();
    QVERIFY(fixture.m_Dialog.Ok());
    QCOMPARE(Items(fixture.m_Dialog.m_Copy.GetUserFields()), Items(settings.GetUserFields()));

    // Accepted, under a new name: the field moves to its sorted place, id kept.
    CFixture accepted(settings, "Weight");
    accepted.m_User.Ok("Age", makeNumber);
    accepted.Ctrl()->EditButton()->click();
    // Age sorts before Breed, so the edited field moves to row 0 and stays current; its id 2 is
    // Weight's.
    QCOMPARE(accepted.Shown(), QStringList({"Age", "Breed"}));
    QCOMPARE(accepted.Ctrl()->ListWidget()->currentRow(), 0);
    QVERIFY(accepted.m_Dialog.Ok());
    const auto &age = accepted.m_Dialog.m_Copy.GetUserFields().m_Items.first().second;
    QCOMPARE(age.m_Id, 2);
    QCOMPARE(age.m_Def.m_Type, int(CmnRegFieldNumber));
    QVERIFY(age.m_Def.m_Flags & CmnRegFieldRequired);
}

void TestCmnRegFieldsSettingsUserFieldsTab::deleteAsksTwice_data()
{
    QTest::addColumn<QList<qint32>>("answers");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("questions");
    // Answers are used in order. A No to the first question ends the deletion without the warning.
    // A No to the warning keeps the field after both questions were asked.
    QTest::newRow("yes twice") << QList<qint32>{QMessageBox::Yes, QMessageBox::Yes} << QStringList{"Weight"} << 2;
    QTest::newRow("no to the warning") << QList<qint32>{QMessageBox::Yes, QMessageBox::No}
                                       << QStringList{"Smith & Jones <UK>", "Weight"} << 2;
    QTest::newRow("no at once") << QList<qint32>{QMessageBox::No} << QStringList{"Smith & Jones <UK>", "Weight"}
                                << 1;
}

void TestCmnRegFieldsSettingsUserFieldsTab::deleteAsksTwice()
{
    QFETCH(QList<qint32>, answers);
    QFETCH(QStringList, left);
    QFETCH(int, questions);

    // The name holds '&' and '<', and the shown text of each box must still read them literally.
    CFixture fixture(WithUserFields({{"Smith & Jones <UK>", 1}, {"Weight", 2}}), "Smith & Jones <UK>");
    for (const qint32 answer : answers)
        fixture.m_Boxes.Answer(answer);
    fixture.Ctrl()->DeleteButton()->click();
    QCOMPARE(fixture.m_Boxes.Requests().size(), questions);
    const QString question = QStringLiteral("Are you sure you want to delete the field 'Smith & Jones <UK>'?");
    QCOMPARE(fixture.Messages().first(), question);
    if (questions == 2) {
        // The second question is a warning that repeats the first question's text after its
        // notice.
        QCOMPARE(fixture.m_Boxes.Requests().at(1).m_Icon, QMessageBox::Warning);
        QCOMPARE(fixture.Messages().at(1),
                 QStringLiteral("WARNING!\nDeleting this field will permanently delete ALL data stored in this "
                                "field, in every record.\n%1")
                     .arg(question));
    }
    QCOMPARE(fixture.Shown(), left);
    QVERIFY(fixture.m_Dialog.Ok());
    // The list and the working copy after Ok agree on which fields remain.
    QCOMPARE(Names(fixture.m_Dialog.m_Copy.GetUserFields()), left);
}

void TestCmnRegFieldsSettingsUserFieldsTab::addStopsAtTheMaximum()
{
    QList<std::pair<QString, int>> fields;
    // Ids 1 to 199 leave the list one short of the limit. Names are zero-padded ('Field 001'), so
    // each is distinct and they sort in id order.
    for (int id = 1; id < kMaxFields; ++id)
        fields.append({QStringLiteral("Field %1").arg(id, 3, 10, QLatin1Char('0')), id});
    CFixture fixture(WithUserFields(fields));
    QVERIFY(fixture.Ctrl()->AddButton()->isEnabled());
    fixture.m_User.Ok("Last");
    fixture.Ctrl()->AddButton()->click();
    // 199 + 1 = 200 rows reaches kMaxFields, which disables Add.
    QCOMPARE(fixture.Ctrl()->ListWidget()->count(), kMaxFields);
    QVERIFY(!fixture.Ctrl()->AddButton()->isEnabled());

    // A click that reaches the control anyway adds nothing.
    fixture.m_User.Ok("One Too Many");
    // The slot is called directly, bypassing the disabled button. The queued answer goes unused,
    // since no field dialog opens beyond the first.
    fixture.Ctrl()->Slot_clicked_Add();
    QCOMPARE(fixture.m_User.m_Shown.size(), 1);
    QCOMPARE(fixture.Ctrl()->ListWidget()->count(), kMaxFields);
}

void TestCmnRegFieldsSettingsUserFieldsTab::deletedFieldLeavesNoValueBehind()
{
    const CCmnRegFieldsSettings settings = WithUserFields({{"Breed", 1}, {"Weight", 2}});
    const QSharedPointer<CBioReg> reg = OrvNewBioReg();
    // The register gets these fields before records are added, so value ids 1 and 2 belong to
    // Breed and Weight.
    reg->SetFieldsSettings(settings, true);
    for (const QString name : {"Rex", "Bella"}) {
        const int id = reg->AddNamedRecord(name, true);
        // Each record is changed on a copy, which then replaces the stored one.
        auto copy = QSharedPointer<CBioRegRecord>::create(*reg->GetBioRecord(id));
        copy->SetValue(1, CmnRegValueText, "Collie");
        copy->SetValue(2, CmnRegValueText, "30 kg");
        reg->ReplaceRecord(id, copy, true);
    }

    CTestMessageBoxScope boxes;
    // Two Yes answers clear both delete questions.
    boxes.Answer(QMessageBox::Yes);
    boxes.Answer(QMessageBox::Yes);
    CDialog dialog(settings, reg, "User Fields", kMaxFields);
    dialog.Prepare();
    // Row 1 is Weight (id 2), because Breed sorts first.
    dialog.m_Tab->UserFieldsCtrl()->ListWidget()->setCurrentRow(1);
    dialog.m_Tab->UserFieldsCtrl()->DeleteButton()->click();
    QVERIFY(dialog.Ok());

    // The document applies its saved settings with the clear flag.
    reg->SetFieldsSettings(dialog.m_Copy, true);
    CBioReg read(BioTestDefaultFieldsSettings());
    // A write and read through a stream checks that the removal also holds in the saved form, not
    // only in memory.
    QDataStream in(CmnTestStreamBytes([&](QDataStream &out) { out << *reg; }));
    CmnPrepareDataStream(in);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Both the live register and its read-back copy must show Weight's value gone and Breed's
    // kept, in every record.
    for (const CBioReg *each : {static_cast<const CBioReg *>(reg.data()), static_cast<const CBioReg *>(&read)}) {
        for (const int id : each->GetRecordIds()) {
            const CCmnRegRecord *record = each->GetRecord(id);
            QVERIFY(record->GetValue(2, CmnRegValueText).isNull());
            QCOMPARE(record->GetValue(1, CmnRegValueText).toString(), QStringLiteral("Collie"));
        }
    }
}

void TestCmnRegFieldsSettingsUserFieldsTab::cancelLeavesTheSettings()
{
    const CCmnRegFieldsSettings settings = WithUserFields({{"Breed", 1}});
    CFixture fixture(settings, "Breed");
    // The added Colour becomes current, so the rename acts on it, leaving Breed and Coat.
    fixture.m_User.Ok("Colour");
    fixture.Ctrl()->AddButton()->click();
    fixture.m_Names.Type("Coat");
    fixture.Ctrl()->RenameButton()->click();
    QCOMPARE(fixture.Shown(), QStringList({"Breed", "Coat"}));
    fixture.m_Dialog.ButtonBox()->button(QDialogButtonBox::Cancel)->click();
    // Both the serialized form and the user field set equal the originals, so Cancel dropped the
    // add and the rename from m_Copy.
    QCOMPARE(fixture.m_Dialog.m_Copy.ToByteArray(), settings.ToByteArray());
    QCOMPARE(fixture.m_Dialog.m_Copy.GetUserFields(), settings.GetUserFields());
}

void TestCmnRegFieldsSettingsUserFieldsTab::rendersUserNames()
{
    // The long name starts with 'B', so it sorts before 'Smith' and 'Weight' and lands on the
    // first row.
    CFixture fixture(WithUserFields({{"Smith & Jones <UK>", 1},
                                     {"Breeder's registered kennel name and affix (as on the certificate)", 2},
                                     {"Weight", 3}}));
    QCOMPARE(fixture.Shown().first(),
             QStringLiteral("Breeder's registered kennel name and affix (as on the certificate)"));
    QVERIFY(OrvRenderForReview(fixture.m_Dialog, QSize(520, 320), "userfieldstab.png"));
}

// Q_OBJECT is declared in this .cpp, so the moc output is included after the class and QTEST_MAIN.
QTEST_MAIN(TestCmnRegFieldsSettingsUserFieldsTab)
#include "tst_cmnregfieldssettingsuserfieldstab.moc"
