#include "cmndocumentlock.h"

#include "cmnfilenames.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>

namespace {

// Two names of one file (a link, a relative path) share one lock.
QString CmnLockedDocumentPath(const QString &documentPath)
{
    const QString canonical = QFileInfo(documentPath).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(documentPath).absoluteFilePath() : canonical;
}

} // namespace

CCmnDocumentLock::CCmnDocumentLock(const QString &documentPath)
    : m_LockPath(LockPath(documentPath))
{
}

CCmnDocumentLock::~CCmnDocumentLock() = default;

QString CCmnDocumentLock::LockPath(const QString &documentPath)
{
    return CmnHiddenSidePath(CmnLockedDocumentPath(documentPath), QStringLiteral(".lock"));
}

bool CCmnDocumentLock::IsFor(const QString &documentPath) const
{
    return LockPath(documentPath) == m_LockPath;
}

CCmnDocumentLock::EState CCmnDocumentLock::TryHold()
{
    m_Holder.clear();
    if (m_Lock && m_Lock->isLocked())
        return Held;
    m_Lock = std::make_unique<QLockFile>(m_LockPath);
    // A document stays open for hours: only a dead holder makes a lock stale,
    // never its age.
    m_Lock->setStaleLockTime(0);
    if (m_Lock->tryLock(0))
        return Held;
    const QLockFile::LockError error = m_Lock->error();
    qint64 pid = 0;
    QString host;
    QString application;
    const bool known = m_Lock->getLockInfo(&pid, &host, &application);
    m_Lock.reset();
    if (error != QLockFile::LockFailedError)
        return NotHeld;
    if (known && pid == QCoreApplication::applicationPid())
        return NotHeld;
    if (known)
        m_Holder = QStringLiteral("process %1 on %2").arg(pid).arg(host);
    return HeldByAnother;
}
