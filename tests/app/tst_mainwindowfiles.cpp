/*
 * Exercises the main window's file handling end to end: each test builds a CMainWindow, gives it a
 * document through MakeDocument, installs scopes that answer the file chooser, the message boxes
 * and the wizards, triggers an action, and then checks the chooser's requests, the texts shown and
 * the bytes written. The scopes are made before the action is triggered and read after it returns,
 * because the action runs to its end inside the trigger. Each test gets fresh program settings and
 * a temporary folder holding "home", "kennel" and "last". HOME points at that "home" from init
 * until cleanup.
 */
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioregthemedforminterface.h"
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmndockwidget.h"
#include "cmnexportcsvwizard.h"
#include "cmnexporttextencodingpage.h"
#include "cmnexporttextencodingpanel.h"
#include "cmnframework.h"
#include "cmnlastfolders.h"
#include "cmnscenewidget.h"
#include "document.h"
#include "documentwidget.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "programstartup.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testfullfolder.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"
#include "usertexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWizard>

#include <memory>

// The files a breeder picks through the main window: where each chooser starts,
// the name it proposes, the type picked deciding what an export writes, the
// encoding page saying what is written, a name of another type sent back to the
// chooser, a save that the folder refuses and an import that asked for it.
class TestMainWindowFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void choosersStartWhereTheUserWorks_data();
    void choosersStartWhereTheUserWorks();
    void eachKindRemembersItsOwnFolder();
    void pickedTypeDecidesTheExport_data();
    void pickedTypeDecidesTheExport();
    void encodingPageShowsTheMarkThatIsWritten_data();
    void encodingPageShowsTheMarkThatIsWritten();
    void chartNameOfAnotherTypeGoesBackToTheChooser();
    void saveToReadOnlyFolderNamesTheFileAndFolder();
    void importAfterAFailedSaveKeepsTheDocumentAndSaysSo();
    void openingMendsNamesWithNulsAndLeavesTheFile();
    void exportSaysWhyTheFolderTakesNoFile_data();
    void exportSaysWhyTheFolderTakesNoFile();

private:
    // Only valid between init and cleanup, because m_Folder is made in init and reset in cleanup.
    QString PathOf(const QString &name) const { return m_Folder->filePath(name); }
    // A document of the window: "saved" under the long kennel name, "imported"
    // from a spreadsheet's file, or none; its animals include "Smith & Jones <UK>".
    bool MakeDocument(CMainWindow &window, const QString &document);

    // Made before CreateProgramSettings and destroyed after DestroyProgramSettings, so the
    // program's settings live wholly inside this scope.
    std::unique_ptr<CTestSettingsScope> m_Settings;
    // Reset in cleanup, which removes the folder and everything the test wrote into it.
    std::unique_ptr<QTemporaryDir> m_Folder;
    // HOME as it stood before init; cleanup puts it back.
    QByteArray m_Home;
};

namespace {

// Holds &, < and >, which are awkward in file names and markup: the chart rows expect it proposed
// as "Smith & Jones _UK_.pdf", with < and > turned into underscores and the & kept.
const QString kSmithAndJones = QStringLiteral("Smith & Jones <UK>");
// A kennel name of 80 characters, as long as a breeder's get.
const QString kLongKennelName =
    u"Bella vom Hause der Langen Wiesen und der Alten M\u00FChle am Schwarzwaldrand, Zuchts"_qs;
// Three animals with CRLF endings; Rex's sire and dam columns name rows 1 and 2. MakeDocument
// counts 3 records after importing it.
const QByteArray kSpreadsheet = "ID,Name,Sex,Sire,Dam\r\n"
                                "1,Smith & Jones <UK>,M,,\r\n"
                                "2,Bella,F,,\r\n"
                                "3,Rex,M,1,2\r\n";
// Filter strings in the form a file dialog lists them; pickedTypeDecidesTheExport hands them to
// the chooser scope as the type the user picked.
const QString kTextType = QStringLiteral("Text files (*.txt)");
const QString kCsvType = QStringLiteral("CSV files (*.csv)");

// Scans every record id and returns the first animal with exactly that name, or 0 when none has
// it.
int AnimalNamed(const CBioReg &reg, const QString &name)
{
    for (const int id : reg.GetRecordIds()) {
        if (reg.GetBioRecord(id)->m_Name == name)
            return id;
    }
    return 0;
}

// Switches the document widget to its pedigree view, makes the named animal the subject, and
// returns the scene whose PDF button charts it.
CCmnSceneWidget *ShowPedigreeOf(CMainWindow &window, const QString &name)
{
    window.DocumentWidget()->SelectKind(QStringLiteral("PEDIGREE"), false, true);
    const QSharedPointer<CBioRegThemedFormInterface> &forms = window.DocumentWidget()->FormController();
    forms->Host().SetPedigreeSubject(AnimalNamed(*window.Document()->GetRegister(), name));
    return forms->Screen().SceneWidget();
}

// The export's own choices, with the encoding page's custom codec and mark when
// a codec is given; whether its mark box showed ticked at the end.
struct CEncodingChoice
{
    QString m_Codec;
    bool m_Mark = false;
    bool m_Shown = false;
};

} // namespace

