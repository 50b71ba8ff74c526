/*
 * Drives the register table export and print entry points end to end, with scoped test fakes in
 * place of the file chooser, message boxes, dialog runner, settings and URL opener. CExportUser
 * answers each modal dialog by its type and records its title, and each test sets its callbacks to
 * read or change the format page, the columns list or the preview before that dialog is answered.
 * The tests then check the written file's bytes, the messages shown and the remembered column
 * choices. init builds the settings, the remembered values and a fresh temporary folder before
 * each test, and cleanup takes them down again in reverse order.
 */
#include "exporttesting.h"

#include "cmnappdescriptor.h"
#include "cmnautomaticorcustompanel.h"
#include "cmncheckbox.h"
#include "cmncsvparser.h"
#include "cmnexportcsvformatpage.h"
#include "cmnexportcsvformatpanel.h"
#include "cmnexportcsvwizard.h"
#include "cmnfilehiddensettings.h"
#include "cmnframework.h"
#include "cmnlineedit.h"
#include "cmnlistwidget.h"
#include "cmnprintdialog.h"
#include "cmnprintpreviewdialogex.h"
#include "cmnprintpreviewwidgetex.h"
#include "cmnradiobutton.h"
#include "cmnregexportcolsdialog.h"
#include "cmnregexportcolspanel.h"
#include "cmnregtableexport.h"
#include "cmnrememberedvalues.h"
#include "cmnsystemsettings.h"
#include "cmntextfile.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testfilecommitfailurescope.h"
#include "testfullfolder.h"
#include "testmessageboxscope.h"
#include "testpdftools.h"
#include "testsettingsscope.h"
#include "testurlopenerscope.h"
#include "testzipentries.h"
#include "usertexts.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace OrvExport;

namespace {

// The single message the tests expect after an export they treat as viewable; comparing the whole
// list of shown texts against it also proves that no error box appeared.
const QString kOfferToView = QStringLiteral("Would you like to view the file you just created?");

// Answers the windows of an export as the user would: the text wizard walked
// to Finish (with a look at its format page first), the columns dialog and the
// print dialog accepted, the preview looked at and closed.
class CExportUser
{
public:
    // Runs between the wizard's two next() calls, where the tests read and change FormatPage()
    // values; a failed QVERIFY inside returns only from the lambda, but the failure is still
    // recorded.
    std::function<void(CCmnExportCSVWizard &)> m_OnFormatPage;
    // Runs once the preview dialog has been shown and before Run answers it as Rejected.
    std::function<void(CCmnPrintPreviewDialogEx &)> m_OnPreview;
    // Gets the columns dialog's list before that dialog is accepted, so check-state changes made
    // here are the choice the export goes on with.
    std::function<void(QListWidget &)> m_OnColumns;
    // Output file set on the print dialog's printer; it stays empty unless a test prints to a
    // file.
    QString m_PrintToFile;
    // Titles of every dialog Run answered, in order; tests compare the whole list to prove which
    // windows appeared.
    QStringList m_Titles;

