#pragma once

#include "cmnbackgroundjob.h"
#include "cmnwidget.h"

#include <QString>

#include <memory>

class CCmnLabel;
class CCmnPushButton;
class CCmnTabOrDialogOrPanelOrPageMixin;
class QProgressBar;
class QTimer;

// The progress of work off the GUI thread shown on a page of a wizard or dialog:
// the phase, a bar and Cancel. A progress dialog must not open over a dialog the
// user works in, so the page shows the progress itself. Hidden until it watches a
// job; the page goes on when it reports the result.
class CCmnInlineProgress : public CCmnWidget, private CCmnProgress
{
    Q_OBJECT
public:
    // How often the job's progress is shown.
    static constexpr int kPollIntervalMs = 50;

    explicit CCmnInlineProgress(QWidget *parent = nullptr);
    // Cancels the job still watched and waits for it, without a signal.
    ~CCmnInlineProgress() override;

    // Shows the widget and follows the job until it finishes. A job watched
    // before is cancelled and dropped without a signal: its result is out of date.
    void Watch(std::unique_ptr<CCmnBackgroundJob> job);
    [[nodiscard]] bool IsWatching() const { return m_Job != nullptr; }

    // The phase and the bar take the name, Cancel the name followed by "Cancel".
    void RegisterWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin *mixin, const QString &name);

    CCmnLabel *PhaseLabel() const { return m_PhaseLabel; }
    QProgressBar *Bar() const { return m_Bar; }
    CCmnPushButton *CancelButton() const { return m_CancelButton; }

Q_SIGNALS:
    // The job has finished and the widget is hidden again.
    void SignalFinished(const CCmnOutcome &result);

private Q_SLOTS:
    void Slot_timeout_Poll();
    void Slot_clicked_Cancel();

private:
    // What the job mirrors to on every poll.
    void NextPhase(const QString &text) override;
    void SetMaximum(int maximum) override;
    void SetProgress(int value) override;
    [[nodiscard]] bool WasCanceled() const override;

    CCmnLabel *m_PhaseLabel;
    QProgressBar *m_Bar;
    CCmnPushButton *m_CancelButton;
    QTimer *m_Timer;
    bool m_Canceled = false;
    std::unique_ptr<CCmnBackgroundJob> m_Job;
};
