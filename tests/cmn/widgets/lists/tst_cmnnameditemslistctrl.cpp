/*
 * Tests a control that shows named items in a single-selection list with optional buttons beside
 * it. It checks which flag bits create which buttons and in what order, how the list, the button
 * columns and an extra layout are placed, and when each button is enabled. It also checks which
 * overridable operation each button or list signal reaches, how rows keep their names, and how
 * what's-this help is attached. CRecordingCtrl records every operation it reaches, and CHost plays
 * the tab or dialog that holds the control. Each test builds the control with the host, flags, a
 * row maximum (-1 in most), button captions and sometimes an extra layout, then places the
 * control's layout in the host.
 */
#include "cmnappdescriptor.h"
#include "cmnframework.h"
#include "cmnlistwidget.h"
#include "cmnnameditemslistctrl.h"
#include "cmnpushbutton.h"
#include "cmntabordialogorpanelorpagemixin.h"
#include "cmnwhatsthistexts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTest>

namespace {

// The bits of the "all, in fixed order" row, which bring up all seven buttons.
constexpr quint32 kAllButtons = 0x3F0;

// Records which operation each slot reached, and tags the rows it is told to.
class CRecordingCtrl : public CCmnNamedItemsListCtrl
{
public:
    using CCmnNamedItemsListCtrl::CCmnNamedItemsListCtrl;

    QStringList m_Calls;
    qint32 m_TaggedRow = -1;

protected:
    void OnAdd() override { m_Calls << "Add"; }
    void OnDelete() override { m_Calls << "Delete"; }
    void OnRename() override { m_Calls << "Rename"; }
    void OnUpdate() override { m_Calls << "Update"; }
    void OnCurrentRowChanged(qint32 row) override { m_Calls << QString("Current %1").arg(row); }
    void OnItemDoubleClicked(qint32 row) override { m_Calls << QString("DoubleClicked %1").arg(row); }
    void OnMoveUp() override { m_Calls << "MoveUp"; }
    void OnMoveDown() override { m_Calls << "MoveDown"; }
    void OnToggleTag() override { m_Calls << "ToggleTag"; }
    // The row >= 0 test keeps "no current row" (-1) from counting as tagged while m_TaggedRow is
    // still -1.
    bool IsTagged(qint32 row) const override { return row >= 0 && row == m_TaggedRow; }
};

// A window hosting one control, as a tab or dialog does.
class CHost : public QWidget, public CCmnTabOrDialogOrPanelOrPageMixin
{
public:
    // The layout is made with this widget as parent, so it becomes the host's layout that Place
    // casts back to QBoxLayout.
    CHost() { new QVBoxLayout(this); }

    // The cast holds only because the constructor installed a QVBoxLayout; the control's own
    // layout is nested inside it.
    void Place(CCmnCtrl &ctrl) { static_cast<QBoxLayout *>(layout())->addLayout(ctrl.Layout()); }
};

// Buttons are named by caption, labels by text and anything else by class name, so one expected
// list can hold "CCmnListWidget" beside captions like "Add".
QStringList Texts(const QList<QWidget *> &widgets)
{
    QStringList texts;
    for (QWidget *widget : widgets) {
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        else
            texts << widget->metaObject()->className();
    }
    return texts;
}

// Passing false adds each name untagged, so the row shows the bare name without the "*" marker.
void Fill(CCmnNamedItemsListCtrl &ctrl, const QStringList &names)
{
    for (const QString &name : names)
        ctrl.AppendItem(name, false);
}

} // namespace

class TestCmnNamedItemsListCtrl : public QObject
{
    Q_OBJECT
private slots:
    void buttonsFromFlags_data();
    void buttonsFromFlags();
    void layout_data();
    void layout();
    void enablingFollowsCurrentRow_data();
    void enablingFollowsCurrentRow();
    void addStopsAtMaximum();
    void slotsCallOperations();
    void blockedSlotsDoNothing();
    void rowsKeepNames();
    void registersHelpNames();
    void builtInHelpForFolderLists_data();
    void builtInHelpForFolderLists();
};

