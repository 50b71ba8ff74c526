/*
 * Tests the text-file layer: writing lines with a CCmnTextEncoding, reading them back with a
 * deduced encoding, reading through mapped folders, and the error texts for failures to open,
 * read, write and flush. It also covers the read size limit, keeping the previous file when a
 * write fails, and append mode. Further tests cover the helpers that strip comment lines, join
 * continuation lines, build companion file names, pick "key:value" parameters and decode bytes
 * into lines. Read functions report through success and errorText pointers; write functions return
 * an error text that is empty on success. The mapped-folders store is global, so cleanup destroys
 * it after each test.
 */
#include "cmnfilenames.h"
#include "cmnmappedfoldersstore.h"
#include "cmntextencoding.h"
#include "cmntextfile.h"
#include "faildevice.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// A file that cannot be opened gives a marker text instead of empty bytes, so a comparison with
// the previous contents fails visibly.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class TestCmnTextFile : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void readsBackWithDeducedEncoding_data();
    void readsBackWithDeducedEncoding();
    void readsThroughFolderMapping();
    void unreadableFileGivesErrorText_data();
    void unreadableFileGivesErrorText();
    void unwritableFileGivesErrorText();
    void deviceFailureIsAnError_data();
    void deviceFailureIsAnError();
    void readStopsAtTheLimit_data();
    void readStopsAtTheLimit();
    void failedWriteKeepsThePreviousFile_data();
    void failedWriteKeepsThePreviousFile();
    void failureHalfwayKeepsThePreviousFile();
    void failedFlushNamesTheReason();
    void appendsInAppendMode();
    void removeCommentLines();
    void joinContinuationLines_data();
    void joinContinuationLines();
    void companionFileName_data();
    void companionFileName();
    void parameterLinesAndValues();
    void decodesBytesIntoLines_data();
    void decodesBytesIntoLines();
};

void TestCmnTextFile::cleanup()
{
    // Qt Test calls cleanup after every test, so a mapping added by one test never reaches the
    // next.
    CmnDestroyMappedFoldersStore();
}

void TestCmnTextFile::readsBackWithDeducedEncoding_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QByteArray>("start");

    // LOCALE has no mark, so the flag writes nothing and the file starts with the text itself.
    QTest::newRow("default") << "LOCALE,LOCALE,1" << QByteArray("Bella");
    QTest::newRow("UTF-8 CR LF") << "UTF-8,CRLF,1" << QByteArray("\xEF\xBB\xBF" "Bella");
    QTest::newRow("UTF-16 CR") << "UTF-16,CR,1" << QByteArray::fromHex("fffe4200");
    QTest::newRow("UTF-16BE LF") << "UTF-16BE,LF,1" << QByteArray::fromHex("feff0042");
}

void TestCmnTextFile::readsBackWithDeducedEncoding()
{
    QFETCH(QString, encoding);
    QFETCH(QByteArray, start);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("lines.txt"));
    // The empty middle line must survive the round trip.
    const QStringList lines{u"Bella \u00e9"_qs, "", "Rex"};
    CCmnTextEncoding textEncoding;
    QVERIFY(textEncoding.FromText(encoding));
    const QString error = CmnWriteTextFileLines(path, lines, textEncoding);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith(start));

    bool success = false;
    // Preset to a non-empty text, so the test sees the reader clear it on success.
    QString errorText = QStringLiteral("unchanged");
    QCOMPARE(CmnReadTextFileLines(path, &success, &errorText), lines);
    QVERIFY(success);
    QCOMPARE(errorText, QString());
}

void TestCmnTextFile::readsThroughFolderMapping()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QCOMPARE(CmnWriteTextFileLines(folder.filePath(QStringLiteral("a.txt")), {"mapped"}, CCmnTextEncoding()),
             QString());
    CmnCreateMappedFoldersStore();
    // A path under a folder that does not exist is read from the folder it is mapped to.
    CmnGetMappedFoldersStore()->AddMapping(QStringLiteral("/no/such/folder"), folder.path());
    QCOMPARE(CmnReadTextFileLines(QStringLiteral("/no/such/folder/a.txt")), QStringList{"mapped"});
}

