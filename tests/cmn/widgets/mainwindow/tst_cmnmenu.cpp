/*
 * Tests for CCmnMenu. A menu entry can mirror a source QAction: it copies the source's enabled,
 * checkable and checked state, and FindSourceAction maps the entry back to that source.
 * ExecAndTrigger runs the menu through the overridable Run and then triggers the chosen entry's
 * source. CScriptedMenu overrides Run so that no modal loop starts: it returns a preset action and
 * records what it was given. The static MenuBeingShown and MenuBeingShownPopupPoint are shared by
 * all menus; the tests check when a run sets them, that a later run without a point leaves them
 * alone, and that they clear when the recorded menu is destroyed. The last test answers a plain
 * menu through CTestMenuScope instead of a subclass.
 */
#include "cmnmenu.h"
#include "cmnpushbutton.h"
#include "testmenuscope.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Chooses an entry in place of the user instead of running a modal menu, and
// remembers how it was asked to show itself.
class CScriptedMenu : public CCmnMenu
{
public:
    using CCmnMenu::CCmnMenu;

    // The action Run hands back as the user's pick; nullptr stands for a menu dismissed without a
    // choice.
    QAction *m_Choice = nullptr;
    qint32 m_Runs = 0;
    std::optional<QPoint> m_ShownAt;
    // Read inside Run, so the test can tell whether ExecAndTrigger records the shown menu before
    // it runs the menu, not only afterwards.
    CCmnMenu *m_BeingShownDuringRun = nullptr;

protected:
    // In execAndTrigger the point is empty for the popup points (-1, -1) and (40, -1), and set for
    // (0, 0) and (40, 50).
    QAction *Run(const std::optional<QPoint> &point) override
    {
        ++m_Runs;
        m_ShownAt = point;
        m_BeingShownDuringRun = MenuBeingShown();
        return m_Choice;
    }
};

// The values index the choices array in execAndTrigger, so this order must match {mirrored, plain,
// nullptr}.
enum EChoice { MirroredEntry, PlainEntry, NoEntry };

} // namespace

// Needed so that EChoice can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(EChoice)

class TestCmnMenu : public QObject
{
    Q_OBJECT
private slots:
    void mirrorsSourceState_data();
    void mirrorsSourceState();
    void findsSourceOfMirroredEntriesOnly();
    void execAndTrigger_data();
    void execAndTrigger();
    void destroyedMenuIsNoLongerShown();
    void deletedSourceIsNotTriggered();
    void scopeAnswersEveryRun();
};

void TestCmnMenu::mirrorsSourceState_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");

    QTest::newRow("enabled") << true << false << false;
    QTest::newRow("disabled") << false << false << false;
    QTest::newRow("checkable, clear") << true << true << false;
    // A disabled source that is checked still gives an entry that shows as checked.
    QTest::newRow("checkable, checked, disabled") << false << true << true;
}

// An entry shows the state of the command it stands for, as the command's button
// does, whatever its own text.
void TestCmnMenu::mirrorsSourceState()
{
    QFETCH(bool, enabled);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);

    QAction source("Delete Record...");
    source.setCheckable(checkable);
    source.setChecked(checked);
    source.setEnabled(enabled);
    // The button is built on the same source, so the entry's enabled state can be compared with
    // what the button shows.
    CCmnPushButton button(&source);

    CCmnMenu menu;
    QAction *entry = menu.AddMirroredAction("Delete", &source);
    // AddMirroredAction adds exactly one action to the menu and returns it.
    QCOMPARE(menu.actions(), QList<QAction *>({entry}));
    // The entry keeps the label it was given, not the source's text "Delete Record...".
    QCOMPARE(entry->text(), QString("Delete"));
    QCOMPARE(entry->isEnabled(), enabled);
    QCOMPARE(entry->isEnabled(), button.isEnabled());
    QCOMPARE(entry->isCheckable(), checkable);
    QCOMPARE(entry->isChecked(), checked);
    QCOMPARE(menu.FindSourceAction(entry), &source);
}

