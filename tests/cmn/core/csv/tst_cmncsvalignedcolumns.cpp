/*
 * Checks how format deduction handles text laid out in columns aligned by blanks. Deduce takes
 * column starts only where the lines prove them, and its separator choice then says so in its
 * note. The record reader cuts each line at those starts, so empty cells keep their column, and
 * the starts survive the format's text form. A line census over such a format counts fields on its
 * own. Generated tables padded to their widest values must read back cell for cell.
 */
#include "cmncsvalignedcolumns.h"
#include "cmncsvformat.h"
#include "cmncsvformatdeduction.h"
#include "cmncsvlinecensus.h"
#include "cmncsvrecordreader.h"
#include "cmncsvseparatorchoice.h"
#include "cmntext.h"

#include <QRandomGenerator>
#include <QTest>

using TRows = QList<QStringList>;
using TStarts = QList<qsizetype>;
// Lets a list of column starts serve as a QTest data column.
Q_DECLARE_METATYPE(TStarts)

namespace {

// Every record the reader gives, in order, until AtEnd; the expected rows in the data include the
// heading line as the first row.
TRows ReadAll(const CCmnCsvFormat &format, const QStringList &lines)
{
    CCmnCsvRecordReader reader(format, lines);
    TRows rows;
    while (!reader.AtEnd())
        rows.append(reader.Next());
    return rows;
}

} // namespace

class TestCmnCsvAlignedColumns : public QObject
{
    Q_OBJECT

private slots:
    void readsColumnsTheLinesProve_data();
    void readsColumnsTheLinesProve();
    void censusCountsAlignedLinesOnItsOwn();
    void generatedTablesReadBackCellForCell();
};

