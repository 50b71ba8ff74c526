/*
 * Builds seed inputs for the document-reading fuzz targets and checks that the readers handle them
 * and many variants of them. Seeds() gathers every seed: the uncompressed stream of a small saved
 * pedigree, each settings block behind a one-byte selector, and two whole settings tables, one
 * holding only the older themes block. initTestCase writes them out as each target's starting
 * corpus. Run sends an input to the target its name picks. The slots then require every seed to
 * read fully, and no cut or changed variant to make a reader report breakage.
 */
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioregpedigreesettings.h"
#include "cmnappdescriptor.h"
#include "cmndatastream.h"
#include "cmniocompressor.h"
#include "cmnpagesetup.h"
#include "cmnthemeset.h"
#include "document.h"
#include "documentfile.h"
#include "documentfuzzharness.h"
#include "documentsettings.h"
#include "fuzzmutations.h"
#include "oldthemetesting.h"

#include <QBuffer>
#include <QDataStream>
#include <QtTest>

namespace {

// Settings away from the defaults in every block, with a user field and a saved theme.
CDocumentSettings EditedSettings()
{
    CDocumentSettings settings;
    // Every settings block differs from a default object, so each block's seed carries edited
    // values rather than defaults.
    settings.m_GeneralSettings.m_EmbedPhotos = true;
    CCmnRegUserFieldSet fields;
    // The field name holds '&', '<' and '>', characters that need escaping in markup.
    fields.AddField(QStringLiteral("Smith & Jones <UK>"), CCmnRegUserField(1, CCmnRegFieldDef()));
    settings.m_FieldsSettings.SetUserFields(fields);
    settings.RefreshBuiltInFields();
    settings.m_PrintParams->m_PrinterName = QStringLiteral("Kennel");
    settings.m_Themes->m_NamedThemes.insert(QStringLiteral("Show"), CCmnTheme());
    settings.m_PedigreeSettings->m_Generations = 5;
    return settings;
}

// The inflated stream our writer gives for a small pedigree.
QByteArray DocumentSeed()
{
    // Three records are added and the foal gets the first two as sire and dam, giving the seed
    // parent links to read back.
    CDocument document(false);
    const QSharedPointer<CBioReg> reg = document.GetRegister();
    const int sire = reg->AddNamedRecord(QStringLiteral("Sire"), true);
    const int dam = reg->AddNamedRecord(QStringLiteral("Dam"), true);
    const int foal = reg->AddNamedRecord(QStringLiteral("Smith & Jones <UK>"), true);
    reg->GetBioRecord(foal)->m_Sire = sire;
    reg->GetBioRecord(foal)->m_Dam = dam;
    // The parent links are set directly on the records, so the parent index is rebuilt before
    // writing.
    reg->RebuildParentIndex();
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    // A failed write yields an empty seed rather than a partial stream.
    if (!CDocumentFile::Write(file, document, EditedSettings()).isEmpty())
        return QByteArray();
    file.close();
    // The buffer is reopened for reading and read through the compressor, so the seed is the
    // inflated stream, not the bytes on disk.
    file.open(QIODevice::ReadOnly);
    CCmnIOCompressor device(&file, CDocumentFile::kCompressionLevel, CDocumentFile::kBufferSize);
    device.open(QIODevice::ReadOnly);
    return device.readAll();
}

// The first byte names the block and the rest are that block's bytes; for example, a block valued
// 3 with bytes "ab" gives the three bytes 3, 'a', 'b'.
QByteArray BlockSeed(EDocumentFuzzBlock block, const QByteArray &bytes)
{
    return QByteArray(1, char(block)) + bytes;
}

// Every seed the fuzz targets start from, by target and name.
QList<std::tuple<QString, QString, QByteArray>> Seeds()
{
    const CDocumentSettings settings = EditedSettings();
    // Every block seed and the "edited" table come from this one hash of the edited settings.
    const TCmnByteArrayHash table = settings.ToHash();
    QList<std::tuple<QString, QString, QByteArray>> seeds;
    seeds.append({"file", "pedigree", DocumentSeed()});
    const QList<std::pair<EDocumentFuzzBlock, const char *>> blocks = {
        {DocumentFuzzGeneral, kDocumentGeneralKey},     {DocumentFuzzFields, kDocumentFieldsSettingsKey},
        {DocumentFuzzPageSetup, kDocumentPrintParamsKey}, {DocumentFuzzThemes, kDocumentThemesKey},
        {DocumentFuzzCoverSheet, kDocumentCoverSheetKey}, {DocumentFuzzPedigree, kDocumentPedigreeKey},
        {DocumentFuzzTrialMating, kDocumentTrialMatingKey}};
    // The seed name is the block's key in lower case, and the bytes are that key's value in the
    // table; a key missing from the table gives a seed of just the selector byte.
    for (const auto &block : blocks)
        seeds.append({"settingsblock", QString::fromLatin1(block.second).toLower(),
                      BlockSeed(block.first, table.value(QLatin1String(block.second)))});
    seeds.append({"settingstable", "edited", CmnStreamBytes([&table](QDataStream &out) {
                      CDocumentFile::WriteSettingsTable(out, table);
                  })});
    // A file of an earlier release: its themes only in the older block.
    CTestOldThemeSet older;
    older.current = EditedOldTheme(QStringLiteral("Smith & Jones <UK>"));
    older.named = {{QStringLiteral("Show"), EditedOldTheme(QStringLiteral("Show"))}};
    // The table holds only the older themes key, so a reader must take its themes from that block
    // alone.
    const TCmnByteArrayHash olderTable{{QLatin1String(kDocumentOldThemesKey), WriteTestOldThemeSet(older)}};
    seeds.append({"settingstable", "olderthemes", CmnStreamBytes([&olderTable](QDataStream &out) {
                      CDocumentFile::WriteSettingsTable(out, olderTable);
                  })});
    return seeds;
}

// Any target other than "file" and "settingsblock" goes to the table reader; seedsRead expects 1
// for a full read, and a negative result counts as broken.
int Run(const QString &target, const QByteArray &input)
{
    if (target == QLatin1String("file"))
        return DocumentFuzzFile(input);
    if (target == QLatin1String("settingsblock"))
        return DocumentFuzzSettingsBlock(input);
    return DocumentFuzzSettingsTable(input);
}

} // namespace

