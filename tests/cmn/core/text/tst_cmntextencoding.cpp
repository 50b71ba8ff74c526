/*
 * Tests CCmnTextEncoding, which holds a codec name, a line-ending name and a byte-order-mark flag
 * and writes them as the text "codec,lineEnding,flag". It also tests the free functions around it:
 * line-ending codes, mark bytes per codec, deducing an encoding from a sample, the piecewise UTF-8
 * scanner, the search for the first undecodable line, and codec lookup and display names. Each
 * test takes its rows from the matching _data method through QFETCH. Where CmnDeduceTextEncoding
 * is given a CCmnUtf8Scanner, that scanner has already scanned the whole device, so the deduction
 * can judge bytes beyond its sample.
 */
#include "cmntextencoding.h"
#include "cmnutf8scanner.h"
#include "faildevice.h"

#include <QBuffer>
#include <QTest>
#include <QTextCodec>

class TestCmnTextEncoding : public QObject
{
    Q_OBJECT
private slots:
    void defaultTextForm();
    void fromText_data();
    void fromText();
    void lineEndingCode_data();
    void lineEndingCode();
    void byteOrderMark_data();
    void byteOrderMark();
    void deduce_data();
    void deduce();
    void scansUtf8InPieces_data();
    void scansUtf8InPieces();
    void wholeFileDecidesTheEncoding_data();
    void wholeFileDecidesTheEncoding();
    void findsTheFirstUndecodableLine_data();
    void findsTheFirstUndecodableLine();
    void scanReportsTheReadError();
    void codecForName_data();
    void codecForName();
    void codecDisplayName_data();
    void codecDisplayName();
};

void TestCmnTextEncoding::defaultTextForm()
{
    // The default value is the locale's codec and line ending, with the mark flag set.
    QCOMPARE(CCmnTextEncoding().ToText(), QStringLiteral("LOCALE,LOCALE,1"));
}

void TestCmnTextEncoding::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("lineEnding");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("textForm");

    // A failed read leaves the value it started from: ISO-8859-1,CR,0.
    QTest::newRow("lower-case ending kept") << "UTF-8,lf,0" << true << "UTF-8" << "lf" << 0 << "UTF-8,lf,0";
    // Any number other than 0 reads as 1, so ToText writes "1" back rather than "7".
    QTest::newRow("any other flag is 1") << "UTF-16,CRLF,7" << true << "UTF-16" << "CRLF" << 1 << "UTF-16,CRLF,1";
    // A flag that does not parse as a number reads as 0 rather than failing the whole read.
    QTest::newRow("flag not a number") << "UTF-8,LF,yes" << true << "UTF-8" << "LF" << 0 << "UTF-8,LF,0";
    // Three empty items still make a successful read, so empty codec and line-ending names are
    // kept as they are.
    QTest::newRow("empty pieces kept") << ",," << true << "" << "" << 0 << ",,0";
    // Exactly three comma-separated items are needed; two or four fail.
    QTest::newRow("two items") << "UTF-8,LF" << false << "ISO-8859-1" << "CR" << 0 << "ISO-8859-1,CR,0";
    QTest::newRow("four items") << "UTF-8,LF,1,x" << false << "ISO-8859-1" << "CR" << 0 << "ISO-8859-1,CR,0";
    QTest::newRow("empty") << "" << false << "ISO-8859-1" << "CR" << 0 << "ISO-8859-1,CR,0";
}

void TestCmnTextEncoding::fromText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, codec);
    QFETCH(QString, lineEnding);
    QFETCH(int, flag);
    QFETCH(QString, textForm);

    CCmnTextEncoding encoding(QStringLiteral("ISO-8859-1"), QStringLiteral("CR"), 0);
    QCOMPARE(encoding.FromText(text), ok);
    QCOMPARE(encoding.m_CodecName, codec);
    QCOMPARE(encoding.m_LineEndingName, lineEnding);
    QCOMPARE(int(encoding.m_ByteOrderMark), flag);
    QCOMPARE(encoding.ToText(), textForm);

    // The copy starts from other values, so equality after reading ToText shows that the text form
    // carries all three fields.
    CCmnTextEncoding copy(QStringLiteral("x"), QStringLiteral("y"), 1);
    QVERIFY(copy.FromText(encoding.ToText()));
    QCOMPARE(copy, encoding);
}

