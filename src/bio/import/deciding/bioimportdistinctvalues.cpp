#include "bioimportdistinctvalues.h"

#include "biofoldedwords.h"
#include "cmncomposedtext.h"
#include "cmntexthash.h"

#include <QHash>
#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr size_t kDistinctFewestSlots = 16;

// Up to kCmnPackedTextUnits units of a text, four to a word, the first lowest;
// the words past the text zero.
void DistinctPack(const char16_t *text, qsizetype units, quint64 (&words)[4])
{
    std::memcpy(words, text, size_t(units) * sizeof(char16_t));
    for (quint64 &word : words)
        word = qFromLittleEndian(word);
}

// Packed units below 0x80 folded as CBioFoldedWords::FoldedAscii folds each
// (a to z upper-cased), four to a word at once: a unit plus 0x1F reaches bit 7
// from 'a' on, plus 0x05 from '{' on, and neither carries beyond its unit.
quint64 DistinctFoldAsciiWord(quint64 word)
{
    constexpr quint64 kBit7 = 0x0080008000800080ULL;
    const quint64 fromA = (word + 0x001F001F001F001FULL) & kBit7;
    const quint64 beyondZ = (word + 0x0005000500050005ULL) & kBit7;
    return word - ((fromA & ~beyondZ) >> 2);
}

// The hash of a value that is not short ASCII: composed and folded first.
// Apart, so that the short path keeps to registers.
Q_NEVER_INLINE size_t DistinctHashOfFold(QStringView value)
{
    // One value whichever form of Unicode writes its accents, as the keys are.
    const QString composed = CmnMayChangeWhenComposed(value) ? CmnComposed(value) : QString();
    const QStringView text = composed.isNull() ? value : QStringView(composed);
    QVarLengthArray<char16_t, 64> folded(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // Most values are ASCII: folded without a look at the Unicode tables.
        folded[i] = u < 0x80 ? CBioFoldedWords::FoldedAscii(u) : text[i].toUpper().unicode();
    }
    // Two values of one hash are one value to every tally: the hash is seeded,
    // so that no two values share one for every run. A fold as short as the
    // short values is hashed as they are, whatever it was folded from.
    if (folded.size() <= kCmnPackedTextUnits) {
        quint64 words[4] = {0, 0, 0, 0};
        DistinctPack(folded.data(), folded.size(), words);
        return CmnPackedTextHash(words, folded.size(), QHashSeed::globalSeed());
    }
    return CmnTextHash(QStringView(folded.data(), folded.size()), QHashSeed::globalSeed());
}

} // namespace

CBioImportDistinctValues::CBioImportDistinctValues()
    : m_Seed(QHashSeed::globalSeed())
{
}

size_t CBioImportDistinctValues::Hash(QStringView value)
{
    // Most values are short ASCII texts: folded in the words they are hashed
    // from, four units at a time. IDs, numbers and dates fold to themselves.
    if (value.size() <= kCmnPackedTextUnits) {
        constexpr quint64 kBeyondAscii = 0xFF80FF80FF80FF80ULL;
        quint64 words[4] = {0, 0, 0, 0};
        DistinctPack(value.utf16(), value.size(), words);
        if (((words[0] | words[1] | words[2] | words[3]) & kBeyondAscii) == 0) {
            for (quint64 &word : words)
                word = DistinctFoldAsciiWord(word);
            return CmnPackedTextHash(words, value.size(), QHashSeed::globalSeed());
        }
    } else if (CmnIsAsciiWithoutLowerCase(value)) {
        return CmnTextHash(value, QHashSeed::globalSeed());
    }
    return DistinctHashOfFold(value);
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

void CBioImportDistinctValues::Prefetch(size_t key) const
{
    if (!m_Slots.empty())
        __builtin_prefetch(&m_Slots[Place(key)]);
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
