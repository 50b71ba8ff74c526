/*
 * Tests TCmnNamedItemsSortedListHelper<int> without any list widget: AddItem, DeleteItem,
 * RenameItem and EditItem work directly on a TCmnNamedItemsSortedList and return the rows they
 * touched, or -1. SetUp gives the helper its words, two reserved names and a scripted string-entry
 * factory for the name dialogs. Message boxes take answers queued on a CTestMessageBoxScope before
 * the call. Each test checks the resulting names, current and tagged rows and item values, and
 * also what the dialogs and boxes were given: titles, prompts, starting values, parents and the
 * refusal texts from the validators. CHookedHelper overrides the helper's hooks to check how an
 * owner can supply new items and its own edit dialog.
 */
#include "nameditemstesting.h"
#include "cmnappdescriptor.h"
#include "tcmnnameditemssortedlisthelper.h"
#include "testmessageboxscope.h"
#include "teststringentry.h"

#include <QTest>
#include <QWidget>

namespace {

using CList = TCmnNamedItemsSortedList<int>;
using CHelper = TCmnNamedItemsSortedListHelper<int>;

constexpr qint32 kYes = QMessageBox::Yes;
constexpr qint32 kNo = QMessageBox::No;
constexpr qint32 kClose = 0;   // the box closed without a click
// Differs from every row-times-ten value, so a test can tell the list's default from a value
// copied from another item.
constexpr int kDefaultValue = 7;
// Typed into a name dialog: press Cancel instead.
const QString kCancel = QStringLiteral("<cancel>");

const QStringList kTrees{"Ash", "Birch", "Cedar"};

// The expected refusal for a taken name; it is compared word for word with what the dialog's
// validator reports.
QString Exists(const QString &name)
{
    return QStringLiteral("Tree '%1' already exists - please choose a different name.").arg(name);
}

// The expected refusal for a reserved name; it must carry the product name that initTestCase sets.
QString Reserved(const QString &name)
{
    return QStringLiteral("'%1' is used internally within Orvanta. Please choose a different name.")
        .arg(name);
}

// Each item is valued by its row times ten.
CList MakeList(const QStringList &names, qint32 current, qint32 tagged)
{
    // OrvMakeNamedList supplies the names, rows and row-times-ten values; only the default is
    // added here, the value a new item gets when it is not based on another item.
    CList list = OrvMakeNamedList(names, current, tagged);
    list.m_DefaultValue = kDefaultValue;
    return list;
}

QStringList Names(const CList &list)
{
    return OrvNamedListNames(list);
}

void SetUp(CHelper &helper, CTestStringEntryScript &script)
{
    // Supplies the word Tree that appears in the expected titles and prompts, such as "Add Tree"
    // and "Tree name:".
    helper.Set(QStringLiteral("Tree"), QStringLiteral("Trees"), QStringLiteral("Name"));
    // ROOT is reserved without a note, while the ?ROOT entry carries the note text that
    // reservedNameNote expects beside the refusal.
    helper.m_ReservedNames = {{QStringLiteral("ROOT"), QString()},
                              {QStringLiteral("?ROOT"), QStringLiteral("The chart has a root.")}};
    helper.SetStringEntryFactory(script.Factory());
}

void Script(CTestStringEntryScript &script, const QStringList &typed)
{
    for (const QString &text : typed) {
        if (text == kCancel)
            script.Cancel();
        else
            script.Type(text);
    }
}

// Joins the refusals of all shown dialogs in order, so one list covers a flow that needed a second
// dialog.
QStringList Refusals(const CTestStringEntryScript &script)
{
    QStringList refusals;
    for (const CTestStringEntryScript::CShown &shown : script.Shown())
        refusals << shown.m_Refusals;
    return refusals;
}

// Returns 0, the same code kClose uses, when the box has no default button; otherwise it returns
// the standard button at the default index.
qint32 DefaultAnswer(const CCmnMessageBoxRequest &request)
{
    if (request.m_DefaultButton < 0)
        return 0;
    return request.m_Buttons.at(request.m_DefaultButton).m_StandardButton;
}

// Gets new items by its own means when it has one to offer, and edits values in its
// own dialog: the hooks of owners such as the folder lists.
class CHookedHelper : public CHelper
{
public:
    // Returning false sends the helper back to its name dialog; returning true hands over a ready
    // name with value 42, which ownerHooks shows is still checked for duplicates.
    bool GetNewItem(QString &name, int &value, QWidget *parent) override
    {
        Q_UNUSED(parent);
        if (m_OwnName.isEmpty())
            return false;
        name = m_OwnName;
        value = 42;
        return true;
    }

