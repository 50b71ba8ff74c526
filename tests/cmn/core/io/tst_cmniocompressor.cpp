/*
 * Checks a QIODevice that compresses what is written to it and decompresses what is read from it,
 * over another device, in zlib, gzip or raw-deflate form. Each case wraps a QBuffer, a QFile or a
 * failing test device and opens the wrapper either read-only or write-only. Writing ends with
 * Finish() before close(), and reading runs through CmnTestReadToEnd, whose data and lastResult
 * are checked. The cases also check State(), errorString() and the underlying device's open mode.
 * Compressed input is made beforehand with CmnTestCompress, and incompressible input with
 * CmnTestRandomBytes.
 */
#include "cmndatastream.h"
#include "cmniocompressor.h"
#include "compressortesting.h"
#include "faildevice.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Register-like lines: compressible, yet not one repeated pattern.
QByteArray RecordText(qsizetype size, quint32 seed)
{
    // The same seed always gives the same text. The reserve allows for the last line overshooting:
    // the longest line is "Mooncoat vom Hochwald" (21 bytes) plus at most 23 bytes of dates, id
    // and newline, well under 128.
    static const char *const kNames[] = {"Bella", "Rex", "Aster", "Mooncoat", "Tilly", "Baron"};
    static const char *const kKennels[] = {"of Glenmoor", "vom Hochwald", "Sunridge", "de la Brume"};
    QRandomGenerator random(seed);
    QByteArray text;
    text.reserve(size + 128);
    while (text.size() < size) {
        text += kNames[random.bounded(6)];
        text += ' ';
        text += kKennels[random.bounded(4)];
        text += ";born " + QByteArray::number(1990 + random.bounded(35)) + '-'
                + QByteArray::number(1 + random.bounded(12)) + ";id " + QByteArray::number(random.bounded(100000))
                + '\n';
    }
    // The last line usually runs past size, so the text is cut to exactly size bytes.
    text.truncate(size);
    return text;
}

// Claims more bytes than a 32-bit count holds.
class CHugeBuffer : public QBuffer
{
public:
    // The buffer holds nothing; only this override makes it look large, so the test never reads
    // from it.
    qint64 bytesAvailable() const override { return Q_INT64_C(1) << 32; }
};

// The texts must match the warnings exactly, because an expected message that never appears fails
// the test.
const char *const kModesWarning =
    "CCmnIOCompressor::open: CCmnIOCompressor can only be opened in the ReadOnly or WriteOnly modes";
const char *const kUnderlyingWarning =
    "CCmnIOCompressor::open: underlying device must be open in one of the ReadOnly or WriteOnly modes";

} // namespace

// Each slot builds its own wrapper and underlying device, so no state carries from one case to the
// next.
class TestCmnIOCompressor : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void writesFormatHeader_data();
    void writesFormatHeader();
    void carriesDataStream();
    void leavesBytesAfterStreamToDevice_data();
    void leavesBytesAfterStreamToDevice();
    void readsNothingAfterEnd();
    void bytesAvailableSeesLargeDevice();
    void corruptInputFailsForGood_data();
    void corruptInputFailsForGood();
    void truncatedInputEndsQuietly_data();
    void truncatedInputEndsQuietly();
    void refusesUnsuitableModes_data();
    void refusesUnsuitableModes();
    void refusesSecondOpen();
    void reportsOpenErrors_data();
    void reportsOpenErrors();
    void closesOnlyDeviceItOpened_data();
    void closesOnlyDeviceItOpened();
    void leavesDeviceEmptyWithoutData_data();
    void leavesDeviceEmptyWithoutData();
    void reportsWriteFailure_data();
    void reportsWriteFailure();
};

// Each of the three formats gets five rows. The large rows hold several times the 65500-byte
// buffer, so it must be refilled many times. Random bytes barely compress, which makes the
// compressed output the larger side. The 7-byte buffer forces many tiny steps.
void TestCmnIOCompressor::roundTrip_data()
{
    QTest::addColumn<ECmnIOCompressorFormat>("format");
    QTest::addColumn<quint32>("bufferSize");
    QTest::addColumn<QByteArray>("data");

    const struct
    {
        const char *name;
        ECmnIOCompressorFormat format;
    } formats[] = {{"zlib", ECmnIOCompressorFormat::Zlib},
                   {"gzip", ECmnIOCompressorFormat::Gzip},
                   {"raw", ECmnIOCompressorFormat::RawDeflate}};
    for (const auto &format : formats) {
        QTest::addRow("%s empty", format.name) << format.format << 65500u << QByteArray();
        QTest::addRow("%s one byte", format.name) << format.format << 65500u << QByteArray("x");
        QTest::addRow("%s records beyond buffer", format.name) << format.format << 65500u << RecordText(400000, 1);
        QTest::addRow("%s random beyond buffer", format.name)
            << format.format << 65500u << CmnTestRandomBytes(150000, 2);
        QTest::addRow("%s tiny buffer", format.name) << format.format << 7u << RecordText(20000, 3);
    }
}

