/*
 * Helpers for document files: finding and stripping extensions, making names fit for a file
 * system, building file-dialog filters and reading their extensions back, listing image formats,
 * wording read and write failures, and committing a QSaveFile. CmnFindExtensionDot underlies every
 * extension function. Filters are built as "Description (*.a *.b)" entries joined by ";;", which
 * is the form CmnFileDialogFilterExtensions and CmnFileExtensionMismatch take apart again.
 * CmnCommitSaveFile flushes, syncs and test-closes through one process-wide set of commit steps,
 * which CmnSetFileCommitSteps can swap, and names failures through the error-text helpers above
 * it.
 */
#include "cmnfilenames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <utility>

#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Turns {"png", "jpg"} into "*.png *.jpg"; an empty list gives an empty string.
QString PatternList(const QStringList &extensions)
{
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    return patterns.join(QLatin1Char(' '));
}

// The toolkit names image formats in Latin-1 bytes.
QString FormatName(const QByteArray &format)
{
    return QString::fromLatin1(format);
}

// One entry for a format known under two names, such as jpg and jpeg; the
// default extension is the short name when the writer knows it.
CCmnFileType TwoNameType(const QString &description, bool shortSeen, bool longSeen,
                         const QString &shortName, const QString &longName)
{
    // With both names seen this gives "JPEG files (*.jpg *.jpeg)" with default "jpg"; with only
    // jpeg seen it gives "JPEG files (*.jpeg)" with default "jpeg". Callers pass it only when at
    // least one name was seen.
    QStringList extensions;
    if (shortSeen)
        extensions << shortName;
    if (longSeen)
        extensions << longName;
    return {description + QStringLiteral(" (") + PatternList(extensions) + QLatin1Char(')'), description,
            shortSeen ? shortName : longName};
}

} // namespace

// Follows the platform: names differing only in case are one file on Windows and macOS.
Qt::CaseSensitivity CmnFileNameCaseSensitivity()
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

// The last dot counts only when a letter or digit follows it and no path separator comes after it.
// "a.txt" gives 1, while "a.", "a.-x" and "dir.d/file" give -1. ".bashrc" gives 0, so a hidden
// name is treated as all extension.
qsizetype CmnFindExtensionDot(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot + 1 >= fileName.size())
        return -1;
    const QChar next = fileName.at(dot + 1);
    if (!next.isLetter() && !next.isDigit())
        return -1;
    for (qsizetype i = dot + 1; i < fileName.size(); ++i) {
        const QChar c = fileName.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return -1;
    }
    return dot;
}

// Empty when the name has no extension as defined above.
QString CmnFileExtension(const QString &fileName)
{
    const qsizetype dot = CmnFindExtensionDot(fileName);
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

// Strips only the last extension, so "report.tar.gz" gives "report.tar"; a name without one comes
// back whole.
QString CmnFileNameWithoutExtension(const QString &fileName)
{
    const qsizetype dot = CmnFindExtensionDot(fileName);
    return dot < 0 ? fileName : fileName.left(dot);
}

bool CmnIsHtmlExtension(const QString &extension)
{
    return extension.compare(QLatin1String("htm"), Qt::CaseInsensitive) == 0
        || extension.compare(QLatin1String("html"), Qt::CaseInsensitive) == 0;
}

// "/d/doc.txt" with ".lock" gives "/d/.doc.txt.lock". The hidden name stays in the document's own
// folder, and a relative path stays relative.
QString CmnHiddenSidePath(const QString &path, const QString &suffix)
{
    const QFileInfo info(path);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + suffix);
}

// Control characters and characters refused on some file systems become '_', then leading and
// trailing spaces and dots go. So " ..a:b. " becomes "a_b", and a name with nothing left becomes
// the fallback.
QString CmnSafeFileName(const QString &name, const QString &fallback)
{
    static constexpr QStringView kRefused = u"/\\:*?\"<>|";
    QString safe = name;
    for (QChar &c : safe) {
        if (c.category() == QChar::Other_Control || kRefused.contains(c))
            c = QLatin1Char('_');
    }
    qsizetype begin = 0;
    qsizetype end = safe.size();
    const auto trimmed = [](QChar c) { return c.isSpace() || c == QLatin1Char('.'); };
    while (begin < end && trimmed(safe.at(begin)))
        ++begin;
    while (end > begin && trimmed(safe.at(end - 1)))
        --end;
    safe = safe.mid(begin, end - begin);
    return safe.isEmpty() ? fallback : safe;
}

QString CmnFileDialogFilter(const QStringList &extensions, const QString &description)
{
    QStringList lower;
    for (const QString &extension : extensions)
        lower << extension.toLower();
    return description + QStringLiteral(" (") + PatternList(lower) + QLatin1Char(')');
}

