#include "cmnwindowinputhold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// What a user does to a widget; moves only hover, and a drag needs a press.
bool IsHeldInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

CCmnWindowInputHold::CCmnWindowInputHold(QWidget *window)
    : m_Window(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

CCmnWindowInputHold::~CCmnWindowInputHold()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool CCmnWindowInputHold::eventFilter(QObject *watched, QEvent *event)
{
    // A shortcut of an action reaches the action, not a widget: the commands
    // decide themselves whether they run meanwhile.
    if (!m_Window || !watched->isWidgetType() || !IsHeldInput(event->type()))
        return false;
    return static_cast<QWidget *>(watched)->window() == m_Window;
}
