/*
 * Checks CmnAdjustImage, which returns a copy of an image with brightness, contrast and gamma
 * applied and leaves the input unchanged. The neutral settings, 0, 100 and 100, keep the format
 * and the alpha. Any other setting gives opaque RGB32, except for an indexed image, where only the
 * colour table changes. The expected values trace one grey channel through brightness, then
 * contrast, then gamma, each channel on its own, with results held between 0 and 255.
 */
#include "cmnadjustimage.h"

#include <QImage>
#include <QTest>

class TestCmnAdjustImage : public QObject
{
    Q_OBJECT
private slots:
    void mapsChannelValues_data();
    void mapsChannelValues();
    void defaultsKeepFormatAndAlpha();
    void anyAdjustmentGivesOpaqueRgb32_data();
    void anyAdjustmentGivesOpaqueRgb32();
    void adjustsEachChannelOnItsOwn_data();
    void adjustsEachChannelOnItsOwn();
    void outOfRangeValuesStayInChannelRange_data();
    void outOfRangeValuesStayInChannelRange();
};

void TestCmnAdjustImage::mapsChannelValues_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("gamma");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");

    // Brightness 100 adds a full 255, so even 0 reaches the top.
    QTest::newRow("brightness +100 from 0") << 100 << 100 << 100 << 0 << 255;
    QTest::newRow("brightness +100 from 200") << 100 << 100 << 100 << 200 << 255;
    QTest::newRow("brightness -100 from 255") << -100 << 100 << 100 << 255 << 0;
    QTest::newRow("brightness -100 from 40") << -100 << 100 << 100 << 40 << 0;
    // Half of 255 is 127.5, kept as 127, so 200 becomes 73.
    QTest::newRow("brightness -50 truncates to -127") << -50 << 100 << 100 << 200 << 73;
    // Contrast 0 pulls every value to the middle, 127.
    QTest::newRow("contrast 0 from 0") << 0 << 0 << 100 << 0 << 127;
    QTest::newRow("contrast 0 from 255") << 0 << 0 << 100 << 255 << 127;
    QTest::newRow("contrast 200 from 0") << 0 << 200 << 100 << 0 << 0;
    // Contrast 200 doubles the distance from 127: 100 lies 27 below, so it becomes 127 - 54 = 73,
    // and 200 would reach 273, so it is held at 255.
    QTest::newRow("contrast 200 from 100") << 0 << 200 << 100 << 100 << 73;
    QTest::newRow("contrast 200 from 200") << 0 << 200 << 100 << 200 << 255;
    // The expected values fit 255 × (value/255) raised to 100/gamma: gamma 200 gives 255 ×
    // √(128/255) ≈ 180.7, kept as 180, and gamma 50 gives about 64.3, kept as 64.
    QTest::newRow("gamma 200 from 128") << 0 << 100 << 200 << 128 << 180;
    QTest::newRow("gamma 50 from 128") << 0 << 100 << 50 << 128 << 64;
    QTest::newRow("gamma keeps 0 and 255") << 0 << 100 << 500 << 255 << 255;
    // Combinations: brightness first, then contrast, then gamma.
    QTest::newRow("brightness then contrast") << 10 << 200 << 100 << 100 << 123;
    QTest::newRow("brightness then gamma") << 10 << 100 << 200 << 103 << 180;
    QTest::newRow("contrast then gamma") << 0 << 200 << 50 << 100 << 20;
    // 200 - 25 = 175; halving its distance from 127 gives 151; then 255 × √(151/255) ≈ 196.2 gives
    // 196.
    QTest::newRow("all three") << -10 << 50 << 200 << 200 << 196;
}

void TestCmnAdjustImage::mapsChannelValues()
{
    QFETCH(int, brightness);
    QFETCH(int, contrast);
    QFETCH(int, gamma);
    QFETCH(int, value);
    QFETCH(int, expected);

    QImage image(1, 1, QImage::Format_ARGB32);
    // The input alpha is 90, and every row expects 255 because each row has some non-neutral
    // setting.
    image.setPixel(0, 0, qRgba(value, value, value, 90));
    const QImage original = image.copy();

    const QImage adjusted = CmnAdjustImage(image, brightness, contrast, gamma);
    QCOMPARE(adjusted.pixel(0, 0), qRgba(expected, expected, expected, 255));
    // The input image must come back unchanged.
    QCOMPARE(image, original);
}

void TestCmnAdjustImage::defaultsKeepFormatAndAlpha()
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 40));

    // Neutral settings return the image as it was, format and alpha included.
    const QImage adjusted = CmnAdjustImage(image, 0, 100, 100);
    QCOMPARE(adjusted.format(), QImage::Format_ARGB32);
    QCOMPARE(adjusted.pixel(0, 0), qRgba(10, 20, 30, 40));
}