void TestCmnCsvAlignedColumns::readsColumnsTheLinesProve_data()
{
    QTest::addColumn<QStringList>("lines");
    // starts are 0-based character offsets of the columns; an empty list means deduction must find
    // no aligned columns, and rows is then left empty and unchecked.
    QTest::addColumn<TStarts>("starts");
    QTest::addColumn<TRows>("rows");

    // In the heading, ID starts at 0, Name at 6, Sex at 24, Sire at 29 and Dam at 35; the last
    // row's 1 stands at 29, so it lands under Sire and leaves Sex empty.
    QTest::newRow("names with blanks, rows short of the heading, empty cells")
        << QStringList{"ID    Name              Sex  Sire  Dam", "1     Rex of Lindenhof  M",
                       "2     Bella vom Hof     F", "3     Pup               M    1     2",
                       "4     Lass                   1"}
        << TStarts{0, 6, 24, 29, 35}
        << TRows{{"ID", "Name", "Sex", "Sire", "Dam"}, {"1", "Rex of Lindenhof", "M", "", ""},
                 {"2", "Bella vom Hof", "F", "", ""}, {"3", "Pup", "M", "1", "2"}, {"4", "Lass", "", "1", ""}};
    // The right-aligned numbers begin at different characters, yet the columns still start at 0, 6
    // and 18, and the cells come back without their padding.
    QTest::newRow("numbers aligned right, as R prints them")
        << QStringList{"  id  name        sire", "   1  Rex Major     NA", "  12  Bella         1",
                       " 123  Max            12"}
        << TStarts{0, 6, 18}
        << TRows{{"id", "name", "sire"}, {"1", "Rex Major", "NA"}, {"12", "Bella", "1"}, {"123", "Max", "12"}};
    // The TAB counts as one character: in the first line it stands at 4 and Name at 5, which is
    // where the third line's Bella begins after three blanks.
    QTest::newRow("a TAB among blanks parts columns too")
        << QStringList{"ID  \tName       Sex", "1   \tRex Major  M", "12   Bella      F"} << TStarts{0, 5, 16}
        << TRows{{"ID", "Name", "Sex"}, {"1", "Rex Major", "M"}, {"12", "Bella", "F"}};
    QTest::newRow("single blanks, every column left-aligned under its heading's word, as Miller prints")
        << QStringList{"id  name          sex born", "101 Rex           M   2015-04-02",
                       "102 Smith & Jones F   2016-05-12", "103 Bella         -   2019-03-30"}
        << TStarts{0, 4, 18, 22}
        << TRows{{"id", "name", "sex", "born"}, {"101", "Rex", "M", "2015-04-02"},
                 {"102", "Smith & Jones", "F", "2016-05-12"}, {"103", "Bella", "-", "2019-03-30"}};
    QTest::newRow("single blanks, right-aligned beside row names, as R prints")
        << QStringList{"   id  name sire", "1 101   Rex   NA", "2 102 Bella  101"} << TStarts{0, 2, 6, 12}
        << TRows{{"", "id", "name", "sire"}, {"1", "101", "Rex", "NA"}, {"2", "102", "Bella", "101"}};
    QTest::newRow("single blanks, a blank inside a value of its column")
        << QStringList{"id  name wt", "101 Rex  1.5", "102 Ab C 12"} << TStarts{0, 4, 9}
        << TRows{{"id", "name", "wt"}, {"101", "Rex", "1.5"}, {"102", "Ab C", "12"}};
    QTest::newRow("single blanks, a column's values neither begin nor end alike")
        << QStringList{"ab cd", "xy  e", "zw f"} << TStarts{} << TRows{};
    QTest::newRow("single blanks between quoted values of one width, as R's write.table parts them")
        << QStringList{"\"Tag\" \"Name\" \"Sire\"", "\"501\" \"0060\" NA", "\"502\" \"0061\" \"60\""}
        << TStarts{} << TRows{};
    QTest::newRow("single blanks part nothing")
        << QStringList{"ID Name Sex", "1 Rex M", "2 Bella F"} << TStarts{} << TRows{};
    QTest::newRow("a long value bridging two columns proves none")
        << QStringList{"ID    Name    Sex", "1     Rex     M", "2     Bella of the Hill   F"} << TStarts{} << TRows{};
    QTest::newRow("a long value in place of two columns' values proves none")
        << QStringList{"ID    Name    Sex", "1     Rex     M", "2     Bella of the Hill", "3     Max     F"} << TStarts{}
        << TRows{};
    QTest::newRow("one column of names")
        << QStringList{"Name", "Rex of Lindenhof", "Bella vom Hof"} << TStarts{} << TRows{};
    // A value on one line only, beyond every heading, leaves no column taken at all here.
    QTest::newRow("a stray value alone in a column")
        << QStringList{"ID    Name", "1     Rex", "2     Bella", "3     Max", "4     Lass         x"}
        << TStarts{} << TRows{};
}

// The columns are taken only where the lines prove them, and then each line is
// cut at their starts, so that an empty cell keeps its column.
void TestCmnCsvAlignedColumns::readsColumnsTheLinesProve()
{
    QFETCH(QStringList, lines);
    QFETCH(TStarts, starts);
    QFETCH(TRows, rows);

    CCmnCsvSeparatorChoice choice;
    CCmnCsvFormat format;
    // The heading predicate is empty and no whole-file votes are passed; the choice is passed only
    // so its note can be read.
    CCmnCsvFormatDeduction::Deduce(format, lines, u'#', {}, nullptr, &choice);
    QCOMPARE(format.ColumnStarts(), starts);
    // The note opens with this sentence exactly when columns were taken.
    QCOMPARE(choice.Note(true).startsWith(QStringLiteral("The lines were read as columns aligned by blanks: ")),
             !starts.isEmpty());
    // Without starts there is nothing to read by columns.
    if (starts.isEmpty())
        return;
    QCOMPARE(ReadAll(format, lines), rows);
    // The stored text keeps the columns.
    CCmnCsvFormat read;
    // FromText of ToText must give back an equal format, starts included.
    QVERIFY(read.FromText(format.ToText()));
    QCOMPARE(read, format);
}