class TestDocumentFuzz : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void seedsRead_data();
    void seedsRead();
    void cutsAndChangesNeverBreakTheReader_data();
    void cutsAndChangesNeverBreakTheReader();
};

void TestDocumentFuzz::initTestCase()
{
    // The descriptor's product name is set before any seed is written.
    CmnGetAppDescriptor().m_ProductName = QStringLiteral("Orvanta");
    for (const auto &[target, name, bytes] : Seeds()) {
        // Each target's corpus is "fuzz_document" plus the target name, for example
        // "fuzz_documentsettingsblock"; an empty return means the seed was written.
        const QString written = OrvFuzzWriteSeed(QStringLiteral("fuzz_document") + target, name, bytes);
        QVERIFY2(written.isEmpty(), qPrintable(written));
    }
}

void TestDocumentFuzz::seedsRead_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("seed");
    for (const auto &[target, name, bytes] : Seeds())
        QTest::newRow(qPrintable(target + QLatin1Char(' ') + name)) << target << bytes;
}

void TestDocumentFuzz::seedsRead()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, seed);
    QCOMPARE(Run(target, seed), 1);
}

void TestDocumentFuzz::cutsAndChangesNeverBreakTheReader_data()
{
    // Both slots use the same rows, one per seed.
    seedsRead_data();
}

void TestDocumentFuzz::cutsAndChangesNeverBreakTheReader()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, seed);
    int broken = 0;
    QByteArray first;
    const auto run = [&](const QByteArray &input) {
        // Only the first breaking input is kept, because broken is still 0 when it breaks; later
        // ones only raise the count.
        if (Run(target, input) < 0 && broken++ == 0)
            first = input;
    };
    // The file and the table are too long to cut and change byte by byte in a
    // test run; their blocks get that one by one.
    if (target == QLatin1String("settingsblock"))
        OrvFuzzCutsAndByteChanges(seed, 1, run);
    // Every target gets 300 mutation runs; the fourth argument is 1 only for the block target.
    OrvFuzzMutations(seed, 1, 300, target == QLatin1String("settingsblock") ? 1 : 0, run);
    // The first breaking input is shown in hex so it can be replayed.
    QVERIFY2(broken == 0, first.toHex().constData());
}

QTEST_MAIN(TestDocumentFuzz)
#include "tst_documentfuzz.moc"
