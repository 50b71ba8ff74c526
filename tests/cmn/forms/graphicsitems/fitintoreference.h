#pragma once

#include <QRectF>
#include <QSizeF>

class QGraphicsTextItem;

// The fitting of a box's text as it was first written: a layout of the whole
// text for every scale it tries. Kept beside the tests as the rule that the
// faster fitting must give the same result as, scale for scale and cut for cut.
QRectF OrvReferenceFitInto(QGraphicsTextItem &item, const QSizeF &area, double minimumScale);
