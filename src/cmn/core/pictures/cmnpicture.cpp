#include "cmnpicture.h"

#include "cmnadjustimage.h"
#include "cmnbytecursor.h"
#include "cmndatastream.h"
#include "cmnfilenames.h"
#include "cmnmappedpath.h"

#include <QBuffer>
#include <QDataStream>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr quint8 kPictureTag = 10;
constexpr quint8 kPictureVersion = 1;

constexpr quint8 kHasPath = 0x01;
constexpr quint8 kHasImageBytes = 0x02;
constexpr quint8 kHasGamma = 0x04;
constexpr quint8 kHasBrightness = 0x08;
constexpr quint8 kHasContrast = 0x10;

constexpr int kDefaultGamma = 100;
constexpr int kDefaultBrightness = 0;
constexpr int kDefaultContrast = 100;

// An image header may declare any size, and a damaged or hostile one in a
// document would otherwise make the decoder allocate it: images declaring more
// pixels than any camera makes are refused before decoding.
constexpr qint64 kMaxSourcePixels = qint64(200) * 1000 * 1000;
// Forms and printing need no more than this (a full page at 300 dots per inch is
// under 9 million): larger photos decode already scaled down to it, which keeps a
// 50-megapixel camera photo well within memory.
constexpr qint64 kMaxDecodedPixels = qint64(16) * 1000 * 1000;
// The toolkit's pixmap cache holds 10 MB unless told otherwise, less than one
// camera photo as decoded, which then never stayed: every form, preview and
// print decoded it again. Room for three at their largest.
constexpr qint64 kPictureCacheKilobytes = kMaxDecodedPixels * 4 * 3 / 1024;

bool g_PictureCacheEnabled = true;

int ClampBrightness(int value) { return std::clamp(value, -100, 100); }
int ClampContrast(int value) { return std::clamp(value, 0, 500); }
int ClampGamma(int value) { return std::clamp(value, 10, 500); }
int ClampRotation(int value) { return std::clamp(value, 0, 3); }

QString LoadFailedText() { return QStringLiteral("cannot load image"); }

// What tells one version of a picture file from another without reading it: its
// size and times, or "-" when there is no file. One stat call, so that every
// repaint can afford to ask whether the photo went, came back or changed.
QString PictureFileStamp(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("-");
    return QStringLiteral("%1:%2:%3")
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.metadataChangeTime().toMSecsSinceEpoch());
}

} // namespace

QImage CmnReadPictureImage(QImageReader &reader, QString *errorText)
{
    const QSize size = reader.size();
    const qint64 pixels = size.isValid() ? qint64(size.width()) * size.height() : 0;
    const QString sizeText = QStringLiteral("%1 x %2 pixels").arg(size.width()).arg(size.height());
    if (pixels > kMaxSourcePixels) {
        *errorText = QStringLiteral("image too large (%1)").arg(sizeText);
        return QImage();
    }
    if (pixels > kMaxDecodedPixels) {
        const double scale = std::sqrt(double(kMaxDecodedPixels) / double(pixels));
        reader.setScaledSize(QSize(qMax(1, int(size.width() * scale)), qMax(1, int(size.height() * scale))));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        *errorText = reader.errorString();
        if (size.isValid())
            *errorText += QStringLiteral(" (%1)").arg(sizeText);
    }
    return image;
}

struct CCmnPicture::CData : QSharedData
{
    QString m_Path;
    QByteArray m_ImageBytes; // when not empty this is the picture and the path is not used
    qint32 m_Gamma = kDefaultGamma;
    qint32 m_Brightness = kDefaultBrightness;
    qint32 m_Contrast = kDefaultContrast;
    bool m_FlipVertical = false;
    bool m_FlipHorizontal = false;
    qint32 m_Rotation = 0;
    // Held only once loaded: a QPixmap, even a null one, must not be made before
    // the application object exists, and pictures may be (defaults in statics).
    std::optional<QPixmap> m_Pixmap;
    QString m_ErrorText;
    // The file a path's pixmap or error came from and its stamp then: a file that
    // was removed, put back or replaced since is loaded again.
    QString m_LoadedFrom;
    QString m_LoadedStamp;

    bool IsDefault() const
    {
        return m_Path.isEmpty() && m_ImageBytes.isEmpty() && m_Gamma == kDefaultGamma
               && m_Brightness == kDefaultBrightness && m_Contrast == kDefaultContrast && !m_FlipVertical
               && !m_FlipHorizontal && m_Rotation == 0 && !m_Pixmap && m_ErrorText.isEmpty();
    }
};

