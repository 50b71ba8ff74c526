/*
 * Reads the process's own figures from Linux's /proc: resident pages, the high-water mark of
 * resident memory, and the entries of the task folder for threads. An unreadable file gives -1 for
 * the byte counts.
 */
#include "testprocessmemory.h"

#include <QDir>
#include <QFile>

#include <malloc.h>
#include <unistd.h>

namespace OrvProcess {

qint64 ResidentBytes()
{
    malloc_trim(0);
    return ResidentBytesAsIs();
}

qint64 ResidentBytesAsIs()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    // The second field of statm counts resident pages, for example 1000 pages of 4096 bytes make
    // 4096000 bytes.
    const qint64 pages = statm.open(QIODevice::ReadOnly) ? statm.readAll().split(' ').value(1).toLongLong() : -1;
    return pages < 0 ? -1 : pages * sysconf(_SC_PAGESIZE);
}

qint64 PeakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

bool ResetPeakResidentBytes()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 to clear_refs resets the mark that VmHWM reports.
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

int RunningThreads()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace OrvProcess
