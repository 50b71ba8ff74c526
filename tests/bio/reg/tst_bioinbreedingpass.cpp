#include "bioinbreedingcalculator.h"
#include "bioinbreedingpass.h"
#include "bioregtesting.h"
#include "pedigreetesting.h"
#include "testeventgaprecorder.h"
#include "testherd.h"
#include "testpedigreefiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include <sched.h>

namespace {

// Makes `count` animals their own ancestors: each takes one of its offspring or
// grandoffspring as a parent, and one is its own sire.
void AddLoops(QRandomGenerator &random, CBioPedigree &pedigree, int count)
{
    const int highest = pedigree.Highest();
    for (int made = 0; made < count;) {
        const int id = 1 + int(random.bounded(highest));
        for (int below = id + 1; below <= highest; ++below) {
            const CBioParents parents = pedigree.ParentsOf(below);
            if (parents.sire == id || parents.dam == id) {
                const CBioParents own = pedigree.ParentsOf(id);
                pedigree.SetParents(id, own.sire, below);
                ++made;
                break;
            }
        }
    }
    if (count > 0) {
        const int self = 1 + int(random.bounded(highest));
        pedigree.SetParents(self, self, pedigree.ParentsOf(self).dam);
    }
}

// The herd's generations run deeper than the middle limit and fewer than the largest.
constexpr int kHerdAnimals = 400;
constexpr int kHerdGenerations = 20;

// Sets made here rather than read: generations bred within themselves, with or
// without matings across generations.
const QString kGenerationsSet = QStringLiteral("generations");
const QString kAcrossGenerationsSet = QStringLiteral("generations, across");
// Generations with the parents a family's ancestor list must take apart: an
// unknown parent, a founder or a later animal mated with itself.
const QString kOddParentsSet = QStringLiteral("generations, odd parents");

// Clears a parent of some animals and makes others the offspring of one parent
// mated with itself, every parent staying one generation above its offspring;
// among the founders' offspring (ids up to `firstBorn`), every third.
void AddOddParents(QRandomGenerator &random, CBioPedigree &pedigree, int firstBorn)
{
    for (int id = 1; id <= pedigree.Highest(); ++id) {
        const CBioParents parents = pedigree.ParentsOf(id);
        if (parents.sire == 0)
            continue;
        switch (id <= firstBorn && id % 3 == 0 ? 2 : random.bounded(10)) {
        case 0:
            pedigree.SetParents(id, parents.sire, 0);
            break;
        case 1:
            pedigree.SetParents(id, 0, parents.dam);
            break;
        case 2:
            pedigree.SetParents(id, parents.sire, parents.sire);
            break;
        default:
            break;
        }
    }
}

CBioPedigree MakePedigree(const QString &set, int seed, bool shuffled, int loops, QString &error)
{
    if (set == QLatin1String("herd"))
        return PedigreeOf(MakeTestHerd(kHerdAnimals, kHerdGenerations, quint32(seed)));
    if (set == kGenerationsSet || set == kAcrossGenerationsSet || set == kOddParentsSet) {
        QRandomGenerator random(seed);
        constexpr int kSize = 16;
        CBioPedigree pedigree = GenerationsPedigree(random, 30, kSize, set == kAcrossGenerationsSet ? 12 : 0);
        if (set == kOddParentsSet)
            AddOddParents(random, pedigree, 2 * kSize);
        return pedigree;
    }
    if (!set.isEmpty()) {
        const CTestPedigreeFile file = ReadTestPedigree(TestPedigreeDir() + QLatin1Char('/') + set + ".csv");
        error = file.error;
        return PedigreeOf(file);
    }
    QRandomGenerator random(seed);
    CBioPedigree pedigree = CloselyBredPedigree(random, 300, true);
    if (shuffled) {
        QVector<int> newId;
        pedigree = ShuffledPedigree(random, pedigree, newId);
    }
    AddLoops(random, pedigree, loops);
    // A link to an animal beyond the table, as only damaged data holds.
    const int damaged = 1 + int(random.bounded(pedigree.Highest()));
    pedigree.SetParents(damaged, pedigree.ParentsOf(damaged).sire, pedigree.Highest() + 3);
    return pedigree;
}

// The first animal whose coefficient from `compared` is not, bit for bit, the one
// from `expected`, or an empty text; `inbred` counts the animals `expected` finds
// inbred.
QString FirstDifference(const CBioPedigree &pedigree, CBioInbreedingPass &expected, CBioInbreedingPass &compared,
                        int *inbred = nullptr)
{
    for (int id = 1; id <= pedigree.Highest(); ++id) {
        const CBioParents parents = pedigree.ParentsOf(id);
        double wanted = -1.0;
        double coefficient = -1.0;
        if (!expected.OffspringInbreeding(parents.sire, parents.dam, id, wanted)
            || !compared.OffspringInbreeding(parents.sire, parents.dam, id, coefficient))
            return QString("animal %1: no coefficient").arg(id);
        if (std::memcmp(&coefficient, &wanted, sizeof(double)) != 0)
            return QString("animal %1: %2, expected %3").arg(id).arg(coefficient, 0, 'g', 17).arg(wanted, 0, 'g', 17);
        if (inbred)
            *inbred += wanted > 0.0;
    }
    return QString();
}

// Holds back the threads that start after it, as a loaded machine holds a
// thread back: pinned to one core at the lowest priority beside a thread that
// keeps that core busy, they get no time. It holds the threads it finds until
// the constructing thread has shown, kRepeatsPerHold times over, that it keeps
// answering while it waits for them, then rests and lets them run: a hold ends on
// that condition, not after a while, so that the work cannot outrun it in a fast
// build nor a slow build end it before the answers. The constructing thread keeps
// the other cores.
class CHeldBackThreads
{
public:
    static constexpr int kRepeatsPerHold = 4;
    // Silence of the constructing thread's step that gives a hold up: only a
    // thread that stops answering, however slow the build, keeps it that long.
    // The held threads then run again, so that the work ends, and the hold
    // counts as unanswered.
    static constexpr qint64 kGiveUpMs = 30000;

