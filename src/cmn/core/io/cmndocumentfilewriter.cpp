#include "cmndocumentfilewriter.h"

#include "cmnfilenames.h"
#include "cmnlockholder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// Another save of the same document holds the replacement only for a check and a
// rename, so a save lock older than this was left by a save that died, here or on
// another computer (where its process cannot be checked), or by a stopped one.
constexpr std::chrono::seconds kDocumentSaveLockStaleAge{5};
// A save that finds another in its last step waits for it this long, letting
// events through meanwhile on the window's thread, before it says so.
constexpr std::chrono::milliseconds kDocumentSaveLockPatience{2000};
constexpr std::chrono::milliseconds kDocumentSaveLockStep{25};
// A temporary file that no save has written for this long, and that no open file
// locks, belongs to a save that died.
constexpr std::chrono::hours kAbandonedTemporaryAge{1};
constexpr int kDocumentTemporaryTries = 100;
constexpr int kDocumentTemporaryRandomLetters = 8;

QString DocumentFileNativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool DocumentFileSync(int handle)
{
    while (fsync(handle) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// Makes the rename itself survive a power cut; a folder that cannot be opened or
// synced (some network shares) is no reason to call the save failed.
void DocumentFolderSync(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    DocumentFileSync(handle);
    ::close(handle);
}

// Links are followed so that a save updates the file they lead to instead of
// replacing a link with a file of its own; a link whose file is missing leads
// to where that file belongs. A loop of links is replaced.
QString DocumentFileLinkTarget(const QString &path)
{
    constexpr int kMaxLinks = 32;
    QString target = path;
    for (int links = 0; links < kMaxLinks; ++links) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
        if (target.isEmpty())
            return path;
    }
    return path;
}

constexpr char kDocumentTemporaryLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";

// A name no other save has: hidden, so that one left by a killed save does not
// clutter the folder.
QString DocumentTemporaryCandidate(const QString &target)
{
    QString random;
    for (int i = 0; i < kDocumentTemporaryRandomLetters; ++i) {
        random += QLatin1Char(kDocumentTemporaryLetters[QRandomGenerator::global()->bounded(
            int(sizeof(kDocumentTemporaryLetters) - 1))]);
    }
    return CmnHiddenSidePath(target, QLatin1Char('.') + random + QStringLiteral(".tmp"));
}

// Whether the name in the target's folder is one DocumentTemporaryCandidate gives.
bool IsDocumentTemporaryName(const QString &name, const QString &target)
{
    const QString prefix = QFileInfo(CmnHiddenSidePath(target, QStringLiteral("."))).fileName();
    const QString suffix = QStringLiteral(".tmp");
    if (name.size() != prefix.size() + kDocumentTemporaryRandomLetters + suffix.size() || !name.startsWith(prefix)
        || !name.endsWith(suffix)) {
        return false;
    }
    const QStringView random = QStringView(name).mid(prefix.size(), kDocumentTemporaryRandomLetters);
    return std::all_of(random.begin(), random.end(),
                       [](QChar letter) { return QLatin1String(kDocumentTemporaryLetters).contains(letter); });
}

// A save keeps its temporary file locked while it writes it, so that cleaning up
// after saves that died never takes a running one's; the system lets go of a dead
// process's lock. Where the file system has no such locks, the age alone decides.
bool LockDocumentTemporary(int handle)
{
    return ::flock(handle, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

void RemoveAbandonedTemporaries(const QString &target)
{
    const QDateTime now = QDateTime::currentDateTime();
    QDirIterator files(QFileInfo(target).absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        if (!IsDocumentTemporaryName(file.fileName(), target)
            || std::chrono::seconds(file.lastModified().secsTo(now)) < kAbandonedTemporaryAge) {
            continue;
        }
        QFile temporary(file.filePath());
        // Removed while locked here, so that no save takes it up in between.
        if (temporary.open(QIODevice::ReadOnly) && LockDocumentTemporary(temporary.handle()))
            QFile::remove(file.filePath());
    }
}

// What a message says of a save lock another save holds: who holds it, and its
// hidden file, which the user would otherwise never know of.
QString DocumentSaveLockHeldMessage(const QString &named, const QString &lockPath)
{
    const QString holder = CCmnLockHolder::Read(lockPath).Description();
    return QStringLiteral("Cannot save '%1': another save of it is under way%2, marked by the hidden file '%3'. Save "
                          "again in a few seconds.")
        .arg(named, holder.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(holder),
             DocumentFileNativePath(lockPath));
}

enum class EDocumentSaveLock { Taken, HeldByAnother, CannotBeMade };

// One attempt at the save lock. The toolkit takes a lock whose machine id is this
// computer's for one of its own and takes it over at once where its boot is
// another; a computer set up from the same image as this one shares the id, so
// its lock waits out its age as any other computer's does.
EDocumentSaveLock TryDocumentSaveLock(QLockFile &lock, const QString &lockPath)
{
    const CCmnLockHolder holder = CCmnLockHolder::Read(lockPath);
    if (holder.Kind() == CCmnLockHolder::OtherComputer && std::chrono::abs(holder.Age()) < kDocumentSaveLockStaleAge)
        return EDocumentSaveLock::HeldByAnother;
    if (lock.tryLock(0))
        return EDocumentSaveLock::Taken;
    return lock.error() == QLockFile::LockFailedError ? EDocumentSaveLock::HeldByAnother
                                                      : EDocumentSaveLock::CannotBeMade;
}

// Takes the save lock, waiting a little for another save's check and rename: off
// the application's thread asleep, on it running the events other than the
// user's meanwhile, so that the window paints and its timers tick.
EDocumentSaveLock TakeDocumentSaveLock(QLockFile &lock, const QString &lockPath)
{
    const QCoreApplication *application = QCoreApplication::instance();
    const bool onWindowThread = application && QThread::currentThread() == application->thread();
    const QDeadlineTimer deadline(kDocumentSaveLockPatience);
    for (;;) {
        const EDocumentSaveLock state = TryDocumentSaveLock(lock, lockPath);
        if (state != EDocumentSaveLock::HeldByAnother || deadline.hasExpired())
            return state;
        if (!onWindowThread) {
            std::this_thread::sleep_for(kDocumentSaveLockStep);
            continue;
        }
        QEventLoop pause;
        QTimer::singleShot(kDocumentSaveLockStep, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

// The names an older version's save used for the new and the previous document.
QString OlderTemporaryPath(const QString &path)
{
    return path + QStringLiteral("_1");
}

QString OlderBackupPath(const QString &path)
{
    return path + QStringLiteral("_2");
}

} // namespace

CCmnDocumentFileWriter::CCmnDocumentFileWriter(const CCmnMappedPath &path)
    : m_Path(path)
    , m_Target(DocumentFileLinkTarget(path.m_MappedPath))
    , m_Steps(SystemFileSteps())
{
    m_Path.m_Device.reset();
}

CCmnDocumentFileWriter::TFileSteps CCmnDocumentFileWriter::SystemFileSteps()
{
    TFileSteps steps;
    steps.m_Rename = [](const QString &from, const QString &to) {
        return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    };
    steps.m_Remove = [](const QString &path) { return QFile::remove(path); };
    return steps;
}

QString CCmnDocumentFileWriter::InterruptedSaveNote(const CCmnMappedPath &path)
{
    const QString target = DocumentFileLinkTarget(path.m_MappedPath);
    const QString backup = OlderBackupPath(target);
    if (QFileInfo::exists(target) || !QFileInfo::exists(backup))
        return QString();
    QString note = QStringLiteral("A save of this file was interrupted. The previous version is kept as '%1'.")
                       .arg(DocumentFileNativePath(backup));
    const QString temporary = OlderTemporaryPath(target);
    if (QFileInfo::exists(temporary))
        note += QStringLiteral(" The version being saved is kept as '%1'.").arg(DocumentFileNativePath(temporary));
    return note + QStringLiteral(" Rename one of them to '%1' to open it.").arg(QFileInfo(target).fileName());
}

void CCmnDocumentFileWriter::RemoveAbandonedTemporaryFiles(const CCmnMappedPath &path)
{
    RemoveAbandonedTemporaries(DocumentFileLinkTarget(path.m_MappedPath));
}

QString CCmnDocumentFileWriter::Write(const TStreamWriter &writeStream)
{
    m_ChangedOnDisk = false;
    m_Found = CCmnFileIdentity();
    m_Written = CCmnFileIdentity();
    m_Temporary.clear();
    // A file changed long before this save is found before the long write.
    QString error;
    if (!StillExpected(error))
        return error;
    RemoveAbandonedTemporaries(m_Target);
    error = WriteTemporary(writeStream, QFileInfo::exists(m_Target));
    if (error.isEmpty())
        error = PutInPlace();
    if (!error.isEmpty() && !m_Temporary.isEmpty())
        m_Steps.m_Remove(m_Temporary);
    return error;
}

bool CCmnDocumentFileWriter::StillExpected(QString &error)
{
    if (!m_Expected.IsValid())
        return true;
    const CCmnFileIdentity found = CCmnFileIdentity::OfPath(m_Target);
    if (found.SameContentAs(m_Expected))
        return true;
    m_ChangedOnDisk = true;
    m_Found = found;
    error = ChangedMessage();
    return false;
}

QString CCmnDocumentFileWriter::ChangedMessage() const
{
    const QString named = DocumentFileNativePath(m_Path.m_Path);
    if (!m_Found.Exists())
        return QStringLiteral("'%1' has been removed or renamed by another program since it was opened or last saved "
                              "here.").arg(named);
    return QStringLiteral("'%1' has been changed by another program since it was opened or last saved here.")
        .arg(named);
}

QString CCmnDocumentFileWriter::WriteTemporary(const TStreamWriter &writeStream, bool existed)
{
    QFile file;
    // Created only where no file was, so that no other save ever writes into it.
    for (int tries = 0; tries < kDocumentTemporaryTries && !file.isOpen(); ++tries) {
        file.setFileName(DocumentTemporaryCandidate(m_Target));
        if (!file.open(QIODevice::ReadWrite | QIODevice::NewOnly) && !QFileInfo::exists(file.fileName()))
            break;
    }
    if (!file.isOpen()) {
        // The user chose the file, not the temporary one beside it, which was
        // never made: the folder is what to mend.
        const QString folder = QFileInfo(m_Target).absolutePath();
        const QString named = DocumentFileNativePath(m_Path.m_Path);
        if (!QFileInfo(folder).isWritable()) {
            return QStringLiteral("Cannot save '%1': the folder '%2' is not writable (%3)")
                .arg(named, DocumentFileNativePath(folder), file.errorString());
        }
        return QStringLiteral("Cannot save '%1': no new file can be made in the folder '%2' (%3)")
            .arg(named, DocumentFileNativePath(folder), file.errorString());
    }
    m_Temporary = file.fileName();
    LockDocumentTemporary(file.handle());
    // The new file takes the old one's place, and so its permissions: a file
    // shared with a group stays shared. Where that cannot be done (some network
    // shares) the save goes on with the folder's defaults.
    if (existed)
        file.setPermissions(QFile::permissions(m_Target));
    // Failures from here on name the user's file: the temporary one is gone
    // again after them.
    QString error = writeStream(file);
    if (!error.isEmpty())
        error = m_Path.MessageText(error);
    // close() cannot report a failure, so the data is pushed to the disk and
    // checked while the file is still open.
    // A full disk often shows only here, when the last buffered bytes go out: the
    // message gives the system's reason, not merely that writing failed.
    const QString named = DocumentFileNativePath(m_Path.m_Path);
    const auto writeFailed = [&named](const QString &reason) {
        return QStringLiteral("Error writing %1: %2").arg(named, reason);
    };
    if (error.isEmpty() && !file.flush())
        error = writeFailed(CmnGivenUpFileWriteErrorText(file));
    else if (error.isEmpty() && !DocumentFileSync(file.handle()))
        error = writeFailed(qt_error_string(errno));
    // The rename keeps the file's time, so this is the document's identity once
    // it takes the name.
    if (error.isEmpty())
        m_Written = CCmnFileIdentity::OfOpenFile(file);
    file.close();
    if (error.isEmpty() && file.error() != QFileDevice::NoError)
        error = QStringLiteral("Error writing file '%1': %2.").arg(named, file.errorString());
    return error;
}

QString CCmnDocumentFileWriter::PutInPlace()
{
    const QString named = DocumentFileNativePath(m_Path.m_Path);
    // The check and the rename are one step for every save of this document that
    // checks: otherwise two could both find the file they expect and the later
    // rename would throw away the earlier save. A lock left by a process that
    // died here, or older than any check and rename, is taken over; where none
    // can be made, the rename goes on unguarded.
    const QString lockPath = CmnHiddenSidePath(m_Target, QStringLiteral(".saving"));
    QLockFile lock(lockPath);
    if (m_Expected.IsValid()) {
        lock.setStaleLockTime(kDocumentSaveLockStaleAge);
        if (TakeDocumentSaveLock(lock, lockPath) == EDocumentSaveLock::HeldByAnother)
            return DocumentSaveLockHeldMessage(named, lockPath);
        QString error;
        if (!StillExpected(error))
            return error;
    }
    if (!m_Steps.m_Rename(m_Temporary, m_Target)) {
        const int reason = errno;
        return QStringLiteral("Cannot save '%1': the new file could not take its name (%2). The file is unchanged.")
            .arg(named, qt_error_string(reason));
    }
    m_Temporary.clear();
    if (lock.isLocked())
        lock.unlock();
    DocumentFolderSync(m_Target);
    return QString();
}
