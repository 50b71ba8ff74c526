#include "cmnregtableexport.h"

#include "cmnappdescriptor.h"
#include "cmndialogrunner.h"
#include "cmnexportcsvwizard.h"
#include "cmnexportprogress.h"
#include "cmnexporttablecontroller_csv.h"
#include "cmnexporttablecontroller_html.h"
#include "cmnexporttablecontroller_textdocument.h"
#include "cmnexporttablecontroller_xlsxml.h"
#include "cmnfilechooser.h"
#include "cmnfilenames.h"
#include "cmnfileprompts.h"
#include "cmnhtmlescape.h"
#include "cmnlastfolders.h"
#include "cmnlongworkscope.h"
#include "cmnmainwindowex.h"
#include "cmnmessageboxes.h"
#include "cmnopendocumenttablewriter.h"
#include "cmnoutcome.h"
#include "cmnpagefiles.h"
#include "cmnprintdialog.h"
#include "cmnprinter.h"
#include "cmnprintpreviewdialogex.h"
#include "cmnprogressdialog.h"
#include "cmnrunwithprogressdialog.h"
#include "cmnreg.h"
#include "cmnregexportcolsdialog.h"
#include "cmnregexportcolspage.h"
#include "cmnregexportcolumns.h"
#include "cmntabledocumentprinter.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <memory>

namespace {

const QString kExportKey = QStringLiteral("exportdatacolumns");
const QString kPrintKey = QStringLiteral("printdatacolumns");
constexpr int kLargeDataSet = 1000;
constexpr qint32 kOfferToViewMessageId = 100;
// The table's pages are laid out at screen resolution. The layout's positions
// are fixed-point numbers that overflow past about 2,400 pages at the printer's
// high resolution, which silently left out the first records of a large
// register; at screen resolution they reach more than ten times as far, and
// the pages look the same.
constexpr QPrinter::PrinterMode kTablePrinterMode = QPrinter::ScreenResolution;

// The progress dialog over the export's window, from the table's rows to its
// pages: one dialog, so that its Cancel stops either.
class CProgress : public CCmnExportProgress
{
public:
    // One title for every phase: a title that changed with the phase resized
    // the box to it and moved Cancel.
    explicit CProgress(QWidget *parent)
        : m_Dialog(parent)
    {
        m_Dialog.Setup(QStringLiteral("Export"));
    }

    void Begin(const QString &text, int maximum) override
    {
        m_Dialog.NextPhase(text);
        m_Dialog.SetMaximum(maximum);
    }

    bool Step(int row) override
    {
        m_Dialog.SetProgress(row);
        return m_Dialog.WasCanceled();
    }

    // Hidden, not closed: a progress dialog takes its closing for a Cancel,
    // which would stop the pages that follow the rows.
    void End() override { m_Dialog.hide(); }

    bool WasCanceled() const { return m_Dialog.WasCanceled(); }
    // For work that follows the rows on another thread: it shows as soon as the
    // rows' time has run, not that time later.
    CCmnProgressDialog &Dialog() { return m_Dialog; }

