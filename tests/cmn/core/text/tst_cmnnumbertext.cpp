/*
 * Tests the text forms of numbers: grouped and plain integers, fixed-point and percent text, the
 * shortest text that reads back as the same double or float, and fractions approximating a double.
 * It also tests the shape checks that say whether a text is an integer, a decimal or a digit date.
 * Each appending or setting form is compared with the function that returns a new QString, across
 * fixed edge cases and thousands of seeded random values. The shape checks are also compared with
 * Unicode-aware regular expressions over random short texts.
 */
#include "cmnnumbertext.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

#include <limits>

class TestCmnNumberText : public QObject
{
    Q_OBJECT
private slots:
    void thousands_data();
    void thousands();
    void thousands64_data();
    void thousands64();
    void countText_data();
    void countText();
    void fixedPoint_data();
    void fixedPoint();
    void ignoresDefaultLocale();
    void exactTextReadsBackTheValue_data();
    void exactTextReadsBackTheValue();
    void exactFloatTextHasTheFloatsDigits_data();
    void exactFloatTextHasTheFloatsDigits();
    void appendedNumbersMatchTheirTexts_data();
    void appendedNumbersMatchTheirTexts();
    void integerToString();
    void mixedFraction_data();
    void mixedFraction();
    void approximateFractionOutputs_data();
    void approximateFractionOutputs();
    void approximateFractionStaysInRange_data();
    void approximateFractionStaysInRange();
    void integerText_data();
    void integerText();
    void decimalText_data();
    void decimalText();
    void numberOrDigitDateText_data();
    void numberOrDigitDateText();
    void numberShapesAgreeWithUnicodeReading();
};

void TestCmnNumberText::thousands_data()
{
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0 << "0";
    QTest::newRow("999") << 999 << "999";
    // Only non-negative values get commas, and inner groups keep their leading zeros, so 1000005
    // becomes 1,000,005 and not 1,0,5.
    QTest::newRow("1000") << 1000 << "1,000";
    QTest::newRow("inner groups padded") << 1000005 << "1,000,005";
    QTest::newRow("six digits") << 123456 << "123,456";
    // Negative values are written without grouping.
    QTest::newRow("negative -1000 plain") << -1000 << "-1000";
    QTest::newRow("negative -1234567 plain") << -1234567 << "-1234567";
    QTest::newRow("int max") << std::numeric_limits<qint32>::max() << "2,147,483,647";
}

void TestCmnNumberText::thousands()
{
    QFETCH(qint32, value);
    QFETCH(QString, expected);
    QCOMPARE(CmnIntWithThousands(value), expected);
}

void TestCmnNumberText::thousands64_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("beyond 32 bits") << Q_INT64_C(12345678901) << "12,345,678,901";
    QTest::newRow("int64 max") << std::numeric_limits<qint64>::max() << "9,223,372,036,854,775,807";
    // The 64-bit minimum, like every negative, is written plain.
    QTest::newRow("int64 min plain") << std::numeric_limits<qint64>::min()
                                     << "-9223372036854775808";
    QTest::newRow("999") << Q_INT64_C(999) << "999";
}

void TestCmnNumberText::thousands64()
{
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    QCOMPARE(CmnInt64WithThousands(value), expected);
}

void TestCmnNumberText::countText_data()
{
    QTest::addColumn<qint32>("count");
    QTest::addColumn<QString>("plural");
    QTest::addColumn<QString>("expected");
    // Only exactly 1 takes the singular word; 0 takes the plural.
    QTest::newRow("one is singular") << 1 << "records" << "1 record";
    QTest::newRow("zero is plural") << 0 << "records" << "0 records";
    QTest::newRow("two is plural") << 2 << "records" << "2 records";
    QTest::newRow("grouped") << 12000 << "records" << "12,000 records";
    // An empty plural falls back to the singular word, so 2 reads "2 record".
    QTest::newRow("no plural word") << 2 << "" << "2 record";
}

void TestCmnNumberText::countText()
{
    QFETCH(qint32, count);
    QFETCH(QString, plural);
    QFETCH(QString, expected);
    QCOMPARE(CmnCountText(count, QStringLiteral("record"), plural), expected);
}

