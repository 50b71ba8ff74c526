/*
 * Checks how the main window treats a document file that is not its own alone: one rewritten or
 * removed behind its back, one whose lock another running process holds, one with a lock it cannot
 * check, one with leftovers of a save that died, and one in a folder where no lock can be made.
 * The fixture gives each test a fresh folder in init and removes it in cleanup. A second process
 * that holds the lock is this same test executable, started with an environment variable that main
 * checks before anything else. That child reports whether it got the lock and keeps it until its
 * standard input closes. Message boxes and file choosers are answered by scope objects that also
 * record what was asked, so each test can check exactly which questions came up.
 */
#include "bioreg.h"
#include "cmndateprovider.h"
#include "cmndocumentlock.h"
#include "document.h"
#include "mainwindow.h"
#include "mainwindowdocumentfixture.h"
#include "testchildprocess.h"
#include "testfilechooserscope.h"
#include "testfullfolder.h"
#include "testmessageboxscope.h"
#include "testscreen.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTest>

#include <cstdio>

// What the window does where its document's file is not its own alone: another
// program changed the file behind its back, or another running instance of the
// program has it open.
class TestMainWindowSaveConflicts : public QObject, private CMainWindowDocumentFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveOverAChangedFileAsks_data();
    void saveOverAChangedFileAsks();
    void fileAnotherInstanceHoldsOpensReadOnly_data();
    void fileAnotherInstanceHoldsOpensReadOnly();
    void saveAsOfAReadOnlyDocumentAsksNothingFirst();
    void lockOfADeadInstanceDoesNotBlock();
    void lockThisMachineCannotCheckIsTheUsersToDecide_data();
    void lockThisMachineCannotCheckIsTheUsersToDecide();
    void saveLockAndFileLeftByASaveThatDiedDoNotBlock();
    void folderWithoutRoomForALockOpensAsUsual();

private:
    // The document of Rex the window opens from the file, as a user does.
    void OpenRex(CMainWindow &window, const QString &path);
    // Another instance of the program holding the document open, started as a
    // child process; it holds until its input closes.
    bool StartHolder(CTestChildProcess &holder, const QString &path);
};

namespace {

// When this variable is set, main runs RunHolder instead of the tests, and its value is the path
// of the document to hold.
const char kHolderVariable[] = "ORV_DOCUMENT_LOCK_HOLDER";

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening WriteOnly truncates an existing file; the result is true only if the open worked and
// every byte was written.
bool PutFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Used to date lock and temporary files; QVERIFY here returns from this helper only, and the
// calling test is still marked failed.
void SetFileTime(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Another computer's instance that had the document open, as its lock file says.
const QByteArray kOtherComputersLock("4242\norvanta\nkennel-pc-2\n");

// The child: holds the document's lock as a running instance does.
int RunHolder(const QString &path)
{
    // The lock object lives until the function returns, which is after standard input ends.
    CCmnDocumentLock lock(path);
    std::fputs(lock.TryHold() == CCmnDocumentLock::Held ? "held\n" : "not held\n", stdout);
    // Without the flush, the line could sit in the pipe's buffer and StartHolder's 30000 ms read
    // would time out.
    std::fflush(stdout);
    QFile input;
    // readAll blocks until the parent calls CloseInput or kills the process, so the child keeps
    // the lock until then.
    if (input.open(stdin, QIODevice::ReadOnly))
        input.readAll();
    return 0;
}

} // namespace

void TestMainWindowSaveConflicts::initTestCase()
{
    InitFramework();
}

void TestMainWindowSaveConflicts::init()
{
    InitFolder();
}

void TestMainWindowSaveConflicts::cleanup()
{
    CleanupFolder();
}

void TestMainWindowSaveConflicts::OpenRex(CMainWindow &window, const QString &path)
{
    {
        // Scoped so that the writing window is gone before the tested window opens the file it
        // saved.
        CMainWindow writer;
        SaveDocumentAs(writer, path, {QStringLiteral("Rex")});
    }
    QVERIFY(window.OpenDocument(path, 0));
}

bool TestMainWindowSaveConflicts::StartHolder(CTestChildProcess &holder, const QString &path)
{
    // Relaunches this executable with the holder variable set to the path, so main runs RunHolder;
    // it succeeds only if the child prints "held" within 30000 ms.
    return holder.Start(QCoreApplication::applicationFilePath(), {}, {{QString::fromLatin1(kHolderVariable), path}})
        && holder.ReadLine(30000) == "held\n";
}

void TestMainWindowSaveConflicts::saveOverAChangedFileAsks_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("answer");
    // The animals then under the document's name and the one Save As names.
    QTest::addColumn<QStringList>("inFile");
    QTest::addColumn<QStringList>("inCopy");
    // What the question offers.
    QTest::addColumn<QStringList>("buttons");

