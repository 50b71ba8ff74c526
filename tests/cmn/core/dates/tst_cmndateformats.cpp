/*
 * Checks CmnDateFormatInWords, which turns a format code with optional bracketed groups into the
 * phrase shown to users, first against a table of formats and then over the offered input and
 * output format lists. The table pair works the usual QTest way: the _data slot adds rows of
 * format and expected phrase, and the test slot fetches each row and compares. The sweep requires
 * that no offered format's phrase keeps a bracket or a bare field code, and that each phrase ends
 * with the same sample date the table rows use.
 */
#include "cmndate.h"
#include "cmndateformats.h"

#include <QRegularExpression>
#include <QTest>

// The date formats as the user reads them: parts in words, the separators kept,
// and an example whose day and month tell which comes first.
class TestCmnDateFormats : public QObject
{
    Q_OBJECT
private slots:
    void formatInWords_data();
    void formatInWords();
    void everyOfferedFormatReadsWithoutCodes();
};

void TestCmnDateFormats::formatInWords_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("words");
    QTest::newRow("day first") << "[[dd/]mm/]yyyy" << "day/month/year, e.g. 01/02/2014 = 1 February 2014";
    QTest::newRow("month first") << "[mm/[dd/]]yyyy" << "month/day/year, e.g. 02/01/2014 = 1 February 2014";
    QTest::newRow("year first") << "yyyy[-mm[-dd]]" << "year-month-day, e.g. 2014-02-01 = 1 February 2014";
    QTest::newRow("dotted") << "[[dd.]mm.]yyyy" << "day.month.year, e.g. 01.02.2014 = 1 February 2014";
    QTest::newRow("short month name, two-digit year")
        << "[[d ]MMM ]yy" << "day month year, e.g. 1 FEB 14 = 1 February 2014";
    // An empty format gets a fixed phrase instead of an empty string. A format with no day, month
    // or year field is shown quoted as it stands.
    QTest::newRow("empty") << "" << "no date format";
    QTest::newRow("no day, month or year") << "??" << "\"??\"";
    // A locale's, as ICU writes it: the locale named, the month in its words.
    QTest::newRow("a locale's") << "locale:de:d. MMMM y" << "as German writes dates, e.g. 1. Februar 2014 = 1 February 2014";
    QTest::newRow("a locale's abbreviations")
        << "locale:de_AT:d. MMM y" << "as German (Austria) writes dates, e.g. 1. Feb. 2014 = 1 February 2014";
    QTest::newRow("a locale's marks")
        << QStringLiteral("locale:ja:y\u5e74M\u6708d\u65e5")
        << QStringLiteral("as Japanese writes dates, e.g. 2014\u5e742\u67081\u65e5 = 1 February 2014");
    // Capital field codes are named like lower-case ones. With only a year in the format, the
    // example still writes the year alone and names the full sample date.
    QTest::newRow("a year alone, in capitals") << "YYYY"
                                               << "year, e.g. 2014 = 1 February 2014";
    // Without brackets every field is required, but the phrase is built from the fields in the
    // same way, separators kept.
    QTest::newRow("no brackets") << "yyyy.mm.dd" << "year.month.day, e.g. 2014.02.01 = 1 February 2014";
}

void TestCmnDateFormats::formatInWords()
{
    QFETCH(QString, format);
    QFETCH(QString, words);
    QCOMPARE(CmnDateFormatInWords(format), words);
}

void TestCmnDateFormats::everyOfferedFormatReadsWithoutCodes()
{
    // Flags a bracket anywhere, or one of the field codes standing as a whole word in any letter
    // case. Words such as day contain a d but are not flagged, and neither are digit runs such as
    // 01.
    const QRegularExpression code(QStringLiteral("[\\[\\]]|\\b(d|dd|m|mm|mmm|mmmm|yy|yyyy)\\b"),
                                  QRegularExpression::CaseInsensitiveOption);
    // Takes the addresses of the two getters' results so both lists are walked without copying.
    // Taking the address requires that each getter returns a reference.
    for (const QStringList *formats : {&CmnGetDateInputFormats(), &CmnGetDateOutputFormats()}) {
        for (const QString &format : *formats) {
            const QString words = CmnDateFormatInWords(format);
            QVERIFY2(!words.contains(code), qPrintable(format + QStringLiteral(" -> ") + words));
            // A phrase for any offered format must close on the sample date, so a format whose
            // example could not be built shows up here.
            QVERIFY2(words.endsWith(QStringLiteral(" = 1 February 2014")), qPrintable(words));
        }
    }
}

QTEST_GUILESS_MAIN(TestCmnDateFormats)
#include "tst_cmndateformats.moc"
