#include "cmnzipwriter.h"

#include "cmnfilenames.h"
#include "cmniocompressor.h"

#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

#include <limits>

namespace {

constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kDataDescriptor = 0x08074b50;
constexpr quint32 kDirectoryEntry = 0x02014b50;
constexpr quint32 kEndOfDirectory = 0x06054b50;
// Deflate, which every reader knows.
constexpr quint16 kVersionNeeded = 20;
constexpr quint16 kStored = 0;
constexpr quint16 kDeflated = 8;
// The checksum and sizes follow the entry's data.
constexpr quint16 kSizesAfterData = 0x0008;
constexpr quint64 kMax32 = std::numeric_limits<quint32>::max();
constexpr qint32 kCompressionLevel = 6;
constexpr quint32 kCompressorBuffer = 64 * 1024;

// Little-endian fields, appended in the format's order.
class CFields
{
public:
    CFields &U16(quint16 value)
    {
        char bytes[2];
        qToLittleEndian(value, bytes);
        m_Bytes.append(bytes, 2);
        return *this;
    }
    CFields &U32(quint32 value)
    {
        char bytes[4];
        qToLittleEndian(value, bytes);
        m_Bytes.append(bytes, 4);
        return *this;
    }
    CFields &Bytes(const QByteArray &bytes)
    {
        m_Bytes.append(bytes);
        return *this;
    }
    const QByteArray &Data() const { return m_Bytes; }

private:
    QByteArray m_Bytes;
};

const QString kTooLarge = QStringLiteral("the file would be larger than 4 GB");

} // namespace

// Counts and checksums what an entry is given, and passes it on to be deflated.
class CCmnZipWriter::CEntryDevice : public QIODevice
{
public:
    explicit CEntryDevice(CCmnIOCompressor *compressor)
        : m_Compressor(compressor)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    quint32 Crc() const { return m_Crc; }
    quint64 Size() const { return m_Size; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (!CmnWriteAll(*m_Compressor, data, size)) {
            setErrorString(m_Compressor->errorString());
            return -1;
        }
        for (qint64 done = 0; done < size;) {
            const uInt chunk = uInt(qMin<qint64>(size - done, std::numeric_limits<uInt>::max()));
            m_Crc = quint32(crc32(m_Crc, reinterpret_cast<const Bytef *>(data + done), chunk));
            done += chunk;
        }
        m_Size += quint64(size);
        return size;
    }

private:
    CCmnIOCompressor *m_Compressor;
    quint32 m_Crc = 0;
    quint64 m_Size = 0;
};

CCmnZipWriter::CCmnZipWriter(QIODevice *device, const QDateTime &modified)
    : m_Device(device)
{
    // The format counts time from 1980 in two-second steps.
    const QDate date = modified.date();
    const QTime time = modified.time();
    if (date.isValid() && date.year() >= 1980 && date.year() < 2108) {
        m_DosDate = quint16(((date.year() - 1980) << 9) | (date.month() << 5) | date.day());
        m_DosTime = quint16((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2));
    } else {
        m_DosDate = (1 << 5) | 1;
    }
    if (!m_Device || !m_Device->isWritable() || m_Device->isSequential())
        Fail(QStringLiteral("the archive's device cannot be written at any position"));
}

CCmnZipWriter::~CCmnZipWriter() = default;

bool CCmnZipWriter::Fail(const QString &error)
{
    if (m_Error.isEmpty())
        m_Error = error;
    return false;
}

bool CCmnZipWriter::Write(const QByteArray &bytes)
{
    return CmnWriteAll(*m_Device, bytes) || Fail(CmnDeviceWriteErrorText(*m_Device));
}

bool CCmnZipWriter::Offset(quint32 *offset)
{
    const qint64 position = m_Device->pos();
    if (position < 0 || quint64(position) > kMax32)
        return Fail(kTooLarge);
    *offset = quint32(position);
    return true;
}

bool CCmnZipWriter::WriteLocalHeader(const SEntry &entry)
{
    CFields header;
    header.U32(kLocalHeader)
        .U16(kVersionNeeded)
        .U16(entry.m_Flags)
        .U16(entry.m_Method)
        .U16(m_DosTime)
        .U16(m_DosDate)
        .U32(entry.m_Crc)
        .U32(entry.m_PackedSize)
        .U32(entry.m_Size)
        .U16(quint16(entry.m_Name.size()))
        .U16(0)
        .Bytes(entry.m_Name);
    return Write(header.Data());
}

