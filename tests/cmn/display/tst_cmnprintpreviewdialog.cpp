/*
 * Tests the print preview dialog through a fixture that owns an A4 PDF printer and a dialog that
 * repaints a chosen number of chart pages whenever it asks. Each test builds a fixture, shows it,
 * and then drives toolbar actions, tool buttons or the page and zoom edits before checking the
 * preview widget's page, zoom and mode state. Export tests replace the file chooser, message boxes
 * and system print dialog with scope objects that record each request and give canned answers. The
 * written files are then checked by their leading bytes or by PDF info fields. init and cleanup
 * give each test its own settings scope, system settings and empty temporary folder.
 */
#include "cmnappdescriptor.h"
#include "cmnfilenames.h"
#include "cmncombobox.h"
#include "cmnframework.h"
#include "cmnlabel.h"
#include "cmnlineedit.h"
#include "cmnprintpreviewdialogex.h"
#include "cmnprintpreviewwidgetex.h"
#include "cmnsystemsettings.h"
#include "cmntoolbar.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testmessageboxscope.h"
#include "testpdftools.h"
#include "testsettingsscope.h"
#include "testurlopenerscope.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <memory>

namespace {

using Dialog = CCmnPrintPreviewDialogEx;
// Navigation, orientation, page setup and page modes together. The toolbar test sets this against
// 0, and printDialogsFileIsWrittenWhole adds the simple print dialog flag to it.
constexpr qint32 kAllOptions = CmnPrintPreviewNavigation | CmnPrintPreviewOrientation | CmnPrintPreviewPageSetup
    | CmnPrintPreviewPageModes;

// Pages of a pedigree-like chart: a frame, a title and a column of ancestors.
void PaintPages(QPrinter *printer, int pages)
{
    // Opening a QPainter on the printer begins a page, so a zero count must return first; the
    // "nothing painted" row expects a page count of 0.
    if (pages == 0)
        return;
    QPainter painter(printer);
    const int width = printer->width();
    const int height = printer->height();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(14);
    painter.setFont(font);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            printer->newPage();
        // The pen scales with the device width, so the frame looks the same at any printer
        // resolution.
        painter.setPen(QPen(Qt::darkBlue, width / 300));
        painter.drawRect(QRect(0, 0, width, height));
        painter.drawText(QRect(0, 0, width, height / 8), Qt::AlignCenter,
                         QStringLiteral("Smith & Jones <UK> - page %1 of %2").arg(page).arg(pages));
        for (int row = 0; row < 4; ++row) {
            // Four boxes, each a seventh of the page high and a fifth apart, starting a sixth
            // down. The last one spans about 0.77 to 0.91 of the height, so all stay inside the
            // frame.
            const QRect box(width / 10, height / 6 + row * height / 5, width * 8 / 10, height / 7);
            painter.fillRect(box, QColor(0xE8, 0xF0, 0xE0));
            painter.drawRect(box);
            painter.drawText(box, Qt::AlignCenter,
                             QStringLiteral("Ch. Brackenfield Silver Whisper of Glenmorangie %1").arg(row + 1));
        }
    }
}

// A preview of some pages on a PDF printer with no file (the test machine has no
// printer), A4 upright with half-inch margins.
class CPreviewFixture
{
public:
    // The printer is fully set up before the dialog is built on it, so the title and first preview
    // already see the document name and page layout.
    explicit CPreviewFixture(int pages, qint32 options = kAllOptions)
        : m_Printer(QPrinter::HighResolution)
    {
        m_Printer.setOutputFormat(QPrinter::PdfFormat);
        m_Printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
        m_Printer.setDocName(QStringLiteral("Smith & Jones <UK>"));
        m_Dialog = std::make_unique<Dialog>(options, &m_Printer);
        // The lambda copies the page count, so every repaint the preview requests (after a layout
        // or orientation change) redraws the same number of pages.
        QObject::connect(m_Dialog.get(), &Dialog::paintRequested, [pages](QPrinter *printer) {
            PaintPages(printer, pages);
        });
        // A fixed size keeps the fitted zoom and the grabbed images the same from run to run.
        m_Dialog->resize(900, 700);
    }

