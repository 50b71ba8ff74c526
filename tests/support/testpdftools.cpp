/*
 * Runs poppler's pdfinfo, pdftotext and pdftoppm as child processes and turns their output into
 * text, a field, an image or placed words. Every tool goes through Run. Run finds the tool on the
 * path, closes its input and reads its output to the end. It returns an empty string when the tool
 * is missing, cannot start or does not exit with status zero.
 */
#include "testpdftools.h"

#include "testchildprocess.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The tool's standard output, or nothing where it fails. No limit of our own:
// on a loaded machine a large table's text takes long, and the test's own time
// limit still holds.
QString Run(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    CTestChildProcess child;
    if (program.isEmpty() || !child.Start(program, arguments, {}, CTestChildProcess::EErrors::Discarded))
        return QString();
    child.CloseInput();
    // The output is read to its end before the wait, so a tool that writes more than a pipe holds
    // is not left blocked.
    const QByteArray output = child.ReadToEnd();
    return child.WaitForFinished(-1) && child.Succeeded() ? QString::fromUtf8(output) : QString();
}

} // namespace

bool OrvPdfToolsInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QString OrvPdfInfo(const QString &path)
{
    return Run(QStringLiteral("pdfinfo"), {path});
}

QString OrvPdfInfoField(const QString &path, const QString &field)
{
    // For the field "Pages", the line "Pages:   3" captures "3". Multiline mode anchors ^ and $ at
    // each line, and escape() keeps the field's characters literal.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(field)),
                                  QRegularExpression::MultilineOption);
    return line.match(OrvPdfInfo(path)).captured(1).trimmed();
}

QString OrvPdfText(const QString &path)
{
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QImage OrvRenderPdfPage(const QString &path, int dotsPerInch, const QString &pngPath)
{
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    // With -singlefile and -f 1 -l 1, page 1 is written to exactly stem.png. Run's result is not
    // needed, because the image is read from that file.
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dotsPerInch),
                                      QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                                      QStringLiteral("-l"), QStringLiteral("1"), path, stem});
    const QImage image(stem + QStringLiteral(".png"));
    // The file kept for looking at is copied only when the page rendered. An old file at pngPath
    // is removed first, because QFile::copy does not overwrite.
    if (!image.isNull() && !pngPath.isEmpty()) {
        QFile::remove(pngPath);
        QFile::copy(stem + QStringLiteral(".png"), pngPath);
    }
    return image;
}

QList<SOrvPdfWord> OrvPdfWords(const QString &path)
{
    const QString html = Run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                              QStringLiteral("1"), path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    QList<SOrvPdfWord> words;
    for (QRegularExpressionMatchIterator it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        QString text = match.captured(5);
        // The word's text comes HTML-escaped. &amp; is decoded last, so an escaped "&lt;" comes
        // back as "&lt;" and not as "<".
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.append({text, QRectF(topLeft, bottomRight)});
    }
    return words;
}
