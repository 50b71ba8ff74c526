// The record table export against the text writer beneath it: the same cell
// texts, already made, written as lines; and the printed table's growth.
#include "benchbioregister.h"
#include "benchregister.h"
#include "benchtableexport.h"
#include "cmnautomaticorcustomcsvformat.h"
#include "cmnbytewriter.h"
#include "cmnexportprogress.h"
#include "cmnexporttablecontroller_csv.h"
#include "cmnexporttablecontroller_html.h"
#include "cmnexporttablecontroller_textdocument.h"
#include "cmnexporttablecontroller_xlsxml.h"
#include "cmnpagefiles.h"
#include "cmnprinter.h"
#include "cmnregexportcolumns.h"
#include "cmnregfieldssettings.h"
#include "cmntabledocumentprinter.h"
#include "cmntextencoding.h"
#include "cmntextwriter.h"

#ifdef ORV_BENCH_TESTSUPPORT
#include "cmnregtableexport.h"
#include "testdialogrunnerscope.h"
#include "testeventgaprecorder.h"
#include "testfilechooserscope.h"
#include "testmessageboxscope.h"
#include "testprocessmemory.h"
#include "testsettingsscope.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <optional>
#endif

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

using namespace OrvBench;

constexpr int kDateColumnKind = 8;

// The ten fields of the benchmark register, as user fields of their types.
void DefineFields(CCmnReg &reg)
{
    const int types[] = {CmnRegFieldText, CmnRegFieldText, CmnRegFieldText, CmnRegFieldText, CmnRegFieldText,
                         CmnRegFieldInteger, CmnRegFieldNumber, CmnRegFieldPercentage, CmnRegFieldBoolean,
                         CmnRegFieldDate};
    CCmnRegUserFieldSet user;
    CCmnRegFieldContextMask shown;
    shown.SetContext(1, true);
    for (int field = 1; field <= 10; ++field)
        user.AddField(QStringLiteral("Field %1").arg(field),
                      CCmnRegUserField(field, CCmnRegFieldDef(types[field - 1], 0), shown));
    CCmnRegFieldsSettings settings;
    settings.SetUserFields(user);
    reg.SetFieldsSettings(settings, false);
}

struct CFixture
{
    explicit CFixture(int records)
        : m_Reg(MakeRegister(records))
    {
        DefineFields(*m_Reg);
        m_Columns.m_FieldIds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // The program's start sets the default date format; the benchmark names one.
        m_Columns.m_DateFormat = QStringLiteral("[[dd/]mm/]yyyy");
        m_Path = m_Folder.filePath(QStringLiteral("out"));
    }

    // The column formats as an export sees them, dates in the export's format.
    QList<CCmnExportCellFormat> ColumnFormats() const
    {
        QList<CCmnExportCellFormat> formats = m_Reg->GetColumnTypes(m_Columns.m_FieldIds);
        for (CCmnExportCellFormat &format : formats) {
            if (format.m_Kind == kDateColumnKind)
                format.m_Text = m_Columns.m_DateFormat;
        }
        return formats;
    }

    std::unique_ptr<CBenchReg> m_Reg;
    CCmnRegExportColumns m_Columns;
    QTemporaryDir m_Folder;
    QString m_Path;
};

CCmnAutomaticOrCustomCsvFormat CommaFormat()
{
    CCmnCsvFormat format;
    format.SetCommaSeparated(true);
    format.SetEscapeFlag(false);
    CCmnAutomaticOrCustomCsvFormat choice;
    choice.SetDeduced(format);
    return choice;
}

