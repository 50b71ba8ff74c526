#include "../bio/reg/bioregtesting.h"
#include "biobuiltinfields.h"
#include "cmnfilenames.h"
#include "cmnregexportcolumns.h"
#include "cmnsanitizerbuild.h"
#include "mainwindowdocumentfixture.h"
#include "testdialogrunnerscope.h"
#include "testeventgaprecorder.h"
#include "testfilechooserscope.h"
#include "testherd.h"
#include "testmessageboxscope.h"
#include "testprocessmemory.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QWizard>

#include <algorithm>
#include <optional>

// Large enough that a debug build exports it for seconds, small enough for the
// suite; a sanitizer's build takes some ten times as long over the same rows.
#if defined(ORV_ADDRESS_SANITIZER) || defined(ORV_THREAD_SANITIZER)
constexpr int kHerdAnimals = 100000;
#else
constexpr int kHerdAnimals = 600000;
#endif
// A word processor's table measures its columns over every row first: as many
// seconds from fewer animals.
constexpr int kOpenDocumentAnimals = kHerdAnimals / 15 * 2;
// Name, sex, sire and dam, as a breeder's list of animals has them.
const QList<int> kBreedersColumns{-101, -102, -105, -106};

// A large register's table written as text through the window's File > Export
// Data...: the windows keep answering from the moment the export's questions are
// answered, its progress shows within a second, and its Cancel drops the file
// being written at once.
class TestMainWindowLongExport : public QObject, private CMainWindowDocumentFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { InitFolder(); }
    void cleanup() { CleanupFolder(); }

    void exportKeepsAnswering_data();
    void exportKeepsAnswering();
    void cancelDropsTheUnwrittenFile_data();
    void cancelDropsTheUnwrittenFile();
    void slowDiskKeepsAnswering();
    void cancelledOpenDocumentsLeaveNothingRunning();

private:
    // A new document of the window holding the herd's first animals, its table's
    // columns chosen.
    bool FillWithHerd(CMainWindow &window, int animals = kHerdAnimals,
                      const QList<int> &columns = kBreedersColumns) const;

    CTestPedigreeFile m_Herd;
};

namespace {

// The longest the events may wait, for a debug build beside a full test suite on
// a loaded machine: two seconds, the time a Cancel may take to act.
constexpr qint64 kLongestGapMs = 2000;
// The progress shows after 750 ms of work: that, and room for a loaded machine.
constexpr qint64 kShownWithinMs = 1500;

const QString kOfferToView = QStringLiteral("Would you like to view the file you just created?");

// What the user met while the export ran, in milliseconds from its start.
struct CExportWatch
{
    // The last of the export's questions answered: the work starts.
    qint64 m_WorkFrom = -1;
    // The progress first stood on the screen.
    qint64 m_ShownAt = -1;
    QString m_ShownLabel;
    qint64 m_CancelledAt = -1;
    qint64 m_EndedAt = -1;
    qint64 m_LongestGapMs = -1;
    QStringList m_Messages;
};

// Exports the table as the file through File > Export Data..., walking the text
// wizard or accepting the columns, and declining to view the file; with `cancel`,
// presses Cancel on the progress as soon as it shows, or once it shows the label
// when one is given. A timer looks at the screen as often as the export lets it.
CExportWatch ExportAsUser(CMainWindow &window, const QString &path, bool cancel,
                          const QString &cancelAtLabel = QString())
{
    CExportWatch watch;
    QElapsedTimer clock;
    clock.start();
    CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    if (!cancel)
        boxes.Answer(QMessageBox::No);
    // Timed from the last answer: the scripted questions hold the events as a
    // user's never do.
    std::optional<CTestEventGapRecorder> gaps;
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
            auto *progress = qobject_cast<QProgressDialog *>(widget);
            if (!progress)
                continue;
            // A step named by its label is cancelled once it begins, whether the
            // dialog shows yet or not: how fast the work runs decides that.
            const bool atLabel = !cancelAtLabel.isEmpty() && progress->labelText() == cancelAtLabel;
            if (cancel && atLabel && !progress->isVisible() && watch.m_CancelledAt < 0) {
                progress->cancel();
                watch.m_CancelledAt = clock.elapsed();
            }
            if (!progress->isVisible())
                continue;
            if (watch.m_ShownAt < 0) {
                watch.m_ShownAt = clock.elapsed();
                watch.m_ShownLabel = progress->labelText();
            }
            const bool due = cancelAtLabel.isEmpty() || atLabel;
            if (cancel && due && watch.m_CancelledAt < 0) {
                progress->findChild<QPushButton *>()->click();
                watch.m_CancelledAt = clock.elapsed();
            }
        }
    });
    look.start();
    window.ExportAction()->trigger();
    watch.m_EndedAt = clock.elapsed();
    if (gaps)
        watch.m_LongestGapMs = gaps->LargestGapMs();
    watch.m_Messages = boxes.Texts();
    return watch;
}

