#include "cmnnumbertext.h"

#include "cmntext.h"

#include <QLocale>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

QString CmnIntToString(qint32 value)
{
    return QString::number(value);
}

QString CmnInt64ToString(qint64 value)
{
    return QString::number(value);
}

QString CmnDoubleToString(double value, qint32 decimals)
{
    return QString::number(value, 'f', decimals < 0 ? 3 : decimals);
}

QString CmnPercentToString(double fraction, qint32 decimals)
{
    return QString::number(fraction * 100.0, 'f', decimals < 0 ? 2 : decimals) + QLatin1Char('%');
}

namespace {

// Room for `size` characters from `at` on, the text ending there, its own.
char16_t *ResizedFrom(QString &out, qsizetype at, qsizetype size)
{
    // Most texts replace one of the same length, which needs no call to resize:
    // data() still makes a shared text the text's own.
    if (out.size() != at + size)
        out.resize(at + size);
    return reinterpret_cast<char16_t *>(out.data()) + at;
}

// The characters replace the text from `at` on, in one resize.
void WriteLatin1(QString &out, qsizetype at, const char *begin, const char *end)
{
    char16_t *to = ResizedFrom(out, at, end - begin);
    for (const char *c = begin; c != end; ++c)
        *to++ = char16_t(static_cast<unsigned char>(*c));
}

// Whether the value lies exactly halfway between two texts of that many decimals.
// std::to_chars rounds such a tie to even and QString::number away from zero; a
// tie is a value whose lowest set bit is worth half the last decimal's unit.
bool IsDecimalTie(double value, int decimals)
{
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    const auto mantissa = static_cast<quint64>(std::ldexp(fraction, 53));
    if (mantissa == 0)
        return false;
    int lowest = exponent - 53;
    for (quint64 m = mantissa; (m & 1) == 0; m >>= 1)
        ++lowest;
    return lowest == -(decimals + 1);
}

// Room for any fixed-point text the general fast way writes, and a suffix.
constexpr int kFixedChars = 48;

constexpr quint64 kPowersOf10[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL,
                                   100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL,
                                   1000000000000ULL, 10000000000000ULL, 100000000000000ULL,
                                   1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL,
                                   1000000000000000000ULL, 10000000000000000000ULL};

// The number of decimal digits of the value, 0 for 0.
int DigitCount(quint64 value)
{
    // The bit width times log10(2) is the count or one less.
    const int guess = (std::bit_width(value) * 1233) >> 12;
    return guess + (value >= kPowersOf10[guess] ? 1 : 0);
}

// The lowest `count` digits of the value, zeros before them included, written
// to end just before `end`, two a step; gives where they begin and leaves in
// the value what lies above them.
char16_t *PutDigitsBefore(char16_t *end, quint64 &value, int count)
{
    for (; count >= 2; count -= 2) {
        const auto twoDigits = unsigned(value % 100);
        value /= 100;
        *--end = char16_t(u'0' + twoDigits % 10);
        *--end = char16_t(u'0' + twoDigits / 10);
    }
    if (count == 1) {
        *--end = char16_t(u'0' + value % 10);
        value /= 10;
    }
    return end;
}

// The value scaled by its decimals and rounded, when it lies below 2^32 and
// clearly away from a half: the scaled double is then within 2^-22 of the
// exact product, so its rounding is the exact value's, found without the
// general conversion. False for any other value.
bool PlainFixedDigits(double value, int decimals, quint64 *digits)
{
    static constexpr double kScales[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    constexpr double kLimit = 4294967296.0;
    constexpr double kMargin = 1.0 / 1024;
    if (decimals >= int(std::size(kScales)))
        return false;
    const double scaled = value * kScales[decimals];
    if (!(scaled < kLimit))
        return false;
    // Below 2^32 and not negative, truncation is the floor, without a call.
    const auto whole = static_cast<quint64>(scaled);
    const double rest = scaled - double(whole);
    if (std::fabs(rest - 0.5) < kMargin)
        return false;
    *digits = whole + (rest > 0.5 ? 1 : 0);
    return true;
}

// The fixed-point text of the scaled digits and the suffix, if any, written
// straight into the text from `at` on: no buffer to copy and widen.
void WriteFixedDigits(QString &out, qsizetype at, quint64 digits, int decimals, char suffix)
{
    const int wholeDigits = std::max(DigitCount(digits) - decimals, 1);
    const int size = wholeDigits + (decimals > 0 ? decimals + 1 : 0) + (suffix != 0 ? 1 : 0);
    char16_t *end = ResizedFrom(out, at, size) + size;
    if (suffix != 0)
        *--end = char16_t(static_cast<unsigned char>(suffix));
    if (decimals > 0) {
        end = PutDigitsBefore(end, digits, decimals);
        *--end = u'.';
    }
    PutDigitsBefore(end, digits, wholeDigits);
}

// The fixed-point text by the general fast way, giving its end; null when
// only the general conversion gives the toolkit's text.
char *FixedChars(char *text, double value, int decimals)
{
    // std::to_chars gives the exact digits QString::number gives, several times
    // faster, for the values an export meets; the rest (ties, very large or
    // unusual values) take the general way.
    if (value < 1e15 && decimals <= 17 && !IsDecimalTie(value, decimals)) {
        const auto result = std::to_chars(text, text + kFixedChars - 1, value, std::chars_format::fixed, decimals);
        if (result.ec == std::errc())
            return result.ptr;
    }
    return nullptr;
}

// CmnDoubleToString's text and the suffix, if any, replace the text from `at` on.
void WriteDouble(QString &out, qsizetype at, double value, qint32 decimals, char suffix)
{
    // Signs, NaN and negative zero take the general way.
    const bool plain = value >= 0.0 && !std::signbit(value);
    quint64 digits = 0;
    if (plain && PlainFixedDigits(value, decimals, &digits)) {
        WriteFixedDigits(out, at, digits, decimals, suffix);
        return;
    }
    char text[kFixedChars];
    char *end = plain ? FixedChars(text, value, decimals) : nullptr;
    if (!end) {
        out.resize(at);
        out += CmnDoubleToString(value, decimals);
        if (suffix != 0)
            out += QLatin1Char(suffix);
        return;
    }
    if (suffix != 0)
        *end++ = suffix;
    WriteLatin1(out, at, text, end);
}

// Room for the longest fixed-point text std::to_chars writes below kExactLimit,
// the smallest subnormal's 0.000...5 with its 323 zeros and a sign.
constexpr int kExactChars = 400;

// Below it std::to_chars writes the shortest fixed-point digits that read back,
// as the toolkit does; from it on, where every value is whole, it writes the
// binary value's exact digits, and the toolkit the shortest and then zeros.
template <class T>
constexpr T kExactLimit = T(1ULL << std::numeric_limits<T>::digits);

// The shortest fixed-point text of the value replaces the text; false, the text
// unchanged, where only the toolkit's conversion gives it.
template <class T>
bool WriteExact(QString &out, T value)
{
    if (!(std::fabs(value) < kExactLimit<T>))
        return false;
    // Negative zero is written as the toolkit writes it, without its sign.
    if (value == T(0))
        value = T(0);
    char text[kExactChars];
    const auto result = std::to_chars(text, text + kExactChars, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return false;
    WriteLatin1(out, 0, text, result.ptr);
    return true;
}

void WriteInt64(QString &out, qsizetype at, qint64 value)
{
    // The magnitude as unsigned, which holds the lowest value's too.
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    const int digits = std::max(DigitCount(magnitude), 1);
    const int size = digits + (value < 0 ? 1 : 0);
    char16_t *const begin = ResizedFrom(out, at, size);
    PutDigitsBefore(begin + size, magnitude, digits);
    if (value < 0)
        *begin = u'-';
}

} // namespace

void CmnAppendInt64(QString &out, qint64 value)
{
    WriteInt64(out, out.size(), value);
}

void CmnAppendDouble(QString &out, double value, qint32 decimals)
{
    WriteDouble(out, out.size(), value, decimals < 0 ? 3 : decimals, 0);
}

void CmnSetInt64Text(QString &out, qint64 value)
{
    WriteInt64(out, 0, value);
}

void CmnSetDoubleText(QString &out, double value, qint32 decimals)
{
    WriteDouble(out, 0, value, decimals < 0 ? 3 : decimals, 0);
}

void CmnSetPercentText(QString &out, double fraction, qint32 decimals)
{
    WriteDouble(out, 0, fraction * 100.0, decimals < 0 ? 2 : decimals, '%');
}

QString CmnDoubleToExactString(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

void CmnSetExactDoubleText(QString &out, double value)
{
    if (!WriteExact(out, value))
        out = CmnDoubleToExactString(value);
}

void CmnSetExactFloatText(QString &out, float value)
{
    // A float too large for the float's own digits is written with the double's,
    // which read back to the same float as well.
    if (!WriteExact(out, value))
        out = CmnDoubleToExactString(value);
}

QString CmnIntWithThousands(qint32 value)
{
    return CmnInt64WithThousands(value);
}

QString CmnInt64WithThousands(qint64 value)
{
    if (value < 1000)
        return QString::number(value);
    // The C locale groups with "," whatever the user's locale, which must not reach
    // stored or compared texts; its default leaves the grouping out.
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(value);
}

QString CmnCountText(qint32 count, const QString &singular, const QString &plural)
{
    const QString &word = (count != 1 && !plural.isEmpty()) ? plural : singular;
    return CmnIntWithThousands(count) + QLatin1Char(' ') + word;
}

namespace {

// A value of at most this magnitude counts as zero.
constexpr double kZero = 1e-12;
// The largest binary denominator tried before continued fractions take over.
constexpr double kMaxBinaryDenominator = 134217728.0; // 2^27
constexpr double kMaxTerm = std::numeric_limits<qint32>::max();

struct TFraction
{
    double numerator = 0.0;
    double denominator = 1.0;
};

bool FindBinaryFraction(double e, TFraction *result)
{
    for (double q = 2.0; q <= kMaxBinaryDenominator; q *= 2.0) {
        const double p = std::trunc(e * q + 0.5);
        if (std::fabs(p / q - e) <= kZero) {
            *result = {p, q};
            return true;
        }
    }
    return false;
}

// Continued fractions over the fractional part f of e. The convergents are kept
// within 32 bits: when the next one would leave that range, the last one that fits
// stands (0/1 when none does, the same answer as for a fraction too small to see).
// Expanding a double ends on its own, but a bound on the terms guarantees it even
// for a tolerance that is NaN or zero.
TFraction FindContinuedFraction(double e, double f, double tolerance)
{
    TFraction best;
    double l = 1.0 / f;
    double a = std::floor(l);
    double q = a;
    double previousQ = 1.0;
    for (;;) {
        if (!(q <= kMaxTerm))
            return best;
        const double p = std::floor(q * e + 0.5);
        if (!(p <= kMaxTerm))
            return best;
        best = {p, q};
        if (tolerance > std::fabs(e - p / q))
            return best;
        const double r = l - a;
        if (r <= kZero || r < tolerance)
            return best;
        l = 1.0 / r;
        a = std::floor(l);
        const double nextQ = a * q + previousQ;
        previousQ = q;
        q = nextQ;
    }
}

} // namespace

void CmnApproximateFraction(double value, bool binaryFirst, bool splitWhole, double tolerance,
                            bool *negative, double *wholePart, qint32 *numerator,
                            qint32 *denominator)
{
    bool isNegative = false;
    double w = 0.0;
    TFraction fraction;
    if (std::isfinite(value)) {
        isNegative = value < 0.0;
        const double v = std::fabs(value);
        double e = v;
        if (splitWhole) {
            w = std::trunc(v);
            e = v - w;
        }
        const double f = e - std::floor(e);
        if (f > kZero) {
            if (!(binaryFirst && splitWhole && FindBinaryFraction(e, &fraction)))
                fraction = FindContinuedFraction(e, f, tolerance);
        }
        // A value just below a whole number (2.9999999999999996 from arithmetic)
        // rounds to a fraction of 1; it belongs to the whole part, not "2 + 1/1".
        if (splitWhole && fraction.numerator >= fraction.denominator) {
            w += 1.0;
            fraction = TFraction();
        }
    }
    if (negative)
        *negative = isNegative;
    if (wholePart)
        *wholePart = w;
    if (numerator)
        *numerator = static_cast<qint32>(fraction.numerator);
    if (denominator)
        *denominator = static_cast<qint32>(fraction.denominator);
}

QString CmnMixedFractionText(double value, bool binaryFirst, bool splitWhole, double tolerance)
{
    bool negative = false;
    double whole = 0.0;
    qint32 numerator = 0;
    qint32 denominator = 1;
    CmnApproximateFraction(value, binaryFirst, splitWhole, tolerance, &negative, &whole,
                           &numerator, &denominator);
    QString text;
    // A negative value too small to show as a fraction gives "", not a lone "-".
    if (negative && (whole != 0.0 || numerator != 0))
        text += QLatin1Char('-');
    if (whole != 0.0)
        text += QString::number(whole, 'f', 0);
    if (numerator != 0) {
        if (whole != 0.0)
            text += QLatin1String(" + ");
        text += QString::number(numerator) + QLatin1Char('/') + QString::number(denominator);
    }
    return text;
}

namespace {

// Reads an optional sign and a run of digits from the trimmed text; returns the
// position after them and counts the digits.
qsizetype SkipSignAndDigits(QStringView text, qsizetype *digits)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype start = i;
    while (i < text.size() && text[i].isDigit())
        ++i;
    *digits = i - start;
    return i;
}

constexpr bool IsAsciiDigit(char16_t c)
{
    return char16_t(c - u'0') <= 9;
}

// The verdict of a reading of ASCII digits alone, where it is one: a sign,
// ASCII digits and, where `point` is set, a "." and more of them, the text
// ending there, is a number; printable ASCII after them ends a text that is
// none. Anything else (a blank, another script's digits) is left to the full
// reading, which trims and asks Unicode. Most cells of a file are settled so,
// in one walk; inlined, so that each caller's walk knows `point`.
enum class EAsciiNumber { Yes, No, Unsure };

Q_ALWAYS_INLINE EAsciiNumber ReadAsciiNumber(QStringView text, bool point)
{
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    if (p != end && (*p == u'+' || *p == u'-'))
        ++p;
    const char16_t *const start = p;
    while (p != end && IsAsciiDigit(*p))
        ++p;
    bool digits = p != start;
    if (point && p != end && *p == u'.') {
        const char16_t *const fraction = ++p;
        while (p != end && IsAsciiDigit(*p))
            ++p;
        digits = digits || p != fraction;
    }
    if (p == end)
        return digits ? EAsciiNumber::Yes : EAsciiNumber::No;
    return CmnIsAsciiGraphic(*p) ? EAsciiNumber::No : EAsciiNumber::Unsure;
}

} // namespace

bool CmnIsIntegerText(QStringView text)
{
    if (const EAsciiNumber ascii = ReadAsciiNumber(text, false); ascii != EAsciiNumber::Unsure)
        return ascii == EAsciiNumber::Yes;
    const QStringView trimmed = CmnTrimmedView(text);
    qsizetype digits = 0;
    const qsizetype end = SkipSignAndDigits(trimmed, &digits);
    return digits > 0 && end == trimmed.size();
}

bool CmnIsDecimalNumberText(QStringView text)
{
    if (const EAsciiNumber ascii = ReadAsciiNumber(text, true); ascii != EAsciiNumber::Unsure)
        return ascii == EAsciiNumber::Yes;
    const QStringView trimmed = CmnTrimmedView(text);
    qsizetype digits = 0;
    qsizetype i = SkipSignAndDigits(trimmed, &digits);
    if (i < trimmed.size() && trimmed[i] == u'.') {
        ++i;
        while (i < trimmed.size() && trimmed[i].isDigit()) {
            ++i;
            ++digits;
        }
    }
    return digits > 0 && i == trimmed.size();
}

bool CmnIsNumberOrDigitDateText(QStringView text)
{
    // A letter first, as in most words of a heading, begins neither: told
    // before any reading. A whole number is a decimal one too.
    if (!text.isEmpty()) {
        const char16_t first = text.front().unicode();
        if (CmnIsAsciiGraphic(first) && !IsAsciiDigit(first) && first != u'+' && first != u'-' && first != u'.'
            && first != u'/')
            return false;
    }
    return CmnIsDecimalNumberText(text)
           || (text.size() >= 6 && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
                  return c.isDigit() || c == u'/' || c == u'-' || c == u'.';
              }));
}
