/*
 * Reads a zip archive held whole in memory and unpacks its entries, for tests to look into what
 * the program wrote. Entries() finds the end-of-directory record, switches to the 64-bit record
 * when a locator points to one, and walks the central directory into CEntry values. UnpackEntry()
 * then goes from an entry's local header to its data and streams it, stored or raw-deflated, into
 * a sink. The three public functions share these two steps: they list names, collect bytes, or
 * count size and CRC without holding the data.
 */
#include "testzipentries.h"

#include <QtEndian>

#include <zlib.h>

#include <functional>
#include <limits>

namespace {

constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr quint32 kEndOfDirectory64 = 0x06064b50;
constexpr quint32 kEndOfDirectory64Locator = 0x07064b50;
constexpr quint32 kDirectoryEntry = 0x02014b50;
constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint16 kZip64Extra = 0x0001;
constexpr quint32 kFieldIn64 = 0xffffffff;
constexpr qsizetype kUnpackPiece = 1 << 20;

struct CEntry
{
    QString m_Name;
    quint16 m_Method = 0;
    quint32 m_Crc = 0;
    quint64 m_PackedSize = 0;
    quint64 m_Size = 0;
    quint64 m_Offset = 0;
};

// Out-of-range reads give 0 rather than reading past the buffer, so a truncated or bad offset
// shows up as a signature that does not match.
quint16 U16(const QByteArray &bytes, qsizetype at)
{
    return at >= 0 && at + 2 <= bytes.size() ? qFromLittleEndian<quint16>(bytes.constData() + at) : 0;
}

quint32 U32(const QByteArray &bytes, qsizetype at)
{
    return at >= 0 && at + 4 <= bytes.size() ? qFromLittleEndian<quint32>(bytes.constData() + at) : 0;
}

quint64 U64(const QByteArray &bytes, qsizetype at)
{
    return at >= 0 && at + 8 <= bytes.size() ? qFromLittleEndian<quint64>(bytes.constData() + at) : 0;
}

// The fields a directory entry leaves to its 64-bit extra field, in the order
// they come there.
void ReadZip64Extra(const QByteArray &archive, qsizetype extra, int length, CEntry &entry, bool size, bool packed,
                    bool offset)
{
    // Each extra block has a 4-byte id-and-length header; blocks with other ids are stepped over
    // by their length.
    for (qsizetype at = extra; at + 4 <= extra + length;) {
        const quint16 id = U16(archive, at);
        const quint16 dataLength = U16(archive, at + 2);
        if (id == kZip64Extra) {
            qsizetype field = at + 4;
            // Only flagged fields are present, so the cursor moves only past those read: with
            // packed and offset flagged, packed is at field and offset at field + 8.
            if (size) {
                entry.m_Size = U64(archive, field);
                field += 8;
            }
            if (packed) {
                entry.m_PackedSize = U64(archive, field);
                field += 8;
            }
            if (offset)
                entry.m_Offset = U64(archive, field);
            return;
        }
        at += 4 + dataLength;
    }
}

QList<CEntry> Entries(const QByteArray &archive)
{
    QList<CEntry> entries;
    // The search starts where the last 22-byte record could begin and walks back, stepping over
    // anything after the record, such as an archive comment.
    qsizetype end = archive.size() - 22;
    while (end >= 0 && U32(archive, end) != kEndOfDirectory)
        --end;
    if (end < 0)
        return entries;
    quint64 count = U16(archive, end + 10);
    quint64 at = U32(archive, end + 16);
    // An archive past the 16- and 32-bit fields has their 64-bit record before.
    const qsizetype locator = end - 20;
    // The locator sits 20 bytes before the end record and holds the 64-bit record's offset at +8;
    // without a matching signature the 16- and 32-bit values stay.
    if (U32(archive, locator) == kEndOfDirectory64Locator) {
        const qsizetype record = qsizetype(U64(archive, locator + 8));
        if (U32(archive, record) == kEndOfDirectory64) {
            count = U64(archive, record + 32);
            at = U64(archive, record + 48);
        }
    }
    // The loop stops at the first position without a directory-entry signature, so a wrong count
    // or offset gives fewer entries instead of garbage.
    for (quint64 i = 0; i < count && U32(archive, qsizetype(at)) == kDirectoryEntry; ++i) {
        const qsizetype entryAt = qsizetype(at);
        CEntry entry;
        entry.m_Method = U16(archive, entryAt + 10);
        entry.m_Crc = U32(archive, entryAt + 16);
        entry.m_PackedSize = U32(archive, entryAt + 20);
        entry.m_Size = U32(archive, entryAt + 24);
        const int nameLength = U16(archive, entryAt + 28);
        const int extraLength = U16(archive, entryAt + 30);
        const int commentLength = U16(archive, entryAt + 32);
        entry.m_Offset = U32(archive, entryAt + 42);
        entry.m_Name = QString::fromUtf8(archive.mid(entryAt + 46, nameLength));
        // A 32-bit field of all ones means its value lives in the 64-bit extra field.
        ReadZip64Extra(archive, entryAt + 46 + nameLength, extraLength, entry, entry.m_Size == kFieldIn64,
                       entry.m_PackedSize == kFieldIn64, entry.m_Offset == kFieldIn64);
        entries.append(entry);
        at += 46 + nameLength + extraLength + commentLength;
    }
    return entries;
}

// Unpacks an entry's data a piece at a time into the sink; false where it does not
// unpack to its end.
bool UnpackEntry(const QByteArray &archive, const CEntry &entry, const std::function<void(QByteArrayView)> &sink)
{
    const qsizetype local = qsizetype(entry.m_Offset);
    if (U32(archive, local) != kLocalHeader)
        return false;
    // The local header is 30 bytes plus its own name and extra lengths, which may differ from the
    // directory's: at offset 0 with an 11-byte name and no extra, data starts at 41.
    const qsizetype data = local + 30 + U16(archive, local + 26) + U16(archive, local + 28);
    if (data < 0 || quint64(archive.size() - data) < entry.m_PackedSize)
        return false;
    const QByteArrayView packed(archive.constData() + data, qsizetype(entry.m_PackedSize));
    if (entry.m_Method == 0) {
        sink(packed);
        return true;
    }
    if (entry.m_Method != 8)
        return false;
    // Negative window bits select raw deflate, with no zlib header or trailer.
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    QByteArray piece(kUnpackPiece, Qt::Uninitialized);
    qsizetype given = 0;
    int result = Z_OK;
    while (result == Z_OK) {
        // avail_in is a uInt, so packed data larger than that is fed in several chunks as each is
        // used up.
        if (stream.avail_in == 0 && given < packed.size()) {
            const qsizetype chunk = qMin<qsizetype>(packed.size() - given, std::numeric_limits<uInt>::max());
            stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.data() + given));
            stream.avail_in = uInt(chunk);
            given += chunk;
        }
        stream.next_out = reinterpret_cast<Bytef *>(piece.data());
        stream.avail_out = uInt(piece.size());
        result = inflate(&stream, Z_NO_FLUSH);
        // Only the filled part of the piece is passed on; it may be empty.
        sink(QByteArrayView(piece.constData(), piece.size() - qsizetype(stream.avail_out)));
        // No progress with all input given means the data ended before the stream did; the result
        // stays Z_BUF_ERROR and the call returns false. Otherwise no progress only means more
        // input is needed.
        if (result == Z_BUF_ERROR && stream.avail_in == 0 && given == packed.size())
            break;
        if (result == Z_BUF_ERROR)
            result = Z_OK;
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END;
}

} // namespace