void TestCmnIOCompressor::roundTrip()
{
    QFETCH(ECmnIOCompressorFormat, format);
    QFETCH(quint32, bufferSize);
    QFETCH(QByteArray, data);

    QBuffer buffer;
    {
        // The second argument is the compression level, as the bad-level case in reportsOpenErrors
        // shows; the third is the buffer size from the row. The buffer is not opened here, so the
        // wrapper opens it.
        CCmnIOCompressor writer(&buffer, 6, bufferSize);
        writer.SetStreamFormat(format);
        QVERIFY(writer.open(QIODevice::WriteOnly));
        // Written in uneven pieces so that blocks straddle the buffer's edge.
        for (qsizetype at = 0; at < data.size(); at += 12345)
            QCOMPARE(writer.write(data.mid(at, 12345)), qMin<qint64>(12345, data.size() - at));
        QVERIFY2(writer.Finish(), qPrintable(writer.errorString()));
        // The bytes are captured after Finish so the check below can show that close appends
        // nothing more.
        const QByteArray finished = buffer.data();
        writer.close();
        QCOMPARE(buffer.data(), finished);
    }

    // The writer closed the buffer it opened, so the reader opens it again from the start.
    CCmnIOCompressor reader(&buffer, 6, bufferSize);
    reader.SetStreamFormat(format);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    const CCmnTestReadResult result = CmnTestReadToEnd(reader);
    // A last result of 0 means reading ended normally rather than with -1.
    QCOMPARE(result.lastResult, 0);
    QCOMPARE(result.data, data);
    // Empty input leaves the buffer empty (see leavesDeviceEmptyWithoutData), so no stream is ever
    // started.
    QCOMPARE(reader.State(), data.isEmpty() ? ECmnIOCompressorState::ReadNotStarted
                                            : ECmnIOCompressorState::ReadFinished);
}

void TestCmnIOCompressor::writesFormatHeader_data()
{
    QTest::addColumn<ECmnIOCompressorFormat>("format");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("zlib level 6") << ECmnIOCompressorFormat::Zlib << QByteArray::fromHex("789c");
    QTest::newRow("gzip") << ECmnIOCompressorFormat::Gzip << QByteArray::fromHex("1f8b08");
}

void TestCmnIOCompressor::writesFormatHeader()
{
    QFETCH(ECmnIOCompressorFormat, format);
    QFETCH(QByteArray, header);
    // Only the first bytes are compared, which differ by format; raw deflate has no header to
    // check.
    QCOMPARE(CmnTestCompress("pedigree", format).left(header.size()), header);
}

void TestCmnIOCompressor::carriesDataStream()
{
    const QString name = QStringLiteral("Zürich Aster of Glenmoor");
    // At 70000 bytes the photo alone is larger than the 65500-byte buffer.
    const QByteArray photo = CmnTestRandomBytes(70000, 4);
    QBuffer buffer;
    {
        CCmnIOCompressor device(&buffer, 6, 65500);
        QVERIFY(device.open(QIODevice::WriteOnly));
        QDataStream out(&device);
        // Both ends are prepared by the same call, so whatever stream settings it makes match on
        // read.
        CmnPrepareDataStream(out);
        out << name << qint32(-7) << photo << 2.5;
        QCOMPARE(out.status(), QDataStream::Ok);
        // Finish runs before the writer is destroyed at the end of the scope.
        QVERIFY(device.Finish());
    }

    CCmnIOCompressor device(&buffer, 6, 65500);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QDataStream in(&device);
    CmnPrepareDataStream(in);
    QString readName;
    qint32 number = 0;
    QByteArray readPhoto;
    double value = 0;
    in >> readName >> number >> readPhoto >> value;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(readName, name);
    QCOMPARE(number, -7);
    QCOMPARE(readPhoto, photo);
    QCOMPARE(value, 2.5);
    // Nothing may follow the last value read.
    QVERIFY(in.atEnd());
}