    // The printing of the table's pages, under the text.
    CCmnTableDocumentPrinter::TProgress Pages(const QString &text)
    {
        // Told between the pages too, the first slice's rows again and again.
        return [this, text, begun = false](int printed, int rows) mutable {
            if (!begun)
                Begin(text, rows);
            begun = true;
            return Step(printed);
        };
    }

private:
    CCmnProgressDialog m_Dialog;
};

void ShowError(QWidget *parent, const QString &title, const QString &error)
{
    ShowRememberedMessage(QMessageBox::Warning, parent, title, CmnHtmlEscapedParagraph(error));
}

// The controller's error, when it has one, told the user; true when there was
// none. A Cancel the user pressed is no error: the export ends without a word.
bool ReportControllerError(const CCmnExportTableController &controller)
{
    if (controller.ErrorText().isEmpty())
        return true;
    if (!controller.IsCancelled())
        ShowError(controller.Parent(), CmnGetAppDescriptor().m_ProductDisplayName, controller.ErrorText());
    return false;
}

// Writes the table through a file controller (when it opened its file) and puts
// the file in place; true when it was written, else the error was told. Putting
// it in place syncs it to the disk, which takes seconds on a slow or busy one: that
// runs apart while the windows keep answering, under a dialog without Cancel, as
// nothing is left to drop by then.
bool WriteTable(const CCmnReg &reg, const CCmnRegExportColumns &columns,
                CCmnExportTableController_TextFile &controller, bool opened)
{
    if (opened) {
        CProgress progress(controller.Parent());
        reg.WriteDataRows(controller, columns, &progress);
    }
    CCmnProgressDialog closing(controller.Parent());
    closing.Setup(QStringLiteral("Export"));
    closing.setCancelButton(nullptr);
    (void)CmnRunWithProgressDialog(&closing, [&controller](CCmnProgress &progress) {
        progress.NextPhase(QStringLiteral("Writing the file to the disk"));
        // No steps to count: the bar shows that the work goes on.
        progress.SetMaximum(0);
        controller.Close();
        return CCmnOutcome();
    });
    return ReportControllerError(controller);
}

// The table as a document; false when it could not be made or the user
// cancelled, and that was told.
bool MakeDocument(const CCmnReg &reg, const CCmnRegExportColumns &columns,
                  CCmnExportTableController_TextDocument &controller, CProgress &progress)
{
    reg.WriteDataRows(controller, columns, &progress);
    progress.End();
    return ReportControllerError(controller);
}

// Prints the table's pages; with a progress, they show on it, and its
// Cancel stops them.
TCmnPagePainter TablePainter(const CCmnPrintTable &table, CProgress *progress = nullptr)
{
    return [&table, progress](QPagedPaintDevice &device) {
        CCmnTableDocumentPrinter printer(table);
        if (progress)
            printer.SetProgress(progress->Pages(QStringLiteral("Writing Pages")));
        return printer.Print(device);
    };
}

// The name a table's file is proposed under: the open document's, without its
// extension; empty for a document never saved.
QString RegTableProposedFileName(const QWidget *parent)
{
    const QString document = QFileInfo(CmnOpenDocumentPath(parent)).fileName();
    return document.isEmpty() ? QString() : CmnSafeFileName(CmnFileNameWithoutExtension(document), QString());
}

// Each kind of file remembers its own columns: those left out of a PDF must not
// go missing from the next CSV. The text files keep the key that all kinds once
// shared, and a kind not exported since starts from that choice.
QString ExportColumnsKey(const QString &road)
{
    if (road == QLatin1String("htm") || road == QLatin1String("html"))
        return kExportKey + QStringLiteral("_html");
    if (road == QLatin1String("pdf") || road == QLatin1String("ps"))
        return kExportKey + QStringLiteral("_pages");
    if (road == QLatin1String("odt") || road == QLatin1String("xml"))
        return kExportKey + QLatin1Char('_') + road;
    return kExportKey;
}

bool IsCommaSeparatedName(const QString &path)
{
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(QStringLiteral("*.csv")),
                                     QRegularExpression::CaseInsensitiveOption);
    return pattern.match(QFileInfo(path).fileName()).hasMatch();
}

bool ExportText(const CCmnReg &reg, const QString &path, CCmnRegExportColumns &columns, const QString &columnsKey,
                QWidget *parent)
{
    CCmnExportCSVWizard wizard(path, 0, 0x14, parent);
    wizard.setWindowTitle(QStringLiteral("Export - Text/CSV"));
    CCmnCsvFormat format;
    const bool comma = IsCommaSeparatedName(path);
    format.SetCommaSeparated(comma);
    // Spreadsheets, and the deduction of the import, read a quote inside a field
    // only when it is doubled.
    format.SetEscapeFlag(false);
    wizard.CsvFormat().SetDeduced(format);
    wizard.AddOwnPage(new CCmnRegExportColsPage(reg, &columns));
    if (wizard.ShowWizard() && wizard.ExecWithFileSettings() != QDialog::Accepted)
        return false;
    columns.Save(columnsKey, reg);

    CCmnExportTableController_CSV controller(QStringLiteral("Export"), parent);
    return WriteTable(reg, columns, controller, controller.Open(path, wizard.TextEncoding(), wizard.CsvFormat()));
}

// PDF and PostScript; a PostScript file is never offered to view. A cancel
// gives up the file being written, so an older file of the name stays whole.
bool ExportPages(const CCmnReg &reg, const QString &path, bool postScript, const CCmnRegExportColumns &columns,
                 QWidget *parent)
{
    CCmnExportTableController_TextDocument controller(QStringLiteral("Export"), parent);
    CProgress progress(parent);
    if (!MakeDocument(reg, columns, controller, progress))
        return false;
    CCmnPrinter printer(kTablePrinterMode);
    CmnSetPrinterCreator(printer);
    const TCmnPagePainter paint = TablePainter(controller.Table(), &progress);
    const QString error =
        CmnWritePdfOrPostScriptFile(path, printer.pageLayout(), printer.resolution(), QString(), paint);
    progress.End();
    if (progress.WasCanceled())
        return false;
    if (!error.isEmpty()) {
        ShowError(parent, CmnGetAppDescriptor().m_ProductDisplayName, error);
        return false;
    }
    return !postScript;
}

