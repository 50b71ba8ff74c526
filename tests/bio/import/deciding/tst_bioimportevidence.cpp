#include "bioimportcols.h"
#include "bioimportevidence.h"
#include "cmncsvlinecensus.h"
#include "importevidencetesting.h"
#include "outcometesting.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

// The evidence of a whole file: its tables of distinct values, sized for the
// file once some rows are read and grown to the rate of each column, keep every
// value with the count, first row and kind that a table grown one value at a
// time keeps.
class TestBioImportEvidence : public QObject
{
    Q_OBJECT
private slots:
    void sizingKeepsEveryDistinctValue_data();
    void sizingKeepsEveryDistinctValue();
    void keepsTheCensusOfItsReading();
    void linksFollowTheLatestGathering();
    void tellsRowNumbersAsWritten_data();
    void tellsRowNumbersAsWritten();
};

void TestBioImportEvidence::sizingKeepsEveryDistinctValue_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("founders");

    // Parents named from the first row; only after the sizing, as a pedigree's
    // later generations name them; in a file read whole before any sizing.
    QTest::newRow("parents throughout") << 20000 << 50;
    QTest::newRow("parents after the sizing") << 20000 << 6000;
    QTest::newRow("fewer rows than the sizing") << 3000 << 500;
}

void TestBioImportEvidence::sizingKeepsEveryDistinctValue()
{
    QFETCH(int, rows);
    QFETCH(int, founders);

    QRandomGenerator random(20261214);
    const QStringList headers{"id", "sire", "dam", "sex"};
    QList<QStringList> table;
    QByteArray bytes = headers.join(u',').toUtf8() + '\n';
    for (int n = 0; n < rows; ++n) {
        const auto parent = [&](int sex) {
            if (n < founders)
                return QString();
            // Parents of the right sex among the animals before, some of them often.
            const int limit = random.bounded(4) == 0 ? std::min(n, 40) : n;
            const int chosen = random.bounded(limit / 2) * 2 + sex;
            return chosen < n ? QStringLiteral("A%1").arg(chosen) : QString();
        };
        const QStringList row{QStringLiteral("A%1").arg(n), parent(0), parent(1), n % 2 ? u"F"_qs : u"M"_qs};
        table.append(row);
        bytes += row.join(u',').toUtf8() + '\n';
    }
    const CBioImportEvidence sized = OrvGatheredEvidence(bytes);
    CBioImportCols defaults;
    defaults.SetDefaults();
    CBioImportEvidence grown;
    grown.GatherRows(headers, table, defaults.m_MaleWords, defaults.m_FemaleWords);

    QCOMPARE(sized.RowCount(), qsizetype(rows));
    QCOMPARE(grown.RowCount(), qsizetype(rows));
    for (qsizetype c = 0; c < headers.size(); ++c) {
        const CBioImportDistinctValues &values = sized.Column(c)->m_Distinct;
        const CBioImportDistinctValues &reference = grown.Column(c)->m_Distinct;
        QCOMPARE(values.size(), reference.size());
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const auto found = reference.constFind(it.key());
            QVERIFY(found != reference.cend());
            if (it->m_Count != found->m_Count || it->m_FirstRow != found->m_FirstRow
                || it->m_Integer != found->m_Integer || it->m_NoParent != found->m_NoParent) {
                QCOMPARE(it->m_Count, found->m_Count);
                QCOMPARE(it->m_FirstRow, found->m_FirstRow);
                QCOMPARE(it->m_Integer, found->m_Integer);
                QCOMPARE(it->m_NoParent, found->m_NoParent);
            }
        }
    }
}

