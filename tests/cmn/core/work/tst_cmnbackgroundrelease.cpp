#include "cmnbackgroundrelease.h"

#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// A large value handed over is let go of on another thread, once; a small one
// here, at once; and the caller keeps nothing of either. Small blocks that
// another thread frees leave no unmerged blocks for this thread's next large
// request to merge.
class TestCmnBackgroundRelease : public QObject
{
    Q_OBJECT
private slots:
    void letsGoOnceWhereItsSizeSays_data();
    void letsGoOnceWhereItsSizeSays();
    void freedSmallBlocksAreMergedAtOnce();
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

void TestCmnBackgroundRelease::freedSmallBlocksAreMergedAtOnce()
{
#if !defined(__GLIBC__)
    QSKIP("The allocator's lists are glibc's");
#else
    // Small blocks of every size of the allocator's fast lists, made on this
    // thread as a register's records are; once they are freed, the value notes
    // how many freed blocks wait unmerged.
    struct CBlocks
    {
        std::vector<std::unique_ptr<char[]>> m_Blocks;
        size_t *m_Unmerged = nullptr;

        explicit CBlocks(size_t *unmerged) : m_Unmerged(unmerged) {}
        CBlocks(CBlocks &&other) noexcept
            : m_Blocks(std::move(other.m_Blocks)), m_Unmerged(std::exchange(other.m_Unmerged, nullptr))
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
    size_t unmerged = ~size_t(0);
    CBlocks value(&unmerged);
    for (int n = 0; n < 100000; ++n)
        value.m_Blocks.emplace_back(new char[size_t(8 + n % 13 * 8)]);
    CCmnBackgroundRelease::Release(std::move(value), qsizetype(100000));
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    QCOMPARE(unmerged, size_t(0));
#endif
}

QTEST_GUILESS_MAIN(TestCmnBackgroundRelease)
#include "tst_cmnbackgroundrelease.moc"
