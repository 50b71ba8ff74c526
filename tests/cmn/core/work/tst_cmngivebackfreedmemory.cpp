#include "cmngivebackfreedmemory.h"
#include "cmnsanitizerbuild.h"

#include <QTest>

#include <barrier>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#if defined(__GLIBC__) && !defined(ORV_ADDRESS_SANITIZER) && !defined(ORV_THREAD_SANITIZER)
#include <malloc.h>

#include <cstdio>
#define ORV_GLIBC_HEAP 1
#endif

class TestCmnGiveBackFreedMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void manyThreadsShareFewArenas();
    void givesBackOncePastItsBound();
};

void TestCmnGiveBackFreedMemory::initTestCase()
{
    // As main does, before any thread.
    CmnKeepAllocatorArenasFew();
}

#if defined(ORV_GLIBC_HEAP)
namespace {

int ArenasInUse()
{
    char *text = nullptr;
    size_t size = 0;
    FILE *stream = open_memstream(&text, &size);
    malloc_info(0, stream);
    std::fclose(stream);
    int arenas = 0;
    for (const char *at = text; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at)
        ++arenas;
    std::free(text);
    return arenas;
}

} // namespace
#endif

// glibc gives each new thread an arena of its own until eight a core: sixteen
// threads allocating at once would leave sixteen arenas holding their freed pages.
void TestCmnGiveBackFreedMemory::manyThreadsShareFewArenas()
{
#if defined(ORV_GLIBC_HEAP)
    constexpr int kThreads = 16;
    std::barrier allAllocating(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&allAllocating] {
            std::vector<void *> blocks;
            for (int block = 0; block < 1000; ++block)
                blocks.push_back(std::malloc(64 + block % 200));
            allAllocating.arrive_and_wait();
            for (void *block : blocks)
                std::free(block);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QVERIFY2(ArenasInUse() <= kCmnAllocatorArenas, qPrintable(QString::number(ArenasInUse())));
#else
    QSKIP("Only glibc's allocator, outside the sanitizers, is bounded here.");
#endif
}

// Memory freed since the last giving back is kept below the bound, for the
// next document to reuse without faulting it in again, and given back past it.
void TestCmnGiveBackFreedMemory::givesBackOncePastItsBound()
{
#if defined(ORV_GLIBC_HEAP)
    constexpr qint64 kFreedBytes = qint64(48) << 20;
    constexpr size_t kBlockBytes = 4000;
    CmnGiveBackFreedMemory();
    // One block of every 256 kept between the freed ones, as a window's own
    // blocks lie among a document's: the heap cannot shrink from its end on its own.
    std::vector<void *> blocks;
    std::vector<void *> kept;
    blocks.reserve(size_t(kFreedBytes) / kBlockBytes);
    for (qint64 n = 0; n < kFreedBytes / qint64(kBlockBytes); ++n) {
        void *block = std::malloc(kBlockBytes);
        std::memset(block, 1, kBlockBytes);
        (n % 256 == 255 ? kept : blocks).push_back(block);
    }
    for (void *block : blocks)
        std::free(block);
    const qint64 held = CmnAnonymousResidentBytes();
    QVERIFY(!CmnGiveBackFreedMemoryBeyond(kFreedBytes * 4));
    QCOMPARE_GT(CmnAnonymousResidentBytes(), held - kFreedBytes / 2);
    QVERIFY(CmnGiveBackFreedMemoryBeyond(kFreedBytes / 2));
    QCOMPARE_LT(CmnAnonymousResidentBytes(), held - kFreedBytes / 2);
    // Just given back, it has nothing more to give.
    QVERIFY(!CmnGiveBackFreedMemoryBeyond(kFreedBytes / 2));
    for (void *block : kept)
        std::free(block);
#else
    QSKIP("Only glibc's allocator, outside the sanitizers, is trimmed here.");
#endif
}

QTEST_GUILESS_MAIN(TestCmnGiveBackFreedMemory)
#include "tst_cmngivebackfreedmemory.moc"
