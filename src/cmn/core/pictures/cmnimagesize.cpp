/*
 * Converts lengths between millimetres, points, inches and pixels by way of inches, and fills in
 * an unset image size. Any unit code other than the three handled cases counts as inches in both
 * directions.
 */
#include "cmnimagesize.h"

#include "cmnnumbertext.h"

namespace {

// A side at or below this value counts as unset, which covers 0 and tiny leftovers from rounding.
constexpr double kUnset = 0.001;

double ToInches(double value, qint32 unit, double dotsPerInch)
{
    switch (unit) {
    case CmnImageUnitMillimeters:
        return value / 25.4;
    case CmnImageUnitPoints:
        return value / 72.0;
    case CmnImageUnitPixels:
        return value / (dotsPerInch < 1.0 ? 1.0 : dotsPerInch);
    default:
        return value;
    }
}

double FromInches(double inches, qint32 unit, double dotsPerInch)
{
    switch (unit) {
    case CmnImageUnitMillimeters:
        return inches * 25.4;
    case CmnImageUnitPoints:
        return inches * 72.0;
    case CmnImageUnitPixels:
        return inches * dotsPerInch;
    default:
        return inches;
    }
}

} // namespace

double CmnConvertImageLength(qint32 toUnit, double value, qint32 fromUnit, double dotsPerInch)
{
    return FromInches(ToInches(value, fromUnit, dotsPerInch), toUnit, dotsPerInch);
}

QString CmnImageLengthText(double value, qint32 unit)
{
    // Adding 0.5 before truncation rounds positive halves up: 99.5 gives 100.
    if (unit == CmnImageUnitPixels)
        return CmnIntToString(qint32(value + 0.5));
    return CmnDoubleToString(value, 3);
}

qint32 CmnImagePixels(double value, qint32 unit, double dotsPerInch)
{
    // 25.4 mm at 96 dpi is 1 inch, which becomes 96.0 and then 96 after rounding.
    return qint32(CmnConvertImageLength(CmnImageUnitPixels, value, unit, dotsPerInch) + 0.5);
}

void CmnCompleteImageSize(double *width, double *height, double *aspectRatio, qint32 *unit, bool lockAspectRatio)
{
    // Checked before it divides: a ratio of 0 would make the height infinite.
    if (*aspectRatio <= kUnset)
        *aspectRatio = 1.0;
    const bool widthSet = *width > kUnset;
    const bool heightSet = *height > kUnset;
    if (!widthSet && !heightSet) {
        *width = 1024;
        *height = 768;
        *unit = CmnImageUnitPixels;
        *aspectRatio = 1024.0 / 768.0;
    } else if (!heightSet) {
        // With a locked ratio of 2 and a width of 400, the height becomes 200.
        if (lockAspectRatio) {
            *height = *width / *aspectRatio;
        } else {
            *height = *width;
            *aspectRatio = 1.0;
        }
    } else if (!widthSet) {
        if (lockAspectRatio) {
            *width = *height * *aspectRatio;
        } else {
            *width = *height;
            *aspectRatio = 1.0;
        }
    } else if (lockAspectRatio) {
        *height = *width / *aspectRatio;
    } else {
        *aspectRatio = *width / (*height < 1.0 ? 1.0 : *height);
    }
    // This catches a ratio computed from a very narrow width over a tall height.
    if (*aspectRatio <= kUnset)
        *aspectRatio = 1.0;
}
