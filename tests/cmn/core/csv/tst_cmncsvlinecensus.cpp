#include "cmncsvformat.h"
#include "cmncsvformatdeduction.h"
#include "cmncsvlinecensus.h"
#include "cmncsvrecordreader.h"
#include "cmncsvtableplace.h"
#include "cmntext.h"
#include "cmntextencoding.h"
#include "namedrowstable.h"
#include "sheetgenerator.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(CCmnCsvFormat)

namespace {

CCmnCsvFormat CensusFormat(QChar separator, QChar quote, bool backslash = false)
{
    CCmnCsvFormat format;
    format.SetSeparator(separator);
    format.SetQuoteChar(quote);
    format.SetEscapeFlag(backslash);
    format.SetTrimFlag(true);
    return format;
}

// "line:lines:fields" a record, with "b" for blank, "c" for a comment and "s"
// for a line read by the table's shape.
QString CensusRecords(const CCmnCsvLineCensus &census)
{
    QStringList records;
    for (const CCmnCsvLineCensus::SRecord &record : census.Records()) {
        QString text = QStringLiteral("%1:%2:%3").arg(record.m_Line).arg(record.m_Lines).arg(record.m_Fields);
        if (record.IsBlank())
            text += u'b';
        if (record.IsComment())
            text += u'c';
        if (record.IsReadByShape())
            text += u's';
        records.append(text);
    }
    return records.join(u' ');
}

// The census of UTF-8 bytes with the line ending named, taken from a device as
// an import takes it; fails the test where the census cannot be taken.
bool TakeCensus(QByteArray bytes, const char *lineEnding, const CCmnCsvFormat &format, CCmnCsvLineCensus &census)
{
    QBuffer device(&bytes);
    if (!device.open(QIODevice::ReadOnly))
        return false;
    CCmnTextEncoding encoding;
    encoding.m_CodecName = QStringLiteral("UTF-8");
    encoding.m_LineEndingName = QString::fromLatin1(lineEnding);
    return census.Take(&device, encoding, format).IsDone() && device.pos() == 0;
}

// A small herd in made-up words of the script, comma-separated: a note, the
// sire's code, a registry number, the animal's own code (the key), the sex
// and the dam's code. The first animal, a founder, writes the file's word for
// no parent as both its parents, each over a column of codes; it is the
// herd's one male, and the later animals name it as their sire. With headed, a line of made-up headings stands
// above the rows, and with again it is written once more among them, in
// another order and letter case.
QByteArray CensusMadeUpHerd(const QString &script, bool headed, bool again)
{
    quint32 seed = 1;
    while (CSheetMadeUpWords(CSheetRandom(seed)).ScriptName() != script)
        ++seed;
    CSheetMadeUpWords words{CSheetRandom(seed)};
    CSheetRandom random(seed + 1000);
    const auto code = [&words, &random] {
        return words.Capitalised() + u'-' + QString::number(1000 + random.Roll(9000));
    };
    const QString noParent = words.Word();
    const QString male = words.Word();
    const QString female = words.Word();
    constexpr int kAnimals = 6;
    QStringList keys;
    for (int i = 0; i < kAnimals; ++i)
        keys.append(code());
    QStringList lines;
    QStringList heading{words.Capitalised(), words.Capitalised(), words.Capitalised(),
                        words.Capitalised(), words.Capitalised(), words.Capitalised()};
    if (headed)
        lines.append(heading.join(u','));
    // Written again, as where two files were joined: in lower case and the other order.
    std::reverse(heading.begin(), heading.end());
    const QString headingAgain = heading.join(u',').toLower();
    for (int i = 0; i < kAnimals; ++i) {
        const QString sire = i == 0 ? noParent : i == 1 ? code() : keys.at(0);
        const QString dam = i == 0 ? noParent : i == 1 ? code() : keys.at(1);
        lines.append(QStringList{words.Word(), sire, words.Capitalised() + u' ' + QString::number(100000 + i),
                                 keys.at(i), i == 0 ? male : female, dam}
                         .join(u','));
        if (headed && again && i == 3)
            lines.append(headingAgain);
    }
    return (lines.join(u'\n') + u'\n').toUtf8();
}

// The herd under two lines of made-up headings: a line of groups over the
// line that names the columns, in words of another draw. Each is a word over
// every column, which no row holds; with sparse, words over every other
// column only, one of them the herd's word for no parent, which its rows
// hold.
QByteArray CensusMadeUpHerdUnderTwoHeadings(const QString &script, quint32 draw, bool sparse)
{
    CSheetMadeUpWords words{CSheetRandom(draw)};
    const QByteArray herd = CensusMadeUpHerd(script, true, false);
    // The founder's line, below the heading, writes the word for no parent as its sire.
    const QString noParent = QString::fromUtf8(herd).section(u'\n', 1, 1).section(u',', 1, 1);
    QStringList upper;
    for (int column = 0; column < 6; ++column) {
        if (!sparse)
            upper.append(words.Capitalised());
        else
            upper.append(column == 3 ? noParent : column % 2 == 1 ? words.Capitalised() : QString());
    }
    return (upper.join(u',') + u'\n').toUtf8() + herd;
}

// A few marks that are no letter, digit, blank, quote, comma or comment mark,
// drawn from any block of punctuation and symbols: a file's own way of writing
// no parent.
QString CensusMarks(CSheetRandom &random)
{
    QString marks;
    const int length = 1 + random.Roll(3);
    while (marks.size() < length) {
        const QChar c(char16_t(0x21 + random.Roll(0x2c00 - 0x21)));
        if ((c.isPunct() || c.isSymbol()) && !QStringView(u",\"#").contains(c))
            marks += c;
    }
    return marks;
}

// A herd in made-up words of the draw under a heading of made-up words: the
// key, a code; a name; the sire's and the dam's codes. The first
// animal, which no other names, writes marks for its parents, and the rest
// parents from outside the file, so that the first row's marks stand over two
// columns of codes as a heading's words would.
QByteArray CensusHerdBelowAFirstRowOfMarks(quint32 draw)
{
    CSheetMadeUpWords words{CSheetRandom(draw)};
    CSheetRandom random(draw + 1000);
    const auto code = [&words, &random] {
        return words.Capitalised() + u'-' + QString::number(1000 + random.Roll(9000));
    };
    QStringList lines{
        QStringList{words.Capitalised(), words.Capitalised(), words.Capitalised(), words.Capitalised()}.join(u',')};
    for (int i = 0; i < 6; ++i) {
        const bool first = i == 0;
        lines.append(QStringList{code(), words.Name(), first ? CensusMarks(random) : code(),
                                 first ? CensusMarks(random) : code()}
                         .join(u','));
    }
    return (lines.join(u'\n') + u'\n').toUtf8();
}
} // namespace

