/*
 * Shows a background job's progress inside a page. Watch takes the job, shows the widget and
 * starts a timer. On every tick the job mirrors its phase, maximum and value into this widget
 * through the CCmnProgress overrides. Once the job reports it has finished, the timer stops, the
 * job is dropped, the widget hides and SignalFinished carries the result. Cancel only asks the job
 * to stop; the finish still arrives through the poll.
 */
#include "cmninlineprogress.h"

#include "cmnboxlayout.h"
#include "cmnlabel.h"
#include "cmnpushbutton.h"
#include "cmntabordialogorpanelorpagemixin.h"

#include <QBoxLayout>
#include <QProgressBar>
#include <QTimer>

#include <utility>

CCmnInlineProgress::CCmnInlineProgress(QWidget *parent)
    : CCmnWidget(nullptr, parent)
    , m_PhaseLabel(new CCmnLabel)
    , m_Bar(new QProgressBar)
    , m_CancelButton(new CCmnPushButton(QStringLiteral("Cancel")))
    , m_Timer(new QTimer(this))
{
    // Phase texts may name what a file holds.
    m_PhaseLabel->setTextFormat(Qt::PlainText);
    // The phase label sits above a row holding the bar and Cancel. Neither layout has margins, so
    // the widget lines up with the page.
    setLayout(CmnBoxLayout(CmnBoxLayoutVertical | CmnBoxLayoutNoMargins, m_PhaseLabel,
                           CCmnLayoutItem::Layout(CmnBoxLayout(CmnBoxLayoutHorizontal | CmnBoxLayoutNoMargins,
                                                               m_Bar, m_CancelButton))));
    m_Timer->setInterval(kPollIntervalMs);
    connect(m_Timer, &QTimer::timeout, this, &CCmnInlineProgress::Slot_timeout_Poll);
    connect(m_CancelButton, &QAbstractButton::clicked, this, &CCmnInlineProgress::Slot_clicked_Cancel);
    hide();
}

CCmnInlineProgress::~CCmnInlineProgress() = default;

void CCmnInlineProgress::Watch(std::unique_ptr<CCmnBackgroundJob> job)
{
    // The new job replaces the previous one, which is released here. Only the new job is polled
    // from now on, so the old one never signals.
    m_Job = std::move(job);
    m_PhaseLabel->clear();
    // Busy until the work gives a maximum.
    m_Bar->setRange(0, 0);
    m_Canceled = false;
    m_CancelButton->setEnabled(true);
    // Watch(nullptr) stops following a job, hides the widget and sends no signal.
    if (!m_Job) {
        m_Timer->stop();
        hide();
        return;
    }
    show();
    m_Timer->start();
}

void CCmnInlineProgress::RegisterWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin *mixin, const QString &name)
{
    SetWidgetHelpName(mixin, m_PhaseLabel, name);
    SetWidgetHelpName(mixin, m_Bar, name);
    SetWidgetHelpName(mixin, m_CancelButton, name + QStringLiteral("Cancel"));
}

void CCmnInlineProgress::Slot_timeout_Poll()
{
    if (!m_Job)
        return;
    m_Job->MirrorTo(*this);
    if (!m_Job->IsFinished())
        return;
    m_Timer->stop();
    // The result is read before the job is released, because it cannot be read afterwards.
    const CCmnOutcome result = m_Job->Result();
    // Dropped first, so that a receiver may watch the next job at once.
    m_Job.reset();
    hide();
    emit SignalFinished(result);
}

void CCmnInlineProgress::Slot_clicked_Cancel()
{
    if (!m_Job)
        return;
    // This flag is what WasCanceled reports to the job when it mirrors.
    m_Canceled = true;
    m_Job->Cancel();
    // The work stops at its next check; the button says the click was taken.
    m_CancelButton->setEnabled(false);
}

void CCmnInlineProgress::NextPhase(const QString &text)
{
    m_PhaseLabel->setText(text);
}

void CCmnInlineProgress::SetMaximum(int maximum)
{
    // A maximum of 0 puts the bar back into its busy look, as in Watch.
    m_Bar->setRange(0, maximum);
}

void CCmnInlineProgress::SetProgress(int value)
{
    m_Bar->setValue(value);
}

bool CCmnInlineProgress::WasCanceled() const
{
    return m_Canceled;
}
