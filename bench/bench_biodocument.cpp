// Opens and saves a 100,000-animal document through the document file, beside
// inflating and deflating the same bytes through the compressed stream device:
// the difference is the cost of the data stream, the register and the settings.

#include "benchbiodocument.h"
#include "cmndatastream.h"
#include "cmndocumentfilewriter.h"
#include "cmniocompressor.h"

#include <QDataStream>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using OrvBench::FillDocument;
using OrvBench::WriteDocument;

constexpr int kAnimals = 100000;
// A small kennel's register: its open must not pay for starting a thread.
constexpr int kSmallAnimals = 140;
constexpr qint64 kPiece = 64 * 1024;

struct CBenchFiles
{
    QByteArray file;  // the document file as written
    QByteArray inner; // the same file inflated
};

const CBenchFiles &Files()
{
    static const CBenchFiles files = [] {
        CBenchFiles made;
        made.file = WriteDocument(kAnimals);
        QBuffer input(&made.file);
        input.open(QIODevice::ReadOnly);
        CCmnIOCompressor device(&input, CDocumentFile::kCompressionLevel, CDocumentFile::kBufferSize);
        device.open(QIODevice::ReadOnly);
        made.inner = device.readAll();
        return made;
    }();
    return files;
}

// Reads in pieces, as the data stream does: nothing holds the inflated stream whole.
void BM_InflateFile(benchmark::State &state)
{
    QByteArray file = Files().file;
    auto piece = std::make_unique_for_overwrite<char[]>(kPiece);
    for (auto _ : state) {
        QBuffer input(&file);
        input.open(QIODevice::ReadOnly);
        CCmnIOCompressor device(&input, CDocumentFile::kCompressionLevel, CDocumentFile::kBufferSize);
        device.open(QIODevice::ReadOnly);
        qint64 total = 0;
        for (qint64 got; (got = device.read(piece.get(), kPiece)) > 0;)
            total += got;
        if (total != Files().inner.size())
            state.SkipWithError("inflated size differs");
    }
    state.counters["inflated_MB"] = double(Files().inner.size()) / 1e6;
}

void BM_OpenDocument(benchmark::State &state)
{
    const int animals = int(state.range(0));
    QByteArray file = animals == kAnimals ? Files().file : WriteDocument(animals);
    for (auto _ : state) {
        auto document = std::make_unique<CDocument>(false);
        CDocumentSettings settings;
        QBuffer input(&file);
        input.open(QIODevice::ReadOnly);
        QString warning;
        QStringList messages;
        if (!CDocumentFile::Read(input, *document, settings, nullptr, warning, messages).isEmpty()
            || document->GetRegister()->GetRecordCount() != animals)
            state.SkipWithError("the document did not read back");
        // Freeing the register is not part of opening.
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
}

// The same stream read from memory: what the register itself costs, apart from
// the file layer and the inflating.
void BM_ReadRegisterFromMemory(benchmark::State &state)
{
    const QByteArray &inner = Files().inner;
    for (auto _ : state) {
        auto document = std::make_unique<CDocument>(false);
        QDataStream in(inner);
        CmnPrepareDataStream(in);
        quint32 marker = 0;
        in >> marker;
        if (!document->ExchangeStream(in, false).isEmpty() || in.status() != QDataStream::Ok
            || document->GetRegister()->GetRecordCount() != kAnimals)
            state.SkipWithError("the register did not read");
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
}

void BM_DeflateStream(benchmark::State &state)
{
    const QByteArray &inner = Files().inner;
    for (auto _ : state) {
        QBuffer output;
        output.open(QIODevice::WriteOnly);
        CCmnIOCompressor device(&output, CDocumentFile::kCompressionLevel, CDocumentFile::kBufferSize);
        device.open(QIODevice::WriteOnly);
        for (qint64 at = 0; at < inner.size(); at += kPiece)
            device.write(inner.constData() + at, qMin(kPiece, inner.size() - at));
        if (!device.Finish())
            state.SkipWithError("deflating failed");
    }
}

void BM_SaveDocument(benchmark::State &state)
{
    CDocument document(false);
    CDocumentSettings settings;
    FillDocument(document, settings, kAnimals);
    for (auto _ : state) {
        QBuffer output;
        output.open(QIODevice::WriteOnly);
        if (!CDocumentFile::Write(output, document, settings).isEmpty())
            state.SkipWithError("the document was not written");
    }
}

// The same document saved as Save does: through the temporary file, synced to
// disk, the old file linked to the backup name and replaced by a rename.
void BM_SafeSaveDocument(benchmark::State &state)
{
    CDocument document(false);
    CDocumentSettings settings;
    FillDocument(document, settings, kAnimals);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kennel.orv"));
    for (auto _ : state) {
        CCmnDocumentFileWriter writer{CCmnMappedPath(path)};
        if (!writer.Write([&](QIODevice &file) { return CDocumentFile::Write(file, document, settings); }).isEmpty())
            state.SkipWithError("the document was not saved");
    }
}

} // namespace

// The open inflates on a second thread: wall time is what the user waits for,
// and the CPU time of the measuring thread alone would hide the worker's share.
BENCHMARK(BM_InflateFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenDocument)->Arg(kAnimals)->Unit(benchmark::kMillisecond)->UseRealTime();
// The same open with the CPU time of the whole process, both threads.
BENCHMARK(BM_OpenDocument)->Name("BM_OpenDocumentProcessCPU")->Arg(kAnimals)->Unit(benchmark::kMillisecond)
    ->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_OpenDocument)->Arg(kSmallAnimals)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ReadRegisterFromMemory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeflateStream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SafeSaveDocument)->Unit(benchmark::kMillisecond);