    CHeldBackThreads()
    {
        cpu_set_t all;
        if (sched_getaffinity(0, sizeof(all), &all) != 0 || CPU_COUNT(&all) < 2)
            return;
        m_Before = all;
        int busy = -1;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            busy = CPU_ISSET(cpu, &all) ? cpu : busy;
        CPU_ZERO(&m_BusyCore);
        CPU_SET(busy, &m_BusyCore);
        cpu_set_t others = all;
        CPU_CLR(busy, &others);
        if (sched_setaffinity(0, sizeof(others), &others) != 0)
            return;
        m_Known = Threads();
        m_Busy = std::thread([this] { Run(); });
        while (!m_Ready.load())
            std::this_thread::yield();
    }
    ~CHeldBackThreads()
    {
        m_Quit.store(true);
        if (m_Busy.joinable())
            m_Busy.join();
        if (m_Ready.load())
            (void)sched_setaffinity(0, sizeof(m_Before), &m_Before);
    }
    Q_DISABLE_COPY_MOVE(CHeldBackThreads)

    bool Ready() const { return m_Ready.load(); }
    // On the constructing thread, each time it tells its step; `repeated` where
    // it tells it again what it told before: it waits, and answers meanwhile.
    void Told(bool repeated)
    {
        ++m_Tellings;
        if (repeated)
            ++m_Repeats;
    }
    // The holds that the constructing thread answered, and those it did not.
    int HoldsAnswered() const { return m_Answered.load(); }
    int HoldsGivenUp() const { return m_GivenUp.load(); }

private:
    static QSet<QString> Threads()
    {
        const QStringList threads =
            QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return QSet<QString>(threads.begin(), threads.end());
    }

