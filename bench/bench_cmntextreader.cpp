// Reads a large delimited text file line by line through the text reader and
// writes a million lines through the text writer, each beside the plain way of
// doing the same with QFile and the codec, so that the layer's own cost shows as
// the difference. Before the timings it reports each side's peak memory.

#include "cmntextencoding.h"
#include "cmntextreader.h"
#include "cmntextwriter.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextCodec>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

namespace {

// The generated input is at least this many bytes and ends on a whole record, and each read
// benchmark reports this figure as its bytes processed.
constexpr qsizetype kFileSize = 50 * 1000 * 1000;
// Both writers emit this many lines by cycling through the pool, so with 1000 pooled records each
// record is written 1000 times.
constexpr qint64 kWrittenLines = 1000 * 1000;

// Lines are counted without their LF, and characters are QString::size, meaning UTF-16 code units.
// A failed open yields all-zero totals, and the defaulted equality requires both readers to agree
// on both counts.
struct CLineTotals
{
    qint64 m_Lines = 0;
    qint64 m_Chars = 0;
    bool operator==(const CLineTotals &) const = default;
};

// Register rows as an import would meet them: names with accents, so that the
// UTF-8 decoder meets multi-byte characters, separated by semicolons.
QString MakeRecord(QRandomGenerator &random)
{
    // The bounds passed to random.bounded below must match these array sizes: 8 names, 6 kennels
    // and 6 colours.
    static const char16_t *const kNames[] = {u"Bella", u"Rex",   u"Aster", u"Mooncoat",
                                             u"Tilly", u"Baron", u"Skye",  u"Odin"};
    static const char16_t *const kKennels[] = {u"of Glenmoor", u"vom H\u00f6chwald", u"Sunridge", u"de la Br\u00fbme",
                                               u"Kestrel Hill", u"\u00c5sgard"};
    static const char16_t *const kColours[] = {u"black", u"tan", u"sable", u"blue merle", u"red", u"brindle"};
    // Each record has seven fields: the name and kennel, then 0 to 2, a date from 1990-1-1 to
    // 2024-12-28, a colour, two numbers below 500000, and a two-decimal value from 0.00 to 99.99.
    // For example, a draw of 4217 gives "42.17".
    return QString::fromUtf16(kNames[random.bounded(8)]) + QLatin1Char(' ')
           + QString::fromUtf16(kKennels[random.bounded(6)]) + QLatin1Char(';')
           + QString::number(random.bounded(3)) + QLatin1Char(';') + QString::number(1990 + random.bounded(35))
           + QLatin1Char('-') + QString::number(1 + random.bounded(12)) + QLatin1Char('-')
           + QString::number(1 + random.bounded(28)) + QLatin1Char(';')
           + QString::fromUtf16(kColours[random.bounded(6)]) + QLatin1Char(';')
           + QString::number(random.bounded(500000)) + QLatin1Char(';') + QString::number(random.bounded(500000))
           + QLatin1Char(';') + QString::number(random.bounded(10000) / 100.0, 'f', 2);
}

// The fixed seed makes every run write the same file. The whole file is built in memory and
// written at once, and the function returns false if the open, the write or the flush fails.
bool WriteInputFile(const QString &path)
{
    QRandomGenerator random(20240611);
    QByteArray data;
    data.reserve(kFileSize + 256);
    // Records are appended whole, so the loop can overshoot kFileSize by up to one record, which
    // the extra 256 bytes reserved above allow for.
    while (data.size() < kFileSize) {
        data += MakeRecord(random).toUtf8();
        data += '\n';
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush();
}

// Returning zero totals on any failure lets main's check for zero lines reject a broken reader.
CLineTotals ReaderRead(const QString &path)
{
    CLineTotals totals;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    CCmnTextReader reader;
    // An empty returned text means the reader opened.
    if (!reader.Open(CCmnTextEncoding(QStringLiteral("UTF-8"), QStringLiteral("LOCALE"), 1), &file).isEmpty())
        return {};
    while (reader.HasMoreText()) {
        const QString line = reader.ReadLine();
        ++totals.m_Lines;
        totals.m_Chars += line.size();
    }
    return totals;
}

// The plain way: the whole file decoded at once, then cut at each LF.
CLineTotals PlainRead(const QString &path)
{
    CLineTotals totals;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The raw bytes and the decoded text are both held at once, and the peak memory rise shows
    // this.
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(file.readAll());
    qsizetype at = 0;
    // A trailing LF adds no empty line: "a\nb\n" and "a\nb" both count 2 lines, and in the second
    // case the last line takes end = text.size().
    while (at < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), at);
        if (end < 0)
            end = text.size();
        const QString line = text.mid(at, end - at);
        ++totals.m_Lines;
        totals.m_Chars += line.size();
        at = end + 1;
    }
    return totals;
}

