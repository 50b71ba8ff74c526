/*
 * Checks the export line writer against two references: the plain text writer writing the same
 * lines whole, and the CSV format joining the same fields with JoinFields. Each test opens the
 * writer on a buffer or a failing device, then appends text or markup piece by piece and ends
 * lines. It then calls Flush before it reads ErrorText or compares the buffer's bytes. The last
 * test checks that a device's write failure becomes the writer's error text and that nothing more
 * is written after it.
 */
#include "cmncsvformat.h"
#include "cmnexportlinewriter.h"
#include "cmnfilenames.h"
#include "cmntextencoding.h"
#include "cmntextwriter.h"
#include "faildevice.h"

#include <QBuffer>
#include <QTest>

namespace {

// Lines, each given as the pieces it is appended in.
using CLines = QList<QStringList>;

CCmnTextEncoding Encoding(const QString &codec, const QString &lineEnding)
{
    return CCmnTextEncoding(codec, lineEnding, 1);
}

// What the text writer writes for the same lines, each joined whole.
QByteArray WrittenWhole(const CCmnTextEncoding &encoding, const CLines &lines)
{
    // Each line's pieces are joined into one string and go through CCmnTextWriter, so any
    // difference in how the line writer handles pieces shows up in the byte comparison. An error
    // from Open, WriteLine or Close comes back as a short marker, which no case's real output
    // matches, so the test fails.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CCmnTextWriter writer;
    if (!writer.Open(encoding, &buffer).isEmpty())
        return "!open";
    for (const QStringList &pieces : lines) {
        if (!writer.WriteLine(pieces.join(QString())).isEmpty())
            return "!write";
    }
    if (!writer.Close().isEmpty())
        return "!close";
    return buffer.data();
}

} // namespace

class TestCmnExportLineWriter : public QObject
{
    Q_OBJECT
private slots:
    void writesAsTheTextWriterWritesWholeLines_data();
    void writesAsTheTextWriterWritesWholeLines();
    void csvFieldsAsTheFormatJoinsThem_data();
    void csvFieldsAsTheFormatJoinsThem();
    void failedWriteIsTheError_data();
    void failedWriteIsTheError();
};

void TestCmnExportLineWriter::writesAsTheTextWriterWritesWholeLines_data()
{
    QTest::addColumn<CCmnTextEncoding>("encoding");
    QTest::addColumn<CLines>("lines");
    // Two of these make up one line in the long case, which is then 140000 characters long.
    const QString wide(70000, QLatin1Char('w'));
    const QList<std::pair<const char *, CLines>> cases{
        {"plain pieces", {{"\"a\"", ",", "\"b\""}, {"", "c"}}},
        {"empty line", {{}, {"x"}}},
        {"line feed and CR LF inside a piece", {{"one\ntwo\r\nthree", ","}}},
        {"CR LF split between pieces", {{"one\r", "\ntwo"}, {"a\r", "", "\nb"}}},
        {"CR before other text stays", {{"a\r", "b\r\r", "\n"}}},
        {"CR at the line's end stays", {{"a", "b\r"}}},
        {"line feed at either end", {{"\n", "a", "\n"}}},
        // Pieces beginning with "<" go in as markup.
        {"markup among the pieces", {{"<tr>", "a\r", "<td>", "b\r", "<br/>", "\n", "<td>"}, {"\r", "<tr>"}}},
        {"non-ASCII after ASCII", {{"Kennel of \u00c9lan ", "\U0001F600", QString(QChar(0xd800)) + "x"}}},
        // Past the codec's gathering and past the byte buffer.
        {"long lines", {{wide, "\u00e9"}, {wide, wide}, {"end"}}},
    };
    const QList<std::pair<const char *, const char *>> encodings{
        {"UTF-8", "LF"}, {"UTF-8", "CRLF"}, {"LOCALE", "CR"}, {"ISO-8859-1", "CRLF"}, {"UTF-16LE", "LF"}};
    // Every case runs under each of the five encodings, in rows named like "plain pieces, UTF-8
    // LF".
    for (const auto &[name, lines] : cases) {
        for (const auto &[codec, lineEnding] : encodings) {
            QTest::addRow("%s, %s %s", name, codec, lineEnding)
                << Encoding(QLatin1String(codec), QLatin1String(lineEnding)) << lines;
        }
    }
}

