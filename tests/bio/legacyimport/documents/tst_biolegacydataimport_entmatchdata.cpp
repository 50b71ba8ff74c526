/*
 * Tests the readers of legacy match and compare criteria and of the arrays that hold them, feeding
 * streams built with CTestLegacyWriter into CLegacyTestArchive. CompareCriterion and
 * MatchCriterion wrap a body in the header of a given kind. NestedRefs wraps an Int criterion in a
 * chosen number of Ref criteria, so one builder serves both the accepted cases and the nesting
 * cap. In the table tests, a successful criterion read must end exactly at the end of the stream.
 */
#include "biolegacydataimport_entmatchdata.h"
#include "../legacyarchivetesting.h"
#include "legacyfilewriter.h"

#include <QTest>

using Writer = CTestLegacyWriter;

namespace {

// One compare criterion of a kind, after the factory's marker.
QByteArray CompareCriterion(quint8 kind, const QByteArray &body)
{
    // Writes marker 0x90, a zero byte, the kind, header tag 0x83, then fixed header bytes and the
    // body exactly as given.
    return Writer().U8(0x90).U8(0).U8(kind).U8(0x83).U8(0).U16(1).U8(2).Raw(body).Bytes();
}

QByteArray MatchCriterion(quint8 kind, const QByteArray &body, quint8 headerTag = 0x88)
{
    // The same shape as a compare criterion but with marker 0x8F. headerTag defaults to 0x88, and
    // a test passes another value to see the header refused.
    return Writer().U8(0x8F).U8(0).U8(kind).U8(headerTag).U8(1).U16(1).U8(2).Raw(body).Bytes();
}

QByteArray NestedRefs(bool match, int refs)
{
    // The innermost criterion is an Int one. Each loop pass wraps the bytes built so far in one
    // more Ref criterion, so refs counts the Ref levels around it.
    QByteArray bytes = match ? MatchCriterion(BioLegacyCriterionInt, Writer().U8(0xA3).U8(0).U8(1).U32(9).Bytes())
                             : CompareCriterion(BioLegacyCriterionInt, Writer().U8(0xA2).U8(0).Bytes());
    for (int i = 0; i < refs; ++i) {
        bytes = match ? MatchCriterion(BioLegacyCriterionRef, QByteArray::fromHex("8a00") + bytes)
                      : CompareCriterion(BioLegacyCriterionRef, QByteArray::fromHex("8500") + bytes);
    }
    return bytes;
}

} // namespace

class TestBioLegacyDataImportEntMatchData : public QObject
{
    Q_OBJECT
private slots:
    void compareCriteria_data();
    void compareCriteria();
    void matchCriteria_data();
    void matchCriteria();
    void nullCriterionOnlyWhereAllowed();
    void refNestingIsCapped_data();
    void refNestingIsCapped();
    void arrays();
};

void TestBioLegacyDataImportEntMatchData::compareCriteria_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    // Each kind is accepted only with its own body tag. The rows after Ref each change one thing:
    // a tag from another kind, a non-zero version, kind 9, a body cut short, or a header tag other
    // than 0x83.
    QTest::newRow("BOOL") << CompareCriterion(2, QByteArray::fromHex("8600")) << true;
    QTest::newRow("Currency") << CompareCriterion(4, QByteArray::fromHex("9300")) << true;
    QTest::newRow("Date") << CompareCriterion(5, QByteArray::fromHex("9100")) << true;
    QTest::newRow("DynRef") << CompareCriterion(7, QByteArray::fromHex("9a00")) << true;
    QTest::newRow("Int") << CompareCriterion(8, QByteArray::fromHex("a200")) << true;
    QTest::newRow("TimeOfDay") << CompareCriterion(6, QByteArray::fromHex("9d00")) << true;
    QTest::newRow("Text") << CompareCriterion(1, QByteArray::fromHex("840001020304")) << true;
    QTest::newRow("Ref") << NestedRefs(false, 1) << true;
    QTest::newRow("wrong tag for its kind") << CompareCriterion(2, QByteArray::fromHex("9300")) << false;
    QTest::newRow("version not 0") << CompareCriterion(2, QByteArray::fromHex("8601")) << false;
    QTest::newRow("kind 9") << CompareCriterion(9, QByteArray::fromHex("8600")) << false;
    QTest::newRow("cut") << CompareCriterion(1, QByteArray::fromHex("840001")) << false;
    QTest::newRow("wrong header")
        << Writer().U8(0x90).U8(0).U8(2).U8(0x88).U8(0).U16(1).U8(2).U8(0x86).U8(0).Bytes() << false;
}

