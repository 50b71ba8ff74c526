/*
 * Holds one register read from a legacy archive and decodes its records lazily. Init binds it to
 * its document and schema and sets up the token stores. Read then fills the id map, the raw
 * clusters, the string pairs and the token stores, and reads past views, saved searches and the
 * older program's state. GetEntity decodes a record from its cluster's bytes on first request and
 * moves that cluster to the front of a recency list. TrimCache later drops entities starting from
 * the back of that list. Init comes before Read, since the token stores are set up from the schema
 * there.
 */
#include "biolegacydataimport_reg.h"

#include "biolegacyconfigflags.h"
#include "biolegacydataimport_entmatchdata.h"
#include "biolegacydataimport_regdoc.h"
#include "biolegacydataimport_savedsearch.h"
#include "biolegacyentityfactory.h"
#include "biolegacyrecorddecoder.h"

CBioLegacyDataImport_Reg::CBioLegacyDataImport_Reg() = default;

CBioLegacyDataImport_Reg::~CBioLegacyDataImport_Reg() = default;

void CBioLegacyDataImport_Reg::Init(CBioLegacyDataImport_RegDoc *doc, const CBioLegacyDataImport_EntSchema *schema)
{
    m_TokenStores.Init(schema->DictionaryFields());
    m_Doc = doc;
    // The kind is the register count before this one is added, so registers added in order get
    // kinds 0, 1, 2 and so on, and a register's position in the document equals its kind.
    m_Kind = doc ? doc->RegisterCount() : 0;
    if (doc)
        doc->AddRegister(this);
    // In this code the template only serves Reset, which asks it for the kind's transient state.
    m_Template = CreateLegacyEntity(m_Kind);
    if (m_Template) {
        m_Template->Link(this, nullptr);
        m_Template->ResetValues();
    }
    m_Schema = schema;
    Reset();
}

void CBioLegacyDataImport_Reg::Reset()
{
    m_Map.Clear();
    m_Clusters.clear();
    m_LoadedCount = 0;
    m_MostRecent = m_LeastRecent = nullptr;
    m_StringPairs.clear();
    m_TokenStores.ResetAll();
    // Each Reset makes a fresh transient state; without a template it falls back to the base
    // state.
    m_TransientState = m_Template ? m_Template->CreateTransientState(this)
                                  : std::make_unique<CBioLegacyDataImport_RegTransientState>(this);
}

bool CBioLegacyDataImport_Reg::ReadClusters(CBioLegacyDataImport_Archive &archive)
{
    // There is one slot per map word; an empty map has LastWord -1, so the vector becomes empty.
    // Words with no ids in use get no cluster and stay null, which GetEntity treats as absent.
    m_Clusters.resize(size_t(m_Map.LastWord() + 1));
    for (qint32 word = 0; word <= m_Map.LastWord(); ++word) {
        if (m_Map.Words().at(word) == 0)
            continue;
        quint32 stored = 0;
        // Each stored cluster is preceded by its word index, which must match, so clusters come in
        // ascending word order with empty words skipped.
        if (!archive.ReadDWord(stored) || stored != quint32(word))
            return false;
        // A cluster covers 32 ids starting at word * 32; word 3 covers ids 96 to 127.
        auto cluster = std::make_unique<CBioLegacyDataImport_Cluster>(this, word * 32);
        if (!cluster->Read(archive))
            return false;
        m_Clusters[size_t(word)] = std::move(cluster);
    }
    return true;
}

bool CBioLegacyDataImport_Reg::ReadTokenStores(CBioLegacyDataImport_Archive &archive)
{
    CBioLegacyDataImport_FieldIdSet stored;
    if (!stored.Read(archive))
        return false;
    // All stored field ids are checked against the schema's dictionary fields before any store is
    // read, so an unknown field fails the read before any store data is consumed.
    for (const int id : stored.Ids()) {
        if (!m_TokenStores.Fields().Contains(id))
            return false;
    }
    for (const int id : stored.Ids()) {
        if (!m_TokenStores.StoreOf(id)->Read(archive))
            return false;
    }
    return true;
}

