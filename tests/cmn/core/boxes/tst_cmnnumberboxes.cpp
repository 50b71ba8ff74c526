/*
 * Tests reading integer and real-number boxes from text into a value, formatting a real value back
 * to text, and filling a value into a message. Each read returns a verdict whose in-box message
 * keeps a '%1' placeholder for the box's label and is empty when the text is accepted. The rows
 * seed the output with a sentinel to see whether a read wrote it. Flags choose whether empty text
 * is required, whether limits are checked when they are equal, and whether validation is skipped
 * so that bad text falls back to the default. The int, long and 64-bit integer rules are compared,
 * each built with default 7.
 */
#include "cmnexchangeflags.h"
#include "cmnnumberboxes.h"

#include <QTest>

#include <limits>

// The readings of integer and real-number boxes: what is stored, and the message
// (its in-box form) when a value is refused.
class TestCmnNumberBoxes : public QObject
{
    Q_OBJECT
private slots:
    void integerBox_data();
    void integerBox();
    void refusedIntegerLeavesValue();
    void realBox_data();
    void realBox();
    void realBoxText_data();
    void realBoxText();
    void fillsValueBeforeLabel_data();
    void fillsValueBeforeLabel();
};

namespace {

constexpr qint32 kIntMin = std::numeric_limits<qint32>::min();
constexpr qint32 kIntMax = std::numeric_limits<qint32>::max();
// Seed for the integer output; a refused read must leave it as is.
constexpr qint64 kUntouched = 4242;
// The rule a row reads its text under.
constexpr int kIntBox = 0;
constexpr int kLongBox = 1;
constexpr int kInt64Box = 2;

} // namespace

