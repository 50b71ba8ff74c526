/*
 * Tests CCmnInterfaceHostWidget, which maps registered form kinds to interfaces made once per
 * interface name and stacks their widgets over an empty page. Activating a kind switches the
 * stack, the tool bar entries and the menus to that kind. A logging test interface records each
 * call the host makes, together with the host's slot-blocking counter at that moment. A test host
 * registers four kinds over three names, one of which gets no interface, and overrides the factory
 * and the activation hook. A plain host checks interfaces of the base class alone.
 */
#include "cmncombobox.h"
#include "cmncomponentsettings.h"
#include "cmncomponentstickystate.h"
#include "cmninterface.h"
#include "cmninterfacehostwidget.h"
#include "cmnpagesetup.h"
#include "cmnstackedwidget.h"
#include "cmnthemeset.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// An interface that logs every call the host makes and supports the kinds it
// is given. Its tool bar entries and menus are named after their kinds.
class CTestInterface : public CCmnInterface
{
public:
    // The log belongs to the host and is shared by both interfaces, so their calls land in one
    // list in the order made.
    CTestInterface(const QString &name, QWidget *parent, const QStringList &kinds, QStringList *log)
        : CCmnInterface(name, parent)
        , m_Kinds(kinds)
        , m_Log(log)
    {
    }

    void Relayout() override { Log("Relayout"); }
    void CreateWidgets() override
    {
        Log("CreateWidgets");
        m_Widget = new QLabel(Name(), ParentWidget());
        // Each kind gets a tool bar button and a View action. A further pair for "*" is expected
        // to show with every kind of this interface, and its button is right aligned.
        for (const QString &kind : m_Kinds + QStringList{"*"}) {
            CCmnInterfaceToolBarEntry entry;
            entry.m_Kinds = {kind};
            entry.m_Widget = new QPushButton(Name() + " " + kind);
            entry.m_RightAligned = kind == "*";
            m_Entries.append(entry);

            CCmnInterfaceMenu menu;
            menu.m_Kinds = {kind};
            menu.m_MenuName = "View";
            auto *action = new QAction(Name() + " " + kind, this);
            menu.m_Entries = {CCmnMenuEntry{action, nullptr, false}};
            m_Menus.append(menu);
        }
        // The Record menu applies only to the first kind and holds a separator entry between its
        // two actions, which the host's menu shows as "--".
        CCmnInterfaceMenu record;
        record.m_Kinds = {m_Kinds.first()};
        record.m_MenuName = "Record";
        record.m_Entries = {CCmnMenuEntry{new QAction("Add " + m_Kinds.first(), this), nullptr, false},
                            CCmnMenuEntry{nullptr, nullptr, true},
                            CCmnMenuEntry{new QAction("Delete " + m_Kinds.first(), this), nullptr, false}};
        m_Menus.append(record);
    }
    QWidget *GetWidget() override
    {
        Log("GetWidget");
        return m_Widget;
    }
    QList<CCmnInterfaceToolBarEntry> GetToolBarEntries() override
    {
        Log("GetToolBarEntries");
        return m_Entries;
    }
    QList<CCmnInterfaceMenu> GetMenus() override
    {
        Log("GetMenus");
        return m_Menus;
    }
    void UpdateControls() override { Log("UpdateControls"); }
    void UpdateTexts() override { Log("UpdateTexts"); }
    // A kind listed in m_Refused is reported unsupported even though it was registered, which is
    // how the tests make activation fail at the interface.
    bool SupportsKind(const QString &kind) override { return m_Kinds.contains(kind) && !m_Refused.contains(kind); }
    bool ActivateKind(const QString &kind, const QString &label) override
    {
        Log("ActivateKind " + kind + " " + label);
        return CCmnInterface::ActivateKind(kind, label);
    }
    void Deactivate() override
    {
        Log("Deactivate");
        CCmnInterface::Deactivate();
    }
    void SetPageSetup(const QSharedPointer<CCmnPageSetup> &) override { Log("SetPageSetup"); }
    void SetThemes(const QSharedPointer<CCmnThemeSet> &) override { Log("SetThemes"); }
    void ResetStickyStates() override { Log("ResetStickyStates"); }
    void SetStickyState(const QSharedPointer<CCmnComponentStickyState> &) override { Log("SetStickyState"); }
    void ResetComponentSettings() override { Log("ResetComponentSettings"); }
    void SetComponentSettings(const QSharedPointer<CCmnComponentSettings> &) override
    {
        Log("SetComponentSettings");
    }
    void SetEnabled(bool enabled) override
    {
        Log(enabled ? "SetEnabled true" : "SetEnabled false");
        CCmnInterface::SetEnabled(enabled);
    }
    void SetActive(bool active) override
    {
        Log(active ? "SetActive true" : "SetActive false");
        CCmnInterface::SetActive(active);
    }
    void HandleRegRecordNotification(CCmnReg *, int recordId, int code) override
    {
        Log(QString("Notification %1 %2").arg(recordId).arg(code));
    }

