/*
 * Holds booleans packed eight to a byte, read from the archive as a tag byte of 1, a count, the
 * packed bytes and a stored count of true values. Resize and Recount keep the true count in step
 * with the bits whenever the size changes.
 */
#include "biolegacydataimport_boolarray.h"

#include "biolegacydataimport_archive.h"

#include <bit>

bool CBioLegacyDataImport_BOOLArray::Value(quint32 i) const
{
    return i < m_Count && (quint8(m_Bits.at(qsizetype(i / 8))) >> (i % 8)) & 1;
}

void CBioLegacyDataImport_BOOLArray::Resize(quint32 count)
{
    const qsizetype oldBytes = m_Bits.size();
    // Rounds up to whole bytes: a count of 10 needs 2 bytes, and a count of 0 needs none.
    const qsizetype bytes = qsizetype((quint64(count) + 7) / 8);
    m_Bits.resize(bytes);
    for (qsizetype i = oldBytes; i < bytes; ++i)
        m_Bits[i] = 0;
    // Bits past the count in the last byte must not survive a shrink and regrow.
    if (count % 8 != 0 && bytes > 0)
        m_Bits[bytes - 1] = char(quint8(m_Bits.at(bytes - 1)) & ((1u << (count % 8)) - 1));
    m_Count = count;
    Recount();
}

void CBioLegacyDataImport_BOOLArray::Recount()
{
    m_TrueCount = 0;
    for (const char byte : m_Bits)
        m_TrueCount += quint32(std::popcount(quint8(byte)));
}

bool CBioLegacyDataImport_BOOLArray::Read(CBioLegacyDataImport_Archive &archive)
{
    quint32 count = 0;
    if (!archive.ExpectByte(1) || !archive.ReadDWord(count))
        return false;
    const quint64 bytes = (quint64(count) + 7) / 8;
    m_Bits.clear();
    m_Count = 0;
    // Checked before Resize, so a huge count from a damaged file allocates nothing.
    if (!archive.CanSupply(bytes))
        return false;
    Resize(count);
    if (archive.ReadBytes(m_Bits.data(), qint64(bytes)) != qint64(bytes))
        return false;
    // Run again after the read to clear any bits the file set past the count in the last byte, and
    // to count the true values from what was read.
    Resize(count);
    // The stored true count is kept as read and is not compared with the recounted one.
    return archive.ReadDWord(m_StoredTrueCount);
}