void TestCmnAdjustImage::anyAdjustmentGivesOpaqueRgb32_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("gamma");

    QTest::newRow("brightness") << 1 << 100 << 100;
    // A change of one step from neutral is already enough to force opaque RGB32.
    QTest::newRow("contrast") << 0 << 101 << 100;
    QTest::newRow("gamma") << 0 << 100 << 99;
}

void TestCmnAdjustImage::anyAdjustmentGivesOpaqueRgb32()
{
    QFETCH(int, brightness);
    QFETCH(int, contrast);
    QFETCH(int, gamma);

    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 40));

    const QImage adjusted = CmnAdjustImage(image, brightness, contrast, gamma);
    QCOMPARE(adjusted.format(), QImage::Format_RGB32);
    QCOMPARE(adjusted.hasAlphaChannel(), false);
    QCOMPARE(qAlpha(adjusted.pixel(0, 0)), 255);
}

void TestCmnAdjustImage::adjustsEachChannelOnItsOwn_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QImage::Format>("expectedFormat");

    QTest::newRow("rgb32") << QImage::Format_RGB32 << QImage::Format_RGB32;
    QTest::newRow("argb32") << QImage::Format_ARGB32 << QImage::Format_RGB32;
    QTest::newRow("rgb888") << QImage::Format_RGB888 << QImage::Format_RGB32;
    // Only the colour table changes: the pixels keep their indices.
    QTest::newRow("indexed") << QImage::Format_Indexed8 << QImage::Format_Indexed8;
}

void TestCmnAdjustImage::adjustsEachChannelOnItsOwn()
{
    QFETCH(QImage::Format, format);
    QFETCH(QImage::Format, expectedFormat);

    const QRgb white = qRgb(255, 255, 255);
    // The alpha of 30 is dropped, since the expected pixel is opaque.
    const QRgb colour = qRgba(0, 100, 200, 30);
    QImage image(2, 1, format);
    if (format == QImage::Format_Indexed8) {
        image.setColorTable({white, colour});
        image.setPixel(0, 0, 1);
        image.setPixel(1, 0, 0);
    } else {
        image.setPixel(0, 0, colour);
        image.setPixel(1, 0, white);
    }
    const QImage original = image.copy();

    // Contrast 200 alone takes 0 to 0 (127 - 254, held at 0), 100 to 73 and 200 to 255, each
    // channel separately, while white stays white.
    const QImage adjusted = CmnAdjustImage(image, 0, 200, 100);
    QCOMPARE(adjusted.format(), expectedFormat);
    const QRgb expected = qRgb(0, 73, 255);
    QCOMPARE(adjusted.pixel(0, 0), expected);
    QCOMPARE(adjusted.pixel(1, 0), white);
    if (format == QImage::Format_Indexed8) {
        // For indexed input the table entry changes and pixel 0 still uses index 1.
        QCOMPARE(adjusted.colorTable(), QList<QRgb>({white, expected}));
        QCOMPARE(adjusted.pixelIndex(0, 0), 1);
    }
    QCOMPARE(image, original);
}

void TestCmnAdjustImage::outOfRangeValuesStayInChannelRange_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("gamma");
    QTest::addColumn<int>("expected");

    // No overflow and no infinite power reaching an integer conversion.
    QTest::newRow("huge brightness") << std::numeric_limits<int>::max() << 100 << 100 << 255;
    // 100 lies 27 below the middle, so a huge negative contrast pushes it far above the top, where
    // it is held at 255.
    QTest::newRow("huge negative contrast") << 0 << std::numeric_limits<int>::min() << 100 << 255;
    // For a mid grey, gamma 0 is expected to give 0 and a negative gamma 255.
    QTest::newRow("gamma 0") << 0 << 100 << 0 << 0;
    QTest::newRow("negative gamma") << 0 << 100 << -50 << 255;
}

void TestCmnAdjustImage::outOfRangeValuesStayInChannelRange()
{
    QFETCH(int, brightness);
    QFETCH(int, contrast);
    QFETCH(int, gamma);
    QFETCH(int, expected);

    QImage image(1, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(100, 100, 100));
    // Only red is checked, since the grey input makes all channels equal.
    QCOMPARE(qRed(CmnAdjustImage(image, brightness, contrast, gamma).pixel(0, 0)), expected);
}

QTEST_GUILESS_MAIN(TestCmnAdjustImage)
#include "tst_cmnadjustimage.moc"
