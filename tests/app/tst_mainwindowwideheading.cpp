#include "cmncsvformat.h"
#include "cmncsvparser.h"
#include "cmntextencoding.h"
#include "cmntextreader.h"
#include "mainwindowdocumentfixture.h"
#include "testeventgaprecorder.h"
#include "testprogressdelayscope.h"
#include "testscreen.h"
#include "widefiletesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <optional>

#include <time.h>

// A file whose heading names tens of thousands of columns over a few rows, as a
// breeder's export of every measurement makes it, imported through the window:
// every step of its reading and deciding takes time in proportion to its cells,
// the window answers meanwhile, and Cancel stops it.
class TestMainWindowWideHeading : public QObject, private CMainWindowDocumentFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { InitFramework(); }
    void init() { InitFolder(); }
    void cleanup() { CleanupFolder(); }

    void importsInTimeOfItsCells();
    void cancelEndsQuietly_data();
    void cancelEndsQuietly();
};

namespace {

constexpr int kColumns = 20000;
constexpr int kRows = 40;
// The import reads the file a few times (the whole file's evidence, the rows,
// their check against the register) and weighs its heading under every mark
// that recurs, the decimal point among them, as one heading of all the
// columns' words: some ten to fifteen times reading and splitting the bytes in
// every build, up to twenty-five under load. A step quadratic in the columns
// takes sixty times and more.
constexpr qint64 kImportPerReading = 40;
// Both CPU times, so that the ratio holds at any load.
constexpr qint64 kStretchesPerReading = 4;

// The process's CPU time of all its threads, in milliseconds: unlike the wall
// clock, a loaded machine's waits for a core do not stretch it, so the ratio of
// two such figures holds at any load.
qint64 ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The CPU milliseconds the bytes take to read and split into rows, the least of
// a few runs.
qint64 ReadAndSplitMs(QByteArray bytes)
{
    qint64 fastest = -1;
    for (int run = 0; run < 3; ++run) {
        const qint64 start = ProcessCpuMs();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        CCmnTextReader reader;
        if (!reader.Open(CCmnTextEncoding(QStringLiteral("UTF-8"), QStringLiteral("LF"), 0), &buffer).isEmpty())
            return -1;
        QStringList lines;
        while (reader.HasMoreText())
            lines.append(reader.ReadLine());
        CCmnCsvFormat format;
        format.SetCommaSeparated(true);
        // The heading line is the format's, apart from the rows.
        const qsizetype rows = CCmnCsvParser(format).ParseRows(lines).size();
        const qint64 ms = std::max<qint64>(1, ProcessCpuMs() - start);
        if (rows == kRows && (fastest < 0 || ms < fastest))
            fastest = ms;
    }
    return fastest;
}

// A click of the mouse through the button's window, as the window system gives it.
void ClickAsUser(QAbstractButton *button)
{
    QWidget *window = button->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, button->mapTo(window, button->rect().center()));
}

} // namespace

// The file is read, decided and imported in a time a step quadratic in the
// columns misses by far, and no stretch of the window thread's own work holds
// its events for long; the columns beyond the register's user fields are named
// as left out.
void TestMainWindowWideHeading::importsInTimeOfItsCells()
{
    const QByteArray bytes = OrvWideHeadingFile(kColumns, kRows);
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("wide.csv"), bytes);
    QVERIFY(!path.isEmpty());
    const qint64 readingMs = ReadAndSplitMs(bytes);
    QVERIFY(readingMs > 0);

    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CTestMessageBoxScope boxes;
    std::optional<CTestEventGapRecorder> stretches;
    stretches.emplace();
    // A user's clicks on the wizard's pages come with the events between them.
    const CTestDialogRunnerScope runner([](QDialog &dialog) {
        auto &wizard = static_cast<QWizard &>(dialog);
        while (wizard.nextId() != -1) {
            wizard.next();
            QCoreApplication::processEvents();
        }
        wizard.button(QWizard::FinishButton)->click();
        return wizard.result();
    });
    const qint64 start = ProcessCpuMs();
    QVERIFY(window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking));
    const qint64 importMs = ProcessCpuMs() - start;
    const qint64 stretchMs = stretches->LargestCpuGapMs();
    const QString figures = QStringLiteral("imported in %1 ms of CPU, read and split in %2 ms; the window thread's longest "
                                           "stretch %3 ms")
                                .arg(importMs)
                                .arg(readingMs)
                                .arg(stretchMs);
    qInfo("%s", qPrintable(figures));
    QCOMPARE(window.Document()->GetRegister()->GetRecordCount(), kRows);
    QVERIFY2(importMs < kImportPerReading * readingMs, qPrintable(figures));
    // No stretch of the window thread's own work takes a quarter of reading the
    // file: the reading, deciding and importing run on a worker, the pages are
    // bounded and build their boxes in slices. Imported on the window's thread,
    // the rows hold it for a third of the reading; the pages for some seventh.
    QVERIFY2(kStretchesPerReading * stretchMs < readingMs, qPrintable(figures));
    QCOMPARE(boxes.Texts(), QStringList());
    // The columns past the register's user fields are said to be left out.
    const QStringList limit = window.Messages().filter(QStringLiteral("maximum of"));
    QVERIFY2(limit.size() == 1, qPrintable(window.Messages().join(u'\n').left(3000)));
}

void TestMainWindowWideHeading::cancelEndsQuietly_data()
{
    QTest::addColumn<bool>("afterWizard");
    QTest::newRow("while the file is read whole") << false;
    QTest::newRow("while the rows are imported") << true;
}

// Cancel on the progress stops the work: the window keeps no document, and
// nothing is said to the user who cancelled.
void TestMainWindowWideHeading::cancelEndsQuietly()
{
    QFETCH(bool, afterWizard);
    const QString path =
        OrvWriteImportFile(*m_Folder, QStringLiteral("wide.csv"), OrvWideHeadingFile(kColumns, kRows));
    QVERIFY(!path.isEmpty());
    const CTestProgressDelayScope progressAtOnce(0);

    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool wizardDone = false;
    int clicks = 0;
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        if (wizardDone != afterWizard)
            return;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(widget);
            if (!progress || !progress->isVisible())
                continue;
            if (auto *cancel = progress->findChild<QPushButton *>()) {
                ClickAsUser(cancel);
                ++clicks;
            }
        }
    });
    clicker.start(10);
    CTestMessageBoxScope boxes;
    const CTestDialogRunnerScope runner([&wizardDone](QDialog &dialog) {
        const int result = OrvFinishWizard(dialog);
        wizardDone = true;
        return result;
    });
    QVERIFY(!window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking));
    clicker.stop();
    QVERIFY2(clicks > 0, "no progress showed to cancel");
    QCOMPARE(runner.Titles().size(), afterWizard ? 1 : 0);
    QVERIFY(!window.HasDocument());
    QCOMPARE(boxes.Texts(), QStringList());
}

int main(int argc, char *argv[])
{
    return OrvExecOnScreen<TestMainWindowWideHeading>(QSize(1366, 768), argc, argv);
}
#include "tst_mainwindowwideheading.moc"
