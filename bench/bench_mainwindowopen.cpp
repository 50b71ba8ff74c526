// The first open of a large document as a breeder meets it: each round is a
// fresh process (bench_opendriver), so allocation and page faults count as they
// do at a program's start. The window side opens the document in the program's
// main window until the window has painted it; the read side only reads the
// document file, the floor of any open. Both time the open alone, not the
// process's start.
#include "benchbiodocument.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

// The register generated once per size and number of user fields, kept in a
// folder of its own; in the folder ORV_OPEN_DOCUMENT_DIR names, where given, so
// that the driver can be run on them by hand.
QString DocumentPath(int animals, int userFields)
{
    static QTemporaryDir temporary;
    static const QString folder = qEnvironmentVariable("ORV_OPEN_DOCUMENT_DIR", temporary.path());
    static std::map<std::pair<int, int>, QString> made;
    QString &path = made[{animals, userFields}];
    if (path.isEmpty()) {
        const QString name = folder + QStringLiteral("/register-%1-%2.orv").arg(animals).arg(userFields);
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(OrvBench::WriteDocument(animals, userFields)) <= 0
            || !file.flush())
            qFatal("The document was not written");
        path = name;
    }
    return path;
}

struct CRound
{
    double ms = 0;
    double heapBytes = 0;
    double residentBytes = 0;
    double peakBytes = 0;
    int animals = -1;
    double cpuMs = 0;
    double readyMs = 0;
    double readyCpuMs = 0;
};

CRound RunDriver(const char *mode, const QString &path)
{
    QProcess driver;
    // ORV_OPEN_DRIVER names another build's driver, to compare two builds.
    driver.start(qEnvironmentVariable("ORV_OPEN_DRIVER", QStringLiteral(ORV_OPEN_DRIVER)),
                 {QString::fromLatin1(mode), path});
    CRound round;
    if (!driver.waitForFinished(600000) || driver.exitCode() != 0)
        return round;
    const QList<QByteArray> fields = driver.readAllStandardOutput().simplified().split(' ');
    if (fields.size() != 8)
        return round;
    round.ms = fields.at(0).toDouble();
    round.heapBytes = fields.at(1).toDouble();
    round.residentBytes = fields.at(2).toDouble();
    round.peakBytes = fields.at(3).toDouble();
    round.animals = fields.at(4).toInt();
    round.cpuMs = fields.at(5).toDouble();
    round.readyMs = fields.at(6).toDouble();
    round.readyCpuMs = fields.at(7).toDouble();
    return round;
}

// Arguments: the animals in the register, and its user fields (1 or 4).
void RunRounds(benchmark::State &state, const char *mode)
{
    const int animals = int(state.range(0));
    const QString path = DocumentPath(animals, int(state.range(1)));
    const bool inflateOnly = qstrcmp(mode, "inflate") == 0;
    double heap = 0;
    double resident = 0;
    double peak = 0;
    double cpu = 0;
    double ready = 0;
    double readyCpu = 0;
    for (auto _ : state) {
        const CRound round = RunDriver(mode, path);
        if (round.animals != (inflateOnly ? 0 : animals)) {
            state.SkipWithError("the open failed");
            return;
        }
        state.SetIterationTime(round.ms / 1000);
        heap += round.heapBytes;
        resident += round.residentBytes;
        peak += round.peakBytes;
        cpu += round.cpuMs;
        ready += round.readyMs;
        readyCpu += round.readyCpuMs;
    }
    const double rounds = double(state.iterations());
    state.counters["heap_B_per_animal"] = heap / rounds / animals;
    state.counters["rss_B_per_animal"] = resident / rounds / animals;
    state.counters["peak_rss_B_per_animal"] = peak / rounds / animals;
    // The process's CPU to the first paint, and wall and CPU until the chart is
    // painted (the same as the first for the reads).
    state.counters["cpu_ms"] = cpu / rounds;
    state.counters["ready_ms"] = ready / rounds;
    state.counters["ready_cpu_ms"] = readyCpu / rounds;
}

// The file's inflating alone, in a fresh process: the floor of the cold read.
void BM_ColdInflate(benchmark::State &state)
{
    RunRounds(state, "inflate");
}

void BM_ColdRead(benchmark::State &state)
{
    RunRounds(state, "read");
}

void BM_OpenWindow(benchmark::State &state)
{
    RunRounds(state, "window");
}

} // namespace

BENCHMARK(BM_ColdInflate)->Args({10000, 1})->Args({100000, 1})->Args({100000, 4})->Iterations(5)
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdRead)->Args({10000, 1})->Args({100000, 1})->Args({100000, 4})->Iterations(5)
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindow)->Args({10000, 1})->Args({100000, 1})->Args({100000, 4})->Iterations(5)
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdInflate)->Args({1000000, 1})->Args({1000000, 4})->Iterations(3)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdRead)->Args({1000000, 1})->Args({1000000, 4})->Iterations(3)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindow)->Args({1000000, 1})->Args({1000000, 4})->Iterations(3)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