void TestCmnNumberText::fixedPoint_data()
{
    QTest::addColumn<bool>("percent");
    QTest::addColumn<double>("value");
    QTest::addColumn<qint32>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("double, 2 decimals") << false << 3.14159 << 2 << "3.14";
    // Negative decimals choose a default: 3 for plain numbers and 2 for percents, as the percent
    // rows below show.
    QTest::newRow("double, negative means 3") << false << 2.5 << -1 << "2.500";
    // 1234.6 rounds to 1235 with no decimals and no point.
    QTest::newRow("double, no decimals") << false << 1234.6 << 0 << "1235";
    QTest::newRow("double, no grouping") << false << -1234567.5 << 1 << "-1234567.5";
    // The percent form scales by 100 before formatting, so 0.125 becomes 12.5%.
    QTest::newRow("percent, 1 decimal") << true << 0.125 << 1 << "12.5%";
    QTest::newRow("percent, negative means 2") << true << 0.125 << -1 << "12.50%";
    QTest::newRow("percent, none") << true << 1.0 << 0 << "100%";
}

void TestCmnNumberText::fixedPoint()
{
    QFETCH(bool, percent);
    QFETCH(double, value);
    QFETCH(qint32, decimals);
    QFETCH(QString, expected);
    QCOMPARE(percent ? CmnPercentToString(value, decimals) : CmnDoubleToString(value, decimals),
             expected);
}

// A user's locale must not turn the point into a comma or add grouping.
void TestCmnNumberText::ignoresDefaultLocale()
{
    const QLocale saved;
    // German uses a comma as its decimal mark, so a formatter that followed the default locale
    // would show it here.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString number = CmnDoubleToString(1234.5, 1);
    const QString percent = CmnPercentToString(0.5, 1);
    const QString grouped = CmnIntWithThousands(1234);
    // The default is restored before any QCOMPARE, because a failing QCOMPARE returns at once and
    // would leave German in place for later tests.
    QLocale::setDefault(saved);
    QCOMPARE(number, QStringLiteral("1234.5"));
    QCOMPARE(percent, QStringLiteral("50.0%"));
    QCOMPARE(grouped, QStringLiteral("1,234"));
}

void TestCmnNumberText::exactTextReadsBackTheValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("many decimals") << 78.0588637919233 << "78.0588637919233";
    // 0.1 is written with the shortest digits that read back as the same double, not its full
    // binary expansion.
    QTest::newRow("a tenth, not its binary digits") << 0.1 << "0.1";
    QTest::newRow("tiny, without an exponent") << 1e-7 << "0.0000001";
    QTest::newRow("ten thousandth, without an exponent") << 1e-4 << "0.0001";
    QTest::newRow("large with eighths") << 123456789.125 << "123456789.125";
    QTest::newRow("whole, without a point") << 3.0 << "3";
    QTest::newRow("negative") << -0.5 << "-0.5";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("third") << 1.0 / 3.0 << "0.3333333333333333";
    QTest::newRow("largest whole of the fast way") << 9007199254740991.0 << "9007199254740991";
    // From 2^53 on, the shortest digits and zeros, not the binary value's own.
    QTest::newRow("1e23") << 1e23 << "100000000000000000000000";
    // The smallest subnormal's shortest digits are 5e-324, written out as a point, 323 zeros and a
    // 5.
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min()
                                        << QStringLiteral("0.") + QString(323, QLatin1Char('0')) + u'5';
    // double(0.1f) is a different double from 0.1, so its shortest text needs 17 significant
    // digits.
    QTest::newRow("float held as double") << double(0.1f) << "0.10000000149011612";
}

// What the exports that programs read write of a number: no digit lost, none
// invented, no exponent, and the fast way's text the toolkit's.
void TestCmnNumberText::exactTextReadsBackTheValue()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(CmnDoubleToExactString(value), expected);
    bool ok = false;
    // Reading the expected text back must give the value itself, so the text has lost no digit.
    QCOMPARE(expected.toDouble(&ok), value);
    QVERIFY(ok);
    // Over a longer text, as an export's buffer holds the last row's.
    QString set(30, QLatin1Char('y'));
    // The set form must replace the whole old text, leave no trailing y, and grow the text when
    // the number is longer than 30 characters.
    CmnSetExactDoubleText(set, value);
    QCOMPARE(set, expected);
}

