/*
 * Tests the replacement of a document file on disk: the writer puts a temporary file in place with
 * one rename, and on any failure the old file stays as it was. RecordingSteps wraps the system's
 * rename and remove steps, so a test can see the writer's file operations in order and make a
 * chosen step fail. init gives each case a fresh folder and an empty step list. Further cases
 * cover the expected-identity check against other programs' changes, mapped paths, symbolic links,
 * permissions, notes on interrupted saves, save locks left behind and the removal of abandoned
 * temporary files.
 */
#include "cmndocumentfilewriter.h"
#include "cmnfileidentity.h"
#include "cmnlockholder.h"
#include "cmnmappedfoldersstore.h"
#include "testfullfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/file.h>

// The safe replacement of a document file: whatever fails, the document's name
// holds a complete file, and a save that worked is never reported as failed.
class TestCmnDocumentFileWriter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newFileTakesTheNameInOneRename();
    void existingFileIsReplacedInOneRename();
    void failureBeforeRenamesKeepsTheOldFile_data();
    void failureBeforeRenamesKeepsTheOldFile();
    void olderVersionsCopiesAreLeftAlone();
    void backupWithoutDocumentIsLeftAlone();
    void failedFinalRenameKeepsTheOldFile();
    void fileChangedSinceItWasReadIsNotReplaced_data();
    void fileChangedSinceItWasReadIsNotReplaced();
    void touchedFileWithItsBytesIsReplacedWithoutAsking();
    void fileAsExpectedIsReplacedAndItsIdentityKept();
    void mappedPathIsWrittenAndNamed();
    void linkedFileIsReplacedWhereItLies_data();
    void linkedFileIsReplacedWhereItLies();
    void replacedFileKeepsItsPermissions_data();
    void replacedFileKeepsItsPermissions();
    void interruptedSaveIsNamed_data();
    void interruptedSaveIsNamed();
    void saveLockLeftBehindIsTakenOverAndAFreshOneNamed_data();
    void saveLockLeftBehindIsTakenOverAndAFreshOneNamed();
    void temporaryFilesOfSavesThatDiedAreRemoved_data();
    void temporaryFilesOfSavesThatDiedAreRemoved();

private:
    // Resolves a name, or a relative path such as "real/a.orv", inside the current case's folder.
    QString PathOf(const QString &name) const { return m_Folder->filePath(name); }
    // Hidden ones too: a temporary file left behind is one.
    QStringList Files() const
    {
        // QDir::System is what lists a symbolic link whose target is missing, so dangling links
        // count as files here too.
        return QDir(m_Folder->path()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    }
    // The system's steps, with every call noted (a temporary file as "<temporary>")
    // and the named ones failing.
    CCmnDocumentFileWriter::TFileSteps RecordingSteps(const QStringList &failing = {});

    // Recreated by init before each test function and each data row, and deleted by cleanup, so no
    // file carries over from one case to the next.
    std::unique_ptr<QTemporaryDir> m_Folder;
    // The steps noted by RecordingSteps in call order, with the folder prefix and temporary names
    // already rewritten; init empties it.
    QStringList m_Steps;
};

namespace {

// A file that cannot be opened reads as the marker "<missing>" rather than as empty bytes, so a
// removed file never compares equal to an empty one.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Creates or truncates the file. On failure QVERIFY only returns from this helper, so the test is
// marked failed but the caller runs on.
void PutFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The writer calls this with its open temporary file. An empty string means success and any text
// is the error. The lambda keeps its own copy of the bytes, so it stays valid after the caller's
// array is gone.
CCmnDocumentFileWriter::TStreamWriter Writes(const QByteArray &bytes)
{
    return [bytes](QIODevice &device) {
        return device.write(bytes) == bytes.size() ? QString() : QStringLiteral("Write error");
    };
}

// Only the modification time is set. The file is opened but nothing is written, so nothing moves
// the time back to now.
void SetFileTime(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Seven days back from now: the "week old" rows stamp locks and temporary files with it, while the
// other rows keep the time they were written.
QDateTime AWeekAgo()
{
    return QDateTime::currentDateTime().addDays(-7);
}

} // namespace

// QTest calls this overload to print both sides when a QCOMPARE of identities fails. QTest frees
// the qstrdup'ed text.
char *toString(const CCmnFileIdentity &identity)
{
    // A valid identity of an absent file prints "no file" and an invalid one prints "none", so a
    // removed file and an unset identity read differently in a failure.
    if (!identity.Exists())
        return qstrdup(identity.IsValid() ? "no file" : "none");
    // Size, modification time and hex digest: the same values that tell a changed file apart in
    // the identity tests below.
    return qstrdup(QStringLiteral("%1 bytes, %2, %3")
                       .arg(identity.Size())
                       .arg(identity.Modified())
                       .arg(QString::fromLatin1(identity.Digest().toHex()))
                       .toUtf8()
                       .constData());
}

void TestCmnDocumentFileWriter::init()
{
    // Each case gets an empty folder with a unique path. isValid fails the case if the folder
    // could not be made.
    m_Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Folder->isValid());
    m_Steps.clear();
}

