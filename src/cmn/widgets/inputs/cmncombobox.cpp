/*
 * Constructs the framework's combo box, which adds only the slot-blocking counter.
 */
#include "cmncombobox.h"

CCmnComboBox::CCmnComboBox(QWidget *parent)
    : QComboBox(parent)
{
}
