#pragma once

#include <QPointer>

class CCmnMainWindowEx;
class QWidget;

// Marks long work of the main window a widget belongs to for the scope's life
// (CCmnLongWorkHold::Begin); does nothing for a widget outside one. Every
// progress dialog holds one, so that whatever work shows progress in a window
// holds that window's commands and puts off its closing.
class CCmnLongWorkScope
{
public:
    explicit CCmnLongWorkScope(const QWidget *widget);
    ~CCmnLongWorkScope();
    CCmnLongWorkScope(const CCmnLongWorkScope &) = delete;
    CCmnLongWorkScope &operator=(const CCmnLongWorkScope &) = delete;

    // Whether the widget is the very window whose work this marks, which holds
    // its own input meanwhile; false for a dialog over it.
    bool HoldsInputOf(const QWidget *widget) const;

private:
    QPointer<CCmnMainWindowEx> m_Window;
};