// Runs after every test function and data row, even after a failure.
void TestCmnDocumentFileWriter::cleanup()
{
    // mappedPathIsWrittenAndNamed is the only test here that creates the mapped-folder store.
    // Destroying it here keeps its mapping away from the tests that follow.
    CmnDestroyMappedFoldersStore();
    m_Folder.reset();
}

CCmnDocumentFileWriter::TFileSteps TestCmnDocumentFileWriter::RecordingSteps(const QStringList &failing)
{
    // The real steps. A recorded step still calls them once it has been noted and allowed.
    const CCmnDocumentFileWriter::TFileSteps system = CCmnDocumentFileWriter::SystemFileSteps();
    // The writer passes absolute paths. Stripping "<folder>/" turns them into plain names such as
    // "a.orv", which the expected lists use.
    const QString folder = m_Folder->path() + QLatin1Char('/');
    const auto note = [this, folder, failing](const QString &step) {
        QString call = step;
        // Temporary names differ in their eight lowercase letters or digits. "rename
        // .a.orv.k3x9q0zt.tmp <folder>/a.orv" is recorded as "rename <temporary> a.orv".
        call.replace(folder, QString());
        call.replace(QRegularExpression(QStringLiteral("\\.a\\.orv\\.[a-z0-9]{8}\\.tmp")),
                     QStringLiteral("<temporary>"));
        m_Steps << call;
        // Only a call text found in the failing list fails. Every other call goes on to the
        // system.
        if (!failing.contains(call))
            return true;
        // The failing step leaves EXDEV in errno. failedFinalRenameKeepsTheOldFile expects that
        // error's text in the writer's message.
        errno = EXDEV;
        return false;
    };
    CCmnDocumentFileWriter::TFileSteps steps;
    steps.m_Rename = [=](const QString &from, const QString &to) {
        // && short-circuits, so a failing step is noted but the real rename never runs and the
        // files stay as they were.
        return note(QStringLiteral("rename %1 %2").arg(from, to)) && system.m_Rename(from, to);
    };
    // A remove is noted the same way. Failing one needs "remove <temporary>" or "remove a.orv" in
    // the list.
    steps.m_Remove = [=](const QString &path) {
        return note(QStringLiteral("remove %1").arg(path)) && system.m_Remove(path);
    };
    // The lambdas hold copies of system and note, but note captures this, so these steps must not
    // be used after the test object is gone.
    return steps;
}

// With no file at the name yet, the writer's only step is one rename of its temporary onto the
// name.
void TestCmnDocumentFileWriter::newFileTakesTheNameInOneRename()
{
    CCmnDocumentFileWriter writer{CCmnMappedPath(PathOf("a.orv"))};
    writer.SetFileSteps(RecordingSteps());
    QCOMPARE(writer.Write(Writes("new")), QString());
    // No separate remove appears, so the temporary file is gone only because the rename moved it.
    QCOMPARE(m_Steps, QStringList{"rename <temporary> a.orv"});
    QCOMPARE(Files(), QStringList{"a.orv"});
    QCOMPARE(FileBytes(PathOf("a.orv")), QByteArray("new"));
}

