#include "cmnsanitizerbuild.h"
#include "mainwindowdocumentfixture.h"
#include "mainwindowworksize.h"
#include "testdialogrunnerscope.h"
#include "testeventgaprecorder.h"
#include "testherd.h"
#include "testmessageboxscope.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QTimer>
#include <QWizard>

#include <functional>
#include <optional>

// Sizes at which a debug build works for seconds, so that a step that holds the
// events stands out against the whole; a sanitizer's build takes some ten times
// as long over the same animals.
// The herd a close frees is sized by the time freeing takes, which a
// sanitizer stretches far less than making, saving and opening the herd: its
// build closes a smaller one.
#if defined(ORV_ADDRESS_SANITIZER) || defined(ORV_THREAD_SANITIZER)
constexpr int kImportAnimals = 60000;
constexpr int kMostToFree = 150000;
#else
constexpr int kImportAnimals = 300000;
constexpr int kMostToFree = 1000000;
#endif

// Long work as the user meets it in the main window, from the last answer to its
// questions: a large import whole until the window shows it, and the close of a
// large document. The events are let through all along, and the progress says
// what the work does.
class TestMainWindowEventGaps : public QObject, private CMainWindowDocumentFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { InitFolder(); }
    void cleanup() { CleanupFolder(); }

    void importAnswersUntilTheWindowShowsIt();
    void closeAnswers();
};

namespace {

// No step of the work may hold the events longer than this share of the work
// it belongs to: a slice of a tenth of the whole is long enough for every build
// to reach its next look at the events, however the machine's load stretches both.
constexpr qint64 kWorkPerGap = 10;
// The end of an import, from the filing of the animals until the window has
// painted them, is short beside the whole: a third of it.
constexpr qint64 kEndPerGap = 3;
// Closing a document frees a register that takes about this long to free at
// once (a million animals at most, for the suite's memory); the events may
// wait half of what it took, measured beside the close at the same load.
constexpr qint64 kFreeMs = 600;
constexpr int kFewestToFree = 20000;
constexpr qint64 kFreedPerGap = 2;

// The ticks of a gap recorder after the work returned: what the work left to
// the events (a layout, a chart) has run when they have come, and counts in
// the gaps.
constexpr int kTicksAfterWork = 20;
constexpr qint64 kTicksAfterWorkWithinMs = 60000;

// Lets the events through until the recorder has ticked so many times more.
void LetEventsThrough(const CTestEventGapRecorder &gaps)
{
    const int until = gaps.Ticks() + kTicksAfterWork;
    QElapsedTimer clock;
    clock.start();
    while (gaps.Ticks() < until && clock.elapsed() < kTicksAfterWorkWithinMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// What the user met while the work ran, in milliseconds from the last answer.
struct CWorkWatch
{
    qint64 m_WorkFrom = -1;
    qint64 m_EndedAt = -1;
    qint64 m_LongestGapMs = -1;
    // The progress's labels in the order they stood, each change once.
    QStringList m_Labels;
    // When the label watched for first stood, the longest gap until then and
    // from then on.
    qint64 m_LabelAt = -1;
    qint64 m_LongestGapBeforeLabelMs = -1;
    qint64 m_LongestGapFromLabelMs = -1;
    // The largest maximum the bar had under each label.
    QHash<QString, int> m_Maxima;
    QStringList m_Messages;

    qint64 WorkMs() const { return m_EndedAt - m_WorkFrom; }
    qint64 FromLabelMs() const { return m_EndedAt - m_LabelAt; }
    QString Describe() const
    {
        return QStringLiteral("work from %1 ms, watched label at %2 ms (longest gap before it %3 ms, from it %4 ms), "
                              "ended at %5 ms, longest gap %6 ms; labels: %7")
            .arg(m_WorkFrom)
            .arg(m_LabelAt)
            .arg(m_LongestGapBeforeLabelMs)
            .arg(m_LongestGapFromLabelMs)
            .arg(m_EndedAt)
            .arg(m_LongestGapMs)
            .arg(m_Labels.join(QStringLiteral(" | ")));
    }
};

// Runs the work, finishing its wizards with their own choices, accepting its
// dialogs and declining to view a written file. A timer reads the progress's
// label as often as the work lets it, shown or not.
CWorkWatch WatchWork(const std::function<void()> &start, const QString &watchedLabel = QString())
{
    CWorkWatch watch;
    QElapsedTimer clock;
    clock.start();
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::No);
    // Timed from the last answer: the scripted questions hold the events as a
    // user's never do.
    std::optional<CTestEventGapRecorder> gaps;
    std::optional<CTestEventGapRecorder> gapsFromLabel;
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        const int result = qobject_cast<QWizard *>(&dialog) ? OrvFinishWizard(dialog) : OrvAcceptDialog(dialog);
        watch.m_WorkFrom = clock.elapsed();
        gaps.emplace();
        return result;
    });
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            const auto *progress = qobject_cast<QProgressDialog *>(widget);
            if (!progress || !gaps)
                continue;
            const QString label = progress->labelText();
            if (!label.isEmpty() && watch.m_Labels.value(watch.m_Labels.size() - 1) != label)
                watch.m_Labels.append(label);
            if (label == watchedLabel && watch.m_LabelAt < 0) {
                watch.m_LabelAt = clock.elapsed();
                watch.m_LongestGapBeforeLabelMs = gaps->LargestGapMs();
                gapsFromLabel.emplace();
            }
            watch.m_Maxima[label] = std::max(watch.m_Maxima.value(label), progress->maximum());
        }
    });
    look.start();
    start();
    if (gaps)
        LetEventsThrough(*gaps);
    watch.m_EndedAt = clock.elapsed();
    if (gaps)
        watch.m_LongestGapMs = gaps->LargestGapMs();
    if (gapsFromLabel)
        watch.m_LongestGapFromLabelMs = gapsFromLabel->LargestGapMs();
    watch.m_Messages = boxes.Texts();
    return watch;
}

} // namespace