// Runs once before all tests, so the framework is set up only once for every row.
void TestMainWindowFiles::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

void TestMainWindowFiles::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
    m_Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Folder->isValid());
    // "home" is where a chooser starts when nothing better is known, "kennel" holds the documents
    // and imports, and "last" is the folder remembered for a kind.
    for (const char *folder : {"home", "kennel", "last"})
        QVERIFY(QDir(m_Folder->path()).mkdir(QString::fromLatin1(folder)));
    // The home folder is the test's own, never the user's.
    m_Home = qgetenv("HOME");
    // QFile::encodeName gives the path in the local 8-bit file-name encoding that an environment
    // variable holds.
    qputenv("HOME", QFile::encodeName(PathOf(QStringLiteral("home"))));
}

void TestMainWindowFiles::cleanup()
{
    // Undoes init in reverse order: HOME back first, then the folder and its files removed, then
    // the settings destroyed before the scope that holds them.
    qputenv("HOME", m_Home);
    m_Folder.reset();
    DestroyProgramSettings();
    m_Settings.reset();
}

bool TestMainWindowFiles::MakeDocument(CMainWindow &window, const QString &document)
{
    if (document == QLatin1String("imported")) {
        // The stem pedCows-win is what the save-as and export rows expect proposed, e.g.
        // "kennel/pedCows-win.orv" beside the import.
        const QString csv = OrvWriteImportFile(*m_Folder, QStringLiteral("kennel/pedCows-win.csv"), kSpreadsheet);
        OrvImportShowingBoxes(window, csv);
        return window.HasDocument() && window.Document()->GetRegister()->GetRecordCount() == 3;
    }
    if (document == QLatin1String("saved")) {
        if (!OrvNewDocument(window))
            return false;
        OrvStoreAnimal(*window.Document()->GetRegister(), kSmithAndJones, 1);
        // Saved under the 80-character kennel name, so the proposals for this document carry that
        // whole name.
        return window.SaveDocument(PathOf(QStringLiteral("kennel/") + kLongKennelName + QStringLiteral(".orv")), 0);
    }
    // "none", like any other tag, leaves the window without a document and still counts as
    // success.
    return true;
}

