/*
 * Drives a shown, active window to test the page keys of CCmnTabWidget. Ctrl+PageDown,
 * Ctrl+PageUp, Ctrl+Tab and Ctrl+Shift+Tab must turn pages from any control without changing that
 * control's value, and must leave the focus on the tab bar. CPagesWindow builds the four-page
 * window, ControlValue takes a snapshot of a control before and after the key, and each test sets
 * the focus, sends keys or clicks through QTest, then compares the page index and the focus
 * widget. Nested tab widgets and mouse clicks on a tab are checked the same way.
 */
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmnlineedit.h"
#include "cmnlistwidget.h"
#include "cmnspinbox.h"
#include "cmntabwidget.h"
#include "cmntextedit.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

// The value a control shows, whatever its kind, to tell whether a key changed it.
QString ControlValue(QWidget *control)
{
    // A combo gives both index and text, so a change to the editable combo's text also counts; any
    // kind not listed gives an empty string.
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return QStringLiteral("%1 %2").arg(combo->currentIndex()).arg(combo->currentText());
    if (auto *spin = qobject_cast<QSpinBox *>(control))
        return QString::number(spin->value());
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line->text();
    if (auto *list = qobject_cast<QListWidget *>(control))
        return QString::number(list->currentRow());
    if (auto *text = qobject_cast<QTextEdit *>(control))
        return text->toPlainText();
    // QAbstractButton covers the check box.
    if (auto *check = qobject_cast<QAbstractButton *>(control))
        return check->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    return QString();
}

// Four pages; the third is disabled. The first holds one control of each kind a
// form has, each named; the second a field with the focus it had last.
class CPagesWindow
{
public:
    // m_Tabs is created without a parent and is parented when added to the window's layout below;
    // m_Window then owns every page and control.
    CPagesWindow()
        : m_Tabs(new CCmnTabWidget)
    {
        auto *layout = new QVBoxLayout(&m_Window);
        layout->addWidget(m_Tabs);
        auto *first = new QWidget;
        auto *firstLayout = new QVBoxLayout(first);
        // The object names let each data row find its control through findChild.
        auto add = [&](QWidget *control, const char *name) {
            control->setObjectName(QLatin1String(name));
            firstLayout->addWidget(control);
        };
        auto *combo = new CCmnComboBox;
        combo->addItems({QStringLiteral("Male"), QStringLiteral("Female"), QStringLiteral("Unknown")});
        combo->setCurrentIndex(1);
        add(combo, "combo box");
        auto *editable = new CCmnComboBox;
        editable->setEditable(true);
        editable->addItems({QStringLiteral("Red"), QStringLiteral("Blue"), QStringLiteral("Black")});
        editable->setCurrentIndex(1);
        add(editable, "editable combo box");
        auto *spin = new CCmnSpinBox;
        spin->setRange(0, 100);
        spin->setValue(50);
        add(spin, "spin box");
        auto *date = new CCmnLineEdit;
        date->setText(QStringLiteral("03/04/2021"));
        add(date, "date");
        auto *list = new CCmnListWidget;
        for (int i = 0; i < 30; ++i)
            list->addItem(QStringLiteral("Smith & Jones <UK> %1").arg(i));
        // With thirty rows and row 10 current, a page key taken by the list would change its
        // current row, which ControlValue would show.
        list->setCurrentRow(10);
        add(list, "list");
        auto *notes = new CCmnTextEdit;
        notes->setPlainText(QStringLiteral("notes"));
        add(notes, "notes");
        auto *shown = new CCmnTextEdit;
        shown->setPlainText(QStringLiteral("read only"));
        shown->setReadOnly(true);
        add(shown, "read-only text");
        add(new CCmnCheckBox(QStringLiteral("Check")), "check box");
        m_Tabs->addTab(first, QStringLiteral("General"));
        auto *second = new QWidget;
        auto *secondLayout = new QVBoxLayout(second);
        m_SecondField = new CCmnLineEdit;
        m_SecondField->setText(QStringLiteral("Rex"));
        secondLayout->addWidget(m_SecondField);
        m_Tabs->addTab(second, QStringLiteral("Photo"));
        m_Tabs->addTab(new QLabel(QStringLiteral("off")), QStringLiteral("Off"));
        // Index 2 is the disabled page.
        m_Tabs->setTabEnabled(2, false);
        m_Tabs->addTab(new QLabel(QStringLiteral("last")), QStringLiteral("More"));
    }

    bool Show()
    {
        m_Window.show();
        m_Window.activateWindow();
        // Key events need an active window; a false return fails the test early.
        return QTest::qWaitForWindowActive(&m_Window);
    }

    QWidget *Control(const QString &name) const { return m_Window.findChild<QWidget *>(name); }

    QWidget m_Window;
    CCmnTabWidget *m_Tabs;
    CCmnLineEdit *m_SecondField = nullptr;
};

} // namespace

class TestCmnTabWidget : public QObject
{
    Q_OBJECT
private slots:
    void pageKeysTurnPagesFromEveryControl_data();
    void pageKeysTurnPagesFromEveryControl();
    void turnedPageTakesNoTyping();
    void nestedTabsTurnTheInnerOne();
    void clickOnATabKeepsTheFocusOnTheTabs();
};