    // Counts each call and sets the value to 99 at once, then returns a plain string entry, which
    // still takes the scripted names.
    std::unique_ptr<CCmnStringEntry> CreateEditDialog(int &value, QWidget *parent) override
    {
        ++m_EditDialogs;
        value = 99;   // as a dialog that edits the value would on OK
        return CreatePlainStringEntry(parent);
    }

    // Records whether each prepared dialog is for a new item before it delegates, so ownerHooks
    // can see that add passes true and edit passes false.
    void PrepareEditDialog(CCmnStringEntry &dialog, const QString &name, const QString &prompt,
                           bool isNew) override
    {
        m_IsNew << isNew;
        CHelper::PrepareEditDialog(dialog, name, prompt, isNew);
    }

    QString m_OwnName;
    int m_EditDialogs = 0;
    QList<bool> m_IsNew;
};

// Chooses which helper call a data row runs; Add is used only by dialogsAsComposed.
enum EFlow { Add, Rename, Edit };

} // namespace

Q_DECLARE_METATYPE(EFlow)

class TestTCmnNamedItemsSortedListHelper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void addItem_data();
    void addItem();
    void deleteItem_data();
    void deleteItem();
    void deleteQuestionsAsComposed();
    void renameOrEdit_data();
    void renameOrEdit();
    void dialogsAsComposed_data();
    void dialogsAsComposed();
    void reservedNameNote();
    void ownerHooks();
    void noDialogMeansCancelled();
};

void TestTCmnNamedItemsSortedListHelper::initTestCase()
{
    CmnGetAppDescriptor().m_ProductName = QStringLiteral("Orvanta");
}

