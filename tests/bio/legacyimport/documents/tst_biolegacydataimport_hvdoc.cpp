/*
 * Tests the loader for legacy Halvane and Dunmarra data files. It covers file-extension checks,
 * loading generated sample files for each species, reading records back by id, and rejecting
 * damaged or cut-short input with one message. It also checks cluster offset tables and trimming
 * of a register's entity cache. Each test builds its bytes with the sample-file or writer helpers
 * and passes them to CBioLegacyDataImport_HvDoc::Load through an in-memory QBuffer, where an empty
 * returned string means success. Loading sets global config and species flags, so a test that
 * checks flags clears or resets them first.
 */
#include "biolegacyconfigflags.h"
#include "biolegacydatafiles.h"
#include "biolegacydataimport_hvdoc.h"
#include "biolegacyentityfactory.h"
#include "biolegacyschemas.h"
#include "biolegacyspeciesflags.h"
#include "../legacyarchivetesting.h"
#include "legacydocumentwriter.h"
#include "legacyfilewriter.h"
#include "../legacysamplefiles.h"

#include <QBuffer>
#include <QTest>

namespace {

// The single error text that Load returns for every damaged input tested here; comparing against
// it checks that no other message comes back.
const QString kBadFormat = QStringLiteral("invalid/unrecognized file format");

// Wraps the bytes in a read-only QBuffer that is destroyed when this returns, and the tests still
// call GetEntity on the document afterwards.
QString LoadBytes(CBioLegacyDataImport_HvDoc &doc, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return doc.Load(&buffer);
}

QByteArray TextOf(CBioLegacyDataImport_Ent *entity, int id)
{
    return entity ? entity->TextValue(id) : QByteArray("<none>");
}

} // namespace

class TestBioLegacyDataImportHvDoc : public QObject
{
    Q_OBJECT
private slots:
    void recognisesExtensions_data();
    void recognisesExtensions();
    void loadsFilesOfEachProduct_data();
    void loadsFilesOfEachProduct();
    void recordsReadBackWhatWasWritten_data();
    void recordsReadBackWhatWasWritten();
    void referenceToMissingRecordIsNone();
    void damagedFilesFailWithOneMessage_data();
    void damagedFilesFailWithOneMessage();
    void everyCutOfAFileFails();
    void clusterOffsetsAreChecked_data();
    void clusterOffsetsAreChecked();
    void cacheTrimsLeastRecentClusters();
};

// Each row says whether an extension is Halvane, Dunmarra or neither; the mixed-case rows "BDB"
// and "Gpd" check that matching ignores case.
void TestBioLegacyDataImportHvDoc::recognisesExtensions_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("halvane");
    QTest::addColumn<bool>("dunmarra");
    QTest::newRow("BDB") << "BDB" << true << false;
    QTest::newRow("rdf") << "rdf" << true << false;
    QTest::newRow("Gpd") << "Gpd" << false << true;
    QTest::newRow("cpd") << "cpd" << false << true;
    QTest::newRow("txt") << "txt" << false << false;
    QTest::newRow("orv") << "orv" << false << false;
}

void TestBioLegacyDataImportHvDoc::recognisesExtensions()
{
    QFETCH(QString, extension);
    QFETCH(bool, halvane);
    QFETCH(bool, dunmarra);
    QCOMPARE(BioIsHvDataFileExtension(extension), halvane);
    QCOMPARE(BioIsDmDataFileExtension(extension), dunmarra);
    // The general legacy check must equal exactly the union of the two product checks.
    QCOMPARE(BioIsLegacyDataFileExtension(extension), halvane || dunmarra);
    QVERIFY(BioHvDataFilesFilter().contains(QLatin1String("Halvane Data Files")));
    QVERIFY(BioHvDataFilesFilter().contains(QLatin1String("*.rdf")));
    QVERIFY(BioDmDataFilesFilter().contains(QLatin1String("*.gpd")));
}

// Pairs each species with the register count its sample file is written with and the config flags
// a load must set; the Dunmarra "dmdog" file has only two registers.
void TestBioLegacyDataImportHvDoc::loadsFilesOfEachProduct_data()
{
    QTest::addColumn<QByteArray>("species");
    QTest::addColumn<int>("registers");
    QTest::addColumn<QByteArrayList>("flags");
    QTest::newRow("dog") << QByteArray("dog") << 9 << QByteArrayList {"APP_HV", "CONFIG_DOG", "HAS_SHOWINGS"};
    QTest::newRow("horse") << QByteArray("horse") << 8 << QByteArrayList {"APP_HV", "HAS_HORSE_SPECIFICS"};
    QTest::newRow("cat") << QByteArray("cat") << 9 << QByteArrayList {"APP_HV", "HAS_CAT_SPECIFICS"};
    QTest::newRow("dmdog") << QByteArray("dmdog") << 2 << QByteArrayList {"APP_DM", "HAS_DOG_SPECIFICS"};
}

