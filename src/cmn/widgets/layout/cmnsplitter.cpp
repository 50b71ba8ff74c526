/*
 * Only the constructor, which hands the parent to QSplitter.
 */
#include "cmnsplitter.h"

CCmnSplitter::CCmnSplitter(QWidget *parent)
    : QSplitter(parent)
{
}