void TestTCmnNamedItemsSortedListHelper::addItem_data()
{
    QTest::addColumn<qint32>("current");
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<QList<qint32>>("boxAnswers");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<qint32>("row");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<qint32>("newCurrent");
    QTest::addColumn<qint32>("newTagged");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("refusals");
    QTest::addColumn<int>("dialogs");
    // With this flag and a current row, AddItem first asks whether to base the new item on the
    // current one.
    const quint32 offer = CmnNamedItemsOfferBaseOnCurrent;
    const QList<qint32> none;

    // Beech lands at row 1 and becomes current, and the tagged Cedar shifts from row 2 to 3.
    QTest::newRow("sorted into place, current and tagged follow")
        << 0 << 0u << none << QStringList{"Beech"} << 1
        << QStringList{"Ash", "Beech", "Birch", "Cedar"} << 1 << 3 << kDefaultValue
        << QStringList{} << 1;
    // Birch is refused inside the one dialog, which then takes Alder; Alder sorts first into row
    // 0, so the tag moves from 2 to 3.
    QTest::newRow("duplicate refused, next name accepted")
        << 0 << 0u << none << QStringList{"Birch", "Alder"} << 0
        << QStringList{"Alder", "Ash", "Birch", "Cedar"} << 0 << 3 << kDefaultValue
        << QStringList{Exists("Birch")} << 1;
    // Duplicates are matched with case: lowercase birch is a new name and sorts after Cedar into
    // row 3.
    QTest::newRow("other case is a new name")
        << 0 << 0u << none << QStringList{"birch"} << 3
        << QStringList{"Ash", "Birch", "Cedar", "birch"} << 3 << 2 << kDefaultValue
        << QStringList{} << 1;
    // Reserved names are matched without case, so root is refused, and Elm, typed next, is taken.
    QTest::newRow("reserved name refused")
        << 0 << 0u << none << QStringList{"root", "Elm"} << 3
        << QStringList{"Ash", "Birch", "Cedar", "Elm"} << 3 << 2 << kDefaultValue
        << QStringList{Reserved("root")} << 1;
    // The stored name is the trimmed Elm.
    QTest::newRow("blanks trimmed")
        << 0 << 0u << none << QStringList{"  Elm "} << 3
        << QStringList{"Ash", "Birch", "Cedar", "Elm"} << 3 << 2 << kDefaultValue
        << QStringList{} << 1;
    // An empty name ends the first dialog and opens a second one, whereas a refusal keeps the same
    // dialog; this is why the row counts 2 dialogs.
    QTest::newRow("empty name asks again")
        << 0 << 0u << none << QStringList{"", "Elm"} << 3
        << QStringList{"Ash", "Birch", "Cedar", "Elm"} << 3 << 2 << kDefaultValue
        << QStringList{} << 2;
    // A cancelled add returns -1 and leaves the names and both rows as they were.
    QTest::newRow("cancelled") << 0 << 0u << none << QStringList{kCancel} << -1 << kTrees << 0
                               << 2 << -1 << QStringList{} << 1;
    // Answering Yes copies Birch's value, 10 (row 1 times ten), onto Elm instead of kDefaultValue.
    QTest::newRow("based on the current item")
        << 1 << offer << QList<qint32>{kYes} << QStringList{"Elm"} << 3
        << QStringList{"Ash", "Birch", "Cedar", "Elm"} << 3 << 2 << 10 << QStringList{} << 1;
    QTest::newRow("not based on the current item")
        << 1 << offer << QList<qint32>{kNo} << QStringList{"Elm"} << 3
        << QStringList{"Ash", "Birch", "Cedar", "Elm"} << 3 << 2 << kDefaultValue
        << QStringList{} << 1;
    // Without a current row there is nothing to base the new item on, so no box is asked even
    // though the flag is set.
    QTest::newRow("no offer without a current row")
        << -1 << offer << none << QStringList{"Elm"} << 3
        << QStringList{"Ash", "Birch", "Cedar", "Elm"} << 3 << 2 << kDefaultValue
        << QStringList{} << 1;
}

void TestTCmnNamedItemsSortedListHelper::addItem()
{
    QFETCH(qint32, current);
    QFETCH(quint32, flags);
    QFETCH(QList<qint32>, boxAnswers);
    QFETCH(QStringList, typed);
    QFETCH(qint32, row);
    QFETCH(QStringList, names);
    QFETCH(qint32, newCurrent);
    QFETCH(qint32, newTagged);
    QFETCH(int, value);
    QFETCH(QStringList, refusals);
    QFETCH(int, dialogs);

    CTestMessageBoxScope boxes;
    for (qint32 answer : boxAnswers)
        boxes.Answer(answer);
    CTestStringEntryScript script;
    Script(script, typed);
    CHelper helper;
    SetUp(helper, script);
    helper.m_Flags = flags;
    // Every row starts with Cedar tagged at row 2.
    CList list = MakeList(kTrees, current, 2);

    QCOMPARE(helper.AddItem(list, nullptr), row);
    QCOMPARE(Names(list), names);
    QCOMPARE(list.m_CurrentRow, newCurrent);
    QCOMPARE(list.m_TaggedRow, newTagged);
    if (row >= 0)
        QCOMPARE(list.m_Items.at(row).second, value);
    QCOMPARE(Refusals(script), refusals);
    QCOMPARE(script.Shown().size(), dialogs);
    QCOMPARE(script.PendingAnswers(), 0);
    // The number of boxes must equal the number of queued answers: the base question is asked once
    // or not at all.
    QCOMPARE(boxes.Requests().size(), boxAnswers.size());
    if (!boxAnswers.isEmpty()) {
        const CCmnMessageBoxRequest &asked = boxes.Requests().first();
        QCOMPARE(asked.m_Icon, QMessageBox::Question);
        QCOMPARE(asked.m_Title, QStringLiteral("Add Tree"));
        QCOMPARE(asked.m_Text,
                 QStringLiteral("<p>Do you want to base the new Tree on the current Tree ('Birch')?</p>"));
        // The base question defaults to Yes.
        QCOMPARE(DefaultAnswer(asked), kYes);
    }
    // A dialog asked again after an empty name starts from the empty text.
    if (dialogs > 1)
        QCOMPARE(script.Shown().at(1).m_Value, QString());
}

