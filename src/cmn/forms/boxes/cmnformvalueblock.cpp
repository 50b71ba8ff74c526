/*
 * Reads and writes the framed property values of a theme stream. Each typed writer emits a block
 * start through CmnWriteValueBlockStart, then the value only when it differs from its type's
 * default. Each reader first resets its output to the default, then calls CmnReadValueBlockStart,
 * and reads the value only when that returns Present. Every mismatch goes through CmnFailBlock,
 * which marks the stream corrupt so the caller's later checks see the failure. Tagged blocks, such
 * as the picture, put a tag byte and a zero byte in front instead of a kind pair.
 */
#include "cmnformvalueblock.h"

#include "cmndatastream.h"
#include "cmnmetric.h"
#include "cmnpicture.h"

#include <QColor>
#include <QDataStream>
#include <QString>

#include <cmath>

namespace {

// Written by CmnWriteFormBoxPicture and checked by CmnReadFormBoxPicture, so both sides must use
// this same value.
constexpr quint8 kPictureTag = 52;

// Only the transparent-colour kind defaults to transparent; any other kind code,
// CmnValueKindBlackColor included, gets opaque black.
QColor DefaultColor(quint8 defaultKind)
{
    return defaultKind == CmnValueKindTransparentColor ? QColor(Qt::transparent) : QColor(Qt::black);
}

} // namespace

bool CmnReadTagAndVersion(QDataStream &in, quint8 tag, quint8 version)
{
    quint8 read = 0;
    in >> read;
    // On a short stream, read stays 0 and the status is not Ok, so this returns false without
    // reading the version byte.
    if (in.status() != QDataStream::Ok || read != tag)
        return false;
    in >> read;
    return in.status() == QDataStream::Ok && read == version;
}

bool CmnFailBlock(QDataStream &in)
{
    // An earlier failure status, such as ReadPastEnd, is kept rather than overwritten.
    if (in.status() == QDataStream::Ok)
        in.setStatus(QDataStream::ReadCorruptData);
    return false;
}

void CmnWriteValueBlockStart(QDataStream &out, quint8 defaultKind, bool isDefault)
{
    // Example: defaultKind 19 with a value writes 20, 0, 0 and leaves the value to the caller;
    // with the default it writes only 19, 0.
    out << quint8(isDefault ? defaultKind : defaultKind + 1) << quint8(0);
    if (!isDefault)
        out << quint8(0);
}

ECmnValueBlockStart CmnReadValueBlockStart(QDataStream &in, quint8 defaultKind)
{
    quint8 kind = 0;
    quint8 zero = 0;
    in >> kind >> zero;
    // Only the two kinds of this value's pair pass; for defaultKind 31, any kind other than 31 or
    // 32 fails.
    if (in.status() != QDataStream::Ok || (kind != defaultKind && kind != defaultKind + 1)) {
        CmnFailBlock(in);
        return ECmnValueBlockStart::Failed;
    }
    // A non-zero second byte belongs to a form this program does not know; its
    // value could not be skipped safely.
    if (zero != 0) {
        CmnFailBlock(in);
        return ECmnValueBlockStart::Failed;
    }
    // The default form ends after two bytes; only the present form carries the third zero byte
    // checked below.
    if (kind == defaultKind)
        return ECmnValueBlockStart::Default;
    in >> zero;
    if (in.status() != QDataStream::Ok || zero != 0) {
        CmnFailBlock(in);
        return ECmnValueBlockStart::Failed;
    }
    return ECmnValueBlockStart::Present;
}

void CmnWriteBlockTag(QDataStream &out, quint8 tag)
{
    out << tag << quint8(0);
}

bool CmnReadBlockTag(QDataStream &in, quint8 tag)
{
    quint8 read = 0;
    quint8 zero = 0;
    in >> read >> zero;
    if (in.status() != QDataStream::Ok || read != tag || zero != 0)
        return CmnFailBlock(in);
    return true;
}

bool CmnReadMetricInBlock(QDataStream &in, CCmnMetric &metric)
{
    if (!metric.Read(in))
        return CmnFailBlock(in);
    return true;
}

