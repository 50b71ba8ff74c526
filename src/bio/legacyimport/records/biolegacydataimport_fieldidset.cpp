/*
 * Keeps an ordered list of field ids, with an optional table from id to position, and reads such
 * lists from an archive. Lookups go through IndexOf, which uses the table once BuildIndex has run
 * and scans the list otherwise. Add keeps the table current and Clear drops it. Ids read from a
 * file are remapped by AdjustLegacyFieldId before they are checked against the 480 limit.
 */
#include "biolegacydataimport_fieldidset.h"

#include "biolegacyconfigflags.h"
#include "biolegacydataimport_archive.h"

int AdjustLegacyFieldId(int storedId)
{
    if (storedId >= 154 && !BioLegacyConfigFlagIsSet("HAS_SHOWINGS"))
        return storedId + 3;
    return storedId;
}

void CBioLegacyDataImport_FieldIdSet::Add(std::initializer_list<int> ids)
{
    for (const int id : ids) {
        // A 0 ends the list, so this overload never adds id 0 and ignores everything after it.
        if (id == 0)
            break;
        Add(id);
    }
}

void CBioLegacyDataImport_FieldIdSet::Add(int id)
{
    Q_ASSERT(id >= 0 && id <= kMaxFieldId);
    m_Ids.append(id);
    // Only the first occurrence of an id takes its index entry, so after a duplicate IndexOf still
    // gives the earlier position.
    if (m_Indexed && m_Index[size_t(id)] < 0)
        m_Index[size_t(id)] = short(m_Ids.size() - 1);
}

void CBioLegacyDataImport_FieldIdSet::Set(std::initializer_list<int> ids)
{
    Clear();
    Add(ids);
}

void CBioLegacyDataImport_FieldIdSet::Clear()
{
    m_Ids.clear();
    m_Index.clear();
    m_Indexed = false;
}

void CBioLegacyDataImport_FieldIdSet::Append(const CBioLegacyDataImport_FieldIdSet &other)
{
    for (const int id : other.m_Ids)
        Add(id);
}

void CBioLegacyDataImport_FieldIdSet::BuildIndex()
{
    m_Index.assign(kMaxFieldId + 1, short(-1));
    // The first place of an id wins, as a linear search would find it.
    for (qsizetype i = m_Ids.size() - 1; i >= 0; --i)
        m_Index[size_t(m_Ids.at(i))] = short(i);
    m_Indexed = true;
}

int CBioLegacyDataImport_FieldIdSet::IndexOf(int id) const
{
    if (id < 0 || id > kMaxFieldId)
        return -1;
    if (m_Indexed)
        return m_Index[size_t(id)];
    // With no index, each lookup scans the whole list.
    return int(m_Ids.indexOf(id));
}

bool CBioLegacyDataImport_FieldIdSet::Read(CBioLegacyDataImport_Archive &archive)
{
    Clear();
    quint16 count = 0;
    if (!archive.ExpectByte(1) || !archive.ReadWord(count))
        return false;
    // Ids collect in a local list and are stored only after the trailing word has been read, so
    // any failure leaves the set as empty as Clear made it.
    QList<int> ids;
    for (quint16 i = 0; i < count; ++i) {
        quint16 stored = 0;
        if (!archive.ReadWord(stored))
            return false;
        const int id = AdjustLegacyFieldId(stored);
        if (id > kMaxFieldId)
            return false;
        ids.append(id);
    }
    quint16 indexed = 0;
    if (!archive.ReadWord(indexed))
        return false;
    m_Ids = ids;
    // A nonzero trailing word means the index is built as soon as the ids are stored.
    if (indexed != 0)
        BuildIndex();
    return true;
}
