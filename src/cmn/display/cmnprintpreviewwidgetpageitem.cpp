/*
 * Paints one printed page as a scene item: white paper with a shadow fading off to its right and
 * bottom, the recorded picture placed at the page rectangle, and a pale wash over the margins
 * outside that rectangle.
 */
#include "cmnprintpreviewwidgetpageitem.h"

#include "cmnprinter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStyleOptionGraphicsItem>

CCmnPrintPreviewWidgetPageItem::CCmnPrintPreviewWidgetPageItem(qint32 pageNumber, const QPicture *picture,
                                                               const QSize &paperSize, const QRect &pageRect)
    : m_PageNumber(pageNumber)
    , m_Picture(picture)
    , m_PaperSize(paperSize)
    , m_PageRect(pageRect)
{
    // The border, a 25th of the longer side, leaves room for the shadow: paper 2100 by 2970 gets
    // 118 on each side, while the shadow is 21 wide.
    const int border = qMax(paperSize.width(), paperSize.height()) / 25;
    m_BoundingRect = QRectF(QPointF(0, 0), QSizeF(paperSize)).adjusted(-border, -border, border, border);
    // The item is kept as a pixmap at device resolution.
    setCacheMode(DeviceCoordinateCache);
    // The exposed rectangle limits what a repaint draws of a large page.
    setFlag(ItemUsesExtendedStyleOption);
}

QRectF CCmnPrintPreviewWidgetPageItem::boundingRect() const
{
    return m_BoundingRect;
}

void CCmnPrintPreviewWidgetPageItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                                           QWidget *widget)
{
    Q_UNUSED(widget)
    const QRectF exposed = option->exposedRect;
    painter->setClipRect(exposed);

    const QRectF paper(QPointF(0, 0), QSizeF(m_PaperSize));
    // The shadow is a hundredth of the paper width.
    const qreal shadow = paper.width() / 100;
    const QColor dark(0, 0, 0, 255);
    const QColor clear(0, 0, 0, 0);

    const QRectF right(QPointF(paper.right(), paper.top() + shadow), QPointF(paper.right() + shadow, paper.bottom()));
    QLinearGradient rightGradient(right.topLeft(), right.topRight());
    rightGradient.setColorAt(0, dark);
    rightGradient.setColorAt(1, clear);
    painter->fillRect(right, rightGradient);

    const QRectF bottom(QPointF(paper.left() + shadow, paper.bottom()),
                        QPointF(paper.right(), paper.bottom() + shadow));
    QLinearGradient bottomGradient(bottom.topLeft(), bottom.bottomLeft());
    bottomGradient.setColorAt(0, dark);
    bottomGradient.setColorAt(1, clear);
    painter->fillRect(bottom, bottomGradient);

    const QRectF corner(paper.bottomRight(), paper.bottomRight() + QPointF(shadow, shadow));
    QRadialGradient cornerGradient(corner.topLeft(), shadow, corner.topLeft());
    cornerGradient.setColorAt(0, dark);
    cornerGradient.setColorAt(1, clear);
    painter->fillRect(corner, cornerGradient);

    // From here drawing stays on the paper, so the white fill cannot cover the shadow.
    painter->setClipRect(paper & exposed);
    painter->fillRect(paper, Qt::white);
    // Without a picture the page stays blank white.
    if (!m_Picture)
        return;
    CmnDrawRecordedPage(*painter, m_PageRect.topLeft(), *m_Picture);
    // What lies in the margins would not be printed: wash it out.
    QPainterPath margins;
    // Under the path's default odd-even fill the inner page rectangle stays unfilled, so only the
    // margin ring gets the wash.
    margins.addRect(paper);
    margins.addRect(m_PageRect);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 180));
    painter->drawPath(margins);
}
