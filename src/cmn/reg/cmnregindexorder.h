#pragma once

#include <QtGlobal>

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

// The sort behind the index order, for any store of entries: the normalised keys
// are compared a few code units at a time, held beside small handles, so that
// each text is read from memory a few times rather than at every comparison of
// a plain sort. Entries are known by their positions 0 to count - 1.
namespace CmnRegIndexOrderDetail {

// A normalised key seen through eight code units from some depth on: the units
// (padded with zero past the end) and how many of them the key has. Handles in
// (units, length) order are in key order, given equal units before that depth.
struct THandle
{
    quint64 high = 0;
    quint64 low = 0;
    quint32 length = 0;
    quint32 at = 0;
};

constexpr quint32 kChunk = 8;

inline bool ChunkLess(const THandle &a, const THandle &b)
{
    if (a.high != b.high)
        return a.high < b.high;
    return a.low != b.low ? a.low < b.low : a.length < b.length;
}

inline bool SameChunk(const THandle &a, const THandle &b)
{
    return a.high == b.high && a.low == b.low && a.length == b.length;
}

// `units` holds the key's `length` units from the handle's depth on.
inline void LoadChunk(THandle &handle, const char16_t *text, quint32 length)
{
    quint64 units[2] = {0, 0};
    for (quint32 i = 0; i < kChunk; ++i)
        units[i / 4] = (units[i / 4] << 16) | (i < length ? text[i] : 0u);
    handle.high = units[0];
    handle.low = units[1];
    handle.length = length;
}

// Sorts handles by their loaded units (in cmnregindexentry.cpp).
void SortByChunk(THandle *first, THandle *last, int depthLeft);

struct TRange
{
    THandle *first;
    THandle *last;
    quint32 depth;
};

} // namespace CmnRegIndexOrderDetail

// The positions in index order. `keys` gives, for a position, its normalised
// key: `keys.Place(at)` and `keys.TextPlace(at, depth)` addresses worth asking
// for early (the entry's slot, then its key's units from a depth on), and
// `keys.Load(at, depth, units, count)` copies up to `count` units of the key
// from `depth` on and returns how many it had; `less(a, b)` orders two
// positions by all their keys and ids.
template <typename TKeys, typename TLess>
std::vector<quint32> CmnRegIndexOrder(size_t count, const TKeys &keys, TLess less)
{
    using namespace CmnRegIndexOrderDetail;
    std::vector<THandle> handles(count);
    for (size_t at = 0; at < count; ++at)
        handles[at].at = quint32(at);
    const auto handleLess = [&less](const THandle &a, const THandle &b) { return less(a.at, b.at); };

    // Ranges still to order whose keys agree before their depth; a list rather
    // than recursion, as a crafted file could nest as deep as its names are long.
    std::vector<TRange> pending;
    if (handles.size() > 1)
        pending.push_back({handles.data(), handles.data() + handles.size(), 0});
    while (!pending.empty()) {
        const TRange range = pending.back();
        pending.pop_back();
        const qsizetype rangeCount = range.last - range.first;
        // The entries' slots and texts lie all over memory once the handles are
        // sorted: ask for both a few handles ahead.
        constexpr qsizetype kPlaceAhead = 16;
        constexpr qsizetype kTextAhead = 8;
        for (qsizetype i = 0; i < rangeCount; ++i) {
            if (i + kPlaceAhead < rangeCount)
                __builtin_prefetch(keys.Place(range.first[i + kPlaceAhead].at));
            if (i + kTextAhead < rangeCount)
                __builtin_prefetch(keys.TextPlace(range.first[i + kTextAhead].at, range.depth));
            char16_t units[kChunk];
            const quint32 length = keys.Load(range.first[i].at, range.depth, units, kChunk);
            LoadChunk(range.first[i], units, length);
        }
        const bool alike = std::all_of(range.first + 1, range.last,
                                       [&range](const THandle &h) { return SameChunk(h, *range.first); });
        if (alike) {
            // Names sharing a long beginning go on to the next units without a sort.
            if (range.first->length == kChunk)
                pending.push_back({range.first, range.last, range.depth + kChunk});
            else
                std::sort(range.first, range.last, handleLess);
            continue;
        }
        SortByChunk(range.first, range.last, 2 * std::bit_width(quint64(rangeCount)));
        for (THandle *run = range.first; run != range.last;) {
            THandle *end = std::find_if_not(run + 1, range.last,
                                            [run](const THandle &h) { return SameChunk(h, *run); });
            if (end - run > 1) {
                // A key that ends in these units equals every key of its run: the
                // other keys, the name and the id decide.
                if (run->length == kChunk)
                    pending.push_back({run, end, range.depth + kChunk});
                else
                    std::sort(run, end, handleLess);
            }
            run = end;
        }
    }
    pending = std::vector<TRange>();

    std::vector<quint32> order(count);
    for (size_t at = 0; at < count; ++at)
        order[at] = handles[at].at;
    return order;
}
