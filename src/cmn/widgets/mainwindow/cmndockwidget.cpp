/*
 * Constructs the dock widget, passing only the parent on to QDockWidget.
 */
#include "cmndockwidget.h"

CCmnDockWidget::CCmnDockWidget(QWidget *parent)
    : QDockWidget(parent)
{
}
