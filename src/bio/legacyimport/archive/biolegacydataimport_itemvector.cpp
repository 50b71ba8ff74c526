/*
 * Reads a chunked array from the archive as a 0xFD01 tag, a zero word and a checksum block holding
 * a word, seven counts and the chunk bytes, and answers single items by index. Read builds
 * everything in locals and assigns the members only after the block, its checksum and the
 * archive's error state have all passed, so a failed read leaves a count of 0 and no chunk data.
 * The word and dword subclasses add a required item size to the base read and decode items as
 * little-endian numbers.
 */
#include "biolegacydataimport_itemvector.h"

#include "biolegacydataimport_archive.h"

#include <QtEndian>

namespace {

// The seven counts as the file stores them, in the order Read takes them.
struct VectorNumbers
{
    quint32 itemsPerChunk = 0;
    quint32 itemSize = 0;
    quint32 count = 0;
    quint32 chunkSize = 0;
    quint32 fullChunks = 0;
    quint32 itemsInLastChunk = 0;
    quint32 chunks = 0;

    // With itemSize 4 and chunkSize 4096, itemsPerChunk must be 1024; a count of 2500 then needs
    // fullChunks 2, itemsInLastChunk 452 and chunks 3, while a count of 2048 needs fullChunks 2,
    // itemsInLastChunk 0 and chunks 2.
    bool Consistent() const
    {
        // An empty vector holds no chunks; its sizes need to agree only when an item size is
        // given.
        if (count == 0) {
            if (fullChunks != 0 || itemsInLastChunk != 0 || chunks != 0)
                return false;
            return itemSize == 0 || (chunkSize != 0 && chunkSize / itemSize == itemsPerChunk);
        }
        if (itemSize == 0 || chunkSize == 0 || itemsPerChunk == 0 || chunkSize / itemSize != itemsPerChunk)
            return false;
        // The items of the last chunk must be the remainder too, or the chunks would
        // hold more or fewer items than the count says.
        return count / itemsPerChunk == fullChunks && count % itemsPerChunk == itemsInLastChunk
            && chunks == fullChunks + (itemsInLastChunk != 0 ? 1 : 0);
    }
};

} // namespace

CBioLegacyDataImport_ItemVector::CBioLegacyDataImport_ItemVector(quint32 itemSize, quint32 chunkSize)
    : m_ItemSize(itemSize)
    , m_ChunkSize(chunkSize)
{
}

void CBioLegacyDataImport_ItemVector::Clear()
{
    m_ChunkData.clear();
    m_Count = m_FullChunks = m_ItemsInLastChunk = m_Chunks = 0;
}

bool CBioLegacyDataImport_ItemVector::Read(CBioLegacyDataImport_Archive &archive)
{
    Clear();
    if (!archive.ExpectWord(0xFD01) || !archive.ExpectWord(0) || !archive.BeginBlock())
        return false;
    quint16 compactLastChunk = 0;
    VectorNumbers n;
    if (!archive.ReadWord(compactLastChunk))
        return false;
    for (quint32 *number : {&n.itemsPerChunk, &n.itemSize, &n.count, &n.chunkSize, &n.fullChunks,
                            &n.itemsInLastChunk, &n.chunks}) {
        if (!archive.ReadDWord(*number))
            return false;
    }
    // Consistent has already tied the chunk counts to the count, so count × itemSize is the total
    // that will be read; bounding it by the bytes left keeps a damaged file from allocating.
    if (!n.Consistent() || !archive.CanSupply(quint64(n.count) * n.itemSize))
        return false;

    // Only the bytes the file holds are kept: a chunk's unread tail was zero and is never
    // addressed, since items are asked for below the count only.
    QList<QByteArray> chunkData;
    chunkData.reserve(qsizetype(n.chunks));
    for (quint32 i = 0; i < n.chunks; ++i) {
        // Chunk number fullChunks is the partial last one whenever it exists: with 1024 items per
        // chunk and a count of 2500, chunks 0 and 1 hold 4096 bytes each and chunk 2 holds 452 × 4
        // = 1808.
        const quint32 held = i == n.fullChunks ? n.itemsInLastChunk : n.itemsPerChunk;
        QByteArray bytes(qsizetype(quint64(held) * n.itemSize), Qt::Uninitialized);
        if (archive.ReadBytes(bytes.data(), bytes.size()) != bytes.size())
            return false;
        chunkData.append(bytes);
    }
    // Both EndBlock and the archive's error flag must pass before any member changes.
    if (!archive.EndBlock() || archive.HasError())
        return false;

    m_ChunkData = chunkData;
    m_ItemsPerChunk = n.itemsPerChunk;
    m_ItemSize = n.itemSize;
    m_Count = n.count;
    m_ChunkSize = n.chunkSize;
    m_FullChunks = n.fullChunks;
    m_ItemsInLastChunk = n.itemsInLastChunk;
    m_Chunks = n.chunks;
    return true;
}

const char *CBioLegacyDataImport_ItemVector::Item(quint32 k) const
{
    if (k >= m_Count)
        return nullptr;
    // For a count of 2500, item 2500 gives nullptr, while item 2049 lies in chunk 2 at byte (2049
    // % 1024) × 4 = 4.
    return m_ChunkData.at(qsizetype(k / m_ItemsPerChunk)).constData() + qsizetype(k % m_ItemsPerChunk) * m_ItemSize;
}

qsizetype CBioLegacyDataImport_ItemVector::BytesFromItemToChunkEnd(quint32 k) const
{
    if (k >= m_Count)
        return 0;
    // For item 2049 in a 1808-byte last chunk this gives 1808 − 4 = 1804, the limit a caller
    // reading past one item must stay within.
    return m_ChunkData.at(qsizetype(k / m_ItemsPerChunk)).size() - qsizetype(k % m_ItemsPerChunk) * m_ItemSize;
}

bool CBioLegacyDataImport_ItemVector::ReadWithItemSize(CBioLegacyDataImport_Archive &archive, quint32 required)
{
    // The qualified call skips virtual dispatch, so a subclass Read that calls this helper does
    // not recurse.
    if (!CBioLegacyDataImport_ItemVector::Read(archive))
        return false;
    if (m_ItemSize == required)
        return true;
    // Clear drops the items, so a wrong item size leaves Count at 0 and Item answering nullptr.
    Clear();
    return false;
}

quint16 CBioLegacyDataImport_SignedWordVector::Word(quint32 k) const
{
    const char *item = Item(k);
    // An index at or past the count gives 0, the same as a stored zero.
    return item ? qFromLittleEndian<quint16>(item) : 0;
}

qint32 CBioLegacyDataImport_SignedDWordVector::DWord(quint32 k) const
{
    // As with Word: 0 for an index out of range.
    const char *item = Item(k);
    return item ? qFromLittleEndian<qint32>(item) : 0;
}
