/*
 * Exercises the page and image file exports: PDF and PostScript files from a page painter, images
 * through CmnWriteImageFile or CCmnImageFileWriter, and recorded printer pages replayed into a
 * PDF. Most cases check the failure side. There, a missing folder, a failing painting, an unknown
 * image format, a failing sync or close, or a nearly full disk must give a message naming the
 * file. Any earlier file at the path must stay byte for byte, with no other file left beside it.
 * initTestCase must run first, since the creator fields are checked against the product name it
 * sets, and the local Write helper picks the export by format so each case runs for several
 * formats.
 */
#include "cmnappdescriptor.h"
#include "cmnframework.h"
#include "cmnimagefilewriter.h"
#include "cmnpagefiles.h"
#include "cmnprinter.h"
#include "testfilecommitfailurescope.h"
#include "testfullfolder.h"
#include "testpdftools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace {

// Landscape A4 with half-inch margins on all sides; the PDF and PostScript exports here use it at
// 300 dots per inch.
const QPageLayout kA4Across(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0.5, 0.5, 0.5, 0.5),
                            QPageLayout::Inch);

// Pages with a red rectangle over the top left quarter of the printable area.
TCmnPagePainter RedQuarters(int pages)
{
    // Reports failure if the painter cannot begin on the device; otherwise the result is whether
    // end() succeeds.
    return [pages](QPagedPaintDevice &device) {
        QPainter painter;
        if (!painter.begin(&device))
            return false;
        for (int page = 0; page < pages; ++page) {
            // A new page comes only between pages, so n pages need n - 1 calls and the first page
            // is the device's own.
            if (page > 0)
                device.newPage();
            // Width and height are the device's paint area, so the red half-width, half-height
            // rectangle starts at the top left margin, as the recorded-pages test confirms at 36
            // dots.
            painter.fillRect(QRect(0, 0, device.width() / 2, device.height() / 2), Qt::red);
            painter.drawText(QPointF(device.width() * 0.6, device.height() * 0.6),
                             QStringLiteral("Smith & Jones <UK>"));
        }
        return painter.end();
    };
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, which no expected content matches.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Returns void because QVERIFY can only be used in a function that returns nothing; a file
    // that cannot be opened fails the calling test.
    file.write(bytes);
}

// A noisy image is large in any format: a file of it does not fit in a few
// kilobytes.
QImage TestImage(bool noisy)
{
    // 400 by 300 when noisy, 64 by 48 plain white otherwise.
    QImage image(noisy ? 400 : 64, noisy ? 300 : 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (noisy) {
        // A fixed seed gives every noisy image the same pixels, so files written from two calls
        // can be compared byte for byte.
        QRandomGenerator random(7);
        for (int y = 0; y < image.height(); ++y) {
            // Setting the top byte makes each pixel fully opaque, which keeps any random red,
            // green and blue valid for the premultiplied format.
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, random.generate() | 0xff000000u);
        }
    }
    return image;
}

// An image goes through CmnWriteImageFile, or through CCmnImageFileWriter on a
// worker thread.
enum EImageWriter { DirectWriter, WorkerWriter };

QString Write(const QString &format, const QString &path, const TCmnPagePainter &paint, bool noisy = false,
              EImageWriter writer = DirectWriter)
{
    // PostScript and PDF use the painter and ignore noisy and writer. Image formats ignore the
    // painter and write TestImage, so a failing painter changes nothing for them.
    if (format == QLatin1String("ps"))
        return CmnWritePostScriptFile(path, kA4Across, 300, QStringLiteral("Pedigree"), paint);
    if (format == QLatin1String("pdf"))
        return CmnWritePdfFile(path, kA4Across, 300, QStringLiteral("Pedigree"), paint);
    if (writer == WorkerWriter) {
        CCmnImageFileWriter worker(path, 75);
        worker.Write(TestImage(noisy));
        return worker.Result();
    }
    return CmnWriteImageFile(path, TestImage(noisy), 75);
}

} // namespace

class TestCmnPageFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void writesAPdfOfThePages();
    void postScriptStartsWithItsHeader();
    void recordedPagesComeOutAsPrinted();
    void failureNamesTheFileAndKeepsTheOldOne_data();
    void failureNamesTheFileAndKeepsTheOldOne();
    void failedSyncOrCloseKeepsTheOldOne_data();
    void failedSyncOrCloseKeepsTheOldOne();
    void nearlyFullDiskNamesTheReasonAndKeepsTheOldOne_data();
    void nearlyFullDiskNamesTheReasonAndKeepsTheOldOne();
    void postScriptOnAFullDiskFailsBeforeConverting();
    void imageOnAWorkerIsTheSameFile_data();
    void imageOnAWorkerIsTheSameFile();
    void imageNeverHandedOverLeavesTheOldFile();
};

