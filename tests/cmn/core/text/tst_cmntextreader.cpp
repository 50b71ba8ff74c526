/*
 * Tests CCmnTextReader, which splits bytes from a QIODevice, or a string, into lines under an
 * encoding text of codec, line ending and a third field set in the rows that test a byte order
 * mark. The helpers parse that text, open the reader on an open device and collect ReadLine
 * results while HasMoreText holds. The cases cover ending modes, marks, codecs, characters and CR
 * LF pairs split across the reader's 10000-byte chunks, devices that return a few bytes per read
 * or fail partway, the OpenString source, the ReadLineView path, and the Windows-1252 reading of
 * bytes that are not UTF-8.
 */
#include "cmntextencoding.h"
#include "cmntextreader.h"
#include "cmnutf8scanner.h"
#include "faildevice.h"
#include "trickledevice.h"

#include <QBuffer>
#include <QTest>
#include <QTextCodec>

namespace {

// ReadLine is called only while HasMoreText holds, so the list ends exactly where the reader says
// the text ends.
QStringList ReadAll(CCmnTextReader &reader)
{
    QStringList lines;
    while (reader.HasMoreText())
        lines.append(reader.ReadLine());
    return lines;
}

QStringList ReadDevice(QIODevice &device, const QString &encodingText, QString *error = nullptr)
{
    CCmnTextEncoding encoding;
    // A bad encoding text returns a one-line list that no expected row matches, so the test fails
    // instead of passing as empty.
    if (!encoding.FromText(encodingText))
        return {QStringLiteral("bad encoding in test")};
    CCmnTextReader reader;
    // Open returns error text, which is empty on success; lines are still collected after a failed
    // Open, so a failure shows up as no lines.
    const QString openError = reader.Open(encoding, &device);
    if (error)
        *error = openError;
    return ReadAll(reader);
}

QStringList ReadBytes(const QByteArray &bytes, const QString &encodingText)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadDevice(buffer, encodingText);
}

QByteArray Utf16Le(const QString &text)
{
    // Copies the units in host byte order, so these bytes are UTF-16LE only on a little-endian
    // host.
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

} // namespace

class TestCmnTextReader : public QObject
{
    Q_OBJECT
private slots:
    void readsLines_data();
    void readsLines();
    void joinsAcrossChunks_data();
    void joinsAcrossChunks();
    void smallReadsGiveTheSameLines_data();
    void smallReadsGiveTheSameLines();
    void readsString_data();
    void readsString();
    void tellsWhetherALineHoldsABreak();
    void viewsGiveTheLinesReadLineGives();
    void everyCutAroundTheChunkEdge_data();
    void everyCutAroundTheChunkEdge();
    void deviceFailureIsAnError_data();
    void deviceFailureIsAnError();
    void bytesThatAreNoUtf8ReadAsWindows1252_data();
    void bytesThatAreNoUtf8ReadAsWindows1252();
    void unknownCodecGivesNoText();
    void keepsHugeLineAndLeavesDeviceOpen();
};

