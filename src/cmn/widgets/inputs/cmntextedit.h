#pragma once

#include "cmnslotblocker.h"

#include <QTextEdit>

// A QTextEdit with the framework's slot-blocking counter. It behaves as the
// multi-line boxes of desktop forms do: Tab and Shift+Tab move on to the next or
// previous control, and Ctrl+Tab types a tab character. A read-only box leaves
// Ctrl+Tab to its window, which turns the page of a tabbed dialog.
class CCmnTextEdit : public QTextEdit, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnTextEdit(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Ctrl+Tab on an editable box: the key that types a tab here.
    bool IsTabTypingKey(const QKeyEvent *event) const;
};
