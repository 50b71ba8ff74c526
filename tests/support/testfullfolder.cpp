#include "testfullfolder.h"

#include <QFile>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#endif

namespace {

// Says what the folder needs, for the skip message of a test that got none.
QString SystemFailure(const char *what)
{
    return QStringLiteral("a full disk needs root, or a user namespace (the build runs these tests under "
                          "\"unshare --user --map-root-user\" where the system allows it): %1: %2")
        .arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

CTestFullFolder::CTestFullFolder(qint64 bytes)
{
#ifdef Q_OS_LINUX
    if (!m_MountPoint.isValid()) {
        m_Failure = QStringLiteral("no temporary folder");
        return;
    }
    // A namespace of this thread's own, its mounts kept from the rest of the system.
    if (unshare(CLONE_NEWNS) != 0) {
        m_Failure = SystemFailure("cannot make a mount namespace");
        return;
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        m_Failure = SystemFailure("cannot make the mounts private");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (mount("tmpfs", QFile::encodeName(m_MountPoint.path()).constData(), "tmpfs", 0, options.constData()) != 0) {
        m_Failure = SystemFailure("cannot mount a small file system");
        return;
    }
    m_Mounted = true;
#else
    Q_UNUSED(bytes);
    m_Failure = QStringLiteral("a full disk needs Linux mounts");
#endif
}

CTestFullFolder::~CTestFullFolder()
{
#ifdef Q_OS_LINUX
    // Detached, so that a file still open cannot keep it; the folder is then removed.
    if (m_Mounted)
        umount2(QFile::encodeName(m_MountPoint.path()).constData(), MNT_DETACH);
#endif
}

bool CTestFullFolder::MakeReadOnly()
{
#ifdef Q_OS_LINUX
    return m_Mounted
        && mount(nullptr, QFile::encodeName(m_MountPoint.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                 nullptr)
        == 0;
#else
    return false;
#endif
}

bool CTestFullFolder::Fill(qint64 spare)
{
    QFile filler(FilePath(QStringLiteral("filler")));
    if (!m_Mounted || !filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    // Whole blocks, then single bytes: tmpfs takes whole pages, but not every file
    // system does.
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("f", 1) == 1) {
    }
    return filler.error() == QFileDevice::ResourceError && (spare == 0 || filler.resize(filler.size() - spare));
}