    void Show() { m_Dialog->show(); }
    QAction *Action(Dialog::EAction which) const { return m_Dialog->Action(which); }
    QString ZoomText() const { return m_Dialog->ZoomBox()->lineEdit()->text(); }
    void TypeZoom(const QString &text)
    {
        // Setting the text programmatically emits no editingFinished, so the slot is called by
        // hand as if the user had pressed Enter.
        m_Dialog->ZoomBox()->lineEdit()->setText(text);
        m_Dialog->Slot_editingFinished_ZoomFactor();
    }

    // Declared before m_Dialog, so it is built first and destroyed last, outliving the dialog that
    // holds its address.
    QPrinter m_Printer;
    std::unique_ptr<Dialog> m_Dialog;
};

// Separators become "|". Actions that host widgets, such as the zoom box, have no text and appear
// as empty strings in the expected lists.
QStringList ToolBarTexts(const CCmnToolBar &toolBar)
{
    QStringList texts;
    for (QAction *action : toolBar.actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

bool Enabled(QAction *action)
{
    // An action in a disabled group counts as disabled even if its own flag is set, so both are
    // checked.
    return action->isEnabled() && (!action->actionGroup() || action->actionGroup()->isEnabled());
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // Gives an empty array when the file cannot be opened, so a missing file fails the comparison
    // instead of the test crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each slot runs between init and cleanup; the *_data slots feed QFETCH rows to the slot of the
// same name.
class TestCmnPrintPreviewDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buildsTheToolBarOfItsOptions();
    void pageCountAndNavigation_data();
    void pageCountAndNavigation();
    void zoomBySteps();
    void typedZoom_data();
    void typedZoom();
    void overviewStopsFittingAndPaging();
    void printsToPdf();
    void cancelledSaveKeepsThePreview();
    void unwritableFileIsNamedAndKeepsThePreview_data();
    void unwritableFileIsNamedAndKeepsThePreview();
    void printToFileWritesWhatTheNameSays_data();
    void printToFileWritesWhatTheNameSays();
    void nameOfAnotherTypeWritesNothing();
    void printDialogsFileIsWrittenWhole_data();
    void printDialogsFileIsWrittenWhole();
    void previewsATextDocument();
    void rendersFacingAndAllPages();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
};

void TestCmnPrintPreviewDialog::initTestCase()
{
    // The framework is set up once for the whole run; the product name given here shows up as the
    // PDF Creator in printsToPdf.
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta"));
    CmnInitFramework(descriptor);
}

void TestCmnPrintPreviewDialog::init()
{
    // The settings scope must exist before the system settings are created on it, and cleanup
    // tears them down in the reverse order.
    m_Settings = std::make_unique<CTestSettingsScope>();
    CmnCreateSystemSettings();
    // A fresh temporary folder per test, so no exported file leaks into the next test.
    m_Folder = std::make_unique<QTemporaryDir>();
}

void TestCmnPrintPreviewDialog::cleanup()
{
    m_Folder.reset();
    CmnDestroySystemSettings();
    m_Settings.reset();
}

void TestCmnPrintPreviewDialog::buildsTheToolBarOfItsOptions()
{
    CPreviewFixture full(1);
    QCOMPARE(full.m_Dialog->windowTitle(), QStringLiteral("Print Preview: Smith & Jones <UK>"));
    // The empty entries are the widget actions: the zoom box after the fit pair, and the page
    // number field among the navigation actions.
    QCOMPARE(ToolBarTexts(*full.m_Dialog->ToolBar()),
             (QStringList{"Fit width", "Fit page", "|", QString(), "Zoom out", "Zoom in", "|", "Portrait",
                          "Landscape", "|", "First page", "Previous page", QString(), "Next page", "Last page", "|",
                          "Show single page", "Show facing pages", "Show overview of all pages", "|", "Page setup",
                          "Print"}));
    QVERIFY(full.Action(Dialog::FitPageAction)->isChecked());
    QVERIFY(full.Action(Dialog::SinglePageAction)->isChecked());
    QVERIFY(full.Action(Dialog::PortraitAction)->isChecked());
    QCOMPARE(full.Action(Dialog::FitWidthAction)->objectName(), QStringLiteral("m_pAction_FitWidth"));
    QCOMPARE(full.Action(Dialog::AllPagesAction)->objectName(), QStringLiteral("m_pAction_ModeOverview"));
    QVERIFY(!full.Action(Dialog::NextPageAction)->icon().isNull());
    QVERIFY(!full.Action(Dialog::PageSetupAction)->icon().isNull());
    // The page set-up needs a real printer.
    QVERIFY(!full.Action(Dialog::PageSetupAction)->isEnabled());
    // Zoom in repeats while held, every 200 ms.
    auto *zoomIn = qobject_cast<QToolButton *>(
        full.m_Dialog->ToolBar()->widgetForAction(full.Action(Dialog::ZoomInAction)));
    QVERIFY(zoomIn && zoomIn->autoRepeat());
    QCOMPARE(zoomIn->autoRepeatInterval(), 200);

    // With no options, only the fit, zoom and Print actions are left. The other actions and the
    // page number edit are never created and come back as null.
    CPreviewFixture bare(1, 0);
    QCOMPARE(ToolBarTexts(*bare.m_Dialog->ToolBar()),
             (QStringList{"Fit width", "Fit page", "|", QString(), "Zoom out", "Zoom in", "|", "Print"}));
    for (const Dialog::EAction action : {Dialog::NextPageAction, Dialog::PortraitAction, Dialog::AllPagesAction,
                                         Dialog::PageSetupAction})
        QCOMPARE(bare.Action(action), nullptr);
    QCOMPARE(bare.m_Dialog->PageNumberEdit(), nullptr);
}

void TestCmnPrintPreviewDialog::pageCountAndNavigation_data()
{
    QTest::addColumn<int>("pages");
    QTest::newRow("five pages") << 5;
    QTest::newRow("nothing painted") << 0;
}

void TestCmnPrintPreviewDialog::pageCountAndNavigation()
{
    QFETCH(int, pages);
    CPreviewFixture fixture(pages);
    fixture.Show();
    CCmnPrintPreviewWidgetEx *preview = fixture.m_Dialog->PreviewWidget();
    // With nothing painted, the label reads "/ 0" while the edit still shows 1 and every
    // navigation action is off.
    QCOMPARE(preview->PageCount(), pages);
    QCOMPARE(fixture.m_Dialog->PageCountLabel()->text(), QStringLiteral("/ %1").arg(pages));
    QCOMPARE(fixture.m_Dialog->PageNumberEdit()->text(), QStringLiteral("1"));
    QVERIFY(!Enabled(fixture.Action(Dialog::FirstPageAction)));
    QVERIFY(!Enabled(fixture.Action(Dialog::PreviousPageAction)));
    QCOMPARE(Enabled(fixture.Action(Dialog::NextPageAction)), pages > 1);
    QCOMPARE(Enabled(fixture.Action(Dialog::LastPageAction)), pages > 1);
    if (pages == 0)
        return;

    // Moving from page 1 of 5 to page 2 turns Previous on, and Last then lands on 5, turning Next
    // and Last off.
    fixture.Action(Dialog::NextPageAction)->trigger();
    QCOMPARE(preview->CurrentPage(), 2);
    QVERIFY(Enabled(fixture.Action(Dialog::PreviousPageAction)));
    fixture.Action(Dialog::LastPageAction)->trigger();
    QCOMPARE(preview->CurrentPage(), 5);
    QCOMPARE(fixture.m_Dialog->PageNumberEdit()->text(), QStringLiteral("5"));
    QVERIFY(!Enabled(fixture.Action(Dialog::NextPageAction)));
    QVERIFY(!Enabled(fixture.Action(Dialog::LastPageAction)));

    fixture.m_Dialog->PageNumberEdit()->setText(QStringLiteral("3"));
    // As with the zoom edit, setText does not finish editing, so the slot that parses the page
    // number is called directly.
    fixture.m_Dialog->Slot_editingFinished_PageNum();
    QCOMPARE(preview->CurrentPage(), 3);
    fixture.Action(Dialog::FirstPageAction)->trigger();
    QCOMPARE(preview->CurrentPage(), 1);
}

void TestCmnPrintPreviewDialog::zoomBySteps()
{
    CPreviewFixture fixture(2);
    fixture.Show();
    // Typing 100 first gives a fixed custom zoom to step from, instead of whatever the fitted zoom
    // was.
    fixture.TypeZoom(QStringLiteral("100"));
    QCOMPARE(fixture.ZoomText(), QStringLiteral("100%"));
    fixture.Action(Dialog::ZoomInAction)->trigger(); // the buttons, not the actions, zoom
    QCOMPARE(fixture.ZoomText(), QStringLiteral("100%"));
    auto *toolBar = fixture.m_Dialog->ToolBar();
    auto *zoomIn = qobject_cast<QToolButton *>(toolBar->widgetForAction(fixture.Action(Dialog::ZoomInAction)));
    auto *zoomOut = qobject_cast<QToolButton *>(toolBar->widgetForAction(fixture.Action(Dialog::ZoomOutAction)));
    // One click steps by 10%: 100% becomes 110.0%, and the view factor becomes 1.1. Zoom text set
    // by the buttons carries one decimal, and typed text carries none.
    zoomIn->click();
    QCOMPARE(fixture.ZoomText(), QStringLiteral("110.0%"));
    QVERIFY(qFuzzyCompare(fixture.m_Dialog->PreviewWidget()->ViewZoomFactor(), 1.1));
    zoomOut->click();
    QCOMPARE(fixture.ZoomText(), QStringLiteral("100.0%"));
    // Stepping the zoom leaves fitting, so the Fit page check that was on at start is cleared.
    QVERIFY(!fixture.Action(Dialog::FitPageAction)->isChecked());
    QVERIFY(!fixture.m_Dialog->PreviewWidget()->Fitting());

    // A fit action fits again.
    fixture.Action(Dialog::FitWidthAction)->trigger();
    QVERIFY(fixture.Action(Dialog::FitWidthAction)->isChecked());
    QVERIFY(!fixture.Action(Dialog::FitPageAction)->isChecked());
    QVERIFY(fixture.m_Dialog->PreviewWidget()->Fitting());
    QCOMPARE(fixture.m_Dialog->PreviewWidget()->ZoomMode(), CmnPreviewFitWidth);
}

void TestCmnPrintPreviewDialog::typedZoom_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("zoom");
    // "5000" is clamped to 1000% (factor 10). "large" is not a number, so the box keeps the text
    // and the zoom stays fitted; its -1 marks that case.
    QTest::newRow("number") << "150" << "150%" << 1.5;
    QTest::newRow("with percent") << "150%" << "150%" << 1.5;
    QTest::newRow("above 1000") << "5000" << "1000%" << 10.0;
    QTest::newRow("fraction") << "12.5%" << "12.5%" << 0.125;
    QTest::newRow("not a number") << "large" << "large" << -1.0;
}

void TestCmnPrintPreviewDialog::typedZoom()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, zoom);
    CPreviewFixture fixture(1);
    fixture.Show();
    // Read before typing, so the rejected row can show that the zoom did not move.
    const double fitted = fixture.m_Dialog->PreviewWidget()->ZoomFactor();
    fixture.TypeZoom(typed);
    QCOMPARE(fixture.ZoomText(), shown);
    CCmnPrintPreviewWidgetEx *preview = fixture.m_Dialog->PreviewWidget();
    if (zoom < 0) {
        QCOMPARE(preview->ZoomFactor(), fitted);
        QVERIFY(fixture.Action(Dialog::FitPageAction)->isChecked());
        return;
    }
    QCOMPARE(preview->ZoomFactor(), zoom);
    // The view factor is compared fuzzily, because it comes out of the widget's own arithmetic
    // rather than the stored factor.
    QVERIFY(qFuzzyCompare(preview->ViewZoomFactor(), zoom));
    QCOMPARE(preview->ZoomMode(), CmnPreviewCustomZoom);
    QVERIFY(!fixture.Action(Dialog::FitPageAction)->isChecked());
    QVERIFY(!fixture.Action(Dialog::FitWidthAction)->isChecked());
}

