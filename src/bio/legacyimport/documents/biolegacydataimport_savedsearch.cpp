/*
 * Reads past the older program's saved searches and register views, checking tags, versions and
 * field ids so that malformed data fails the read; nothing read is kept. Both use the shared
 * column-entry reader, and the form of field list that appears depends on the version.
 */
#include "biolegacydataimport_savedsearch.h"

#include "biolegacyconfigflags.h"
#include "biolegacydataimport_archive.h"
#include "biolegacydataimport_bitset.h"
#include "biolegacydataimport_entmatchdata.h"
#include "biolegacydataimport_fieldidset.h"
#include "biolegacydataimport_itemvector.h"

namespace {

// The column entries of views and saved searches: a field id and two texts each.
bool ReadFieldEntries(CBioLegacyDataImport_Archive &archive)
{
    quint32 count = 0;
    if (!archive.ReadDWord(count))
        return false;
    QByteArray text;
    for (quint32 i = 0; i < count; ++i) {
        quint32 stored = 0;
        // Each entry is tagged, and its stored id must fit in 16 bits before adjustment.
        if (!archive.ExpectWord(0xFD17) || !archive.ExpectWord(0) || !archive.ReadDWord(stored) || stored > 0xFFFF)
            return false;
        const int id = AdjustLegacyFieldId(int(stored));
        // The adjusted id must not pass the largest field id; both texts go into the same buffer
        // and are dropped.
        if (id > CBioLegacyDataImport_FieldIdSet::kMaxFieldId || !archive.ReadString(text) || !archive.ReadString(text))
            return false;
    }
    return true;
}

} // namespace

bool CBioLegacyDataImport_SavedSearch::Read(CBioLegacyDataImport_Archive &archive)
{
    quint16 version = 0;
    QByteArray name;
    CBioLegacyDataImport_EntMatchData match;
    CBioLegacyDataImport_EntCompareData compare;
    // Only versions 0 and 1 are read: version 1 stores column entries and version 0 a field id
    // set.
    if (!archive.ReadWord(version) || version >= 2 || !archive.ReadString(name) || !match.Read(archive)
        || !compare.Read(archive))
        return false;
    if (version == 1)
        return ReadFieldEntries(archive);
    CBioLegacyDataImport_FieldIdSet fields;
    return fields.Read(archive);
}

bool ReadLegacyView(CBioLegacyDataImport_Archive &archive)
{
    const bool multiTagging = BioLegacyConfigFlagIsSet("HAS_MULTITAGGING");
    quint8 version = 0;
    quint16 word = 0;
    quint32 dword = 0;
    QByteArray text;
    // With multi-tagging, versions up to 4 are accepted; otherwise versions up to 3.
    if (!archive.ExpectByte(0x8D) || !archive.ReadByte(version) || version >= (multiTagging ? 5 : 4)
        || !archive.ReadTaggedDWordVector() || !archive.BeginBlock() || !archive.ReadWord(word))
        return false;
    CBioLegacyDataImport_EntCompareData compare;
    CBioLegacyDataImport_EntMatchData match;
    // Version 1 and later add a third text.
    if (!compare.Read(archive) || !match.Read(archive) || !archive.ReadString(text) || !archive.ReadString(text)
        || (version >= 1 && !archive.ReadString(text)))
        return false;
    // Versions 0 to 2 store a field id set; later versions store column entries.
    if (version < 3) {
        CBioLegacyDataImport_FieldIdSet fields;
        if (!fields.Read(archive))
            return false;
    } else if (!ReadFieldEntries(archive)) {
        return false;
    }
    if (!archive.ReadDWord(dword) || !archive.ReadDWord(dword))
        return false;
    if (BioLegacyConfigFlagIsSet("HAS_TAGGING")) {
        quint16 tagged = 0;
        if (!archive.ReadWord(tagged))
            return false;
        CBioLegacyDataImport_BitSet marks;
        // Marks follow only when tagged is nonzero, unless multi-tagging is on and the version is
        // above 3.
        if (tagged != 0 && !(multiTagging && version > 3) && (!archive.ReadDWord(dword) || !marks.Read(archive)))
            return false;
    }
    quint16 itemSize = 0;
    if (!archive.ReadWord(word) || !archive.ReadWord(itemSize))
        return false;
    CBioLegacyDataImport_SignedItemVector items(itemSize);
    // A zero item size means no items are stored.
    if (itemSize != 0 && !items.Read(archive))
        return false;
    // Version 2 and later add a final dword before the block ends.
    if (!archive.ReadDWord(dword) || !archive.ReadWord(word) || (version >= 2 && !archive.ReadDWord(dword)))
        return false;
    return archive.EndBlock();
}
