#include "cmntextpool.h"

#include "cmnbytecursor.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <cstring>

namespace {

constexpr size_t kTextPoolFirstSlots = 256;

// A hash for short texts, four characters a step: good enough for a table that
// compares the whole text on a match, and far cheaper than a keyed one.
size_t TextPoolHash(QStringView text, quint64 seed)
{
    const char16_t *at = text.utf16();
    qsizetype left = text.size();
    quint64 hash = (seed ^ quint64(left)) * 0x9E3779B97F4A7C15ull;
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

bool TextPoolEqual(QStringView a, QStringView b)
{
    return a.size() == b.size() && std::memcmp(a.utf16(), b.utf16(), size_t(a.size()) * sizeof(char16_t)) == 0;
}

} // namespace

CCmnTextPool::CCmnTextPool() : m_Seed(QRandomGenerator::global()->generate64()) {}

CCmnTextPool::CEntry &CCmnTextPool::Place(QStringView text, size_t hash)
{
    if (m_Entries.empty())
        m_Entries.resize(kTextPoolFirstSlots);
    const size_t mask = m_Entries.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        CEntry &entry = m_Entries[at];
        if (entry.m_Text.isNull() || (entry.m_Hash == hash && TextPoolEqual(entry.m_Text, text)))
            return entry;
    }
}

void CCmnTextPool::Join(CEntry &place, const QString &text, size_t hash)
{
    if (m_Count >= kMaxTexts)
        return;
    place.m_Text = text;
    place.m_Hash = hash;
    if (size_t(++m_Count) * 2 > m_Entries.size())
        Grow();
}

void CCmnTextPool::Share(QString &text)
{
    if (text.isEmpty() || text.size() > kMaxLength)
        return;
    const size_t hash = TextPoolHash(text, m_Seed);
    CEntry &entry = Place(text, hash);
    if (entry.m_Text.isNull())
        Join(entry, text, hash);
    else
        text = entry.m_Text;
}

QString CCmnTextPool::Read(CCmnByteCursor &cursor)
{
    qsizetype units = 0;
    const char *bytes = cursor.StringUnits(units);
    if (!bytes)
        return QString();
    if (units == 0 || units > kMaxLength) {
        QString text(units, Qt::Uninitialized); // zero units give an empty, not a null, string
        qFromBigEndian<char16_t>(bytes, units, text.data());
        return text;
    }
    char16_t units16[kMaxLength];
    qFromBigEndian<char16_t>(bytes, units, units16);
    const QStringView view(units16, units);
    const size_t hash = TextPoolHash(view, m_Seed);
    CEntry &entry = Place(view, hash);
    if (!entry.m_Text.isNull())
        return entry.m_Text;
    QString text = view.toString();
    Join(entry, text, hash);
    return text;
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
