#pragma once

#include "cmnlockholder.h"

#include <QString>

#include <memory>

class QLockFile;

// Tells other running instances of the program that a document is open here: a
// hidden lock file beside the document, held while it is open. A lock left by a
// process that has died on this machine is taken over, never obeyed; where no
// lock can be made (a read-only folder) the document is simply not locked. A
// lock whose holder cannot be checked (another computer's, one that names no
// holder, or a dead holder's that cannot be removed) is never obeyed for good:
// the user decides, and may take it over.
class CCmnDocumentLock
{
public:
    enum EState {
        // This instance holds the lock now.
        Held,
        // No lock could be made, or this very process holds it already (another
        // window of the same instance): nothing to tell the user.
        NotHeld,
        // Another instance running on this machine has the document open.
        HeldByAnother,
        // A lock this machine cannot check: the user knows better.
        HolderUnknown,
    };

    // The path as it is opened (folder mapping applied).
    explicit CCmnDocumentLock(const QString &documentPath);
    ~CCmnDocumentLock();
    CCmnDocumentLock(const CCmnDocumentLock &) = delete;
    CCmnDocumentLock &operator=(const CCmnDocumentLock &) = delete;

    EState TryHold();
    // After HolderUnknown, for a user who opens the document anyway: the lock
    // found goes and this instance's takes its place. Held, or NotHeld where the
    // lock cannot be replaced (a read-only folder) or another took it meanwhile.
    EState TakeOver();
    // Whether this lock is about the document at the path.
    bool IsFor(const QString &documentPath) const;
    // For HeldByAnother and HolderUnknown: who holds the document, and since when.
    const CCmnLockHolder &Holder() const { return m_Holder; }
    QString LockPath() const { return m_LockPath; }

    // The lock file of the document at the path.
    static QString LockPath(const QString &documentPath);

private:
    bool TryLock();

    QString m_LockPath;
    std::unique_ptr<QLockFile> m_Lock;
    CCmnLockHolder m_Holder;
};
