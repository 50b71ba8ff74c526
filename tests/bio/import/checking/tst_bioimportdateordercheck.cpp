#include "madeupnametesting.h"
#include "misreadingnoticestesting.h"

#include "bioimportdateordercheck.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmndate.h"
#include "cmnframework.h"
#include "cmnsystemsettings.h"

#include <QDate>
#include <QRandomGenerator>
#include <QTest>

namespace {

// A herd of rows of ID, name and date of birth written in the order given,
// "dd" and "MM" as QDate writes them: most days past the 12th, which one
// order alone reads, a few days and months that either order reads.
QByteArray DatedHerd(quint32 seed, const QString &writtenAs)
{
    QRandomGenerator random(seed);
    QString text = QStringLiteral("ID,Name,Born\n");
    const int rows = 9 + random.bounded(9);
    for (int row = 0; row < rows; ++row) {
        const int month = 1 + random.bounded(12);
        // The 5th of May proves nothing either way: days of the month's own number are left aside.
        const int either = 1 + (month + random.bounded(11)) % 12;
        const int day = row % 3 == 0 ? either : 13 + random.bounded(16);
        const QDate born(1990 + random.bounded(30), month, day);
        text += QStringLiteral("D%1,%2,%3\n").arg(row).arg(OrvMadeUpName(random, row), born.toString(writtenAs));
    }
    return text.toUtf8();
}

constexpr quint32 kFirstSeed = 1;
constexpr quint32 kSeeds = 12;

} // namespace

// Dates whose day and month either order reads, held in the order the
// column's other dates refute.
class TestBioImportDateOrderCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void namesDatesReadInTheOrderTheFileRefutes_data();
    void namesDatesReadInTheOrderTheFileRefutes();
    void weighsTheDatesOneOrderAloneReads_data();
    void weighsTheDatesOneOrderAloneReads();
};

void TestBioImportDateOrderCheck::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
}

void TestBioImportDateOrderCheck::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportDateOrderCheck::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportDateOrderCheck::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportDateOrderCheck::namesDatesReadInTheOrderTheFileRefutes_data()
{
    QTest::addColumn<QString>("writtenAs");
    QTest::addColumn<QString>("readAs");
    QTest::addColumn<bool>("named");
    QTest::newRow("day first, read so") << QStringLiteral("dd/MM/yyyy") << QStringLiteral("dd/mm/yyyy") << false;
    QTest::newRow("month first, read so") << QStringLiteral("MM/dd/yyyy") << QStringLiteral("mm/dd/yyyy") << false;
    QTest::newRow("day first, read month first")
        << QStringLiteral("dd/MM/yyyy") << QStringLiteral("mm/dd/yyyy") << true;
    QTest::newRow("month first, read day first")
        << QStringLiteral("MM/dd/yyyy") << QStringLiteral("dd/mm/yyyy") << true;
    QTest::newRow("month first with dashes and two-digit years, read day first")
        << QStringLiteral("M-d-yy") << QStringLiteral("dd-mm-yy") << true;
}

// Generated herds read in the order their dates are written in come in
// without a word; read in the other, each is named, with a date either order
// reads and one that only the file's own order reads.
void TestBioImportDateOrderCheck::namesDatesReadInTheOrderTheFileRefutes()
{
    QFETCH(QString, writtenAs);
    QFETCH(QString, readAs);
    QFETCH(bool, named);
    CBioImportCols cols;
    cols.SetDefaults();
    QVERIFY(cols.FromString(QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:5,2,Born;dateformat:") + readAs));
    CCmnCsvFormat format;
    format.SetSeparator(u',');
    format.SetEscapeFlag(false);
    format.SetHeaderFlag(true);
    for (quint32 seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
        const QByteArray herd = DatedHerd(seed, writtenAs);
        const QStringList notices = OrvMisreadingNotices(herd, cols, format);
        const QString context =
            QStringLiteral("seed %1:\n%2\n%3").arg(seed).arg(QString::fromUtf8(herd), notices.join(u'\n'));
        if (!named) {
            QVERIFY2(notices.isEmpty(), qPrintable(context));
            continue;
        }
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains(QStringLiteral("that either order of day and month reads")),
                 qPrintable(context));
    }
}

void TestBioImportDateOrderCheck::weighsTheDatesOneOrderAloneReads_data()
{
    // Cells of the column, each with the date the register holds in ISO's order.
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<bool>("named");
    const QStringList eitherDayFirst{QStringLiteral("03/11/2015=2015-11-03"), QStringLiteral("07/02/2016=2016-02-07")};
    const QStringList eitherMonthFirst{QStringLiteral("03/11/2015=2015-03-11"),
                                       QStringLiteral("07/02/2016=2016-07-02")};
    const QString onlyDayFirst = QStringLiteral("25/03/2015=2015-03-25");
    const QString onlyMonthFirst = QStringLiteral("03/25/2015=2015-03-25");
    QTest::newRow("day first, borne out") << eitherDayFirst + QStringList{onlyDayFirst} << false;
    QTest::newRow("day first, refuted") << eitherDayFirst + QStringList{onlyMonthFirst} << true;
    QTest::newRow("month first, borne out") << eitherMonthFirst + QStringList{onlyMonthFirst} << false;
    QTest::newRow("month first, refuted") << eitherMonthFirst + QStringList{onlyDayFirst} << true;
    QTest::newRow("one date either order reads, refuted")
        << QStringList{eitherDayFirst.at(0), onlyMonthFirst, onlyMonthFirst} << true;
    QTest::newRow("refuted as often as borne out")
        << eitherDayFirst + QStringList{onlyDayFirst, onlyMonthFirst} << false;
    QTest::newRow("either order held alike")
        << QStringList{eitherDayFirst.at(0), eitherMonthFirst.at(1), onlyMonthFirst} << false;
    QTest::newRow("nothing either order reads") << QStringList{onlyMonthFirst, onlyDayFirst, onlyDayFirst} << false;
    QTest::newRow("two-digit years, refuted")
        << QStringList{QStringLiteral("3.11.15=2015-11-03"), QStringLiteral("7.2.16=2016-02-07"),
                       QStringLiteral("3.25.15=2015-03-25")}
        << true;
    QTest::newRow("the 5th of May proves no order")
        << QStringList{QStringLiteral("05/05/2015=2015-05-05"), QStringLiteral("06/06/2016=2016-06-06"), onlyMonthFirst}
        << false;
    QTest::newRow("year first, no day and month before it")
        << QStringList{QStringLiteral("2015-03-11=2015-03-11"), QStringLiteral("2016-07-02=2016-07-02"),
                       QStringLiteral("2015-25-03=2015-03-25")}
        << false;
}

// The dates either order reads are named where the dates one order alone
// reads refute the order they are held in more than they bear it out.
void TestBioImportDateOrderCheck::weighsTheDatesOneOrderAloneReads()
{
    QFETCH(QStringList, held);
    QFETCH(bool, named);
    CBioImportDateOrderCheck check(2);
    int line = 2;
    for (const QString &each : std::as_const(held)) {
        const QDate date = QDate::fromString(each.section(u'=', 1), Qt::ISODate);
        CCmnDate kept;
        QVERIFY(kept.SetGregorianYmd(date.day(), date.month(), date.year()));
        check.TallyHeld(1, line++, each.section(u'=', 0, 0).toUtf8(), kept);
    }
    const QString finding = check.Finding(1);
    QCOMPARE(finding.isEmpty(), !named);
    QCOMPARE(check.Finding(0), QString());
}

QTEST_GUILESS_MAIN(TestBioImportDateOrderCheck)
#include "tst_bioimportdateordercheck.moc"
