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

// The register generated once per size, kept in a folder of its own.
QString DocumentPath(int animals)
{
    static QTemporaryDir folder;
    static std::map<int, QString> made;
    QString &path = made[animals];
    if (path.isEmpty()) {
        const QString name = folder.filePath(QStringLiteral("register-%1.orv").arg(animals));
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(OrvBench::WriteDocument(animals)) <= 0 || !file.flush())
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
    int animals = -1;
};

CRound RunDriver(const char *mode, const QString &path)
{
    QProcess driver;
    driver.start(QStringLiteral(ORV_OPEN_DRIVER), {QString::fromLatin1(mode), path});
    CRound round;
    if (!driver.waitForFinished(600000) || driver.exitCode() != 0)
        return round;
    const QList<QByteArray> fields = driver.readAllStandardOutput().simplified().split(' ');
    if (fields.size() != 4)
        return round;
    round.ms = fields.at(0).toDouble();
    round.heapBytes = fields.at(1).toDouble();
    round.residentBytes = fields.at(2).toDouble();
    round.animals = fields.at(3).toInt();
    return round;
}

// Argument: the animals in the register.
void RunRounds(benchmark::State &state, const char *mode)
{
    const int animals = int(state.range(0));
    const QString path = DocumentPath(animals);
    double heap = 0;
    double resident = 0;
    for (auto _ : state) {
        const CRound round = RunDriver(mode, path);
        if (round.animals != animals) {
            state.SkipWithError("the open failed");
            return;
        }
        state.SetIterationTime(round.ms / 1000);
        heap += round.heapBytes;
        resident += round.residentBytes;
    }
    const double rounds = double(state.iterations());
    state.counters["heap_B_per_animal"] = heap / rounds / animals;
    state.counters["rss_B_per_animal"] = resident / rounds / animals;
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

BENCHMARK(BM_ColdRead)->Arg(10000)->Arg(100000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindow)->Arg(10000)->Arg(100000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdRead)->Arg(1000000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindow)->Arg(1000000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
