#include "cmnregrecordvaluefinder.h"

#include <algorithm>

#include "cmnregrecord.h"

namespace {

constexpr qsizetype kCacheLine = 64;
constexpr int kPrefetchedValueLines = 3;

} // namespace

CCmnRegRecordValueFinder::CCmnRegRecordValueFinder(const QList<std::pair<int, int>> &fields)
    : m_Fields(fields.cbegin(), fields.cend())
    , m_Positions(size_t(fields.size()), -1)
    , m_Values(size_t(fields.size()))
{
}

void CCmnRegRecordValueFinder::SetRecord(const CCmnRegRecord *record)
{
    m_Record = record;
    if (!record) {
        std::fill(m_Values.begin(), m_Values.end(), QVariant());
        return;
    }
    const CCmnRegRecordValues &values = record->StoredValues();
    bool same = size_t(values.Size()) == m_Shape.size();
    for (size_t i = 0; same && i < m_Shape.size(); ++i)
        same = values.FieldIdAt(qsizetype(i)) == m_Shape[i].first && values.KindAt(qsizetype(i)) == m_Shape[i].second;
    if (!same)
        FindPositions(values);
    for (size_t f = 0; f < m_Fields.size(); ++f) {
        if (m_Positions[f] >= 0)
            values.AssignTo(m_Positions[f], m_Values[f]);
        else if (m_Values[f].isValid())
            m_Values[f] = QVariant();
    }
}

void CCmnRegRecordValueFinder::FindPositions(const CCmnRegRecordValues &values)
{
    // A new shape: the record's own search decides, so that which value answers
    // (the first, under a kind that answers) stays the record's rule.
    m_Shape.clear();
    for (qsizetype i = 0; i < values.Size(); ++i)
        m_Shape.emplace_back(values.FieldIdAt(i), values.KindAt(i));
    for (size_t f = 0; f < m_Fields.size(); ++f)
        m_Positions[f] = values.Find(m_Fields[f].first, m_Fields[f].second);
}

void CCmnRegRecordValueFinder::Prefetch(const CCmnRegRecord *place, const CCmnRegRecord *values)
{
#if defined(__GNUC__)
    if (place)
        __builtin_prefetch(&place->StoredValues());
    if (values) {
        // The block's first lines, without reading its size: that read would wait
        // for the very memory asked for. Most records' values fit in them.
        const char *const begin = static_cast<const char *>(values->StoredValues().Data());
        if (begin) {
            for (int line = 0; line < kPrefetchedValueLines; ++line)
                __builtin_prefetch(begin + line * kCacheLine);
        }
    }
#else
    Q_UNUSED(place);
    Q_UNUSED(values);
#endif
}