void TestCmnTextReader::readsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QStringList>("lines");

    // In CRLF mode only the pair ends a line; a lone CR or LF stays in the text.
    QTest::newRow("CRLF keeps a lone CR") << QByteArray("a\rb\r\nc") << "UTF-8,CRLF,0" << QStringList{"a\rb", "c"};
    QTest::newRow("CRLF keeps a final lone CR") << QByteArray("a\r\nb\r") << "UTF-8,CRLF,0" << QStringList{"a", "b\r"};
    QTest::newRow("CRLF keeps a lone LF") << QByteArray("a\nb") << "UTF-8,CRLF,0" << QStringList{"a\nb"};
    // In "a\r\r\nb" the first CR is lone and the second pairs with the LF, giving "a\r".
    QTest::newRow("CRLF after CR CR") << QByteArray("a\r\r\nb") << "UTF-8,CRLF,0" << QStringList{"a\r", "b"};
    QTest::newRow("LF keeps a CR") << QByteArray("a\r\nb") << "UTF-8,LF,0" << QStringList{"a\r", "b"};
    QTest::newRow("CR keeps an LF") << QByteArray("a\nb\rc") << "UTF-8,CR,0" << QStringList{"a\nb", "c"};
    QTest::newRow("LOCALE takes every ending")
        << QByteArray("a\r\nb\nc\rd") << "UTF-8,LOCALE,0" << QStringList{"a", "b", "c", "d"};
    // The CR ends "a", and the CR LF that follows ends one empty line, so a CR LF is taken as a
    // single ending; "\n\n" gives "b" and an empty line.
    QTest::newRow("SYSTEM CR then CR LF")
        << QByteArray("a\r\r\nb\n\nc") << "UTF-8,SYSTEM,0" << QStringList{"a", "", "b", "", "c"};
    // An ending at the very end adds no empty line after it.
    QTest::newRow("final ending adds no line") << QByteArray("a\nb\n") << "UTF-8,LF,0" << QStringList{"a", "b"};
    QTest::newRow("final CR LF with LOCALE") << QByteArray("a\r\n") << "UTF-8,LOCALE,0" << QStringList{"a"};
    QTest::newRow("no bytes") << QByteArray() << "UTF-8,LF,1" << QStringList();
    QTest::newRow("UTF-8 mark skipped") << QByteArray("\xEF\xBB\xBF" "a\nb") << "UTF-8,LF,1" << QStringList{"a", "b"};
    QTest::newRow("only a mark") << QByteArray("\xEF\xBB\xBF") << "UTF-8,LF,1" << QStringList();
    // Mark fffe, then 6100 0a00 e900: "a", LF, "é".
    QTest::newRow("UTF-16 mark skipped")
        << QByteArray::fromHex("fffe61000a00e900") << "UTF-16,LF,1" << QStringList{"a", u"\u00e9"_qs};
    QTest::newRow("UTF-16BE")
        << QByteArray::fromHex("feff0061000d000a0062") << "UTF-16BE,CRLF,1" << QStringList{"a", "b"};
    // A file deduced as UTF-16 by its NULs has no mark to skip.
    QTest::newRow("UTF-16LE without a mark")
        << QByteArray::fromHex("61000d000a00e900") << "UTF-16LE,CRLF,0" << QStringList{"a", u"\u00e9"_qs};
    QTest::newRow("UTF-16BE without a mark")
        << QByteArray::fromHex("0061000a00e9") << "UTF-16BE,LF,0" << QStringList{"a", u"\u00e9"_qs};
    // fffe0000 is the UTF-32LE mark, and each character takes four bytes.
    QTest::newRow("UTF-32LE") << QByteArray::fromHex("fffe0000610000000a00000062000000") << "UTF-32LE,LF,1"
                              << QStringList{"a", "b"};
    QTest::newRow("Latin-1") << QByteArray("\xE9t\xE9") << "ISO-8859-1,LF,0" << QStringList{u"\u00e9t\u00e9"_qs};
    // A byte that is no UTF-8 is read as the Windows-1252 character, never lost.
    QTest::newRow("invalid UTF-8 read in Windows-1252")
        << QByteArray("a\xFF" "b\n") << "UTF-8,LF,0" << QStringList{u"a\u00FFb"_qs};
    // A lone C3 at the end has no continuation byte, so it is read as the Windows-1252 character
    // Ã.
    QTest::newRow("character cut off by the end")
        << QByteArray("a\n\xC3") << "UTF-8,LF,0" << QStringList{"a", u"\u00C3"_qs};
    // The final odd byte 62 gives U+FFFD, not 'b'.
    QTest::newRow("odd UTF-16 byte count")
        << QByteArray::fromHex("fffe61000a0062") << "UTF-16,LF,1" << QStringList{"a", u"\ufffd"_qs};
}

void TestCmnTextReader::readsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QStringList, lines);
    QCOMPARE(ReadBytes(bytes, encoding), lines);
}

