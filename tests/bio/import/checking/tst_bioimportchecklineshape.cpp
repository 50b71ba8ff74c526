/*
 * Tests the check's judgement of a line against a heading, using a CBioImportCheckLineShape that
 * has first been given the heading by TakeHeading. NamesHeadings and RepeatsHeading then judge a
 * line against that heading. TakeRepeat records the column order of a line that names the
 * headings, and Arrange then puts later rows' cells back into the heading's order. IsBlank is
 * tested on its own, with no heading taken. The helpers turn string lists into views for the check
 * and the views back into strings for comparison.
 */
#include "bioimportchecklineshape.h"
#include "sheetgenerator.h"

#include <QTest>

#include <algorithm>

namespace {

// Each view refers to a string held by cells, so the list must outlive every use of the views.
QList<QStringView> Views(const QStringList &cells)
{
    return QList<QStringView>(cells.cbegin(), cells.cend());
}

// Copies the views into owned strings so the arranged cells can be compared with a QStringList.
QStringList Texts(const QList<QStringView> &cells)
{
    QStringList texts;
    for (const QStringView cell : cells)
        texts.append(cell.toString());
    return texts;
}

} // namespace

// The check's own judgement of a line: the heading again, in any letter case
// or order, and the order it gives the rows below it.
class TestBioImportCheckLineShape : public QObject
{
    Q_OBJECT
private slots:
    void judgesALineAgainstTheHeading_data();
    void judgesALineAgainstTheHeading();
    void madeUpHeadingsRepeatInAnyCaseAndOrder();
    void lettersFoldAcrossScripts_data();
    void lettersFoldAcrossScripts();
    void blankLines_data();
    void blankLines();
};

// Against the six headings, "half the words" matches 3 of 6 (Name, ID, Sire, with the blank
// counted among the six) and is a repeat. "fewer than half" matches 2 of 6 and is not. "a heading
// twice" names ID twice and is not a repeat either.
void TestBioImportCheckLineShape::judgesALineAgainstTheHeading_data()
{
    QTest::addColumn<QStringList>("line");
    QTest::addColumn<bool>("names");   // names two headings at least
    QTest::addColumn<bool>("repeats"); // nothing but the heading's words
    QTest::addColumn<QStringList>("row"); // a row below it, as the check reads it

    // The heading: ID, Name, Sire, Dam, Smith & Jones <UK>, and a blank.
    const QStringList row{"7", "Rex", "1", "2", "x", "y"};
    QTest::newRow("the heading again") << QStringList{"ID", "Name", "Sire", "Dam", "Smith & Jones <UK>", ""} << true
                                       << true << row;
    QTest::newRow("another order and case, blanks around")
        << QStringList{" dam", "SIRE ", "id", "name", "smith & jones <uk>", ""} << true << true
        << QStringList{"2", "1", "7", "Rex", "x", "y"};
    QTest::newRow("half the words") << QStringList{"Name", "ID", "Sire", "", "", ""} << true << true
                                    << QStringList{"Rex", "7", "1", "2", "x", "y"};
    QTest::newRow("fewer than half") << QStringList{"ID", "Name"} << true << false
                                     << QStringList{"7", "Rex", "1", "2", "x", "y"};
    QTest::newRow("a word no heading has") << QStringList{"Dam", "Sire", "Owner", "ID", "Name"} << true << false
                                           << QStringList{"2", "1", "x", "7", "Rex", "y"};
    QTest::newRow("a heading twice") << QStringList{"ID", "ID", "Name", "Sire"} << true << false
                                     << QStringList{"7", "2", "Rex", "1", "x", "y"};
    // A row that happens to hold "Name" in one cell matches a single heading, short of the two
    // that naming needs.
    QTest::newRow("a row") << QStringList{"7", "Rex", "1", "2", "x", "y"} << false << false << row;
    QTest::newRow("one heading's word") << QStringList{"Sire", "", "", "", "", ""} << false << false << row;
    QTest::newRow("a row whose name is a heading") << QStringList{"7", "Name", "1", "2", "x", "y"} << false << false
                                                   << row;
}

void TestBioImportCheckLineShape::judgesALineAgainstTheHeading()
{
    QFETCH(QStringList, line);
    QFETCH(bool, names);
    QFETCH(bool, repeats);
    QFETCH(QStringList, row);
    CBioImportCheckLineShape shape;
    shape.TakeHeading(Views({"ID", "Name", "Sire", "Dam", "Smith & Jones <UK>", ""}));
    QCOMPARE(shape.NamesHeadings(Views(line)), names);
    QCOMPARE(shape.RepeatsHeading(Views(line)), repeats);
    // The rows below a line that names the headings follow its order.
    if (names)
        shape.TakeRepeat(Views(line));
    QList<QStringView> cells = Views(row);
    shape.Arrange(cells);
    QCOMPARE(Texts(cells), (QStringList{"7", "Rex", "1", "2", "x", "y"}));
}

