/*
 * Only the constructor, which hands the parent to QStackedWidget.
 */
#include "cmnstackedwidget.h"

CCmnStackedWidget::CCmnStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{
}
