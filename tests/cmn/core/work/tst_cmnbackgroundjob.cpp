/*
 * Tests a job that runs a function taking a CCmnProgress and returning a CCmnOutcome while the
 * test thread goes on. The test thread waits on it with Wait and a timeout, asks IsFinished, reads
 * Result, and takes Progress snapshots of phase text, phase count, value and maximum. Cancel,
 * destroying the job and MirrorTo with a cancelled record each stop the work. MirrorTo copies onto
 * another progress only what was reported since the last call. Semaphores between the work and the
 * test fix the moments at which the test polls or cancels.
 */
#include "cmnbackgroundjob.h"
#include "outcometesting.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QTest>

#include <atomic>
#include <vector>

namespace {

using SProgress = CCmnBackgroundJob::SProgress;

// Long enough for any machine to reach a step the test waits for; a job that runs
// this long was never stopped, and says so instead of hanging the test.
constexpr int kNeverStoppedMs = 30000;
// CountUntilCancelled releases the semaphore only at this exact step, so a test can acquire it
// once and knows counting is under way.
constexpr int kReachedStep = 100;

// Counts until cancelled, and lets the test know once it has counted a while.
CCmnOutcome CountUntilCancelled(CCmnProgress &progress, QSemaphore &reached)
{
    // The clock bounds the loop: a job that is never cancelled returns an error after
    // kNeverStoppedMs instead of counting forever.
    QElapsedTimer clock;
    clock.start();
    progress.NextPhase(QStringLiteral("Counting"));
    for (int step = 1;; ++step) {
        // Checked before each step, so a cancel that comes before the first step returns Cancelled
        // without any SetProgress.
        if (progress.WasCanceled())
            return CCmnOutcome::Cancelled();
        progress.SetProgress(step);
        if (step == kReachedStep)
            reached.release();
        if (clock.elapsed() > kNeverStoppedMs)
            return CCmnOutcome::FromError(QStringLiteral("never stopped"));
    }
}

// Runs a script of words: "N<text>" begins a phase, "M<n>" sets the maximum,
// "P<n>" the value.
void ReportScript(CCmnProgress &progress, const QString &script)
{
    // Empty words are skipped, so an empty script reports nothing. Any word not starting with N or
    // M is taken as a value: "P4" gives SetProgress(4).
    for (const QString &word : script.split(u' ', Qt::SkipEmptyParts)) {
        const QString rest = word.mid(1);
        if (word.startsWith(u'N'))
            progress.NextPhase(rest);
        else if (word.startsWith(u'M'))
            progress.SetMaximum(rest.toInt());
        else
            progress.SetProgress(rest.toInt());
    }
}

// A progress of the polling thread that writes down what reaches it, in the
// words of ReportScript.
class CProgressRecord : public CCmnProgress
{
public:
    // Writes each call in the same words ReportScript reads, so a test compares what was mirrored
    // as plain text.
    void NextPhase(const QString &text) override { m_Words << QStringLiteral("N") + text; }
    void SetMaximum(int maximum) override { m_Words << QStringLiteral("M%1").arg(maximum); }
    void SetProgress(int value) override { m_Words << QStringLiteral("P%1").arg(value); }
    // A record with this set, passed to MirrorTo, is expected to end the job as Cancelled.
    bool WasCanceled() const override { return m_Canceled; }

    QStringList m_Words;
    bool m_Canceled = false;
};

} // namespace

class TestCmnBackgroundJob : public QObject
{
    Q_OBJECT
private slots:
    void countsWithProgressAndFinishes_data();
    void countsWithProgressAndFinishes();
    void waitReturnsFalseWhileWorkRuns();
    void cancelStopsWork_data();
    void cancelStopsWork();
    void destroyingMidWorkCancelsAndJoins();
    void mirrorsWhatWasReportedSinceLastPoll_data();
    void mirrorsWhatWasReportedSinceLastPoll();
    void snapshotsFollowTheReportsInOrder_data();
    void snapshotsFollowTheReportsInOrder();
};

void TestCmnBackgroundJob::countsWithProgressAndFinishes_data()
{
    // The work returns the row's outcome, and Result must give it back as it was, error text
    // included.
    QTest::addColumn<CCmnOutcome>("result");
    QTest::newRow("success") << CCmnOutcome();
    QTest::newRow("message") << CCmnOutcome::FromError(QStringLiteral("Line 7 of herd.csv is too long."));
}

