#pragma once

// Gives the memory the allocator holds free back to the system. glibc keeps the
// pages of freed blocks inside its heaps: after a document of a million records
// is let go of, the process would keep hundreds of megabytes that nothing uses,
// and each new document would add to them. Elsewhere the allocator gives back
// on its own, and this does nothing. It walks every arena under its lock: call
// it after a large freeing, away from the windows' thread.
void CmnGiveBackFreedMemory();
