/*
 * Constructs the list widget as a plain QListWidget under the given parent.
 */
#include "cmnlistwidget.h"

CCmnListWidget::CCmnListWidget(QWidget *parent)
    : QListWidget(parent)
{
}
