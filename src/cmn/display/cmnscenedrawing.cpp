#include "cmnscenedrawing.h"

#include "cmnprogress.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

int RowsPerBand(int width, qint64 bandPixels)
{
    return int(std::clamp<qint64>(bandPixels / std::max(1, width), 1, std::numeric_limits<int>::max()));
}

// A white that lets the paper show through.
void ClearPage(QPainter &painter)
{
    painter.fillRect(painter.window(), QColor(255, 255, 255, 0));
}

} // namespace

bool CmnDrawScene(QPaintDevice &device, QGraphicsScene &scene, bool smooth)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    if (smooth)
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    ClearPage(painter);
    scene.render(&painter, QRectF(), scene.sceneRect(), Qt::KeepAspectRatio);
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
    if (!painter.begin(&image))
        return ECmnSceneDrawing::Failed;
    ClearPage(painter);
    // Each band maps its rows of the image to the same rows of the page at the
    // scale of the whole drawing, so that the bands meet without a seam, and
    // draws only the items that reach into it.
    const QRectF page = scene.sceneRect();
    const double scale = std::min(image.width() / page.width(), image.height() / page.height());
    const int rowsPerBand = RowsPerBand(image.width(), bandPixels);
    for (int band = 0; band < bands; ++band) {
        const int top = band * rowsPerBand;
        const int rows = std::min(rowsPerBand, image.height() - top);
        const QRectF target(0, top, image.width(), rows);
        const QRectF pageRows(page.left(), page.top() + top / scale, image.width() / scale, rows / scale);
        scene.render(&painter, target, pageRows, Qt::IgnoreAspectRatio);
        progress.SetProgress(band + 1);
        if (progress.WasCanceled()) {
            painter.end();
            return ECmnSceneDrawing::Cancelled;
        }
    }
    return painter.end() ? ECmnSceneDrawing::Drawn : ECmnSceneDrawing::Failed;
}
