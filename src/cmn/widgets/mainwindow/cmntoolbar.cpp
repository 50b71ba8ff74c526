/*
 * Gives the toolbar its constructor, which only hands the parent to QToolBar.
 */
#include "cmntoolbar.h"

CCmnToolBar::CCmnToolBar(QWidget *parent)
    : QToolBar(parent)
{
}
