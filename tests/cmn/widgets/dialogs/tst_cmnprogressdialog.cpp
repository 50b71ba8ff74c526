#include "cmnprogressdialog.h"
#include "rendertesting.h"
#include "testeventgaprecorder.h"
#include "testprogressdelayscope.h"

#include <QAbstractEventDispatcher>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

// The dialog with its clock pinned by the test (unless told to keep the real one)
// and a record of every value it refreshed.
class CProbeProgressDialog : public CCmnProgressDialog
{
public:
    explicit CProbeProgressDialog(bool realClock = false)
        : m_RealClock(realClock)
    {
    }

    qint64 m_Now = 0;
    QList<int> m_Refreshed;

protected:
    qint64 ElapsedMilliseconds() const override
    {
        return m_RealClock ? CCmnProgressDialog::ElapsedMilliseconds() : m_Now;
    }
    void RefreshValue(int value) override
    {
        m_Refreshed << value;
        CCmnProgressDialog::RefreshValue(value);
    }

private:
    const bool m_RealClock;
};

// Runs a script of words: "N" next phase (with the text "Pass"), "M<n>" set the
// maximum, "P<n>" set the progress, "T<n>" set the clock.
void RunScript(CProbeProgressDialog &dialog, const QString &script)
{
    for (const QString &word : script.split(u' ', Qt::SkipEmptyParts)) {
        const int number = word.mid(1).toInt();
        if (word.startsWith(u'T'))
            dialog.m_Now = number;
        else if (word == u"N")
            dialog.NextPhase(QStringLiteral("Pass"));
        else if (word.startsWith(u'M'))
            dialog.SetMaximum(number);
        else if (word.startsWith(u'P'))
            dialog.SetProgress(number);
        else
            QFAIL(qPrintable(QStringLiteral("bad script word ") + word));
    }
}

// A long operation as the program writes them: one pass of the given number of
// steps, polling for Cancel after each; the clock moves one millisecond a step.
QString RunOperation(CProbeProgressDialog &dialog, int steps, int &done)
{
    dialog.NextPhase(QStringLiteral("Reading records"));
    dialog.SetMaximum(steps);
    for (int step = 1; step <= steps; ++step) {
        dialog.m_Now = step;
        dialog.SetProgress(step);
        if (dialog.WasCanceled())
            return QStringLiteral("!");
        ++done;
    }
    return {};
}

} // namespace

class TestCmnProgressDialog : public QObject
{
    Q_OBJECT
private slots:
    void setupMakesModalDialogThatStaysAtMaximum();
    void setupKeepsTitleWhenEmpty();
    void labelShowsWhatThePassDoes();
    void refreshesPacedByClock_data();
    void refreshesPacedByClock();
    void labelChangeRefreshesAtOnce();
    void cancelEndsOperation_data();
    void cancelEndsOperation();
    void manyStepsCostLittle();
    void showsOnlyWhileWorkRunsPastMinimum_data();
    void showsOnlyWhileWorkRunsPastMinimum();
    void dialogOpenedMeanwhileHidesIt_data();
    void dialogOpenedMeanwhileHidesIt();
    void showsPastTheMinimumInRealTimeAndCancelStops();
    void eventsRunBeforeItShows();
    void delayScopeGivesBackTheDelayBefore();
    void buttonStaysInPlaceWhateverTheLabel_data();
    void buttonStaysInPlaceWhateverTheLabel();
};