void TestCmnIOCompressor::leavesBytesAfterStreamToDevice_data()
{
    QTest::addColumn<ECmnIOCompressorFormat>("format");
    QTest::addColumn<QByteArray>("tail");
    const QByteArray longTail = CmnTestRandomBytes(3000, 5);
    QTest::newRow("zlib") << ECmnIOCompressorFormat::Zlib << QByteArray("TAIL");
    QTest::newRow("gzip") << ECmnIOCompressorFormat::Gzip << QByteArray("TAIL");
    QTest::newRow("raw") << ECmnIOCompressorFormat::RawDeflate << QByteArray("TAIL");
    QTest::newRow("zlib tail longer than buffer") << ECmnIOCompressorFormat::Zlib << longTail;
}

void TestCmnIOCompressor::leavesBytesAfterStreamToDevice()
{
    QFETCH(ECmnIOCompressorFormat, format);
    QFETCH(QByteArray, tail);
    const QByteArray data = RecordText(50000, 6);
    // The tail follows the end of the compressed stream directly in the same buffer.
    QByteArray bytes = CmnTestCompress(data, format) + tail;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));

    // With a 1000-byte buffer the wrapper reads ahead in small steps. The 3000-byte tail row is
    // longer than that buffer.
    CCmnIOCompressor device(&buffer, 6, 1000);
    device.SetStreamFormat(format);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(CmnTestReadToEnd(device).data, data);
    // The wrapper must leave the underlying position just after the stream's end, so the bytes
    // that remain are exactly the tail.
    QCOMPARE(buffer.readAll(), tail);
}

void TestCmnIOCompressor::readsNothingAfterEnd()
{
    const QByteArray data = RecordText(100000, 7);
    QByteArray bytes = CmnTestCompress(data, ECmnIOCompressorFormat::Zlib);
    QBuffer buffer(&bytes);
    CCmnIOCompressor device(&buffer, 6, 65500);
    QVERIFY(device.open(QIODevice::ReadOnly));
    // bytesAvailable reports 1 while data may remain, not a real count, even before anything has
    // been read.
    QCOMPARE(device.bytesAvailable(), 1);
    QCOMPARE(device.read(10), data.left(10));
    QCOMPARE(device.bytesAvailable(), 1);

    QCOMPARE(CmnTestReadToEnd(device).data, data.mid(10));
    QCOMPARE(device.State(), ECmnIOCompressorState::ReadFinished);
    char byte = 0;
    for (int i = 0; i < 3; ++i) {
        // Once the end has been reached, reads keep returning 0 and availability stays 0, with no
        // error.
        QCOMPARE(device.read(&byte, 1), 0);
        QCOMPARE(device.bytesAvailable(), 0);
    }
    QVERIFY(device.atEnd());
    // "Unknown error" is QIODevice's text when no error has been set.
    QCOMPARE(device.errorString(), QStringLiteral("Unknown error"));
}

void TestCmnIOCompressor::bytesAvailableSeesLargeDevice()
{
    // 2^32 bytes cut to 32 bits would read as none left.
    CHugeBuffer buffer;
    CCmnIOCompressor device(&buffer, 6, 65500);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(device.bytesAvailable(), 1);
}