void TestCmnDocumentFileWriter::existingFileIsReplacedInOneRename()
{
    PutFile(PathOf("a.orv"), "old");
    CCmnDocumentFileWriter writer{CCmnMappedPath(PathOf("a.orv"))};
    writer.SetFileSteps(RecordingSteps());
    QCOMPARE(writer.Write(Writes("new")), QString());
    // The old file keeps the name until the new one takes it in one step.
    QCOMPARE(m_Steps, QStringList{"rename <temporary> a.orv"});
    // Files() lists hidden files too, so this also shows that no temporary file or backup is left.
    QCOMPARE(Files(), QStringList{"a.orv"});
    QCOMPARE(FileBytes(PathOf("a.orv")), QByteArray("new"));
}

void TestCmnDocumentFileWriter::failureBeforeRenamesKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("errorStart");

    // The stream row writes 3000 bytes and then reports an error. The full row fills the disk
    // first. The read-only row leaves nowhere to create the temporary file.
    QTest::newRow("stream fails part-way") << "stream" << "Write error (";
    QTest::newRow("disk full when flushed") << "full" << "Error writing ";
    QTest::newRow("no new file can be made") << "read-only" << "Cannot save '";
}

void TestCmnDocumentFileWriter::failureBeforeRenamesKeepsTheOldFile()
{
    QFETCH(QString, failure);
    QFETCH(QString, errorStart);

    // The disk's own failures on a small file system of the test's own.
    std::unique_ptr<CTestFullFolder> disk;
    QString path = PathOf("a.orv");
    // Only the disk rows need the test's small file system. When CTestFullFolder cannot set one
    // up, Failure() says why and the row is skipped, not failed.
    if (failure != QLatin1String("stream")) {
        disk = std::make_unique<CTestFullFolder>();
        if (!disk->Failure().isEmpty())
            QSKIP(qPrintable(disk->Failure()));
        path = disk->FilePath(QStringLiteral("a.orv"));
    }
    // The old content differs from anything the stream writes, so any mix of old and new bytes
    // fails the comparison below.
    const QByteArray old(5000, 'o');
    PutFile(path, old);
    CCmnDocumentFileWriter::TStreamWriter stream = Writes("new");
    if (failure == QLatin1String("stream")) {
        // Writes part of the content and then fails, so the temporary file already holds bytes
        // when the writer has to discard it.
        stream = [](QIODevice &device) {
            device.write(QByteArray(3000, 'n'));
            return QStringLiteral("Write error");
        };
    } else if (failure == QLatin1String("full")) {
        // The few bytes wait in the file's buffer and are refused when flushed.
        QVERIFY(disk->Fill());
    } else {
        QVERIFY(disk->MakeReadOnly());
    }
    CCmnDocumentFileWriter writer{CCmnMappedPath(path)};
    writer.SetFileSteps(RecordingSteps());
    const QString error = writer.Write(stream);
    // The prefix must match: "Write error (" shows that the writer wraps the stream's own text
    // with more after it.
    QVERIFY2(error.startsWith(errorStart), qPrintable(error));
    // The user's file, never the temporary one, which is gone.
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY2(!error.contains(QLatin1String(".tmp")), qPrintable(error));
    QCOMPARE(FileBytes(path), old);
    // Hidden files are listed, so a temporary ".a.orv…tmp" would pass the filter and fail the
    // comparison. Only the document may remain.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("a.orv")),
             QStringList{"a.orv"});
    // Joined into one string, so no recorded step may contain a rename at all.
    QVERIFY(!m_Steps.join(' ').contains(QLatin1String("rename")));
}

