/*
 * Keeps one token store per field of a field set, at that field's position in the set, so StoreOf
 * finds a field id's store through the set's index.
 */
#include "biolegacytokenstores.h"

void CBioLegacyTokenStores::Init(const CBioLegacyDataImport_FieldIdSet &fields)
{
    m_Fields = fields;
    m_Fields.BuildIndex();
    // Replaces any earlier stores with empty ones, one for each field.
    m_Stores.assign(size_t(m_Fields.Count()), CBioLegacyDataImport_TokenStore());
}

void CBioLegacyTokenStores::ResetAll()
{
    for (CBioLegacyDataImport_TokenStore &store : m_Stores)
        store.Reset();
}

const CBioLegacyDataImport_TokenStore *CBioLegacyTokenStores::StoreOf(int fieldId) const
{
    const int position = m_Fields.IndexOf(fieldId);
    // A field id the set does not hold gives a negative position and so no store.
    return position >= 0 && size_t(position) < m_Stores.size() ? &m_Stores[size_t(position)] : nullptr;
}

CBioLegacyDataImport_TokenStore *CBioLegacyTokenStores::StoreOf(int fieldId)
{
    // Reuses the const lookup; the const_cast only removes the constness that the as_const call
    // added.
    return const_cast<CBioLegacyDataImport_TokenStore *>(std::as_const(*this).StoreOf(fieldId));
}
