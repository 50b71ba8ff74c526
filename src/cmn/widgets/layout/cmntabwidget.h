#pragma once

#include "cmnslotblocker.h"

#include <QTabWidget>

// A QTabWidget with the framework's slot-blocking counter. Ctrl+PageDown and
// Ctrl+Tab turn to the next page, Ctrl+PageUp and Ctrl+Shift+Tab to the previous
// one, from whichever control inside has the focus: the keys never reach a combo
// box, spin box, date or list as a change of its value. A page the user turns to
// (by those keys or a click on its tab) leaves the focus on the tabs, so that
// nothing typed next lands in a field the user has not chosen; Tab enters the page.
class CCmnTabWidget : public QTabWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnTabWidget(QWidget *parent = nullptr);

    // Makes the next (1) or previous (-1) enabled page current, round past the
    // ends, and gives the tabs the focus.
    void TurnPage(int step);
    // Whether the tabs hold the window's focus.
    bool TabsHaveFocus() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A page key pressed anywhere inside: turns the innermost tab widget that
    // holds the focus, which need not be this one when tab widgets nest.
    void TurnPageOfFocus(int step);
};
