/*
 * Ties Begin and End of the long-work hold of the widget's main window to the scope's life; the
 * guarded pointer skips End if that window is already gone.
 */
#include "cmnlongworkscope.h"

#include "cmnmainwindowex.h"

CCmnLongWorkScope::CCmnLongWorkScope(const QWidget *widget)
    : m_Window(CmnMainWindowOf(widget))
{
    if (m_Window)
        m_Window->LongWork().Begin();
}

CCmnLongWorkScope::~CCmnLongWorkScope()
{
    if (m_Window)
        m_Window->LongWork().End();
}

bool CCmnLongWorkScope::HoldsInputOf(const QWidget *widget) const
{
    return m_Window && widget && widget->window() == m_Window;
}
