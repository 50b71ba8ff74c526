#include "cmntextnumbering.h"

#include "cmntext.h"
#include "cmntexthash.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <climits>

namespace {

constexpr size_t kFewestSlots = 16;

// At most three slots in four in use: the runs of linear probing stay short,
// and over eight bytes a slot a run seldom leaves its line of the caches.
// Twice as many slots as texts made the table of a file's IDs twice as large,
// and its first touch of fresh memory cost more than the shorter runs saved.
constexpr bool TextNumberingIsFull(size_t texts, size_t slotCount)
{
    return texts * 4 > slotCount * 3;
}

} // namespace

CCmnTextNumbering::CCmnTextNumbering(bool caseSensitive)
    : m_CaseSensitive(caseSensitive),
      m_Seed(QHashSeed::globalSeed())
{
}

void CCmnTextNumbering::Reserve(qsizetype texts)
{
    // Numbers are ints, and a slot's place comes from the 32 bits of hash it keeps.
    const size_t wanted = std::bit_ceil(std::max(size_t(std::max<qsizetype>(texts, 0)) * 4 / 3 + 1, kFewestSlots));
    if (wanted > m_Slots.size() && wanted <= (size_t(1) << 32))
        Resize(wanted);
    m_Texts.reserve(size_t(std::min<qsizetype>(std::max<qsizetype>(texts, 0), INT_MAX)));
    m_ShortTexts.reserve(m_Texts.capacity());
}

int CCmnTextNumbering::Number(const QString &folded)
{
    return Find(folded, [&folded] { return folded; });
}

int CCmnTextNumbering::NumberOf(QStringView text)
{
    if (m_CaseSensitive)
        return Find(text, [text] { return text.toString(); });
    // IDs are mostly digits and capitals, which need no folded copy to be looked up.
    if (CmnIsAsciiWithoutLowerCase(text))
        return Find(text, [text] { return text.toString(); });
    const QString folded = Folded(text.toString());
    return Find(folded, [&folded] { return folded; });
}

template <typename TKeep>
int CCmnTextNumbering::Find(QStringView folded, TKeep &&keep)
{
    if (TextNumberingIsFull(m_Texts.size() + 1, m_Slots.size()))
        Resize(std::max(m_Slots.size() * 2, kFewestSlots));
    const size_t full = CmnTextHash(folded, m_Seed);
    // The slot keeps all 32 bits, whose low ones pick its place: the table then
    // grows without hashing the texts again.
    const auto hash = quint32(full ^ (full >> 32));
    for (size_t at = hash & m_Mask;; at = (at + 1) & m_Mask) {
        TSlot &slot = m_Slots[at];
        if (slot.m_Number == kEmpty) {
            slot = {hash, qint32(m_Texts.size())};
            Keep(keep());
            return slot.m_Number;
        }
        if (slot.m_Hash == hash && IsText(slot.m_Number, folded))
            return slot.m_Number;
    }
}

bool CCmnTextNumbering::IsText(qint32 number, QStringView folded) const
{
    const TShortText &kept = m_ShortTexts[size_t(number)];
    if (kept.m_Size != TShortText::kLong)
        return CmnSameShortText(QStringView(kept.m_Units, kept.m_Size), folded);
    return CmnSameShortText(m_Texts[size_t(number)], folded);
}

void CCmnTextNumbering::Keep(QString &&text)
{
    TShortText &kept = m_ShortTexts.emplace_back();
    kept.m_Size = text.size() <= TShortText::kUnits ? quint16(text.size()) : TShortText::kLong;
    if (kept.m_Size != TShortText::kLong)
        std::copy_n(text.utf16(), text.size(), kept.m_Units);
    m_Texts.push_back(std::move(text));
}

void CCmnTextNumbering::Resize(size_t size)
{
    std::vector<TSlot> old(size, TSlot{0, kEmpty});
    old.swap(m_Slots);
    m_Mask = size - 1;
    for (const TSlot &slot : old) {
        if (slot.m_Number == kEmpty)
            continue;
        size_t at = slot.m_Hash & m_Mask;
        while (m_Slots[at].m_Number != kEmpty)
            at = (at + 1) & m_Mask;
        m_Slots[at] = slot;
    }
}
