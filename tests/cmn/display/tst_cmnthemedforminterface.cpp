/*
 * Tests the themed form view. The view builds a form only when it is active, enabled and has data,
 * and builds separate forms for print, preview and export scenes. Changed theme elements are
 * reapplied in place or cause a rebuild, and sticky state, design mode and mouse mode are passed
 * on to the form. Further tests cover the side panel's layout, visibility, scrolling and
 * remembered toggle, and the themes list with its add, delete and rename commands. Most tests
 * build a CFixture and check form pointers, the SettingsModified count and what the test form
 * recorded. CTestHost covers the paths that go through a real interface host, including tearing
 * the host down while a form is shown.
 */
#include "cmnthemedforminterface.h"

#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmnfontcombobox.h"
#include "cmnfontctrl.h"
#include "cmngraphicsscene.h"
#include "cmninterfacehostwidget.h"
#include "cmnformbox.h"
#include "cmnpushbutton.h"
#include "cmnscenewidget.h"
#include "cmnsidepanelitem.h"
#include "cmnthemedform.h"
#include "cmnthemedformboxgenericlayoutelt.h"
#include "cmnthemedformsettings.h"
#include "cmnthemeset.h"
#include "cmnthemesnamescombobox.h"
#include "cmntoolbutton.h"
#include "rendertesting.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"
#include "teststringentry.h"
#include "themedforminterfacetesting.h"
#include "themedformtesting.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// The host of a document window with the test view as its only interface.
class CTestHost : public CCmnInterfaceHostWidget
{
public:
    // The cast holds because CreateInterface below makes every interface of this host a
    // CTestInterface.
    CTestInterface *View() const { return static_cast<CTestInterface *>(Interfaces().value(0).data()); }

protected:
    // Ignores the kind asked for and always makes a test view named "testforminterface", with the
    // given parent.
    QSharedPointer<CCmnInterface> CreateInterface(const QString &, QWidget *parent) override
    {
        return QSharedPointer<CTestInterface>::create(QStringLiteral("testforminterface"), parent);
    }
};

// isHidden reads the widget's own hidden flag, so a control counts as shown even when its window
// is not on screen.
bool Shown(const QWidget *widget)
{
    return !widget->isHidden();
}

// The side panel's layout as text: widgets by object name (a blank line as
// "_"), grids as "[label|widget; ...]", other layouts as "layout".
QStringList Describe(const QLayout *layout)
{
    // A label whose text is a single space is the blank line between groups and prints as "_". A
    // label with no object name prints its text, for example "Paper Size: ".
    auto name = [](const QWidget *widget) {
        const auto *label = qobject_cast<const QLabel *>(widget);
        if (label && label->text() == QStringLiteral(" "))
            return QStringLiteral("_");
        // The condition groups as (no object name and is a label), so an unnamed widget that is
        // not a label prints its empty object name.
        return widget->objectName().isEmpty() && label ? label->text() : widget->objectName();
    };
    QStringList parts;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget()) {
            parts << name(item->widget());
        } else if (const auto *grid = qobject_cast<const QGridLayout *>(item->layout())) {
            QStringList rows;
            for (int row = 0; row < grid->rowCount(); ++row) {
                QLayoutItem *label = grid->itemAtPosition(row, 0);
                QLayoutItem *control = grid->itemAtPosition(row, 1);
                rows << (label ? name(label->widget()) : QStringLiteral("-")) + QLatin1Char('|') +
                            (control && control->widget() ? name(control->widget()) : QStringLiteral("layout"));
            }
            parts << QLatin1Char('[') + rows.join(QStringLiteral("; ")) + QLatin1Char(']');
        } else if (item->layout()) {
            parts << QStringLiteral("layout");
        }
    }
    return parts;
}

// The entries of the themes list as shown.
QStringList ComboTexts(const CCmnThemedFormInterface &view)
{
    const CCmnComboBox *combo = view.SidePanel().ThemesComboBox()->ComboBox();
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// One side-panel item as the data rows write it: its section, whether it belongs to the lower
// half, its sort order, its object name and an optional label.
struct CPanelItem
{
    qint32 m_Section;
    bool m_Lower;
    qint32 m_Order;
    QString m_Name;
    QString m_Label;
};

} // namespace

// Registered so the QTest data column can hold a list of these items.
Q_DECLARE_METATYPE(QList<CPanelItem>)

// The themed form view: a form built for each context only while the view is active,
// enabled and has data; themes reapplied in place or by a rebuild; the side panel
// with its controls, its scrolling and its toggle; the themes list and its commands;
// and a host that goes while its form is shown.
class TestCmnThemedFormInterface : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    // The screen form tests: when a form is built and how it is passed on, replaced or refreshed.
    void screenFormOnlyWhenActiveEnabledWithData_data();
    void screenFormOnlyWhenActiveEnabledWithData();
    void unsupportedKindReleasesFormAndSettings();
    void otherContextsBuildSeparateForms_data();
    void otherContextsBuildSeparateForms();
    void reapplyThemeElements_data();
    void reapplyThemeElements();
    void stickyStateRefreshesOnlyItsOwnForm();
    void designModeAndMouseModeReachTheForm();

    // The side panel tests: layout, which controls show, scrolling, the toggle and the themes
    // list.
    void sidePanelLayout_data();
    void sidePanelLayout();
    void ownCheckBoxesLandBetweenOrnaments();
    void controlsWithoutForm();
    void designModeShowsTheLowerHalf_data();
    void designModeShowsTheLowerHalf();
    void ornamentControls_data();
    void ornamentControls();
    void baseFontEditsCopyOfFormDefault();
    void sidePanelScrollsInAShortWindow();
    void sidePanelToggleIsRemembered_data();
    void sidePanelToggleIsRemembered();
    void themesListShowsNamesAndCommands_data();
    void themesListShowsNamesAndCommands();
    void choosingAThemeMakesItCurrent_data();
    void choosingAThemeMakesItCurrent();
    void themeCommands_data();
    void themeCommands();

    // The tests that use a real interface host: teardown and a full render.
    void destroyingHostWhileFormShownIsClean_data();
    void destroyingHostWhileFormShownIsClean();
    void rendersTheWholeInterface();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
};

void TestCmnThemedFormInterface::initTestCase()
{
    OrvInitThemedFormInterfaceTests();
}

void TestCmnThemedFormInterface::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
}

