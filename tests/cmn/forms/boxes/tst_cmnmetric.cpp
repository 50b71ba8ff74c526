/*
 * Checks CCmnMetric, a length paired with a unit: conversion to device units, changing the unit
 * while keeping the physical length, its ten-byte stream form, and exchange with a
 * CCmnMetricWidget. The exchange tests create the global system settings, set millimetres as the
 * display unit and destroy the settings again, because the widget shows lengths in that unit.
 * Loading shows the length converted and rounded; saving writes back only a number that was
 * edited.
 */
#include "cmnmetric.h"
#include "cmnmetricwidget.h"

#include "cmndataexchange.h"
#include "cmndatastream.h"
#include "cmnsystemsettings.h"
#include "cmntext.h"

#include <QBuffer>
#include <QDataStream>
#include <QTest>

// Lets CCmnMetric serve as a QTest column type, as in exchangeGivesBackAnUnchangedLength_data.
Q_DECLARE_METATYPE(CCmnMetric)

class TestCmnMetric : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toDevice_data();
    void toDevice();
    void setUnitKeepsThePhysicalLength_data();
    void setUnitKeepsThePhysicalLength();
    void streamsTenBytesWithItsUnit();
    void readOfAnotherTagGivesTheDefault();
    void exchangeShowsTheSystemUnit();
    void exchangeGivesBackAnUnchangedLength_data();
    void exchangeGivesBackAnUnchangedLength();
};

void TestCmnMetric::toDevice_data()
{
    QTest::addColumn<qint32>("unit");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("device");
    // At 96 dots per inch, 2.54 cm, 25.4 mm and 1 inch each come to 96 device units.
    QTest::newRow("centimetres") << qint32(CmnLengthUnitCentimeters) << 2.54 << 96.0;
    QTest::newRow("millimetres") << qint32(CmnLengthUnitMillimeters) << 25.4 << 96.0;
    QTest::newRow("inches") << qint32(CmnLengthUnitInches) << 1.0 << 96.0;
    QTest::newRow("unknown unit counts as inches") << 7 << 1.0 << 96.0;
}

void TestCmnMetric::toDevice()
{
    QFETCH(qint32, unit);
    QFETCH(double, length);
    QFETCH(double, device);
    QCOMPARE(CCmnMetric(unit, length).ToDevice(96), device);
}

void TestCmnMetric::setUnitKeepsThePhysicalLength_data()
{
    QTest::addColumn<qint32>("fromUnit");
    QTest::addColumn<double>("length");
    QTest::addColumn<qint32>("toUnit");
    QTest::addColumn<double>("expected");
    // These rows pin the raw units: 1.5 in unit 1 becomes 15 in unit 2, and 1 in unit 0 becomes
    // 2.54 in unit 1, so 0 is inches, 1 centimetres and 2 millimetres.
    QTest::newRow("cm to mm") << 1 << 1.5 << 2 << 15.0;
    QTest::newRow("in to cm") << 0 << 1.0 << 1 << 2.54;
    QTest::newRow("same unit") << 2 << 3.3 << 2 << 3.3;
}

void TestCmnMetric::setUnitKeepsThePhysicalLength()
{
    QFETCH(qint32, fromUnit);
    QFETCH(double, length);
    QFETCH(qint32, toUnit);
    QFETCH(double, expected);
    CCmnMetric metric(fromUnit, length);
    metric.SetUnit(toUnit);
    QCOMPARE(metric.Unit(), toUnit);
    QCOMPARE(metric.Length(), expected);
    // Whatever the unit, the device length at 100 dpi stays the same.
    QCOMPARE(metric.ToDevice(100), CCmnMetric(fromUnit, length).ToDevice(100));
}