    // Finds the tool bar widget built for a kind, "*" included; null if there is none.
    QWidget *Entry(const QString &kind) const
    {
        for (const CCmnInterfaceToolBarEntry &entry : m_Entries) {
            if (entry.m_Kinds.contains(kind))
                return entry.m_Widget;
        }
        return nullptr;
    }

    QStringList m_Refused;
    QWidget *m_Widget = nullptr;

    // The host's slot-blocking counter as each call saw it, by call.
    QHash<QString, int> m_CountersSeen;

private:
    // The interface's parent widget is expected to sit directly inside the host, so the host is
    // its parent's parent. Counters are keyed by call text, so a repeated call keeps only its last
    // value.
    void Log(const QString &call)
    {
        m_Log->append(Name() + ": " + call);
        auto *host = static_cast<CCmnInterfaceHostWidget *>(ParentWidget()->parentWidget());
        m_CountersSeen.insert(call, host->SlotBlockCount());
    }

    QStringList m_Kinds;
    QStringList *m_Log;
    QList<CCmnInterfaceToolBarEntry> m_Entries;
    QList<CCmnInterfaceMenu> m_Menus;
};

// "Pedigree" and "Cover Sheet" served by one interface, "Notes" by another,
// "Lost" by a name the factory makes nothing for.
class CTestHost : public CCmnInterfaceHostWidget
{
public:
    // "Lost" is registered under NOWHERE, which the factory leaves to the base class and which
    // yields no interface. The single-kind host registers only Pedigree.
    explicit CTestHost(bool singleKind = false)
    {
        RegisterKind("Pedigree", "BREEDING", "PEDIGREE");
        if (!singleKind) {
            RegisterKind("Cover Sheet", "BREEDING", "COVERSHEET");
            RegisterKind("Smith & Jones <UK> notes", "NOTES", "NOTES");
            RegisterKind("Lost", "NOWHERE", "LOST");
        }
        m_Extra = new QPushButton("Extra");
        // The extra widget handed in is expected to stay visible beside the interfaces' entries.
        CreateInterfaces({m_Extra});
        m_Menus = {{"View", &m_View}, {"Record", &m_Record}, {"Help", &m_Help}};
        for (auto it = m_Menus.constBegin(); it != m_Menus.constEnd(); ++it) {
            m_Own.insert(it.key(), {CCmnMenuEntry{new QAction("Own " + it.key(), this), nullptr, false}});
        }
        // Each host menu gets one own entry, which the tests expect after the interface entries
        // and a separator.
        SetMenuTargets(m_Menus, m_Own);
    }

    // Interfaces are indexed in creation order: 0 is breeding and 1 is notes.
    CTestInterface *Face(int index) const { return static_cast<CTestInterface *>(Interfaces().at(index).data()); }

    QStringList MenuTexts(QMenu *menu) const
    {
        QStringList texts;
        // Separators read as "--", so menu layouts can be compared as lists of strings.
        for (const QAction *action : menu->actions())
            texts << (action->isSeparator() ? QString("--") : action->text());
        return texts;
    }

