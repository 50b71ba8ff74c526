#include "bioimportcheckreading.h"

#include "cmnprogressticker.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

// The register check's own reading of a file's bytes: every row comes back
// with its first line and its cells as written, whatever its line ends, its
// quotes and the separators and line ends inside them, across the reading's
// chunks of the file; its separator and heading stand, whatever the quotes of
// its rows do.
class TestBioImportCheckReading : public QObject
{
    Q_OBJECT
private slots:
    void readsEveryRowAsWritten_data();
    void readsEveryRowAsWritten();
    void findsTheSeparatorAndHeading_data();
    void findsTheSeparatorAndHeading();
    void endsAQuoteThatClosesNothingAtItsLine_data();
    void endsAQuoteThatClosesNothingAtItsLine();
    void tellsDigitDates_data();
    void tellsDigitDates();
    void splitsRecordsWithAndWithoutQuotesAlike_data();
    void splitsRecordsWithAndWithoutQuotesAlike();
    void readsRowsPartedByBlanks_data();
    void readsRowsPartedByBlanks();
};

namespace {

// A cell of letters, digits and blanks; quoted, with the separator, a doubled
// quote or a line end inside, where `quoted`, or doubled quotes before a line
// end, as a spreadsheet's formula writes its arguments.
QByteArray CheckReadingCell(QRandomGenerator &random, bool quoted, const QByteArray &lineEnd)
{
    static const QByteArray letters("abcXYZ019 -.'");
    QByteArray cell(1 + random.bounded(6), 'a');
    for (char &c : cell)
        c = letters.at(random.bounded(letters.size()));
    // Blanks around a cell are no part of it to the reading.
    cell = cell.trimmed();
    if (cell.isEmpty() || (cell.front() >= '0' && cell.front() <= '9'))
        cell.prepend('k');
    if (!quoted)
        return cell;
    switch (random.bounded(4)) {
    case 0: return cell + ',' + cell;
    case 1: return cell + "\"\"" + cell;
    case 2: return "\"\"" + cell + "\"\",\"\"" + cell + lineEnd + cell + "\"\"";
    default: return cell + lineEnd + cell;
    }
}

// Whether a row's cells hold a line end, as the reading says its row does.
bool CheckReadingHoldsLineEnds(const QList<QByteArrayView> &cells)
{
    return std::any_of(cells.cbegin(), cells.cend(),
                       [](QByteArrayView cell) { return cell.contains('\n') || cell.contains('\r'); });
}

// A word of made-up syllables.
QByteArray CheckReadingWord(QRandomGenerator &random)
{
    QByteArray made;
    for (int syllable = 1 + random.bounded(4); syllable > 0; --syllable) {
        made += "bdfgklmnprstvz"[random.bounded(14)];
        made += "aeiou"[random.bounded(5)];
        if (random.bounded(3) == 0)
            made += "lnrs"[random.bounded(4)];
    }
    return made;
}

// How a generated herd parts its cells.
enum class ECheckReadingBlanks {
    // Columns aligned for the eye: each padded with two blanks or more.
    Aligned,
    // R's way: single blanks, every text quoted, a note of two lines before the last column.
    Single,
    // ";" and a blank after it, before a quoted note of two lines.
    SemicolonBlank,
};

// A herd of keys, names, notes and weights written the way given; its rows'
// first lines and cells as written, unquoted, into `rows` and `lines`.
QByteArray CheckReadingBlankHerd(ECheckReadingBlanks way, quint32 seed, QList<QList<QByteArray>> &rows,
                                 QList<int> &lines)
{
    QRandomGenerator random(seed);
    QList<QList<QByteArray>> table{{"ID", "Name", "Note", "Weight"}};
    for (int row = 0, count = 20 + random.bounded(20); row < count; ++row) {
        const QByteArray note = CheckReadingWord(random)
                                + (way == ECheckReadingBlanks::Aligned ? QByteArray()
                                                                       : '\n' + CheckReadingWord(random));
        table.append({'K' + QByteArray::number(random.bounded(100000)), CheckReadingWord(random), note,
                      QByteArray::number(10 + random.bounded(40)) + '.' + QByteArray::number(random.bounded(10))});
    }
    QList<qsizetype> widths(table.first().size(), 0);
    for (const QList<QByteArray> &cells : std::as_const(table)) {
        for (qsizetype c = 0; c < cells.size(); ++c)
            widths[c] = std::max(widths[c], cells.at(c).size());
    }
    QByteArray file;
    int line = 1;
    for (qsizetype r = 0; r < table.size(); ++r) {
        const QList<QByteArray> &cells = table.at(r);
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const QByteArray &cell = cells.at(c);
            const bool last = c + 1 == cells.size();
            switch (way) {
            case ECheckReadingBlanks::Aligned:
                file += last ? cell : cell.leftJustified(widths.at(c) + 2, ' ');
                break;
            case ECheckReadingBlanks::Single:
                file += (last && r > 0 ? cell : '"' + cell + '"') + (last ? "" : " ");
                break;
            case ECheckReadingBlanks::SemicolonBlank:
                file += (c == 2 ? '"' + cell + '"' : cell) + (last ? "" : "; ");
                break;
            }
        }
        file += '\n';
        if (r > 0) {
            rows.append(cells);
            lines.append(line);
        }
        line += 1 + int(cells.at(2).count('\n'));
    }
    return file;
}

} // namespace