void TestCmnNumberBoxes::integerBox_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("flags");
    QTest::addColumn<qint32>("minimum");
    QTest::addColumn<qint32>("maximum");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<QString>("message");

    const QString required = "A value is required in the '%1' box.";
    const QString notWhole = "The text in the '%1' box is not a whole number.";
    // The int box keeps the lowest 32-bit value; the long box stops one above it.
    QTest::newRow("int lowest") << kIntBox << "-2147483648" << 0 << 0 << 0 << qint64(kIntMin) << "";
    QTest::newRow("long lowest") << kLongBox << "-2147483648" << 0 << 0 << 0 << qint64(-kIntMax) << "";
    // Text outside 32 bits is clamped rather than refused, even past the 64-bit range as the rows
    // below show.
    QTest::newRow("int above 32 bits clamps") << kIntBox << "2147483648" << 0 << 0 << 0 << qint64(kIntMax) << "";
    QTest::newRow("long below 32 bits clamps") << kLongBox << "-9999999999" << 0 << 0 << 0 << qint64(-kIntMax) << "";
    QTest::newRow("64-bit largest clamps") << kIntBox << "9223372036854775807" << 0 << 0 << 0 << qint64(kIntMax) << "";
    QTest::newRow("beyond 64 bits clamps") << kIntBox << "9223372036854775808" << 0 << 0 << 0 << qint64(kIntMax) << "";
    // Surrounding blanks are ignored when parsing.
    QTest::newRow("untrimmed blanks read") << kIntBox << " 12 " << 0 << 0 << 0 << qint64(12) << "";

    // Optional empty or blank text stores the rule's default of 7.
    QTest::newRow("optional empty takes default") << kIntBox << "" << 0 << 0 << 0 << qint64(7) << "";
    QTest::newRow("optional blanks take default") << kIntBox << "   " << 0 << 0 << 0 << qint64(7) << "";
    // Text that is not a whole number is refused even in an optional box, and the seed is kept.
    QTest::newRow("optional letters refused") << kIntBox << "abc" << 0 << 0 << 0 << kUntouched << notWhole;
    QTest::newRow("optional decimal refused") << kIntBox << "1.5" << 0 << 0 << 0 << kUntouched << notWhole;
    QTest::newRow("required empty refused")
        << kIntBox << "" << int(CmnExchangeRequired) << 0 << 0 << kUntouched << required;
    QTest::newRow("required letters refused")
        << kIntBox << "x1" << int(CmnExchangeRequired) << 0 << 0 << kUntouched << notWhole;
    // NoValidation turns unreadable text in a required box into the default instead of a refusal.
    QTest::newRow("lenient letters take default")
        << kIntBox << "abc" << int(CmnExchangeRequired | CmnExchangeNoValidation) << 0 << 0 << qint64(7) << "";

    // Differing limits 5..10 are checked without any flag, and the message quotes the limit that
    // was broken.
    QTest::newRow("below minimum") << kIntBox << "4" << 0 << 5 << 10 << kUntouched
                                   << "Minimum value 5 expected in the '%1' box.";
    QTest::newRow("above maximum") << kIntBox << "11" << 0 << 5 << 10 << kUntouched
                                   << "Maximum value 10 expected in the '%1' box.";
    QTest::newRow("at the limits") << kIntBox << "10" << 0 << 5 << 10 << qint64(10) << "";
    // When minimum and maximum are equal (both 0 here), nothing is checked unless a flag asks. The
    // next two rows show each flag checks only its own side, against 0.
    QTest::newRow("equal limits check nothing") << kIntBox << "-50" << 0 << 0 << 0 << qint64(-50) << "";
    QTest::newRow("equal limits with minimum flag") << kIntBox << "-50" << int(CmnExchangeCheckMinimum) << 0 << 0
                                                    << kUntouched << "Minimum value 0 expected in the '%1' box.";
    QTest::newRow("equal limits with maximum flag") << kIntBox << "3" << int(CmnExchangeCheckMaximum) << 0 << 0
                                                    << kUntouched << "Maximum value 0 expected in the '%1' box.";
    // NoValidation also skips the limits, so 99 is stored despite the maximum of 10.
    QTest::newRow("lenient skips limits")
        << kIntBox << "99" << int(CmnExchangeNoValidation) << 5 << 10 << qint64(99) << "";
    // The 64-bit box keeps every 64-bit number and refuses, never clamps, the rest.
    const QString above64 = "Maximum value 9223372036854775807 expected in the '%1' box.";
    const QString below64 = "Minimum value -9223372036854775808 expected in the '%1' box.";
    QTest::newRow("64-bit beyond 32 bits") << kInt64Box << "5000000000" << 0 << 0 << 0 << qint64(5000000000) << "";
    QTest::newRow("64-bit negative") << kInt64Box << "-5000000000" << 0 << 0 << 0 << qint64(-5000000000) << "";
    QTest::newRow("64-bit largest") << kInt64Box << "9223372036854775807" << 0 << 0 << 0
                                    << std::numeric_limits<qint64>::max() << "";
    QTest::newRow("64-bit lowest") << kInt64Box << "-9223372036854775808" << 0 << 0 << 0
                                   << std::numeric_limits<qint64>::min() << "";
    // One past the largest 64-bit value is refused, and the message quotes that largest value as
    // the limit.
    QTest::newRow("64-bit past the largest") << kInt64Box << "9223372036854775808" << 0 << 0 << 0 << kUntouched
                                             << above64;
    // Blanks are trimmed even around text that overflows.
    QTest::newRow("64-bit past the lowest") << kInt64Box << " -99999999999999999999 " << 0 << 0 << 0 << kUntouched
                                            << below64;
    // With limits 5..10 in force, overflowing text is reported against the field's own maximum of
    // 10, not the 64-bit one.
    QTest::newRow("64-bit past the end, limits first") << kInt64Box << "99999999999999999999" << 0 << 5 << 10
                                                       << kUntouched << "Maximum value 10 expected in the '%1' box.";
    // With only the minimum flag and limits 5..0, the maximum goes unchecked, yet overflow still
    // gives the 64-bit maximum message; a leading "+" is read.
    QTest::newRow("64-bit past the end, minimum only") << kInt64Box << "+99999999999999999999"
                                                       << int(CmnExchangeCheckMinimum) << 5 << 0 << kUntouched
                                                       << above64;
    // 3000000000 fits in 64 bits but exceeds the field maximum kIntMax, which is checked because
    // it differs from -5.
    QTest::newRow("64-bit above the field's maximum") << kInt64Box << "3000000000" << 0 << -5 << kIntMax << kUntouched
                                                      << "Maximum value 2147483647 expected in the '%1' box.";
    // Lenient reading clamps overflow to the largest 64-bit value instead of refusing it.
    QTest::newRow("64-bit lenient past the end") << kInt64Box << "99999999999999999999" << int(CmnExchangeNoValidation)
                                                 << 0 << 0 << std::numeric_limits<qint64>::max() << "";
    QTest::newRow("64-bit letters") << kInt64Box << "12a" << 0 << 0 << 0 << kUntouched << notWhole;
    QTest::newRow("64-bit sign alone") << kInt64Box << "-" << 0 << 0 << 0 << kUntouched << notWhole;
    // The long box stores the clamped -2147483647, not the typed value, and the minimum kIntMin is
    // met.
    QTest::newRow("clamped before the limits")
        << kLongBox << "-2147483648" << 0 << kIntMin << 0 << qint64(-kIntMax) << "";
}

