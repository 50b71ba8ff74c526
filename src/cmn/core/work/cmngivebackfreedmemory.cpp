#include "cmngivebackfreedmemory.h"

#include "cmnsanitizerbuild.h"

#if defined(__GLIBC__) && !defined(ORV_ADDRESS_SANITIZER) && !defined(ORV_THREAD_SANITIZER)
#include <malloc.h>
#define ORV_TRIMS_HEAP 1
#endif

void CmnGiveBackFreedMemory()
{
#if defined(ORV_TRIMS_HEAP)
    malloc_trim(0);
#endif
}

void CmnKeepAllocatorArenasFew()
{
#if defined(ORV_TRIMS_HEAP)
    mallopt(M_ARENA_MAX, kCmnAllocatorArenas);
#endif
}
