#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

// What a file on disk was when a window read or wrote it: whether it was there,
// its size, its modification time and a digest of its bytes. Two identities that
// differ mean that something else wrote, replaced or removed the file meanwhile.
class CCmnFileIdentity
{
public:
    // The file at the path as it is now; a missing file is an identity too.
    static CCmnFileIdentity OfPath(const QString &path);
    // The open file itself, whatever its name leads to by now; the file is read
    // for the digest and left at its start.
    static CCmnFileIdentity OfOpenFile(QFileDevice &file);

    bool IsValid() const { return m_Valid; }
    bool Exists() const { return m_Exists; }
    qint64 Size() const { return m_Size; }
    // Nanoseconds since the epoch.
    qint64 Modified() const { return m_Modified; }
    QByteArray Digest() const { return m_Digest; }

    bool operator==(const CCmnFileIdentity &other) const = default;
    // Whether the file holds what it held: the same bytes are nobody's lost work,
    // whatever touched the file's time. Without a digest the time must match too.
    bool SameContentAs(const CCmnFileIdentity &other) const;

private:
    bool m_Valid = false;
    bool m_Exists = false;
    qint64 m_Size = -1;
    qint64 m_Modified = 0;
    QByteArray m_Digest;
};
