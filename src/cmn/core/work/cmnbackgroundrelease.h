#pragma once

#include <QtGlobal>

#include <functional>
#include <type_traits>
#include <utility>

// Lets go of large values on a thread of its own: freeing a million records,
// list entries or keys holds a thread for a second, which the windows' thread
// must not spend. What is handed over must be the caller's alone from then on:
// nothing may reach it again. While a window is shown, the freeing waits until
// the windows' thread settles, a second at most; with none shown it starts at
// once. The values are freed one after another, oldest first, and once a large
// freeing leaves nothing waiting with no window shown, the allocator gives its
// free memory back to the system (with one shown, its walk of the arenas would
// hold the window's next request). Before the program ends, what still waits is freed. While the
// thread frees, the allocator merges each freed block with its free neighbours
// at once: by default it keeps small blocks on lists that the next thread to
// ask for a large block merges all at once, and after a million records that
// would be the window's next paint, for a quarter of a second and more. The
// merged blocks wait on the arena's unsorted list, which the next request it
// cannot serve from its caches sorts: the freeing thread sorts them too, so
// that the caller's next paint does not.
class CCmnBackgroundRelease
{
public:
    // Values of fewer parts than this are let go of at once: a thread costs more.
    static constexpr qsizetype kFewestParts = 20000;

    // Takes the value over and lets go of it on the freeing thread; `parts` is about how
    // many allocations it holds, and a small value is let go of here at once.
    template <typename T>
    static void Release(T &&value, qsizetype parts)
    {
        static_assert(!std::is_lvalue_reference_v<T>, "hand the value over with std::move");
        std::decay_t<T> taken(std::move(value));
        if (parts < kFewestParts)
            return;
        auto *held = new std::decay_t<T>(std::move(taken));
        Run([held] { delete held; }, parts);
    }

    // Values of fewer bytes than this, held in a few large blocks, are let go
    // of at once: unmapping costs by the page.
    static constexpr qsizetype kFewestBytes = qsizetype(1) << 22;

    // As Release, for a value held in a few large blocks (mapped apart from the
    // allocator's arenas) of about `bytes` bytes in all.
    template <typename T>
    static void ReleaseLarge(T &&value, qsizetype bytes)
    {
        static_assert(!std::is_lvalue_reference_v<T>, "hand the value over with std::move");
        std::decay_t<T> taken(std::move(value));
        if (bytes < kFewestBytes)
            return;
        auto *held = new std::decay_t<T>(std::move(taken));
        Run([held] { delete held; }, 0);
    }

    // Waits up to `ms` milliseconds until every value handed over is freed;
    // whether they are.
    static bool WaitForFreeing(int ms);

private:
    // The work runs once, on the freeing thread; `parts` as for Release.
    static void Run(std::function<void()> work, qsizetype parts);
};
