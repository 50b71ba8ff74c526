#pragma once

#include <QSet>
#include <QString>
#include <QVector>

#include <optional>

class QComboBox;

// A value offered in a drop-down list: its folded sort key, upper-cased, and as
// typed. Triples sort by the three in turn, by code units.
struct CCmnStringTriple
{
    QString m_Key;
    QString m_Upper;
    QString m_Text;

    friend bool operator==(const CCmnStringTriple &, const CCmnStringTriple &) = default;
};
// Moved in memory when a list grows, instead of copied element by element.
Q_DECLARE_TYPEINFO(CCmnStringTriple, Q_RELOCATABLE_TYPE);

// Equal triples hold equal texts, so the text alone is enough to hash.
inline size_t qHash(const CCmnStringTriple &triple, size_t seed = 0) noexcept
{
    return qHash(triple.m_Text, seed);
}

bool CmnStringTripleLess(const CCmnStringTriple &a, const CCmnStringTriple &b);

// Sorted unique triples. Additions are queued while records are scanned and
// merged at the first use, so a scan costs one sort, not one insertion per value.
class CCmnSortedStringTripleList
{
public:
    void QueueChange(const CCmnStringTriple &triple);
    // Room for this many distinct values in the queue, so that queueing them
    // does not grow it step by step.
    void Reserve(qsizetype values) { m_Queue.reserve(values); }
    // Merges the queue: a large batch (more than a tenth of the list, or more than
    // 100) by sorting everything once, a small one by binary insertion.
    void Flush();
    void Clear();
    // Flushes, then one item per triple with the typed text.
    void FillComboBox(QComboBox *combo);

    // The triples in order; queued ones are not among them until flushed.
    const QVector<CCmnStringTriple> &Items() const { return m_Items; }
    // The values queued since the last merge, repeats included.
    qsizetype QueuedCount() const { return m_QueuedCount; }
    // The distinct values waiting for the merge.
    qsizetype PendingCount() const { return m_Queue.size(); }

private:
    QVector<CCmnStringTriple> m_Items;
    QSet<CCmnStringTriple> m_Queue;
    // The triple queued last while the queue holds it.
    std::optional<CCmnStringTriple> m_LastQueued;
    qsizetype m_QueuedCount = 0;
};
