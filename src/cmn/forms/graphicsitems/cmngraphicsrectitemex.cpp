/*
 * Paints and drives the form-box rectangle item. Each receiver is a guarded object pointer and a
 * slot name, called through QMetaObject::invokeMethod as a direct call, so a deleted receiver is
 * skipped. A divider moves through itemChange, where each proposed position is clamped by mode.
 * The move is reported on every change when live, or once on mouse release otherwise. The hover
 * pen is swapped in on enter and restored on leave, and m_PenSwapped makes sure the saved pen is
 * restored once.
 */
#include "cmngraphicsrectitemex.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

CCmnGraphicsRectItemEx::CCmnGraphicsRectItemEx(QGraphicsItem *parent)
    : QGraphicsRectItem(parent)
{
}

void CCmnGraphicsRectItemEx::setRoundness(qint32 radius)
{
    // A negative radius becomes 0, giving square corners.
    radius = qMax(radius, 0);
    if (radius == m_Roundness)
        return;
    // The shape used for hit tests changes with the radius, so the scene must be told before the
    // value changes.
    prepareGeometryChange();
    m_Roundness = radius;
    update();
}

QPainterPath CCmnGraphicsRectItemEx::shape() const
{
    if (m_Roundness == 0)
        return QGraphicsRectItem::shape();
    // Children clip to the rounded outline, so a picture or a text never shows
    // outside the curved corner of its box.
    QPainterPath path;
    // Both radii are in item units, the default absolute size mode.
    path.addRoundedRect(rect(), m_Roundness, m_Roundness);
    return path;
}

void CCmnGraphicsRectItemEx::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    if (m_Roundness == 0)
        painter->drawRect(rect());
    else
        painter->drawRoundedRect(rect(), m_Roundness, m_Roundness);
    if (!hasFocus())
        return;
    // The focus frame: a dashed line over a light one, a few screen pixels inside
    // the box, so that it shows on any fill and at any zoom.
    const double scale = qMax(painter->transform().m11(), 1e-6);
    // Three device pixels in item units: at a zoom of 2, m11 is 2 and the inset is 1.5.
    const double inset = 3.0 / scale;
    const QRectF frame = rect().adjusted(inset, inset, -inset, -inset);
    // A box narrower or lower than two insets gets no frame.
    if (frame.isEmpty())
        return;
    painter->setBrush(Qt::NoBrush);
    // The white solid line is drawn first so that the dashed black line lies over it.
    for (const QPen &line :
         {QPen(QColor(255, 255, 255), 3.0, Qt::SolidLine), QPen(QColor(0, 0, 0), 1.5, Qt::DashLine)}) {
        QPen cosmetic(line);
        // A cosmetic pen keeps its width in device pixels at any zoom.
        cosmetic.setCosmetic(true);
        painter->setPen(cosmetic);
        if (m_Roundness == 0)
            painter->drawRect(frame);
        else
            painter->drawRoundedRect(frame, m_Roundness, m_Roundness);
    }
}

void CCmnGraphicsRectItemEx::SetKeyReceiver(QObject *receiver, const char *slot)
{
    // A null receiver turns key forwarding off in sceneEvent, and the base then handles the key.
    m_KeyReceiver = {receiver, QByteArray(slot)};
}

