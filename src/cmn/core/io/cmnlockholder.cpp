#include "cmnlockholder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <signal.h>

namespace {

// A lock file's lines, as QLockFile writes them: the process, its program, the
// computer's name, and (from later toolkits on) the machine's and the boot's ids.
enum ELockLine { kPidLine, kProgramLine, kHostLine, kMachineLine, kBootLine, kLockLines };

// Lock files hold a few short lines; anything longer is not one.
constexpr qint64 kMaxLockFileBytes = 4096;

// As the toolkit judges it, so that a lock it would take over is never called
// held: a process under the id that runs another program took a dead one's id.
bool LockHolderRuns(qint64 pid, const QString &program)
{
    // EPERM: a process of another user runs under the id.
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
#ifdef Q_OS_LINUX
    QString running = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (running.isEmpty())
        return false;
    running.remove(QRegularExpression(QStringLiteral(" \\(deleted\\)$")));
    return QFileInfo(running).fileName() == QFileInfo(program).fileName();
#else
    Q_UNUSED(program);
    return true;
#endif
}

} // namespace

CCmnLockHolder CCmnLockHolder::Read(const QString &lockPath)
{
    CCmnLockHolder holder;
    const QFileInfo info(lockPath);
    if (!info.exists())
        return holder;
    holder.m_Kind = Unnamed;
    holder.m_Since = info.lastModified().toUTC();
    QFile file(lockPath);
    if (!file.open(QIODevice::ReadOnly))
        return holder;
    holder.m_Bytes = file.read(kMaxLockFileBytes);
    QList<QByteArray> lines = holder.m_Bytes.split('\n');
    lines.resize(kLockLines);
    bool isNumber = false;
    const qint64 pid = lines[kPidLine].toLongLong(&isNumber);
    if (!isNumber || pid <= 0)
        return holder;
    holder.m_Pid = pid;
    holder.m_Host = QString::fromUtf8(lines[kHostLine]);
    // The machine's id decides where the lock has one: two computers may share a
    // name ("localhost"), and a renamed computer is still this one.
    const QByteArray machine = QSysInfo::machineUniqueId();
    const bool here = !lines[kMachineLine].isEmpty() && !machine.isEmpty()
        ? lines[kMachineLine] == machine
        : holder.m_Host.isEmpty() || holder.m_Host == QSysInfo::machineHostName();
    if (!here)
        holder.m_Kind = OtherComputer;
    else if (!lines[kBootLine].isEmpty() && lines[kBootLine] != QSysInfo::bootUniqueId())
        holder.m_Kind = EndedHere;
    else if (pid == QCoreApplication::applicationPid())
        holder.m_Kind = ThisProcess;
    else
        holder.m_Kind = LockHolderRuns(pid, QString::fromUtf8(lines[kProgramLine])) ? RunningHere : EndedHere;
    return holder;
}

QString CCmnLockHolder::Description() const
{
    if (m_Pid == 0)
        return QString();
    if (m_Host.isEmpty())
        return QStringLiteral("process %1").arg(m_Pid);
    return QStringLiteral("process %1 on %2").arg(m_Pid).arg(m_Host);
}

std::chrono::milliseconds CCmnLockHolder::Age() const
{
    if (!m_Since.isValid())
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(m_Since.msecsTo(QDateTime::currentDateTimeUtc()));
}

bool CCmnLockHolder::IsStillThere(const QString &lockPath) const
{
    const CCmnLockHolder now = Read(lockPath);
    return now.m_Kind != NoLock && now.m_Bytes == m_Bytes && now.m_Since == m_Since;
}