void TestCmnThemedFormInterface::cleanup()
{
    m_Settings.reset();
}

void TestCmnThemedFormInterface::screenFormOnlyWhenActiveEnabledWithData_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hasData");
    // The three bits of 0 to 7 give every mix of the three flags. For example, bits 5 (binary 101)
    // is active, not enabled, with data.
    for (int bits = 0; bits < 8; ++bits) {
        const bool active = bits & 4, enabled = bits & 2, hasData = bits & 1;
        QTest::addRow("active %d, enabled %d, data %d", active, enabled, hasData) << active << enabled << hasData;
    }
}

void TestCmnThemedFormInterface::screenFormOnlyWhenActiveEnabledWithData()
{
    QFETCH(bool, active);
    QFETCH(bool, enabled);
    QFETCH(bool, hasData);
    CFixture fixture;
    CTestInterface &view = fixture.m_Interface;
    view.SetHasData(hasData);
    view.SetEnabled(enabled);
    view.SetActive(active);
    // ActivateKind succeeds for a supported kind in every row, even when no form can be built.
    QVERIFY(view.ActivateKind(kPedigree, QStringLiteral("Pedigree")));

    // A form, a screen scene and the side page appear only when all three flags hold. Otherwise
    // the page stack shows the empty page.
    const bool shown = active && enabled && hasData;
    QCOMPARE(!view.CurrentForm().isNull(), shown);
    QCOMPARE(view.Screen().SceneWidget()->HasScene(CmnSceneContextScreen), shown);
    QCOMPARE(view.Screen().PageStack()->currentWidget(),
             shown ? static_cast<QWidget *>(view.m_SidePage) : view.Screen().EmptyPage());
    if (shown) {
        QCOMPARE(view.Screen().ScreenScene(), view.Screen().SceneWidget()->Scene(CmnSceneContextScreen));
        QVERIFY(view.Form()->OnScreen());
        // Only shared pointers hold the scene.
        QCOMPARE(view.Screen().ScreenScene()->parent(), nullptr);
    }
}

void TestCmnThemedFormInterface::unsupportedKindReleasesFormAndSettings()
{
    CFixture fixture;
    fixture.Show();
    CTestInterface &view = fixture.m_Interface;
    QVERIFY(view.CurrentSettings());
    QVERIFY(view.CurrentStickyState());

    // An unknown kind makes ActivateKind fail. It also drops the form, settings and sticky state
    // held for the previous kind, and the page stack falls back to the empty page.
    QVERIFY(!view.ActivateKind(QStringLiteral("TRIALMATING"), QStringLiteral("Trial Mating")));
    QVERIFY(view.CurrentForm().isNull());
    QVERIFY(view.CurrentSettings().isNull());
    QVERIFY(view.CurrentStickyState().isNull());
    QCOMPARE(view.Screen().PageStack()->currentWidget(), view.Screen().EmptyPage());
}

void TestCmnThemedFormInterface::otherContextsBuildSeparateForms_data()
{
    QTest::addColumn<int>("context");
    QTest::newRow("print") << int(CmnSceneContextPrint);
    QTest::newRow("preview") << int(CmnSceneContextPrintPreview);
    QTest::newRow("export") << int(CmnSceneContextExport);
}

void TestCmnThemedFormInterface::otherContextsBuildSeparateForms()
{
    QFETCH(int, context);
    CFixture fixture;
    fixture.Show();
    CTestInterface &view = fixture.m_Interface;
    const QSharedPointer<CCmnThemedForm> screenForm = view.CurrentForm();
    const QSharedPointer<CCmnGraphicsScene> screenScene = view.Screen().ScreenScene();
    CCmnSceneWidget *sceneWidget = view.Screen().SceneWidget();

    // Allocates a scene for a context other than the screen and emits the populate signal, as the
    // scene widget does when it needs that scene filled.
    sceneWidget->AllocateScene(context);
    const QSharedPointer<CCmnGraphicsScene> scene = sceneWidget->Scene(context);
    QVERIFY(scene);
    QVERIFY(scene != screenScene);
    emit sceneWidget->SignalPopulateScene(scene.data(), ECmnSceneContextFlags(context));

    // The screen form and scene stay as they were. The view records in m_Populated a separate,
    // off-screen form built for the context.
    QCOMPARE(view.CurrentForm(), screenForm);
    QCOMPARE(view.Screen().ScreenScene(), screenScene);
    QCOMPARE(int(view.m_Populated.last().first), context);
    QVERIFY(view.m_Populated.last().second != screenForm);
    QVERIFY(!view.m_Populated.last().second->OnScreen());
}

void TestCmnThemedFormInterface::reapplyThemeElements_data()
{
    QTest::addColumn<bool>("withForm");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("rebuilt");
    QTest::addColumn<QStringList>("appliedToOldForm");

    // kRebuildElement is an element the form cannot apply in place. The old form receives the
    // names up to and including it, then a new form and scene replace it, and the old form never
    // sees the later names. Without a form nothing is applied, but SettingsModified still fires
    // once.
    const QString formDefault = QStringLiteral("CMN-DEFAULT");
    const QString header = QStringLiteral("CMN-HEADER");
    QTest::newRow("applied in place") << true << QStringList{formDefault, header} << false
                                      << QStringList{formDefault, header};
    QTest::newRow("needs a new form") << true << QStringList{formDefault, kRebuildElement, header} << true
                                      << QStringList{formDefault, kRebuildElement};
    QTest::newRow("no names") << true << QStringList() << false << QStringList();
    QTest::newRow("without a form") << false << QStringList{formDefault} << false << QStringList();
}

void TestCmnThemedFormInterface::reapplyThemeElements()
{
    QFETCH(bool, withForm);
    QFETCH(QStringList, names);
    QFETCH(bool, rebuilt);
    QFETCH(QStringList, appliedToOldForm);
    CFixture fixture;
    CTestInterface &view = fixture.m_Interface;
    if (withForm)
        fixture.Show();
    const QSharedPointer<CCmnThemedForm> before = view.CurrentForm();
    const QSharedPointer<CCmnGraphicsScene> sceneBefore = view.Screen().ScreenScene();
    auto *form = static_cast<CTestForm *>(before.data());
    // The grab count before the call. With no form it is 0 and is never read.
    const int grabs = form ? form->m_Grabs : 0;
    if (form)
        form->m_Applied.clear();
    QSignalSpy modified(&view, &CCmnThemedFormInterface::SettingsModified);

    // The result says whether the form was rebuilt.
    QCOMPARE(view.ThemeApplier().ReapplyThemeElements(names, 0), rebuilt);

    QCOMPARE(modified.count(), 1);
    if (!withForm) {
        QVERIFY(view.CurrentForm().isNull());
        return;
    }
    QCOMPARE(form->m_Applied, appliedToOldForm);
    QCOMPARE(view.CurrentForm() != before, rebuilt);
    QCOMPARE(view.Screen().ScreenScene() != sceneBefore, rebuilt);
    // In place, the grabs move the theme into the boxes once more.
    QCOMPARE(form->m_Grabs, rebuilt ? grabs : grabs + 1);
}

