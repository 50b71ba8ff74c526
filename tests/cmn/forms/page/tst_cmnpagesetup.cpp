/*
 * Checks how CCmnPageSetup and its CCmnPrintMargins block are written to bytes and read back.
 * Expected bytes are either fixed hex or built by hand with CmnTestStreamBytes. They are fed to
 * FromByteArray, to Read, or to the margins' own Read. Each case then checks the returned result,
 * the object left behind and the stream status. The cases cover defaults, round trips, an
 * extension flag, unknown paper codes, wrong tags or versions, older and newer margins versions, a
 * bad length tag, exact equality, truncation at every length and an oversized printer-name length.
 */
#include "cmnpagesetup.h"

#include "cmndatastream.h"
#include "cmnpapersizes.h"

#include <QDataStream>
#include <QTest>

#include "streamtesting.h"

namespace {

const QByteArray kHalfInch = QByteArray::fromHex("29003FE0000000000000");
// kDefaultBytes is the exact output expected from a default CCmnPageSetup. Its tail is kHalfInch
// four times, one copy per margin side, because the margins block closes the output.
const QByteArray kDefaultBytes = QByteArray::fromHex("0B00FFFFFFFF0100000000000C010000") + kHalfInch.repeated(4);

// Every field differs from the default, so a read that leaves old values behind shows up. The
// printer name holds '&', '<' and '>', and the four sides use three different unit values.
CCmnPageSetup ChosenPageSetup()
{
    CCmnPageSetup setup;
    setup.m_PrinterName = QStringLiteral("Smith & Jones <UK> Laser");
    setup.m_UseDefaultPaper = false;
    setup.m_PaperSize = CmnPaperSizeLetter;
    setup.m_Margins.m_FullPage = true;
    setup.m_Margins.m_Left = CCmnMetric(2, 10.0);
    setup.m_Margins.m_Top = CCmnMetric(1, 1.5);
    setup.m_Margins.m_Right = CCmnMetric(0, 0.25);
    setup.m_Margins.m_Bottom = CCmnMetric(2, 0.0);
    return setup;
}

// Builds a margins block by hand: tag 12, the given version, then whatever body writes. This lets
// tests feed versions and layouts that CCmnPrintMargins::Write would not produce.
QByteArray MarginsBytes(quint8 version, const std::function<void(QDataStream &)> &body)
{
    return CmnTestStreamBytes([&](QDataStream &out) {
        out << quint8(12) << version;
        body(out);
    });
}

} // namespace

// Failures show the stored bytes of both sides.
char *toString(const CCmnPageSetup &setup)
{
    // QTest prints both sides through these toString overloads when a QCOMPARE fails and frees the
    // result with delete[], so the text must be copied with qstrdup.
    return qstrdup(setup.ToByteArray().toHex(' ').constData());
}

char *toString(const CCmnPrintMargins &margins)
{
    // Margins are turned into bytes by running their Write on a test stream, which gives the same
    // bytes that close a page set-up.
    return qstrdup(CmnTestStreamBytes([&](QDataStream &out) { margins.Write(out); }).toHex(' ').constData());
}

class TestCmnPageSetup : public QObject
{
    Q_OBJECT
private slots:
    void defaultPageSetupBytes();
    void roundTripGivesEqualPageSetup_data();
    void roundTripGivesEqualPageSetup();
    void extensionFlagSkipsBoolAndNumber();
    void unknownPaperCodeReadsAsCustom();
    void refusesWrongTagOrVersion_data();
    void refusesWrongTagOrVersion();
    void readsVersionZeroMargins();
    void refusesNewerMarginsWithoutMarkingStream();
    void marginWithoutLengthTagMarksStreamCorrupt();
    void equalityIsExact();
    void everyCutIsRefused();
    void printerNameLongerThanBytesIsRefused();
};

void TestCmnPageSetup::defaultPageSetupBytes()
{
    const CCmnPageSetup setup;
    // Hex with spaces on both sides makes a failure point at the byte that differs.
    QCOMPARE(setup.ToByteArray().toHex(' '), kDefaultBytes.toHex(' '));

    // Starting from ChosenPageSetup proves the read overwrites every field, rather than the
    // comparison passing because the fields were already default.
    CCmnPageSetup read = ChosenPageSetup();
    QVERIFY(read.FromByteArray(kDefaultBytes));
    QCOMPARE(read, setup);
}