CCmnPicture::CCmnPicture() = default;
CCmnPicture::~CCmnPicture() = default;
CCmnPicture::CCmnPicture(const CCmnPicture &other) = default;
CCmnPicture::CCmnPicture(CCmnPicture &&other) noexcept = default;
CCmnPicture &CCmnPicture::operator=(const CCmnPicture &other) = default;
CCmnPicture &CCmnPicture::operator=(CCmnPicture &&other) noexcept = default;

const CCmnPicture::CData &CCmnPicture::D() const
{
    static const CData defaults;
    return m_D ? *m_D : defaults;
}

CCmnPicture::CData &CCmnPicture::W()
{
    if (!m_D)
        m_D = new CData;
    return *m_D;
}

const QString &CCmnPicture::FilePath() const
{
    return D().m_Path;
}

const QByteArray &CCmnPicture::ImageBytes() const
{
    return D().m_ImageBytes;
}

int CCmnPicture::Brightness() const
{
    return D().m_Brightness;
}

int CCmnPicture::Contrast() const
{
    return D().m_Contrast;
}

int CCmnPicture::Gamma() const
{
    return D().m_Gamma;
}

int CCmnPicture::Rotation() const
{
    return D().m_Rotation;
}

bool CCmnPicture::FlipVertical() const
{
    return D().m_FlipVertical;
}

bool CCmnPicture::FlipHorizontal() const
{
    return D().m_FlipHorizontal;
}

bool CCmnPicture::IsEmpty() const
{
    return D().m_Path.isEmpty() && D().m_ImageBytes.isEmpty();
}

bool CCmnPicture::HasPixmap() const
{
    return D().m_Pixmap.has_value() && !D().m_Pixmap->isNull();
}

const QString &CCmnPicture::ErrorText() const
{
    return D().m_ErrorText;
}

void CCmnPicture::SetFilePath(const QString &path)
{
    CData &d = W();
    d.m_Path = path;
    d.m_ImageBytes.clear();
    DropLoaded();
}

void CCmnPicture::SetImageBytes(const QByteArray &bytes)
{
    CData &d = W();
    d.m_Path.clear();
    d.m_ImageBytes = bytes;
    DropLoaded();
}

void CCmnPicture::SetBrightness(int value)
{
    value = ClampBrightness(value);
    if (value != D().m_Brightness) {
        W().m_Brightness = value;
        DropLoaded();
    }
}

void CCmnPicture::SetContrast(int value)
{
    value = ClampContrast(value);
    if (value != D().m_Contrast) {
        W().m_Contrast = value;
        DropLoaded();
    }
}

void CCmnPicture::SetGamma(int value)
{
    value = ClampGamma(value);
    if (value != D().m_Gamma) {
        W().m_Gamma = value;
        DropLoaded();
    }
}

void CCmnPicture::SetRotation(int value)
{
    value = ClampRotation(value);
    if (value != D().m_Rotation) {
        W().m_Rotation = value;
        DropLoaded();
    }
}

void CCmnPicture::SetFlipVertical(bool flip)
{
    if (flip != D().m_FlipVertical) {
        W().m_FlipVertical = flip;
        DropLoaded();
    }
}

void CCmnPicture::SetFlipHorizontal(bool flip)
{
    if (flip != D().m_FlipHorizontal) {
        W().m_FlipHorizontal = flip;
        DropLoaded();
    }
}

void CCmnPicture::Clear()
{
    m_D.reset();
}

QPixmap CCmnPicture::Pixmap() const
{
    return D().m_Pixmap ? *D().m_Pixmap : QPixmap();
}

void CCmnPicture::DropLoaded()
{
    if (m_D && (m_D->m_Pixmap || !m_D->m_ErrorText.isEmpty())) {
        m_D->m_Pixmap.reset();
        m_D->m_ErrorText.clear();
        m_D->m_LoadedFrom.clear();
        m_D->m_LoadedStamp.clear();
    }
}

bool CCmnPicture::IsLoadedFileChanged() const
{
    const CData &d = D();
    return !d.m_LoadedFrom.isEmpty() && PictureFileStamp(d.m_LoadedFrom) != d.m_LoadedStamp;
}

