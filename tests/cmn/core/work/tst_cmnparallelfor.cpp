/*
 * Checks that CmnParallelFor covers a range of steps so that each index runs exactly once, no
 * slice handed to the body is empty, and work spreads over several threads only when the count
 * allows it. Each row gives a count, a minimum per thread and whether more than one thread is
 * expected. The body counts runs per index in atomics and records thread ids under a mutex.
 */
#include "cmnparallelfor.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

class TestCmnParallelFor : public QObject
{
    Q_OBJECT
private slots:
    void runsEveryStepOnce_data();
    void runsEveryStepOnce();
};

void TestCmnParallelFor::runsEveryStepOnce_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("minimumPerThread");
    QTest::addColumn<bool>("severalThreads");

    QTest::newRow("nothing") << 0 << 10 << false;
    QTest::newRow("one step") << 1 << 10 << false;
    // With 19 steps and a minimum of 10 each, at most one thread may run slices.
    QTest::newRow("below one thread's share") << 19 << 10 << false;
    QTest::newRow("uneven slices") << 1003 << 10 << true;
    QTest::newRow("no minimum") << 50 << 0 << true;
}

void TestCmnParallelFor::runsEveryStepOnce()
{
    QFETCH(int, count);
    QFETCH(int, minimumPerThread);
    QFETCH(bool, severalThreads);

    std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
    std::mutex guard;
    std::set<std::thread::id> threads;
    std::atomic<int> emptySlices = 0;
    CmnParallelFor(count, minimumPerThread, [&](qsizetype begin, qsizetype end) {
        emptySlices += begin >= end;
        for (qsizetype at = begin; at < end; ++at)
            ++runs[size_t(at)];
        const std::lock_guard<std::mutex> lock(guard);
        threads.insert(std::this_thread::get_id());
    });
    QCOMPARE(emptySlices.load(), 0);
    for (int at = 0; at < count; ++at)
        QCOMPARE(runs[size_t(at)].load(), 1);
    // Spreading is only demanded where the machine reports more than one core.
    if (!severalThreads)
        QVERIFY(threads.size() <= 1);
    else if (QThread::idealThreadCount() > 1)
        QVERIFY(threads.size() > 1);
    // Whenever there is work, the calling thread itself takes part.
    QVERIFY(count == 0 || threads.count(std::this_thread::get_id()) == 1);
}

QTEST_GUILESS_MAIN(TestCmnParallelFor)
#include "tst_cmnparallelfor.moc"
