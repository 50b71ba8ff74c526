/*
 * Checks the register's stream format byte for byte: what an empty and a filled register write,
 * that reading back gives the same ids, allocator state and values, and that damaged or cut blocks
 * are refused. Blocks are built by hand from hex pieces. `BitSetBlock` makes the allocator's bit
 * set, and `RegisterBlock` wraps it and the record blocks in the register's fixed head and four
 * trailing zero bytes. Each read goes through `ReadInto` or a prepared `QDataStream`. A read
 * counts as good only when `Read` succeeds, the stream status stays Ok and nothing is left over.
 */
#include "cmnbitset.h"
#include "cmndatastream.h"
#include "cmnregvaluekind.h"
#include "regtesting.h"

#include <QDataStream>
#include <QTest>

#include "streamtesting.h"

namespace {

QByteArray Hex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// The bytes `CCmnReg::Write` produces, so a test can compare them with hand-made hex or read them
// back.
QByteArray Written(const CCmnReg &reg)
{
    return CmnTestStreamBytes([&](QDataStream &out) { reg.Write(out); });
}

// Reads a register block; the stream must end where the block ends.
bool ReadInto(CCmnReg &reg, const QByteArray &bytes)
{
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    return reg.Read(in) && in.status() == QDataStream::Ok && in.atEnd();
}

// A bit set block of `count` and the words given (as hex).
QByteArray BitSetBlock(quint32 count, qint32 wordCount, const QByteArray &words)
{
    // The block opens with the bytes 4 and 0, then a 64-bit count and a 32-bit word count. The
    // words follow as given, so a test can make the two counts disagree with the words actually
    // supplied.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    CmnPrepareDataStream(out);
    out << quint8(4) << quint8(0) << qint64(count) << wordCount;
    return bytes + words;
}

// A register block holding ids 1 and 2, each with no values, around the allocator
// part given.
QByteArray RegisterBlock(const QByteArray &bitSet, const QByteArray &records)
{
    // The bit set and the records sit between the same fixed head and tail that
    // `writesTheEmptyRegister` expects, so each row of `refusesDamagedBlocks_data` changes only
    // the part its name describes.
    return Hex("0900" "0700" "ffffffff") + bitSet + records + Hex("00000000");
}

const QByteArray kTwoIdsWords = Hex("00000003" "00000000");
// Two 10-byte record blocks, each made of a 4-byte id, the 2-byte record tag and a zero value
// count. `left(10)` and `mid(10)` therefore take the first or the second record exactly.
const QByteArray kTwoEmptyRecords = Hex("00000001" "0800" "00000000" "00000002" "0800" "00000000");

} // namespace

class TestCmnRegStream : public QObject
{
    Q_OBJECT
private slots:
    void writesTheEmptyRegister();
    void writesIdsAndValuesExactly();
    void roundTripsIdsHintValuesAndIndexes();
    void refusesDamagedBlocks_data();
    void refusesDamagedBlocks();
    void refusesEveryCut();
    void bitSetCountLimit_data();
    void bitSetCountLimit();
};

void TestCmnRegStream::writesTheEmptyRegister()
{
    CTestReg reg;
    // A register with no records writes a bit set of count 0 and word count 0, and reading those
    // same bytes back is accepted.
    const QByteArray empty = Hex("0900" "0700" "ffffffff" "0400" "0000000000000000" "00000000" "00000000");
    QCOMPARE(Written(reg).toHex(), empty.toHex());
    QVERIFY(ReadInto(reg, empty));
    QCOMPARE(reg.GetRecordCount(), 0);
}

void TestCmnRegStream::writesIdsAndValuesExactly()
{
    CTestReg reg;
    for (int i = 0; i < 21; ++i)
        reg.Add(QStringLiteral("Rec"));
    CCmnDate day;
    day.SetGregorianYmd(5, 4, 2001);
    reg.GetRecord(1)->SetValue(5, CmnRegValueText, QStringLiteral("Bay"));
    reg.GetRecord(2)->SetValue(6, CmnRegValueDate, QVariant::fromValue(day));
    QByteArray dayWord;
    QDataStream dayOut(&dayWord, QIODevice::WriteOnly);
    CmnPrepareDataStream(dayOut);
    day.Write(dayOut);
    // The date's own encoding is 5 bytes long. It is captured here so it can be matched inside the
    // record block below.
    QCOMPARE(dayWord.size(), 5);

    const QByteArray bytes = Written(reg);
    // With 21 records the count reads 0x15 and the word count 0x200 (512), and only the first word
    // has bits set. The header is 2+2+4+2+8+4+4 = 26 bytes, which is why the zero words are looked
    // for at offset 26.
    QVERIFY(bytes.startsWith(Hex("0900" "0700" "ffffffff" "0400" "0000000000000015" "00000200" "001fffff")));
    // The other 511 words are all zero, so the writer emits the bit set's whole word count even
    // though 21 ids need only one word.
    QCOMPARE(bytes.mid(26, 511 * 4), QByteArray(511 * 4, '\0'));
    QByteArray records = bytes.mid(26 + 511 * 4);
    // Record 1 holds one value under field 5. Its text "Bay" is written as QDataStream writes a
    // QString: a 6-byte length, then the UTF-16 code units.
    QVERIFY(records.startsWith(Hex("00000001" "0800" "00000001" "00000005" "00" "00" "0000000a" "00"
                                   "00000006004200610079")));
    // The date value carries the type name "CCmnDate" with its terminating zero (length 9),
    // followed by the 5 date bytes captured above.
    QVERIFY(records.contains(Hex("00000002" "0800" "00000001" "00000006" "00" "08" "0000007f" "00" "00000009")
                             + "CCmnDate" + QByteArray(1, '\0') + dayWord));
    // The last record, id 21, has no values, and the register's trailing four zero bytes follow
    // it.
    QVERIFY(records.endsWith(Hex("00000015" "0800" "00000000" "00000000")));
}

