#include "madeupnametesting.h"
#include "misreadingnoticestesting.h"

#include "bioimportleftoutdatecheck.h"
#include "bioimportnamedcells.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmndate.h"
#include "cmnframework.h"
#include "cmnregvaluekind.h"
#include "cmnsystemsettings.h"

#include <QDate>
#include <QRandomGenerator>
#include <QTest>

namespace {

// The herds' date columns, each as the column set writes its format and as the file writes a date.
struct SDateColumn
{
    const char *m_Format;
    QString (*m_Write)(const QDate &date);
};

const SDateColumn kDateColumns[] = {
    {"dd/mm/yyyy", [](const QDate &date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }},
    {"mm/dd/yyyy", [](const QDate &date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }},
    {"yyyy-mm-dd", [](const QDate &date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }},
    {"dd.mm.yyyy", [](const QDate &date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }},
};

// A row's line and its animal's name.
struct SDatedRow
{
    int m_Line;
    QString m_Name;
};

// A herd of rows of ID, name and date of birth, a third of them born on
// their month's last day, and which rows those are.
struct SDatedHerd
{
    QByteArray m_Bytes;
    QList<SDatedRow> m_LastDays;
};

SDatedHerd DatedHerd(quint32 seed, const SDateColumn &column)
{
    QRandomGenerator random(seed);
    SDatedHerd herd;
    QString text = QStringLiteral("ID,Name,Born\n");
    const int rows = 9 + random.bounded(9);
    for (int row = 0; row < rows; ++row) {
        const QDate month(1990 + random.bounded(30), 1 + random.bounded(12), 1);
        const bool last = row % 3 == 1;
        // Days past the 12th, most of them, so that the held dates prove their order.
        const QDate born = last ? month.addMonths(1).addDays(-1) : month.addDays(12 + random.bounded(15));
        const QString name = OrvMadeUpName(random, row);
        if (last)
            herd.m_LastDays.append({row + 2, name});
        text += QStringLiteral("D%1,%2,%3\n").arg(row).arg(name, column.m_Write(born));
    }
    herd.m_Bytes = text.toUtf8();
    return herd;
}

QStringList Misreadings(const QByteArray &bytes, const char *dateFormat,
                        const std::function<void(CBioReg &, CBioImportNamedCells &)> &change = {})
{
    CBioImportCols cols;
    cols.SetDefaults();
    if (!cols.FromString(QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:5,2,Born;dateformat:") + QLatin1String(dateFormat)))
        qFatal("bad column set");
    CCmnCsvFormat format;
    format.SetSeparator(u',');
    format.SetEscapeFlag(false);
    format.SetHeaderFlag(true);
    CBioTextImportExtras extras;
    extras.m_BeforeOwnCheckNaming = change;
    return OrvMisreadingNotices(bytes, cols, format, extras);
}

// Leaves the date of each row's animal out of the register and names its
// cell, as a reading that refuses those days does.
void LeaveOutDates(CBioReg &reg, CBioImportNamedCells &named, const QList<SDatedRow> &rows)
{
    for (const int id : reg.GetRecordIds()) {
        CBioRegRecord *animal = reg.GetBioRecord(id);
        for (const SDatedRow &row : rows) {
            if (animal->m_Name != row.m_Name)
                continue;
            animal->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate, QVariant());
            named.Mark(row.m_Line, 2);
        }
    }
}

constexpr quint32 kFirstSeed = 1;
constexpr quint32 kSeeds = 12;

} // namespace

// Dates the report names as no date and left out, though the order of day,
// month and year that the column's held dates prove reads them as days.
class TestBioImportLeftOutDateCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void namesDaysTheReportLeftOut_data();
    void namesDaysTheReportLeftOut();
    void keepsQuietOnCellsNoDay_data();
    void keepsQuietOnCellsNoDay();
    void weighsCellsInTheColumnsOwnOrder_data();
    void weighsCellsInTheColumnsOwnOrder();
};

void TestBioImportLeftOutDateCheck::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
}

void TestBioImportLeftOutDateCheck::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportLeftOutDateCheck::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportLeftOutDateCheck::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportLeftOutDateCheck::namesDaysTheReportLeftOut_data()
{
    QTest::addColumn<int>("dateColumn");
    // How many of the month's last days the reading refuses: all, one, or none.
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<bool>("named");
    for (int c = 0; c < int(std::size(kDateColumns)); ++c) {
        const char *format = kDateColumns[c].m_Format;
        QTest::addRow("%s, nothing left out", format) << c << 0 << false;
        QTest::addRow("%s, the months' last days left out", format) << c << -1 << true;
        QTest::addRow("%s, one month's last day left out", format) << c << 1 << true;
    }
}

// A right import of generated herds whose register then lacks the months'
// last days, each named as no date, as a reading that misjudges a month's
// length leaves it: the check names them, in every order of the column.
void TestBioImportLeftOutDateCheck::namesDaysTheReportLeftOut()
{
    QFETCH(int, dateColumn);
    QFETCH(int, leftOut);
    QFETCH(bool, named);
    const SDateColumn &column = kDateColumns[dateColumn];
    for (quint32 seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
        const SDatedHerd herd = DatedHerd(seed, column);
        const QList<SDatedRow> rows = leftOut < 0 ? herd.m_LastDays : herd.m_LastDays.mid(0, leftOut);
        const QStringList notices = Misreadings(
            herd.m_Bytes, column.m_Format,
            [&rows](CBioReg &reg, CBioImportNamedCells &cells) { LeaveOutDates(reg, cells, rows); });
        const QString context =
            QStringLiteral("seed %1:\n%2\n%3").arg(seed).arg(QString::fromUtf8(herd.m_Bytes), notices.join(u'\n'));
        if (!named) {
            QVERIFY2(notices.isEmpty(), qPrintable(context));
            continue;
        }
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains(QStringLiteral("a day of the calendar in the order of")),
                 qPrintable(context));
        QVERIFY2(notices.first().contains(QStringLiteral("on line %1").arg(rows.first().m_Line)), qPrintable(context));
    }
}

