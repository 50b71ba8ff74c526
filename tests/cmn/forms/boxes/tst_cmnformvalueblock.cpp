/*
 * Checks the small tagged value blocks that form-box properties stream: the bytes each writer
 * produces, a round trip of every block kind read back in write order, clamping on read, and
 * refusal of damaged or cut input. Expected bytes are hex literals joined with ColorBytes and
 * MetricBytes, so colour and metric encodings come from their own writers. Each failing reader
 * must return false, set ReadCorruptData and leave its output at the type's default. The last slot
 * checks how CCmnFormBoxText turns its text into HTML.
 */
#include "cmnformboxborderstyle.h"
#include "cmnformboxfillstyle.h"
#include "cmnformboxpicturepos.h"
#include "cmnformboxrectextents.h"
#include "cmnformboxtext.h"
#include "cmnformboxtextalign.h"
#include "cmnformvalueblock.h"

#include "cmndatastream.h"
#include "cmnpicture.h"

#include <QColor>
#include <QDataStream>
#include <QTest>

#include "streamtesting.h"

namespace {

// Gives the bytes QColor's own stream operator writes, which follow a colour block's header in the
// expected values.
QByteArray ColorBytes(const QColor &color)
{
    return CmnTestStreamBytes([&](QDataStream &out) { out << color; });
}

// Gives the ten bytes of a streamed metric, which form the tail of blocks that end in a length.
QByteArray MetricBytes(const CCmnMetric &metric)
{
    return CmnTestStreamBytes([&](QDataStream &out) { metric.Write(out); });
}

} // namespace

class TestCmnFormValueBlock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writesTheBlockBytes_data();
    void writesTheBlockBytes();
    void valuesRoundTrip();
    void readsAPicturePositionBlock();
    void refusesDamagedBlocks_data();
    void refusesDamagedBlocks();
    void cutBlocksEndInCorruption();
    void textToHtml();
};

void TestCmnFormValueBlock::writesTheBlockBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");
    // A colour equal to its kind's default writes only 0d 00 after the 2e 00 tag, with no colour
    // payload.
    QTest::newRow("fill colour transparent")
        << CmnTestStreamBytes([](QDataStream &out) {
               CmnWriteBlockTag(out, 46);
               CmnWriteColorBlock(out, Qt::transparent, CmnValueKindTransparentColor);
           })
        << QByteArray::fromHex("2e000d00");
    // A colour other than the default writes 0e 00 00 and then QColor's own bytes.
    QTest::newRow("fill colour red")
        << CmnTestStreamBytes([](QDataStream &out) {
               CmnWriteBlockTag(out, 46);
               CmnWriteColorBlock(out, Qt::red, CmnValueKindTransparentColor);
           })
        << QByteArray::fromHex("2e000e0000") + ColorBytes(Qt::red);
    // Black is the default of the black kind, and no tag is written, so the block is just 11 00.
    QTest::newRow("border colour black")
        << CmnTestStreamBytes([](QDataStream &out) { CmnWriteColorBlock(out, Qt::black, CmnValueKindBlackColor); })
        << QByteArray::fromHex("1100");
    QTest::newRow("fill style default") << CmnTestStreamBytes([](QDataStream &out) {
        CCmnFormBoxFillStyle().Write(out);
    }) << QByteArray::fromHex("1900");
    // The last byte, 0x32, is the 50 percent opacity; the style value 1 sits just before it.
    QTest::newRow("fill style 1, 50%")
        << CmnTestStreamBytes([](QDataStream &out) { CCmnFormBoxFillStyle{1, 50}.Write(out); })
        << QByteArray::fromHex("1a00000000000132");
    // Only the lengths decide whether extents count as default: a zero length in unit 2 still
    // writes the short 15 00.
    QTest::newRow("extents with lengths in another unit still default")
        << CmnTestStreamBytes([](QDataStream &out) {
               CCmnFormBoxRectExtents extents;
               extents.m_Left = CCmnMetric(2, 0.0);
               extents.Write(out);
           })
        << QByteArray::fromHex("1500");
    // Two header bytes come first, then 00 02 and 00 00 00 01 carrying 2 and 1, then the width as
    // a metric.
    QTest::newRow("border style")
        << CmnTestStreamBytes([](QDataStream &out) { CCmnFormBoxBorderStyle{CCmnMetric(0, 0.5), 2, 1}.Write(out); })
        << QByteArray::fromHex("18000002" "00000001") + MetricBytes(CCmnMetric(0, 0.5));
    QTest::newRow("text alignment")
        << CmnTestStreamBytes([](QDataStream &out) { CCmnFormBoxTextAlign{2, 1}.Write(out); })
        << QByteArray::fromHex("1c00000201");
    QTest::newRow("empty font text") << CmnTestStreamBytes([](QDataStream &out) { CmnWriteFontTextBlock(out, {}); })
                                     << QByteArray::fromHex("0f00");
    QTest::newRow("zero scale") << CmnTestStreamBytes([](QDataStream &out) { CmnWriteTextScaleBlock(out, 0.0); })
                                << QByteArray::fromHex("1300");
    QTest::newRow("single extent")
        << CmnTestStreamBytes([](QDataStream &out) { CmnWriteSingleExtentBlock(out, CCmnMetric(1, 2.0)); })
        << QByteArray::fromHex("200000") + MetricBytes(CCmnMetric(1, 2.0));
    // 0x41 is the letter A, and the final 01 is the flag that marks the text as HTML, as
    // textToHtml shows.
    QTest::newRow("text block")
        << CmnTestStreamBytes([](QDataStream &out) { CmnWriteFormBoxText(out, {QStringLiteral("A"), true}); })
        << QByteArray::fromHex("330000000002004101");
}