    // Picks the answer by the dialog's concrete type, tried in this order: wizard, preview,
    // columns, print. Anything else, including the columns dialog once its callback has run, falls
    // through to OrvAcceptDialog.
    int Run(QDialog &dialog)
    {
        // The title is recorded before any answer, so a dialog whose callback fails still shows up
        // in m_Titles.
        m_Titles << dialog.windowTitle();
        if (auto *wizard = qobject_cast<CCmnExportCSVWizard *>(&dialog)) {
            wizard->next();
            if (m_OnFormatPage)
                m_OnFormatPage(*wizard);
            wizard->next();
            wizard->button(QWizard::FinishButton)->click();
            // Returns whatever result Finish left, so a wizard that did not finish is reported to
            // the export as such.
            return wizard->result();
        }
        if (auto *preview = qobject_cast<CCmnPrintPreviewDialogEx *>(&dialog)) {
            preview->show();
            if (m_OnPreview)
                m_OnPreview(*preview);
            // Rejected closes the preview the way the user's close button would.
            return QDialog::Rejected;
        }
        // The columns dialog is not answered here; after the callback it falls through to the
        // generic acceptance at the end.
        if (auto *columns = qobject_cast<CCmnRegExportColsDialog *>(&dialog); columns && m_OnColumns)
            m_OnColumns(*columns->ColsPanel()->ListWidget());
        if (auto *print = qobject_cast<CCmnPrintDialog *>(&dialog)) {
            // Output goes to a file and the dialog is accepted without being shown, so no real
            // printer is used.
            print->printer()->setOutputFileName(m_PrintToFile);
            return QDialog::Accepted;
        }
        return OrvAcceptDialog(dialog);
    }
};

// Runs an export to the path as the user would, and it must fail: the messages it
// showed, as the user reads them.
QStringList FailedExportMessages(const CBioReg &reg, const QString &path)
{
    // The chooser hands this path back to the save request, and the tests use its extension to
    // pick the format.
    CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    CExportUser user;
    CTestDialogRunnerScope runner([&user](QDialog &dialog) { return user.Run(dialog); });
    // A success comes back as a message, so the caller's QCOMPARE against the expected texts fails
    // with a readable reason.
    if (CCmnRegTableExport::ExportData(reg, QString(), CCmnRegTableExport::AllFormats, nullptr))
        return {QStringLiteral("the export succeeded")};
    QStringList shown;
    // Boxes hold rich text; OrvShownRichText turns each one into what the user reads, so tests can
    // compare it with plain sentences.
    for (const QString &text : boxes.Texts())
        shown.append(OrvShownRichText(text));
    return shown;
}

// Builds a register of the given size whose long names carry &, < and > for escaping and word-wrap
// checks. The day is i % 28 + 1, which keeps it in 1..28: i = 28 gives 1/03/2020 and i = 30 gives
// 3/03/2020.
QSharedPointer<CBioReg> RegisterOf(int animals)
{
    auto reg = QSharedPointer<CBioReg>::create(FieldsSettings());
    for (int i = 1; i <= animals; ++i)
        AddExportAnimal(*reg, QStringLiteral("Smith & Jones <UK> %1 with a rather long kennel name").arg(i),
                        QString(), i % 7, QStringLiteral("%1/03/2020").arg(i % 28 + 1));
    return reg;
}

} // namespace

// Each slot runs with the settings scope, URL opener and temporary folder that init makes. They
// are held in unique_ptrs so that cleanup can destroy them in a chosen order.
class TestCmnRegTableExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void customSeparatorComesBackOnTheNextExport();
    void bareNameBecomesTabSeparatedText();
    void otherFormatsAskForTheColumnsFirst_data();
    void otherFormatsAskForTheColumnsFirst();
    void pdfAndPostScriptHoldTheTable();
    void openDocumentHoldsEveryRecordAndTheHeader();
    void unwritableTargetIsNamedAndKeepsTheOlderFile_data();
    void unwritableTargetIsNamedAndKeepsTheOlderFile();
    void fullDiskNamesTheReasonAndKeepsTheOlderFile_data();
    void fullDiskNamesTheReasonAndKeepsTheOlderFile();
    void failedSyncOrCloseKeepsTheOlderFile_data();
    void failedSyncOrCloseKeepsTheOlderFile();
    void cancelledChoiceWritesNothing();
    void columnsAreRememberedForEachKind();
    void largeDataSetAsksBeforePrinting_data();
    void largeDataSetAsksBeforePrinting();
    void previewShowsTheTablePages();
    void printedToFileIsWrittenWhole();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
    std::unique_ptr<CTestUrlOpenerScope> m_Opener;
};

// Initialises the framework once for the whole run. The PDF test expects the product name set here
// to appear as the document's Creator.
void TestCmnRegTableExport::initTestCase()
{
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta"));
    descriptor.m_ShortName = QStringLiteral("ORV");
    descriptor.m_ShortNameLower = QStringLiteral("orv");
    CmnInitFramework(descriptor);
}

void TestCmnRegTableExport::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    m_Opener = std::make_unique<CTestUrlOpenerScope>();
    // The settings singletons are created after the settings scope exists, and cleanup destroys
    // them before that scope is reset.
    CmnCreateSystemSettings();
    CmnCreateFileHiddenSettings();
    CmnCreateRememberedValues();
    // A fresh folder for each test, so the file listings in the failure tests see only what that
    // test wrote.
    m_Folder = std::make_unique<QTemporaryDir>();
}