void TestCmnDocumentFileWriter::olderVersionsCopiesAreLeftAlone()
{
    // Copies an older version's interrupted save left beside a document are the
    // user's to keep or delete; they neither block a save nor are touched by it.
    PutFile(PathOf("a.orv"), "old");
    // Suffix _2 is what InterruptedSaveNote reports as the previous version and _1 as the version
    // being saved.
    PutFile(PathOf("a.orv_1"), "being saved");
    PutFile(PathOf("a.orv_2"), "left by a crash");
    // A fresh writer saves twice, so a save that follows one next to these copies is checked as
    // well.
    for (const QByteArray &bytes : {QByteArray("first"), QByteArray("second")}) {
        CCmnDocumentFileWriter writer{CCmnMappedPath(PathOf("a.orv"))};
        QCOMPARE(writer.Write(Writes(bytes)), QString());
        QCOMPARE(FileBytes(PathOf("a.orv")), bytes);
        QCOMPARE(Files(), (QStringList{"a.orv", "a.orv_1", "a.orv_2"}));
    }
    QCOMPARE(FileBytes(PathOf("a.orv_2")), QByteArray("left by a crash"));
}

void TestCmnDocumentFileWriter::backupWithoutDocumentIsLeftAlone()
{
    // A crash of an older version between the old file's move and the new file's
    // rename leaves the only copy of the previous document in the backup.
    PutFile(PathOf("a.orv_2"), "previous");
    // With no document at the name, the writer creates it as a new file and the backup beside it
    // keeps its bytes.
    CCmnDocumentFileWriter writer{CCmnMappedPath(PathOf("a.orv"))};
    QCOMPARE(writer.Write(Writes("new")), QString());
    QCOMPARE(FileBytes(PathOf("a.orv")), QByteArray("new"));
    QCOMPARE(FileBytes(PathOf("a.orv_2")), QByteArray("previous"));
}

void TestCmnDocumentFileWriter::failedFinalRenameKeepsTheOldFile()
{
    PutFile(PathOf("a.orv"), "old");
    CCmnDocumentFileWriter writer{CCmnMappedPath(PathOf("a.orv"))};
    // Only the final rename fails. The recorded steps then show the writer removing its temporary
    // file and nothing else.
    writer.SetFileSteps(RecordingSteps({"rename <temporary> a.orv"}));
    const QString error = writer.Write(Writes("new"));
    QCOMPARE(m_Steps, (QStringList{"rename <temporary> a.orv", "remove <temporary>"}));
    // Only the user's file is named: the new one is gone with the failure.
    QCOMPARE(error,
             QStringLiteral("Cannot save '%1': the new file could not take its name (%2). The file is unchanged.")
                 .arg(QDir::toNativeSeparators(PathOf("a.orv")), qt_error_string(EXDEV)));
    QCOMPARE(FileBytes(PathOf("a.orv")), QByteArray("old"));
    QCOMPARE(Files(), QStringList{"a.orv"});
}

void TestCmnDocumentFileWriter::fileChangedSinceItWasReadIsNotReplaced_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");

    // %1 is filled with the native path of the document in the test body.
    const QString changed = QStringLiteral("'%1' has been changed by another program since it was opened or last "
                                           "saved here.");
    QTest::newRow("rewritten") << "rewrite" << changed;
    // "as READ" has the same seven bytes' length as "as read", and the old time is put back, so
    // only the digest can reveal the change.
    QTest::newRow("same size and time, other bytes") << "same size and time" << changed;
    QTest::newRow("removed") << "remove"
                             << QStringLiteral("'%1' has been removed or renamed by another program since it was "
                                               "opened or last saved here.");
}

void TestCmnDocumentFileWriter::fileChangedSinceItWasReadIsNotReplaced()
{
    QFETCH(QString, change);
    QFETCH(QString, message);

    const QString path = PathOf("a.orv");
    PutFile(path, "as read");
    // The identity the window would have taken when it read the file.
    const CCmnFileIdentity read = CCmnFileIdentity::OfPath(path);
    // Kept so the same-size row can set the time back after its rewrite.
    const QDateTime time = QFileInfo(path).lastModified();
    if (change == QLatin1String("rewrite")) {
        PutFile(path, "another program's");
    } else if (change == QLatin1String("same size and time")) {
        PutFile(path, "as READ");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    } else {
        QVERIFY(QFile::remove(path));
    }
    // Read before the write, so the check after the refused write proves that what the other
    // program left stays untouched.
    const QByteArray onDisk = FileBytes(path);

    CCmnDocumentFileWriter writer{CCmnMappedPath(path)};
    // With an expected identity set, the writer compares the file on disk with it before replacing
    // anything.
    writer.SetExpectedIdentity(read);
    QCOMPARE(writer.Write(Writes("this window's")), message.arg(QDir::toNativeSeparators(path)));
    QVERIFY(writer.ChangedOnDisk());
    QCOMPARE(FileBytes(path), onDisk);
    QCOMPARE(Files(), change == QLatin1String("remove") ? QStringList() : QStringList{"a.orv"});

    // Told, the user saves all the same: what was found is what may be replaced.
    QCOMPARE(writer.FoundIdentity(), CCmnFileIdentity::OfPath(path));
    // Passing the found identity back is how a caller accepts the other program's change. The next
    // write then succeeds.
    writer.SetExpectedIdentity(writer.FoundIdentity());
    QCOMPARE(writer.Write(Writes("this window's")), QString());
    QVERIFY(!writer.ChangedOnDisk());
    QCOMPARE(FileBytes(path), QByteArray("this window's"));
}