void TestCmnFormValueBlock::writesTheBlockBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    // Comparing spaced hex strings makes a failure print both byte runs readably.
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
}

void TestCmnFormValueBlock::valuesRoundTrip()
{
    const CCmnFormBoxRectExtents extents{CCmnMetric(1, 0.5), CCmnMetric(2, 3.0), CCmnMetric(0, 0.1), CCmnMetric()};
    const CCmnFormBoxBorderStyle border{CCmnMetric(2, 0.7), 3, 4};
    const CCmnFormBoxPicturePos picture{CCmnMetric(0, 0.1), 1, 2, 80};
    const CCmnFormBoxText text{QStringLiteral("Smith & Jones <UK>"), false};
    CCmnPicture photo;
    photo.SetFilePath(QStringLiteral(":/no/such.png"));
    photo.SetRotation(1);
    // All eight blocks go back to back into one stream, so each reader below must stop exactly at
    // the end of its block.
    const QByteArray bytes = CmnTestStreamBytes([&](QDataStream &out) {
        extents.Write(out);
        border.Write(out);
        picture.Write(out);
        CmnWriteFormBoxText(out, text);
        CmnWriteColorBlock(out, QColor(10, 20, 30, 40), CmnValueKindBlackColor);
        CmnWriteFontTextBlock(out, QStringLiteral("Georgia;12;Bold"));
        CmnWriteTextScaleBlock(out, 0.25);
        CmnWriteFormBoxPicture(out, photo);
    });
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CCmnFormBoxRectExtents extentsRead;
    CCmnFormBoxBorderStyle borderRead;
    CCmnFormBoxPicturePos pictureRead;
    CCmnFormBoxText textRead;
    QColor colorRead;
    QString faceRead;
    double scaleRead = 0;
    CCmnPicture photoRead;
    // Reads run in write order; a reader that takes too many or too few bytes throws off every
    // later one.
    QVERIFY(extentsRead.Read(in));
    QVERIFY(borderRead.Read(in));
    QVERIFY(pictureRead.Read(in));
    QVERIFY(CmnReadFormBoxText(in, textRead));
    QVERIFY(CmnReadColorBlock(in, colorRead, CmnValueKindBlackColor));
    QVERIFY(CmnReadFontTextBlock(in, faceRead));
    QVERIFY(CmnReadTextScaleBlock(in, scaleRead));
    QVERIFY(CmnReadFormBoxPicture(in, photoRead));
    QCOMPARE(extentsRead, extents);
    QCOMPARE(borderRead, border);
    QCOMPARE(pictureRead, picture);
    QCOMPARE(textRead, text);
    QCOMPARE(colorRead, QColor(10, 20, 30, 40));
    QCOMPARE(faceRead, QStringLiteral("Georgia;12;Bold"));
    QCOMPARE(scaleRead, 0.25);
    QVERIFY(photoRead == photo);
    // An empty remainder means the readers together consumed the whole stream.
    QVERIFY(in.atEnd());
}

