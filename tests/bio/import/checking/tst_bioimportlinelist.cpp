/*
 * Tests a list of line numbers that describes itself in words: it names up to ten lines, joined by
 * commas and a final "and", and past ten it names the first ten and counts the rest. A line added
 * twice counts once. WithLines adds the list in parentheses after a message.
 */
#include "bioimportlinelist.h"

#include <QTest>

class TestBioImportLineList : public QObject
{
    Q_OBJECT
private slots:
    void namesTheFirstLinesAndCountsTheRest_data();
    void namesTheFirstLinesAndCountsTheRest();
    void namesALineOfTwoCellsOnce();
};

void TestBioImportLineList::namesTheFirstLinesAndCountsTheRest_data()
{
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << QList<int>() << QString();
    QTest::newRow("one") << QList<int>{4} << "line 4";
    QTest::newRow("two") << QList<int>{4, 9} << "lines 4 and 9";
    QTest::newRow("ten") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << "lines 1, 2, 3, 4, 5, 6, 7, 8, 9 and 10";
    QList<int> many;
    for (int line = 2; line < 1502; ++line)
        many.append(line);
    QTest::newRow("1,500") << many << "lines 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 and 1,490 more";
}

void TestBioImportLineList::namesTheFirstLinesAndCountsTheRest()
{
    QFETCH(QList<int>, lines);
    QFETCH(QString, text);
    CBioImportLineList list;
    for (const int line : lines)
        list.Add(line);
    QCOMPARE(list.Text(), text);
    QCOMPARE(list.Count(), lines.size());
}

// A row's birth and death, or its sire and dam, stand in one line.
void TestBioImportLineList::namesALineOfTwoCellsOnce()
{
    CBioImportLineList list;
    for (const int line : {4, 4, 9, 12, 12})
        list.Add(line);
    QCOMPARE(list.Count(), qsizetype(3));
    QCOMPARE(list.WithLines(QStringLiteral("2 cells say %1")), QStringLiteral("2 cells say %1 (lines 4, 9 and 12)"));
    // An empty list leaves the message as it is, with no parentheses.
    QCOMPARE(CBioImportLineList().WithLines(QStringLiteral("none")), QStringLiteral("none"));
}

QTEST_GUILESS_MAIN(TestBioImportLineList)
#include "tst_bioimportlinelist.moc"
