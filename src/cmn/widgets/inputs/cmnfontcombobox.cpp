/*
 * Only the constructor, which hands the parent to QFontComboBox.
 */
#include "cmnfontcombobox.h"

CCmnFontComboBox::CCmnFontComboBox(QWidget *parent)
    : QFontComboBox(parent)
{
}
