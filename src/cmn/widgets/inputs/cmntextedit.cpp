#include "cmntextedit.h"

#include <QKeyEvent>

CCmnTextEdit::CCmnTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setTabChangesFocus(true);
}

bool CCmnTextEdit::IsTabTypingKey(const QKeyEvent *event) const
{
    return !isReadOnly() && event->key() == Qt::Key_Tab
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool CCmnTextEdit::event(QEvent *event)
{
    // Claimed before any shortcut of the window sees it: in a tabbed dialog
    // Ctrl+Tab would otherwise turn the page away from the text being typed.
    if (event->type() == QEvent::ShortcutOverride && IsTabTypingKey(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QTextEdit::event(event);
}

void CCmnTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (IsTabTypingKey(event)) {
        textCursor().insertText(QStringLiteral("\t"));
        ensureCursorVisible();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}
