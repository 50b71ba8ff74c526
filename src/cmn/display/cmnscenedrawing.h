#pragma once

#include <QtGlobal>

class CCmnProgress;
class QGraphicsScene;
class QImage;
class QPaintDevice;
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

// Draws the whole scene (its rectangle is the page) over the whole device,
// keeping its proportions, on a white that lets the paper show through. False
// when painting could not start or finish.
bool CmnDrawScene(QPaintDevice &device, QGraphicsScene &scene, bool smooth);

// How many bands of about `bandPixels` pixels an image of `size` is drawn in.
int CmnSceneDrawingBands(const QSize &size, qint64 bandPixels = kCmnSceneDrawingBandPixels);

// Draws the scene over the image as CmnDrawScene does without smoothing, a band
// of rows at a time: the progress counts the bands, and its Cancel stops the
// drawing between two of them.
ECmnSceneDrawing CmnDrawSceneInBands(QImage &image, QGraphicsScene &scene, CCmnProgress &progress,
                                     qint64 bandPixels = kCmnSceneDrawingBandPixels);