    QStringList m_Log;
    QStringList m_FactoryCalls;
    QStringList m_Activated;
    QPushButton *m_Extra;
    QMenu m_View;
    QMenu m_Record;
    QMenu m_Help;
    QHash<QString, QMenu *> m_Menus;
    QHash<QString, QList<CCmnMenuEntry>> m_Own;
    QList<int> m_CountersSeen;

protected:
    QSharedPointer<CCmnInterface> CreateInterface(const QString &name, QWidget *parent) override
    {
        m_FactoryCalls << name;
        if (name == "BREEDING")
            return QSharedPointer<CTestInterface>::create("breeding", parent, QStringList{"PEDIGREE", "COVERSHEET"},
                                                          &m_Log);
        if (name == "NOTES")
            return QSharedPointer<CTestInterface>::create("notes", parent, QStringList{"NOTES"}, &m_Log);
        // The tests show that the base factory makes no interface for NOWHERE.
        return CCmnInterfaceHostWidget::CreateInterface(name, parent);
    }
    void KindActivated(const QString &interfaceName, const QString &kind) override
    {
        m_Activated << interfaceName + " " + kind;
        // The tests expect a counter of 1 here, whether the kind was selected from code or through
        // the selector.
        m_CountersSeen << SlotBlockCount();
    }
};

// Two kinds served by an interface of the base class alone.
class CPlainHost : public CCmnInterfaceHostWidget
{
public:
    CPlainHost()
    {
        RegisterKind("Pedigree", "PLAIN", "PEDIGREE");
        RegisterKind("Cover Sheet", "PLAIN", "COVERSHEET");
        CreateInterfaces({});
    }

protected:
    QSharedPointer<CCmnInterface> CreateInterface(const QString &name, QWidget *parent) override
    {
        return QSharedPointer<CCmnInterface>::create(name.toLower(), parent);
    }
};

} // namespace

class TestCmnInterfaceHostWidget : public QObject
{
    Q_OBJECT
private slots:
    void createsOneInterfacePerName();
    void startsDisabledOnEmptyPage();
    void activationShowsWidgetAndMatchingEntries_data();
    void activationShowsWidgetAndMatchingEntries();
    void menusHoldInterfaceEntriesBeforeOwn_data();
    void menusHoldInterfaceEntriesBeforeOwn();
    void failedActivationChangesNothing_data();
    void failedActivationChangesNothing();
    void selectKindOfShownKindCallsNothing();
    void selectKindFallsBackToFirstKind();
    void selectorMovesActivateOnlyForUser();
    void singleKindHasNoSelector();
    void disablingResetsEverything();
    void currentControlsReachLastInterfaceUntilDeactivated();
    void broadcastsVisitInterfacesInCreationOrder();
    void refusedKindKeepsInterfacesKind();
    void hostOfPlainInterfaceShowsEmptyPage();
};

void TestCmnInterfaceHostWidget::createsOneInterfacePerName()
{
    CTestHost host;
    // The factory is asked once per distinct interface name, in registration order, even though
    // BREEDING serves two kinds.
    QCOMPARE(host.m_FactoryCalls, (QStringList{"BREEDING", "NOTES", "NOWHERE"}));
    QCOMPARE(host.Interfaces().size(), 2);
    // Building the host asks each interface, one after the other, for its widgets, its widget, its
    // entries and its menus, each once.
    QCOMPARE(host.m_Log, (QStringList{"breeding: CreateWidgets", "breeding: GetWidget", "breeding: GetToolBarEntries",
                                      "breeding: GetMenus", "notes: CreateWidgets", "notes: GetWidget",
                                      "notes: GetToolBarEntries", "notes: GetMenus"}));
    QList<int> indexes;
    for (const CCmnInterfaceKindRegistration &registration : host.Registrations())
        indexes << registration.m_InterfaceIndex;
    // Registration order gives 0 and 0 for the two breeding kinds, 1 for notes, and -1 for Lost,
    // whose interface was never made.
    QCOMPARE(indexes, (QList<int>{0, 0, 1, -1}));
    QCOMPARE(host.InterfaceIndex("NOWHERE"), -1);
    // Both widgets and the empty page.
    QCOMPARE(host.Stack()->count(), 3);
    QCOMPARE(host.Face(0)->m_Widget->parentWidget(), host.Stack());
}

