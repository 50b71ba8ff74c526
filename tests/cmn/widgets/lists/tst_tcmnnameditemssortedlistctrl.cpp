/*
 * Drives a TCmnNamedItemsSortedListCtrl<int> through Qt Test. CFixture places the control on a
 * host widget and replaces its name dialog with a scripted string entry, so each test queues typed
 * names or Cancel presses before it clicks a button. SetData loads the three items built by Trees.
 * Button clicks, direct slot calls or emitted signals then run the commands. Each test compares
 * the visible texts, the bare names kept under Qt::UserRole, the current row, the tag button's
 * text and what GetData hands back. Message boxes take their answers from a CTestMessageBoxScope
 * that is created before the click that opens them.
 */
#include "nameditemstesting.h"
#include "cmnappdescriptor.h"
#include "cmnpushbutton.h"
#include "tcmnnameditemssortedlistctrl.h"
#include "testmessageboxscope.h"
#include "teststringentry.h"

#include <QBoxLayout>
#include <QTest>

namespace {

using CList = TCmnNamedItemsSortedList<int>;
using CCtrl = TCmnNamedItemsSortedListCtrl<int>;

// Standard button codes held as qint32, the type the scripted message boxes take as answers.
constexpr qint32 kYes = QMessageBox::Yes;
constexpr qint32 kNo = QMessageBox::No;
// Typed into a name dialog: press Cancel instead.
const QString kCancel = QStringLiteral("<cancel>");

// The order matters: commandsUpdateTheList indexes its buttons array by this value, so Add is 0,
// Delete 1, Rename 2 and Edit 3.
enum ECommand { Add, Delete, Rename, Edit };

// Ash, Birch and Cedar, valued 10, 20 and 30.
CList Trees(qint32 current, qint32 tagged)
{
    CList list;
    list.m_DefaultText = "Unnamed";
    // The names are inserted out of order so that InsertSorted has to place them; afterwards Ash
    // is row 0, Birch row 1 and Cedar row 2.
    for (const auto &[name, value] : QList<std::pair<QString, int>>{{"Cedar", 30}, {"Ash", 10}, {"Birch", 20}})
        list.InsertSorted(name, value);
    // Both rows are set after the inserts, so they index the sorted order: tagged 2 always means
    // Cedar.
    list.m_CurrentRow = current;
    list.m_TaggedRow = tagged;
    return list;
}

QStringList Names(const CList &list)
{
    return OrvNamedListNames(list);
}

// The control on a window, its name dialogs answered by a script.
class CFixture
{
public:
    // Members are built in declaration order, so m_Host exists before the control is made on it,
    // and m_Script exists before the body hands its factory to the control.
    explicit CFixture(quint32 flags, qint32 maxItemCount = -1)
        : m_Ctrl(&m_Host, "Tree", "Trees", "Name", flags, maxItemCount)
    {
        auto *layout = new QVBoxLayout(&m_Host);
        layout->addLayout(m_Ctrl.Layout());
        m_Ctrl.SetStringEntryFactory(m_Script.Factory());
    }

    // Queues one answer per entry, in order: kCancel becomes a Cancel press, and any other text,
    // the empty string included, is typed.
    void Type(const QStringList &typed)
    {
        for (const QString &text : typed) {
            if (text == kCancel)
                m_Script.Cancel();
            else
                m_Script.Type(text);
        }
    }

    QListWidget *List() const { return m_Ctrl.ListWidget(); }

    QStringList Shown() const { return OrvListWidgetTexts(List()); }

    // The shown text of the tagged row carries a trailing '*', but the name stored under
    // Qt::UserRole stays bare, so this list never has the mark.
    QStringList Kept() const
    {
        QStringList kept;
        for (qint32 row = 0; row < List()->count(); ++row)
            kept << List()->item(row)->data(Qt::UserRole).toString();
        return kept;
    }

    // Owner of the control and of its layout; dialogsOpenOnTheOwner expects every name dialog and
    // message box to get this widget as parent.
    QWidget m_Host;
    CCtrl m_Ctrl;
    CTestStringEntryScript m_Script;
};

} // namespace

Q_DECLARE_METATYPE(ECommand)

class TestTCmnNamedItemsSortedListCtrl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void setDataShowsTheList_data();
    void setDataShowsTheList();
    void flagsSplitBetweenListAndDialogs();
    void commandsUpdateTheList_data();
    void commandsUpdateTheList();
    void addStopsAtMaximum();
    void tagMarkFollowsToggle();
    void doubleClick_data();
    void doubleClick();
    void dialogsOpenOnTheOwner();
};

