#include "bioimportcheckreading.h"

#include "cmnprogressticker.h"

#include <QBuffer>
#include <QTest>

// The register check's own reading of a file: its separator and heading
// stand, whatever the quotes of its rows do.
class TestBioImportCheckReading : public QObject
{
    Q_OBJECT
private slots:
    void findsTheSeparatorAndHeading_data();
    void findsTheSeparatorAndHeading();
};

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

QTEST_GUILESS_MAIN(TestBioImportCheckReading)
#include "tst_bioimportcheckreading.moc"
