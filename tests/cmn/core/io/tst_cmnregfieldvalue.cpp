/*
 * Checks how a register field value, made of a kind and a QVariant, is written to and read from a
 * data stream prepared by CmnPrepareDataStream. It also checks that CmnDecodeRegFieldValue, which
 * decodes from a byte cursor over memory, agrees with the stream reader. The write test compares
 * the exact bytes written, then reads them back into a value that holds other content. Bad input
 * must set the stream's status and leave the target value untouched. The memory decoder either
 * matches the stream's value, position and rewritten bytes, or declines and changes nothing.
 * Registering the date type lasts for the whole process, so the order of tests and rows matters.
 */
#include "cmnbytecursor.h"
#include "cmndatastream.h"
#include "cmndate.h"
#include "cmnhighlight.h"
#include "cmnregfieldvalue.h"

#include <QDataStream>
#include <QTest>

namespace {

QByteArray Hex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// Lists inside lists, each holding one item, around an int: the toolkit's own
// reader recurses once per level.
QByteArray NestedLists(int depth)
{
    QByteArray bytes = Hex("0003");
    // Each level adds nine bytes, so 200000 levels make about 1.8 million bytes.
    for (int level = 0; level < depth; ++level)
        bytes += Hex("00000009" "00" "00000001");
    return bytes + Hex("00000002" "00" "00000007");
}

} // namespace

class TestCmnRegFieldValue : public QObject
{
    Q_OBJECT
private slots:
    void writesVersionKindAndVariant_data();
    void writesVersionKindAndVariant();
    void rejectsBadValue_data();
    void rejectsBadValue();
    // Last: it registers the date type, which rejectsBadValue needs unknown.
    void decodesFromMemoryAsTheStreamReads_data();
    void decodesFromMemoryAsTheStreamReads();
};

void TestCmnRegFieldValue::writesVersionKindAndVariant_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("readKind");
    QTest::newRow("int 7 of kind 3") << 3 << QVariant(7) << Hex("0003" "00000002" "00" "00000007") << 3;
    // Kind 0x1a5 is written as a5 and read back as 0xa5, so only the low byte survives.
    QTest::newRow("kind above 255 keeps its low byte")
        << 0x1a5 << QVariant(7) << Hex("00a5" "00000002" "00" "00000007") << 0xa5;
    QTest::newRow("text") << 0 << QVariant(QStringLiteral("ab"))
                          << Hex("0000" "0000000a" "00" "00000004" "00610062") << 0;
    QTest::newRow("boolean") << 1 << QVariant(true) << Hex("0001" "00000001" "00" "01") << 1;
    QTest::newRow("64-bit integer") << 5 << QVariant(qlonglong(-2))
                                    << Hex("0005" "00000004" "00" "fffffffffffffffe") << 5;
    // Floats travel as doubles in a double-precision stream, under the old float id.
    QTest::newRow("float fraction") << 6 << QVariant(0.5f)
                                    << Hex("0006" "00000087" "00" "3fe0000000000000") << 6;
    QTest::newRow("number") << 7 << QVariant(1.5) << Hex("0007" "00000006" "00" "3ff8000000000000") << 7;
    // An empty QVariant is written with its null flag set and reads back empty.
    QTest::newRow("no value") << 0 << QVariant() << Hex("0000" "00000000" "01" "ffffffff") << 0;
    CCmnHighlight bold;
    bold.m_Bold = true;
    // A registered value type is written under its type name, followed by its own fields.
    QTest::newRow("framework value type")
        << 9 << QVariant::fromValue(bold)
        << Hex("0009" "0000007f" "00" "0000000e" "43436d6e486967686c6967687400" "010001") << 9;
}

void TestCmnRegFieldValue::writesVersionKindAndVariant()
{
    QFETCH(int, kind);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, bytes);
    QFETCH(int, readKind);

    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    // Both streams are prepared the same way, so the reader expects the layout the writer used.
    CmnPrepareDataStream(out);
    out << CCmnRegFieldValue{value, kind};
    QCOMPARE(written.toHex(), bytes.toHex());

    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    // The target starts with other text and kind 4, so the checks show that both fields were
    // replaced.
    CCmnRegFieldValue read{QVariant(QStringLiteral("old")), 4};
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    // The reader must use up all the bytes and no more.
    QVERIFY(in.atEnd());
    QCOMPARE(read.m_Kind, readKind);
    QCOMPARE(read.m_Value, value);
}