void TestCmnThemedFormInterface::stickyStateRefreshesOnlyItsOwnForm()
{
    CFixture fixture;
    fixture.Show();
    CTestInterface &view = fixture.m_Interface;
    // A sticky state that belongs to another component, and a null one, must not refresh the form.
    // Only the current sticky state passes its value on, here 9.
    view.StickyStateChanged(view.m_StickyStates.value(QStringLiteral("COVERSHEET")), 7);
    view.StickyStateChanged(QSharedPointer<CCmnComponentStickyState>(), 8);
    QCOMPARE(view.Form()->m_Refreshed, QList<qint32>());
    view.StickyStateChanged(view.CurrentStickyState(), 9);
    QCOMPARE(view.Form()->m_Refreshed, QList<qint32>{9});
}

void TestCmnThemedFormInterface::designModeAndMouseModeReachTheForm()
{
    CFixture fixture;
    fixture.Show();
    CTestInterface &view = fixture.m_Interface;
    CCmnThemedFormSidePanel &sidePanel = view.SidePanel();
    const QSharedPointer<CCmnThemedForm> before = view.CurrentForm();

    // Turning on design mode rebuilds the form, and the new form reports design mode.
    sidePanel.DesignModeCheckBox()->click();
    QVERIFY(sidePanel.DesignMode());
    QVERIFY(view.CurrentForm() != before);
    QVERIFY(view.CurrentForm()->DesignMode());

    // The pan button sets mouse mode 1. The point and pan buttons act as an exclusive pair.
    sidePanel.PanButton()->click();
    QCOMPARE(view.CurrentForm()->MouseMode(), 1);
    QVERIFY(sidePanel.PanButton()->isChecked());
    QVERIFY(!sidePanel.PointButton()->isChecked());
    // A rebuilt form keeps its own mode: a new form starts in point mode.
    sidePanel.DesignModeCheckBox()->click();
    QCOMPARE(view.CurrentForm()->MouseMode(), 0);
    QVERIFY(sidePanel.PointButton()->isChecked());
}

void TestCmnThemedFormInterface::sidePanelLayout_data()
{
    QTest::addColumn<QList<CPanelItem>>("items");
    QTest::addColumn<QStringList>("expected");

    // Upper-half sections come in the order 5, 6, 2, 4, 1 whatever order they were added in, then
    // lower-half sections in the same order. Each group is followed by a blank line "_".
    QTest::newRow("groups in fixed order")
        << QList<CPanelItem>{{1, false, 1, "box", {}},      {4, false, 1, "button", {}}, {5, true, 1, "lowerRow", {}},
                             {2, false, 1, "second", {}},   {6, false, 1, "composite", {}},
                             {5, false, 1, "row", {}},      {1, true, 1, "lowerBox", {}}}
        << QStringList{"row", "_", "composite", "_", "second", "_", "button", "_", "box", "_", "lowerRow",
                       "_", "lowerBox", "_"};
    // Within a section, items sort by m_Order, and equal orders keep the order they were added in:
    // b and d (5) come before a and c (10).
    QTest::newRow("equal orders keep adding order")
        << QList<CPanelItem>{{1, false, 10, "a", {}}, {1, false, 5, "b", {}}, {1, false, 10, "c", {}},
                             {1, false, 5, "d", {}}}
        << QStringList{"b", "d", "a", "c", "_"};
    // One labelled item turns its section into a two-column grid sorted by order, so the
    // unlabelled theme (100) comes before paper (200).
    QTest::newRow("one label makes a grid")
        << QList<CPanelItem>{{3, false, 200, "paper", "Paper Size: "}, {3, false, 100, "theme", {}}}
        << QStringList{"[-|theme; Paper Size: |paper]", "_"};
}

void TestCmnThemedFormInterface::sidePanelLayout()
{
    QFETCH(QList<CPanelItem>, items);
    QFETCH(QStringList, expected);
    QWidget holder;
    QList<CCmnSidePanelItem> panelItems;
    for (const CPanelItem &item : items) {
        auto *widget = new QWidget(&holder);
        widget->setObjectName(item.m_Name);
        panelItems.append({item.m_Section, item.m_Lower, item.m_Order, item.m_Label, nullptr, widget, nullptr});
    }
    QVBoxLayout *layout = CmnSidePanelLayout(panelItems);
    holder.setLayout(layout);
    QCOMPARE(Describe(layout), expected);
    // Margins are 5 on the left and right and 0 at the top and bottom. The last item has a stretch
    // of 1, which takes up the spare height below the controls.
    QCOMPARE(layout->contentsMargins(), QMargins(5, 0, 5, 0));
    QCOMPARE(layout->stretch(layout->count() - 1), 1);
}