    // The window's document holds Rex from OpenRex plus Bella, which the test adds before saving.
    const QStringList window{"Bella", "Rex"};
    const QStringList other{"Other program's"};
    const QStringList all{"Save anyway", "Save As...", "Cancel"};
    // Save anyway writes the window's animals over the other program's file; Save As leaves that
    // file and writes the copy; Cancel writes nothing.
    QTest::newRow("Save anyway") << "rewrite" << "Save anyway" << window << QStringList() << all;
    QTest::newRow("Save As...") << "rewrite" << "Save As..." << other << window << all;
    QTest::newRow("Cancel") << "rewrite" << "Cancel" << other << QStringList() << all;
    // A removed file is written again in place when the user saves anyway.
    QTest::newRow("removed, Save anyway") << "remove" << "Save anyway" << window << QStringList() << all;
    // Saving anyway could not make the folder again.
    QTest::newRow("folder removed, Save As...")
        << "remove folder" << "Save As..." << QStringList() << window << QStringList{"Save As...", "Cancel"};
}

void TestMainWindowSaveConflicts::saveOverAChangedFileAsks()
{
    QFETCH(QString, change);
    QFETCH(QString, answer);
    QFETCH(QStringList, inFile);
    QFETCH(QStringList, inCopy);
    QFETCH(QStringList, buttons);

    // The document goes in a subfolder so the "remove folder" row can delete the folder itself.
    const QString folder = PathOf(QStringLiteral("kennel"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/kennel.orv");
    const QString copy = PathOf(QStringLiteral("copy.orv"));
    CMainWindow window;
    OpenRex(window, path);
    AddAnimal(*window.Document()->GetRegister(), QStringLiteral("Bella"), 2);
    // Marks unsaved changes so that Save has something to write and must first look at the file on
    // disk.
    window.Document()->SetModified(true);
    // Behind the window's back.
    if (change == QLatin1String("rewrite")) {
        CMainWindow other;
        SaveDocumentAs(other, PathOf(QStringLiteral("other.orv")), {QStringLiteral("Other program's")});
        // Bytes of a valid document with other content are copied over the path, so the file is
        // readable but no longer what the window opened.
        QVERIFY(PutFile(path, FileBytes(PathOf(QStringLiteral("other.orv")))));
    } else if (change == QLatin1String("remove")) {
        QVERIFY(QFile::remove(path));
    } else {
        QVERIFY(QDir(folder).removeRecursively());
    }

    // Any file dialog during the save is answered with the copy's path and counted in Requests.
    const CTestFileChooserScope chooser(copy);
    CTestMessageBoxScope boxes;
    boxes.AnswerWithText(answer);
    window.SaveAction()->trigger();

    // Exactly one box: the conflict question, with no error or other message after the answer.
    QCOMPARE(boxes.Texts().size(), 1);
    // Both "remove" and "remove folder" expect the word "removed".
    const QString what = change == QLatin1String("rewrite") ? QStringLiteral("changed") : QStringLiteral("removed");
    QVERIFY2(boxes.Texts().first().startsWith(QStringLiteral("<p>'%1' has been %2").arg(Native(path), what)),
             qPrintable(boxes.Texts().first()));
    QCOMPARE(boxes.Requests().first().m_Icon, QMessageBox::Warning);
    QStringList offered;
    for (const CCmnMessageBoxButton &button : boxes.Requests().first().m_Buttons)
        offered << button.m_Text;
    QCOMPARE(offered, buttons);
    QCOMPARE(chooser.Requests().size(), answer == QLatin1String("Save As...") ? 1 : 0);
    // Opens the file in a fresh window; a missing or unreadable file gives an empty list, which
    // matches the empty rows.
    const auto animalsIn = [](const QString &file) {
        CMainWindow reader;
        return QFileInfo::exists(file) && reader.OpenDocument(file, 0) ? Names(*reader.Document()->GetRegister())
                                                                       : QStringList();
    };
    QCOMPARE(animalsIn(path), inFile);
    QCOMPARE(animalsIn(copy), inCopy);
    // Only Cancel leaves the changes unsaved.
    QCOMPARE(window.Document()->IsModified(), answer == QLatin1String("Cancel"));
    // The window moves to the copy only in rows where the copy was written.
    QCOMPARE(window.CurrentPath(), inCopy.isEmpty() ? path : copy);
    if (answer == QLatin1String("Cancel"))
        return;
    // The file as written is what the next Save expects: it asks nothing.
    window.Document()->SetModified(true);
    // The box count must stay at 1: once the window has written the file itself, the next save
    // finds no change behind its back.
    window.SaveAction()->trigger();
    QCOMPARE(boxes.Texts().size(), 1);
    QVERIFY(!window.Document()->IsModified());
}

void TestMainWindowSaveConflicts::fileAnotherInstanceHoldsOpensReadOnly_data()
{
    QTest::addColumn<int>("answer");

    QTest::newRow("read-only") << int(QMessageBox::Yes);
    QTest::newRow("not opened") << int(QMessageBox::No);
}

void TestMainWindowSaveConflicts::fileAnotherInstanceHoldsOpensReadOnly()
{
    QFETCH(int, answer);

    const QString path = PathOf(QStringLiteral("kennel.orv"));
    {
        CMainWindow writer;
        SaveDocumentAs(writer, path, {QStringLiteral("Rex")});
    }
    // Kept to prove later that nothing from this window ever replaced the held file.
    const QByteArray saved = FileBytes(path);
    CTestChildProcess holder;
    QVERIFY(StartHolder(holder, path));
    // The guard closes the child's input and waits for it even when a QVERIFY returns early, so
    // the child never outlives the test still holding the lock.
    const auto release = qScopeGuard([&holder] {
        holder.CloseInput();
        holder.WaitForFinished(30000);
    });

    CMainWindow window;
    CTestMessageBoxScope boxes;
    boxes.Answer(answer);
    // Yes opens the document read-only; No leaves the window without it.
    QCOMPARE(window.OpenDocument(path, 0), answer == int(QMessageBox::Yes));
    QCOMPARE(boxes.Texts().size(), 1);
    const QString question = boxes.Texts().first();
    // The question names the child's process id, which must match the id of the process started
    // here.
    QVERIFY2(question.startsWith(QStringLiteral("<p>'%1' has been open in another running Orvanta (process %2 on ")
                                     .arg(Native(path))
                                     .arg(holder.ProcessId())),
             qPrintable(question));
    if (answer != int(QMessageBox::Yes)) {
        QVERIFY(!window.HasDocument());
        return;
    }
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvanta - kennel.orv (read-only)"));
    QCOMPARE(Names(*window.Document()->GetRegister()), QStringList{"Rex"});

    // Save names another file and never writes over the other's.
    AddAnimal(*window.Document()->GetRegister(), QStringLiteral("Bella"), 2);
    window.Document()->SetModified(true);
    {
        // Choosing the held file itself in Save As adds a second box saying it cannot be replaced;
        // the file is unchanged and the document stays modified.
        const CTestFileChooserScope chooser(path);
        window.SaveAction()->trigger();
        QCOMPARE(chooser.Requests().size(), 1);
        QCOMPARE(boxes.Texts().size(), 2);
        QVERIFY2(boxes.Texts().last().contains(QStringLiteral("cannot be replaced from this window")),
                 qPrintable(boxes.Texts().last()));
    }
    QCOMPARE(FileBytes(path), saved);
    QVERIFY(window.Document()->IsModified());
    const QString copy = PathOf(QStringLiteral("copy.orv"));
    // Choosing another path saves there, and the window moves to the copy.
    const CTestFileChooserScope chooser(copy);
    window.SaveAction()->trigger();
    QCOMPARE(FileBytes(path), saved);
    QVERIFY(!window.Document()->IsModified());
    QCOMPARE(window.windowFilePath(), copy);
}

// Save As is the only way to save a document open read-only: no warning against
// it comes first.
void TestMainWindowSaveConflicts::saveAsOfAReadOnlyDocumentAsksNothingFirst()
{
    const QString path = PathOf(QStringLiteral("kennel.orv"));
    {
        CMainWindow writer;
        SaveDocumentAs(writer, path, {QStringLiteral("Rex")});
    }
    CTestChildProcess holder;
    QVERIFY(StartHolder(holder, path));
    const auto release = qScopeGuard([&holder] {
        holder.CloseInput();
        holder.WaitForFinished(30000);
    });
    CMainWindow window;
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::Yes);
    QVERIFY(window.OpenDocument(path, 0));
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvanta - kennel.orv (read-only)"));

    const QString copy = PathOf(QStringLiteral("copy.orv"));
    const CTestFileChooserScope chooser(copy);
    window.SaveAsAction()->trigger();
    // Only the open question is counted: Save As goes straight to the file dialog.
    QCOMPARE(boxes.Texts().size(), 1);
    QCOMPARE(chooser.Requests().size(), 1);
    QCOMPARE(window.windowFilePath(), copy);
}

void TestMainWindowSaveConflicts::lockOfADeadInstanceDoesNotBlock()
{
    const QString path = PathOf(QStringLiteral("kennel.orv"));
    CTestChildProcess holder;
    QVERIFY(StartHolder(holder, path));
    // Killing the child ends it without releasing its lock, as the next check shows.
    holder.Kill();
    QVERIFY(holder.WaitForFinished(30000));
    QVERIFY(QFileInfo::exists(CCmnDocumentLock::LockPath(path)));

    CMainWindow window;
    CTestMessageBoxScope boxes;
    // The lock of a process that no longer runs raises no question.
    OpenRex(window, path);
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(window.windowFilePath(), path);
    // The window holds the document now, and lets it go with the document.
    QVERIFY(QFileInfo::exists(CCmnDocumentLock::LockPath(path)));
    window.CloseDocument();
    // Closing the document removes the lock file the window made.
    QVERIFY(!QFileInfo::exists(CCmnDocumentLock::LockPath(path)));
}

void TestMainWindowSaveConflicts::lockThisMachineCannotCheckIsTheUsersToDecide_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<QString>("answer");

    // Set up from this computer's image: its machine id, a name and boot of its own.
    const QByteArray clonesLock = kOtherComputersLock + QSysInfo::machineUniqueId() + "\nanother boot\n";
    for (const QString &answer : QStringList{"Open read-only", "Open anyway", "Cancel"}) {
        QTest::addRow("another computer's, %s", qPrintable(answer)) << kOtherComputersLock << answer;
        QTest::addRow("a clone of this computer's, %s", qPrintable(answer)) << clonesLock << answer;
        // An empty lock file says nothing about who holds the document.
        QTest::addRow("empty, %s", qPrintable(answer)) << QByteArray() << answer;
    }
}

