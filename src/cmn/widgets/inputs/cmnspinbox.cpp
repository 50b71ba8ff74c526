/*
 * Only the constructor, which hands the parent to QSpinBox.
 */
#include "cmnspinbox.h"

CCmnSpinBox::CCmnSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
}