void TestBioLegacyDataImportEntMatchData::compareCriteria()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    CLegacyTestArchive archive(bytes);
    std::unique_ptr<CBioLegacyDataImport_FieldCompareData> criterion;
    // On success the criterion is set and the stream is read to its end; on failure the pointer
    // stays null.
    QCOMPARE(ReadFieldCompareData(*archive, criterion, false), ok);
    QCOMPARE(criterion != nullptr, ok);
    if (ok)
        QVERIFY(archive.AtEnd());
}

void TestBioLegacyDataImportEntMatchData::matchCriteria_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    // Match bodies carry versions: Currency takes 0 and 1 but not 2, Date takes 0 and 1, Text
    // takes 1 but not 2, and BOOL takes only 0. Currency also needs the 0x88 header tag, and the
    // TimeOfDay row named 1441 is refused.
    QTest::newRow("BOOL") << MatchCriterion(2, QByteArray::fromHex("8b0001")) << true;
    QTest::newRow("Currency v0") << MatchCriterion(4, QByteArray::fromHex("94000101020304")) << true;
    QTest::newRow("Currency v1") << MatchCriterion(4, QByteArray::fromHex("9401010001" "01020304")) << true;
    QTest::newRow("Currency v1 absent") << MatchCriterion(4, QByteArray::fromHex("940101" "0000")) << true;
    QTest::newRow("Currency v2") << MatchCriterion(4, QByteArray::fromHex("94020101020304")) << false;
    QTest::newRow("Currency, header tag not 0x88")
        << MatchCriterion(4, QByteArray::fromHex("94000101020304"), 0x87) << false;
    QTest::newRow("Date v0") << MatchCriterion(5, QByteArray::fromHex("920001d0070f03")) << true;
    QTest::newRow("Date v1") << MatchCriterion(5, QByteArray::fromHex("92010100" "01d007030f")) << true;
    QTest::newRow("DynRef") << MatchCriterion(7, QByteArray::fromHex("9b0001020304")) << true;
    QTest::newRow("Int") << MatchCriterion(8, QByteArray::fromHex("a3000101020304")) << true;
    QTest::newRow("Text") << MatchCriterion(1, QByteArray::fromHex("89010102030403526578")) << true;
    QTest::newRow("Text v2") << MatchCriterion(1, QByteArray::fromHex("89020102030403526578")) << false;
    QTest::newRow("TimeOfDay") << MatchCriterion(6, QByteArray::fromHex("9e00013d00")) << true;
    QTest::newRow("TimeOfDay 1441") << MatchCriterion(6, QByteArray::fromHex("9e0001a105")) << false;
    QTest::newRow("Ref") << NestedRefs(true, 1) << true;
    QTest::newRow("BOOL version 1") << MatchCriterion(2, QByteArray::fromHex("8b0101")) << false;
}

void TestBioLegacyDataImportEntMatchData::matchCriteria()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    CLegacyTestArchive archive(bytes);
    std::unique_ptr<CBioLegacyDataImport_FieldMatchData> criterion;
    // Unlike the compare test, this one checks only the result and the end of the stream.
    QCOMPARE(ReadFieldMatchData(*archive, criterion, false), ok);
    if (ok)
        QVERIFY(archive.AtEnd());
}

