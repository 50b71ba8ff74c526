/*
 * Tests CCmnUtf8Scanner, which takes bytes in pieces through Feed and is closed with Finish. It is
 * then asked for bytes that are no UTF-8, characters beyond ASCII, NULs at even and odd offsets,
 * the offset and line of the first of each, a UTF-16 codec name, flags for wide and
 * escape-switched text, and the head of the file. Hand-counted rows and seeded generated files,
 * with their results counted as they are built, give the expected values. Most checks scan the
 * same bytes in several piece sizes, since no result may depend on where a character or line end
 * is cut.
 */
#include "cmnutf8scanner.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTextCodec>

#include <algorithm>

namespace {

// Everything the scanner gathers, in one line, so that a failed comparison shows
// all of it.
QString Summary(const CCmnUtf8Scanner &scanner)
{
    // This format must stay the same as the expected string built in GenerateFile, because the two
    // are compared as text.
    return QStringLiteral("invalid %1 first at %2 line %3; multibyte %4 first at %5 line %6; "
                          "NUL %7 even %8 odd %9 first line %10; size %11")
        .arg(scanner.InvalidCount())
        .arg(scanner.InvalidOffset())
        .arg(scanner.InvalidLine())
        .arg(scanner.MultibyteCount())
        .arg(scanner.MultibyteOffset())
        .arg(scanner.MultibyteLine())
        .arg(scanner.NulCount())
        .arg(scanner.EvenNulCount())
        .arg(scanner.OddNulCount())
        .arg(scanner.NulLine())
        .arg(scanner.Size());
}

// Covers only the NULs and the first character beyond ASCII, for hand-written rows that state no
// other values.
QString NulsAndFirstMultibyte(const CCmnUtf8Scanner &scanner)
{
    return QStringLiteral("NUL %1 even %2 odd %3 first line %4; multibyte first at %5 line %6")
        .arg(scanner.NulCount())
        .arg(scanner.EvenNulCount())
        .arg(scanner.OddNulCount())
        .arg(scanner.NulLine())
        .arg(scanner.MultibyteOffset())
        .arg(scanner.MultibyteLine());
}

// Cycles through the piece sizes and clips the last piece to what is left, so 10 bytes with pieces
// {3, 4} go in as 3, 4 and 3. Every size must be above zero or the loop never ends. An empty array
// feeds nothing, and a single size larger than the array feeds it whole.
QString ScanInPieces(const QByteArray &bytes, const QList<qsizetype> &pieces)
{
    CCmnUtf8Scanner scanner;
    qsizetype at = 0;
    for (qsizetype i = 0; at < bytes.size(); ++i) {
        const qsizetype size = qMin(pieces.at(i % pieces.size()), bytes.size() - at);
        scanner.Feed(bytes.constData() + at, size);
        at += size;
    }
    scanner.Finish();
    // The UTF-16 guess is added here because the generated expectation does not hold it, so only
    // the two piecewise scans are compared on it.
    return Summary(scanner) + QStringLiteral("; UTF-16 '%1'").arg(scanner.Utf16CodecName());
}

// Writes each UTF-16 code unit as two bytes in the given order, with no mark. 'N' becomes 4E 00
// little-endian and 00 4E big-endian, and a character beyond U+FFFF comes out as its two
// surrogates.
QByteArray Utf16(const QString &text, QSysInfo::Endian order)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        bytes.append(order == QSysInfo::LittleEndian ? low : high);
        bytes.append(order == QSysInfo::LittleEndian ? high : low);
    }
    return bytes;
}

// A file as a breeder's spreadsheet may hold it: ASCII, names in UTF-8, single
// Windows-1252 bytes and NULs, each followed by a separator so that no two of them
// run together into one sequence; with what a scan must find in it.
struct SGeneratedFile
{
    // The bytes to scan.
    QByteArray m_Bytes;
    // The Summary text that a whole scan of m_Bytes must give.
    QString m_Expected;
};