void TestCmnBackgroundJob::countsWithProgressAndFinishes()
{
    QFETCH(CCmnOutcome, result);

    const int steps = 100000;
    CCmnBackgroundJob job([&](CCmnProgress &progress) {
        progress.NextPhase(QStringLiteral("Counting"));
        progress.SetMaximum(steps);
        for (int step = 1; step <= steps; ++step)
            progress.SetProgress(step);
        return result;
    });
    QVERIFY(job.Wait(-1));
    QVERIFY(job.IsFinished());
    QCOMPARE(job.Result(), result);
    // Progress can still be read after the end: one phase named Counting, with value and maximum
    // both at 100000.
    QCOMPARE(job.Progress(), (SProgress{QStringLiteral("Counting"), 1, steps, steps}));
}

void TestCmnBackgroundJob::waitReturnsFalseWhileWorkRuns()
{
    QSemaphore go;
    CCmnBackgroundJob job([&](CCmnProgress &) {
        go.acquire();
        return CCmnOutcome::FromError(QStringLiteral("done"));
    });
    // The work is blocked on the semaphore, so a zero wait and a 20 ms wait both return false.
    // Before the end, Result is the default outcome.
    QVERIFY(!job.Wait(0));
    QVERIFY(!job.Wait(20));
    QVERIFY(!job.IsFinished());
    QCOMPARE(job.Result(), CCmnOutcome());

    go.release();
    QVERIFY(job.Wait(-1));
    QCOMPARE(job.Result(), CCmnOutcome::FromError(QStringLiteral("done")));
}

void TestCmnBackgroundJob::cancelStopsWork_data()
{
    // Rows cancel before counting is known to have begun, after step 100, or through a mirror
    // whose record says it was cancelled.
    QTest::addColumn<bool>("midWork");
    QTest::addColumn<bool>("throughMirror");

    QTest::newRow("at once") << false << false;
    QTest::newRow("mid-work") << true << false;
    QTest::newRow("mirrored progress cancelled") << true << true;
}

void TestCmnBackgroundJob::cancelStopsWork()
{
    QFETCH(bool, midWork);
    QFETCH(bool, throughMirror);

    QSemaphore reached;
    CCmnBackgroundJob job([&](CCmnProgress &progress) { return CountUntilCancelled(progress, reached); });
    // The test fails here if the work never reaches step 100.
    if (midWork)
        QVERIFY(reached.tryAcquire(1, kNeverStoppedMs));
    if (throughMirror) {
        CProgressRecord record;
        record.m_Canceled = true;
        job.MirrorTo(record);
    } else {
        job.Cancel();
    }
    QVERIFY(job.Wait(-1));
    QCOMPARE(job.Result(), CCmnOutcome::Cancelled());
}

void TestCmnBackgroundJob::destroyingMidWorkCancelsAndJoins()
{
    std::atomic<bool> ended = false;
    QSemaphore reached;
    {
        CCmnBackgroundJob job([&](CCmnProgress &progress) {
            const CCmnOutcome result = CountUntilCancelled(progress, reached);
            ended = true;
            return result;
        });
        // Step 100 was reached, so the closing brace destroys the job while it is still counting.
        // ended being true below shows that the destructor returned only after the work function
        // did.
        QVERIFY(reached.tryAcquire(1, kNeverStoppedMs));
    }
    // The flag and the semaphore go out of scope after the job: a worker still
    // running would touch them after they are gone.
    QVERIFY(ended);
}

void TestCmnBackgroundJob::mirrorsWhatWasReportedSinceLastPoll_data()
{
    QTest::addColumn<QStringList>("stages");
    QTest::addColumn<QStringList>("mirrored");

    // The work reports a stage, the test mirrors once, and so on.
    QTest::newRow("nothing reported") << QStringList{""} << QStringList{"P0"};
    QTest::newRow("one pass") << QStringList{"NRead M10 P4"} << QStringList{"NRead M10 P4"};
    // At a poll with nothing new, only the value is sent again: "P4".
    QTest::newRow("nothing new") << QStringList{"NRead M10 P4", ""} << QStringList{"NRead M10 P4", "P4"};
    // Three phases passed between polls come as three NextPhase calls, all with the latest text.
    // Only the last maximum and value are sent.
    QTest::newRow("phases passed between polls all counted")
        << QStringList{"NRead M10 P10 NCheck M5 P5 NWrite M8 P2"} << QStringList{"NWrite NWrite NWrite M8 P2"};
    QTest::newRow("phase without a new maximum")
        << QStringList{"NRead M10 P10", "NCheck P3"} << QStringList{"NRead M10 P10", "NCheck P3"};
    // A new pass with the same maximum sends no maximum, only the value.
    QTest::newRow("pass again with the same maximum")
        << QStringList{"M10 P9", "M10 P3"} << QStringList{"M10 P9", "P3"};
    QTest::newRow("pass with another maximum") << QStringList{"M10 P9", "M20 P1"} << QStringList{"M10 P9", "M20 P1"};
    QTest::newRow("value without a maximum") << QStringList{"P5"} << QStringList{"P5"};
    // Setting maximum 0 comes with value 0, though the work's last value was 3.
    QTest::newRow("maximum back to none") << QStringList{"M10 P3", "M0"} << QStringList{"M10 P3", "M0 P0"};
}