void TestMainWindowFiles::choosersStartWhereTheUserWorks_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("document"); // none, saved, imported
    // The kind whose folder was used before ("last"); none when empty.
    QTest::addColumn<int>("usedKind");
    // Where the chooser starts, under the test's folder, with the name proposed.
    QTest::addColumn<QString>("start");

    // Negative means no folder is remembered, since the test calls CmnRememberLastFolder only for
    // a kind of 0 or more.
    const int none = -1;
    const int documents = int(ECmnFileKind::Documents);
    const int imports = int(ECmnFileKind::Imports);
    const int exports = int(ECmnFileKind::Exports);
    const int charts = int(ECmnFileKind::Charts);
    const int messages = int(ECmnFileKind::Messages);
    const QString kennel = QStringLiteral("kennel/") + kLongKennelName;

    QTest::newRow("open, nothing yet") << "open" << "none" << none << "home";
    QTest::newRow("open, documents used") << "open" << "none" << documents << "last";
    // A folder remembered for charts does not move where open starts: each kind keeps its own
    // folder.
    QTest::newRow("open, other kind used") << "open" << "none" << charts << "home";
    QTest::newRow("open beside a document") << "open" << "saved" << none << "kennel";
    QTest::newRow("import, nothing yet") << "import" << "none" << none << "home";
    QTest::newRow("import, imports used") << "import" << "saved" << imports << "last";
    QTest::newRow("import beside an import") << "import" << "imported" << none << "kennel";
    // Save as proposes a full path: the saved document's own path, or the import's stem with .orv
    // beside the import, or that stem in "last" once documents were saved there.
    QTest::newRow("save as, saved") << "save as" << "saved" << none << kennel + ".orv";
    QTest::newRow("save as, imported") << "save as" << "imported" << none << "kennel/pedCows-win.orv";
    QTest::newRow("save as, documents used") << "save as" << "imported" << documents << "last/pedCows-win.orv";
    QTest::newRow("export, saved") << "export" << "saved" << none << kennel;
    QTest::newRow("export, imported") << "export" << "imported" << none << "kennel/pedCows-win";
    QTest::newRow("export, exports used") << "export" << "saved" << exports << "last/" + kLongKennelName;
    // A chart is named after its subject and proposed beside the document, whether the document
    // was saved or imported.
    QTest::newRow("chart, saved") << "chart" << "saved" << none << "kennel/Smith & Jones _UK_.pdf";
    QTest::newRow("chart, imported") << "chart" << "imported" << none << "kennel/Smith & Jones _UK_.pdf";
    QTest::newRow("chart, charts used") << "chart" << "saved" << charts << "last/Smith & Jones _UK_.pdf";
    // A remembered documents folder does not change where charts start.
    QTest::newRow("chart, documents used") << "chart" << "saved" << documents << "kennel/Smith & Jones _UK_.pdf";
    // Messages start beside the import unless a messages folder was remembered.
    QTest::newRow("messages, imported") << "messages" << "imported" << none << "kennel";
    QTest::newRow("messages, messages used") << "messages" << "imported" << messages << "last";
}

void TestMainWindowFiles::choosersStartWhereTheUserWorks()
{
    QFETCH(QString, dialog);
    QFETCH(QString, document);
    QFETCH(int, usedKind);
    QFETCH(QString, start);

    CMainWindow window;
    QVERIFY(MakeDocument(window, document));
    // Only the folder of this path counts, so "earlier.file" need not exist.
    if (usedKind >= 0)
        CmnRememberLastFolder(ECmnFileKind(usedKind), PathOf(QStringLiteral("last/earlier.file")));

    // The scope is given an empty path; the test looks only at the request the action makes.
    const CTestFileChooserScope chooser{QString()};
    CTestMessageBoxScope boxes;
    // Each branch queues the answers for the boxes its action may show before or after the
    // chooser.
    if (dialog == QLatin1String("open")) {
        window.OpenAction()->trigger();
    } else if (dialog == QLatin1String("import")) {
        boxes.Answer(QMessageBox::No);
        window.TextImportAction()->trigger();
    } else if (dialog == QLatin1String("save as")) {
        boxes.Answer(QMessageBox::Ok);
        window.SaveAsAction()->trigger();
    } else if (dialog == QLatin1String("export")) {
        window.ExportAction()->trigger();
    } else if (dialog == QLatin1String("chart")) {
        boxes.Answer(QMessageBox::Ok);
        ShowPedigreeOf(window, kSmithAndJones)->ActionButton(CCmnSceneWidget::PdfButton)->click();
    } else {
        // One message is added before the panel's save is triggered.
        window.MessagesPanel()->Add({QStringLiteral("Row 3: Rex has no dam")}, false);
        window.MessagesPanel()->SaveAction()->trigger();
    }
    // Exactly one chooser request per action; its m_Folder is the full start path, name included
    // when one is proposed.
    QCOMPARE(chooser.Requests().size(), 1);
    QCOMPARE(chooser.Requests().constFirst().m_Folder, PathOf(start));
}