void TestBioLegacyDataImportHvDoc::loadsFilesOfEachProduct()
{
    QFETCH(QByteArray, species);
    QFETCH(int, registers);
    QFETCH(QByteArrayList, flags);
    const QByteArray bytes = LegacySampleFile(species, registers);
    // Flags are cleared first, so any flag found set below can only come from this load.
    BioLegacyConfigFlagsClear();
    CBioLegacyDataImport_HvDoc doc;
    QCOMPARE(LoadBytes(doc, bytes), QString());
    QCOMPARE(doc.SpeciesCode(), species);
    QCOMPARE(doc.RegisterCount(), registers);
    for (const QByteArray &flag : flags)
        QVERIFY2(BioLegacyConfigFlagIsSet(flag.constData()), flag.constData());
    // HAS_SHOWINGS must be set exactly when the file has nine registers, so it is set for dog and
    // cat and left clear for horse (8) and dmdog (2).
    QCOMPARE(BioLegacyConfigFlagIsSet("HAS_SHOWINGS"), registers == 9);
    // Registers are found by kind, from 0 to count-1, and each reports its own kind; one past the
    // last kind gives nullptr.
    for (int kind = 0; kind < registers; ++kind)
        QCOMPARE(doc.RegisterOfKind(kind)->Kind(), kind);
    QCOMPARE(doc.RegisterOfKind(registers), nullptr);
    // The register of kind 1 maps 4 ids in Halvane samples and 3 in the Dunmarra sample.
    QCOMPARE(doc.RegisterOfKind(1)->Map().IdsInUse(), species.startsWith("dm") ? 3u : 4u);
    // Only the register of kind 1 carries the animal transient state; kind 0 has some other state.
    QVERIFY(
        dynamic_cast<const CBioLegacyDataImport_AnimalRegTransientState *>(doc.RegisterOfKind(1)->TransientState()));
    QVERIFY(
        !dynamic_cast<const CBioLegacyDataImport_AnimalRegTransientState *>(doc.RegisterOfKind(0)->TransientState()));
}

// A version of -1 writes the newest record layout; the other rows write older layouts that the
// loader must still read.
void TestBioLegacyDataImportHvDoc::recordsReadBackWhatWasWritten_data()
{
    QTest::addColumn<QByteArray>("species");
    QTest::addColumn<int>("registers");
    QTest::addColumn<int>("version");
    QTest::newRow("dog, newest records") << QByteArray("dog") << 9 << -1;
    QTest::newRow("cat, version 0 records") << QByteArray("cat") << 9 << 0;
    QTest::newRow("cat, version 12 records") << QByteArray("cat") << 9 << 12;
    QTest::newRow("horse, version 6 records") << QByteArray("horse") << 8 << 6;
    QTest::newRow("dmdog") << QByteArray("dmdog") << 2 << -1;
}

void TestBioLegacyDataImportHvDoc::recordsReadBackWhatWasWritten()
{
    QFETCH(QByteArray, species);
    QFETCH(int, registers);
    QFETCH(int, version);
    const QByteArray bytes = LegacySampleFile(species, registers, version);
    // Another species loaded in between: the load must rebuild schemas and lists.
    BioLegacySetSpeciesFlags("rat");
    CBioLegacyDataImport_HvDoc doc;
    QCOMPARE(LoadBytes(doc, bytes), QString());
    const bool halvane = !species.startsWith("dm");
    // Field ids differ by product: the name is 15 in Halvane and 34 in Dunmarra, the sire
    // reference is 27 or 45, and the kind-0 text is 96 or 65.
    const int name = halvane ? 15 : 34;
    CBioLegacyDataImport_Reg *animals = doc.RegisterOfKind(1);
    // The sample holds records 3, 40 and 41 (plus 42 in Halvane files), and record 3's sire points
    // at record 40.
    QCOMPARE(TextOf(animals->GetEntity(3), name), QByteArray("Bella"));
    QCOMPARE(TextOf(animals->GetEntity(40), name), QByteArray("Max"));
    QCOMPARE(TextOf(animals->GetEntity(41), name), QByteArray("Ghost's son"));
    // The static_cast assumes field 27 or 45 holds a reference value; a null result from FindValue
    // is caught by the QVERIFY below.
    const auto *sire = static_cast<CBioLegacyDataImport_RefFieldVal *>(
        animals->GetEntity(3)->FindValue(halvane ? 27 : 45));
    QVERIFY(sire && !sire->IsNull());
    QCOMPARE(sire->value, 40);
    QCOMPARE(animals->GetEntity(3)->RecordId(), 3);
    if (halvane) {
        QCOMPARE(TextOf(animals->GetEntity(42), 15), QByteArray("Rex"));
        // Halvane only: the register's string pairs and boolean field 425 of record 3.
        QCOMPARE(animals->StringPairs(), QList<CBioLegacyStringPair>({{"UserText1", "Colour Notes"}}));
        QVERIFY(animals->GetEntity(3)->BoolValue(425));
    }
    // The text must come back with its '&', '<' and '>' unchanged.
    QCOMPARE(TextOf(doc.RegisterOfKind(0)->GetEntity(1), halvane ? 96 : 65), QByteArray("Smith & Jones <UK>"));
}

