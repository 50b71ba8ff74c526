#pragma once

#include <QtGlobal>

#include <functional>
#include <type_traits>
#include <utility>

// Lets go of large values on a thread of the toolkit's pool: freeing a million
// records, list entries or keys holds a thread for a second, which the windows'
// thread must not spend. What is handed over must be the caller's alone from
// then on: nothing may reach it again. While the windows' thread is watched,
// the freeing waits until it settles; one task of the pool waits on behalf of
// all the values handed over, so that the pool's other threads stay free for
// other work, and then a task for each value frees it. The pool waits for its
// work before the program ends, so nothing is left unfreed. While the pool
// frees, the allocator merges each freed block with its free neighbours at
// once, on the pool's thread: by default it keeps small blocks on lists that
// the next thread to ask for a large block merges all at once, and after a
// million records that would be the window's next paint, for a quarter of a
// second and more. The merged blocks wait on the arena's unsorted list, which
// the next request it cannot serve from its caches sorts: the pool sorts them
// too, so that the caller's next paint does not.
class CCmnBackgroundRelease
{
public:
    // Values of fewer parts than this are let go of at once: a thread costs more.
    static constexpr qsizetype kFewestParts = 20000;

    // Takes the value over and lets go of it on the pool; `parts` is about how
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

private:
    // The work runs once, on a thread of the pool; `parts` as for Release.
    static void Run(std::function<void()> work, qsizetype parts);
};
