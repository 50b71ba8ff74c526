// A breeder's whole pedigree imported through the main window as a breeder does
// it: CMainWindow::OpenDocument on the text file, the import wizard answered with
// its own choices on every page (the UTF-8 scan of the whole file, the format
// from its first bytes, the evidence pass over the whole file and the deduction
// of the columns), then the rows read, the parents linked, the new animals
// checked, the report written and the document installed in the window. Against
// the same bytes read and split with the text reader and ParseRows, as
// bench_bioregimport's reference does it.
//
// The pedigree is genea140 (41,523 animals) from the reference pedigrees that lie
// beside the project or in the folder ORV_PEDIGREE_DIR names; without it both
// sides are skipped. Both report wall time and the process's CPU time: the
// wizard gathers its evidence on a thread of its own.
//
// BM_WindowImportLargeHerd imports generated herds of 100,000 and of a million
// animals the same way into a window on the screen, and reports beside its times the longest the
// window went without processing its events from the wizard's Finish until the
// document was installed and the window had let its events through again
// (largest_gap_ms), its progress dialog as the program
// sets it up, and the longest of the same window idle for five seconds after
// (idle_gap_ms: what the machine's load adds on its own). Beside each gap, the
// most CPU time the window's thread spent between two ticks of the recorder
// (largest_cpu_gap_ms): the window's own work, apart from its waits for a core.
// Its third case imports a million rows into a window that shows a document of
// a million animals, which the import's end lets go of.
//
// BM_WindowCloseLargeHerd closes a document of a million animals (four user
// fields) opened and painted in a window on the screen, as File > Close does
// without saving: the longest the events waited from the command until the
// window was empty and had let its events through again (largest_gap_ms), and
// the idle window's beside it.
//
// BM_WindowMemoryRounds opens a document of 300,000 animals in a window on the
// screen, imports a file of 300,000 rows over it and closes the import, twenty
// rounds in one process, and reports the resident memory after the first round
// and after the last (rss_first_mb, rss_last_mb, their ratio rss_growth) as the
// system counts it, what the allocator keeps free included, and the heap in use
// after the last (heap_last_mb): what a long session keeps.
//
// BM_WindowImportWideHeading imports a file of 40 rows under a heading of 10,000,
// 40,000 or 100,000 columns through a window on the screen, the wizard's pages
// stepped through with the events let through between them as a user's clicks
// do: the most CPU time the window's thread spent between two ticks of a 5 ms
// timer from the file's choice until the document was installed
// (largest_cpu_stretch_ms, which the machine's load does not stretch), the
// longest gap between the ticks, and the same bytes read and split
// (read_split_ms) for the ratio.
//
// BM_ColumnsPageKeyAnswer opens a generated herd of 100,000 or a million rows
// whose key the file does not tell (two columns of numbers that the parents'
// values name as often and as soundly) in a window on the screen, and answers
// the Columns page's question of the key as a breeder does, in the Field row
// of the other column: the longest the events waited and the most CPU the
// window's thread spent between two ticks (largest_gap_ms, largest_cpu_gap_ms)
// from the answer until the page shows the parents read against it
// (answer_ms). Before, the breeder takes the answer back while it is read, at
// several moments of its reading: the longest the window's thread waited for
// the reading it dropped (replace_wait_ms).
//
// BM_CoefficientsLargestGap computes the coefficients of inbreeding (limit 8) of a
// generated herd of a million animals as a table export asks for them, its step
// processing the events, on twice as many threads as there are cores: the longest
// the events waited (largest_gap_ms), while the threads crowd each other out.
#include "benchbiodocument.h"
#include "benchidlegap.h"
#include "benchprogramscope.h"
#include "bioautomaticorcustomimportcolspage.h"
#include "bioimportcolumnquestions.h"
#include "bioimportcols.h"
#include "bioimportkeyanswerwork.h"
#include "bioinbreedingcalculator.h"
#include "bioinbreedingpass.h"
#include "bioreg.h"
#include "cmncsvformat.h"
#include "cmncsvparser.h"
#include "cmncheckbox.h"
#include "cmnimportcsvwizard.h"
#include "cmninlineprogress.h"
#include "cmnlabel.h"
#include "cmntablewidget.h"
#include "cmnregfieldssettings.h"
#include "cmntextencoding.h"
#include "cmntextreader.h"
#include "document.h"
#include "importautomatically.h"
#include "mainwindow.h"
#include "testdialogrunnerscope.h"
#include "testeventgaprecorder.h"
#include "testherd.h"
#include "testmessageboxscope.h"
#include "testpedigreefiles.h"
#include "testprocessmemory.h"
#include "widefiletesting.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWizard>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using OrvBench::CProgramScope;