void TestMainWindowSaveConflicts::lockThisMachineCannotCheckIsTheUsersToDecide()
{
    QFETCH(QByteArray, lock);
    QFETCH(QString, answer);

    const QString path = PathOf(QStringLiteral("kennel.orv"));
    const QString lockPath = CCmnDocumentLock::LockPath(path);
    {
        CMainWindow writer;
        SaveDocumentAs(writer, path, {QStringLiteral("Rex")});
    }
    // Left there a month ago, when the folder was copied with the document open.
    QVERIFY(PutFile(lockPath, lock));
    SetFileTime(lockPath, QDateTime(QDate(2026, 3, 2), QTime(14, 5)));
    // The lock's time and today's date are fixed, with an English locale, so the question's
    // wording can be compared exactly.
    const CCmnDateProviderScope date(CCmnDateProvider(QDate(2026, 4, 2), QLocale(QLocale::English)));

    CMainWindow window;
    CTestMessageBoxScope boxes;
    boxes.AnswerWithText(answer);
    QCOMPARE(window.OpenDocument(path, 0), answer != QLatin1String("Cancel"));
    QCOMPARE(boxes.Requests().size(), 1);
    const CCmnMessageBoxRequest &question = boxes.Requests().first();
    // The clone's lock gives the same text as the other computer's, since its first lines name
    // that process and machine.
    const QString holder = lock.isEmpty()
        ? QStringLiteral("<p>'%1' has been marked as open in Orvanta since 2 March 2026 14:05, but its lock file "
                         "'%2' does not say where, so this computer cannot check whether it still is.</p>")
              .arg(Native(path), Native(lockPath))
        : QStringLiteral("<p>'%1' has been open in Orvanta on another computer (process 4242 on kennel-pc-2) since 2 "
                         "March 2026 14:05, or was left marked so there. This computer cannot check which.</p>")
              .arg(Native(path));
    QVERIFY2(question.m_Text.startsWith(holder), qPrintable(question.m_Text));
    QStringList buttons;
    for (const CCmnMessageBoxButton &button : question.m_Buttons)
        buttons << button.m_Text;
    QCOMPARE(buttons, (QStringList{"Open read-only", "Open anyway", "Cancel"}));
    // Index 0, Open read-only, is the default button.
    QCOMPARE(question.m_DefaultButton, 0);

    if (answer == QLatin1String("Cancel")) {
        QVERIFY(!window.HasDocument());
        // Cancel leaves the foreign lock exactly as it was.
        QCOMPARE(FileBytes(lockPath), lock);
        return;
    }
    QCOMPARE(Names(*window.Document()->GetRegister()), QStringList{"Rex"});
    AddAnimal(*window.Document()->GetRegister(), QStringLiteral("Bella"), 2);
    window.Document()->SetModified(true);
    const CTestFileChooserScope chooser(PathOf(QStringLiteral("copy.orv")));
    window.SaveAction()->trigger();
    // Both remaining answers end with the document saved.
    QVERIFY(!window.Document()->IsModified());
    if (answer == QLatin1String("Open read-only")) {
        // The other's lock stays, and Save names another file.
        QCOMPARE(FileBytes(lockPath), lock);
        QCOMPARE(chooser.Requests().size(), 1);
        QCOMPARE(window.windowFilePath(), PathOf(QStringLiteral("copy.orv")));
        return;
    }
    // Taken over: this window holds the document now, saves it in place and lets
    // it go with the document.
    QCOMPARE(window.windowTitle(), QStringLiteral("kennel.orv[*]"));
    QCOMPARE(window.windowFilePath(), path);
    QCOMPARE(chooser.Requests().size(), 0);
    QCOMPARE(boxes.Requests().size(), 1);
    // The lock file now records this process as the holder.
    QCOMPARE(CCmnLockHolder::Read(lockPath).Kind(), CCmnLockHolder::ThisProcess);
    window.CloseDocument();
    QVERIFY(!QFileInfo::exists(lockPath));
}

