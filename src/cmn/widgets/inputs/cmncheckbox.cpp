/*
 * Constructs the framework's check box with its text and parent.
 */
#include "cmncheckbox.h"

CCmnCheckBox::CCmnCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
}