void TestCmnThemedFormInterface::ownCheckBoxesLandBetweenOrnaments()
{
    CFixture fixture(QStringLiteral("testforminterface"), true);
    CTestInterface &view = fixture.m_Interface;
    CCmnThemedFormSidePanel &sidePanel = view.SidePanel();
    sidePanel.HasOrnamentCheckBox(CCmnThemedFormSidePanel::PropsLeftHeaderOrnament)->setObjectName("leftHeader");
    sidePanel.HasOrnamentCheckBox(CCmnThemedFormSidePanel::PropsRightHeaderOrnament)->setObjectName("rightHeader");
    sidePanel.HasOrnamentCheckBox(CCmnThemedFormSidePanel::PropsLeftFooterOrnament)->setObjectName("leftFooter");
    sidePanel.HasOrnamentCheckBox(CCmnThemedFormSidePanel::PropsRightFooterOrnament)->setObjectName("rightFooter");
    sidePanel.DesignModeCheckBox()->setObjectName("design");
    // The view's own check boxes, keyed 100 and 200, are given names so Describe can place them.
    view.m_OwnCheckBoxes.value(100)->setObjectName("own100");
    view.m_OwnCheckBoxes.value(200)->setObjectName("own200");

    const QStringList panel = Describe(sidePanel.Panel()->layout());
    // The own boxes fall between the built-in ornament boxes: 100 after the left header box and
    // 200 after the right header box.
    const QStringList expected{"leftHeader", "own100", "rightHeader", "own200", "leftFooter", "rightFooter",
                               "design"};
    // start has to be greater than 0 for the two look-backs below. A missing box gives -1 and
    // fails here.
    const qsizetype start = panel.indexOf("leftHeader");
    QVERIFY2(start > 0, qPrintable(panel.join(", ")));
    QCOMPARE(panel.mid(start, expected.size()), expected);
    // The upper half's check boxes follow the labelled controls after a blank line.
    QCOMPARE(panel.at(start - 1), QStringLiteral("_"));
    QVERIFY(panel.at(start - 2).startsWith(QStringLiteral("[Theme: |")));
    QVERIFY(panel.at(start - 2).contains(QStringLiteral("Printer: |")));
}

void TestCmnThemedFormInterface::controlsWithoutForm()
{
    CFixture fixture;
    CTestInterface &view = fixture.m_Interface;
    CCmnThemedFormSidePanel &sidePanel = view.SidePanel();
    // Without Show there is no form: the mouse-mode buttons, the theme label and the themes list
    // stay visible but disabled.
    for (QWidget *widget : std::initializer_list<QWidget *>{sidePanel.PointButton(), sidePanel.PanButton(),
                                                            sidePanel.ThemeLabel(),
                                                            sidePanel.ThemesComboBox()->ComboBox()}) {
        QVERIFY2(Shown(widget), widget->metaObject()->className());
        QVERIFY2(!widget->isEnabled(), widget->metaObject()->className());
    }
    QVERIFY(!Shown(sidePanel.DesignModeCheckBox()));
    for (QWidget *widget : sidePanel.BaseFontCtrl()->Widgets())
        QVERIFY(!Shown(widget));
    // For every props kind, the button is hidden and the ornament check box is hidden where one
    // exists; HasOrnamentCheckBox gives null for kinds without one. The action stays enabled.
    for (int which = 0; which < CCmnThemedFormSidePanel::PropsCount; ++which) {
        const auto props = CCmnThemedFormSidePanel::EProps(which);
        QVERIFY2(!Shown(sidePanel.PropsButton(props)), qPrintable(QString::number(which)));
        if (CCmnCheckBox *box = sidePanel.HasOrnamentCheckBox(props))
            QVERIFY(!Shown(box));
        // The commands stay reachable from box menus.
        QVERIFY(sidePanel.PropsAction(props)->isEnabled());
        // Unnamed until a form names them, never a stand-in text.
        QCOMPARE_NE(sidePanel.PropsAction(props)->text(), QStringLiteral("!"));
    }
}

void TestCmnThemedFormInterface::designModeShowsTheLowerHalf_data()
{
    QTest::addColumn<bool>("design");
    QTest::newRow("design mode off") << false;
    QTest::newRow("design mode on") << true;
}

void TestCmnThemedFormInterface::designModeShowsTheLowerHalf()
{
    QFETCH(bool, design);
    CFixture fixture;
    fixture.Show();
    CTestInterface &view = fixture.m_Interface;
    CCmnThemedFormSidePanel &sidePanel = view.SidePanel();
    // Design mode is switched after Show. It shows and enables the base font controls and five
    // props buttons, while the controls above them stay shown and enabled in both modes.
    sidePanel.DesignModeCheckBox()->setChecked(design);

    for (QWidget *widget : sidePanel.BaseFontCtrl()->Widgets())
        QCOMPARE(Shown(widget), design);
    for (const auto props : {CCmnThemedFormSidePanel::PropsDefault, CCmnThemedFormSidePanel::PropsRoot,
                             CCmnThemedFormSidePanel::PropsHeader, CCmnThemedFormSidePanel::PropsFooter,
                             CCmnThemedFormSidePanel::PropsLeftHeaderOrnament}) {
        QCOMPARE(Shown(sidePanel.PropsButton(props)), design);
        QCOMPARE(sidePanel.PropsButton(props)->isEnabled(), design);
    }
    for (QWidget *widget : std::initializer_list<QWidget *>{
             sidePanel.PointButton(), sidePanel.PanButton(), sidePanel.ThemeLabel(),
             sidePanel.ThemesComboBox()->ComboBox(), sidePanel.DesignModeCheckBox(),
             sidePanel.HasOrnamentCheckBox(CCmnThemedFormSidePanel::PropsLeftHeaderOrnament)}) {
        QVERIFY2(Shown(widget), widget->metaObject()->className());
        QVERIFY2(widget->isEnabled(), widget->metaObject()->className());
    }
}

void TestCmnThemedFormInterface::sidePanelScrollsInAShortWindow()
{
    CFixture fixture;
    fixture.Show();
    CTestInterface &view = fixture.m_Interface;
    CCmnThemedFormSidePanel &sidePanel = view.SidePanel();
    // Design mode shows the most controls.
    sidePanel.DesignModeCheckBox()->setChecked(true);
    QWidget window;
    (new QVBoxLayout(&window))->addWidget(view.GetWidget());
    window.resize(900, 250);
    window.show();

    QWidget *panel = sidePanel.Panel();
    const int panelHeight = panel->minimumSizeHint().height();
    QVERIFY2(panelHeight > 250, qPrintable(QString::number(panelHeight)));
    // The window may be shorter than the panel, as on a small screen.
    QVERIFY2(window.minimumSizeHint().height() < panelHeight,
             qPrintable(QString::number(window.minimumSizeHint().height())));
    // The panel sits in a widget inside the scroll area, so the area is two parents up.
    auto *area = qobject_cast<QScrollArea *>(panel->parentWidget()->parentWidget());
    QVERIFY(area);
    // QTRY waits for the layouts to settle after show and resize before reading the scroll bar.
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    // No control is narrowed for the scroll bar.
    QVERIFY(area->viewport()->width() >= panel->minimumSizeHint().width());

    // A window 100 pixels taller than the panel needs leaves nothing to scroll, so the scroll bar
    // must go.
    window.resize(900, panelHeight + 100);
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
}