void TestTCmnNamedItemsSortedListCtrl::initTestCase()
{
    CmnGetAppDescriptor().m_ProductName = QStringLiteral("Orvanta");
}

void TestTCmnNamedItemsSortedListCtrl::setDataShowsTheList_data()
{
    QTest::addColumn<qint32>("current");
    QTest::addColumn<qint32>("tagged");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<qint32>("selected");
    QTest::addColumn<QString>("tagText");
    // The first row selected only for the showing is not given back as chosen.
    QTest::addColumn<qint32>("givenBack");

    // With no current row the control still selects row 0 for display, yet GetData reports -1,
    // because nothing was chosen.
    QTest::newRow("no current row: first selected")
        << -1 << 2 << QStringList{"Ash", "Birch", "Cedar*"} << 0 << "Tag" << -1;
    QTest::newRow("current row kept") << 1 << -1 << QStringList{"Ash", "Birch", "Cedar"} << 1 << "Tag" << 1;
    // The tag button reads Untag only when the selected row is also the tagged one.
    QTest::newRow("current row tagged") << 2 << 2 << QStringList{"Ash", "Birch", "Cedar*"} << 2 << "Untag" << 2;
    // A current row of 5, past the three items, is handled like -1: row 0 is shown selected and -1
    // is given back.
    QTest::newRow("current row beyond the list: first selected")
        << 5 << -1 << QStringList{"Ash", "Birch", "Cedar"} << 0 << "Tag" << -1;
}

void TestTCmnNamedItemsSortedListCtrl::setDataShowsTheList()
{
    QFETCH(qint32, current);
    QFETCH(qint32, tagged);
    QFETCH(QStringList, shown);
    QFETCH(qint32, selected);
    QFETCH(QString, tagText);
    QFETCH(qint32, givenBack);

    CFixture fixture(0x2F0);
    // This stray item is absent from every expected shown list, which proves SetData clears the
    // widget before it fills it.
    fixture.List()->addItem("left over");
    fixture.m_Ctrl.SetData(Trees(current, tagged));

    QCOMPARE(fixture.Shown(), shown);
    QCOMPARE(fixture.Kept(), QStringList({"Ash", "Birch", "Cedar"}));
    QCOMPARE(fixture.List()->currentRow(), selected);
    QCOMPARE(fixture.m_Ctrl.TagButton()->text(), tagText);
    // Delete is enabled in every row, including the rows where the display alone picked row 0.
    QVERIFY(fixture.m_Ctrl.DeleteButton()->isEnabled());

    const CList data = fixture.m_Ctrl.GetData();
    QCOMPARE(Names(data), QStringList({"Ash", "Birch", "Cedar"}));
    // Birch's value 20 survives the round trip through the control.
    QCOMPARE(data.m_Items.at(1).second, 20);
    QCOMPARE(data.m_CurrentRow, givenBack);
    QCOMPARE(data.m_TaggedRow, tagged);
    QCOMPARE(data.m_DefaultText, QString("Unnamed"));
}

void TestTCmnNamedItemsSortedListCtrl::flagsSplitBetweenListAndDialogs()
{
    CCmnNamedItemsButtonWords words;
    words.m_Delete = "Discard";
    QWidget host;
    // Given 0x1B4 and a custom delete word, the control is expected to report the two different
    // flag values below, to make no up or down buttons, and to use the word in both the caption
    // and the button.
    CCtrl ctrl(&host, "Tree", "Trees", "Name", 0x1B4, -1, words);
    QCOMPARE(ctrl.Flags(), quint32(0xB4));
    QCOMPARE(ctrl.UpButton(), nullptr);
    QCOMPARE(ctrl.DownButton(), nullptr);
    QCOMPARE(ctrl.m_Flags, quint32(0x1B5));
    QCOMPARE(ctrl.DeleteCaption(), QString("Discard Tree"));
    QCOMPARE(ctrl.DeleteButton()->text(), QString("Discard"));

    // An empty list: nothing to act on, but room to add.
    (new QVBoxLayout(&host))->addLayout(ctrl.Layout());
    ctrl.SetData(CList());
    // An empty list gives back -1 as its current row.
    QCOMPARE(ctrl.GetData().m_CurrentRow, -1);
    QVERIFY(ctrl.AddButton()->isEnabled());
    QVERIFY(!ctrl.DeleteButton()->isEnabled());
    QVERIFY(!ctrl.EditButton()->isEnabled());
}