void TestMainWindowFiles::eachKindRemembersItsOwnFolder()
{
    CMainWindow window;
    QVERIFY(MakeDocument(window, QStringLiteral("imported")));
    // Exporting into "last" makes exports remember that folder, while save as has not been used
    // yet.
    OrvExportTable(window, PathOf(QStringLiteral("last/herd.csv")));
    QVERIFY(QFile::exists(PathOf(QStringLiteral("last/herd.csv"))));

    const CTestFileChooserScope chooser{QString()};
    window.ExportAction()->trigger();
    window.SaveAsAction()->trigger();
    // Both actions go through one scope, so the requests come in the order the actions ran: export
    // first, save as second.
    QCOMPARE(chooser.Requests().size(), 2);
    QCOMPARE(chooser.Requests().at(0).m_Folder, PathOf(QStringLiteral("last/pedCows-win")));
    QCOMPARE(chooser.Requests().at(1).m_Folder, PathOf(QStringLiteral("kennel/pedCows-win.orv")));
}

void TestMainWindowFiles::pickedTypeDecidesTheExport_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("heading");

    // A CSV heading is quoted and comma-separated, a text heading tab-separated; the bytes give
    // the file's format whatever its extension.
    QTest::newRow("CSV, bare name") << "herd" << kCsvType << "herd.csv" << QByteArray("Name\",\"ID");
    QTest::newRow("text, bare name") << "herd" << kTextType << "herd.txt" << QByteArray("Name\tID\t");
    // With no type picked the export writes text, so text is the type the chooser stands at.
    QTest::newRow("type not changed") << "herd" << QString() << "herd.txt" << QByteArray("Name\tID\t");
    // A typed extension beats the picked type: "herd.csv" stays CSV though text was picked.
    QTest::newRow("CSV name, text type") << "herd.csv" << kTextType << "herd.csv" << QByteArray("Name\",\"ID");
    QTest::newRow("user's name, CSV") << kSmithAndJones << kCsvType << kSmithAndJones + ".csv"
                                      << QByteArray("Name\",\"ID");
}

void TestMainWindowFiles::pickedTypeDecidesTheExport()
{
    QFETCH(QString, typed);
    QFETCH(QString, type);
    QFETCH(QString, written);
    QFETCH(QByteArray, heading);

    CMainWindow window;
    QVERIFY(MakeDocument(window, QStringLiteral("imported")));
    CTestFileChooserScope chooser(PathOf(QStringLiteral("kennel/") + typed));
    chooser.SetChosenFilter(type);
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::No);
    // The runner finishes every wizard with its own choices, so only the chooser's answer and type
    // vary between rows.
    const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvFinishWizard(dialog); });
    window.ExportAction()->trigger();

    // Both patterns together must find just the expected file, so no second file with the other
    // extension was written.
    QCOMPARE(QDir(PathOf(QStringLiteral("kennel"))).entryList({QStringLiteral("herd*"), kSmithAndJones + "*"}),
             QStringList{written});
    QFile file(PathOf(QStringLiteral("kennel/") + written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes.contains(heading), bytes.left(80).constData());
    // The name with &, < and > is written in UTF-8 as it stands.
    QVERIFY2(bytes.contains(kSmithAndJones.toUtf8()), bytes.constData());
}

void TestMainWindowFiles::encodingPageShowsTheMarkThatIsWritten_data()
{
    QTest::addColumn<QString>("codec"); // empty: the page's own choice
    QTest::addColumn<bool>("mark");     // the box clicked to this state
    QTest::addColumn<bool>("written");

    QTest::newRow("page's own choice") << QString() << false << false;
    QTest::newRow("UTF-8 with mark") << "UTF-8" << true << true;
    QTest::newRow("UTF-8 without mark") << "UTF-8" << false << false;
    // The system codec and windows-1252 never get a mark, whatever the box was set to.
    QTest::newRow("system codec") << "LOCALE" << true << false;
    QTest::newRow("UTF-16 with mark") << "UTF-16" << true << true;
    QTest::newRow("Windows-1252") << "windows-1252" << true << false;
}