void TestCmnNumberText::exactFloatTextHasTheFloatsDigits_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");
    // The float's own shortest digits are used, not those of the double it widens to, which would
    // run much longer.
    QTest::newRow("percentage typed") << 0.1234f << "0.1234";
    QTest::newRow("a third as typed") << 0.33333f << "0.33333";
    QTest::newRow("whole") << 1.0f << "1";
    QTest::newRow("negative zero") << -0.0f << "0";
    // Beyond the float's own whole digits, the double's, which read back as well.
    QTest::newRow("huge") << 3e20f << CmnDoubleToExactString(double(3e20f));
}

void TestCmnNumberText::exactFloatTextHasTheFloatsDigits()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    QString set(30, QLatin1Char('y'));
    CmnSetExactFloatText(set, value);
    QCOMPARE(set, expected);
    bool ok = false;
    // toFloat must give back the exact float, so the text reads back for floats as well.
    QCOMPARE(set.toFloat(&ok), value);
    QVERIFY(ok);
}

// The appending forms take a faster way for common values: both ways must give
// the same text, ties, signs and values beyond that way's reach included.
void TestCmnNumberText::appendedNumbersMatchTheirTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint32>("decimals");
    QTest::addColumn<qint64>("whole");
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr qint64 min64 = std::numeric_limits<qint64>::min();
    constexpr qint64 max64 = std::numeric_limits<qint64>::max();
    // Each row pairs a double and its decimals with an unrelated 64-bit whole for the integer
    // forms, so one row tests both paths.
    const struct
    {
        const char *name;
        double value;
        qint32 decimals;
        qint64 whole;
    } cases[] = {
        {"zero", 0.0, 3, 0},
        {"negative zero", -0.0, 3, -1},
        {"tie at three decimals", 0.0625, 3, 9},
        {"tie at two decimals", 0.125, 2, 10},
        {"tie rounding to even", 2.5, 0, -10},
        {"tie rounding up", 3.5, 0, 99},
        {"just below a tie", std::nextafter(0.125, 0.0), 2, 100},
        {"negative", -12.3456, 2, -1234},
        {"negative rounding to zero", -0.0001, 3, min64},
        {"tiny", 1e-300, 8, max64},
        {"smallest subnormal", std::numeric_limits<double>::denorm_min(), 8, min64 + 1},
        {"largest fast value", 999999999999999.9, 1, 999999999999999},
        {"large", 1e15, 2, 1000000000000000},
        {"huge", 1.7976931348623157e308, 0, 2147483648},
        {"infinite", inf, 2, -2147483649},
        {"negative infinite", -inf, 2, 7},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 2, -7},
        {"many decimals", 1.0 / 3.0, 17, 3},
        {"negative decimals mean 3", 2.71828, -1, 271828},
        {"float stored fraction", double(0.3f), 3, 30},
        {"float percent", double(0.3f) * 100.0, 2, 3000},
        // Decimal halves that binary cannot hold lie just above or below the half.
        {"just above a half", 0.0005, 3, 5},
        {"just below a half", 1.0005, 3, 15},
        {"just below a half, two decimals", 2.675, 2, 25},
        {"zero decimals", 2.4999, 0, 35},
        {"scaled just below 2^32", 4294967.2955, 3, 45},
        {"scaled at 2^32", 4294967.296, 3, 55},
        {"whole up from .9995", 9.9995001, 3, 65},
        // Where the count of digits changes.
        {"rounded up to a power of ten", 999.9999, 3, 1000000000000000000},
        {"just below a power of ten", 99.5, 0, 999999999999999999},
        {"below one, leading zero decimals", 0.0012, 4, 10},
    };
    for (const auto &c : cases)
        QTest::newRow(c.name) << c.value << c.decimals << c.whole;
    // Values of the kind a register holds, at each number of decimals it shows.
    QRandomGenerator random(7);
    for (int i = 0; i < 4000; ++i) {
        // generateDouble gives a value in [0, 1), scaled by 10 to a power from -3 to 8, so
        // magnitudes run from below 0.001 to near 10^9.
        const double value = random.generateDouble() * std::pow(10.0, random.bounded(-3, 9));
        // Every fifth value goes through float first, as a stored float would, and decimals run
        // from 0 to 8. The whole is 64 random bits shifted right by 0 to 63, so every width
        // appears, and an unshifted value with its top bit set becomes negative.
        QTest::addRow("random %d", i) << (i % 5 == 0 ? double(float(value)) : value) << random.bounded(0, 9)
                                      << qint64(random.generate64() >> random.bounded(0, 64));
    }
}

