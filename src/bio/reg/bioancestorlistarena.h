#pragma once

#include <QtGlobal>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// The blocks the families' ancestor lists are cut from. A list lives until the
// families of the generation below have read it, so a block is free again a
// generation or two after it was filled: the pass keeps a few blocks in turn
// instead of asking the heap for every family's list and giving it back, which
// cost more than the merging itself (the heap's lock among the threads, and
// fresh pages to fault in).
//
// A family's ancestor list: the generations it holds, the entries it has room
// for, where each generation ends (from a 0 in front), then the ids and the
// lines from the offspring, generation by generation. In front of it, the
// block it was cut from.
class CBioAncestorListArena
{
public:
    static constexpr size_t kListHeader = 3;
    static constexpr size_t kListPrefix = sizeof(void *) / sizeof(quint32);
    // The words of a block the lists are cut from: hundreds of lists of a deep
    // pedigree, and few blocks for a whole pass; a sixteenth of what all lists may
    // hold at once in a small one.
    static constexpr size_t kBlockWords = size_t(1) << 18;
    static constexpr size_t kSmallestBlockWords = 1024;

    // The ancestors of an animal at one distance from it, each with the number of
    // lines that lead to it.
    struct SRun
    {
        const quint32 *ids = nullptr;
        const quint32 *lines = nullptr;
        size_t size = 0;
    };
    // The run of a list at one generation; empty beyond those it holds.
    static SRun Run(const quint32 *list, int generation);

    // A block that one worker cuts lists from, one after another. It is spare
    // again once the worker has moved on to another block and the last list
    // cut from it is let go.
    struct SBlock
    {
        std::unique_ptr<quint32[]> words;
        size_t size = 0;
        // The lists cut from it, counted in when its worker moves on, less
        // those let go: zero for the last. A line of its own, so that the
        // threads letting go of lists in different blocks do not contend.
        alignas(64) std::atomic<qint64> balance {0};
    };

    // What one worker cuts from: its block, the words of it used and the
    // lists cut, counted here rather than in the shared balance.
    struct SCutter
    {
        SBlock *block = nullptr;
        size_t used = 0;
        qint64 lists = 0;
    };

    // The words of each block made from now on, at least (a list longer than
    // that gets a block of its own size).
    void SetBlockWords(size_t words) { m_BlockWords = words; }
    // A list of `generations` with room for `capacity` entries, cut from the
    // worker's block or a new one when it is full; null when memory runs out.
    quint32 *Cut(SCutter &cutter, int generations, size_t capacity);
    // Lets go of a list cut by Cut.
    void Free(const quint32 *list);

private:
    // A block with room for at least `words`; null when memory runs out.
    SBlock *Take(size_t words);
    void MakeSpare(SBlock *block);
    // The worker moves on: the block is spare once its lists are let go.
    void Seal(const SCutter &cutter);

    size_t m_BlockWords = kBlockWords;
    std::mutex m_Mutex;
    std::vector<std::unique_ptr<SBlock>> m_Blocks;
    std::vector<SBlock *> m_Spare;
};