// Measuring the columns runs here as the rows did; the archive is written apart
// while the windows keep answering, a row at a time, and a Cancel stops it at
// once and gives up the file. Putting the file in place follows under a dialog
// without Cancel, as nothing is left to drop by then.
bool ExportOpenDocument(const CCmnReg &reg, const QString &path, const CCmnRegExportColumns &columns,
                        QWidget *parent)
{
    CCmnExportTableController_TextDocument controller(QStringLiteral("Export"), parent);
    CProgress progress(parent);
    if (!MakeDocument(reg, columns, controller, progress))
        return false;
    const CCmnPrintTable &table = controller.Table();
    CCmnPrinter printer(kTablePrinterMode);
    CmnSetPrinterCreator(printer);
    // A word processor gives columns without widths equal shares of the page.
    // Measuring a large register's texts takes seconds: it answers as the rows did.
    progress.Begin(QStringLiteral("Preparing Data"), 0);
    const QList<QTextLength> widths = CCmnTableDocumentPrinter::ColumnWidthsInPoints(
        table, printer.pageLayout(), [&progress] { return progress.Step(0); });
    if (progress.WasCanceled()) {
        progress.End();
        return false;
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        progress.End();
        ShowError(parent, CmnGetAppDescriptor().m_ProductDisplayName,
                  CmnExportFailedMessage(path, CmnOpenForWritingFailureText(path, file)));
        return false;
    }
    const CCmnOpenDocumentTableWriter writer(table, printer.pageLayout(), widths);
    CCmnProgressDialog &dialog = progress.Dialog();
    CCmnOutcome outcome = CmnRunWithProgressDialog(&dialog, [&writer, &file](CCmnProgress &progress) {
        return writer.Write(file, &progress);
    });
    if (outcome.IsDone()) {
        dialog.setCancelButton(nullptr);
        outcome = CmnRunWithProgressDialog(&dialog, [&file](CCmnProgress &progress) {
            progress.NextPhase(QStringLiteral("Writing the file to the disk"));
            // No steps to count: the bar shows that the work goes on.
            progress.SetMaximum(0);
            return CCmnOutcome::FromError(CmnCommitSaveFile(file));
        });
    } else {
        file.cancelWriting();
    }
    dialog.hide();
    if (outcome.IsCancelled())
        return false;
    if (outcome.IsFailed()) {
        ShowError(parent, CmnGetAppDescriptor().m_ProductDisplayName,
                  CmnExportFailedMessage(path, outcome.Message()));
        return false;
    }
    return true;
}

} // namespace

bool CCmnRegTableExport::ExportData(const CCmnReg &reg, const QString &, int flags, QWidget *parent)
{
    // From its first question to its last the export is the window's work: a
    // close that comes while the rows are written waits for the offer to view
    // the file too, rather than come in its middle.
    const CCmnLongWorkScope work(parent);
    QString filter = QStringLiteral("Text files (*.txt);;CSV files (*.csv)");
    if (flags & ExcelXml)
        filter += QStringLiteral(";;XML files [for Excel] (*.xml)");
    if (flags & Html)
        filter += QStringLiteral(";;HTML files (*.htm *.html)");
    if (flags & PdfAndPostScript)
        filter += QStringLiteral(";;PDF files (*.pdf)");
    if (flags & OpenDocument)
        filter += QStringLiteral(";;Open Document Format files (*.odt)");
    if (flags & PdfAndPostScript)
        filter += QStringLiteral(";;PostScript files (*.ps)");

    // The type the user picks decides the format: a bare name takes its
    // extension, added by the chooser before it asks about replacing a file,
    // and the extension then chooses the writer. The name is proposed without an
    // extension so that it suits whichever type is picked.
    QString chosenType;
    const QString path = CmnChooseFileToWrite(
        parent, QStringLiteral("Export"),
        CmnFileDialogStart(ECmnFileKind::Exports, CmnOpenDocumentPath(parent), RegTableProposedFileName(parent)),
        filter, QStringLiteral("txt"), &chosenType);
    if (path.isEmpty())
        return false;
    CmnRememberLastFolder(ECmnFileKind::Exports, path);
    const QString extension = CmnFileExtension(path);
    const QString road = extension.toLower();

    const QString columnsKey = ExportColumnsKey(road);
    CCmnRegExportColumns columns;
    columns.Load(CCmnRegExportColumns::IsRemembered(columnsKey) ? columnsKey : kExportKey, reg);
    bool written = false;
    if (road == QLatin1String("txt") || road == QLatin1String("csv")) {
        written = ExportText(reg, path, columns, columnsKey, parent);
    } else {
        // The dialog goes before the work starts: it would stand on the screen,
        // unpainted, for as long as a large table takes.
        {
            CCmnRegExportColsDialog dialog(reg, QStringLiteral("CCmnRegExportColsDialog.html"), &columns, parent);
            dialog.setWindowTitle(QStringLiteral("Export"));
            if (dialog.Exec() != QDialog::Accepted)
                return false;
        }
        columns.Save(columnsKey, reg);
        if (road == QLatin1String("htm") || road == QLatin1String("html")) {
            CCmnAutomaticOrCustomTextEncoding encoding;
            encoding.FixCustom(CCmnTextEncoding(QStringLiteral("UTF-8"), QStringLiteral("LOCALE"), 1));
            CCmnExportTableController_HTML controller(QStringLiteral("Export"), parent);
            written = WriteTable(reg, columns, controller, controller.Open(path, encoding));
        } else if (road == QLatin1String("pdf") || road == QLatin1String("ps")) {
            written = ExportPages(reg, path, road == QLatin1String("ps"), columns, parent);
        } else if (road == QLatin1String("odt")) {
            written = ExportOpenDocument(reg, path, columns, parent);
        } else if (road == QLatin1String("xml")) {
            CCmnExportTableController_XLSXML controller(QStringLiteral("Export"), parent);
            written = WriteTable(reg, columns, controller, controller.Open(path));
        } else {
            ShowError(parent, QStringLiteral("Export"),
                      QStringLiteral("Unknown export file extension '%1'.").arg(extension));
            return false;
        }
    }
    if (written)
        CmnOfferToViewCreatedFile(parent, path, kOfferToViewMessageId);
    return written;
}