void TestCmnTextEncoding::lineEndingCode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");

    // Names match regardless of letter case: CRLF is 2, LF is 1 and CR is 0.
    QTest::newRow("crlf") << "crlf" << 2;
    QTest::newRow("CRLF") << "CRLF" << 2;
    QTest::newRow("lf") << "lf" << 1;
    QTest::newRow("Cr") << "Cr" << 0;
    // The system's and the locale's line ending are the platform's own.
    QTest::newRow("System") << "System" << 3;
    QTest::newRow("sYSTEM") << "sYSTEM" << 3;
    QTest::newRow("LOCALE") << "LOCALE" << 3;
    // An empty or unknown name, including "CR LF" with a space, falls back to 3, the same code as
    // the platform's own ending.
    QTest::newRow("empty") << "" << 3;
    QTest::newRow("unknown") << "CR LF" << 3;
}

void TestCmnTextEncoding::lineEndingCode()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QCOMPARE(CmnLineEndingCode(name), code);
}

void TestCmnTextEncoding::byteOrderMark_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QByteArray>("mark");

    QTest::newRow("UTF-8") << "UTF-8" << QByteArray::fromHex("efbbbf");
    // Plain UTF-16 gets the little-endian mark, in line with CmnCodecForName mapping UTF-16 to
    // UTF-16LE.
    QTest::newRow("UTF-16") << "UTF-16" << QByteArray::fromHex("fffe");
    QTest::newRow("UTF-16LE") << "UTF-16LE" << QByteArray::fromHex("fffe");
    QTest::newRow("UTF-16BE") << "UTF-16BE" << QByteArray::fromHex("feff");
    QTest::newRow("UTF-32LE") << "UTF-32LE" << QByteArray::fromHex("fffe0000");
    QTest::newRow("UTF-32BE") << "UTF-32BE" << QByteArray::fromHex("0000feff");
    // Unlike line-ending names, codec names are compared here with letter case, so "utf-8" gets no
    // mark.
    QTest::newRow("letter case counts") << "utf-8" << QByteArray();
    // Codecs without a mark, the locale's included, give an empty array.
    QTest::newRow("LOCALE") << "LOCALE" << QByteArray();
    QTest::newRow("ISO-8859-1") << "ISO-8859-1" << QByteArray();
}

void TestCmnTextEncoding::byteOrderMark()
{
    QFETCH(QString, codec);
    QFETCH(QByteArray, mark);
    QCOMPARE(CmnByteOrderMark(codec), mark);
}

