/*
 * Wraps the shared graphics view: each handler calls the base first and then signals, and key
 * presses try the scene's focus item before the base view sees them.
 */
#include "cmnprintpreviewgraphicsview.h"

#include <QFocusEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QKeyEvent>

CCmnPrintPreviewGraphicsView::CCmnPrintPreviewGraphicsView()
    : CCmnGraphicsView(nullptr)
{
}

void CCmnPrintPreviewGraphicsView::resizeEvent(QResizeEvent *event)
{
    CCmnGraphicsView::resizeEvent(event);
    emit resized();
}

void CCmnPrintPreviewGraphicsView::showEvent(QShowEvent *event)
{
    CCmnGraphicsView::showEvent(event);
    emit resized();
}

void CCmnPrintPreviewGraphicsView::focusInEvent(QFocusEvent *event)
{
    CCmnGraphicsView::focusInEvent(event);
    emit focusEntered(event->reason());
}

// The event is marked ignored first, so its accepted state afterwards says only whether the item
// took it; without focus on the view or a focus item, nothing is sent.
bool CCmnPrintPreviewGraphicsView::SendToFocusItem(QKeyEvent *event)
{
    QGraphicsScene *scene = this->scene();
    QGraphicsItem *item = scene && hasFocus() ? scene->focusItem() : nullptr;
    if (!item)
        return false;
    event->ignore();
    scene->sendEvent(item, event);
    return event->isAccepted();
}

bool CCmnPrintPreviewGraphicsView::event(QEvent *event)
{
    // Tab never reaches keyPressEvent: the widget moves the focus on before.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && SendToFocusItem(key))
            return true;
    }
    // Other keys go on to the base handling, which leads to keyPressEvent.
    return CCmnGraphicsView::event(event);
}

void CCmnPrintPreviewGraphicsView::keyPressEvent(QKeyEvent *event)
{
    if (SendToFocusItem(event))
        return;
    CCmnGraphicsView::keyPressEvent(event);
}