constexpr int kGenea140Animals = 41523;

QString Genea140Path()
{
    const QString folder = TestPedigreeDir();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/genea140.csv");
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return !path.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void BM_ReadAndParseRows(benchmark::State &state)
{
    QByteArray bytes = FileBytes(Genea140Path());
    if (bytes.isEmpty()) {
        state.SkipWithError("genea140 was not found: set ORV_PEDIGREE_DIR");
        return;
    }
    CCmnCsvFormat format;
    format.SetCommaSeparated(true);
    format.SetEscapeFlag(false);
    const CCmnTextEncoding utf8(QStringLiteral("UTF-8"), QStringLiteral("LF"), 1);
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        CCmnTextReader reader;
        (void)reader.Open(utf8, &buffer);
        QStringList lines;
        while (reader.HasMoreText())
            lines.append(reader.ReadLine());
        benchmark::DoNotOptimize(CCmnCsvParser(format).ParseRows(lines));
    }
    state.SetItemsProcessed(state.iterations() * kGenea140Animals);
}

// The same import without the window and the wizard's pages: the wizard's steps
// with its own choices, as the import's property test takes them.
void BM_AutomaticImport(benchmark::State &state)
{
    const QByteArray bytes = FileBytes(Genea140Path());
    if (bytes.isEmpty()) {
        state.SkipWithError("genea140 was not found: set ORV_PEDIGREE_DIR");
        return;
    }
    const CProgramScope program;
    for (auto _ : state) {
        CBioReg reg{CCmnRegFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
        if (!run.m_Result.IsDone() || reg.GetRecordCount() != kGenea140Animals) {
            state.SkipWithError("the automatic import did not read every animal");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kGenea140Animals);
}

// Next on every page, then Finish: the wizard's own choices. Whether every page
// kept its automatic choice is noted.
int FinishWizard(QDialog &dialog, bool *automatic)
{
    auto &wizard = static_cast<CCmnImportCSVWizard &>(dialog);
    while (wizard.nextId() != -1)
        wizard.next();
    wizard.button(QWizard::FinishButton)->click();
    const auto *columns = dynamic_cast<CBioAutomaticOrCustomImportColsPage *>(wizard.currentPage());
    *automatic = wizard.TextEncoding().m_Automatic && wizard.CsvFormat().m_Automatic && columns
                 && columns->PageCopy().m_Automatic;
    return wizard.result();
}

// Closes the imported document without saving and drops its file, so that the
// next round starts from an empty window, as after Close without saving.
void CloseWithoutSaving(CMainWindow &window, const QString &path)
{
    CTestMessageBoxScope closing;
    closing.Answer(QMessageBox::No);
    window.CloseDocument();
    QFile::remove(path);
}

void SettleWindow(qint64 ms);

// With a window on the screen (argument 1), as a user imports: what is freed
// then waits for the window to settle, and no trim follows it.
void BM_WindowImport(benchmark::State &state)
{
    const QString source = Genea140Path();
    if (source.isEmpty() || !QFile::exists(source)) {
        state.SkipWithError("genea140 was not found: set ORV_PEDIGREE_DIR");
        return;
    }
    const CProgramScope program;
    QTemporaryDir folder;
    CMainWindow window;
    if (state.range(0) != 0) {
        window.show();
        SettleWindow(500);
    }
    int copy = 0;
    for (auto _ : state) {
        // A file the wizard has never seen, so that it remembers no choices for it;
        // the copy leaves its bytes in the page cache, as a file just saved is.
        state.PauseTiming();
        const QString path = folder.filePath(QStringLiteral("genea140-%1.csv").arg(++copy));
        const bool copied = QFile::copy(source, path);
        state.ResumeTiming();
        bool automatic = false;
        CTestMessageBoxScope boxes;
        const CTestDialogRunnerScope runner([&automatic](QDialog &dialog) { return FinishWizard(dialog, &automatic); });
        const bool opened = copied && window.OpenDocument(path, CMainWindow::OpenWithoutAsking);

        state.PauseTiming();
        if (!opened || !automatic || !boxes.Texts().isEmpty()
            || window.Document()->GetRegister()->GetRecordCount() != kGenea140Animals) {
            state.SkipWithError("the import did not read every animal with the wizard's own choices");
            return;
        }
        // The next import starts from an empty window, as after Close without saving.
        CloseWithoutSaving(window, path);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kGenea140Animals);
}

// Lets the window lay out and paint what it shows: what work leaves to the
// events counts as its own, and a window is painted long before a user closes it.
void SettleWindow(qint64 ms)
{
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// As SettleWindow, but the window waits for its events between them as the
// program's own loop does: what the program leaves until the window is idle
// (the freeing of a document it let go of) starts in this time.
void SettleWindowIdle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A document of `animals` animals with four user fields, as a breeder's herd book.
bool WriteLargeDocument(const QString &path, int animals)
{
    constexpr int kUserFields = 4;
    return WriteFileBytes(path, OrvBench::WriteDocument(animals, kUserFields));
}

// The wall gap and the window thread's own CPU between two ticks, each the
// largest over the runs: the CPU tells the window's own work from its waits for
// a core on a loaded machine.
void NoteGaps(const CTestEventGapRecorder &gaps, qint64 *largestGap, qint64 *largestCpuGap)
{
    *largestGap = std::max(*largestGap, gaps.LargestGapMs());
    *largestCpuGap = std::max(*largestCpuGap, gaps.LargestCpuGapMs());
}

// With a second argument of 1, the window shows a document of a million animals
// when the import starts, as when a breeder imports with a file open: the
// import's end lets go of it.
void BM_WindowImportLargeHerd(benchmark::State &state)
{
    const int animals = int(state.range(0));
    const bool overDocument = state.range(1) != 0;
    const CProgramScope program;
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("herd.csv"));
    const QString shown = folder.filePath(QStringLiteral("shown.orv"));
    // Some 2,000 animals a generation, as in a large breed's herd book.
    if (!WriteTestPedigree(source, MakeTestHerd(animals, std::max(1, animals / 2000), 11))
        || (overDocument && !WriteLargeDocument(shown, 1000000))) {
        state.SkipWithError("the herd could not be written");
        return;
    }
    CMainWindow window;
    window.show();
    int copy = 0;
    qint64 largestGap = 0;
    qint64 largestCpuGap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = folder.filePath(QStringLiteral("herd-%1.csv").arg(++copy));
        const bool copied = QFile::copy(source, path);
        if (overDocument) {
            if (!window.OpenDocument(shown, CMainWindow::OpenWithoutAsking)) {
                state.SkipWithError("the document shown did not open");
                break;
            }
            SettleWindow(2000);
        }
        state.ResumeTiming();
        bool automatic = false;
        CTestMessageBoxScope boxes;
        // Timed from Finish: a scripted wizard holds the events as a user's never does.
        std::optional<CTestEventGapRecorder> gaps;
        const CTestDialogRunnerScope runner([&](QDialog &dialog) {
            const int result = FinishWizard(dialog, &automatic);
            gaps.emplace();
            return result;
        });
        const bool opened = copied && window.OpenDocument(path, CMainWindow::OpenWithoutAsking);
        // What the installation left to the events (the list's layout, the chart)
        // and to the idle window (the freeing of the document it showed) counts too.
        SettleWindowIdle(1500);
        if (gaps)
            NoteGaps(*gaps, &largestGap, &largestCpuGap);

        state.PauseTiming();
        if (!opened || !automatic || !boxes.Texts().isEmpty()
            || window.Document()->GetRegister()->GetRecordCount() != animals) {
            state.SkipWithError("the import did not read every animal with the wizard's own choices");
            break;
        }
        CloseWithoutSaving(window, path);
        state.ResumeTiming();
    }
    state.counters["largest_gap_ms"] = double(largestGap);
    state.counters["largest_cpu_gap_ms"] = double(largestCpuGap);
    state.counters["idle_gap_ms"] = double(OrvBench::IdleWindowGapMs(5000));
    state.SetItemsProcessed(state.iterations() * animals);
}

void BM_WindowCloseLargeHerd(benchmark::State &state)
{
    const int animals = int(state.range(0));
    const CProgramScope program;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("herd.orv"));
    if (!WriteLargeDocument(path, animals)) {
        state.SkipWithError("the document could not be written");
        return;
    }
    CMainWindow window;
    window.show();
    qint64 largestGap = 0;
    qint64 largestCpuGap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!window.OpenDocument(path, CMainWindow::OpenWithoutAsking)) {
            state.SkipWithError("the document did not open");
            break;
        }
        SettleWindow(2000);
        state.ResumeTiming();
        {
            CTestMessageBoxScope boxes;
            const CTestEventGapRecorder gaps;
            window.CloseAction()->trigger();
            // What the close left to the events and to the idle window counts too.
            SettleWindowIdle(1500);
            NoteGaps(gaps, &largestGap, &largestCpuGap);
            if (window.HasDocument() || !boxes.Texts().isEmpty()) {
                state.SkipWithError("the close did not end quietly");
                break;
            }
        }
    }
    state.counters["largest_gap_ms"] = double(largestGap);
    state.counters["largest_cpu_gap_ms"] = double(largestCpuGap);
    state.counters["idle_gap_ms"] = double(OrvBench::IdleWindowGapMs(5000));
    state.SetItemsProcessed(state.iterations() * animals);
}

