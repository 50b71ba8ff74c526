/*
 * Checks the legacy text and date helpers with Qt data-driven tests: each *_data slot fills a
 * table of rows, and its partner slot fetches one row at a time and compares. LegacyTextToString
 * is tested for brace-group stripping, stopping at a zero byte and Windows-1252 decoding.
 * LegacyWindows1252ToUnicode is tested byte by byte. CBioLegacyDate is tested for which year,
 * month and day triples give an empty CCmnDate and which are reported by NamesNoDay.
 */
#include "biolegacydate.h"
#include "biolegacytext.h"

#include <QTest>

class TestBioLegacyText : public QObject
{
    Q_OBJECT
private slots:
    void convertsAndStrips_data();
    void convertsAndStrips();
    void codePageIsFixed_data();
    void codePageIsFixed();
    void legacyDateToDate_data();
    void legacyDateToDate();
};

void TestBioLegacyText::convertsAndStrips_data()
{
    QTest::addColumn<QByteArray>("legacy");
    QTest::addColumn<bool>("strip");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << QByteArray("Rex") << true << QStringLiteral("Rex");
    // With strip on, a brace group and everything in it vanish while the text around it stays:
    // "Rex {\b}Junior" loses "{\b}" but keeps the space before it, giving "Rex Junior".
    QTest::newRow("escape inside") << QByteArray("Rex {\\b}Junior") << true << QStringLiteral("Rex Junior");
    QTest::newRow("escape first") << QByteArray("{\\b}Rex") << true << QStringLiteral("Rex");
    QTest::newRow("escape then one letter") << QByteArray("{\\b}A") << true << QStringLiteral("A");
    // The whole group goes, words included, so "{\b bold} text" keeps only " text" with its
    // leading space.
    QTest::newRow("bold group") << QByteArray("{\\b bold} text") << true << QStringLiteral(" text");
    // An opening brace with no closing brace removes everything from the brace to the end.
    QTest::newRow("unclosed drops the rest") << QByteArray("Rex {abc") << true << QStringLiteral("Rex ");
    QTest::newRow("kept without strip") << QByteArray("Rex {\\b}Junior") << false << QStringLiteral("Rex {\\b}Junior");
    // Input that is nothing but one group yields a null QString, compared against QString().
    QTest::newRow("only an escape") << QByteArray("{x}") << true << QString();
    // The explicit length 7 keeps the embedded zero in the QByteArray; conversion ends there, so
    // "Max" never appears.
    QTest::newRow("stops at a zero") << QByteArray("Rex\0Max", 7) << false << QStringLiteral("Rex");
    // Bytes above 0x7F are read as Windows-1252 rather than Latin-1, so 0x80 becomes the euro sign
    // and 0x93 and 0x94 become curly quotes.
    QTest::newRow("Windows-1252") << QByteArray("Caf\xE9 \x80 \x93x\x94") << false
                                  << QString::fromUtf8("Café € “x”");
}

void TestBioLegacyText::convertsAndStrips()
{
    QFETCH(QByteArray, legacy);
    QFETCH(bool, strip);
    QFETCH(QString, text);
    QCOMPARE(LegacyTextToString(legacy, strip), text);
}

void TestBioLegacyText::codePageIsFixed_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unicode");
    QTest::newRow("0x41") << 0x41 << 0x41;
    QTest::newRow("0x80 euro") << 0x80 << 0x20AC;
    // Bytes that Windows-1252 leaves undefined pass through as the code point of the same value.
    QTest::newRow("0x81 undefined") << 0x81 << 0x81;
    QTest::newRow("0x8D undefined") << 0x8D << 0x8D;
    QTest::newRow("0x8F undefined") << 0x8F << 0x8F;
    QTest::newRow("0x90 undefined") << 0x90 << 0x90;
    QTest::newRow("0x9D undefined") << 0x9D << 0x9D;
    QTest::newRow("0x9F") << 0x9F << 0x178;
    // From 0xA0 up, each byte maps to its own code point.
    QTest::newRow("0xA0") << 0xA0 << 0xA0;
    QTest::newRow("0xFF") << 0xFF << 0xFF;
}

void TestBioLegacyText::codePageIsFixed()
{
    QFETCH(int, byte);
    QFETCH(int, unicode);
    // The quint8 cast hands the byte over as unsigned, and unicode() gives the UTF-16 code unit,
    // which is compared as an int.
    QCOMPARE(int(LegacyWindows1252ToUnicode(quint8(byte)).unicode()), unicode);
}

void TestBioLegacyText::legacyDateToDate_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("null");

    QTest::newRow("15 March 2000") << 2000 << 3 << 15 << false;
    QTest::newRow("29 February 2000") << 2000 << 2 << 29 << false;
    // Year 0, an impossible day such as 29 February 1999, month 13 and day 32 each give an empty
    // date.
    QTest::newRow("year 0") << 0 << 3 << 15 << true;
    QTest::newRow("29 February 1999") << 1999 << 2 << 29 << true;
    QTest::newRow("month 13") << 2000 << 13 << 1 << true;
    // The register's partial dates: the whole year, the whole month.
    QTest::newRow("month 0") << 2000 << 0 << 1 << false;
    QTest::newRow("day 0") << 2000 << 3 << 0 << false;
    QTest::newRow("day 32") << 2000 << 1 << 32 << true;
}

void TestBioLegacyText::legacyDateToDate()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, null);
    const CBioLegacyDate stored {year, month, day};
    const CCmnDate date = stored.ToCmnDate();
    QCOMPARE(date.IsEmpty(), null);
    // Only a date that is there and still names no day is worth a message.
    QCOMPARE(stored.NamesNoDay(), null && year != 0);
    if (!null) {
        CCmnDate expected;
        // SetGregorianYmd takes day, month and year, the reverse of the CBioLegacyDate order. Its
        // QVERIFY also requires it to accept the partial month-0 and day-0 forms.
        QVERIFY(expected.SetGregorianYmd(day, month, year));
        QCOMPARE(date, expected);
        // LastDay is compared as well, so a partial date must end where the date built directly
        // ends, not just match it under operator==.
        QCOMPARE(date.LastDay(), expected.LastDay());
    }
}

QTEST_GUILESS_MAIN(TestBioLegacyText)
#include "tst_biolegacytext.moc"
