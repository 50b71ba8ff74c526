/*
 * Tests the framework's printer: the PDF creator name, and the recording of painted pages as one
 * QPicture per page. A CCmnPrinter built over a target in RecordPreview mode takes its resolution,
 * sizes and page layout from that target and keeps the recorded pages itself. Orientation changes
 * made through the recorder reach the target, and each new painting replaces the earlier pages.
 * The recorded pages are replayed with CmnDrawRecordedPage, and their count is compared with a
 * real PDF print of a long text document.
 */
#include "cmnappdescriptor.h"
#include "cmnframework.h"
#include "cmnprinter.h"
#include "testpdftools.h"

#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

// A PDF printer at 1200 dots per inch on A4 across, with half-inch margins.
void SetUpTarget(QPrinter &target)
{
    // The resolution comes from the caller's HighResolution constructor; only the output format
    // and the layout are set here.
    target.setOutputFormat(QPrinter::PdfFormat);
    target.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
}

void PaintPages(QPrinter &printer, int pages)
{
    QPainter painter(&printer);
    for (int page = 1; page <= pages; ++page) {
        // From page 2 on, newPage must succeed; the first page needs no newPage call.
        if (page > 1)
            QVERIFY(printer.newPage());
        painter.drawText(QPointF(100, 500), QStringLiteral("Smith & Jones <UK>, page %1").arg(page));
        // The red block fills the top-left quarter of the device, so each recorded page's bounding
        // rect starts at (0, 0) and spans at least half the width.
        painter.fillRect(QRect(0, 0, printer.width() / 2, printer.height() / 2), Qt::red);
    }
}

QString LongDocument()
{
    QString html;
    // 150 paragraphs make the document long enough to need more than one page, which
    // recordsATextDocumentPageByPage checks on the printed PDF.
    for (int i = 1; i <= 150; ++i)
        html += QStringLiteral("<p>Ch. Brackenfield Silver Whisper %1, bred by Smith &amp; Jones</p>").arg(i);
    return html;
}

} // namespace

class TestCmnPrinter : public QObject
{
    Q_OBJECT
private slots:
    void creatorIsTheProductName();
    void recordsEachPageAsLaidOutByTheTarget();
    void laterPagesKeepThePaintersState();
    void recordsATextDocumentPageByPage();
};

void TestCmnPrinter::creatorIsTheProductName()
{
    CCmnAppDescriptor descriptor;
    // The padded name must come back trimmed, both as the printer's creator and as the application
    // name set by CmnInitFramework.
    descriptor.SetProductName(QStringLiteral(" Orvanta Pedigree "));
    CmnInitFramework(descriptor);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    CmnSetPrinterCreator(printer);
    QCOMPARE(printer.creator(), QStringLiteral("Orvanta Pedigree"));
    QCOMPARE(printer.creator(), QCoreApplication::applicationName());
}

void TestCmnPrinter::recordsEachPageAsLaidOutByTheTarget()
{
    CCmnPrinter target(QPrinter::HighResolution);
    SetUpTarget(target);
    CCmnPrinter recorder(target, CCmnPrinter::RecordPreview);
    QVERIFY(recorder.IsPreviewMode());
    QVERIFY(CmnIsPreviewPrinter(&recorder));
    QVERIFY(!CmnIsPreviewPrinter(&target));
    QVERIFY(!CCmnPrinter(target, CCmnPrinter::RecordOutput).IsPreviewMode());
    // The recorder reports the target's dots per inch, size and page rectangle, so anything laid
    // out for it measures the same as on the target.
    QCOMPARE(recorder.logicalDpiY(), target.logicalDpiY());
    QCOMPARE(recorder.width(), target.width());
    QCOMPARE(recorder.height(), target.height());
    QCOMPARE(recorder.pageRect(QPrinter::DevicePixel), target.pageRect(QPrinter::DevicePixel));
    // Before any painting has begun, the recorder refuses newPage.
    QVERIFY(!recorder.newPage());

    PaintPages(recorder, 5);
    const QList<const QPicture *> pages = recorder.RecordedPages();
    QCOMPARE(pages.size(), 5);
    // Each page holds what was painted on it, in the target's dots.
    QCOMPARE(pages.at(4)->boundingRect().topLeft(), QPoint(0, 0));
    QVERIFY(pages.at(4)->boundingRect().width() >= target.width() / 2);
    // Only the recorder holds pages; the target, also a CCmnPrinter, has recorded none.
    QVERIFY(target.RecordedPages().isEmpty());

    // Settings are the target's, whoever changes them.
    recorder.setPageOrientation(QPageLayout::Portrait);
    // An orientation set through the recorder changes the target's layout, and the recorder's
    // width follows it.
    QCOMPARE(target.pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(recorder.width(), target.width());

    // A new painting starts the pages afresh.
    PaintPages(recorder, 2);
    // The 2-page painting replaces the 5 pages recorded before it.
    QCOMPARE(recorder.RecordedPages().size(), 2);
}

void TestCmnPrinter::laterPagesKeepThePaintersState()
{
    CCmnPrinter target(QPrinter::HighResolution);
    SetUpTarget(target);
    CCmnPrinter recorder(target, CCmnPrinter::RecordPreview);
    {
        QPainter painter(&recorder);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::green);
        painter.translate(10, 10);
        for (int page = 1; page <= 2; ++page) {
            if (page > 1)
                QVERIFY(recorder.newPage());
            painter.drawRect(QRect(0, 0, 100, 100));
        }
    }
    for (const QPicture *page : recorder.RecordedPages()) {
        QImage image(200, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        CmnDrawRecordedPage(painter, QPointF(0, 0), *page);
        painter.end();
        // The 100-unit square moved by 10 covers 10 to 109, so (60, 60) lies inside it, (5, 5)
        // lies before it and (115, 60) lies past it.
        QCOMPARE(image.pixelColor(60, 60), QColor(Qt::green));
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
        QCOMPARE(image.pixelColor(115, 60), QColor(Qt::white));
    }
}

void TestCmnPrinter::recordsATextDocumentPageByPage()
{
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    QTemporaryDir folder;
    QPrinter target(QPrinter::HighResolution);
    SetUpTarget(target);
    target.setOutputFileName(folder.filePath(QStringLiteral("table.pdf")));
    QTextDocument document;
    document.setHtml(LongDocument());
    document.print(&target);
    // The page count read back from the printed PDF is the toolkit's own pagination of the
    // document.
    const int printed = OrvPdfInfoField(target.outputFileName(), QStringLiteral("Pages")).toInt();
    QVERIFY(printed > 1);

    CCmnPrinter recorder(target, CCmnPrinter::RecordPreview);
    document.print(&recorder);
    // The recorder over the same target must record exactly as many pages as the real print
    // produced.
    QCOMPARE(recorder.RecordedPages().size(), printed);
}

// QTEST_MAIN provides a GUI application, which drawing text and painting on a QImage need.
QTEST_MAIN(TestCmnPrinter)
#include "tst_cmnprinter.moc"
