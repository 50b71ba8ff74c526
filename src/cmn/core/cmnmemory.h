#pragma once

#include <QtGlobal>

// Fills `length` bytes from `address` with zeros; nothing for a null address or a
// length of 0 or below.
void CmnZeroMemory(void *address, qsizetype length);

// Asks the system to back the whole 2 MiB pages inside a large buffer not yet
// written with huge pages. A large register's first read pays mostly for touching
// fresh memory, one fault per 4 KiB page; a huge page is one fault for 512 of
// them. Only advice: where the system has no such pages, or the buffer holds no
// whole one, nothing changes.
void CmnAdviseHugePages(const void *data, qsizetype bytes);