void TestCmnTextReader::joinsAcrossChunks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QStringList>("lines");

    // The reader takes 10000 bytes at a time.
    const QString as = QString(9999, QLatin1Char('a'));
    // 9999 'a' fill bytes 0 to 9998, so é's lead byte C3 is the last byte of the first chunk and
    // A9 the first byte of the next.
    QTest::newRow("UTF-8 two-byte character")
        << as.toUtf8() + "\xC3\xA9\nz" << "UTF-8,LF,0" << QStringList{as + u"\u00e9"_qs, "z"};
    // 3 mark bytes and 9996 'a' make 9999, so the euro sign's three bytes take offsets 9999 to
    // 10001.
    QTest::newRow("UTF-8 three-byte character after the mark")
        << "\xEF\xBB\xBF" + QString(9996, QLatin1Char('a')).toUtf8() + "\xE2\x82\xAC\nz" << "UTF-8,LF,1"
        << QStringList{QString(9996, QLatin1Char('a')) + u"\u20ac"_qs, "z"};
    // 2 mark bytes and 4998 units make 9998 bytes, so the high surrogate ends the first chunk and
    // the low one starts the next.
    const QString utf16Text = QString(4998, QLatin1Char('a')) + u"\U0001D11E\nz"_qs;
    QTest::newRow("UTF-16 surrogate pair")
        << QByteArray::fromHex("fffe") + Utf16Le(utf16Text) << "UTF-16,LF,1"
        << QStringList{QString(4998, QLatin1Char('a')) + u"\U0001D11E"_qs, "z"};
    // The CR is byte 9999 and the LF byte 10000, so the pair is split between chunks and must
    // still end one line.
    QTest::newRow("CR LF split, CRLF") << as.toUtf8() + "\r\nz" << "UTF-8,CRLF,0" << QStringList{as, "z"};
    // A CR at the chunk end followed by 'z' is lone and must not end a line in CRLF mode.
    QTest::newRow("lone CR split, CRLF") << as.toUtf8() + "\rz\r\n" << "UTF-8,CRLF,0" << QStringList{as + "\rz"};
    QTest::newRow("CR LF split, LOCALE") << as.toUtf8() + "\r\nz" << "UTF-8,LOCALE,0" << QStringList{as, "z"};
    // A split CR LF at the very end still gives just one line.
    QTest::newRow("CR LF split, LOCALE, at the end") << as.toUtf8() + "\r\n" << "UTF-8,LOCALE,0" << QStringList{as};
}

void TestCmnTextReader::joinsAcrossChunks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QStringList, lines);
    QCOMPARE(ReadBytes(bytes, encoding), lines);
}

void TestCmnTextReader::smallReadsGiveTheSameLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");

    const QString text = u"Bella \u00e9\u20ac\U0001D11E\r\nRex\r\n\r\nlast"_qs;
    QTest::newRow("UTF-8 with mark") << "\xEF\xBB\xBF" + text.toUtf8() << "UTF-8,CRLF,1";
    QTest::newRow("UTF-16 with mark") << QByteArray::fromHex("fffe") + Utf16Le(text) << "UTF-16,LOCALE,1";
    QTest::newRow("UTF-8 without mark") << text.toUtf8() << "UTF-8,LOCALE,0";
}

void TestCmnTextReader::smallReadsGiveTheSameLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    const QStringList expected = ReadBytes(bytes, encoding);
    // The whole-buffer read must give "Bella …", "Rex", "" and "last", so the small reads are
    // compared against a known-good result.
    QCOMPARE(expected.size(), 4);
    // Reads of 1, 2, 3 and 5 bytes cut the mark, the multi-byte characters, the surrogate pair and
    // the CR LF pairs at many different offsets.
    for (const qint64 step : {1, 2, 3, 5}) {
        CTrickleDevice device(bytes, step);
        QCOMPARE(ReadDevice(device, encoding), expected);
    }
}