// The census the gathering took is kept for an import that reads the file the
// same way, and is the one that import would take itself.
void TestBioImportEvidence::keepsTheCensusOfItsReading()
{
    QByteArray bytes("Kennel notes\nID,Sire,Dam,Name\n1,,,\"Rex\nthe first\"\n2,1,,Bella\n3 pups\n");
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    CCmnCsvFormat format;
    format.SetCommaSeparated(true);
    format.SetHeaderFlag(true);
    const CCmnTextEncoding encoding(QStringLiteral("UTF-8"), QStringLiteral("LF"), 0);
    CBioImportEvidence evidence;
    QCOMPARE(evidence.Gather(&file, encoding, format, QStringLiteral("M"), QStringLiteral("F")), CCmnOutcome());
    CCmnCsvLineCensus own;
    QCOMPARE(own.Take(&file, encoding, format), CCmnOutcome());

    const std::shared_ptr<const CCmnCsvLineCensus> kept = evidence.Census().For(encoding, format, file.size());
    QVERIFY(kept);
    QCOMPARE(kept->Lines(), own.Lines());
    QCOMPARE(kept->TableFields(), own.TableFields());
    QCOMPARE(kept->Records().size(), own.Records().size());
    QCOMPARE(kept->HeadingDisagreement(format), own.HeadingDisagreement(format));
}

// The links between two columns are counted once and remembered: gathering
// again, from a file or from rows, forgets those of the reading before.
void TestBioImportEvidence::linksFollowTheLatestGathering()
{
    const QByteArray threeSires("ID,Sire\n1,\n2,1\n3,1\n4,2\n5,9\n");
    const QStringList headers{"ID", "Sire"};
    const QList<QStringList> oneSire{{"1", ""}, {"2", "1"}, {"3", "8"}};
    CBioImportCols defaults;
    defaults.SetDefaults();

    CBioImportEvidence evidence = OrvGatheredEvidence(threeSires);
    QCOMPARE(evidence.Links(1, 0).m_Hits, qsizetype(3));
    evidence.GatherRows(headers, oneSire, defaults.m_MaleWords, defaults.m_FemaleWords);
    QCOMPARE(evidence.Links(1, 0).m_Hits, qsizetype(1));
    QCOMPARE(evidence.Links(1, 0).m_Cells, qsizetype(2));
    QByteArray bytes = threeSires;
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    CCmnCsvFormat format;
    format.SetCommaSeparated(true);
    format.SetHeaderFlag(true);
    QCOMPARE(evidence.Gather(&file, CCmnTextEncoding(QStringLiteral("UTF-8"), QStringLiteral("LF"), 0), format,
                             defaults.m_MaleWords, defaults.m_FemaleWords),
             CCmnOutcome());
    QCOMPARE(evidence.Links(1, 0).m_Hits, qsizetype(3));
    QCOMPARE(evidence.Links(1, 0).m_Distinct, qsizetype(2));
}

void TestBioImportEvidence::tellsRowNumbersAsWritten_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<bool>("rowNumbers");

    QTest::newRow("from 1") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"} << true;
    QTest::newRow("from 0") << QStringList{"0", "1", "2"} << true;
    QTest::newRow("blanks around") << QStringList{"1", " 2", "3 "} << true;
    QTest::newRow("one skipped") << QStringList{"1", "2", "4"} << false;
    QTest::newRow("a digit more") << QStringList{"1", "2", "30"} << false;
    QTest::newRow("a digit less") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "1"} << false;
    QTest::newRow("leading zero") << QStringList{"1", "02", "3"} << false;
    QTest::newRow("sign") << QStringList{"1", "+2", "3"} << false;
    QTest::newRow("decimal") << QStringList{"1", "2.0", "3"} << false;
    QTest::newRow("Arabic-Indic digits") << QStringList{"1", QString(QChar(0x0662)), "3"} << false;
    QTest::newRow("from 2") << QStringList{"2", "3", "4"} << false;
}

// A first column of R's or pandas' row numbers counts the rows as a program
// writes numbers: a number written otherwise is a value of its own.
void TestBioImportEvidence::tellsRowNumbersAsWritten()
{
    QFETCH(QStringList, numbers);
    QFETCH(bool, rowNumbers);

    QList<QStringList> table;
    for (const QString &number : numbers)
        table.append({number, QStringLiteral("A%1").arg(table.size())});
    CBioImportCols defaults;
    defaults.SetDefaults();
    CBioImportEvidence evidence;
    evidence.GatherRows({"", "id"}, table, defaults.m_MaleWords, defaults.m_FemaleWords);

    QCOMPARE(evidence.HoldsRowNumbers(0), rowNumbers);
}

QTEST_GUILESS_MAIN(TestBioImportEvidence)
#include "tst_bioimportevidence.moc"
