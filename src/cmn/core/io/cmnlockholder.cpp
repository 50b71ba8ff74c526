#include "cmnlockholder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <signal.h>
#include <time.h>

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

// When this computer last started, by its clock now.
QDateTime LockHolderThisBootBegan()
{
    timespec sinceBoot{};
    if (::clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0)
        return QDateTime();
    return QDateTime::currentDateTimeUtc().addSecs(-qint64(sinceBoot.tv_sec));
}

// Whether a lock was written on this computer. Computers set up from one image
// share the machine's id, so it tells only another computer apart: this one's
// name must match too, and its boot id, which each start of each computer draws
// anew. A lock of another start is this computer's only where it was taken before
// this start; a clone that bears this computer's name took its lock since.
bool LockWrittenHere(const QList<QByteArray> &lines, const QString &host, const QDateTime &since)
{
    const bool sameName = host.isEmpty() || host == QSysInfo::machineHostName();
    const QByteArray machine = QSysInfo::machineUniqueId();
    // Older toolkits write no ids: the name alone tells.
    if (lines[kMachineLine].isEmpty() || machine.isEmpty())
        return sameName;
    if (lines[kMachineLine] != machine || !sameName)
        return false;
    if (lines[kBootLine] == QSysInfo::bootUniqueId())
        return true;
    const QDateTime began = LockHolderThisBootBegan();
    return began.isValid() && since < began;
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
    if (!LockWrittenHere(lines, holder.m_Host, holder.m_Since))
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
