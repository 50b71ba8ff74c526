#include "cmngraphicssizedpixmapitem.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// The detail a photo shows on paper. A recorded page (the preview's, and the
// print's made from it) stores a compressed copy of every pixel it is given and
// unpacks it each time it is drawn, so more pixels only cost time: a camera's
// photo drawn at a printer's 1200 dots per inch took seconds.
constexpr double kPaperDotsPerInch = 300.0;

} // namespace

CCmnGraphicsSizedPixmapItem::CCmnGraphicsSizedPixmapItem(QGraphicsItem *parent)
    : QGraphicsPixmapItem(parent)
{
    setTransformationMode(Qt::SmoothTransformation);
}

void CCmnGraphicsSizedPixmapItem::SetSize(const QSizeF &size)
{
    prepareGeometryChange();
    m_Size = size;
    update();
}

QRectF CCmnGraphicsSizedPixmapItem::boundingRect() const
{
    return {QPointF(0, 0), m_Size};
}

QPainterPath CCmnGraphicsSizedPixmapItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

QPixmap CCmnGraphicsSizedPixmapItem::PixmapForPixels(const QSize &pixels)
{
    const QPixmap original = pixmap();
    if (pixels.isEmpty() || (original.width() <= pixels.width() && original.height() <= pixels.height()))
        return original;
    if (m_Scaled.size() != pixels || m_ScaledFrom != original.cacheKey()) {
        m_Scaled = original.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_ScaledFrom = original.cacheKey();
    }
    return m_Scaled;
}

void CCmnGraphicsSizedPixmapItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_Size.isEmpty() || pixmap().isNull())
        return;
    QSizeF pixels = painter->deviceTransform().mapRect(boundingRect()).size();
    const QPaintDevice *device = painter->device();
    if (dynamic_cast<const QPagedPaintDevice *>(device)) {
        pixels.rwidth() *= qMin(1.0, kPaperDotsPerInch / device->logicalDpiX());
        pixels.rheight() *= qMin(1.0, kPaperDotsPerInch / device->logicalDpiY());
    }
    const QPixmap drawn = PixmapForPixels(QSize(qCeil(pixels.width()), qCeil(pixels.height())));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(boundingRect(), drawn, QRectF(drawn.rect()));
}