void TestCmnRegTableExport::cleanup()
{
    // The folder goes first, then the singletons in reverse order of creation, then the scopes.
    m_Folder.reset();
    CmnDestroyRememberedValues();
    CmnDestroyFileHiddenSettings();
    CmnDestroySystemSettings();
    m_Opener.reset();
    m_Settings.reset();
}

void TestCmnRegTableExport::customSeparatorComesBackOnTheNextExport()
{
    const QSharedPointer<CBioReg> reg = NewRegister();
    const QString path = m_Folder->filePath(QStringLiteral("out.CSV"));
    CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    CExportUser user;
    CTestDialogRunnerScope runner([&user](QDialog &dialog) { return user.Run(dialog); });

    // First export: the format page must start from the defaults (custom off, comma, double quote,
    // doubled escapes). The callback then turns custom mode on and types a semicolon.
    user.m_OnFormatPage = [](CCmnExportCSVWizard &wizard) {
        CCmnExportCSVFormatPanel *panel = wizard.FormatPage()->ChoicePanel();
        QVERIFY(!panel->CheckBox()->isChecked());
        QCOMPARE(panel->SeparatorEdit()->text(), QStringLiteral(","));
        QCOMPARE(panel->QuoteEdit()->text(), QStringLiteral("\""));
        QVERIFY(panel->DoubledRadio()->isChecked());
        panel->CheckBox()->click();
        panel->SeparatorEdit()->setText(QStringLiteral(";"));
    };
    // The upper-case .CSV path still leads to the text wizard, and the wizard is the only dialog
    // seen.
    QVERIFY(CCmnRegTableExport::ExportData(*reg, QString(), CCmnRegTableExport::AllFormats, nullptr));
    QCOMPARE(user.m_Titles, QStringList{QStringLiteral("Export - Text/CSV")});
    // The default suffix stays txt and the filter lists every kind AllFormats offers, even though
    // the chosen path ends in .CSV.
    QCOMPARE(chooser.Requests().constFirst().m_DefaultSuffix, QStringLiteral("txt"));
    QCOMPARE(chooser.Requests().constFirst().m_Filter,
             QStringLiteral("Text files (*.txt);;CSV files (*.csv);;XML files [for Excel] (*.xml);;"
                            "HTML files (*.htm *.html);;PDF files (*.pdf);;Open Document Format files (*.odt);;"
                            "PostScript files (*.ps)"));
    QCOMPARE(boxes.Texts(), QStringList{kOfferToView});
    const QStringList lines = CmnReadTextFileLines(path);
    // Parses the file back with the semicolon the user typed. The first cell must come back as the
    // stored name with its comma and quotes intact, which shows that quoting worked with the new
    // separator.
    CCmnCsvFormat semicolon;
    semicolon.SetCommaSeparated(true);
    semicolon.SetEscapeFlag(false);
    semicolon.SetSeparator(QLatin1Char(';'));
    QCOMPARE(CCmnCsvParser(semicolon).ParseRows(lines).value(0).value(0), QStringLiteral("Smith, \"Bo\""));

    // Second export: the wizard must open already in custom mode with the semicolon, taken from
    // what the first export remembered.
    bool startedCustom = false;
    user.m_OnFormatPage = [&startedCustom](CCmnExportCSVWizard &wizard) {
        CCmnExportCSVFormatPanel *panel = wizard.FormatPage()->ChoicePanel();
        startedCustom = panel->CheckBox()->isChecked() && panel->SeparatorEdit()->text() == QLatin1String(";");
    };
    QVERIFY(CCmnRegTableExport::ExportData(*reg, QString(), CCmnRegTableExport::AllFormats, nullptr));
    // Checked outside the lambda, because the flag is set only if the callback actually ran.
    QVERIFY(startedCustom);
}

