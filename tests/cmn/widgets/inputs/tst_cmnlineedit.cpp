/*
 * Tests a line edit that can put back its last good text and can size itself in characters. With
 * keep-last-good-text on, leaving the field holding text the validator does not accept puts the
 * last good text back. Each window holds the edit and a second field, so the focus really leaves
 * the edit. Pressing Return makes the typed value the one restored. Text set by the program is
 * left as it is.
 */
#include "cmnlineedit.h"
#include "cmntext.h"

#include <QIntValidator>
#include <QTest>
#include <QVBoxLayout>

// A window with the edit under test and a second field to move the focus to, so
// that focus really enters and leaves the edit as when the user tabs through.
class CEditWindow
{
public:
    explicit CEditWindow(bool keepLastGoodText)
        : m_Edit(new CCmnLineEdit), m_Other(new QLineEdit)
    {
        auto *layout = new QVBoxLayout(&m_Window);
        layout->addWidget(m_Edit);
        layout->addWidget(m_Other);
        // Values 1 to 999 are acceptable, so 25, 42 and 300 pass, while 0 and an empty field do
        // not.
        m_Edit->setValidator(new QIntValidator(1, 999, m_Edit));
        m_Edit->SetKeepLastGoodText(keepLastGoodText);
        // Return reaches the edit's slot through this connection, which records the typed text as
        // the last good text.
        QObject::connect(m_Edit, &QLineEdit::returnPressed, m_Edit,
                         &CCmnLineEdit::Slot_this_returnPressed);
    }

    bool Show()
    {
        m_Window.show();
        m_Window.activateWindow();
        // Focus moves only inside an active window, so the tests check this result before they
        // type.
        return QTest::qWaitForWindowActive(&m_Window);
    }

    void FocusEdit() { m_Edit->setFocus(Qt::TabFocusReason); }
    void LeaveEdit() { m_Other->setFocus(Qt::TabFocusReason); }

    QWidget m_Window;
    CCmnLineEdit *m_Edit;
    QLineEdit *m_Other;
};

class TestCmnLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void widthsInChars();
    void leavingRestoresLastGoodText_data();
    void leavingRestoresLastGoodText();
    void returnMakesTypedValueTheOneRestored();
    void programmaticTextIsNotUndone();
};

void TestCmnLineEdit::widthsInChars()
{
    CCmnLineEdit edit;
    // -1 means that no width in characters has been set.
    QCOMPARE(edit.MinimumWidthInChars(), -1);
    QCOMPARE(edit.MaximumWidthInChars(), -1);

    edit.SetMinimumWidthInChars(4);
    edit.SetMaximumWidthInChars(10);
    const int x = edit.fontMetrics().horizontalAdvance(QLatin1Char('x'));
    QCOMPARE(edit.MinimumWidthInChars(), 4);
    QCOMPARE(edit.MaximumWidthInChars(), 10);
    // Each width is two 'x' widths more than its character count: 4 characters give 6 x widths,
    // and 10 give 12.
    QCOMPARE(edit.minimumWidth(), x * 6);
    QCOMPARE(edit.maximumWidth(), x * 12);
}

void TestCmnLineEdit::leavingRestoresLastGoodText_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("typed");     // keys typed after selecting all; empty clears
    QTest::addColumn<QString>("expected");  // the text after leaving the field

    // From 25, clearing leaves text the validator does not accept, so leaving the field restores
    // 25.
    QTest::newRow("cleared, restored") << true << "" << "25";
    QTest::newRow("rejected value, restored") << true << "0" << "25";
    QTest::newRow("acceptable value stays") << true << "300" << "300";
    QTest::newRow("flag off, cleared stays") << false << "" << "";
    // With the flag off, nothing is restored, even text the validator rejects.
    QTest::newRow("flag off, rejected value stays") << false << "0" << "0";
}

void TestCmnLineEdit::leavingRestoresLastGoodText()
{
    QFETCH(bool, keep);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    CEditWindow window(keep);
    window.m_Edit->setText("25");
    QVERIFY(window.Show());

    window.FocusEdit();
    QVERIFY(window.m_Edit->hasFocus());
    window.m_Edit->selectAll();
    QTest::keyClick(window.m_Edit, Qt::Key_Delete);
    QTest::keyClicks(window.m_Edit, typed);
    window.LeaveEdit();

    QVERIFY(!window.m_Edit->hasFocus());
    QCOMPARE(window.m_Edit->text(), expected);
}

void TestCmnLineEdit::returnMakesTypedValueTheOneRestored()
{
    CEditWindow window(true);
    window.m_Edit->setText("25");
    QVERIFY(window.Show());

    window.FocusEdit();
    window.m_Edit->selectAll();
    QTest::keyClicks(window.m_Edit, "42");
    QTest::keyClick(window.m_Edit, Qt::Key_Return);
    // Return has made 42 the text to restore, replacing 25.
    QCOMPARE(window.m_Edit->LastGoodText(), QString("42"));

    // Still in the field: the user clears it and leaves.
    window.m_Edit->selectAll();
    QTest::keyClick(window.m_Edit, Qt::Key_Delete);
    window.LeaveEdit();
    // The cleared field falls back to 42, the value confirmed with Return, not the 25 set at the
    // start.
    QCOMPARE(window.m_Edit->text(), QString("42"));
}

void TestCmnLineEdit::programmaticTextIsNotUndone()
{
    CEditWindow window(true);
    window.m_Edit->setText("25");
    QVERIFY(window.Show());

    window.FocusEdit();
    window.m_Edit->setText("0");   // rejected by the validator, but not the user's doing
    window.LeaveEdit();
    QCOMPARE(window.m_Edit->text(), QString("0"));
}

QTEST_MAIN(TestCmnLineEdit)
#include "tst_cmnlineedit.moc"
