#pragma once

#include <QtGlobal>

// Gives the memory the allocator holds free back to the system. glibc keeps the
// pages of freed blocks inside its heaps: after a document of a million records
// is let go of, the process would keep hundreds of megabytes that nothing uses,
// and each new document would add to them. Elsewhere the allocator gives back
// on its own, and this does nothing. It walks every arena under its lock: call
// it after a large freeing, away from the windows' thread.
void CmnGiveBackFreedMemory();

// As CmnGiveBackFreedMemory, where the process's anonymous resident memory has
// grown by at least `bytes` since it last gave back: what stays below is what
// the next document of that size reuses, which a trim would make it fault in
// again page by page. Whether it gave back.
bool CmnGiveBackFreedMemoryBeyond(qint64 bytes);

// The process's resident memory that no file backs (its heaps and stacks) as the
// system counts it, what the allocator keeps free included; -1 where it cannot tell.
qint64 CmnAnonymousResidentBytes();

// Keeps the allocator to few arenas. glibc gives a thread that finds every arena
// busy a new one, up to eight a core, and each arena keeps the pages of the
// blocks freed in it. Documents are read, imported and freed on worker and pool
// threads, a different one each time, so their memory would spread over ever
// more arenas that a process showing a window cannot trim (the trim would hold
// the windows' arena). Call it first in main, before any thread starts.
void CmnKeepAllocatorArenasFew();

// The most arenas the allocator keeps after CmnKeepAllocatorArenasFew(): one for
// the windows' thread, one shared by the workers.
constexpr int kCmnAllocatorArenas = 2;