void TestCmnRegTableExport::bareNameBecomesTabSeparatedText()
{
    const QSharedPointer<CBioReg> reg = NewRegister();
    // A path with no suffix; the file read below shows that the export added .txt.
    CTestFileChooserScope chooser(m_Folder->filePath(QStringLiteral("herd")));
    CTestMessageBoxScope boxes;
    CExportUser user;
    CTestDialogRunnerScope runner([&user](QDialog &dialog) { return user.Run(dialog); });
    // For a bare name the effective format is tab-separated with no quote character.
    user.m_OnFormatPage = [](CCmnExportCSVWizard &wizard) {
        QCOMPARE(wizard.CsvFormat().Effective().Separator(), QChar(u'\t'));
        QCOMPARE(wizard.CsvFormat().Effective().QuoteChar(), QChar());
    };

    // A format flag of 0 narrows the filter to the text and CSV kinds only.
    QVERIFY(CCmnRegTableExport::ExportData(*reg, QString(), 0, nullptr));
    QCOMPARE(chooser.Requests().constFirst().m_Filter, QStringLiteral("Text files (*.txt);;CSV files (*.csv)"));
    const QStringList lines = CmnReadTextFileLines(m_Folder->filePath(QStringLiteral("herd.txt")));
    QVERIFY(lines.size() > 1);
    QVERIFY2(lines.at(1).contains(QLatin1Char('\t')), qPrintable(lines.at(1)));
}

void TestCmnRegTableExport::otherFormatsAskForTheColumnsFirst_data()
{
    // Each row gives the target file name, the bytes the written file must start with, and the
    // remembered-values key under which that kind's column choice is stored.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QString>("columnsKey");
    QTest::newRow("html") << "out.htm" << QByteArray("\xEF\xBB\xBF<!DOCTYPE HTML PUBLIC")
                          << "exportdatacolumns_html";
    QTest::newRow("xml") << "out.xml" << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
                         << "exportdatacolumns_xml";
}

void TestCmnRegTableExport::otherFormatsAskForTheColumnsFirst()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QFETCH(QString, columnsKey);
    const QSharedPointer<CBioReg> reg = NewRegister();
    const QString path = m_Folder->filePath(name);
    CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    CExportUser user;
    CTestDialogRunnerScope runner([&user](QDialog &dialog) { return user.Run(dialog); });

    QVERIFY(CCmnRegTableExport::ExportData(*reg, QString(), CCmnRegTableExport::AllFormats, nullptr));
    // HTML and XML show a columns dialog titled Export instead of the text wizard.
    QCOMPARE(user.m_Titles, QStringList{QStringLiteral("Export")});
    QCOMPARE(boxes.Texts(), QStringList{kOfferToView});
    const QByteArray bytes = FileBytes(path);
    QVERIFY2(bytes.startsWith(start), bytes.left(80).constData());
    // The name's &, < and > must appear as entities in the file.
    QVERIFY(bytes.contains("Smith &amp; Jones &lt;UK&gt;"));
    // Accepting the columns dialog must store the choice under the kind's key with _fields
    // appended.
    QVERIFY(CmnGetRememberedValues()->Value(columnsKey + QStringLiteral("_fields")).isValid());
}

void TestCmnRegTableExport::pdfAndPostScriptHoldTheTable()
{
    // Skips when the external tools used to read the PDF back are not available.
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    // 200 long-named animals, so the table needs several pages.
    const QSharedPointer<CBioReg> reg = RegisterOf(200);
    CTestMessageBoxScope boxes;
    CExportUser user;
    CTestDialogRunnerScope runner([&user](QDialog &dialog) { return user.Run(dialog); });
    const QString pdf = m_Folder->filePath(QStringLiteral("herd.pdf"));
    {
        CTestFileChooserScope chooser(pdf);
        QVERIFY(CCmnRegTableExport::ExportData(*reg, QString(), CCmnRegTableExport::AllFormats, nullptr));
    }
    // More than two pages are required; the tool's full info output is printed on failure.
    QVERIFY2(OrvPdfInfoField(pdf, QStringLiteral("Pages")).toInt() > 2, qPrintable(OrvPdfInfo(pdf)));
    QCOMPARE(OrvPdfInfoField(pdf, QStringLiteral("Creator")), QStringLiteral("Orvanta"));
    // Columns sized from their texts: every date whole on its line, the names
    // broken between words only.
    const QString text = OrvPdfText(pdf);
    // Each of the 200 dates must be found whole, so none was split across lines. The pattern
    // allows the one- and two-digit days that RegisterOf produces.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\b\\d\\d?/03/2020\\b"))), 200);
    // kennel occurs once in each name; a name broken inside that word would lower the count below
    // 200.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bkennel\\b"))), 200);
    // Renders a page to an image kept for review; a null image means rendering failed.
    const QImage page = OrvRenderPdfPage(pdf, 60, OrvReviewFilePath(QStringLiteral("export-table-pdf.png")));
    QVERIFY(!page.isNull());
    QCOMPARE(boxes.Texts(), QStringList{kOfferToView});

    // PostScript is made but never offered to view.
    const QString ps = m_Folder->filePath(QStringLiteral("herd.ps"));
    {
        CTestFileChooserScope chooser(ps);
        // The PostScript export returns false even though the file gets written. No new message
        // follows, so the list still holds only the earlier offer.
        QVERIFY(!CCmnRegTableExport::ExportData(*reg, QString(), CCmnRegTableExport::AllFormats, nullptr));
    }
    QVERIFY(FileBytes(ps).startsWith("%!PS-Adobe-3.0"));
    QCOMPARE(boxes.Texts(), QStringList{kOfferToView});
}