void TestCmnPrintPreviewDialog::overviewStopsFittingAndPaging()
{
    CPreviewFixture fixture(5);
    fixture.Show();
    // The overview of all pages turns off both fit checks and disables fitting and paging,
    // including the page number edit.
    fixture.Action(Dialog::AllPagesAction)->trigger();
    CCmnPrintPreviewWidgetEx *preview = fixture.m_Dialog->PreviewWidget();
    QCOMPARE(preview->PageMode(), CmnPreviewAllPages);
    QVERIFY(!fixture.Action(Dialog::FitPageAction)->isChecked());
    QVERIFY(!fixture.Action(Dialog::FitWidthAction)->isChecked());
    QVERIFY(!Enabled(fixture.Action(Dialog::FitPageAction)));
    QVERIFY(!Enabled(fixture.Action(Dialog::NextPageAction)));
    QVERIFY(!fixture.m_Dialog->PageNumberEdit()->isEnabled());

    // Facing pages turns fitting and paging back on and checks Fit page again, while the stored
    // zoom mode stays custom.
    fixture.Action(Dialog::FacingPagesAction)->trigger();
    QCOMPARE(preview->PageMode(), CmnPreviewFacingPages);
    QVERIFY(fixture.Action(Dialog::FitPageAction)->isChecked());
    QVERIFY(Enabled(fixture.Action(Dialog::FitPageAction)));
    QVERIFY(Enabled(fixture.Action(Dialog::NextPageAction)));
    QVERIFY(preview->Fitting());
    // The zoom mode waits for a fit action.
    QCOMPARE(preview->ZoomMode(), CmnPreviewCustomZoom);
}

