#include "bioimportcellmemo.h"

#include <algorithm>
#include <bit>

namespace {

// A column's first values are kept whatever comes of them; after these, only
// while at least as many sightings found a value kept as values were kept.
constexpr size_t kCellMemoTrial = 64;
constexpr size_t kCellMemoFewestSlots = 16;

} // namespace

bool CBioImportCellMemo::Same(const SEntry &entry, QStringView text) const
{
    return entry.m_Length == size_t(text.size())
           && std::equal(text.utf16(), text.utf16() + text.size(), m_Texts.data() + entry.m_Text);
}

const CBioImportCellReading *CBioImportCellMemo::Find(size_t hash, QStringView text)
{
    if (m_Slots.empty())
        return FindRecent(hash, text);
    const size_t mask = m_Slots.size() - 1;
    for (size_t at = hash & mask; m_Slots[at] != 0; at = (at + 1) & mask) {
        const SEntry &entry = m_Entries[m_Slots[at] - 1];
        // Values that differ in letter case alone share a hash: each is kept as written.
        if (entry.m_Hash == hash && Same(entry, text)) {
            ++m_Hits;
            return &entry.m_Reading;
        }
    }
    return FindRecent(hash, text);
}

const CBioImportCellReading *CBioImportCellMemo::FindRecent(size_t hash, QStringView text) const
{
    if (m_Recent.empty())
        return nullptr;
    const SRecent &recent = m_Recent[hash % m_RecentSlots];
    return recent.m_Hash == hash && recent.m_Length == text.size()
                   && std::equal(text.utf16(), text.utf16() + text.size(), recent.m_Text)
               ? &recent.m_Reading
               : nullptr;
}

void CBioImportCellMemo::KeepRecent(size_t hash, QStringView text, const CBioImportCellReading &reading)
{
    if (text.size() > kLongestText)
        return;
    if (m_Recent.empty())
        m_Recent.resize(m_RecentSlots);
    SRecent &recent = m_Recent[hash % m_RecentSlots];
    recent.m_Hash = hash;
    recent.m_Length = text.size();
    std::copy(text.utf16(), text.utf16() + text.size(), recent.m_Text);
    recent.m_Reading = reading;
}

void CBioImportCellMemo::Keep(size_t hash, QStringView text, const CBioImportCellReading &reading)
{
    if (text.size() > kLongestText || qsizetype(m_Entries.size()) >= kMostValues
        || (m_Entries.size() >= kCellMemoTrial && m_Hits < qsizetype(m_Entries.size())))
        return;
    // At most one slot in two in use: a miss ends on a free slot soon.
    if ((m_Entries.size() + 1) * 2 > m_Slots.size())
        Rehash(std::max(m_Slots.size() * 2, kCellMemoFewestSlots));
    m_Entries.push_back(SEntry{hash, quint32(m_Texts.size()), quint32(text.size()), reading});
    m_Texts.insert(m_Texts.end(), text.utf16(), text.utf16() + text.size());
    const size_t mask = m_Slots.size() - 1;
    size_t at = hash & mask;
    while (m_Slots[at] != 0)
        at = (at + 1) & mask;
    m_Slots[at] = quint32(m_Entries.size());
}

void CBioImportCellMemo::Rehash(size_t size)
{
    m_Slots.assign(std::bit_ceil(size), 0U);
    const size_t mask = m_Slots.size() - 1;
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        size_t at = m_Entries[i].m_Hash & mask;
        while (m_Slots[at] != 0)
            at = (at + 1) & mask;
        m_Slots[at] = quint32(i + 1);
    }
}