void BM_WindowMemoryRounds(benchmark::State &state)
{
    const int animals = int(state.range(0));
    const int rounds = int(state.range(1));
    const CProgramScope program;
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("herd.csv"));
    const QString shown = folder.filePath(QStringLiteral("shown.orv"));
    if (!WriteTestPedigree(source, MakeTestHerd(animals, std::max(1, animals / 2000), 11))
        || !WriteLargeDocument(shown, animals)) {
        state.SkipWithError("the herd could not be written");
        return;
    }
    CMainWindow window;
    window.show();
    int copy = 0;
    qint64 firstBytes = -1;
    qint64 lastBytes = -1;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            const QString path = folder.filePath(QStringLiteral("herd-%1.csv").arg(++copy));
            if (!QFile::copy(source, path) || !window.OpenDocument(shown, CMainWindow::OpenWithoutAsking)) {
                state.SkipWithError("the document shown did not open");
                return;
            }
            SettleWindow(500);
            bool automatic = false;
            CTestMessageBoxScope boxes;
            const CTestDialogRunnerScope runner(
                [&automatic](QDialog &dialog) { return FinishWizard(dialog, &automatic); });
            const bool opened = window.OpenDocument(path, CMainWindow::OpenWithoutAsking);
            SettleWindowIdle(1500);
            if (!opened || !automatic || !boxes.Texts().isEmpty()
                || window.Document()->GetRegister()->GetRecordCount() != animals) {
                state.SkipWithError("the import did not read every animal with the wizard's own choices");
                return;
            }
            CloseWithoutSaving(window, path);
            // The idle window lets the freeing of what it closed run.
            SettleWindowIdle(1500);
            lastBytes = OrvProcess::ResidentBytesAsIs();
            if (round == 0)
                firstBytes = lastBytes;
        }
    }
    state.counters["rss_first_mb"] = double(firstBytes >> 20);
    state.counters["rss_last_mb"] = double(lastBytes >> 20);
    state.counters["rss_growth"] = firstBytes > 0 ? double(lastBytes) / double(firstBytes) : 0.0;
