/*
 * Drives the themed form view's HandleBoxEvent with hand-built box events, either a context menu
 * or a mouse press, aimed at box ids read from the test form. Scopes stand in for menus and
 * dialogs: the menu scope records each menu's entries and picks a chosen one, and the dialog scope
 * records dialog titles and can hand each dialog to a callback. Each test builds and shows its own
 * fixture before sending events. The themed form interface tests are set up once, and a settings
 * scope is made fresh around every test run. Checks cover menu entries, triggered actions, dialog
 * titles, popup points and, for a rebuilding press, when the old scene and form go away.
 */
#include "cmnthemedformboxcommands.h"

#include "cmnformbox.h"
#include "cmnformboxevent.h"
#include "cmngraphicsscene.h"
#include "cmngeometrykeeper.h"
#include "cmngraphicsrectitemex.h"
#include "cmnmenu.h"
#include "cmnthemedform.h"
#include "testdialogrunnerscope.h"
#include "testmenuscope.h"
#include "testsettingsscope.h"
#include "themedforminterfacetesting.h"

#include <QAction>
#include <QDialog>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// What the themed form view's box commands do with a press or a context menu on a box:
// the menus of the skeleton's boxes and ornaments, the dialog opened where its menu
// was, and a press whose dialog rebuilds the form under the pressed item.
class TestCmnThemedFormBoxCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once, before the first test function.
    void initTestCase();
    void init();
    void cleanup();

    void boxContextMenus_data();
    void boxContextMenus();
    void propsCommandOpensWhereItsMenuWas_data();
    void propsCommandOpensWhereItsMenuWas();
    void ornamentBoxEvents_data();
    void ornamentBoxEvents();
    void pressThatRebuildsKeepsSceneUntilEventLoop();

private:
    // Made in init and reset in cleanup, so each test run, including each data row, gets its own
    // scope.
    std::unique_ptr<CTestSettingsScope> m_Settings;
};

void TestCmnThemedFormBoxCommands::initTestCase()
{
    OrvInitThemedFormInterfaceTests();
}

void TestCmnThemedFormBoxCommands::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
}

void TestCmnThemedFormBoxCommands::cleanup()
{
    m_Settings.reset();
}

void TestCmnThemedFormBoxCommands::boxContextMenus_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QStringList>("entries");

    // The root row takes mid(1) and drops the leading "--", so its menu starts with the shared
    // entries. The header and footer rows put their own entry before the "--".
    const QStringList settings{"--", "Background Settings...", "Pedigree Defaults"};
    QTest::newRow("root") << "root" << true << settings.mid(1);
    QTest::newRow("header") << "header" << true << QStringList{"Header Settings..."} + settings;
    QTest::newRow("footer") << "footer" << true << QStringList{"Footer Settings..."} + settings;
    // The content box is not handled, so no menu is recorded and no action fires.
    QTest::newRow("content") << "content" << false << QStringList();
}

void TestCmnThemedFormBoxCommands::boxContextMenus()
{
    QFETCH(QString, box);
    QFETCH(bool, handled);
    QFETCH(QStringList, entries);
    CFixture fixture;
    fixture.Show();
    CTestInterface &view = fixture.m_Interface;
    CTestForm *form = view.Form();
    const QHash<QString, qint32> ids{{"root", form->RootId()},
                                     {"header", form->HeaderId()},
                                     {"footer", form->FooterId()},
                                     {"content", form->ContentId()}};
    QGraphicsSceneContextMenuEvent context(QEvent::GraphicsSceneContextMenu);
    context.setScreenPos(QPoint(40, 50));
    CCmnFormBoxEvent event;
    event.m_Kind = CCmnFormBoxEvent::ContextMenu;
    event.m_BoxId = ids.value(box);
    event.m_ContextEvent = &context;
    CTestMenuScope menus;
    // The menu scope picks this entry, and the spy below counts the PropsDefault action it
    // triggers: 1 when handled, 0 for content.
    menus.Choose(QStringLiteral("Pedigree Defaults"));
    CTestDialogRunnerScope dialogs;
    QSignalSpy chosen(view.SidePanel().PropsAction(CCmnThemedFormSidePanel::PropsDefault), &QAction::triggered);

    QCOMPARE(view.HandleBoxEvent(&event), handled);

    QCOMPARE(menus.LastEntries(), entries);
    QCOMPARE(chosen.count(), handled ? 1 : 0);
    // The menu pops up at the context event's screen position, (40, 50) here.
    if (handled)
        QCOMPARE(menus.Runs().last().m_Point, std::optional<QPoint>(QPoint(40, 50)));
    // While a box event is handled, a second one is not.
    const CCmnSlotBlocker blocker(&view);
    // While the blocker lives, the same event that was handled above now returns false.
    QVERIFY(!view.HandleBoxEvent(&event));
}