void TestCmnNumberBoxes::integerBox()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(qint32, flags);
    QFETCH(qint32, minimum);
    QFETCH(qint32, maximum);
    QFETCH(qint64, expected);
    QFETCH(QString, message);

    // Every rule gets default 7, which the "take default" rows expect.
    const CCmnIntegerBoxRule rule = box == kLongBox  ? CmnLongBoxRule(7, minimum, maximum)
                                    : box == kIntBox ? CmnIntBoxRule(7, minimum, maximum)
                                                     : CmnInt64BoxRule(7, minimum, maximum);
    qint64 value = kUntouched;
    const CCmnExchangeVerdict verdict = CmnReadIntegerBox(text, flags, rule, &value);
    QCOMPARE(verdict.InBoxMessage(), message);
    // A verdict counts as accepted exactly when it has no message.
    QCOMPARE(verdict.IsAccepted(), message.isEmpty());
    QCOMPARE(value, expected);
}

void TestCmnNumberBoxes::refusedIntegerLeavesValue()
{
    qint64 value = kUntouched;
    // Default 0, limits 5..10; "3" falls below the minimum.
    const CCmnExchangeVerdict verdict = CmnReadIntegerBox("3", 0, CmnIntBoxRule(0, 5, 10), &value);
    QCOMPARE(verdict.Kind(), CCmnExchangeVerdict::Refused);
    // HereMessage words the same refusal without a label, using "here" in place of "in the '%1'
    // box".
    QCOMPARE(verdict.HereMessage(), QString("Minimum value 5 expected here."));
    QCOMPARE(value, kUntouched);
}

void TestCmnNumberBoxes::realBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("flags");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<qint32>("decimals");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("message");

    const QString required = "A value is required in the '%1' box.";
    const QString notNumber = "The text in the '%1' box is not a number.";
    // Matches the seed in realBox, so these rows show the value was left alone.
    const double untouched = -1;
    QTest::newRow("plain number") << " 2.5 " << 0 << 0.0 << 0.0 << 2 << false << 2.5 << "";
    QTest::newRow("no limits take negatives") << "-3" << 0 << 0.0 << 0.0 << 2 << false << -3.0 << "";
    // Unlike the integer box, a real box stores the parsed value even when a limit refuses it. The
    // expected value here is -3 along with the message.
    QTest::newRow("minimum flag refuses negatives") << "-3" << int(CmnExchangeCheckMinimum) << 0.0 << 0.0 << 2 << false
                                                    << -3.0 << "Please enter at least 0.00 in the '%1' box.";
    QTest::newRow("below minimum with decimals") << "3" << 0 << 5.0 << 10.0 << 2 << false << 3.0
                                                 << "Please enter at least 5.00 in the '%1' box.";
    // Decimals of -1 give three places, as "10.000" shows.
    QTest::newRow("above maximum, default decimals") << "12" << 0 << 5.0 << 10.0 << -1 << false << 12.0
                                                     << "Please enter at most 10.000 in the '%1' box.";
    // Percent boxes store a fraction, so "25%" becomes 0.25, and the sign is optional. Limits are
    // fractions too: a maximum of 1.0 shows as "100.00%", two places by default where a plain box
    // shows three.
    QTest::newRow("percentage") << "25%" << 0 << 0.0 << 1.0 << 1 << true << 0.25 << "";
    QTest::newRow("percentage without sign") << "25" << 0 << 0.0 << 1.0 << 1 << true << 0.25 << "";
    QTest::newRow("percentage above maximum") << "150 %" << 0 << 0.0 << 1.0 << -1 << true << 1.5
                                              << "Please enter at most 100.00% in the '%1' box.";
    // Blank optional text stores the default of 9 set in realBox.
    QTest::newRow("optional empty takes default") << "  " << 0 << 0.0 << 0.0 << 2 << false << 9.0 << "";
    QTest::newRow("optional letters refused") << "abc" << 0 << 0.0 << 0.0 << 2 << false << untouched << notNumber;
    // Only a point is read as the decimal separator.
    QTest::newRow("decimal comma refused") << "1,5" << 0 << 0.0 << 0.0 << 2 << false << untouched << notNumber;
    // nan and inf are refused as not a number, even though limits 0..10 are set.
    QTest::newRow("nan refused") << "nan" << 0 << 0.0 << 10.0 << 2 << false << untouched << notNumber;
    QTest::newRow("infinity refused") << "inf" << 0 << 0.0 << 10.0 << 2 << false << untouched << notNumber;
    QTest::newRow("required empty refused") << "" << int(CmnExchangeRequired) << 0.0 << 0.0 << 2 << false << untouched
                                            << required;
    QTest::newRow("lenient letters take default") << "x" << int(CmnExchangeRequired | CmnExchangeNoValidation) << 0.0
                                                  << 0.0 << 2 << false << 9.0 << "";
    QTest::newRow("lenient skips limits") << "50" << int(CmnExchangeNoValidation) << 0.0 << 10.0 << 2 << false << 50.0
                                          << "";
}

