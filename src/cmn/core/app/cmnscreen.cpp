/*
 * Both values come from the primary screen's available geometry, or are empty without one.
 */
#include "cmnscreen.h"

#include <QGuiApplication>
#include <QScreen>

QRect CmnAvailableScreenRect()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize CmnAvailableScreenSize()
{
    return CmnAvailableScreenRect().size();
}