void TestCmnTextFile::unreadableFileGivesErrorText_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("missing file") << "missing.txt";
    QTest::newRow("missing folder") << "missing/a.txt";
    // A folder gives the same open error as a missing file.
    QTest::newRow("a folder") << ".";
}

void TestCmnTextFile::unreadableFileGivesErrorText()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    bool success = true;
    QString errorText;
    QCOMPARE(CmnReadTextFileLines(folder.filePath(name), &success, &errorText), QStringList());
    QVERIFY(!success);
    QCOMPARE(errorText, CmnFileErrorText(QFileDevice::OpenError));
}

void TestCmnTextFile::unwritableFileGivesErrorText()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QCOMPARE(CmnWriteTextFileLines(folder.filePath(QStringLiteral("missing/a.txt")), {"a"}, CCmnTextEncoding()),
             QStringLiteral("open error (possibly the file does not exist)"));
    // A folder cannot be written as a file.
    QVERIFY(!CmnWriteTextFileLines(folder.path(), {"a"}, CCmnTextEncoding()).isEmpty());
}

void TestCmnTextFile::deviceFailureIsAnError_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<qint64>("failsAt");

    // Five codecs by five failure points give 25 rows.
    for (const char *codec : {"UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE", "ISO-8859-1"}) {
        for (const qint64 failsAt : {0, 3, 9999, 15000, 40000})
            QTest::addRow("%s at %lld", codec, failsAt) << QString::fromLatin1(codec) << failsAt;
    }
}

void TestCmnTextFile::deviceFailureIsAnError()
{
    QFETCH(QString, codec);
    QFETCH(qint64, failsAt);
    QStringList lines;
    // "Bella " is 6 characters; the numbers 0 to 4999 add 18890 digits and 4999 LFs join the
    // lines, giving 53889 characters, so even 40000 falls inside the data.
    for (int i = 0; i < 5000; ++i)
        lines.append(QStringLiteral("Bella %1").arg(i));
    QTextCodec *textCodec = QTextCodec::codecForName(codec.toLatin1());
    QVERIFY(textCodec);
    CFailDevice device(0);
    // Marked where the codec has a mark, so that the reader finds the encoding.
    device.setData(CmnByteOrderMark(codec) + textCodec->fromUnicode(lines.join(QLatin1Char('\n'))));
    device.SetReadFailsAt(failsAt);
    QVERIFY(device.open(QIODevice::ReadOnly));
    bool success = true;
    QString errorText;
    // A read that fails anywhere gives no lines at all, not the ones read before the failure.
    QCOMPARE(CmnReadTextDeviceLines(device, &success, &errorText), QStringList());
    QVERIFY(!success);
    QCOMPARE(errorText, QStringLiteral("read error (FAILDEVICE)"));

    // With the failure point at -1, the same open device must now yield all 5000 lines.
    device.SetReadFailsAt(-1);
    QCOMPARE(CmnReadTextDeviceLines(device, &success, &errorText), lines);
    QVERIFY(success);
}

void TestCmnTextFile::readStopsAtTheLimit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<bool>("read");

    // 20000 lines of six bytes make 120000 bytes.
    const QByteArray herd = QByteArray("Bella\n").repeated(20000);
    // A limit of -1 means no limit.
    QTest::newRow("no limit") << herd << qint64(-1) << true;
    QTest::newRow("exactly the limit") << herd << qint64(herd.size()) << true;
    // One byte over the limit fails the whole read.
    QTest::newRow("one byte over") << herd << qint64(herd.size() - 1) << false;
    QTest::newRow("nothing allowed") << QByteArray("a") << qint64(0) << false;
    // A limit of 0 still lets an empty device through.
    QTest::newRow("empty at no size") << QByteArray() << qint64(0) << true;
}

