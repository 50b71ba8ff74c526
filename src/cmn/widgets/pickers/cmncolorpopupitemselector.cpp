/*
 * Paints one colour cell and relays the template's emit hooks as its own signals.
 */
#include "cmncolorpopupitemselector.h"

#include <QPainter>

CCmnColorPopupItemSelector::CCmnColorPopupItemSelector(const TCmnItemChoices<QColor> *choices,
                                                       QWidget *parent)
    : TCmnItemPopupItemSelector<QColor>(choices, parent)
{
}

void CCmnColorPopupItemSelector::EmitClicked()
{
    Q_EMIT clicked();
}

void CCmnColorPopupItemSelector::EmitSelected()
{
    Q_EMIT selected();
}

void CCmnColorPopupItemSelector::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    QPen pen(Qt::gray);
    pen.setCosmetic(true);
    if (IsMarked()) {
        painter.setPen(pen);
        painter.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
    }
    pen.setColor(Qt::black);
    painter.setPen(pen);
    // Half-pixel rects with a cosmetic pen keep each frame on whole pixels: at w = 20 the black
    // frame covers pixels 3 and 16, and the fill covers pixels 4 to 15.
    painter.drawRect(QRectF(3.5, 3.5, w - 7, h - 7));
    // An invalid value, as in the default cell, is painted with the palette's default colour.
    const QColor colour = Value().isValid() ? Value() : Choices()->DefaultValue();
    painter.fillRect(QRect(4, 4, w - 8, h - 8), colour);
    if (hasFocus())
        painter.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}
