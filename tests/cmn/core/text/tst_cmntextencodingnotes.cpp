/*
 * Tests CmnTextEncodingNotes. It takes a finished whole-file UTF-8 scan, the encoding the file was
 * read with, the open device and the name of a settings page. It returns notes that name lines
 * which read otherwise than they were written, with advice on which encoding to choose. Utf16Le
 * and NamesWithUtf8ByChance build inputs: the first gives UTF-16LE without a mark, the second
 * code-page text in which UTF-8 sequences arise by accident. The device is read again only to
 * quote a word, so its position after the call is checked.
 */
#include "cmntextencoding.h"
#include "cmntextencodingnotes.h"
#include "cmnutf8scanner.h"
#include "faildevice.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>
#include <QTextCodec>

namespace {

// The page name is passed to every call and quoted in each note that advises a choice.
const QString kPage = QStringLiteral("Character Encoding");

// Appends a NUL after each byte, which for ASCII input gives UTF-16LE without a mark.
QByteArray Utf16Le(const QByteArray &ascii)
{
    QByteArray bytes;
    for (const char c : ascii)
        bytes.append(c).append('\0');
    return bytes;
}

// Names of made-up words of the code page's own letters, as many lines as it
// takes for two of its bytes side by side to form a UTF-8 character by chance.
QByteArray NamesWithUtf8ByChance(const QTextCodec &codec, QChar::Script script, quint32 seed)
{
    // Collects each byte from 0x80 to 0xFF that decodes to a single letter of the requested
    // script.
    QString letters;
    for (int byte = 0x80; byte < 0x100; ++byte) {
        const QString c = codec.toUnicode(QByteArray(1, char(byte)));
        if (c.size() == 1 && c.front().isLetter() && c.front().script() == script)
            letters += c;
    }
    // The seed makes each row build the same file on every run.
    QRandomGenerator random(seed);
    QByteArray bytes = "ID;Name\n";
    // At most 399 rows are written; from row 10 on, the loop stops as soon as the bytes so far
    // hold a valid multibyte UTF-8 character.
    for (int row = 1; row < 400; ++row) {
        QString name;
        // Names are 3 to 8 letters long, since bounded(6) yields 0 to 5.
        for (int i = 0, length = 3 + random.bounded(6); i < length; ++i)
            name += letters.at(random.bounded(int(letters.size())));
        bytes += QByteArray::number(row) + ';' + codec.fromUnicode(name) + '\n';
        // The whole buffer is scanned again each row, so a pair formed across any two letters is
        // found.
        CCmnUtf8Scanner scan;
        scan.Feed(bytes.constData(), bytes.size());
        if (row >= 10 && scan.MultibyteCount() > 0)
            break;
    }
    return bytes;
}

} // namespace

class TestCmnTextEncodingNotes : public QObject
{
    Q_OBJECT
private slots:
    void namesEachLineThatReadsOtherwise_data();
    void namesEachLineThatReadsOtherwise();
    void unreadableWordLeavesItOut();
    void advisesNoUtf8ForACodePagesOwnLetters_data();
    void advisesNoUtf8ForACodePagesOwnLetters();
};

