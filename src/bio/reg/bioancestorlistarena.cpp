/*
 * Hands out ancestor lists cut one after another from pooled blocks, with each worker holding one
 * block at a time in its SCutter, and puts a block back in the spare pool once every list cut from
 * it has been freed. Cut counts lists in the cutter, and Seal adds that count to the block's
 * balance when the worker moves on. Free subtracts one per list, so the balance is at or below
 * zero until Seal and can return to zero only afterwards.
 */
#include "bioancestorlistarena.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

CBioAncestorListArena::SRun CBioAncestorListArena::Run(const quint32 *list, int generation)
{
    // With 2 generations and capacity 6, the ends are list[2..4], the ids list[5..10] and the
    // lines list[11..16]. Generation 2 then spans ids from ends[1] up to ends[2].
    const quint32 generations = list[0];
    if (generation < 1 || quint32(generation) > generations)
        return {};
    const quint32 *ends = list + 2;
    const quint32 *ids = list + kListHeader + generations;
    const quint32 *lines = ids + list[1];
    const quint32 from = ends[generation - 1];
    return {ids + from, lines + from, size_t(ends[generation] - from)};
}

CBioAncestorListArena::SBlock *CBioAncestorListArena::Take(size_t words)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    SBlock *block = nullptr;
    // Only the most recently spared block is tried; if it is too small, a new block is made even
    // when an older spare would fit.
    if (!m_Spare.empty() && m_Spare.back()->size >= words) {
        block = m_Spare.back();
        m_Spare.pop_back();
    } else {
        const size_t size = std::max(words, m_BlockWords);
        try {
            // Room to give every block back without allocating.
            m_Spare.reserve(m_Blocks.size() + 1);
            auto made = std::make_unique<SBlock>();
            made->words.reset(new quint32[size]);
            made->size = size;
            m_Blocks.push_back(std::move(made));
        } catch (const std::bad_alloc &) {
            return nullptr;
        }
        block = m_Blocks.back().get();
    }
    block->balance.store(0, std::memory_order_relaxed);
    return block;
}

void CBioAncestorListArena::MakeSpare(SBlock *block)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Spare.push_back(block);
}

void CBioAncestorListArena::Seal(const SCutter &cutter)
{
    if (cutter.block->balance.fetch_add(cutter.lists, std::memory_order_acq_rel) + cutter.lists == 0)
        MakeSpare(cutter.block);
}

quint32 *CBioAncestorListArena::Cut(SCutter &cutter, int generations, size_t capacity)
{
    // Even, so that the block's address in front of every list stays aligned.
    const size_t words = (kListPrefix + kListHeader + size_t(generations) + 2 * capacity + 1) & ~size_t(1);
    if (!cutter.block || cutter.block->size - cutter.used < words) {
        if (cutter.block)
            Seal(cutter);
        cutter = SCutter {Take(words), 0, 0};
        if (!cutter.block)
            return nullptr;
    }
    quint32 *at = cutter.block->words.get() + cutter.used;
    cutter.used += words;
    ++cutter.lists;
    std::memcpy(at, &cutter.block, sizeof cutter.block);
    quint32 *list = at + kListPrefix;
    list[0] = quint32(generations);
    list[1] = quint32(capacity);
    list[2] = 0;
    return list;
}

void CBioAncestorListArena::Free(const quint32 *list)
{
    SBlock *block = nullptr;
    std::memcpy(&block, list - kListPrefix, sizeof block);
    // Before its worker moves on the balance stays below one.
    if (block->balance.fetch_sub(1, std::memory_order_acq_rel) == 1)
        MakeSpare(block);
}
