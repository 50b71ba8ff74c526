/*
 * Builds a single 256-entry lookup table from the active steps and passes every colour channel
 * through it, so the per-pixel cost is the same however many steps are active. CmnAdjustImage only
 * works out which steps differ from neutral and forwards to the matching routine; each routine
 * calls ChannelTable and then AdjustThroughTable. Indexed images have only their colour table
 * rewritten, while others are converted to Format_RGB32 and rewritten one scan line at a time.
 */
#include "cmnadjustimage.h"

#include <QImage>
#include <QList>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// ChannelTable compares against these neutral values, so a skipped step leaves the value exactly
// as it was instead of sending it through the floating-point gamma.
constexpr int kNoBrightness = 0;
constexpr int kNoContrast = 100;
constexpr int kNoGamma = 100;

using TChannelTable = std::array<int, 256>;

int ClampChannel(qint64 value)
{
    // Clamping in 64 bits before narrowing means an out-of-range sum never wraps around when cast
    // to int.
    return int(std::clamp<qint64>(value, 0, 255));
}

// 64-bit products: the free functions take any int, not only the setters' ranges.
int Brighten(int v, int brightness)
{
    // Brightness 50 on v = 100: 50 * 255 / 100 = 127, and 100 + 127 = 227. Brightness -100 on 200:
    // -255, giving -55, which clamps to 0.
    return ClampChannel(v + qint64(brightness) * 255 / 100);
}

int Contrast(int v, int contrast)
{
    // Contrast 200 on v = 200: 73 * 200 / 100 + 127 = 273, which clamps to 255. Contrast 150 on v
    // = 126: -150 / 100 truncates to -1, giving 126.
    return ClampChannel((qint64(v) - 127) * contrast / 100 + 127);
}

int Gamma(int v, int gamma)
{
    // Bounded before the cast: a gamma of 0 or below makes the power infinite.
    const double value = std::pow(v / 255.0, 100.0 / gamma) * 255.0;
    // Gamma 200 on v = 64: (64 / 255)^0.5 * 255 is about 127.75, which truncates to 127.
    return int(std::trunc(qBound(0.0, value, 255.0)));
}

// The chain of active steps for every channel value; a step holding its neutral
// value is left out, so a caller passes the neutral value for steps it skips.
TChannelTable ChannelTable(int brightness, int contrast, int gamma)
{
    // Left uninitialised because the loop writes all 256 entries.
    TChannelTable table;
    for (int v = 0; v < 256; ++v) {
        int value = v;
        if (brightness != kNoBrightness)
            value = Brighten(value, brightness);
        if (contrast != kNoContrast)
            value = Contrast(value, contrast);
        if (gamma != kNoGamma)
            value = Gamma(value, gamma);
        // The index is the input channel value, and red, green and blue all share this one table.
        table[v] = value;
    }
    return table;
}

QRgb OpaqueThroughTable(QRgb rgb, const TChannelTable &table)
{
    // qRgb sets alpha to 255, so any alpha in the input pixel is dropped.
    return qRgb(table[qRed(rgb)], table[qGreen(rgb)], table[qBlue(rgb)]);
}

QImage AdjustThroughTable(const QImage &image, const TChannelTable &table)
{
    // A null image stays null and the table is never used.
    if (image.isNull())
        return QImage();

    // Indexed images: only the colour table changes, the indices stay.
    if (image.colorCount() > 0) {
        // The copy keeps the caller's image untouched when its colour table is replaced.
        QImage result = image.copy();
        QList<QRgb> colors = result.colorTable();
        for (QRgb &color : colors)
            color = OpaqueThroughTable(color, table);
        result.setColorTable(colors);
        return result;
    }

    // Converting to RGB32 discards alpha. An image that is already RGB32 is copied so that writing
    // the scan lines cannot reach the argument's pixels.
    QImage result = image.format() == QImage::Format_RGB32 ? image.copy()
                                                            : image.convertToFormat(QImage::Format_RGB32);
    const int width = result.width();
    for (int y = 0; y < result.height(); ++y) {
        // Each row is fetched on its own, so the row stride never enters the indexing.
        QRgb *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = OpaqueThroughTable(line[x], table);
    }
    return result;
}

} // namespace

// The tests go from three active steps down to one, so each combination reaches exactly one
// routine.
QImage CmnAdjustImage(const QImage &image, int brightness, int contrast, int gamma)
{
    const bool b = brightness != kNoBrightness;
    const bool c = contrast != kNoContrast;
    const bool g = gamma != kNoGamma;
    if (b && c && g)
        return CmnAdjustImageAll(image, brightness, contrast, gamma);
    if (b && c)
        return CmnAdjustImageBrightnessContrast(image, brightness, contrast);
    if (b && g)
        return CmnAdjustImageBrightnessGamma(image, brightness, gamma);
    if (c && g)
        return CmnAdjustImageContrastGamma(image, contrast, gamma);
    if (b)
        return CmnAdjustImageBrightness(image, brightness);
    if (c)
        return CmnAdjustImageContrast(image, contrast);
    if (g)
        return CmnAdjustImageGamma(image, gamma);
    // With every step neutral, the image is returned as it is, keeping its alpha and format.
    return image;
}

// Each single or paired routine passes neutral values for the steps it omits, so ChannelTable
// skips them.
QImage CmnAdjustImageBrightness(const QImage &image, int brightness)
{
    return AdjustThroughTable(image, ChannelTable(brightness, kNoContrast, kNoGamma));
}

QImage CmnAdjustImageContrast(const QImage &image, int contrast)
{
    return AdjustThroughTable(image, ChannelTable(kNoBrightness, contrast, kNoGamma));
}

QImage CmnAdjustImageGamma(const QImage &image, int gamma)
{
    return AdjustThroughTable(image, ChannelTable(kNoBrightness, kNoContrast, gamma));
}

QImage CmnAdjustImageBrightnessContrast(const QImage &image, int brightness, int contrast)
{
    return AdjustThroughTable(image, ChannelTable(brightness, contrast, kNoGamma));
}

QImage CmnAdjustImageBrightnessGamma(const QImage &image, int brightness, int gamma)
{
    return AdjustThroughTable(image, ChannelTable(brightness, kNoContrast, gamma));
}

QImage CmnAdjustImageContrastGamma(const QImage &image, int contrast, int gamma)
{
    return AdjustThroughTable(image, ChannelTable(kNoBrightness, contrast, gamma));
}

QImage CmnAdjustImageAll(const QImage &image, int brightness, int contrast, int gamma)
{
    return AdjustThroughTable(image, ChannelTable(brightness, contrast, gamma));
}
