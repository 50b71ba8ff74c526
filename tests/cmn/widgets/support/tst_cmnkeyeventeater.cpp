/*
 * Checks that CCmnKeyEventEater, installed as an event filter, swallows a Return press only while
 * enabled. CKeyLog counts the presses and releases that reach it. Each row builds a fresh widget
 * and eater, sets the enabled flag, sends one key event, and checks whether it got through.
 */
#include "cmnkeyeventeater.h"

#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace {

// Counts the key events that reach it.
class CKeyLog : public QWidget
{
public:
    // Each counter goes up once for every event that passes the filter.
    int m_Presses = 0;
    int m_Releases = 0;

protected:
    void keyPressEvent(QKeyEvent *) override { ++m_Presses; }
    void keyReleaseEvent(QKeyEvent *) override { ++m_Releases; }
};

} // namespace

class TestCmnKeyEventEater : public QObject
{
    Q_OBJECT
private slots:
    void swallowsReturnOnlyWhenEnabled_data();
    void swallowsReturnOnlyWhenEnabled();
};

void TestCmnKeyEventEater::swallowsReturnOnlyWhenEnabled_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("reaches");

    const int press = QEvent::KeyPress;
    const int release = QEvent::KeyRelease;
    QTest::newRow("Return, disabled") << false << press << int(Qt::Key_Return) << true;
    QTest::newRow("Return, enabled") << true << press << int(Qt::Key_Return) << false;
    // Only presses are eaten, so a Return release still arrives.
    QTest::newRow("Return released, enabled") << true << release << int(Qt::Key_Return) << true;
    // Keypad Enter is a separate key from Return, so the filter lets it through.
    QTest::newRow("keypad Enter, enabled") << true << press << int(Qt::Key_Enter) << true;
    QTest::newRow("letter, enabled") << true << press << int(Qt::Key_A) << true;
    QTest::newRow("Escape, enabled") << true << press << int(Qt::Key_Escape) << true;
}

void TestCmnKeyEventEater::swallowsReturnOnlyWhenEnabled()
{
    QFETCH(bool, enabled);
    QFETCH(int, type);
    QFETCH(int, key);
    QFETCH(bool, reaches);

    CKeyLog widget;
    // Parented to the widget, the eater is deleted with it. It starts disabled until SetEnabled is
    // called.
    auto *eater = new CCmnKeyEventEater(Qt::Key_Return, &widget);
    QVERIFY(!eater->IsEnabled());
    widget.installEventFilter(eater);
    eater->SetEnabled(enabled);

    QKeyEvent event(QEvent::Type(type), key, Qt::NoModifier);
    // sendEvent delivers the event at once, through the filter, so the counts are final when it
    // returns.
    QCoreApplication::sendEvent(&widget, &event);
    // A single event means the total is exactly 1 if it got through and 0 if it was eaten.
    QCOMPARE(widget.m_Presses + widget.m_Releases, reaches ? 1 : 0);
}

QTEST_MAIN(TestCmnKeyEventEater)
#include "tst_cmnkeyeventeater.moc"
