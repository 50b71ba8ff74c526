/*
 * Reads one field's dictionary as a 0xFD02 tag, a version below 2 and a word bounded by
 * kMaxTokens, then three chunked vectors: an index of heap offsets, a second word vector of the
 * same length and a heap of 4-byte items. Lookup goes from token to offset to a length-prefixed
 * text in the heap.
 */
#include "biolegacydataimport_tokenstore.h"

#include "biolegacydataimport_archive.h"

void CBioLegacyDataImport_TokenStore::Reset()
{
    m_Index.Clear();
    m_Second.Clear();
    m_Heap.Clear();
    // Clear leaves the item size as it was, so the heap is set back to 4 on each reset.
    m_Heap.SetItemSize(4);
}

bool CBioLegacyDataImport_TokenStore::Read(CBioLegacyDataImport_Archive &archive)
{
    Reset();
    quint16 version = 0;
    quint16 reserved = 0;
    if (!archive.ExpectWord(0xFD02) || !archive.ReadWord(version) || version >= 2 || !archive.ReadWord(reserved)
        || reserved > kMaxTokens)
        return false;
    if (!m_Index.Read(archive) || !m_Second.Read(archive) || !m_Heap.Read(archive) || m_Heap.ItemSize() != 4)
        return false;
    return m_Index.Count() <= kMaxTokens && m_Index.Count() == m_Second.Count();
}

bool CBioLegacyDataImport_TokenStore::Lookup(quint32 token, QByteArray &text) const
{
    if (token >= m_Index.Count())
        return false;
    // The offset counts heap items, not bytes: with 4-byte items, offset 3 starts 12 bytes into
    // chunk 0.
    const quint32 offset = m_Index.Word(token);
    const char *item = m_Heap.Item(offset);
    if (!item)
        return false;
    const qsizetype available = m_Heap.BytesFromItemToChunkEnd(offset);
    const quint8 length = quint8(item[0]);
    // The text may run past its own item but not past its chunk: a length byte of 255 needs 256
    // bytes between the item and the end of its chunk.
    if (1 + qsizetype(length) > available)
        return false;
    text = QByteArray(item + 1, length);
    return true;
}
