#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the user's input from a window for its life: presses, keys, wheel,
// touch, mnemonics and drops aimed at the window's widgets go unheard, as a
// modal dialog over the window would keep them. Unlike a modal dialog it
// leaves the window itself unblocked, so that the desktop's request to close
// it still arrives: the toolkit drops that request for a window a modal dialog
// blocks.
class CCmnWindowInputHold : public QObject
{
public:
    explicit CCmnWindowInputHold(QWidget *window);
    ~CCmnWindowInputHold() override;
    CCmnWindowInputHold(const CCmnWindowInputHold &) = delete;
    CCmnWindowInputHold &operator=(const CCmnWindowInputHold &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_Window;
};