void TestBioImportCheckReading::readsEveryRowAsWritten_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<int>("rows");
    QTest::newRow("LF") << QByteArray("\n") << 300;
    QTest::newRow("CR LF") << QByteArray("\r\n") << 300;
    QTest::newRow("CR") << QByteArray("\r") << 300;
    // Past the reading's chunks, a line end or a quote astride their ends.
    QTest::newRow("CR LF over several chunks") << QByteArray("\r\n") << 60000;
}

void TestBioImportCheckReading::readsEveryRowAsWritten()
{
    QFETCH(QByteArray, lineEnd);
    QFETCH(int, rows);
    QRandomGenerator random(quint32(rows) + quint32(lineEnd.size()) * 7 + quint32(lineEnd.front()));
    constexpr int kColumns = 5;
    QByteArray bytes = "id,name,sire,dam,sex" + lineEnd;
    QList<QList<QByteArray>> written;
    QList<int> firstLines;
    int line = 2;
    for (int r = 0; r < rows; ++r) {
        QList<QByteArray> cells;
        QByteArray record;
        for (int c = 0; c < kColumns; ++c) {
            const bool quoted = random.bounded(4) == 0;
            const QByteArray cell = CheckReadingCell(random, quoted, lineEnd);
            cells.append(cell);
            record += (c > 0 ? "," : "") + (quoted ? '"' + cell + '"' : cell);
        }
        written.append(cells);
        firstLines.append(line);
        line += 1 + int(record.count(lineEnd));
        bytes += record + lineEnd;
    }
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    CCmnProgressTicker ticker(nullptr, 0);
    CBioImportCheckReading reading;
    QList<QList<QByteArray>> read;
    QList<int> readLines;
    // Rows whose line ends the reading tells otherwise than their cells hold.
    QList<int> toldOtherwise;
    QVERIFY(reading.Read(device, ticker, [&](int at, const QList<QByteArrayView> &cells) {
        QList<QByteArray> texts;
        for (const QByteArrayView cell : cells)
            texts.append(CBioImportCheckReading::Trimmed(cell).toByteArray());
        read.append(texts);
        readLines.append(at);
        if (reading.RowHoldsLineEnds() != CheckReadingHoldsLineEnds(cells))
            toldOtherwise.append(at);
        return true;
    }));
    QCOMPARE(toldOtherwise, QList<int>());
    QCOMPARE(reading.Separator(), ',');
    QCOMPARE(reading.HeadingLine(), 1);
    QCOMPARE(read.size(), written.size());
    for (qsizetype r = 0; r < read.size(); ++r) {
        if (read.at(r) != written.at(r) || readLines.at(r) != firstLines.at(r)) {
            QCOMPARE(readLines.at(r), firstLines.at(r));
            QCOMPARE(read.at(r), written.at(r));
        }
    }
}

