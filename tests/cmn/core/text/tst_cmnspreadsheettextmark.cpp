/*
 * Tests the helpers that guard spreadsheet cells: deciding whether a text needs a leading mark,
 * writing the mark, reading it back off, and stripping marks from whole records. Table-driven rows
 * pin single cases. Two seeded random loops check that writing and then reading gives back every
 * text unchanged, and that record stripping matches per-cell stripping. Each test uses the
 * constant mark characters from the header under test. The last test checks which mark each
 * encoding name selects.
 */
#include "cmnspreadsheettextmark.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The writer's zero-width mark as a one-character string, for building marked cells and expected
// results.
const QString kZeroWidth{QChar(kCmnSpreadsheetTextMark)};

} // namespace

class TestCmnSpreadsheetTextMark : public QObject
{
    Q_OBJECT
private slots:
    void marksOnlyWhatASpreadsheetWouldRun_data();
    void marksOnlyWhatASpreadsheetWouldRun();
    void readingDropsOnlyTheWritersMark_data();
    void readingDropsOnlyTheWritersMark();
    void everyTextReadsBackAsWritten();
    void recordsDropTheMarksOfTheirTrimmedCells();
    void encodingsWithoutTheZeroWidthSpaceTakeTheApostrophe_data();
    void encodingsWithoutTheZeroWidthSpaceTakeTheApostrophe();
};

// A text is marked when it starts with =, +, -, @, TAB, CR or LF. It is also marked when a reader
// would strip its front mark or apostrophe. A plain signed number, with a point or a comma, stays
// as it is. A number followed by more text, or one with two points, is still marked. Only the
// first character counts, so a leading blank or an inner = leaves the text alone.
void TestCmnSpreadsheetTextMark::marksOnlyWhatASpreadsheetWouldRun_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("marked");
    QTest::newRow("formula") << "=HYPERLINK(\"http://x\",\"click\")" << true;
    QTest::newRow("plus") << "+1+1" << true;
    QTest::newRow("minus before a word") << "-Rex" << true;
    QTest::newRow("at") << "@SUM(1)" << true;
    QTest::newRow("leading TAB") << "\t=1" << true;
    QTest::newRow("leading CR") << "\r=1" << true;
    QTest::newRow("leading line feed") << "\nnote" << true;
    QTest::newRow("equals alone") << "=" << true;
    QTest::newRow("negative number") << "-5" << false;
    QTest::newRow("negative fraction") << "-0.25" << false;
    QTest::newRow("decimal comma") << "+3,5" << false;
    QTest::newRow("sign alone") << "-" << false;
    QTest::newRow("number then a formula") << "-5+cmd" << true;
    QTest::newRow("two points") << "-1.2.3" << true;
    QTest::newRow("plain name") << "Smith & Jones <UK>" << false;
    QTest::newRow("equals inside") << "Rex = Max" << false;
    QTest::newRow("leading blank") << " =1" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("apostrophe before a word") << "'Tis Rex" << false;
    // "'=1" needs a mark because a reader would drop the apostrophe and leave a runnable "=1".
    QTest::newRow("apostrophe before a formula") << "'=1" << true;
    QTest::newRow("mark before a formula") << kZeroWidth + "=1" << true;
    QTest::newRow("mark before a mark") << kZeroWidth + "'x" << true;
    // A leading mark before an ordinary word is left alone, since reading keeps it.
    QTest::newRow("mark before a word") << kZeroWidth + "Rex" << false;
}

// The predicate and the writer must agree. A marked text gets exactly one mark character in front,
// and an unmarked one comes back unchanged.
void TestCmnSpreadsheetTextMark::marksOnlyWhatASpreadsheetWouldRun()
{
    QFETCH(QString, text);
    QFETCH(bool, marked);
    QCOMPARE(CmnNeedsSpreadsheetTextMark(text), marked);
    QCOMPARE(CmnWithSpreadsheetTextMark(text, kCmnSpreadsheetTextMark), marked ? kZeroWidth + text : text);
}

// Reading drops at most one leading apostrophe or zero-width mark, and only when what follows
// would have needed marking. For example, "''-Rex" loses one apostrophe and keeps "'-Rex".
void TestCmnSpreadsheetTextMark::readingDropsOnlyTheWritersMark_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero-width space before a formula") << kZeroWidth + "=1+1" << "=1+1";
    QTest::newRow("apostrophe before a formula") << "'@SUM(1)" << "@SUM(1)";
    QTest::newRow("apostrophe before a TAB") << "'\tx" << "\tx";
    QTest::newRow("one of two apostrophes") << "''-Rex" << "'-Rex";
    QTest::newRow("apostrophe before a word stays") << "'Tis Rex" << "'Tis Rex";
    QTest::newRow("apostrophe alone stays") << "'" << "'";
    QTest::newRow("mark before a word stays") << kZeroWidth + "Rex" << kZeroWidth + "Rex";
    QTest::newRow("apostrophe inside stays") << "O'Brien" << "O'Brien";
    QTest::newRow("formula unmarked stays") << "=1" << "=1";
}

