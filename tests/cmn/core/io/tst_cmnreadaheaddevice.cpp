/*
 * Checks a read-ahead device that reads its source in pieces on a worker and hands the bytes out
 * in order. The source is an opened read-only device: a buffer, a device that fails at a chosen
 * offset, or an inflating compressor. The constructor takes the source, the piece size, how many
 * pieces are queued ahead and the size of each source read. Each test reads to the end through
 * CmnTestReadToEnd, by plain reads or by peeks, and compares the data and the last result with the
 * source's bytes or with the same reader run on the source alone. Other tests cover a worker
 * blocked on a full queue, the file position after a compressed stream, and the opens that are
 * refused.
 */
#include "cmniocompressor.h"
#include "cmnreadaheaddevice.h"
#include "compressortesting.h"
#include "faildevice.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Compressible, yet without long repeats: inflating it takes many calls.
QByteArray Lines(qsizetype size)
{
    // A fixed seed gives the same text on every run, so the damaged offsets and the expected
    // outputs repeat.
    QRandomGenerator random(5);
    QByteArray text;
    while (text.size() < size)
        text += "Bella of Glenmoor;born " + QByteArray::number(1990 + random.bounded(35)) + ";id "
                + QByteArray::number(random.bounded(100000)) + '\n';
    // The last line is cut, so the text is exactly size bytes.
    text.truncate(size);
    return text;
}

} // namespace

class TestCmnReadAheadDevice : public QObject
{
    Q_OBJECT
private slots:
    void givesTheSourceInOrder_data();
    void givesTheSourceInOrder();
    void sourceFailureComesAfterTheBytesBeforeIt_data();
    void sourceFailureComesAfterTheBytesBeforeIt();
    void damagedStreamStopsWhereItDoesWithoutTheWorker_data();
    void damagedStreamStopsWhereItDoesWithoutTheWorker();
    void stopsAWorkerWaitingOnAFullQueue_data();
    void stopsAWorkerWaitingOnAFullQueue();
    void bytesAfterTheStreamStayInTheFile();
    void refusesWritingAndAnUnopenedSource();
};

void TestCmnReadAheadDevice::givesTheSourceInOrder_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("pieceSize");
    QTest::addColumn<qint64>("sourceReadSize");
    QTest::addColumn<qint64>("request");
    QTest::addColumn<bool>("peek");
    // An empty source must end at once with a last result of 0.
    QTest::newRow("empty") << qint64(0) << qint64(1000) << qint64(100) << qint64(64) << false;
    QTest::newRow("less than a piece") << qint64(999) << qint64(1000) << qint64(100) << qint64(64) << false;
    QTest::newRow("exactly two pieces") << qint64(2000) << qint64(1000) << qint64(100) << qint64(1000) << false;
    QTest::newRow("small requests") << qint64(25001) << qint64(1000) << qint64(100) << qint64(7) << false;
    QTest::newRow("requests over pieces") << qint64(25001) << qint64(1000) << qint64(100) << qint64(3007) << false;
    // 1050 is not a multiple of the 100-byte source read, so a piece ends in the middle of a
    // source call.
    QTest::newRow("piece not whole calls") << qint64(25001) << qint64(1050) << qint64(100) << qint64(512) << false;
    QTest::newRow("peek small") << qint64(25001) << qint64(1000) << qint64(100) << qint64(300) << true;
    QTest::newRow("peek over pieces") << qint64(200001) << qint64(1000) << qint64(100) << qint64(65536) << true;
    QTest::newRow("default sizes") << qint64(1000001) << CCmnReadAheadDevice::kDefaultPieceSize
                                   << CCmnReadAheadDevice::kDefaultSourceReadSize << qint64(65536) << true;
}