void TestMainWindowEventGaps::initTestCase()
{
    InitFramework();
}

// From Finish to the window showing the animals: the rows read, the parents
// linked, the animals filed and checked, the document installed and painted.
// The progress names each step, never a number of a phase, and counts the
// animals it checks; the end, from the filing of the animals on, holds the
// events no longer than a part of it.
void TestMainWindowEventGaps::importAnswersUntilTheWindowShowsIt()
{
    const CTestPedigreeFile herd = MakeTestHerd(kImportAnimals, 17, 86);
    const QString path = PathOf(QStringLiteral("herd.csv"));
    QVERIFY(WriteTestPedigree(path, herd));
    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const CWorkWatch watch = WatchWork(
        [&] { QVERIFY(window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking)); },
        QStringLiteral("Filing the animals"));
    qInfo("%s", qPrintable(watch.Describe()));
    QCOMPARE(window.Document()->GetRegister()->GetRecordCount(), kImportAnimals);
    QVERIFY2(watch.m_WorkFrom >= 0, qPrintable(watch.Describe()));
    QVERIFY2(watch.m_LongestGapMs * kWorkPerGap < watch.WorkMs(), qPrintable(watch.Describe()));
    for (const QString &step : {QStringLiteral("Reading rows"), QStringLiteral("Linking parents")})
        QVERIFY2(watch.m_Labels.contains(step), qPrintable(watch.Describe()));
    for (const QString &label : watch.m_Labels)
        QVERIFY2(!label.startsWith(QStringLiteral("Phase")), qPrintable(watch.Describe()));
    QVERIFY2(watch.m_LabelAt >= 0, qPrintable(watch.Describe()));
    // The animals, then the file's rows written back from them.
    QCOMPARE(watch.m_Maxima.value(QStringLiteral("Checking the animals")), 2 * kImportAnimals);
    QVERIFY2(watch.m_LongestGapFromLabelMs * kEndPerGap < watch.FromLabelMs(), qPrintable(watch.Describe()));
}

// Close of a large document opened in the window: the register, its list and
// its chart go while the window lets its events through. Against the time the
// same register takes to free at once on this thread, measured now: a close that
// freed it there would hold the events as long.
void TestMainWindowEventGaps::closeAnswers()
{
    const int animals = OrvAnimalsWorkedIn(kFreeMs, kFewestToFree, kMostToFree, OrvRegisterFreedMs);
    const CTestPedigreeFile herd = MakeTestHerd(animals, 17, 86);
    const QString path = PathOf(QStringLiteral("herd.orv"));
    {
        CDocument document(false);
        QVERIFY(AddPedigreeAnimals(*document.GetRegister(), herd, animals));
        document.GetRegister()->RebuildIndexLists();
        document.GetRegister()->RebuildParentIndex();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(CDocumentFile::Write(file, document, CDocumentSettings()), QString());
    }
    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking));
    {
        // Painted, its chart built, as long before a user closes it.
        const CTestEventGapRecorder settling;
        LetEventsThrough(settling);
    }
    const qint64 freedMs = OrvRegisterFreedMs(herd, animals);

    CTestMessageBoxScope boxes;
    const CTestEventGapRecorder gaps;
    window.CloseAction()->trigger();
    LetEventsThrough(gaps);
    // Read once: the recorder counts the wait still going on at each reading.
    const qint64 largestGap = gaps.LargestGapMs();
    const QString describe = QStringLiteral("%1 animals, freed at once in %2 ms; the close's longest gap %3 ms from %4 "
                                            "ms, %5 ms in all")
                                 .arg(animals)
                                 .arg(freedMs)
                                 .arg(largestGap)
                                 .arg(gaps.LargestGapStartMs())
                                 .arg(gaps.ElapsedMs());
    qInfo("%s", qPrintable(describe));
    QCOMPARE(boxes.Texts(), QStringList());
    QVERIFY(!window.HasDocument());
    QVERIFY2(largestGap * kFreedPerGap < freedMs, qPrintable(describe));
}

QTEST_MAIN(TestMainWindowEventGaps)
#include "tst_mainwindoweventgaps.moc"