void TestCmnRegStream::roundTripsIdsHintValuesAndIndexes()
{
    CTestReg reg;
    for (const char *name : {"Rex", "Ace", "Bo", "Cy", "Di"})
        reg.Add(QString::fromLatin1(name));
    // Deleting 5 and 2 leaves ids 1, 3 and 4, so a gap and a freed top id must both survive the
    // round trip.
    QVERIFY(reg.DeleteRecord(5, true));
    QVERIFY(reg.DeleteRecord(2, true));
    reg.GetRecord(3)->SetValue(1, CmnRegValueFraction, 0.125f);
    reg.GetRecord(3)->SetValue(2, CmnRegValueInteger64, qlonglong(1) << 40);
    // Record 4 is given two values under the same field 7. This checks that a read keeps
    // duplicates and does not merge them.
    QList<CCmnRegStoredValue> twice = reg.GetRecord(4)->GetValues();
    twice.append({{QStringLiteral("first"), CmnRegValueText}, 7});
    twice.append({{QStringLiteral("second"), CmnRegValueText}, 7});
    reg.GetRecord(4)->SetValues(twice);

    const QByteArray bytes = Written(reg);
    CTestReg read;
    QVERIFY(ReadInto(read, bytes));
    QCOMPARE(read.GetRecordIds(), (QVector<int>{1, 3, 4}));
    // After the read the allocator reports hint 1 and highest 3, and `Add` below returns 2, the
    // gap left by the deletion.
    QCOMPARE(read.GetIdAllocator().GetHint(), 1);
    QCOMPARE(read.GetIdAllocator().GetUsed().Highest(), 3);
    QCOMPARE(read.GetRecord(3)->GetValue(1, CmnRegValueFraction), QVariant(0.125f));
    // Asking for an Integer finds the value stored as Integer64, the same match `Find` allows in
    // the record-values test.
    QCOMPARE(read.GetRecord(3)->GetValue(2, CmnRegValueInteger), QVariant(qlonglong(1) << 40));
    QCOMPARE(read.GetRecord(4)->GetValues().size(), 2);
    QCOMPARE(read.GetRecord(4)->GetValue(7, CmnRegValueText), QVariant(QStringLiteral("first")));
    // The test records keep their names outside the values block, so the lists
    // are rebuilt from what the test register reads: here the same records.
    QCOMPARE(read.m_All.Count(), 3);
    // Writing the register that was read gives the original bytes, so reading loses nothing the
    // writer needs.
    QCOMPARE(Written(read), bytes);
    QCOMPARE(read.Add(QStringLiteral("Ed")), 2);
}