    void Run()
    {
        (void)sched_setaffinity(0, sizeof(m_BusyCore), &m_BusyCore);
        m_Known.unite(Threads());
        m_Ready.store(true);
        while (!m_Quit.load()) {
            if (!HoldNewThreads()) {
                // Rests, so that the threads held before run.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            const int repeatsBefore = m_Repeats.load();
            int tellings = m_Tellings.load();
            QElapsedTimer silence;
            silence.start();
            bool answered = false;
            // Busy meanwhile, and holding the threads that start meanwhile too.
            while (!m_Quit.load() && !answered && silence.elapsed() < kGiveUpMs) {
                (void)HoldNewThreads();
                answered = m_Repeats.load() - repeatsBefore >= kRepeatsPerHold;
                if (m_Tellings.load() != tellings) {
                    tellings = m_Tellings.load();
                    silence.restart();
                }
            }
            ++(answered ? m_Answered : m_GivenUp);
        }
    }
    // True when it found threads started since it last looked, and holds them back now.
    bool HoldNewThreads()
    {
        bool found = false;
        for (const QString &thread : Threads()) {
            if (m_Known.contains(thread))
                continue;
            m_Known.insert(thread);
            const pid_t id = pid_t(thread.toInt());
            const sched_param lowest {};
            found = (sched_setaffinity(id, sizeof(m_BusyCore), &m_BusyCore) == 0
                     && sched_setscheduler(id, SCHED_IDLE, &lowest) == 0)
                    || found;
        }
        return found;
    }

    cpu_set_t m_Before {};
    cpu_set_t m_BusyCore {};
    // The busy thread's alone once it runs.
    QSet<QString> m_Known;
    std::thread m_Busy;
    std::atomic<bool> m_Ready {false};
    std::atomic<bool> m_Quit {false};
    std::atomic<int> m_Tellings {0};
    std::atomic<int> m_Repeats {0};
    std::atomic<int> m_Answered {0};
    std::atomic<int> m_GivenUp {0};
};

} // namespace

class TestBioInbreedingPass : public QObject
{
    Q_OBJECT
private slots:
    void agreesWithThePerAnimalMethod_data();
    void agreesWithThePerAnimalMethod();
    void sameValuesOnOneCoreAsOnMany_data();
    void sameValuesOnOneCoreAsOnMany();
    void sameValuesWhereListsRunOut_data();
    void sameValuesWhereListsRunOut();
    void sameValuesFromReusedListBlocks_data();
    void sameValuesFromReusedListBlocks();
    void registerPassSeesChangesMadeWhileItRuns_data();
    void registerPassSeesChangesMadeWhileItRuns();
    void stepsAnswerWhileThreadsAreHeldBack();
};

void TestBioInbreedingPass::agreesWithThePerAnimalMethod_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("seed");
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<int>("loops");
    QTest::addColumn<int>("limit");
    // Every stride-th animal is compared: the slow side is the per-animal one.
    QTest::addColumn<int>("stride");

    for (const int limit : {2, 3, 5, 8, 12, 24}) {
        if (limit == 2 || limit == 8 || limit == 24)
            QTest::addRow("herd of %d generations, limit %d", kHerdGenerations, limit)
                << QStringLiteral("herd") << 40 + limit << false << 0 << limit << 1;
        QTest::addRow("generations, limit %d", limit) << kGenerationsSet << 40 + limit << false << 0 << limit << 1;
        QTest::addRow("generations, across, limit %d", limit)
            << kAcrossGenerationsSet << 50 + limit << false << 0 << limit << 1;
        // The shared pedigrees, when they are there, add real herds of thousands.
        if (TestPedigreeDir().isEmpty())
            continue;
        for (const char *set : {"genea140", "pedCows", "ExamplePed"}) {
            const int stride = QByteArray(set) != "genea140" ? 1 : limit > 2 ? 29 : 3;
            QTest::addRow("%s, limit %d", set, limit) << QString(set) << 0 << false << 0 << limit << stride;
        }
    }
    for (const int limit : {1, 2, 3, 8, 24}) {
        QTest::addRow("%s, limit %d", qPrintable(kOddParentsSet), limit)
            << kOddParentsSet << 70 + limit << false << 0 << limit << 1;
    }
    for (const int limit : {1, 3, 8, 24, -1}) {
        QTest::addRow("litters, limit %d", limit) << QString() << 10 + limit << false << 0 << limit << 1;
        QTest::addRow("litters, shuffled ids, limit %d", limit) << QString() << 20 + limit << true << 0 << limit << 1;
        QTest::addRow("litters with loops, shuffled ids, limit %d", limit)
            << QString() << 30 + limit << true << 4 << limit << 1;
    }
}

