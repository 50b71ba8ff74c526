/*
 * Times saving a register through a QDataStream, loading it back, rebuilding its indexes, and
 * deleting records from it. MakeRegister supplies the records; Written turns a register into
 * bytes, and the read benchmark parses those bytes from a fresh buffer on every iteration. The
 * deletion benchmarks build a register and shuffle its ids with timing paused, so only the
 * deletions are timed. Each deletion benchmark runs at two sizes with a tenth of the records
 * deleted, so an equal time per deletion at both sizes shows that deleting does not grow with the
 * register.
 */
#include "benchregister.h"
#include "cmndatastream.h"
#include "cmnreg.h"
#include "cmnregindexlist.h"
#include "cmnregrecord.h"
#include "cmnregvaluekind.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDataStream>
#include <QRandomGenerator>

#include <memory>

namespace {

using namespace OrvBench;

QByteArray Written(const CCmnReg &reg)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Reading calls the same preparation on its stream, so writer and reader agree on the stream's
    // settings.
    CmnPrepareDataStream(out);
    reg.Write(out);
    return bytes;
}

void BM_WriteRegister(benchmark::State &state)
{
    const auto reg = MakeRegister(int(state.range(0)));
    qint64 size = 0;
    for (auto _ : state)
        size = Written(*reg).size();
    state.counters["MB"] = double(size) / 1e6;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The whole read: parsing and then filing every record in the index.
void BM_ReadRegister(benchmark::State &state)
{
    QByteArray bytes = Written(*MakeRegister(int(state.range(0))));
    // The register is made once, outside the timed loop, so its construction is not counted.
    auto reg = std::make_unique<CBenchReg>();
    for (auto _ : state) {
        // A new buffer on each iteration makes every read start from the first byte.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        CmnPrepareDataStream(in);
        if (!reg->Read(in))
            state.SkipWithError("read failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The index part of the read alone.
void BM_RebuildIndexLists(benchmark::State &state)
{
    const auto reg = MakeRegister(int(state.range(0)));
    for (auto _ : state)
        reg->RebuildIndexLists();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Deleting records one after another from a large register: each deletion must
// cost the same however many records remain.
void BM_DeleteRecords(benchmark::State &state)
{
    const int records = int(state.range(0));
    const int deletions = int(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        auto reg = std::make_unique<CBenchReg>();
        for (int i = 0; i < records; ++i)
            reg->AddRecord(reg->CreateRecord(), false);
        QRandomGenerator random(17);
        // The fixed seed gives the same deletion order on every iteration.
        QVector<int> ids = reg->GetRecordIds();
        std::shuffle(ids.begin(), ids.end(), random);
        state.ResumeTiming();
        // ids holds one id per record, so deletions must not exceed records; each run below
        // deletes a tenth.
        for (int i = 0; i < deletions; ++i)
            reg->DeleteRecord(ids.at(i), true);
        benchmark::DoNotOptimize(reg->GetRecordCount());
        // Freeing the remaining records is paused too, so only the deletions are timed.
        state.PauseTiming();
        reg.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * deletions);
}

// The same with named records filed in the index, as a breeder's register has
// them: each deletion also takes the record's row out of the sorted index.
void BM_DeleteIndexedRecords(benchmark::State &state)
{
    const int records = int(state.range(0));
    const int deletions = int(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        auto reg = MakeRegister(records);
        QRandomGenerator random(17);
        QVector<int> ids = reg->GetRecordIds();
        std::shuffle(ids.begin(), ids.end(), random);
        state.ResumeTiming();
        for (int i = 0; i < deletions; ++i)
            reg->DeleteRecord(ids.at(i), true);
        // Reading the count keeps the deletions' result in use.
        benchmark::DoNotOptimize(reg->m_All.Count());
        state.PauseTiming();
        reg.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * deletions);
}

} // namespace

BENCHMARK(BM_WriteRegister)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRegister)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildIndexLists)->Arg(100000)->Unit(benchmark::kMillisecond);
// Each pair is the number of records, then the number deleted from them.
BENCHMARK(BM_DeleteRecords)->Args({100000, 10000})->Args({10000, 1000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteIndexedRecords)->Args({100000, 10000})->Args({10000, 1000})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
