#pragma once

#include "cmnlongworkscope.h"
#include "cmnprogress.h"
#include "cmnslotblocker.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>

// The dialog that a long operation on the GUI thread drives step by step and polls
// for Cancel. Each pass of the work names what it does ("Reading rows", "Linking
// parents"), and the label shows that text: a number of a phase tells the user
// nothing.
//
// The work holds the GUI thread, so the dialog lets the toolkit process pending
// events whenever the value reaches the bar: from the first value on, shown or
// not, so that the windows keep painting, timers fire and Cancel is seen within a
// fraction of a second. Until the dialog shows, the user's input waits: the work
// may read what the windows would change, and a click on the window behind must
// not start other work in the middle of it. An operation that reports each of a
// hundred thousand steps would spend most of its time in that processing; so the
// value reaches the bar only every so often, plus whenever the label has changed
// and when a pass reaches its maximum.
//
// The dialog shows itself only from a value: once the work has run for the
// minimum duration since its first value, short enough that work which may
// take seconds is seen to run within one. The toolkit's own timer would show it
// after that time even when no work runs, over a wizard or a question that an
// operation asks between its passes, and block them. A modal dialog that opens
// meanwhile hides it, and the time starts again with the next value.
class CCmnProgressDialog : public QProgressDialog, public CCmnSlotBlockingMixin, public CCmnProgress
{
    Q_OBJECT
public:
    // The shortest time between two refreshes in the middle of a pass, counted
    // from the end of the last: half the longest the work may keep events waiting,
    // leaving the other half to the step that reports it.
    static constexpr qint64 kRefreshIntervalMs = 50;
    // How long a dialog waits from the work's first value before it shows, unless
    // told otherwise: the toolkit's four seconds left the user wondering whether
    // anything was happening at all.
    static constexpr int kDefaultMinimumDurationMs = 750;

    explicit CCmnProgressDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~CCmnProgressDialog() override;

    // The minimum duration of the dialogs made from now on, in milliseconds, or
    // -1 for the default; returns the one before. Lets a test reach Cancel
    // without waiting seconds.
    static int SetNewDialogsMinimumDuration(int milliseconds);
    // The minimum duration a dialog made now takes, in milliseconds: work shorter
    // than that needs no progress of its own, on a dialog or on a page.
    static int NewDialogsMinimumDuration();

    // Title (kept when empty), application-modal unless it stands over the
    // main window whose work it marks, no automatic reset at the maximum, and
    // the Cancel button's text.
    void Setup(const QString &title);
    void NextPhase(const QString &text) override;
    void SetProgress(int value) override;
    // Starts a pass: the value goes back to 0 first.
    void SetMaximum(int maximum) override;
    [[nodiscard]] bool WasCanceled() const override;
    // For a caller that lets events through itself while the work runs elsewhere:
    // the values then only reach the bar. Events run from inside a value may close
    // the window the dialog belongs to, and the dialog with it, under the caller.
    void SetEventsLeftToCaller(bool left) { m_EventsLeftToCaller = left; }
    // Lets the toolkit process pending events as a new value does, between two
    // steps of work that would hold the events too long together.
    void LetEventsThrough();

    // Showing is left to the values (see above): show() alone does nothing.
    // Hiding hands the keyboard back to the window that was active before the
    // dialog showed, so that the question that follows the work opens over an
    // active window and takes the keys.
    void setVisible(bool visible) override;
    // The same whatever the label says, so that a new text never moves the
    // Cancel button under the user's pointer: wide enough for a label of
    // kLabelChars characters and for the title, and tall enough for kLabelLines
    // lines of a longer label, which wraps.
    QSize sizeHint() const override;

    static constexpr int kLabelChars = 48;
    static constexpr int kLabelLines = 3;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Milliseconds from a fixed start; paces the refreshes.
    [[nodiscard]] virtual qint64 ElapsedMilliseconds() const;
    // Shows the value on the bar and lets the toolkit process pending events: all
    // of them once the modal dialog is shown, so that it repaints and Cancel is
    // seen; before that all but the user's input.
    virtual void RefreshValue(int value);

private:
    void SetLabel(const QString &text);
    // Shows the dialog once the work has run its minimum duration.
    void ShowWhenDue(qint64 now);

    QElapsedTimer m_Clock;
    bool m_EverRefreshed = false;
    // The label changed since the last refresh, so the next value is shown at once.
    bool m_LabelChanged = false;
    qint64 m_LastRefreshMs = 0;
    // When the first value since the start, or since a dialog opened, was set; -1 before.
    qint64 m_WorkSinceMs = -1;
    bool m_EventsLeftToCaller = false;
    // Only ShowWhenDue may show the dialog.
    bool m_ShowAllowed = false;
    // The window that had the keyboard when the dialog showed.
    QPointer<QWidget> m_ActiveBefore;
    QProgressBar *m_Bar;
    QLabel *m_Label;
    // The height a Cancel button and its spacing take.
    int m_CancelRoom = 0;
    // The work lets events through: its window holds what could end or change
    // the work's document until the dialog goes.
    CCmnLongWorkScope m_LongWork;
};