bool CBioLegacyDataImport_Reg::Read(CBioLegacyDataImport_Archive &archive)
{
    // Reset first, so a register read twice, or read after a failed attempt, starts empty.
    Reset();
    const bool tagging = BioLegacyConfigFlagIsSet("HAS_TAGGING");
    const bool multiTagging = BioLegacyConfigFlagIsSet("HAS_MULTITAGGING");
    quint16 version = 0;
    quint32 dword = 0;
    quint8 byte = 0;
    QByteArray text;
    // The highest version accepted is 6 with multi-tagging and 5 otherwise; the dword after the
    // map header is read and dropped.
    if (!archive.ExpectWord(0xFD05) || !archive.ReadWord(version) || version > (multiTagging ? 6 : 5)
        || !archive.ReadDWord(dword) || !m_Map.Read(archive))
        return false;

    // Tag data is read and dropped. With multi-tagging from version 6 it is a tagged vector,
    // several fields, a tag map and a counted list of tag entries; otherwise it is just a tag map.
    if (tagging) {
        CBioLegacyDataImport_RegMap tagMap;
        if (multiTagging && version > 5) {
            CBioLegacyDataImport_SignedDWordVector tagged;
            quint32 tags = 0;
            if (!tagged.Read(archive) || !archive.ReadDWord(dword) || !archive.ExpectByte(1)
                || !archive.ReadDWord(dword) || !archive.ReadByte(byte) || !tagMap.Read(archive)
                || !archive.ExpectByte(0xA7) || !archive.ExpectByte(0) || !archive.ReadDWord(tags))
                return false;
            for (quint32 i = 0; i < tags; ++i) {
                if (!archive.ExpectByte(0xA6) || !archive.ExpectByte(0) || !archive.ReadString(text)
                    || !archive.ReadDWord(dword) || !archive.ReadByte(byte) || !archive.ReadDWord(dword)
                    || !archive.ReadByte(byte))
                    return false;
            }
        } else if (!tagMap.Read(archive)) {
            return false;
        }
    }

    quint16 views = 0;
    if (!ReadClusters(archive) || !archive.ReadWord(views))
        return false;
    for (quint16 i = 0; i < views; ++i) {
        if (!ReadLegacyView(archive))
            return false;
    }
    // Match data and field match data are read into locals and dropped; of this group only the
    // string pairs are kept.
    CBioLegacyDataImport_EntMatchData match;
    std::unique_ptr<CBioLegacyDataImport_FieldMatchData> extra;
    if (!archive.ReadStringPairList(m_StringPairs) || !match.Read(archive) || !ReadFieldMatchData(archive, extra, true))
        return false;

    // From version 3, saved searches follow in two counted lists when tagging is on and in one
    // otherwise; each search is read and dropped.
    if (version > 2) {
        for (int list = 0; list < (tagging ? 2 : 1); ++list) {
            quint32 searches = 0;
            if (!archive.ReadDWord(searches))
                return false;
            for (quint32 i = 0; i < searches; ++i) {
                CBioLegacyDataImport_SavedSearch search;
                if (!search.Read(archive))
                    return false;
            }
        }
    }
    if (!ReadTokenStores(archive))
        return false;

    // Before version 5 the marker is not stored and is taken as 1, and a version 0 register stores
    // no count and uses 5 named-list items.
    quint8 marker = 1;
    if (version > 4 && !archive.ReadByte(marker))
        return false;
    if (marker != 0) {
        quint16 count = 5;
        if (version != 0 && !archive.ReadWord(count))
            return false;
        if (!ReadLegacyNamedListItems(archive, count))
            return false;
    }
    QList<CBioLegacyStringPair> dropped;
    // From version 2 a second string-pair list is read and dropped; the transient state is read
    // only from version 4.
    if (version >= 2 && !archive.ReadStringPairList(dropped))
        return false;
    return version < 4 || m_TransientState->Read(archive);
}