void TestCmnTextFile::readStopsAtTheLimit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, maxBytes);
    QFETCH(bool, read);
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    // Preset to the opposite of the expected result, so the comparison shows that the reader set
    // it.
    bool success = !read;
    QString errorText;
    const QStringList lines = CmnReadTextDeviceLines(device, &success, &errorText, maxBytes);
    QCOMPARE(success, read);
    // Every line ends in an LF, so the line count equals the LF count.
    QCOMPARE(lines.size(), read ? bytes.count('\n') : 0);
    QCOMPARE(errorText,
             read ? QString() : QStringLiteral("file too large (more than %1 bytes)").arg(maxBytes));
#ifdef Q_OS_LINUX
    // An endless device ends at the limit instead of filling the memory.
    if (!read) {
        // /dev/zero never ends, so only the limit can stop the read.
        QCOMPARE(CmnReadTextFileLines(QStringLiteral("/dev/zero"), &success, &errorText, maxBytes), QStringList());
        QVERIFY(!success);
    }
#endif
}

void TestCmnTextFile::failedWriteKeepsThePreviousFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("error");

    QTest::newRow("unknown codec") << "export.txt"
                                   << "no-such-codec" << "unknown/invalid codec 'no-such-codec'";
    // The error text here comes from the system, so only a non-empty result is checked.
    QTest::newRow("unwritable folder") << "locked/export.txt"
                                       << "UTF-8" << "";
}

void TestCmnTextFile::failedWriteKeepsThePreviousFile()
{
    QFETCH(QString, name);
    QFETCH(QString, codec);
    QFETCH(QString, error);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The locked folder exists in both rows, but only the second writes into it.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("locked")));
    const QString path = folder.filePath(name);
    const QByteArray previous("\xEF\xBB\xBF" "Bella\r\nRex\r\n");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(previous), previous.size());
    }
    // The owner may read and enter the folder but not write in it.
    QFile::setPermissions(folder.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // For a user who can write anyway, such as root, the row would prove nothing.
    if (error.isEmpty() && QFileInfo(folder.filePath(QStringLiteral("locked"))).isWritable())
        QSKIP("the folder stays writable for this user");

    // Both replacing and appending must leave the previous bytes untouched.
    for (const QIODevice::OpenMode mode : {QIODevice::WriteOnly, QIODevice::Append}) {
        const QString result = CmnWriteTextFile(path, {"new"}, mode, CCmnTextEncoding(codec, "LF", 1));
        if (error.isEmpty())
            QVERIFY(!result.isEmpty());
        else
            QCOMPARE(result, error);
        QCOMPARE(FileBytes(path), previous);
    }
    // Write permission is given back so that the temporary folder can be removed.
    QFile::setPermissions(folder.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                         | QFileDevice::ExeOwner);
}

void TestCmnTextFile::failureHalfwayKeepsThePreviousFile()
{
#ifdef Q_OS_LINUX
    // A file-size limit makes the disk refuse the export part of the way through.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("export.txt"));
    const QByteArray previous("Bella\nRex\n");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(previous), previous.size());
    }
    // 20000 lines of 20 characters plus an LF make 420000 bytes, well over the 100000-byte limit.
    const QStringList lines(20000, QStringLiteral("a line of the export"));
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ keeps the process alive when a write passes the limit, so the write fails
    // with an error instead.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 100000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const QString result = CmnWriteTextFileLines(path, lines, CCmnTextEncoding("UTF-8", "LF", 0));
    // The limit and the handler are restored before the checks, since a failing QVERIFY returns at
    // once and would leave them set.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
    QVERIFY(!result.isEmpty());
    QCOMPARE(FileBytes(path), previous);
    // No file other than the export is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"export.txt"});
#else
    QSKIP("needs a file-size limit");
#endif
}

