/*
 * Builds one seed archive per data row with CTestLegacyWriter and runs it through
 * LegacyFuzzArchiveReaders, where the seed's first byte selects the reader. For each seed the test
 * saves it with OrvFuzzWriteSeed and requires at least one reader to accept it, both as written
 * and with extra bits set in the selector byte. It then replays the seed through
 * OrvFuzzCutsAndByteChanges and OrvFuzzMutations. Only the untouched seeds must be accepted;
 * mutated input may be rejected.
 */
#include "fuzzmutations.h"
#include "legacyfilewriter.h"
#include "../legacyfuzzharness.h"

#include <QTest>

using Writer = CTestLegacyWriter;

namespace {

// The reader enum becomes a single leading char, so its values must fit in a byte and the archive
// bytes follow from offset 1.
QByteArray Seed(ELegacyFuzzReader reader, const Writer &writer)
{
    return char(reader) + writer.Bytes();
}

} // namespace

// Replays the fuzz harness over seeds from the test writer, every cut of them, every
// single-byte change and a fixed run of random mutations: none may crash or hang.
class TestLegacyArchiveFuzz : public QObject
{
    Q_OBJECT
private slots:
    void seedsAndMutationsNeverCrash_data();
    void seedsAndMutationsNeverCrash();
};

void TestLegacyArchiveFuzz::seedsAndMutationsNeverCrash_data()
{
    QTest::addColumn<QByteArray>("seed");
    // A 300-byte string next to a three-byte one gives the string reader both a short and a long
    // payload to cut and mutate.
    QTest::newRow("strings") << Seed(LegacyFuzzString, Writer().String("Rex").String(QByteArray(300, 'x')));
    QTest::newRow("optionals") << Seed(LegacyFuzzOptionals, Writer().OptionalDWord(true, 7).OptionalDate(2000, 3, 15)
                                                                .U16(61));
    QTest::newRow("string lists") << Seed(LegacyFuzzStringLists,
                                          Writer().U16(1).String("a").StringPairList({{"k", "v"}}).StringPairList({}));
    // BeginBlock and EndBlock wrap the U16 as a nested block, so cuts can land inside a block as
    // well as between fields.
    QTest::newRow("blocks") << Seed(LegacyFuzzBlocks, Writer().U8(1).U32(2).Raw("ab").DataBlock("cd").BeginBlock()
                                                          .U16(9).EndBlock().Tag16(0xFD09, 0).DWordVector({1, 2}));
    QTest::newRow("item vector") << Seed(LegacyFuzzItemVector, Writer().ItemVector(2, 10, QByteArray(20, 'v'), 8));
    QTest::newRow("token store") << Seed(LegacyFuzzTokenStore, Writer().TokenStore({"Smith", "Jones", ""}, 16));
    QTest::newRow("bit arrays") << Seed(LegacyFuzzBitArrays, Writer().BOOLArray({true, false, true}).U8(1).BeginBlock()
                                                                 .U32(33).U32(0).U32(5).U32(1).EndBlock());
    QTest::newRow("field-id set") << Seed(LegacyFuzzFieldIdSet, Writer().FieldIdSet({10, 154, 200}, true));
    // This row and the next two spell their records out with single writer primitives, so the test
    // fixes the byte layout of the seed exactly.
    QTest::newRow("compare data") << Seed(LegacyFuzzCompareData, Writer().Tag16(0xFD11, 0).U8(0x87).U8(0).U16(1)
                                                                     .U8(0x90).U8(0).U8(3).U8(0x83).U8(0).U16(0)
                                                                     .U8(0).U8(0x85).U8(0).U8(0x90).U8(0).U8(1)
                                                                     .U8(0x83).U8(0).U16(0).U8(0).U8(0x84).U8(0)
                                                                     .U32(4));
    QTest::newRow("match data") << Seed(LegacyFuzzMatchData, Writer().Tag16(0xFD12, 0).U8(0x8C).U8(0).U16(1).U8(0x8F)
                                                                 .U8(0).U8(1).U8(0x88).U8(1).U16(0).U8(0).U8(0x89)
                                                                 .U8(1).U32(0).String("Rex").U32(1).U8(0x8F).U8(0)
                                                                 .U8(0));
    QTest::newRow("map") << Seed(LegacyFuzzRegMap, Writer().Tag8(0x8E, 0).BeginBlock().U32(2).U32(0).U32(1).U32(63)
                                                       .U32(1).U32(0x80000000u).EndBlock());
}

void TestLegacyArchiveFuzz::seedsAndMutationsNeverCrash()
{
    QFETCH(QByteArray, seed);
    // An empty return means the seed was written. Any other text is shown as the failure message
    // by QVERIFY2. The row's data tag names the saved seed.
    const QString written =
        OrvFuzzWriteSeed(QStringLiteral("fuzz_legacyarchive"), QString::fromLatin1(QTest::currentDataTag()), seed);
    QVERIFY2(written.isEmpty(), qPrintable(written));
    // The untouched seed must be accepted by at least one reader, which proves the seed itself is
    // well formed before mutations start.
    QVERIFY(LegacyFuzzArchiveReaders(seed) >= 1);
    // Each value is ORed into the selector byte on top of the reader number. 0x00 repeats the
    // plain seed, and every variant must still be accepted.
    for (const char capacityBits : {char(0x00), char(0x80), char(0xB0), char(0xA0)}) {
        QByteArray small = seed;
        // The OR keeps the reader bits: for a selector byte of 0x03, 0x80 gives 0x83.
        small[0] = char(seed.at(0) | capacityBits);
        QVERIFY(LegacyFuzzArchiveReaders(small) >= 1);
    }
    // The result is discarded because mutated input may be rejected; only a crash or a hang fails
    // these runs.
    const auto run = [](const QByteArray &input) { LegacyFuzzArchiveReaders(input); };
    OrvFuzzCutsAndByteChanges(seed, 1, run);
    // A fixed seed value and a fixed count of 3000 make the random mutations the same on every
    // run, so a failure repeats.
    OrvFuzzMutations(seed, 0x5EED, 3000, 1, run);
}

QTEST_GUILESS_MAIN(TestLegacyArchiveFuzz)
#include "tst_legacyarchivefuzz.moc"