CBioLegacyDataImport_Ent *CBioLegacyDataImport_Reg::GetEntity(qint32 id)
{
    // The map check comes first, so ids that are out of range or not in use never touch the
    // cluster vector.
    if (!m_Map.Contains(id))
        return nullptr;
    // Example: id 70 is word 2, slot 6, in the cluster whose base id is 64.
    const size_t word = size_t(id / 32);
    const int slot = id % 32;
    if (word >= m_Clusters.size() || !m_Clusters[word])
        return nullptr;
    CBioLegacyDataImport_Cluster *cluster = m_Clusters[word].get();
    // An entity that is already decoded is returned as it is, and its cluster becomes the most
    // recent.
    if (CBioLegacyDataImport_Ent *loaded = cluster->Loaded(slot)) {
        MoveToFront(cluster);
        return loaded;
    }
    std::unique_ptr<CBioLegacyDataImport_Ent> entity = CreateLegacyEntity(m_Kind);
    if (!entity)
        return nullptr;
    entity->Link(this, cluster);
    entity->ResetValues();
    entity->SetRecordId(cluster->BaseId() + slot);
    // A record whose bytes are damaged still yields its entity, with whatever decoded.
    if (cluster->RecordIsConsistent(slot)) {
        const qint64 start = cluster->Offset(2 * slot + 1);
        const qint64 end = cluster->Offset(2 * slot + 2);
        (void)LegacyDecodeRecord(*entity, m_TokenStores, cluster->Data(), start, end - start);
    }
    CBioLegacyDataImport_Ent *result = entity.get();
    // The cluster takes ownership of the entity; the caller gets a pointer it does not own.
    cluster->Store(slot, std::move(entity));
    // This count of decoded entities is what TrimCache compares with its marks.
    ++m_LoadedCount;
    MoveToFront(cluster);
    return result;
}

void CBioLegacyDataImport_Reg::Unlink(CBioLegacyDataImport_Cluster *cluster)
{
    // A cluster that is not on the list is left alone. Where the cluster has no neighbour on one
    // side, the list head or tail is updated instead, so unlinking the first or last cluster moves
    // m_MostRecent or m_LeastRecent.
    if (!cluster->listed)
        return;
    (cluster->prev ? cluster->prev->next : m_MostRecent) = cluster->next;
    (cluster->next ? cluster->next->prev : m_LeastRecent) = cluster->prev;
    cluster->prev = cluster->next = nullptr;
    cluster->listed = false;
}

void CBioLegacyDataImport_Reg::MoveToFront(CBioLegacyDataImport_Cluster *cluster)
{
    // A cluster already at the front needs no change.
    if (m_MostRecent == cluster)
        return;
    Unlink(cluster);
    cluster->next = m_MostRecent;
    if (m_MostRecent)
        m_MostRecent->prev = cluster;
    m_MostRecent = cluster;
    // The first cluster to be listed is both the head and the tail.
    if (!m_LeastRecent)
        m_LeastRecent = cluster;
    cluster->listed = true;
}

void CBioLegacyDataImport_Reg::TrimCache()
{
    // Trimming starts only above 20000 decoded entities and then goes down to 10000, so calls made
    // just over the limit do not each trim a handful.
    if (m_LoadedCount <= kCacheHighMark)
        return;
    while (m_LoadedCount > kCacheLowMark && m_LeastRecent) {
        CBioLegacyDataImport_Cluster *cluster = m_LeastRecent;
        // The least recent cluster is asked to drop at most the excess; with 20500 loaded that is
        // up to 10500. A cluster left empty leaves the list, so the next pass reaches the next
        // least recent one.
        m_LoadedCount -= cluster->DropEntities(m_LoadedCount - kCacheLowMark);
        if (cluster->LoadedCount() == 0)
            Unlink(cluster);
    }
}
