#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

// What poppler's command-line tools (installed with the build's packages) make
// of a PDF or PostScript file written by a test. Tests skip when they are missing.

bool OrvPdfToolsInstalled();

// The output of pdfinfo for the file; empty when it fails.
QString OrvPdfInfo(const QString &path);
// One field of pdfinfo's output ("Pages", "Page size", "Creator"); empty when absent.
QString OrvPdfInfoField(const QString &path, const QString &field);

// The PDF's text as pdftotext lays it out, line by line; empty when it fails.
QString OrvPdfText(const QString &path);

// The first page of the PDF rendered by pdftoppm at the dots per inch, also
// kept as pngPath when one is given (for looking at it); null when it fails.
QImage OrvRenderPdfPage(const QString &path, int dotsPerInch, const QString &pngPath = QString());

// One word of a PDF's first page as pdftotext -bbox places it, in points from
// the page's top left corner.
struct SOrvPdfWord
{
    QString m_Text;
    QRectF m_Box;
};

// The words of the PDF's first page; empty when pdftotext fails.
QList<SOrvPdfWord> OrvPdfWords(const QString &path);
