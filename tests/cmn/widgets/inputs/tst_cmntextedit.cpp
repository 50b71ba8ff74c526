/*
 * Checks how the multi-line text box handles keys when it sits between two line edits. Tab and
 * Shift+Tab move the focus to the next or previous field. Ctrl+Tab types a tab character unless
 * the box is read-only. Letters are typed at the cursor. Each row names the widget expected to
 * hold the focus, by object name, and the box's text after the key.
 */
#include "cmntextedit.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// The multi-line box between two fields, as in a form: where the keys take
// the focus, and what they type.
class TestCmnTextEdit : public QObject
{
    Q_OBJECT
private slots:
    void keysMoveOnOrType_data();
    void keysMoveOnOrType();
};

void TestCmnTextEdit::keysMoveOnOrType_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("text");

    // The data table stores modifiers as ints, and they are cast back to KeyboardModifiers when
    // the key is sent.
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Tab moves on") << int(Qt::Key_Tab) << none << false << "after" << "ab";
    // Shift+Tab arrives as Key_Backtab with Shift held.
    QTest::newRow("Shift+Tab moves back") << int(Qt::Key_Backtab) << shift << false << "before" << "ab";
    QTest::newRow("Ctrl+Tab types a tab") << int(Qt::Key_Tab) << ctrl << false << "edit" << "a\tb";
    QTest::newRow("Tab moves on from a read-only box") << int(Qt::Key_Tab) << none << true << "after" << "ab";
    // In a read-only box, Ctrl+Tab neither moves the focus nor changes the text.
    QTest::newRow("Ctrl+Tab types nothing into a read-only box") << int(Qt::Key_Tab) << ctrl << true << "edit"
                                                                 << "ab";
    QTest::newRow("a letter is typed") << int(Qt::Key_X) << none << false << "edit" << "axb";
}

void TestCmnTextEdit::keysMoveOnOrType()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, readOnly);
    QFETCH(QString, focus);
    QFETCH(QString, text);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit;
    auto *edit = new CCmnTextEdit;
    auto *after = new QLineEdit;
    before->setObjectName(QStringLiteral("before"));
    edit->setObjectName(QStringLiteral("edit"));
    after->setObjectName(QStringLiteral("after"));
    layout->addWidget(before);
    layout->addWidget(edit);
    layout->addWidget(after);
    edit->setPlainText(QStringLiteral("ab"));
    edit->setReadOnly(readOnly);
    // The cursor sits between a and b, so typed characters land in the middle, giving a\tb or axb.
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(1);
    edit->setTextCursor(cursor);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The box must hold the focus before the key, or the focus check would not show where the key
    // moved it.
    edit->setFocus(Qt::OtherFocusReason);
    QVERIFY(edit->hasFocus());

    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(edit->toPlainText(), text);
}

QTEST_MAIN(TestCmnTextEdit)
#include "tst_cmntextedit.moc"
