#include "cmnsidepanelscrollarea.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>

CCmnSidePanelScrollArea::CCmnSidePanelScrollArea(QWidget *panel)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(panel);
}

QSize CCmnSidePanelScrollArea::sizeHint() const
{
    return WithScrollBar(widget()->sizeHint());
}

QSize CCmnSidePanelScrollArea::minimumSizeHint() const
{
    return QSize(WithScrollBar(widget()->minimumSizeHint()).width(), QScrollArea::minimumSizeHint().height());
}

bool CCmnSidePanelScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // Controls of the panel came or went: the window learns the new hints, and
    // the scroll bar follows once the panel is laid out again.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
    return QScrollArea::eventFilter(watched, event);
}

QSize CCmnSidePanelScrollArea::WithScrollBar(const QSize &size) const
{
    return size + QSize(verticalScrollBar()->sizeHint().width(), 0);
}
