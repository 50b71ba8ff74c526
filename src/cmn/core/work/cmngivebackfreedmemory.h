#pragma once

// Gives the memory the allocator holds free back to the system. glibc keeps the
// pages of freed blocks inside its heaps: after a document of a million records
// is let go of, the process would keep hundreds of megabytes that nothing uses,
// and each new document would add to them. Elsewhere the allocator gives back
// on its own, and this does nothing. It walks every arena under its lock: call
// it after a large freeing, away from the windows' thread.
void CmnGiveBackFreedMemory();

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