void TestCmnMenu::findsSourceOfMirroredEntriesOnly()
{
    QAction add("Add");
    QAction remove("Delete");
    CCmnMenu menu;
    QAction *addEntry = menu.AddMirroredAction("Add", &add);
    QAction *plain = menu.addAction("Plain");
    QAction *removeEntry = menu.AddMirroredAction("Delete", &remove);
    // With a null source the entry is still added, and below it stays enabled and has no source.
    QAction *orphan = menu.AddMirroredAction("Nothing", nullptr);

    QCOMPARE(menu.FindSourceAction(addEntry), &add);
    QCOMPARE(menu.FindSourceAction(removeEntry), &remove);
    QCOMPARE(menu.FindSourceAction(plain), nullptr);
    QCOMPARE(menu.FindSourceAction(orphan), nullptr);
    QVERIFY(orphan->isEnabled());
    QCOMPARE(menu.FindSourceAction(nullptr), nullptr);
    // The source itself is not an entry of this menu, so the lookup gives nullptr for it, as it
    // does for null.
    QCOMPARE(menu.FindSourceAction(&add), nullptr);
}

void TestCmnMenu::execAndTrigger_data()
{
    QTest::addColumn<QPoint>("popupPoint");
    QTest::addColumn<EChoice>("choice");
    QTest::addColumn<bool>("atPoint");

    QTest::newRow("at the point, mirrored entry") << QPoint(40, 50) << MirroredEntry << true;
    QTest::newRow("at the point, plain entry") << QPoint(40, 50) << PlainEntry << true;
    // (0, 0) is a real point, not the unset value, so the menu is shown at it.
    QTest::newRow("at the point, nothing chosen") << QPoint(0, 0) << NoEntry << true;
    QTest::newRow("no point, mirrored entry") << QPoint(-1, -1) << MirroredEntry << false;
    // One coordinate of -1 is enough for the menu to count as having no point.
    QTest::newRow("half a point") << QPoint(40, -1) << MirroredEntry << false;
}

void TestCmnMenu::execAndTrigger()
{
    QFETCH(QPoint, popupPoint);
    QFETCH(EChoice, choice);
    QFETCH(bool, atPoint);

    QAction source("Properties...");
    QList<std::pair<CCmnMenu *, QPoint>> seenBySource;
    // The handler reads the static record while the source's triggered signal is running, which
    // shows the record is already set when the source acts.
    connect(&source, &QAction::triggered, this, [&seenBySource] {
        seenBySource.append({CCmnMenu::MenuBeingShown(), CCmnMenu::MenuBeingShownPopupPoint()});
    });

    CScriptedMenu menu;
    // A new menu starts with (-1, -1), the value that means no point.
    QCOMPARE(menu.PopupPoint(), QPoint(-1, -1));
    menu.SetPopupPoint(popupPoint);
    QAction *mirrored = menu.AddMirroredAction("Properties", &source);
    QAction *plain = menu.addAction("Plain");
    QAction *const choices[] = {mirrored, plain, nullptr};
    menu.m_Choice = choices[choice];

    QCOMPARE(menu.ExecAndTrigger(), menu.m_Choice);
    QCOMPARE(menu.m_Runs, 1);
    QCOMPARE(menu.m_ShownAt.has_value(), atPoint);
    if (atPoint)
        QCOMPARE(*menu.m_ShownAt, popupPoint);
    // Without a point nothing is recorded; with one this menu is recorded, and it stays recorded
    // after ExecAndTrigger returns.
    CCmnMenu *const shown = atPoint ? &menu : nullptr;
    QCOMPARE(menu.m_BeingShownDuringRun, shown);
    QCOMPARE(CCmnMenu::MenuBeingShown(), shown);

    if (choice == MirroredEntry) {
        // Without a point the source sees no menu and the point (-1, -1).
        const QPoint point = atPoint ? popupPoint : QPoint(-1, -1);
        QCOMPARE(seenBySource, (QList<std::pair<CCmnMenu *, QPoint>>{{shown, point}}));
    } else {
        // A plain entry or no choice leaves the source untouched.
        QCOMPARE(seenBySource.size(), 0);
    }
}

