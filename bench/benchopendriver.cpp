// One open in a fresh process, launched by bench_mainwindowopen once per round:
// a breeder's first open pays for fresh memory and page faults, which repeated
// opens in one process hide.
//
//   bench_opendriver read|window <document>
//
// "read" reads the document file into a new document; "window" opens it in the
// program's main window, already shown, until the window has painted it. Prints
// one line: milliseconds, bytes allocated on the heap and resident bytes gained
// over the open, and the animals read.
#include "bioreg.h"
#include "cmnappdescriptor.h"
#include "cmnframework.h"
#include "cmnproxystyleex.h"
#include "document.h"
#include "documentfile.h"
#include "documentsettings.h"
#include "mainwindow.h"
#include "programstartup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

namespace {

struct CMemory
{
    qint64 heap = 0;
    qint64 resident = 0;
};

CMemory MemoryNow()
{
    const struct mallinfo2 info = mallinfo2();
    CMemory memory;
    memory.heap = qint64(info.uordblks + info.hblkhd);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly))
        memory.resident = statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
    return memory;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_opendriver read|window <document>\n");
        return 2;
    }
    const bool window = qstrcmp(argv[1], "window") == 0;
    const QString path = QString::fromLocal8Bit(argv[2]);
    // Never the user's own settings, nor a display.
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");

    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
    CreateProgramSettings();
    QApplication application(argc, argv);
    QApplication::setStyle(new CCmnProxyStyleEx);

    int animals = -1;
    qint64 elapsed = 0;
    CMemory before;
    CMemory after;
    if (window) {
        CMainWindow mainWindow;
        mainWindow.show();
        QApplication::processEvents();
        before = MemoryNow();
        QElapsedTimer timer;
        timer.start();
        if (mainWindow.OpenDocument(path, CMainWindow::OpenWithoutAsking)) {
            // Shown means laid out and painted, with the events the open posted handled.
            QApplication::processEvents();
            mainWindow.repaint();
            elapsed = timer.nsecsElapsed();
            after = MemoryNow();
            animals = mainWindow.Document()->GetRegister()->GetRecordCount();
        }
    } else {
        CDocument document(false);
        CDocumentSettings settings;
        QString warning;
        QStringList messages;
        QFile file(path);
        before = MemoryNow();
        QElapsedTimer timer;
        timer.start();
        if (file.open(QIODevice::ReadOnly)
            && CDocumentFile::Read(file, document, settings, nullptr, warning, messages).isEmpty()) {
            elapsed = timer.nsecsElapsed();
            after = MemoryNow();
            animals = document.GetRegister()->GetRecordCount();
        }
    }
    std::printf("%.3f %lld %lld %d\n", double(elapsed) / 1e6, after.heap - before.heap,
                after.resident - before.resident, animals);
    DestroyProgramSettings();
    return animals < 0 ? 1 : 0;
}
