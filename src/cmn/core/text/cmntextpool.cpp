#include "cmntextpool.h"

#include <cstring>

namespace {

constexpr size_t kTextPoolFirstSlots = 256;

// A hash for short texts, four characters a step: good enough for a table that
// compares the whole text on a match, and far cheaper than a keyed one.
size_t TextPoolHash(const QString &text)
{
    const char16_t *at = reinterpret_cast<const char16_t *>(text.constData());
    qsizetype left = text.size();
    quint64 hash = quint64(left) * 0x9E3779B97F4A7C15ull;
    for (; left >= 4; left -= 4, at += 4) {
        quint64 word = 0;
        std::memcpy(&word, at, sizeof word);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 29;
    }
    for (; left > 0; --left, ++at)
        hash = (hash ^ *at) * 0x100000001B3ull;
    return size_t(hash ^ (hash >> 32));
}

bool TextPoolEqual(const QString &a, const QString &b)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(QChar)) == 0;
}

} // namespace

void CCmnTextPool::Share(QString &text)
{
    if (text.isEmpty() || text.size() > kMaxLength)
        return;
    if (m_Entries.empty())
        m_Entries.resize(kTextPoolFirstSlots);
    const size_t hash = TextPoolHash(text);
    const size_t mask = m_Entries.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        CEntry &entry = m_Entries[at];
        if (entry.m_Text.isNull()) {
            if (m_Count >= kMaxTexts)
                return;
            entry.m_Text = text;
            entry.m_Hash = hash;
            if (size_t(++m_Count) * 2 > m_Entries.size())
                Grow();
            return;
        }
        if (entry.m_Hash == hash && TextPoolEqual(entry.m_Text, text)) {
            text = entry.m_Text;
            return;
        }
    }
}

void CCmnTextPool::Grow()
{
    std::vector<CEntry> old(m_Entries.size() * 2);
    old.swap(m_Entries);
    const size_t mask = m_Entries.size() - 1;
    for (CEntry &entry : old) {
        if (entry.m_Text.isNull())
            continue;
        size_t at = entry.m_Hash & mask;
        while (!m_Entries[at].m_Text.isNull())
            at = (at + 1) & mask;
        m_Entries[at] = std::move(entry);
    }
}