void TestCmnTextFile::failedFlushNamesTheReason()
{
    // The full device takes writes into the file's buffer and refuses them on flush.
    const QString full = QStringLiteral("/dev/full");
    if (!QFile::exists(full))
        QSKIP("no full device on this system");
    // The error text is the system's own message for a full device.
    QCOMPARE(CmnWriteTextFile(full, {"a", "b"}, QIODevice::WriteOnly, CCmnTextEncoding()),
             QStringLiteral("No space left on device"));
}

void TestCmnTextFile::appendsInAppendMode()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("log.txt"));
    const CCmnTextEncoding encoding(QStringLiteral("UTF-8"), QStringLiteral("LF"), 0);
    QCOMPARE(CmnWriteTextFileLines(path, {"one"}, encoding), QString());
    QCOMPARE(CmnWriteTextFile(path, {"two"}, QIODevice::Append, encoding), QString());
    QCOMPARE(CmnReadTextFileLines(path), (QStringList{"one", "two"}));
    // The mark starts the file once, however often it is appended to.
    const CCmnTextEncoding marked(QStringLiteral("UTF-8"), QStringLiteral("CRLF"), 1);
    const QString markedPath = folder.filePath(QStringLiteral("marked.txt"));
    // Appending to a file that does not yet exist starts it with the mark.
    QCOMPARE(CmnWriteTextFile(markedPath, {"a"}, QIODevice::Append, marked), QString());
    QCOMPARE(CmnWriteTextFile(markedPath, {"b"}, QIODevice::Append, marked), QString());
    // The mark appears once and every line ends in CR LF, the last one included.
    QCOMPARE(FileBytes(markedPath), QByteArray("\xEF\xBB\xBF" "a\r\nb\r\n"));
    // Without Append mode the file is replaced.
    QCOMPARE(CmnWriteTextFileLines(path, {"three"}, encoding), QString());
    QCOMPARE(CmnReadTextFileLines(path), QStringList{"three"});
}

void TestCmnTextFile::removeCommentLines()
{
    // Only lines whose first character is '#' are removed: a '#' after a blank stays, and so do
    // empty lines.
    QCOMPARE(CmnRemoveCommentLines({"# note", "a", "", " #b", "#"}), (QStringList{"a", "", " #b"}));
}

void TestCmnTextFile::joinContinuationLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("joined");

    // A leading '+' appends the rest of its line to the result line before it.
    QTest::newRow("continues the line before") << QStringList{"a", "+b", "+c", "d"} << QStringList{"abc", "d"};
    QTest::newRow("first line starts the result") << QStringList{"+a", "+b"} << QStringList{"ab"};
    // Continuing an empty line leaves just the continued text.
    QTest::newRow("continues an empty line") << QStringList{"", "+a"} << QStringList{"a"};
    QTest::newRow("a lone plus adds nothing") << QStringList{"a", "+", "b"} << QStringList{"a", "b"};
    QTest::newRow("plus inside stays") << QStringList{"a", " +b"} << QStringList{"a", " +b"};
}

void TestCmnTextFile::joinContinuationLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, joined);
    QCOMPARE(CmnJoinContinuationLines(lines), joined);
}

void TestCmnTextFile::companionFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("companion");

    // The last extension is replaced; where there is none, the suffix and extension are appended.
    QTest::newRow("extension replaced") << "/d/animals.csv" << "/d/animals-imp.txt";
    QTest::newRow("no extension") << "/d/animals" << "/d/animals-imp.txt";
    // A dot in a folder name is not taken for an extension.
    QTest::newRow("dot in a folder") << "/d.v/animals" << "/d.v/animals-imp.txt";
}

void TestCmnTextFile::companionFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, companion);
    QCOMPARE(CmnCompanionFileName(path, QStringLiteral("txt"), QStringLiteral("-imp")), companion);
}

