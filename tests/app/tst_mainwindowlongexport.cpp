#include "../bio/reg/bioregtesting.h"
#include "cmnfilenames.h"
#include "cmnregexportcolumns.h"
#include "cmnsanitizerbuild.h"
#include "mainwindowdocumentfixture.h"
#include "testdialogrunnerscope.h"
#include "testeventgaprecorder.h"
#include "testfilechooserscope.h"
#include "testherd.h"
#include "testmessageboxscope.h"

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
#include <tuple>

#include <malloc.h>
#include <unistd.h>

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
// A table's PDF lays out a slice of rows at a time, each slice at once: the
// events may wait for one slice and a page, which a few hundred rows of long
// names would stretch past a twelfth of these pages' time in every build.
constexpr int kPdfAnimals = 1600;
constexpr qint64 kPdfWorkPerGap = 12;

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
    void tablePdfKeepsAnswering();

private:
    // A new document of the window holding the herd's first animals (the test
    // herd's when none is given), its table's columns chosen.
    bool FillWithHerd(CMainWindow &window, int animals = kHerdAnimals,
                      const CTestPedigreeFile *herd = nullptr) const;

    CTestPedigreeFile m_Herd;
};

namespace {

// The longest the events may wait, for a debug build beside a full test suite on
// a loaded machine: two seconds, and a third of the whole export, whose time
// stretches with the load as the waits do. Holding them from start to end
// reaches the third however fast the machine.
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

// The process as the system counts it: resident bytes in use, at their height
// since the height was last reset, and threads.
qint64 ResidentBytes()
{
    // Freed memory given back first: what stays is what something holds.
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    const qint64 pages = statm.open(QIODevice::ReadOnly) ? statm.readAll().split(' ').value(1).toLongLong() : -1;
    return pages * sysconf(_SC_PAGESIZE);
}

qint64 PeakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

bool ResetPeakResidentBytes()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

int RunningThreads()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

qint64 LongestGapAllowedMs(const CExportWatch &watch)
{
    return std::min(kLongestGapMs, (watch.m_EndedAt - watch.m_WorkFrom) / 3);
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

bool TestMainWindowLongExport::FillWithHerd(CMainWindow &window, int animals, const CTestPedigreeFile *herd) const
{
    if (!ShowWithNewDocument(window))
        return false;
    CBioReg &reg = *window.Document()->GetRegister();
    if (!AddPedigreeAnimals(reg, herd ? *herd : m_Herd, animals))
        return false;
    reg.RebuildIndexLists();
    reg.RebuildParentIndex();
    // Name, sex, sire and dam, as a breeder's list of animals has them.
    CCmnRegExportColumns columns;
    const QString key = QStringLiteral("exportdatacolumns");
    columns.Load(key, reg);
    columns.m_FieldIds = {-101, -102, -105, -106};
    columns.Save(key, reg);
    return true;
}

void TestMainWindowLongExport::exportKeepsAnswering_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("animals");
    QTest::addColumn<int>("bytesPerAnimal");
    QTest::newRow("CSV") << QStringLiteral("herd.csv") << kHerdAnimals << 10;
    QTest::newRow("HTML") << QStringLiteral("herd.html") << kHerdAnimals << 10;
    // Packed: a few bytes an animal.
    QTest::newRow("OpenDocument") << QStringLiteral("herd.odt") << kOpenDocumentAnimals << 2;
}

void TestMainWindowLongExport::exportKeepsAnswering()
{
    QFETCH(QString, name);
    QFETCH(int, animals);
    QFETCH(int, bytesPerAnimal);

    CMainWindow window;
    QVERIFY(FillWithHerd(window, animals));
    const QString path = PathOf(name);
    const CExportWatch watch = ExportAsUser(window, path, false);
    QCOMPARE(watch.m_Messages, QStringList{kOfferToView});
    QVERIFY(QFile(path).size() > qint64(animals) * bytesPerAnimal);

    QVERIFY(watch.m_WorkFrom >= 0);
    QVERIFY2(watch.m_LongestGapMs < LongestGapAllowedMs(watch), qPrintable(Describe(watch)));
    // Work that outlasts the bound must have shown its progress within it.
    if (watch.m_EndedAt - watch.m_WorkFrom > kShownWithinMs)
        QVERIFY2(watch.m_ShownAt >= 0 && watch.m_ShownAt - watch.m_WorkFrom < kShownWithinMs,
                 qPrintable(Describe(watch)));
}

// Cancel as soon as the progress shows: the export stops at once, the older file
// of the name stays as it was, no part of the new one is left beside it, and the
// cancel is told.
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
    QCOMPARE(watch.m_Messages, QStringList{"<p>Cancelled</p>"});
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
    QVERIFY2(watch.m_ShownAt >= 0 && watch.m_ShownAt - watch.m_WorkFrom < kShownWithinMs,
             qPrintable(Describe(watch)));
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
    if (!ResetPeakResidentBytes())
        QSKIP("The system does not let the height of the memory be reset.");
    const qint64 before = ResidentBytes();

