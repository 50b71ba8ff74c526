#pragma once

#include <QStringView>
#include <QtGlobal>

#include <vector>

// What the evidence keeps of one distinct value of a column.
struct CBioImportDistinctValue
{
    quint32 m_FirstRow = 0;
    quint32 m_Count = 0;
    bool m_Integer = false;
    // A word that in a parent's cell means no parent ("0", "?", "unknown").
    bool m_NoParent = false;
    // A writer's word for a missing value ("NA", "NaN"), which names no parent either.
    bool m_Missing = false;
};

// The distinct values of a column by the hash of each, with what was seen of
// them. The entries lie in one array, placed by the hash mixed with the process's
// seed and probed in turn from there: a column of a million IDs costs about one
// miss of the caches a value, and grows by moving entries where a table of nodes
// allocated one a value and looked it up through two arrays. Iterated in no
// order that means anything, as a hash's values are.
class CBioImportDistinctValues
{
    struct SSlot
    {
        size_t m_Key = 0;
        CBioImportDistinctValue m_Value; // the slot is free while the count is 0
    };

public:
    using SValue = CBioImportDistinctValue;

    class const_iterator
    {
    public:
        size_t key() const { return m_At->m_Key; }
        const SValue &operator*() const { return m_At->m_Value; }
        const SValue *operator->() const { return &m_At->m_Value; }
        const_iterator &operator++()
        {
            ++m_At;
            SkipFree();
            return *this;
        }
        bool operator==(const const_iterator &other) const { return m_At == other.m_At; }

    private:
        friend class CBioImportDistinctValues;
        const_iterator(const SSlot *at, const SSlot *end) : m_At(at), m_End(end) { SkipFree(); }
        void SkipFree()
        {
            while (m_At != m_End && m_At->m_Value.m_Count == 0)
                ++m_At;
        }

        const SSlot *m_At;
        const SSlot *m_End;
    };

    CBioImportDistinctValues();

    // The hash of a trimmed value as the import compares values: letter case
    // folded. Every tally of a column's values keys them by it, so that no two
    // of them tell values apart differently.
    static size_t Hash(QStringView value);

    qsizetype size() const { return m_Size; }
    const_iterator cbegin() const { return {m_Slots.data(), m_Slots.data() + m_Slots.size()}; }
    const_iterator cend() const { return {m_Slots.data() + m_Slots.size(), m_Slots.data() + m_Slots.size()}; }
    const_iterator constFind(size_t key) const;

    // One more sighting of the value of that hash: its entry, whose count the
    // sighting raised (to 1 for a value met for the first time); null for a new
    // value where `most` values are kept already.
    SValue *Count(size_t key, qsizetype most);
    // Asks the processor early for the slot where the value of that hash is
    // counted, so that a row's values miss the caches together.
    void Prefetch(size_t key) const;
    // Room for this many values in all without growing.
    void Reserve(qsizetype values);
    // Whether one more value would make the table grow.
    bool IsFull() const { return size_t(m_Size + 1) * 4 > m_Slots.size() * 3; }

private:
    size_t Place(size_t key) const;
    void Grow();
    void Rehash(size_t size);

    std::vector<SSlot> m_Slots;
    size_t m_Mask = 0;
    qsizetype m_Size = 0;
    // Seeded as the toolkit's hashes are, so that a hostile file cannot aim its
    // values at one run of slots.
    size_t m_Seed;
};