void CCmnRegTableExport::PrintData(const CCmnReg &reg, const QString &documentTitle, QWidget *parent, bool preview)
{
    const CCmnLongWorkScope work(parent);
    const QString product = CmnGetAppDescriptor().m_ProductDisplayName;
    if (reg.GetRecordCount() > kLargeDataSet) {
        const QString question = preview
            ? QStringLiteral("<p>Your data set is large, and to produce a print preview may take a (very) long "
                             "time.</p><p>Do you wish to continue</p>")
            : QStringLiteral("<p>Your data set is large, and to produce a printout may take a (very) long time and "
                             "consume a lot of paper.</p><p>Do you wish to continue</p>");
        if (AskYesNo(QMessageBox::Question, true, parent, product, question) != QMessageBox::Yes)
            return;
    }
    const QString title = preview ? QStringLiteral("Print Preview Data") : QStringLiteral("Print Data");
    CCmnRegExportColumns columns;
    columns.Load(kPrintKey, reg);
    {
        CCmnRegExportColsDialog dialog(reg, QStringLiteral("CCmnRegPrintColsDialog.html"), &columns, parent);
        dialog.setWindowTitle(title + QStringLiteral(" - Select Columns"));
        if (dialog.Exec() != QDialog::Accepted)
            return;
    }
    columns.Save(kPrintKey, reg);

    const QString docTitle = documentTitle.isEmpty() ? QStringLiteral("Data") : documentTitle;
    CCmnExportTableController_TextDocument controller(title, parent);
    {
        CProgress progress(parent);
        if (!MakeDocument(reg, columns, controller, progress))
            return;
    }

    CCmnPrinter printer(kTablePrinterMode);
    CmnSetPrinterCreator(printer);
    if (preview) {
        CCmnPrintPreviewDialogEx dialog(15, &printer, parent);
        dialog.setWindowTitle(title);
        dialog.SetDocumentTitle(docTitle);
        dialog.SetFileStart(ECmnFileKind::Exports, RegTableProposedFileName(parent));
        dialog.SetPrintTable(&controller.Table());
        CmnExecDialog(dialog);
        return;
    }
    CCmnPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
                      | QAbstractPrintDialog::PrintCollateCopies);
    if (CmnExecDialog(dialog) != QDialog::Accepted)
        return;
    printer.setDocName(docTitle);
    const QString file = printer.outputFileName();
    CProgress progress(parent);
    const TCmnPagePainter paint = TablePainter(controller.Table(), &progress);
    if (file.isEmpty() && printer.outputFormat() == QPrinter::NativeFormat) {
        (void)paint(printer);
        progress.End();
        return;
    }
    if (file.isEmpty()) {
        ShowError(parent, product, QStringLiteral("No printer is installed."));
        return;
    }
    // A copy printed to a file is written whole before it replaces an older one.
    const QString error =
        CmnWritePdfOrPostScriptFile(file, printer.pageLayout(), printer.resolution(), docTitle, paint);
    progress.End();
    if (!progress.WasCanceled() && !error.isEmpty())
        ShowError(parent, product, error);
}
