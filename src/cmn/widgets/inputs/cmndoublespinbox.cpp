/*
 * Only the constructor, which hands the parent to QDoubleSpinBox.
 */
#include "cmndoublespinbox.h"

CCmnDoubleSpinBox::CCmnDoubleSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
}