void TestCmnThemedFormInterface::ornamentControls_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("switchedOn");
    QTest::addColumn<bool>("design");
    QTest::addColumn<bool>("boxShown");
    QTest::addColumn<bool>("buttonShown");

    // The check box shows whenever the ornament is named. The props button shows only when the
    // ornament is named, switched on and in design mode.
    QTest::newRow("on, design") << true << true << true << true << true;
    QTest::newRow("off, design") << true << false << true << true << false;
    QTest::newRow("on, no design") << true << true << false << true << false;
    QTest::newRow("unnamed, design") << false << true << true << false << false;
}

void TestCmnThemedFormInterface::ornamentControls()
{
    QFETCH(bool, named);
    QFETCH(bool, switchedOn);
    QFETCH(bool, design);
    QFETCH(bool, boxShown);
    QFETCH(bool, buttonShown);
    CFixture fixture;
    CTestInterface &view = fixture.m_Interface;
    CCmnThemedFormSidePanel &sidePanel = view.SidePanel();
    if (!named)
        view.m_Names.m_RightHeaderOrnament = CCmnThemedFormBoxName();
    // Set on the pedigree settings before Show, so the first form is built with or without the
    // box.
    view.m_Settings.value(kPedigree)->m_ShowRightHeaderOrnament = switchedOn;
    fixture.Show();
    sidePanel.DesignModeCheckBox()->setChecked(design);

    const auto which = CCmnThemedFormSidePanel::PropsRightHeaderOrnament;
    QCOMPARE(Shown(sidePanel.HasOrnamentCheckBox(which)), boxShown);
    QCOMPARE(sidePanel.HasOrnamentCheckBox(which)->isChecked(), switchedOn);
    QCOMPARE(Shown(sidePanel.PropsButton(which)), buttonShown);
    if (!named)
        return;
    // Switching the ornament builds the form again with or without its box.
    const CCmnThemeSet themes = *view.ThemeApplier().Themes();
    QSignalSpy modified(&view, &CCmnThemedFormInterface::SettingsModified);
    sidePanel.HasOrnamentCheckBox(which)->click();
    QCOMPARE(view.CurrentSettings()->m_ShowRightHeaderOrnament, !switchedOn);
    // A nonzero id means the rebuilt form holds the right header ornament box.
    QCOMPARE(view.Form()->RightHeaderOrnamentId() != 0, !switchedOn);
    QCOMPARE(Shown(sidePanel.PropsButton(which)), design && !switchedOn);
    QCOMPARE(modified.count(), 1);
    // Switched back, it is as it was: the theme was never touched.
    sidePanel.HasOrnamentCheckBox(which)->click();
    QCOMPARE(view.CurrentSettings()->m_ShowRightHeaderOrnament, switchedOn);
    QCOMPARE(view.Form()->RightHeaderOrnamentId() != 0, switchedOn);
    QCOMPARE(Shown(sidePanel.PropsButton(which)), buttonShown);
    QCOMPARE(modified.count(), 2);
    // Only the settings changed, so the theme set still equals the copy taken before the clicks.
    QCOMPARE(*view.ThemeApplier().Themes(), themes);
}

void TestCmnThemedFormInterface::baseFontEditsCopyOfFormDefault()
{
    CFixture fixture;
    CTestInterface &view = fixture.m_Interface;
    CCmnThemedFormSidePanel &sidePanel = view.SidePanel();
    auto themes = QSharedPointer<CCmnThemeSet>::create();
    themes->m_NamedThemes.insert(QStringLiteral("Show"), CCmnTheme());
    themes->SelectTheme(QStringLiteral("Show"));
    view.SetThemes(themes);
    fixture.Show();
    const QSharedPointer<CCmnThemedForm> form = view.CurrentForm();
    view.Form()->m_Applied.clear();
    QSignalSpy modified(&view, &CCmnThemedFormInterface::SettingsModified);

    // The user picks a face this machine lacks: it is stored as shown.
    sidePanel.BaseFontCtrl()->SetFont(kUserName + QStringLiteral(";14;Italic"));
    // The view reacts to SignalFontChanged, so the signal is emitted after SetFont.
    emit sidePanel.BaseFontCtrl()->SignalFontChanged();

    QCOMPARE(modified.count(), 1);
    // Applied in place: the same form is kept, and only CMN-DEFAULT is sent to it.
    QCOMPARE(view.CurrentForm(), form);
    QCOMPARE(view.Form()->m_Applied, QStringList{"CMN-DEFAULT"});
    const auto *element = dynamic_cast<const CCmnThemedFormBoxGenericLayoutElt *>(
        themes->m_NamedThemes[QStringLiteral("Show")].GetElt(QStringLiteral("CMN-DEFAULT"), CCmnTheme()));
    QVERIFY(element);
    QVERIFY(!element->m_Payload.m_TextFace.m_Inherit);
    // The font string is split between two fields. For "name;14;Italic", the face field stores
    // "name;;Italic" with the size left blank, and the size field stores ";14;" with the face and
    // style left blank.
    QCOMPARE(element->m_Payload.m_TextFace.m_Value, kUserName + QStringLiteral(";;Italic"));
    QVERIFY(!element->m_Payload.m_TextSize.m_Inherit);
    QCOMPARE(element->m_Payload.m_TextSize.m_Value, QStringLiteral(";14;"));
    // Only the current theme's copy of the one element changed.
    QCOMPARE(themes->m_NamedThemes[QStringLiteral("Show")].Elements().keys(), QStringList{"CMN-DEFAULT"});
    QVERIFY(themes->m_BaseTheme.Elements().isEmpty());
    // The fallback theme still equals the skeleton theme of the five test boxes, so the edit went
    // to a copy.
    QVERIFY(view.ThemeApplier().GetFallbackTheme().IsEqual(OrvTestSkeletonTheme(
        {"TEST-ROOT", "TEST-LEFTHEADER", "TEST-RIGHTHEADER", "TEST-LEFTFOOTER", "TEST-RIGHTFOOTER"})));
}

void TestCmnThemedFormInterface::sidePanelToggleIsRemembered_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("named") << QStringLiteral("testforminterface");
    QTest::newRow("no name") << QString();
}

