#include "cmndocumentfilewriter.h"

#include "cmnfilenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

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

// Makes the renames themselves survive a power cut; a folder that cannot be
// opened or synced (some network shares) is no reason to call the save failed.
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

} // namespace

CCmnDocumentFileWriter::CCmnDocumentFileWriter(const CCmnMappedPath &path)
    : m_Path(path)
    , m_Target(DocumentFileLinkTarget(path.m_MappedPath))
    , m_Temporary(path)
    , m_Backup(BackupPath(m_Target))
    , m_Steps(SystemFileSteps())
{
    // Beside a linked file, the temporary file is named where it really is.
    m_Temporary.m_Path = TemporaryPath(m_Target == path.m_MappedPath ? path.m_Path : m_Target);
    m_Temporary.m_MappedPath = TemporaryPath(m_Target);
    m_Temporary.m_Device.reset();
    m_Path.m_Device.reset();
}

CCmnDocumentFileWriter::TFileSteps CCmnDocumentFileWriter::SystemFileSteps()
{
    TFileSteps steps;
    steps.m_Link = [](const QString &from, const QString &to) {
        return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    };
    steps.m_Rename = [](const QString &from, const QString &to) {
        return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    };
    steps.m_Remove = [](const QString &path) { return QFile::remove(path); };
    return steps;
}

QString CCmnDocumentFileWriter::TemporaryPath(const QString &path)
{
    return path + QStringLiteral("_1");
}

QString CCmnDocumentFileWriter::BackupPath(const QString &path)
{
    return path + QStringLiteral("_2");
}

QString CCmnDocumentFileWriter::InterruptedSaveNote(const CCmnMappedPath &path)
{
    const QString target = DocumentFileLinkTarget(path.m_MappedPath);
    const QString backup = BackupPath(target);
    if (QFileInfo::exists(target) || !QFileInfo::exists(backup))
        return QString();
    QString note = QStringLiteral("A save of this file was interrupted. The previous version is kept as '%1'.")
                       .arg(DocumentFileNativePath(backup));
    const QString temporary = TemporaryPath(target);
    if (QFileInfo::exists(temporary))
        note += QStringLiteral(" The version being saved is kept as '%1'.").arg(DocumentFileNativePath(temporary));
    return note + QStringLiteral(" Rename one of them to '%1' to open it.").arg(QFileInfo(target).fileName());
}

QString CCmnDocumentFileWriter::Write(const TStreamWriter &writeStream)
{
    m_Warning.clear();
    m_TemporaryOpened = false;
    const bool existed = QFileInfo::exists(m_Target);
    QString error = WriteTemporary(writeStream, existed);
    if (error.isEmpty())
        error = PutInPlace(existed);
    return error;
}

QString CCmnDocumentFileWriter::WriteTemporary(const TStreamWriter &writeStream, bool existed)
{
    const QString temporary = m_Temporary.m_MappedPath;
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // The user chose the file, not the temporary one beside it: a folder that
        // takes no new file (read-only, another owner's) is what to mend.
        const QString folder = QFileInfo(temporary).absolutePath();
        if (!QFileInfo(folder).isWritable()) {
            return QStringLiteral("Cannot save '%1': the folder '%2' is not writable (%3)")
                .arg(DocumentFileNativePath(m_Path.m_Path), DocumentFileNativePath(folder), file.errorString());
        }
        // Something else under the temporary name is in the way: it is named too.
        return m_Temporary.MessageText(QStringLiteral("Cannot open file for writing"), file.errorString())
            + QStringLiteral(", so '%1' could not be saved").arg(DocumentFileNativePath(m_Path.m_Path));
    }
    m_TemporaryOpened = true;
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
    file.close();
    if (error.isEmpty() && file.error() != QFileDevice::NoError)
        error = QStringLiteral("Error writing file '%1': %2.").arg(named, file.errorString());
    if (!error.isEmpty())
        m_Steps.m_Remove(temporary);
    return error;
}

QString CCmnDocumentFileWriter::PutInPlace(bool existed)
{
    const QString target = m_Target;
    const QString temporary = m_Temporary.m_MappedPath;
    // With a link the document keeps its name throughout, and the rename below
    // replaces it in one step; where links are not supported the old file moves
    // aside and has to be moved back should the rename fail.
    bool movedAside = false;
    if (existed) {
        // A backup left by an earlier crash is stale: the file under the name is
        // complete, or the earlier save would not have gone on to the renames.
        if (QFileInfo::exists(m_Backup) && !m_Steps.m_Remove(m_Backup)) {
            m_Steps.m_Remove(temporary);
            return QStringLiteral("Cannot save '%1': failed to delete the old backup '%2'")
                .arg(DocumentFileNativePath(m_Path.m_Path), DocumentFileNativePath(m_Backup));
        }
        if (!m_Steps.m_Link(target, m_Backup)) {
            if (!m_Steps.m_Rename(target, m_Backup)) {
                m_Steps.m_Remove(temporary);
                return RenameMessage(target, m_Backup);
            }
            movedAside = true;
        }
    }
    if (!m_Steps.m_Rename(temporary, target)) {
        QString error = RenameMessage(temporary, target);
        if (movedAside && !m_Steps.m_Rename(m_Backup, target)) {
            return error
                + QStringLiteral(" The new file is kept as '%1' and the previous one as '%2'.")
                      .arg(DocumentFileNativePath(temporary), DocumentFileNativePath(m_Backup));
        }
        if (existed && !movedAside)
            m_Steps.m_Remove(m_Backup);
        return error + QStringLiteral(" The new file is kept as '%1'.").arg(DocumentFileNativePath(temporary));
    }
    DocumentFolderSync(target);
    if (existed && !m_Steps.m_Remove(m_Backup))
        m_Warning = QStringLiteral("Failed to delete file '%1'").arg(DocumentFileNativePath(m_Backup));
    return QString();
}

QString CCmnDocumentFileWriter::RenameMessage(const QString &from, const QString &to) const
{
    return QStringLiteral("Failed to rename file '%1' as '%2'.").arg(DocumentFileNativePath(from), DocumentFileNativePath(to));
}