// Builds the file token by token from a seeded generator, so a failing seed can be replayed, and
// counts what each token adds as it goes. One line end is picked for the whole file. The counters
// start at -1 for "no offset yet" and 0 for "no line yet", which is what the scanner reports when
// nothing was found.
SGeneratedFile GenerateFile(quint32 seed)
{
    static const QStringList kUtf8Names = {QStringLiteral("Hündin"), QStringLiteral("Jörg"),
                                           QStringLiteral("Ærø"), QStringLiteral("Łucja"),
                                           QStringLiteral("€-Wurf"), QStringLiteral("🐕 Bello")};
    QRandomGenerator random(seed);
    const QByteArray lineEnd = QList<QByteArray>{"\n", "\r\n", "\r"}.at(random.bounded(3));
    qint64 line = 1;
    qint64 invalid = 0;
    qint64 invalidOffset = -1;
    qint64 invalidLine = 0;
    qint64 multibyte = 0;
    qint64 multibyteOffset = -1;
    qint64 multibyteLine = 0;
    qint64 nuls[2] = {0, 0};
    qint64 nulLine = 0;
    SGeneratedFile file;
    QByteArray &bytes = file.m_Bytes;
    // Between 0 and 299 tokens, so an empty file can come up. In that case counts, lines and size
    // stay 0 and both offsets stay -1.
    const int tokens = random.bounded(0, 300);
    for (int i = 0; i < tokens; ++i) {
        switch (random.bounded(8)) {
        case 0: // a stray byte: alone before a separator it is no UTF-8, whatever its value
            if (invalidOffset < 0) {
                invalidOffset = bytes.size();
                invalidLine = line;
            }
            ++invalid;
            bytes += char(random.bounded(0x80, 0x100));
            break;
        case 1: {
            const QByteArray name = kUtf8Names.at(random.bounded(kUtf8Names.size())).toUtf8();
            if (multibyteOffset < 0) {
                // The first byte at or above 0x80 is where the character starts. In "Jörg" that is
                // the name's second byte, so the offset is the file size so far plus 1.
                multibyteOffset = bytes.size() + std::distance(
                                      name.begin(), std::find_if(name.begin(), name.end(),
                                                                 [](char c) { return uchar(c) >= 0x80; }));
                multibyteLine = line;
            }
            // Each character beyond ASCII has one lead byte.
            multibyte += std::count_if(name.begin(), name.end(), [](char c) { return uchar(c) >= 0xC0; });
            bytes += name;
            break;
        }
        case 2:
            if (nulLine == 0)
                nulLine = line;
            // The parity of the NUL's own offset picks the counter; a NUL written at offset 6
            // counts as even.
            ++nuls[bytes.size() % 2];
            bytes += '\0';
            break;
        case 3:
            // A line end gets no separator, because continue skips the ';' below. It raises the
            // line number for every token after it.
            bytes += lineEnd;
            ++line;
            continue;
        default:
            // Cases 4 to 7 all land here, so about half of the tokens are plain ASCII.
            bytes += QByteArrayLiteral("Rex 12");
            break;
        }
        bytes += ';';
    }
    // The size is taken from the finished file, with separators and line ends included.
    file.m_Expected = QStringLiteral("invalid %1 first at %2 line %3; multibyte %4 first at %5 line %6; "
                                     "NUL %7 even %8 odd %9 first line %10; size %11")
                          .arg(invalid)
                          .arg(invalidOffset)
                          .arg(invalidLine)
                          .arg(multibyte)
                          .arg(multibyteOffset)
                          .arg(multibyteLine)
                          .arg(nuls[0] + nuls[1])
                          .arg(nuls[0])
                          .arg(nuls[1])
                          .arg(nulLine)
                          .arg(bytes.size());
    return file;
}

} // namespace

class TestCmnUtf8Scanner : public QObject
{
    Q_OBJECT
private slots:
    void findsNulsAndTheFirstCharacterBeyondAscii_data();
    void findsNulsAndTheFirstCharacterBeyondAscii();
    void tellsUtf16ByItsNuls_data();
    void tellsUtf16ByItsNuls();
    void piecesGiveWhatTheWholeGives();
    void tellsWideAndSevenBitTextInAnyPieces_data();
    void tellsWideAndSevenBitTextInAnyPieces();
};