QString CmnFileDialogFilterOne(const QString &extension, const QString &description)
{
    return CmnFileDialogFilter(QStringList{extension}, description);
}

QString CmnTextFilesFilter()
{
    return CmnFileDialogFilter({QStringLiteral("txt"), QStringLiteral("csv")},
                               QStringLiteral("Text files"));
}

// Each ";;" entry is read from its last '(' up to the next ')'; an entry without parentheses is
// read whole. "Images (*.png *.JPG);;All (*)" gives "png" and "JPG", because "*" is not a "*."
// pattern.
QStringList CmnFileDialogFilterExtensions(const QString &filter)
{
    QStringList extensions;
    const QStringList entries = filter.split(QStringLiteral(";;"));
    for (QString entry : entries) {
        const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
        if (open >= 0) {
            entry = entry.mid(open + 1);
            const qsizetype close = entry.indexOf(QLatin1Char(')'));
            if (close >= 0)
                entry.truncate(close);
        }
        const QStringList pieces = entry.split(QLatin1Char(' '));
        for (const QString &piece : pieces) {
            // A bare "*." would demand an empty extension, which no name can have
            // once the check insists on an extension.
            if (piece.startsWith(QStringLiteral("*.")) && piece.size() > 2)
                extensions << piece.mid(2);
        }
    }
    return extensions;
}

// Empty when the filter names no extension, as with "All (*)", so any name passes; extensions
// match without regard to case. With three allowed the advice reads "one of the following
// extensions: 'a', 'b' or 'c'.", since the loop writes all but the last.
QString CmnFileExtensionMismatch(const QString &extension, const QString &filter)
{
    const QStringList allowed = CmnFileDialogFilterExtensions(filter);
    if (allowed.isEmpty())
        return QString();

    QString problem;
    if (extension.isEmpty())
        problem = QStringLiteral("The filename has no extension.");
    else if (!allowed.contains(extension, Qt::CaseInsensitive))
        problem = QStringLiteral("The filename does not have a valid extension.");
    else
        return QString();

    QString advice;
    if (allowed.size() == 1) {
        advice = QStringLiteral("Please choose a filename with extension '%1'.").arg(allowed.first());
    } else if (allowed.size() == 2) {
        advice = QStringLiteral("Please choose a filename with extension '%1' or '%2'.")
                     .arg(allowed.at(0), allowed.at(1));
    } else {
        advice = QStringLiteral("Please choose a filename with one of the following extensions");
        for (qsizetype i = 0; i + 1 < allowed.size(); ++i)
            advice += (i == 0 ? QStringLiteral(": '") : QStringLiteral(", '")) + allowed.at(i)
                + QLatin1Char('\'');
        advice += QStringLiteral(" or '") + allowed.last() + QStringLiteral("'.");
    }
    return problem + QLatin1Char(' ') + advice;
}

// One pattern for each format the installed image readers know, all in a single "Images" entry.
QString CmnImageOpenFilter()
{
    return CmnImageOpenFilter(QImageReader::supportedImageFormats());
}

QString CmnImageOpenFilter(const QList<QByteArray> &readerFormats)
{
    QStringList names;
    for (const QByteArray &format : readerFormats)
        names << FormatName(format);
    return QStringLiteral("Images (") + PatternList(names) + QLatin1Char(')');
}

QList<CCmnFileType> CmnImageFileTypes()
{
    return CmnImageFileTypes(QImageWriter::supportedImageFormats());
}

// Names are compared upper-cased, so "Jpeg" and "JPEG" are one format. Entries always come in the
// order JPEG, TIFF, PNG, others, and each appears only when the writers know it. The others share
// one entry whose default extension is the first of them.
QList<CCmnFileType> CmnImageFileTypes(const QList<QByteArray> &writerFormats)
{
    bool jpg = false;
    bool jpeg = false;
    bool tif = false;
    bool tiff = false;
    bool png = false;
    QStringList others;
    for (const QByteArray &format : writerFormats) {
        const QByteArray upper = format.toUpper();
        if (upper == "JPG")
            jpg = true;
        else if (upper == "JPEG")
            jpeg = true;
        else if (upper == "TIF")
            tif = true;
        else if (upper == "TIFF")
            tiff = true;
        else if (upper == "PNG")
            png = true;
        else
            others << FormatName(format);
    }

    QList<CCmnFileType> types;
    if (jpg || jpeg)
        types << TwoNameType(QStringLiteral("JPEG files"), jpg, jpeg, QStringLiteral("jpg"), QStringLiteral("jpeg"));
    if (tif || tiff)
        types << TwoNameType(QStringLiteral("Tagged Image files"), tif, tiff, QStringLiteral("tif"),
                             QStringLiteral("tiff"));
    if (png)
        types << CCmnFileType{QStringLiteral("Portable Network Graphics files (*.png)"),
                              QStringLiteral("Portable Network Graphics files"), QStringLiteral("png")};
    if (!others.isEmpty())
        types << CCmnFileType{QStringLiteral("Other image files (") + PatternList(others) + QLatin1Char(')'),
                              QStringLiteral("Other image files"), others.first()};
    return types;
}

