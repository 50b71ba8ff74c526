#pragma once

#include "cmngraphicsview.h"

// The view of pages that must be fitted again whenever the view's size may
// have changed: it reports every resize and every show, after the view has
// taken the new size, so a receiver reading the viewport gets the new one. Keys
// go first to the scene's item that has the keyboard, Tab and Shift+Tab too:
// the item moves on inside the page, or lets the keyboard leave the view.
class CCmnPrintPreviewGraphicsView : public CCmnGraphicsView
{
    Q_OBJECT
public:
    // The layout it is put into parents it.
    CCmnPrintPreviewGraphicsView();

Q_SIGNALS:
    void resized();
    // The view has taken the keyboard, after its scene heard of it.
    void focusEntered(Qt::FocusReason reason);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // True when the scene's focus item took the key.
    bool SendToFocusItem(QKeyEvent *event);
};
