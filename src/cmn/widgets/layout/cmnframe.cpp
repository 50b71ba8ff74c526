/*
 * Only the constructor, passing parent and window flags to QFrame.
 */
#include "cmnframe.h"

CCmnFrame::CCmnFrame(QWidget *parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
{
}
