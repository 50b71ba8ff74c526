#include "cmnfileidentity.h"

#include <QCryptographicHash>
#include <QFile>

#include <sys/stat.h>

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

// The system's own figures, to the nanosecond: the toolkit's file information
// keeps what it read once and rounds the time to milliseconds.
void CmnFillFromStat(const struct stat &status, bool &exists, qint64 &size, qint64 &modified)
{
    exists = true;
    size = qint64(status.st_size);
    modified = qint64(status.st_mtim.tv_sec) * 1000000000 + qint64(status.st_mtim.tv_nsec);
}

} // namespace

CCmnFileIdentity CCmnFileIdentity::OfPath(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return OfOpenFile(file);
    CCmnFileIdentity identity;
    identity.m_Valid = true;
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        CmnFillFromStat(status, identity.m_Exists, identity.m_Size, identity.m_Modified);
    return identity;
}

CCmnFileIdentity CCmnFileIdentity::OfOpenFile(QFileDevice &file)
{
    CCmnFileIdentity identity;
    identity.m_Valid = true;
    // Taken from the open file, not its name: the name may lead to another file
    // by now, and the digest must be of the bytes this identity stands for.
    struct stat status;
    if (::fstat(file.handle(), &status) != 0)
        return identity;
    CmnFillFromStat(status, identity.m_Exists, identity.m_Size, identity.m_Modified);
    identity.m_Digest = CmnFileDigest(file);
    return identity;
}

bool CCmnFileIdentity::SameContentAs(const CCmnFileIdentity &other) const
{
    if (m_Valid != other.m_Valid || m_Exists != other.m_Exists)
        return false;
    if (!m_Exists)
        return true;
    if (m_Size != other.m_Size)
        return false;
    if (!m_Digest.isEmpty() && !other.m_Digest.isEmpty())
        return m_Digest == other.m_Digest;
    return m_Modified == other.m_Modified;
}
