/*
 * Trims glibc's heaps and reads the process's anonymous resident memory from /proc/self/statm.
 * Each trim records the level it leaves behind, and CmnGiveBackFreedMemoryBeyond measures growth
 * from that level. Off glibc, or in sanitizer builds, these functions do nothing or return -1 or
 * false.
 */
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
    // statm counts pages, so resident minus shared pages times the page size gives bytes; e.g.
    // (30000 - 5000) pages of 4096 bytes is 102400000.
    return read == 3 ? (resident - shared) * qint64(sysconf(_SC_PAGESIZE)) : -1;
#else
    return -1;
#endif
}

void CmnGiveBackFreedMemory()
{
#if defined(ORV_TRIMS_HEAP)
    malloc_trim(0);
    // Read after the trim, so the baseline is what the trim left.
    g_HeldAfterGivingBack = CmnAnonymousResidentBytes();
#endif
}

bool CmnGiveBackFreedMemoryBeyond(qint64 bytes)
{
#if defined(ORV_TRIMS_HEAP)
    const qint64 held = CmnAnonymousResidentBytes();
    // A count that cannot be read (-1) still trims. Before any trim the baseline is 0, so growth
    // is everything held.
    if (held >= 0 && held - g_HeldAfterGivingBack < bytes)
        return false;
    CmnGiveBackFreedMemory();
    return true;
#else
    Q_UNUSED(bytes);
    return false;
#endif
}

void CmnKeepAllocatorArenasFew()
{
#if defined(ORV_TRIMS_HEAP)
    mallopt(M_ARENA_MAX, kCmnAllocatorArenas);
#endif
}