void TestCmnInterfaceHostWidget::startsDisabledOnEmptyPage()
{
    CTestHost host;
    host.show();
    QVERIFY(!host.IsInterfacesEnabled());
    QCOMPARE(host.Stack()->currentWidget(), host.EmptyPage());
    QVERIFY(host.EmptyPage()->text().isEmpty());
    QVERIFY(!host.Selector()->isEnabled());
    QCOMPARE(host.Selector()->toolTip(), QString("Select the type of form shown"));
    QCOMPARE(host.Selector()->maxVisibleItems(), 20);
    // All four registrations appear in the selector, Lost included.
    QCOMPARE(host.Selector()->count(), 4);
    QCOMPARE(host.Selector()->itemText(2), QString("Smith & Jones <UK> notes"));
    QVERIFY(host.m_Extra->isVisible());
    // Until interfaces are enabled no entry shows, "*" included.
    for (const char *kind : {"PEDIGREE", "COVERSHEET", "*"})
        QVERIFY(host.Face(0)->Entry(kind)->isHidden());
}

void TestCmnInterfaceHostWidget::activationShowsWidgetAndMatchingEntries_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("registration");
    QTest::addColumn<int>("face");
    QTest::addColumn<QStringList>("shownEntries");
    QTest::newRow("pedigree") << "PEDIGREE" << 0 << 0 << QStringList{"breeding PEDIGREE", "breeding *"};
    QTest::newRow("cover sheet") << "COVERSHEET" << 1 << 0 << QStringList{"breeding COVERSHEET", "breeding *"};
    QTest::newRow("notes") << "NOTES" << 2 << 1 << QStringList{"notes NOTES", "notes *"};
}

void TestCmnInterfaceHostWidget::activationShowsWidgetAndMatchingEntries()
{
    QFETCH(QString, kind);
    QFETCH(int, registration);
    QFETCH(int, face);
    QFETCH(QStringList, shownEntries);
    CTestHost host;
    host.show();
    host.SetInterfacesEnabled(true);
    // Another kind first, so the activation must also switch away from it.
    QCOMPARE(host.ActivateKind(kind == "NOTES" ? "PEDIGREE" : "NOTES") >= 0, true);
    host.m_Activated.clear();

    QCOMPARE(host.ActivateKind(kind), registration);

    QCOMPARE(host.Stack()->currentWidget(), host.Face(face)->m_Widget);
    QCOMPARE(host.CurrentInterfaceName(), host.Registrations().at(registration).m_InterfaceName);
    QCOMPARE(host.Face(face)->CurrentKind(), kind);
    QCOMPARE(host.Face(face)->CurrentKindLabel(), host.Registrations().at(registration).m_Label);
    QVERIFY(host.Face(face)->IsActive());
    // With exactly two interfaces, 1 - face is the other one.
    QVERIFY(!host.Face(1 - face)->IsActive());
    QCOMPARE(host.m_Activated, QStringList{host.CurrentInterfaceName() + " " + kind});
    QStringList shown;
    // The host's extra button is left out. Every other visible button must be the active kind's
    // entry or its interface's "*" entry.
    for (QPushButton *button : host.findChildren<QPushButton *>()) {
        if (button != host.m_Extra && button->isVisible())
            shown << button->text();
    }
    shown.sort();
    shownEntries.sort();
    QCOMPARE(shown, shownEntries);
}

