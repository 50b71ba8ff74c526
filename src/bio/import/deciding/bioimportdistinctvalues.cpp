#include "bioimportdistinctvalues.h"

#include "biofoldedwords.h"
#include "cmncomposedtext.h"
#include "cmntexthash.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <bit>

namespace {

constexpr size_t kDistinctFewestSlots = 16;

} // namespace

CBioImportDistinctValues::CBioImportDistinctValues()
    : m_Seed(QHashSeed::globalSeed())
{
}

size_t CBioImportDistinctValues::Hash(QStringView value)
{
    QVarLengthArray<char16_t, 64> folded;
    // Most values are ASCII: folded in the one pass that finds them so. IDs,
    // numbers and dates fold to themselves.
    if (value.size() <= folded.capacity()) {
        folded.resize(value.size());
        const char16_t *const text = value.utf16();
        qsizetype i = 0;
        for (; i < value.size() && text[i] < 0x80; ++i)
            folded[i] = CBioFoldedWords::FoldedAscii(text[i]);
        if (i == value.size())
            return CmnTextHash(QStringView(folded.data(), folded.size()), QHashSeed::globalSeed());
    } else if (CmnIsAsciiWithoutLowerCase(value)) {
        return CmnTextHash(value, QHashSeed::globalSeed());
    }
    // One value whichever form of Unicode writes its accents, as the keys are.
    const QString composed = CmnMayChangeWhenComposed(value) ? CmnComposed(value) : QString();
    const QStringView text = composed.isNull() ? value : QStringView(composed);
    folded.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // Most values are ASCII: folded without a look at the Unicode tables.
        folded[i] = u < 0x80 ? CBioFoldedWords::FoldedAscii(u) : text[i].toUpper().unicode();
    }
    // Two values of one hash are one value to every tally: the hash is seeded,
    // so that no two values share one for every run.
    return CmnTextHash(QStringView(folded.data(), folded.size()), QHashSeed::globalSeed());
}

size_t CBioImportDistinctValues::Place(size_t key) const
{
    return qHash(key, m_Seed) & m_Mask;
}

CBioImportDistinctValues::const_iterator CBioImportDistinctValues::constFind(size_t key) const
{
    if (m_Slots.empty())
        return cend();
    for (size_t at = Place(key);; at = (at + 1) & m_Mask) {
        const SSlot &slot = m_Slots[at];
        if (slot.m_Value.m_Count == 0)
            return cend();
        if (slot.m_Key == key)
            return {&slot, m_Slots.data() + m_Slots.size()};
    }
}

CBioImportDistinctValues::SValue *CBioImportDistinctValues::Count(size_t key, qsizetype most)
{
    // At most three slots in four in use keeps the runs of probing short.
    if (IsFull())
        Grow();
    for (size_t at = Place(key);; at = (at + 1) & m_Mask) {
        SSlot &slot = m_Slots[at];
        if (slot.m_Value.m_Count == 0) {
            if (m_Size >= most)
                return nullptr;
            slot.m_Key = key;
            slot.m_Value.m_Count = 1;
            ++m_Size;
            return &slot.m_Value;
        }
        if (slot.m_Key == key) {
            ++slot.m_Value.m_Count;
            return &slot.m_Value;
        }
    }
}

void CBioImportDistinctValues::Reserve(qsizetype values)
{
    // Three slots in four at the most, as Count keeps them.
    const size_t wanted =
        std::bit_ceil(std::max(size_t(std::max<qsizetype>(values, 0)) * 4 / 3 + 1, kDistinctFewestSlots));
    if (wanted > m_Slots.size())
        Rehash(wanted);
}

void CBioImportDistinctValues::Grow()
{
    Rehash(std::max(m_Slots.size() * 2, kDistinctFewestSlots));
}

void CBioImportDistinctValues::Rehash(size_t size)
{
    std::vector<SSlot> old(size);
    old.swap(m_Slots);
    m_Mask = m_Slots.size() - 1;
    for (const SSlot &slot : old) {
        if (slot.m_Value.m_Count == 0)
            continue;
        size_t at = Place(slot.m_Key);
        while (m_Slots[at].m_Value.m_Count != 0)
            at = (at + 1) & m_Mask;
        m_Slots[at] = slot;
    }
}