void TestTCmnNamedItemsSortedListHelper::deleteItem_data()
{
    QTest::addColumn<qint32>("current");
    QTest::addColumn<qint32>("tagged");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QList<qint32>>("answers");
    QTest::addColumn<qint32>("row");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<qint32>("newCurrent");
    QTest::addColumn<qint32>("newTagged");
    QTest::addColumn<int>("asked");
    const QString warning = QStringLiteral("Charts lose this tree.");

    // Deleting the tagged item clears the tag; Cedar moves up into row 1 and becomes current.
    QTest::newRow("yes removes the tagged current item")
        << 1 << 1 << "" << QList<qint32>{kYes} << 1 << QStringList{"Ash", "Cedar"} << 1 << -1
        << 1;
    // Removing the last row makes the new last row, 1, current, and the tag on Birch at row 1 is
    // kept.
    QTest::newRow("yes removes the last item")
        << 2 << 1 << "" << QList<qint32>{kYes} << 2 << QStringList{"Ash", "Birch"} << 1 << 1
        << 1;
    QTest::newRow("no keeps it") << 1 << 1 << "" << QList<qint32>{kNo} << -1 << kTrees << 1 << 1
                                 << 1;
    // A box closed without a click counts as No.
    QTest::newRow("closed box keeps it")
        << 1 << 1 << "" << QList<qint32>{kClose} << -1 << kTrees << 1 << 1 << 1;
    // With a delete warning set, a second box follows a first Yes, and both must be answered Yes;
    // Ash goes, and the tag moves from Cedar's old row 2 to 1.
    QTest::newRow("warning: yes twice removes")
        << 0 << 2 << warning << QList<qint32>{kYes, kYes} << 0 << QStringList{"Birch", "Cedar"}
        << 0 << 1 << 2;
    QTest::newRow("warning: no the second time keeps it")
        << 0 << 2 << warning << QList<qint32>{kYes, kNo} << -1 << kTrees << 0 << 2 << 2;
    // A first No ends the flow before the warning is shown.
    QTest::newRow("warning: no the first time asks once")
        << 0 << 2 << warning << QList<qint32>{kNo} << -1 << kTrees << 0 << 2 << 1;
    QTest::newRow("no current row asks nothing")
        << -1 << 2 << "" << QList<qint32>{} << -1 << kTrees << -1 << 2 << 0;
    // A current row past the end is left as it is, and nothing is asked.
    QTest::newRow("current row past the end asks nothing")
        << 3 << 2 << "" << QList<qint32>{} << -1 << kTrees << 3 << 2 << 0;
}