void TestBioImportLeftOutDateCheck::keepsQuietOnCellsNoDay_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("dateFormat");
    // The import itself leaves out and names each cell that is no day of the
    // calendar: the check says nothing of them.
    const QByteArray dayFirst("ID,Name,Born\nA1,Rex,21/03/2015\nA2,Bella,14/07/2016\nA3,Max,30/11/2014\n");
    QTest::newRow("a day past its month's end") << dayFirst + "A4,Luna,31/02/2016\n" << QStringLiteral("dd/mm/yyyy");
    QTest::newRow("a leap day of a common year") << dayFirst + "A4,Luna,29/02/2015\n" << QStringLiteral("dd/mm/yyyy");
}

void TestBioImportLeftOutDateCheck::keepsQuietOnCellsNoDay()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, dateFormat);
    QCOMPARE(Misreadings(file, dateFormat.toLatin1().constData()), QStringList());
}

void TestBioImportLeftOutDateCheck::weighsCellsInTheColumnsOwnOrder_data()
{
    // Cells of the column whose dates the register holds, each with its date in ISO's order.
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QByteArray>("leftOut");
    QTest::addColumn<bool>("named");
    const QStringList dayFirst{QStringLiteral("21/03/2015=2015-03-21"), QStringLiteral("14/07/2016=2016-07-14"),
                               QStringLiteral("05/11/2014=2014-11-05")};
    const QStringList monthFirst{QStringLiteral("03/21/2015=2015-03-21"), QStringLiteral("07/14/2016=2016-07-14"),
                                 QStringLiteral("11/05/2014=2014-11-05")};
    const QStringList yearFirst{QStringLiteral("2015-03-21=2015-03-21"), QStringLiteral("2016-07-14=2016-07-14")};
    const QStringList twoDigitYears{QStringLiteral("21.03.15=2015-03-21"), QStringLiteral("14.07.98=1998-07-14")};
    QTest::newRow("day first, a day") << dayFirst << QByteArray("25/02/2016") << true;
    QTest::newRow("day first, a day only month first") << dayFirst << QByteArray("02/25/2016") << false;
    QTest::newRow("month first, a day") << monthFirst << QByteArray("02/25/2016") << true;
    QTest::newRow("month first, a day only day first") << monthFirst << QByteArray("25/02/2016") << false;
    QTest::newRow("year first, a leap day") << yearFirst << QByteArray("2016-02-29") << true;
    QTest::newRow("year first, no leap day") << yearFirst << QByteArray("2015-02-29") << false;
    QTest::newRow("year first, a day only year, day, month") << yearFirst << QByteArray("2016-30-04") << false;
    QTest::newRow("two-digit years, a month's last day") << twoDigitYears << QByteArray("30.09.13") << true;
    // 2000 is a leap year, 1900 not: two digits do not tell.
    QTest::newRow("two-digit years, a leap day of either century") << twoDigitYears << QByteArray("29.02.00") << false;
    QTest::newRow("a day and month alike prove no order")
        << QStringList{QStringLiteral("05/05/2015=2015-05-05"), QStringLiteral("07/07/2016=2016-07-07")}
        << QByteArray("25/02/2016") << false;
    QTest::newRow("held dates of two orders alike")
        << QStringList{dayFirst.at(0), dayFirst.at(1), monthFirst.at(0), monthFirst.at(1)} << QByteArray("25/02/2016")
        << false;
    QTest::newRow("one held date proves no order") << dayFirst.mid(0, 1) << QByteArray("25/02/2016") << false;
}

// A cell left out is a day only in the order most of the column's held dates prove.
void TestBioImportLeftOutDateCheck::weighsCellsInTheColumnsOwnOrder()
{
    QFETCH(QStringList, held);
    QFETCH(QByteArray, leftOut);
    QFETCH(bool, named);
    CBioImportLeftOutDateCheck check(2);
    for (const QString &each : std::as_const(held)) {
        const QDate date = QDate::fromString(each.section(u'=', 1), Qt::ISODate);
        CCmnDate kept;
        QVERIFY(kept.SetGregorianYmd(date.day(), date.month(), date.year()));
        check.TallyHeld(1, each.section(u'=', 0, 0).toUtf8(), kept);
    }
    check.TallyLeftOut(1, 7, leftOut);
    const QString finding = check.Finding(1);
    QCOMPARE(finding.isEmpty(), !named);
    QCOMPARE(check.Finding(0), QString());
    if (named)
        QVERIFY2(finding.contains(QStringLiteral("\"%1\" on line 7").arg(QString::fromUtf8(leftOut))),
                 qPrintable(finding));
}

QTEST_GUILESS_MAIN(TestBioImportLeftOutDateCheck)
#include "tst_bioimportleftoutdatecheck.moc"
