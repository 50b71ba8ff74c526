/*
 * Constructs the table widget, passing the parent on to QTableWidget and setting up nothing else.
 */
#include "cmntablewidget.h"

CCmnTableWidget::CCmnTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
}