void TestCmnRegTableExport::openDocumentHoldsEveryRecordAndTheHeader()
{
    const QSharedPointer<CBioReg> reg = RegisterOf(12);
    // The columns of a register as a breeder prints it; every field would
    // leave the paper too narrow for their headings.
    CCmnRegExportColumns columns;
    // Stores four columns under the key with no kind suffix, unlike the HTML and XML keys above;
    // the ODT export must then use those columns.
    columns.Load(QStringLiteral("exportdatacolumns"), *reg);
    columns.m_FieldIds = {kName, kBorn, kLitters, kCoefficient};
    columns.Save(QStringLiteral("exportdatacolumns"), *reg);
    const QString path = m_Folder->filePath(QStringLiteral("herd.odt"));
    CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    CExportUser user;
    CTestDialogRunnerScope runner([&user](QDialog &dialog) { return user.Run(dialog); });

    QVERIFY(CCmnRegTableExport::ExportData(*reg, QString(), CCmnRegTableExport::AllFormats, nullptr));
    const QByteArray archive = FileBytes(path);
    QCOMPARE(OrvZipEntry(archive, QStringLiteral("mimetype")), QByteArray("application/vnd.oasis.opendocument.text"));
    const QByteArray content = OrvZipEntry(archive, QStringLiteral("content.xml"));
    // 13 rows: one header row plus the 12 animals.
    QCOMPARE(content.count("<table:table-row"), 13);
    QVERIFY(content.contains("Smith &amp; Jones &lt;UK&gt; 12 with a rather long kennel name"));
    // The coefficient column is expected to print zero as 0.00%.
    QVERIFY(content.contains(">0.00%<"));
    // A word processor gives columns without widths equal shares; the names
    // need the widest.
    QList<double> widths;
    const QRegularExpression width(QStringLiteral("style:column-width=\"([0-9.]+)pt\""));
    for (const QRegularExpressionMatch &match : width.globalMatch(QString::fromUtf8(content)))
        widths << match.captured(1).toDouble();
    QVERIFY2(widths.size() >= 2, content.constData());
    // The first column, the names, must be the widest. max_element returns the first of equal
    // maxima, so a tie with the first column still passes.
    QCOMPARE(std::max_element(widths.begin(), widths.end()) - widths.begin(), 0);
}

void TestCmnRegTableExport::unwritableTargetIsNamedAndKeepsTheOlderFile_data()
{
    // Each target lies under old.csv, which is a file, so its folder cannot exist. The text-like
    // kinds report the failed open, while PDF and ODT report a general export failure.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("csv") << "old.csv/new.csv" << "Cannot open file '%1' for writing: ";
    QTest::newRow("html") << "old.csv/new.html" << "Cannot open file '%1' for writing: ";
    QTest::newRow("pdf") << "old.csv/new.pdf" << "Failed to export to '%1'";
    QTest::newRow("odt") << "old.csv/new.odt" << "Failed to export to '%1'";
}