void TestCmnProgressDialog::setupMakesModalDialogThatStaysAtMaximum()
{
    CProbeProgressDialog dialog;
    dialog.setMinimumDuration(0);
    dialog.Setup(QStringLiteral("Opening document"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Opening document"));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    auto *cancel = dialog.findChild<QPushButton *>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("&Cancel"));

    dialog.SetMaximum(40);
    QCOMPARE(dialog.maximum(), 40);
    QCOMPARE(dialog.value(), 0);
    for (int value = 1; value <= 40; ++value) {
        dialog.m_Now = value * 10;
        dialog.SetProgress(value);
    }
    // Without the automatic reset the full bar stays up until the operation ends.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.value(), 40);
    QVERIFY(!dialog.WasCanceled());
}

void TestCmnProgressDialog::setupKeepsTitleWhenEmpty()
{
    CCmnProgressDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Saving"));
    dialog.Setup(QString());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Saving"));
}

void TestCmnProgressDialog::labelShowsWhatThePassDoes()
{
    CProbeProgressDialog dialog;
    dialog.NextPhase(QStringLiteral("Reading records"));
    QCOMPARE(dialog.labelText(), QStringLiteral("Reading records"));
    RunScript(dialog, QStringLiteral("M100 P10 P100 M50 P5 P0"));
    QCOMPARE(dialog.labelText(), QStringLiteral("Reading records"));
    dialog.NextPhase(QStringLiteral("Checking records"));
    QCOMPARE(dialog.labelText(), QStringLiteral("Checking records"));
}

void TestCmnProgressDialog::refreshesPacedByClock_data()
{
    QTest::addColumn<int>("msPerStep");
    QTest::addColumn<QList<int>>("refreshed");

    // Values 0 to 12 of a pass of 12; the pass's start and end always show.
    constexpr int interval = int(CCmnProgressDialog::kRefreshIntervalMs);
    QTest::newRow("frozen clock") << 0 << QList<int>{0, 12};
    QTest::newRow("0.3 interval a step") << interval * 3 / 10 << QList<int>{0, 4, 8, 12};
    QTest::newRow("just under the interval a step") << interval - 1 << QList<int>{0, 2, 4, 6, 8, 10, 12};
    QTest::newRow("the interval a step") << interval << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
}

void TestCmnProgressDialog::refreshesPacedByClock()
{
    QFETCH(int, msPerStep);
    QFETCH(QList<int>, refreshed);

    CProbeProgressDialog dialog;
    dialog.Setup(QString());
    dialog.SetMaximum(12);
    for (int value = 1; value <= 12; ++value) {
        dialog.m_Now = qint64(value) * msPerStep;
        dialog.SetProgress(value);
        QCOMPARE(dialog.value(), dialog.m_Refreshed.last());
    }
    QCOMPARE(dialog.m_Refreshed, refreshed);
}

void TestCmnProgressDialog::labelChangeRefreshesAtOnce()
{
    // The clock stands still, so only a changed label or a full bar refreshes.
    CProbeProgressDialog texts;
    RunScript(texts, QStringLiteral("M100 P50 P60"));
    texts.NextPhase(QStringLiteral("Indexing"));
    RunScript(texts, QStringLiteral("P70 P80"));
    QCOMPARE(texts.m_Refreshed, (QList<int>{0, 70}));
}

void TestCmnProgressDialog::cancelEndsOperation_data()
{
    QTest::addColumn<bool>("closeWindow");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("window closed") << true;
}

void TestCmnProgressDialog::cancelEndsOperation()
{
    QFETCH(bool, closeWindow);

    CProbeProgressDialog dialog;
    dialog.setMinimumDuration(0);
    dialog.Setup(QStringLiteral("Saving document"));
    auto *cancel = dialog.findChild<QPushButton *>();
    QVERIFY(cancel);
    // Queued, so the user's action arrives while the operation holds the thread and
    // is seen only when the dialog lets the toolkit process events.
    if (closeWindow)
        QMetaObject::invokeMethod(&dialog, &QWidget::close, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(cancel, &QAbstractButton::click, Qt::QueuedConnection);

    const int steps = 100000;
    int done = 0;
    QCOMPARE(RunOperation(dialog, steps, done), QStringLiteral("!"));
    QVERIFY2(done < 1000, qPrintable(QString::number(done)));
    QVERIFY(dialog.WasCanceled());
    QVERIFY(!dialog.isVisible());

    // Whatever the operation reports afterwards, it keeps seeing the cancellation.
    dialog.SetProgress(done + 1);
    dialog.SetMaximum(10);
    QVERIFY(dialog.WasCanceled());
}

void TestCmnProgressDialog::manyStepsCostLittle()
{
    CProbeProgressDialog dialog(true);
    dialog.setMinimumDuration(0);
    dialog.Setup(QStringLiteral("Writing records"));
    // Counts the times the toolkit really processed events, beside the refreshes.
    QSignalSpy eventPasses(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake);

    const int steps = 100000;
    QElapsedTimer timer;
    timer.start();
    dialog.NextPhase(QStringLiteral("Writing records"));
    dialog.SetMaximum(steps);
    for (int step = 1; step <= steps; ++step) {
        dialog.SetProgress(step);
        if (dialog.WasCanceled())
            QFAIL("cancelled without a user");
    }
    const qint64 elapsed = timer.elapsed();

    QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.value(), steps);
    QCOMPARE(dialog.labelText(), QStringLiteral("Writing records"));
    // The start and the end of the pass, and at most one refresh per interval between.
    const qint64 bound = elapsed / CCmnProgressDialog::kRefreshIntervalMs + 2;
    QVERIFY2(dialog.m_Refreshed.size() <= bound,
             qPrintable(QStringLiteral("%1 refreshes in %2 ms").arg(dialog.m_Refreshed.size()).arg(elapsed)));
    QVERIFY2(eventPasses.count() <= dialog.m_Refreshed.size(),
             qPrintable(QStringLiteral("%1 event passes").arg(eventPasses.count())));
}

void TestCmnProgressDialog::showsOnlyWhileWorkRunsPastMinimum_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("shown");

    // A minimum duration of one second; the clock starts at 0 with the dialog.
    QTest::newRow("no value however long") << "N T5000" << false;
    QTest::newRow("label without a value") << "N T5000 N" << false;
    QTest::newRow("work shorter than the minimum") << "M10 P1 T999 P2" << false;
    QTest::newRow("work as long as the minimum") << "M10 P1 T1000 P2" << true;
    QTest::newRow("timed from the first value") << "T3000 M10 P1 T3999 P2" << false;
    QTest::newRow("first value after the minimum") << "T3000 M10 P1 T4000 P2" << true;
    QTest::newRow("new pass keeps the time") << "M10 P1 T600 M20 P1 T1000 P2" << true;
}

void TestCmnProgressDialog::showsOnlyWhileWorkRunsPastMinimum()
{
    QFETCH(QString, script);
    QFETCH(bool, shown);

    CProbeProgressDialog dialog;
    dialog.setMinimumDuration(1000);
    dialog.Setup(QStringLiteral("Loading"));
    RunScript(dialog, script);
    QCOMPARE(dialog.isVisible(), shown);
    if (shown)
        QCOMPARE(dialog.value(), dialog.m_Refreshed.last());
}

void TestCmnProgressDialog::dialogOpenedMeanwhileHidesIt_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("shown");

    // The question opens at 5 s; after it the time starts again with a value.
    QTest::newRow("shown before, short after") << "M10 P1 T1000 P2" << "T5000 P3 T5999 P4" << false;
    QTest::newRow("shown before, long after") << "M10 P1 T1000 P2" << "T5000 P3 T6000 P4" << true;
    QTest::newRow("hidden before, short after") << "M10 P1 T900 P2" << "T5000 P3 T5999 P4" << false;
    QTest::newRow("no value after") << "M10 P1 T1000 P2" << "T9000" << false;
}

