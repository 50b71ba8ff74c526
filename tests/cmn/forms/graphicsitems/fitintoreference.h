#pragma once

#include "cmngraphicstextitem.h"

#include <QRectF>
#include <QSizeF>

// The fitting of a box's text as it was first written: a layout of the whole
// text for every scale it tries. Kept beside the tests as the rule that the
// faster fitting must give the same result as, scale for scale and cut for cut.
QRectF OrvReferenceFitInto(QGraphicsTextItem &item, const QSizeF &area, double minimumScale);

// The room around a text's letters as it was first measured: every letter
// measured anew, the tallest and deepest ones again for every run.
CCmnGraphicsTextItem::SLetterRoom OrvReferenceRoomAroundLetters(const QGraphicsTextItem &item);
