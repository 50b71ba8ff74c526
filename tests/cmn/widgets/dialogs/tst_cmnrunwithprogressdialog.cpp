#include "cmnrunwithprogressdialog.h"

#include "cmnprogressdialog.h"
#include "outcometesting.h"
#include "testprogressdelayscope.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <functional>

namespace {

// Long enough for any machine to get where a test waits for; work that runs this
// long was never stopped, and says so instead of hanging the test.
constexpr int kNeverStoppedMs = 30000;
// Longer than any test runs: a dialog with it never shows.
constexpr int kNeverDueMs = 10 * kNeverStoppedMs;

CCmnOutcome CountUntilCancelled(CCmnProgress &progress)
{
    QElapsedTimer clock;
    clock.start();
    progress.NextPhase(QStringLiteral("Counting"));
    progress.SetMaximum(1000);
    for (int step = 1;; ++step) {
        if (progress.WasCanceled())
            return CCmnOutcome::Cancelled();
        progress.SetProgress(step % 1000);
        if (clock.elapsed() > kNeverStoppedMs)
            return CCmnOutcome::FromError(QStringLiteral("never stopped"));
    }
}

// Counts the times a widget was shown.
class CShowCounter : public QObject
{
public:
    explicit CShowCounter(QWidget *widget) { widget->installEventFilter(this); }
    int m_Shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        m_Shown += event->type() == QEvent::Show;
        return QObject::eventFilter(watched, event);
    }
};

// A window that lets the work go on once it has been painted a few times after
// the condition held.
class CPaintedWindow : public QWidget
{
public:
    std::function<bool()> m_Condition;
    QSemaphore m_PaintedEnough;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_Condition && m_Condition() && ++m_Paints == 3)
            m_PaintedEnough.release();
    }

private:
    int m_Paints = 0;
};

// A click on the button as the window system queues it: heard at the next
// pass of the events, not now.
void QueueClick(QAbstractButton *button)
{
    QWidget *window = button->window();
    const QPointF at = button->mapTo(window, button->rect().center());
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(window->windowHandle(), new QMouseEvent(type, at, window->mapToGlobal(at),
                                                                            Qt::LeftButton, held, Qt::NoModifier));
    }
}

} // namespace

class TestCmnRunWithProgressDialog : public QObject
{
    Q_OBJECT
private slots:
    void withoutDialogWaitsForWork_data();
    void withoutDialogWaitsForWork();
    void shortWorkKeepsPaintingAndNeverShowsDialog();
    void longWorkShowsDialogAndItsCancelStops();
    void cancelClickedAsWorkEndsIsHeard();
    void dialogGoneCancelsWork();
};

void TestCmnRunWithProgressDialog::withoutDialogWaitsForWork_data()
{
    QTest::addColumn<CCmnOutcome>("result");
    QTest::newRow("success") << CCmnOutcome();
    QTest::newRow("message") << CCmnOutcome::FromError(QStringLiteral("herd.csv cannot be read."));
    QTest::newRow("cancelled") << CCmnOutcome::Cancelled();
    // Messages that read like the marks of a cancel are still failures to tell.
    QTest::newRow("message reading Cancelled") << CCmnOutcome::FromError(QStringLiteral("Cancelled"));
    QTest::newRow("message reading !") << CCmnOutcome::FromError(QStringLiteral("!"));
}

void TestCmnRunWithProgressDialog::withoutDialogWaitsForWork()
{
    QFETCH(CCmnOutcome, result);

    std::atomic<int> steps = 0;
    const CCmnOutcome returned = CmnRunWithProgressDialog(nullptr, [&](CCmnProgress &progress) {
        progress.SetMaximum(50000);
        for (int step = 1; step <= 50000; ++step) {
            progress.SetProgress(step);
            ++steps;
        }
        return result;
    });
    QCOMPARE(returned, result);
    QCOMPARE(steps.load(), 50000);
}