void TestCmnUtf8Scanner::findsNulsAndTheFirstCharacterBeyondAscii_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("evenNuls");
    QTest::addColumn<qint64>("oddNuls");
    QTest::addColumn<qint64>("nulLine");
    QTest::addColumn<qint64>("multibyteOffset");
    QTest::addColumn<qint64>("multibyteLine");

    // The columns are NULs at even offsets, NULs at odd offsets, the line of the first NUL, and
    // the offset and line of the first character beyond ASCII. An offset of -1 and a line of 0
    // mean nothing was found.
    QTest::newRow("ASCII") << QByteArray("Rex;M\nBella;F\n") << qint64(0) << qint64(0) << qint64(0) << qint64(-1)
                           << qint64(0);
    // The explicit length keeps the bytes after the first NUL, where the plain char-pointer
    // constructor would stop. The NULs sit at offsets 6 and 8, both even, on the third line.
    QTest::newRow("NULs in a name on line 3")
        << QByteArray("a\nb\nRe\0x\0\n", 10) << qint64(2) << qint64(0) << qint64(3) << qint64(-1) << qint64(0);
    // The NULs at offsets 1, 3, 5 and 7 are all odd. The first one comes before the line end, so
    // its line is 1.
    QTest::newRow("UTF-16LE") << QByteArray("N\0a\0\n\0b\0", 8) << qint64(0) << qint64(4) << qint64(1) << qint64(-1)
                              << qint64(0);
    QTest::newRow("UTF-16BE") << QByteArray("\0N\0a\0\n\0b", 8) << qint64(4) << qint64(0) << qint64(1) << qint64(-1)
                              << qint64(0);
    QTest::newRow("first name in UTF-8 on line 2")
        << QByteArray("Rex\nH\xC3\xBCndin\nJ\xC3\xB6rg\n") << qint64(0) << qint64(0) << qint64(0) << qint64(5)
        << qint64(2);
    // The line ends still count once the first byte that is no UTF-8 is found.
    QTest::newRow("after a Windows-1252 byte")
        << QByteArray("Ren\xE9\nM\nH\xC3\xBC\n\0", 12) << qint64(0) << qint64(1) << qint64(4) << qint64(8)
        << qint64(3);
    QTest::newRow("CR line ends") << QByteArray("a\rb\r\xC3\xA9\r\0", 8) << qint64(0) << qint64(1) << qint64(4)
                                  << qint64(4) << qint64(3);
    QTest::newRow("four-byte character first") << QByteArray("\xF0\x9F\x90\x95") << qint64(0) << qint64(0)
                                               << qint64(0) << qint64(0) << qint64(1);
    // The first lead byte has no continuation byte after it; the second leads a character.
    QTest::newRow("lead byte twice") << QByteArray("\xC3\xC3\xA9") << qint64(0) << qint64(0) << qint64(0)
                                     << qint64(1) << qint64(1);
    QTest::newRow("cut short is no character") << QByteArray("ab\xE2\x82") << qint64(0) << qint64(0) << qint64(0)
                                               << qint64(-1) << qint64(0);
    QTest::newRow("far into the file")
        << QByteArray(12000, 'a') + QByteArray("\n\0\n\xC3\xA9", 5) << qint64(0) << qint64(1) << qint64(2)
        << qint64(12003) << qint64(3);
}

void TestCmnUtf8Scanner::findsNulsAndTheFirstCharacterBeyondAscii()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, evenNuls);
    QFETCH(qint64, oddNuls);
    QFETCH(qint64, nulLine);
    QFETCH(qint64, multibyteOffset);
    QFETCH(qint64, multibyteLine);

    const QString expected = QStringLiteral("NUL %1 even %2 odd %3 first line %4; multibyte first at %5 line %6")
                                 .arg(evenNuls + oddNuls)
                                 .arg(evenNuls)
                                 .arg(oddNuls)
                                 .arg(nulLine)
                                 .arg(multibyteOffset)
                                 .arg(multibyteLine);
    // Every piece size, so that each character is cut at every place.
    const qsizetype pieces[] = {1, 2, 3, 5, 9, bytes.size()};
    // Each piece size gets a fresh scanner. The last piece is clipped to what remains, and the
    // size of the whole array feeds it all at once.
    for (const qsizetype piece : pieces) {
        CCmnUtf8Scanner scanner;
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            scanner.Feed(bytes.constData() + at, qMin(piece, bytes.size() - at));
        scanner.Finish();
        const QString where = QStringLiteral("pieces of %1: ").arg(piece);
        // The piece size goes in front of both sides so that a failure names it.
        QCOMPARE(where + NulsAndFirstMultibyte(scanner), where + expected);
    }
}