void TestCmnProgressDialog::dialogOpenedMeanwhileHidesIt()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, shown);

    CProbeProgressDialog dialog;
    dialog.setMinimumDuration(1000);
    dialog.Setup(QStringLiteral("Importing"));
    RunScript(dialog, before);

    // A question the work asks between two passes, answered once it is up.
    QDialog question;
    bool progressShownDuringQuestion = true;
    QTimer::singleShot(0, &question, [&] {
        progressShownDuringQuestion = dialog.isVisible();
        question.accept();
    });
    dialog.m_Now = 5000;
    QCOMPARE(question.exec(), int(QDialog::Accepted));
    QVERIFY(!progressShownDuringQuestion);

    RunScript(dialog, after);
    QCOMPARE(dialog.isVisible(), shown);
}

void TestCmnProgressDialog::showsPastTheMinimumInRealTimeAndCancelStops()
{
    // Once with the real clock and the toolkit's own events, at the dialog's own
    // minimum duration: the pinned clock of the other cases could hide a fault of
    // the real one.
    CProbeProgressDialog dialog(true);
    dialog.Setup(QStringLiteral("Importing"));
    const qint64 minimum = dialog.minimumDuration();
    auto *cancel = dialog.findChild<QPushButton *>();
    QVERIFY(cancel);

    QElapsedTimer clock;
    clock.start();
    qint64 shownAt = -1;
    const int steps = 1000000;
    int step = 1;
    dialog.NextPhase(QStringLiteral("Reading records"));
    dialog.SetMaximum(steps);
    for (; step <= steps && !dialog.WasCanceled(); ++step) {
        QThread::usleep(200); // a step's work
        dialog.SetProgress(step);
        if (shownAt < 0 && dialog.isVisible()) {
            shownAt = clock.elapsed();
            // The user clicks Cancel as soon as the dialog is up; the click waits
            // until the work lets the toolkit process events.
            QMetaObject::invokeMethod(cancel, &QAbstractButton::click, Qt::QueuedConnection);
        }
        // Never shown, never cancelled: the case fails rather than running on.
        if (clock.elapsed() > minimum + 30000)
            break;
    }
    QVERIFY2(shownAt >= minimum, qPrintable(QStringLiteral("shown at %1 ms of %2").arg(shownAt).arg(minimum)));
    QVERIFY(dialog.WasCanceled());
    QVERIFY(!dialog.isVisible());
    // Cancel is seen at the next refresh, not at the end of the work.
    const qint64 stoppedAt = clock.elapsed();
    QVERIFY2(stoppedAt - shownAt < 20 * CCmnProgressDialog::kRefreshIntervalMs,
             qPrintable(QStringLiteral("shown at %1 ms, stopped at %2 ms").arg(shownAt).arg(stoppedAt)));
    QVERIFY(step < steps);
}