// The second reading of a file's lines: where records begin, the lines and
// fields each takes, however the file ends its lines and however its quotes stray.
class TestCmnCsvLineCensus : public QObject
{
    Q_OBJECT
private slots:
    void readsTheLinesAndRecords_data();
    void readsTheLinesAndRecords();
    void readsTheDeviceAsTheText();
    void countsTheCellsItsSeparatorParts_data();
    void countsTheCellsItsSeparatorParts();
    void recordReaderAgreesOnEveryRecord_data();
    void recordReaderAgreesOnEveryRecord();
    void takesItsOwnSeparator_data();
    void takesItsOwnSeparator();
    void takesItsOwnHeadingLine_data();
    void takesItsOwnHeadingLine();
    void tellsAHeadingFromARow_data();
    void tellsAHeadingFromARow();
    void takesNoLineOfTheRowsValuesForTheHeading_data();
    void takesNoLineOfTheRowsValuesForTheHeading();
    void takesNoFirstRowOfMarksForTheHeading_data();
    void takesNoFirstRowOfMarksForTheHeading();
    void readsTheLowerOfTwoHeadingRows_data();
    void readsTheLowerOfTwoHeadingRows();
    void findsAShortHeadingOverGroupLines_data();
    void findsAShortHeadingOverGroupLines();
    void takesItsOwnHeadingLineWhateverEndsTheLines_data();
    void takesItsOwnHeadingLineWhateverEndsTheLines();
};