void TestCmnThemedFormBoxCommands::propsCommandOpensWhereItsMenuWas_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("from the root's menu") << true << QPoint(300, 200);
    // (-1, -1) is the popup point expected when no menu is being shown, as when the command comes
    // from the side panel.
    QTest::newRow("from the side panel") << false << QPoint(-1, -1);
}

void TestCmnThemedFormBoxCommands::propsCommandOpensWhereItsMenuWas()
{
    QFETCH(bool, fromMenu);
    QFETCH(QPoint, position);
    CFixture fixture;
    fixture.Show();
    CTestInterface &view = fixture.m_Interface;
    QList<QPoint> points;
    bool placed = false;
    // The callback receives each intercepted dialog, and its return value stands for the dialog's
    // result; Rejected leaves the form as it was.
    CTestDialogRunnerScope dialogs([&](QDialog &dialog) {
        points << CCmnMenu::MenuBeingShownPopupPoint();
        // Where a keeper centred on the point puts the dialog is where it stands.
        const QRect geometry = dialog.geometry();
        // The keeper is centred on the expected point. placed stays true only if restoring it
        // leaves the dialog's geometry unchanged.
        CCmnGeometryKeeper().SetAnchor(CCmnGeometryKeeper::AnchorCentre, position).Restore(&dialog);
        placed = dialog.geometry() == geometry;
        return int(QDialog::Rejected);
    });
    CTestMenuScope menus;

    if (fromMenu) {
        QGraphicsSceneContextMenuEvent context(QEvent::GraphicsSceneContextMenu);
        context.setScreenPos(position);
        CCmnFormBoxEvent event;
        event.m_Kind = CCmnFormBoxEvent::ContextMenu;
        event.m_BoxId = view.Form()->RootId();
        event.m_ContextEvent = &context;
        menus.Choose(QStringLiteral("Background Settings..."));
        QVERIFY(view.HandleBoxEvent(&event));
    } else {
        view.SidePanel().PropsAction(CCmnThemedFormSidePanel::PropsRoot)->trigger();
    }

    // Both routes open exactly one dialog with this title.
    QCOMPARE(dialogs.Titles(), QStringList{"Background Settings"});
    QCOMPARE(points, QList<QPoint>{position});
    QVERIFY(placed);
}

void TestCmnThemedFormBoxCommands::ornamentBoxEvents_data()
{
    QTest::addColumn<QString>("ornament");
    QTest::addColumn<bool>("press");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("title");

    const QStringList settings{"--", "Background Settings...", "Pedigree Defaults"};
    // A press opens the ornament's dialog directly, so no menu entries are recorded.
    QTest::newRow("press on a header ornament") << "left header" << true << true << QStringList()
                                                << "Smith & Jones <UK> Settings";
    QTest::newRow("menu of a header ornament")
        << "left header" << false << true
        << QStringList{"Smith && Jones <UK> Settings...", "Header Settings..."} + settings
        << "Smith & Jones <UK> Settings";
    QTest::newRow("menu of a footer ornament")
        << "left footer" << false << true << QStringList{"Signature Settings...", "Footer Settings..."} + settings
        << "Signature Settings";
    // With the footer flag off, the "Footer Settings..." entry is left out, and the ornament's
    // entry comes straight before the shared ones.
    QTest::newRow("menu of a footer ornament, no footer flag")
        << "left footer" << false << false << QStringList{"Signature Settings..."} + settings << "Signature Settings";
}