void TestCmnNumberText::appendedNumbersMatchTheirTexts()
{
    QFETCH(double, value);
    QFETCH(qint32, decimals);
    QFETCH(qint64, whole);
    QString number = QStringLiteral("x");
    // Appending after an existing x checks that the number is added at the end and the prefix is
    // kept.
    CmnAppendDouble(number, value, decimals);
    QCOMPARE(number, QStringLiteral("x") + CmnDoubleToString(value, decimals));
    QString integer = QStringLiteral("x");
    CmnAppendInt64(integer, whole);
    QCOMPARE(integer, QStringLiteral("x") + CmnInt64ToString(whole));
    // Set over a longer text, as an export's buffer holds the last row's.
    const QString older(30, QLatin1Char('y'));
    QString set = older;
    CmnSetDoubleText(set, value, decimals);
    QCOMPARE(set, CmnDoubleToString(value, decimals));
    set = older;
    CmnSetPercentText(set, value, decimals);
    QCOMPARE(set, CmnPercentToString(value, decimals));
    set = older;
    CmnSetInt64Text(set, whole);
    QCOMPARE(set, CmnInt64ToString(whole));
    set = older;
    CmnSetExactDoubleText(set, value);
    QCOMPARE(set, CmnDoubleToExactString(value));
    // Over a text of the same length that shares its characters: the other
    // copy stays as it was.
    const QString sameLength(CmnDoubleToString(value, decimals).size(), QLatin1Char('y'));
    set = sameLength;
    CmnSetDoubleText(set, value, decimals);
    QCOMPARE(set, CmnDoubleToString(value, decimals));
    QCOMPARE(sameLength, QString(set.size(), QLatin1Char('y')));
}

void TestCmnNumberText::integerToString()
{
    QCOMPARE(CmnIntToString(-42), QStringLiteral("-42"));
    // The 32-bit minimum, whose magnitude does not fit in 32 bits, must come out whole.
    QCOMPARE(CmnIntToString(std::numeric_limits<qint32>::min()), QStringLiteral("-2147483648"));
    QCOMPARE(CmnInt64ToString(Q_INT64_C(-12345678901)), QStringLiteral("-12345678901"));
}

void TestCmnNumberText::mixedFraction_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("binaryFirst");
    QTest::addColumn<bool>("splitWhole");
    QTest::addColumn<QString>("expected");
    // With splitWhole, the whole part is written before " + " and the fraction; most rows turn on
    // both flags.
    QTest::newRow("2.5") << 2.5 << true << true << "2 + 1/2";
    // A value whose magnitude is below 1 has no whole part and carries its sign on the fraction.
    QTest::newRow("-0.375") << -0.375 << true << true << "-3/8";
    QTest::newRow("0.3333333333") << 0.3333333333 << true << true << "1/3";
    QTest::newRow("3") << 3.0 << true << true << "3";
    // Zero, NaN and both infinities give an empty text, while a nonzero whole gives just its
    // digits.
    QTest::newRow("0") << 0.0 << true << true << "";
    QTest::newRow("-2.75") << -2.75 << true << true << "-2 + 3/4";
    QTest::newRow("sevenths") << 5.0 + 2.0 / 7.0 << true << true << "5 + 2/7";
    // 0.3125 is exactly 5/16, and with binaryFirst that power-of-two denominator is what comes
    // out.
    QTest::newRow("binary beats continued fraction") << 0.3125 << true << true << "5/16";
    // Without splitWhole, 2.5 is written as the improper fraction 5/2.
    QTest::newRow("whole not split") << 2.5 << false << false << "5/2";
    QTest::newRow("whole split, no binary") << 1.2 << false << true << "1 + 1/5";
    // Values just off a whole number, as arithmetic leaves them.
    QTest::newRow("just below 3") << 2.9999999999999996 << true << true << "3";
    QTest::newRow("just below 3, no binary") << 2.9999999999999996 << false << true << "3";
    QTest::newRow("tiny negative") << -1e-13 << true << true << "";
    // 2.0000000001 lies within the tolerance of 5e-9 of 2, so it is written as the whole 2.
    QTest::newRow("2.0000000001") << 2.0000000001 << true << true << "2";
    QTest::newRow("1e-11") << 1e-11 << true << true << "";
    QTest::newRow("1e15") << 1e15 << true << true << "1000000000000000";
    QTest::newRow("1e15 + 0.5") << 1e15 + 0.5 << true << true << "1000000000000000 + 1/2";
    // 1e300 is written with all its digits, as QString::number gives them with no decimals.
    QTest::newRow("1e300") << 1e300 << true << true << QString::number(1e300, 'f', 0);
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << true << true << "";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << true << true << "";
    QTest::newRow("-infinity") << -std::numeric_limits<double>::infinity() << true << true << "";
}

