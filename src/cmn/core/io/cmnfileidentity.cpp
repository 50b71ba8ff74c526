#include "cmnfileidentity.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

// The digest only tells one content from another, so the quickest of the hashes
// does; a file that cannot be read is told apart by its size and time alone.
QByteArray CmnFileDigest(QIODevice &device)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!device.seek(0) || !hash.addData(&device))
        return QByteArray();
    device.seek(0);
    return hash.result();
}

} // namespace

CCmnFileIdentity CCmnFileIdentity::OfPath(const QString &path)
{
    CCmnFileIdentity identity;
    identity.m_Valid = true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QFileInfo info(path);
        identity.m_Exists = info.exists();
        if (identity.m_Exists) {
            identity.m_Size = info.size();
            identity.m_Modified = info.lastModified().toUTC();
        }
        return identity;
    }
    return OfOpenFile(file);
}

CCmnFileIdentity CCmnFileIdentity::OfOpenFile(QFileDevice &file)
{
    CCmnFileIdentity identity;
    identity.m_Valid = true;
    identity.m_Exists = true;
    // Taken from the open file, not its name: the name may lead to another file
    // by now, and the digest must be of the bytes this identity stands for.
    identity.m_Size = file.size();
    identity.m_Modified = file.fileTime(QFileDevice::FileModificationTime).toUTC();
    identity.m_Digest = CmnFileDigest(file);
    return identity;
}
