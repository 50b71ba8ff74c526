#include "cmnbackgroundrelease.h"

#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <vector>

// A large value handed over is let go of on another thread, once; a small one
// here, at once; and the caller keeps nothing of either.
class TestCmnBackgroundRelease : public QObject
{
    Q_OBJECT
private slots:
    void letsGoOnceWhereItsSizeSays_data();
    void letsGoOnceWhereItsSizeSays();
};

namespace {

// Notes on which thread it goes, and how many times.
struct CNotedRelease
{
    std::atomic<int> *m_Times = nullptr;
    std::atomic<QThread *> *m_Thread = nullptr;

    ~CNotedRelease()
    {
        ++*m_Times;
        *m_Thread = QThread::currentThread();
    }
};

} // namespace

void TestCmnBackgroundRelease::letsGoOnceWhereItsSizeSays_data()
{
    QTest::addColumn<qsizetype>("parts");
    QTest::addColumn<bool>("elsewhere");
    QTest::newRow("none") << qsizetype(0) << false;
    QTest::newRow("one fewer than the fewest") << CCmnBackgroundRelease::kFewestParts - 1 << false;
    QTest::newRow("the fewest") << CCmnBackgroundRelease::kFewestParts << true;
    QTest::newRow("a million") << qsizetype(1000000) << true;
}

void TestCmnBackgroundRelease::letsGoOnceWhereItsSizeSays()
{
    QFETCH(qsizetype, parts);
    QFETCH(bool, elsewhere);

    std::atomic<int> times = 0;
    std::atomic<QThread *> thread = nullptr;
    std::vector<std::unique_ptr<CNotedRelease>> value;
    value.push_back(std::make_unique<CNotedRelease>());
    value.back()->m_Times = &times;
    value.back()->m_Thread = &thread;
    CCmnBackgroundRelease::Release(std::move(value), parts);
    QVERIFY(value.empty());
    if (!elsewhere)
        QCOMPARE(times.load(), 1);
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    QCOMPARE(times.load(), 1);
    QCOMPARE(thread.load() != QThread::currentThread(), elsewhere);
}

QTEST_GUILESS_MAIN(TestCmnBackgroundRelease)
#include "tst_cmnbackgroundrelease.moc"