void TestCmnInterfaceHostWidget::menusHoldInterfaceEntriesBeforeOwn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QStringList>("record");
    // For Pedigree, View holds the kind's action, a separator, the "*" action, then a separator
    // before the host's own entry. Record also gets the interface's Add, separator and Delete.
    QTest::newRow("pedigree") << "PEDIGREE" << QStringList{"breeding PEDIGREE", "--", "breeding *", "--", "Own View"}
                              << QStringList{"Add PEDIGREE", "--", "Delete PEDIGREE", "--", "Own Record"};
    // Cover Sheet's Record menu holds only the host's own entry, because the interface's Record
    // menu is for its first kind alone.
    QTest::newRow("cover sheet") << "COVERSHEET"
                                 << QStringList{"breeding COVERSHEET", "--", "breeding *", "--", "Own View"}
                                 << QStringList{"Own Record"};
}

void TestCmnInterfaceHostWidget::menusHoldInterfaceEntriesBeforeOwn()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, view);
    QFETCH(QStringList, record);
    CTestHost host;
    host.SetInterfacesEnabled(true);
    host.ActivateKind("NOTES");
    host.ActivateKind(kind);
    QCOMPARE(host.MenuTexts(&host.m_View), view);
    QCOMPARE(host.MenuTexts(&host.m_Record), record);
    QCOMPARE(host.MenuTexts(&host.m_Help), QStringList{"Own Help"});
}

void TestCmnInterfaceHostWidget::failedActivationChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("not registered") << "TRIALMATING";
    QTest::newRow("interface never created") << "LOST";
    QTest::newRow("interface refuses") << "COVERSHEET";
}

void TestCmnInterfaceHostWidget::failedActivationChangesNothing()
{
    QFETCH(QString, kind);
    CTestHost host;
    host.SetInterfacesEnabled(true);
    // Breeding refuses COVERSHEET before the attempt, so the third row fails at the interface
    // rather than at registration.
    host.Face(0)->m_Refused = {"COVERSHEET"};
    host.ActivateKind("NOTES");
    const QStringList view = host.MenuTexts(&host.m_View);
    host.m_Activated.clear();

    // Each failure returns -1 and must leave notes shown and active, the menus unchanged and the
    // activation hook uncalled.
    QCOMPARE(host.ActivateKind(kind), -1);

    QCOMPARE(host.CurrentInterfaceName(), QString("NOTES"));
    QCOMPARE(host.Stack()->currentWidget(), host.Face(1)->m_Widget);
    QVERIFY(host.Face(1)->IsActive());
    QCOMPARE(host.MenuTexts(&host.m_View), view);
    QVERIFY(host.m_Activated.isEmpty());
}

void TestCmnInterfaceHostWidget::selectKindOfShownKindCallsNothing()
{
    CTestHost host;
    host.SetInterfacesEnabled(true);
    host.SelectKind("COVERSHEET", false, false);
    QCOMPARE(host.Selector()->currentIndex(), 1);
    host.m_Log.clear();

    // Selecting the kind already shown calls nothing on the interface when the third argument is
    // false.
    host.SelectKind("COVERSHEET", false, false);
    QVERIFY(host.m_Log.isEmpty());

    // With the third argument true, the shown kind is activated again: ActivateKind, then
    // GetWidget.
    host.SelectKind("COVERSHEET", false, true);
    QCOMPARE(host.m_Log, (QStringList{"breeding: ActivateKind COVERSHEET Cover Sheet", "breeding: GetWidget"}));
}

void TestCmnInterfaceHostWidget::selectKindFallsBackToFirstKind()
{
    CTestHost host;
    host.SetInterfacesEnabled(true);
    host.SelectKind("NOTES", false, false);

    // With the second argument false, a kind without an interface leaves notes shown and the
    // selector on its row.
    host.SelectKind("LOST", false, false);
    QCOMPARE(host.CurrentInterfaceName(), QString("NOTES"));
    QCOMPARE(host.Selector()->currentIndex(), 2);

    // With the second argument true, the host falls back to the first kind, Pedigree, and to
    // selector row 0.
    host.SelectKind("LOST", true, false);
    QCOMPARE(host.Face(0)->CurrentKind(), QString("PEDIGREE"));
    QCOMPARE(host.Selector()->currentIndex(), 0);
}