    const CExportWatch first = ExportAsUser(window, path, true, writing);
    if (first.m_CancelledAt < 0 && first.m_EndedAt - first.m_WorkFrom < kShownWithinMs)
        QSKIP(qPrintable(QStringLiteral("The export ended before a user could cancel it: ") + Describe(first)));
    QVERIFY2(first.m_CancelledAt >= 0, qPrintable(Describe(first)));
    // What one export takes at its height, which given-up work would hold on to.
    const qint64 oneExport = PeakResidentBytes() - before;
    const qint64 afterFirst = ResidentBytes();
    const int threads = RunningThreads();
    QVERIFY(oneExport > 0);

    for (int again = 0; again < 3; ++again) {
        const CExportWatch watch = ExportAsUser(window, path, true, writing);
        QVERIFY2(watch.m_CancelledAt >= 0, qPrintable(Describe(watch)));
        QCOMPARE(watch.m_Messages, QStringList{"<p>Cancelled</p>"});
        QVERIFY2(watch.m_EndedAt - watch.m_CancelledAt < kLongestGapMs, qPrintable(Describe(watch)));
    }
    const qint64 grown = ResidentBytes() - afterFirst;
    const QString figures = QStringLiteral("one export took %1 MB at its height; three more cancelled left %2 MB more")
                                .arg(oneExport >> 20)
                                .arg(grown >> 20);
    qInfo("%s", qPrintable(figures));
#if !defined(ORV_ADDRESS_SANITIZER) && !defined(ORV_THREAD_SANITIZER)
    // A sanitizer's allocator holds freed memory back on purpose.
    QVERIFY2(grown < oneExport / 2, qPrintable(figures));
#endif
    QVERIFY2(RunningThreads() <= threads, qPrintable(QString::number(RunningThreads() - threads)));
    QVERIFY(!QFile::exists(path));
}

// A table's PDF of names as breeders give them, long enough to take two and
// three lines: the events keep coming while its pages are laid out and
// printed, one slice of rows at a time.
void TestMainWindowLongExport::tablePdfKeepsAnswering()
{
    // Parents among them: three long names a row.
    CTestPedigreeFile herd = MakeTestHerd(kPdfAnimals, 6, 85);
    QVERIFY2(herd.error.isEmpty(), qPrintable(herd.error));
    for (int number = 1; number <= kPdfAnimals; ++number)
        herd.ids[number - 1] = QStringLiteral("Smith & Jones <UK> %1 Bella vom Hause der Langen Wiesen und der "
                                              "Alten M\u00FChle am Schwarzwaldrand, Zuchtst\u00E4tte %1")
                                   .arg(number);
    CMainWindow window;
    QVERIFY(FillWithHerd(window, kPdfAnimals, &herd));
    const QString path = PathOf(QStringLiteral("herd.pdf"));
    // Watched from the pages' first moment to their last: the rows before
    // them and the file's closing after are the other exports' too.
    std::optional<CTestEventGapRecorder> pageGaps;
    qint64 pagesMs = -1;
    qint64 longestGapMs = -1;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            const auto *progress = qobject_cast<QProgressDialog *>(widget);
            if (!progress || progress->labelText() != QLatin1String("Writing Pages"))
                continue;
            if (!pageGaps)
                pageGaps.emplace();
            else if (pagesMs < 0 && progress->maximum() > 0 && progress->value() == progress->maximum())
                std::tie(pagesMs, longestGapMs) = std::pair(pageGaps->ElapsedMs(), pageGaps->LargestGapMs());
        }
    });
    look.start();
    const CExportWatch watch = ExportAsUser(window, path, false);
    QCOMPARE(watch.m_Messages, QStringList{kOfferToView});
    const QString described =
        QStringLiteral("pages for %1 ms, their longest gap %2 ms; ").arg(pagesMs).arg(longestGapMs) + Describe(watch);
    QVERIFY2(pagesMs >= 0, qPrintable(described));
    QVERIFY2(longestGapMs * kPdfWorkPerGap < pagesMs, qPrintable(described));
}

QTEST_MAIN(TestMainWindowLongExport)
#include "tst_mainwindowlongexport.moc"