void TestCmnPageFiles::initTestCase()
{
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta"));
    // Sets the product name before any export; the PDF Creator field and the PostScript %%Creator
    // line are checked against it.
    CmnInitFramework(descriptor);
}

void TestCmnPageFiles::writesAPdfOfThePages()
{
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    QTemporaryDir folder;
    // The name's &, < and > show that such characters work in the file's path.
    const QString path = folder.filePath(QStringLiteral("Smith & Jones <UK>.pdf"));
    QCOMPARE(CmnWritePdfFile(path, kA4Across, 300, QStringLiteral("Pedigree"), RedQuarters(2)), QString());
    QCOMPARE(OrvPdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("2"));
    QCOMPARE(OrvPdfInfoField(path, QStringLiteral("Creator")), QStringLiteral("Orvanta"));
    QCOMPARE(OrvPdfInfoField(path, QStringLiteral("Title")), QStringLiteral("Pedigree"));
    // Only the end of the size line is checked, the part that names the page size.
    QVERIFY(OrvPdfInfoField(path, QStringLiteral("Page size")).endsWith(QLatin1String("(A4)")));
}

void TestCmnPageFiles::postScriptStartsWithItsHeader()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pedigree.ps"));
    QCOMPARE(CmnWritePostScriptFile(path, kA4Across, 300, QStringLiteral("Pedigree"), RedQuarters(1)), QString());
    const QByteArray postScript = ReadAll(path);
    QVERIFY2(postScript.startsWith("%!PS-Adobe-3.0"), postScript.left(40).constData());
    QVERIFY(postScript.contains("\n%%Pages: 1\n"));
    QVERIFY(postScript.contains("\n%%Creator: Orvanta\n"));
    QVERIFY(postScript.contains("\n%%DocumentMedia: 297x209mm 842 595"));
}

void TestCmnPageFiles::recordedPagesComeOutAsPrinted()
{
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    QPrinter target(QPrinter::HighResolution);
    target.setOutputFormat(QPrinter::PdfFormat);
    target.setPageLayout(kA4Across);
    CCmnPrinter recorder(target, CCmnPrinter::RecordOutput);
    // Paints three pages into the recorder on the target, then replays them into a PDF with the
    // target's own layout and resolution.
    QVERIFY(RedQuarters(3)(recorder));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("recorded.pdf"));
    QCOMPARE(CmnWritePdfFile(path, target.pageLayout(), target.resolution(), QStringLiteral("Pedigree"),
                             CmnRecordedPagesPainter(recorder.RecordedPages())),
             QString());
    QCOMPARE(OrvPdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("3"));
    // At 72 dots per inch the page starts half an inch (36 dots) in.
    const QImage page = OrvRenderPdfPage(path, 72);
    // A4 landscape at 72 dots per inch is 842 by 595 dots.
    QCOMPARE(page.size(), QSize(842, 595));
    // (30, 30) lies inside the 36-dot margin, and (40, 40) lies just inside the red rectangle.
    QCOMPARE(page.pixelColor(30, 30), QColor(Qt::white));
    QCOMPARE(page.pixelColor(40, 40), QColor(Qt::red));
    // The printable width is 842 - 2 × 36 = 770 dots, so the red half ends at 36 + 385 = 421, and
    // x = 425 is past it and white.
    QCOMPARE(page.pixelColor(40 + 385, 40), QColor(Qt::white));
}

void TestCmnPageFiles::failureNamesTheFileAndKeepsTheOldOne_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("unwritableFolder");
    QTest::addColumn<QString>("reason");
    // Holds an EImageWriter as an int, which the test casts back.
    QTest::addColumn<int>("writer");
    // A file that cannot be made says where it was to go (%1: the folder); a
    // painting that fails has no reason. Either way the message ends as a sentence.
    const QString missing = QStringLiteral(": the folder '%1' does not exist.");
    QTest::newRow("pdf, painting fails") << "pdf" << false << "." << int(DirectWriter);
    QTest::newRow("ps, painting fails") << "ps" << false << "." << int(DirectWriter);
    QTest::newRow("pdf, unwritable folder") << "pdf" << true << missing << int(DirectWriter);
    QTest::newRow("ps, unwritable folder") << "ps" << true << missing << int(DirectWriter);
    QTest::newRow("png, unwritable folder") << "png" << true << missing << int(DirectWriter);
    // An unknown suffix fails without a reason, giving the same "." ending as a failing painting.
    QTest::newRow("no such image format") << "nosuchformat" << false << "." << int(DirectWriter);
    QTest::newRow("png on a worker, unwritable folder") << "png" << true << missing << int(WorkerWriter);
    QTest::newRow("no such image format on a worker") << "nosuchformat" << false << "." << int(WorkerWriter);
}