#ifdef __GLIBC__
    state.counters["heap_last_mb"] = double(mallinfo2().uordblks >> 20);
#endif
}

// The milliseconds the bytes take to read and split, once.
double ReadAndSplitMs(QByteArray &bytes)
{
    QElapsedTimer clock;
    clock.start();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnTextReader reader;
    (void)reader.Open(CCmnTextEncoding(QStringLiteral("UTF-8"), QStringLiteral("LF"), 0), &buffer);
    QStringList lines;
    while (reader.HasMoreText())
        lines.append(reader.ReadLine());
    CCmnCsvFormat format;
    format.SetCommaSeparated(true);
    format.SetEscapeFlag(false);
    benchmark::DoNotOptimize(CCmnCsvParser(format).ParseRows(lines));
    return double(clock.nsecsElapsed()) / 1e6;
}

void BM_WindowImportWideHeading(benchmark::State &state)
{
    const int columns = int(state.range(0));
    constexpr int kRows = 40;
    const CProgramScope program;
    QTemporaryDir folder;
    QByteArray bytes = OrvWideHeadingFile(columns, kRows);
    const QString source = folder.filePath(QStringLiteral("wide.csv"));
    if (!WriteFileBytes(source, bytes)) {
        state.SkipWithError("the file could not be written");
        return;
    }
    CMainWindow window;
    window.show();
    SettleWindow(500);
    int copy = 0;
    qint64 largestStretch = 0;
    qint64 largestGap = 0;
    double readSplitMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = folder.filePath(QStringLiteral("wide-%1.csv").arg(++copy));
        const bool copied = QFile::copy(source, path);
        readSplitMs = std::max(readSplitMs, ReadAndSplitMs(bytes));
#ifdef __GLIBC__
        // The reading's memory goes back now, or the window's first request
        // after it pays for merging and returning it to the system.
        malloc_trim(0);
#endif
        state.ResumeTiming();
        CTestMessageBoxScope boxes;
        std::optional<CTestEventGapRecorder> gaps;
        gaps.emplace();
        // A user's clicks come with the events between them.
        const CTestDialogRunnerScope runner([](QDialog &dialog) {
            auto &wizard = static_cast<QWizard &>(dialog);
            while (wizard.nextId() != -1) {
                wizard.next();
                QCoreApplication::processEvents();
            }
            wizard.button(QWizard::FinishButton)->click();
            return wizard.result();
        });
        const bool opened = copied && window.OpenDocument(path, CMainWindow::OpenWithoutAsking);
        SettleWindow(500);
        NoteGaps(*gaps, &largestGap, &largestStretch);

        state.PauseTiming();
        if (!opened || window.Document()->GetRegister()->GetRecordCount() != kRows) {
            state.SkipWithError("the import did not read every animal");
            break;
        }
        CloseWithoutSaving(window, path);
        state.ResumeTiming();
    }
    state.counters["largest_cpu_stretch_ms"] = double(largestStretch);
    state.counters["largest_gap_ms"] = double(largestGap);
    state.counters["read_split_ms"] = readSplitMs;
}

