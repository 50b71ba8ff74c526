/*
 * Tests CCmnTextWriter by writing lines into an in-memory QBuffer and comparing the exact bytes,
 * or the first error text, with expected values. Each encoding is given as a "codec,line end,mark"
 * string that is turned into a CCmnTextEncoding, and the writer is used in the order Open,
 * WriteLine for each line, then Close. Other cases read the output back with CCmnTextReader and
 * feed the writer a device that refuses bytes. Two more check that Close closes the device and
 * that appending to text that already has a mark adds no second one.
 */
#include "cmntextencoding.h"
#include "cmntextreader.h"
#include "cmntextwriter.h"
#include "faildevice.h"

#include <QBuffer>
#include <QTest>

namespace {

// Turns a spec string into an encoding. The assertion fires only in debug builds, and Q_UNUSED
// keeps release builds from warning about the unused result. The "unknown codec" row also passes
// through here, so in a debug build FromText has to accept the unknown name and leave the
// complaint to Open.
CCmnTextEncoding Encoding(const QString &text)
{
    CCmnTextEncoding encoding;
    const bool ok = encoding.FromText(text);
    Q_ASSERT(ok);
    Q_UNUSED(ok);
    return encoding;
}

// The writer's bytes for the lines, or the first error text prefixed with "!".
QByteArray Write(const QString &encoding, const QStringList &lines)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CCmnTextWriter writer;
    QString error = writer.Open(Encoding(encoding), &buffer);
    // After the first error, no further line is written and Close is skipped, so the text returned
    // is the first failure. An Open that fails on "no-such-codec" gives "!unknown/invalid codec
    // 'no-such-codec'" and leaves the buffer empty.
    for (const QString &line : lines) {
        if (error.isEmpty())
            error = writer.WriteLine(line);
    }
    if (error.isEmpty())
        error = writer.Close();
    if (!error.isEmpty())
        return "!" + error.toUtf8();
    return buffer.data();
}

} // namespace

class TestCmnTextWriter : public QObject
{
    Q_OBJECT
private slots:
    void writesBytes_data();
    void writesBytes();
    void readsBackWhatItWrote_data();
    void readsBackWhatItWrote();
    void reportsFailingDevice_data();
    void reportsFailingDevice();
    void closeClosesTheDevice();
    void appendingWritesNoSecondMark();
};

void TestCmnTextWriter::writesBytes_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    // A 1 in the third field asks for a mark, but the LOCALE and Latin-1 rows get none. Both
    // LOCALE and system as the line end give LF.
    QTest::newRow("LOCALE has no mark, writes LF") << "LOCALE,LOCALE,1" << QStringList{u"\u00e9"_qs}
                                                   << QByteArray::fromHex("c3a90a");
    QTest::newRow("SYSTEM writes LF") << "UTF-8,system,0" << QStringList{"a"} << QByteArray("a\n");
    QTest::newRow("UTF-16 writes one mark")
        << "UTF-16,CRLF,1" << QStringList{"x", "y"} << QByteArray::fromHex("fffe78000d000a0079000d000a00");
    QTest::newRow("UTF-16BE with CR") << "UTF-16BE,CR,1" << QStringList{"a"} << QByteArray::fromHex("feff0061000d");
    QTest::newRow("UTF-8 with mark") << "UTF-8,LF,1" << QStringList{"a", "b"} << QByteArray("\xEF\xBB\xBF" "a\nb\n");
    QTest::newRow("UTF-8 without mark") << "UTF-8,LF,0" << QStringList{"a"} << QByteArray("a\n");
    QTest::newRow("UTF-32LE") << "UTF-32LE,LF,1" << QStringList{"a"}
                              << QByteArray::fromHex("fffe0000610000000a000000");
    QTest::newRow("Latin-1 has no mark") << "ISO-8859-1,LF,1" << QStringList{u"\u00e9"_qs} << QByteArray("\xE9\n");
    // Line breaks inside a line become the chosen line end. For example, "x\r\n\r\ny" under LF
    // gives "x\n\ny\n". A trailing LF adds an empty line, and a CR with no LF after it stays as it
    // is.
    QTest::newRow("LF inside a line") << "UTF-8,CRLF,0" << QStringList{"x\ny"} << QByteArray("x\r\ny\r\n");
    QTest::newRow("final LF adds an empty line") << "UTF-8,LF,0" << QStringList{"x\n"} << QByteArray("x\n\n");
    QTest::newRow("CR LF inside a line, CRLF") << "UTF-8,CRLF,0" << QStringList{"x\r\ny"} << QByteArray("x\r\ny\r\n");
    QTest::newRow("CR LF inside a line, LF") << "UTF-8,LF,0" << QStringList{"x\r\n\r\ny"} << QByteArray("x\n\ny\n");
    QTest::newRow("CR without LF stays") << "UTF-8,LF,0" << QStringList{"x\ry\r"} << QByteArray("x\ry\r\n");
    // With no lines at all, Open and Close still put out the mark.
    QTest::newRow("no lines, only the mark") << "UTF-16,LF,1" << QStringList() << QByteArray::fromHex("fffe");
    QTest::newRow("unknown codec") << "no-such-codec,LF,1" << QStringList{"a"}
                                   << QByteArray("!unknown/invalid codec 'no-such-codec'");
}

