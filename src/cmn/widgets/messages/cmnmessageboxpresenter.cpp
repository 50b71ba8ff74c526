#include "cmnmessageboxpresenter.h"

#include "cmnpreparedmessagebox.h"
#include "cmnwaitcursor.h"

#include <QApplication>
#include <QWidget>

namespace {

TCmnMessageBoxPresenter &CurrentPresenter()
{
    static TCmnMessageBoxPresenter presenter;
    return presenter;
}

// After long work no window of the program may have the keyboard: the progress
// dialog that had it has just gone. A box opened then is not given the keys by
// the window system, and the user's next key or click is lost; so the window it
// stands over gets them back first. Only the window system's news is taken in
// here, not the input the user made meanwhile.
void CmnActivateMessageBoxParent(const QWidget *parent)
{
    QWidget *window = parent ? parent->window() : nullptr;
    if (!window || !window->isVisible() || QApplication::activeWindow())
        return;
    window->activateWindow();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

CCmnMessageBoxAnswer CmnExecMessageBox(const CCmnMessageBoxRequest &request)
{
    const CCmnWaitCursorSuspender suspender;
    CmnActivateMessageBoxParent(request.m_Parent);
    const TCmnMessageBoxPresenter &presenter = CurrentPresenter();
    CCmnMessageBoxAnswer answer =
        presenter ? presenter(request) : CCmnPreparedMessageBox::Present(request);
    if (answer.m_Button < -1 || answer.m_Button >= request.m_Buttons.size())
        answer.m_Button = -1;
    return answer;
}

TCmnMessageBoxPresenter CmnSetMessageBoxPresenter(TCmnMessageBoxPresenter presenter)
{
    return std::exchange(CurrentPresenter(), std::move(presenter));
}
