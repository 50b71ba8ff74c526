/*
 * Passes the buttons, orientation and parent straight to QDialogButtonBox and sets nothing else.
 */
#include "cmndialogbuttonbox.h"

CCmnDialogButtonBox::CCmnDialogButtonBox(QDialogButtonBox::StandardButtons buttons,
                                         Qt::Orientation orientation, QWidget *parent)
    : QDialogButtonBox(buttons, orientation, parent)
{
}