void TestCmnIOCompressor::corruptInputFailsForGood_data()
{
    QTest::addColumn<ECmnIOCompressorFormat>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // The 200000 bytes of input give a stream long enough to have a distinct middle to corrupt.
    const QByteArray data = RecordText(200000, 8);
    const QByteArray zlib = CmnTestCompress(data, ECmnIOCompressorFormat::Zlib);
    const QByteArray gzip = CmnTestCompress(data, ECmnIOCompressorFormat::Gzip);
    const QString dataError = QStringLiteral("Internal zlib error when decompressing: data error");

    QByteArray badHeader = zlib;
    badHeader[0] = 0x79;
    QByteArray badBody = zlib;
    // Sixteen bytes from the middle of the compressed body are inverted.
    for (qsizetype at = badBody.size() / 2; at < badBody.size() / 2 + 16; ++at)
        badBody[at] = char(~badBody[at]);
    QByteArray badChecksum = zlib;
    // Flipping one bit in the last byte damages the trailing checksum of the zlib stream.
    badChecksum[badChecksum.size() - 1] = char(badChecksum.back() ^ 1);
    QByteArray badCrc = gzip;
    // The gzip trailer is a CRC-32 followed by a length, four bytes each, so counting six bytes
    // back from the end lands inside the CRC.
    badCrc[badCrc.size() - 6] = char(badCrc[badCrc.size() - 6] ^ 1);

    // All six kinds of damage must give the same data-error message.
    QTest::newRow("zlib bad header") << ECmnIOCompressorFormat::Zlib << badHeader << dataError;
    QTest::newRow("zlib bad body") << ECmnIOCompressorFormat::Zlib << badBody << dataError;
    QTest::newRow("zlib bad checksum") << ECmnIOCompressorFormat::Zlib << badChecksum << dataError;
    QTest::newRow("gzip bad crc") << ECmnIOCompressorFormat::Gzip << badCrc << dataError;
    QTest::newRow("gzip read as zlib") << ECmnIOCompressorFormat::Zlib << gzip << dataError;
    QTest::newRow("text") << ECmnIOCompressorFormat::Zlib << QByteArray("not compressed at all") << dataError;
}

void TestCmnIOCompressor::corruptInputFailsForGood()
{
    QFETCH(ECmnIOCompressorFormat, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    QBuffer buffer;
    buffer.setData(bytes);
    CCmnIOCompressor device(&buffer, 6, 65500);
    device.SetStreamFormat(format);
    QVERIFY(device.open(QIODevice::ReadOnly));
    // The read that hits the damage returns -1, unlike a cut-off stream, which ends with 0.
    QCOMPARE(CmnTestReadToEnd(device).lastResult, -1);
    QCOMPARE(device.errorString(), error);
    QCOMPARE(device.State(), ECmnIOCompressorState::Failed);
    char block[100];
    // The failure sticks: every later read fails at once and nothing is reported as available.
    QCOMPARE(device.read(block, sizeof block), -1);
    QCOMPARE(device.read(block, sizeof block), -1);
    QCOMPARE(device.bytesAvailable(), 0);

    // A new open starts afresh.
    device.close();
    // The buffer is closed at this point, so its data can be swapped before the wrapper reopens
    // it.
    buffer.setData(CmnTestCompress("fresh", format));
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(CmnTestReadToEnd(device).data, QByteArray("fresh"));
}

void TestCmnIOCompressor::truncatedInputEndsQuietly_data()
{
    QTest::addColumn<ECmnIOCompressorFormat>("format");
    // The trailer size is the count of checksum and length bytes at the end: none for raw deflate.
    QTest::addColumn<int>("trailerSize");
    QTest::newRow("zlib") << ECmnIOCompressorFormat::Zlib << 4;
    QTest::newRow("gzip") << ECmnIOCompressorFormat::Gzip << 8;
    QTest::newRow("raw") << ECmnIOCompressorFormat::RawDeflate << 0;
}

void TestCmnIOCompressor::truncatedInputEndsQuietly()
{
    QFETCH(ECmnIOCompressorFormat, format);
    QFETCH(int, trailerSize);
    // The random part keeps the compressed form above 1000 bytes, so there are many cuts to try.
    const QByteArray data = RecordText(30000, 9) + CmnTestRandomBytes(3000, 10);
    const QByteArray whole = CmnTestCompress(data, format);
    QVERIFY(whole.size() > 1000);

    // Every prefix length is tried, from empty to one byte short of the whole stream.
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        QBuffer buffer;
        buffer.setData(whole.left(cut));
        // A 512-byte buffer means most cuts fall in the middle of a refill.
        CCmnIOCompressor device(&buffer, 6, 512);
        device.SetStreamFormat(format);
        QVERIFY(device.open(QIODevice::ReadOnly));
        const CCmnTestReadResult result = CmnTestReadToEnd(device);
        // A cut-off stream must end quietly, returning only a prefix of the input and no error.
        QCOMPARE(result.lastResult, 0);
        QVERIFY2(data.startsWith(result.data), qPrintable(QString::number(cut)));
        QCOMPARE(device.errorString(), QStringLiteral("Unknown error"));
        // Everything before the trailer arrives, even from the read that hits the cut.
        if (trailerSize > 0 && cut == whole.size() - trailerSize)
            QCOMPARE(result.data, data);
    }
}