void TestCmnSpreadsheetTextMark::readingDropsOnlyTheWritersMark()
{
    QFETCH(QString, cell);
    QFETCH(QString, text);
    // The reader returns a view into the cell, so it is turned into a string for the comparison.
    QCOMPARE(CmnWithoutSpreadsheetTextMark(cell).toString(), text);
}

// Texts made of the characters that matter at the front: whatever their order,
// the written cell never begins as a formula and reads back as the text.
void TestCmnSpreadsheetTextMark::everyTextReadsBackAsWritten()
{
    // Holds the characters that decide marking at the front, plus a blank, a letter, a digit, a
    // point and a comma so that plain numbers can form.
    const QString alphabet = QStringLiteral("=+-@\t\r\n' a5.,") + kZeroWidth;
    // A fixed seed makes every run draw the same 20000 texts, so a failure can be repeated.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        // Builds texts of 0 to 5 characters, so the empty text is covered too.
        for (int i = int(random.bounded(6)); i > 0; --i)
            text += alphabet.at(random.bounded(int(alphabet.size())));
        // Both marks must round-trip, because encodings without the zero-width mark use the
        // apostrophe.
        for (const char16_t mark : {kCmnSpreadsheetTextMark, kCmnSpreadsheetApostrophe}) {
            const QString cell = CmnWithSpreadsheetTextMark(text, mark);
            QCOMPARE(CmnWithoutSpreadsheetTextMark(cell).toString(), text);
            // After marking, a cell may still start with a formula character only if it is a plain
            // signed number.
            const bool runnable = !cell.isEmpty() && QStringLiteral("=+-@\t\r\n").contains(cell.front());
            if (runnable) {
                // Only a plain number keeps its sign in front.
                QVERIFY2(!CmnNeedsSpreadsheetTextMark(cell), qPrintable(cell));
                QVERIFY2(QStringLiteral("+-").contains(cell.front()), qPrintable(cell));
            }
        }
    }
}

// A record's cells, blanks around them and all, lose the mark each would lose
// alone once trimmed, and only those cells change; the apostrophes dropped are named.
void TestCmnSpreadsheetTextMark::recordsDropTheMarksOfTheirTrimmedCells()
{
    // Blanks and TABs are included so the record function has something to trim around each cell.
    const QString alphabet = QStringLiteral("=-\t ' a5") + kZeroWidth;
    QRandomGenerator random(20261214);
    for (int round = 0; round < 5000; ++round) {
        QStringList texts;
        for (int cell = 0; cell < 4; ++cell) {
            QString text;
            for (int i = int(random.bounded(5)); i > 0; --i)
                text += alphabet.at(random.bounded(int(alphabet.size())));
            texts.append(text);
        }
        // The views point into texts. The function under test rewrites them in place and returns
        // the indices of the cells whose dropped mark was an apostrophe.
        QList<QStringView> cells(texts.cbegin(), texts.cend());
        const QList<qsizetype> apostrophes = CmnDropSpreadsheetTextMarks(cells);

        QList<qsizetype> expectedApostrophes;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            // The expected result is to trim the cell, then read it alone. If reading shortened
            // it, the cell becomes that trimmed, unmarked text. Otherwise it keeps its surrounding
            // blanks untouched.
            const QStringView trimmed = QStringView(texts.at(i)).trimmed();
            const QStringView read = CmnWithoutSpreadsheetTextMark(trimmed);
            const bool dropped = read.size() < trimmed.size();
            if (dropped && trimmed.front() == QChar(kCmnSpreadsheetApostrophe))
                expectedApostrophes.append(i);
            QCOMPARE(cells.at(i).toString(), dropped ? read.toString() : texts.at(i));
        }
        QCOMPARE(apostrophes, expectedApostrophes);
    }
}

// Unicode encodings and the system row expect the zero-width mark. Single-byte encodings and
// unrecognised names fall back to the apostrophe.
void TestCmnSpreadsheetTextMark::encodingsWithoutTheZeroWidthSpaceTakeTheApostrophe_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("mark");
    QTest::newRow("system") << "LOCALE" << int(kCmnSpreadsheetTextMark);
    QTest::newRow("UTF-8") << "UTF-8" << int(kCmnSpreadsheetTextMark);
    QTest::newRow("UTF-16") << "UTF-16" << int(kCmnSpreadsheetTextMark);
    QTest::newRow("UTF-16BE") << "UTF-16BE" << int(kCmnSpreadsheetTextMark);
    QTest::newRow("Latin-1") << "ISO-8859-1" << int(kCmnSpreadsheetApostrophe);
    QTest::newRow("Windows-1252") << "windows-1252" << int(kCmnSpreadsheetApostrophe);
    QTest::newRow("unknown") << "no-such-codec" << int(kCmnSpreadsheetApostrophe);
}

void TestCmnSpreadsheetTextMark::encodingsWithoutTheZeroWidthSpaceTakeTheApostrophe()
{
    QFETCH(QString, codec);
    QFETCH(int, mark);
    // The mark is compared as an int to match the int data column.
    QCOMPARE(int(CmnSpreadsheetTextMarkFor(codec)), mark);
}

// Runs the tests with a non-GUI application object.
QTEST_GUILESS_MAIN(TestCmnSpreadsheetTextMark)
#include "tst_cmnspreadsheettextmark.moc"