// The floor: the table's cell texts, made beforehand, joined and written as lines.
void BM_WriteCellTexts(benchmark::State &state)
{
    CFixture fixture(int(state.range(0)));
    const QList<CCmnExportCellFormat> formats = fixture.ColumnFormats();
    QStringList lines;
    for (const int id : fixture.m_Reg->GetRecordIds()) {
        QStringList cells;
        for (const auto &texts : fixture.m_Reg->GetRowTexts(id, fixture.m_Columns.m_FieldIds, formats))
            cells << texts.second;
        lines << cells.join(QLatin1Char(','));
    }
    for (auto _ : state) {
        QSaveFile file(fixture.m_Path);
        file.open(QIODevice::WriteOnly);
        CCmnTextWriter writer;
        (void)writer.Open(CCmnTextEncoding(), &file);
        for (const QString &line : std::as_const(lines))
            (void)writer.WriteLine(line);
        if (!writer.Close().isEmpty())
            state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What the register's value texts cost by themselves, in every export.
void BM_RowTexts(benchmark::State &state)
{
    CFixture fixture(int(state.range(0)));
    const QList<CCmnExportCellFormat> formats = fixture.ColumnFormats();
    const QVector<int> ids = fixture.m_Reg->GetRecordIds();
    for (auto _ : state) {
        for (const int id : ids)
            benchmark::DoNotOptimize(fixture.m_Reg->GetRowTexts(id, fixture.m_Columns.m_FieldIds, formats));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <class TController>
void Export(benchmark::State &state, const std::function<bool(TController &, const QString &)> &open)
{
    CFixture fixture(int(state.range(0)));
    for (auto _ : state) {
        TController controller(QStringLiteral("Export"), nullptr);
        if (open(controller, fixture.m_Path))
            fixture.m_Reg->WriteDataRows(controller, fixture.m_Columns);
        controller.Close();
        if (!controller.ErrorText().isEmpty())
            state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ExportCsv(benchmark::State &state)
{
    Export<CCmnExportTableController_CSV>(state, [](CCmnExportTableController_CSV &controller, const QString &path) {
        return controller.Open(path, CCmnAutomaticOrCustomTextEncoding(), CommaFormat());
    });
}

void BM_ExportHtml(benchmark::State &state)
{
    Export<CCmnExportTableController_HTML>(state, [](CCmnExportTableController_HTML &controller,
                                                      const QString &path) {
        CCmnAutomaticOrCustomTextEncoding encoding;
        encoding.FixCustom(CCmnTextEncoding(QStringLiteral("UTF-8"), QStringLiteral("LOCALE"), 1));
        return controller.Open(path, encoding);
    });
}

void BM_ExportXml(benchmark::State &state)
{
    Export<CCmnExportTableController_XLSXML>(state, [](CCmnExportTableController_XLSXML &controller,
                                                        const QString &path) { return controller.Open(path); });
}

// The least the spreadsheet export can cost: its very bytes, made beforehand,
// written a row at a time through a save file and the byte writer it writes with.
void BM_WriteXmlBytes(benchmark::State &state)
{
    CFixture fixture(int(state.range(0)));
    {
        CCmnExportTableController_XLSXML controller(QStringLiteral("Export"), nullptr);
        if (controller.Open(fixture.m_Path))
            fixture.m_Reg->WriteDataRows(controller, fixture.m_Columns);
        controller.Close();
    }
    QFile exported(fixture.m_Path);
    if (!exported.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no export to write");
        return;
    }
    const QByteArray bytes = exported.readAll();
    exported.close();
    std::vector<std::string_view> rows;
    const std::string_view all(bytes.constData(), size_t(bytes.size()));
    constexpr std::string_view kRowEnd = "</Row>";
    for (size_t from = 0; from < all.size();) {
        const size_t end = all.find(kRowEnd, from);
        const size_t next = end == std::string_view::npos ? all.size() : end + kRowEnd.size();
        rows.push_back(all.substr(from, next - from));
        from = next;
    }
    for (auto _ : state) {
        QSaveFile file(fixture.m_Path);
        file.open(QIODevice::WriteOnly);
        CCmnByteWriter writer(&file);
        for (const std::string_view row : rows)
            writer.Append(row);
        if (!writer.Flush() || !file.commit())
            state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

constexpr int kAnimals = 100000;

// A breeder's register: animals in litters of 1 to `largestLitter` (4.5 on
// average by default) in 20 generations (or as many as given), each litter of a
// random male and female of the one before.
const QSharedPointer<CBioReg> &AnimalRegister(int animals = kAnimals, int generations = 20, int largestLitter = 8)
{
    constexpr int kTableContext = 1;
    return CachedRandomMatingRegister(animals, generations, kTableContext, largestLitter);
}

// The register's animals (range 1) in its generations (range 2) exported to
// CSV: each animal's name, sex and parents, with (range 0 = 1) or without (0)
// its coefficient of inbreeding at the register's default limit. Range 3 is the
// largest litter (1: every animal of its own pairing, a deep register of random
// mating). The sizes show whether the cost per animal grows with the register:
// the parents' names are read at random over a generation, over half the
// register in two.
void BM_ExportAnimalsCsv(benchmark::State &state)
{
    const int animals = int(state.range(1));
    const QSharedPointer<CBioReg> &reg = AnimalRegister(animals, int(state.range(2)), int(state.range(3)));
    CCmnRegExportColumns columns;
    columns.m_FieldIds = {-101, -102, -105, -106};
    if (state.range(0) != 0)
        columns.m_FieldIds.append(-109);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("animals.csv"));
    for (auto _ : state) {
        CCmnExportTableController_CSV controller(QStringLiteral("Export"), nullptr);
        if (controller.Open(path, CCmnAutomaticOrCustomTextEncoding(), CommaFormat()))
            reg->WriteDataRows(controller, columns);
        controller.Close();
        if (!controller.ErrorText().isEmpty())
            state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * animals);
}

// The same coefficients asked one animal at a time, outside a pass, as a table
// asked for them before passes shared them.
void BM_AnimalCoefficientsOneByOne(benchmark::State &state)
{
    const QSharedPointer<CBioReg> &reg = AnimalRegister();
    const QVector<int> ids = reg->GetRecordIds();
    for (auto _ : state) {
        double sum = 0.0;
        for (const int id : ids) {
            const CBioRegRecord *record = reg->GetBioRecord(id);
            double coefficient = 0.0;
            if (!reg->OffspringInbreeding(record->m_Sire, record->m_Dam, coefficient))
                state.SkipWithError("the calculation failed");
            sum += coefficient;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kAnimals);
}

// The table document and its PDF, which are built whole in memory.
void BM_ExportPdf(benchmark::State &state)
{
    CFixture fixture(int(state.range(0)));
    for (auto _ : state) {
        CCmnExportTableController_TextDocument controller(QStringLiteral("Export"), nullptr);
        fixture.m_Reg->WriteDataRows(controller, fixture.m_Columns);
        // As the program prints its tables: at screen resolution.
        CCmnPrinter printer(QPrinter::ScreenResolution);
        const CCmnPrintTable &table = controller.Table();
        const QString error = CmnWritePdfFile(fixture.m_Path, printer.pageLayout(), printer.resolution(), QString(),
                                              [&table](QPagedPaintDevice &device) {
                                                  return CCmnTableDocumentPrinter(table).Print(device);
                                              });
        if (!error.isEmpty())
            state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Stands for the progress dialog: counts the longest time between its calls
// (where the dialog lets the events through) and presses Cancel once the
// phase asked for has run for a while.
class CCancellingProgress : public CCmnExportProgress
{
public:
    CCancellingProgress(bool inPages, qint64 afterMs)
        : m_InPages(inPages)
        , m_AfterMs(afterMs)
    {
        m_Clock.start();
    }

    void Begin(const QString &, int) override { Call(); }
    bool Step(int) override { return Call(); }
    void End() override { Call(); }
    CCmnTableDocumentPrinter::TProgress Pages()
    {
        return [this](int, int) {
            if (m_PagesSinceMs < 0)
                m_PagesSinceMs = m_Clock.elapsed();
            return Call();
        };
    }

    qint64 m_LargestGapMs = 0;
    // When the longest time without a call ended.
    qint64 m_LargestGapEndMs = 0;
    qint64 m_CancelledAtMs = -1;
    QElapsedTimer m_Clock;

private:
    bool Call()
    {
        const qint64 now = m_Clock.elapsed();
        if (now - m_LastMs > m_LargestGapMs)
            m_LargestGapEndMs = now;
        m_LargestGapMs = qMax(m_LargestGapMs, now - m_LastMs);
        m_LastMs = now;
        const qint64 since = m_InPages ? m_PagesSinceMs : 0;
        if (m_CancelledAtMs < 0 && since >= 0 && now - since >= m_AfterMs)
            m_CancelledAtMs = now;
        return m_CancelledAtMs >= 0;
    }

    bool m_InPages;
    qint64 m_AfterMs;
    qint64 m_LastMs = 0;
    qint64 m_PagesSinceMs = -1;
};

// A PDF of 300,000 records cancelled while its rows are made (range 0) or
// while its pages are printed (range 1): how long the export takes to stop,
// and the longest time it went without a call of its progress.
void BM_CancelPdf(benchmark::State &state)
{
    constexpr int kRecords = 300000;
    CFixture fixture(kRecords);
    const bool inPages = state.range(0) != 0;
    for (auto _ : state) {
        CCancellingProgress progress(inPages, inPages ? 3000 : 500);
        {
            CCmnExportTableController_TextDocument controller(QStringLiteral("Export"), nullptr);
            fixture.m_Reg->WriteDataRows(controller, fixture.m_Columns, &progress);
            if (controller.ErrorText().isEmpty()) {
                CCmnPrinter printer(QPrinter::ScreenResolution);
                const CCmnPrintTable &table = controller.Table();
                const auto pages = progress.Pages();
                (void)CmnWritePdfFile(fixture.m_Path, printer.pageLayout(), printer.resolution(), QString(),
                                      [&table, &pages](QPagedPaintDevice &device) {
                                          CCmnTableDocumentPrinter printer(table);
                                          printer.SetProgress(pages);
                                          return printer.Print(device);
                                      });
            }
        }
        const qint64 end = progress.m_Clock.elapsed();
        state.counters["CancelToReturnMs"] = double(end - progress.m_CancelledAtMs);
        state.counters["GapEndMs"] = double(progress.m_LargestGapEndMs);
        state.counters["LargestGapMs"] = double(qMax(progress.m_LargestGapMs, end - progress.m_CancelledAtMs));
        if (progress.m_CancelledAtMs < 0 || QFile::exists(fixture.m_Path))
            state.SkipWithError("the export was not cancelled");
    }
}

#ifdef ORV_BENCH_TESTSUPPORT
// One OpenDocument export through File > Export Data...'s own road, written
// whole or cancelled once its rows are being written.
struct COpenDocumentRun
{
    qint64 m_WholeMs = -1;
    qint64 m_LargestGapMs = -1;
    qint64 m_CancelledAtMs = -1;
    bool m_FileWritten = false;
};

COpenDocumentRun ExportOpenDocument(const CCmnReg &reg, const QString &path, bool cancel, QWidget &window)
{
    COpenDocumentRun run;
    QFile::remove(path);
    const CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    if (!cancel)
        boxes.Answer(QMessageBox::No);
    QElapsedTimer clock;
    std::optional<CTestEventGapRecorder> gaps;
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        clock.start();
        gaps.emplace();
        return OrvAcceptDialog(dialog);
    });
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(widget);
            if (cancel && run.m_CancelledAtMs < 0 && progress && progress->isVisible()
                && progress->labelText() == QStringLiteral("Writing Data")) {
                progress->findChild<QPushButton *>()->click();
                run.m_CancelledAtMs = clock.elapsed();
            }
        }
    });
    look.start();
    (void)CCmnRegTableExport::ExportData(reg, QString(), CCmnRegTableExport::OpenDocument, &window);
    run.m_WholeMs = clock.elapsed();
    run.m_LargestGapMs = gaps ? gaps->LargestGapMs() : -1;
    run.m_FileWritten = QFile::exists(path);
    return run;
}

// An OpenDocument text of 300,000 records, written whole (range 0) or cancelled
// once its rows are being written (range 1): the longest the events waited, the
// whole time and how long the export took to return from the Cancel. Range 2
// cancels four exports in a row and reports the process's memory after them
// against where it stood before the first: given-up work must not stack.
void BM_OpenDocumentExport(benchmark::State &state)
{
    constexpr int kRecords = 300000;
    constexpr int kCancelsInARow = 4;
    CFixture fixture(kRecords);
    const bool cancel = state.range(0) != 0;
    const int exports = state.range(0) == 2 ? kCancelsInARow : 1;
    const CTestSettingsScope settings;
    fixture.m_Columns.Save(QStringLiteral("exportdatacolumns"), *fixture.m_Reg);
    const QString path = fixture.m_Folder.filePath(QStringLiteral("out.odt"));
    QWidget window;
    for (auto _ : state) {
        (void)OrvProcess::ResetPeakResidentBytes();
        const qint64 before = OrvProcess::ResidentBytes();
        qint64 afterFirst = before;
        int threadsAfterFirst = OrvProcess::RunningThreads();
        for (int round = 0; round < exports; ++round) {
            const COpenDocumentRun run = ExportOpenDocument(*fixture.m_Reg, path, cancel, window);
            state.counters["WholeMs"] = double(run.m_WholeMs);
            state.counters["LargestGapMs"] = double(run.m_LargestGapMs);
            if (cancel)
                state.counters["CancelToReturnMs"] = double(run.m_WholeMs - run.m_CancelledAtMs);
            if (cancel ? run.m_CancelledAtMs < 0 || run.m_FileWritten : !run.m_FileWritten)
                state.SkipWithError(cancel ? "the export was not cancelled" : "the export wrote no file");
            if (round == 0) {
                state.counters["FirstPeakRiseMB"] = double((OrvProcess::PeakResidentBytes() - before) >> 20);
                afterFirst = OrvProcess::ResidentBytes();
                threadsAfterFirst = OrvProcess::RunningThreads();
            }
        }
        // Measured from the first export's end, whose pool threads and caches stay
        // for the next export as they would for any.
        state.counters["ResidentBeforeMB"] = double(before >> 20);
        state.counters["ResidentAfterFirstMB"] = double(afterFirst >> 20);
        state.counters["ResidentAfterLastMB"] = double(OrvProcess::ResidentBytes() >> 20);
        state.counters["PeakRiseMB"] = double((OrvProcess::PeakResidentBytes() - before) >> 20);
        state.counters["ThreadsLeftAfterFirst"] = double(OrvProcess::RunningThreads() - threadsAfterFirst);
    }
}
#endif

// A breeder's register of 41,523 animals as a table of name, sex, dates of
// birth and death, sire, dam and coefficient of inbreeding, written as HTML
// (range 0) and as PDF (range 2), each as the program writes it: the same
// table through the two roads. Range 1 builds the PDF's table document alone.
void BM_ExportAnimalsTable(benchmark::State &state)
{
    constexpr int kBreederAnimals = 41523;
    constexpr int kGenerations = 14;
    constexpr int kLargestLitter = 8;
    constexpr int kTableContext = 1;
    const QSharedPointer<CBioReg> &reg =
        CachedRandomMatingRegister(kBreederAnimals, kGenerations, kTableContext, kLargestLitter);
    CCmnRegExportColumns columns;
    columns.m_FieldIds = {-101, -102, -103, -104, -105, -106, -109};
    columns.m_DateFormat = QStringLiteral("[[dd/]mm/]yyyy");
    QTemporaryDir folder;
    const bool pdf = state.range(0) != 0;
    const bool documentOnly = state.range(0) == 1;
    const QString path = folder.filePath(pdf ? QStringLiteral("animals.pdf") : QStringLiteral("animals.html"));
    for (auto _ : state) {
        QString error;
        if (pdf) {
            CCmnExportTableController_TextDocument controller(QStringLiteral("Export"), nullptr);
            reg->WriteDataRows(controller, columns);
            if (documentOnly)
                continue;
            CCmnPrinter printer(QPrinter::ScreenResolution);
            const CCmnPrintTable &table = controller.Table();
            error = CmnWritePdfFile(path, printer.pageLayout(), printer.resolution(), QString(),
                                    [&table](QPagedPaintDevice &device) {
                                        return CCmnTableDocumentPrinter(table).Print(device);
                                    });
        } else {
            error = OrvBench::WriteHtmlTable(*reg, columns, path);
        }
        if (!error.isEmpty())
            state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * kBreederAnimals);
}

} // namespace

BENCHMARK(BM_WriteCellTexts)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowTexts)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCsv)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportHtml)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportXml)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteXmlBytes)->Arg(100000)->Unit(benchmark::kMillisecond);
// The coefficients are computed on all cores: the wall time, and the CPU time of
// the whole process.
BENCHMARK(BM_ExportAnimalsCsv)
    ->Args({0, 100000, 20, 8})
    ->Args({1, 100000, 20, 8})
    ->Args({0, 100000, 20, 1})
    ->Args({1, 100000, 20, 1})
    ->Args({0, 1000000, 20, 8})
    ->Args({0, 100000, 2, 8})
    ->Args({0, 1000000, 2, 8})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_AnimalCoefficientsOneByOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdf)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CancelPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
#ifdef ORV_BENCH_TESTSUPPORT
BENCHMARK(BM_OpenDocumentExport)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif
BENCHMARK(BM_ExportAnimalsTable)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);
