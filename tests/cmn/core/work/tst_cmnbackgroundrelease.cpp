#include "cmnbackgroundrelease.h"
#include "cmneventloopwaits.h"
#include "cmnsanitizerbuild.h"
#include "testprocessmemory.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <time.h>

#if defined(__GLIBC__)
#include <malloc.h>

#include <cstdio>
#include <cstring>
#endif

// A large value handed over is let go of on another thread, once; a small one
// here, at once; and the caller keeps nothing of either. Small blocks that
// another thread frees leave no unmerged blocks for this thread's next large
// request to merge. With no window shown a value is freed at once; while one
// is shown, values wait for this thread to settle, none past its second, and
// leave every thread of the toolkit's pool to other work meanwhile. A large
// freeing gives its memory back to the system.
class TestCmnBackgroundRelease : public QObject
{
    Q_OBJECT
private slots:
    void letsGoOnceWhereItsSizeSays_data();
    void letsGoOnceWhereItsSizeSays();
    void freesAtOnceWithNoWindowShown_data();
    void freesAtOnceWithNoWindowShown();
    void givesFreedMemoryBack();
    void freedSmallBlocksAreMergedAtOnce();
    void freedBlocksAreSortedApart();
    void freesOnceThisThreadWaitsForEvents();
    void waitsWhileThisThreadWorksBetweenItsWaits_data();
    void waitsWhileThisThreadWorksBetweenItsWaits();
    void leavesThePoolFreeWhileValuesWait();
    void waitsNoLongerThanItsSecondWithLaterValues();
    void letsGoOnceOfEachHandedOverTogether();
};

// How the value the test judges is handed over.
enum class EHandOver { Here, ByAnotherThread, ByAnotherThreadWhileThisRests };
Q_DECLARE_METATYPE(EHandOver)

namespace {

// Notes on which thread it goes, and how many times.
struct CNotedRelease
{
    std::atomic<int> *m_Times = nullptr;
    std::atomic<QThread *> *m_Thread = nullptr;

    ~CNotedRelease()
    {
        // The count last: a test that has seen it ends, and its noted values go
        // with its stack.
        *m_Thread = QThread::currentThread();
        ++*m_Times;
    }
};

// A value of one noted release, telling how often and where it was freed.
std::vector<std::unique_ptr<CNotedRelease>> NotedValue(std::atomic<int> &times, std::atomic<QThread *> &thread)
{
    std::vector<std::unique_ptr<CNotedRelease>> value;
    value.push_back(std::make_unique<CNotedRelease>());
    value.back()->m_Times = &times;
    value.back()->m_Thread = &thread;
    return value;
}

#if defined(__GLIBC__)
// How many freed blocks wait on the unsorted list of this thread's arena, the
// main one: glibc's report of its arenas names them first. Written into a
// buffer made beforehand, so that the count asks the arena for nothing.
class CUnsortedCount
{
public:
    CUnsortedCount()
        : m_File(fmemopen(m_Text, sizeof m_Text - 1, "w"))
    {
    }
    ~CUnsortedCount() { std::fclose(m_File); }

    long Now()
    {
        std::rewind(m_File);
        malloc_info(0, m_File);
        std::fflush(m_File);
        const char *heapEnd = std::strstr(m_Text, "</heap>");
        const char *unsorted = std::strstr(m_Text, "<unsorted ");
        if (!unsorted || (heapEnd && unsorted > heapEnd))
            return 0;
        const char *count = std::strstr(unsorted, "count=\"");
        return count ? std::atol(count + 7) : -1;
    }

private:
    char m_Text[1 << 16] = {};
    FILE *m_File = nullptr;
};
#endif

// The processor time this thread has had.
qint64 ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Gives the program's pool `threads` threads for a test, as a smaller machine
// has, and its own count back after.
class CPoolThreadsScope
{
public:
    explicit CPoolThreadsScope(int threads)
        : m_Threads(Pool().maxThreadCount())
    {
        Pool().setMaxThreadCount(threads);
    }
    ~CPoolThreadsScope() { Pool().setMaxThreadCount(m_Threads); }
    CPoolThreadsScope(const CPoolThreadsScope &) = delete;
    CPoolThreadsScope &operator=(const CPoolThreadsScope &) = delete;

