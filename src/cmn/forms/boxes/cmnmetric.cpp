/*
 * Keeps a length in its entered unit and turns it into device units on demand. ToDevice divides by
 * the centimetres or millimetres per inch, or multiplies directly for inches. SetUnit re-expresses
 * the length through CmnConvertLength. Write and Read frame it as a tag, a unit byte and the
 * length.
 */
#include "cmnmetric.h"

#include "cmntext.h"

#include <QDataStream>

#include <cmath>

namespace {

constexpr quint8 kMetricTag = 41;

} // namespace

double CCmnMetric::ToDevice(double dotsPerInch) const
{
    switch (m_Unit) {
    case CmnLengthUnitCentimeters:
        // Example: 2.54 cm at 96 dpi gives 2.54 * 96 / 2.54 = 96 device units.
        return m_Length * dotsPerInch / 2.54;
    case CmnLengthUnitMillimeters:
        return m_Length * dotsPerInch / 25.4;
    default:
        return m_Length * dotsPerInch;
    }
}

void CCmnMetric::SetUnit(qint32 unit)
{
    m_Length = CmnConvertLength(m_Length, m_Unit, unit);
    m_Unit = unit;
}

void CCmnMetric::Write(QDataStream &out) const
{
    // Only the low byte of m_Unit is written, so a unit above 255 reads back as a different code.
    out << kMetricTag << quint8(m_Unit) << m_Length;
}

bool CCmnMetric::Read(QDataStream &in)
{
    *this = CCmnMetric();
    quint8 tag = 0;
    in >> tag;
    // Returns without marking the stream; the caller decides whether a wrong tag is corrupt.
    if (tag != kMetricTag)
        return false;
    quint8 unit = 0;
    double length = 0.0;
    in >> unit >> length;
    if (in.status() != QDataStream::Ok)
        return false;
    m_Unit = unit;
    // A damaged length would spread through every layout it takes part in.
    m_Length = std::isfinite(length) ? length : 0.0;
    return true;
}