void TestCmnPrintPreviewDialog::printsToPdf()
{
    // The checks read the PDF through external command-line tools, so the test is skipped where
    // they are missing.
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    CPreviewFixture fixture(5);
    fixture.Show();
    // The chooser answers with a name that has no extension, and the export adds ".pdf", giving
    // the path checked below.
    CTestFileChooserScope chooser(m_Folder->filePath(QStringLiteral("Smith & Jones <UK>")));
    CTestMessageBoxScope boxes;
    // The one box shown after the export is answered No so that nothing waits on a user.
    boxes.Answer(QMessageBox::No);
    fixture.Action(Dialog::PrintAction)->trigger();
    const QString path = m_Folder->filePath(QStringLiteral("Smith & Jones <UK>.pdf"));
    QCOMPARE(chooser.Requests().size(), 1);
    QCOMPARE(chooser.Requests().constFirst().m_Caption, QStringLiteral("Export to PDF"));
    QCOMPARE(chooser.Requests().constFirst().m_Filter, QStringLiteral("PDF files (*.pdf);;PostScript files (*.ps)"));
    // The chosen path stays on the printer, so the next export starts from it.
    QCOMPARE(fixture.m_Printer.outputFileName(), path);
    QCOMPARE(OrvPdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("5"));
    // The five pages and the Creator field read back from the file show that the whole document
    // was written with the framework's product name.
    QCOMPARE(OrvPdfInfoField(path, QStringLiteral("Creator")), QStringLiteral("Orvanta"));
    QCOMPARE(fixture.m_Dialog->result(), int(QDialog::Accepted));
    QCOMPARE(boxes.Requests().size(), 1);
    QCOMPARE(boxes.Requests().constFirst().m_Options.m_MessageId, 100);
}

