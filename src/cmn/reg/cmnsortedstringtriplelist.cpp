#include "cmnsortedstringtriplelist.h"

#include <QComboBox>

#include <algorithm>
#include <iterator>

namespace {

constexpr qsizetype kLargeBatch = 100;

} // namespace

bool CmnStringTripleLess(const CCmnStringTriple &a, const CCmnStringTriple &b)
{
    if (const int c = a.m_Key.compare(b.m_Key))
        return c < 0;
    if (const int c = a.m_Upper.compare(b.m_Upper))
        return c < 0;
    return a.m_Text.compare(b.m_Text) < 0;
}

void CCmnSortedStringTripleList::QueueChange(const CCmnStringTriple &triple)
{
    ++m_QueuedCount;
    // The value queued last, as a column's run of one owner or colour repeats
    // it, is in the queue already: it is not hashed again.
    if (m_LastQueued && triple.m_Text == m_LastQueued->m_Text)
        return;
    // A value repeated over the records (a breed, a colour, an owner) is queued
    // once, wherever its repeats lie: the merge keeps one of each anyway, and a
    // large register would otherwise queue an entry for nearly every record.
    m_Queue.insert(triple);
    m_LastQueued = triple;
}

void CCmnSortedStringTripleList::Flush()
{
    const qsizetype queued = m_Queue.size();
    if (queued == 0)
        return;
    if (m_Items.size() / 10 < queued || queued > kLargeBatch) {
        // Grown once and filled in place: appending a temporary vector would hold
        // a large list twice at its peak.
        m_Items.reserve(m_Items.size() + queued);
        std::copy(m_Queue.cbegin(), m_Queue.cend(), std::back_inserter(m_Items));
        m_Queue.clear();
        std::sort(m_Items.begin(), m_Items.end(), CmnStringTripleLess);
        m_Items.erase(std::unique(m_Items.begin(), m_Items.end()), m_Items.end());
    } else {
        for (const CCmnStringTriple &triple : std::as_const(m_Queue)) {
            const auto at = std::lower_bound(m_Items.begin(), m_Items.end(), triple, CmnStringTripleLess);
            if (at == m_Items.end() || !(*at == triple))
                m_Items.insert(at, triple);
        }
    }
    m_Queue.clear();
    m_LastQueued.reset();
    m_QueuedCount = 0;
    m_Items.squeeze();
}

void CCmnSortedStringTripleList::Clear()
{
    m_Items.clear();
    m_Queue.clear();
    m_LastQueued.reset();
    m_QueuedCount = 0;
}

void CCmnSortedStringTripleList::FillComboBox(QComboBox *combo)
{
    Flush();
    for (const CCmnStringTriple &triple : std::as_const(m_Items))
        combo->addItem(triple.m_Text, QVariant());
}
