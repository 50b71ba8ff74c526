#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class CCmnIOCompressor;
class QIODevice;

// Writes a zip archive (an Open Document file) into a device an entry at a time.
// A deflated entry's bytes stream through as they are made, so that the archive
// of a large table never lies whole in memory; its checksum and sizes follow its
// data, as the format allows for an entry written in one pass. Archives beyond
// the format's 4 GB limits fail rather than come out damaged.
class CCmnZipWriter
{
public:
    // The device is not owned; it must be open for writing and allow seeking, as
    // a file does, since an entry's packed size is told by its position. Every
    // entry is dated at the time given.
    CCmnZipWriter(QIODevice *device, const QDateTime &modified);
    ~CCmnZipWriter();

    CCmnZipWriter(const CCmnZipWriter &) = delete;
    CCmnZipWriter &operator=(const CCmnZipWriter &) = delete;

    // An entry of the bytes as they are, with its sizes ahead of the data, as
    // readers that sniff a file's first bytes (an Open Document's mimetype) need.
    [[nodiscard]] bool AddStoredEntry(const QString &name, const QByteArray &bytes);
    // Begins an entry that is deflated as it is written: the device to write it
    // to, until EndEntry; null when the archive failed.
    [[nodiscard]] QIODevice *BeginDeflatedEntry(const QString &name);
    [[nodiscard]] bool EndEntry();
    // Writes the archive's directory: the archive is whole once this succeeds.
    [[nodiscard]] bool Finish();

    // Why the archive failed, when the device gave no reason of its own; empty
    // while it has not failed.
    QString ErrorText() const { return m_Error; }

private:
    struct SEntry
    {
        QByteArray m_Name;
        quint16 m_Flags = 0;
        quint16 m_Method = 0;
        quint32 m_Crc = 0;
        quint32 m_PackedSize = 0;
        quint32 m_Size = 0;
        quint32 m_Offset = 0;
    };
    class CEntryDevice;

    bool WriteLocalHeader(const SEntry &entry);
    bool Write(const QByteArray &bytes);
    bool Fail(const QString &error);
    // The device's position, as the 32 bits the format has for it; fails beyond.
    bool Offset(quint32 *offset);

    QIODevice *m_Device;
    quint16 m_DosTime = 0;
    quint16 m_DosDate = 0;
    QList<SEntry> m_Entries;
    std::unique_ptr<CCmnIOCompressor> m_Compressor;
    std::unique_ptr<CEntryDevice> m_Entry;
    QString m_Error;
};
