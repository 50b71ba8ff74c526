/*
 * Tests a list view that selects rows as the user types. Keys gather into a typed text with no
 * time-out, and the first row starting with that text becomes current and selected, with case
 * ignored, since "bR" still finds Brian. A text that matches nothing beeps and leaves the row
 * alone, while Backspace or Delete shortens the text and searches again. Modified and control keys
 * pass on to the base view, and a view with type-ahead off behaves like the base. Each test gets a
 * fresh view and model from init, freed again by cleanup.
 */
#include "cmnlistview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

namespace {

// Counts the beeps instead of sounding them.
class CProbeListView : public CCmnListView
{
public:
    using CCmnListView::CCmnListView;
    int m_Beeps = 0;

protected:
    void Beep() override { ++m_Beeps; }
};

// An invalid current index yields an empty string, so a view with no current row compares equal to
// QString().
QString CurrentText(const QListView &view)
{
    return view.currentIndex().data().toString();
}

// Sends one key press and tells whether the view took it.
bool Press(QWidget &widget, int key, const QString &text = QString(),
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A key event starts out accepted and a widget that passes the key on ignores it, so
    // isAccepted after the synchronous sendEvent tells whether the view handled it.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &event);
    return event.isAccepted();
}

} // namespace

class TestCmnListView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typingSelectsByPrefix();
    void typedTextHasNoTimeOut();
    void emptyingTheTextSelectsTheFirstRow();
    void leavesControlKeysToTheView_data();
    void leavesControlKeysToTheView();
    void emptyOrMissingModelIsQuiet();
    void switchedOffLeavesTypingToTheBase();
    void scrollReachesRowsNotYetLaidOut();

private:
    QStringListModel *m_Model = nullptr;
    CProbeListView *m_View = nullptr;
};

void TestCmnListView::init()
{
    // Brian and Bruno share their first two letters, so only the third typed letter can tell them
    // apart.
    m_Model = new QStringListModel({QStringLiteral("Anna"), QStringLiteral("Brian"), QStringLiteral("Bruno")});
    m_View = new CProbeListView;
    m_View->setModel(m_Model);
    // Type-ahead starts switched off, as switchedOffLeavesTypingToTheBase checks, so the fixture
    // turns it on.
    m_View->SetTypeAhead(true);
}

void TestCmnListView::cleanup()
{
    delete m_View;
    delete m_Model;
}

void TestCmnListView::typingSelectsByPrefix()
{
    QVERIFY(Press(*m_View, Qt::Key_B, QStringLiteral("b")));
    QCOMPARE(CurrentText(*m_View), QStringLiteral("Brian"));
    QVERIFY(m_View->selectionModel()->isSelected(m_View->currentIndex()));
    QVERIFY(Press(*m_View, Qt::Key_R, QStringLiteral("R")));
    QCOMPARE(CurrentText(*m_View), QStringLiteral("Brian"));
    QCOMPARE(m_View->m_Beeps, 0);

    // "bRx" matches no row: the key is still taken and kept in the text, one beep answers it, and
    // Brian stays current.
    QVERIFY(Press(*m_View, Qt::Key_X, QStringLiteral("x")));
    QCOMPARE(m_View->TypedText(), QStringLiteral("bRx"));
    QCOMPARE(m_View->m_Beeps, 1);
    QCOMPARE(CurrentText(*m_View), QStringLiteral("Brian"));

    // Backspace searches again for what is left.
    m_View->setCurrentIndex(m_Model->index(0, 0));
    // Anna was made current just before, so landing on Brian again shows that dropping the "x" ran
    // a fresh search for "bR" rather than leaving the row where it was.
    QVERIFY(Press(*m_View, Qt::Key_Backspace, QStringLiteral("\b")));
    QCOMPARE(m_View->TypedText(), QStringLiteral("bR"));
    QCOMPARE(CurrentText(*m_View), QStringLiteral("Brian"));

    QVERIFY(Press(*m_View, Qt::Key_U, QStringLiteral("u")));
    QCOMPARE(CurrentText(*m_View), QStringLiteral("Bruno"));
    QCOMPARE(m_View->m_Beeps, 1);
}

void TestCmnListView::typedTextHasNoTimeOut()
{
    // Item views forget typed text after the keyboard input interval; here a
    // zero interval makes every key late, and the text still gathers.
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(0);
    Press(*m_View, Qt::Key_B, QStringLiteral("b"));
    Press(*m_View, Qt::Key_R, QStringLiteral("r"));
    Press(*m_View, Qt::Key_U, QStringLiteral("u"));
    // The interval is restored before any check, so a failing comparison cannot leave the
    // application-wide setting at zero for the tests that follow.
    QApplication::setKeyboardInputInterval(interval);

    QCOMPARE(m_View->TypedText(), QStringLiteral("bru"));
    QCOMPARE(CurrentText(*m_View), QStringLiteral("Bruno"));
}