void TestCmnTextReader::readsString_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty") << 2 << "" << QStringList();
    // Codes 0 to 3 select CR, LF, CRLF and platform endings; in CR mode the final LF stays in
    // "b\n".
    QTest::newRow("CR") << 0 << "a\rb\n" << QStringList{"a", "b\n"};
    QTest::newRow("LF") << 1 << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("CRLF") << 2 << "a\r\nb\rc" << QStringList{"a", "b\rc"};
    QTest::newRow("platform") << 3 << "a\rb\r\nc\n" << QStringList{"a", "b", "c"};
    // Code 9 is not one of 0 to 3 and splits as code 3 does.
    QTest::newRow("unknown code read as platform") << 9 << "a\rb" << QStringList{"a", "b"};
}

void TestCmnTextReader::readsString()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    CCmnTextReader reader;
    reader.OpenString(code, text);
    QCOMPARE(ReadAll(reader), lines);
}

// On generated texts of letters, CRs and LFs, long enough to cross the edges of
// the chunks, under every line-ending code: a line is said to hold a CR or LF
// exactly where it does.
void TestCmnTextReader::tellsWhetherALineHoldsABreak()
{
    const char alphabet[] = {'a', 'b', 'c', 'd', '\r', '\n'};
    quint32 state = 97;
    // A seeded linear congruential step keeps the generated texts the same on every run; the shift
    // drops the weak low bits.
    const auto next = [&state](quint32 below) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    };
    for (const char *ending : {"CR", "LF", "CRLF", "LOCALE"}) {
        for (int round = 0; round < 6; ++round) {
            QByteArray bytes;
            // 2000 to 31999 bytes, enough to cross one or more 10000-byte chunk edges.
            for (quint32 n = 2000 + next(30000); n > 0; --n)
                bytes += alphabet[next(std::size(alphabet))];
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            CCmnTextEncoding encoding;
            QVERIFY(encoding.FromText(QStringLiteral("UTF-8,%1,0").arg(QLatin1String(ending))));
            CCmnTextReader reader;
            QCOMPARE(reader.Open(encoding, &buffer), QString());
            while (reader.HasMoreText()) {
                const QString line = reader.ReadLine();
                const bool holds = line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'));
                // The flag must match exactly, with neither a missed break nor a false one.
                QCOMPARE(reader.LastLineMayHoldBreak(), holds);
            }
        }
    }
}

// A line handed out as a view of the decoded piece is the line ReadLine gives,
// with the same account of its ending, whatever ends the lines and wherever the
// chunks and the device's small reads cut them.
void TestCmnTextReader::viewsGiveTheLinesReadLineGives()
{
    const char alphabet[] = {'a', 'b', ',', 'c', 'd', 'e', '\r', '\n'};
    quint32 state = 211;
    const auto next = [&state](quint32 below) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    };
    for (const char *ending : {"CR", "LF", "CRLF", "LOCALE", "SYSTEM"}) {
        for (int round = 0; round < 4; ++round) {
            QByteArray bytes;
            for (quint32 n = 1000 + next(25000); n > 0; --n)
                bytes += alphabet[next(std::size(alphabet))];
            CCmnTextEncoding encoding;
            QVERIFY(encoding.FromText(QStringLiteral("UTF-8,%1,0").arg(QLatin1String(ending))));
            QBuffer whole(&bytes);
            whole.open(QIODevice::ReadOnly);
            // Odd rounds read 7 bytes at a time; even rounds get the whole text in one read.
            CTrickleDevice trickled(bytes, round % 2 ? 7 : bytes.size());
            CCmnTextReader lines;
            CCmnTextReader views;
            QCOMPARE(lines.Open(encoding, &whole), QString());
            QCOMPARE(views.Open(encoding, &trickled), QString());
            qsizetype count = 0;
            while (lines.HasMoreText()) {
                QVERIFY(views.HasMoreText());
                const QString expected = lines.ReadLine();
                QString holder;
                // The view is copied to a QString at once, before the next read, while holder is
                // still in scope.
                const QString line = views.ReadLineView(holder).toString();
                QCOMPARE(line, expected);
                // Null-ness is checked apart, since QString equality treats null and empty as
                // equal.
                QCOMPARE(line.isNull(), expected.isNull());
                QCOMPARE(views.LastLineEnded(), lines.LastLineEnded());
                QCOMPARE(views.LastLineMayHoldBreak(), lines.LastLineMayHoldBreak());
                ++count;
            }
            QVERIFY(!views.HasMoreText());
            // The generated text must yield enough lines for the comparison to mean something.
            QVERIFY(count > 10);
        }
    }
}

