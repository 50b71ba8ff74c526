/*
 * Tests CCmnWidgetsState::Apply, which pushes one enabled flag, one visible flag and one check
 * value onto a list of widgets and a list of actions. Null entries in either list are skipped.
 * Widgets take both flags; actions take only the enabled flag. A check value of zero or more sets
 * the check state of check boxes and checkable actions, and a negative value leaves them as they
 * were. A default-built state enables and shows its widgets and leaves their checks alone.
 */
#include "cmnwidgetsstate.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

class TestCmnWidgetsState : public QObject
{
    Q_OBJECT
private slots:
    void apply_data();
    void apply();
    void defaultsLeaveCheckStateAlone();
};

void TestCmnWidgetsState::apply_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    // The value is signed so that a negative number can mean "leave checks alone", as the first
    // two rows show.
    QTest::addColumn<qint32>("checked");
    // Check states afterwards of a box and an action that were checked and of a
    // box and an action that were not.
    QTest::addColumn<QList<bool>>("checks");

    QTest::newRow("-1 leaves checks alone") << true << true << -1 << QList<bool>{true, false, true, false};
    QTest::newRow("-5 leaves checks alone") << false << false << -5 << QList<bool>{true, false, true, false};
    QTest::newRow("0 unchecks") << true << false << 0 << QList<bool>{false, false, false, false};
    QTest::newRow("1 checks") << false << true << 1 << QList<bool>{true, true, true, true};
    QTest::newRow("any positive value checks") << true << true << 7 << QList<bool>{true, true, true, true};
}

void TestCmnWidgetsState::apply()
{
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(qint32, checked);
    QFETCH(QList<bool>, checks);

    // A window that is never shown: a child's hidden flag still tells what it was given.
    QWidget window;
    auto *edit = new QLineEdit(&window);
    auto *checkedBox = new QCheckBox("Deceased", &window);
    auto *uncheckedBox = new QCheckBox("Imported", &window);
    auto *radio = new QRadioButton("Male", &window);
    checkedBox->setChecked(true);
    // The radio button starts checked and must stay checked even in the row that unchecks, because
    // only check boxes take the check value.
    radio->setChecked(true);
    // The line edit starts opposite to the row's flags, so it passes only if Apply really set
    // them.
    edit->setEnabled(!enabled);
    edit->setVisible(!visible);

    QAction checkedAction("Show grid");
    QAction uncheckedAction("Show rulers");
    QAction hiddenAction("Hidden");
    for (QAction *action : {&checkedAction, &uncheckedAction, &hiddenAction})
        action->setCheckable(true);
    checkedAction.setChecked(true);
    // The checked action also starts with the opposite enabled flag, for the same reason.
    checkedAction.setEnabled(!enabled);
    // This action is hidden while the others stay visible, to show that Apply never touches an
    // action's visibility, even in a row that asks for visible.
    hiddenAction.setVisible(false);

    CCmnWidgetsState state;
    // Null entries sit between real ones in both lists; the entries after them must still be
    // applied, so Apply skips a null and carries on.
    state.m_Widgets = {edit, nullptr, checkedBox, uncheckedBox, radio};
    state.m_Actions = {&checkedAction, nullptr, &uncheckedAction, &hiddenAction};
    state.m_Enabled = enabled;
    state.m_Visible = visible;
    state.m_Checked = checked;
    state.Apply();

    for (QWidget *widget : state.m_Widgets) {
        if (!widget)
            continue;
        QCOMPARE(widget->isEnabled(), enabled);
        // isHidden rather than isVisible, because the window is never shown and isVisible would be
        // false for every child.
        QCOMPARE(widget->isHidden(), !visible);
    }
    QCOMPARE(checkedAction.isEnabled(), enabled);
    QCOMPARE(uncheckedAction.isEnabled(), enabled);
    // Actions keep their own visibility.
    QVERIFY(checkedAction.isVisible());
    QVERIFY(!hiddenAction.isVisible());

    const QList<bool> got{checkedBox->isChecked(), uncheckedBox->isChecked(), checkedAction.isChecked(),
                          uncheckedAction.isChecked()};
    QCOMPARE(got, checks);
    QVERIFY(radio->isChecked());   // only check boxes take the check state
}

void TestCmnWidgetsState::defaultsLeaveCheckStateAlone()
{
    QWidget window;
    auto *box = new QCheckBox("Deceased", &window);
    box->setChecked(true);
    box->setEnabled(false);
    box->hide();

    // No fields are set, so the defaults must enable and show the disabled, hidden box and keep it
    // checked.
    CCmnWidgetsState state;
    state.m_Widgets = {box};
    state.Apply();
    QVERIFY(box->isEnabled());
    QVERIFY(!box->isHidden());
    QVERIFY(box->isChecked());
}

QTEST_MAIN(TestCmnWidgetsState)
#include "tst_cmnwidgetsstate.moc"
