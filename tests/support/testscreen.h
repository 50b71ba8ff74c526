#pragma once

#include <QApplication>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

// Makes the offscreen platform show one screen of the size, as a laptop or a
// small monitor has it, for a test program's windows; false when the screen's
// description could not be written into the folder. Call it before the
// application object is made.
bool OrvUseOffscreenScreen(const QTemporaryDir &folder, const QSize &size);

// The main of a window test that runs on a screen of the size.
template <typename TTest>
int OrvExecOnScreen(const QSize &size, int argc, char *argv[])
{
    const QTemporaryDir folder;
    if (!OrvUseOffscreenScreen(folder, size))
        return 1;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TTest test;
    return QTest::qExec(&test, argc, argv);
}