void TestCmnTextReader::everyCutAroundTheChunkEdge_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QByteArray>("sequence");

    QTest::newRow("UTF-8 two bytes") << "UTF-8" << QByteArray("\xC3\xA9");
    QTest::newRow("UTF-8 three bytes") << "UTF-8" << QByteArray("\xE2\x82\xAC");
    QTest::newRow("UTF-8 four bytes") << "UTF-8" << QByteArray("\xF0\x9D\x84\x9E");
    // Latin-1 text read as UTF-8: lead bytes that no continuation byte follows.
    QTest::newRow("UTF-8 invalid two-byte lead") << "UTF-8" << QByteArray("\xD4");
    QTest::newRow("UTF-8 invalid three-byte lead") << "UTF-8" << QByteArray("\xE9");
    QTest::newRow("UTF-8 invalid four-byte lead") << "UTF-8" << QByteArray("\xF4\x80");
    QTest::newRow("UTF-16LE surrogate pair") << "UTF-16LE" << QByteArray::fromHex("34d81edd");
    QTest::newRow("UTF-16BE surrogate pair") << "UTF-16BE" << QByteArray::fromHex("d834dd1e");
    QTest::newRow("UTF-16LE lone high surrogate") << "UTF-16LE" << QByteArray::fromHex("34d8");
    QTest::newRow("UTF-32LE") << "UTF-32LE" << QByteArray::fromHex("1ed10100");
    QTest::newRow("Latin-1") << "ISO-8859-1" << QByteArray("\xD4");
}

void TestCmnTextReader::everyCutAroundTheChunkEdge()
{
    QFETCH(QString, codec);
    QFETCH(QByteArray, sequence);
    QTextCodec *textCodec = QTextCodec::codecForName(codec.toLatin1());
    QVERIFY(textCodec);
    // unit is the byte size of one 'a': 1 for UTF-8 and Latin-1, 2 for UTF-16, 4 for UTF-32.
    const qsizetype unit = textCodec->fromUnicode(QStringLiteral("a")).size();
    const QString encoding = codec + QStringLiteral(",LF,0");
    // The sequence starts a few bytes before the 10000-byte edge of a chunk, and at
    // every position after it until it lies wholly in the next chunk.
    for (qsizetype at = 10000 - 6; at <= 10000 + 1; at += unit) {
        const QByteArray bytes = textCodec->fromUnicode(QString(at / unit, QLatin1Char('a'))) + sequence
                                 + textCodec->fromUnicode(QStringLiteral("\nxyz\n"));
        // Bytes that are no UTF-8 read as Windows-1252 characters.
        const QString decoded = textCodec->mibEnum() == 106 ? CmnDecodeUtf8WithFallback(bytes.constData(), bytes.size())
                                                            : textCodec->toUnicode(bytes);
        // The text ends with LF, so split leaves a trailing empty piece; without it, the two lines
        // are the run with the sequence and "xyz".
        QStringList expected = decoded.split(QLatin1Char('\n'));
        expected.removeLast();
        QCOMPARE(expected.size(), 2);
        QCOMPARE(ReadBytes(bytes, encoding), expected);
    }
}

void TestCmnTextReader::deviceFailureIsAnError_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<qint64>("failsAt");

    for (const char *encoding : {"UTF-8,LF,1", "UTF-16,CRLF,1", "ISO-8859-1,LOCALE,0"}) {
        // Failure points fall at the start, around each chunk edge and deep into the data.
        for (const qint64 failsAt : {0, 1, 9999, 10000, 10001, 15000, 29999})
            QTest::addRow("%s at %lld", encoding, failsAt) << QString::fromLatin1(encoding) << failsAt;
    }
}