void TestCmnPageFiles::failureNamesTheFileAndKeepsTheOldOne()
{
    QFETCH(QString, format);
    QFETCH(bool, unwritableFolder);
    QFETCH(QString, reason);
    QFETCH(int, writer);
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("pedigree.") + format);
    if (unwritableFolder) {
        // The missing subfolder is never made, so no file can be created there.
        path = folder.filePath(QStringLiteral("missing/pedigree.") + format);
    } else {
        WriteFile(path, "an earlier export");
    }
    // Always fails; image rows never call it.
    const TCmnPagePainter failing = [](QPagedPaintDevice &) { return false; };
    // The reason's %1 is filled with the folder's absolute path, and rows whose reason has no %1
    // stay as they are.
    QCOMPARE(Write(format, path, failing, false, EImageWriter(writer)),
             QStringLiteral("Failed to export to '%1'").arg(path) + reason.arg(QFileInfo(path).absolutePath()));
    if (unwritableFolder)
        QVERIFY(!QFile::exists(path));
    else
        QCOMPARE(ReadAll(path), QByteArray("an earlier export"));
    // Counting files only: with an earlier export there must be just that one, and with the
    // missing folder none, so the attempt leaves nothing behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), unwritableFolder ? 0 : 1);
}

void TestCmnPageFiles::failedSyncOrCloseKeepsTheOldOne_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("writer");
    // Steps are kept as ints in the data and cast back to EStep in the test.
    const int sync = CTestFileCommitFailureScope::Sync;
    const int close = CTestFileCommitFailureScope::Close;
    // Each row pairs an errno value with the system's text for it, which the message must end
    // with.
    QTest::newRow("pdf, sync") << "pdf" << sync << ENOSPC << "No space left on device" << int(DirectWriter);
    QTest::newRow("pdf, close") << "pdf" << close << EDQUOT << "Disk quota exceeded" << int(DirectWriter);
    QTest::newRow("ps, close") << "ps" << close << ENOSPC << "No space left on device" << int(DirectWriter);
    QTest::newRow("png, sync") << "png" << sync << EIO << "Input/output error" << int(DirectWriter);
    QTest::newRow("jpg, close") << "jpg" << close << EDQUOT << "Disk quota exceeded" << int(DirectWriter);
    // The system's reason is the worker's own: it must be read there.
    QTest::newRow("png on a worker, sync") << "png" << sync << EIO << "Input/output error" << int(WorkerWriter);
    QTest::newRow("jpg on a worker, close") << "jpg" << close << EDQUOT << "Disk quota exceeded" << int(WorkerWriter);
}

void TestCmnPageFiles::failedSyncOrCloseKeepsTheOldOne()
{
    QFETCH(QString, format);
    QFETCH(int, step);
    QFETCH(int, error);
    QFETCH(QString, reason);
    QFETCH(int, writer);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Smith & Jones <UK>.") + format);
    WriteFile(path, "an earlier export");
    {
        // The failure holds only while the scope lives, so the later write at the end of the test
        // can go through.
        const CTestFileCommitFailureScope failing(CTestFileCommitFailureScope::EStep(step), error);
        // The system's reason goes in as %2, and the message ends with a full stop.
        QCOMPARE(Write(format, path, RedQuarters(2), false, EImageWriter(writer)),
                 QStringLiteral("Failed to export to '%1': %2.").arg(path, reason));
    }
    QCOMPARE(ReadAll(path), QByteArray("an earlier export"));
    // Only the file at the path remains, so the attempt left no temporary file beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(path).fileName()});
    // The same file goes in place once the disk takes it.
    QCOMPARE(Write(format, path, RedQuarters(2), false, EImageWriter(writer)), QString());
    // The contents must differ from the earlier text, which shows the new export replaced it.
    QVERIFY(ReadAll(path) != "an earlier export");
}

void TestCmnPageFiles::nearlyFullDiskNamesTheReasonAndKeepsTheOldOne_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("writer");
    for (const char *format : {"pdf", "ps", "png", "jpg"})
        QTest::newRow(format) << QString::fromLatin1(format) << int(DirectWriter);
    // addRow formats the row name, giving for example "png on a worker".
    for (const char *format : {"png", "jpg"})
        QTest::addRow("%s on a worker", format) << QString::fromLatin1(format) << int(WorkerWriter);
}