void TestCmnPageSetup::roundTripGivesEqualPageSetup_data()
{
    QTest::addColumn<CCmnPageSetup>("setup");
    QTest::newRow("default") << CCmnPageSetup();
    QTest::newRow("chosen printer, paper and margins") << ChosenPageSetup();
    CCmnPageSetup emptyName;
    // Empty but not null; the round trip must keep that difference.
    emptyName.m_PrinterName = QStringLiteral("");
    QTest::newRow("empty printer name") << emptyName;
}

void TestCmnPageSetup::roundTripGivesEqualPageSetup()
{
    QFETCH(CCmnPageSetup, setup);
    const QByteArray bytes = setup.ToByteArray();
    CCmnPageSetup read;
    QVERIFY(read.FromByteArray(bytes));
    QCOMPARE(read, setup);
    // QString's == treats a null and an empty string as equal, so null-ness is checked on its own
    // to catch a round trip that turns one into the other.
    QCOMPARE(read.m_PrinterName.isNull(), setup.m_PrinterName.isNull());
    // The margins block closes the page set-up, in version 1.
    QByteArray margins;
    QDataStream out(&margins, QIODevice::WriteOnly);
    // Prepared like every other stream in this file so its bytes can match the tail of
    // ToByteArray's output.
    CmnPrepareDataStream(out);
    setup.m_Margins.Write(out);
    QVERIFY(bytes.endsWith(margins));
    // 0x0C is tag 12 and 0x01 is version 1, the same pair MarginsBytes writes.
    QCOMPARE(margins.left(2), QByteArray::fromHex("0C01"));
}

void TestCmnPageSetup::extensionFlagSkipsBoolAndNumber()
{
    const CCmnPageSetup chosen = ChosenPageSetup();
    const QByteArray bytes = CmnTestStreamBytes([&](QDataStream &out) {
        // Hand-written version 0 with flag byte 1. The true and 0xDEADBEEF after the flag must be
        // read past without changing any field: the result equals chosen, and the margins after
        // them still parse.
        out << quint8(11) << quint8(0) << chosen.m_PrinterName << false << quint32(CmnPaperSizeLetter) << quint8(1)
            << true << quint32(0xDEADBEEF);
        chosen.m_Margins.Write(out);
    });
    CCmnPageSetup read;
    QVERIFY(read.FromByteArray(bytes));
    QCOMPARE(read, chosen);
}

void TestCmnPageSetup::unknownPaperCodeReadsAsCustom()
{
    CCmnPageSetup setup;
    // A code the reader does not accept comes back as CmnPaperSizeCustom, and the read still
    // succeeds.
    setup.m_PaperSize = 9999;
    CCmnPageSetup read;
    QVERIFY(read.FromByteArray(setup.ToByteArray()));
    QCOMPARE(read.m_PaperSize, quint32(CmnPaperSizeCustom));
}

void TestCmnPageSetup::refusesWrongTagOrVersion_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("marksStream");
    // Each row overwrites one byte of kDefaultBytes. A wrong tag or version makes Read fail with
    // the stream still Ok; only the bad length tag inside a metric also changes the stream status.
    QTest::newRow("page set-up tag") << 0 << 12 << false;
    QTest::newRow("page set-up version") << 1 << 1 << false;
    QTest::newRow("margins tag") << 12 << 11 << false;
    QTest::newRow("margins version") << 13 << 2 << false;
    QTest::newRow("first length tag") << 16 << 40 << true;
}

void TestCmnPageSetup::refusesWrongTagOrVersion()
{
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(bool, marksStream);
    QByteArray bytes = kDefaultBytes;
    bytes[offset] = char(value);

    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CCmnPageSetup read = ChosenPageSetup();
    // Read is called on the stream directly rather than through FromByteArray, so the stream's
    // status can be checked after the failure.
    QVERIFY(!read.Read(in));
    QCOMPARE(in.status() != QDataStream::Ok, marksStream);
}

