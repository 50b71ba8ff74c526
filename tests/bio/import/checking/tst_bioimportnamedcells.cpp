#include "bioimportnamedcells.h"

#include <QTest>

class TestBioImportNamedCells : public QObject
{
    Q_OBJECT
private slots:
    void holdsTheSexSaidOfACell_data();
    void holdsTheSexSaidOfACell();
};

void TestBioImportNamedCells::holdsTheSexSaidOfACell_data()
{
    // What else the report names after it says the cell (line 7, column 2)
    // was read as male: "column" the cell's whole column, "other column"
    // another, "line" its whole line, "cell" the cell itself again.
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<int>("sex");

    QTest::newRow("nothing else") << QStringList() << 1;
    QTest::newRow("its column named whole") << QStringList{"column"} << 1;
    QTest::newRow("another column named whole") << QStringList{"other column"} << 1;
    QTest::newRow("its line left out") << QStringList{"line"} << 0;
    QTest::newRow("the cell named again by a later step") << QStringList{"cell"} << 0;
    QTest::newRow("its column, then the cell again") << QStringList{"column", "cell"} << 0;
}

// A cell whose animal the report says was read as a sex (a gelding's word
// read as male) holds the register to it, though the report names its
// whole column too; a line left out has no animal, and a later step that
// names the cell knows better what became of it.
void TestBioImportNamedCells::holdsTheSexSaidOfACell()
{
    QFETCH(QStringList, marks);
    QFETCH(int, sex);

    CBioImportNamedCells named;
    named.ExpectSex(7, 2, 1);
    for (const QString &mark : marks) {
        if (mark == u"column")
            named.MarkColumn(2);
        else if (mark == u"other column")
            named.MarkColumn(3);
        else if (mark == u"line")
            named.MarkLine(7);
        else
            named.Mark(7, 2);
    }
    QCOMPARE(named.ExpectedSex(7, 2), sex);
    QVERIFY(named.IsNamed(7, 2));
    QCOMPARE(named.ExpectedSex(8, 2), 0);
}

QTEST_GUILESS_MAIN(TestBioImportNamedCells)
#include "tst_bioimportnamedcells.moc"
