// A register of 600,000 animals exported through the export's own road,
// CCmnRegTableExport::ExportData, its chooser, wizard or column dialog and
// closing question answered as a user answers them, with the progress dialog it
// drives: as CSV (range 0 = 0), as HTML (1), as CSV with the coefficient of
// inbreeding, whose pass runs before the first row (2), and a register of
// 100,000 animals as a table's PDF (3). Measured: the wall time, and the longest
// time the events waited from the last answer to the end (`longest_gap_ms`, the
// largest of the run's iterations). Against the same rows written with no
// progress at all (`BM_RowsAlone`, CSV and HTML): what the progress and the
// events cost the export.
#include "benchbioregister.h"
#include "biobuiltinfields.h"
#include "benchprogramscope.h"
#include "benchtableexport.h"
#include "cmnautomaticorcustomcsvformat.h"
#include "cmnexporttablecontroller_csv.h"
#include "cmnexporttablecontroller_html.h"
#include "cmnregexportcolumns.h"
#include "cmnregtableexport.h"
#include "testdialogrunnerscope.h"
#include "testeventgaprecorder.h"
#include "testfilechooserscope.h"
#include "testmessageboxscope.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QWizard>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

namespace {

using namespace OrvBench;

constexpr int kAnimals = 600000;
constexpr int kPdfAnimals = 100000;
constexpr int kGenerations = 20;
constexpr int kLargestLitter = 8;
constexpr int kTableContext = 1;
// Name, sex, sire and dam: a breeder's list of animals.
const QList<int> kColumns{-101, -102, -105, -106};

// What each range of the road exports.
struct SRoadCase
{
    int m_Animals;
    QString m_FileName;
    QList<int> m_Columns;
};

SRoadCase RoadCase(const benchmark::State &state)
{
    switch (state.range(0)) {
    case 1:
        return {kAnimals, QStringLiteral("animals.html"), kColumns};
    case 2:
        return {kAnimals, QStringLiteral("animals.csv"), kColumns + QList<int>{kBioInbreedingFieldId}};
    case 3:
        return {kPdfAnimals, QStringLiteral("animals.pdf"), kColumns};
    default:
        return {kAnimals, QStringLiteral("animals.csv"), kColumns};
    }
}

const QSharedPointer<CBioReg> &Register(int animals = kAnimals)
{
    return CachedRandomMatingRegister(animals, kGenerations, kTableContext, kLargestLitter);
}

QString FileName(const benchmark::State &state)
{
    return state.range(0) == 0 ? QStringLiteral("animals.csv") : QStringLiteral("animals.html");
}

void BM_ExportRoad(benchmark::State &state)
{
    const CProgramScope program;
    const SRoadCase road = RoadCase(state);
    const QSharedPointer<CBioReg> &reg = Register(road.m_Animals);
    CCmnRegExportColumns columns;
    for (const QString &key : {QStringLiteral("exportdatacolumns"), QStringLiteral("printdatacolumns")}) {
        columns.Load(key, *reg);
        columns.m_FieldIds = road.m_Columns;
        columns.Save(key, *reg);
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(road.m_FileName);
    qint64 longestGap = 0;
    for (auto _ : state) {
        CTestFileChooserScope chooser(path);

        CTestMessageBoxScope boxes;
        boxes.Answer(QMessageBox::No);
        std::optional<CTestEventGapRecorder> gaps;
        const CTestDialogRunnerScope runner([&gaps](QDialog &dialog) {
            int result = QDialog::Rejected;
            if (auto *wizard = qobject_cast<QWizard *>(&dialog)) {
                while (wizard->nextId() != -1)
                    wizard->next();
                wizard->button(QWizard::FinishButton)->click();
                result = wizard->result();
            } else {
                result = OrvAcceptDialog(dialog);
            }
            gaps.emplace();
            return result;
        });
        if (!CCmnRegTableExport::ExportData(*reg, QString(), CCmnRegTableExport::AllFormats, nullptr) || !gaps) {
            state.SkipWithError("export failed");
            return;
        }
        longestGap = std::max(longestGap, gaps->LargestGapMs());
    }
    state.counters["longest_gap_ms"] = double(longestGap);
    state.SetItemsProcessed(state.iterations() * road.m_Animals);
}

// The controller the road takes, writing the same rows with no progress.
void BM_RowsAlone(benchmark::State &state)
{
    const QSharedPointer<CBioReg> &reg = Register();
    CCmnRegExportColumns columns;
    columns.m_FieldIds = kColumns;
    QTemporaryDir folder;
    const QString path = folder.filePath(FileName(state));
    for (auto _ : state) {
        QString error;
        if (state.range(0) == 0) {
            CCmnCsvFormat format;
            format.SetCommaSeparated(true);
            format.SetEscapeFlag(false);
            CCmnAutomaticOrCustomCsvFormat choice;
            choice.SetDeduced(format);
            CCmnExportTableController_CSV controller(QStringLiteral("Export"), nullptr);
            if (controller.Open(path, CCmnAutomaticOrCustomTextEncoding(), choice))
                reg->WriteDataRows(controller, columns);
            controller.Close();
            error = controller.ErrorText();
        } else {
            error = OrvBench::WriteHtmlTable(*reg, columns, path);
        }
        if (!error.isEmpty()) {
            state.SkipWithError("export failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kAnimals);
}

} // namespace

BENCHMARK(BM_ExportRoad)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_RowsAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