void TestMainWindowSaveConflicts::saveLockAndFileLeftByASaveThatDiedDoNotBlock()
{
    const QString path = PathOf(QStringLiteral("kennel.orv"));
    CMainWindow window;
    OpenRex(window, path);
    // A week ago a save on another computer was killed between its temporary
    // file and its rename.
    const QString saveLock = PathOf(QStringLiteral(".kennel.orv.saving"));
    const QString halfSaved = PathOf(QStringLiteral(".kennel.orv.k3x9q0zt.tmp"));
    // The save lock gets another computer's contents, so only its age can show that it is stale.
    QVERIFY(PutFile(saveLock, kOtherComputersLock));
    QVERIFY(PutFile(halfSaved, QByteArray(1000, 'x')));
    // A week before the real current time, so the files look old whatever day the test runs.
    const QDateTime weekAgo = QDateTime::currentDateTime().addDays(-7);
    SetFileTime(saveLock, weekAgo);
    SetFileTime(halfSaved, weekAgo);

    AddAnimal(*window.Document()->GetRegister(), QStringLiteral("Bella"), 2);
    window.Document()->SetModified(true);
    CTestMessageBoxScope boxes;
    window.SaveAction()->trigger();
    // No box: the stale save lock and temporary file neither ask nor stop the save.
    QCOMPARE(boxes.Texts(), QStringList());
    QVERIFY(!window.Document()->IsModified());
    // Both are gone: only the document and the window's lock are left.
    QStringList files = QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    QCOMPARE(files, (QStringList{".kennel.orv.lock", "kennel.orv"}));
    // The document is closed and read again in a fresh window to prove that Bella reached the
    // file.
    window.CloseDocument();
    CMainWindow reader;
    QVERIFY(reader.OpenDocument(path, 0));
    QCOMPARE(Names(*reader.Document()->GetRegister()), (QStringList{"Bella", "Rex"}));
}