void TestCmnPrintPreviewDialog::cancelledSaveKeepsThePreview()
{
    CPreviewFixture fixture(5);
    const QString earlier = m_Folder->filePath(QStringLiteral("earlier.pdf"));
    {
        // A file with known contents at the printer's output name, to prove that a cancelled save
        // leaves it untouched.
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier print");
    }
    fixture.m_Printer.setOutputFileName(earlier);
    fixture.Show();
    // An empty answer is the chooser being cancelled.
    CTestFileChooserScope chooser{QString()};
    CTestMessageBoxScope boxes;
    fixture.Action(Dialog::PrintAction)->trigger();
    QCOMPARE(chooser.Requests().size(), 1);
    // The chooser opens on the printer's current output file.
    QCOMPARE(chooser.Requests().constFirst().m_Folder, earlier);
    QCOMPARE(ReadAll(earlier), QByteArray("an earlier print"));
    QVERIFY(fixture.m_Dialog->isVisible());
    // Cancelling does not close the preview, and no message box is shown.
    QCOMPARE(fixture.m_Dialog->result(), int(QDialog::Rejected));
    QCOMPARE(boxes.Requests().size(), 0);
}

void TestCmnPrintPreviewDialog::unwritableFileIsNamedAndKeepsThePreview_data()
{
    QTest::addColumn<QString>("file");
    // The "missing" subfolder is never created in the temporary folder, so both file types fail
    // for the same reason.
    QTest::newRow("PDF") << "missing/pedigree.pdf";
    QTest::newRow("PostScript") << "missing/pedigree.ps";
}

