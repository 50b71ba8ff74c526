#pragma once

#include <QGraphicsPixmapItem>

// A pixmap item that draws the whole pixmap scaled into a given size, so that a
// box's picture is sized by the layout rather than by its own pixels.
//
// A camera's photo has many times the pixels a box shows: the item draws it
// from a copy scaled once to the pixels it covers on the device (on paper, at
// most those a photo print needs), and keeps that copy while that size stays,
// so that a preview and the print made from it paint from the same copy.
class CCmnGraphicsSizedPixmapItem : public QGraphicsPixmapItem
{
public:
    explicit CCmnGraphicsSizedPixmapItem(QGraphicsItem *parent = nullptr);

    void SetSize(const QSizeF &size);
    QSizeF Size() const { return m_Size; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    // The pixmap with no more pixels than the size: the pixmap itself when it
    // has no more, else the kept copy, made anew when the size changed.
    QPixmap PixmapForPixels(const QSize &pixels);

    QSizeF m_Size;
    QPixmap m_Scaled;
    qint64 m_ScaledFrom = 0;
};
