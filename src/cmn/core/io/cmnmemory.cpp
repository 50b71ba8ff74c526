/*
 * Zeros memory with std::memset, skipping null addresses and lengths of 0 or below.
 */
#include "cmnmemory.h"

#include <cstring>

void CmnZeroMemory(void *address, qsizetype length)
{
    if (address && length > 0)
        std::memset(address, 0, size_t(length));
}