void TestMainWindowFiles::encodingPageShowsTheMarkThatIsWritten()
{
    QFETCH(QString, codec);
    QFETCH(bool, mark);
    QFETCH(bool, written);

    CMainWindow window;
    window.resize(1366, 768);
    QVERIFY(MakeDocument(window, QStringLiteral("saved")));
    const QString path = PathOf(QStringLiteral("kennel/herd.csv"));
    const CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::No);
    bool shown = false;
    bool enabled = false;
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        auto *wizard = qobject_cast<CCmnExportCSVWizard *>(&dialog);
        if (!wizard)
            return OrvFinishWizard(dialog);
        CCmnExportTextEncodingPanel *panel = wizard->EncodingPage()->ChoicePanel();
        if (!codec.isEmpty()) {
            // Clicks the panel's check box, then picks the codec by its item data rather than by
            // its shown text.
            panel->CheckBox()->click();
            CCmnComboBox *codecs = panel->CodecComboBox();
            codecs->setCurrentIndex(codecs->findData(codec));
            // The mark box is clicked only when it is enabled and differs from the row's wish; a
            // disabled box stays as the page set it.
            if (panel->ByteOrderMarkCheckBox()->isEnabled() && panel->ByteOrderMarkCheckBox()->isChecked() != mark)
                panel->ByteOrderMarkCheckBox()->click();
        }
        // Only these two rows keep a picture of the wizard for review.
        if (QTest::currentDataTag() == QLatin1String("system codec")
            || QTest::currentDataTag() == QLatin1String("UTF-8 with mark")) {
            (void)OrvRenderForReview(dialog, QSize(), QStringLiteral("export-encoding-%1.png").arg(codec.toLower()));
        }
        // Read after the row's choices, just before the wizard finishes, so they are what the user
        // last saw.
        shown = panel->ByteOrderMarkCheckBox()->isChecked();
        enabled = panel->ByteOrderMarkCheckBox()->isEnabled();
        return OrvFinishWizard(dialog);
    });
    window.ExportAction()->trigger();

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Three bytes hold the UTF-8 mark EF BB BF; the UTF-16 test looks at the first two only, FF
    // FE, the little-endian mark.
    const QByteArray start = file.read(3);
    const bool hasMark = start.startsWith("\xEF\xBB\xBF") || start.startsWith("\xFF\xFE");
    QCOMPARE(hasMark, written);
    QCOMPARE(shown, written);
    // The box is enabled where a mark is written or the codec is UTF-8: "UTF-8 without mark" shows
    // it enabled but unticked, while LOCALE, windows-1252 and the page's own choice show it
    // disabled.
    QCOMPARE(enabled, written || (codec == QLatin1String("UTF-8")));
}

void TestMainWindowFiles::chartNameOfAnotherTypeGoesBackToTheChooser()
{
    CMainWindow window;
    QVERIFY(MakeDocument(window, QStringLiteral("saved")));
    CCmnSceneWidget *scene = ShowPedigreeOf(window, kSmithAndJones);
    const QString typed = PathOf(QStringLiteral("kennel/") + kSmithAndJones + QStringLiteral(".jpg"));
    const QString mended = PathOf(QStringLiteral("kennel/") + kSmithAndJones + QStringLiteral(".pdf"));
    // The chooser answers the .jpg name first and the .pdf name when it is asked again.
    const CTestFileChooserScope chooser(QStringList{typed, mended});
    CTestMessageBoxScope boxes;
    // Three answers are queued in order: Ok, Ok, then No.
    boxes.Answer(QMessageBox::Ok);
    boxes.Answer(QMessageBox::Ok);
    boxes.Answer(QMessageBox::No);
    scene->ActionButton(CCmnSceneWidget::PdfButton)->click();

    QCOMPARE(chooser.Requests().size(), 2);
    // The second request starts at the rejected name, so the user sees what they typed again.
    QCOMPARE(chooser.Requests().at(1).m_Folder, typed);
    QVERIFY2(boxes.Texts().join('\n').contains(QStringLiteral("does not have a valid extension")),
             qPrintable(boxes.Texts().join('\n')));
    // Nothing is written under the .jpg name; only the mended .pdf exists, beginning with the PDF
    // header.
    QVERIFY(!QFile::exists(typed));
    QFile pdf(mended);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
}