void TestCmnReadAheadDevice::givesTheSourceInOrder()
{
    QFETCH(qint64, size);
    QFETCH(qint64, pieceSize);
    QFETCH(qint64, sourceReadSize);
    QFETCH(qint64, request);
    QFETCH(bool, peek);
    const QByteArray bytes = CmnTestRandomBytes(size, 1);
    QBuffer source;
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    // The source is opened first, because open refuses a source that is not open.
    CCmnReadAheadDevice device(&source, pieceSize, 2, sourceReadSize);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const CCmnTestReadResult result = CmnTestReadToEnd(device, request, peek);
    // A last result of 0 marks the end, reached with no error.
    QCOMPARE(result.lastResult, 0);
    QCOMPARE(result.data.size(), bytes.size());
    QCOMPARE(result.data, bytes);
    // Once the end is reached, nothing is left waiting in the device.
    QCOMPARE(device.bytesAvailable(), 0);
    QVERIFY(device.atEnd());
}

void TestCmnReadAheadDevice::sourceFailureComesAfterTheBytesBeforeIt_data()
{
    QTest::addColumn<qint64>("failsAt");
    QTest::addColumn<qint64>("request");
    // With 1000-byte pieces and 100-byte source reads, 150 falls inside the second source read,
    // 2000 ends the second piece, and 5555 lies inside a 4000-byte request.
    QTest::newRow("at once") << qint64(0) << qint64(100);
    QTest::newRow("inside a call") << qint64(150) << qint64(100);
    QTest::newRow("at a piece's end") << qint64(2000) << qint64(100);
    QTest::newRow("inside the request") << qint64(5555) << qint64(4000);
}

void TestCmnReadAheadDevice::sourceFailureComesAfterTheBytesBeforeIt()
{
    QFETCH(qint64, failsAt);
    QFETCH(qint64, request);
    const QByteArray bytes = CmnTestRandomBytes(10000, 2);
    CFailDevice source(0);
    source.setData(bytes);
    // Reads of the source fail once they reach this offset.
    source.SetReadFailsAt(failsAt);
    source.open(QIODevice::ReadOnly);
    CCmnReadAheadDevice device(&source, 1000, 2, 100);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const CCmnTestReadResult result = CmnTestReadToEnd(device, request);
    // Exactly the bytes before the failing offset arrive, and then -1.
    QCOMPARE(result.data, bytes.left(failsAt));
    QCOMPARE(result.lastResult, -1);
    // The source's error text is passed on unchanged.
    QCOMPARE(device.errorString(), QStringLiteral("FAILDEVICE"));
    // The failure stays: nothing after it is ever given.
    char byte = 0;
    QCOMPARE(device.read(&byte, 1), -1);
}

// An inflater drops what one call inflated before it met the damage, so where
// a damaged stream stops depends on the calls' sizes: read ahead, it must stop
// where the same reader stopped on the inflating device itself.
void TestCmnReadAheadDevice::damagedStreamStopsWhereItDoesWithoutTheWorker_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("request");
    QTest::addColumn<bool>("peek");
    const QByteArray good = CmnTestCompress(Lines(400000));
    // The damage goes near the start, at a third, at the middle and 30 bytes before the end, and
    // each position is read once with 4-byte reads and once with 64 KiB peeks.
    for (const qsizetype at : {qsizetype(40), good.size() / 3, good.size() / 2, good.size() - 30}) {
        QByteArray damaged = good;
        // XOR with 0x55 changes several bits of this one byte.
        damaged[at] = char(damaged.at(at) ^ 0x55);
        const QByteArray name = "byte " + QByteArray::number(at);
        QTest::newRow(name + ", small reads") << damaged << qint64(4) << false;
        QTest::newRow(name + ", peeks") << damaged << qint64(65536) << true;
    }
    // A stream cut at its middle ends early instead of carrying a damaged byte.
    QTest::newRow("cut") << good.left(good.size() / 2) << qint64(4) << false;
}