// A herd whose key the file leaves in doubt: "Lfd" numbers the rows, "Stall"
// numbers them too with each pair swapped, and the parents, named by number
// from any rows before (sires odd, dams even) after the first tenth bought in,
// read as soundly against either. With `more`, each pair of rows shares a sex
// and a date of birth, by which neither key reads better than the other.
QByteArray KeyInDoubtHerd(int animals, bool more)
{
    const int founders = std::max(4, animals / 10);
    QByteArray bytes = more ? "Lfd,Stall,Name,Sire,Dam,Sex,Born\n" : "Lfd,Stall,Name,Sire,Dam\n";
    bytes.reserve(qsizetype(animals) * (more ? 48 : 32));
    quint32 state = 11;
    const auto next = [&state](int below) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % quint32(below));
    };
    for (int n = 1; n <= animals; ++n) {
        const int stall = n % 2 ? std::min(n + 1, animals) : n - 1;
        bytes += QByteArray::number(n) + ',' + QByteArray::number(stall) + ",A" + QByteArray::number(n) + ',';
        // Either parent's row, by either key, comes before the animal's.
        if (const int pairs = (n - 2) / 2; n > founders)
            bytes += QByteArray::number(2 * next(pairs) + 1) + ',' + QByteArray::number(2 * next(pairs) + 2);
        else
            bytes += ',';
        if (more) {
            const int pair = (n - 1) / 2;
            bytes += pair % 2 ? ",F," : ",M,";
            bytes += QByteArray::number(1990 + pair * 30 / std::max(1, animals / 2)) + '-'
                     + QByteArray::number(1 + pair % 12).rightJustified(2, '0') + '-'
                     + QByteArray::number(1 + pair % 28).rightJustified(2, '0');
        }
        bytes += '\n';
    }
    return bytes;
}