void TestCmnTabWidget::pageKeysTurnPagesFromEveryControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("page");

    struct CKey
    {
        const char *m_Name;
        int m_Key;
        int m_Modifiers;
        int m_Page;
    };
    // From the first page: forward to the second, backward round to the last,
    // past the disabled third.
    const CKey keys[] = {
        {"Ctrl+PageDown", Qt::Key_PageDown, Qt::ControlModifier, 1},
        {"Ctrl+PageUp", Qt::Key_PageUp, Qt::ControlModifier, 3},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 3},
    };
    // Each key is tried on every control: 4 keys by 8 controls, less the notes with Ctrl+Tab,
    // gives 31 rows.
    const char *controls[] = {"combo box", "editable combo box", "spin box", "date", "list",
                              "notes", "read-only text", "check box"};
    for (const CKey &key : keys) {
        for (const char *control : controls) {
            // The multi-line box types the tab itself.
            if (QLatin1String(control) == QLatin1String("notes") && key.m_Key == Qt::Key_Tab)
                continue;
            QTest::addRow("%s on the %s", key.m_Name, control)
                << QString::fromLatin1(control) << key.m_Key << key.m_Modifiers << key.m_Page;
        }
    }
}

void TestCmnTabWidget::pageKeysTurnPagesFromEveryControl()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, page);

    CPagesWindow window;
    QVERIFY(window.Show());
    QWidget *widget = window.Control(control);
    QVERIFY(widget);
    // TabFocusReason gives the control the focus as if reached by keyboard.
    widget->setFocus(Qt::TabFocusReason);
    QVERIFY(widget->hasFocus());
    const QString before = ControlValue(widget);

    // The key goes to whatever holds the focus, as a user's key would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(window.m_Tabs->currentIndex(), page);
    QCOMPARE(ControlValue(widget), before);
    // The focus must end on the tab bar, not inside the new page.
    QCOMPARE(QApplication::focusWidget(), window.m_Tabs->tabBar());
}

// The breeder's case: the second page's field had the focus before; after the
// turn back to it, what is typed goes into no field, and Tab enters the page.
void TestCmnTabWidget::turnedPageTakesNoTyping()
{
    CPagesWindow window;
    QVERIFY(window.Show());
    window.m_Tabs->setCurrentIndex(1);
    window.m_SecondField->setFocus(Qt::TabFocusReason);
    // Ctrl+PageUp goes from page 1 to page 0, and Ctrl+PageDown from the tab bar returns to 1; the
    // field had the focus before, yet must not get it back.
    QTest::keyClick(window.m_SecondField, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(window.m_Tabs->currentIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(window.m_Tabs->currentIndex(), 1);

    // The letters must not reach the field, so its text stays as it was set.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
    QCOMPARE(window.m_SecondField->text(), QStringLiteral("Rex"));
    // Tab from the tab bar then moves the focus into the page, onto the field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.m_SecondField);
}

void TestCmnTabWidget::nestedTabsTurnTheInnerOne()
{
    CPagesWindow window;
    auto *inner = new CCmnTabWidget;
    auto *combo = new CCmnComboBox;
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    inner->addTab(combo, QStringLiteral("One"));
    inner->addTab(new QLabel(QStringLiteral("two")), QStringLiteral("Two"));
    // The inner tab widget goes onto the outer first page, below its controls.
    window.m_Tabs->widget(0)->layout()->addWidget(inner);
    QVERIFY(window.Show());
    combo->setFocus(Qt::TabFocusReason);

    // The key is sent to the combo inside the inner widget, so the innermost tab widget must take
    // it.
    QTest::keyClick(combo, Qt::Key_PageDown, Qt::ControlModifier);

    QCOMPARE(inner->currentIndex(), 1);
    QCOMPARE(window.m_Tabs->currentIndex(), 0);
    QCOMPARE(combo->currentIndex(), 0);
    // The inner widget has two pages, so a second Ctrl+PageDown wraps from 1 back to 0 while the
    // outer one stays on 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(inner->currentIndex(), 0);
    QCOMPARE(window.m_Tabs->currentIndex(), 0);
}

void TestCmnTabWidget::clickOnATabKeepsTheFocusOnTheTabs()
{
    CPagesWindow window;
    QVERIFY(window.Show());
    window.m_Tabs->setCurrentIndex(1);
    // The second page's field gets the focus first, so that page has a focus widget it could
    // restore; then page 0 is shown and the date gets the focus.
    window.m_SecondField->setFocus(Qt::TabFocusReason);
    window.m_Tabs->setCurrentIndex(0);
    window.Control(QStringLiteral("date"))->setFocus(Qt::TabFocusReason);

    QTabBar *bar = window.m_Tabs->tabBar();
    // No modifiers; the click lands in the middle of the second tab.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());

    QCOMPARE(window.m_Tabs->currentIndex(), 1);
    // The click must leave the focus on the tab bar rather than restoring the field.
    QCOMPARE(QApplication::focusWidget(), bar);
}

QTEST_MAIN(TestCmnTabWidget)
#include "tst_cmntabwidget.moc"