void TestCmnDocumentFileWriter::touchedFileWithItsBytesIsReplacedWithoutAsking()
{
    const QString path = PathOf("a.orv");
    PutFile(path, "as read");
    const CCmnFileIdentity read = CCmnFileIdentity::OfPath(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Moves the time back a minute and leaves the bytes alone, so the file differs from the
    // identity read in time only.
    QVERIFY(file.setFileTime(QFileInfo(path).lastModified().addSecs(-60), QFileDevice::FileModificationTime));
    file.close();

    CCmnDocumentFileWriter writer{CCmnMappedPath(path)};
    writer.SetExpectedIdentity(read);
    // Matching bytes are enough: the write succeeds and no change is reported.
    QCOMPARE(writer.Write(Writes("this window's")), QString());
    QVERIFY(!writer.ChangedOnDisk());
    QCOMPARE(FileBytes(path), QByteArray("this window's"));
}

void TestCmnDocumentFileWriter::fileAsExpectedIsReplacedAndItsIdentityKept()
{
    const QString path = PathOf("a.orv");
    PutFile(path, "as read");
    CCmnDocumentFileWriter writer{CCmnMappedPath(path)};
    writer.SetExpectedIdentity(CCmnFileIdentity::OfPath(path));
    // One writer saves twice. After the first save, the identity set at the start no longer
    // matches the file.
    for (const QByteArray &bytes : {QByteArray("first save"), QByteArray("second save")}) {
        QCOMPARE(writer.Write(Writes(bytes)), QString());
        QCOMPARE(FileBytes(path), bytes);
        // What the next save expects is the file as it now lies on disk.
        QCOMPARE(writer.WrittenIdentity(), CCmnFileIdentity::OfPath(path));
        // The identity the writer produced becomes the expected one for the next save.
        writer.SetExpectedIdentity(writer.WrittenIdentity());
    }
    // The guard of the check and the rename is gone with the save.
    QCOMPARE(Files(), QStringList{"a.orv"});
}

void TestCmnDocumentFileWriter::mappedPathIsWrittenAndNamed()
{
    // Maps a folder name that does not exist to the test folder, so the path the user sees and the
    // path written differ.
    CmnCreateMappedFoldersStore();
    CmnGetMappedFoldersStore()->AddMapping(QStringLiteral("/elsewhere/Data"), m_Folder->path());
    const CCmnMappedPath path(QStringLiteral("/elsewhere/Data/a.orv"));
    // m_MappedPath is the local path the writer works on.
    QCOMPARE(path.m_MappedPath, PathOf("a.orv"));
    CCmnDocumentFileWriter writer(path);
    QCOMPARE(writer.Write(Writes("new")), QString());
    QCOMPARE(FileBytes(PathOf("a.orv")), QByteArray("new"));

    // A failure names the file as the user knows it.
    writer.SetFileSteps(RecordingSteps({"rename <temporary> a.orv"}));
    const QString error = writer.Write(Writes("newer"));
    // The message must name the path as given, not the local one it maps to.
    QVERIFY2(error.startsWith(QStringLiteral("Cannot save '%1'")
                                  .arg(QDir::toNativeSeparators(QStringLiteral("/elsewhere/Data/a.orv")))),
             qPrintable(error));
    QCOMPARE(FileBytes(PathOf("a.orv")), QByteArray("new"));
}

void TestCmnDocumentFileWriter::linkedFileIsReplacedWhereItLies_data()
{
    QTest::addColumn<QStringList>("links"); // name and target, in pairs
    QTest::addColumn<bool>("fileExists");

    // Each list holds a link name followed by its target. The last row leaves the target absent,
    // so the link dangles.
    QTest::newRow("one link") << QStringList{"a.orv", "real/a.orv"} << true;
    QTest::newRow("a link to a link") << QStringList{"a.orv", "b.orv", "b.orv", "real/a.orv"} << true;
    QTest::newRow("the file it leads to is missing") << QStringList{"a.orv", "real/a.orv"} << false;
}

void TestCmnDocumentFileWriter::linkedFileIsReplacedWhereItLies()
{
    QFETCH(QStringList, links);
    QFETCH(bool, fileExists);

    QVERIFY(QDir(m_Folder->path()).mkdir(QStringLiteral("real")));
    if (fileExists)
        PutFile(PathOf("real/a.orv"), "old");
    // QFile::link takes the target first and the link name second, which is why the pair's second
    // entry comes first.
    for (qsizetype i = 0; i < links.size(); i += 2)
        QVERIFY(QFile::link(PathOf(links[i + 1]), PathOf(links[i])));
    // Taken after the links exist. Files() lists dangling links too, so the missing-target row
    // also checks that the link is not replaced by a plain file.
    const QStringList linkFiles = Files();

    CCmnDocumentFileWriter writer{CCmnMappedPath(PathOf("a.orv"))};
    // Two writes, so the second meets the file that the first wrote through the link.
    QCOMPARE(writer.Write(Writes("new")), QString());
    QCOMPARE(writer.Write(Writes("newer")), QString());
    // The name stays a link. The content lands at the end of the chain, as the reads through it
    // show.
    QVERIFY(QFileInfo(PathOf("a.orv")).isSymLink());
    QCOMPARE(FileBytes(PathOf("a.orv")), QByteArray("newer"));
    QCOMPARE(Files(), linkFiles);
    // The target's folder holds only the document: no temporary file is left beside it.
    QCOMPARE(QDir(PathOf("real")).entryList(QDir::Files), QStringList{"a.orv"});
}

void TestCmnDocumentFileWriter::replacedFileKeepsItsPermissions_data()
{
    QTest::addColumn<int>("permissions");

    QTest::newRow("owner only") << int(QFile::ReadOwner | QFile::WriteOwner);
    QTest::newRow("shared with the group")
        << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther);
}