void TestCmnTextReader::deviceFailureIsAnError()
{
    QFETCH(QString, encoding);
    QFETCH(qint64, failsAt);
    CCmnTextEncoding textEncoding;
    QVERIFY(textEncoding.FromText(encoding));
    QStringList lines;
    // 5000 lines joined with CR LF take tens of thousands of bytes, so every failure point lies
    // inside the data.
    for (int i = 0; i < 5000; ++i)
        lines.append(QStringLiteral("line %1 \u00e9").arg(i));
    CFailDevice device(0);
    device.setData(CmnCodecForName(textEncoding.m_CodecName)->fromUnicode(lines.join(QStringLiteral("\r\n"))));
    device.SetReadFailsAt(failsAt);
    QVERIFY(device.open(QIODevice::ReadOnly));
    CCmnTextReader reader;
    QCOMPARE(reader.Open(textEncoding, &device), QString());
    const QStringList read = ReadAll(reader);
    // After the failure the reader reports it, returns fewer lines than were written, and
    // HasMoreText turns false, so a read loop ends.
    QVERIFY(reader.HasFailed());
    QCOMPARE(reader.ErrorText(), QStringLiteral("read error (FAILDEVICE)"));
    QVERIFY(read.size() < lines.size());
    QVERIFY(!reader.HasMoreText());
}

void TestCmnTextReader::bytesThatAreNoUtf8ReadAsWindows1252_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    const QByteArray before(9999, 'a');
    const QString beforeText(9999, u'a');
    // ö is valid UTF-8; 0x80 is the euro sign in Windows-1252, and 0x81 has no character there and
    // stays U+0081. The literal is split after \xE9 so the hex escape does not take in the 'e'.
    QTest::newRow("stray byte among accents")
        << QByteArray("J\xC3\xB6rg\nRen\xE9" "e \x80 \x81\n")
        << QStringList{u"J\u00F6rg"_qs, u"Ren\u00E9e \u20AC \u0081"_qs};
    // The cut E2 82 is not a character, so each byte is read alone: â and ‚.
    QTest::newRow("character cut by the end") << QByteArray("ab\xE2\x82") << QStringList{u"ab\u00E2\u201A"_qs};
    // Held back across the reader's chunk edge, then found to be no character.
    QTest::newRow("lead byte at the chunk edge")
        << before + "\xC3\n\xC3\xA9\n" << QStringList{beforeText + u"\u00C3"_qs, u"\u00E9"_qs};
}

void TestCmnTextReader::bytesThatAreNoUtf8ReadAsWindows1252()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    // A LOCALE codec must give the same lines as UTF-8 for these bytes.
    for (const char *encoding : {"UTF-8,LF,0", "LOCALE,LF,0"})
        QCOMPARE(ReadBytes(bytes, QString::fromLatin1(encoding)), lines);
}

void TestCmnTextReader::unknownCodecGivesNoText()
{
    QBuffer buffer;
    buffer.setData("text");
    buffer.open(QIODevice::ReadOnly);
    QString error;
    // An unknown codec makes Open return the error, and the reader then gives no lines.
    QCOMPARE(ReadDevice(buffer, QStringLiteral("no-such-codec,LF,0"), &error), QStringList());
    QCOMPARE(error, QStringLiteral("unknown/invalid codec 'no-such-codec'"));
}

void TestCmnTextReader::keepsHugeLineAndLeavesDeviceOpen()
{
    // A 3,000,000-byte line spans 300 chunks and must come back whole, followed by "y".
    const QByteArray bytes = QByteArray(3 * 1000 * 1000, 'x') + "\ny";
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QStringList lines = ReadDevice(buffer, QStringLiteral("UTF-8,LF,0"));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).size(), 3 * 1000 * 1000);
    QCOMPARE(lines.at(1), QStringLiteral("y"));
    // The reader has been destroyed when ReadDevice returns, and the buffer it read must still be
    // open.
    QVERIFY(buffer.isOpen());
}

QTEST_GUILESS_MAIN(TestCmnTextReader)
#include "tst_cmntextreader.moc"