void TestCmnReadAheadDevice::damagedStreamStopsWhereItDoesWithoutTheWorker()
{
    QFETCH(QByteArray, file);
    QFETCH(qint64, request);
    QFETCH(bool, peek);
    CCmnTestReadResult expected;
    {
        QBuffer input(&file);
        input.open(QIODevice::ReadOnly);
        CCmnIOCompressor inflating(&input, 6, 65500);
        QVERIFY(inflating.open(QIODevice::ReadOnly));
        expected = CmnTestReadToEnd(inflating, request, peek);
    }
    QBuffer input(&file);
    input.open(QIODevice::ReadOnly);
    CCmnIOCompressor inflating(&input, 6, 65500);
    QVERIFY(inflating.open(QIODevice::ReadOnly));
    // Default piece size, queue and source read size.
    CCmnReadAheadDevice device(&inflating);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const CCmnTestReadResult result = CmnTestReadToEnd(device, request, peek);
    QCOMPARE(result.data.size(), expected.data.size());
    QCOMPARE(result.data, expected.data);
    // The final result must match too, whether it is a failure or the end.
    QCOMPARE(result.lastResult, expected.lastResult);
}

void TestCmnReadAheadDevice::stopsAWorkerWaitingOnAFullQueue_data()
{
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("closed") << true;
    QTest::newRow("destroyed open") << false;
}

void TestCmnReadAheadDevice::stopsAWorkerWaitingOnAFullQueue()
{
    QFETCH(bool, closeFirst);
    constexpr qint64 kPiece = 1000;
    QBuffer source;
    source.setData(CmnTestRandomBytes(100 * kPiece, 3));
    source.open(QIODevice::ReadOnly);
    {
        // Unbuffered, so that the reader holds exactly what it asked for.
        CCmnReadAheadDevice device(&source, kPiece, 2, 100);
        QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        char bytes[10];
        QCOMPARE(device.read(bytes, sizeof bytes), qint64(sizeof bytes));
        // The rest of the piece being read, two queued, and one for more to come:
        // the worker waits for room and reads no further.
        QTRY_COMPARE(device.bytesAvailable(), kPiece - qint64(sizeof bytes) + 2 * kPiece + 1);
        if (closeFirst) {
            device.close();
            // Closing drops whatever the worker had queued.
            QCOMPARE(device.bytesAvailable(), 0);
        }
    }
    // Once the device is gone, the source stands at 3000: three pieces were read and no fourth.
    // This holds whether the worker was stopped by close or by destroying the open device.
    QCOMPARE(source.pos(), 3 * kPiece);
}

void TestCmnReadAheadDevice::bytesAfterTheStreamStayInTheFile()
{
    const QByteArray inner = Lines(300000);
    const QByteArray stream = CmnTestCompress(inner);
    QBuffer file;
    // The sixteen bytes after the compressed stream belong to the file, not to the stream.
    file.setData(stream + "after the stream");
    file.open(QIODevice::ReadOnly);
    CCmnIOCompressor inflating(&file, 6, 65500);
    QVERIFY(inflating.open(QIODevice::ReadOnly));
    CCmnReadAheadDevice device(&inflating);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(CmnTestReadToEnd(device, 4096).data, inner);
    device.close();
    // After close the file stands just past the stream, so the trailing text is still there to
    // read.
    QCOMPARE(file.pos(), stream.size());
    QCOMPARE(file.readAll(), QByteArray("after the stream"));
}

void TestCmnReadAheadDevice::refusesWritingAndAnUnopenedSource()
{
    QBuffer source;
    CCmnReadAheadDevice device(&source);
    // A source that is not open makes open fail and leaves an error text.
    QVERIFY(!device.open(QIODevice::ReadOnly));
    QVERIFY(!device.errorString().isEmpty());
    source.open(QIODevice::ReadOnly);
    // The warning must be printed exactly as written, or the test fails.
    QTest::ignoreMessage(QtWarningMsg, "CCmnReadAheadDevice::open: only the ReadOnly mode is supported");
    QVERIFY(!device.open(QIODevice::ReadWrite));
    // A refused ReadWrite open still leaves the device able to open ReadOnly.
    QVERIFY(device.open(QIODevice::ReadOnly));
}

QTEST_GUILESS_MAIN(TestCmnReadAheadDevice)
#include "tst_cmnreadaheaddevice.moc"