void TestCmnBackgroundJob::mirrorsWhatWasReportedSinceLastPoll()
{
    QFETCH(QStringList, stages);
    QFETCH(QStringList, mirrored);

    // The work releases reported after each stage and then waits for go, so each MirrorTo sees
    // exactly one stage's reports.
    QSemaphore reported;
    QSemaphore go;
    CCmnBackgroundJob job([&](CCmnProgress &progress) {
        for (const QString &stage : std::as_const(stages)) {
            ReportScript(progress, stage);
            reported.release();
            go.acquire();
        }
        return CCmnOutcome();
    });
    CProgressRecord record;
    QStringList seen;
    for (qsizetype stage = 0; stage < stages.size(); ++stage) {
        QVERIFY(reported.tryAcquire(1, kNeverStoppedMs));
        // Cleared so that seen holds only this poll's words.
        record.m_Words.clear();
        job.MirrorTo(record);
        seen << record.m_Words.join(u' ');
        go.release();
    }
    QVERIFY(job.Wait(-1));
    QCOMPARE(seen, mirrored);
}

void TestCmnBackgroundJob::snapshotsFollowTheReportsInOrder_data()
{
    QTest::addColumn<quint32>("seed");
    // Fixed seeds give the same generated run each time.
    for (quint32 seed = 1; seed <= 6; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestCmnBackgroundJob::snapshotsFollowTheReportsInOrder()
{
    QFETCH(quint32, seed);

    // A generated run of phases and passes, and every state it goes through.
    QRandomGenerator random(seed);
    QStringList words;
    // Starts with the default state, which a snapshot taken before the first report must match.
    std::vector<SProgress> states(1);
    // The upper bound is exclusive: 1 to 5 phases, and 1 to 3 passes below.
    const int phases = random.bounded(1, 6);
    for (int phase = 1; phase <= phases; ++phase) {
        SProgress state = states.back();
        words << QStringLiteral("NPhase%1").arg(phase);
        state.m_Phase = QStringLiteral("Phase%1").arg(phase);
        state.m_Phases = phase;
        states.push_back(state);
        for (int pass = random.bounded(1, 4); pass > 0; --pass) {
            // Each pass takes a new maximum with the value back at 0, as the mirror rows show for
            // a maximum.
            state.m_Maximum = random.bounded(1, 20000);
            state.m_Value = 0;
            words << QStringLiteral("M%1").arg(state.m_Maximum);
            states.push_back(state);
            while (state.m_Value < state.m_Maximum) {
                // Steps of 1 to 3, capped so the last value equals the maximum. For maximum 5,
                // steps 3 and 3 give values 3 and 5.
                state.m_Value = std::min(state.m_Maximum, state.m_Value + random.bounded(1, 4));
                words << QStringLiteral("P%1").arg(state.m_Value);
                states.push_back(state);
            }
        }
    }
    const QString script = words.join(u' ');

    CCmnBackgroundJob job([&script](CCmnProgress &progress) {
        ReportScript(progress, script);
        return CCmnOutcome();
    });
    // Each snapshot is a whole state the work went through, never before the one
    // taken earlier.
    size_t at = 0;
    qsizetype snapshots = 0;
    // finished is read before the snapshot, so one more snapshot is taken after the work is seen
    // as ended.
    for (bool finished = false; !finished;) {
        finished = job.IsFinished();
        const SProgress snapshot = job.Progress();
        ++snapshots;
        // at only moves forward and stays on a match, so a snapshot may repeat the last state but
        // never go back. A snapshot mixing fields of two states matches none.
        while (at < states.size() && !(states[at] == snapshot))
            ++at;
        QVERIFY2(at < states.size(), qPrintable(QStringLiteral("snapshot %1: %2 of %3 at %4 of %5")
                                                    .arg(snapshots)
                                                    .arg(snapshot.m_Phase)
                                                    .arg(snapshot.m_Phases)
                                                    .arg(snapshot.m_Value)
                                                    .arg(snapshot.m_Maximum)));
    }
    // Once finished, the job must hold the last state of the run.
    QCOMPARE(job.Progress(), states.back());
}

QTEST_GUILESS_MAIN(TestCmnBackgroundJob)
#include "tst_cmnbackgroundjob.moc"
