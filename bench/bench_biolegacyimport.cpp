// Loads built Halvane dog files of 100,000 and 200,000 animals (and 20,000 contacts) and
// decodes every record of both registers the way the import walks them, trimming the
// cache every 1000 records; and runs the whole import of the same files (load, field
// discovery, conversion into an animal register). Reports the peak of loaded entities
// and the process's peak resident memory beside the time.

#include "../tests/bio/reg/bioregtesting.h"

#include "biolegacyconfigflags.h"
#include "biolegacydataimport_hvdoc.h"
#include "biolegacydataimport_recordiditerator.h"
#include "biolegacyentityfactory.h"
#include "biolegacyimportparams.h"
#include "biolegacyregimport.h"
#include "biolegacyschemas.h"
#include "biolegacyspeciesflags.h"
#include "legacydocumentwriter.h"
#include "legacyrecordwriter.h"

#include <QBuffer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <map>

namespace {

QList<QList<int>> NewestGroups(int kind)
{
    QList<QList<int>> groups;
    for (int group = 0; group < BioLegacyGroupCount; ++group)
        groups.append(LegacySchemaOfKind(kind).Group(EBioLegacyGroup(group)).Ids());
    return groups;
}

// Sets the dog species flags and builds both legacy schemas first, since the groups read through
// LegacySchemaOfKind just below are taken from them.
QByteArray BuildFile(int animals, int contacts)
{
    BioLegacySetSpeciesFlags("dog");
    BuildLegacyContactSchema();
    BuildLegacyAnimalSchema();
    // Nine registers are written; only index 0 (contacts) and index 1 (animals) get records, and
    // the other seven stay empty.
    QList<CTestLegacyRegister> regs(9);
    const QList<QList<int>> contactGroups = NewestGroups(0);
    const QList<QList<int>> animalGroups = NewestGroups(1);
    for (int id = 1; id <= contacts; ++id) {
        CTestLegacyRecord record;
        record.kindByte = 130;
        record.version = 9;
        record.integerFlag = 1;
        // Each contact name carries its own id, so no two contact texts are the same.
        record.texts = {{96, "Smith & Jones " + QByteArray::number(id)}, {98, "01234 567890"}};
        regs[0].records.insert(id, EncodeTestLegacyRecord(record, contactGroups));
    }
    QList<QByteArray> names;
    for (int i = 0; i < 1000; ++i)
        names.append("Name" + QByteArray::number(i));
    regs[1].animal = true;
    regs[1].dictionaryIds = {15};
    regs[1].dictionaries = {names};
    for (int id = 1; id <= animals; ++id) {
        CTestLegacyRecord record;
        record.kindByte = 129;
        record.version = 13;
        record.integerFlag = 1;
        record.booleans = {{17, 1 + id % 2}};
        // The token picks one of the 1000 dictionary names set up above: id 1234 gives 234, which
        // is "Name234".
        record.tokens = {{15, {quint32(id % 1000)}}};
        record.texts = {{16, "Pet " + QByteArray::number(id)}};
        // Worked example: id 45 gives year 1990+15=2005, month 1+9=10 and day 1+17=18. Capping the
        // day at 28 keeps every month valid.
        record.dates = {{30, {1990 + id % 30, 1 + id % 12, 1 + id % 28}}};
        // The first two references point back to earlier animals (id 1 gives 0 and 0). The contact
        // reference stays within 1..contacts.
        record.references = {{27, id / 2}, {28, id / 3}, {25, 1 + id % contacts}};
        regs[1].records.insert(id, EncodeTestLegacyRecord(record, animalGroups));
    }
    return WriteTestLegacyFile("dog", true, regs);
}

// Caches one built file per animal count, so the building is never timed. Map nodes do not move on
// insert, so the returned reference stays valid.
const QByteArray &FileOf(int animals)
{
    static std::map<int, QByteArray> files;
    auto found = files.find(animals);
    if (found == files.end())
        found = files.emplace(animals, BuildFile(animals, 20000)).first;
    return found->second;
}

// Reads the process's peak resident set in KiB from the Linux status file. Returns -1 when the
// file cannot be opened or has no VmHWM line.
long PeakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void BM_LoadAndDecodeEveryRecord(benchmark::State &state)
{
    const QByteArray &bytes = FileOf(int(state.range(0)));
    int peak = 0;
    qint64 decoded = 0;
    for (auto _ : state) {
        QByteArray data = bytes;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        CBioLegacyDataImport_HvDoc doc;
        // Load returns an error text, which is empty on success.
        if (!doc.Load(&buffer).isEmpty()) {
            state.SkipWithError("load failed");
            return;
        }
        for (int kind = 0; kind < 2; ++kind) {
            CBioLegacyDataImport_Reg *reg = doc.RegisterOfKind(kind);
            CBioLegacyDataImport_RecordIdIterator ids;
            ids.Init(nullptr);
            int walked = 0;
            for (qint32 id = ids.First(&reg->Map()); id != kBioLegacyNoRecord; id = ids.Next()) {
                benchmark::DoNotOptimize(reg->GetEntity(id));
                ++decoded;
                // Samples the loaded count before any trim, so the peak catches what up to 1000
                // decoded records pile up.
                peak = qMax(peak, reg->LoadedCount());
                // Trims once every 1000 records walked within each register.
                if (++walked % 1000 == 0)
                    reg->TrimCache();
            }
        }
    }
    state.counters["peak_entities"] = peak;
    // decoded adds up over every iteration, so dividing by the iteration count gives the records
    // decoded in one iteration.
    state.counters["records"] = double(decoded) / double(state.iterations());
    // The peak is process-wide and only rises, so it also covers file building and any benchmarks
    // that ran earlier.
    state.counters["peak_rss_MiB"] = double(PeakResidentKiB()) / 1024.0;
}

// Sees the animal register's cache at every checkpoint of the conversion.
class CEntityCounter : public CBioLegacyImportProgress
{
public:
    explicit CEntityCounter(const CBioLegacyDataImport_Reg &animals) : m_Animals(animals) {}
    void NextPhase(const QString &, int) override {}
    void SetProgress(int) override {}
    // The conversion polls this at its checkpoints. It samples the animal register's loaded count
    // there and never cancels.
    bool WasCanceled() override
    {
        m_Peak = qMax(m_Peak, m_Animals.LoadedCount());
        return false;
    }