void TestCmnInterfaceHostWidget::selectorMovesActivateOnlyForUser()
{
    CTestHost host;
    host.SetInterfacesEnabled(true);

    host.SelectKind("NOTES", false, false);
    QCOMPARE(host.m_Activated, QStringList{"NOTES NOTES"});
    // The counter is back at 0 after an activation from code.
    QCOMPARE(host.SlotBlockCount(), 0);

    // The user picks "Cover Sheet".
    host.Selector()->setCurrentIndex(1);
    QCOMPARE(host.m_Activated, (QStringList{"NOTES NOTES", "BREEDING COVERSHEET"}));
    // The activation ran with the host's slots blocked.
    QCOMPARE(host.m_CountersSeen, (QList<int>{1, 1}));
    QCOMPARE(host.Face(0)->CurrentKind(), QString("COVERSHEET"));
}

void TestCmnInterfaceHostWidget::singleKindHasNoSelector()
{
    CTestHost host(true);
    // With a single registration no selector or combo box is built, yet SelectKind still shows the
    // interface's widget.
    QVERIFY(!host.Selector());
    QVERIFY(!host.findChild<QComboBox *>());
    host.show();
    QVERIFY(host.m_Extra->isVisible());
    host.SetInterfacesEnabled(true);
    host.SelectKind("PEDIGREE", true, true);
    QCOMPARE(host.Stack()->currentWidget(), host.Face(0)->m_Widget);
}

void TestCmnInterfaceHostWidget::disablingResetsEverything()
{
    CTestHost host;
    host.show();
    QVERIFY(host.SetInterfacesEnabled(true));
    // SetInterfacesEnabled returns whether the state changed, so a second enable gives false.
    QVERIFY(!host.SetInterfacesEnabled(true));
    QVERIFY(host.Selector()->isEnabled());
    host.SelectKind("PEDIGREE", false, false);
    QVERIFY(host.Face(0)->Entry("PEDIGREE")->isVisible());

    // Disabling returns the stack to the empty page, disables the selector and the stack, leaves
    // only the host's own menu entries, hides the entries, and deactivates and disables every
    // interface.
    QVERIFY(host.SetInterfacesEnabled(false));

    QCOMPARE(host.Stack()->currentWidget(), host.EmptyPage());
    QVERIFY(!host.Selector()->isEnabled());
    QVERIFY(!host.Stack()->isEnabled());
    QCOMPARE(host.MenuTexts(&host.m_View), QStringList{"Own View"});
    QCOMPARE(host.MenuTexts(&host.m_Record), QStringList{"Own Record"});
    for (int i = 0; i < 2; ++i) {
        QVERIFY(!host.Face(i)->IsActive());
        QVERIFY(!host.Face(i)->IsEnabled());
    }
    QVERIFY(host.Face(0)->Entry("PEDIGREE")->isHidden());
    QVERIFY(host.Face(0)->Entry("*")->isHidden());
}

void TestCmnInterfaceHostWidget::currentControlsReachLastInterfaceUntilDeactivated()
{
    CTestHost host;
    host.SetInterfacesEnabled(true);
    host.SelectKind("NOTES", false, false);
    host.SetInterfacesEnabled(false);
    host.m_Log.clear();

    // After disabling, UpdateCurrentControls still reaches notes, the last interface shown.
    host.UpdateCurrentControls();
    QCOMPARE(host.m_Log, QStringList{"notes: UpdateControls"});

    host.DeactivateAll();
    // Only DeactivateAll clears the current interface, and notes keeps its kind label even then.
    QVERIFY(host.CurrentInterfaceName().isEmpty());
    QCOMPARE(host.Face(1)->CurrentKindLabel(), QString("Smith & Jones <UK> notes"));
    host.m_Log.clear();
    host.UpdateCurrentControls();
    QVERIFY(host.m_Log.isEmpty());
}