void TestCmnTextEncoding::deduce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("lineEnding");
    QTest::addColumn<int>("flag");

    // An empty sample deduces both defaults but with the mark flag 0, unlike a default-constructed
    // value.
    QTest::newRow("no bytes") << QByteArray() << "LOCALE" << "LOCALE" << 0;
    // A recognised mark names the codec and sets the flag to 1.
    QTest::newRow("UTF-16 mark") << QByteArray::fromHex("fffe4100") << "UTF-16" << "LOCALE" << 1;
    QTest::newRow("UTF-16BE mark") << QByteArray::fromHex("feff") << "UTF-16BE" << "LOCALE" << 1;
    // After the mark come two lone LFs and one CR LF pair, so LF wins two to one.
    QTest::newRow("UTF-8 mark, LF wins") << QByteArray("\xEF\xBB\xBF" "a\nb\nc\r\nd") << "UTF-8" << "LF" << 1;
    QTest::newRow("UTF-32LE mark") << QByteArray::fromHex("fffe0000610000000a000000") << "UTF-32LE" << "LF" << 1;
    QTest::newRow("UTF-32BE mark") << QByteArray::fromHex("0000feff000000610000000d") << "UTF-32BE" << "LOCALE" << 1;
    // Line ends are counted in the decoded text, not in the bytes.
    QTest::newRow("UTF-16 CR LF") << QByteArray::fromHex("fffe61000d000a0062000d000a00") << "UTF-16" << "CRLF" << 1;
    QTest::newRow("UTF-16BE lone CR") << QByteArray::fromHex("feff0061000d0062000d000a") << "UTF-16BE" << "LOCALE" << 1;
    QTest::newRow("UTF-16BE CR wins") << QByteArray::fromHex("feff0061000d0062000d") << "UTF-16BE" << "CR" << 1;
    // Two CR LF pairs beat one lone LF.
    QTest::newRow("no mark, CR LF wins") << QByteArray("a\r\nb\r\nc\n") << "LOCALE" << "CRLF" << 0;
    // One pair against one lone LF is a tie, and a tie leaves the line ending at LOCALE.
    QTest::newRow("tie of pair and lone LF") << QByteArray("a\r\nb\nc") << "LOCALE" << "LOCALE" << 0;
    // The first CR stands alone and the second starts a pair, giving one of each and so a tie.
    QTest::newRow("CR CR LF is a tie") << QByteArray("a\r\r\nb") << "LOCALE" << "LOCALE" << 0;
    // A CR as the very last byte is not counted, which leaves the single LF to decide.
    QTest::newRow("final CR counts nothing") << QByteArray("a\nb\r") << "LOCALE" << "LF" << 0;
    QTest::newRow("no line ends") << QByteArray("abc") << "LOCALE" << "LOCALE" << 0;
    // Bytes that are no UTF-8 and carry no mark come from a Windows code page.
    // Bytes that make no name: the code page that reads them without a fault.
    QTest::newRow("invalid UTF-8") << QByteArray("\xFF\xC3\n\x80\n") << "KOI8-R" << "LF" << 0;
    // Two CR LF pairs and no UTF-8 give the code page with CRLF.
    QTest::newRow("Windows-1252 accents, CR LF")
        << QByteArray("Name;Owner\r\nM\xFCller;Ren\xE9" "e\r\n") << "windows-1252" << "CRLF" << 0;
    // UTF-8 reads its names as written and each stray byte as Windows-1252, while
    // Windows-1252 would garble the names: one whole UTF-8 character decides.
    QTest::newRow("UTF-8 name among Windows-1252 bytes")
        << QByteArray("M\xFCller;Ren\xE9" "e;J\xF6rg\nH\xC3\xBCndin\n") << "LOCALE" << "LF" << 0;
    // Valid UTF-8 without a mark deduces LOCALE rather than UTF-8, with flag 0; codecForName below
    // expects LOCALE to be UTF-8.
    QTest::newRow("UTF-8 accents") << QByteArray("M\xC3\xBCller\n") << "LOCALE" << "LF" << 0;
    // A character cut off by the end of the sample is not taken as invalid, so the sample still
    // reads as UTF-8.
    QTest::newRow("UTF-8 cut at the end") << QByteArray("M\xC3\xBCller\n\xC3") << "LOCALE" << "LF" << 0;
    // The stray byte sits at offset 65546, past the first 64 KiB, so the deduction must read
    // beyond its first piece.
    QTest::newRow("invalid beyond the first piece")
        << QByteArray(64 * 1024 + 10, 'a') + "\xE9\n" << "windows-1252" << "LF" << 0;
    // Once a mark is found, invalid bytes after it leave the codec unchanged.
    QTest::newRow("mark wins over invalid bytes") << QByteArray("\xEF\xBB\xBF" "a\xFF\n") << "UTF-8" << "LF" << 1;
    // The deduction decodes in pieces; a pair split between them still counts as one.
    QTest::newRow("pair across pieces") << QByteArray(64 * 1024 - 1, 'a') + "\r\n" << "LOCALE" << "CRLF" << 0;
    // Marks cut short or followed by an odd byte must not trip the deduction.
    QTest::newRow("half a UTF-16 mark") << QByteArray::fromHex("ff") << "windows-1252" << "LOCALE" << 0;
    // Two bytes of the UTF-8 mark are neither a mark nor UTF-8, so the code page reads them; the
    // LF still decides the line ending.
    QTest::newRow("UTF-8 mark cut short") << QByteArray::fromHex("efbb0a") << "windows-1252" << "LF" << 0;
    // A byte left over after whole UTF-16 units does not unseat the mark.
    QTest::newRow("odd UTF-16BE byte count") << QByteArray::fromHex("feff000a00") << "UTF-16BE" << "LF" << 1;
    // Without a mark, a NUL at every other byte tells UTF-16 and its byte order.
    QTest::newRow("UTF-16LE without a mark")
        << QByteArray::fromHex("4e0061006d0065000d000a00fc000d000a00") << "UTF-16LE" << "CRLF" << 0;
    QTest::newRow("UTF-16BE without a mark") << QByteArray::fromHex("004e0061000a00fc000a") << "UTF-16BE" << "LF" << 0;
    // The NULs at indices 1, 2, 4 and 5 fall on both even and odd offsets, so they reveal no byte
    // order and the bytes stay LOCALE.
    QTest::newRow("NULs at both parities") << QByteArray("a\0\0b\0\0\n", 7) << "LOCALE" << "LF" << 0;
}