void TestCmnRegTableExport::unwritableTargetIsNamedAndKeepsTheOlderFile()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    const QSharedPointer<CBioReg> reg = NewRegister();
    const QString older = m_Folder->filePath(QStringLiteral("old.csv"));
    // The older export is also the path component that blocks the target.
    QVERIFY(WriteFile(older, "older export\n"));
    const QString path = m_Folder->filePath(name);
    const QStringList shown = FailedExportMessages(*reg, path);
    QCOMPARE(shown.size(), 1);
    // Only the start of the message is compared, because the system's reason text follows it.
    QVERIFY2(shown.constFirst().startsWith(message.arg(path)), qPrintable(shown.constFirst()));
    // The file in the way must keep its bytes.
    QCOMPARE(FileBytes(older), QByteArray("older export\n"));
}

void TestCmnRegTableExport::fullDiskNamesTheReasonAndKeepsTheOlderFile_data()
{
    // animals 0 means the disk is filled before an empty register is exported. A count instead
    // leaves free space that the larger register runs out of part-way through.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("animals");
    QTest::addColumn<QString>("message");
    const QString exportFailed = QStringLiteral("Failed to export to '%1': No space left on device.");
    // A full disk, where the first bytes fail...
    QTest::newRow("csv") << "table.csv" << 0 << exportFailed;
    QTest::newRow("txt") << "table.txt" << 0 << exportFailed;
    QTest::newRow("html") << "table.html" << 0 << exportFailed;
    QTest::newRow("xml") << "table.xml" << 0 << exportFailed;
    QTest::newRow("pdf") << "table.pdf" << 0 << exportFailed;
    QTest::newRow("ps") << "table.ps" << 0 << exportFailed;
    QTest::newRow("odt") << "table.odt" << 0 << exportFailed;
    // ...and one that fills up part-way, taking part of a write without a word.
    QTest::newRow("csv, filling up") << "table.csv" << 3000 << exportFailed;
    QTest::newRow("xml, filling up") << "table.xml" << 3000 << exportFailed;
    QTest::newRow("odt, filling up") << "table.odt" << 3000 << exportFailed;
    QTest::newRow("pdf, filling up") << "table.pdf" << 400 << exportFailed;
    QTest::newRow("ps, filling up") << "table.ps" << 400 << exportFailed;
}

void TestCmnRegTableExport::fullDiskNamesTheReasonAndKeepsTheOlderFile()
{
    QFETCH(QString, name);
    QFETCH(int, animals);
    QFETCH(QString, message);
    // A small dedicated file system; Failure() says why one could not be made, and the test is
    // skipped in that case.
    CTestFullFolder disk;
    if (!disk.Failure().isEmpty())
        QSKIP(qPrintable(disk.Failure()));
    const QString path = disk.FilePath(name);
    // The older export is written before the disk is filled, so there is something to keep.
    QVERIFY(WriteFile(path, "older export\n"));
    if (animals == 0)
        QVERIFY(disk.Fill());
    const QSharedPointer<CBioReg> reg = animals == 0 ? NewRegister() : RegisterOf(animals);
    // Exactly one message, naming the path and the system's reason.
    QCOMPARE(FailedExportMessages(*reg, path), QStringList{message.arg(path)});
    QCOMPARE(FileBytes(path), QByteArray("older export\n"));
    // Only the target may remain beside the filler, with no partial or temporary file. The filler
    // is prepended because entryList sorts by name and filler comes before table.
    QStringList files{name};
    if (animals == 0)
        files.prepend(QStringLiteral("filler"));
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), files);
}

void TestCmnRegTableExport::failedSyncOrCloseKeepsTheOlderFile_data()
{
    // Each row picks the commit step that fails with EDQUOT; every kind must then report the quota
    // message.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("message");
    // The steps are stored as int in the data table and cast back to EStep when the row runs.
    const int sync = CTestFileCommitFailureScope::Sync;
    const int close = CTestFileCommitFailureScope::Close;
    // A network file system or a quota that reports the full disk only there.
    const QString exportFailed = QStringLiteral("Failed to export to '%1': Disk quota exceeded.");
    QTest::newRow("csv, sync") << "table.csv" << sync << exportFailed;
    QTest::newRow("csv, close") << "table.csv" << close << exportFailed;
    QTest::newRow("xml, close") << "table.xml" << close << exportFailed;
    QTest::newRow("pdf, sync") << "table.pdf" << sync << exportFailed;
    QTest::newRow("odt, close") << "table.odt" << close << exportFailed;
}