void TestCmnTextEncodingNotes::namesEachLineThatReadsOtherwise_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QStringList>("notes");

    const QByteArray utf8Herd("Name;Sex\nRex;M\nH\xC3\xBCndin;F\n");
    const QByteArray windowsHerd("Name;Sex\nM\xFCller;M\nRen\xE9" "e;F\n");
    const QString hundinIn1252 = QStringLiteral(
        "Line 3 holds text written in UTF-8 (\"Hündin\"), which the windows-1252 encoding reads as \"HÃ¼ndin\": "
        "choose UTF-8 on the \"Character Encoding\" page to read it as written");
    // Each of the 17 ASCII characters is followed by a NUL.
    const QByteArray utf16 = Utf16Le("Name;Sex\r\nRex;M\r\n");
    const QString utf16ReadAsUtf8 = QStringLiteral(
        "Line 1 holds a NUL at every other byte, as text written in UTF-16LE does, but the file was read as UTF-8: "
        "choose UTF-16LE on the \"Character Encoding\" page to read it as written");

    QTest::newRow("UTF-8 read as UTF-8") << utf8Herd << "LOCALE,LF,0" << QStringList();
    // Where the program chose the code page, it says why.
    QTest::newRow("Windows-1252 read as Windows-1252")
        << windowsHerd << "windows-1252,LF,0"
        << QStringList{"The file is not UTF-8 and was read as windows-1252, which reads every letter beyond ASCII in "
                       "it (2) as a letter of Western European languages, where windows-1251, the nearest other, "
                       "reads 2 letters beside ones of another alphabet (\"Renée\" would read \"Renйe\")"};
    // Where the user chose the code page, no explanation is given.
    QTest::newRow("Windows-1252 read as the user chose") << windowsHerd << "ISO-8859-1,LF,0" << QStringList();
    // Read with the codec it was written in, UTF-16 gives no notes, with or without the mark flag.
    QTest::newRow("UTF-16LE read as UTF-16LE") << utf16 << "UTF-16LE,CRLF,0" << QStringList();
    QTest::newRow("UTF-16LE read as UTF-16 with a mark") << utf16 << "UTF-16,CRLF,1" << QStringList();
    // A single stray byte is named by its line; the valid character before it gives no note.
    QTest::newRow("one stray byte read as UTF-8")
        << QByteArray("Name\nRex\nJ\xC3\xB6rg\x92s\n") << "UTF-8,LF,0"
        << QStringList{"Line 3 holds a byte that is not UTF-8: it was read as a Windows-1252 character"};
    QTest::newRow("Windows-1252 read as UTF-8")
        << windowsHerd << "UTF-8,LF,0"
        << QStringList{"Line 2 holds the first of 2 bytes that are not UTF-8: they were read as Windows-1252 "
                       "characters"};
    // Read in a code page, the UTF-8 word is quoted both as written and as misread.
    QTest::newRow("UTF-8 name read as Windows-1252") << utf8Herd << "windows-1252,LF,0" << QStringList{hundinIn1252};
    // A file mostly in Windows-1252 with a name pasted in UTF-8: each reading names what it misreads.
    const QByteArray mixed = windowsHerd + "H\xC3\xBCndin;F\n";
    QTest::newRow("mixed read as Windows-1252")
        << mixed << "windows-1252,LF,0"
        << QStringList{QString(hundinIn1252).replace(QStringLiteral("Line 3"), QStringLiteral("Line 4"))};
    QTest::newRow("mixed read as UTF-8")
        << mixed << "LOCALE,LF,0"
        << QStringList{"Line 2 holds the first of 2 bytes that are not UTF-8: they were read as Windows-1252 "
                       "characters"};
    // The quoted word runs from the blank before it to the closing quote, so the hyphen and "Hof"
    // stay in it.
    QTest::newRow("the word of a cell between blanks and separators")
        << QByteArray("1;\"Bella vom H\xC3\xBCndin-Hof\";F\n") << "ISO-8859-1,LF,0"
        << QStringList{"Line 1 holds text written in UTF-8 (\"Hündin-Hof\"), which the ISO-8859-1 encoding reads "
                       "as \"HÃ¼ndin-Hof\": choose UTF-8 on the \"Character Encoding\" page to read it as written"};
    // Forty bytes after the character's start, the last whole character.
    QTest::newRow("a long word is cut at a whole character")
        << "1;H" + QString(20, QChar(0x20AC)).toUtf8() + ";F\n" << "windows-1252,LF,0"
        << QStringList{QStringLiteral("Line 1 holds text written in UTF-8 (\"H%1\"), which the windows-1252 "
                                      "encoding reads as \"H%2\": choose UTF-8 on the \"Character Encoding\" page "
                                      "to read it as written")
                           .arg(QString(13, QChar(0x20AC)), QStringLiteral("â‚¬").repeated(13))};
    // Sequences that look like UTF-8 come by chance in codes of two-byte characters.
    QTest::newRow("UTF-8 name read as Shift_JIS") << utf8Herd << "Shift_JIS,LF,0" << QStringList();
    QTest::newRow("NULs read as UTF-8")
        << QByteArray("Name\nRe\0x\0\nBella\0\n", 17) << "UTF-8,LF,0"
        << QStringList{"Line 2 holds NUL characters (3 in all in the file): they were left out"};
    // A single NUL gives the singular wording, and the NUL note comes after the code-page note.
    QTest::newRow("one NUL read as Windows-1252")
        << QByteArray("M\xFCller\0\n", 8) << "windows-1252,LF,0"
        << QStringList{"The file is not UTF-8 and was read as windows-1252, which reads every letter beyond ASCII in "
                       "it (1) as a letter of Western European languages, where windows-1251, the nearest other, "
                       "reads 1 letter beside one of another alphabet (\"Müller\" would read \"Mьller\")",
                       "Line 1 holds a NUL character: it was left out"};
    // One NUL follows each of the 17 ASCII characters, so 17 are counted; the UTF-16 note comes
    // first.
    QTest::newRow("UTF-16LE read as UTF-8")
        << utf16 << "LOCALE,CRLF,0"
        << QStringList{utf16ReadAsUtf8, "Line 1 holds NUL characters (17 in all in the file): they were left out"};
    // In UTF-16 the NUL bytes are parts of characters, not characters of their own.
    QTest::newRow("UTF-16LE read as UTF-16BE")
        << utf16 << "UTF-16BE,CRLF,0"
        << QStringList{QString(utf16ReadAsUtf8).replace(QStringLiteral("as UTF-8"), QStringLiteral("as UTF-16BE"))};
    // An unknown codec gives no notes at all.
    QTest::newRow("unknown codec") << utf8Herd << "no-such-codec,LF,0" << QStringList();
}