void TestBioImportCheckReading::findsTheSeparatorAndHeading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("heading");

    QTest::newRow("plain TAB") << QByteArray("Name\tID\tSex\nRex\t1\tM\nBella, Ida\t2\tF\n") << '\t' << 1;
    // Quotes left open swallow the rows after them into records of their own
    // counts, while a comma in names gives those records two fields each:
    // the lines still part by TABs alone.
    QTest::newRow("stray quotes over names with commas")
        << QByteArray("Name\tID\tPen\tNote\tSex\n"
                      "\"Odin\t101\tA1\tx\tM\n"
                      "Cherie\t102\tA5\ty\tF\n"
                      "Rex\t104\tA7\t\"big\tM\n"
                      "Bella, the Second\t105\t1\t\"small\tF\n"
                      "\"Lucky\" Amelie\t106\t8\tshort\tF\n"
                      "Max, Junior\t109\t6\t\"deep\tM\n"
                      "Duke\t108\tB2\tlong\tM\n"
                      "Ida\t110\t3\twide\tF\n")
        << '\t' << 1;
    // Formulas whose arguments, quoted twice, hold a line end, below a title:
    // each is one cell of one record, and the heading stays the heading.
    QTest::newRow("formulas over two lines below a title")
        << QByteArray("\"Inventario 2025\"\r\n"
                      "\r\n"
                      "\"Comments\";\"Nombre\";\"Ken\";\"Padre\";\"Madre\";\"Fecha\";\"Tattoo\";\"Notes\";\"Weight\"\r\n"
                      "\"sold; co-owned, see contract\";\"=HYPERLINK(\"\"http://a.invalid\"\",\"\"Duke of\n"
                      "Ely\"\")\";\"hona\";\"@Olga\";0;976-06-14;969;\"bought in\";\r\n"
                      "\"shown twice, placed 2nd; BOB\";\"Odin\";\"hona\";;\"Cesar\";972-11-20;261;\"sold 2021\";30,0\r\n"
                      ";\"Grefin\";\"hona\";\"none\";\"=HYPERLINK(\"\"http://a.invalid\"\",\"\"Duke of\n"
                      "Ely\"\")\";998-08-27;349;12;51,2\r\n"
                      ";\"Lotte\";;;0;1003-01-06;576;\"good mover, kind\";47,7\r\n"
                      ";\"Tessa van 't Zand\";;\"none\";\"Odin\";996-04-22;28;\"hip score A; eyes clear\";11,3\r\n"
                      ";\"Tessa\";\"hane\";0;\"Odin\";1007-09-07;94;\"bought in\";45,8\r\n"
                      ";\"=HYPERLINK(\"\"http://a.invalid\"\",\"\"Xena\"\")\";\"gelding\";\"Tessa\";\"none\";\"2014\";584;"
                      "\"sold 2021\";10,2\r\n"
                      ";\"Cesar de la Sierra\";\"hona\";\"Tessa\";\"=HYPERLINK(\"\"http://a.invalid\"\",\"\"Duke of\n"
                      "Ely\"\")\";1023-05-28;816;\"sold 2021\";59,9\r\n"
                      "\"a, b; c\";\"Jergen\";\"hona\";0;\"Odin\";1029-11-07;\"0997\";\"hip score A; eyes clear\";10,7\r\n")
        << ';' << 3;
    // Records of separators and blanks alone are no records of the table: they
    // vote for no count of fields, however many commas they hold.
    QTest::newRow("lines of commas and blanks alone")
        << (QByteArray("Name;ID;Sex\n") + QByteArray(",\v,\f,\v,\n").repeated(10) + "Rex;1;M\nBella;2;F\n")
        << ';' << 1;
    // An empty column between TABs on every row, and a heading one field
    // short (R's row names): runs of TABs would give the heading and the rows
    // one count, yet each TAB parts a cell.
    QTest::newRow("an empty column between TABs below a heading one short")
        << QByteArray("ID\tNote\tName\tSex\n1\tA1\t\tRex\tM\n2\tA2\t\tBella\tF\n3\tA3\t\tMax\tM\n") << '\t' << 1;
    // Titles of two words parted by a blank, above rows whose dates have a
    // time after a blank: the blanks are no separator of the rows.
    QTest::newRow("date-times below titles of two words")
        << QByteArray("Bree kennel\nspring list\nprinted today\nName,ID,Weighed\nRex,1,2013-11-24 10:00\n"
                      "Bella,2,2013-11-25 9:30\nMax,3,24.11.2013 10:00:00\n")
        << ',' << 4;
    // Names of four words and two date-times a row: single blanks would
    // part more fields than the commas, but those in the date-times are the
    // values' own.
    QTest::newRow("date-times beside names of four words")
        << QByteArray("Name,ID,Born,Weighed\nRex van den Berg,1,2013-11-24 10:00,2014-01-05 09:30\n"
                      "Bella de la Cruz,2,2013-11-25 08:15,2014-01-05 10:00\n"
                      "Max von der Au,3,24.11.2013 7:00,5.1.2014 11:45\n")
        << ',' << 1;
    // Decimal commas part every row alike, two to a row, yet the blanks part
    // the heading as well: more records of one count, the blanks are the separator.
    QTest::newRow("decimal commas in rows parted by blanks")
        << QByteArray("ID Name Weight Height\nK1 Rex 12,5 40,1\nK2 Bella 11,0 38,4\nK3 Max 13,2 41,0\n") << ' ' << 1;
    // Titles of a word and a value above the heading, one ending in a figure,
    // and more of them than rows: the rows' fields outweigh the titles' number.
    QTest::newRow("titles above the heading")
        << QByteArray("Kennel:\tBree, Ltd.\nPrinted:\tMarch 3\nAddress:\tHauptstr. 5, Bonn\nPhone:\t+49 228 123\n"
                      "Name\tID\tSire\tDam\tWeight\nRex\t1\t\t\t24,8\nBella\t2\t\t\t21,5\nMax\t3\t1\t2\t30,1\n")
        << '\t' << 5;
    // A quoted cell of two lines in every row is one record, not two.
    QTest::newRow("cells of two lines")
        << QByteArray("Name,ID,Note\nRex,1,\"big\nand brown\"\nBella,2,\"small\nand black\"\nMax,3,\"tall\nand red\"\n")
        << ',' << 1;
}

