#include "cmnscenedrawing.h"

#include "cmnprogress.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <limits>

namespace {

// No item reaches farther beyond the page than this part of its shorter side.
constexpr double kSceneDrawingMostReach = 1.0 / 20;
// The background left around what reaches beyond the page, as a part of the
// page's shorter side: some pixels in an image of any size the export
// proposes, so that a border is not drawn into the image's last pixels
// whatever the rounding.
constexpr double kSceneDrawingMargin = 1.0 / 200;

int RowsPerBand(int width, qint64 bandPixels)
{
    return int(std::clamp<qint64>(bandPixels / std::max(1, width), 1, std::numeric_limits<int>::max()));
}

// A white that lets the paper show through.
void ClearPage(QPainter &painter)
{
    painter.fillRect(painter.window(), QColor(255, 255, 255, 0));
}

// Starts the painter on a page cleared to the see-through white; false when the
// device cannot be painted on.
bool BeginScenePage(QPainter &painter, QPaintDevice &device, bool smooth)
{
    if (!painter.begin(&device))
        return false;
    if (smooth)
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    ClearPage(painter);
    return true;
}

} // namespace

double CmnSceneReachBeyondPage(const QGraphicsScene &scene)
{
    const QRectF page = scene.sceneRect();
    if (!page.isValid())
        return 0;
    double reach = 0;
    for (const QGraphicsItem *item : scene.items()) {
        if (!item->isVisible())
            continue;
        QRectF bounds = item->sceneBoundingRect();
        // A text or a picture cut to its box draws nothing beyond the box.
        if (item->isClipped())
            bounds &= item->mapToScene(item->clipPath()).boundingRect();
        if (bounds.isEmpty())
            continue;
        reach = std::max({reach, page.left() - bounds.left(), bounds.right() - page.right(),
                          page.top() - bounds.top(), bounds.bottom() - page.bottom()});
    }
    return std::min(reach, std::min(page.width(), page.height()) * kSceneDrawingMostReach);
}

QRectF CmnSceneDrawnRect(const QGraphicsScene &scene)
{
    const QRectF page = scene.sceneRect();
    const double reach = CmnSceneReachBeyondPage(scene);
    // A page that nothing reaches beyond may touch the picture's edges: what
    // is drawn there is inside the page.
    const double grown = reach > 0 ? reach + std::min(page.width(), page.height()) * kSceneDrawingMargin : 0;
    return page.adjusted(-grown, -grown, grown, grown);
}

QRectF CmnSceneImageSource(const QGraphicsScene &scene, const QSize &size)
{
    const QRectF drawn = CmnSceneDrawnRect(scene);
    if (!drawn.isValid() || size.isEmpty())
        return drawn;
    const double scale = std::min(size.width() / drawn.width(), size.height() / drawn.height());
    return QRectF(drawn.topLeft(), QSizeF(size.width() / scale, size.height() / scale));
}

bool CmnDrawScene(QPagedPaintDevice &device, QGraphicsScene &scene, bool smooth)
{
    QPainter painter;
    if (!BeginScenePage(painter, device, smooth))
        return false;
    const QRectF page = scene.sceneRect();
    const QRectF area = painter.window();
    if (page.isValid() && !area.isEmpty()) {
        // The page fills the printable area; what reaches beyond it is drawn
        // into the margin at the same scale rather than cut at the page's edge.
        const double scale = std::min(area.width() / page.width(), area.height() / page.height());
        const QRectF source = CmnSceneDrawnRect(scene);
        const QRectF target(area.left() + (source.left() - page.left()) * scale,
                            area.top() + (source.top() - page.top()) * scale, source.width() * scale,
                            source.height() * scale);
        scene.render(&painter, target, source, Qt::IgnoreAspectRatio);
    }
    return painter.end();
}

bool CmnDrawScene(QImage &image, QGraphicsScene &scene, bool smooth)
{
    QPainter painter;
    if (!BeginScenePage(painter, image, smooth))
        return false;
    scene.render(&painter, QRectF(image.rect()), CmnSceneImageSource(scene, image.size()), Qt::IgnoreAspectRatio);
    return painter.end();
}

int CmnSceneDrawingBands(const QSize &size, qint64 bandPixels)
{
    const int rows = RowsPerBand(size.width(), bandPixels);
    return std::max(1, int((qint64(size.height()) + rows - 1) / rows));
}

ECmnSceneDrawing CmnDrawSceneInBands(QImage &image, QGraphicsScene &scene, CCmnProgress &progress, qint64 bandPixels)
{
    const int bands = CmnSceneDrawingBands(image.size(), bandPixels);
    progress.SetMaximum(bands);
    if (bands == 1) {
        const bool drawn = CmnDrawScene(image, scene, false);
        progress.SetProgress(1);
        return drawn ? ECmnSceneDrawing::Drawn : ECmnSceneDrawing::Failed;
    }
    QPainter painter;
    if (!BeginScenePage(painter, image, false))
        return ECmnSceneDrawing::Failed;
    // Each band maps its rows of the image to the same rows of the scene as the
    // whole drawing does, at its scale, so that the bands meet without a seam,
    // and draws only the items that reach into it.
    const QRectF source = CmnSceneImageSource(scene, image.size());
    const double scale = image.width() / source.width();
    const int rowsPerBand = RowsPerBand(image.width(), bandPixels);
    for (int band = 0; band < bands; ++band) {
        const int top = band * rowsPerBand;
        const int rows = std::min(rowsPerBand, image.height() - top);
        const QRectF target(0, top, image.width(), rows);
        const QRectF sourceRows(source.left(), source.top() + top / scale, source.width(), rows / scale);
        scene.render(&painter, target, sourceRows, Qt::IgnoreAspectRatio);
        progress.SetProgress(band + 1);
        if (progress.WasCanceled()) {
            painter.end();
            return ECmnSceneDrawing::Cancelled;
        }
    }
    return painter.end() ? ECmnSceneDrawing::Drawn : ECmnSceneDrawing::Failed;
}