void TestMainWindowFiles::saveToReadOnlyFolderNamesTheFileAndFolder()
{
    // A one-megabyte folder of its own; where the machine cannot make one the test is skipped, not
    // failed.
    CTestFullFolder folder(1024 * 1024);
    if (!folder.Failure().isEmpty())
        QSKIP(qPrintable(folder.Failure()));
    QVERIFY(folder.MakeReadOnly());
    CMainWindow window;
    QVERIFY(MakeDocument(window, QStringLiteral("imported")));
    const QString chosen = folder.FilePath(QStringLiteral("kennel.orv"));
    const CTestFileChooserScope chooser(chosen);
    CTestMessageBoxScope boxes;
    window.SaveAsAction()->trigger();

    QCOMPARE(boxes.Texts().size(), 1);
    const QString text = boxes.Texts().constFirst();
    // The box names the chosen file and its folder in native separators, the folder as not
    // writable.
    QVERIFY2(text.contains(QStringLiteral("'%1'").arg(QDir::toNativeSeparators(chosen))), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("folder '%1' is not writable")
                               .arg(QDir::toNativeSeparators(QFileInfo(chosen).absolutePath()))),
             qPrintable(text));
    // The text names the chosen file, not a derived name such as "kennel.orv_1".
    QVERIFY2(!text.contains(QStringLiteral("kennel.orv_1")), qPrintable(text));
    // The document stays modified, since nothing was saved.
    QVERIFY(window.Document()->IsModified());
}

// The import asks to save the changed document first; where that save fails
// the user reads why, and then that nothing was imported, and keeps the work.
void TestMainWindowFiles::importAfterAFailedSaveKeepsTheDocumentAndSaysSo()
{
    CTestFullFolder folder(1024 * 1024);
    if (!folder.Failure().isEmpty())
        QSKIP(qPrintable(folder.Failure()));
    const QString csv = OrvWriteImportFile(*m_Folder, QStringLiteral("pedCows.csv"), kSpreadsheet);
    CMainWindow window;
    QVERIFY(OrvNewDocument(window));
    OrvStoreAnimal(*window.Document()->GetRegister(), kSmithAndJones, 1);
    const QString path = folder.FilePath(QStringLiteral("kennel.orv"));
    // This first save succeeds while the folder still has room.
    QVERIFY(window.SaveDocument(path, 0));
    OrvStoreAnimal(*window.Document()->GetRegister(), QStringLiteral("Bella"), 2);
    // Marked modified, so the import asks to save first.
    window.Document()->SetModified(true);
    // A full disk: the open document's lock keeps the file system from being
    // made read-only under it.
    QVERIFY(folder.Fill(0));

    const CTestFileChooserScope chooser(csv);
    CTestMessageBoxScope boxes;
    // Yes answers the question to save before importing.
    boxes.Answer(QMessageBox::Yes);
    window.TextImportAction()->trigger();

    // The import stops before its chooser, because the save failed.
    QCOMPARE(chooser.Requests().size(), 0);
    // Three boxes: the question, the failed save naming the path, then the warning that nothing
    // was imported.
    QCOMPARE(boxes.Texts().size(), 3);
    QVERIFY2(boxes.Texts().at(1).contains(QDir::toNativeSeparators(path)), qPrintable(boxes.Texts().at(1)));
    QCOMPARE(OrvShownRichText(boxes.Texts().at(2)),
             QStringLiteral("Nothing was imported: the pedigree data file was not saved, so it stays open with its "
                            "changes."));
    QCOMPARE(boxes.Requests().at(2).m_Icon, QMessageBox::Warning);
    QVERIFY(window.Document()->IsModified());
    // Both animals stored before the import are still there.
    QCOMPARE(window.Document()->GetRegister()->GetRecordCount(), 2);
}

