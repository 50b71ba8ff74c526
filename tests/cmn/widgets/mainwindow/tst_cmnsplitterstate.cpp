/*
 * Tests saving a QSplitter's layout to QSettings under a key and restoring it. A round trip must
 * bring back the sizes and the collapsible flag. A stored value that is absent, malformed, cut
 * short or not bytes at all must leave the splitter's state untouched. A null splitter must write
 * nothing. Every test runs inside a CTestSettingsScope and works on shown three-pane splitters
 * built by CThreePanes.
 */
#include "cmnsplitterstate.h"
#include "testsettingsscope.h"

#include <QSettings>
#include <QSplitter>
#include <QTest>

namespace {

// One settings key is shared by every test, so a save and the restore that follows meet at the
// same entry.
const QString kKey = QStringLiteral("regform/splitter");

// A shown splitter of three panes, so that its sizes are real.
class CThreePanes
{
public:
    // Adds three empty panes to a 600 by 400 splitter and shows it; the splitter takes ownership
    // of the added widgets, so they are destroyed with the object.
    explicit CThreePanes(Qt::Orientation orientation = Qt::Horizontal)
    {
        m_Splitter.setOrientation(orientation);
        for (int i = 0; i < 3; ++i)
            m_Splitter.addWidget(new QWidget);
        m_Splitter.resize(600, 400);
        m_Splitter.show();
    }
    QSplitter m_Splitter;
};

} // namespace

class TestCmnSplitterState : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip();
    void restoreWithoutUsableStateChangesNothing_data();
    void restoreWithoutUsableStateChangesNothing();
    void cutStateChangesNothing_data();
    void cutStateChangesNothing();
    void nullSplitterIsIgnored();
};

void TestCmnSplitterState::roundTrip()
{
    CTestSettingsScope scope;
    CThreePanes saved;
    // The splitter may adjust the requested sizes to fit its width, so the test keeps what sizes()
    // reports afterwards rather than the literal list.
    saved.m_Splitter.setSizes({100, 300, 190});
    // A non-default flag, so the round trip proves the stored state carries more than the sizes.
    saved.m_Splitter.setChildrenCollapsible(false);
    const QList<int> sizes = saved.m_Splitter.sizes();
    CmnSaveSplitterState(&saved.m_Splitter, kKey);
    // The stored value must be exactly the bytes the splitter's own saveState() gives.
    QCOMPARE(QSettings().value(kKey).toByteArray(), saved.m_Splitter.saveState());

    CThreePanes restored;
    // Guards the test: a fresh splitter must start with different sizes, or the comparison after
    // the restore would prove nothing.
    QVERIFY(restored.m_Splitter.sizes() != sizes);
    CmnRestoreSplitterState(&restored.m_Splitter, kKey);
    QCOMPARE(restored.m_Splitter.sizes(), sizes);
    QCOMPARE(restored.m_Splitter.childrenCollapsible(), false);
}

// Each row is a stored value the restore must reject: no entry, empty bytes, the byte strings the
// row names describe, and a string rather than bytes.
void TestCmnSplitterState::restoreWithoutUsableStateChangesNothing_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("nothing stored") << QVariant();
    QTest::newRow("empty bytes") << QVariant(QByteArray());
    QTest::newRow("header only") << QVariant(QByteArray("\x00\x00\x00\xff\x00\x00\x00\x01", 8));
    QTest::newRow("pane count beyond the bytes")
        << QVariant(QByteArray("\x00\x00\x00\xff\x00\x00\x00\x01\x7f\xff\xff\xf0", 12));
    QTest::newRow("negative size")
        << QVariant(QByteArray("\x00\x00\x00\xff\x00\x00\x00\x01\x00\x00\x00\x01"
                               "\xff\xff\xff\x00\x01\xff\xff\xff\xff\x01\x00\x00\x00\x01\x00",
                               27));
    QTest::newRow("orientation out of range")
        << QVariant(QByteArray("\x00\x00\x00\xff\x00\x00\x00\x01\x00\x00\x00\x01"
                               "\x00\x00\x00\x10\x01\xff\xff\xff\xff\x01\x00\x00\x00\x07\x00",
                               27));
    QTest::newRow("wrong marker") << QVariant(QByteArray("\x00\x00\x00\xfe\x00\x00\x00\x01", 8));
    QTest::newRow("a text") << QVariant(QStringLiteral("wide"));
}

void TestCmnSplitterState::restoreWithoutUsableStateChangesNothing()
{
    QFETCH(QVariant, stored);
    CTestSettingsScope scope;
    // A row with an invalid QVariant writes no entry at all.
    if (stored.isValid())
        QSettings().setValue(kKey, stored);

    CThreePanes panes;
    // Uneven sizes, so any change the restore made would show up in the comparison below.
    panes.m_Splitter.setSizes({50, 450, 90});
    const QByteArray before = panes.m_Splitter.saveState();
    CmnRestoreSplitterState(&panes.m_Splitter, kKey);
    // Comparing the whole saveState() output covers sizes, orientation and flags in one check.
    QCOMPARE(panes.m_Splitter.saveState(), before);
}

void TestCmnSplitterState::cutStateChangesNothing_data()
{
    QTest::addColumn<QByteArray>("cut");

    CThreePanes saved;
    saved.m_Splitter.setSizes({100, 300, 190});
    const QByteArray state = saved.m_Splitter.saveState();
    // The last byte is a flag that the splitter reads as clear when it is missing.
    for (qsizetype length = 1; length < state.size() - 1; ++length)
        QTest::addRow("%d bytes", int(length)) << state.left(length);
}

void TestCmnSplitterState::cutStateChangesNothing()
{
    QFETCH(QByteArray, cut);
    CTestSettingsScope scope;
    // Each row is a proper prefix, and the restore must refuse it whole rather than apply whatever
    // part it managed to read.
    QSettings().setValue(kKey, cut);

    CThreePanes panes;
    panes.m_Splitter.setSizes({50, 450, 90});
    const QByteArray before = panes.m_Splitter.saveState();
    CmnRestoreSplitterState(&panes.m_Splitter, kKey);
    QCOMPARE(panes.m_Splitter.saveState(), before);
}

void TestCmnSplitterState::nullSplitterIsIgnored()
{
    CTestSettingsScope scope;
    // A null splitter must neither write the key on save nor crash on restore, so the key stays
    // absent.
    CmnSaveSplitterState(nullptr, kKey);
    CmnRestoreSplitterState(nullptr, kKey);
    QVERIFY(!QSettings().contains(kKey));
}

QTEST_MAIN(TestCmnSplitterState)
#include "tst_cmnsplitterstate.moc"