    static QThreadPool &Pool() { return *QThreadPool::globalInstance(); }

private:
    const int m_Threads;
};

// A window shown on the screen for a test, which the freeing waits for.
class CShownWindow
{
public:
    CShownWindow()
    {
        // Watched from before the window shows, as the program's first release is.
        CCmnEventLoopWaits::Instance().Watch();
        m_Window.resize(100, 100);
        m_Window.show();
    }
    // Whether it is shown within a while; the platform tells so through the events.
    bool Shown()
    {
        return QTest::qWaitFor([this] { return CCmnEventLoopWaits::Instance().WindowsShown(); }, 5000);
    }

private:
    QWindow m_Window;
};

// Works as a window that has just taken a new document: it lays out, builds
// and paints in turns of a few milliseconds, waiting for events between them,
// for `ms` milliseconds. After each turn `turned` is told how long the turns
// have gone on, the last time with `ms` or more, before the thread waits again.
// Returns how much of that time the thread had its processor, in percent.
qint64 WorkInTurns(qint64 ms, const std::function<void(qint64)> &turned)
{
    QElapsedTimer clock;
    clock.start();
    const qint64 cpuBefore = ThreadCpuMs();
    QEventLoop loop;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, &loop, [&] {
        QElapsedTimer work;
        work.start();
        while (work.elapsed() < 4) {
        }
        const qint64 elapsed = clock.elapsed();
        turned(elapsed);
        if (elapsed >= ms) {
            turn.stop();
            loop.quit();
        }
    });
    turn.start();
    loop.exec();
    return (ThreadCpuMs() - cpuBefore) * 100 / std::max<qint64>(1, clock.elapsed());
}

} // namespace

void TestCmnBackgroundRelease::letsGoOnceWhereItsSizeSays_data()
{
    // By its allocations, or by its bytes for a value of a few large blocks.
    QTest::addColumn<bool>("large");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<bool>("elsewhere");
    QTest::newRow("none") << false << qsizetype(0) << false;
    QTest::newRow("one fewer than the fewest") << false << CCmnBackgroundRelease::kFewestParts - 1 << false;
    QTest::newRow("the fewest") << false << CCmnBackgroundRelease::kFewestParts << true;
    QTest::newRow("a million") << false << qsizetype(1000000) << true;
    QTest::newRow("large: a byte fewer than the fewest") << true << CCmnBackgroundRelease::kFewestBytes - 1 << false;
    QTest::newRow("large: the fewest bytes") << true << CCmnBackgroundRelease::kFewestBytes << true;
}

void TestCmnBackgroundRelease::letsGoOnceWhereItsSizeSays()
{
    QFETCH(bool, large);
    QFETCH(qsizetype, size);
    QFETCH(bool, elsewhere);

    std::atomic<int> times = 0;
    std::atomic<QThread *> thread = nullptr;
    std::vector<std::unique_ptr<CNotedRelease>> value = NotedValue(times, thread);
    if (large)
        CCmnBackgroundRelease::ReleaseLarge(std::move(value), size);
    else
        CCmnBackgroundRelease::Release(std::move(value), size);
    QVERIFY(value.empty());
    if (!elsewhere)
        QCOMPARE(times.load(), 1);
    QVERIFY(CCmnBackgroundRelease::WaitForFreeing(30000));
    QCOMPARE(times.load(), 1);
    QCOMPARE(thread.load() != QThread::currentThread(), elsewhere);
}