void TestBioImportCheckReading::findsTheSeparatorAndHeading()
{
    QFETCH(QByteArray, file);
    QFETCH(char, separator);
    QFETCH(int, heading);
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    CCmnProgressTicker ticker(nullptr, 0);
    CBioImportCheckReading reading;
    QVERIFY(reading.Read(buffer, ticker, [](int, const QList<QByteArrayView> &) { return true; }));
    QCOMPARE(reading.Separator(), separator);
    QCOMPARE(reading.HeadingLine(), heading);
}

void TestBioImportCheckReading::endsAQuoteThatClosesNothingAtItsLine_data()
{
    QTest::addColumn<QByteArray>("file");
    // The first line of each row read.
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("a quote left open to the file's end")
        << QByteArray("Name\tID\tSex\n\"Rex\t1\tM\nBella\t2\tF\nMax\t3\tM\n") << QList<int>{2, 3, 4};
    QTest::newRow("a quote closed before more letters on a later line")
        << QByteArray("Name\tID\tSex\n\"Bubbles Coeur\t1\tM\nBella\t2\tF\n\"Lucky\" Amelie\t3\tM\n")
        << QList<int>{2, 3, 4};
    QTest::newRow("CR line ends") << QByteArray("Name,ID,Sex\r\"Rex,1,M\rBella,2,F\rMax,3,M\r") << QList<int>{2, 3, 4};
    // A quote that closes before a separator held the line end as data.
    QTest::newRow("a cell of two lines after a stray quote")
        << QByteArray("Name,ID,Note\n\"Rex,1,x\nBella,2,\"big\nand brown\"\nMax,3,y\n") << QList<int>{2, 3, 5};
    // The row ends where the quote left open began its line, the cell of two lines before it whole.
    QTest::newRow("a cell of two lines before a quote left open")
        << QByteArray("Name,ID,Note\n\"Rex\nRed\",1,\"x\nBella,2,y\nMax,3,z\n") << QList<int>{2, 4, 5};
    QTest::newRow("a last row of two lines without a line end")
        << QByteArray("Name,ID,Note\nRex,1,x\nMax,2,\"big\nand brown\"") << QList<int>{2, 3};
}