void TestCmnThemedFormBoxCommands::ornamentBoxEvents()
{
    QFETCH(QString, ornament);
    QFETCH(bool, press);
    QFETCH(bool, flag);
    QFETCH(QStringList, entries);
    QFETCH(QString, title);
    CFixture fixture;
    fixture.Show();
    CTestInterface &view = fixture.m_Interface;
    CTestForm *form = view.Form();
    // The data rows name only two ornaments, so any name other than "left header" is treated as
    // the footer one.
    const bool header = ornament == QStringLiteral("left header");
    if (header)
        form->BoxNames().m_HasHeader = flag;
    else
        form->BoxNames().m_HasFooter = flag;
    const QPoint position(120, 80);
    QGraphicsSceneMouseEvent mouse(QEvent::GraphicsSceneMousePress);
    mouse.setScreenPos(position);
    QGraphicsSceneContextMenuEvent context(QEvent::GraphicsSceneContextMenu);
    context.setScreenPos(position);
    CCmnFormBoxEvent event;
    event.m_Kind = press ? CCmnFormBoxEvent::MousePress : CCmnFormBoxEvent::ContextMenu;
    event.m_BoxId = header ? form->LeftHeaderOrnamentId() : form->LeftFooterOrnamentId();
    // A zero id would mean the test form has no such ornament.
    QVERIFY(event.m_BoxId != 0);
    if (press)
        event.m_MouseEvent = &mouse;
    else
        event.m_ContextEvent = &context;
    QList<QPoint> points;
    CTestDialogRunnerScope dialogs([&points](QDialog &) {
        points << CCmnMenu::MenuBeingShownPopupPoint();
        return int(QDialog::Rejected);
    });
    CTestMenuScope menus;
    // This picks the ornament's own entry, which is listed first.
    if (!press)
        menus.Choose(entries.first());

    QVERIFY(view.HandleBoxEvent(&event));

    QCOMPARE(menus.LastEntries(), entries);
    QCOMPARE(dialogs.Titles(), QStringList{title});
    // The mirrored entry runs the ornament's own command at the menu's point.
    QCOMPARE(points, QList<QPoint>{press ? QPoint(-1, -1) : position});
    if (!press)
        QCOMPARE(menus.Runs().last().m_Point, std::optional<QPoint>(position));

    // A press without a form, and any other kind of event, are not the ornament's.
    event.m_Kind = 7;
    // This calls the box commands directly, skipping HandleBoxEvent, with the left header
    // ornament's action.
    QVERIFY(!view.BoxCommands().HandleOrnamentEvent(&event, CCmnThemedFormSidePanel::PropsLeftHeaderOrnament));
}

void TestCmnThemedFormBoxCommands::pressThatRebuildsKeepsSceneUntilEventLoop()
{
    CFixture fixture;
    CTestInterface &view = fixture.m_Interface;
    // The press targets the left header ornament. The checks below show that accepting its dialog
    // replaces both the scene and the form.
    view.m_RebuildNames << QStringLiteral("TEST-LEFTHEADER-LAYOUT");
    fixture.Show();
    view.m_Populated.clear();
    // QPointer turns null once the object is destroyed, so the test can see when the old scene
    // goes.
    QPointer<CCmnGraphicsScene> oldScene = view.Screen().ScreenScene().data();
    const QSharedPointer<CCmnFormBox> box = view.Form()->GetBox(view.Form()->LeftHeaderOrnamentId());
    QVERIFY(box);
    QGraphicsItem *item = box->TopItem();
    QPointer<CCmnForm> oldForm = view.Form();
    // The dialog is accepted, which is what sets off the rebuild.
    CTestDialogRunnerScope dialogs(OrvAcceptDialog);
    QGraphicsSceneMouseEvent mouse(QEvent::GraphicsSceneMousePress);

    // As the box's item does when it is pressed.
    view.Form()->Slot_box_mousePressEvent(item, &mouse);

    QCOMPARE(dialogs.Titles(), QStringList{"Smith & Jones <UK> Settings"});
    // A new scene and a new form are already in place when the press handler returns.
    QVERIFY(view.Screen().ScreenScene().data() != oldScene.data());
    QVERIFY(view.CurrentForm().data() != oldForm.data());
    // The pressed item still stands on its scene when its handler goes on.
    QVERIFY(oldScene);
    QVERIFY(oldForm);
    // The pressed item still belongs to the old scene.
    QCOMPARE(item->scene(), oldScene.data());
    // QTRY_VERIFY processes events while it waits, which lets the deferred deletion of the old
    // scene run.
    QTRY_VERIFY(oldScene.isNull());
    // Once the old scene is gone, the old form is checked without waiting.
    QVERIFY(oldForm.isNull());
}

// The moc include is needed because this Q_OBJECT test class is declared in the .cpp file.
QTEST_MAIN(TestCmnThemedFormBoxCommands)
#include "tst_cmnthemedformboxcommands.moc"