void TestCmnDocumentFileWriter::replacedFileKeepsItsPermissions()
{
    QFETCH(int, permissions);

    // Only the owner, group and other bits are compared: the user's bits follow the owner's.
    constexpr int kStoredBits = 0xf0ff;
    PutFile(PathOf("a.orv"), "old");
    // Set after the file is written, so the writer must carry these bits over to its new file for
    // the comparison to hold.
    QVERIFY(QFile::setPermissions(PathOf("a.orv"), QFile::Permissions(permissions)));
    CCmnDocumentFileWriter writer{CCmnMappedPath(PathOf("a.orv"))};
    QCOMPARE(writer.Write(Writes("new")), QString());
    QCOMPARE(FileBytes(PathOf("a.orv")), QByteArray("new"));
    QCOMPARE(int(QFile::permissions(PathOf("a.orv"))) & kStoredBits, permissions & kStoredBits);
}

void TestCmnDocumentFileWriter::interruptedSaveIsNamed_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("note");

    const QString previous = QStringLiteral(
        "A save of this file was interrupted. The previous version is kept as '%1'.");
    const QString rename = QStringLiteral(" Rename one of them to 'a.orv' to open it.");
    // Both copies give both names, and a backup alone names only itself. With the document
    // present, or with only _1, there is no note.
    QTest::newRow("cut off between the renames")
        << QStringList{"a.orv_1", "a.orv_2"}
        << previous + QStringLiteral(" The version being saved is kept as '%2'.") + rename;
    QTest::newRow("only the backup left") << QStringList{"a.orv_2"} << previous + rename;
    QTest::newRow("document in place") << QStringList{"a.orv", "a.orv_1", "a.orv_2"} << QString();
    QTest::newRow("only a temporary file") << QStringList{"a.orv_1"} << QString();
}