void TestCmnMenu::destroyedMenuIsNoLongerShown()
{
    auto first = std::make_unique<CScriptedMenu>();
    first->SetPopupPoint(QPoint(10, 20));
    // First run with a point: this menu becomes the recorded one.
    first->ExecAndTrigger();
    QCOMPARE(CCmnMenu::MenuBeingShown(), first.get());

    // A menu shown where it stands leaves the record alone.
    CScriptedMenu second;
    second.ExecAndTrigger();
    QCOMPARE(CCmnMenu::MenuBeingShown(), first.get());
    QCOMPARE(CCmnMenu::MenuBeingShownPopupPoint(), QPoint(10, 20));

    // Destroying the recorded menu clears both the menu and its point.
    first.reset();
    QCOMPARE(CCmnMenu::MenuBeingShown(), nullptr);
    QCOMPARE(CCmnMenu::MenuBeingShownPopupPoint(), QPoint(-1, -1));
}

void TestCmnMenu::deletedSourceIsNotTriggered()
{
    auto source = std::make_unique<QAction>("Add");
    CScriptedMenu menu;
    QAction *entry = menu.AddMirroredAction("Add", source.get());
    // The source is deleted before the run, so the entry has no source left; ExecAndTrigger still
    // returns the chosen entry.
    source.reset();
    menu.m_Choice = entry;
    QCOMPARE(menu.FindSourceAction(entry), nullptr);
    QCOMPARE(menu.ExecAndTrigger(), entry);
}

// Menus made inside handlers are answered through the scope: it sees what
// each run offered, and a chosen entry acts as a click would.
void TestCmnMenu::scopeAnswersEveryRun()
{
    QAction source("Settings...");
    QSignalSpy sourceTriggered(&source, &QAction::triggered);
    // A plain CCmnMenu, not CScriptedMenu: only the scope stands in for the user here.
    CCmnMenu menu;
    menu.SetPopupPoint(QPoint(40, 50));
    menu.AddMirroredAction("Smith && Jones <UK> Settings...", &source);
    menu.addSeparator();
    QAction *plain = menu.addAction("Plain");
    QSignalSpy plainTriggered(plain, &QAction::triggered);
    {
        CTestMenuScope scope;
        // Answers are queued by entry text and used one per run in order; the third run finds none
        // and gets nullptr.
        scope.Choose("Smith && Jones <UK> Settings...");
        scope.Choose("Plain");
        // Choosing the mirrored entry triggers its source once, as a click would.
        QCOMPARE(menu.ExecAndTrigger(), menu.actions().first());
        QCOMPARE(sourceTriggered.count(), 1);
        QCOMPARE(menu.ExecAndTrigger(), plain);
        QCOMPARE(plainTriggered.count(), 1);
        QCOMPARE(menu.ExecAndTrigger(), nullptr);
        QCOMPARE(scope.Runs().size(), 3);
        // The entries of the last run, with Separator() in place of a separator and each text
        // exactly as added, ampersands included.
        QCOMPARE(scope.LastEntries(),
                 (QStringList{"Smith && Jones <UK> Settings...", CTestMenuScope::Separator(), "Plain"}));
        // Each run records the popup point it was given.
        QCOMPARE(scope.Runs().first().m_Point, std::optional<QPoint>(QPoint(40, 50)));
    }
    // The scope put back the real menus.
    QVERIFY(!CmnSetMenuRunner({}));
}

QTEST_MAIN(TestCmnMenu)
#include "tst_cmnmenu.moc"