void TestCmnNamedItemsListCtrl::buttonsFromFlags_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<QStringList>("widgets");

    // The words above make "Discard" and "Update" the Delete and Edit captions, so these rows
    // expect exactly those texts.
    QTest::newRow("add and delete") << quint32(0x30) << QStringList{"CCmnListWidget", "Add", "Discard"};
    QTest::newRow("rename only") << quint32(0x40) << QStringList{"CCmnListWidget", "Rename"};
    QTest::newRow("all, in fixed order")
        << kAllButtons << QStringList{"CCmnListWidget", "Add", "Discard", "Update", "Rename", "Up", "Down", "Tag"};
    // Bits inside 0x0F create no buttons, leaving the list alone.
    QTest::newRow("no buttons") << quint32(0x0F) << QStringList{"CCmnListWidget"};
}

void TestCmnNamedItemsListCtrl::buttonsFromFlags()
{
    QFETCH(quint32, flags);
    QFETCH(QStringList, widgets);

    CCmnNamedItemsButtonWords words;
    words.m_Delete = "Discard";
    words.m_Edit = "Update";
    CHost host;
    CRecordingCtrl ctrl(&host, flags, -1, words);
    host.Place(ctrl);

    QCOMPARE(Texts(ctrl.Widgets()), widgets);
    QCOMPARE(ctrl.FirstWidget(), ctrl.ListWidget());
    QCOMPARE(ctrl.ListWidget()->selectionMode(), QAbstractItemView::SingleSelection);
    // Each button must exist exactly when its bit is set, and be absent otherwise.
    QCOMPARE(ctrl.AddButton() != nullptr, bool(flags & 0x10));
    QCOMPARE(ctrl.UpButton() != nullptr, bool(flags & 0x100));
    QCOMPARE(ctrl.TagButton() != nullptr, bool(flags & 0x200));
}

void TestCmnNamedItemsListCtrl::layout_data()
{
    QTest::addColumn<bool>("twoColumns");
    QTest::addColumn<bool>("extra");

    QTest::newRow("one column") << false << false;
    QTest::newRow("one column, extra below") << false << true;
    QTest::newRow("two columns") << true << false;
    QTest::newRow("two columns, extra below both") << true << true;
}

// Geometry shows the arrangement whatever the nesting: the list on the left at full
// height, the buttons to its right top-down, the extra layout below them.
void TestCmnNamedItemsListCtrl::layout()
{
    QFETCH(bool, twoColumns);
    QFETCH(bool, extra);

    // The label is handed to the extra layout only when there is one; otherwise nothing would own
    // it, so it is deleted here.
    auto *note = new QLabel("Note");
    QLayout *extraLayout = extra ? new QHBoxLayout : nullptr;
    if (extraLayout)
        extraLayout->addWidget(note);
    else
        delete note;
    CHost host;
    CRecordingCtrl ctrl(&host, kAllButtons | (twoColumns ? 0x400 : 0), -1, CCmnNamedItemsButtonWords(), extraLayout);
    host.Place(ctrl);
    host.resize(600, 500);
    host.show();
    // Activating the host's layout computes the geometry now, so the rectangles read below are
    // final.
    host.layout()->activate();

    const QRect list = ctrl.ListWidget()->geometry();
    const QRect add = ctrl.AddButton()->geometry();
    const QRect rename = ctrl.RenameButton()->geometry();
    const QRect up = ctrl.UpButton()->geometry();
    const QRect tag = ctrl.TagButton()->geometry();
    QVERIFY(list.right() < add.left());
    QVERIFY2(list.height() > 400, "the list takes the control's full height");
    QCOMPARE(rename.left(), add.left());
    QVERIFY(rename.top() > add.top());
    if (twoColumns) {
        // In two columns Up heads a second column to the right of Add at the same height, with Tag
        // below it in that column.
        QVERIFY(up.left() > add.right());
        QCOMPARE(up.top(), add.top());
        QCOMPARE(tag.left(), up.left());
    } else {
        // In one column every button shares Add's left edge and follows in the fixed order.
        QCOMPARE(up.left(), add.left());
        QVERIFY(up.top() > rename.top());
        QVERIFY(tag.top() > up.top());
    }
    // Every column ends in a stretch: the buttons stay at the top.
    QVERIFY(tag.bottom() < list.center().y());
    if (extra) {
        const QRect shown = note->geometry();
        // The extra layout sits below the lowest button of both columns, lines up with Add, and
        // its widgets join the control's widget list.
        QVERIFY(shown.top() > tag.bottom());
        QVERIFY(shown.top() > rename.bottom());
        QCOMPARE(shown.left(), add.left());
        QVERIFY(shown.bottom() < list.center().y());
        QVERIFY(ctrl.Widgets().contains(note));
    }
}

