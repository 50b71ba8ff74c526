#include "cmnrunwithprogressdialog.h"

#include "cmnprogressdialog.h"

#include <QCoreApplication>
#include <QPointer>

#include <utility>

namespace {

// Often enough for smooth painting and a prompt Cancel, seldom enough to leave the
// cores to the work. A job done within it never touches the dialog.
constexpr int kRunWithProgressPollMs = 20;

} // namespace

CCmnOutcome CmnRunWithProgressDialog(CCmnProgressDialog *dialog, CCmnBackgroundJob::TWork work)
{
    CCmnBackgroundJob job(std::move(work));
    // Events may close the dialog's window, and the dialog with it.
    const QPointer<CCmnProgressDialog> alive(dialog);
    if (dialog)
        dialog->SetEventsLeftToCaller(true);
    while (dialog && !job.Wait(kRunWithProgressPollMs)) {
        if (alive)
            job.MirrorTo(*alive);
        if (!alive) {
            job.Cancel();
            break;
        }
        // A shown dialog keeps the input to itself, or its window holds its own.
        QCoreApplication::processEvents(alive && alive->isVisible() ? QEventLoop::AllEvents
                                                                    : QEventLoop::ExcludeUserInputEvents);
    }
    job.Wait(-1);
    // A click on the shown dialog's Cancel as the work ended still waits among
    // the events: heard now, before the caller opens a question or a wizard,
    // which would take the input and drop the click.
    if (alive && alive->isVisible())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (alive)
        alive->SetEventsLeftToCaller(false);
    return job.Result();
}