void TestCmnTextEncoding::deduce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, codec);
    QFETCH(QString, lineEnding);
    QFETCH(int, flag);

    // Only the sample is passed here, with no whole-file scanner.
    const CCmnTextEncoding encoding = CmnDeduceTextEncoding(bytes);
    QCOMPARE(encoding.m_CodecName, codec);
    QCOMPARE(encoding.m_LineEndingName, lineEnding);
    QCOMPARE(int(encoding.m_ByteOrderMark), flag);
}

void TestCmnTextEncoding::scansUtf8InPieces_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("line");
    QTest::addColumn<qint64>("multibyte");
    QTest::addColumn<qint64>("invalid");

    // An InvalidOffset of -1 and an InvalidLine of 0 mean that no invalid byte was found.
    QTest::newRow("ASCII") << QByteArray("Rex;M\nBella;F\n") << qint64(-1) << qint64(0) << qint64(0) << qint64(0);
    // Each valid multibyte character counts once, whatever its length: the two-byte and the
    // four-byte character give 2.
    QTest::newRow("accents and a four-byte character")
        << QByteArray("M\xC3\xBCller\n\xF0\x9F\x90\x95\n") << qint64(-1) << qint64(0) << qint64(2) << qint64(0);
    QTest::newRow("Windows-1252 accent on line 3")
        << QByteArray("a\nb\nRen\xE9" "e\n") << qint64(7) << qint64(3) << qint64(0) << qint64(1);
    QTest::newRow("stray byte after accents")
        << QByteArray("J\xC3\xB6rg\nJos\xC3\xA9\n\x92\n") << qint64(12) << qint64(3) << qint64(2) << qint64(1);
    // Overlong forms and encoded surrogates are no UTF-8, though they look it.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << qint64(0) << qint64(1) << qint64(0) << qint64(2);
    QTest::newRow("surrogate") << QByteArray("ab\xED\xA0\x80") << qint64(2) << qint64(1) << qint64(0) << qint64(3);
    QTest::newRow("cut short by the end") << QByteArray("ab\n\xE2\x82") << qint64(3) << qint64(2) << qint64(0)
                                          << qint64(1);
    QTest::newRow("CR line ends") << QByteArray("a\rb\r\xFF") << qint64(4) << qint64(3) << qint64(0) << qint64(1);
    QTest::newRow("far into the file") << QByteArray(12000, 'a') + "\n\xE9" << qint64(12001) << qint64(2) << qint64(0)
                                       << qint64(1);
}

