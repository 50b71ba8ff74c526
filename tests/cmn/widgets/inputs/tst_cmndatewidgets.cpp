/*
 * Checks two date input widget factories. The line edit's placeholder is a bracketed date format
 * with its brackets dropped, and an empty format falls back to the format in the system settings.
 * The format combo box offers 96 input formats, each item holding its format string as data. The
 * first item's label changes with the example and alternatives switches.
 */
#include "cmncombobox.h"
#include "cmndate.h"
#include "cmndateformats.h"
#include "cmndatewidgets.h"
#include "cmnlineedit.h"
#include "cmnsystemsettings.h"

#include <QTest>

class TestCmnDateWidgets : public QObject
{
    Q_OBJECT
private slots:
    void lineEditShowsFormat();
    void comboOffersFormats_data();
    void comboOffersFormats();
};

void TestCmnDateWidgets::lineEditShowsFormat()
{
    // The factory reads the system settings, so they are created first and destroyed before the
    // test returns.
    CmnCreateSystemSettings();
    // Brackets mark optional parts and the placeholder leaves them out, so "[[dd/]mm/]yyyy" shows
    // as dd/mm/yyyy.
    CmnGetSystemSettings()->m_DateInputFormat = "[[dd/]mm/]yyyy";
    QWidget parent;
    QCOMPARE(CmnCreateDateLineEdit(QString(), &parent)->placeholderText(), QString("dd/mm/yyyy"));
    QCOMPARE(CmnCreateDateLineEdit("[mm-[dd-]]yy", &parent)->placeholderText(), QString("mm-dd-yy"));
    CmnDestroySystemSettings();
}

void TestCmnDateWidgets::comboOffersFormats_data()
{
    QTest::addColumn<bool>("withExample");
    QTest::addColumn<bool>("withAlternatives");
    QTest::addColumn<QString>("expected");
    // Alternatives appear only alongside the example, so this row shows just the bare format.
    QTest::newRow("format only") << false << true << "mm/dd/yyyy";
    QTest::newRow("with example") << true << false << "month/day/year, e.g. 07/04/2024 = 4 July 2024";
    // The alternatives are the shorter forms that the optional brackets of "[mm/[dd/]]yyyy" allow:
    // month/year, then the year alone.
    QTest::newRow("with alternatives") << true << true
                                       << "month/day/year, e.g. 07/04/2024 = 4 July 2024, or 07/2024 or 2024";
}

void TestCmnDateWidgets::comboOffersFormats()
{
    QFETCH(bool, withExample);
    QFETCH(bool, withAlternatives);
    QFETCH(QString, expected);

    CCmnDate sample;
    // The arguments go day, month, year, so the labels read 4 July 2024, written 07/04/2024 in the
    // first format's month-first order.
    QVERIFY(sample.SetGregorianYmd(4, 7, 2024));
    QWidget parent;
    const CCmnComboBox *combo =
        CmnCreateDateFormatComboBox(CmnGetDateInputFormats(), withExample, withAlternatives, sample, &parent);
    QCOMPARE(combo->count(), 96);
    QCOMPARE(combo->itemText(0), expected);
    QCOMPARE(combo->itemData(0).toString(), QString("[mm/[dd/]]yyyy"));
    QCOMPARE(combo->itemData(95).toString(), CmnGetDateInputFormats().last());
}

QTEST_MAIN(TestCmnDateWidgets)
#include "tst_cmndatewidgets.moc"