void TestCmnListView::emptyingTheTextSelectsTheFirstRow()
{
    Press(*m_View, Qt::Key_B, QStringLiteral("b"));
    QCOMPARE(CurrentText(*m_View), QStringLiteral("Brian"));
    // With only "b" typed, dropping it leaves an empty text, and an empty text makes the first
    // row, Anna, current.
    QVERIFY(Press(*m_View, Qt::Key_Delete, QStringLiteral("\x7f")));
    QCOMPARE(m_View->TypedText(), QString());
    QCOMPARE(CurrentText(*m_View), QStringLiteral("Anna"));

    // Nothing left to drop: the key is still taken, and nothing moves.
    m_View->setCurrentIndex(m_Model->index(2, 0));
    QVERIFY(Press(*m_View, Qt::Key_Backspace, QStringLiteral("\b")));
    QCOMPARE(CurrentText(*m_View), QStringLiteral("Bruno"));
    QCOMPARE(m_View->m_Beeps, 0);
}

void TestCmnListView::leavesControlKeysToTheView_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("current");

    // Escape must reach the dialog; Return its default button. Modified keys
    // and keys without text are the view's own (Ctrl+A, arrows).
    QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b" << 0 << false << "Anna";
    QTest::newRow("return") << int(Qt::Key_Return) << "\r" << 0 << false << "Anna";
    QTest::newRow("enter") << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier) << false << "Anna";
    QTest::newRow("ctrl+b") << int(Qt::Key_B) << "\x02" << int(Qt::ControlModifier) << false << "Anna";
    // Alt+b carries a printable "b" but also a modifier, so it is left to the view and the typed
    // text stays empty.
    QTest::newRow("alt+b") << int(Qt::Key_B) << "b" << int(Qt::AltModifier) << false << "Anna";
    // The arrow has no text: the base view takes it and moves from Anna to Brian, and this is the
    // only row that expects acceptance.
    QTest::newRow("down arrow") << int(Qt::Key_Down) << "" << 0 << true << "Brian";
}

void TestCmnListView::leavesControlKeysToTheView()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(bool, accepted);
    QFETCH(QString, current);

    m_View->setCurrentIndex(m_Model->index(0, 0));
    QCOMPARE(Press(*m_View, key, text, Qt::KeyboardModifiers(modifiers)), accepted);
    QCOMPARE(m_View->TypedText(), QString());
    QCOMPARE(CurrentText(*m_View), current);
    QCOMPARE(m_View->m_Beeps, 0);
}

void TestCmnListView::emptyOrMissingModelIsQuiet()
{
    m_Model->setStringList({});
    // An empty model offers nothing to match, yet the key is taken without a beep and no row
    // becomes current.
    QVERIFY(Press(*m_View, Qt::Key_A, QStringLiteral("a")));
    QVERIFY(Press(*m_View, Qt::Key_Backspace, QStringLiteral("\b")));
    QCOMPARE(m_View->m_Beeps, 0);
    QVERIFY(!m_View->currentIndex().isValid());

    CProbeListView bare;
    bare.SetTypeAhead(true);
    QVERIFY(Press(bare, Qt::Key_A, QStringLiteral("a")));
    QCOMPARE(bare.TypedText(), QStringLiteral("a"));
    QCOMPARE(bare.m_Beeps, 0);
}

void TestCmnListView::switchedOffLeavesTypingToTheBase()
{
    CProbeListView view;
    QVERIFY(!view.TypeAhead());
    view.setModel(m_Model);
    // With type-ahead off, an "x" that matches nothing neither enters the typed text nor beeps.
    Press(view, Qt::Key_X, QStringLiteral("x"));
    Press(view, Qt::Key_Escape, QStringLiteral("\x1b"));
    QCOMPARE(view.TypedText(), QString());
    QCOMPARE(view.m_Beeps, 0);
}

void TestCmnListView::scrollReachesRowsNotYetLaidOut()
{
    // A list laid out in batches, as a register's list of a million animals is,
    // with only its first batch laid out when a row far below is asked for.
    QStringList names;
    for (int row = 0; row < 5000; ++row)
        names.append(QStringLiteral("Animal %1").arg(row));
    QStringListModel model(names);
    CCmnListView view;
    view.setUniformItemSizes(true);
    // With batches of 100, the 5000 rows take 50 batches to lay out, and only the first has run
    // after doItemsLayout.
    view.setLayoutMode(QListView::Batched);
    view.setBatchSize(100);
    view.setModel(&model);
    view.resize(200, 200);
    view.show();
    view.doItemsLayout();
    const QModelIndex last = model.index(names.size() - 1);
    QVERIFY2(!view.visualRect(last).isValid(), "the last row should wait for its batch");

    // scrollTo must bring the row into the viewport although its batch has not been laid out yet.
    view.scrollTo(last);
    QVERIFY2(view.viewport()->rect().intersects(view.visualRect(last)), "the scroll fell short of the row");
    // The batches still due must not take the row away again.
    for (int batch = 0; batch < names.size() / 100; ++batch)
        QCoreApplication::processEvents();
    QVERIFY2(view.viewport()->rect().intersects(view.visualRect(last)), "the batches after it moved the row away");
}

// Builds the QApplication the widgets need and runs each slot, with init before and cleanup after
// every test and every data row.
QTEST_MAIN(TestCmnListView)
#include "tst_cmnlistview.moc"