void TestBioLegacyDataImportEntMatchData::nullCriterionOnlyWhereAllowed()
{
    // A match marker with zero in the kind position, followed by one spare byte.
    const QByteArray none = QByteArray::fromHex("8f0000") + QByteArray::fromHex("ff");
    std::unique_ptr<CBioLegacyDataImport_FieldMatchData> criterion;
    CLegacyTestArchive allowed(none);
    // With null allowed, the read succeeds, leaves criterion null and stops before the spare byte.
    QVERIFY(ReadFieldMatchData(*allowed, criterion, true));
    QVERIFY(!criterion);
    QCOMPARE(allowed->BytesRemaining(), qint64(1));
    CLegacyTestArchive refused(none);
    // The same bytes fail when null is not allowed.
    QVERIFY(!ReadFieldMatchData(*refused, criterion, false));

    std::unique_ptr<CBioLegacyDataImport_FieldCompareData> compare;
    CLegacyTestArchive compareNone(QByteArray::fromHex("900000"));
    // The compare reader accepts its own marker with a zero kind in the same way.
    QVERIFY(ReadFieldCompareData(*compareNone, compare, true));
}

void TestBioLegacyDataImportEntMatchData::refNestingIsCapped_data()
{
    QTest::addColumn<bool>("match");
    QTest::addColumn<int>("refs");
    QTest::addColumn<bool>("ok");
    // Sixteen Ref levels around the Int criterion are the most that either reader accepts; 17 and
    // 5000 levels are both refused.
    QTest::newRow("compare, 16 nested") << false << 16 << true;
    QTest::newRow("compare, 17 nested") << false << 17 << false;
    QTest::newRow("match, 16 nested") << true << 16 << true;
    QTest::newRow("match, 17 nested") << true << 17 << false;
    QTest::newRow("match, 5000 nested") << true << 5000 << false;
}

void TestBioLegacyDataImportEntMatchData::refNestingIsCapped()
{
    QFETCH(bool, match);
    QFETCH(int, refs);
    QFETCH(bool, ok);
    CLegacyTestArchive archive(NestedRefs(match, refs));
    if (match) {
        std::unique_ptr<CBioLegacyDataImport_FieldMatchData> criterion;
        QCOMPARE(ReadFieldMatchData(*archive, criterion, false), ok);
    } else {
        std::unique_ptr<CBioLegacyDataImport_FieldCompareData> criterion;
        QCOMPARE(ReadFieldCompareData(*archive, criterion, false), ok);
    }
}

void TestBioLegacyDataImportEntMatchData::arrays()
{
    // An empty compare array reads with a count of 0.
    CLegacyTestArchive emptyCompare(QByteArray::fromHex("11fd0000870000" "00"));
    CBioLegacyDataImport_EntCompareData compare;
    QVERIFY(compare.Read(*emptyCompare));
    QCOMPARE(compare.Count(), 0);

    Writer match;
    // Two criteria, the second a Ref two levels deep, then a trailing 32-bit value; Flag reports
    // true after the 5.
    match.Tag16(0xFD12, 0).U8(0x8C).U8(0).U16(2).Raw(MatchCriterion(2, QByteArray::fromHex("8b0001")))
        .Raw(NestedRefs(true, 2)).U32(5);
    CLegacyTestArchive archive(match.Bytes());
    CBioLegacyDataImport_EntMatchData data;
    QVERIFY(data.Read(*archive));
    QCOMPARE(data.Count(), 2);
    QVERIFY(data.Flag());
    QVERIFY(archive.AtEnd());

    // A null criterion inside an array is damage.
    CLegacyTestArchive withNone(Writer().Tag16(0xFD12, 0).U8(0x8C).U8(0).U16(1).Raw(QByteArray::fromHex("8f0000"))
                                    .U32(0).Bytes());
    QVERIFY(!data.Read(*withNone));
    // A compare array written with another array tag is refused.
    CLegacyTestArchive wrongArrayTag(QByteArray::fromHex("11fd0000880000"));
    QVERIFY(!compare.Read(*wrongArrayTag));
}

QTEST_GUILESS_MAIN(TestBioLegacyDataImportEntMatchData)
#include "tst_biolegacydataimport_entmatchdata.moc"