void TestBioLegacyDataImportHvDoc::referenceToMissingRecordIsNone()
{
    CBioLegacyDataImport_HvDoc doc;
    QCOMPARE(LoadBytes(doc, LegacySampleFile("dog", 9)), QString());
    CBioLegacyDataImport_Reg *animals = doc.RegisterOfKind(1);
    // Record 41's sire is 999, an id with no record; the reference keeps the raw id, and the
    // lookup below gives nullptr for it.
    const auto *sire = static_cast<CBioLegacyDataImport_RefFieldVal *>(animals->GetEntity(41)->FindValue(27));
    QCOMPARE(sire->value, 999);
    // Ids absent from this file, negatives, and very large values all give nullptr rather than an
    // error.
    for (const qint32 id : {999, 4, 0, -1, 1048575, 1048576, INT_MAX, INT_MIN})
        QCOMPARE(animals->GetEntity(id), nullptr);
    // The same id gives the same entity, decoded once.
    CBioLegacyDataImport_Ent *first = animals->GetEntity(40);
    QCOMPARE(animals->GetEntity(40), first);
    // The two loaded entities are records 41 and 40; the failed lookups above added nothing to the
    // cache.
    QCOMPARE(animals->LoadedCount(), 2);
}

// Each row damages a good dog file in one way, and every row must fail with kBadFormat.
void TestBioLegacyDataImportHvDoc::damagedFilesFailWithOneMessage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = LegacySampleFile("dog", 9);
    QByteArray badTag = good;
    // Byte 0 starts the file tag, byte 2 holds the version, and bytes 3 to 5 spell the species, so
    // writing 'x' at 5 gives "dox".
    badTag[0] = '\x14';
    QByteArray version13 = good;
    version13[2] = 13;
    QByteArray unknownSpecies = good;
    unknownSpecies[5] = 'x';   // "dox"
    QTest::newRow("bad tag") << badTag;
    QTest::newRow("version 13") << version13;
    QTest::newRow("unknown species") << unknownSpecies;
    // A file written with an empty species and no registers.
    QTest::newRow("empty species") << WriteTestLegacyFile("", true, {});
    QTest::newRow("empty file") << QByteArray();
    // The map block of the contact register sits after its tag, version and a dword.
    const int mapBlock = good.indexOf(QByteArray::fromHex("8e00"));
    QByteArray flipped = good;
    // Flips the lowest bit of the byte two places after the "8e00" marker.
    flipped[mapBlock + 2] = char(flipped.at(mapBlock + 2) ^ 0x01);
    QTest::newRow("flipped byte in a checksum block") << flipped;
    // Dropping only the final byte must already be enough to fail.
    QTest::newRow("truncated") << good.left(good.size() - 1);
}

void TestBioLegacyDataImportHvDoc::damagedFilesFailWithOneMessage()
{
    QFETCH(QByteArray, bytes);
    CBioLegacyDataImport_HvDoc doc;
    QCOMPARE(LoadBytes(doc, bytes), kBadFormat);
}

void TestBioLegacyDataImportHvDoc::everyCutOfAFileFails()
{
    // Every proper prefix of the dmdog sample, from the empty one up, must fail; the length is
    // printed when a check fails.
    const QByteArray good = LegacySampleFile("dmdog", 2);
    for (int length = 0; length < good.size(); ++length) {
        CBioLegacyDataImport_HvDoc doc;
        QVERIFY2(LoadBytes(doc, good.left(length)) == kBadFormat, qPrintable(QString::number(length)));
    }
}

