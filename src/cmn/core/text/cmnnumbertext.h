#pragma once

#include <QString>

// Numbers to display text and back. The decimal point is always "." and thousands
// are grouped with ","; no locale is consulted, so stored and shown texts agree
// on every machine.

QString CmnIntToString(qint32 value);
QString CmnInt64ToString(qint64 value);

// Fixed-point text; a negative decimals count means 3.
QString CmnDoubleToString(double value, qint32 decimals);

// The fraction times 100 in fixed point followed by "%"; a negative decimals count means 2.
QString CmnPercentToString(double fraction, qint32 decimals);

// Append the texts of CmnInt64ToString and CmnDoubleToString without a string of
// their own, for exports that write a number in every row.
void CmnAppendInt64(QString &out, qint64 value);
void CmnAppendDouble(QString &out, double value, qint32 decimals);
// The texts of CmnInt64ToString, CmnDoubleToString and CmnPercentToString in
// place of the text's, in one resize: for a buffer that keeps its memory from
// one number to the next.
void CmnSetInt64Text(QString &out, qint64 value);
void CmnSetDoubleText(QString &out, double value, qint32 decimals);
void CmnSetPercentText(QString &out, double fraction, qint32 decimals);

// The shortest fixed-point text that reads back to the same value, with "." as
// the point: "78.0588637919233", "0.0000001", "3". What the exports that programs
// read write of a number, so that it comes back as the register held it; never
// an exponent, which spreadsheets and the text import would not all read as a
// number. Negative zero gives "0".
QString CmnDoubleToExactString(double value);
// CmnDoubleToExactString's text in place of the text's. A float gets the
// float's shortest text ("0.1234", not the double's "0.1234000027179718"), which
// reads back to the same float.
void CmnSetExactDoubleText(QString &out, double value);
void CmnSetExactFloatText(QString &out, float value);

// "," between groups of three digits from the right. Values below 1000, negative
// ones included, are written plainly.
QString CmnIntWithThousands(qint32 value);
QString CmnInt64WithThousands(qint64 value);

// The grouped count, a blank, then the plural word when the count is not 1 and a
// plural word is given, else the singular word.
QString CmnCountText(qint32 count, const QString &singular, const QString &plural);

// Splits a value into sign, whole part and a fraction numerator/denominator, each
// output optional. The whole part is an integral double, so that no value is too
// large for it; numerator and denominator always fit 32 bits. With binaryFirst and
// splitWhole set, halves, quarters, eighths ... are preferred. A value that is not
// a finite number gives no sign, no whole part and 0/1.
void CmnApproximateFraction(double value, bool binaryFirst, bool splitWhole, double tolerance,
                            bool *negative, double *wholePart, qint32 *numerator,
                            qint32 *denominator);

// "-" for a negative value, the whole part when not 0, then " + " (after a whole
// part) and "n/d" when the numerator is not 0: 2.5 gives "2 + 1/2", 0 gives "".
// The sign is left out when nothing follows it.
QString CmnMixedFractionText(double value, bool binaryFirst, bool splitWhole, double tolerance);

// An optional sign and one or more digits, surrounding white space ignored.
bool CmnIsIntegerText(QStringView text);

// An optional sign, digits, optionally "." and more digits, with at least one
// digit in all ("12.", ".5" pass; ".", "1e5" and "1,5" fail).
bool CmnIsDecimalNumberText(QStringView text);

// A number as above, or a date written in digits and "/", "-" or "." of six
// characters at least ("1.3.2019", "2019-03-01"): what a table's rows hold and
// its heading does not.
bool CmnIsNumberOrDigitDateText(QStringView text);
