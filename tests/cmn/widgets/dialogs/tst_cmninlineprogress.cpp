/*
 * Tests an inline progress widget that runs a background job through Watch and shows the job's
 * phase, bar and Cancel button while it runs. When the job ends, the widget hides and emits
 * SignalFinished with the job's outcome. Each job is a lambda given a CCmnProgress and runs off
 * the test's thread. Semaphores let the test and the job meet at known points, and an atomic flag
 * records when a counting job has returned. The cases cover a finished job, Cancel, a second Watch
 * replacing the first, destruction mid-job, and help registration.
 */
#include "cmninlineprogress.h"

#include "cmnlabel.h"
#include "cmnpushbutton.h"
#include "cmntabordialogorpanelorpagemixin.h"
#include "cmnwhatsthistexts.h"
#include "outcometesting.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <atomic>
#include <memory>

namespace {

// Long enough for any machine to get where a test waits for; work that runs this
// long was never stopped, and says so instead of hanging the test.
constexpr int kNeverStoppedMs = 30000;

// Counts until cancelled; lets the test know once it has counted a while, and
// when it has stopped.
std::unique_ptr<CCmnBackgroundJob> CountingJob(QSemaphore &reached, std::atomic<bool> &ended)
{
    // The lambda holds reached and ended by reference, so both must outlive the job;
    // destroyedWhileWatchingJoins declares them before the page for that reason.
    return std::make_unique<CCmnBackgroundJob>([&reached, &ended](CCmnProgress &progress) {
        QElapsedTimer clock;
        clock.start();
        progress.SetMaximum(1000);
        // Starts as an error, so a loop that runs out its time without seeing Cancel reports
        // "never stopped" rather than success.
        CCmnOutcome result = CCmnOutcome::FromError(QStringLiteral("never stopped"));
        for (int step = 1; clock.elapsed() < kNeverStoppedMs; ++step) {
            if (progress.WasCanceled()) {
                result = CCmnOutcome::Cancelled();
                break;
            }
            // The modulo keeps the value within the maximum of 1000: step 1000 reports 0 and step
            // 1001 reports 1.
            progress.SetProgress(step % 1000);
            // Released only once, at step 100, so the test's single tryAcquire knows the job has
            // been polling for Cancel for a while.
            if (step == 100)
                reached.release();
        }
        // Set on every way out of the loop, so a test that reads true knows the job's function has
        // returned.
        ended = true;
        return result;
    });
}

std::unique_ptr<CCmnBackgroundJob> JobReturning(const CCmnOutcome &result)
{
    // The outcome is captured by value, so the job does not depend on the caller's temporary.
    return std::make_unique<CCmnBackgroundJob>([result](CCmnProgress &) { return result; });
}

// A page that holds the progress, as a wizard page does.
struct SPage
{
    SPage()
    {
        auto *layout = new QVBoxLayout(&m_Window);
        layout->addWidget(m_Progress);
        // The window is shown because isVisible on the progress is false under a hidden parent,
        // whatever the progress does itself.
        m_Window.show();
    }
    QWidget m_Window;
    // Adding it to the layout in the constructor makes m_Window its parent, so the window's
    // destruction deletes it.
    CCmnInlineProgress *m_Progress = new CCmnInlineProgress;
    // Declared after m_Progress because fields initialize in declaration order, so the pointer is
    // already set when the spy is built.
    QSignalSpy m_Finished{m_Progress, &CCmnInlineProgress::SignalFinished};
};

class CHelpHost : public CCmnTabOrDialogOrPanelOrPageMixin
{
};

} // namespace

class TestCmnInlineProgress : public QObject
{
    Q_OBJECT
private slots:
    void showsProgressThenHidesAndReports_data();
    void showsProgressThenHidesAndReports();
    void cancelStopsTheJob();
    void anotherJobDropsTheFirst();
    void destroyedWhileWatchingJoins();
    void registersHelpForItsControls();
};

void TestCmnInlineProgress::showsProgressThenHidesAndReports_data()
{
    QTest::addColumn<CCmnOutcome>("result");
    QTest::newRow("success") << CCmnOutcome();
    QTest::newRow("message") << CCmnOutcome::FromError(QStringLiteral("Line 3 of herd.csv has no ID."));
}