// A fixed list of extensions looked up without regard to case; any extension not in it counts as
// having no alpha.
bool CmnImageFormatKeepsAlpha(const QString &extension)
{
    static const QStringList kWithAlpha{QStringLiteral("png"),  QStringLiteral("tif"), QStringLiteral("tiff"),
                                        QStringLiteral("webp"), QStringLiteral("ico"), QStringLiteral("cur"),
                                        QStringLiteral("icns"), QStringLiteral("tga"), QStringLiteral("xpm")};
    return kWithAlpha.contains(extension, Qt::CaseInsensitive);
}

QList<CCmnFileType> CmnPdfFileTypes()
{
    return {CCmnFileType{QStringLiteral("PDF files (*.pdf)"), QStringLiteral("PDF files"), QStringLiteral("pdf")}};
}

QList<CCmnFileType> CmnPostScriptFileTypes()
{
    return {CCmnFileType{QStringLiteral("PostScript files (*.ps)"), QStringLiteral("PostScript files"),
                         QStringLiteral("ps")}};
}

// Joined with ";;", the separator CmnFileDialogFilterExtensions splits on.
QString CmnFileTypesFilter(const QList<CCmnFileType> &types)
{
    QStringList filters;
    for (const CCmnFileType &type : types)
        filters << type.m_Filter;
    return filters.join(QStringLiteral(";;"));
}

