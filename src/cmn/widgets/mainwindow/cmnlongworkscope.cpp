#include "cmnlongworkscope.h"

#include "cmnmainwindowex.h"

CCmnLongWorkScope::CCmnLongWorkScope(const QWidget *widget)
    : m_Window(CmnMainWindowOf(widget))
{
    if (m_Window)
        m_Window->BeginLongWork();
}

CCmnLongWorkScope::~CCmnLongWorkScope()
{
    if (m_Window)
        m_Window->EndLongWork();
}