void TestTCmnNamedItemsSortedListHelper::deleteItem()
{
    QFETCH(qint32, current);
    QFETCH(qint32, tagged);
    QFETCH(QString, warning);
    QFETCH(QList<qint32>, answers);
    QFETCH(qint32, row);
    QFETCH(QStringList, names);
    QFETCH(qint32, newCurrent);
    QFETCH(qint32, newTagged);
    QFETCH(int, asked);

    CTestMessageBoxScope boxes;
    for (qint32 answer : answers) {
        // kClose is queued as a close, so the box returns without any button.
        if (answer == kClose)
            boxes.AnswerByClosing();
        else
            boxes.Answer(answer);
    }
    CTestStringEntryScript script;
    CHelper helper;
    SetUp(helper, script);
    helper.m_DeleteWarning = warning;
    CList list = MakeList(kTrees, current, tagged);

    // DeleteItem returns the removed row, or -1 when nothing was removed.
    QCOMPARE(helper.DeleteItem(list, nullptr), row);
    QCOMPARE(Names(list), names);
    QCOMPARE(list.m_CurrentRow, newCurrent);
    QCOMPARE(list.m_TaggedRow, newTagged);
    QCOMPARE(boxes.Requests().size(), asked);
    QCOMPARE(boxes.PendingAnswers(), 0);
    // Deleting never opens a name dialog.
    QVERIFY(script.Shown().isEmpty());
}

void TestTCmnNamedItemsSortedListHelper::deleteQuestionsAsComposed()
{
    CTestMessageBoxScope boxes;
    boxes.Answer(kYes);
    boxes.Answer(kYes);
    CTestStringEntryScript script;
    CHelper helper;
    SetUp(helper, script);
    // The custom word appears capitalised in the title and in lower case in the question.
    helper.m_ButtonWords.m_Delete = QStringLiteral("Fell");
    helper.m_DeleteWarning = QStringLiteral("Charts lose this tree.");
    CList list = MakeList(kTrees, 1, -1);
    QWidget parent;

    QCOMPARE(helper.DeleteItem(list, &parent), 1);
    QCOMPARE(boxes.Requests().size(), 2);
    const QString question = QStringLiteral("<p>Are you sure you want to fell the tree 'Birch'?</p>");
    const CCmnMessageBoxRequest &first = boxes.Requests().at(0);
    QCOMPARE(first.m_Icon, QMessageBox::Question);
    QCOMPARE(first.m_Parent, &parent);
    QCOMPARE(first.m_Title, QStringLiteral("Fell Tree"));
    QCOMPARE(first.m_Text, question);
    QCOMPARE(DefaultAnswer(first), kNo);
    const CCmnMessageBoxRequest &second = boxes.Requests().at(1);
    QCOMPARE(second.m_Icon, QMessageBox::Warning);
    QCOMPARE(second.m_Title, QStringLiteral("Fell Tree"));
    // The warning box puts a WARNING paragraph and the warning text in front of the same question.
    QCOMPARE(second.m_Text,
             QStringLiteral("<p>WARNING!</p><p>Charts lose this tree.</p>%1").arg(question));
    // Both boxes default to No, so Yes has to be chosen explicitly.
    QCOMPARE(DefaultAnswer(second), kNo);
}

