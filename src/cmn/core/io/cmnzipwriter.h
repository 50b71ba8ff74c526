#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

class QByteArray;
class QIODevice;

// Writes a zip archive (an Open Document file) into a device an entry at a time,
// through minizip. A deflated entry's bytes stream through as they are made, so
// that the archive of a large table never lies whole in memory, and an entry or
// an archive past 4 GB takes the format's 64-bit fields. An archive given up
// before Finish writes nothing more into the device.
class CCmnZipWriter
{
public:
    // The device is not owned; it must be open for writing and allow seeking, as
    // a file does, since an entry's sizes go back into its header. Every entry is
    // dated at the time given.
    CCmnZipWriter(QIODevice *device, const QDateTime &modified);
    ~CCmnZipWriter();

    CCmnZipWriter(const CCmnZipWriter &) = delete;
    CCmnZipWriter &operator=(const CCmnZipWriter &) = delete;

    // An entry of the bytes as they are, its header without extra fields, as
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
    class CArchiveDevice;
    class CEntryDevice;

    bool Fail(const QString &error);
    bool OpenEntry(const QString &name, bool deflated);

    QDateTime m_Modified;
    QString m_Error;
    std::unique_ptr<CArchiveDevice> m_Archive;
    std::unique_ptr<CEntryDevice> m_Entry;
    // minizip's archive; null before the first entry and once closed.
    void *m_Zip = nullptr;
};