void TestCmnTextFile::parameterLinesAndValues()
{
    // The comment line is dropped and "+,0" is joined to the line before it, so the text encoding
    // gains its flag.
    const QStringList parameters = CmnParameterLines(
        {"# textencoding:UTF-8,LF,1", "textencoding:Windows-1252,CRLF", "+,0", "", "csvformat:x", "csvformat:y"});
    QCOMPARE(parameters, (QStringList{"textencoding:Windows-1252,CRLF,0", "", "csvformat:x", "csvformat:y"}));
    // The value is the text after the key and its colon.
    QCOMPARE(CmnParameterValue(parameters, "textencoding"), QStringLiteral("Windows-1252,CRLF,0"));
    // When a key appears twice, the first line wins.
    QCOMPARE(CmnParameterValue(parameters, "csvformat"), QStringLiteral("x"));
    // A key must match in full and with the same letter case.
    QCOMPARE(CmnParameterValue(parameters, "text"), QString());
    QCOMPARE(CmnParameterValue(parameters, "TextEncoding"), QString());
}

void TestCmnTextFile::decodesBytesIntoLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QStringList>("lines");

    // A final line end adds no empty line, and the mark does not become part of the first line.
    QTest::newRow("UTF-8 mark dropped")
        << QByteArray("\xEF\xBB\xBF" "ID;Name\r\n1;Rex\r\n") << "UTF-8,CRLF,1" << QStringList{"ID;Name", "1;Rex"};
    // As the import reads it: bytes that are no UTF-8 in Windows-1252, never U+FFFD.
    QTest::newRow("Windows-1252 read as the system's UTF-8")
        << QByteArray("M\xFCller;Brandt\r\n") << "LOCALE,LOCALE,0" << QStringList{u"M\u00FCller;Brandt"_qs};
    // The 0x92 byte reads as U+2019, and the character cut off at the end of the data is dropped,
    // leaving "Ren".
    QTest::newRow("stray byte, sample cut inside a character")
        << QByteArray("\xEF\xBB\xBFJ\xC3\xB6rg\x92s\nRen\xC3") << "UTF-8,LF,1"
        << QStringList{u"J\u00F6rg\u2019s"_qs, "Ren"};
    // The codec name is accepted here in another letter case than the registry's.
    QTest::newRow("Windows-1252 read as such")
        << QByteArray("M\xFCller;Brandt\r\nSmith & Jones <UK>;x") << "Windows-1252,LOCALE,0"
        << QStringList{u"M\u00FCller;Brandt"_qs, "Smith & Jones <UK>;x"};
    // The LOCALE line ending splits at CR LF, LF and lone CR alike.
    QTest::newRow("default line ending takes all three")
        << QByteArray("a\r\nb\nc\rd") << "LOCALE,LOCALE,1" << QStringList{"a", "b", "c", "d"};
    // With LF as the line ending, the CR stays part of the line.
    QTest::newRow("LF keeps the CR") << QByteArray("a\r\nb") << "UTF-8,LF,0" << QStringList{"a\r", "b"};
    QTest::newRow("fragment of a line") << QByteArray("a\nbc") << "LOCALE,LOCALE,1" << QStringList{"a", "bc"};
    QTest::newRow("UTF-16BE with mark")
        << QByteArray("\xFE\xFF\x00" "a\x00\n\x00" "b", 8) << "UTF-16BE,LF,1" << QStringList{"a", "b"};
    // An unknown codec gives no lines.
    QTest::newRow("unknown codec") << QByteArray("a\nb") << "x-none,LF,1" << QStringList{};
}

void TestCmnTextFile::decodesBytesIntoLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QStringList, lines);
    CCmnTextEncoding textEncoding;
    QVERIFY(textEncoding.FromText(encoding));
    // Preset to a non-empty text, so the test sees the decoded text replace it; it ends up empty
    // exactly when no lines come back.
    QString decoded = "stale";
    QCOMPARE(CmnDecodeTextLines(bytes, textEncoding, &decoded), lines);
    QCOMPARE(decoded.isEmpty(), lines.isEmpty());
}

QTEST_GUILESS_MAIN(TestCmnTextFile)
#include "tst_cmntextfile.moc"
