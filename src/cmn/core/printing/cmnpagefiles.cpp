#include "cmnpagefiles.h"

#include "cmnappdescriptor.h"
#include "cmnfilenames.h"
#include "cmnprinter.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <poppler-qt6.h>

#include <cerrno>

namespace {

// Paints the pages as a PDF onto the open device; false when painting failed.
bool WritePdf(QIODevice &device, const QPageLayout &layout, int resolution, const QString &title,
              const TCmnPagePainter &paint)
{
    QPdfWriter writer(&device);
    writer.setCreator(CmnGetAppDescriptor().m_ProductDisplayName);
    writer.setTitle(title);
    writer.setResolution(resolution);
    if (!writer.setPageLayout(layout))
        return false;
    return paint(writer);
}

QString CommitPageFile(QSaveFile &file, const QString &path)
{
    const QString reason = CmnCommitSaveFile(file);
    return reason.isEmpty() ? QString() : CmnExportFailedMessage(path, reason);
}

// Why the file failed, when it was the file that failed and not the painting;
// the file is given up.
QString PageFileFailure(QFileDevice &file)
{
    return file.error() != QFileDevice::NoError ? CmnGivenUpFileWriteErrorText(file) : QString();
}

// Gives up a file that could not be written whole; the previous file stays. The
// reason is taken first: the cancel puts its own in place.
QString CancelPageFile(QSaveFile &file, const QString &path)
{
    const QString message = CmnExportFailedMessage(path, PageFileFailure(file));
    file.cancelWriting();
    return message;
}

// The image writer's name for the format the file's extension names.
QByteArray ImageFileFormat(const QString &path)
{
    return CmnFileExtension(path).toLower().toLatin1();
}

} // namespace

TCmnPagePainter CmnRecordedPagesPainter(const QList<const QPicture *> &pages)
{
    return [pages](QPagedPaintDevice &device) {
        QPainter painter;
        if (!painter.begin(&device))
            return false;
        for (qsizetype i = 0; i < pages.size(); ++i) {
            if (i > 0 && !device.newPage())
                return false;
            CmnDrawRecordedPage(painter, QPointF(0, 0), *pages.at(i));
        }
        return painter.end();
    };
}

QString CmnExportFailedMessage(const QString &path)
{
    return QStringLiteral("Failed to export to '%1'.").arg(path);
}

QString CmnExportFailedMessage(const QString &path, const QString &reason)
{
    if (reason.isEmpty())
        return CmnExportFailedMessage(path);
    // The system's reasons end without a full stop; one of ours may have one.
    const QString end = reason.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".");
    return QStringLiteral("Failed to export to '%1': %2%3").arg(path, reason, end);
}

QString CmnWritePdfFile(const QString &path, const QPageLayout &layout, int resolution, const QString &title,
                        const TCmnPagePainter &paint)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return CmnExportFailedMessage(path, CmnOpenForWritingFailureText(path, file));
    if (!WritePdf(file, layout, resolution, title, paint))
        return CancelPageFile(file, path);
    return CommitPageFile(file, path);
}

QString CmnWritePostScriptFile(const QString &path, const QPageLayout &layout, int resolution,
                               const QString &title, const TCmnPagePainter &paint)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return CmnExportFailedMessage(path, CmnOpenForWritingFailureText(path, file));
    QTemporaryFile pdf;
    std::unique_ptr<Poppler::Document> document;
    if (pdf.open() && WritePdf(pdf, layout, resolution, title, paint) && pdf.flush())
        document = Poppler::Document::load(pdf.fileName());
    if (!document || document->isLocked() || document->numPages() < 1) {
        // The pages go through a PDF among the temporary files, whose reason tells.
        file.cancelWriting();
        return CmnExportFailedMessage(path, PageFileFailure(pdf));
    }
    // The conversion runs to its end whatever its writes do, for minutes on a
    // large table: a disk without room for the PDF has none for the PostScript,
    // which takes more than its PDF, and says so before it starts.
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < pdf.size()) {
        file.cancelWriting();
        return CmnExportFailedMessage(path, qt_error_string(ENOSPC));
    }
    const std::unique_ptr<Poppler::PSConverter> converter = document->psConverter();
    QList<int> pages;
    for (int page = 1; page <= document->numPages(); ++page)
        pages.append(page);
    const QSize paper = layout.fullRectPoints().size();
    converter->setOutputDevice(&file);
    converter->setPageList(pages);
    converter->setPaperWidth(paper.width());
    converter->setPaperHeight(paper.height());
    converter->setTitle(title);
    if (!converter->convert())
        return CancelPageFile(file, path);
    return CommitPageFile(file, path);
}

bool CmnIsPostScriptFileName(const QString &path)
{
    return CmnFileExtension(path).compare(QLatin1String("ps"), Qt::CaseInsensitive) == 0;
}

QString CmnWritePdfOrPostScriptFile(const QString &path, const QPageLayout &layout, int resolution,
                                    const QString &title, const TCmnPagePainter &paint)
{
    return CmnIsPostScriptFileName(path) ? CmnWritePostScriptFile(path, layout, resolution, title, paint)
                                         : CmnWritePdfFile(path, layout, resolution, title, paint);
}

QString CmnWriteImageFile(const QString &path, const QImage &image, int quality)
{
    QSaveFile file;
    const QString error = CmnOpenImageFile(file, path);
    return error.isEmpty() ? CmnFinishImageFile(file, path, image, quality) : error;
}

QString CmnOpenImageFile(QSaveFile &file, const QString &path)
{
    file.setFileName(path);
    if (ImageFileFormat(path).isEmpty())
        return CancelPageFile(file, path);
    if (!file.open(QIODevice::WriteOnly))
        return CmnExportFailedMessage(path, CmnOpenForWritingFailureText(path, file));
    // The temporary file beside it takes a name of its own: a name the system
    // refuses (too long, say) would fail only at the commit, after the image
    // was drawn. A new file of the name, made and removed, tells now.
    if (!QFileInfo::exists(path)) {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const QString message = CmnExportFailedMessage(path, CmnDeviceWriteErrorText(probe));
            file.cancelWriting();
            return message;
        }
        probe.remove();
    }
    return QString();
}

QString CmnFinishImageFile(QSaveFile &file, const QString &path, const QImage &image, int quality)
{
    if (!image.save(&file, ImageFileFormat(path).constData(), quality))
        return CancelPageFile(file, path);
    return CommitPageFile(file, path);
}
