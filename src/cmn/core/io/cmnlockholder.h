#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>

// Who holds a lock file that the toolkit's QLockFile wrote, as far as this
// machine can tell: this process, a process here that still runs or has ended,
// another computer's, or nobody the file names (empty, unreadable, cut short).
// Only a holder on this machine can be checked; the others need the user's word
// or the lock's age.
class CCmnLockHolder
{
public:
    enum EKind {
        // No lock file is there.
        NoLock,
        // The file names no holder: empty, unreadable or not a lock file.
        Unnamed,
        ThisProcess,
        RunningHere,
        // A process of this machine that has ended, or ran before it restarted.
        EndedHere,
        // Whether it still runs cannot be checked from here. A computer set up
        // from the same image as this one is another computer too.
        OtherComputer,
    };

    static CCmnLockHolder Read(const QString &lockPath);

    EKind Kind() const { return m_Kind; }
    // The holder's process and computer; 0 and empty for Unnamed.
    qint64 Pid() const { return m_Pid; }
    QString Host() const { return m_Host; }
    // "process 1234 on kennel-pc"; empty for Unnamed.
    QString Description() const;
    // The lock file's time, which is when it was taken (in UTC).
    QDateTime Since() const { return m_Since; }
    std::chrono::milliseconds Age() const;
    // Whether the lock file is still the very one read: its bytes and its time.
    bool IsStillThere(const QString &lockPath) const;

private:
    EKind m_Kind = NoLock;
    qint64 m_Pid = 0;
    QString m_Host;
    QDateTime m_Since;
    QByteArray m_Bytes;
};
