/*
 * Only the constructor, which hands the parent to QSlider.
 */
#include "cmnslider.h"

CCmnSlider::CCmnSlider(QWidget *parent)
    : QSlider(parent)
{
}