// A quote that runs over a line end and then closes before more of its cell,
// or never, was a mark of a name: its row ends at its own line, and each line
// after it is read as a record again.
void TestBioImportCheckReading::endsAQuoteThatClosesNothingAtItsLine()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, rows);
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    CCmnProgressTicker ticker(nullptr, 0);
    CBioImportCheckReading reading;
    QList<int> read;
    QList<int> toldOtherwise;
    QVERIFY(reading.Read(buffer, ticker, [&](int line, const QList<QByteArrayView> &cells) {
        read.append(line);
        if (reading.RowHoldsLineEnds() != CheckReadingHoldsLineEnds(cells))
            toldOtherwise.append(line);
        return true;
    }));
    QCOMPARE(reading.HeadingLine(), 1);
    QCOMPARE(read, rows);
    QCOMPARE(toldOtherwise, QList<int>());
}

void TestBioImportCheckReading::tellsDigitDates_data()
{
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<bool>("date");
    QTest::addColumn<bool>("twoDigitYear");
    QTest::newRow("day first") << QByteArray("12/05/2019") << true << false;
    QTest::newRow("year first") << QByteArray("2019-5-12") << true << false;
    QTest::newRow("two-digit year, blanks and quotes around") << QByteArray(" \"1.2.19\" ") << true << true;
    QTest::newRow("a time after") << QByteArray("2019-05-12T10:00") << true << false;
    // Runs of five digits or more first are keys and numbers, quoted or not.
    QTest::newRow("key") << QByteArray("10086") << false << false;
    QTest::newRow("key with blanks after") << QByteArray("10086  ") << false << false;
    QTest::newRow("five digits first, then a date's marks") << QByteArray("12019-05-12") << false << false;
    QTest::newRow("quoted five digits first") << QByteArray("\"12019/5/12\"") << false << false;
    QTest::newRow("four digits alone") << QByteArray("2019") << false << false;
    QTest::newRow("marks of two kinds") << QByteArray("12/05-2019") << false << false;
}

void TestBioImportCheckReading::tellsDigitDates()
{
    QFETCH(QByteArray, cell);
    QFETCH(bool, date);
    QFETCH(bool, twoDigitYear);
    bool twoDigits = false;
    QCOMPARE(CBioImportCheckReading::IsDigitDate(cell, &twoDigits), date);
    QCOMPARE(twoDigits, twoDigitYear);
}

void TestBioImportCheckReading::splitsRecordsWithAndWithoutQuotesAlike_data()
{
    QTest::addColumn<QByteArray>("record");
    // The cells as written, blanks kept; empty for a record that is no row.
    QTest::addColumn<QList<QByteArray>>("cells");
    QTest::newRow("plain") << QByteArray("Rex,10086,M") << QList<QByteArray>{"Rex", "10086", "M"};
    QTest::newRow("blanks around cells and a separator last")
        << QByteArray(" Rex ,\t10086,M,") << QList<QByteArray>{" Rex ", "\t10086", "M", ""};
    QTest::newRow("empty cells between") << QByteArray("Rex,,,10086") << QList<QByteArray>{"Rex", "", "", "10086"};
    QTest::newRow("blanks and separators alone") << QByteArray(" ,\t, \v,") << QList<QByteArray>{};
    QTest::newRow("separators alone") << QByteArray(",,,") << QList<QByteArray>{};
    QTest::newRow("a control that is no blank") << QByteArray(" ,\x01,x") << QList<QByteArray>{" ", "\x01", "x"};
}

