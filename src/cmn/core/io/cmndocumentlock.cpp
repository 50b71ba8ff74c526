#include "cmndocumentlock.h"

#include "cmnfilenames.h"

#include <QFile>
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

bool CCmnDocumentLock::TryLock()
{
    m_Lock = std::make_unique<QLockFile>(m_LockPath);
    // A document stays open for hours: only a dead holder makes a lock stale,
    // never its age.
    m_Lock->setStaleLockTime(0);
    return m_Lock->tryLock(0);
}

CCmnDocumentLock::EState CCmnDocumentLock::TryHold()
{
    m_Holder = CCmnLockHolder();
    if (m_Lock && m_Lock->isLocked())
        return Held;
    // A second look where the holder let go, or died, between the attempt and the
    // reading: a lock file that is gone or that the toolkit would take over now.
    for (int tries = 0; tries < 2; ++tries) {
        // The toolkit takes a lock whose machine id is this one's for this
        // computer's and takes it over where its boot differs: a computer set up
        // from the same image as this one must not lose the document so.
        const CCmnLockHolder found = CCmnLockHolder::Read(m_LockPath);
        if (found.Kind() == CCmnLockHolder::OtherComputer) {
            m_Holder = found;
            break;
        }
        if (TryLock())
            return Held;
        const QLockFile::LockError error = m_Lock->error();
        m_Lock.reset();
        if (error != QLockFile::LockFailedError)
            return NotHeld;
        m_Holder = CCmnLockHolder::Read(m_LockPath);
        if (m_Holder.Kind() != CCmnLockHolder::NoLock && m_Holder.Kind() != CCmnLockHolder::EndedHere)
            break;
    }
    switch (m_Holder.Kind()) {
    case CCmnLockHolder::NoLock:
    case CCmnLockHolder::ThisProcess:
        return NotHeld;
    case CCmnLockHolder::RunningHere:
        return HeldByAnother;
    default:
        // Another computer's, one naming no holder, or a dead holder's that the
        // folder does not let go.
        return HolderUnknown;
    }
}

CCmnDocumentLock::EState CCmnDocumentLock::TakeOver()
{
    // Only the lock the user was told of goes: one taken since is not theirs to
    // remove.
    if (m_Holder.IsStillThere(m_LockPath))
        QFile::remove(m_LockPath);
    m_Holder = CCmnLockHolder();
    if (TryLock())
        return Held;
    m_Lock.reset();
    return NotHeld;
}