void TestCmnDocumentFileWriter::interruptedSaveIsNamed()
{
    QFETCH(QStringList, files);
    QFETCH(QString, note);

    for (const QString &name : files)
        PutFile(PathOf(name), name.toUtf8());
    // %1 is the previous version (_2) and %2 the version being saved (_1). Rows with no note skip
    // the fill.
    if (!note.isEmpty())
        note = note.arg(QDir::toNativeSeparators(PathOf("a.orv_2")), QDir::toNativeSeparators(PathOf("a.orv_1")));
    // A static call: it looks at the files beside the path without making a writer.
    QCOMPARE(CCmnDocumentFileWriter::InterruptedSaveNote(CCmnMappedPath(PathOf("a.orv"))), note);
}

void TestCmnDocumentFileWriter::saveLockLeftBehindIsTakenOverAndAFreshOneNamed_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<bool>("weekOld");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("holder"); // as the message names it

    // A lock of three lines: process id, program and computer name, with no machine or boot id.
    const QByteArray otherComputer("4242\norvanta\nkennel-pc-2\n");
    // Left by a save killed on another computer, whose process cannot be checked.
    QTest::newRow("another computer's, a week old") << otherComputer << true << true << QString();
    QTest::newRow("empty, a week old") << QByteArray() << true << true << QString();
    // Held by this very process: running, and saving now.
    const QByteArray running = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
        + QSysInfo::bootUniqueId() + '\n';
    // Even this process's own lock is taken over once a week old, and the save goes through.
    QTest::newRow("running here, a week old: stopped") << running << true << true << QString();
    // A fresh lock refuses the save, and the message names the process id and computer read from
    // it.
    QTest::newRow("another computer's, fresh") << otherComputer << false << false
                                               << QStringLiteral(" (process 4242 on kennel-pc-2)");
    // An empty fresh lock refuses the save too, with no holder text in the message.
    QTest::newRow("empty, fresh") << QByteArray() << false << false << QString();
    // Set up from this computer's image: its machine id, a name and boot of its own.
    const QByteArray clone = otherComputer + QSysInfo::machineUniqueId() + "\nanother boot\n";
    QTest::newRow("a clone of this computer's, a week old") << clone << true << true << QString();
    QTest::newRow("a clone of this computer's, fresh") << clone << false << false
                                                       << QStringLiteral(" (process 4242 on kennel-pc-2)");
    QTest::newRow("running here, fresh") << running << false << false
                                         << QStringLiteral(" (process %1 on %2)")
                                                .arg(QCoreApplication::applicationPid())
                                                .arg(QSysInfo::machineHostName());
}

void TestCmnDocumentFileWriter::saveLockLeftBehindIsTakenOverAndAFreshOneNamed()
{
    QFETCH(QByteArray, lock);
    QFETCH(bool, weekOld);
    QFETCH(bool, saved);
    QFETCH(QString, holder);

    const QString path = PathOf("a.orv");
    // The save lock sits beside the document as a hidden file: the document's name plus ".saving".
    const QString lockPath = PathOf(".a.orv.saving");
    PutFile(path, "as read");
    PutFile(lockPath, lock);
    // Only the week-old rows age the lock. The others keep the time PutFile gave it.
    if (weekOld)
        SetFileTime(lockPath, AWeekAgo());
    CCmnDocumentFileWriter writer{CCmnMappedPath(path)};
    writer.SetExpectedIdentity(CCmnFileIdentity::OfPath(path));
    const QString error = writer.Write(Writes("this window's"));
    // A save that went through leaves no lock file and no temporary file behind.
    if (saved) {
        QCOMPARE(error, QString());
        QCOMPARE(FileBytes(path), QByteArray("this window's"));
        QCOMPARE(Files(), QStringList{"a.orv"});
        return;
    }
    // Said after a short wait, while the lock is still too young to be a dead
    // save's, naming the hidden file behind it; the file is untouched and no
    // temporary file is left.
    QCOMPARE(error, QStringLiteral("Cannot save '%1': another save of it is under way%2, marked by the hidden file "
                                   "'%3'. Save again in a few seconds.")
                        .arg(QDir::toNativeSeparators(path), holder,
                             QDir::toNativeSeparators(lockPath)));
    // The lock that blocked the save is still there, read back by CCmnLockHolder and younger than
    // five seconds.
    QVERIFY(CCmnLockHolder::Read(lockPath).Age() < std::chrono::seconds(5));
    QCOMPARE(FileBytes(path), QByteArray("as read"));
    QStringList files = Files();
    // Sorted again so the hidden name starting with a dot comes first, whatever order QDir gave.
    files.sort();
    QCOMPARE(files, (QStringList{".a.orv.saving", "a.orv"}));
}