// Read-write and Text-only modes are refused outright. A mode that conflicts with how the
// underlying device is already open is refused with the second warning.
void TestCmnIOCompressor::refusesUnsuitableModes_data()
{
    QTest::addColumn<QIODevice::OpenMode>("underlyingMode");
    QTest::addColumn<QIODevice::OpenMode>("mode");
    QTest::addColumn<QString>("warning");
    QTest::newRow("read-write") << QIODevice::OpenMode(QIODevice::NotOpen)
                                << QIODevice::OpenMode(QIODevice::ReadWrite) << kModesWarning;
    QTest::newRow("neither") << QIODevice::OpenMode(QIODevice::NotOpen) << QIODevice::OpenMode(QIODevice::Text)
                             << kModesWarning;
    QTest::newRow("write on read-only device") << QIODevice::OpenMode(QIODevice::ReadOnly)
                                               << QIODevice::OpenMode(QIODevice::WriteOnly) << kUnderlyingWarning;
    QTest::newRow("read on write-only device") << QIODevice::OpenMode(QIODevice::WriteOnly)
                                               << QIODevice::OpenMode(QIODevice::ReadOnly) << kUnderlyingWarning;
}

void TestCmnIOCompressor::refusesUnsuitableModes()
{
    QFETCH(QIODevice::OpenMode, underlyingMode);
    QFETCH(QIODevice::OpenMode, mode);
    QFETCH(QString, warning);

    QBuffer buffer;
    if (underlyingMode != QIODevice::NotOpen)
        QVERIFY(buffer.open(underlyingMode));
    CCmnIOCompressor device(&buffer, 6, 65500);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QVERIFY(!device.open(mode));
    QVERIFY(!device.isOpen());
    // A refused open must leave the underlying device's read and write bits as they were; "not
    // open" stays not open.
    QCOMPARE(buffer.openMode() & QIODevice::ReadWrite, underlyingMode);
    QCOMPARE(device.State(), ECmnIOCompressorState::Closed);
}

void TestCmnIOCompressor::refusesSecondOpen()
{
    QBuffer buffer;
    CCmnIOCompressor device(&buffer, 6, 65500);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QTest::ignoreMessage(QtWarningMsg, "CCmnIOCompressor::open: device already open");
    // A second open is refused while the first is in effect, and the read-only mode is kept.
    QVERIFY(!device.open(QIODevice::WriteOnly));
    QCOMPARE(device.openMode(), QIODevice::ReadOnly);
}

void TestCmnIOCompressor::reportsOpenErrors_data()
{
    QTest::addColumn<bool>("missingFile");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("error");
    // The text after the colon comes from QFile's own error for the missing file.
    QTest::newRow("missing file") << true << 6 << "Error opening underlying device: No such file or directory";
    // Level 42 is out of range, so setting up the compressor fails and the open is refused.
    QTest::newRow("bad level") << false << 42 << "Internal zlib error: stream error";
}

void TestCmnIOCompressor::reportsOpenErrors()
{
    QFETCH(bool, missingFile);
    QFETCH(int, level);
    QFETCH(QString, error);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("missing.orv")));
    QBuffer buffer;
    // The cast gives both operands of the conditional one pointer type, since a QFile pointer and
    // a QBuffer pointer do not convert to each other.
    CCmnIOCompressor device(missingFile ? static_cast<QIODevice *>(&file) : &buffer, level, 65500);
    QVERIFY(!device.open(missingFile ? QIODevice::ReadOnly : QIODevice::WriteOnly));
    QVERIFY(!device.isOpen());
    QCOMPARE(device.errorString(), error);
}

// The wrapper opens the underlying device if it is not open yet, and on close shuts it only in
// that case.
void TestCmnIOCompressor::closesOnlyDeviceItOpened_data()
{
    QTest::addColumn<bool>("openFirst");
    QTest::addColumn<QIODevice::OpenMode>("mode");
    QTest::newRow("opens and closes for writing") << false << QIODevice::OpenMode(QIODevice::WriteOnly);
    QTest::newRow("opens and closes for reading") << false << QIODevice::OpenMode(QIODevice::ReadOnly);
    QTest::newRow("leaves caller's device open") << true << QIODevice::OpenMode(QIODevice::WriteOnly);
}

