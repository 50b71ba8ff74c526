/*
 * Checks CCmnFormBoxSplitSettings in three areas: NormaliseSplitProportions on a table of
 * proportion lists, SetProportion padding the list out to an index, and Write/Read through a
 * stream set up by CmnPrepareDataStream. Each *_data slot fills named columns, and the slot of the
 * same name without the suffix fetches them row by row with QFETCH. The stream tests pin the
 * leading bytes and the total size. They then check that Read refuses altered bytes and tells
 * corrupt input apart from a value it merely rejects.
 */
#include "cmnformboxsplitsettings.h"

#include "cmndatastream.h"

#include <QDataStream>
#include <QTest>

using Proportions = QList<double>;

class TestCmnFormBoxSplitSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void normalises_data();
    void normalises();
    void setProportionAppendsAutomaticEntries();
    void streamRoundTripsWithItsBytes();
    void refusesDamagedStreams_data();
    void refusesDamagedStreams();
};

void TestCmnFormBoxSplitSettings::normalises_data()
{
    QTest::addColumn<Proportions>("before");
    QTest::addColumn<int>("n");
    QTest::addColumn<Proportions>("after");
    // A negative entry is automatic: the fixed 0.5 leaves 0.5, which the two automatic children
    // split as 0.25 each.
    QTest::newRow("automatic share the rest") << Proportions{0.5, -1, -1} << 3 << Proportions{0.5, 0.25, 0.25};
    // Left as they were, 1.5 and 0.01 would push the second child out of the box.
    QTest::newRow("oversized fixed beside automatic") << Proportions{1.5, -1} << 2 << Proportions{0.99, 0.01};
    QTest::newRow("small fixed stay") << Proportions{0.2, 0.2} << 2 << Proportions{0.2, 0.2};
    // Fixed entries that sum past 1 are scaled down together: 0.6 and 0.6 sum to 1.2, and dividing
    // each by 1.2 gives 0.5 and 0.5. At 0.4 in total, the row above shows they are left alone.
    QTest::newRow("large fixed scaled") << Proportions{0.6, 0.6} << 2 << Proportions{0.5, 0.5};
    QTest::newRow("zeros split equally") << Proportions{0, 0} << 2 << Proportions{0.5, 0.5};
    QTest::newRow("empty list") << Proportions{} << 2 << Proportions{0.5, 0.5};
    // n is the child count, so longer lists are cut to n entries, while the empty list becomes n
    // equal shares.
    QTest::newRow("longer list cut") << Proportions{0.3, 0.7, 0.5} << 2 << Proportions{0.3, 0.7};
    QTest::newRow("n of 0 changes nothing") << Proportions{-1} << 0 << Proportions{-1};
}

void TestCmnFormBoxSplitSettings::normalises()
{
    QFETCH(Proportions, before);
    QFETCH(int, n);
    QFETCH(Proportions, after);
    CCmnFormBoxSplitSettings settings;
    settings.m_Proportions = before;
    settings.NormaliseSplitProportions(n);
    // Sizes are compared first, so the loop never reads past either list; entries are compared
    // fuzzily because scaling divides.
    QCOMPARE(settings.m_Proportions.size(), after.size());
    for (qsizetype i = 0; i < after.size(); ++i)
        QVERIFY2(qFuzzyCompare(settings.m_Proportions.at(i), after.at(i)),
                 qPrintable(QStringLiteral("%1: %2").arg(i).arg(settings.m_Proportions.at(i))));
}

void TestCmnFormBoxSplitSettings::setProportionAppendsAutomaticEntries()
{
    CCmnFormBoxSplitSettings settings;
    // Index 2 on an empty list fills indices 0 and 1 with the automatic marker -1.
    settings.SetProportion(2, 0.4);
    QCOMPARE(settings.m_Proportions, (Proportions{-1, -1, 0.4}));
}

void TestCmnFormBoxSplitSettings::streamRoundTripsWithItsBytes()
{
    CCmnFormBoxSplitSettings settings;
    settings.m_Horizontal = true;
    settings.m_Gap = CCmnMetric(2, 1.5);
    settings.m_Proportions = {0.25, 0.75};
    settings.m_Dividers = true;
    settings.m_EqualSplit = false;
    settings.m_DividerColor = Qt::red;
    settings.m_LiveDividers = true;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        CmnPrepareDataStream(out);
        settings.Write(out);
    }
    // The fifth byte, 0x29, is the tag that opens a streamed CCmnMetric, as tst_cmnmetric checks,
    // so the gap follows the three header bytes and the horizontal flag.
    QCOMPARE(bytes.left(5).toHex(' '), QByteArray("21 00 00 01 29"));
    // Each term is one field's byte count in write order; the 10 is the metric's tag, unit and
    // double.
    QCOMPARE(bytes.size(), 3 + 1 + 10 + 8 + 4 + 16 + 2 + 11 + 1);
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CCmnFormBoxSplitSettings read;
    QVERIFY(read.Read(in));
    QCOMPARE(read, settings);
    // Read must consume exactly what Write produced.
    QVERIFY(in.atEnd());
}

void TestCmnFormBoxSplitSettings::refusesDamagedStreams_data()
{
    QByteArray good;
    {
        QDataStream out(&good, QIODevice::WriteOnly);
        CmnPrepareDataStream(out);
        CCmnFormBoxSplitSettings().Write(out);
    }
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("corrupt");
    QByteArray tag = good;
    // 32 replaces the block tag 0x21, which is 33.
    tag[0] = 32;
    QTest::newRow("another tag") << tag << true;
    QByteArray third = good;
    third[2] = 1;
    // Read refuses a non-zero third byte yet leaves the stream status Ok, hence false in the
    // corrupt column.
    QTest::newRow("third byte not zero") << third << false;
    QByteArray metric = good;
    // 40 is 0x28, one below the metric tag 0x29, so reading the gap fails.
    metric[4] = 40;
    QTest::newRow("gap without metric tag") << metric << true;
    QByteArray count = good;
    count[22] = char(0x7f); // a count far beyond the bytes that follow
    QTest::newRow("lying count") << count << true;
    QTest::newRow("cut") << good.left(good.size() - 1) << true;
}

void TestCmnFormBoxSplitSettings::refusesDamagedStreams()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, corrupt);
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CCmnFormBoxSplitSettings read;
    // This starts away from the default, so the check below proves that a failed Read leaves the
    // default in place.
    read.m_Horizontal = true;
    QVERIFY(!read.Read(in));
    QCOMPARE(read.m_Horizontal, false);
    // Only rows marked corrupt may leave a non-Ok status; the rejected third byte must keep it Ok.
    QCOMPARE(in.status() != QDataStream::Ok, corrupt);
}

QTEST_MAIN(TestCmnFormBoxSplitSettings)
#include "tst_cmnformboxsplitsettings.moc"
