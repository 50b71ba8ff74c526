/*
 * Tests CCmnCsvQuoteEscape::Backslashed, which judges from sample lines whether quotes inside
 * quoted values are escaped by a backslash or doubled, and then tests reading whole files back
 * through format deduction and the record reader. The data-driven test passes each row's lines
 * with '#' as the comment mark and '"' as the quote, and compares the verdict. The generated test
 * writes 300 seeded tables in either style, deduces their format, reads every record and compares
 * it with the cells written.
 */
#include "cmncsvformat.h"
#include "cmncsvformatdeduction.h"
#include "cmncsvquoteescape.h"
#include "cmncsvrecordreader.h"
#include "sheetgenerator.h"

#include <QTest>

class TestCmnCsvQuoteEscape : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void provesBackslashesByValuesThatGoOn_data();
    void provesBackslashesByValuesThatGoOn();
    void generatedFilesReadEveryValueWhole();
};

void TestCmnCsvQuoteEscape::provesBackslashesByValuesThatGoOn_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("backslashed");

    QTest::newRow("R's escaped quote") << QStringList{"\"1\",\"Ann \\\"Big\\\" Smith\",\"x\""} << true;
    QTest::newRow("escaped quote before a blank and a digit")
        << QStringList{"\"2\",\"Board 12\\\" 4 wide\",\"x\""} << true;
    // Each backslash here stands before the closing quote and a separator follows, so the value
    // does not go on past it and nothing proves backslash escaping.
    QTest::newRow("folder path ending in a backslash")
        << QStringList{"\"Ann\",\"C:\\Photos\\\",\"x\"", "\"Bo\",\"D:\\\",\"y\""} << false;
    QTest::newRow("doubled quotes") << QStringList{"\"Ann \"\"Big\"\" Smith\",\"C:\\Photos\\\"\""} << false;
    // The empty values "" are not read as doubled quotes, so the escaped quotes later on the line
    // still decide.
    QTest::newRow("empty quoted values prove nothing") << QStringList{"\"\",\"\",\"Ann \\\"Big\\\" Smith\""} << true;
    // Two backslashes in a row escape each other, so the quote after them closes the value.
    QTest::newRow("even run of backslashes") << QStringList{"\"C:\\\\\"x,\"y\\\\\"z"} << false;
    // The line opening with '#' is a comment, so its escaped quotes count for nothing.
    QTest::newRow("comment lines pass unseen") << QStringList{"# \"a \\\"b\\\" c\"", "\"Ann\",\"Bo\""} << false;
    QTest::newRow("any script") << QStringList{"\"Ωμέγα \\\"Δέλτα\\\"\",\"名 \\\"犬\\\"\""} << true;
    // The quote that closes the value stands after the one escaped, and a
    // blank parts it from the next value: no quote doubled.
    QTest::newRow("escaped quote ending a value, blanks between values")
        << QStringList{"\"1\" \"Ann \\\"Big\\\"\" NA \"x\"", "\"2\" \"Bo\" NA \"y\""} << true;
}

void TestCmnCsvQuoteEscape::provesBackslashesByValuesThatGoOn()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, backslashed);

    QCOMPARE(CCmnCsvQuoteEscape::Backslashed(lines, u'#', u'"'), backslashed);
}

// Files of made-up words in any script, written with a quote inside some
// values escaped by a backslash (as R writes, row names giving the rows one
// field more than the heading) or doubled beside folder paths that end in a
// backslash: the deduced format reads every value back whole.
void TestCmnCsvQuoteEscape::generatedFilesReadEveryValueWhole()
{
    QStringList failed;
    qsizetype failures = 0;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        CSheetRandom random(seed);
        CSheetMadeUpWords words(random);
        static const QChar kSeparators[] = {u',', u';', u'\t'};
        const QChar separator = random.Pick(kSeparators);
        const bool backslash = random.Chance(50);
        const int columns = 3 + random.Roll(4);
        const int rows = 4 + random.Roll(30);
        QList<QStringList> table;
        for (int row = 0; row < rows; ++row) {
            QStringList cells;
            for (int column = 0; column < columns; ++column) {
                QString cell = words.Name();
                // Folder paths ending in a backslash go only into doubled files, where their final
                // backslash and closing quote stay separate; in a backslash file they would read
                // as an escaped quote.
                if (random.Chance(12))
                    cell = words.Capitalised() + QStringLiteral(" \"") + words.Word() + QStringLiteral("\" ")
                           + words.Capitalised();
                else if (!backslash && random.Chance(8))
                    cell = QStringLiteral("C:\\") + words.Capitalised() + QStringLiteral("\\");
                cells.append(cell);
            }
            table.append(cells);
        }
        // Wraps a cell in quotes and escapes its inner quotes in the file's style, leaving
        // backslashes as they are: Ann "Big" Smith becomes "Ann \"Big\" Smith" or "Ann ""Big""
        // Smith".
        const auto quoted = [&](const QString &cell) {
            QString inner = cell;
            inner.replace(QStringLiteral("\""), backslash ? QStringLiteral("\\\"") : QStringLiteral("\"\""));
            return QStringLiteral("\"%1\"").arg(inner);
        };
        QStringList lines;
        QStringList heading;
        for (int column = 0; column < columns; ++column)
            heading.append(quoted(words.Capitalised()));
        lines.append(heading.join(separator));
        for (int row = 0; row < rows; ++row) {
            QStringList line;
            // A backslash file gives each row a leading row number that the heading lacks, as R
            // writes.
            if (backslash)
                line.append(quoted(QString::number(row + 1)));
            for (const QString &cell : table.at(row))
                line.append(quoted(cell));
            lines.append(line.join(separator));
        }
        CCmnCsvFormat format;
        CCmnCsvFormatDeduction::Deduce(format, lines, u'#');
        CCmnCsvRecordReader reader(format, lines);
        // Skips the heading line.
        reader.Next();
        QString wrong;
        // Stops at the first row that reads wrong, so only that row is reported.
        for (int row = 0; row < rows && wrong.isEmpty(); ++row) {
            QStringList fields = reader.Next();
            // The row number is dropped before comparing, and removeFirst needs a non-empty list.
            if (backslash && !fields.isEmpty())
                fields.removeFirst();
            if (fields != table.at(row))
                wrong = QStringLiteral("row %1 read as [%2], written [%3]")
                            .arg(QString::number(row + 1), fields.join(u'|'), table.at(row).join(u'|'));
        }
        if (wrong.isEmpty())
            continue;
        // Only the first three failures are reported in full, with their lines; the rest are
        // counted.
        if (++failures <= 3)
            failed.append(QStringLiteral("seed %1 (%2, %3): %4\n%5")
                              .arg(QString::number(seed), words.ScriptName(),
                                   backslash ? QStringLiteral("backslashes") : QStringLiteral("doubled"), wrong,
                                   lines.join(u'\n')));
    }
    QVERIFY2(failures == 0, qPrintable(QStringLiteral("%1 files misread\n").arg(failures) + failed.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestCmnCsvQuoteEscape)
#include "tst_cmncsvquoteescape.moc"