void TestCmnThemedFormInterface::sidePanelToggleIsRemembered()
{
    QFETCH(QString, name);
    // With an empty name the key would be "/rightsidepanelvisible", and nothing must be stored
    // under it.
    const QString key = name + QStringLiteral("/rightsidepanelvisible");
    {
        // Disabled, without a form: the toggle still works.
        CFixture fixture(name);
        CTestInterface &view = fixture.m_Interface;
        CCmnThemedFormSidePanel &sidePanel = view.SidePanel();
        QCOMPARE(sidePanel.ToggleAction()->text(), QStringLiteral("Hide Side Panel"));
        sidePanel.ToggleButton()->click();
        QVERIFY(!Shown(sidePanel.Panel()));
        QCOMPARE(sidePanel.ToggleAction()->text(), QStringLiteral("Show Side Panel"));
        sidePanel.ToggleAction()->trigger();
        QVERIFY(Shown(sidePanel.Panel()));
        QCOMPARE(sidePanel.ToggleAction()->text(), QStringLiteral("Hide Side Panel"));
        sidePanel.ToggleAction()->trigger();
        // UpdateControls must not show the panel again after the toggle hid it.
        view.UpdateControls();
        QVERIFY(!Shown(sidePanel.Panel()));
    }
    // A named view stores the toggle state when it goes. An unnamed one stores nothing.
    QCOMPARE(QSettings().contains(key), !name.isEmpty());

    // A second view with the same name reads the stored hidden state. An unnamed one starts with
    // the panel shown.
    CFixture again(name);
    QCOMPARE(again.m_Interface.SidePanel().Visible(), name.isEmpty());
    QCOMPARE(Shown(again.m_Interface.SidePanel().Panel()), name.isEmpty());
    QCOMPARE(again.m_Interface.SidePanel().ToggleAction()->text(),
             name.isEmpty() ? QStringLiteral("Hide Side Panel") : QStringLiteral("Show Side Panel"));
}

void TestCmnThemedFormInterface::themesListShowsNamesAndCommands_data()
{
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("selected");

    // The entries are "Default" for the base theme, then the saved names, a "--" separator and the
    // commands. Delete and Rename are offered only while a saved theme is current.
    QTest::newRow("new document") << QStringList() << QStringLiteral("Default")
                                  << QStringList{"Default", "--", "Add Theme..."} << 0;
    // The saved names sort with "Zeta" before "alpha", because capitals come first, so alpha is at
    // index 2.
    QTest::newRow("saved theme current")
        << QStringList{"alpha", "Zeta"} << QStringLiteral("alpha")
        << QStringList{"Default", "Zeta", "alpha", "--", "Add Theme...", "Delete Theme 'alpha'...",
                       "Rename Theme 'alpha'..."}
        << 2;
    // A current name that matches no saved theme selects the base entry and offers no Delete or
    // Rename.
    QTest::newRow("lost current name") << QStringList{"Zeta"} << QStringLiteral("Gone")
                                       << QStringList{"Default", "Zeta", "--", "Add Theme..."} << 0;
}

void TestCmnThemedFormInterface::themesListShowsNamesAndCommands()
{
    QFETCH(QStringList, named);
    QFETCH(QString, current);
    QFETCH(QStringList, entries);
    QFETCH(int, selected);
    CFixture fixture;
    CTestInterface &view = fixture.m_Interface;
    auto themes = QSharedPointer<CCmnThemeSet>::create();
    for (const QString &name : std::as_const(named))
        themes->m_NamedThemes.insert(name, CCmnTheme());
    themes->m_CurrentThemeName = current;
    QSignalSpy modified(&view, &CCmnThemedFormInterface::SettingsModified);

    view.SetThemes(themes);

    QCOMPARE(ComboTexts(view), entries);
    QCOMPARE(view.SidePanel().ThemesComboBox()->ComboBox()->currentIndex(), selected);
    QCOMPARE(view.ThemeApplier().Themes(), themes);
    // Setting the themes fills the list but reports no change.
    QCOMPARE(modified.count(), 0);
}

void TestCmnThemedFormInterface::choosingAThemeMakesItCurrent_data()
{
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("nowCurrent");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("selected");

    // chosen is the entry index sent by the list, and nowCurrent is the current name expected
    // afterwards, empty for the base theme.
    QTest::newRow("the base theme again")
        << QStringList() << "" << 0 << "" << QStringList{"Default", "--", "Add Theme..."} << 0;
    QTest::newRow("a saved theme") << QStringList{"Zeta", "alpha"} << "" << 2 << "alpha"
                                   << QStringList{"Default",
                                                  "Zeta",
                                                  "alpha",
                                                  "--",
                                                  "Add Theme...",
                                                  "Delete Theme 'alpha'...",
                                                  "Rename Theme 'alpha'..."}
                                   << 2;
    QTest::newRow("back to the base theme") << QStringList{"Zeta"} << "Zeta" << 0 << ""
                                            << QStringList{"Default", "Zeta", "--", "Add Theme..."} << 0;
    // An older file may hold a saved theme named like the base theme: either
    // entry chooses the saved one.
    QTest::newRow("saved theme named Default")
        << QStringList{"Default"} << "" << 0 << "Default"
        << QStringList{"Default", "Default", "--", "Add Theme...", "Delete Theme 'Default'...",
                       "Rename Theme 'Default'..."}
        << 1;
}

void TestCmnThemedFormInterface::choosingAThemeMakesItCurrent()
{
    QFETCH(QStringList, named);
    QFETCH(QString, current);
    QFETCH(int, chosen);
    QFETCH(QString, nowCurrent);
    QFETCH(QStringList, entries);
    QFETCH(int, selected);
    CFixture fixture;
    CTestInterface &view = fixture.m_Interface;
    CCmnThemedFormSidePanel &sidePanel = view.SidePanel();
    auto themes = QSharedPointer<CCmnThemeSet>::create();
    themes->m_CurrentThemeName = current;
    for (const QString &name : std::as_const(named))
        themes->m_NamedThemes.insert(name, CCmnTheme());
    view.SetThemes(themes);
    fixture.Show();
    const QSharedPointer<CCmnThemedForm> form = view.CurrentForm();
    QSignalSpy modified(&view, &CCmnThemedFormInterface::SettingsModified);

    // What the list sends, also for the entry already shown.
    emit sidePanel.ThemesComboBox()->ComboBox()->currentIndexChanged(chosen);

    QCOMPARE(themes->m_CurrentThemeName, nowCurrent);
    // Choosing the entry that is already current changes nothing, so no signal is sent and the
    // form is kept.
    const bool changed = nowCurrent != current;
    QCOMPARE(modified.count(), changed ? 1 : 0);
    // The form is drawn again with the theme now current.
    QCOMPARE(view.CurrentForm() != form, changed);
    QCOMPARE(ComboTexts(view), entries);
    QCOMPARE(sidePanel.ThemesComboBox()->ComboBox()->currentIndex(), selected);
}

