// A document of 600,000 animals (four user fields) saved over its own file
// through the window's File > Save, as a user saves it: the wall time, and the
// longest the window went without processing its events (`largest_gap_ms`, the
// largest of the run's iterations; the goal is under 250 ms), and the longest
// the same window idle waited for five seconds after (`idle_gap_ms`: what a
// loaded machine adds on its own). Against the same
// document written into memory by the document's writer alone (`BM_WriteAlone`):
// what the file, its sync and the progress cost the save.
#include "benchbiodocument.h"
#include "benchidlegap.h"
#include "benchprogramscope.h"
#include "mainwindow.h"
#include "testeventgaprecorder.h"
#include "testmessageboxscope.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace OrvBench;

constexpr int kUserFields = 4;

void BM_WindowSave(benchmark::State &state)
{
    const int animals = int(state.range(0));
    const CProgramScope program;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("herd.orv"));
    {
        QFile file(path);
        const QByteArray bytes = WriteDocument(animals, kUserFields);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("the document could not be written");
            return;
        }
    }
    CMainWindow window;
    window.show();
    if (!window.OpenDocument(path, CMainWindow::OpenWithoutAsking)) {
        state.SkipWithError("the document did not open");
        return;
    }
    // The window lays out and paints the opened document first, as it does long
    // before a user saves.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    qint64 largestGap = 0;
    for (auto _ : state) {
        window.Document()->SetModified(true);
        CTestMessageBoxScope boxes;
        const CTestEventGapRecorder gaps;
        window.SaveAction()->trigger();
        largestGap = std::max(largestGap, gaps.LargestGapMs());
        if (window.Document()->IsModified() || !boxes.Texts().isEmpty()) {
            state.SkipWithError("the save did not end quietly");
            break;
        }
    }
    state.counters["largest_gap_ms"] = double(largestGap);
    // The machine's own noise: the same window idle for five seconds.
    state.counters["idle_gap_ms"] = double(IdleWindowGapMs(5000));
    state.SetItemsProcessed(state.iterations() * animals);
}

void BM_WriteAlone(benchmark::State &state)
{
    const int animals = int(state.range(0));
    const CProgramScope program;
    CDocument document(false);
    CDocumentSettings settings;
    FillDocument(document, settings, animals, kUserFields);
    for (auto _ : state) {
        QBuffer output;
        output.open(QIODevice::WriteOnly);
        if (!CDocumentFile::Write(output, document, settings).isEmpty()) {
            state.SkipWithError("the document was not written");
            break;
        }
        benchmark::DoNotOptimize(output.data().size());
    }
    state.SetItemsProcessed(state.iterations() * animals);
}

} // namespace

BENCHMARK(BM_WindowSave)->Arg(600000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WriteAlone)->Arg(600000)->Unit(benchmark::kMillisecond)->Iterations(3);