// Built piece by piece, straight into bytes or through the codec, the lines come
// out as the text writer writes each line whole.
void TestCmnExportLineWriter::writesAsTheTextWriterWritesWholeLines()
{
    QFETCH(CCmnTextEncoding, encoding);
    QFETCH(CLines, lines);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CCmnExportLineWriter writer;
    QCOMPARE(writer.Open(encoding, &buffer), QString());
    for (const QStringList &pieces : lines) {
        for (const QString &piece : pieces) {
            // A leading "<" is how the case data marks markup. Markup goes in as Latin-1 bytes
            // through AppendMarkup, and text goes through append.
            if (piece.startsWith(QLatin1Char('<')))
                writer.AppendMarkup(piece.toLatin1().toStdString());
            else
                writer.append(piece);
        }
        writer.EndLine();
    }
    // Flush comes before ErrorText so that the pieces still held are written and any write error
    // is known.
    writer.Flush();
    QCOMPARE(writer.ErrorText(), QString());
    QCOMPARE(writer.Close(), QString());
    // The reference encodes each line at once, so the pieces must add up to the same bytes even
    // where a CR LF or a surrogate pair is split between pieces.
    QCOMPARE(buffer.data(), WrittenWhole(encoding, lines));
}

void TestCmnExportLineWriter::csvFieldsAsTheFormatJoinsThem_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("fields");
    // The writer searches for the quote eight characters at a time: quotes and
    // backslash runs on either side of those blocks' bounds, and at the ends.
    QStringList fields{"", "\"", "\"\"", "abc\"", "\"abc", "Smith & \u00c9lan"};
    // For each quote position, the field goes in four ways: with a lone quote, with the quote
    // after two backslashes, and that second field cut just after the quote and cut just before
    // it. A block can therefore end on a quote or on a backslash run.
    for (const int at : {6, 7, 8, 9, 15, 16, 17, 23}) {
        QString field(25, QLatin1Char('x'));
        field[at] = QLatin1Char('"');
        fields << field;
        field[at - 1] = QLatin1Char('\\');
        field[at - 2] = QLatin1Char('\\');
        fields << field << field.first(at + 1) << field.first(at);
    }
    // Runs of 20 quotes and 17 backslashes are longer than two eight-character blocks.
    fields << QString(20, QLatin1Char('"')) << QString(17, QLatin1Char('\\'));
    QTest::newRow("quote doubled") << "\",0,comma,#,1,1" << fields;
    QTest::newRow("quote after backslashes") << "\",1,comma,#,1,1" << fields;
    QTest::newRow("apostrophe") << "',0,;,#,1,1" << fields;
    QTest::newRow("no quote") << "none,0,tab,#,1,1" << fields;
}

// Fields appended to a line go out as the format joins them into a text.
void TestCmnExportLineWriter::csvFieldsAsTheFormatJoinsThem()
{
    QFETCH(QString, format);
    QFETCH(QStringList, fields);
    CCmnCsvFormat csv;
    QVERIFY(csv.FromText(format));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CCmnExportLineWriter writer;
    QCOMPARE(writer.Open(Encoding(QStringLiteral("UTF-8"), QStringLiteral("LF")), &buffer), QString());
    // The last argument is true only for the first field. JoinFields gets the same list whole.
    for (qsizetype i = 0; i < fields.size(); ++i)
        csv.AppendFieldTo(writer, fields.at(i), i == 0);
    writer.EndLine();
    writer.Flush();
    QCOMPARE(writer.Close(), QString());
    // The encoding ends lines with LF, so the expected text is the joined fields plus one line
    // feed.
    QCOMPARE(QString::fromUtf8(buffer.data()), csv.JoinFields(fields) + QLatin1Char('\n'));
}

void TestCmnExportLineWriter::failedWriteIsTheError_data()
{
    QTest::addColumn<QString>("codec");
    QTest::newRow("bytes") << "UTF-8";
    QTest::newRow("codec") << "ISO-8859-1";
}

void TestCmnExportLineWriter::failedWriteIsTheError()
{
    QFETCH(QString, codec);
    // The device takes 10 bytes and then fails, as the final comparison shows.
    CFailDevice device(10);
    device.SetWriteFailureText(QStringLiteral("No space left on device"));
    QVERIFY(device.open(QIODevice::WriteOnly));
    CCmnExportLineWriter writer;
    // UTF-8 goes straight into bytes and ISO-8859-1 goes through the codec, and both paths must
    // report the same failure.
    QCOMPARE(writer.Open(CCmnTextEncoding(codec, QStringLiteral("LF"), 0), &device), QString());
    writer.append(QStringLiteral("more than ten bytes"));
    writer.EndLine();
    writer.Flush();
    // The system's reason, not the error class.
    QCOMPARE(writer.ErrorText(), QStringLiteral("No space left on device"));
    // Nothing is written after the failure.
    writer.append(QStringLiteral("x"));
    writer.EndLine();
    writer.Flush();
    // Only the ten bytes the device took remain; the later "x" and its line ending add nothing.
    QCOMPARE(device.data(), QByteArray("more than "));
}

QTEST_GUILESS_MAIN(TestCmnExportLineWriter)
#include "tst_cmnexportlinewriter.moc"