void TestCmnBackgroundRelease::freesAtOnceWithNoWindowShown_data()
{
    QTest::addColumn<EHandOver>("handOver");
    // As a document closed with no window on the screen lets go of its register.
    QTest::newRow("handed over here") << EHandOver::Here;
    // As an import's worker hands over its rows as it ends.
    QTest::newRow("handed over by another thread") << EHandOver::ByAnotherThread;
}

void TestCmnBackgroundRelease::freesAtOnceWithNoWindowShown()
{
    QFETCH(EHandOver, handOver);
    // Watched, as where a window was shown and has gone: nothing waits for a paint.
    QVERIFY(CCmnEventLoopWaits::Instance().Watch());
    QVERIFY(!CCmnEventLoopWaits::Instance().WindowsShown());
    std::atomic<int> times = 0;
    std::atomic<QThread *> thread = nullptr;
    if (handOver == EHandOver::Here) {
        CCmnBackgroundRelease::Release(NotedValue(times, thread), CCmnBackgroundRelease::kFewestParts);
    } else {
        std::thread([&] {
            CCmnBackgroundRelease::Release(NotedValue(times, thread), CCmnBackgroundRelease::kFewestParts);
        }).join();
    }
    // This thread never waits for events meanwhile, as an import's next steps
    // do not: the value is freed all the same, long before the second a shown
    // window would make it wait.
    QElapsedTimer busy;
    busy.start();
    while (times.load() == 0 && busy.elapsed() < 30000) {
    }
    QCOMPARE(times.load(), 1);
    QCOMPARE_LT(busy.elapsed(), 500);
    QVERIFY(thread.load() != QThread::currentThread());
}

void TestCmnBackgroundRelease::givesFreedMemoryBack()
{
#if !defined(__GLIBC__) || defined(ORV_ADDRESS_SANITIZER) || defined(ORV_THREAD_SANITIZER)
    QSKIP("What the allocator keeps is glibc's");
#else
    // Records of a large document with a few kept among them, as a window's own
    // blocks are: the heap cannot shrink from its end, and its free pages in
    // between stay the process's unless they are given back. The runs between
    // the kept blocks are long, as a document's records lie together: a trim
    // asks the system for each run apart.
    constexpr int kBlocks = 400000;
    constexpr int kKeptEvery = 1024;
    constexpr qint64 kBlockBytes = 256;
    std::vector<std::unique_ptr<char[]>> kept;
    std::vector<std::unique_ptr<char[]>> freed;
    kept.reserve(kBlocks / kKeptEvery + 1);
    freed.reserve(kBlocks);
    for (int n = 0; n < kBlocks; ++n) {
        auto &block = n % kKeptEvery == 0 ? kept.emplace_back(new char[kBlockBytes])
                                          : freed.emplace_back(new char[kBlockBytes]);
        std::memset(block.get(), 1, kBlockBytes);
    }
    const qint64 before = OrvProcess::ResidentBytesAsIs();
    CCmnBackgroundRelease::Release(std::move(freed), qsizetype(kBlocks));
    QVERIFY(CCmnBackgroundRelease::WaitForFreeing(30000));
    // Most of the freed blocks' pages go back, the trim a moment after the freeing.
    constexpr qint64 kFreedBytes = (kBlocks - kBlocks / kKeptEvery) * kBlockBytes;
    QTRY_VERIFY2_WITH_TIMEOUT(before - OrvProcess::ResidentBytesAsIs() > kFreedBytes / 2,
                              qPrintable(QStringLiteral("%1 MB of %2 MB freed went back to the system")
                                             .arg((before - OrvProcess::ResidentBytesAsIs()) >> 20)
                                             .arg(kFreedBytes >> 20)),
                              10000);
#endif
}

