#include "biostepcounter.h"
#include "biosteprelay.h"

#include <QTest>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// Work on a thread of its own tells its progress through the relay: every report
// reaches the step on the waiting thread, in order and before the work goes on,
// the step keeps answering while the work is held back, and a stop reaches the
// work at the report that asked for it.
class TestBioStepRelay : public QObject
{
    Q_OBJECT
private slots:
    void everyReportReachesTheStepBeforeTheWorkGoesOn();
    void repeatsWhileTheWorkIsHeldBack();
    void stopReachesTheWorkAtTheReportThatAskedIt_data();
    void stopReachesTheWorkAtTheReportThatAskedIt();
    void reportsBeforeTheRelayDoNotWait();
};

namespace {

using SReport = std::pair<qsizetype, qsizetype>;

// What the step was told, on which thread; a repeat of the last report is
// counted apart, as it says nothing new.
struct CToldSteps
{
    void Tell(qsizetype done, qsizetype total)
    {
        const SReport report{done, total};
        m_OnCaller = m_OnCaller && std::this_thread::get_id() == m_Caller;
        if (!m_Reports.isEmpty() && m_Reports.last() == report) {
            ++m_Repeats;
        } else {
            m_Reports.append(report);
            ++m_Distinct;
        }
        ++m_Tellings;
    }

    const std::thread::id m_Caller = std::this_thread::get_id();
    bool m_OnCaller = true;
    QList<SReport> m_Reports;
    int m_Repeats = 0;
    // Also read by the work as it runs.
    std::atomic<int> m_Distinct = 0;
    std::atomic<int> m_Tellings = 0;
};

} // namespace

void TestBioStepRelay::everyReportReachesTheStepBeforeTheWorkGoesOn()
{
    // Two passes, the second counting from 0 again, as the coefficients' do.
    QList<SReport> reports;
    for (qsizetype done = 0; done <= 300; done += 3)
        reports.append({done, 300});
    for (qsizetype done = 0; done <= 40; ++done)
        reports.append({done, 40});

    CToldSteps told;
    std::thread::id worker;
    // Reports whose work went on before the step had been told them.
    int ranAhead = 0;
    const bool result = CBioStepRelay::RunRelayed(
        [&](const TBioInbreedingStep &step) {
            worker = std::this_thread::get_id();
            int made = 0;
            for (const SReport &report : std::as_const(reports)) {
                (void)step(report.first, report.second);
                ranAhead += told.m_Distinct.load() < ++made ? 1 : 0;
            }
            return false;
        },
        [&told](qsizetype done, qsizetype total) {
            told.Tell(done, total);
            return false;
        });
    QCOMPARE(result, false);
    QVERIFY(worker != told.m_Caller);
    QVERIFY(told.m_OnCaller);
    QCOMPARE(told.m_Reports, reports);
    QCOMPARE(ranAhead, 0);
}

void TestBioStepRelay::repeatsWhileTheWorkIsHeldBack()
{
    constexpr int kRepeats = 3;
    CToldSteps told;
    std::mutex mutex;
    std::condition_variable repeated;
    bool toldBeforeTheFirstReport = false;
    bool released = false;
    QVERIFY(CBioStepRelay::RunRelayed(
        [&](const TBioInbreedingStep &step) {
            // Silent a while before the first report: nothing is there to repeat.
            std::this_thread::sleep_for(3 * kBioStepSilenceLimit);
            toldBeforeTheFirstReport = told.m_Tellings.load() > 0;
            (void)step(7, 10);
            std::unique_lock<std::mutex> lock(mutex);
            // Held until the step has been told again enough; a relay that
            // stops answering gives itself away by the time this gives up.
            released = repeated.wait_for(lock, std::chrono::seconds(60),
                                         [&] { return told.m_Tellings.load() > kRepeats; });
            lock.unlock();
            return !step(10, 10);
        },
        [&](qsizetype done, qsizetype total) {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                told.Tell(done, total);
            }
            repeated.notify_all();
            return false;
        }));
    QVERIFY(!toldBeforeTheFirstReport);
    QVERIFY(released);
    QVERIFY(told.m_OnCaller);
    QCOMPARE(told.m_Reports, (QList<SReport>{{7, 10}, {10, 10}}));
    QVERIFY(told.m_Repeats >= kRepeats);
}

void TestBioStepRelay::stopReachesTheWorkAtTheReportThatAskedIt_data()
{
    QTest::addColumn<int>("stopAt");
    QTest::newRow("at the start") << 0;
    QTest::newRow("midway") << 25;
    QTest::newRow("at the end") << 50;
}

void TestBioStepRelay::stopReachesTheWorkAtTheReportThatAskedIt()
{
    QFETCH(int, stopAt);
    CToldSteps told;
    int stoppedAt = -1;
    const bool result = CBioStepRelay::RunRelayed(
        [&](const TBioInbreedingStep &step) {
            for (int done = 0; done <= 50; ++done) {
                if (step(done, 50)) {
                    stoppedAt = done;
                    return false;
                }
            }
            return true;
        },
        [&told, stopAt](qsizetype done, qsizetype total) {
            told.Tell(done, total);
            return done >= stopAt;
        });
    QCOMPARE(result, false);
    QCOMPARE(stoppedAt, stopAt);
    // Nothing new told after the stop; a repeat only keeps the progress answering.
    QCOMPARE(told.m_Reports.size(), stopAt + 1);
    QCOMPARE(told.m_Reports.last(), SReport(stopAt, 50));
}

// Work that runs before anyone waits for it (as the families' planning does while
// the caller computes) is not held back; once relayed, the step hears its latest
// report only.
void TestBioStepRelay::reportsBeforeTheRelayDoNotWait()
{
    CBioStepRelay relay;
    const TBioInbreedingStep report = relay.Reporter();
    for (qsizetype done = 0; done <= 5; ++done)
        QVERIFY(!report(done, 5));
    relay.Finish();
    CToldSteps told;
    CBioStepRepeater step([&told](qsizetype done, qsizetype total) {
        told.Tell(done, total);
        return false;
    });
    QVERIFY(!relay.Relay(step));
    QCOMPARE(told.m_Reports, QList<SReport>{SReport(5, 5)});
}

QTEST_GUILESS_MAIN(TestBioStepRelay)
#include "tst_biosteprelay.moc"