void TestCmnTextEncoding::scansUtf8InPieces()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, offset);
    QFETCH(qint64, line);
    QFETCH(qint64, multibyte);
    QFETCH(qint64, invalid);

    // Every piece size, so that each character is cut at every place.
    for (const qsizetype piece : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(5), bytes.size()}) {
        // A fresh scanner is used for each piece size; Feed must carry a partial character across
        // calls for the counts to match the whole-buffer run.
        CCmnUtf8Scanner scanner;
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            scanner.Feed(bytes.constData() + at, qMin(piece, bytes.size() - at));
        scanner.Finish();
        const QString where = QStringLiteral("pieces of %1").arg(piece);
        QVERIFY2(scanner.InvalidOffset() == offset, qPrintable(where));
        QVERIFY2(scanner.InvalidLine() == line, qPrintable(where));
        QVERIFY2(scanner.MultibyteCount() == multibyte, qPrintable(where));
        QVERIFY2(scanner.InvalidCount() == invalid, qPrintable(where));
        // IsValid must agree with the offset: valid exactly when no invalid byte was found.
        QCOMPARE(scanner.IsValid(), offset < 0);
    }
}

void TestCmnTextEncoding::wholeFileDecidesTheEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("codec");

    // "Name\n", 10000 'a' and an LF make 10006 ASCII bytes, so the 10000-byte sample is plain
    // ASCII and only the scanner sees what follows.
    const QByteArray names = QByteArray("Name\n") + QByteArray(10000, 'a') + '\n';
    // The first bytes alone would say UTF-8 for each of these.
    QTest::newRow("Windows-1252 accent after the sample") << names + "Ren\xE9" "e\n" << "windows-1252";
    // One stray byte against two valid characters keeps UTF-8, reported as LOCALE.
    QTest::newRow("UTF-8 with one stray byte") << names + "J\xC3\xB6rg\nRen\xC3\xA9" "e\n\x92\n" << "LOCALE";
    QTest::newRow("UTF-8 throughout") << names + "Ren\xC3\xA9" "e\n" << "LOCALE";
    QTest::newRow("mark keeps UTF-8") << "\xEF\xBB\xBF" + names + "\xE9\n" << "UTF-8";
    // More Windows-1252 bytes than UTF-8 characters, but the name reads right only in UTF-8.
    QTest::newRow("a name pasted in UTF-8 among Windows-1252")
        << names + "M\xFCller\nRen\xE9" "e\nJ\xF6rg\nH\xC3\xBCndin\n" << "LOCALE";
    // 10 + 10000 + 2 = 10012 bytes with a NUL at every odd offset, so the 10000-byte sample looks
    // like UTF-16LE.
    const QByteArray utf16 =
        QByteArray("N\0a\0m\0e\0\n\0", 10) + QByteArray("a\0", 2).repeated(5000) + QByteArray("\n\0", 2);
    QTest::newRow("UTF-16LE throughout") << utf16 + QByteArray("R\0e\0x\0\n\0", 8) << "UTF-16LE";
    // Only the sample looks like UTF-16: the rest of the file is plain ASCII.
    QTest::newRow("UTF-16LE in the sample alone") << utf16 + QByteArray(30000, 'a') << "LOCALE";
}

void TestCmnTextEncoding::wholeFileDecidesTheEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, codec);

    // ScanDevice returns an empty string on success and must leave the device at its start.
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    CCmnUtf8Scanner wholeFile;
    QCOMPARE(wholeFile.ScanDevice(&file), QString());
    QCOMPARE(file.pos(), qint64(0));
    // The deduction sees only the first 10000 bytes, while the scanner carries counts for the
    // whole file.
    QCOMPARE(CmnDeduceTextEncoding(bytes.first(10000), &wholeFile).m_CodecName, codec);
}