void TestTCmnNamedItemsSortedListCtrl::commandsUpdateTheList_data()
{
    QTest::addColumn<ECommand>("command");
    QTest::addColumn<qint32>("current");
    QTest::addColumn<qint32>("tagged");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QList<qint32>>("answers");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<qint32>("newCurrent");
    QTest::addColumn<qint32>("newTagged");

    // The expected view whenever a command changes nothing: Cedar, row 2, stays tagged.
    const QStringList unchanged{"Ash", "Birch", "Cedar*"};

    // Beech sorts between Ash and Birch into row 1 and becomes current; the tag moves from 2 to 3
    // because Cedar shifts down.
    QTest::newRow("add sorts the item in and selects it")
        << Add << 0 << 2 << QStringList{"Beech"} << QList<qint32>{} << QStringList{"Ash", "Beech", "Birch", "Cedar*"}
        << 1 << 3;
    // Birch is taken, so the script's second name, Yew, is used; Yew sorts last into row 3, and
    // the tag on Cedar stays at 2.
    QTest::newRow("add refuses a taken name, then takes the next")
        << Add << 0 << 2 << QStringList{"Birch", "Yew"} << QList<qint32>{}
        << QStringList{"Ash", "Birch", "Cedar*", "Yew"} << 3 << 2;
    QTest::newRow("add cancelled") << Add << 1 << 2 << QStringList{kCancel} << QList<qint32>{} << unchanged << 1 << 2;

    // Deleting Birch moves Cedar up into row 1, which becomes current, and the tag follows Cedar
    // from 2 to 1.
    QTest::newRow("delete selects the item that moves up")
        << Delete << 1 << 2 << QStringList{} << QList<qint32>{kYes} << QStringList{"Ash", "Cedar*"} << 1 << 1;
    QTest::newRow("delete the first row")
        << Delete << 0 << 2 << QStringList{} << QList<qint32>{kYes} << QStringList{"Birch", "Cedar*"} << 0 << 1;
    // Deleting the tagged Cedar clears the tag to -1; with no row below it, the new last row, 1,
    // is selected.
    QTest::newRow("delete the tagged last row")
        << Delete << 2 << 2 << QStringList{} << QList<qint32>{kYes} << QStringList{"Ash", "Birch"} << 1 << -1;
    QTest::newRow("delete answered No") << Delete << 1 << 2 << QStringList{} << QList<qint32>{kNo} << unchanged << 1
                                        << 2;

    // Birch renamed to Yew sorts last into row 2, and Cedar moves up to row 1, taking its mark
    // along.
    QTest::newRow("rename moves the item and keeps it selected")
        << Rename << 1 << 2 << QStringList{"Yew"} << QList<qint32>{} << QStringList{"Ash", "Cedar*", "Yew"} << 2 << 1;
    // Cedar renamed to Alder sorts first, so the current row and the tag both become 0.
    QTest::newRow("rename of the tagged item keeps its mark")
        << Rename << 2 << 2 << QStringList{"Alder"} << QList<qint32>{} << QStringList{"Alder*", "Ash", "Birch"} << 0
        << 0;
    QTest::newRow("rename to the unchanged name")
        << Rename << 1 << 2 << QStringList{"Birch"} << QList<qint32>{} << unchanged << 1 << 2;
    // Ash is refused as taken, then the dialog is cancelled, so everything stays as it was.
    QTest::newRow("rename to a taken name, then cancelled")
        << Rename << 1 << 2 << QStringList{"Ash", kCancel} << QList<qint32>{} << unchanged << 1 << 2;

    // Ash at row 0 becomes Dogwood, which sorts after Cedar into row 2; Birch and Cedar each move
    // up one row, so the tag goes from 2 to 1.
    QTest::newRow("edit moves the item and keeps it selected")
        << Edit << 0 << 2 << QStringList{"Dogwood"} << QList<qint32>{}
        << QStringList{"Birch", "Cedar*", "Dogwood"} << 2 << 1;
    QTest::newRow("edit of the tagged item keeps its mark")
        << Edit << 2 << 2 << QStringList{"Beech"} << QList<qint32>{} << QStringList{"Ash", "Beech*", "Birch"} << 1
        << 1;
}

