/*
 * Lets equal short texts share one string through an open-addressed table with linear probing.
 * Place finds the entry holding a text or the free slot it would take, Join fills that slot, and
 * Grow doubles the table once more than half is in use. Share works on a string the caller already
 * has; Read decodes the cursor's big-endian units on the stack and makes a string only when the
 * pool lacks them.
 */
#include "cmntextpool.h"

#include "cmnbytecursor.h"
#include "cmntexthash.h"

#include <QHash>
#include <QtEndian>

#include <cstring>

namespace {

constexpr size_t kTextPoolFirstSlots = 256;

bool TextPoolEqual(QStringView a, QStringView b)
{
    return a.size() == b.size() && std::memcmp(a.utf16(), b.utf16(), size_t(a.size()) * sizeof(char16_t)) == 0;
}

} // namespace

CCmnTextPool::CCmnTextPool() : m_Seed(QHashSeed::globalSeed()) {}

CCmnTextPool::CEntry &CCmnTextPool::Place(QStringView text, size_t hash)
{
    if (m_Entries.empty())
        m_Entries.resize(kTextPoolFirstSlots);
    const size_t mask = m_Entries.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        CEntry &entry = m_Entries[at];
        // A null text marks a free slot; no empty text is ever stored, as Share and Read leave
        // empty ones out.
        if (entry.m_Text.isNull() || (entry.m_Hash == hash && TextPoolEqual(entry.m_Text, text)))
            return entry;
    }
}

void CCmnTextPool::Join(CEntry &place, const QString &text, size_t hash)
{
    // Once the pool is full, the slot stays free and the caller's text goes back unshared.
    if (m_Count >= kMaxTexts)
        return;
    place.m_Text = text;
    place.m_Hash = hash;
    // With 256 slots, the 129th text doubles the table to 512, so free slots always remain and
    // Place's probe always stops.
    if (size_t(++m_Count) * 2 > m_Entries.size())
        Grow();
}

void CCmnTextPool::Share(QString &text)
{
    if (text.isEmpty() || text.size() > kMaxLength)
        return;
    const size_t hash = CmnTextHash(text, m_Seed);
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
    // A text longer than kMaxLength would not fit units16, so it is decoded straight into its own
    // string.
    if (units == 0 || units > kMaxLength) {
        QString text(units, Qt::Uninitialized); // zero units give an empty, not a null, string
        qFromBigEndian<char16_t>(bytes, units, text.data());
        return text;
    }
    char16_t units16[kMaxLength];
    qFromBigEndian<char16_t>(bytes, units, units16);
    const QStringView view(units16, units);
    const size_t hash = CmnTextHash(view, m_Seed);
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
        // The stored hash picks the new place, so no text is hashed again.
        size_t at = entry.m_Hash & mask;
        while (!m_Entries[at].m_Text.isNull())
            at = (at + 1) & mask;
        m_Entries[at] = std::move(entry);
    }
}
