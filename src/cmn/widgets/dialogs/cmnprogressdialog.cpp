#include "cmnprogressdialog.h"

#include "cmngeometrykeeper.h"
#include "cmntext.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include <utility>

namespace {

int g_NewDialogsMinimumDuration = -1;

} // namespace

CCmnProgressDialog::CCmnProgressDialog(QWidget *parent, Qt::WindowFlags flags)
    : QProgressDialog(parent, flags)
    , m_Bar(new QProgressBar)
    , m_Label(new QLabel)
    , m_LongWork(parent)
{
    setMinimumDuration(NewDialogsMinimumDuration());
    m_Label->setWordWrap(true);
    m_Label->setAlignment(Qt::AlignCenter);
    // A phase's text, or a name within it, is shown as written.
    m_Label->setTextFormat(Qt::PlainText);
    setLabel(m_Label);
    // Values go to the bar directly: the toolkit's value change would start its
    // own timer to show the dialog.
    setBar(m_Bar);
    m_Clock.start();
    const QPushButton cancel(QStringLiteral("&Cancel"));
    m_CancelRoom = cancel.sizeHint().height() + style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this);
    QCoreApplication::instance()->installEventFilter(this);
}

CCmnProgressDialog::~CCmnProgressDialog()
{
    // The base's destructor would hide the dialog without the hand-back.
    hide();
}

int CCmnProgressDialog::NewDialogsMinimumDuration()
{
    return g_NewDialogsMinimumDuration >= 0 ? g_NewDialogsMinimumDuration : kDefaultMinimumDurationMs;
}

int CCmnProgressDialog::SetNewDialogsMinimumDuration(int milliseconds)
{
    return std::exchange(g_NewDialogsMinimumDuration, milliseconds);
}

void CCmnProgressDialog::Setup(const QString &title)
{
    if (!title.isEmpty())
        setWindowTitle(title);
    // Over the main window whose work it marks, the dialog leaves that window
    // unblocked: the window holds its own input meanwhile, and a close from the
    // desktop, which the toolkit drops for a window a modal dialog blocks, still
    // reaches it and is carried out when the work ends.
    setWindowModality(m_LongWork.HoldsInputOf(parentWidget()) ? Qt::NonModal : Qt::ApplicationModal);
    setAutoReset(false);
    setCancelButtonText(QStringLiteral("&Cancel"));
}

void CCmnProgressDialog::NextPhase(const QString &text)
{
    SetLabel(text);
}

void CCmnProgressDialog::SetProgress(int value)
{
    const qint64 now = ElapsedMilliseconds();
    const bool shownBefore = isVisible();
    ShowWhenDue(now);
    const bool due = !m_EverRefreshed || m_LabelChanged || value == maximum() || isVisible() != shownBefore
                     || now - m_LastRefreshMs >= kRefreshIntervalMs;
    if (!due)
        return;
    m_EverRefreshed = true;
    m_LabelChanged = false;
    RefreshValue(value);
    // Timed from the end of the refresh, so that slow painting cannot eat up the
    // operation's own time.
    m_LastRefreshMs = ElapsedMilliseconds();
}

void CCmnProgressDialog::SetMaximum(int maximum)
{
    SetProgress(0);
    setMaximum(maximum);
}

bool CCmnProgressDialog::WasCanceled() const
{
    return wasCanceled();
}

void CCmnProgressDialog::setVisible(bool visible)
{
    if (visible && !m_ShowAllowed)
        return;
    if (visible && !isVisible()) {
        QWidget *active = QApplication::activeWindow();
        m_ActiveBefore = active != this ? active : nullptr;
    }
    const bool handBack = !visible && isVisible() && (isActiveWindow() || !QApplication::activeWindow());
    QProgressDialog::setVisible(visible);
    if (!handBack)
        return;
    QWidget *next = m_ActiveBefore ? m_ActiveBefore.data() : (parentWidget() ? parentWidget()->window() : nullptr);
    if (next && next->isVisible())
        next->activateWindow();
}

QSize CCmnProgressDialog::sizeHint() const
{
    // The base sizes the dialog to the label's text, and the toolkit resizes it
    // to that at each new text, moving the Cancel button at the right edge.
    QSize hint = QProgressDialog::sizeHint();
    const QFontMetrics metrics = m_Label->fontMetrics();
    hint.setHeight(hint.height() - m_Label->sizeHint().height() + kLabelLines * metrics.lineSpacing());
    // A phase without Cancel (one that nothing can stop) keeps its room, so that
    // the box keeps its size from phase to phase.
    if (!findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
        hint.rheight() += m_CancelRoom;
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
    const int decoration =
        CmnFrameGeometryOrAssumed(geometry(), frameGeometry(), CmnAssumedFrameMargins(*this)).width()
        - geometry().width();
    hint.setWidth(qMax(kLabelChars * metrics.averageCharWidth() + 2 * margin, CmnWindowTitleWidth(*this) - decoration));
    return hint;
}

bool CCmnProgressDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched != this && watched->isWidgetType()) {
        const auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && widget->isModal()) {
            // The user answers a dialog now; the work's time starts again after it.
            m_ShowAllowed = false;
            m_WorkSinceMs = -1;
            hide();
        }
    }
    return QProgressDialog::eventFilter(watched, event);
}

void CCmnProgressDialog::ShowWhenDue(qint64 now)
{
    if (m_WorkSinceMs < 0)
        m_WorkSinceMs = now;
    if (isVisible() || wasCanceled() || now - m_WorkSinceMs < minimumDuration())
        return;
    m_ShowAllowed = true;
    show();
}

qint64 CCmnProgressDialog::ElapsedMilliseconds() const
{
    return m_Clock.elapsed();
}

void CCmnProgressDialog::RefreshValue(int value)
{
    m_Bar->setValue(value);
    LetEventsThrough();
}

void CCmnProgressDialog::LetEventsThrough()
{
    if (m_EventsLeftToCaller)
        return;
    // A dialog not shown yet, or one that does not keep the input to itself
    // (nor stands over a window that holds its own), must not let a click reach
    // the windows behind it mid-work.
    const bool inputKept = isModal() || m_LongWork.HoldsInputOf(parentWidget());
    QCoreApplication::processEvents(isVisible() && inputKept ? QEventLoop::AllEvents
                                                             : QEventLoop::ExcludeUserInputEvents);
}

void CCmnProgressDialog::SetLabel(const QString &text)
{
    setLabelText(text);
    m_LabelChanged = true;
}