void TestTCmnNamedItemsSortedListCtrl::commandsUpdateTheList()
{
    QFETCH(ECommand, command);
    QFETCH(qint32, current);
    QFETCH(qint32, tagged);
    QFETCH(QStringList, typed);
    QFETCH(QList<qint32>, answers);
    QFETCH(QStringList, shown);
    QFETCH(qint32, newCurrent);
    QFETCH(qint32, newTagged);

    CFixture fixture(0x2F0);
    fixture.m_Ctrl.SetData(Trees(0, tagged));
    // The user's click, not the data, says which row a command acts on.
    fixture.List()->setCurrentRow(current);
    fixture.Type(typed);
    // Created after the names are queued and before the click, so any box the click opens takes
    // the queued answers.
    CTestMessageBoxScope boxes;
    for (qint32 answer : answers)
        boxes.Answer(answer);

    CCmnPushButton *const buttons[] = {fixture.m_Ctrl.AddButton(), fixture.m_Ctrl.DeleteButton(),
                                       fixture.m_Ctrl.RenameButton(), fixture.m_Ctrl.EditButton()};
    buttons[command]->click();

    // Empty queues prove that every typed name and every box answer the row provided was used.
    QCOMPARE(fixture.m_Script.PendingAnswers(), 0);
    QCOMPARE(boxes.PendingAnswers(), 0);
    QCOMPARE(fixture.Shown(), shown);
    const CList data = fixture.m_Ctrl.GetData();
    // The stored names must match GetData's items row for row, not only as a set.
    QCOMPARE(fixture.Kept(), Names(data));
    QCOMPARE(fixture.List()->currentRow(), newCurrent);
    QCOMPARE(data.m_CurrentRow, newCurrent);
    QCOMPARE(data.m_TaggedRow, newTagged);
    // The expected text is derived: Untag only when the new current row equals the new tagged row.
    QCOMPARE(fixture.m_Ctrl.TagButton()->text(), QString(newCurrent == newTagged ? "Untag" : "Tag"));
    // Values travel with their names.
    for (const CList::CItem &item : data.m_Items) {
        // Names from Trees must keep their values; new names such as Beech or Dogwood map to 0 and
        // are skipped, since the test fixes no value for them.
        const int expected = item.first == "Ash" ? 10 : item.first == "Birch" ? 20 : item.first == "Cedar" ? 30 : 0;
        if (expected)
            QCOMPARE(item.second, expected);
    }
}

void TestTCmnNamedItemsSortedListCtrl::addStopsAtMaximum()
{
    // A maximum of 3 with three items loaded, so Add starts disabled.
    CFixture fixture(0x30, 3);
    fixture.m_Ctrl.SetData(Trees(-1, -1));
    QVERIFY(!fixture.m_Ctrl.AddButton()->isEnabled());
    // Even a click that reaches the slot adds nothing and asks nothing.
    fixture.Type({"Beech"});
    fixture.m_Ctrl.Slot_clicked_Add();
    // No dialog was shown, so "Beech" is still queued and answers the later Add.
    QCOMPARE(fixture.m_Script.Shown().size(), 0);

    CTestMessageBoxScope boxes;
    boxes.Answer(kYes);
    fixture.m_Ctrl.DeleteButton()->click();
    // The data had no current row, yet Delete removed Ash: SetData selected row 0 for display, and
    // the command acts on that selection.
    QCOMPARE(fixture.Shown(), QStringList({"Birch", "Cedar"}));
    QVERIFY(fixture.m_Ctrl.AddButton()->isEnabled());

    fixture.m_Ctrl.AddButton()->click();
    QCOMPARE(fixture.Shown(), QStringList({"Beech", "Birch", "Cedar"}));
    // Back at three items, Add is disabled again.
    QVERIFY(!fixture.m_Ctrl.AddButton()->isEnabled());
}

void TestTCmnNamedItemsSortedListCtrl::tagMarkFollowsToggle()
{
    CFixture fixture(0x230);
    fixture.m_Ctrl.SetData(Trees(0, -1));
    CCmnPushButton *tag = fixture.m_Ctrl.TagButton();
    QCOMPARE(tag->text(), QString("Tag"));

    // Row 0 is current and nothing is tagged, so the click tags Ash.
    tag->click();
    QCOMPARE(fixture.Shown(), QStringList({"Ash*", "Birch", "Cedar"}));
    QCOMPARE(tag->text(), QString("Untag"));

    // Selecting another row turns the button back to Tag, because its text follows whether the
    // current row is the tagged one.
    fixture.List()->setCurrentRow(2);
    QCOMPARE(tag->text(), QString("Tag"));
    // Only one row carries the mark: tagging Cedar removes it from Ash.
    tag->click();
    QCOMPARE(fixture.Shown(), QStringList({"Ash", "Birch", "Cedar*"}));
    QCOMPARE(fixture.Kept(), QStringList({"Ash", "Birch", "Cedar"}));
    QCOMPARE(fixture.m_Ctrl.GetData().m_TaggedRow, 2);
    QCOMPARE(tag->text(), QString("Untag"));

    // Without a current row the tag stays where it is.
    fixture.List()->setCurrentRow(-1);
    // The button stays enabled without a current row; the click below changes nothing.
    QVERIFY(tag->isEnabled());
    tag->click();
    QCOMPARE(fixture.Shown(), QStringList({"Ash", "Birch", "Cedar*"}));

    fixture.List()->setCurrentRow(2);
    // A click on the tagged row removes the tag, and GetData then reports -1.
    tag->click();
    QCOMPARE(fixture.Shown(), QStringList({"Ash", "Birch", "Cedar"}));
    QCOMPARE(fixture.m_Ctrl.GetData().m_TaggedRow, -1);
    QCOMPARE(tag->text(), QString("Tag"));
}