void TestCmnRegTableExport::failedSyncOrCloseKeepsTheOlderFile()
{
    QFETCH(QString, name);
    QFETCH(int, step);
    QFETCH(QString, message);
    const QString path = m_Folder->filePath(name);
    QVERIFY(WriteFile(path, "older export\n"));
    const QSharedPointer<CBioReg> reg = RegisterOf(20);
    {
        // The injected failure lasts only for this block, so the FileBytes call below reads
        // normally.
        const CTestFileCommitFailureScope failing(CTestFileCommitFailureScope::EStep(step), EDQUOT);
        QCOMPARE(FailedExportMessages(*reg, path), QStringList{message.arg(path)});
    }
    QCOMPARE(FileBytes(path), QByteArray("older export\n"));
    // No temporary file may be left beside the target.
    QCOMPARE(QDir(m_Folder->path()).entryList(QDir::Files), QStringList{name});
}

void TestCmnRegTableExport::cancelledChoiceWritesNothing()
{
    const QSharedPointer<CBioReg> reg = NewRegister();
    CTestMessageBoxScope boxes;
    {
        // An empty path from the chooser is a cancelled save: no dialog and no message may follow.
        CTestFileChooserScope chooser{QString()};
        // The runner gets no handler; the tests expect the one dialog shown after a chosen path to
        // end the export without writing a file.
        CTestDialogRunnerScope runner;
        QVERIFY(!CCmnRegTableExport::ExportData(*reg, QString(), CCmnRegTableExport::AllFormats, nullptr));
        QCOMPARE(runner.Titles(), QStringList());
    }
    // Both a text kind and a columns kind are tried, so neither export path writes anything when
    // its first dialog is not completed.
    for (const QString &name : {QStringLiteral("a.csv"), QStringLiteral("a.xml")}) {
        CTestFileChooserScope chooser(m_Folder->filePath(name));
        CTestDialogRunnerScope runner;
        QVERIFY(!CCmnRegTableExport::ExportData(*reg, QString(), CCmnRegTableExport::AllFormats, nullptr));
        QCOMPARE(runner.Titles().size(), 1);
    }
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(QDir(m_Folder->path()).entryList(QDir::Files), QStringList());
}

// Columns left out of one kind of file stay in the next file of another kind,
// and are left out again in the next file of that kind.
void TestCmnRegTableExport::columnsAreRememberedForEachKind()
{
    const QSharedPointer<CBioReg> reg = NewRegister();
    CTestMessageBoxScope boxes;
    CExportUser user;
    CTestDialogRunnerScope runner([&user](QDialog &dialog) { return user.Run(dialog); });
    const auto exportTo = [this, &reg](const QString &name) {
        CTestFileChooserScope chooser(m_Folder->filePath(name));
        return CCmnRegTableExport::ExportData(*reg, QString(), CCmnRegTableExport::AllFormats, nullptr);
    };
    QString leftOut;
    // Unchecks the first checked column and remembers its text; the loop stops as soon as leftOut
    // is set, so only one column is dropped.
    user.m_OnColumns = [&leftOut](QListWidget &list) {
        for (int row = 0; row < list.count() && leftOut.isEmpty(); ++row) {
            if (list.item(row)->checkState() == Qt::Checked) {
                list.item(row)->setCheckState(Qt::Unchecked);
                leftOut = list.item(row)->text();
            }
        }
    };
    // PDF shows the columns dialog, so the dropped column belongs to PDF's remembered choice.
    QVERIFY(exportTo(QStringLiteral("herd.pdf")));
    QVERIFY(!leftOut.isEmpty());

    user.m_OnColumns = nullptr;
    // The CSV export runs without touching the columns, and the dropped column must still head the
    // CSV file.
    QVERIFY(exportTo(QStringLiteral("herd.csv")));
    const QString headings = CmnReadTextFileLines(m_Folder->filePath(QStringLiteral("herd.csv"))).value(0);
    QVERIFY2(headings.contains(leftOut), qPrintable(headings));

    QStringList chosen;
    // Collects the columns that the next PDF export starts with checked.
    user.m_OnColumns = [&chosen](QListWidget &list) {
        for (int row = 0; row < list.count(); ++row) {
            if (list.item(row)->checkState() == Qt::Checked)
                chosen << list.item(row)->text();
        }
    };
    QVERIFY(exportTo(QStringLiteral("herd.pdf")));
    QVERIFY(!chosen.isEmpty());
    QVERIFY2(!chosen.contains(leftOut), qPrintable(chosen.join(u',')));
}