void TestCmnCsvLineCensus::readsTheLinesAndRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lineEnding");
    QTest::addColumn<CCmnCsvFormat>("format");
    QTest::addColumn<qint64>("lines");
    QTest::addColumn<qsizetype>("tableFields");
    QTest::addColumn<QString>("records");

    const CCmnCsvFormat comma = CensusFormat(u',', u'"');
    const int lf = CmnLineEndingLF;
    QTest::newRow("plain") << "a,b,c\n1,2,3\n" << lf << comma << qint64(2) << qsizetype(3) << "1:1:3 2:1:3";
    QTest::newRow("no final line end") << "a,b,c\n1,2,3" << lf << comma << qint64(2) << qsizetype(3)
                                       << "1:1:3 2:1:3";
    QTest::newRow("blank lines") << "A,B\n\n,\nx,y\n" << lf << comma << qint64(4) << qsizetype(2)
                                 << "1:1:2 2:1:1b 3:1:2b 4:1:2";
    QTest::newRow("a comment") << "#note, this\nName,Sex\nRex,M\n" << lf << comma << qint64(3) << qsizetype(2)
                               << "1:1:0c 2:1:2 3:1:2";
    QTest::newRow("a quoted value over lines")
        << "Name,Note,Sex\r\nRex,\"one,\r\ntwo\",M\r\nBella,,F\r\n" << int(CmnLineEndingCRLF) << comma << qint64(4)
        << qsizetype(3) << "1:1:3 2:2:3 4:1:3";
    QTest::newRow("a quoted value over lines of another shape")
        << "Name,Note,Sex\nRex,\"a\nb\",M\n" << lf << comma << qint64(3) << qsizetype(3) << "1:1:3 2:2:3";
    QTest::newRow("a stray quote that a later one closes")
        << "Name,Sex,Sire,Dam\n\"Tiny Tim,M,,\nRex,M,,\nBella \"B\",F,,\nMax,M,,\n" << lf << comma << qint64(5)
        << qsizetype(4) << "1:1:4 2:1:4s 3:1:4 4:1:4 5:1:4";
    // Every row but the heading inside the stray quote: the heading's count tells.
    QTest::newRow("a stray quote over every row of a short table")
        << "Name\tSex\tNote\n\"Red Rex\tM\t\nBella\tF\t\nMax\tM\tsold as \"pet\" only\n" << lf
        << CensusFormat(u'\t', u'"') << qint64(4) << qsizetype(3) << "1:1:3 2:1:3s 3:1:3 4:1:3";
    // Two stray quotes' records, each over lines of the heading's count, do not
    // outvote the one row between them.
    QTest::newRow("stray quotes over rows outnumbering the rows read whole")
        << "Name\tSex\tNote\n\"Rex\tM\t\nIda\t\"F\t\nOdin\tM\t\n\"Max\tM\t\nPip\t\"F\t\n" << lf
        << CensusFormat(u'\t', u'"') << qint64(6) << qsizetype(3) << "1:1:3 2:1:3s 3:1:3s 4:1:3 5:1:3s 6:1:3";
    // As many records of five fields, each a quote over two lines, as rows of
    // three read whole: a count that rows of one line give is trusted first.
    QTest::newRow("rows read whole against as many quotes over lines")
        << "A,B,C\n1,2,3\n4,5,6\nx,\"p\nq\",y,z,w\ns,\"t\nu\",v,w,o\n" << lf << comma << qint64(7) << qsizetype(3)
        << "1:1:3 2:1:3 3:1:3 4:2:5 6:2:5";
    QTest::newRow("a quote that nothing closes")
        << "Name,Sex,Dam\n\"Tiny,M,\nRex,M,\n" << lf << comma << qint64(3) << qsizetype(3)
        << "1:1:3 2:1:3 3:1:3";
    QTest::newRow("an apostrophe that begins a name under apostrophe quotes")
        << "'Name','Call','Sex'\n't Zandje Max,'Max','M'\n'Rex','Rexy','M'\n" << lf << CensusFormat(u',', u'\'')
        << qint64(3) << qsizetype(3) << "1:1:3 2:1:3s 3:1:3";
    QTest::newRow("text after a closing quote")
        << "Name,Sex\n\"Tiny\" Tim,M\n" << lf << comma << qint64(2) << qsizetype(2) << "1:1:2 2:1:2";
    QTest::newRow("backslash escapes")
        << "Name,Note\nRex,\"say \\\"hi,\\\" now\"\n" << lf << CensusFormat(u',', u'"', true) << qint64(2)
        << qsizetype(2) << "1:1:2 2:1:2";
    QTest::newRow("doubled quotes") << "Name,Note\nRex,\"say \"\"hi,\"\" now\"\n" << lf << comma << qint64(2)
                                    << qsizetype(2) << "1:1:2 2:1:2";
    // Outside quotes any line end ends a line, whatever ends the file's others.
    QTest::newRow("line feeds where CR LF ends lines")
        << "A,B\r\nx\ny,z\r\n" << int(CmnLineEndingCRLF) << comma << qint64(3) << qsizetype(2)
        << "1:1:2 2:1:1 3:1:2";
    QTest::newRow("line feeds where CR ends lines")
        << "A,B\rx\ny,z\r" << int(CmnLineEndingCR) << comma << qint64(3) << qsizetype(2) << "1:1:2 2:1:1 3:1:2";
    QTest::newRow("any line end on the platform's rule")
        << "A,B\rx,y\r\nz,w\n" << int(CmnLineEndingPlatform) << comma << qint64(3) << qsizetype(2)
        << "1:1:2 2:1:2 3:1:2";
    QTest::newRow("a lone CR where CR LF ends lines")
        << "A,B\r\nx\ry,z\r" << int(CmnLineEndingCRLF) << comma << qint64(3) << qsizetype(2)
        << "1:1:2 2:1:1 3:1:2";
    QTest::newRow("byte-order marks at the lines' starts")
        << u"\uFEFFA,B\n\uFEFF\"x\",y\n"_qs << lf << comma << qint64(2) << qsizetype(2) << "1:1:2 2:1:2";
    QTest::newRow("TAB without quotes") << "A\tB\tC\n\"x\ty\tz\n" << lf << CensusFormat(u'\t', QChar()) << qint64(2)
                                        << qsizetype(3) << "1:1:3 2:1:3";
    QTest::newRow("empty") << QString() << lf << comma << qint64(0) << qsizetype(1) << QString();

    QTest::newRow("a lone LF between rows where CR LF ends lines")
        << "Name,Sex\r\nRex,M\nBella,F\r\n" << int(CmnLineEndingCRLF) << comma << qint64(3) << qsizetype(2)
        << "1:1:2 2:1:2 3:1:2";
    QTest::newRow("a lone CR between rows where LF ends lines")
        << "Name,Sex\nRex,M\rBella,F\n" << lf << comma << qint64(3) << qsizetype(2) << "1:1:2 2:1:2 3:1:2";
    QTest::newRow("a lone LF at a line's start where CR LF ends lines")
        << "\nA,B\r\nx,y\r\n" << int(CmnLineEndingCRLF) << comma << qint64(3) << qsizetype(2) << "1:2:2 3:1:2";
    // Only an LF that begins a line of the text reader (after a CR, or first in
    // the file) is the other half of a CR LF; after an LF it ends a blank line.
    QTest::newRow("a blank line ended by LF before lone CRs where CR ends lines")
        << "a\n\n\r\r\rb" << int(CmnLineEndingCR) << comma << qint64(6) << qsizetype(1)
        << "1:1:1 2:1:1b 3:1:1b 4:1:1b 5:1:1b 6:1:1";
    QTest::newRow("an LF after an LF where CR LF ends lines")
        << "A,B\r\nx,y\n\nz,w\r\n" << int(CmnLineEndingCRLF) << comma << qint64(4) << qsizetype(2)
        << "1:1:2 2:1:2 3:1:1b 4:1:2";
    QTest::newRow("a lone CR before the CR LF that ends a line")
        << "A,B\r\nx,y\r\r\n" << int(CmnLineEndingCRLF) << comma << qint64(2) << qsizetype(2) << "1:1:2 2:1:2";
    QTest::newRow("a lone LF inside a quoted value where CR LF ends lines")
        << "Name,Note\r\nRex,\"one\ntwo\"\r\n" << int(CmnLineEndingCRLF) << comma << qint64(3) << qsizetype(2)
        << "1:1:2 2:2:2";
    // The comment mark begins a comment only where the line has not the table's shape.
    QTest::newRow("IDs that begin with the comment mark")
        << "ID,Sex\n#12,M\n# exported today\n#13,F\n" << lf << comma << qint64(4) << qsizetype(2)
        << "1:1:2 2:1:2 3:1:0c 4:1:2";
    QTest::newRow("only IDs that begin with the comment mark")
        << "ID,Sex\n#12,M\n#13,F\n" << lf << comma << qint64(3) << qsizetype(2) << "1:1:2 2:1:2 3:1:2";
    // The row that opens the quote is cut short; the lines the quote would take are rows.
    QTest::newRow("a quote opened on a row cut short, over whole rows")
        << "Name,Sex,Sire,Dam\nRex,\"M\nBella,F,,\nMax,M,Rex,Bella\"\nPip,F,Rex,Bella\nIda,F,,\n" << lf << comma
        << qint64(6) << qsizetype(4) << "1:1:4 2:1:2s 3:1:4 4:1:4 5:1:4 6:1:4";
}