void TestCmnProgressDialog::eventsRunBeforeItShows()
{
    // Work that reports often but has not yet run long enough for the dialog:
    // the windows behind it must keep painting and their timers firing.
    constexpr qint64 kWorkMs = 1500;
    CProbeProgressDialog dialog(true);
    dialog.setMinimumDuration(int(10 * kWorkMs));
    dialog.Setup(QStringLiteral("Exporting"));
    const CTestEventGapRecorder gaps;
    QElapsedTimer clock;
    clock.start();
    dialog.NextPhase(QStringLiteral("Writing rows"));
    dialog.SetMaximum(1000000);
    for (int step = 1; clock.elapsed() < kWorkMs; ++step) {
        QThread::usleep(200); // a step's work
        dialog.SetProgress(step % 1000000);
        QVERIFY(!dialog.isVisible());
    }
    // The bound leaves room for a loaded machine: holding the events for the
    // whole work would reach it three times over.
    const qint64 largest = gaps.LargestGapMs();
    QVERIFY2(largest < kWorkMs / 3, qPrintable(QStringLiteral("events held for %1 ms").arg(largest)));
    QVERIFY(gaps.Ticks() > 0);
}

// The tests' scope for the delay: dialogs made within it take its delay, and
// each scope gives back the one before it, the program's default at the last, so
// that a test cut short by a failed check leaves the next one the delay it expects.
void TestCmnProgressDialog::delayScopeGivesBackTheDelayBefore()
{
    {
        const CTestProgressDelayScope atOnce(0);
        QCOMPARE(CCmnProgressDialog().minimumDuration(), 0);
        {
            const CTestProgressDelayScope early(50);
            QCOMPARE(CCmnProgressDialog().minimumDuration(), 50);
        }
        QCOMPARE(CCmnProgressDialog().minimumDuration(), 0);
    }
    QCOMPARE(CCmnProgressDialog().minimumDuration(), CCmnProgressDialog::kDefaultMinimumDurationMs);
}

void TestCmnProgressDialog::buttonStaysInPlaceWhateverTheLabel_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const QString kennel =
        QStringLiteral("Writing Ch Anastasia Evangelina of the Smith & Jones <UK> Kennels and Lindenhof Farm");
    QTest::newRow("the export's phases") << "Preparing Data" << "Writing Data";
    QTest::newRow("the export's phases backwards") << "Writing Data" << "Preparing Data";
    QTest::newRow("to the file's syncing") << "Writing Pages" << "Writing the file to the disk";
    QTest::newRow("to an 80-character name") << "Preparing Data" << kennel;
    QTest::newRow("from an 80-character name") << kennel << "Done";
    QTest::newRow("from none") << "" << "Reading rows";
    QTest::newRow("a name a line long") << "Reading rows" << QString(QStringLiteral("Wide ")).repeated(20);
}

// A text that widened the dialog moved its Cancel button out from under the
// pointer of a user about to click it.
void TestCmnProgressDialog::buttonStaysInPlaceWhateverTheLabel()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    CProbeProgressDialog dialog;
    dialog.setMinimumDuration(0);
    dialog.Setup(QStringLiteral("Export"));
    dialog.NextPhase(first);
    RunScript(dialog, QStringLiteral("M10 P1 T100 P2"));
    QVERIFY(dialog.isVisible());
    auto *cancel = dialog.findChild<QPushButton *>();
    QVERIFY(cancel);
    const QRect before = cancel->geometry();
    const QSize size = dialog.size();
    dialog.NextPhase(second);
    RunScript(dialog, QStringLiteral("T200 P3"));
    QCOMPARE(dialog.size(), size);
    QCOMPARE(cancel->geometry(), before);
    // Nor does the text lose its end: it wraps within the label.
    const auto *label = dialog.findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->text(), second);
    const int textHeight = label->heightForWidth(label->width());
    QVERIFY2(textHeight <= label->height(),
             qPrintable(QStringLiteral("%1 px of text in %2 px").arg(textHeight).arg(label->height())));
    const QString picture = QStringLiteral("progressdialog-%1.png").arg(QTest::currentDataTag());
    QVERIFY(OrvRenderForReview(dialog, dialog.size(), QString(picture).replace(u' ', u'-')));
}

QTEST_MAIN(TestCmnProgressDialog)
#include "tst_cmnprogressdialog.moc"