void TestCmnNumberText::mixedFraction()
{
    QFETCH(double, value);
    QFETCH(bool, binaryFirst);
    QFETCH(bool, splitWhole);
    QFETCH(QString, expected);
    // Every row uses the tolerance 5e-9.
    QCOMPARE(CmnMixedFractionText(value, binaryFirst, splitWhole, 5e-9), expected);
}

void TestCmnNumberText::approximateFractionOutputs_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<double>("whole");
    QTest::addColumn<qint32>("numerator");
    QTest::addColumn<qint32>("denominator");
    QTest::newRow("-2.5") << -2.5 << true << 2.0 << 1 << 2;
    // At the tolerance 5e-9, pi's fraction part comes out as 4687/33102.
    QTest::newRow("pi") << 3.141592653589793 << false << 3.0 << 4687 << 33102;
    QTest::newRow("whole") << 7.0 << false << 7.0 << 0 << 1;
    // The sign is reported apart from the magnitudes, and -0.0 counts as not negative.
    QTest::newRow("-0.0 is not negative") << -0.0 << false << 0.0 << 0 << 1;
}

void TestCmnNumberText::approximateFractionOutputs()
{
    QFETCH(double, value);
    QFETCH(bool, negative);
    QFETCH(double, whole);
    QFETCH(qint32, numerator);
    QFETCH(qint32, denominator);
    // Each output starts at a value the call must overwrite, so a skipped write fails its
    // comparison: the flag starts opposite to what is expected, and the rest start at -1.
    bool gotNegative = !negative;
    double gotWhole = -1.0;
    qint32 gotNumerator = -1;
    qint32 gotDenominator = -1;
    CmnApproximateFraction(value, true, true, 5e-9, &gotNegative, &gotWhole, &gotNumerator,
                           &gotDenominator);
    QCOMPARE(gotNegative, negative);
    QCOMPARE(gotWhole, whole);
    QCOMPARE(gotNumerator, numerator);
    QCOMPARE(gotDenominator, denominator);
    // Every output is optional.
    CmnApproximateFraction(value, true, true, 5e-9, nullptr, nullptr, nullptr, nullptr);
}