void TestCmnRegTableExport::largeDataSetAsksBeforePrinting_data()
{
    // 1000 records print without a question and 1001 ask first; the question's wording differs for
    // a printout and a preview.
    QTest::addColumn<int>("animals");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("question");
    QTest::newRow("1000, printout") << 1000 << false << QString();
    QTest::newRow("1001, printout") << 1001 << false
                                    << "<p>Your data set is large, and to produce a printout may take a (very) long "
                                       "time and consume a lot of paper.</p><p>Do you wish to continue</p>";
    QTest::newRow("1001, preview") << 1001 << true
                                   << "<p>Your data set is large, and to produce a print preview may take a (very) "
                                      "long time.</p><p>Do you wish to continue</p>";
}

void TestCmnRegTableExport::largeDataSetAsksBeforePrinting()
{
    QFETCH(int, animals);
    QFETCH(bool, preview);
    QFETCH(QString, question);
    CBioReg reg(FieldsSettings());
    // Bare named records are enough, since only the count matters here.
    for (int i = 0; i < animals; ++i)
        reg.AddNamedRecord(QStringLiteral("A%1").arg(i), false);
    CTestMessageBoxScope boxes;
    // Answering No must stop the print before the columns dialog appears.
    boxes.Answer(QMessageBox::No);
    // The columns are asked for only when the printout goes ahead.
    CTestDialogRunnerScope runner;

    CCmnRegTableExport::PrintData(reg, QString(), nullptr, preview);

    QCOMPARE(boxes.Texts(), question.isEmpty() ? QStringList() : QStringList{question});
    // The columns dialog is expected only in the row with no question.
    QCOMPARE(runner.Titles(),
             question.isEmpty() ? QStringList{QStringLiteral("Print Data - Select Columns")} : QStringList());
}

void TestCmnRegTableExport::previewShowsTheTablePages()
{
    const QSharedPointer<CBioReg> reg = RegisterOf(120);
    CTestMessageBoxScope boxes;
    CExportUser user;
    int pages = 0;
    // Records the preview's page count and renders the preview for review while it is shown.
    user.m_OnPreview = [&pages](CCmnPrintPreviewDialogEx &preview) {
        pages = preview.PreviewWidget()->PageCount();
        OrvRenderForReview(preview, QSize(900, 700), QStringLiteral("export-table-preview.png"));
    };
    CTestDialogRunnerScope runner([&user](QDialog &dialog) { return user.Run(dialog); });

    // The title carries &, < and > through the preview path.
    CCmnRegTableExport::PrintData(*reg, QStringLiteral("Smith & Jones <UK> herd"), nullptr, true);

    // The columns dialog comes first, then the preview, each titled for preview.
    QCOMPARE(user.m_Titles, (QStringList{"Print Preview Data - Select Columns", "Print Preview Data"}));
    QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
    // 120 records stay under the large-data question, so no box is shown.
    QCOMPARE(boxes.Texts(), QStringList());
}

void TestCmnRegTableExport::printedToFileIsWrittenWhole()
{
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    const QSharedPointer<CBioReg> reg = RegisterOf(60);
    CTestMessageBoxScope boxes;
    CExportUser user;
    // The print dialog sends its output to this file instead of a printer.
    user.m_PrintToFile = m_Folder->filePath(QStringLiteral("printed.pdf"));
    CTestDialogRunnerScope runner([&user](QDialog &dialog) { return user.Run(dialog); });

    CCmnRegTableExport::PrintData(*reg, QString(), nullptr, false);

    QCOMPARE(user.m_Titles, (QStringList{"Print Data - Select Columns", "Print Data"}));
    // The printed PDF must carry Data as its title and at least one page.
    QCOMPARE(OrvPdfInfoField(user.m_PrintToFile, QStringLiteral("Title")), QStringLiteral("Data"));
    QVERIFY(OrvPdfInfoField(user.m_PrintToFile, QStringLiteral("Pages")).toInt() >= 1);
    QCOMPARE(boxes.Texts(), QStringList());
}

QTEST_MAIN(TestCmnRegTableExport)
#include "tst_cmnregtableexport.moc"