void TestCmnRegFieldValue::rejectsBadValue_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QDataStream::Status>("status");
    // Only a leading byte of 0 is accepted, and any other value is corrupt data.
    QTest::newRow("leading byte 1") << Hex("0103" "00000002" "00" "00000007")
                                    << QDataStream::ReadCorruptData;
    // Running out of bytes gives ReadPastEnd, while bytes that are present but malformed give
    // ReadCorruptData.
    QTest::newRow("empty") << QByteArray() << QDataStream::ReadPastEnd;
    QTest::newRow("no kind") << Hex("00") << QDataStream::ReadPastEnd;
    QTest::newRow("short variant") << Hex("0003" "00000002" "00" "0000") << QDataStream::ReadPastEnd;
    // The toolkit would reserve room for the count it reads, or recurse until
    // the stack runs out; a field never holds a container.
    QTest::newRow("list claiming 4 billion items") << Hex("0003" "00000009" "00" "fffffff0")
                                                   << QDataStream::ReadCorruptData;
    QTest::newRow("string list") << Hex("0003" "0000000b" "00" "00000000")
                                 << QDataStream::ReadCorruptData;
    // A field holding a list is refused, however deep the lists nest.
    QTest::newRow("lists nested 200000 deep") << NestedLists(200000) << QDataStream::ReadCorruptData;
    QTest::newRow("other user type") << Hex("0003" "0000007f" "00" "00000004" "466f6f00")
                                     << QDataStream::ReadCorruptData;
    QTest::newRow("user type with a long name")
        << Hex("0003" "0000007f" "00" "0000000b" "514c6973743c696e743e00") << QDataStream::ReadCorruptData;
    // The date type is not registered yet when this test runs, so its name is unknown here.
    QTest::newRow("unregistered framework type")
        << Hex("0003" "0000007f" "00" "00000009" "43436d6e4461746500") << QDataStream::ReadCorruptData;
}

void TestCmnRegFieldValue::rejectsBadValue()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QDataStream::Status, status);
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    // A rejected read must leave this starting value and kind as they were.
    CCmnRegFieldValue read{QVariant(9), 4};
    in >> read;
    QCOMPARE(in.status(), status);
    QCOMPARE(read.m_Kind, 4);
    QCOMPARE(read.m_Value, QVariant(9));
}