void TestCmnBackgroundRelease::freedSmallBlocksAreMergedAtOnce()
{
#if !defined(__GLIBC__)
    QSKIP("The allocator's lists are glibc's");
#else
    // Small blocks of every size of the allocator's fast lists, made on this
    // thread as a register's records are; once they are freed, the value notes
    // how many freed blocks wait unmerged.
    // The count is atomic as the other tests' notes are.
    struct CBlocks
    {
        std::vector<std::unique_ptr<char[]>> m_Blocks;
        std::atomic<size_t> *m_Unmerged = nullptr;

        explicit CBlocks(std::atomic<size_t> *unmerged)
            : m_Unmerged(unmerged)
        {
        }
        CBlocks(CBlocks &&other) noexcept
            : m_Blocks(std::move(other.m_Blocks))
            , m_Unmerged(std::exchange(other.m_Unmerged, nullptr))
        {
        }
        ~CBlocks()
        {
            if (!m_Unmerged)
                return;
            m_Blocks.clear();
            *m_Unmerged = mallinfo2().smblks;
        }
    };
    std::atomic<size_t> unmerged = ~size_t(0);
    CBlocks value(&unmerged);
    for (int n = 0; n < 100000; ++n)
        value.m_Blocks.emplace_back(new char[size_t(8 + n % 13 * 8)]);
    CCmnBackgroundRelease::Release(std::move(value), qsizetype(100000));
    QVERIFY(CCmnBackgroundRelease::WaitForFreeing(30000));
    QCOMPARE(unmerged.load(), size_t(0));
#endif
}

void TestCmnBackgroundRelease::freedBlocksAreSortedApart()
{
#if !defined(__GLIBC__) || defined(ORV_ADDRESS_SANITIZER) || defined(ORV_THREAD_SANITIZER)
    QSKIP("The arenas are glibc's own");
#else
    // The freeing sorts only where a window is shown: with none, no paint waits
    // for the sorting.
    CShownWindow window;
    QVERIFY(window.Shown());
    // Every other block stays, so that the freed ones cannot merge: each waits
    // apart on the list, as a register's records do among the window's blocks.
    constexpr int kBlocks = 100000;
    std::vector<std::unique_ptr<char[]>> kept;
    std::vector<std::unique_ptr<char[]>> freed;
    kept.reserve(kBlocks);
    freed.reserve(kBlocks);
    for (int n = 0; n < kBlocks; ++n) {
        freed.emplace_back(new char[size_t(24 + n % 40 * 24)]);
        kept.emplace_back(new char[16]);
    }
    CUnsortedCount unsorted;
    CCmnBackgroundRelease::Release(std::move(freed), qsizetype(kBlocks));
    QVERIFY(CCmnBackgroundRelease::WaitForFreeing(30000));
    QCOMPARE_LT(unsorted.Now(), long(kBlocks / 100));
#endif
}

void TestCmnBackgroundRelease::freesOnceThisThreadWaitsForEvents()
{
    CShownWindow window;
    QVERIFY(window.Shown());
    std::atomic<int> times = 0;
    std::atomic<QThread *> thread = nullptr;
    std::vector<std::unique_ptr<CNotedRelease>> value = NotedValue(times, thread);
    CCmnBackgroundRelease::Release(std::move(value), CCmnBackgroundRelease::kFewestParts);
    // Busy with what replaced the value, as a window laying it out: nothing is freed meanwhile.
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < 100) {
    }
    QCOMPARE(times.load(), 0);
    // Waiting for events in its loop, the thread lets the freeing start, long
    // before the half second it waits at most for a thread that never waits.
    QElapsedTimer idle;
    idle.start();
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (times.load() == 1 || idle.elapsed() > 30000)
            loop.quit();
    });
    look.start(5);
    loop.exec();
    QCOMPARE(times.load(), 1);
    QCOMPARE_LT(idle.elapsed(), 250);
}