void CmnWriteColorBlock(QDataStream &out, const QColor &color, quint8 defaultKind)
{
    // Exact QColor comparison decides the form; any colour that is not equal to the default is
    // written in full.
    const bool isDefault = color == DefaultColor(defaultKind);
    CmnWriteValueBlockStart(out, defaultKind, isDefault);
    if (!isDefault)
        out << color;
}

bool CmnReadColorBlock(QDataStream &in, QColor &color, quint8 defaultKind)
{
    // Reset first, so a default block or a failed read leaves the default in place.
    color = DefaultColor(defaultKind);
    const ECmnValueBlockStart start = CmnReadValueBlockStart(in, defaultKind);
    if (start != ECmnValueBlockStart::Present)
        return start == ECmnValueBlockStart::Default;
    // Read into a temporary, so a colour that fails halfway never replaces the default.
    QColor read;
    if (!CmnReadColor(in, read))
        return CmnFailBlock(in);
    color = read;
    return true;
}

void CmnWriteFontTextBlock(QDataStream &out, const QString &text)
{
    // Empty text is the default, so an empty string is never written.
    CmnWriteValueBlockStart(out, CmnValueKindFontText, text.isEmpty());
    if (!text.isEmpty())
        out << text;
}

bool CmnReadFontTextBlock(QDataStream &in, QString &text)
{
    text.clear();
    const ECmnValueBlockStart start = CmnReadValueBlockStart(in, CmnValueKindFontText);
    if (start != ECmnValueBlockStart::Present)
        return start == ECmnValueBlockStart::Default;
    CmnReadString(in, text);
    // True only while the stream is still Ok; otherwise it is marked corrupt and false is
    // returned.
    return in.status() == QDataStream::Ok || CmnFailBlock(in);
}

void CmnWriteTextScaleBlock(QDataStream &out, double scale)
{
    // -0.0 compares equal to 0.0, so it is written as the default too.
    CmnWriteValueBlockStart(out, CmnValueKindTextScale, scale == 0.0);
    if (scale != 0.0)
        out << scale;
}

bool CmnReadTextScaleBlock(QDataStream &in, double &scale)
{
    scale = 0.0;
    const ECmnValueBlockStart start = CmnReadValueBlockStart(in, CmnValueKindTextScale);
    if (start != ECmnValueBlockStart::Present)
        return start == ECmnValueBlockStart::Default;
    double read = 0.0;
    in >> read;
    if (in.status() != QDataStream::Ok)
        return CmnFailBlock(in);
    // A scale makes font sizes: keep it to what a painter can draw (-100% to +1000%).
    scale = std::isfinite(read) ? qBound(-1.0, read, 10.0) : 0.0;
    return true;
}

void CmnWriteSingleExtentBlock(QDataStream &out, const CCmnMetric &extent)
{
    // The default is decided by the length alone: 0 cm and 0 inches both write no metric and read
    // back as a default CCmnMetric (0 inches).
    const bool isDefault = extent.Length() == 0.0;
    CmnWriteValueBlockStart(out, CmnValueKindSingleExtent, isDefault);
    if (!isDefault)
        extent.Write(out);
}

bool CmnReadSingleExtentBlock(QDataStream &in, CCmnMetric &extent)
{
    extent = CCmnMetric();
    const ECmnValueBlockStart start = CmnReadValueBlockStart(in, CmnValueKindSingleExtent);
    if (start != ECmnValueBlockStart::Present)
        return start == ECmnValueBlockStart::Default;
    // CCmnMetric::Read leaves the stream good on a wrong tag, so this wrapper is what marks it
    // corrupt.
    return CmnReadMetricInBlock(in, extent);
}

void CmnWriteFormBoxPicture(QDataStream &out, const CCmnPicture &picture)
{
    CmnWriteBlockTag(out, kPictureTag);
    out << picture;
}

bool CmnReadFormBoxPicture(QDataStream &in, CCmnPicture &picture)
{
    picture = CCmnPicture();
    // CmnReadBlockTag has already marked the stream, and the picture stays at its reset value.
    if (!CmnReadBlockTag(in, kPictureTag))
        return false;
    in >> picture;
    // True only when the picture's own reader left the stream Ok.
    return in.status() == QDataStream::Ok || CmnFailBlock(in);
}
