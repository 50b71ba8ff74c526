#include "cmnmemory.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include <cstdint>
#include <cstring>

void CmnZeroMemory(void *address, qsizetype length)
{
    if (address && length > 0)
        std::memset(address, 0, size_t(length));
}

void CmnAdviseHugePages(const void *data, qsizetype bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    if (!data || bytes < qsizetype(kHugePage))
        return;
    const auto first = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t start = (first + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (first + std::uintptr_t(bytes)) & ~(kHugePage - 1);
    // Whole pages inside the buffer only, so that no neighbour's memory is
    // concerned; a refusal (no huge pages here) leaves the buffer as it was.
    if (end > start)
        (void)madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}