// A third of the whole export, whose time stretches with the build and the load
// as the waits do: holding the events from start to end reaches it however fast
// the machine.
qint64 LongestGapAllowedMs(const CExportWatch &watch)
{
    return (watch.m_EndedAt - watch.m_WorkFrom) / 3;
}

// The progress shows within the time its dialog waits and room for a loaded
// machine, or, where a slower build stretches the work, within half of it.
bool ShownInTime(const CExportWatch &watch)
{
    const qint64 shownAfter = watch.m_ShownAt - watch.m_WorkFrom;
    return watch.m_ShownAt >= 0
        && (shownAfter < kShownWithinMs || shownAfter < (watch.m_EndedAt - watch.m_WorkFrom) / 2);
}

QString Describe(const CExportWatch &watch)
{
    return QStringLiteral("work from %1 ms, progress shown at %2 ms, ended at %3 ms, longest gap %4 ms")
        .arg(watch.m_WorkFrom)
        .arg(watch.m_ShownAt)
        .arg(watch.m_EndedAt)
        .arg(watch.m_LongestGapMs);
}

} // namespace

void TestMainWindowLongExport::initTestCase()
{
    InitFramework();
    m_Herd = MakeTestHerd(kHerdAnimals, 17, 85);
    QVERIFY2(m_Herd.error.isEmpty(), qPrintable(m_Herd.error));
}

bool TestMainWindowLongExport::FillWithHerd(CMainWindow &window, int animals, const QList<int> &columns) const
{
    if (!ShowWithNewDocument(window) || !AddHerd(window, m_Herd, animals))
        return false;
    CBioReg &reg = *window.Document()->GetRegister();
    CCmnRegExportColumns chosen;
    const QString key = QStringLiteral("exportdatacolumns");
    chosen.Load(key, reg);
    chosen.m_FieldIds = columns;
    chosen.Save(key, reg);
    return true;
}

void TestMainWindowLongExport::exportKeepsAnswering_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("animals");
    QTest::addColumn<int>("bytesPerAnimal");
    QTest::addColumn<QList<int>>("columns");
    QTest::newRow("CSV") << QStringLiteral("herd.csv") << kHerdAnimals << 10 << kBreedersColumns;
    // Every animal's coefficient is worked out before the first row.
    QTest::newRow("CSV with the coefficient") << QStringLiteral("herd.csv") << kHerdAnimals << 12
                                              << kBreedersColumns + QList<int>{kBioInbreedingFieldId};
    QTest::newRow("HTML") << QStringLiteral("herd.html") << kHerdAnimals << 10 << kBreedersColumns;
    // Packed: a few bytes an animal.
    QTest::newRow("OpenDocument") << QStringLiteral("herd.odt") << kOpenDocumentAnimals << 2 << kBreedersColumns;
}

void TestMainWindowLongExport::exportKeepsAnswering()
{
    QFETCH(QString, name);
    QFETCH(int, animals);
    QFETCH(int, bytesPerAnimal);
    QFETCH(QList<int>, columns);

    CMainWindow window;
    QVERIFY(FillWithHerd(window, animals, columns));
    const QString path = PathOf(name);
    const CExportWatch watch = ExportAsUser(window, path, false);
    QCOMPARE(watch.m_Messages, QStringList{kOfferToView});
    QVERIFY(QFile(path).size() > qint64(animals) * bytesPerAnimal);

    QVERIFY(watch.m_WorkFrom >= 0);
    qInfo("%s", qPrintable(Describe(watch)));
    QVERIFY2(watch.m_LongestGapMs < LongestGapAllowedMs(watch), qPrintable(Describe(watch)));
    // Work that outlasts the bound must have shown its progress within it.
    if (watch.m_EndedAt - watch.m_WorkFrom > kShownWithinMs)
        QVERIFY2(ShownInTime(watch), qPrintable(Describe(watch)));
}

// Cancel as soon as the progress shows: the export stops at once, the older file
// of the name stays as it was, no part of the new one is left beside it, and the
// export ends without a word: the user asked for it.
void TestMainWindowLongExport::cancelDropsTheUnwrittenFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("animals");
    QTest::addColumn<QString>("cancelAtLabel");
    QTest::newRow("CSV") << QStringLiteral("herd.csv") << kHerdAnimals << QString();
    // While its rows are written into the archive.
    QTest::newRow("OpenDocument") << QStringLiteral("herd.odt") << kOpenDocumentAnimals
                                  << QStringLiteral("Writing Data");
}