bool CCmnZipWriter::AddStoredEntry(const QString &name, const QByteArray &bytes)
{
    if (!m_Error.isEmpty() || m_Entry)
        return Fail(QStringLiteral("an entry was added out of turn"));
    SEntry entry;
    entry.m_Name = name.toUtf8();
    entry.m_Method = kStored;
    entry.m_Crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
    entry.m_PackedSize = entry.m_Size = quint32(bytes.size());
    if (!Offset(&entry.m_Offset) || !WriteLocalHeader(entry) || !Write(bytes))
        return false;
    m_Entries.append(entry);
    return true;
}

QIODevice *CCmnZipWriter::BeginDeflatedEntry(const QString &name)
{
    if (!m_Error.isEmpty() || m_Entry) {
        Fail(QStringLiteral("an entry was added out of turn"));
        return nullptr;
    }
    SEntry entry;
    entry.m_Name = name.toUtf8();
    entry.m_Method = kDeflated;
    entry.m_Flags = kSizesAfterData;
    if (!Offset(&entry.m_Offset) || !WriteLocalHeader(entry))
        return nullptr;
    m_Compressor = std::make_unique<CCmnIOCompressor>(m_Device, kCompressionLevel, kCompressorBuffer);
    m_Compressor->SetStreamFormat(ECmnIOCompressorFormat::RawDeflate);
    if (!m_Compressor->open(QIODevice::WriteOnly)) {
        Fail(CmnDeviceWriteErrorText(*m_Compressor));
        return nullptr;
    }
    m_Entries.append(entry);
    m_Entry = std::make_unique<CEntryDevice>(m_Compressor.get());
    return m_Entry.get();
}

bool CCmnZipWriter::EndEntry()
{
    if (!m_Entry)
        return Fail(QStringLiteral("no entry was begun"));
    const bool finished = m_Error.isEmpty() && m_Compressor->Finish();
    // The compressor fails only where the device does, whose reason tells the user more.
    if (!finished)
        Fail(CmnDeviceWriteErrorText(*m_Device));
    m_Compressor->close();
    SEntry &entry = m_Entries.last();
    entry.m_Crc = m_Entry->Crc();
    const quint64 size = m_Entry->Size();
    m_Entry.reset();
    m_Compressor.reset();
    quint32 end = 0;
    if (!finished || !Offset(&end))
        return false;
    if (size > kMax32)
        return Fail(kTooLarge);
    entry.m_Size = quint32(size);
    entry.m_PackedSize = end - entry.m_Offset - quint32(30 + entry.m_Name.size());
    CFields descriptor;
    descriptor.U32(kDataDescriptor).U32(entry.m_Crc).U32(entry.m_PackedSize).U32(entry.m_Size);
    return Write(descriptor.Data());
}

bool CCmnZipWriter::Finish()
{
    if (m_Entry)
        return Fail(QStringLiteral("an entry was left open"));
    quint32 start = 0;
    if (!m_Error.isEmpty() || !Offset(&start))
        return false;
    CFields directory;
    for (const SEntry &entry : std::as_const(m_Entries)) {
        directory.U32(kDirectoryEntry)
            .U16(kVersionNeeded)
            .U16(kVersionNeeded)
            .U16(entry.m_Flags)
            .U16(entry.m_Method)
            .U16(m_DosTime)
            .U16(m_DosDate)
            .U32(entry.m_Crc)
            .U32(entry.m_PackedSize)
            .U32(entry.m_Size)
            .U16(quint16(entry.m_Name.size()))
            .U16(0) // extra field
            .U16(0) // comment
            .U16(0) // disk
            .U16(0) // internal attributes
            .U32(0) // external attributes
            .U32(entry.m_Offset)
            .Bytes(entry.m_Name);
    }
    const qsizetype size = directory.Data().size();
    if (quint64(start) + quint64(size) > kMax32)
        return Fail(kTooLarge);
    const quint16 count = quint16(m_Entries.size());
    directory.U32(kEndOfDirectory).U16(0).U16(0).U16(count).U16(count).U32(quint32(size)).U32(start).U16(0);
    return Write(directory.Data());
}
