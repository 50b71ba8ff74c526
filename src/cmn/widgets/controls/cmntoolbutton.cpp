/*
 * Constructs the tool button; its behaviour comes from its two bases.
 */
#include "cmntoolbutton.h"

CCmnToolButton::CCmnToolButton(QWidget *parent)
    : QToolButton(parent)
{
}
