#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QFileDevice;
class QIODevice;
class QSaveFile;

// What the program does with file names: extensions, file-dialog filters, the
// image formats offered for export and pictures, and file errors in words.

// One file type of a save dialog.
struct CCmnFileType
{
    QString m_Filter;      // the file-dialog entry, "Portable Network Graphics files (*.png)"
    QString m_Description; // "Portable Network Graphics files"
    QString m_Extension;   // the default extension, without the dot
};

// Whether file names differ by letter case on this platform. Everything that
// compares paths (folder mapping, caches, recent files) asks here.
Qt::CaseSensitivity CmnFileNameCaseSensitivity();

// The index of the extension dot: the last "." when a letter or digit follows it
// and no "/" or "\" comes after it; -1 when the name has no extension.
qsizetype CmnFindExtensionDot(const QString &fileName);
QString CmnFileExtension(const QString &fileName);
// The whole name when it has no extension.
QString CmnFileNameWithoutExtension(const QString &fileName);
bool CmnIsHtmlExtension(const QString &extension);
// A hidden file of the program's own beside the file at the path: "." and the
// file's name and the suffix, in the same folder.
QString CmnHiddenSidePath(const QString &path, const QString &suffix);

// A name a user gave (an animal's, a kennel's) made fit to propose as a file's
// name on any system the file may travel to: each of / \ : * ? " < > | and each
// control character becomes "_", and blanks and dots at the ends go (a name of
// dots alone would name a folder). The fallback when nothing is left.
QString CmnSafeFileName(const QString &name, const QString &fallback);

// "Text files (*.txt *.csv)"; the extensions are written in lower case.
QString CmnFileDialogFilter(const QStringList &extensions, const QString &description);
QString CmnFileDialogFilterOne(const QString &extension, const QString &description);
// "Text files (*.txt *.csv)", the filter of the text-import dialog.
QString CmnTextFilesFilter();

// The extensions a file-dialog filter offers, in filter order: each ";;" entry's
// last parenthesised group (the whole entry when it has none) split at blanks,
// every "*.ext" pattern giving "ext". "*" and "*." name no extension.
QStringList CmnFileDialogFilterExtensions(const QString &filter);
// Why a chosen file's extension (the text after its last dot) does not suit the
// filter, with advice naming the extensions it offers; empty when it suits, and
// when the filter names no extension at all. Letter case does not matter.
QString CmnFileExtensionMismatch(const QString &extension, const QString &filter);

// "Images (*.bmp *.gif ...)" for the formats the image reader supports.
QString CmnImageOpenFilter();
QString CmnImageOpenFilter(const QList<QByteArray> &readerFormats);

// The save-dialog types for the formats the image writer supports: JPEG, TIFF,
// PNG and the other formats together, each only when present.
QList<CCmnFileType> CmnImageFileTypes();
QList<CCmnFileType> CmnImageFileTypes(const QList<QByteArray> &writerFormats);

// Whether an image file of the extension keeps transparent pixels; the other
// formats (JPEG, BMP and the like) would turn them black.
bool CmnImageFormatKeepsAlpha(const QString &extension);

// The one save-dialog type of PDF output, and of PostScript output.
QList<CCmnFileType> CmnPdfFileTypes();
QList<CCmnFileType> CmnPostScriptFileTypes();
// The types' entries joined into one file-dialog filter, in their order.
QString CmnFileTypesFilter(const QList<CCmnFileType> &types);

// The standard Pictures folder, else Documents, else the home folder.
QString CmnDefaultPictureFolder();

// A file error code (QFileDevice::FileError) in words; empty for no error.
QString CmnFileErrorText(int fileError);
// "read error", followed by the device's own reason in brackets when it gives one.
QString CmnDeviceReadErrorText(const QIODevice &device);
// Why the file at the path could not be opened for writing, in the words of
// where it was to go: the folder does not exist, is on a read-only file system
// or is not writable, or the file is read-only; else the device's reason.
QString CmnOpenForWritingFailureText(const QString &path, const QFileDevice &file);
// Why a write failed: the system's reason ("No space left on device") when the
// device gives one, else its file error in words ("write error" at the least). The
// error class alone ("resource error") would not tell the user what to do.
QString CmnDeviceWriteErrorText(const QIODevice &device);
// Why writing a file that is to be given up failed. Where the device gives no
// reason, a disk that filled up part-way took part of a buffered write without a
// word, and writers that stop at the first failure (the PDF and image writers)
// never ask again: the system's reason then comes from one more byte written to
// the file's handle, which is why the file must be one that is given up.
QString CmnGivenUpFileWriteErrorText(QFileDevice &file);
// Writes all the bytes, going on after a short write: a disk that fills up takes
// part of a write without a word and refuses only the next, which alone gives the
// reason. False when not all could be written; the device then holds the reason
// when it gives one.
[[nodiscard]] bool CmnWriteAll(QIODevice &device, const char *data, qint64 size);
[[nodiscard]] bool CmnWriteAll(QIODevice &device, const QByteArray &bytes);
// Puts an open save file in place of its target only when every byte written
// reached the disk: its last buffered bytes written, synced and its handle closed,
// each checked. The toolkit's commit takes a failure of any of them for success,
// and network file systems and quotas report a full disk exactly there, so it would
// put a short file in place of the old one. Empty on success, else the system's
// reason; a failed file is given up and the target left as it was.
[[nodiscard]] QString CmnCommitSaveFile(QSaveFile &file);

// The sync and the close of a file's handle that a commit checks, each true on
// success with the system's reason in errno. Tests replace them to make one fail;
// the defaults are the system's own.
struct TCmnFileCommitSteps
{
    std::function<bool(int handle)> m_Sync;
    // Closes the handle, whatever it returns.
    std::function<bool(int handle)> m_Close;
};
TCmnFileCommitSteps CmnSystemFileCommitSteps();
// The steps every later commit takes; gives back the ones before.
TCmnFileCommitSteps CmnSetFileCommitSteps(const TCmnFileCommitSteps &steps);
