#include "cmnregrecordvaluefinder.h"

#include "cmnregrecord.h"

namespace {

constexpr qsizetype kCacheLine = 64;

} // namespace

CCmnRegRecordValueFinder::CCmnRegRecordValueFinder(const QList<std::pair<int, int>> &fields)
    : m_Fields(fields.cbegin(), fields.cend())
    , m_Positions(size_t(fields.size()), -1)
{
}

void CCmnRegRecordValueFinder::SetRecord(const CCmnRegRecord *record)
{
    m_Record = record;
    if (!record)
        return;
    const CCmnRegRecordValues &values = record->StoredValues();
    bool same = size_t(values.Size()) == m_Shape.size();
    for (size_t i = 0; same && i < m_Shape.size(); ++i)
        same = values.FieldIdAt(qsizetype(i)) == m_Shape[i].first && values.KindAt(qsizetype(i)) == m_Shape[i].second;
    if (same)
        return;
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
        const char *const begin = static_cast<const char *>(values->StoredValues().Data());
        const char *const end = begin + values->StoredValues().DataBytes();
        for (const char *line = begin; line < end; line += kCacheLine)
            __builtin_prefetch(line);
    }
#else
    Q_UNUSED(place);
    Q_UNUSED(values);
#endif
}