// A record without a quote is read in a walk of its own: its cells, their
// trimmed values, and whether it is a row at all, are those of the same record
// with a quoted cell beside.
void TestBioImportCheckReading::splitsRecordsWithAndWithoutQuotesAlike()
{
    QFETCH(QByteArray, record);
    QFETCH(QList<QByteArray>, cells);
    for (const bool quoted : {false, true}) {
        const QByteArray written = quoted ? record + ",\"q\"" : record;
        QByteArray file = "name,id,sex\n1,2,3\n" + written + "\n4,5,6\n";
        QBuffer buffer(&file);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        CCmnProgressTicker ticker(nullptr, 0);
        CBioImportCheckReading reading;
        QList<QByteArray> read;
        QList<QByteArray> values;
        bool met = false;
        QVERIFY(reading.Read(buffer, ticker, [&](int line, const QList<QByteArrayView> &row) {
            if (line != 3)
                return true;
            met = true;
            for (const QByteArrayView cell : row)
                read.append(cell.toByteArray());
            for (const QByteArrayView value : reading.Values())
                values.append(value.toByteArray());
            return true;
        }));
        QCOMPARE(reading.Separator(), ',');
        QList<QByteArray> expected = cells;
        if (quoted)
            expected.append("\"q\"");
        // Blank cells beside one quoted value are still a row of one value, which is none.
        if (cells.isEmpty())
            expected.clear();
        QCOMPARE(met, !expected.isEmpty());
        QCOMPARE(read, expected);
        QList<QByteArray> trimmed;
        for (const QByteArray &cell : std::as_const(expected))
            trimmed.append(CBioImportCheckReading::Trimmed(cell).toByteArray());
        QCOMPARE(values, trimmed);
        QCOMPARE(reading.Rows(), expected.isEmpty() ? 2 : 3);
    }
}

void TestBioImportCheckReading::readsRowsPartedByBlanks_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<char>("separator");
    QTest::newRow("columns aligned by runs of blanks")
        << int(ECheckReadingBlanks::Aligned) << CBioImportCheckReading::kBlankRuns;
    QTest::newRow("single blanks, quoted notes of two lines") << int(ECheckReadingBlanks::Single) << ' ';
    QTest::newRow("a blank after each separator, before quoted notes of two lines")
        << int(ECheckReadingBlanks::SemicolonBlank) << ';';
}

// Blanks part cells, pad them and stand before a quote that opens a cell and
// after one that closes it: every row comes back with its own lines and cells.
// Of a hundred herds of aligned columns, some give a fifth of their rows one
// count of single blanks, which outweighs the runs by the many fields.
void TestBioImportCheckReading::readsRowsPartedByBlanks()
{
    QFETCH(int, way);
    QFETCH(char, separator);
    for (quint32 seed = 400; seed < 500; ++seed) {
        QList<QList<QByteArray>> written;
        QList<int> firstLines;
        QByteArray file = CheckReadingBlankHerd(ECheckReadingBlanks(way), seed, written, firstLines);
        QBuffer device(&file);
        QVERIFY(device.open(QIODevice::ReadOnly));
        CCmnProgressTicker ticker(nullptr, 0);
        CBioImportCheckReading reading;
        QList<QList<QByteArray>> read;
        QList<int> readLines;
        QVERIFY(reading.Read(device, ticker, [&](int at, const QList<QByteArrayView> &cells) {
            QList<QByteArray> texts;
            for (const QByteArrayView cell : cells)
                texts.append(CBioImportCheckReading::Trimmed(cell).toByteArray());
            read.append(texts);
            readLines.append(at);
            return true;
        }));
        const QByteArray context = "seed " + QByteArray::number(seed) + ":\n" + file;
        QVERIFY2(reading.Separator() == separator, context.constData());
        QVERIFY2(reading.HeadingLine() == 1, context.constData());
        QVERIFY2(reading.Width() == 4, context.constData());
        QVERIFY2(readLines == firstLines, context.constData());
        QVERIFY2(read == written, context.constData());
    }
}

QTEST_GUILESS_MAIN(TestBioImportCheckReading)
#include "tst_bioimportcheckreading.moc"
