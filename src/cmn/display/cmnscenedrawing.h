#pragma once

#include <QtGlobal>

class CCmnProgress;
class QGraphicsScene;
class QImage;
class QPagedPaintDevice;
class QRectF;
class QSize;

// How a drawing of a scene ended.
enum class ECmnSceneDrawing
{
    Drawn,
    Cancelled,
    Failed, // painting could not start or finish
};

// About how many pixels a band of a large image holds: a tenth of a second's
// drawing or so, so that the progress moves and its Cancel is seen that often.
// An image of the size an export proposes is drawn in one band.
constexpr qint64 kCmnSceneDrawingBandPixels = qint64(4) << 20;

// How far the scene's visible items reach beyond its rectangle (the page) on
// the side where they reach farthest: the outer half of a border's pen on the
// page's edge, say. Never more than a twentieth of the page's shorter side, so
// that an item left far off the page does not shrink the page in a picture.
double CmnSceneReachBeyondPage(const QGraphicsScene &scene);

// What a drawing of the scene shows whole: the page, grown evenly on every side
// by the reach beyond it and a narrow margin of background, when anything
// reaches beyond it.
QRectF CmnSceneDrawnRect(const QGraphicsScene &scene);

// The rectangle of the scene that an image of `size` shows, at one scale
// across and down: the drawn rectangle from the image's top left corner, as
// large as it fits, so that a border on the page's edge is seen whole.
QRectF CmnSceneImageSource(const QGraphicsScene &scene, const QSize &size);

// Draws the whole scene on a page of paper, on a white that lets the paper
// show through: its rectangle (the page) over the printable area, keeping its
// proportions, and what reaches beyond it into the margin. False when painting
// could not start or finish.
bool CmnDrawScene(QPagedPaintDevice &device, QGraphicsScene &scene, bool smooth);

// Draws the scene over the whole image as CmnSceneImageSource maps it, on the
// same clear white. False when painting could not start or finish.
bool CmnDrawScene(QImage &image, QGraphicsScene &scene, bool smooth);

// How many bands of about `bandPixels` pixels an image of `size` is drawn in.
int CmnSceneDrawingBands(const QSize &size, qint64 bandPixels = kCmnSceneDrawingBandPixels);

// Draws the scene over the image as CmnDrawScene does without smoothing, a band
// of rows at a time: the progress counts the bands, and its Cancel stops the
// drawing between two of them.
ECmnSceneDrawing CmnDrawSceneInBands(QImage &image, QGraphicsScene &scene, CCmnProgress &progress,
                                     qint64 bandPixels = kCmnSceneDrawingBandPixels);