bool CCmnGraphicsRectItemEx::sceneEvent(QEvent *event)
{
    // The toolkit's items take Tab for the scene's own focus chain, which holds
    // widgets only; the receiver keeps its own order.
    if (event->type() == QEvent::KeyPress && m_KeyReceiver.m_Object) {
        // Calls keyPressEvent directly, bypassing the base dispatch, and tells the scene the event
        // was handled.
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QGraphicsRectItem::sceneEvent(event);
}

void CCmnGraphicsRectItemEx::keyPressEvent(QKeyEvent *event)
{
    // Starts ignored, so that only a receiver that accepts it stops it from propagating.
    event->ignore();
    if (m_KeyReceiver.m_Object && !m_KeyReceiver.m_Slot.isEmpty())
        QMetaObject::invokeMethod(m_KeyReceiver.m_Object, m_KeyReceiver.m_Slot.constData(), Qt::DirectConnection,
                                  Q_ARG(QGraphicsItem *, this), Q_ARG(QKeyEvent *, event));
}

void CCmnGraphicsRectItemEx::focusInEvent(QFocusEvent *event)
{
    // Repaints so that the focus frame appears; focusOutEvent repaints in the same way to remove
    // it.
    update();
    QGraphicsRectItem::focusInEvent(event);
}

void CCmnGraphicsRectItemEx::focusOutEvent(QFocusEvent *event)
{
    update();
    QGraphicsRectItem::focusOutEvent(event);
}

void CCmnGraphicsRectItemEx::SetDividerRange(Qt::Orientation orientation, double minimum, double maximum,
                                             double fixed)
{
    // Only the first call makes the item movable and turns on position-change notices, which
    // itemChange needs in order to clamp.
    if (m_DividerMode == DividerNone) {
        setFlag(ItemIsMovable);
        setFlag(ItemSendsGeometryChanges);
    }
    const qint32 mode = orientation == Qt::Horizontal ? DividerHorizontal : DividerVertical;
    if (orientation == Qt::Horizontal) {
        m_MinX = minimum;
        m_MaxX = maximum;
        // Both y bounds equal the fixed value, so Clamped returns y equal to it.
        m_MinY = m_MaxY = fixed;
    } else {
        m_MinY = minimum;
        m_MaxY = maximum;
        m_MinX = m_MaxX = fixed;
    }
    // The cursor changes only with the mode; the ranges update on every call.
    if (mode != m_DividerMode) {
        m_DividerMode = mode;
        setCursor(mode == DividerHorizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
    }
}

void CCmnGraphicsRectItemEx::SetDividerReceiver(QObject *receiver, const char *slot)
{
    m_DividerReceiver = {receiver, QByteArray(slot)};
}

void CCmnGraphicsRectItemEx::SetPressReceiver(QObject *receiver, const char *slot)
{
    m_PressReceiver = {receiver, QByteArray(slot)};
}

void CCmnGraphicsRectItemEx::SetContextReceiver(QObject *receiver, const char *slot)
{
    m_ContextReceiver = {receiver, QByteArray(slot)};
}

QPointF CCmnGraphicsRectItemEx::Clamped(const QPointF &point) const
{
    // The larger of the minimum and the value, then the smaller of that and the
    // maximum: a range turned upside down ends at its maximum.
    const auto clamp = [](double value, double minimum, double maximum) {
        // Range 10 to 5 with value 7: the larger of 10 and 7 is 10, then the smaller of 10 and 5
        // is 5.
        return qMin(qMax(minimum, value), maximum);
    };
    switch (m_DividerMode) {
    case DividerBothRanges:
        return {clamp(point.x(), m_MinX, m_MaxX), clamp(point.y(), m_MinY, m_MaxY)};
    case DividerHorizontal:
        // m_MinY holds the fixed y here.
        return {clamp(point.x(), m_MinX, m_MaxX), m_MinY};
    case DividerVertical:
        return {m_MinX, clamp(point.y(), m_MinY, m_MaxY)};
    default:
        break;
    }
    // Modes 0 to 2 clamp to the scene rectangle; this needs a scene, which itemChange checks
    // before calling.
    if (m_DividerMode < DividerBothRanges) {
        const QRectF sceneRect = scene()->sceneRect();
        return {clamp(point.x(), sceneRect.left(), sceneRect.right()),
                clamp(point.y(), sceneRect.top(), sceneRect.bottom())};
    }
    // Modes above 5 pass the point through unclamped.
    return point;
}

QVariant CCmnGraphicsRectItemEx::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // The returned point replaces the proposed position.
    if (change == ItemPositionChange && scene())
        return Clamped(value.toPointF());
    // Live mode reports every change during a drag; otherwise mouseReleaseEvent reports once.
    if (change == ItemPositionHasChanged && m_Live)
        ReportMove();
    return QGraphicsRectItem::itemChange(change, value);
}

void CCmnGraphicsRectItemEx::ReportMove()
{
    if (!m_DividerReceiver.m_Object || m_DividerReceiver.m_Slot.isEmpty())
        return;
    // pos() is already the clamped position.
    QMetaObject::invokeMethod(m_DividerReceiver.m_Object, m_DividerReceiver.m_Slot.constData(),
                              Qt::DirectConnection, Q_ARG(QGraphicsItem *, this), Q_ARG(QPointF, pos()));
}

void CCmnGraphicsRectItemEx::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Without forwarding, the base handles the press, which a movable divider needs in order to
    // start a drag.
    if (!m_PressForwarding) {
        QGraphicsRectItem::mousePressEvent(event);
        return;
    }
    if (m_PressReceiver.m_Object && !m_PressReceiver.m_Slot.isEmpty())
        QMetaObject::invokeMethod(m_PressReceiver.m_Object, m_PressReceiver.m_Slot.constData(),
                                  Qt::DirectConnection, Q_ARG(QGraphicsItem *, this),
                                  Q_ARG(QGraphicsSceneMouseEvent *, event));
    // Accepted even when there is no receiver, so the press does not reach items below.
    event->accept();
}

void CCmnGraphicsRectItemEx::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // A divider that is not live reports once on release, even when it did not move.
    if (!m_Live && m_DividerMode != DividerNone)
        ReportMove();
    QGraphicsRectItem::mouseReleaseEvent(event);
}

void CCmnGraphicsRectItemEx::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    if (!m_ContextForwarding) {
        QGraphicsRectItem::contextMenuEvent(event);
        return;
    }
    if (m_ContextReceiver.m_Object && !m_ContextReceiver.m_Slot.isEmpty())
        QMetaObject::invokeMethod(m_ContextReceiver.m_Object, m_ContextReceiver.m_Slot.constData(),
                                  Qt::DirectConnection, Q_ARG(QGraphicsItem *, this),
                                  Q_ARG(QGraphicsSceneContextMenuEvent *, event));
    // Accepted even when there is no receiver, so the event is not passed on to items below.
    event->accept();
}

bool CCmnGraphicsRectItemEx::HoverApplies() const
{
    return m_Filled && (m_PressForwarding || m_ContextForwarding);
}

void CCmnGraphicsRectItemEx::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    if (HoverApplies()) {
        // The flag check keeps a second enter from saving the hover pen as the original.
        if (m_HoverPen.style() != Qt::NoPen && !m_PenSwapped) {
            m_SavedPen = pen();
            setPen(m_HoverPen);
            m_PenSwapped = true;
        }
        update();
    }
    QGraphicsRectItem::hoverEnterEvent(event);
}

void CCmnGraphicsRectItemEx::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    // Restores whatever was swapped in, even when forwarding went off meanwhile,
    // so that no outline stays behind.
    if (m_PenSwapped) {
        setPen(m_SavedPen);
        m_PenSwapped = false;
    }
    // Repaints on leave whether or not a pen was swapped.
    update();
    QGraphicsRectItem::hoverLeaveEvent(event);
}
