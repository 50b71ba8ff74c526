/*
 * Declares a QDialogButtonBox that also carries the slot-blocking counter;
 * CCmnDialog::NewButtonBox creates it for its dialogs.
 */
#pragma once

#include "cmnslotblocker.h"

#include <QDialogButtonBox>

// A QDialogButtonBox with the framework's slot-blocking counter.
class CCmnDialogButtonBox : public QDialogButtonBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    // The defaults give a horizontal box without a parent.
    explicit CCmnDialogButtonBox(QDialogButtonBox::StandardButtons buttons,
                                 Qt::Orientation orientation = Qt::Horizontal,
                                 QWidget *parent = nullptr);
};