void TestTCmnNamedItemsSortedListHelper::renameOrEdit_data()
{
    QTest::addColumn<EFlow>("flow");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<qint32>("current");
    QTest::addColumn<qint32>("tagged");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QList<qint32>>("rows");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<qint32>("newCurrent");
    QTest::addColumn<qint32>("newTagged");
    QTest::addColumn<QStringList>("refusals");
    QTest::addColumn<int>("dialogs");
    // Each result pair holds the item's old row and its new row; -1,-1 means nothing changed.
    const QList<qint32> unchanged{-1, -1};

    for (EFlow flow : {Rename, Edit}) {
        const QByteArray prefix = flow == Rename ? "rename: " : "edit: ";
        // Birch, both current and tagged at row 1, becomes Yew at row 2, and the current row and
        // the tag move with it.
        QTest::newRow(prefix + "tagged current item moves to the end")
            << flow << kTrees << 1 << 1 << QStringList{"Yew"} << QList<qint32>{1, 2}
            << QStringList{"Ash", "Cedar", "Yew"} << 2 << 2 << QStringList{} << 1;
        // Bay to bay counts as a new name, which sorts after Oak into row 1.
        QTest::newRow(prefix + "other case is another name")
            << flow << QStringList{"Bay", "Oak"} << 0 << -1 << QStringList{"bay"}
            << QList<qint32>{0, 1} << QStringList{"Oak", "bay"} << 1 << -1 << QStringList{} << 1;
        // Cedar is taken, so Elm is used; it replaces Birch and moves past Cedar into row 2, while
        // the tag on Ash at row 0 stays.
        QTest::newRow(prefix + "duplicate refused, next name accepted")
            << flow << kTrees << 1 << 0 << QStringList{"Cedar", "Elm"} << QList<qint32>{1, 2}
            << QStringList{"Ash", "Cedar", "Elm"} << 2 << 0 << QStringList{Exists("Cedar")} << 1;
        // Both spellings of ROOT are refused within the same dialog before Elm is taken.
        QTest::newRow(prefix + "reserved name refused in any case")
            << flow << kTrees << 1 << 0 << QStringList{"rOOt", "ROOT", "Elm"}
            << QList<qint32>{1, 2} << QStringList{"Ash", "Cedar", "Elm"} << 2 << 0
            << QStringList{Reserved("rOOt"), Reserved("ROOT")} << 1;
        QTest::newRow(prefix + "cancelled")
            << flow << kTrees << 1 << 0 << QStringList{kCancel} << unchanged << kTrees << 1 << 0
            << QStringList{} << 1;
        // A name reserved since it was given may be kept, not changed into another case.
        QTest::newRow(prefix + "reserved old name in another case refused")
            << flow << QStringList{"Ash", "Root"} << 1 << -1 << QStringList{"ROOT", kCancel} << unchanged
            << QStringList{"Ash", "Root"} << 1 << -1 << QStringList{Reserved("ROOT")} << 1;
        // With no current row, neither flow opens a dialog, and both return -1,-1.
        QTest::newRow(prefix + "no current row shows nothing")
            << flow << kTrees << -1 << 0 << QStringList{} << unchanged << kTrees << -1 << 0
            << QStringList{} << 0;
        // The empty name ends the first dialog and a second one opens; Ash then becomes Elm at row
        // 2.
        QTest::newRow(prefix + "empty name asks again")
            << flow << kTrees << 0 << -1 << QStringList{"", "Elm"} << QList<qint32>{0, 2}
            << QStringList{"Birch", "Cedar", "Elm"} << 2 << -1 << QStringList{} << 2;
    }
    // Renaming to the same name is no rename; an edit may keep the name and change
    // the value.
    QTest::newRow("rename: unchanged name ends the flow")
        << Rename << kTrees << 1 << 0 << QStringList{"Birch"} << unchanged << kTrees << 1 << 0
        << QStringList{} << 1;
    // The edit trims " Birch" to the same name and returns 1,1, not -1,-1.
    QTest::newRow("edit: unchanged name accepted")
        << Edit << kTrees << 1 << 0 << QStringList{" Birch"} << QList<qint32>{1, 1} << kTrees << 1
        << 0 << QStringList{} << 1;
    // A reserved name that the item already has may be typed again in the same spelling; the
    // rename then counts as unchanged.
    QTest::newRow("rename: reserved old name kept")
        << Rename << QStringList{"Ash", "Root"} << 1 << -1 << QStringList{"Root"} << unchanged
        << QStringList{"Ash", "Root"} << 1 << -1 << QStringList{} << 1;
    // The edit keeps Root and returns 1,1, so the edit still takes place.
    QTest::newRow("edit: reserved old name kept")
        << Edit << QStringList{"Ash", "Root"} << 1 << -1 << QStringList{"Root"} << QList<qint32>{1, 1}
        << QStringList{"Ash", "Root"} << 1 << -1 << QStringList{} << 1;
}