void TestCmnBackgroundRelease::waitsWhileThisThreadWorksBetweenItsWaits_data()
{
    QTest::addColumn<EHandOver>("handOver");
    // Values handed over here before the one judged, which any rest may free.
    QTest::addColumn<int>("earlierValues");
    QTest::newRow("handed over here") << EHandOver::Here << 0;
    // As an import's worker hands over its rows as it ends.
    QTest::newRow("handed over by another thread") << EHandOver::ByAnotherThread << 0;
    // The worker's hand-over comes while this thread waits for its word that
    // the import has ended: that wait tells nothing of the layout to come, also
    // where the value waits together with an earlier one.
    QTest::newRow("handed over by another thread while this one rests, after one here")
        << EHandOver::ByAnotherThreadWhileThisRests << 1;
}

void TestCmnBackgroundRelease::waitsWhileThisThreadWorksBetweenItsWaits()
{
    QFETCH(EHandOver, handOver);
    QFETCH(int, earlierValues);
    std::atomic<int> times = 0;
    std::atomic<int> earlierTimes = 0;
    std::atomic<QThread *> thread = nullptr;
    CShownWindow window;
    QVERIFY(window.Shown());
    switch (handOver) {
    case EHandOver::Here:
        CCmnBackgroundRelease::Release(NotedValue(times, thread), CCmnBackgroundRelease::kFewestParts);
        break;
    case EHandOver::ByAnotherThread:
        QVERIFY(CCmnEventLoopWaits::Instance().Watch());
        std::thread([&] {
            CCmnBackgroundRelease::Release(NotedValue(times, thread), CCmnBackgroundRelease::kFewestParts);
        }).join();
        break;
    case EHandOver::ByAnotherThreadWhileThisRests: {
        CCmnBackgroundRelease::Release(NotedValue(earlierTimes, thread), CCmnBackgroundRelease::kFewestParts);
        // Handed over once this thread has begun its rest, whenever it gets there.
        const quint64 waitsBeforeRest = CCmnEventLoopWaits::Instance().Waits();
        std::thread worker([&] {
            while (CCmnEventLoopWaits::Instance().Waits() == waitsBeforeRest)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            CCmnBackgroundRelease::Release(NotedValue(times, thread), CCmnBackgroundRelease::kFewestParts);
        });
        QEventLoop rest;
        QTimer::singleShot(100, &rest, &QEventLoop::quit);
        rest.exec();
        worker.join();
        break;
    }
    }
    int freedWhileWorking = -1;
    const qint64 workedPercent = WorkInTurns(300, [&](qint64 elapsed) {
        if (elapsed >= 300)
            freedWhileWorking = times.load();
    });
    // Once it rests, the freeing starts.
    QTRY_COMPARE_WITH_TIMEOUT(times.load(), 1, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(earlierTimes.load(), earlierValues, 30000);
    // A thread that loses its processor between the dispatcher's word that it
    // waits and the event that ends the wait looks as if it waited: on a
    // machine that took the processor from it, the turns prove nothing.
    if (workedPercent < 90)
        QSKIP("The machine took the processor from this thread while it worked in turns");
    QCOMPARE(freedWhileWorking, 0);
}

void TestCmnBackgroundRelease::leavesThePoolFreeWhileValuesWait()
{
    // A large import hands several values over at once, on a machine of one
    // core, whose pool has one thread: the window's painter spreads its large
    // fills over it, and the settings' writes share it. While the values wait
    // for this thread to settle, a task of the pool runs at once.
    const CPoolThreadsScope poolThreads(1);
    QThreadPool *pool = &CPoolThreadsScope::Pool();
    CShownWindow window;
    QVERIFY(window.Shown());
    constexpr int kValues = 6;
    std::atomic<int> times = 0;
    std::atomic<QThread *> thread = nullptr;
    const auto handOver = [&times, &thread](int values) {
        for (int n = 0; n < values; ++n)
            CCmnBackgroundRelease::Release(NotedValue(times, thread), CCmnBackgroundRelease::kFewestParts);
    };
    handOver(kValues / 2);
    // Once the values wait, more come, and then a task that must run while this
    // thread still works, well before the second they may wait.
    constexpr qint64 kStartAt = 100;
    constexpr qint64 kWorkFor = 900;
    constexpr qint64 kMostTaskWaitMs = 400;
    using Clock = std::chrono::steady_clock;
    // Made before the program runs: the pool hands its tasks over under the
    // toolkit's locks, which a thread checker cannot see into, and would take
    // the task's note for racing one made here.
    static std::atomic<qint64> taskWaitedMs;
    taskWaitedMs = -1;
    int freedWhileWorking = -1;
    const qint64 workedPercent = WorkInTurns(kWorkFor, [&](qint64 elapsed) {
        if (elapsed >= kStartAt && taskWaitedMs.load() == -1) {
            handOver(kValues - kValues / 2);
            taskWaitedMs = -2;
            pool->start([started = Clock::now()] {
                taskWaitedMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
            });
        }
        if (elapsed >= kWorkFor)
            freedWhileWorking = times.load();
    });
    // Once it rests, each value is freed, once.
    QTRY_COMPARE_WITH_TIMEOUT(times.load(), kValues, 30000);
    QVERIFY(pool->waitForDone(30000));
    QCOMPARE(times.load(), kValues);
    // Judged by the pool's clock, not by the turns: a machine that takes the
    // processor from this thread delays its turns, not the task.
    QVERIFY2(taskWaitedMs.load() < kMostTaskWaitMs,
             qPrintable(QStringLiteral("The task waited %1 ms for a thread of the pool").arg(taskWaitedMs.load())));
    if (workedPercent < 90)
        QSKIP("The machine took the processor from this thread while it worked in turns");
    QCOMPARE(freedWhileWorking, 0);
}

void TestCmnBackgroundRelease::waitsNoLongerThanItsSecondWithLaterValues()
{
    // For a thread that never settles (an import between its steps) a value
    // waits a second at most, also where another is handed over while it waits.
    CShownWindow window;
    QVERIFY(window.Shown());
    std::atomic<int> times = 0;
    std::atomic<QThread *> thread = nullptr;
    CCmnBackgroundRelease::Release(NotedValue(times, thread), CCmnBackgroundRelease::kFewestParts);
    constexpr qint64 kLaterValueAt = 900;
    constexpr qint64 kJudgedAt = 1750; // the first value's second and a margin, well before the later one's
    bool handedOverLater = false;
    int freedByTheJudging = -1;
    WorkInTurns(kJudgedAt, [&](qint64 elapsed) {
        if (elapsed >= kLaterValueAt && !std::exchange(handedOverLater, true))
            CCmnBackgroundRelease::Release(NotedValue(times, thread), CCmnBackgroundRelease::kFewestParts);
        if (elapsed >= kJudgedAt)
            freedByTheJudging = times.load();
    });
    QVERIFY(CCmnBackgroundRelease::WaitForFreeing(30000));
    QCOMPARE(times.load(), 2);
    QCOMPARE_GE(freedByTheJudging, 1);
}

void TestCmnBackgroundRelease::letsGoOnceOfEachHandedOverTogether()
{
    // The import's worker and the windows' thread hand values over at the same
    // moments: each value is let go of once, whichever thread handed it over.
    constexpr int kThreads = 4;
    constexpr int kValuesEach = 50;
    std::atomic<int> times = 0;
    std::atomic<QThread *> thread = nullptr;
    std::vector<std::thread> handing;
    for (int n = 0; n < kThreads; ++n) {
        handing.emplace_back([&] {
            for (int value = 0; value < kValuesEach; ++value)
                CCmnBackgroundRelease::Release(NotedValue(times, thread), CCmnBackgroundRelease::kFewestParts);
        });
    }
    for (std::thread &each : handing)
        each.join();
    QVERIFY(CCmnBackgroundRelease::WaitForFreeing(30000));
    QCOMPARE(times.load(), kThreads * kValuesEach);
}

QTEST_MAIN(TestCmnBackgroundRelease)
#include "tst_cmnbackgroundrelease.moc"
