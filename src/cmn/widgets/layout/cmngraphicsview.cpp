/*
 * Only the constructor, which hands the parent to QGraphicsView.
 */
#include "cmngraphicsview.h"

CCmnGraphicsView::CCmnGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
}
