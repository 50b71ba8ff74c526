#include "../bio/reg/bioregtesting.h"
#include "cmnsanitizerbuild.h"
#include "documentfile.h"
#include "documentsettings.h"
#include "mainwindowdocumentfixture.h"
#include "mainwindowworksize.h"
#include "testeventgaprecorder.h"
#include "testherd.h"
#include "testmessageboxscope.h"
#include "testprogressdelayscope.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

// Save of a large register through the window's File > Save: the windows keep
// answering from its first moment, its progress shows within a second, its
// Cancel leaves the file as it was, and nothing closes or changes the document
// while it runs.
class TestMainWindowLongSave : public QObject, private CMainWindowDocumentFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { InitFolder(); }
    void cleanup() { CleanupFolder(); }

    void saveKeepsAnswering();
    void cancelLeavesTheFileAsItWas();
    void closeWaitsForTheSave_data();
    void closeWaitsForTheSave();

private:
    // A window whose document was saved under the path, empty, and has since been
    // given the herd: the next Save replaces that file.
    bool SavedThenFilled(CMainWindow &window, const QString &path) const;

    CTestPedigreeFile m_Herd;
    int m_HerdAnimals = 0;
};

namespace {

// A save long enough that its progress shows and a user can act in it, in every
// build; few enough animals for the suite. Written to memory in this time, the
// herd takes two seconds or more to save through the window: long beside what
// the window does before the save's work starts, which a sanitizer build or a
// loaded machine stretches by as much again.
constexpr qint64 kSaveMs = 1500;
constexpr int kFewestAnimals = 20000;
constexpr int kMostAnimals = 400000;
// The longest the events may wait: a third of the whole save, whose time
// stretches with the load as the waits do, though the herd was sized at another
// moment's load (at load 38 on 8 cores, gaps of 200-570 ms over saves of 1.5-5 s).
// Holding them from start to end, or through half the save, reaches it however
// fast the machine.
constexpr qint64 kGapShareOfSave = 3;
// The progress shows after 750 ms of work: that, and room for a loaded machine.
constexpr qint64 kShownWithinMs = 1500;

// What the user met while File > Save ran, in milliseconds from its start.
struct CSaveWatch
{
    qint64 m_ShownAt = -1;
    qint64 m_CancelledAt = -1;
    qint64 m_EndedAt = -1;
    qint64 m_LongestGapMs = -1;
    qint64 m_LongestGapStartMs = -1;
    qint64 m_LongestCpuGapMs = -1;
    QStringList m_Messages;
};

// File > Save as a user chooses it; with `cancel`, Cancel is pressed as soon as
// the progress shows. A timer looks at the screen as often as the save lets it.
CSaveWatch SaveAsUser(CMainWindow &window, bool cancel)
{
    CSaveWatch watch;
    CTestMessageBoxScope boxes;
    QElapsedTimer clock;
    clock.start();
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(widget);
            if (!progress || !progress->isVisible())
                continue;
            if (watch.m_ShownAt < 0)
                watch.m_ShownAt = clock.elapsed();
            if (cancel && watch.m_CancelledAt < 0) {
                progress->findChild<QPushButton *>()->click();
                watch.m_CancelledAt = clock.elapsed();
            }
        }
    });
    look.start();
    const CTestEventGapRecorder gaps;
    window.SaveAction()->trigger();
    watch.m_EndedAt = clock.elapsed();
    watch.m_LongestGapMs = gaps.LargestGapMs();
    watch.m_LongestGapStartMs = gaps.LargestGapStartMs();
    watch.m_LongestCpuGapMs = gaps.LargestCpuGapMs();
    watch.m_Messages = boxes.Texts();
    return watch;
}