void TestCmnPrintPreviewDialog::unwritableFileIsNamedAndKeepsThePreview()
{
    QFETCH(QString, file);
    CPreviewFixture fixture(2);
    fixture.Show();
    const QString path = m_Folder->filePath(file);
    CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    fixture.Action(Dialog::PrintAction)->trigger();
    QCOMPARE(boxes.Requests().size(), 1);
    // The warning names both the file and its absent folder.
    QCOMPARE(boxes.Requests().constFirst().m_Text,
             QStringLiteral("<p>Failed to export to '%1': the folder '%2' does not exist.</p>")
                 .arg(path, QFileInfo(path).absolutePath()));
    QCOMPARE(boxes.Requests().constFirst().m_Icon, QMessageBox::Warning);
    QVERIFY(fixture.m_Dialog->isVisible());
}

void TestCmnPrintPreviewDialog::printToFileWritesWhatTheNameSays_data()
{
    QTest::addColumn<QString>("printerFile");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("magic");

    const QString pdfFirst = QStringLiteral("PDF files (*.pdf);;PostScript files (*.ps)");
    const QString psFirst = QStringLiteral("PostScript files (*.ps);;PDF files (*.pdf)");
    // Each row gives the printer's output file beforehand (empty means none), the name the chooser
    // returns, the file that must appear, the expected filter order, and the leading bytes of that
    // file type. A name with either extension, in either case, decides the type, and a bare name
    // takes the printer's type.
    QTest::newRow("PDF printer, .ps name") << ""
                                           << "chart.ps"
                                           << "chart.ps" << pdfFirst << QByteArray("%!PS-Adobe-3.0");
    QTest::newRow("PDF printer, .PS name") << ""
                                           << "chart.PS"
                                           << "chart.PS" << pdfFirst << QByteArray("%!PS-Adobe-3.0");
    QTest::newRow("PDF printer, bare name") << "" << "chart" << "chart.pdf" << pdfFirst << QByteArray("%PDF-");
    QTest::newRow("PostScript printer, bare name")
        << "pedigree.ps" << "chart" << "chart.ps" << psFirst << QByteArray("%!PS-Adobe-3.0");
    QTest::newRow("PostScript printer, .pdf name")
        << "pedigree.ps" << "chart.pdf" << "chart.pdf" << psFirst << QByteArray("%PDF-");
}

// Both types are offered; the file is what its name says, whatever the printer
// was set to.
void TestCmnPrintPreviewDialog::printToFileWritesWhatTheNameSays()
{
    QFETCH(QString, printerFile);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QString, filter);
    QFETCH(QByteArray, magic);
    CPreviewFixture fixture(3);
    // Pointing the printer at a .ps file puts PostScript first in the offered filters.
    if (!printerFile.isEmpty())
        fixture.m_Printer.setOutputFileName(m_Folder->filePath(printerFile));
    fixture.Show();
    CTestFileChooserScope chooser(m_Folder->filePath(chosen));
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::No);
    fixture.Action(Dialog::PrintAction)->trigger();
    QCOMPARE(chooser.Requests().size(), 1);
    QCOMPARE(chooser.Requests().constFirst().m_Filter, filter);
    // The default suffix is the extension of the first filter, so a bare name gets the printer's
    // current type.
    QCOMPARE(chooser.Requests().constFirst().m_DefaultSuffix, CmnFileDialogFilterExtensions(filter).constFirst());
    const QByteArray bytes = ReadAll(m_Folder->filePath(written));
    // "%PDF-" and "%!PS-Adobe-3.0" open PDF and PostScript files, so the first bytes show which
    // writer ran.
    QCOMPARE(bytes.left(magic.size()), magic);
    // The PostScript page-count comment confirms that all three pages were written.
    if (magic.startsWith("%!PS"))
        QVERIFY(bytes.contains("\n%%Pages: 3\n"));
    QCOMPARE(fixture.m_Dialog->result(), int(QDialog::Accepted));
}

void TestCmnPrintPreviewDialog::nameOfAnotherTypeWritesNothing()
{
    CPreviewFixture fixture(1);
    fixture.Show();
    const QString path = m_Folder->filePath(QStringLiteral("chart.txt"));
    // The chooser comes back on the name given, and the user then cancels.
    CTestFileChooserScope chooser(QStringList{path});
    CTestMessageBoxScope boxes;
    fixture.Action(Dialog::PrintAction)->trigger();
    QCOMPARE(boxes.Texts(), QStringList{"The filename does not have a valid extension. "
                                        "Please choose a filename with extension 'pdf' or 'ps'."});
    QCOMPARE(chooser.Requests().size(), 2);
    QCOMPARE(chooser.Requests().at(1).m_Folder, path);
    QVERIFY(!QFile::exists(path));
    QVERIFY(fixture.m_Dialog->isVisible());
}