void TestCmnFormValueBlock::readsAPicturePositionBlock()
{
    // After the 1e 00 00 header come mode 1, alignment 2 and scaling 0x50, which is 80, then the
    // gap metric.
    const QByteArray bytes = QByteArray::fromHex("1e0000010250") + MetricBytes(CCmnMetric(0, 0.1));
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CCmnFormBoxPicturePos pos;
    QVERIFY(pos.Read(in));
    QCOMPARE(pos.m_Mode, 1);
    QCOMPARE(pos.m_Alignment, 2);
    QCOMPARE(pos.m_Scaling, 80);
    QCOMPARE(pos.m_Gap, CCmnMetric(0, 0.1));

    // A scaling beyond 100 % is read as the most the control offers.
    const QByteArray over = QByteArray::fromHex("1e00000102c8") + MetricBytes(CCmnMetric(0, 0.1));
    QDataStream overIn(over);
    CmnPrepareDataStream(overIn);
    QVERIFY(pos.Read(overIn));
    QCOMPARE(pos.m_Scaling, 100);
}

void TestCmnFormValueBlock::refusesDamagedBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("which");
    // 0 text scale, 1 picture position, 2 tagged fill colour, 3 text block
    QTest::newRow("scale with the extents' kind") << QByteArray::fromHex("1500") << 0;
    QTest::newRow("non-zero second byte") << QByteArray::fromHex("1301") << 0;
    QTest::newRow("non-zero third byte") << QByteArray::fromHex("14000100000000000000000") << 0;
    // 28 stands where the gap metric's 29 tag belongs.
    QTest::newRow("gap without the metric tag") << QByteArray::fromHex("1e0000010250" "28000000000000000000") << 1;
    // 2d replaces the expected 2e block tag.
    QTest::newRow("another tag") << QByteArray::fromHex("2d000d00") << 2;
    QTest::newRow("tag with non-zero byte") << QByteArray::fromHex("2e010d00") << 2;
    // 34 replaces the text block's 33.
    QTest::newRow("text block of another tag") << QByteArray::fromHex("340000000000" "00") << 3;
}

void TestCmnFormValueBlock::refusesDamagedBlocks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, which);
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    // Each output starts away from its default so the checks below prove that a failed read resets
    // it; the colour case checks only the result and the status.
    bool ok = true;
    double scale = 5;
    CCmnFormBoxPicturePos pos;
    pos.m_Mode = 3;
    QColor color = Qt::red;
    CCmnFormBoxText text{QStringLiteral("x"), true};
    switch (which) {
    case 0:
        ok = CmnReadTextScaleBlock(in, scale);
        QCOMPARE(scale, 0.0);
        break;
    case 1:
        ok = pos.Read(in);
        QCOMPARE(pos, CCmnFormBoxPicturePos());
        break;
    case 2:
        // Because of the &&, the colour is read only after the tag has matched.
        ok = CmnReadBlockTag(in, 46) && CmnReadColorBlock(in, color, CmnValueKindTransparentColor);
        break;
    default:
        ok = CmnReadFormBoxText(in, text);
        QCOMPARE(text, CCmnFormBoxText());
        break;
    }
    QVERIFY(!ok);
    // Every row must end in ReadCorruptData, whichever reader refused.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestCmnFormValueBlock::cutBlocksEndInCorruption()
{
    const QByteArray whole = CmnTestStreamBytes([](QDataStream &out) {
        CCmnFormBoxBorderStyle{CCmnMetric(2, 0.7), 3, 4}.Write(out);
        CCmnFormBoxPicturePos{CCmnMetric(0, 0.1), 1, 2, 80}.Write(out);
    });
    // Every strict prefix, from empty up to one byte short, must fail; the && skips the picture
    // read once the border read has failed.
    for (qsizetype length = 0; length < whole.size(); ++length) {
        QDataStream in(whole.left(length));
        CmnPrepareDataStream(in);
        CCmnFormBoxBorderStyle border;
        CCmnFormBoxPicturePos pos;
        const bool ok = border.Read(in) && pos.Read(in);
        QVERIFY2(!ok, qPrintable(QString::number(length)));
        // A cut must show up in the stream status, not only in the returned false.
        QVERIFY(in.status() != QDataStream::Ok);
    }
}

void TestCmnFormValueBlock::textToHtml()
{
    // Plain text has &, < and > escaped.
    QCOMPARE((CCmnFormBoxText{QStringLiteral("Smith & Jones <UK>"), false}.ToHtml()),
             QStringLiteral("Smith &amp; Jones &lt;UK&gt;"));
    // Text flagged as HTML passes through untouched, and the empty default gives a null string.
    QCOMPARE((CCmnFormBoxText{QStringLiteral("<b>x</b>"), true}.ToHtml()), QStringLiteral("<b>x</b>"));
    QCOMPARE(CCmnFormBoxText().ToHtml(), QString());
}

QTEST_MAIN(TestCmnFormValueBlock)
#include "tst_cmnformvalueblock.moc"
