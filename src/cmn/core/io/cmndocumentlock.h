#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Tells other running instances of the program that a document is open here: a
// hidden lock file beside the document, held while it is open. A lock left by a
// process that has died on this machine is taken over, never obeyed; where no
// lock can be made (a read-only folder) the document is simply not locked.
class CCmnDocumentLock
{
public:
    enum EState {
        // This instance holds the lock now.
        Held,
        // No lock could be made, or this very process holds it already (another
        // window of the same instance): nothing to tell the user.
        NotHeld,
        // Another running instance has the document open.
        HeldByAnother,
    };

    // The path as it is opened (folder mapping applied).
    explicit CCmnDocumentLock(const QString &documentPath);
    ~CCmnDocumentLock();
    CCmnDocumentLock(const CCmnDocumentLock &) = delete;
    CCmnDocumentLock &operator=(const CCmnDocumentLock &) = delete;

    EState TryHold();
    // Whether this lock is about the document at the path.
    bool IsFor(const QString &documentPath) const;
    // For HeldByAnother: who holds it, "process 1234 on kennel-pc"; empty when
    // the lock file does not say.
    QString Holder() const { return m_Holder; }

    // The lock file of the document at the path.
    static QString LockPath(const QString &documentPath);

private:
    QString m_LockPath;
    std::unique_ptr<QLockFile> m_Lock;
    QString m_Holder;
};