void TestTCmnNamedItemsSortedListHelper::renameOrEdit()
{
    QFETCH(EFlow, flow);
    QFETCH(QStringList, before);
    QFETCH(qint32, current);
    QFETCH(qint32, tagged);
    QFETCH(QStringList, typed);
    QFETCH(QList<qint32>, rows);
    QFETCH(QStringList, after);
    QFETCH(qint32, newCurrent);
    QFETCH(qint32, newTagged);
    QFETCH(QStringList, refusals);
    QFETCH(int, dialogs);

    CTestMessageBoxScope boxes;
    CTestStringEntryScript script;
    Script(script, typed);
    CHelper helper;
    SetUp(helper, script);
    CList list = MakeList(before, current, tagged);
    // The current item's value, row times ten, must follow it to its new row; -1 marks no current
    // row, where no value is checked.
    const int value = current >= 0 ? current * 10 : -1;

    const CHelper::CRows result =
        flow == Rename ? helper.RenameItem(list, nullptr) : helper.EditItem(list, nullptr);
    QCOMPARE(QList<qint32>({result.first, result.second}), rows);
    QCOMPARE(Names(list), after);
    QCOMPARE(list.m_CurrentRow, newCurrent);
    QCOMPARE(list.m_TaggedRow, newTagged);
    if (result.second >= 0)
        QCOMPARE(list.m_Items.at(result.second).second, value);
    QCOMPARE(Refusals(script), refusals);
    QCOMPARE(script.Shown().size(), dialogs);
    QCOMPARE(script.PendingAnswers(), 0);
    // Neither flow asks any message box.
    QVERIFY(boxes.Requests().isEmpty());
    // After an empty name, a rename starts again from the old name, an edit from
    // the empty text.
    if (dialogs > 1)
        QCOMPARE(script.Shown().at(1).m_Value, flow == Rename ? before.at(current) : QString());
}

void TestTCmnNamedItemsSortedListHelper::dialogsAsComposed_data()
{
    QTest::addColumn<EFlow>("flow");
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("value");
    // The add dialog starts with "Add Tree" as its text, while rename and edit start with the
    // current name, Birch.
    QTest::newRow("add") << Add << 0u << "Add Tree" << "Please choose a name for the new tree:"
                         << "Add Tree";
    // With the name-label flag, the add prompt uses the same "Tree name:" label as edit.
    QTest::newRow("add with the name label")
        << Add << quint32(CmnNamedItemsNameLabelPrompt) << "Add Tree" << "Tree name:"
        << "Add Tree";
    QTest::newRow("rename") << Rename << 0u << "Rename Tree"
                            << "Please enter the new name for the tree 'Birch':" << "Birch";
    QTest::newRow("edit") << Edit << 0u << "Edit Tree" << "Tree name:" << "Birch";
}

void TestTCmnNamedItemsSortedListHelper::dialogsAsComposed()
{
    QFETCH(EFlow, flow);
    QFETCH(quint32, flags);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    QFETCH(QString, value);

    CTestMessageBoxScope boxes;
    CTestStringEntryScript script;
    // A single Cancel closes the one dialog, so only how it was composed is checked.
    script.Cancel();
    CHelper helper;
    SetUp(helper, script);
    helper.m_Flags = flags;
    CList list = MakeList(kTrees, 1, -1);
    QWidget parent;

    if (flow == Add)
        QCOMPARE(helper.AddItem(list, &parent), -1);
    else if (flow == Rename)
        QCOMPARE(helper.RenameItem(list, &parent), CHelper::CRows(-1, -1));
    else
        QCOMPARE(helper.EditItem(list, &parent), CHelper::CRows(-1, -1));
    QCOMPARE(script.Shown().size(), 1);
    const CTestStringEntryScript::CShown &shown = script.Shown().first();
    QCOMPARE(shown.m_Parent, &parent);
    QCOMPARE(shown.m_Title, title);
    QCOMPARE(shown.m_Prompt, prompt);
    QCOMPARE(shown.m_Value, value);
    // The duplicate and the reserved-name checks.
    QCOMPARE(shown.m_Validators, 2);
}