// A cluster's offset table has 65 entries. A table is good when entry 0 is 0, no entry goes down,
// and the last entry equals the data length. In the good row, entries 0, 4, 10, … give a 4-byte
// header, a 6-byte record 0 (bytes 4 to 10), and empty records after it.
void TestBioLegacyDataImportHvDoc::clusterOffsetsAreChecked_data()
{
    QTest::addColumn<QList<quint32>>("offsets");
    QTest::addColumn<int>("dataLength");
    QTest::addColumn<bool>("ok");
    // All 65 entries start at 10, the data length, before the first two are overwritten.
    QList<quint32> good(65, 10);
    good[0] = 0;
    good[1] = 4;
    QTest::newRow("header 4, record 6, rest empty") << good << 10 << true;
    QList<quint32> lastShort = good;
    lastShort[64] = 9;
    QTest::newRow("last offset not the length") << lastShort << 10 << false;
    QList<quint32> decreasing = good;
    decreasing[2] = 3;
    QTest::newRow("offset going back") << decreasing << 10 << false;
    QList<quint32> firstNotZero = good;
    firstNotZero[0] = 1;
    QTest::newRow("first offset not 0") << firstNotZero << 10 << false;
}

void TestBioLegacyDataImportHvDoc::clusterOffsetsAreChecked()
{
    QFETCH(QList<quint32>, offsets);
    QFETCH(int, dataLength);
    QFETCH(bool, ok);
    BioLegacySetSpeciesFlags("dmdog");
    CTestLegacyWriter w;
    // Writes the tag, then a block holding one byte and the 65 offsets as 16-bit values, then the
    // record bytes as a data block.
    w.Tag16(0xFD07, 1).BeginBlock().U8(1);
    for (const quint32 offset : offsets)
        w.U16(offset);
    w.EndBlock().DataBlock(QByteArray(dataLength, '\0'));
    CLegacyTestArchive archive(w.Bytes());
    CBioLegacyDataImport_Cluster cluster(nullptr, 0);
    QCOMPARE(cluster.Read(*archive), ok);
    if (ok) {
        // Record 0 spans six bytes and is consistent; record 1 spans offsets 10 to 10, is empty
        // and is not consistent.
        QVERIFY(cluster.RecordIsConsistent(0));
        QVERIFY(!cluster.RecordIsConsistent(1));
    }
}

void TestBioLegacyDataImportHvDoc::cacheTrimsLeastRecentClusters()
{
    // The Dunmarra generic schemas are prepared before the record bytes are built with
    // LegacySampleAnimalRecord.
    PrepareLegacySchemas("dmgeneric");
    CTestLegacyRegister animals;
    animals.animal = true;
    const QByteArray record = LegacySampleAnimalRecord(1, "A", 0, 0);
    // Field 34 is dictionary-coded with the single token "A", so every record decodes to the text
    // "A".
    animals.dictionaryIds = {34};
    animals.dictionaries = {{"A"}};
    // 20001 copies of the same record fill the register, ids 0 to 20000.
    for (int id = 0; id < 20001; ++id)
        animals.records.insert(id, record);
    // A default, empty register sits at kind 0, and the animal register is kind 1.
    const QByteArray bytes = WriteTestLegacyFile("dmgeneric", false, {CTestLegacyRegister(), animals});
    CBioLegacyDataImport_HvDoc doc;
    QCOMPARE(LoadBytes(doc, bytes), QString());
    CBioLegacyDataImport_Reg *reg = doc.RegisterOfKind(1);
    for (int id = 0; id < 20001; ++id)
        QVERIFY(reg->GetEntity(id));
    // Lookups alone drop nothing from the cache; only TrimCache removes entries.
    QCOMPARE(reg->LoadedCount(), 20001);
    reg->TrimCache();
    // The bounds are a range rather than an exact count: between 9969 and 10000 of the 20001
    // entries remain after trimming.
    QVERIFY(reg->LoadedCount() <= 10000);
    QVERIFY(reg->LoadedCount() >= 9969);
    // The most recent records stayed; the oldest went and decode again on demand.
    QCOMPARE(TextOf(reg->GetEntity(20000), 34), QByteArray("A"));
    // Getting record 20000 again adds at most one entry; record 0 then decodes again after being
    // trimmed, and a second trim keeps the count near the same limit.
    QCOMPARE(reg->LoadedCount() <= 10001, true);
    QCOMPARE(TextOf(reg->GetEntity(0), 34), QByteArray("A"));
    reg->TrimCache();
    QCOMPARE(reg->LoadedCount() <= 10002, true);
}

QTEST_GUILESS_MAIN(TestBioLegacyDataImportHvDoc)
#include "tst_biolegacydataimport_hvdoc.moc"
