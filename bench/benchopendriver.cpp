// One open in a fresh process, launched by bench_mainwindowopen once per round:
// a breeder's first open pays for fresh memory and page faults, which repeated
// opens in one process hide.
//
//   bench_opendriver inflate|read|window <document>
//   bench_opendriver write <animals> <user fields> <document>
//
// "inflate" only inflates the file, in 64 KiB pieces thrown away; "read" reads
// the document file into a new document; "window" opens it in the program's main
// window, already shown, until the window has painted it (the events the open
// posted handled, not the work it left to timers), and then until the chart is
// built and painted too. Prints one line: milliseconds, bytes allocated on the
// heap and resident bytes gained over the open, the peak resident bytes over the
// open above those before it, the animals read (0 for the inflate), the
// process's CPU milliseconds (all its threads) to the same point, and the wall
// and CPU milliseconds until the chart is painted (for the reads, the same
// figures again). "write" makes the benchmark's document, so that two builds
// can be run in turn on the same file.
#include "benchbiodocument.h"
#include "bioreg.h"
#include "bioregthemedforminterface.h"
#include "cmnappdescriptor.h"
#include "cmnframework.h"
#include "cmngivebackfreedmemory.h"
#include "cmniocompressor.h"
#include "cmnproxystyleex.h"
#include "document.h"
#include "documentfile.h"
#include "documentsettings.h"
#include "documentwidget.h"
#include "mainwindow.h"
#include "programstartup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

struct CMemory
{
    qint64 heap = 0;
    qint64 resident = 0;
    qint64 peakResident = 0;
};

CMemory MemoryNow()
{
    const struct mallinfo2 info = mallinfo2();
    CMemory memory;
    memory.heap = qint64(info.uordblks + info.hblkhd);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly))
        memory.resident = statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                memory.peakResident = line.mid(6).simplified().split(' ').value(0).toLongLong() * 1024;
        }
    }
    return memory;
}

// The process's CPU time, all its threads.
qint64 ProcessCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Starts the peak resident size afresh from the present size, so that the peak
// read after the open is the open's own.
void ResetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace

int main(int argc, char *argv[])
{
    const bool write = argc == 5 && qstrcmp(argv[1], "write") == 0;
    if (argc != 3 && !write) {
        std::fprintf(stderr, "usage: bench_opendriver read|window <document>\n");
        return 2;
    }
    const bool window = qstrcmp(argv[1], "window") == 0;
    const bool inflate = qstrcmp(argv[1], "inflate") == 0;
    const QString path = QString::fromLocal8Bit(argv[2]);
    CmnKeepAllocatorArenasFew();
    // Never the user's own settings, nor a display.
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");

    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
    CreateProgramSettings();
    QApplication application(argc, argv);
    QApplication::setStyle(new CCmnProxyStyleEx);

    if (write) {
        QFile file(QString::fromLocal8Bit(argv[4]));
        const bool written = file.open(QIODevice::WriteOnly)
                             && file.write(OrvBench::WriteDocument(atoi(argv[2]), atoi(argv[3]))) > 0 && file.flush();
        DestroyProgramSettings();
        return written ? 0 : 1;
    }

    int animals = -1;
    qint64 elapsed = 0;
    qint64 cpu = 0;
    qint64 readyElapsed = -1;
    qint64 readyCpu = -1;
    qint64 cpuStart = 0;
    CMemory before;
    CMemory after;
    if (inflate) {
        QFile file(path);
        constexpr qint64 kPiece = 64 * 1024;
        auto piece = std::make_unique_for_overwrite<char[]>(kPiece);
        ResetPeakResident();
        before = MemoryNow();
        QElapsedTimer timer;
        timer.start();
        cpuStart = ProcessCpuNs();
        if (file.open(QIODevice::ReadOnly)) {
            CCmnIOCompressor device(&file, CDocumentFile::kCompressionLevel, CDocumentFile::kBufferSize);
            qint64 got = 0;
            if (device.open(QIODevice::ReadOnly)) {
                while ((got = device.read(piece.get(), kPiece)) > 0) {
                }
            }
            elapsed = timer.nsecsElapsed();
            cpu = ProcessCpuNs() - cpuStart;
            after = MemoryNow();
            animals = got == 0 ? 0 : -1;
        }
    } else if (window) {
        CMainWindow mainWindow;
        mainWindow.show();
        QApplication::processEvents();
        ResetPeakResident();
        before = MemoryNow();
        QElapsedTimer timer;
        timer.start();
        cpuStart = ProcessCpuNs();
        if (mainWindow.OpenDocument(path, CMainWindow::OpenWithoutAsking)) {
            // Shown means laid out and painted, with the events the open posted
            // handled; what it left to timers comes after the window shows.
            QCoreApplication::sendPostedEvents();
            mainWindow.repaint();
            elapsed = timer.nsecsElapsed();
            cpu = ProcessCpuNs() - cpuStart;
            // Then until the chart is built and painted.
            const CBioRegThemedFormInterface &forms = *mainWindow.DocumentWidget()->FormController();
            for (int round = 0; round < 1000 && !forms.CurrentForm(); ++round)
                QApplication::processEvents();
            QApplication::processEvents();
            mainWindow.repaint();
            readyElapsed = timer.nsecsElapsed();
            readyCpu = ProcessCpuNs() - cpuStart;
            after = MemoryNow();
            animals = mainWindow.Document()->GetRegister()->GetRecordCount();
        }
    } else {
        CDocument document(false);
        CDocumentSettings settings;
        QString warning;
        QStringList messages;
        QFile file(path);
        ResetPeakResident();
        before = MemoryNow();
        QElapsedTimer timer;
        timer.start();
        cpuStart = ProcessCpuNs();
        if (file.open(QIODevice::ReadOnly)
            && CDocumentFile::Read(file, document, settings, nullptr, warning, messages).isEmpty()) {
            elapsed = timer.nsecsElapsed();
            cpu = ProcessCpuNs() - cpuStart;
            after = MemoryNow();
            animals = document.GetRegister()->GetRecordCount();
        }
    }
    if (readyElapsed < 0) {
        readyElapsed = elapsed;
        readyCpu = cpu;
    }
    std::printf("%.3f %lld %lld %lld %d %.3f %.3f %.3f\n", double(elapsed) / 1e6, after.heap - before.heap,
                after.resident - before.resident, after.peakResident - before.resident, animals, double(cpu) / 1e6,
                double(readyElapsed) / 1e6, double(readyCpu) / 1e6);
    DestroyProgramSettings();
    return animals < 0 ? 1 : 0;
}