void CCmnPicture::EnsureLoaded()
{
    if (IsEmpty())
        return;
    if (HasPixmap() || !D().m_ErrorText.isEmpty()) {
        if (!IsLoadedFileChanged())
            return;
        DropLoaded();
    }
    CData &d = W();

    if (!d.m_ImageBytes.isEmpty()) {
        // Embedded pictures stay out of the cache: their bytes are their identity,
        // which would make a key as large as the picture.
        QBuffer buffer;
        buffer.setData(d.m_ImageBytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        QString reason;
        const QImage image = CmnReadPictureImage(reader, &reason);
        if (!image.isNull())
            ApplyAdjustments(image);
        // Recorded, so that bytes that do not decode are not decoded again on
        // every repaint.
        if (!HasPixmap()) {
            d.m_Pixmap.reset();
            d.m_ErrorText = reason.isEmpty() ? LoadFailedText() : LoadFailedText() + QStringLiteral(", ") + reason;
        }
        return;
    }

    if (d.m_Path.isEmpty())
        return;
    if (!CmnIsPictureFilePath(d.m_Path)) {
        if (!LoadThroughCache(d.m_Path, d.m_Path))
            d.m_ErrorText = QStringLiteral("INTERNAL ERROR: failed to load image '%1'.").arg(d.m_Path);
        return;
    }

    const CCmnMappedPath mapped(d.m_Path);
    // Case folded only where file names ignore case: on Linux "a.png" and "A.png"
    // are two files and must not share a cache entry.
    const QString keySource = CmnFileNameCaseSensitivity() == Qt::CaseInsensitive
                                  ? mapped.m_MappedPath.toUpper()
                                  : mapped.m_MappedPath;
    // The stamp is part of the key: a file replaced under the same name is a new
    // picture, and a file that is gone finds nothing in the cache.
    const QString stamp = PictureFileStamp(mapped.m_MappedPath);
    QString reason;
    if (!LoadThroughCache(mapped.m_MappedPath, keySource + QLatin1Char('|') + stamp, &reason))
        d.m_ErrorText = mapped.MessageText(LoadFailedText(), reason);
    d.m_LoadedFrom = mapped.m_MappedPath;
    d.m_LoadedStamp = stamp;
}

bool CCmnPicture::LoadThroughCache(const QString &fileName, const QString &keySource, QString *reason)
{
    const bool useCache = CmnIsPictureCacheEnabled();
    const QString key = CacheKey(keySource);
    if (useCache) {
        QPixmap cached;
        if (QPixmapCache::find(key, &cached) && !cached.isNull()) {
            W().m_Pixmap = cached;
            return true;
        }
    }

    QImageReader reader(fileName);
    QString readError;
    const QImage image = CmnReadPictureImage(reader, &readError);
    if (!image.isNull())
        ApplyAdjustments(image);
    if (!HasPixmap()) {
        W().m_Pixmap.reset();
        if (reason)
            *reason = readError;
        return false;
    }
    if (useCache) {
        if (QPixmapCache::cacheLimit() < kPictureCacheKilobytes)
            QPixmapCache::setCacheLimit(int(kPictureCacheKilobytes));
        QPixmapCache::insert(key, *W().m_Pixmap);
    }
    return true;
}

QString CCmnPicture::CacheKey(const QString &source) const
{
    const CData &d = D();
    // All six adjustments are part of the key: a cached pixmap has them applied.
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
        .arg(source)
        .arg(d.m_Brightness)
        .arg(d.m_Contrast)
        .arg(d.m_Gamma)
        .arg(d.m_FlipVertical ? 1 : 0)
        .arg(d.m_FlipHorizontal ? 1 : 0)
        .arg(d.m_Rotation);
}

void CCmnPicture::ApplyAdjustments(const QImage &loaded)
{
    CData &d = W();
    QImage image = CmnAdjustImage(loaded, d.m_Brightness, d.m_Contrast, d.m_Gamma);
    if (d.m_FlipVertical || d.m_FlipHorizontal)
        image = image.mirrored(d.m_FlipHorizontal, d.m_FlipVertical);
    if (d.m_Rotation >= 1 && d.m_Rotation <= 3) {
        QTransform transform;
        transform.translate(image.width() / 2, image.height() / 2);
        transform.rotate(d.m_Rotation * 90);
        image = image.transformed(transform, Qt::FastTransformation);
    }
    d.m_Pixmap = QPixmap::fromImage(image);
}

bool CCmnPicture::operator==(const CCmnPicture &other) const
{
    const CData &d = D();
    const CData &o = other.D();
    if (d.m_Gamma != o.m_Gamma || d.m_Brightness != o.m_Brightness || d.m_Contrast != o.m_Contrast
        || d.m_FlipVertical != o.m_FlipVertical || d.m_FlipHorizontal != o.m_FlipHorizontal
        || d.m_Rotation != o.m_Rotation)
        return false;
    const bool hasBytes = !d.m_ImageBytes.isEmpty();
    if (hasBytes != !o.m_ImageBytes.isEmpty())
        return false;
    if (hasBytes)
        return d.m_ImageBytes == o.m_ImageBytes;
    return d.m_Path == o.m_Path;
}

QDataStream &operator<<(QDataStream &stream, const CCmnPicture &picture)
{
    quint8 flags = 0;
    if (!picture.FilePath().isEmpty())
        flags |= kHasPath;
    if (!picture.ImageBytes().isEmpty())
        flags |= kHasImageBytes;
    if (picture.Gamma() != kDefaultGamma)
        flags |= kHasGamma;
    if (picture.Brightness() != kDefaultBrightness)
        flags |= kHasBrightness;
    if (picture.Contrast() != kDefaultContrast)
        flags |= kHasContrast;

    stream << kPictureTag << kPictureVersion << flags;
    if (flags & kHasPath)
        stream << picture.FilePath();
    if (flags & kHasImageBytes)
        stream << picture.ImageBytes();
    if (flags & kHasGamma)
        stream << qint32(picture.Gamma());
    if (flags & kHasBrightness)
        stream << qint32(picture.Brightness());
    if (flags & kHasContrast)
        stream << qint32(picture.Contrast());
    stream << quint8(picture.FlipVertical() ? 1 : 0) << quint8(picture.FlipHorizontal() ? 1 : 0)
           << quint8(picture.Rotation());
    return stream;
}

namespace {

// The stream as a source for CCmnPicture::ReadStored, which a cursor also is.
struct CPictureStreamSource
{
    QDataStream &m_Stream;

    bool Ok() const { return m_Stream.status() == QDataStream::Ok; }
    quint8 U8()
    {
        quint8 value = 0;
        m_Stream >> value;
        return value;
    }
    qint32 I32()
    {
        qint32 value = 0;
        m_Stream >> value;
        return value;
    }
    QString String()
    {
        QString text;
        CmnReadString(m_Stream, text);
        return text;
    }
    QByteArray Bytes()
    {
        QByteArray bytes;
        CmnReadByteArray(m_Stream, bytes);
        return bytes;
    }
};

} // namespace

template <typename TSource>
bool CCmnPicture::ReadStored(TSource &source)
{
    const quint8 tag = source.U8();
    const quint8 version = source.U8();
    if (!source.Ok())
        return true;
    if (tag != kPictureTag || version > kPictureVersion)
        return false;
    const quint8 flags = source.U8();
    CData d;
    if (flags & kHasPath)
        d.m_Path = source.String();
    if (flags & kHasImageBytes)
        d.m_ImageBytes = source.Bytes();
    // Clamped: a gamma of 0 from a damaged file would divide by zero when loaded.
    if (flags & kHasGamma)
        d.m_Gamma = ClampGamma(source.I32());
    if (flags & kHasBrightness)
        d.m_Brightness = ClampBrightness(source.I32());
    if (flags & kHasContrast)
        d.m_Contrast = ClampContrast(source.I32());
    // Version 0 pictures had neither flips nor rotation.
    if (version >= 1) {
        d.m_FlipVertical = source.U8() != 0;
        d.m_FlipHorizontal = source.U8() != 0;
        d.m_Rotation = ClampRotation(source.U8());
    }
    if (d.IsDefault())
        m_D.reset();
    else
        m_D = new CData(std::move(d));
    return true;
}

bool CCmnPicture::Read(CCmnByteCursor &cursor)
{
    CCmnPicture read;
    if (!read.ReadStored(cursor) || !cursor.Ok())
        return false;
    *this = std::move(read);
    return true;
}

QDataStream &operator>>(QDataStream &stream, CCmnPicture &picture)
{
    picture.Clear();
    if (stream.status() != QDataStream::Ok)
        return stream;
    // Read into a fresh value, so that a stream cut short leaves the defaults.
    CCmnPicture read;
    CPictureStreamSource source{stream};
    if (!read.ReadStored(source)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    if (stream.status() == QDataStream::Ok)
        picture = read;
    return stream;
}

bool CmnIsPictureFilePath(const QString &path)
{
    return !path.isEmpty() && !path.startsWith(QLatin1Char(':'));
}

void CmnSetPictureCacheEnabled(bool enabled)
{
    g_PictureCacheEnabled = enabled;
}

bool CmnIsPictureCacheEnabled()
{
    return g_PictureCacheEnabled;
}
