#include "cmngivebackfreedmemory.h"

#include "cmnsanitizerbuild.h"

#include <atomic>
#include <cstdio>

#if defined(__GLIBC__) && !defined(ORV_ADDRESS_SANITIZER) && !defined(ORV_THREAD_SANITIZER)
#include <malloc.h>
#include <unistd.h>
#define ORV_TRIMS_HEAP 1
#endif

namespace {

// The anonymous memory the process held just after it last gave back; 0 before.
std::atomic<qint64> g_HeldAfterGivingBack{0};

#if defined(ORV_TRIMS_HEAP)
// Blocks below glibc's largest mapping threshold come from the heaps, as its
// moving threshold has them after the first large block freed.
constexpr int kMappedFromBytes = 32 << 20;
// Free memory a heap keeps at its end when it shrinks, and to which it grows
// beyond a request: a heap of the worker arena is not unmapped while its
// neighbour has less room than this, and grows in fewer steps.
constexpr int kHeapEndPad = 16 << 20;
// A heap's free end is given back past this while no large document is let
// go of: an import of genea140 (41,523 animals) and its close free some 30 MB.
constexpr int kKeptHeapEnd = 128 << 20;
// glibc's own default, while a large document is freed.
constexpr int kShrinkingHeapEnd = 128 << 10;
#endif

// Whether CmnSetUpAllocator() fixed the thresholds: elsewhere glibc's moving
// ones are left alone.
std::atomic<bool> g_ThresholdsFixed{false};

} // namespace

qint64 CmnAnonymousResidentBytes()
{
#if defined(ORV_TRIMS_HEAP)
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    long long size = 0;
    long long resident = 0;
    long long shared = 0;
    const int read = std::fscanf(statm, "%lld %lld %lld", &size, &resident, &shared);
    std::fclose(statm);
    return read == 3 ? (resident - shared) * qint64(sysconf(_SC_PAGESIZE)) : -1;
#else
    return -1;
#endif
}

void CmnGiveBackFreedMemory()
{
#if defined(ORV_TRIMS_HEAP)
    malloc_trim(0);
    g_HeldAfterGivingBack = CmnAnonymousResidentBytes();
#endif
}

bool CmnGiveBackFreedMemoryBeyond(qint64 bytes)
{
#if defined(ORV_TRIMS_HEAP)
    const qint64 held = CmnAnonymousResidentBytes();
    if (held >= 0 && held - g_HeldAfterGivingBack < bytes)
        return false;
    CmnGiveBackFreedMemory();
    return true;
#else
    Q_UNUSED(bytes);
    return false;
#endif
}

void CmnSetUpAllocator()
{
    CmnKeepAllocatorArenasFew();
#if defined(ORV_TRIMS_HEAP)
    mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
    mallopt(M_TOP_PAD, kHeapEndPad);
    mallopt(M_TRIM_THRESHOLD, kKeptHeapEnd);
    g_ThresholdsFixed = true;
#endif
}

void CmnLetHeapsShrink(bool shrink)
{
#if defined(ORV_TRIMS_HEAP)
    if (g_ThresholdsFixed)
        mallopt(M_TRIM_THRESHOLD, shrink ? kShrinkingHeapEnd : kKeptHeapEnd);
#else
    Q_UNUSED(shrink);
#endif
}

void CmnKeepAllocatorArenasFew()
{
#if defined(ORV_TRIMS_HEAP)
    mallopt(M_ARENA_MAX, kCmnAllocatorArenas);
#endif
}