void TestMainWindowLongExport::cancelDropsTheUnwrittenFile()
{
    QFETCH(QString, name);
    QFETCH(int, animals);
    QFETCH(QString, cancelAtLabel);

    CMainWindow window;
    QVERIFY(FillWithHerd(window, animals));
    const QString path = PathOf(name);
    const QByteArray older("name,sex\nthe breeder's older table,F\n");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(older), older.size());
    }

    const CExportWatch watch = ExportAsUser(window, path, true, cancelAtLabel);
    if (watch.m_CancelledAt < 0 && watch.m_EndedAt - watch.m_WorkFrom < kShownWithinMs)
        QSKIP(qPrintable(QStringLiteral("The export ended before a user could cancel it: ") + Describe(watch)));
    QVERIFY2(watch.m_CancelledAt >= 0, qPrintable(Describe(watch)));
    QCOMPARE(watch.m_Messages, QStringList());
    QVERIFY2(watch.m_EndedAt - watch.m_CancelledAt < kLongestGapMs, qPrintable(Describe(watch)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), older);
    QCOMPARE(QDir(m_Folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

// A disk that takes seconds to sync the written file, as a slow stick or a busy
// share does: the windows keep answering meanwhile, and the wait shows.
void TestMainWindowLongExport::slowDiskKeepsAnswering()
{
    CMainWindow window;
    QVERIFY(FillWithHerd(window, 1000));
    TCmnFileCommitSteps slow = CmnSystemFileCommitSteps();
    slow.m_Sync = [sync = slow.m_Sync](int handle) {
        QThread::msleep(2000);
        return sync(handle);
    };
    const TCmnFileCommitSteps before = CmnSetFileCommitSteps(slow);
    const auto restore = qScopeGuard([&before] { CmnSetFileCommitSteps(before); });

    const QString path = PathOf(QStringLiteral("herd.csv"));
    const CExportWatch watch = ExportAsUser(window, path, false);
    QCOMPARE(watch.m_Messages, QStringList{kOfferToView});
    QVERIFY(QFile(path).size() > 1000 * 10);
    QVERIFY2(watch.m_LongestGapMs < LongestGapAllowedMs(watch), qPrintable(Describe(watch)));
    QVERIFY2(ShownInTime(watch), qPrintable(Describe(watch)));
    QCOMPARE(watch.m_ShownLabel, QStringLiteral("Writing the file to the disk"));
}

// A user who gives up an OpenDocument export and tries again, four times: each
// Cancel stops its work, so the three after the first leave neither memory nor
// threads behind, and quitting finds nothing to wait for.
void TestMainWindowLongExport::cancelledOpenDocumentsLeaveNothingRunning()
{
    CMainWindow window;
    QVERIFY(FillWithHerd(window, kOpenDocumentAnimals));
    const QString path = PathOf(QStringLiteral("herd.odt"));
    const QString writing = QStringLiteral("Writing Data");
    if (!OrvProcess::ResetPeakResidentBytes())
        QSKIP("The system does not let the height of the memory be reset.");
    const qint64 before = OrvProcess::ResidentBytes();

    const CExportWatch first = ExportAsUser(window, path, true, writing);
    if (first.m_CancelledAt < 0 && first.m_EndedAt - first.m_WorkFrom < kShownWithinMs)
        QSKIP(qPrintable(QStringLiteral("The export ended before a user could cancel it: ") + Describe(first)));
    QVERIFY2(first.m_CancelledAt >= 0, qPrintable(Describe(first)));
    // What one export takes at its height, which given-up work would hold on to.
    const qint64 oneExport = OrvProcess::PeakResidentBytes() - before;
    const qint64 afterFirst = OrvProcess::ResidentBytes();
    const int threads = OrvProcess::RunningThreads();
    QVERIFY(oneExport > 0);

    for (int again = 0; again < 3; ++again) {
        const CExportWatch watch = ExportAsUser(window, path, true, writing);
        QVERIFY2(watch.m_CancelledAt >= 0, qPrintable(Describe(watch)));
        QCOMPARE(watch.m_Messages, QStringList());
        QVERIFY2(watch.m_EndedAt - watch.m_CancelledAt < kLongestGapMs, qPrintable(Describe(watch)));
    }
    const qint64 grown = OrvProcess::ResidentBytes() - afterFirst;
    const QString figures = QStringLiteral("one export took %1 MB at its height; three more cancelled left %2 MB more")
                                .arg(oneExport >> 20)
                                .arg(grown >> 20);
    qInfo("%s", qPrintable(figures));
#if !defined(ORV_ADDRESS_SANITIZER) && !defined(ORV_THREAD_SANITIZER)
    // A sanitizer's allocator holds freed memory back on purpose.
    QVERIFY2(grown < oneExport / 2, qPrintable(figures));
#endif
    const int threadsLeft = OrvProcess::RunningThreads() - threads;
    QVERIFY2(threadsLeft <= 0, qPrintable(QString::number(threadsLeft)));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestMainWindowLongExport)
#include "tst_mainwindowlongexport.moc"