void TestCmnInterfaceHostWidget::broadcastsVisitInterfacesInCreationOrder()
{
    CTestHost host;
    host.m_Log.clear();

    // These broadcasts run with no kind active, and each reaches breeding and then notes.
    host.DeactivateAll();
    host.UpdateTexts();
    host.SetPageSetup(QSharedPointer<CCmnPageSetup>::create());
    host.SetThemes(QSharedPointer<CCmnThemeSet>::create());
    host.ResetComponentSettings();
    host.SetComponentSettings(QSharedPointer<CCmnComponentSettings>::create());
    host.ResetStickyStates();
    host.SetStickyState(QSharedPointer<CCmnComponentStickyState>::create());
    host.HandleRegRecordNotification(nullptr, 7, 101);
    host.RelayoutAll();

    QStringList expected;
    for (const char *call : {"Deactivate", "UpdateTexts", "SetPageSetup", "SetThemes", "ResetComponentSettings",
                             "SetComponentSettings", "ResetStickyStates", "SetStickyState", "Notification 7 101",
                             "Relayout"}) {
        expected << QString("breeding: ") + call << QString("notes: ") + call;
    }
    QCOMPARE(host.m_Log, expected);
    QCOMPARE(host.SlotBlockCount(), 0);
    // Every broadcast runs with the host's slots blocked; relayouts leave them be.
    for (int i = 0; i < 2; ++i) {
        // Relayout is taken out and must have seen a counter of 0. Every other call except the
        // creation-time Create and Get calls must have seen 1.
        QHash<QString, int> counters = host.Face(i)->m_CountersSeen;
        QCOMPARE(counters.take("Relayout"), 0);
        QStringList unblocked;
        for (auto it = counters.constBegin(); it != counters.constEnd(); ++it) {
            const bool creation = it.key().startsWith("Create") || it.key().startsWith("Get");
            if (!creation && it.value() != 1)
                unblocked << it.key();
        }
        QCOMPARE(unblocked, QStringList());
    }
}

void TestCmnInterfaceHostWidget::refusedKindKeepsInterfacesKind()
{
    CTestHost host;
    host.SetInterfacesEnabled(true);
    host.SelectKind("PEDIGREE", false, false);
    host.Face(0)->m_Refused = {"COVERSHEET"};

    // After the refusal, breeding keeps its current kind and label.
    QCOMPARE(host.ActivateKind("COVERSHEET"), -1);
    QCOMPARE(host.Face(0)->CurrentKind(), QString("PEDIGREE"));
    QCOMPARE(host.Face(0)->CurrentKindLabel(), QString("Pedigree"));

    // A plain interface offers no kind, no widget, no entries and no menus.
    CCmnInterface plain("plain", nullptr);
    // The base class refuses activation and keeps no kind. Even after CreateWidgets it offers a
    // null widget, no entries and no menus.
    QVERIFY(!plain.ActivateKind("PEDIGREE", "Pedigree"));
    QVERIFY(plain.CurrentKind().isEmpty());
    QVERIFY(plain.CurrentKindLabel().isEmpty());
    plain.CreateWidgets();
    QCOMPARE(plain.GetWidget(), nullptr);
    QVERIFY(plain.GetToolBarEntries().isEmpty());
    QVERIFY(plain.GetMenus().isEmpty());
}

void TestCmnInterfaceHostWidget::hostOfPlainInterfaceShowsEmptyPage()
{
    CPlainHost host;
    // PLAIN is the one interface name, and its null widget leaves only the empty page in the
    // stack.
    QCOMPARE(host.Interfaces().size(), 1);
    QCOMPARE(host.Stack()->count(), 1);
    host.SetInterfacesEnabled(true);
    // Selecting a kind then leaves the empty page shown and no current interface.
    host.SelectKind("PEDIGREE", true, true);
    QCOMPARE(host.Stack()->currentWidget(), host.EmptyPage());
    QVERIFY(host.CurrentInterfaceName().isEmpty());
}

QTEST_MAIN(TestCmnInterfaceHostWidget)
#include "tst_cmninterfacehostwidget.moc"