void TestCmnTextEncodingNotes::namesEachLineThatReadsOtherwise()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, taken);
    QFETCH(QStringList, notes);

    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    CCmnUtf8Scanner wholeFile;
    // The whole-file scan must succeed before the notes are asked for.
    QCOMPARE(wholeFile.ScanDevice(&file), QString());
    CCmnTextEncoding encoding;
    QVERIFY(encoding.FromText(taken));
    // Moves the device away from its start, so the position afterwards shows whether it was read.
    QVERIFY(file.seek(5));
    QCOMPARE(CmnTextEncodingNotes(wholeFile, encoding, &file, kPage), notes);
    // Only the word of a UTF-8 note is read again.
    const bool readAgain = !notes.filter(QStringLiteral("text written in UTF-8")).isEmpty();
    QCOMPARE(file.pos(), readAgain ? qint64(0) : qint64(5));
}

void TestCmnTextEncodingNotes::unreadableWordLeavesItOut()
{
    const QByteArray bytes = QByteArray(5000, 'a') + "\nH\xC3\xBCndin\n";
    CCmnUtf8Scanner wholeFile;
    wholeFile.Feed(bytes.constData(), bytes.size());
    wholeFile.Finish();
    CFailDevice file(0);
    file.setData(bytes);
    file.SetReadFailsAt(4096);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The word cannot be read, so the note leaves out the quote and its misreading but still names
    // the line and gives the advice.
    QCOMPARE(CmnTextEncodingNotes(wholeFile, CCmnTextEncoding(QStringLiteral("windows-1252"), QStringLiteral("LF"), 0),
                                  &file, kPage),
             QStringList{"Line 2 holds text written in UTF-8, which the windows-1252 encoding reads otherwise: "
                         "choose UTF-8 on the \"Character Encoding\" page to read it as written"});
    // Even after the failed read, the device is back at its start.
    QCOMPARE(file.pos(), qint64(0));
}

void TestCmnTextEncodingNotes::advisesNoUtf8ForACodePagesOwnLetters_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("script");
    QTest::addColumn<quint32>("seed");

    const QList<std::pair<const char *, QChar::Script>> pages = {
        {"windows-1251", QChar::Script_Cyrillic}, {"KOI8-R", QChar::Script_Cyrillic},
        {"windows-1253", QChar::Script_Greek},    {"ISO-8859-7", QChar::Script_Greek},
        {"windows-1250", QChar::Script_Latin},    {"windows-1254", QChar::Script_Latin},
    };
    // Six code pages with three seeds each give 18 rows.
    for (const auto &[codec, script] : pages) {
        for (quint32 seed = 1; seed <= 3; ++seed)
            QTest::addRow("%s, file %u", codec, seed) << QString::fromLatin1(codec) << int(script) << seed;
    }
}

// Letters of a code page that form a UTF-8 character by chance are no text
// written in UTF-8: the code page the program took for the file reads them,
// and no note tells the breeder to choose UTF-8.
void TestCmnTextEncodingNotes::advisesNoUtf8ForACodePagesOwnLetters()
{
    QFETCH(QString, codec);
    QFETCH(int, script);
    QFETCH(quint32, seed);

    QByteArray bytes = NamesWithUtf8ByChance(*QTextCodec::codecForName(codec.toLatin1()), QChar::Script(script), seed);
    CCmnUtf8Scanner wholeFile;
    wholeFile.Feed(bytes.constData(), bytes.size());
    wholeFile.Finish();
    // Without a chance UTF-8 character the file would prove nothing, so this premise is checked
    // first.
    QVERIFY2(wholeFile.MultibyteCount() > 0, "no UTF-8 character by chance");
    // The same bytes serve as both the sample and the whole-file scan.
    const CCmnTextEncoding taken = CmnDeduceTextEncoding(bytes, &wholeFile);
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList notes = CmnTextEncodingNotes(wholeFile, taken, &file, kPage);
    QVERIFY2(notes.filter(QStringLiteral("choose UTF-8")).isEmpty(), qPrintable(notes.join(u'\n')));
    // The deduction must also keep a code page rather than UTF-8 or the locale's codec.
    QVERIFY2(taken.m_CodecName != QLatin1String("LOCALE") && taken.m_CodecName != QLatin1String("UTF-8"),
             qPrintable(taken.m_CodecName));
}

QTEST_GUILESS_MAIN(TestCmnTextEncodingNotes)
#include "tst_cmntextencodingnotes.moc"