    // Held by reference, so the document that owns the register must outlive the counter. Both
    // live within one iteration.
    const CBioLegacyDataImport_Reg &m_Animals;
    int m_Peak = 0;
};

void BM_WholeImport(benchmark::State &state)
{
    const QByteArray &bytes = FileOf(int(state.range(0)));
    int peak = 0;
    int records = 0;
    for (auto _ : state) {
        QByteArray data = bytes;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        CBioLegacyDataImport_HvDoc doc;
        if (!doc.Load(&buffer).isEmpty()) {
            state.SkipWithError("load failed");
            return;
        }
        // Most candidates hold nothing in these files, so the discovery reads every record.
        CBioLegacyImportParams params;
        const CCmnRegFieldContextMask none;
        params.DiscoverFields(doc, none, none, none, none, none);
        // Samples the count right after discovery, which decodes records before the conversion
        // starts.
        peak = qMax(peak, doc.RegisterOfKind(1)->LoadedCount());
        CBioReg reg(BioTestDefaultFieldsSettings());
        CEntityCounter counter(*doc.RegisterOfKind(1));
        QStringList messages;
        if (!BioRegImportLegacyData(reg, &counter, &messages, doc, params).IsDone()) {
            state.SkipWithError("import failed");
            return;
        }
        peak = qMax(peak, counter.m_Peak);
        // Keeps only the last iteration's record count, since every iteration converts the same
        // file.
        records = reg.GetRecordCount();
    }
    state.counters["peak_entities"] = peak;
    state.counters["records"] = records;
    state.counters["peak_rss_MiB"] = double(PeakResidentKiB()) / 1024.0;
}

} // namespace

// Each benchmark runs at 100,000 and 200,000 animals, each with 20,000 contacts.
BENCHMARK(BM_LoadAndDecodeEveryRecord)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeImport)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
