/*
 * For each sample file, writes it as a named seed through OrvFuzzWriteSeed, then checks that the
 * whole-file harness decodes the expected number of records. Next it passes changed copies through
 * LegacyFuzzDocument and ignores their results, so only a crash or hang fails these runs. The
 * dmdog sample gets every single-byte change; every sample gets a fixed series of random
 * mutations.
 */
#include "fuzzmutations.h"
#include "../legacyfuzzharness.h"
#include "../legacysamplefiles.h"

#include <QTest>

// Replays the whole-file fuzz harness over the sample files of each product, every
// single-byte change of the smallest and a fixed run of random mutations of each.
class TestLegacyDocumentFuzz : public QObject
{
    Q_OBJECT
private slots:
    void samplesAndMutationsNeverCrash_data();
    void samplesAndMutationsNeverCrash();
};

void TestLegacyDocumentFuzz::samplesAndMutationsNeverCrash_data()
{
    QTest::addColumn<QByteArray>("seed");
    QTest::addColumn<int>("records");
    // Expected counts are records decoded across all registers by LegacyFuzzDocument: five for
    // each Halvane sample and four for dmdog.
    QTest::newRow("dog") << LegacySampleFile("dog", 9) << 5;
    QTest::newRow("horse") << LegacySampleFile("horse", 8, 6) << 5;
    QTest::newRow("cat, version 0") << LegacySampleFile("cat", 9, 0) << 5;
    QTest::newRow("dmdog") << LegacySampleFile("dmdog", 2) << 4;
}

void TestLegacyDocumentFuzz::samplesAndMutationsNeverCrash()
{
    QFETCH(QByteArray, seed);
    QFETCH(int, records);
    // The seed is named after the current data tag; an empty return means it was written,
    // otherwise the text is shown by QVERIFY2.
    const QString written =
        OrvFuzzWriteSeed(QStringLiteral("fuzz_legacydocument"), QString::fromLatin1(QTest::currentDataTag()), seed);
    QVERIFY2(written.isEmpty(), qPrintable(written));
    QCOMPARE(LegacyFuzzDocument(seed), records);
    // Only dmdog, the smallest sample, gets the exhaustive pass: each byte is set in turn to 0x00,
    // 0xFF and 0x80.
    if (QByteArray(QTest::currentDataTag()) == "dmdog") {
        for (int i = 0; i < seed.size(); ++i) {
            for (const char value : {char(0x00), char(0xFF), char(0x80)}) {
                QByteArray changed = seed;
                changed[i] = value;
                LegacyFuzzDocument(changed);
            }
        }
    }
    // 400 mutations from the fixed seed 0xF11E, so every run replays the same inputs.
    OrvFuzzMutations(seed, 0xF11E, 400, 0, [](const QByteArray &mutated) { LegacyFuzzDocument(mutated); });
}

QTEST_GUILESS_MAIN(TestLegacyDocumentFuzz)
#include "tst_legacydocumentfuzz.moc"