void TestCmnIOCompressor::closesOnlyDeviceItOpened()
{
    QFETCH(bool, openFirst);
    QFETCH(QIODevice::OpenMode, mode);

    QBuffer buffer;
    if (openFirst)
        QVERIFY(buffer.open(mode));
    CCmnIOCompressor device(&buffer, 6, 65500);
    QVERIFY(device.open(mode));
    // Only the read and write bits are compared, so any other mode flags do not matter.
    QCOMPARE(buffer.openMode() & QIODevice::ReadWrite, mode);
    device.close();
    QCOMPARE(buffer.isOpen(), openFirst);
}

void TestCmnIOCompressor::leavesDeviceEmptyWithoutData_data()
{
    QTest::addColumn<bool>("writeZeroBytes");
    QTest::newRow("no write") << false;
    QTest::newRow("zero-byte write") << true;
}

// Without data, Finish writes nothing at all, not even a header.
void TestCmnIOCompressor::leavesDeviceEmptyWithoutData()
{
    QFETCH(bool, writeZeroBytes);

    QBuffer buffer;
    CCmnIOCompressor device(&buffer, 6, 65500);
    QVERIFY(device.open(QIODevice::WriteOnly));
    if (writeZeroBytes)
        QCOMPARE(device.write("", 0), 0);
    QVERIFY(device.Finish());
    device.close();
    QCOMPARE(buffer.size(), 0);

    // Reading the empty buffer reports nothing available and ends cleanly with no error, unlike
    // corrupt input.
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(device.bytesAvailable(), 0);
    const CCmnTestReadResult result = CmnTestReadToEnd(device);
    QCOMPARE(result.lastResult, 0);
    QCOMPARE(device.errorString(), QStringLiteral("Unknown error"));
}

void TestCmnIOCompressor::reportsWriteFailure_data()
{
    // Each row gives whether the target stalls instead of failing, how many bytes it takes before
    // that, the data to write, whether the write itself fails, whether Finish is called, and the
    // expected error.
    QTest::addColumn<bool>("stall");
    QTest::addColumn<qint64>("failAfter");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<bool>("callFinish");
    QTest::addColumn<QString>("error");

    const QString failed = QStringLiteral("Error writing to underlying device: FAILDEVICE");
    const QString stalled = QStringLiteral("Error writing to underlying device: the device accepted no data");
    const QByteArray large = CmnTestRandomBytes(100000, 11);
    // Two bytes take the zlib header that the first write sends; the rest waits for the end.
    const QByteArray small("Aster of Glenmoor");
    // 100000 random bytes through a 4096-byte buffer produce well over 5000 bytes during the
    // write, so the write itself hits the failure.
    QTest::newRow("fails in write") << false << qint64(5000) << large << true << false << failed;
    QTest::newRow("stalls in write") << true << qint64(5000) << large << true << false << stalled;
    QTest::newRow("fails in Finish") << false << qint64(2) << small << false << true << failed;
    QTest::newRow("stalls in Finish") << true << qint64(2) << small << false << true << stalled;
    // Without Finish, close must flush the rest and meet the failure itself.
    QTest::newRow("fails in close") << false << qint64(2) << small << false << false << failed;
    QTest::newRow("stalls in close") << true << qint64(2) << small << false << false << stalled;
}

void TestCmnIOCompressor::reportsWriteFailure()
{
    QFETCH(bool, stall);
    QFETCH(qint64, failAfter);
    QFETCH(QByteArray, data);
    QFETCH(bool, writeFails);
    QFETCH(bool, callFinish);
    QFETCH(QString, error);

    CFailDevice target(failAfter);
    target.SetStallInsteadOfFail(stall);
    CCmnIOCompressor device(&target, 6, 4096);
    QVERIFY(device.open(QIODevice::WriteOnly));
    // A failed write returns -1; otherwise it reports every byte as taken.
    QCOMPARE(device.write(data), writeFails ? -1 : data.size());
    if (writeFails) {
        QCOMPARE(device.State(), ECmnIOCompressorState::Failed);
        // Once failed, the wrapper refuses further writes.
        QCOMPARE(device.write(data), -1);
    }
    if (callFinish || writeFails)
        QVERIFY(!device.Finish());
    device.close();
    // Closing does not clear the failed state or its message.
    QCOMPARE(device.State(), ECmnIOCompressorState::Failed);
    QCOMPARE(device.errorString(), error);
    // Exactly the bytes accepted before the failure reached the target.
    QCOMPARE(target.size(), failAfter);
}

QTEST_GUILESS_MAIN(TestCmnIOCompressor)
#include "tst_cmniocompressor.moc"