// Values whose continued fraction runs past 32-bit terms, with tolerances that can
// never be met, must still end with terms in range that approximate the value.
void TestCmnNumberText::approximateFractionStaysInRange_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("binaryFirst");
    QTest::addColumn<bool>("splitWhole");
    QTest::addColumn<double>("tolerance");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("2.0000000001") << 2.0000000001 << true << true << 5e-9;
    // A tolerance of 0, NaN or below zero cannot be met for these values, so these rows check that
    // the search still stops with usable terms.
    QTest::newRow("2.0000000001, zero tolerance") << 2.0000000001 << true << true << 0.0;
    QTest::newRow("1e-11") << 1e-11 << true << true << 5e-9;
    QTest::newRow("1e-11 unsplit") << 1e-11 << false << false << 5e-9;
    QTest::newRow("pi, zero tolerance") << 3.141592653589793 << true << true << 0.0;
    QTest::newRow("pi, NaN tolerance") << 3.141592653589793 << true << true << nan;
    QTest::newRow("pi, negative tolerance") << 3.141592653589793 << false << true << -1.0;
    // Unsplit, 3e9 + 0.5 would need a numerator beyond 32 bits.
    QTest::newRow("large unsplit") << 3e9 + 0.5 << false << false << 5e-9;
    QTest::newRow("1e15 unsplit") << 1e15 + 0.25 << false << false << 5e-9;
    QTest::newRow("sqrt 2 unsplit") << 1.4142135623730951 << false << false << 0.0;
    QTest::newRow("1e300 unsplit") << 1e300 << false << false << 5e-9;
}

void TestCmnNumberText::approximateFractionStaysInRange()
{
    QFETCH(double, value);
    QFETCH(bool, binaryFirst);
    QFETCH(bool, splitWhole);
    QFETCH(double, tolerance);
    // The outputs start at values that fail the checks below, so each must be written.
    bool negative = true;
    double whole = -1.0;
    qint32 numerator = -1;
    qint32 denominator = -1;
    CmnApproximateFraction(value, binaryFirst, splitWhole, tolerance, &negative, &whole,
                           &numerator, &denominator);
    QVERIFY2(denominator >= 1, qPrintable(QString::number(denominator)));
    QVERIFY2(numerator >= 0, qPrintable(QString::number(numerator)));
    // No row is negative, so the flag must come back false.
    QCOMPARE(negative, false);
    // Where the fraction can hold the value at all, it comes within 1e-9 of it.
    if (splitWhole || value < std::numeric_limits<qint32>::max()) {
        const double approx = whole + double(numerator) / denominator;
        // The bound is 1e-9 absolute for values up to 1 and relative above that; for example, 3e9
        // allows an error of 3.
        QVERIFY2(std::fabs(approx - value) <= 1e-9 * std::max(1.0, value),
                 qPrintable(QStringLiteral("%1 + %2/%3").arg(whole).arg(numerator).arg(denominator)));
    }
}

void TestCmnNumberText::integerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("digits") << "123" << true;
    QTest::newRow("plus") << "+7" << true;
    QTest::newRow("minus") << "-0" << true;
    QTest::newRow("surrounding blanks") << "  42\t" << true;
    QTest::newRow("arabic-indic digits") << "\u0661\u0662" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "   " << false;
    QTest::newRow("lone sign") << "-" << false;
    QTest::newRow("two signs") << "+-1" << false;
    QTest::newRow("inner blank") << "1 2" << false;
    QTest::newRow("decimal") << "1.0" << false;
    QTest::newRow("letter") << "12a" << false;
    // Where the walk of ASCII digits hands over to the reading that trims and
    // knows every script.
    QTest::newRow("digits then arabic-indic") << "12\u0663" << true;
    QTest::newRow("sign then arabic-indic") << "-\u0661" << true;
    QTest::newRow("leading blank") << " 7" << true;
    // U+00A0, a no-break space, counts as a blank to trim, while DEL and a letter beyond ASCII
    // after a digit do not.
    QTest::newRow("trailing no-break space") << "7\u00a0" << true;
    // A sign must be followed directly by its digits.
    QTest::newRow("sign then blank") << "- 7" << false;
    QTest::newRow("digit then delete") << "7\x7f" << false;
    QTest::newRow("digit then letter beyond ASCII") << "7\u00e9" << false;
}

void TestCmnNumberText::integerText()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(CmnIsIntegerText(text), expected);
}