// The census counts the columns of a line whose values keep within them, and
// on a line whose value runs over a start, the values it sees: the account of
// that line then disagrees with the reader's.
void TestCmnCsvAlignedColumns::censusCountsAlignedLinesOnItsOwn()
{
    CCmnCsvFormat format;
    // The starts are set by hand, not deduced, so the census is tested apart from deduction.
    format.SetColumnStarts({0, 6, 24});
    CCmnCsvLineCensus census;
    census.TakeText(u"ID    Name              Sex\n1     Rex of Lindenhof  M\n\n2     Bella vom Hof Hill Sr F\n",
                    CmnLineEndingLF, format);
    // The final LF closes the fourth line and adds no fifth.
    QCOMPARE(census.Lines(), 4);
    QCOMPARE(census.TableFields(), 3);
    // RecordAt counts lines from 1: record 2 is Rex's line, which keeps within the columns and so
    // has 3 fields, and record 3 is the blank line.
    QCOMPARE(census.RecordAt(2)->m_Fields, 3u);
    QVERIFY(census.RecordAt(3)->IsBlank());
    // On the line whose value runs over a start, the census counts two fields, one fewer than the
    // three starts.
    QCOMPARE(census.RecordAt(4)->m_Fields, 2u);
}

// Tables of random names (single blanks inside), IDs and empty cells, written
// with each column padded to its widest value and two blanks or more after:
// their columns are proven and every cell reads back as written.
void TestCmnCsvAlignedColumns::generatedTablesReadBackCellForCell()
{
    static const QStringList kWords{"Rex", "Bella", "of", "vom", "Hof", "Lindenhof", "Max", "Tiny", "Big"};
    // Fixed seeds 1 to 200 make each run the same, and the failure message names the seed.
    for (quint32 seed = 1; seed <= 200; ++seed) {
        QRandomGenerator random(seed);
        // The upper bound of bounded is exclusive: 2 to 5 columns and 2 to 11 rows.
        const int columns = random.bounded(2, 6);
        const int rowCount = random.bounded(2, 12);
        // The one empty row becomes the heading line of Col0, Col1 and so on.
        TRows table{{}};
        for (int column = 0; column < columns; ++column)
            table[0].append(QStringLiteral("Col%1").arg(column));
        for (int row = 0; row < rowCount; ++row) {
            QStringList cells;
            for (int column = 0; column < columns; ++column) {
                QStringList words;
                // Column 0 gets one to three words and the other columns none to three, so every
                // line has a value at character 0 and empty cells fall only in later columns.
                for (int word = random.bounded(column == 0 ? 1 : 0, 4); word > 0; --word)
                    words.append(kWords.at(random.bounded(kWords.size())));
                cells.append(words.join(u' '));
            }
            table.append(cells);
        }
        // Two blanks or more after each column's widest value.
        QList<qsizetype> widths(columns, 0);
        for (const QStringList &cells : table)
            for (int column = 0; column < columns; ++column)
                widths[column] = std::max(widths[column], cells.at(column).size() + 2 + random.bounded(2));
        QStringList lines;
        for (const QStringList &cells : table) {
            QString line;
            for (int column = 0; column < columns; ++column)
                line += cells.at(column).leftJustified(widths[column]);
            // Padding after the last value is what the writers differ on.
            lines.append(random.bounded(2) ? line.trimmed() : line);
        }
        CCmnCsvFormat format;
        CCmnCsvFormatDeduction::Deduce(format, lines, u'#');
        QVERIFY2(format.IsAligned(), qPrintable(QStringLiteral("seed %1:\n%2").arg(seed).arg(lines.join(u'\n'))));
        // The heading row is read back too, and empty cells come back as empty strings in their
        // own columns.
        QCOMPARE(ReadAll(format, lines), table);
    }
}

QTEST_GUILESS_MAIN(TestCmnCsvAlignedColumns)
#include "tst_cmncsvalignedcolumns.moc"