void TestMainWindowSaveConflicts::folderWithoutRoomForALockOpensAsUsual()
{
    CTestFullFolder disk;
    // The test is skipped when no such folder can be set up on this system.
    if (!disk.Failure().isEmpty())
        QSKIP(qPrintable(disk.Failure()));
    const QString path = disk.FilePath(QStringLiteral("kennel.orv"));
    {
        CMainWindow writer;
        SaveDocumentAs(writer, path, {QStringLiteral("Rex")});
    }
    // Made read-only only after the save, so the document exists but no lock file can be created
    // beside it.
    QVERIFY(disk.MakeReadOnly());
    CMainWindow window;
    CTestMessageBoxScope boxes;
    QVERIFY(window.OpenDocument(path, 0));
    // Opening still works and asks nothing when the lock cannot be written.
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(Names(*window.Document()->GetRegister()), QStringList{"Rex"});
}

int main(int argc, char *argv[])
{
    // The variable is unset in a normal run, so the tests run; in the child it selects holder
    // mode, which needs only QCoreApplication and no screen.
    const QString holderPath = qEnvironmentVariable(kHolderVariable);
    if (!holderPath.isEmpty()) {
        QCoreApplication application(argc, argv);
        return RunHolder(holderPath);
    }
    // Otherwise the test class runs on a screen set to 1366 by 768.
    return OrvExecOnScreen<TestMainWindowSaveConflicts>(QSize(1366, 768), argc, argv);
}
#include "tst_mainwindowsaveconflicts.moc"