void TestCmnNumberBoxes::realBox()
{
    QFETCH(QString, text);
    QFETCH(qint32, flags);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(qint32, decimals);
    QFETCH(bool, percent);
    QFETCH(double, expected);
    QFETCH(QString, message);

    CCmnRealBoxRule rule;
    rule.m_Default = 9;
    rule.m_Minimum = minimum;
    rule.m_Maximum = maximum;
    rule.m_Decimals = decimals;
    rule.m_Percent = percent;
    double value = -1;
    const CCmnExchangeVerdict verdict = CmnReadRealBox(text, flags, rule, &value);
    QCOMPARE(verdict.InBoxMessage(), message);
    QCOMPARE(verdict.IsAccepted(), message.isEmpty());
    QCOMPARE(value, expected);
}

void TestCmnNumberBoxes::realBoxText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint32>("decimals");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two decimals") << 2.5 << 2 << false << "2.50";
    // Decimals of -1 give three places.
    QTest::newRow("default decimals") << 2.5 << -1 << false << "2.500";
    // A percentage is the fraction times 100, so 0.125 with one decimal gives 12.5%.
    QTest::newRow("percentage") << 0.125 << 1 << true << "12.5%";
}

void TestCmnNumberBoxes::realBoxText()
{
    QFETCH(double, value);
    QFETCH(qint32, decimals);
    QFETCH(bool, percent);
    QFETCH(QString, expected);
    QCOMPARE(CmnRealBoxText(value, decimals, percent), expected);
}

void TestCmnNumberBoxes::fillsValueBeforeLabel_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    // The value fills "%1", and the escaped "%%1" becomes the label placeholder "%1", so the
    // result can still take the label.
    QTest::newRow("value then label") << "at least %1 in the '%%1' box" << "5.00" << "at least 5.00 in the '%1' box";
    QTest::newRow("label first") << "the '%%1' box needs %1" << "5" << "the '%1' box needs 5";
    // The value goes in verbatim; percent marks inside it are not read as placeholders.
    QTest::newRow("value holding placeholders") << "at least %1 in the '%%1' box" << "%%1%1"
                                                << "at least %%1%1 in the '%1' box";
    QTest::newRow("percent value") << "at most %1 here" << "100.00%" << "at most 100.00% here";
    // Only the first "%1" is filled; later ones are kept.
    QTest::newRow("second value mark kept") << "%1 or %1" << "a" << "a or %1";
}

void TestCmnNumberBoxes::fillsValueBeforeLabel()
{
    QFETCH(QString, message);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(CmnFillValuePlaceholder(message, value), expected);
}

QTEST_GUILESS_MAIN(TestCmnNumberBoxes)
#include "tst_cmnnumberboxes.moc"