QString Describe(const CSaveWatch &watch)
{
    return QStringLiteral("progress shown at %1 ms, cancelled at %2 ms, ended at %3 ms, longest gap %4 ms from %5 ms, "
                          "most processor time between two looks %6 ms")
        .arg(watch.m_ShownAt)
        .arg(watch.m_CancelledAt)
        .arg(watch.m_EndedAt)
        .arg(watch.m_LongestGapMs)
        .arg(watch.m_LongestGapStartMs)
        .arg(watch.m_LongestCpuGapMs);
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file of the folder, hidden ones (a temporary file, a lock) too.
QStringList FolderFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

void TestMainWindowLongSave::initTestCase()
{
    InitFramework();
    m_HerdAnimals = OrvAnimalsSavedIn(kSaveMs, kFewestAnimals, kMostAnimals);
    m_Herd = MakeTestHerd(m_HerdAnimals, 17, 85);
    qInfo("A herd of %d animals, written to memory in about %lld ms in this build.", m_HerdAnimals, kSaveMs);
    QVERIFY2(m_Herd.error.isEmpty(), qPrintable(m_Herd.error));
}

bool TestMainWindowLongSave::SavedThenFilled(CMainWindow &window, const QString &path) const
{
    if (!ShowWithNewDocument(window) || !window.SaveDocument(path, 0) || !AddHerd(window, m_Herd, m_HerdAnimals))
        return false;
    window.Document()->SetModified(true);
    return true;
}

// The events wait no longer than a small part of the save, the progress shows in
// time, and the file holds the very bytes the document's writer gives.
void TestMainWindowLongSave::saveKeepsAnswering()
{
    CMainWindow window;
    const QString path = PathOf(QStringLiteral("herd.orv"));
    QVERIFY(SavedThenFilled(window, path));
#if defined(ORV_THREAD_SANITIZER)
    // The thread sanitizer's first look at a race of the run, though suppressed
    // (the C library's time zone state, which the save's writer reads), loads
    // the program's debug information while it holds the lock that every thread
    // start takes; the window's paint starts one and waits seconds on it. A
    // save beforehand leaves the measured one to the program's own waits.
    QCOMPARE(SaveAsUser(window, false).m_Messages, QStringList());
    window.Document()->SetModified(true);
#endif
    // The charts may settle on an animal while the save lets events through: the
    // file holds the settings of the moment Save was chosen.
    QCoreApplication::processEvents();
    CDocumentSettings settings;
    window.DocumentWidget()->GetSettings(settings);

    const CSaveWatch watch = SaveAsUser(window, false);
    QCOMPARE(watch.m_Messages, QStringList());
    QVERIFY(!window.Document()->IsModified());
    QVERIFY2(watch.m_LongestGapMs < watch.m_EndedAt / kGapShareOfSave, qPrintable(Describe(watch)));
    if (watch.m_EndedAt > kShownWithinMs)
        QVERIFY2(watch.m_ShownAt >= 0 && watch.m_ShownAt < kShownWithinMs, qPrintable(Describe(watch)));

    QBuffer expected;
    QVERIFY(expected.open(QIODevice::WriteOnly));
    QCOMPARE(CDocumentFile::Write(expected, *window.Document(), settings), QString());
    QCOMPARE(FileBytes(path), expected.data());
}

// Cancel as soon as the progress shows: the file under the name keeps its bytes,
// no temporary file is left beside it, nothing is told, and the document keeps
// its changes for the next Save, which asks nothing.
void TestMainWindowLongSave::cancelLeavesTheFileAsItWas()
{
    // Shown early, so that even a fast build's save is still running.
    const CTestProgressDelayScope earlyProgress(50);
    CMainWindow window;
    const QString path = PathOf(QStringLiteral("herd.orv"));
    QVERIFY(SavedThenFilled(window, path));
    const QByteArray older = FileBytes(path);
    const QStringList files = FolderFiles(m_Folder->path());

    const CSaveWatch watch = SaveAsUser(window, true);
    QVERIFY2(watch.m_CancelledAt >= 0, qPrintable(Describe(watch)));
    QCOMPARE(watch.m_Messages, QStringList());
    QCOMPARE(FileBytes(path), older);
    QCOMPARE(FolderFiles(m_Folder->path()), files);
    QVERIFY(window.Document()->IsModified());

    const CSaveWatch again = SaveAsUser(window, false);
    QCOMPARE(again.m_Messages, QStringList());
    QVERIFY(!window.Document()->IsModified());
    QVERIFY(FileBytes(path) != older);
    QCOMPARE(FolderFiles(m_Folder->path()), files);
    // The Cancel stopped the work, not only its dialog: what it ran on after it
    // is a small part of a whole save.
    QVERIFY2(watch.m_EndedAt - watch.m_CancelledAt < again.m_EndedAt / 2,
             qPrintable(Describe(watch) + QStringLiteral("; the whole save: ") + Describe(again)));
}

// A close that arrives while the save runs, as a posted event does, leaves the
// document and the window as they are; the save ends as if it never came.
void TestMainWindowLongSave::closeWaitsForTheSave_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("window") << "window";
    QTest::newRow("File > Close") << "File > Close";
}

void TestMainWindowLongSave::closeWaitsForTheSave()
{
    QFETCH(QString, command);

    CMainWindow window;
    const QString path = PathOf(QStringLiteral("herd.orv"));
    QVERIFY(SavedThenFilled(window, path));
    bool closeTried = false;
    QTimer::singleShot(0, &window, [&] {
        closeTried = true;
        if (command == QLatin1String("window"))
            window.close();
        else
            window.CloseAction()->trigger();
    });
    const CSaveWatch watch = SaveAsUser(window, false);
    QVERIFY(closeTried);
    QCOMPARE(watch.m_Messages, QStringList());
    QVERIFY(window.isVisible());
    QVERIFY(window.HasDocument());
    QCOMPARE(int(window.Document()->GetRegister()->GetRecordIds().size()), m_HerdAnimals);
    QVERIFY(!window.Document()->IsModified());
}

QTEST_MAIN(TestMainWindowLongSave)
#include "tst_mainwindowlongsave.moc"