// Headings of made-up syllables in any script, repeated shuffled and in
// another letter case: a repeat each time, and the rows below come back in
// the heading's order; the rows themselves, of the same words' kind, never
// repeat it.
void TestBioImportCheckLineShape::madeUpHeadingsRepeatInAnyCaseAndOrder()
{
    // Each seed gives its own script, heading size and shuffle, and prints them in the context on
    // failure.
    for (quint32 seed = 1; seed <= 300; ++seed) {
        CSheetRandom random(seed);
        CSheetMadeUpWords words(random);
        QStringList heading;
        const int columns = 2 + random.Roll(8);
        while (heading.size() < columns) {
            const QString word = words.Name();
            // Words equal apart from letter case are skipped, so each word of the shuffled repeat
            // matches exactly one heading, whatever case it is written in.
            if (!std::any_of(heading.cbegin(), heading.cend(),
                             [&word](const QString &other) { return other.compare(word, Qt::CaseInsensitive) == 0; }))
                heading.append(word);
        }
        QList<qsizetype> order;
        for (qsizetype c = 0; c < heading.size(); ++c)
            order.append(c);
        // Shuffles the column positions in place, swapping each from the end with a randomly
        // chosen earlier one or itself.
        for (qsizetype c = order.size() - 1; c > 0; --c)
            order.swapItemsAt(c, random.Roll(int(c + 1)));
        QStringList repeat;
        QStringList row;
        QStringList wanted;
        for (qsizetype c = 0; c < heading.size(); ++c) {
            const QString &word = heading.at(order.at(c));
            repeat.append(random.Chance(50) ? word.toUpper() : word.toLower());
            // The cell carries its heading's index, so every cell is distinct and a misplaced one
            // shows where it came from.
            row.append(words.Word() + QString::number(order.at(c)));
        }
        // The cell under heading c sits where order holds c. For order {2,0,1}, wanted is row[1],
        // row[2], row[0].
        for (qsizetype c = 0; c < heading.size(); ++c)
            wanted.append(row.at(order.indexOf(c)));
        const QString context = QStringLiteral("seed %1, %2: %3 / %4")
                                    .arg(seed)
                                    .arg(words.ScriptName(), heading.join(u','), repeat.join(u','));
        CBioImportCheckLineShape shape;
        shape.TakeHeading(Views(heading));
        QVERIFY2(shape.RepeatsHeading(Views(repeat)), qPrintable(context));
        QVERIFY2(!shape.RepeatsHeading(Views(row)), qPrintable(context));
        shape.TakeRepeat(Views(repeat));
        QList<QStringView> cells = Views(row);
        shape.Arrange(cells);
        QVERIFY2(Texts(cells) == wanted, qPrintable(context + u' ' + Texts(cells).join(u',')));
    }
}

void TestBioImportCheckLineShape::lettersFoldAcrossScripts_data()
{
    QTest::addColumn<QStringList>("heading");
    QTest::addColumn<QStringList>("line");
    QTest::addColumn<bool>("repeats");
    // The Kelvin sign folds to "k", the long s to "s": a heading's word in
    // either letter, the line in the other.
    QTest::newRow("a word begun beyond ASCII")
        << QStringList{"Kind", "Stamm"} << QStringList{QStringLiteral("\u212Aind"), QStringLiteral("\u017Ftamm")}
        << true;
    QTest::newRow("a heading begun beyond ASCII")
        << QStringList{QStringLiteral("\u212Aind"), QStringLiteral("\u017Ftamm")} << QStringList{"kind", "STAMM"}
        << true;
    QTest::newRow("a letter of another word")
        << QStringList{"Kind", "Stamm"} << QStringList{QStringLiteral("\u212Aind"), QStringLiteral("\u017Ftump")}
        << false;
    // Digits do not fold into letters, so "10086" does not match the heading "1D".
    QTest::newRow("a row of digits") << QStringList{"1D", "Stamm"} << QStringList{"10086", "stamm"} << false;
}

void TestBioImportCheckLineShape::lettersFoldAcrossScripts()
{
    QFETCH(QStringList, heading);
    QFETCH(QStringList, line);
    QFETCH(bool, repeats);
    CBioImportCheckLineShape shape;
    shape.TakeHeading(Views(heading));
    QCOMPARE(shape.RepeatsHeading(Views(line)), repeats);
}

void TestBioImportCheckLineShape::blankLines_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("blank");
    // Space, tab, NUL and the no-break space all count as blank. Any other character, even a lone
    // dash, makes the line a value line.
    QTest::newRow("no cells") << QStringList() << true;
    QTest::newRow("only separators") << QStringList{"", "", "", ""} << true;
    QTest::newRow("blanks, a tab and a NUL") << QStringList{" ", "\t", QString(QChar(0)), "\u00a0"} << true;
    QTest::newRow("one value at the end") << QStringList{"", "", "", "x"} << false;
    QTest::newRow("a dash") << QStringList{"-"} << false;
}

void TestBioImportCheckLineShape::blankLines()
{
    QFETCH(QStringList, cells);
    QFETCH(bool, blank);
    QCOMPARE(CBioImportCheckLineShape::IsBlank(Views(cells)), blank);
}

QTEST_GUILESS_MAIN(TestBioImportCheckLineShape)
#include "tst_bioimportchecklineshape.moc"