void TestCmnCsvLineCensus::readsTheLinesAndRecords()
{
    QFETCH(QString, text);
    QFETCH(int, lineEnding);
    QFETCH(CCmnCsvFormat, format);
    QFETCH(qint64, lines);
    QFETCH(qsizetype, tableFields);
    QFETCH(QString, records);

    CCmnCsvLineCensus census;
    census.TakeText(text, lineEnding, format);
    QCOMPARE(census.Lines(), lines);
    QCOMPARE(census.TableFields(), tableFields);
    QCOMPARE(CensusRecords(census), records);
}

void TestCmnCsvLineCensus::countsTheCellsItsSeparatorParts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<qint64>("cells");

    // Titles, blanks (a line of separators alone too) and comments hold no
    // cells; a quoted value over lines is one record's cell.
    const QString file = QStringLiteral("Herd book\nKennel:\tdraft\n\t\t\n#\tnote\nName\tSex\tNote\n"
                                        "Rex\tM\t\"one,\ntwo\"\nIda\tF\t\n");
    QTest::newRow("by TABs: a label's line and the table") << file << QChar(u'\t') << qint64(2 + 3 * 3);
    QTest::newRow("by colons: the label's line alone") << file << QChar(u':') << qint64(2);
    QTest::newRow("nothing parted") << QStringLiteral("Rex\nIda\n") << QChar(u',') << qint64(0);
}

void TestCmnCsvLineCensus::countsTheCellsItsSeparatorParts()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(qint64, cells);

    CCmnCsvFormat format = CensusFormat(separator, u'"');
    format.SetCommentChar(u'#');
    CCmnCsvLineCensus census;
    census.TakeText(text, CmnLineEndingLF, format);
    QCOMPARE(census.PartedCells(), cells);
}

void TestCmnCsvLineCensus::readsTheDeviceAsTheText()
{
    // Longer than the reader's pieces, with CR LF astride them.
    QByteArray bytes("Name,Sex,Sire\r\n");
    for (int i = 0; i < 4000; ++i)
        bytes += "Animal " + QByteArray::number(i) + ",M,\r\n";
    bytes += "\"Tiny Tim,M,\r\nLast \"L\",F,\r\n";
    CCmnCsvLineCensus census;
    // Taken, and the device left at its start.
    QVERIFY(TakeCensus(bytes, "CRLF", CensusFormat(u',', u'"'), census));
    QCOMPARE(census.Lines(), qint64(4003));
    QCOMPARE(qsizetype(census.Records().size()), qsizetype(4003));
    QVERIFY(census.RecordAt(4002)->IsReadByShape());
    QCOMPARE(census.RecordAt(4003)->m_Fields, quint32(3));
}

void TestCmnCsvLineCensus::recordReaderAgreesOnEveryRecord_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("doubled quotes, trimmed") << "\",0,comma,#,0,1";
    QTest::newRow("doubled quotes, kept blanks") << "\",0,comma,#,0,0";
    QTest::newRow("backslash escapes") << "\",1,comma,#,0,1";
    QTest::newRow("apostrophes, semicolons") << "',0,;,#,0,1";
    QTest::newRow("no quote, TAB") << "none,1,tab,#,0,0";
}