void TestCmnMetric::streamsTenBytesWithItsUnit()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        CmnPrepareDataStream(out);
        CCmnMetric(CmnLengthUnitMillimeters, 2.5).Write(out);
    }
    // 29 is the metric tag, 02 the millimetre unit, and 4004000000000000 is 2.5 as a big-endian
    // IEEE double.
    QCOMPARE(bytes.toHex(), QByteArray("29024004000000000000"));
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CCmnMetric read;
    QVERIFY(read.Read(in));
    QCOMPARE(read, CCmnMetric(CmnLengthUnitMillimeters, 2.5));
    // Equality compares both unit and number, so 2.5 mm and 0.25 cm differ even though they are
    // the same length.
    QVERIFY(read != CCmnMetric(CmnLengthUnitCentimeters, 0.25));
}

void TestCmnMetric::readOfAnotherTagGivesTheDefault()
{
    // These are the same bytes with tag 28 in place of 29.
    QByteArray bytes = QByteArray::fromHex("28024004000000000000");
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    // This starts non-default, so the check below shows that a refused read resets it.
    CCmnMetric read(1, 5.0);
    QVERIFY(!read.Read(in));
    QCOMPARE(read, CCmnMetric());
    QCOMPARE(in.device()->pos(), 1); // nothing read after the tag
}

void TestCmnMetric::exchangeShowsTheSystemUnit()
{
    CmnCreateSystemSettings();
    CmnGetSystemSettings()->m_MeasurementUnits = CmnLengthUnitMillimeters;
    CCmnMetricWidget spinBox;
    CCmnMetric metric(CmnLengthUnitCentimeters, 1.5);
    // false selects loading from the value into the widget.
    const CCmnDataExchange load(false);
    QVERIFY(CmnExchangeMetric(&spinBox, &load, &metric));
    QCOMPARE(spinBox.suffix(), QStringLiteral("mm"));
    // 1.5 cm shows as 15 in the millimetre system unit.
    QCOMPARE(spinBox.value(), 15.0);
    QCOMPARE(metric, CCmnMetric(CmnLengthUnitCentimeters, 1.5)); // showing changes nothing
    CmnDestroySystemSettings();
}

// A length shown rounded in another unit must not come back rounded on a plain
// OK: 0.1 inch is 2.54 mm, shown as 2.5 mm.
void TestCmnMetric::exchangeGivesBackAnUnchangedLength_data()
{
    QTest::addColumn<double>("typed"); // negative: left alone
    QTest::addColumn<CCmnMetric>("expected");

    QTest::newRow("unchanged") << -1.0 << CCmnMetric(CmnLengthUnitInches, 0.1);
    QTest::newRow("typed") << 3.0 << CCmnMetric(CmnLengthUnitMillimeters, 3.0);
    QTest::newRow("typed back to the shown number") << 2.5 << CCmnMetric(CmnLengthUnitInches, 0.1);
}

void TestCmnMetric::exchangeGivesBackAnUnchangedLength()
{
    QFETCH(double, typed);
    QFETCH(CCmnMetric, expected);
    CmnCreateSystemSettings();
    CmnGetSystemSettings()->m_MeasurementUnits = CmnLengthUnitMillimeters;
    CCmnMetricWidget spinBox;
    CCmnMetric metric(CmnLengthUnitInches, 0.1);
    const CCmnDataExchange load(false);
    QVERIFY(CmnExchangeMetric(&spinBox, &load, &metric));
    QCOMPARE(spinBox.value(), 2.5);
    // Only a non-negative typed value is set; -1 leaves the box as loaded.
    if (typed >= 0)
        spinBox.setValue(typed);
    // On save, a typed 3.0 becomes a new millimetre length, while 2.5, the number already shown,
    // keeps the original 0.1 inch.
    const CCmnDataExchange save(true);
    QVERIFY(CmnExchangeMetric(&spinBox, &save, &metric));
    QCOMPARE(metric, expected);
    CmnDestroySystemSettings();
}

QTEST_MAIN(TestCmnMetric)
#include "tst_cmnmetric.moc"