void BM_ColumnsPageKeyAnswer(benchmark::State &state)
{
    const int animals = int(state.range(0));
    constexpr int kLfd = 0;
    constexpr int kStall = 1;
    const CProgramScope program;
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("herd.csv"));
    if (!WriteFileBytes(source, KeyInDoubtHerd(animals, state.range(1) != 0))) {
        state.SkipWithError("the herd could not be written");
        return;
    }
    CMainWindow window;
    window.show();
    SettleWindow(500);
    int copy = 0;
    qint64 largestGap = 0;
    qint64 largestCpuGap = 0;
    double answerMs = 0;
    double replaceWaitMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = folder.filePath(QStringLiteral("herd-%1.csv").arg(++copy));
        const bool copied = QFile::copy(source, path);
        state.ResumeTiming();
        CTestMessageBoxScope boxes;
        bool asked = false;
        bool answered = false;
        const CTestDialogRunnerScope runner([&](QDialog &dialog) {
            auto &wizard = static_cast<QWizard &>(dialog);
            while (wizard.nextId() != -1)
                wizard.next();
            auto *page = dynamic_cast<CBioAutomaticOrCustomImportColsPage *>(wizard.currentPage());
            if (!page)
                return int(QDialog::Rejected);
            CBioAutomaticOrCustomImportColsPanel *panel = page->ChoicePanel();
            asked = !panel->Questions()->TieQuestionLabel()->isHidden();
            panel->CheckBox()->click();
            SettleWindow(300);
            const auto choose = [panel](int column, qint32 field) {
                auto *combo = qobject_cast<QComboBox *>(
                    panel->Table()->cellWidget(CBioAutomaticOrCustomImportColsPanel::FieldRow, column));
                if (!combo)
                    return false;
                const int chosen = combo->findData(field);
                combo->setCurrentIndex(chosen);
                emit combo->activated(chosen);
                return true;
            };
            for (const int delayMs : {0, 30, 60, 90, 120, 150, 180}) {
                if (!choose(kStall, BioImportFieldId))
                    return int(QDialog::Rejected);
                QElapsedTimer delay;
                delay.start();
                while (panel->KeyAnswer()->IsWorking() && delay.elapsed() < delayMs)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                QElapsedTimer replace;
                replace.start();
                if (!choose(kLfd, BioImportFieldId))
                    return int(QDialog::Rejected);
                replaceWaitMs = std::max(replaceWaitMs, double(replace.nsecsElapsed()) / 1e6);
                SettleWindow(100);
            }
            QElapsedTimer answer;
            {
                const CTestEventGapRecorder gaps;
                answer.start();
                if (!choose(kStall, BioImportFieldId))
                    return int(QDialog::Rejected);
                while (panel->KeyAnswer()->IsWorking())
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                answerMs = std::max(answerMs, double(answer.nsecsElapsed()) / 1e6);
                SettleWindow(200);
                NoteGaps(gaps, &largestGap, &largestCpuGap);
            }
            answered = panel->FieldAt(kStall) == BioImportFieldId;
            wizard.button(QWizard::FinishButton)->click();
            return wizard.result();
        });
        const bool opened = copied && window.OpenDocument(path, CMainWindow::OpenWithoutAsking);
        state.PauseTiming();
        if (!opened || !asked || !answered || !boxes.Texts().isEmpty()
            || window.Document()->GetRegister()->GetRecordCount() != animals) {
            state.SkipWithError(!asked ? "the page did not ask for the key"
                                       : "the answered import did not read every animal");
            break;
        }
        CloseWithoutSaving(window, path);
        state.ResumeTiming();
    }
    state.counters["largest_gap_ms"] = double(largestGap);
    state.counters["largest_cpu_gap_ms"] = double(largestCpuGap);
    state.counters["answer_ms"] = answerMs;
    state.counters["replace_wait_ms"] = replaceWaitMs;
    state.counters["idle_gap_ms"] = double(OrvBench::IdleWindowGapMs(5000));
}

void BM_CoefficientsLargestGap(benchmark::State &state)
{
    const int animals = int(state.range(0));
    const CTestPedigreeFile herd = MakeTestHerd(animals, std::max(1, animals / 2000), 11);
    CBioPedigree pedigree;
    pedigree.Grow(herd.Count(), 0);
    for (int n = 1; n <= herd.Count(); ++n)
        pedigree.SetParents(n, herd.sires.at(n), herd.dams.at(n));
    qint64 largestGap = 0;
    for (auto _ : state) {
        CBioInbreedingCalculator calculator(pedigree);
        CBioInbreedingPass pass(pedigree, calculator, 8, 2 * QThread::idealThreadCount());
        const CTestEventGapRecorder gaps;
        const bool computed = pass.ComputeAnimalsCoefficients([](qsizetype, qsizetype) {
            QCoreApplication::processEvents();
            return false;
        });
        largestGap = std::max(largestGap, gaps.LargestGapMs());
        if (!computed) {
            state.SkipWithError("the coefficients were not computed");
            break;
        }
    }
    state.counters["largest_gap_ms"] = double(largestGap);
    state.SetItemsProcessed(state.iterations() * animals);
}

} // namespace

BENCHMARK(BM_ReadAndParseRows)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_AutomaticImport)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_WindowImport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_WindowImportLargeHerd)
    ->Args({100000, 0})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_WindowCloseLargeHerd)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_WindowMemoryRounds)
    ->Args({300000, 20})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_WindowImportWideHeading)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_ColumnsPageKeyAnswer)
    ->Args({100000, 0})
    ->Args({1000000, 0})
    ->Args({100000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_CoefficientsLargestGap)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1);