void TestTCmnNamedItemsSortedListHelper::reservedNameNote()
{
    CTestMessageBoxScope boxes;
    CTestStringEntryScript script;
    // Root is refused, and the same dialog is then cancelled.
    script.Type(QStringLiteral("Root"));
    script.Cancel();
    CHelper helper;
    SetUp(helper, script);
    CList list = MakeList(kTrees, 0, -1);

    QCOMPARE(helper.RenameItem(list, nullptr), CHelper::CRows(-1, -1));
    QCOMPARE(script.Shown().first().m_Refusals, QStringList{Reserved("Root")});
    // The note comes from the ?ROOT entry that SetUp adds.
    QCOMPARE(script.Shown().first().m_Notes, QStringList{"The chart has a root."});
}

void TestTCmnNamedItemsSortedListHelper::ownerHooks()
{
    CTestMessageBoxScope boxes;
    CTestStringEntryScript script;
    CHookedHelper helper;
    SetUp(helper, script);
    CList list = MakeList(kTrees, 0, -1);

    // A new item of the owner's own making is taken without a name dialog.
    helper.m_OwnName = QStringLiteral("Elm");
    // Elm lands at row 3 with value 42, taken without any name dialog.
    QCOMPARE(helper.AddItem(list, nullptr), 3);
    QCOMPARE(list.m_Items.at(3), CList::CItem(QStringLiteral("Elm"), 42));
    QVERIFY(script.Shown().isEmpty());
    // ... but never as a second item of the same name.
    QCOMPARE(helper.AddItem(list, nullptr), -1);
    // The second offer of Elm is dropped, and the list keeps its four items.
    QCOMPARE(list.m_Items.size(), 4);

    // Adding otherwise and editing go through the owner's dialog, renaming never.
    helper.m_OwnName.clear();
    script.Type(QStringLiteral("Alder"));
    // Alder sorts first; its value, 99, comes from the hooked edit dialog, not from the list
    // default.
    QCOMPARE(helper.AddItem(list, nullptr), 0);
    QCOMPARE(list.m_Items.at(0), CList::CItem(QStringLiteral("Alder"), 99));
    list.m_CurrentRow = 1;   // Ash, 0
    script.Type(QStringLiteral("Ash"));
    // The edit keeps the name Ash and returns 1,1, and the hook sets the value to 99.
    QCOMPARE(helper.EditItem(list, nullptr), CHelper::CRows(1, 1));
    QCOMPARE(list.m_Items.at(1), CList::CItem(QStringLiteral("Ash"), 99));
    // The add prepared its dialog as new, and the edit prepared its dialog as not new.
    QCOMPARE(helper.m_IsNew, QList<bool>({true, false}));
    QCOMPARE(helper.m_EditDialogs, 2);
    script.Type(QStringLiteral("Yew"));
    // Ash renamed to Yew moves from row 1 to row 4, the end of five items; the edit-dialog count
    // stays at 2.
    QCOMPARE(helper.RenameItem(list, nullptr), CHelper::CRows(1, 4));
    QCOMPARE(helper.m_EditDialogs, 2);
}

void TestTCmnNamedItemsSortedListHelper::noDialogMeansCancelled()
{
    CTestMessageBoxScope boxes;
    CHelper helper;
    helper.Set(QStringLiteral("Tree"), QStringLiteral("Trees"), QStringLiteral("Name"));
    // The string dialog is the default; only a removed factory leaves no dialog.
    helper.SetStringEntryFactory({});
    // Birch is current and tagged, so each flow has an item to act on.
    CList list = MakeList(kTrees, 1, 1);

    // Without a factory, each flow returns as if cancelled, and the list stays unchanged.
    QCOMPARE(helper.AddItem(list, nullptr), -1);
    QCOMPARE(helper.RenameItem(list, nullptr), CHelper::CRows(-1, -1));
    QCOMPARE(helper.EditItem(list, nullptr), CHelper::CRows(-1, -1));
    QCOMPARE(Names(list), kTrees);
    QCOMPARE(list.m_CurrentRow, 1);
}

QTEST_MAIN(TestTCmnNamedItemsSortedListHelper)
#include "tst_tcmnnameditemssortedlisthelper.moc"