void TestCmnNamedItemsListCtrl::enablingFollowsCurrentRow_data()
{
    QTest::addColumn<qint32>("row");
    QTest::addColumn<qint32>("taggedRow");
    QTest::addColumn<QList<bool>>("enabled");   // Delete, Edit, Rename, Up, Down
    QTest::addColumn<QString>("tagText");

    // With "Ash", "Birch" and "Cedar" and row 1 tagged, no current row disables all five buttons.
    // Row 0 cannot move up, row 2 cannot move down, and only row 1 turns the tag caption to
    // "Untag".
    QTest::newRow("no current row") << -1 << 1 << QList<bool>{false, false, false, false, false} << "Tag";
    QTest::newRow("first row") << 0 << 1 << QList<bool>{true, true, true, false, true} << "Tag";
    QTest::newRow("middle row, tagged") << 1 << 1 << QList<bool>{true, true, true, true, true} << "Untag";
    QTest::newRow("last row") << 2 << 1 << QList<bool>{true, true, true, true, false} << "Tag";
}

void TestCmnNamedItemsListCtrl::enablingFollowsCurrentRow()
{
    QFETCH(qint32, row);
    QFETCH(qint32, taggedRow);
    QFETCH(QList<bool>, enabled);
    QFETCH(QString, tagText);

    CHost host;
    CRecordingCtrl ctrl(&host, kAllButtons, -1, CCmnNamedItemsButtonWords());
    host.Place(ctrl);
    ctrl.m_TaggedRow = taggedRow;
    Fill(ctrl, {"Ash", "Birch", "Cedar"});
    ctrl.ListWidget()->setCurrentRow(row);
    // Called directly, so the button state is recomputed for the row just made current and for the
    // tagged row set above.
    ctrl.UpdateButtons();

    const QList<bool> shown{ctrl.DeleteButton()->isEnabled(), ctrl.EditButton()->isEnabled(),
                            ctrl.RenameButton()->isEnabled(), ctrl.UpButton()->isEnabled(),
                            ctrl.DownButton()->isEnabled()};
    QCOMPARE(shown, enabled);
    // Add and Tag stay enabled in every row, with or without a current row.
    QVERIFY(ctrl.AddButton()->isEnabled());
    QVERIFY(ctrl.TagButton()->isEnabled());
    QCOMPARE(ctrl.TagButton()->text(), tagText);
}

void TestCmnNamedItemsListCtrl::addStopsAtMaximum()
{
    CHost host;
    CRecordingCtrl ctrl(&host, 0x30, 3, CCmnNamedItemsButtonWords());
    host.Place(ctrl);
    QVERIFY(ctrl.AddButton()->isEnabled());
    Fill(ctrl, {"Ash", "Birch", "Cedar"});
    ctrl.UpdateButtons();
    // With a maximum of 3, Add turns off at three rows. Taking row 1 out returns its stored name,
    // and at two rows Add is on again.
    QVERIFY(!ctrl.AddButton()->isEnabled());
    QCOMPARE(ctrl.TakeItemName(1), QString("Birch"));
    ctrl.UpdateButtons();
    QVERIFY(ctrl.AddButton()->isEnabled());
}