void TestBioInbreedingPass::agreesWithThePerAnimalMethod()
{
    QFETCH(QString, set);
    QFETCH(int, seed);
    QFETCH(bool, shuffled);
    QFETCH(int, loops);
    QFETCH(int, limit);
    QFETCH(int, stride);
    QString error;
    const CBioPedigree pedigree = MakePedigree(set, seed, shuffled, loops, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    CBioInbreedingCalculator perAnimal(pedigree);
    CBioInbreedingCalculator shared(pedigree);
    CBioInbreedingPass pass(pedigree, shared, limit);
    int failures = 0;
    for (int id = 1; id <= pedigree.Highest(); id += stride) {
        const CBioParents parents = pedigree.Entries().at(id);
        double expected = -1.0;
        const bool expectedOk = perAnimal.OffspringInbreeding(parents.sire, parents.dam, limit, expected);
        failures += !expectedOk;
        // Asked for the animal, and for the next one's offspring in its name,
        // which only a full sibling may answer for.
        const int next = id % pedigree.Highest() + 1;
        for (const int named : {id, next}) {
            double coefficient = -1.0;
            QCOMPARE(pass.OffspringInbreeding(parents.sire, parents.dam, named, coefficient), expectedOk);
            QVERIFY2(std::abs(coefficient - expected) <= 1e-12,
                     qPrintable(QString("animal %1 as %2: %3, one by one %4")
                                    .arg(id).arg(named).arg(coefficient, 0, 'g', 17).arg(expected, 0, 'g', 17)));
        }
        // The generated herd is held to the tabular method as well, which shares no
        // code with either.
        if (set == QLatin1String("herd")) {
            const double tabular = TabularCoefficient(pedigree, parents.sire, parents.dam, limit);
            QVERIFY2(std::abs(expected - tabular) <= 1e-12,
                     qPrintable(QString("animal %1: %2, tabular %3")
                                    .arg(id).arg(expected, 0, 'g', 17).arg(tabular, 0, 'g', 17)));
        }
        QVector<int> expectedLoop;
        QVector<int> loop;
        QVERIFY(perAnimal.FindLoop(parents.sire, parents.dam, limit, expectedLoop));
        QVERIFY(pass.FindLoop(parents.sire, parents.dam, loop));
        QCOMPARE(loop, expectedLoop);
    }
    // The self-parent fails at every limit.
    QCOMPARE(failures > 0, loops > 0);
}

void TestBioInbreedingPass::sameValuesOnOneCoreAsOnMany_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("limit");
    for (const int limit : {2, 3, 4, 6, 8, 10, 12, 16, 20, 24}) {
        QTest::addRow("%s, limit %d", qPrintable(kAcrossGenerationsSet), limit) << kAcrossGenerationsSet << limit;
        // Deep lines where each family waits for its parents' families on
        // another thread, and litters with parents mated with themselves.
        // Ancestor lists handed from family to family across the threads, and
        // families that walk where a parent keeps none.
        if (limit == 3 || limit == 8 || limit == 24) {
            QTest::addRow("%s, limit %d", qPrintable(kGenerationsSet), limit) << kGenerationsSet << limit;
            QTest::addRow("%s, limit %d", qPrintable(kOddParentsSet), limit) << kOddParentsSet << limit;
        }
        if (limit == 2 || limit == 8) {
            QTest::addRow("herd, limit %d", limit) << QStringLiteral("herd") << limit;
            QTest::addRow("litters, limit %d", limit) << QString() << limit;
        }
        if ((limit == 3 || limit == 8 || limit == 16) && !TestPedigreeDir().isEmpty())
            QTest::addRow("genea140, limit %d", limit) << QStringLiteral("genea140") << limit;
    }
}

