#include "cmnregfieldlookup.h"

#include "cmnindexkey.h"
#include "cmnregrecord.h"
#include "cmnregvaluekind.h"

namespace {

constexpr qsizetype kMadeTriples = 1024;
// Rounds of kMadeTriples texts made without the cache once a round found none again.
constexpr qsizetype kUncachedRounds = 16;

bool IsPrivateText(const CCmnRegFieldDef &def)
{
    return def.m_Type == CmnRegFieldText && (def.m_Flags & CmnRegFieldPrivateList);
}

// The triple a text is offered as.
CCmnStringTriple MakeTriple(const QString &text)
{
    const QString key = CmnNormaliseIndexText(text, CmnIndexCollapseSpace | CmnIndexFoldAccents);
    QString upper = text.toUpper();
    // Equal keys share one copy: a column of unique texts (registration
    // numbers, owners) keeps its list beside every record's own text.
    if (upper == key)
        upper = key;
    return CCmnStringTriple{key, std::move(upper), text};
}

} // namespace

QString CmnRegLookupListKey(const QString &name)
{
    return QStringLiteral("LOOKUPLIST-") + name.toUpper();
}

QString CmnRegSharedLookupListKey(const CCmnRegFieldDef &def)
{
    if (def.m_Type != CmnRegFieldText || !(def.m_Flags & CmnRegFieldSharedList))
        return QString();
    return CmnRegLookupListKey(def.m_SharedListName);
}

void CCmnRegLookupList::AddRecordValue(const CCmnRegRecord &record, int fieldId)
{
    // A field left empty, the commonest value of many a column, is told
    // without a variant made and converted, and a text is taken as stored.
    const CCmnRegRecordValues &values = record.StoredValues();
    const qsizetype at = values.Find(fieldId, CmnRegValueText);
    if (at < 0)
        return;
    QString text;
    if (!values.TextAt(at, text))
        text = values.ValueAt(at).toString();
    if (text.isEmpty())
        return;
    // A column repeats its value over runs of records: the last triple made is
    // taken without a look-up.
    if (text == m_LastMade.m_Text) {
        m_List.QueueChange(m_LastMade);
        return;
    }
    if (m_MadeUncached > 0) {
        --m_MadeUncached;
        m_LastMade = MakeTriple(text);
        m_List.QueueChange(m_LastMade);
        return;
    }
    auto made = m_Made.constFind(text);
    if (made != m_Made.cend()) {
        ++m_MadeFound;
    } else {
        // Bounded, so that a column of unique texts keeps no second copy of them all.
        if (m_Made.size() >= kMadeTriples) {
            // A column of unique texts (IDs, registration numbers) finds none of
            // them again: keeping them costs a node each and finds nothing, so
            // the next many are made without the cache before it is tried again.
            if (m_MadeFound == 0)
                m_MadeUncached = kMadeTriples * kUncachedRounds;
            m_MadeFound = 0;
            m_Made.clear();
        }
        made = m_Made.insert(text, MakeTriple(text));
    }
    m_LastMade = *made;
    m_List.QueueChange(*made);
}

bool CCmnRegFieldLookup::HasPrivateList() const
{
    return IsPrivateText(m_Def);
}

CCmnRegLookupList *CCmnRegFieldLookup::PrivateList()
{
    return HasPrivateList() ? &m_Own : nullptr;
}

void CCmnRegFieldLookup::SetDefinition(const CCmnRegFieldDef &def)
{
    if (IsPrivateText(def) && !(m_Def.m_Flags & CmnRegFieldPrivateList))
        m_Own.m_List.Clear();
    m_Def = def;
    const QString key = CmnRegSharedLookupListKey(def);
    m_SharedKeys = key.isEmpty() ? QStringList() : QStringList{key};
}

QStringList CCmnRegFieldLookup::NewSharedListKeys(const CCmnRegFieldDef &def) const
{
    const QString key = CmnRegSharedLookupListKey(def);
    if (key.isEmpty() || key == CmnRegSharedLookupListKey(m_Def))
        return {};
    return {key};
}