void TestCmnNamedItemsListCtrl::slotsCallOperations()
{
    CHost host;
    CRecordingCtrl ctrl(&host, kAllButtons, -1, CCmnNamedItemsButtonWords());
    host.Place(ctrl);
    Fill(ctrl, {"Ash", "Birch", "Cedar"});
    ctrl.ListWidget()->setCurrentRow(1);
    ctrl.UpdateButtons();
    // The clicks run in the order of the expected list, each reaching its own operation: Edit
    // reaches OnUpdate and Up reaches OnMoveUp.
    for (CCmnPushButton *button : {ctrl.AddButton(), ctrl.DeleteButton(), ctrl.EditButton(), ctrl.RenameButton(),
                                   ctrl.UpButton(), ctrl.DownButton(), ctrl.TagButton()})
        button->click();
    // Double-clicking row 2 reports row 2, while the item that was never added to the list is
    // expected to report nothing, so the expected list ends at "DoubleClicked 2".
    emit ctrl.ListWidget()->itemDoubleClicked(ctrl.ListWidget()->item(2));
    QListWidgetItem stranger("Yew");
    emit ctrl.ListWidget()->itemDoubleClicked(&stranger);

    QCOMPARE(ctrl.m_Calls, QStringList({"Current 1", "Add", "Delete", "Update", "Rename", "MoveUp",
                                        "MoveDown", "ToggleTag", "DoubleClicked 2"}));
}

void TestCmnNamedItemsListCtrl::blockedSlotsDoNothing()
{
    CHost host;
    CRecordingCtrl ctrl(&host, kAllButtons, -1, CCmnNamedItemsButtonWords());
    host.Place(ctrl);
    // While the blocker lives, nothing reaches the operations, not even the current row change
    // made by setCurrentRow, which otherwise comes first as "Current 1".
    const CCmnSlotBlocker blocker(&ctrl);
    Fill(ctrl, {"Ash", "Birch"});
    ctrl.ListWidget()->setCurrentRow(1);
    ctrl.AddButton()->click();
    emit ctrl.ListWidget()->itemDoubleClicked(ctrl.ListWidget()->item(0));
    QCOMPARE(ctrl.m_Calls, QStringList());
}

void TestCmnNamedItemsListCtrl::rowsKeepNames()
{
    CHost host;
    CRecordingCtrl ctrl(&host, 0x30, -1, CCmnNamedItemsButtonWords());
    host.Place(ctrl);
    QCOMPARE(CCmnNamedItemsListCtrl::ItemText("Bay", true), QString("Bay*"));
    QCOMPARE(CCmnNamedItemsListCtrl::ItemText("Bay", false), QString("Bay"));

    ctrl.AppendItem("Ash", false);
    ctrl.AppendItem("Cedar", true);
    ctrl.InsertItem(1, "Birch", false);
    // Row 0 is rewritten and tagged. Row 7 does not exist, so that update changes nothing and the
    // count stays at three.
    ctrl.UpdateItem(0, "Alder", true);
    ctrl.UpdateItem(7, "Nowhere", true);
    QStringList shown;
    QStringList kept;
    for (qint32 row = 0; row < ctrl.ListWidget()->count(); ++row) {
        shown << ctrl.ListWidget()->item(row)->text();
        // The display text carries the tag marker while Qt::UserRole keeps the bare name, so
        // "Alder*" is kept as "Alder".
        kept << ctrl.ListWidget()->item(row)->data(Qt::UserRole).toString();
    }
    QCOMPARE(shown, QStringList({"Alder*", "Birch", "Cedar*"}));
    QCOMPARE(kept, QStringList({"Alder", "Birch", "Cedar"}));

    QCOMPARE(ctrl.TakeItemName(2), QString("Cedar"));
    // A row past the end or below zero gives an empty name and removes nothing, leaving two rows.
    QCOMPARE(ctrl.TakeItemName(2), QString());
    QCOMPARE(ctrl.TakeItemName(-1), QString());
    QCOMPARE(ctrl.ListWidget()->count(), 2);
}