QStringList OrvZipEntryNames(const QByteArray &archive)
{
    QStringList names;
    for (const CEntry &entry : Entries(archive))
        names << entry.m_Name;
    return names;
}

QByteArray OrvZipEntry(const QByteArray &archive, const QString &name)
{
    // The first entry with the name is used; later duplicates are ignored.
    for (const CEntry &entry : Entries(archive)) {
        if (entry.m_Name != name)
            continue;
        QByteArray bytes;
        // An entry that unpacks to nothing and a failed one both give empty bytes.
        if (!UnpackEntry(archive, entry, [&bytes](QByteArrayView piece) { bytes.append(piece); })
            || quint64(bytes.size()) != entry.m_Size)
            return {};
        return bytes;
    }
    return {};
}

COrvZipEntryCheck OrvCheckZipEntry(const QByteArray &archive, const QString &name)
{
    COrvZipEntryCheck check;
    for (const CEntry &entry : Entries(archive)) {
        if (entry.m_Name != name)
            continue;
        check.m_Found = true;
        check.m_ListedSize = entry.m_Size;
        check.m_ListedCrc = entry.m_Crc;
        qint64 size = 0;
        // A null buffer returns the CRC's starting value.
        uLong crc = crc32(0, nullptr, 0);
        const bool unpacked = UnpackEntry(archive, entry, [&](QByteArrayView piece) {
            size += piece.size();
            crc = crc32_z(crc, reinterpret_cast<const Bytef *>(piece.data()), size_t(piece.size()));
        });
        // On failure m_Found stays true while the unpacked size stays -1, so callers can tell a
        // bad entry from a missing one.
        if (unpacked) {
            check.m_UnpackedSize = size;
            check.m_UnpackedCrc = quint32(crc);
        }
        return check;
    }
    return check;
}