void TestTCmnNamedItemsSortedListCtrl::doubleClick_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<QString>("title");   // of the dialog; empty for none

    // The rows expect no dialog, a Rename dialog and an Edit dialog; the third flag value enables
    // both commands, and the edit dialog is the one that opens.
    QTest::newRow("add and delete only: nothing") << quint32(0x30) << QString();
    QTest::newRow("rename") << quint32(0x70) << "Rename Tree";
    QTest::newRow("edit wins over rename") << quint32(0xF0) << "Edit Tree";
}

// The double-clicked row is the one changed, even when another was current.
void TestTCmnNamedItemsSortedListCtrl::doubleClick()
{
    QFETCH(quint32, flags);
    QFETCH(QString, title);

    CFixture fixture(flags);
    fixture.m_Ctrl.SetData(Trees(0, -1));
    fixture.Type({"Alder"});
    // The signal is emitted directly, not simulated with the mouse, so only the control's handling
    // of itemDoubleClicked is exercised; row 0, Ash, stays current.
    emit fixture.List()->itemDoubleClicked(fixture.List()->item(2));

    // With no dialog title expected, the queued Alder goes unused and the list is unchanged.
    if (title.isEmpty()) {
        QCOMPARE(fixture.m_Script.Shown().size(), 0);
        QCOMPARE(fixture.Shown(), QStringList({"Ash", "Birch", "Cedar"}));
        return;
    }
    QCOMPARE(fixture.m_Script.Shown().size(), 1);
    QCOMPARE(fixture.m_Script.Shown().first().m_Title, title);
    // The dialog opens on Cedar, the double-clicked row, not on the current Ash.
    QCOMPARE(fixture.m_Script.Shown().first().m_Value, QString("Cedar"));
    QCOMPARE(fixture.Shown(), QStringList({"Alder", "Ash", "Birch"}));
    // Alder sorts first, so the changed item becomes row 0 and is selected.
    QCOMPARE(fixture.List()->currentRow(), 0);
    // Cedar's value 30 moves with the item to its new name.
    QCOMPARE(fixture.m_Ctrl.GetData().m_Items.first().second, 30);
}

void TestTCmnNamedItemsSortedListCtrl::dialogsOpenOnTheOwner()
{
    CFixture fixture(0xF0);
    fixture.m_Ctrl.SetData(Trees(1, -1));
    // Beech is added and then renamed to Yew; the edit types the taken name Birch, so the list
    // ends with Yew and neither Beech nor a second Birch.
    fixture.Type({"Beech", "Yew", "Birch"});
    CTestMessageBoxScope boxes;
    // The delete is answered No, so only the box's parent and title are checked, and no item is
    // removed.
    boxes.Answer(kNo);
    fixture.m_Ctrl.AddButton()->click();
    fixture.m_Ctrl.RenameButton()->click();
    fixture.m_Ctrl.EditButton()->click();
    fixture.m_Ctrl.DeleteButton()->click();

    // Three name dialogs, one each for Add, Rename and Edit; Delete asks only through its message
    // box.
    QCOMPARE(fixture.m_Script.Shown().size(), 3);
    for (const CTestStringEntryScript::CShown &shown : fixture.m_Script.Shown())
        QCOMPARE(shown.m_Parent, &fixture.m_Host);
    QCOMPARE(boxes.Requests().size(), 1);
    QCOMPARE(boxes.Requests().first().m_Parent, &fixture.m_Host);
    QCOMPARE(boxes.Requests().first().m_Title, QString("Delete Tree"));
    QCOMPARE(fixture.Shown(), QStringList({"Ash", "Birch", "Cedar", "Yew"}));
}

QTEST_MAIN(TestTCmnNamedItemsSortedListCtrl)
#include "tst_tcmnnameditemssortedlistctrl.moc"