// Pictures first, then documents. A location is skipped when it is empty or is not an existing
// folder; the home folder is the last resort.
QString CmnDefaultPictureFolder()
{
    for (const auto location : {QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

namespace {

// The device's own reason for its last failure; empty when it gave none. A device
// tells no reason only by its placeholder text, so that is matched as the toolkit
// shows it, translated where a translation is loaded, not as the English words.
QString DeviceFailureReason(const QIODevice &device)
{
    const QString reason = device.errorString();
    return reason == QCoreApplication::translate("QIODevice", "Unknown error") ? QString() : reason;
}

} // namespace

// The generic text with the device's reason in parentheses when it gave one, for example "read
// error (Permission denied)".
QString CmnDeviceReadErrorText(const QIODevice &device)
{
    const QString text = CmnFileErrorText(QFileDevice::ReadError);
    const QString reason = DeviceFailureReason(device);
    if (reason.isEmpty())
        return text;
    return text + QStringLiteral(" (") + reason + QLatin1Char(')');
}

// The device's own reason wins; then the file's recorded error code; and only when neither says
// anything, the plain "write error".
QString CmnDeviceWriteErrorText(const QIODevice &device)
{
    const QString reason = DeviceFailureReason(device);
    if (!reason.isEmpty())
        return reason;
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return CmnFileErrorText(file && file->error() != QFileDevice::NoError ? file->error() : QFileDevice::WriteError);
}

// Causes are tried from the broadest to the narrowest: a missing folder or a file in its place, a
// read-only mount, a read-only file, a folder without write rights. Only then does the device's
// own reason apply.
QString CmnOpenForWritingFailureText(const QString &path, const QFileDevice &file)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QString shownFolder = QDir::toNativeSeparators(folder);
    if (const QFileInfo folderInfo(folder); !folderInfo.isDir()) {
        return folderInfo.exists() ? QStringLiteral("'%1' is a file, not a folder").arg(shownFolder)
                                   : QStringLiteral("the folder '%1' does not exist").arg(shownFolder);
    }
    // Checked before the permissions: on a read-only mount the system calls an
    // existing file "not writable", though no change of its rights would help.
    struct statvfs system {};
    if (::statvfs(QFile::encodeName(folder).constData(), &system) == 0 && (system.f_flag & ST_RDONLY))
        return QStringLiteral("the folder '%1' is on a read-only file system").arg(shownFolder);
    if (info.exists() && !info.isWritable())
        return QStringLiteral("the file is read-only");
    if (!QFileInfo(folder).isWritable())
        return QStringLiteral("the folder '%1' is not writable").arg(shownFolder);
    return CmnDeviceWriteErrorText(file);
}

// When the device gave no reason but its handle is open, a one-byte write to that handle makes the
// system set errno, which then names the cause.
QString CmnGivenUpFileWriteErrorText(QFileDevice &file)
{
    if (DeviceFailureReason(file).isEmpty() && file.handle() >= 0) {
        const char byte = 0;
        if (::write(file.handle(), &byte, 1) < 0)
            return qt_error_string(errno);
    }
    return CmnDeviceWriteErrorText(file);
}

// Stops at the first write that takes nothing or fails. Any bytes already written stay written, so
// the caller must treat the device as spoilt.
bool CmnWriteAll(QIODevice &device, const char *data, qint64 size)
{
    while (size > 0) {
        const qint64 written = device.write(data, size);
        // Nothing taken is a failure too: a device that stalls would loop forever.
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool CmnWriteAll(QIODevice &device, const QByteArray &bytes)
{
    return CmnWriteAll(device, bytes.constData(), bytes.size());
}

namespace {

// One set of steps for the whole process; it starts as the system's own on first use.
TCmnFileCommitSteps &FileCommitSteps()
{
    static TCmnFileCommitSteps steps = CmnSystemFileCommitSteps();
    return steps;
}

} // namespace

TCmnFileCommitSteps CmnSystemFileCommitSteps()
{
    TCmnFileCommitSteps steps;
    // An fsync interrupted by a signal is simply tried again; any other failure leaves errno for
    // the caller's message.
    steps.m_Sync = [](int handle) {
        while (fsync(handle) != 0) {
            if (errno != EINTR)
                return false;
        }
        return true;
    };
    // Linux closes the handle even when close is interrupted: that is no failure.
    steps.m_Close = [](int handle) { return ::close(handle) == 0 || errno == EINTR; };
    return steps;
}

// Returns the steps that were in place, so a test can put them back when it is done.
TCmnFileCommitSteps CmnSetFileCommitSteps(const TCmnFileCommitSteps &steps)
{
    return std::exchange(FileCommitSteps(), steps);
}

// The order matters: the flush, then the sync to disk, then a close check on a duplicate handle,
// and only then the commit. Each failure cancels the save file, so the name keeps whatever file it
// had.
QString CmnCommitSaveFile(QSaveFile &file)
{
    // Each reason is taken before the cancel, which puts its own in place.
    const auto giveUp = [&file](const QString &reason) {
        file.cancelWriting();
        return reason;
    };
    // A write that failed earlier, or the buffered bytes failing now.
    if (file.error() != QFileDevice::NoError || !file.flush())
        return giveUp(CmnGivenUpFileWriteErrorText(file));
    // Without an open handle the sync and close checks are skipped, and the commit alone decides.
    const int handle = file.handle();
    if (handle >= 0) {
        const TCmnFileCommitSteps &steps = FileCommitSteps();
        if (!steps.m_Sync(handle))
            return giveUp(qt_error_string(errno));
        // The commit closes the file unchecked; a second handle of it closed first
        // reports what the close would, as file systems report at every close.
        const int copy = ::dup(handle);
        if (copy < 0 || !steps.m_Close(copy))
            return giveUp(qt_error_string(errno));
    }
    return file.commit() ? QString() : CmnDeviceWriteErrorText(file);
}

// Short lower-case texts meant to follow other words in a message. NoError gives an empty string,
// and any code not listed gives "unknown error".
QString CmnFileErrorText(int fileError)
{
    switch (fileError) {
    case QFileDevice::NoError:
        return QString();
    case QFileDevice::ReadError:
        return QStringLiteral("read error");
    case QFileDevice::WriteError:
        return QStringLiteral("write error");
    case QFileDevice::FatalError:
        return QStringLiteral("fatal file error");
    case QFileDevice::ResourceError:
        return QStringLiteral("resource error");
    case QFileDevice::OpenError:
        return QStringLiteral("open error (possibly the file does not exist)");
    case QFileDevice::AbortError:
        return QStringLiteral("aborted");
    case QFileDevice::TimeOutError:
        return QStringLiteral("timeout");
    case QFileDevice::UnspecifiedError:
        return QStringLiteral("unspecified error");
    case QFileDevice::RemoveError:
        return QStringLiteral("failed to delete");
    case QFileDevice::RenameError:
        return QStringLiteral("failed to rename");
    case QFileDevice::PositionError:
        return QStringLiteral("file position error");
    case QFileDevice::ResizeError:
        return QStringLiteral("failed to resize");
    case QFileDevice::PermissionsError:
        return QStringLiteral("file access error");
    case QFileDevice::CopyError:
        return QStringLiteral("copy error");
    default:
        return QStringLiteral("unknown error");
    }
}