void TestCmnNumberText::decimalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("12") << "12" << true;
    // A point may end or start the number, but a lone point, or a sign and a point, has no digit
    // and fails.
    QTest::newRow("12.") << "12." << true;
    QTest::newRow("12.5") << "12.5" << true;
    QTest::newRow(".5") << ".5" << true;
    QTest::newRow("-.5") << "-.5" << true;
    QTest::newRow("+3.25 with blanks") << " +3.25 " << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("lone sign") << "+" << false;
    QTest::newRow("lone point") << "." << false;
    QTest::newRow("sign and point") << "-." << false;
    QTest::newRow("1.2.3") << "1.2.3" << false;
    QTest::newRow("1,5") << "1,5" << false;
    // Exponents and commas are not accepted.
    QTest::newRow("1e5") << "1e5" << false;
    QTest::newRow("sign after digits") << "5-" << false;
    QTest::newRow("arabic-indic fraction") << "1.\u0665" << true;
    // A blank after the point is trimmed, but an em space between the point and a digit lies
    // inside the number and fails.
    QTest::newRow("point then blank") << "1. " << true;
    QTest::newRow("blank before point") << "1 .5" << false;
    QTest::newRow("point then em space and digit") << "1.\u20035" << false;
}

void TestCmnNumberText::decimalText()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(CmnIsDecimalNumberText(text), expected);
}

void TestCmnNumberText::numberOrDigitDateText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("whole") << "42" << true;
    QTest::newRow("decimal") << "-0.5" << true;
    QTest::newRow("point first") << ".5" << true;
    QTest::newRow("iso date") << "2019-03-01" << true;
    // Dates are digits, slashes, points and hyphens only, at least 6 characters in all, as the
    // digit-date pattern in numberShapesAgreeWithUnicodeReading requires; 1/3/9 has 5 and fails.
    QTest::newRow("dotted date") << "1.3.2019" << true;
    QTest::newRow("slash first") << "/03/2019" << true;
    QTest::newRow("short digits and marks") << "1/3/9" << false;
    QTest::newRow("word") << "Sire" << false;
    // A leading blank passes through the decimal reading, though a date allows none.
    QTest::newRow("blank then number") << " 12" << true;
    QTest::newRow("arabic-indic date") << "\u0661\u0662/\u0660\u0663/\u0662\u0660" << true;
    // + is not a date character, and the hyphens stop the decimal reading.
    QTest::newRow("plus before date") << "+2019-03-01" << false;
    QTest::newRow("empty") << "" << false;
}

void TestCmnNumberText::numberOrDigitDateText()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(CmnIsNumberOrDigitDateText(text), expected);
}

// The shape tests settle most texts by a walk of ASCII alone; on texts of
// digits, signs, points, blanks and other scripts' digits and blanks, they
// must say what a reading that knows only Unicode's classes says.
void TestCmnNumberText::numberShapesAgreeWithUnicodeReading()
{
    // These patterns restate the shapes with Unicode classes, so \s and \d take the blanks and
    // decimal digits of every script.
    const QRegularExpression::PatternOptions unicode = QRegularExpression::UseUnicodePropertiesOption;
    const QRegularExpression integer(QStringLiteral("^\\s*[+-]?\\d+\\s*$"), unicode);
    const QRegularExpression decimal(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"), unicode);
    const QRegularExpression digitDate(QStringLiteral("^[\\d/.-]{6,}$"), unicode);
    // The alphabet mixes ASCII digits and marks with tab, DEL, a no-break space, a letter beyond
    // ASCII, a digit of another script and an em space, which the shape checks must tell apart.
    const QString alphabet = QStringLiteral("0159+-./ \tx\x7f\u00a0\u00e9\u0661\u2003");
    // A fixed seed makes each run draw the same texts, so a failure repeats.
    QRandomGenerator random(20261215);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        // Lengths run from 0 to 8, so the empty text is drawn too.
        const int length = random.bounded(9);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(alphabet.size()));
        const bool isDecimal = decimal.match(text).hasMatch();
        // Each failure prints the text on which the two readings disagreed.
        QVERIFY2(CmnIsIntegerText(text) == integer.match(text).hasMatch(), qPrintable(text));
        QVERIFY2(CmnIsDecimalNumberText(text) == isDecimal, qPrintable(text));
        QVERIFY2(CmnIsNumberOrDigitDateText(text) == (isDecimal || digitDate.match(text).hasMatch()),
                 qPrintable(text));
    }
}

QTEST_GUILESS_MAIN(TestCmnNumberText)
#include "tst_cmnnumbertext.moc"