void TestCmnPrintPreviewDialog::printDialogsFileIsWrittenWhole_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("written");

    QTest::newRow("writable") << QStringLiteral("printed.pdf") << true;
    QTest::newRow("missing folder") << QStringLiteral("missing/printed.pdf") << false;
}

// Sent to a file from the print dialog ("Print to File"), the pages are written
// as every file is: whole, or not at all and the file named.
void TestCmnPrintPreviewDialog::printDialogsFileIsWrittenWhole()
{
    QFETCH(QString, file);
    QFETCH(bool, written);

    // With this flag, Print goes through a dialog titled "Print" rather than the file chooser.
    CPreviewFixture fixture(2, kAllOptions | CmnPrintPreviewSimplePrintDialog);
    // Without an installed printer, Qt keeps the PDF format, which the next line detects.
    fixture.m_Printer.setOutputFormat(QPrinter::NativeFormat);
    if (fixture.m_Printer.outputFormat() != QPrinter::NativeFormat)
        QSKIP("no printer is installed here");
    fixture.Show();
    const QString path = m_Folder->filePath(file);
    // What the system's print dialog does when the user prints to a file.
    const CTestDialogRunnerScope runner([&](QDialog &) {
        fixture.m_Printer.setOutputFileName(path);
        return int(QDialog::Accepted);
    });
    CTestMessageBoxScope boxes;
    fixture.Action(Dialog::PrintAction)->trigger();
    QCOMPARE(runner.Titles(), QStringList{"Print"});
    if (written) {
        QCOMPARE(boxes.Requests().size(), 0);
        // A readable PDF and no message mean that the pages went to the chosen file.
        QVERIFY(ReadAll(path).startsWith("%PDF"));
        QCOMPARE(fixture.m_Dialog->result(), int(QDialog::Accepted));
    } else {
        // With the folder missing, the message names only the file, and the preview stays open.
        QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("<p>Failed to export to '%1'.</p>").arg(path)});
        QVERIFY(fixture.m_Dialog->isVisible());
    }
}

void TestCmnPrintPreviewDialog::previewsATextDocument()
{
    // A bare printer, not the fixture, since the pages here come from the text document and not
    // from a paint handler.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    Dialog dialog(kAllOptions, &printer);
    QTextDocument document;
    QString html;
    // Two hundred paragraphs run past two pages; the entities keep the ampersand and angle
    // brackets as text in the HTML.
    for (int i = 1; i <= 200; ++i)
        html += QStringLiteral("<p>Smith &amp; Jones &lt;UK&gt; %1</p>").arg(i);
    document.setHtml(html);
    dialog.SetTextDocument(&document);
    dialog.show();
    QVERIFY(dialog.PreviewWidget()->PageCount() > 2);
    // The label follows whatever page count the document layout produced.
    QCOMPARE(dialog.PageCountLabel()->text(), QStringLiteral("/ %1").arg(dialog.PreviewWidget()->PageCount()));
}

void TestCmnPrintPreviewDialog::rendersFacingAndAllPages()
{
    CPreviewFixture fixture(5);
    fixture.Show();
    // Each mode is triggered and then saved as an image named after it.
    for (const auto &[action, name] : {std::pair{Dialog::FacingPagesAction, "facing"},
                                       std::pair{Dialog::AllPagesAction, "all-pages"}}) {
        fixture.Action(action)->trigger();
        // Posted layout and paint events are delivered before the grab, so the image shows the new
        // mode.
        QCoreApplication::sendPostedEvents();
        QVERIFY(OrvKeepForReview(fixture.m_Dialog->grab().toImage(),
                                 QStringLiteral("print-preview-%1.png").arg(QLatin1String(name))));
    }
}

// QTEST_MAIN builds the application object that the widgets need and runs every private slot.
QTEST_MAIN(TestCmnPrintPreviewDialog)
#include "tst_cmnprintpreviewdialog.moc"