void TestCmnInlineProgress::showsProgressThenHidesAndReports()
{
    QFETCH(CCmnOutcome, result);

    SPage page;
    QVERIFY(!page.m_Progress->isVisible());
    // A phase text can come from the file.
    const QString phase = QStringLiteral("Reading Smith & Jones <UK>.csv");
    QSemaphore go;
    page.m_Progress->Watch(std::make_unique<CCmnBackgroundJob>([&](CCmnProgress &progress) {
        progress.NextPhase(phase);
        progress.SetMaximum(10);
        progress.SetProgress(4);
        // If go is never released in time, the job returns its own error instead of blocking
        // forever.
        return go.tryAcquire(1, kNeverStoppedMs) ? result : CCmnOutcome::FromError(QStringLiteral("never let go"));
    }));
    QVERIFY(page.m_Progress->isVisible());
    QVERIFY(page.m_Progress->IsWatching());
    // QTRY because progress reported from the job's thread reaches the bar later than Watch's
    // return.
    QTRY_COMPARE(page.m_Progress->Bar()->value(), 4);
    QCOMPARE(page.m_Progress->Bar()->maximum(), 10);
    QCOMPARE(page.m_Progress->PhaseLabel()->text(), phase);
    // Plain text keeps the & and <UK> of the phase literal instead of being read as markup.
    QCOMPARE(page.m_Progress->PhaseLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(page.m_Finished.count(), 0);

    go.release();
    QTRY_COMPARE(page.m_Finished.count(), 1);
    QCOMPARE(page.m_Finished.at(0).at(0).value<CCmnOutcome>(), result);
    QVERIFY(!page.m_Progress->isVisible());
    QVERIFY(!page.m_Progress->IsWatching());
}

void TestCmnInlineProgress::cancelStopsTheJob()
{
    SPage page;
    QSemaphore reached;
    std::atomic<bool> ended = false;
    page.m_Progress->Watch(CountingJob(reached, ended));
    QVERIFY(reached.tryAcquire(1, kNeverStoppedMs));
    CCmnPushButton *cancel = page.m_Progress->CancelButton();
    QTRY_VERIFY(cancel->isVisible());
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Checked right after the click, before the job ends, so the button must disable at once.
    QVERIFY(!cancel->isEnabled());
    QTRY_COMPARE(page.m_Finished.count(), 1);
    QCOMPARE(page.m_Finished.at(0).at(0).value<CCmnOutcome>(), CCmnOutcome::Cancelled());
    QVERIFY(!page.m_Progress->isVisible());

    // The next job starts with Cancel offered again and nothing cancelled.
    page.m_Progress->Watch(JobReturning(CCmnOutcome()));
    // After a cancelled job, the next Watch enables the same button again.
    QVERIFY(cancel->isEnabled());
    QTRY_COMPARE(page.m_Finished.count(), 2);
    QCOMPARE(page.m_Finished.at(1).at(0).value<CCmnOutcome>(), CCmnOutcome());
}

void TestCmnInlineProgress::anotherJobDropsTheFirst()
{
    SPage page;
    QSemaphore reached;
    std::atomic<bool> ended = false;
    page.m_Progress->Watch(CountingJob(reached, ended));
    QVERIFY(reached.tryAcquire(1, kNeverStoppedMs));

    page.m_Progress->Watch(JobReturning(CCmnOutcome::FromError(QStringLiteral("second"))));
    // Read straight after Watch returns, so the second Watch must cancel and wait for the first
    // job; only the second job's outcome is reported.
    QVERIFY(ended);
    QTRY_COMPARE(page.m_Finished.count(), 1);
    QCOMPARE(page.m_Finished.at(0).at(0).value<CCmnOutcome>(), CCmnOutcome::FromError(QStringLiteral("second")));
}

void TestCmnInlineProgress::destroyedWhileWatchingJoins()
{
    QSemaphore reached;
    std::atomic<bool> ended = false;
    auto page = std::make_unique<SPage>();
    page->m_Progress->Watch(CountingJob(reached, ended));
    QVERIFY(reached.tryAcquire(1, kNeverStoppedMs));
    // Deleting the page while the job counts; ended being true at once shows the destructor waited
    // for the job.
    page.reset();
    QVERIFY(ended);
}

void TestCmnInlineProgress::registersHelpForItsControls()
{
    const TCmnWhatsThisTable previous = CmnSetWhatsThisTexts({
        {QStringLiteral("Page.html:Progress"), QStringLiteral("How far the reading has got.")},
        {QStringLiteral("Page.html:ProgressCancel"), QStringLiteral("Stops the reading.")},
    });
    // The guard restores the previous help table on any exit, including a failed check.
    const auto restore = qScopeGuard([&previous] { CmnSetWhatsThisTexts(previous); });
    CHelpHost host;
    // The texts are keyed by page and name: the name given below finds the bar and label text, and
    // that name with Cancel appended finds the button's.
    host.SetHelpPage(QStringLiteral("Page.html"));

    CCmnInlineProgress progress;
    progress.RegisterWhatsThis(&host, QStringLiteral("Progress"));
    QVERIFY(progress.PhaseLabel()->whatsThis().contains(QStringLiteral("How far the reading has got.")));
    QVERIFY(progress.Bar()->whatsThis().contains(QStringLiteral("How far the reading has got.")));
    QVERIFY(progress.CancelButton()->whatsThis().contains(QStringLiteral("Stops the reading.")));
}

QTEST_MAIN(TestCmnInlineProgress)
#include "tst_cmninlineprogress.moc"