void TestCmnRunWithProgressDialog::shortWorkKeepsPaintingAndNeverShowsDialog()
{
    CPaintedWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTimer repaint;
    connect(&repaint, &QTimer::timeout, &window, qOverload<>(&QWidget::update));
    repaint.start(0);

    CCmnProgressDialog dialog;
    dialog.setMinimumDuration(kNeverDueMs);
    dialog.Setup(QStringLiteral("Importing"));
    const CShowCounter shows(&dialog);
    // The work ends only once the window has been painted while the dialog
    // showed what the work reported.
    window.m_Condition = [&dialog] { return dialog.value() == 4; };
    const CCmnOutcome result = CmnRunWithProgressDialog(&dialog, [&](CCmnProgress &progress) {
        progress.NextPhase(QStringLiteral("Reading herd.csv"));
        progress.SetMaximum(10);
        progress.SetProgress(4);
        return window.m_PaintedEnough.tryAcquire(1, kNeverStoppedMs)
                   ? CCmnOutcome()
                   : CCmnOutcome::FromError(QStringLiteral("never painted"));
    });
    QCOMPARE(result, CCmnOutcome());
    QCOMPARE(shows.m_Shown, 0);
    QCOMPARE(dialog.labelText(), QStringLiteral("Reading herd.csv"));
    QCOMPARE(dialog.maximum(), 10);
}

void TestCmnRunWithProgressDialog::longWorkShowsDialogAndItsCancelStops()
{
    const CTestProgressDelayScope earlyProgress(50);
    CCmnProgressDialog dialog;
    dialog.Setup(QStringLiteral("Importing"));
    auto *cancel = dialog.findChild<QPushButton *>();
    QVERIFY(cancel);

    // The user clicks Cancel once the dialog is up; the call below holds the test
    // until the work ends, so a timer stands in for the user.
    QString labelWhenShown;
    QTimer user;
    connect(&user, &QTimer::timeout, &dialog, [&] {
        if (!dialog.isVisible() || !labelWhenShown.isNull())
            return;
        labelWhenShown = dialog.labelText();
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    user.start(5);

    QCOMPARE(CmnRunWithProgressDialog(&dialog, CountUntilCancelled), CCmnOutcome::Cancelled());
    QCOMPARE(labelWhenShown, QStringLiteral("Counting"));
    QVERIFY(dialog.WasCanceled());
    QVERIFY(!dialog.isVisible());
}

// The user clicks Cancel on the shown dialog, and the work ends before the
// events hear the click: the call hears it before it returns, as a wizard or a
// question the caller opens next would take the input and drop the click. The
// work was done all the same; the dialog tells the caller of the Cancel.
void TestCmnRunWithProgressDialog::cancelClickedAsWorkEndsIsHeard()
{
    const CTestProgressDelayScope progressAtOnce(0);
    CCmnProgressDialog dialog;
    dialog.Setup(QStringLiteral("Importing"));
    auto *cancel = dialog.findChild<QPushButton *>();
    QVERIFY(cancel);

    QSemaphore clicked;
    QTimer user;
    connect(&user, &QTimer::timeout, &dialog, [&] {
        if (!dialog.isVisible())
            return;
        user.stop();
        QueueClick(cancel);
        clicked.release();
    });
    user.start(1);

    const CCmnOutcome result = CmnRunWithProgressDialog(&dialog, [&clicked](CCmnProgress &progress) {
        progress.NextPhase(QStringLiteral("Counting"));
        progress.SetMaximum(10);
        progress.SetProgress(5);
        return clicked.tryAcquire(1, kNeverStoppedMs) ? CCmnOutcome()
                                                      : CCmnOutcome::FromError(QStringLiteral("never clicked"));
    });
    QCOMPARE(result, CCmnOutcome());
    QVERIFY(dialog.WasCanceled());
}

void TestCmnRunWithProgressDialog::dialogGoneCancelsWork()
{
    auto *dialog = new CCmnProgressDialog;
    dialog->setMinimumDuration(kNeverDueMs);
    // As when the window it belongs to closes while the work runs.
    QTimer::singleShot(0, dialog, [dialog] { delete dialog; });
    QCOMPARE(CmnRunWithProgressDialog(dialog, CountUntilCancelled), CCmnOutcome::Cancelled());
}

QTEST_MAIN(TestCmnRunWithProgressDialog)
#include "tst_cmnrunwithprogressdialog.moc"