void TestCmnUtf8Scanner::tellsUtf16ByItsNuls_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("codec");

    // The CRLFs, digits and separators, plus the one letter below U+0100, give NUL high bytes in
    // UTF-16.
    const QString herd = QStringLiteral("Name;Sex;Born\r\nHündin;F;12.03.2019\r\nRex;M;01.02.2018\r\n");
    QTest::newRow("little-endian") << Utf16(herd, QSysInfo::LittleEndian) << "UTF-16LE";
    QTest::newRow("big-endian") << Utf16(herd, QSysInfo::BigEndian) << "UTF-16BE";
    // A trailing byte that completes no code unit must not change the guess.
    QTest::newRow("odd byte at the end") << Utf16(herd, QSysInfo::LittleEndian) + 'x' << "UTF-16LE";
    // Letters beyond U+00FF hold no NUL, but most of a breeder's file is digits and separators.
    QTest::newRow("Polish names") << Utf16(QStringLiteral("Łucja;Żaneta;Świt;1;2;3"), QSysInfo::LittleEndian)
                                  << "UTF-16LE";
    // Only the ';' yields a NUL here, and the scanner is expected to name no codec.
    QTest::newRow("letters beyond U+00FF alone") << Utf16(QStringLiteral("ŁŻŚ;ĆĘ"), QSysInfo::LittleEndian) << "";
    // NULs fall at offsets 2, 6 and 10 as well as at every odd offset from 1 to 11. Both parities
    // hold them, and no UTF-16 order is expected.
    QTest::newRow("UTF-32LE") << QByteArray("N\0\0\0a\0\0\0\n\0\0\0", 12) << "";
    QTest::newRow("a few NULs in ASCII") << QByteArray("Rex\0;M\0;Bella;F\n", 16) << "";
    // The 64 NULs split into 32 at even and 32 at odd offsets, so again no order is expected.
    QTest::newRow("NULs throughout") << QByteArray(64, '\0') << "";
    QTest::newRow("ASCII") << QByteArray("Rex;M\n") << "";
    QTest::newRow("nothing") << QByteArray() << "";
}

void TestCmnUtf8Scanner::tellsUtf16ByItsNuls()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, codec);

    CCmnUtf8Scanner scanner;
    // The whole array goes in through one Feed, so only the guess itself is tested here.
    scanner.Feed(bytes.constData(), bytes.size());
    scanner.Finish();
    QCOMPARE(scanner.Utf16CodecName(), codec);
}

void TestCmnUtf8Scanner::piecesGiveWhatTheWholeGives()
{
    // Each of 300 seeds gives one file. It is first checked whole against its counted expectation,
    // then scanned in random pieces and compared with a scan in a single piece.
    for (quint32 seed = 1; seed <= 300; ++seed) {
        const SGeneratedFile file = GenerateFile(seed);
        const QString prefix = QStringLiteral("seed %1: ").arg(seed);
        CCmnUtf8Scanner whole;
        whole.Feed(file.m_Bytes.constData(), file.m_Bytes.size());
        whole.Finish();
        QCOMPARE(prefix + Summary(whole), prefix + file.m_Expected);

        // The piece sizes come from a generator seeded anew. About one in four is 9 to 199 bytes
        // and the rest are 1 to 8, so characters and line ends are often split.
        QRandomGenerator random(seed);
        QList<qsizetype> pieces;
        for (int i = 0; i < 50; ++i)
            pieces.append(random.bounded(4) == 0 ? random.bounded(9, 200) : random.bounded(1, 9));
        // The single-piece scan asks for one byte past the end. ScanInPieces clips that to the
        // whole file, and it stays above zero even for an empty file.
        QCOMPARE(prefix + ScanInPieces(file.m_Bytes, pieces),
                 prefix + ScanInPieces(file.m_Bytes, {file.m_Bytes.size() + 1}));
    }
}