void TestCmnTextEncoding::findsTheFirstUndecodableLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<qint64>("line");

    const QByteArray lines = QByteArray("Name\n").repeated(20000);
    // A found value of 0 means that no line fails to decode.
    QTest::newRow("Windows-1252 reads accents") << lines + "Ren\xE9" "e\n" << "windows-1252" << qint64(0);
    // Bytes that are no UTF-8 are read in Windows-1252 there, so UTF-8 reads all.
    QTest::newRow("UTF-8 reads everything") << lines + "\xFF\n" << "UTF-8" << qint64(0);
    QTest::newRow("odd UTF-16 byte at the end") << QByteArray("a\0\n\0b\0\n\0c", 9) << "UTF-16LE" << qint64(3);
    QTest::newRow("Shift-JIS lead byte without its second")
        << lines + "\x82\n" << "Shift_JIS" << qint64(20001);
    // Lines ending in a CR alone, or in CR LF, are counted too, although the encoding passed names
    // LF.
    QTest::newRow("lines ending in carriage returns alone")
        << QByteArray("Name\r").repeated(20000) + "\x82\r" << "Shift_JIS" << qint64(20001);
    QTest::newRow("carriage returns and line feeds")
        << QByteArray("Name\r\n").repeated(20000) + "\x82\r\n" << "Shift_JIS" << qint64(20001);
}

void TestCmnTextEncoding::findsTheFirstUndecodableLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, codec);
    QFETCH(qint64, line);

    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // found starts at -1, so the test sees it set even when no line fails.
    qint64 found = -1;
    QCOMPARE(CmnFindUndecodableLine(&file, CCmnTextEncoding(codec, QStringLiteral("LF"), 0), &found), QString());
    QCOMPARE(found, line);
    // The search must leave the device where it began.
    QCOMPARE(file.pos(), qint64(0));
}

void TestCmnTextEncoding::scanReportsTheReadError()
{
    // Reads fail from byte 4096 of the 5000, so the scan hits the failure partway and must return
    // an error text rather than an empty string.
    CFailDevice device(0);
    device.setData(QByteArray(5000, 'a'));
    device.SetReadFailsAt(4096);
    QVERIFY(device.open(QIODevice::ReadOnly));
    CCmnUtf8Scanner scanner;
    QCOMPARE(scanner.ScanDevice(&device), QStringLiteral("read error (FAILDEVICE)"));
}

void TestCmnTextEncoding::codecForName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("codec");

    // This expects the system codec to be UTF-8.
    QTest::newRow("LOCALE is the system's") << "LOCALE" << QByteArray("UTF-8");
    QTest::newRow("System") << "System" << QByteArray("UTF-8");
    QTest::newRow("UTF-16 is little-endian") << "UTF-16" << QByteArray("UTF-16LE");
    QTest::newRow("UTF-16LE") << "UTF-16LE" << QByteArray("UTF-16LE");
    QTest::newRow("UTF-16BE") << "UTF-16BE" << QByteArray("UTF-16BE");
    // Codec names other than LOCALE and System are looked up regardless of letter case.
    QTest::newRow("registry name in any case") << "utf-8" << QByteArray("UTF-8");
    QTest::newRow("ISO-8859-1") << "ISO-8859-1" << QByteArray("ISO-8859-1");
    // Unknown and empty names give a null pointer, compared here as an empty name.
    QTest::newRow("unknown") << "no-such-codec" << QByteArray();
    QTest::newRow("empty") << "" << QByteArray();
}

void TestCmnTextEncoding::codecForName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, codec);
    QTextCodec *found = CmnCodecForName(name);
    QCOMPARE(found ? found->name() : QByteArray(), codec);
}

void TestCmnTextEncoding::codecDisplayName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    QTest::newRow("LOCALE") << "LOCALE" << "UTF-8";
    QTest::newRow("UTF-16") << "UTF-16" << "UTF-16LE";
    // Names other than LOCALE and UTF-16 come back as given, not in the codec's own spelling.
    QTest::newRow("other names unchanged") << "latin1" << "latin1";
}

void TestCmnTextEncoding::codecDisplayName()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(CmnCodecDisplayName(name), shown);
}

QTEST_GUILESS_MAIN(TestCmnTextEncoding)
#include "tst_cmntextencoding.moc"
