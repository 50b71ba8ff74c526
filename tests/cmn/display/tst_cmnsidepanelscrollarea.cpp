#include "cmnsidepanelscrollarea.h"

#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A panel of fixed hints, the way a side panel's controls set them.
class CFixedHintPanel : public QWidget
{
public:
    QSize m_Hint{220, 600};
    QSize m_Minimum{180, 400};

    QSize sizeHint() const override { return m_Hint; }
    QSize minimumSizeHint() const override { return m_Minimum; }
    void Change(const QSize &hint, const QSize &minimum)
    {
        m_Hint = hint;
        m_Minimum = minimum;
        updateGeometry();
    }
};

} // namespace

class TestCmnSidePanelScrollArea : public QObject
{
    Q_OBJECT
private slots:
    void hintsKeepRoomForTheScrollBar();
    void followsThePanelsNewHints();
    void scrollsOnlyWhenShorterThanThePanel();
};

void TestCmnSidePanelScrollArea::hintsKeepRoomForTheScrollBar()
{
    auto *panel = new CFixedHintPanel;
    CCmnSidePanelScrollArea area(panel);
    const int bar = area.verticalScrollBar()->sizeHint().width();
    QVERIFY(bar > 0);

    QCOMPARE(area.widget(), panel);
    QCOMPARE(area.sizeHint(), QSize(220 + bar, 600));
    QCOMPARE(area.minimumSizeHint().width(), 180 + bar);
    // Never as tall as the panel: the area is there to be shorter.
    QVERIFY2(area.minimumSizeHint().height() < 400, qPrintable(QString::number(area.minimumSizeHint().height())));
    QCOMPARE(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestCmnSidePanelScrollArea::followsThePanelsNewHints()
{
    QWidget window;
    auto *panel = new QWidget;
    auto *column = new QVBoxLayout(panel);
    auto *narrow = new CFixedHintPanel;
    column->addWidget(narrow);
    auto *area = new CCmnSidePanelScrollArea(panel);
    (new QVBoxLayout(&window))->addWidget(area);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int bar = area->verticalScrollBar()->sizeHint().width();
    const int before = window.minimumSizeHint().width();

    // A control of the panel comes, wider than the rest.
    auto *wide = new CFixedHintPanel;
    wide->m_Minimum = QSize(before + 200, 50);
    wide->m_Hint = wide->m_Minimum;
    column->addWidget(wide);
    wide->show();
    // The window learns of the wider panel without being told by hand.
    QTRY_VERIFY2(window.minimumSizeHint().width() >= before + 200 + bar,
                 qPrintable(QString::number(window.minimumSizeHint().width())));
}

void TestCmnSidePanelScrollArea::scrollsOnlyWhenShorterThanThePanel()
{
    QWidget window;
    auto *panel = new CFixedHintPanel;
    auto *area = new CCmnSidePanelScrollArea(panel);
    (new QVBoxLayout(&window))->addWidget(area);
    window.resize(400, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    // The panel keeps its width beside the scroll bar.
    QVERIFY(area->viewport()->width() >= panel->minimumSizeHint().width());

    window.resize(400, 700);
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
}

QTEST_MAIN(TestCmnSidePanelScrollArea)
#include "tst_cmnsidepanelscrollarea.moc"