void TestCmnUtf8Scanner::tellsWideAndSevenBitTextInAnyPieces_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<bool>("escapes");

    // Names of made-up syllables of a script, a row a line, in a codec.
    const auto rows = [](const char *codec, char16_t first, char16_t last, quint32 seed) {
        // Seeded, so the same names come out on every run. Each of the 40 rows is its number, a
        // ';', 2 to 9 characters from first to last inclusive, and CRLF.
        QRandomGenerator random(seed);
        QString text = QStringLiteral("ID;Name\r\n");
        for (int row = 1; row <= 40; ++row) {
            text += QString::number(row) + QLatin1Char(';');
            for (int i = 0, length = 2 + random.bounded(8); i < length; ++i)
                text += QChar(char16_t(first + random.bounded(int(last - first) + 1)));
            text += QStringLiteral("\r\n");
        }
        // IgnoreHeader keeps the encoder from putting a byte order mark in front, so wide text can
        // only be told by its NULs.
        QScopedPointer<QTextEncoder> encoder(QTextCodec::codecForName(codec)->makeEncoder(QTextCodec::IgnoreHeader));
        return encoder->fromUnicode(text);
    };
    // Most characters hold no NUL in these: the separators and digits do.
    QTest::newRow("Greek in UTF-16LE") << rows("UTF-16LE", u'α', u'ω', 1) << true << false;
    QTest::newRow("Han in UTF-16BE") << rows("UTF-16BE", u'\u4E00', u'\u9FA5', 2) << true << false;
    // Every byte below 0x80: valid UTF-8, NULs and all.
    QTest::newRow("Armenian in UTF-32LE") << rows("UTF-32LE", u'\u0561', u'\u0586', 3) << true << false;
    // Single-byte Cyrillic holds no NULs of its own. Three are written in at fixed offsets, and
    // the text must still count as neither wide nor switched.
    QByteArray strayNuls = rows("windows-1251", u'а', u'я', 4);
    for (const qsizetype at : {20, 60, 100})
        strayNuls[at] = '\0';
    QTest::newRow("Cyrillic in windows-1251, a stray NUL in a few names") << strayNuls << false << false;
    // NULs that stop where the text goes on in one byte a character are not its own.
    QTest::newRow("UTF-16LE, then one byte a character")
        << rows("UTF-16LE", u'α', u'ω', 5) + QByteArray(4000, 'a') << false << false;
    // A NUL that separates the fields falls at either parity, as the names' lengths put it.
    QTest::newRow("Greek in UTF-8, NUL-separated") << rows("UTF-8", u'α', u'ω', 8).replace(';', '\0') << false << false;
    QTest::newRow("Hangul in UTF-8, NUL-separated")
        << rows("UTF-8", u'\uAC00', u'\uD7A3', 9).replace(';', '\0') << false << false;
    // Both codecs switch character sets within 7-bit bytes, ISO-2022-JP with ESC sequences and HZ
    // with tildes, and are expected to set the escape flag.
    QTest::newRow("kana in ISO-2022-JP") << rows("ISO-2022-JP", u'あ', u'ん', 6) << false << true;
    QTest::newRow("Han in HZ") << rows("HZ-GB-2312", u'\u4E00', u'\u4EFF', 7) << false << true;
    // A tilde and an ESC that start no switch sequence must leave both flags unset.
    QTest::newRow("a tilde and an escape that switch nothing")
        << QByteArray("ID;Name\n1;Rex~ \x1B[1m\n2;~Bella\n") << false << false;
}

// Wide text (UTF-16, UTF-32 without a mark) and the 7-bit codes of East Asia
// are told by their NULs and their switches, however the bytes are cut into
// pieces; the file's first bytes are kept as they stand.
void TestCmnUtf8Scanner::tellsWideAndSevenBitTextInAnyPieces()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, wide);
    QFETCH(bool, escapes);

    // Pieces of 1 and 3 bytes split every character and line end. Pieces of 4096 split only the
    // longer arrays, and the whole size feeds everything at once.
    for (const qsizetype piece : {qsizetype(1), qsizetype(3), qsizetype(4096), bytes.size()}) {
        CCmnUtf8Scanner scan;
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            scan.Feed(bytes.constData() + at, qMin(piece, bytes.size() - at));
        scan.Finish();
        // The piece size goes into the message so that a failure names it.
        QVERIFY2(scan.HoldsWideText() == wide, qPrintable(QStringLiteral("pieces of %1").arg(piece)));
        QVERIFY2(scan.HoldsEscapes() == escapes, qPrintable(QStringLiteral("pieces of %1").arg(piece)));
        // Head must hold the first bytes exactly as fed, up to kHighByteLinesCap of them, however
        // they were cut.
        QCOMPARE(scan.Head(), bytes.first(qMin(bytes.size(), CCmnUtf8Scanner::kHighByteLinesCap)));
    }
}

// Runs these slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCmnUtf8Scanner)
#include "tst_cmnutf8scanner.moc"