// Tables of every awkward piece, quotes that close and quotes that stray: the
// record reader, told the table's count, reads the records the census finds,
// line for line and field for field.
void TestCmnCsvLineCensus::recordReaderAgreesOnEveryRecord()
{
    QFETCH(QString, format);
    CCmnCsvFormat csv;
    QVERIFY(csv.FromText(format));
    const QStringList pieces{"Rex", " ", ",", ";", "\t", "\"", "\"\"", "'", "''", "\\", "\\\"", "#", "\n", "", "12"};
    const QString separator(csv.Separator());
    QRandomGenerator random(20261213);
    for (int trial = 0; trial < 2000; ++trial) {
        const int fields = 2 + random.bounded(4);
        QStringList rows;
        for (int row = random.bounded(1, 12); row > 0; --row) {
            QStringList cells;
            for (int field = 0; field < fields; ++field) {
                QString cell = random.bounded(3) ? QStringLiteral("Rex") : QString();
                for (int piece = random.bounded(3); piece > 0 && random.bounded(4) == 0; --piece)
                    cell.insert(random.bounded(int(cell.size()) + 1), pieces.at(random.bounded(int(pieces.size()))));
                cells.append(cell);
            }
            rows.append(cells.join(separator));
        }
        const QString text = rows.join(u'\n') + (random.bounded(2) ? QStringLiteral("\n") : QString());
        CCmnCsvLineCensus census;
        census.TakeText(text, CmnLineEndingLF, csv);
        QStringList lines = text.split(u'\n');
        if (text.endsWith(u'\n'))
            lines.removeLast();
        CCmnCsvRecordReader reader(csv, lines);
        reader.SetTableFields(census.TableFields());
        qsizetype read = 0;
        QStringList fieldsRead;
        while (!reader.AtEnd()) {
            const qint64 line = reader.LineIndex() + 1;
            reader.Next(fieldsRead);
            const QString context = QStringLiteral("trial %1, line %2:\n%3").arg(trial).arg(line).arg(text);
            QVERIFY2(read < qsizetype(census.Records().size()), qPrintable(context));
            const CCmnCsvLineCensus::SRecord &record = census.Records()[size_t(read++)];
            QVERIFY2(record.m_Line == line, qPrintable(context));
            QVERIFY2(qint64(record.m_Lines) == reader.LineIndex() + 1 - line, qPrintable(context));
            QVERIFY2(qsizetype(record.m_Fields) == reader.LastFieldCount(), qPrintable(context));
            QVERIFY2(record.IsReadByShape() == reader.LastRecordReadByShape(), qPrintable(context));
            if (!record.IsComment())
                QVERIFY2(record.IsBlank() == CCmnCsvTablePlace::IsBlank(fieldsRead), qPrintable(context));
        }
        QCOMPARE(read, qsizetype(census.Records().size()));
        QCOMPARE(census.Lines(), qint64(lines.size()));
    }
}

void TestCmnCsvLineCensus::takesItsOwnSeparator_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QChar>("own");
    QTest::addColumn<QString>("disagreement");

    const QByteArray semicolons("Name;Sex;Notes\nRex;M;big, brown, loud\nBella;F;small, white, calm\n"
                                "Max;M;\"tall; black\"\n");
    QTest::newRow("semicolons, read so") << semicolons << QChar(u';') << QChar(u';') << QString();
    QTest::newRow("semicolons, read as commas")
        << semicolons << QChar(u',') << QChar(u';')
        << "The second reading of the file finds its columns separated by semicolons (4 of its 4 lines have 3 "
           "fields with them), where the import read them as separated by commas: choose the separator on the "
           "\"Column Formatting\" page of the import if the import's is wrong";
    QTest::newRow("TABs beside a comma in every row, read as commas")
        << QByteArray("Name\tSex\tNotes\nRex\tM\tbig, brown\nBella\tF\tsmall, white\n") << QChar(u',')
        << QChar(u'\t')
        << "The second reading of the file finds its columns separated by TABs (3 of its 3 lines have 3 fields "
           "with them), where the import read them as separated by commas: choose the separator on the \"Column "
           "Formatting\" page of the import if the import's is wrong";
    // Notes over two lines leave each of their lines another count; a decimal
    // comma in every row gives every whole line two fields.
    QByteArray notes("Name;Weight;Notes;Born\n");
    for (int i = 0; i < 6; ++i)
        notes += "Rex;55,9;\"imported\nvaccinated\";2001\nBella;26,3;calm;2002\n";
    QTest::newRow("semicolons, notes over two lines and decimal commas")
        << notes << QChar(u';') << QChar(u';') << QString();
    // Labels and values with commas above a short table whose weights hold a
    // decimal comma: more lines have two fields by commas than the table has.
    QByteArray preamble;
    for (int i = 0; i < 6; ++i)
        preamble += "Kennel:\tSmith, Kent\n";
    preamble += "Name\tSex\tWeight\tOwner\tBorn\tPen\nRex\tM\t21,0\tde Vries\t2001\t3\n"
                "Bella\tF\t15,3\tde Vries\t2002\t1\nMax\tM\t9,1\tM\xc3\xbcller\t2003\t1\n";
    QTest::newRow("TABs below a preamble of labels and values")
        << preamble << QChar(u'\t') << QChar(u'\t') << QString();
    // A preamble over three times as long as the table: the rows are fewer than a
    // quarter of the lines, yet hold most of the cells.
    QByteArray longPreamble;
    for (int i = 0; i < 6; ++i)
        longPreamble += "Kennel:\tSmith, Kent\nHauptstr. 5, 53111 Bonn\nPhone:\tsee page 2\n";
    longPreamble += "\tName\tSex\tWeight\tOwner\tBorn\tPen\n1\tRex\tM\t21,0\tde Vries\t2001\t3\n"
                    "2\tBella\tF\t15,3\tde Vries\t2002\t1\n3\tMax\tM\t9,1\tM\xc3\xbcller\t2003\t1\n"
                    "4\tOdin\tM\t9,5\tJones, Ann\t2004\t2\n";
    QTest::newRow("TABs below a preamble over three times their rows")
        << longPreamble << QChar(u'\t') << QChar(u'\t') << QString();
    // Commas and semicolons give every line five fields: nothing tells them apart.
    QTest::newRow("semicolons and commas as many: none of its own")
        << QByteArray("1;Rex;;;big, brown, loud, shy, old\n2;Bella;;;small, white, calm, old, wise\n") << QChar(u';')
        << QChar() << QString();
    QTest::newRow("blanks: none of its own")
        << QByteArray("id sire name\n1 NA Rex\n2 1 Bella\n") << QChar(u' ') << QChar() << QString();
    // One line of a short file whose value holds a comma is no table of commas.
    QTest::newRow("blanks, a comma on one line of four: none of its own")
        << QByteArray("id sire name\n1 NA Rex\n2 1 Bella,Kent\n3 1 Max\n") << QChar(u' ') << QChar()
        << QString();
    // sqlite3's .mode list: vertical bars, no quotes.
    const QByteArray bars("Name|Sex|Owner\nRex|M|Smith, John\nBella|F|Jones, Ann\n");
    QTest::newRow("vertical bars, read so") << bars << QChar(u'|') << QChar(u'|') << QString();
    QTest::newRow("vertical bars, read as commas")
        << bars << QChar(u',') << QChar(u'|')
        << "The second reading of the file finds its columns separated by vertical bars (3 of its 3 lines have 3 "
           "fields with them), where the import read them as separated by commas: choose the separator on the "
           "\"Column Formatting\" page of the import if the import's is wrong";
}