void TestBioInbreedingPass::sameValuesOnOneCoreAsOnMany()
{
    QFETCH(QString, set);
    QFETCH(int, limit);
    QString error;
    const CBioPedigree pedigree = MakePedigree(set, 60 + limit, false, 0, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    CBioInbreedingCalculator oneCoreCalculator(pedigree);
    CBioInbreedingCalculator manyCoresCalculator(pedigree);
    CBioInbreedingPass oneCore(pedigree, oneCoreCalculator, limit, 1);
    CBioInbreedingPass manyCores(pedigree, manyCoresCalculator, limit, 4);
    // The very same bits: each family is computed the same way on any core.
    int inbred = 0;
    const QString difference = FirstDifference(pedigree, oneCore, manyCores, &inbred);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    if (set == kAcrossGenerationsSet)
        QVERIFY2(inbred > pedigree.Highest() / 10, "too few inbred animals to tell anything");
}

void TestBioInbreedingPass::sameValuesWhereListsRunOut_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("limit");
    // Ancestors a family's list may hold per animal: none, so that every family
    // walks its cut, or too few for all, so that families of one depth take
    // both ways; on one thread and on four, where which way depends on timing.
    QTest::addColumn<int>("listEntries");
    QTest::addColumn<int>("threads");
    for (const QString &set : {kGenerationsSet, kOddParentsSet}) {
        for (const int limit : {3, 8, 24}) {
            for (const int listEntries : {0, 2}) {
                for (const int threads : {1, 4}) {
                    QTest::addRow("%s, limit %d, %d entries, %d threads", qPrintable(set), limit, listEntries,
                                  threads)
                        << set << limit << listEntries << threads;
                }
            }
        }
    }
}

void TestBioInbreedingPass::sameValuesWhereListsRunOut()
{
    QFETCH(QString, set);
    QFETCH(int, limit);
    QFETCH(int, listEntries);
    QFETCH(int, threads);
    QString error;
    const CBioPedigree pedigree = MakePedigree(set, 80 + limit, false, 0, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    CBioInbreedingCalculator listedCalculator(pedigree);
    CBioInbreedingCalculator walkedCalculator(pedigree);
    CBioInbreedingPass listed(pedigree, listedCalculator, limit, 1);
    CBioInbreedingPass walked(pedigree, walkedCalculator, limit, threads, size_t(listEntries));
    // A family sums the same terms in the same order whichever way it found its
    // common ancestors.
    const QString difference = FirstDifference(pedigree, listed, walked);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestBioInbreedingPass::sameValuesFromReusedListBlocks_data()
{
    QTest::addColumn<int>("threads");
    QTest::addRow("one thread") << 1;
    QTest::addRow("four threads") << 4;
}

void TestBioInbreedingPass::sameValuesFromReusedListBlocks()
{
    // A deep register of wide generations: each pass cuts thousands of lists
    // from a few blocks, each block again and again as the families of the
    // generations below let go of their parents' lists. Pass after pass at
    // several limits, the same bits as passes that keep no lists at all.
    QFETCH(int, threads);
    QRandomGenerator random(203);
    const CBioPedigree pedigree = GenerationsPedigree(random, 24, 64);
    for (const int limit : {8, 3, 12, 8}) {
        CBioInbreedingCalculator listedCalculator(pedigree);
        CBioInbreedingCalculator walkedCalculator(pedigree);
        CBioInbreedingPass listed(pedigree, listedCalculator, limit, threads);
        CBioInbreedingPass walked(pedigree, walkedCalculator, limit, 1, 0);
        int inbred = 0;
        const QString difference = FirstDifference(pedigree, walked, listed, &inbred);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("limit %1, %2").arg(limit).arg(difference)));
        QVERIFY2(inbred > pedigree.Highest() / 10,
                 qPrintable(QStringLiteral("limit %1: %2 inbred").arg(limit).arg(inbred)));
    }
}