void TestCmnThemedFormInterface::themeCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("namedAfter");
    QTest::addColumn<QString>("currentAfter");
    QTest::addColumn<QStringList>("refusals");

    const QString show = kUserName;
    // Each answer is typed into the next name prompt. yes answers the delete confirmation.
    // refusals lists the messages shown for names that were turned down.
    QTest::newRow("add") << "Add Theme..." << QStringList{"Ring"} << false << QStringList{"Ring", show, "Zeta"}
                         << "Ring" << QStringList();
    QTest::newRow("add, cancelled") << "Add Theme..." << QStringList() << false << QStringList{show, "Zeta"} << show
                                    << QStringList();
    // "Default" is refused like a saved name. Each refusal asks again, until "Ring" is accepted
    // and made current.
    QTest::newRow("add, names taken") << "Add Theme..." << QStringList{"Default", "Zeta", "Ring"} << false
                                      << QStringList{"Ring", show, "Zeta"} << "Ring"
                                      << QStringList{"Theme 'Default' already exists - please choose a different name.",
                                                     "Theme 'Zeta' already exists - please choose a different name."};
    // Deleting the current theme leaves the base theme current, with an empty name.
    QTest::newRow("delete") << "Delete Theme 'Smith & Jones <UK>'..." << QStringList() << true << QStringList{"Zeta"}
                            << "" << QStringList();
    QTest::newRow("delete, No") << "Delete Theme 'Smith & Jones <UK>'..." << QStringList() << false
                                << QStringList{show, "Zeta"} << show << QStringList();
    QTest::newRow("rename") << "Rename Theme 'Smith & Jones <UK>'..." << QStringList{"Ring"} << false
                            << QStringList{"Ring", "Zeta"} << "Ring" << QStringList();
    // Renaming a theme to its own name counts as no change.
    QTest::newRow("rename to itself") << "Rename Theme 'Smith & Jones <UK>'..." << QStringList{show} << false
                                      << QStringList{show, "Zeta"} << show << QStringList();
    QTest::newRow("rename, cancelled") << "Rename Theme 'Smith & Jones <UK>'..." << QStringList() << false
                                       << QStringList{show, "Zeta"} << show << QStringList();
    QTest::newRow("rename to the base name") << "Rename Theme 'Smith & Jones <UK>'..." << QStringList{"Default"}
                                             << false << QStringList{show, "Zeta"} << show
                                             << QStringList{"Theme 'Default' already exists - please choose a "
                                                            "different name."};
}

void TestCmnThemedFormInterface::themeCommands()
{
    QFETCH(QString, command);
    QFETCH(QStringList, answers);
    QFETCH(bool, yes);
    QFETCH(QStringList, namedAfter);
    QFETCH(QString, currentAfter);
    QFETCH(QStringList, refusals);
    CFixture fixture;
    CTestInterface &view = fixture.m_Interface;
    CCmnThemedFormSidePanel &sidePanel = view.SidePanel();
    auto themes = QSharedPointer<CCmnThemeSet>::create();
    // Each theme tells itself apart by an element of its own.
    themes->m_BaseTheme.AddElt(new CCmnThemedFormBoxGenericLayoutElt(QStringLiteral("BASE")));
    themes->m_NamedThemes.insert(kUserName, CCmnTheme());
    themes->m_NamedThemes[kUserName].AddElt(new CCmnThemedFormBoxGenericLayoutElt(QStringLiteral("SHOW")));
    themes->m_NamedThemes.insert(QStringLiteral("Zeta"), CCmnTheme());
    themes->SelectTheme(kUserName);
    view.SetThemes(themes);
    fixture.Show();
    const CCmnThemeSet before = *themes;
    const QSharedPointer<CCmnThemedForm> form = view.CurrentForm();
    const int showEntry = sidePanel.ThemesComboBox()->ComboBox()->currentIndex();
    QSignalSpy modified(&view, &CCmnThemedFormInterface::SettingsModified);
    CTestStringEntryScript names;
    for (const QString &answer : std::as_const(answers))
        names.Type(answer);
    // Name prompts come from the script, which records each prompt shown and the refusals given in
    // it.
    sidePanel.ThemesComboBox()->SetStringEntryFactory(names.Factory());
    CTestMessageBoxScope messages;
    messages.Answer(yes ? QMessageBox::Yes : QMessageBox::No);

    // The command entry is found by its text, and choosing it in the list runs the command.
    const int entry = int(ComboTexts(view).indexOf(command));
    QVERIFY(entry >= 0);
    sidePanel.ThemesComboBox()->ComboBox()->setCurrentIndex(entry);

    QStringList named = themes->m_NamedThemes.keys();
    named.sort();
    QCOMPARE(named, namedAfter);
    QCOMPARE(themes->m_CurrentThemeName, currentAfter);
    QStringList refused;
    for (const CTestStringEntryScript::CShown &shown : names.Shown())
        refused << shown.m_Refusals;
    QCOMPARE(refused, refusals);
    // kUserName was current before, so any other current name afterwards means the command changed
    // something.
    const bool changed = currentAfter != kUserName;
    QCOMPARE(modified.count(), changed ? 1 : 0);
    QCOMPARE(view.CurrentForm() != form, changed);
    CCmnComboBox *combo = sidePanel.ThemesComboBox()->ComboBox();
    // The command entry never stays chosen: the current theme's entry shows.
    QCOMPARE(combo->currentText(), currentAfter.isEmpty() ? QStringLiteral("Default") : currentAfter);
    if (!changed) {
        QCOMPARE(*themes, before);
        QCOMPARE(combo->currentIndex(), showEntry);
        return;
    }
    if (command.startsWith(QStringLiteral("Add"))) {
        // A copy of the base theme, though another theme was current.
        QVERIFY(themes->m_NamedThemes.value(currentAfter).IsEqual(themes->m_BaseTheme));
        QCOMPARE(names.Shown().first().m_Title, QStringLiteral("Add Theme"));
        QCOMPARE(names.Shown().first().m_Prompt, QStringLiteral("Please choose a name for the new theme:"));
    } else if (command.startsWith(QStringLiteral("Delete"))) {
        QCOMPARE(messages.Requests().size(), 1);
        QCOMPARE(messages.Requests().first().m_Title, QStringLiteral("Delete Theme"));
        QCOMPARE(messages.Requests().first().m_Text,
                 QStringLiteral("<p>Are you sure you want to delete the theme 'Smith &amp; Jones &lt;UK&gt;'?</p>"));
        QVERIFY(!ComboTexts(view).contains(command));
    } else {
        // A rename keeps the renamed theme's content under the new name.
        QVERIFY(themes->m_NamedThemes.value(currentAfter).IsEqual(before.m_NamedThemes.value(kUserName)));
    }
}