// The census counts each separator on its own, outside quotes, and names the
// separator it finds where the import's format has another.
void TestCmnCsvLineCensus::takesItsOwnSeparator()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QChar, separator);
    QFETCH(QChar, own);
    QFETCH(QString, disagreement);

    const CCmnCsvFormat format = CensusFormat(separator, u'"');
    CCmnCsvLineCensus census;
    QVERIFY(TakeCensus(bytes, "LF", format, census));
    QCOMPARE(census.OwnSeparator(), own);
    QCOMPARE(census.Disagreement(format), disagreement);
}

void TestCmnCsvLineCensus::takesItsOwnHeadingLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("tableLine");
    QTest::addColumn<bool>("header");
    QTest::addColumn<qint64>("own");
    QTest::addColumn<QString>("disagreement");

    const QByteArray titled("Herd list 2025\n\nName,Sex,Born\nRex,M,2001\nBella,F,2002\n");
    const QString told = QStringLiteral(
        "The second reading of the file finds the headings on line %1, where the import %2: set \"Table starts on "
        "line\" and \"Has header line\" on the \"Column Formatting\" page of the import if the import's are wrong");
    QTest::newRow("below a title, read so") << titled << qsizetype(3) << true << qint64(3) << QString();
    QTest::newRow("below a title, read as rows")
        << titled << qsizetype(1) << false << qint64(3) << told.arg(3).arg("read the table as without headings");
    QTest::newRow("on the first line, taken from the second")
        << QByteArray("Name,Sex,Born\nRex,M,2001\nBella,F,2002\n") << qsizetype(2) << true << qint64(1)
        << told.arg(1).arg("took them from line 2");
    QTest::newRow("a separator ending every line") << QByteArray("Name,Sex,Born,\nRex,M,2001,\nBella,F,2002,\n")
                                                   << qsizetype(1) << true << qint64(1) << QString();
    QTest::newRow("R's, over row names") << QByteArray("\"\",\"name\",\"born\"\n\"1\",\"Rex\",2001\n\"2\",\"Bella\",2002\n")
                                         << qsizetype(1) << true << qint64(1) << QString();
    const QString row = QStringLiteral(
        "The import took line %1 as the headings, where the second reading of the file reads it as a row, as its "
        "value \"%2\" in column %3 is a number or a date like the values below it: clear \"Has header line\" on the "
        "\"Column Formatting\" page of the import if line %1 is a row of the table");
    QTest::newRow("a first row of values taken as the headings")
        << QByteArray("Rex,M,2001\nBella,F,2002\n") << qsizetype(1) << true << qint64(0) << row.arg(1).arg(2001).arg(3);
    QTest::newRow("a first row of values read so")
        << QByteArray("Rex,M,2001\nBella,F,2002\n") << qsizetype(1) << false << qint64(0) << QString();
    QTest::newRow("a first row below a title taken as the headings")
        << QByteArray("Herd list 2025\n\n1,Rex,2001-03-04\n2,Bella,2002-05-06\n") << qsizetype(3) << true << qint64(0)
        << row.arg(3).arg(1).arg(1);
    QTest::newRow("a first row under another line taken as the headings")
        << QByteArray("Herd list 2025\n1,Rex,2001\n2,Bella,2002\n") << qsizetype(1) << true << qint64(0) << QString();
    // The census tells no heading where it cannot: it then says nothing.
    QTest::newRow("a first row of words over words, taken as the headings")
        << QByteArray("Name,Sex,Sire,Dam\nRex,M,,\nBella,F,,\nPup,M,Rex,Bella\n") << qsizetype(1) << true << qint64(0)
        << QString();
    QTest::newRow("a first row of words its columns hold below")
        << QByteArray("Rex,Dog,Black\nBella,Dog,White\nMax,Bitch,Black\n") << qsizetype(1) << true << qint64(0)
        << QString();
    QTest::newRow("words over words, no heading to tell")
        << QByteArray("b,zz,yy,Rex\na,x1,0x1,Max\n") << qsizetype(1) << false << qint64(0) << QString();
    QTest::newRow("a label and its value right above the heading")
        << QByteArray("Source:,Labrador\nTag,Sire,Dam\n0041,,\n0076,0041,\n0077,0041,\n") << qsizetype(2) << true
        << qint64(2) << QString();
    QTest::newRow("a note padded to the table's width above it")
        << QByteArray("Printed:,3 March,,\nName,Sex,Sire,Born\nRex,M,,2001\nBella,F,,2002\n") << qsizetype(2) << true
        << qint64(2) << QString();
}