void TestCmnNamedItemsListCtrl::registersHelpNames()
{
    // Each key is the host's help page, a colon, the prefix given to RegisterWhatsThis and a
    // part's suffix. Up and Down share the single MoveUpDown entry.
    const TCmnWhatsThisTable previous = CmnSetWhatsThisTexts({
        {"CHerdTab.html:HerdsListWidget", "The herds."},
        {"CHerdTab.html:HerdsAdd", "Adds a herd."},
        {"CHerdTab.html:HerdsDelete", "Deletes a herd."},
        {"CHerdTab.html:HerdsEdit", "Edits a herd."},
        {"CHerdTab.html:HerdsRename", "Renames a herd."},
        {"CHerdTab.html:HerdsMoveUpDown", "Moves a herd."},
        {"CHerdTab.html:HerdsToggleTag", "Tags a herd."},
    });
    CHost host;
    host.SetHelpPage("CHerdTab.html");
    CRecordingCtrl ctrl(&host, kAllButtons, -1, CCmnNamedItemsButtonWords());
    host.Place(ctrl);
    ctrl.RegisterWhatsThis(&host, "Herds");
    // The old table is put back right after registering, before any check can fail and leave the
    // test table in place; the widgets already hold their texts by then.
    CmnSetWhatsThisTexts(previous);

    const QList<std::pair<QWidget *, QString>> expected{
        {ctrl.ListWidget(), "The herds."},   {ctrl.AddButton(), "Adds a herd."},
        {ctrl.DeleteButton(), "Deletes a herd."}, {ctrl.EditButton(), "Edits a herd."},
        {ctrl.RenameButton(), "Renames a herd."}, {ctrl.UpButton(), "Moves a herd."},
        {ctrl.DownButton(), "Moves a herd."}, {ctrl.TagButton(), "Tags a herd."},
    };
    // Only containment is checked, so an entry may sit inside further markup, and the failure
    // message names the widget's class and the missing text.
    for (const auto &[widget, text] : expected)
        QVERIFY2(widget->whatsThis().contains(text), qPrintable(widget->metaObject()->className() + text));
    QVERIFY(host.HasWhatsThis());
}

void TestCmnNamedItemsListCtrl::builtInHelpForFolderLists_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<quint32>("flags");

    QTest::newRow("mapped folders") << "CCmnMappedFolderSettingsTab.html" << "MappedFolders" << quint32(0xB0);
    QTest::newRow("accessible folders")
        << "CCmnSecurityScopedBookmarkedFolderSettingsTab.html" << "BookmarkedFolders" << quint32(0x30);
}

// The folder tabs register their lists under these names; every widget the list
// shows there has its help.
void TestCmnNamedItemsListCtrl::builtInHelpForFolderLists()
{
    QFETCH(QString, page);
    QFETCH(QString, prefix);
    QFETCH(quint32, flags);

    // The framework is set up and the table emptied before CmnLoadWhatsThisTexts, so only the
    // built-in texts it loads can satisfy the checks below.
    CmnInitFramework(CCmnAppDescriptor());
    const TCmnWhatsThisTable previous = CmnSetWhatsThisTexts({});
    CmnLoadWhatsThisTexts();
    CHost host;
    host.SetHelpPage(page);
    CRecordingCtrl ctrl(&host, flags, -1, CCmnNamedItemsButtonWords());
    host.Place(ctrl);
    ctrl.RegisterWhatsThis(&host, prefix);
    CmnSetWhatsThisTexts(previous);

    // Every widget, the list and each button the flags create, needs help holding a paragraph tag,
    // which an empty what's-this lacks. Texts names the failing widget.
    for (QWidget *widget : ctrl.Widgets())
        QVERIFY2(widget->whatsThis().contains("<p>"), qPrintable(Texts({widget}).join("")));
}

QTEST_MAIN(TestCmnNamedItemsListCtrl)
#include "tst_cmnnameditemslistctrl.moc"