void TestCmnPageSetup::readsVersionZeroMargins()
{
    const QByteArray bytes = MarginsBytes(0, [](QDataStream &out) {
        // Version 0 layout: one unit byte shared by all four sides, then two flags, then four bare
        // doubles. Each side takes unit 2 with its own number. The first bool becomes
        // m_UsePrinterDefaultMargins and the second m_FullPage.
        out << quint8(2) << true << false << 10.0 << 12.5 << 15.0 << 20.0;
    });
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CCmnPrintMargins margins;
    QVERIFY(margins.Read(in));
    QVERIFY(margins.m_UsePrinterDefaultMargins);
    QVERIFY(!margins.m_FullPage);
    QCOMPARE(margins.m_Left, CCmnMetric(2, 10.0));
    QCOMPARE(margins.m_Top, CCmnMetric(2, 12.5));
    QCOMPARE(margins.m_Right, CCmnMetric(2, 15.0));
    QCOMPARE(margins.m_Bottom, CCmnMetric(2, 20.0));
    // Nothing may be left over, so the version 0 reader consumes exactly this layout.
    QVERIFY(in.atEnd());
}

void TestCmnPageSetup::refusesNewerMarginsWithoutMarkingStream()
{
    const QByteArray bytes = MarginsBytes(2, [](QDataStream &out) {
        out << true << true;
        CCmnMetric(2, 30.0).Write(out);
    });
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CCmnPrintMargins margins;
    margins.m_FullPage = true;
    margins.m_Left = CCmnMetric(2, 30.0);
    // Version 2 is newer than the reader handles, so Read returns false but leaves the stream Ok.
    // It also resets the margins to their defaults, which the non-default fields set just before
    // make visible.
    QVERIFY(!margins.Read(in));
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(margins, CCmnPrintMargins());
}

void TestCmnPageSetup::marginWithoutLengthTagMarksStreamCorrupt()
{
    const QByteArray bytes = MarginsBytes(1, [](QDataStream &out) {
        out << false << false;
        CCmnMetric(2, 10.0).Write(out);
        // The second side is hand-written with 42 where CCmnMetric::Write puts its length tag.
        // Read must fail and set ReadCorruptData.
        out << quint8(42) << quint8(2) << 11.0;
        CCmnMetric(2, 12.0).Write(out);
        CCmnMetric(2, 13.0).Write(out);
    });
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CCmnPrintMargins margins;
    QVERIFY(!margins.Read(in));
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestCmnPageSetup::equalityIsExact()
{
    CCmnPrintMargins inches;
    CCmnPrintMargins millimetres;
    millimetres.m_Left = CCmnMetric(2, 12.7);
    QVERIFY(inches != millimetres);

    const CCmnPageSetup reference;
    // Each copy changes exactly one field, so a comparison that skipped any of them would let that
    // index pass; the index is printed on failure.
    QList<CCmnPageSetup> changed(4, reference);
    changed[0].m_PrinterName = QStringLiteral("Laser");
    changed[1].m_UseDefaultPaper = false;
    // Compared even while the default paper is in use.
    changed[2].m_PaperSize = CmnPaperSizeLetter;
    changed[3].m_Margins.m_UsePrinterDefaultMargins = true;
    for (int i = 0; i < changed.size(); ++i)
        QVERIFY2(changed.at(i) != reference, qPrintable(QString::number(i)));
}

void TestCmnPageSetup::everyCutIsRefused()
{
    const QByteArray bytes = ChosenPageSetup().ToByteArray();
    // Every proper prefix, from empty up to one byte short, must be refused.
    for (int length = 0; length < bytes.size(); ++length) {
        CCmnPageSetup read;
        QVERIFY2(!read.FromByteArray(bytes.left(length)), qPrintable(QString::number(length)));
        QCOMPARE(read, CCmnPageSetup());
    }
}

void TestCmnPageSetup::printerNameLongerThanBytesIsRefused()
{
    QByteArray bytes = kDefaultBytes;
    // Bytes 2 to 5 follow the tag and version, where the printer name's QString length starts.
    // They get a value far larger than the buffer.
    bytes.replace(2, 4, QByteArray::fromHex("7FFFFFF0"));
    CCmnPageSetup read = ChosenPageSetup();
    QVERIFY(!read.FromByteArray(bytes));
    // Unlike CCmnPrintMargins::Read on a newer version, a failed FromByteArray leaves the existing
    // object untouched.
    QCOMPARE(read, ChosenPageSetup());
}

QTEST_GUILESS_MAIN(TestCmnPageSetup)
#include "tst_cmnpagesetup.moc"