// The census finds the heading line on its own and names it where the import's
// format takes another.
void TestCmnCsvLineCensus::takesItsOwnHeadingLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, tableLine);
    QFETCH(bool, header);
    QFETCH(qint64, own);
    QFETCH(QString, disagreement);

    CCmnCsvFormat format = CensusFormat(u',', u'"');
    format.SetTableLine(tableLine);
    format.SetHeaderFlag(header);
    CCmnCsvLineCensus census;
    QVERIFY(TakeCensus(bytes, "LF", format, census));
    QCOMPARE(census.OwnHeadingLine(), own);
    QCOMPARE(census.HeadingDisagreement(format), disagreement);
}

void TestCmnCsvLineCensus::tellsAHeadingFromARow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("heading");
    QTest::addColumn<qint64>("row");

    QTest::newRow("words over numbers") << QByteArray("ID,Name\n1,Rex\n2,Bella\n") << qint64(1) << qint64(0);
    QTest::newRow("words over dates") << QByteArray("Name,Born\nRex,2001-03-04\nBella,2002-05-06\n") << qint64(1)
                                      << qint64(0);
    QTest::newRow("numbers over numbers") << QByteArray("1,Rex\n2,Bella\n3,Max\n") << qint64(0) << qint64(1);
    QTest::newRow("dates over dates, a blank over numbers")
        << QByteArray("Rex,2001-03-04,\nBella,2002-05-06,7\nMax,2003-01-02,8\n") << qint64(0) << qint64(1);
    QTest::newRow("a row below notes of another width")
        << QByteArray("Printed:,3 March\nRex,M,,2001\nBella,F,,2002\n") << qint64(0) << qint64(2);
    // Where no column's values are numbers or dates, a heading is words over
    // words as a row is: the census cannot tell.
    QTest::newRow("words over words, a heading")
        << QByteArray("Name,Sex,Sire,Dam\nRex,M,,\nBella,F,,\nPup,M,Rex,Bella\n") << qint64(0) << qint64(0);
    QTest::newRow("words over words, a row") << QByteArray("Rex,M\nBella,F\nMax,M\n") << qint64(0) << qint64(0);
    QTest::newRow("a number over numbers beside a word over numbers")
        << QByteArray("7,unknown\n1,2001\n2,2002\n") << qint64(0) << qint64(0);
    QTest::newRow("a line one field short over row names")
        << QByteArray("Rex,2001\n1,Bella,2002\n2,Max,2003\n") << qint64(0) << qint64(0);
    QTest::newRow("numbers over words") << QByteArray("1,2\nRex,Bella\nMax,Odin\n") << qint64(0) << qint64(0);
    // Group rows over the heading: words spanning several of its columns.
    QTest::newRow("a group row written again over each column, as pandas' MultiIndex")
        << QByteArray(",animal,animal,parents,parents\n,id,name,sire,dam\n0,1,Rex,,\n1,2,Bella,,\n2,3,Max,1,2\n")
        << qint64(2) << qint64(0);
    QTest::newRow("two group rows, merged cells over pandas' words")
        << QByteArray("Herd,,,\nanimal,animal,parents,parents\nid,name,sire,dam\n1,Rex,,\n2,Bella,,\n3,Max,1,2\n")
        << qint64(3) << qint64(0);
    QTest::newRow("a word written again over a row")
        << QByteArray("Herd,Herd,Herd\nRex,1,2001\nBella,2,2002\nMax,3,2003\n") << qint64(1) << qint64(0);
}

// The census's three answers on the table's first line: a heading, a row, or
// neither where it cannot tell.
void TestCmnCsvLineCensus::tellsAHeadingFromARow()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, heading);
    QFETCH(qint64, row);

    const CCmnCsvFormat format = CensusFormat(u',', u'"');
    CCmnCsvLineCensus census;
    QVERIFY(TakeCensus(bytes, "LF", format, census));
    QCOMPARE(census.OwnHeadingLine(), heading);
    QCOMPARE(census.OwnFirstRowLine(), row);
}

void TestCmnCsvLineCensus::takesNoLineOfTheRowsValuesForTheHeading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("headed");
    QTest::addColumn<qint64>("heading");
    for (const char *script : {"Latin", "Cyrillic", "Greek", "Hebrew", "Devanagari", "CJK", "hangul"}) {
        const QString name = QString::fromLatin1(script);
        QTest::addRow("%s, no heading line", script) << CensusMadeUpHerd(name, false, false) << false << qint64(0);
        QTest::addRow("%s, made-up headings", script) << CensusMadeUpHerd(name, true, false) << true << qint64(1);
        QTest::addRow("%s, made-up headings written again among the rows", script)
            << CensusMadeUpHerd(name, true, true) << true << qint64(1);
    }
}

// A first line whose word for no parent stands over columns of codes, as
// heading words do, is a row all the same where a cell of it is a value of
// the rows below (its key, that they name as a sire): a heading's words are
// no values of its table. The census then says nothing against a reading
// without a heading; a heading of words that no row holds, written again
// among the rows or not, is found as before.
void TestCmnCsvLineCensus::takesNoLineOfTheRowsValuesForTheHeading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, headed);
    QFETCH(qint64, heading);

    CCmnCsvFormat format = CensusFormat(u',', u'"');
    format.SetHeaderFlag(headed);
    CCmnCsvLineCensus census;
    QVERIFY(TakeCensus(bytes, "LF", format, census));
    QVERIFY2(census.OwnHeadingLine() == heading, bytes.constData());
    QCOMPARE(census.HeadingDisagreement(format), QString());
}

void TestCmnCsvLineCensus::takesNoFirstRowOfMarksForTheHeading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (quint32 draw = 1; draw <= 24; ++draw)
        QTest::addRow("draw %u", draw) << CensusHerdBelowAFirstRowOfMarks(draw);
}