void TestCmnTextWriter::writesBytes()
{
    QFETCH(QString, encoding);
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Write(encoding, lines), bytes);
}

void TestCmnTextWriter::readsBackWhatItWrote_data()
{
    QTest::addColumn<QString>("encoding");

    // Each spec doubles as the row's name. LOCALE and SYSTEM line ends, CR alone and both UTF-16
    // byte orders must all read back unchanged.
    for (const char *encoding : {"LOCALE,LOCALE,1", "UTF-8,CRLF,1", "UTF-8,CR,0", "UTF-16,LF,1", "UTF-16LE,CRLF,0",
                                 "UTF-16BE,SYSTEM,1", "UTF-32BE,LF,1"})
        QTest::newRow(encoding) << QString::fromLatin1(encoding);
}

void TestCmnTextWriter::readsBackWhatItWrote()
{
    QFETCH(QString, encoding);
    // The empty line in the middle and the character beyond U+FFFF, which UTF-16 holds as a
    // surrogate pair, are the lines most easily lost on the way back.
    const QStringList lines{u"Bella of Gl\u00e9nmoor"_qs, "", u"\u20ac 12 \U0001D11E"_qs, "Rex"};
    const QByteArray bytes = Write(encoding, lines);
    // Write marks a failure with a leading "!", so the error text becomes the failure message.
    QVERIFY2(!bytes.startsWith('!'), bytes.constData());

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnTextReader reader;
    QCOMPARE(reader.Open(Encoding(encoding), &buffer), QString());
    QStringList read;
    // Reading stops when HasMoreText turns false. Matching exactly four lines means the final line
    // end must not come back as an extra empty line.
    while (reader.HasMoreText())
        read.append(reader.ReadLine());
    QCOMPARE(read, lines);
}

void TestCmnTextWriter::reportsFailingDevice_data()
{
    QTest::addColumn<qint64>("failAfter");
    QTest::addColumn<bool>("stall");
    QTest::addColumn<QString>("error");

    // The device's own reason is the error, also after a write it took only part
    // of, as a filling disk does; one that gives none is a write error.
    const QString full = QStringLiteral("No space left on device");
    // The UTF-8 mark is written ahead of the first "line", so the counts 0 and 1 fall inside the
    // mark and 5 falls inside the first line, as the row names say.
    QTest::newRow("mark refused") << qint64(0) << false << full;
    QTest::newRow("mark taken in part") << qint64(1) << false << full;
    QTest::newRow("line taken in part") << qint64(5) << false << full;
    QTest::newRow("device stalls") << qint64(5) << true << "write error";
}

void TestCmnTextWriter::reportsFailingDevice()
{
    QFETCH(qint64, failAfter);
    QFETCH(bool, stall);
    CFailDevice device(failAfter);
    device.SetStallInsteadOfFail(stall);
    device.SetWriteFailureText(QStringLiteral("No space left on device"));
    device.open(QIODevice::WriteOnly);
    CCmnTextWriter writer;
    QString error = writer.Open(Encoding(QStringLiteral("UTF-8,LF,1")), &device);
    // Writes at most three lines and stops at the first error. Close is never called, so the error
    // must come from Open or WriteLine; a device that never failed would leave the text empty and
    // fail the row.
    for (int i = 0; error.isEmpty() && i < 3; ++i)
        error = writer.WriteLine(QStringLiteral("line"));
    QTEST(error, "error");
}

void TestCmnTextWriter::closeClosesTheDevice()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CCmnTextWriter writer;
    // A default-constructed encoding is expected to write LF and no mark, as the expected "a\n"
    // shows.
    QCOMPARE(writer.Open(CCmnTextEncoding(), &buffer), QString());
    QCOMPARE(writer.WriteLine(QStringLiteral("a")), QString());
    QCOMPARE(writer.Close(), QString());
    // Close has to close the device as well as finish writing.
    QVERIFY(!buffer.isOpen());
    QCOMPARE(buffer.data(), QByteArray("a\n"));
}

void TestCmnTextWriter::appendingWritesNoSecondMark()
{
    QBuffer buffer;
    // The buffer already starts with a UTF-8 mark and one CRLF line. When the buffer is opened in
    // Append mode, the writer must add only "b\r\n" after that.
    buffer.setData("\xEF\xBB\xBF" "a\r\n");
    QVERIFY(buffer.open(QIODevice::WriteOnly | QIODevice::Append));
    CCmnTextWriter writer;
    QCOMPARE(writer.Open(Encoding(QStringLiteral("UTF-8,CRLF,1")), &buffer), QString());
    QCOMPARE(writer.WriteLine(QStringLiteral("b")), QString());
    QCOMPARE(writer.Close(), QString());
    QCOMPARE(buffer.data(), QByteArray("\xEF\xBB\xBF" "a\r\nb\r\n"));
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCmnTextWriter)
#include "tst_cmntextwriter.moc"