void TestCmnPageFiles::nearlyFullDiskNamesTheReasonAndKeepsTheOldOne()
{
    QFETCH(QString, format);
    QFETCH(int, writer);
    CTestFullFolder disk;
    // Without a usable nearly full folder the row is skipped, with the reason given.
    if (!disk.Failure().isEmpty())
        QSKIP(qPrintable(disk.Failure()));
    const QString path = disk.FilePath(QStringLiteral("pedigree.") + format);
    WriteFile(path, "an earlier export");
    // A few kilobytes free: the file's first bytes go in, the rest fails.
    QVERIFY(disk.Fill(8192));
    // A noisy image and four pages, so that no format's file fits in the room left.
    QCOMPARE(Write(format, path, RedQuarters(4), true, EImageWriter(writer)),
             QStringLiteral("Failed to export to '%1': No space left on device.").arg(path));
    QCOMPARE(ReadAll(path), QByteArray("an earlier export"));
    // Besides the filler that takes up the disk, only the old export remains.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), (QStringList{"filler", QFileInfo(path).fileName()}));
}

void TestCmnPageFiles::postScriptOnAFullDiskFailsBeforeConverting()
{
    CTestFullFolder disk;
    if (!disk.Failure().isEmpty())
        QSKIP(qPrintable(disk.Failure()));
    QTemporaryDir roomy;
    // Pages of text, which take the conversion longer than their painting.
    const TCmnPagePainter pages = [](QPagedPaintDevice &device) {
        QPainter painter;
        if (!painter.begin(&device))
            return false;
        for (int page = 0; page < 120; ++page) {
            if (page > 0)
                device.newPage();
            for (int line = 0; line < 60; ++line)
                painter.drawText(QPointF(20, 40 + line * 40),
                                 QStringLiteral("Smith & Jones <UK> %1 ").arg(line).repeated(6));
        }
        return painter.end();
    };
    QElapsedTimer clock;
    clock.start();
    // The whole PostScript export on a roomy disk, painting and converting, is timed as whole.
    QCOMPARE(Write(QStringLiteral("ps"), roomy.filePath(QStringLiteral("pedigree.ps")), pages), QString());
    const qint64 whole = clock.restart();
    // The PDF export of the same pages stands for the painting alone and is timed as painted.
    QVERIFY(
        CmnWritePdfFile(roomy.filePath(QStringLiteral("pedigree.pdf")), kA4Across, 300, QString(), pages).isEmpty());
    const qint64 painted = clock.restart();
    const QString path = disk.FilePath(QStringLiteral("pedigree.ps"));
    QVERIFY(disk.Fill(8192));
    QCOMPARE(Write(QStringLiteral("ps"), path, pages),
             QStringLiteral("Failed to export to '%1': No space left on device.").arg(path));
    // The PDF's pages are painted, but not converted to nobody's use: that
    // would take as long again as a whole export.
    const qint64 failed = clock.elapsed();
    // failed counts from the last restart, so it includes filling the disk. With whole at 3000 ms
    // and painted at 1000 ms, the failing export must take under 1000 + 1000 = 2000 ms, that is,
    // the painting plus half the conversion.
    QVERIFY2(
        failed < painted + (whole - painted) / 2,
        qPrintable(
            QStringLiteral("%1 ms to fail, %2 ms to paint, %3 ms for the whole").arg(failed).arg(painted).arg(whole)));
    // Only the filler remains, with no PostScript file or temporary on the full disk.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{QStringLiteral("filler")});
}

void TestCmnPageFiles::imageOnAWorkerIsTheSameFile_data()
{
    QTest::addColumn<QString>("format");
    for (const char *format : {"png", "jpg"})
        QTest::newRow(format) << QString::fromLatin1(format);
}

void TestCmnPageFiles::imageOnAWorkerIsTheSameFile()
{
    QFETCH(QString, format);
    QTemporaryDir folder;
    const QString direct = folder.filePath(QStringLiteral("direct.") + format);
    const QString worker = folder.filePath(QStringLiteral("worker.") + format);
    // The worker's path starts with other bytes, so a match below also shows that the worker
    // replaced the file.
    WriteFile(worker, "an earlier export");
    QCOMPARE(Write(format, direct, RedQuarters(1), true, DirectWriter), QString());
    QCOMPARE(Write(format, worker, RedQuarters(1), true, WorkerWriter), QString());
    // The same seed, quality and format must give identical bytes on either path.
    QCOMPARE(ReadAll(worker), ReadAll(direct));
}

// A drawing that failed hands no image over: the file opened meanwhile is given
// up, and the one at the path stays.
void TestCmnPageFiles::imageNeverHandedOverLeavesTheOldFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pedigree.jpg"));
    WriteFile(path, "an earlier export");
    {
        CCmnImageFileWriter writer(path, 75);
        // Result with no image written gives an empty string, not a failure message.
        QCOMPARE(writer.Result(), QString());
    }
    // After the writer is destroyed the old bytes are still there, and the check below finds no
    // other file left beside them.
    QCOMPARE(ReadAll(path), QByteArray("an earlier export"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"pedigree.jpg"});
}

QTEST_MAIN(TestCmnPageFiles)
#include "tst_cmnpagefiles.moc"