// Marks where a first row's parents are none stand over the columns of
// codes, but they are no words: the heading above stays the heading, with
// the first row below it, and the census says nothing against the import.
void TestCmnCsvLineCensus::takesNoFirstRowOfMarksForTheHeading()
{
    QFETCH(QByteArray, bytes);

    CCmnCsvFormat format = CensusFormat(u',', u'"');
    format.SetHeaderFlag(true);
    CCmnCsvLineCensus census;
    QVERIFY(TakeCensus(bytes, "LF", format, census));
    QVERIFY2(census.OwnHeadingLine() == 1, bytes.constData());
    QCOMPARE(census.HeadingDisagreement(format), QString());
}

void TestCmnCsvLineCensus::readsTheLowerOfTwoHeadingRows_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (const char *script : {"Latin", "Cyrillic", "Greek", "Hebrew", "Devanagari", "CJK", "hangul"}) {
        for (quint32 draw = 1; draw <= 3; ++draw) {
            QTest::addRow("%s, draw %u", script, draw)
                << CensusMadeUpHerdUnderTwoHeadings(QString::fromLatin1(script), draw, false);
            QTest::addRow("%s, draw %u, a few words over the heading", script, draw)
                << CensusMadeUpHerdUnderTwoHeadings(QString::fromLatin1(script), draw, true);
        }
    }
}

// Two lines of words no list knows, the lower over the columns of codes as
// only a heading is: read as a row, it would give every such column a word.
// The format's deduction and the census each take it for the heading, the
// line above for a title, though a word of that line is one the rows hold:
// no row stands above the heading.
void TestCmnCsvLineCensus::readsTheLowerOfTwoHeadingRows()
{
    QFETCH(QByteArray, bytes);

    CCmnCsvFormat format = CensusFormat(u',', u'"');
    CCmnCsvFormatDeduction::Deduce(format, QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts), u'#');
    QVERIFY2(format.HeaderFlag() && format.TableLine() == 2, qPrintable(format.ToText()));
    CCmnCsvLineCensus census;
    QVERIFY(TakeCensus(bytes, "LF", format, census));
    QCOMPARE(census.OwnHeadingLine(), qint64(2));
    QCOMPARE(census.HeadingDisagreement(format), QString());
}

void TestCmnCsvLineCensus::findsAShortHeadingOverGroupLines_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("groupsOver");
    for (const QChar separator : {QChar(u' '), QChar(u'\t'), QChar(u','), QChar(u';')}) {
        for (const int groupsOver : {1, 2, 3})
            QTest::addRow("U+%04x, %d group lines", separator.unicode(), groupsOver) << separator << groupsOver;
    }
}

// R's heading, a field short over rows that begin with their numbers, with
// group lines of a made-up word each between it and the first row, padded to
// the table's width or not: the census finds the heading there, takes no
// group line for it, and says nothing against an import that reads it so.
void TestCmnCsvLineCensus::findsAShortHeadingOverGroupLines()
{
    QFETCH(QChar, separator);
    QFETCH(int, groupsOver);

    for (quint32 seed = 1; seed <= 20; ++seed) {
        CSheetRandom random(seed + 1000);
        const STestNamedRowsTable table = MakeTestNamedRowsTable(
            seed, DrawTestNamedRowsShape(random, ETestNamedRowsWriter::R, separator, groupsOver));
        const QByteArray bytes = (table.m_Lines.join(u'\n') + u'\n').toUtf8();
        CCmnCsvFormat format = CensusFormat(separator, u'"');
        format.SetTableLine(table.m_TableLine);
        format.SetHeaderFlag(true);
        CCmnCsvLineCensus census;
        QVERIFY(TakeCensus(bytes, "LF", format, census));
        QVERIFY2(census.OwnHeadingLine() == table.m_HeadingLine, bytes.constData());
        QCOMPARE(census.HeadingDisagreement(format), QString());
    }
}

void TestCmnCsvLineCensus::takesItsOwnHeadingLineWhateverEndsTheLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("lineEnding");

    // A blank line between the title and the heading: a CR LF read as two line
    // ends, or a lone CR as none, moves the heading off its line.
    const QByteArray titled("Herd list 2025\n\nName,Sex,Born\nRex,M,2001\nBella,F,2002\n");
    QTest::newRow("LF") << titled << QByteArray("LF");
    QTest::newRow("CR LF") << QByteArray(titled).replace("\n", "\r\n") << QByteArray("CRLF");
    QTest::newRow("CR") << QByteArray(titled).replace("\n", "\r") << QByteArray("CR");
    QTest::newRow("CR LF, the blank line a lone CR")
        << QByteArray("Herd list 2025\r\n\rName,Sex,Born\r\nRex,M,2001\r\nBella,F,2002\r\n") << QByteArray("CRLF");
}

// The heading stands on the third line of the file however its lines end.
void TestCmnCsvLineCensus::takesItsOwnHeadingLineWhateverEndsTheLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, lineEnding);

    CCmnCsvFormat format = CensusFormat(u',', u'"');
    format.SetTableLine(3);
    format.SetHeaderFlag(true);
    CCmnCsvLineCensus census;
    QVERIFY(TakeCensus(bytes, lineEnding.constData(), format, census));
    QCOMPARE(census.OwnHeadingLine(), qint64(3));
    QCOMPARE(census.HeadingDisagreement(format), QString());
}

QTEST_GUILESS_MAIN(TestCmnCsvLineCensus)
#include "tst_cmncsvlinecensus.moc"