// The function stops at the first line whose write returns error text. Close is checked too, so a
// failure while writing out the rest still returns false.
bool WriterWrite(const QString &path, const QStringList &pool)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    CCmnTextWriter writer;
    if (!writer.Open(CCmnTextEncoding(QStringLiteral("UTF-8"), QStringLiteral("LOCALE"), 0), &file).isEmpty())
        return false;
    for (qint64 i = 0; i < kWrittenLines; ++i) {
        if (!writer.WriteLine(pool.at(i % pool.size())).isEmpty())
            return false;
    }
    return writer.Close().isEmpty();
}

// The plain way: each line and its LF encoded and handed to the file.
bool PlainWrite(const QString &path, const QStringList &pool)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextCodec *codec = QTextCodec::codecForName("UTF-8");
    for (qint64 i = 0; i < kWrittenLines; ++i) {
        // The LF is joined to the line before encoding, so each line costs one encode and one
        // write.
        const QByteArray bytes = codec->fromUnicode(pool.at(i % pool.size()) + QLatin1Char('\n'));
        if (file.write(bytes) != bytes.size())
            return false;
    }
    return file.flush();
}

// For a status line such as "VmHWM:   123456 kB", the text after the field name is trimmed and
// split at the space, and its first word gives 123456. The function returns -1 if the file cannot
// be read or no line starts with the field.
qint64 StatusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// How far the resident set rose above where it stood while the work ran: the
// kernel's high-water mark is reset to the current size first.
qint64 PeakRiseKiB(const std::function<void()> &work)
{
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        return -1;
    reset.close();
    const qint64 before = StatusKiB("VmRSS:");
    work();
    // The value is -1 minus the baseline if VmHWM cannot be read.
    return StatusKiB("VmHWM:") - before;
}

} // namespace

int main(int argc, char **argv)
{
    // Initialize removes the flags it recognizes, and any argument left over makes the program
    // exit with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("records.csv"));
    const QString output = folder.filePath(QStringLiteral("written.csv"));
    if (!folder.isValid() || !WriteInputFile(input)) {
        std::fprintf(stderr, "Cannot write the input file: nothing measured\n");
        return 1;
    }
    // A different seed from the input file's, so the pool's 1000 records are not the file's first
    // records.
    QRandomGenerator random(7);
    QStringList pool;
    for (int i = 0; i < 1000; ++i)
        pool.append(MakeRecord(random));

    // Both sides must do the same work, or the comparison means nothing.
    const CLineTotals totals = ReaderRead(input);
    // Both writers write to the same output path, and each result is read back before the next one
    // overwrites it.
    QByteArray written;
    if (WriterWrite(output, pool)) {
        QFile file(output);
        if (file.open(QIODevice::ReadOnly))
            written = file.readAll();
    }
    QByteArray plainWritten;
    if (PlainWrite(output, pool)) {
        QFile file(output);
        if (file.open(QIODevice::ReadOnly))
            plainWritten = file.readAll();
    }
    if (totals.m_Lines == 0 || !(totals == PlainRead(input)) || written.isEmpty() || written != plainWritten) {
        std::fprintf(stderr, "The reader or writer and the plain way disagree: nothing measured\n");
        return 1;
    }
    std::printf("input %lld bytes, %lld lines; output %lld bytes, %lld lines\n", qlonglong(kFileSize),
                qlonglong(totals.m_Lines), qlonglong(written.size()), qlonglong(kWrittenLines));
    // Both read-back copies are released before the memory measurements begin.
    written.clear();
    written.squeeze();
    plainWritten.clear();
    plainWritten.squeeze();

    // The language leaves open the order of these four calls, but each call resets the high-water
    // mark first.
    std::printf("peak memory rise, KiB: read/reader %lld, read/plain %lld, write/writer %lld, write/plain %lld\n",
                qlonglong(PeakRiseKiB([&] { ReaderRead(input); })),
                qlonglong(PeakRiseKiB([&] { PlainRead(input); })),
                qlonglong(PeakRiseKiB([&] { WriterWrite(output, pool); })),
                qlonglong(PeakRiseKiB([&] { PlainWrite(output, pool); })));

    // Only the read benchmarks report throughput, as iterations times the file's bytes.
    const auto setBytes = [](benchmark::State &state, qint64 bytes) {
        state.SetBytesProcessed(qint64(state.iterations()) * bytes);
    };
    // The lambdas capture main's locals by reference, and those locals outlive
    // RunSpecifiedBenchmarks.
    benchmark::RegisterBenchmark("Read/Reader", [&](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(ReaderRead(input).m_Chars);
        setBytes(state, kFileSize);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Read/Plain", [&](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(PlainRead(input).m_Chars);
        setBytes(state, kFileSize);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Write/Writer", [&](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(WriterWrite(output, pool));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Write/Plain", [&](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(PlainWrite(output, pool));
    })->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