// A file whose names hold NULs (written before names were checked) opens with
// clean names and a line per mended animal; the file changes only when saved.
void TestMainWindowFiles::openingMendsNamesWithNulsAndLeavesTheFile()
{
    const QString path = PathOf(QStringLiteral("kennel.orv"));
    {
        CMainWindow writer;
        QVERIFY(OrvNewDocument(writer));
        // The stored name is "Re", a NUL, then "x"; dropping the NUL gives "Rex".
        OrvStoreAnimal(*writer.Document()->GetRegister(), QStringLiteral("Re%1x").arg(QChar(0)), 1);
        OrvStoreAnimal(*writer.Document()->GetRegister(), QStringLiteral("Bella"), 2);
        QVERIFY(writer.SaveDocument(path, 0));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes as saved, kept to prove that opening does not rewrite the file.
    const QByteArray stored = file.readAll();
    // Closed so that it can be opened again at the end.
    file.close();

    CMainWindow window;
    CTestMessageBoxScope boxes;
    QVERIFY(window.OpenDocument(path, 0));
    // The mending is reported in the messages panel, not in a box.
    QCOMPARE(boxes.Texts(), QStringList());
    QStringList names;
    for (const int id : window.Document()->GetRegister()->GetRecordIds())
        names << window.Document()->GetRegister()->GetBioRecord(id)->m_Name;
    names.sort();
    // Sorted, because the order of record ids is not relied on.
    QCOMPARE(names, (QStringList{"Bella", "Rex"}));
    QVERIFY2(window.Messages().contains(
                 QStringLiteral("The name of the animal 'Rex' (record 1) held NUL characters: they were left out.")),
             qPrintable(window.Messages().join('\n')));
    QVERIFY(window.MessagesPanel()->Dock()->isVisibleTo(&window));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is byte for byte as it was saved.
    QCOMPARE(file.readAll(), stored);
}

void TestMainWindowFiles::exportSaysWhyTheFolderTakesNoFile_data()
{
    QTest::addColumn<QString>("place");  // "read-only" file system or "deleted" folder
    QTest::addColumn<bool>("existing"); // a file of the name is there already
    QTest::addColumn<QString>("name");
    // The reason ends the box's text once %1 is replaced by the folder's native path.
    QTest::addColumn<QString>("reason"); // %1 the folder

    QTest::newRow("new file, read-only file system") << "read-only" << false << "pedigrees.csv"
                                                     << "the folder '%1' is on a read-only file system.";
    QTest::newRow("existing file, read-only file system") << "read-only" << true << "pedigrees.csv"
                                                          << "the folder '%1' is on a read-only file system.";
    QTest::newRow("existing OpenDocument, read-only file system")
        << "read-only" << true << "pedigrees.odt" << "the folder '%1' is on a read-only file system.";
    QTest::newRow("deleted folder") << "deleted" << false << "pedigrees.csv" << "the folder '%1' does not exist.";
}

// Why a file cannot be made, in the words of where it was to go: not the file
// system's own error for a file that is not there, nor a folder called not
// writable that does not exist.
void TestMainWindowFiles::exportSaysWhyTheFolderTakesNoFile()
{
    QFETCH(QString, place);
    QFETCH(bool, existing);
    QFETCH(QString, name);
    QFETCH(QString, reason);

    // Made for every row, but its failure only skips the read-only rows.
    CTestFullFolder folder(1024 * 1024);
    QString path;
    if (place == QLatin1String("read-only")) {
        if (!folder.Failure().isEmpty())
            QSKIP(qPrintable(folder.Failure()));
        path = folder.FilePath(name);
        // For an existing file, a one-byte file is written in the test folder and copied in before
        // the folder turns read-only.
        if (existing)
            QVERIFY(!OrvWriteImportFile(*m_Folder, QStringLiteral("unused"), "x").isEmpty()
                    && QFile::copy(m_Folder->filePath(QStringLiteral("unused")), path));
        QVERIFY(folder.MakeReadOnly());
    } else {
        // The folder is made and then deleted, so the path points into a folder that no longer
        // exists.
        QVERIFY(QDir(m_Folder->path()).mkpath(QStringLiteral("gone")));
        path = PathOf(QStringLiteral("gone/") + name);
        QVERIFY(QDir(PathOf(QStringLiteral("gone"))).removeRecursively());
    }
    CMainWindow window;
    QVERIFY(MakeDocument(window, QStringLiteral("saved")));
    const CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    const CTestDialogRunnerScope runner([](QDialog &dialog) {
        return qobject_cast<QWizard *>(&dialog) ? OrvFinishWizard(dialog) : OrvAcceptDialog(dialog);
    });
    window.ExportAction()->trigger();
    const QStringList shown = boxes.Texts();

    // One box only: the failure, with no question to view the file.
    QCOMPARE(shown.size(), 1);
    const QString text = OrvShownRichText(shown.constFirst());
    QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
    // The text must end with the row's reason naming the folder, not with the file system's own
    // error.
    QVERIFY2(text.endsWith(reason.arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()))), qPrintable(text));
    // Neither a read-only file system nor a deleted folder may be called not writable.
    QVERIFY2(!text.contains(QStringLiteral("not writable")), qPrintable(text));
}

QTEST_MAIN(TestMainWindowFiles)
#include "tst_mainwindowfiles.moc"