void TestBioInbreedingPass::registerPassSeesChangesMadeWhileItRuns_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("after");
    QTest::newRow("parent cleared") << "parent" << "0.0000";
    QTest::newRow("common grandsire deleted") << "delete" << "0.0000";
    QTest::newRow("limit lowered") << "limit" << "0.0000";
    QTest::newRow("loop made") << "loop" << "ERROR";
}

void TestBioInbreedingPass::registerPassSeesChangesMadeWhileItRuns()
{
    QFETCH(QString, change);
    QFETCH(QString, after);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    // Half siblings by the grandsire: their offspring is inbred 0.125.
    const int grandsire = AddAnimal(reg, "Grandsire", 1);
    const int son = AddAnimal(reg, "Son", 1, grandsire);
    const int daughter = AddAnimal(reg, "Daughter", 2, grandsire);
    const int foal = AddAnimal(reg, "Foal", 2, son, daughter);
    const auto coefficientText = [&]() {
        QString value;
        QString display;
        (void)reg.GetSpecialFieldValueText(foal, -109, CCmnExportCellFormat(), value, display);
        return value;
    };
    const CCmnReg::CRecordPass pass(reg);
    QCOMPARE(coefficientText(), QString("0.1250"));
    if (change == "parent") {
        ReplaceWith(reg, son, [](CBioRegRecord &record) { record.m_Sire = 0; });
    } else if (change == "delete") {
        QVERIFY(reg.DeleteRecord(grandsire, true));
    } else if (change == "limit") {
        CBioInbreedingSettings settings = reg.GetInbreedingSettings();
        settings.m_Generations = 1;
        reg.SetInbreedingSettings(settings);
    } else {
        ReplaceWith(reg, grandsire, [&](CBioRegRecord &record) { record.m_Dam = daughter; });
    }
    QCOMPARE(coefficientText(), after);
}

void TestBioInbreedingPass::stepsAnswerWhileThreadsAreHeldBack()
{
    // Thousands of families beyond the limit, planned on a thread of their own
    // while the whole-ancestry coefficients are computed.
    const CBioPedigree pedigree = PedigreeOf(MakeTestHerd(30000, 30, 7));
    constexpr int kLimit = 6;
    CHeldBackThreads heldBack;
    if (!heldBack.Ready())
        QSKIP("Threads cannot be held back on one core here.");
    CBioInbreedingCalculator calculator(pedigree);
    // More threads than cores, as on a loaded machine.
    CBioInbreedingPass pass(pedigree, calculator, kLimit, 2 * QThread::idealThreadCount());
    // A thread that waits for others tells its step again what it told before;
    // each telling lets the events through.
    qsizetype lastDone = -1;
    qsizetype lastTotal = -1;
    QVERIFY(pass.ComputeAnimalsCoefficients([&](qsizetype done, qsizetype total) {
        heldBack.Told(done == lastDone && total == lastTotal);
        lastDone = done;
        lastTotal = total;
        QCoreApplication::processEvents();
        return false;
    }));
    // Both the planning's thread and the families' threads were held back, and
    // the step kept answering through each hold.
    QVERIFY2(heldBack.HoldsGivenUp() == 0 && heldBack.HoldsAnswered() >= 2,
             qPrintable(QStringLiteral("%1 holds answered, %2 not")
                            .arg(heldBack.HoldsAnswered())
                            .arg(heldBack.HoldsGivenUp())));
    // The very same bits as on one thread.
    CBioInbreedingCalculator oneCoreCalculator(pedigree);
    CBioInbreedingPass oneCore(pedigree, oneCoreCalculator, kLimit, 1);
    const QString difference = FirstDifference(pedigree, oneCore, pass);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_GUILESS_MAIN(TestBioInbreedingPass)
#include "tst_bioinbreedingpass.moc"