void TestCmnDocumentFileWriter::temporaryFilesOfSavesThatDiedAreRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("weekOld");
    QTest::addColumn<bool>("lockedBySave");
    QTest::addColumn<bool>("removed");

    // Only the first row is removed: a hidden, week-old name made from this document, eight
    // lowercase letters or digits and ".tmp", that no save holds locked.
    QTest::newRow("a week old") << ".a.orv.k3x9q0zt.tmp" << true << false << true;
    QTest::newRow("written just now") << ".a.orv.k3x9q0zt.tmp" << false << false << false;
    QTest::newRow("a week old, a save running on it") << ".a.orv.k3x9q0zt.tmp" << true << true << false;
    QTest::newRow("another document's") << ".b.orv.k3x9q0zt.tmp" << true << false << false;
    QTest::newRow("not a name a save gives") << ".a.orv.K3X9Q0ZT.tmp" << true << false << false;
    QTest::newRow("the user's own") << "a.orv.k3x9q0zt.tmp" << true << false << false;
}

void TestCmnDocumentFileWriter::temporaryFilesOfSavesThatDiedAreRemoved()
{
    QFETCH(QString, name);
    QFETCH(bool, weekOld);
    QFETCH(bool, lockedBySave);
    QFETCH(bool, removed);

    PutFile(PathOf("a.orv"), "old");
    PutFile(PathOf(name), "half a save");
    if (weekOld)
        SetFileTime(PathOf(name), AWeekAgo());
    // A save keeps its file open and locked while it writes.
    QFile running(PathOf(name));
    if (lockedBySave) {
        QVERIFY(running.open(QIODevice::ReadWrite));
        // An exclusive flock taken without waiting on this handle stands for a save that is still
        // writing. The writer must find the file in use and keep it.
        QCOMPARE(::flock(running.handle(), LOCK_EX | LOCK_NB), 0);
    }
    // The files expected after cleanup: the document, plus the temporary file in every row but the
    // first.
    QStringList left = removed ? QStringList{"a.orv"} : (QStringList{name, "a.orv"});
    left.sort();

    // On opening the document, and on saving it.
    CCmnDocumentFileWriter::RemoveAbandonedTemporaryFiles(CCmnMappedPath(PathOf("a.orv")));
    QStringList files = Files();
    files.sort();
    QCOMPARE(files, left);
    // Put back, and aged again where the row asks, so the cleanup inside Write meets the same
    // situation.
    PutFile(PathOf(name), "half a save");
    if (weekOld)
        SetFileTime(PathOf(name), AWeekAgo());
    CCmnDocumentFileWriter writer{CCmnMappedPath(PathOf("a.orv"))};
    // The save runs the same cleanup. The folder must end as it did after the static call, apart
    // from the new content.
    QCOMPARE(writer.Write(Writes("new")), QString());
    files = Files();
    files.sort();
    QCOMPARE(files, left);
    QCOMPARE(FileBytes(PathOf("a.orv")), QByteArray("new"));
}

// Runs the tests under a QCoreApplication without a GUI. The data functions need it for the
// process id and program path.
QTEST_GUILESS_MAIN(TestCmnDocumentFileWriter)
#include "tst_cmndocumentfilewriter.moc"
