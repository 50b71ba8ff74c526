/*
 * Checks that the columns CBioImportDeducedColumns::Deduce works out on a worker thread match
 * those the Columns page's CBioImportColumnDeduction gets from the same headings, set and
 * evidence, including its notes and facts. It also checks that IsFor takes them only for those
 * inputs. The first slot deduces on a std::thread, then repeats the page's deduction here and
 * compares the two. The data-driven slot changes one input at a time and expects IsFor to be true
 * only when nothing changed.
 */
#include "bioimportcolumndeduction.h"
#include "bioimportdeducedcolumns.h"
#include "bioimportevidence.h"
#include "bioimportheadings.h"
#include "importevidencetesting.h"

#include <QTest>
#include <QThread>

#include <thread>

// The columns deduced where the whole file was read are the Columns page's own
// deduction, made on the thread that read it, and are taken only for the same
// set and the same evidence, still of the reading they came from.
class TestBioImportDeducedColumns : public QObject
{
    Q_OBJECT
private slots:
    void areThePagesOwnDeductionFromTheReadingThread();
    void areForTheSameSetAndReadingAlone_data();
    void areForTheSameSetAndReadingAlone();
};

namespace {

// Made-up headings and sex words no list knows: the parents' roles prove them.
QByteArray Herd()
{
    // The five headings are words no list knows, so only the values below can tell the columns
    // apart.
    QByteArray bytes = "Zor,Kelu,Vabe,Dimo,Pirat\n";
    for (int n = 1; n <= 40; ++n) {
        // Rows 1 to 4 are founders. From row 5 on, each pair of rows shares an odd sire and an
        // even dam: n=5 and n=6 give 1 and 2, n=7 and n=8 give 3 and 4. Odd rows are "tek" and
        // even rows "muva", so the parents' roles prove which word means male.
        const int sire = n > 4 ? (n - 4) / 2 * 2 + 1 : 0;
        const int dam = n > 4 ? (n - 4) / 2 * 2 + 2 : 0;
        bytes += QByteArray::number(n) + ",Ani" + QByteArray::number(n) + "," + (n % 2 ? "tek" : "muva") + ","
                 + (sire ? QByteArray::number(sire) : QByteArray()) + ","
                 + (dam ? QByteArray::number(dam) : QByteArray()) + "\n";
    }
    return bytes;
}

CBioImportCols Defaults()
{
    CBioImportCols cols;
    cols.SetDefaults();
    return cols;
}

// The reading carries the set's male and female words, so a set with other sex words gives a
// different reading.
CBioImportFileReading ReadingOf(const CBioImportCols &cols, QChar separator = QLatin1Char(','))
{
    CCmnCsvFormat format;
    format.SetCommaSeparated(true);
    format.SetSeparator(separator);
    format.SetHeaderFlag(true);
    format.SetTableLine(1);
    format.SetTrimFlag(true);
    return {CCmnTextEncoding(QStringLiteral("UTF-8"), QStringLiteral("LF"), 0), format, cols.m_MaleWords,
            cols.m_FemaleWords};
}

} // namespace

void TestBioImportDeducedColumns::areThePagesOwnDeductionFromTheReadingThread()
{
    const CBioImportEvidence evidence = OrvGatheredEvidence(Herd());
    const CBioImportHeadings headings;
    const CBioImportCols given = Defaults();
    CBioImportDeducedColumns deduced;
    // On a thread of its own, as the import's worker reads the file.
    std::thread([&] { deduced.Deduce(headings, given, evidence, ReadingOf(given)); }).join();
    QVERIFY(deduced.DeducedOn() != nullptr);
    QVERIFY(deduced.DeducedOn() != QThread::currentThread());

    // As the page deduces, here.
    CBioImportCols pages = given;
    QStringList notes;
    CBioImportDeductionFacts facts;
    // The page's deduction is fed the evidence's headers, spread rows and the set's date format,
    // just as Deduce gets them.
    CBioImportColumnDeduction(headings).Deduce(&pages, evidence.Headers(), evidence.SpreadRows(),
                                               pages.m_DateFormat, &evidence, &notes, &facts);
    // There is one deduced column per heading of Herd().
    QCOMPARE(pages.m_Cols.size(), 5);
    QCOMPARE(deduced.Deduced().ToString(), pages.ToString());
    QCOMPARE(deduced.Notes(), notes);
    QCOMPARE(deduced.Facts().m_KeyNote, facts.m_KeyNote);
    QVERIFY(deduced.Facts().m_Ties == facts.m_Ties);
    QVERIFY(deduced.Facts().m_Unproven == facts.m_Unproven);
    QVERIFY(deduced.IsFor(given, &evidence));
}

void TestBioImportDeducedColumns::areForTheSameSetAndReadingAlone_data()
{
    QTest::addColumn<bool>("otherSexWords");
    QTest::addColumn<bool>("otherDateFormat");
    QTest::addColumn<bool>("gatheredAgainOtherwise");
    QTest::addColumn<bool>("otherEvidence");
    QTest::addColumn<bool>("taken");
    QTest::newRow("the same") << false << false << false << false << true;
    QTest::newRow("other sex words") << true << false << false << false << false;
    QTest::newRow("another date format") << false << true << false << false << false;
    QTest::newRow("the same evidence read with another separator") << false << false << true << false << false;
    QTest::newRow("another evidence of the same reading") << false << false << false << true << false;
}

void TestBioImportDeducedColumns::areForTheSameSetAndReadingAlone()
{
    QFETCH(bool, otherSexWords);
    QFETCH(bool, otherDateFormat);
    QFETCH(bool, gatheredAgainOtherwise);
    QFETCH(bool, otherEvidence);
    QFETCH(bool, taken);
    CBioImportEvidence evidence = OrvGatheredEvidence(Herd());
    const CBioImportEvidence another = OrvGatheredEvidence(Herd());
    const CBioImportCols given = Defaults();
    CBioImportDeducedColumns deduced;
    // The deduction is made once, on the first evidence. Every row of the data then asks IsFor
    // about that same result.
    deduced.Deduce(CBioImportHeadings(), given, evidence, ReadingOf(given));

    CBioImportCols asked = given;
    if (otherSexWords)
        asked.m_MaleWords += QStringLiteral(",tek");
    if (otherDateFormat)
        asked.m_DateFormat = given.m_DateFormat == QStringLiteral("yyyy-MM-dd") ? QStringLiteral("dd.MM.yyyy")
                                                                                 : QStringLiteral("yyyy-MM-dd");
    // The page's evidence stays where it is when the file is read anew.
    if (gatheredAgainOtherwise)
        evidence = OrvGatheredEvidence(Herd(), QLatin1Char(';'));
    // `another` is gathered from the same bytes but is a separate object. It is expected to be
    // refused all the same.
    QCOMPARE(deduced.IsFor(asked, otherEvidence ? &another : &evidence), taken);
}

QTEST_GUILESS_MAIN(TestBioImportDeducedColumns)
#include "tst_bioimportdeducedcolumns.moc"