void TestCmnRegStream::refusesDamagedBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("statusKept");   // refused by tag, with the stream untouched
    const QByteArray twoIds = BitSetBlock(2, 2, kTwoIdsWords);
    QTest::newRow("good") << RegisterBlock(twoIds, kTwoEmptyRecords) << false;
    // Changing only the first two bytes gives a wrong tag. That row expects a refusal with the
    // stream status still Ok, unlike the damaged rows.
    QTest::newRow("another block") << Hex("0a00") + RegisterBlock(twoIds, kTwoEmptyRecords).mid(2) << true;
    // The bit count has to agree with the bits set in the words: a count of 5 over four set bits
    // is refused.
    QTest::newRow("count 5, 4 bits set")
        << RegisterBlock(BitSetBlock(5, 2, Hex("0000000f" "00000000")), QByteArray()) << false;
    QTest::newRow("odd word count") << RegisterBlock(BitSetBlock(2, 1, Hex("00000003")), kTwoEmptyRecords) << false;
    // A count of 33 needs more than one 32-bit word, and none are given.
    QTest::newRow("too few words") << RegisterBlock(BitSetBlock(33, 0, QByteArray()), QByteArray()) << false;
    QTest::newRow("count above 100,000,000")
        << RegisterBlock(BitSetBlock(100000001, 3125002, QByteArray()), QByteArray()) << false;
    // A huge word count with no bytes behind it must be refused rather than trusted as a size.
    QTest::newRow("word count beyond the bytes") << RegisterBlock(BitSetBlock(0, 0x02000000, QByteArray()), {})
                                                 << false;
    QTest::newRow("record id without its bit")
        << RegisterBlock(twoIds, kTwoEmptyRecords + Hex("00000003" "0800" "00000000")) << false;
    QTest::newRow("negative record id")
        << RegisterBlock(twoIds, Hex("ffffffff" "0800" "00000000") + kTwoEmptyRecords) << false;
    // Appending the first 10 bytes of the records repeats record 1.
    QTest::newRow("record id twice") << RegisterBlock(twoIds, kTwoEmptyRecords + kTwoEmptyRecords.left(10)) << false;
    // Only record 1 is present, so id 2 is marked used in the bit set but has no record.
    QTest::newRow("a used id without a record") << RegisterBlock(twoIds, kTwoEmptyRecords.left(10)) << false;
    QTest::newRow("value count beyond the bytes")
        << RegisterBlock(twoIds, Hex("00000001" "0800" "10000000") + kTwoEmptyRecords.mid(10)) << false;
    QTest::newRow("negative value count")
        << RegisterBlock(twoIds, Hex("00000001" "0800" "ffffffff") + kTwoEmptyRecords.mid(10)) << false;
    // A record block carrying another tag keeps the stream status Ok, as the wrong register tag
    // does.
    QTest::newRow("record block of another tag")
        << RegisterBlock(twoIds, Hex("00000001" "0900" "00000000") + kTwoEmptyRecords.mid(10)) << true;
    QTest::newRow("bad value format")
        << RegisterBlock(twoIds, Hex("00000001" "0800" "00000001" "00000005" "0100" "00000002" "00" "00000001")
                                     + kTwoEmptyRecords.mid(10))
        << false;
}

void TestCmnRegStream::refusesDamagedBlocks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, statusKept);
    CTestReg reg;
    // The register starts with one record. Every refused read must leave it empty, and a good read
    // must hold only the two records it read.
    reg.Add(QStringLiteral("Kept until the read"));
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    const bool good = QByteArray(QTest::currentDataTag()) == "good";
    QCOMPARE(reg.Read(in), good);
    // Only the good block and the tag refusals leave the status Ok; any other refusal must set the
    // stream's error status.
    QCOMPARE(in.status() == QDataStream::Ok, good || statusKept);
    QCOMPARE(reg.GetRecordCount(), good ? 2 : 0);
    QCOMPARE(reg.m_All.Count(), good ? 2 : 0);
}

void TestCmnRegStream::refusesEveryCut()
{
    CTestReg reg;
    for (int i = 0; i < 3; ++i)
        reg.Add(QStringLiteral("Rec"));
    reg.GetRecord(2)->SetValue(4, CmnRegValueText, QStringLiteral("Bay"));
    const QByteArray good = Written(reg);
    // Every cut length is tried within the first 40 bytes and the last 80, and every 97th length
    // in between. No shorter prefix of a good block may read as a whole block.
    for (qsizetype length = 0; length < good.size(); length += (length < 40 || length > good.size() - 80) ? 1 : 97) {
        CTestReg read;
        QVERIFY2(!ReadInto(read, good.left(length)), qPrintable(QString::number(length)));
        QCOMPARE(read.GetRecordCount(), 0);
    }
}

void TestCmnRegStream::bitSetCountLimit_data()
{
    QTest::addColumn<quint32>("count");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("100,000,000") << quint32(100000000) << true;
    QTest::newRow("100,000,001") << quint32(100000001) << false;
}

void TestCmnRegStream::bitSetCountLimit()
{
    QFETCH(quint32, count);
    QFETCH(bool, accepted);
    // 100,000,000 bits fill 3,125,000 words exactly; a refused count is refused
    // before its words are looked at.
    const qint32 wordCount = accepted ? 3125000 : 3125002;
    // The words are all-ones bytes. Accepted, 3,125,000 full words carry all 100,000,000 bits.
    // Refused, the 3,125,002 words are never reached.
    QDataStream in(BitSetBlock(count, wordCount, QByteArray(wordCount * 4, '\xff')));
    CmnPrepareDataStream(in);
    CCmnBitSet bits;
    in >> bits;
    QCOMPARE(in.status() == QDataStream::Ok, accepted);
    // A refused read leaves the bit set empty, so a bad count never shows through `Count`.
    QCOMPARE(bits.Count(), accepted ? int(count) : 0);
}

QTEST_GUILESS_MAIN(TestCmnRegStream)
#include "tst_cmnregstream.moc"