void TestCmnRegFieldValue::decodesFromMemoryAsTheStreamReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("decodes");
    // 1: the date type registered first; -1: the row needs it unknown.
    QTest::addColumn<int>("dateType");
    // The type header shared by the date rows; each row appends the date's own bytes.
    const QByteArray date = Hex("0000007f" "00" "00000009" "43436d6e4461746500");
    // These are the same bytes as the date row below, declined while the date type is unknown.
    QTest::newRow("date not registered") << Hex("0009") + date + Hex("02" "10012345") << false << -1;
    QTest::newRow("int") << Hex("0003" "00000002" "00" "80000000") << true << 0;
    QTest::newRow("unsigned int") << Hex("0003" "00000003" "00" "ffffffff") << true << 0;
    QTest::newRow("64-bit integer") << Hex("0005" "00000004" "00" "8000000000000000") << true << 0;
    QTest::newRow("unsigned 64-bit") << Hex("0005" "00000005" "00" "ffffffffffffffff") << true << 0;
    QTest::newRow("largest number") << Hex("0007" "00000006" "00" "7fefffffffffffff") << true << 0;
    QTest::newRow("negative zero") << Hex("0007" "00000006" "00" "8000000000000000") << true << 0;
    // A boolean byte of 2 must decode to whatever the stream reader makes of it.
    QTest::newRow("boolean byte 2") << Hex("0001" "00000001" "00" "02") << true << 0;
    QTest::newRow("text") << Hex("0000" "0000000a" "00" "00000004" "00610062") << true << 0;
    QTest::newRow("null text") << Hex("0000" "0000000a" "00" "ffffffff") << true << 0;
    QTest::newRow("empty text") << Hex("0000" "0000000a" "00" "00000000") << true << 0;
    QTest::newRow("text beyond the basic plane")
        << Hex("0000" "0000000a" "00" "00000006" "d83dde0000e9") << true << 0;
    QTest::newRow("date") << Hex("0009") + date + Hex("02" "10012345") << true << 1;
    QTest::newRow("date range") << Hex("0009") + date + Hex("00" "00012345" "10012346") << true << 1;
    QTest::newRow("empty date") << Hex("0009") + date + Hex("03") << true << 1;
    // A calendar the decoder does not know still decodes.
    QTest::newRow("date of an unknown calendar") << Hex("0009") + date + Hex("02" "f0012345") << true << 1;
    // Everything else goes to the stream's reader, which decides.
    QTest::newRow("date on day 0") << Hex("0009") + date + Hex("02" "10000000") << false << 1;
    QTest::newRow("date of an unknown form") << Hex("0009") + date + Hex("07") << false << 1;
    QTest::newRow("cut date") << Hex("0009") + date + Hex("00" "0001") << false << 1;
    QTest::newRow("name without its NUL") << Hex("0009" "0000007f" "00" "00000008" "43436d6e44617465" "03")
                                          << false << 1;
    // The highlight type is registered, yet the memory decoder declines it and leaves it to the
    // stream.
    QTest::newRow("highlight") << Hex("0009" "0000007f" "00" "0000000e" "43436d6e486967686c6967687400" "010001")
                               << false << 1;
    // With the null flag set the memory decoder declines, even for text.
    QTest::newRow("null flag set") << Hex("0000" "0000000a" "01" "ffffffff") << false << 0;
    QTest::newRow("no value") << Hex("0000" "00000000" "01" "ffffffff") << false << 0;
    // A float is declined and left to the stream reader.
    QTest::newRow("float") << Hex("0006" "00000087" "00" "3fe0000000000000") << false << 0;
    QTest::newRow("odd text length") << Hex("0000" "0000000a" "00" "00000003" "006100") << false << 0;
    QTest::newRow("cut text") << Hex("0000" "0000000a" "00" "00000004" "0061") << false << 0;
    QTest::newRow("cut number") << Hex("0007" "00000006" "00" "3ff8") << false << 0;
    QTest::newRow("cut type") << Hex("0007" "0000") << false << 0;
    QTest::newRow("leading byte 1") << Hex("0103" "00000002" "00" "00000007") << false << 0;
    QTest::newRow("list") << Hex("0003" "00000009" "00" "00000000") << false << 0;
}

void TestCmnRegFieldValue::decodesFromMemoryAsTheStreamReads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, decodes);
    QFETCH(int, dateType);
    // A registration cannot be undone within the process. So a row that needs the date type
    // unknown is skipped if an earlier row registered it, which is why that row comes first.
    if (dateType > 0)
        qRegisterMetaType<CCmnDate>("CCmnDate");
    else if (dateType < 0 && QMetaType::fromName("CCmnDate").isValid())
        QSKIP("the date type is registered already");

    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    // Both targets start as 9 of kind 4, so an untouched result can be told apart.
    CCmnRegFieldValue streamed{QVariant(9), 4};
    in >> streamed;
    CCmnByteCursor cursor(bytes.constData(), bytes.size());
    CCmnRegFieldValue decoded{QVariant(9), 4};
    QCOMPARE(CmnDecodeRegFieldValue(cursor, decoded), decodes);
    // A declined decode must change nothing, and what the stream made of those bytes is not
    // checked here.
    if (!decodes) {
        QCOMPARE(decoded.m_Kind, 4);
        QCOMPARE(decoded.m_Value, QVariant(9));
        return;
    }
    QCOMPARE(in.status(), QDataStream::Ok);
    // The cursor must have moved past exactly as many bytes as the stream read.
    QCOMPARE(cursor.Data() - bytes.constData(), in.device()->pos());
    QCOMPARE(decoded.m_Kind, streamed.m_Kind);
    // The types are compared on their own, since two equal QVariants could still hold different
    // types.
    QCOMPARE(decoded.m_Value.metaType(), streamed.m_Value.metaType());
    QCOMPARE(decoded.m_Value, streamed.m_Value);
    // Written again, both give the same bytes: null texts and null flags included.
    const auto write = [](const CCmnRegFieldValue &value) {
        return CmnStreamBytes([&](QDataStream &out) { out << value; });
    };
    QCOMPARE(write(decoded).toHex(), write(streamed).toHex());
}

QTEST_GUILESS_MAIN(TestCmnRegFieldValue)
#include "tst_cmnregfieldvalue.moc"