void TestCmnThemedFormInterface::destroyingHostWhileFormShownIsClean_data()
{
    QTest::addColumn<bool>("ownerKeepsView");
    QTest::newRow("host owns the view alone") << false;
    // As the document widget does: the view then outlives the host's widgets.
    QTest::newRow("owner keeps a second pointer") << true;
}

void TestCmnThemedFormInterface::destroyingHostWhileFormShownIsClean()
{
    QFETCH(bool, ownerKeepsView);
    // Registers one kind, creates the interfaces, enables them and selects the kind, so the view
    // builds and shows a form.
    auto host = std::make_unique<CTestHost>();
    host->RegisterKind(QStringLiteral("Pedigree"), QStringLiteral("TESTINTERFACE"), kPedigree);
    host->CreateInterfaces({});
    QVERIFY(host->SetInterfacesEnabled(true));
    host->SelectKind(kPedigree, true, true);
    QVERIFY(host->View()->CurrentForm());
    QSharedPointer<CCmnInterface> owner;
    if (ownerKeepsView)
        owner = host->Interfaces().value(0);
    // The QPointer becomes null when the scene object is deleted, while the shared pointers are
    // what keep it alive.
    QPointer<CCmnGraphicsScene> scene = host->View()->Screen().ScreenScene().data();
    QVERIFY(scene);

    // Destroying the host frees the scene only when no other pointer holds the view.
    host.reset();
    // The view's form still stands on its scene.
    QCOMPARE(scene.isNull(), !ownerKeepsView);
    owner.reset();
    // Once the last owner is released, the scene is freed too.
    QVERIFY(scene.isNull());
}

void TestCmnThemedFormInterface::rendersTheWholeInterface()
{
    CTestHost host;
    host.RegisterKind(kUserName, QStringLiteral("TESTINTERFACE"), kPedigree);
    host.CreateInterfaces({});
    CTestInterface *view = host.View();
    CCmnThemedFormSidePanel &sidePanel = view->SidePanel();
    // What the left header ornament shows comes from the theme.
    auto *data = static_cast<CCmnThemedFormBoxGenericDataElt *>(
        view->ThemeApplier().GetCurrentTheme().GetEltForWrite(QStringLiteral("TEST-LEFTHEADER-DATA"),
                                                              view->ThemeApplier().GetFallbackTheme()));
    // The ornament's text is two lines: kUserName and then kLongName.
    data->m_Payload.SetText(kUserName + QStringLiteral("\n") + kLongName, false);
    QVERIFY(host.SetInterfacesEnabled(true));
    host.SelectKind(kPedigree, true, true);
    sidePanel.DesignModeCheckBox()->setChecked(true);
    host.resize(1400, 900);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // User names show as typed: no mnemonic taken, no markup read.
    const auto leftHeader = CCmnThemedFormSidePanel::PropsLeftHeaderOrnament;
    QCOMPARE(sidePanel.HasOrnamentCheckBox(leftHeader)->text(), QStringLiteral("Smith && Jones <UK>"));
    QCOMPARE(sidePanel.HasOrnamentCheckBox(leftHeader)->toolTip(),
             QStringLiteral("<p>Hide or show the Smith &amp; Jones &lt;UK&gt; Box</p>"));
    QCOMPARE(sidePanel.PropsAction(leftHeader)->text(), QStringLiteral("Smith && Jones <UK> Settings..."));
    QCOMPARE(sidePanel.PropsAction(CCmnThemedFormSidePanel::PropsDefault)->text(),
             QStringLiteral("Smith && Jones <UK> Defaults"));
    QCOMPARE(sidePanel.PropsButton(CCmnThemedFormSidePanel::PropsRoot)->text(), QStringLiteral("Background Settings"));
    QCOMPARE(sidePanel.PropsButton(CCmnThemedFormSidePanel::PropsRoot)->toolTip(),
             QStringLiteral("<p>Customize the background</p>"));
    QCOMPARE(sidePanel.PropsAction(CCmnThemedFormSidePanel::PropsRoot)->text(),
             QStringLiteral("Background Settings..."));

    // Each listed control must carry What's This help text.
    for (QWidget *control : std::initializer_list<QWidget *>{
             sidePanel.PointButton(), sidePanel.PanButton(), sidePanel.ThemesComboBox()->ComboBox(),
             sidePanel.DesignModeCheckBox(),
             sidePanel.ToggleButton(), sidePanel.BaseFontCtrl()->FaceComboBox(),
             sidePanel.PropsButton(CCmnThemedFormSidePanel::PropsDefault),
             sidePanel.PropsButton(CCmnThemedFormSidePanel::PropsRoot),
             sidePanel.PropsButton(CCmnThemedFormSidePanel::PropsHeader),
             sidePanel.PropsButton(CCmnThemedFormSidePanel::PropsFooter), sidePanel.PropsButton(leftHeader),
             sidePanel.PropsButton(CCmnThemedFormSidePanel::PropsLeftFooterOrnament),
             sidePanel.HasOrnamentCheckBox(leftHeader),
             sidePanel.HasOrnamentCheckBox(CCmnThemedFormSidePanel::PropsRightFooterOrnament)})
        QVERIFY2(!control->whatsThis().isEmpty(), control->metaObject()->className());
    QVERIFY(!sidePanel.PointButton()->icon().isNull());
    QVERIFY(!sidePanel.PanButton()->icon().isNull());

    // Grabs the whole host window to a file for review.
    QVERIFY(OrvKeepForReview(host.grab().toImage(), "themedforminterface.png"));
}

QTEST_MAIN(TestCmnThemedFormInterface)
#include "tst_cmnthemedforminterface.moc"
