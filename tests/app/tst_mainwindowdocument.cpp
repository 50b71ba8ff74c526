/*
 * Drives the main window through its document commands as a user would: new, open, import, save,
 * close and export, with the questions, messages, titles, recent files and folders they lead to.
 * Each test slot gets a fresh settings scope and temporary folder from init and loses them in
 * cleanup, so what one test stores does not reach the next. Scope objects answer message boxes,
 * dialogs, file choosers, printers and the URL opener in the user's place and record what was
 * asked; they act only while the object lives. Helpers in the unnamed namespaces write input files
 * and turn a register into sorted names or pedigree lines that can be compared. main starts the
 * run on a 1366 x 768 screen.
 */
#include "../bio/legacyimport/legacysamplefiles.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioregrecordgeneraltab.h"
#include "bioregrecordselectdialog.h"
#include "bioregrecordtabdialog.h"
#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmnframework.h"
#include "cmnhtmlescape.h"
#include "cmnlineedit.h"
#include "cmnlistview.h"
#include "cmnregindexlistmodel.h"
#include "cmnwhatsthistexts.h"
#include "cmnpagesetup.h"
#include "cmnpapersizes.h"
#include "cmnprintmarginsdialog.h"
#include "cmnscenewidget.h"
#include "cmnmappedfoldersstore.h"
#include "cmnmessageboxpresenter.h"
#include "cmnmessagesdialog.h"
#include "cmnprogressdialog.h"
#include "cmncsvformat.h"
#include "cmndate.h"
#include "cmnregvaluekind.h"
#include "cmntextfile.h"
#include "testpedigreefiles.h"
#include "testpdftools.h"
#include "testprinterproviderscope.h"
#include "cmnregfieldssettings.h"
#include "cmnreguserfieldset.h"
#include "cmnsystemlocale.h"
#include "nameditemstesting.h"
#include "document.h"
#include "documentstickystates.h"
#include "bioregthemedforminterface.h"
#include "cmnregindexlistpanel.h"
#include "documentwidget.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "programstartup.h"
#include "rendertesting.h"
#include "bioautomaticorcustomimportcolspage.h"
#include "cmncheckbox.h"
#include "cmnfilehiddensettings.h"
#include "cmnimportcsvwizard.h"
#include "cmntablewidget.h"
#include "legacyrecordwriter.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testfullfolder.h"
#include "testherd.h"
#include "testmessageboxscope.h"
#include "testscreen.h"
#include "testsettingsscope.h"
#include "usertexts.h"
#include "testurlopenerscope.h"
#include "sizehintcountingstyle.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QWizard>

#include <memory>

// The window's document commands: new, open, save and close, the question before
// a changed document goes, and what the title and the recent list show.
class TestMainWindowDocument : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first slot: the framework is set up from the program's descriptor
    // before any window is made.
    void initTestCase();
    // Runs before each test slot. It makes the settings scope and the temporary folder that PathOf
    // and the document helpers need.
    void init();
    // Runs after each test slot. It removes what init made, in the reverse order.
    void cleanup();

    void newDocumentStartsFromTheDefaults();
    void newDocumentTakesTheChosenFields();
    // Qt Test runs the slot without "_data" once for each row this slot adds, and QFETCH reads
    // that row's columns by name.
    void closeQuestion_data();
    void closeQuestion();
    void failedSaveOnYesKeepsTheWindowOpen();
    void importedDocumentIsUntitledAndModified();
    void olderProgramsFileImports_data();
    void olderProgramsFileImports();
    void progressWaitsWhileTheImportAsks_data();
    void progressWaitsWhileTheImportAsks();
    void readingALargeFileShowsProgressAndCancelKeepsTheDocument();
    void ownExportsImportAgain_data();
    void ownExportsImportAgain();
    void exportedCoefficientsAreEachAnimals();
    void backupLeftBehindIsOnlyAWarning();
    void saveAsWarnsWhileSaveIsOffered();
    void openAsksAboutTheChangedDocument_data();
    void openAsksAboutTheChangedDocument();
    void openChoosesByExtension_data();
    void openChoosesByExtension();
    void openThroughAFolderMapping();
    void failuresNameTheFileAndKeepTheDocument();
    void saveOntoAFullDiskNamesTheReasonAndKeepsTheOlderFile();
    void openAfterAnInterruptedSaveNamesTheCopies();
    void newAddSaveCloseReopen();
    void letterAcrossComesBackWithoutAPrinter();
    void largeRegisterListsAreNotMeasuredRowByRow();
    void titleNamesTheOpenFile();
    void sampleOpensAsAnExample();
    void encodingComesFromTheWholeFile_data();
    void encodingComesFromTheWholeFile();
    void bytesTheEncodingCannotReadStopTheImport();
    void columnsAreDecidedPastTheSample_data();
    void columnsAreDecidedPastTheSample();
    void earTagHerdComesBackWithEveryParent_data();
    void earTagHerdComesBackWithEveryParent();
    void missingColumnSendsToTheColumnsPage();
    void fileWithoutParentsIsAListOfAnimals();

    // On a 1366 x 768 laptop, through the window as a breeder uses it.
    void saveNamesANewDocumentFirst();
    void saveOfAnImportNeverWritesTheSourceFile();
    void createdFileNothingOpensIsNamed();
    void selectSireLeavesOutTheAnimalItself();
    void newAnimalWindowTabsThroughEveryField();
    void enterOnTheListOpensTheAnimal();
    void whatsThisAnswersForEveryControl();
    void findBoxStartsEmptyForAnotherFile();
    void dialogsOpenOnTheScreen();
    void fileDialogsStartInTheLastFolderOfTheirKind();
    void importTellsSharedNamesApartBySex();
    void importNeverMakesAnAnimalItsOwnParent();
    void importSaysWhatItLeftOut_data();
    void importSaysWhatItLeftOut();
    void exportImportExportKeepsTheColumns();
    void importNamesTheDatesItCouldNotRead();
    void importNeverCutsWhatItLeftOut();
    void importCountsEveryColumnBeyondTheUserFields();
    void checkForErrorsNamesTheLoopsMembers();

private:
    // Builds a path inside this test's temporary folder. It works only between init and cleanup,
    // because m_Folder is null outside them.
    QString PathOf(const QString &name) const { return m_Folder->filePath(name); }
    // The pedigree to import: a generated herd written into the test's folder, or a
    // shared pedigree file by its set name.
    QString HerdFile(const QString &set);
    // A saved document of the window under the name, holding the animals.
    void SaveDocumentAs(CMainWindow &window, const QString &path, const QStringList &animals);

    // Made fresh in init, before the program settings are created inside it, and released last in
    // cleanup. Recent files, per-file hidden settings and remembered folders therefore start empty
    // for every slot.
    std::unique_ptr<CTestSettingsScope> m_Settings;
    // Holds the temporary folder of the running slot; resetting it in cleanup deletes the folder
    // with every file a test wrote there.
    std::unique_ptr<QTemporaryDir> m_Folder;
};

namespace {

// Adds a record by name, then sets its sex and parents directly on the record; 0 for a parent
// means none. The checks below read sex 1 as male and 2 as female. It returns the new record's id,
// which later calls pass as sire or dam.
int AddAnimal(CBioReg &reg, const QString &name, int sex, int sire = 0, int dam = 0)
{
    const int id = reg.AddNamedRecord(name, false);
    CBioRegRecord *record = reg.GetBioRecord(id);
    record->m_Sex = sex;
    record->m_Sire = sire;
    record->m_Dam = dam;
    // Both rebuilds come after the fields are set, so the lists and the parent index are built
    // from the record's final sex and parents.
    reg.RebuildIndexLists();
    reg.RebuildParentIndex();
    return id;
}

// Gives the names of all records, sorted, with duplicates kept. Registers can then be compared
// without depending on record ids or insertion order.
QStringList Names(const CBioReg &reg)
{
    QStringList names;
    for (const int id : reg.GetRecordIds())
        names << reg.GetBioRecord(id)->m_Name;
    names.sort();
    return names;
}

// Paths in the program's message boxes use the platform's separators, so the expected texts are
// built through this.
QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A Halvane file of two dogs, Max and his pup "Smith & Jones <UK>"; not a
// pedigree file at all when not readable.
bool WriteOlderProgramsDogs(const QString &path, bool readable = true)
{
    // Builds a legacy pedigree file of two records numbered 3 and 5. The pup's reference to record
    // 3 comes back from the import as its sire, Max, which olderProgramsFileImports checks.
    CTestLegacyRecord max;
    max.texts = {{15, "Max"}};
    max.booleans = {{17, 2}};
    CTestLegacyRecord pup;
    pup.texts = {{15, "Smith & Jones <UK>"}};
    pup.references = {{27, 3}};
    QFile file(path);
    // With readable false, plain bytes are written under the same name, and the import then
    // rejects them as a file it does not recognise.
    const QByteArray bytes =
        readable ? LegacyTestFile("dog", 9, {}, {{3, max}, {5, pup}}) : QByteArray("not a pedigree");
    // True only when the file opened and every byte was written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A click of the mouse through the button's window, as the window system gives
// it: a window that a modal dialog blocks does not get it.
void ClickAsUser(QAbstractButton *button)
{
    // The position is mapped into the top-level window, because a click sent to a QWindow takes
    // window coordinates. Unlike QAbstractButton::click(), this goes through event delivery, so a
    // modal dialog can block it.
    QWidget *window = button->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(window, button->rect().center()));
}

// Records what the import wizard settled on, filled in by ImportAutomatically's dialog runner
// after the wizard finishes. A later import can reuse the same object, and its fields are
// overwritten.
struct CImportChoices
{
    // The effective codec name, compared with values such as "LOCALE" or "windows-1252" in the
    // data rows.
    QString m_Codec;
    // The effective field separator, for example "," for the program's CSV, "\t" for tab text or
    // ";" for the spreadsheet copy.
    QString m_Separator;
    // Nothing customised on any page.
    bool m_Automatic = false;
};

// Opens the file through the import wizard with what it deduces; a changed
// document before is not saved.
bool ImportAutomatically(CMainWindow &window, const QString &path, CImportChoices *choices)
{
    // A single No is queued for the question about saving the document already open. When nothing
    // is open or nothing has changed, it stays unused.
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::No);
    // The runner takes the place of the wizard's exec. It finishes the wizard as it stands, then
    // reads the effective encoding, format and column choices.
    const CTestDialogRunnerScope runner([choices](QDialog &dialog) {
        auto &wizard = static_cast<CCmnImportCSVWizard &>(dialog);
        const int result = OrvFinishWizard(wizard);
        // This is null when the wizard did not end on the columns page, which makes m_Automatic
        // false.
        auto *columns = dynamic_cast<CBioAutomaticOrCustomImportColsPage *>(wizard.currentPage());
        choices->m_Codec = wizard.TextEncoding().Effective().m_CodecName;
        choices->m_Separator = wizard.CsvFormat().Effective().Separator();
        // Counts as automatic only when the encoding, the format and the columns were all left as
        // deduced.
        choices->m_Automatic = wizard.TextEncoding().m_Automatic && wizard.CsvFormat().m_Automatic && columns
                               && columns->PageCopy().m_Automatic;
        return result;
    });
    // No box but the question about the document before, when there was one.
    return window.OpenDocument(path, 0) && boxes.PendingAnswers() + boxes.Texts().size() == 1;
}

// The CSV file as a spreadsheet on a European Windows saves it: ";" between
// fields, quotes only around a field that needs them, Windows-1252, CR LF.
bool SaveAsSpreadsheet(const QString &from, const QString &to)
{
    // Reads the export back as comma-separated CSV with no escaping, then writes each field again
    // joined by ";". Only a field containing ";", a quote or a newline is quoted, with inner
    // quotes doubled: "Lucky" of Smith, "Jones" becomes """Lucky"" of Smith, ""Jones""".
    bool read = false;
    const QStringList lines = CmnReadTextFileLines(from, &read);
    CCmnCsvFormat csv;
    csv.SetCommaSeparated(true);
    csv.SetEscapeFlag(false);
    // A comma alone no longer needs quotes, since ";" is the separator now.
    const auto field = [](QString text) {
        if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n'))
            return text;
        return QLatin1Char('"') + text.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
    };
    QString text;
    // The header row comes first, then the data rows, so the output keeps the export's line order.
    for (const QStringList &fields : QList<QStringList>{csv.ParseHeader(lines)} + csv.ParseRows(lines)) {
        QStringList written;
        for (const QString &value : fields)
            written << field(value);
        // Lines end in CR LF, the ending such a spreadsheet writes.
        text += written.join(u';') + QStringLiteral("\r\n");
    }
    QFile file(to);
    // Fails when the export could not be read, when the target could not be opened, or when the
    // encoded text wrote nothing.
    return read && file.open(QIODevice::WriteOnly)
           && file.write(QTextCodec::codecForName("Windows-1252")->fromUnicode(text)) > 0;
}

// The titles of the progress dialogs on the screen.
QStringList ShownProgressDialogs()
{
    // Looks only at visible top-level progress dialogs; a hidden one created ahead of its minimum
    // duration is not counted.
    QStringList titles;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QProgressDialog *>(widget) && widget->isVisible())
            titles << widget->windowTitle();
    }
    return titles;
}

} // namespace

void TestMainWindowDocument::initTestCase()
{
    // The descriptor is filled before the framework is set up, and that setup happens once for the
    // whole run.
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

void TestMainWindowDocument::init()
{
    // The scope is made before CreateProgramSettings, so the program's settings are created inside
    // it rather than in the user's real ones.
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
    m_Folder = std::make_unique<QTemporaryDir>();
    // Without a valid folder, PathOf would hand back paths for which every file operation fails.
    QVERIFY(m_Folder->isValid());
}

void TestMainWindowDocument::cleanup()
{
    // Runs in the reverse order of init: the folder goes first, then the program settings, then
    // the scope they lived in.
    m_Folder.reset();
    DestroyProgramSettings();
    m_Settings.reset();
}

// Starts a new document in the window, adds the named animals as males, saves under path with no
// flags, and checks that saving cleared the modified flag. A failed check returns only from this
// helper; the calling test goes on but is already marked failed.
void TestMainWindowDocument::SaveDocumentAs(CMainWindow &window, const QString &path, const QStringList &animals)
{
    QVERIFY(OrvNewDocument(window));
    for (const QString &name : animals)
        AddAnimal(*window.Document()->GetRegister(), name, 1);
    QVERIFY(window.SaveDocument(path, 0));
    QVERIFY(!window.Document()->IsModified());
}

// A non-empty set names a shared pedigree file in the shared folder, with ".csv" added. An empty
// set writes a generated herd of MakeTestHerd(3000, 9, 1) as herd.csv. An empty path is returned
// if that write fails, and ReadTestPedigree then reports the error.
QString TestMainWindowDocument::HerdFile(const QString &set)
{
    if (!set.isEmpty())
        return TestPedigreeDir() + QLatin1Char('/') + set + QStringLiteral(".csv");
    // As a dairy herd's file holds it: founders first, ids as numbers.
    const QString path = PathOf(QStringLiteral("herd.csv"));
    return WriteTestPedigree(path, MakeTestHerd(3000, 9, 1)) ? path : QString();
}

void TestMainWindowDocument::newDocumentStartsFromTheDefaults()
{
    CMainWindow window;
    // Without the offered fields: the register starts empty and the title says it is a new file.
    QVERIFY(OrvNewDocument(window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvanta - New File"));
    QVERIFY(window.HasDocument());
    QCOMPARE(window.Document()->GetRegister()->GetRecordCount(), 0);
    CDocumentSettings shown;
    window.DocumentWidget()->GetSettings(shown);
    // The pedigree form settles its own settings once it is shown.
    const TCmnByteArrayHash shownBlocks = shown.ToHash();
    const TCmnByteArrayHash defaultBlocks = window.DefaultDocumentSettings().ToHash();
    // Only these four blocks are compared with the defaults. The others may be changed by the form
    // once it shows.
    for (const char *key : {kDocumentGeneralKey, kDocumentFieldsSettingsKey, kDocumentPrintParamsKey, kDocumentThemesKey})
        QCOMPARE(shownBlocks.value(QString::fromLatin1(key)), defaultBlocks.value(QString::fromLatin1(key)));
    // Not yet a file: Save, like Save As, asks for its name.
    QVERIFY(window.SaveAction()->isEnabled());
    QVERIFY(window.SaveAsAction()->isEnabled());
    QVERIFY(window.ExportAction()->isEnabled());
    QVERIFY(!window.Document()->IsModified());
}

// OrvNewDocument with true takes the offered set of fields, as a user who accepts the customise
// step would.
void TestMainWindowDocument::newDocumentTakesTheChosenFields()
{
    CMainWindow window;
    QVERIFY(OrvNewDocument(window, true));
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvanta - New File"));
    // The set lists them by name.
    QStringList chosen{"Additional Titles", "Breeder", "Owner", "Notes", "Microchip", "Reg. No.", "Breed",
                       CmnColourWord()};
    // Sorted without regard to case, as the names are compared below.
    chosen.sort(Qt::CaseInsensitive);
    QCOMPARE(OrvNamedListNames(window.DocumentWidget()->Settings().m_FieldsSettings.GetUserFields()), chosen);
    // The register works with them at once.
    QCOMPARE(OrvNamedListNames(window.Document()->GetRegister()->GetFieldsSettings().GetUserFields()), chosen);
    // Only this document has them: the next one is offered the choice again.
    QCOMPARE(OrvNamedListNames(window.DefaultDocumentSettings().m_FieldsSettings.GetUserFields()), QStringList());
    QVERIFY(!window.Document()->IsModified());
}

void TestMainWindowDocument::closeQuestion_data()
{
    // Whether the records changed before the close.
    QTest::addColumn<bool>("documentChanged");
    // Whether only the file settings were marked changed.
    QTest::addColumn<bool>("settingsChanged");
    // The button queued for the question; 0 queues nothing, for the row where no question is
    // expected.
    QTest::addColumn<int>("answer");
    // The expected question text, or empty when no box should appear.
    QTest::addColumn<QString>("question");
    // Whether the document is gone after the close.
    QTest::addColumn<bool>("closed");

    const QString documentText =
        QStringLiteral("<p>The pedigree data file has changed.</p><p>Do you want to save the file?</p>");
    const QString settingsText = QStringLiteral("<p>The file settings have changed.</p><p>Do you want to save the file?</p>");
    QTest::newRow("unchanged: no question") << false << false << 0 << QString() << true;
    QTest::newRow("records changed, Cancel keeps it") << true << false << int(QMessageBox::Cancel) << documentText << false;
    QTest::newRow("settings changed, No") << false << true << int(QMessageBox::No) << settingsText << true;
    // With both changed, only the records' question is asked, not a second one about the settings.
    QTest::newRow("both changed: the records' question, Yes saves") << true << true << int(QMessageBox::Yes) << documentText << true;
}

void TestMainWindowDocument::closeQuestion()
{
    QFETCH(bool, documentChanged);
    QFETCH(bool, settingsChanged);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, closed);

    CMainWindow window;
    const QString path = PathOf(QStringLiteral("kennel.orv"));
    SaveDocumentAs(window, path, {QStringLiteral("Rex")});
    if (documentChanged) {
        // A second animal is added here, so a reopen shows 2 records when Yes saved and 1
        // otherwise.
        AddAnimal(*window.Document()->GetRegister(), QStringLiteral("Smith & Jones <UK>"), 2);
        window.Document()->SetModified(true);
    }
    if (settingsChanged)
        window.DocumentWidget()->SetSettingsModified(true);
    // The cover sheet is selected before closing, so the form state remembered under the file's
    // base name can be checked after the close.
    window.DocumentWidget()->SelectKind(QStringLiteral("COVERSHEET"), false, true);
    CTestMessageBoxScope boxes;
    if (answer)
        boxes.Answer(answer);
    window.CloseDocument();

    // Either no box or exactly the expected question, titled with the program's name.
    QCOMPARE(boxes.Texts(), question.isEmpty() ? QStringList() : QStringList{question});
    if (!question.isEmpty())
        QCOMPARE(boxes.Requests().first().m_Title, QStringLiteral("Orvanta"));
    QCOMPARE(window.HasDocument(), !closed);
    if (!closed)
        return;
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvanta"));
    // Whatever became of the changes, the forms reopen as they were left.
    CDocumentStickyStates remembered;
    // Reads back the states stored under "kennel", the name the file was saved under without its
    // extension.
    remembered.Exchange(true, QStringLiteral("kennel"));
    QCOMPARE(remembered.m_SelectedKind, QStringLiteral("COVERSHEET"));
    CMainWindow reader;
    QVERIFY(reader.OpenDocument(path, 0));
    // Only Yes writes the change. For example, the Yes row reopens Rex and the added animal (2),
    // while the No, Cancel and unchanged rows leave the saved file with Rex alone (1).
    const int expected = answer == int(QMessageBox::Yes) ? 2 : 1;
    QCOMPARE(reader.Document()->GetRegister()->GetRecordCount(), expected);
}

void TestMainWindowDocument::failedSaveOnYesKeepsTheWindowOpen()
{
    CMainWindow window;
    const QString path = PathOf(QStringLiteral("kennel.orv"));
    SaveDocumentAs(window, path, {QStringLiteral("Rex")});
    window.Document()->SetModified(true);
    // A folder named like the temporary file the save writes first makes that write fail, without
    // touching kennel.orv itself.
    QVERIFY(QDir(m_Folder->path()).mkdir(QStringLiteral("kennel.orv_1")));
    window.setWindowState(Qt::WindowNoState);
    window.show();
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::Yes);
    // Yes to the close question leads to a save that fails, so close() returns false and the
    // window stays with its changed document.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(window.HasDocument());
    QVERIFY(window.Document()->IsModified());
    // Two boxes: the close question and then the write error.
    QCOMPARE(boxes.Texts().size(), 2);
    QVERIFY2(boxes.Texts().last().contains(QStringLiteral("Cannot open file for writing")), qPrintable(boxes.Texts().last()));
}

void TestMainWindowDocument::backupLeftBehindIsOnlyAWarning()
{
    CMainWindow window;
    const QString path = PathOf(QStringLiteral("kennel.orv"));
    SaveDocumentAs(window, path, {QStringLiteral("Rex")});
    // Starts from the system's file steps and replaces only the remove step with one that fails.
    // Saving still writes and renames normally but cannot delete the older copy.
    CCmnDocumentFileWriter::TFileSteps steps = CCmnDocumentFileWriter::SystemFileSteps();
    steps.m_Remove = [](const QString &) { return false; };
    window.SetDocumentFileSteps(steps);
    AddAnimal(*window.Document()->GetRegister(), QStringLiteral("Bella"), 2);
    window.Document()->SetModified(true);
    window.DocumentWidget()->SetSettingsModified(true);

    CTestMessageBoxScope boxes;
    QVERIFY(window.SaveDocument(path, 0));
    // The copy that could not be deleted is path + "_2", the previous version moved aside during
    // the save. The failure is only a warning: the save reports success and both modified flags
    // clear.
    QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("<p>Failed to delete file '%1'</p>").arg(Native(path + "_2"))});
    QCOMPARE(boxes.Requests().first().m_Icon, QMessageBox::Warning);
    QVERIFY(!window.Document()->IsModified());
    QVERIFY(!window.DocumentWidget()->IsSettingsModified());
    CMainWindow reader;
    QVERIFY(reader.OpenDocument(path, 0));
    // The reopened file holds the new content, Bella and Rex.
    QCOMPARE(Names(*reader.Document()->GetRegister()), (QStringList{"Bella", "Rex"}));
}

void TestMainWindowDocument::saveAsWarnsWhileSaveIsOffered()
{
    CMainWindow window;
    SaveDocumentAs(window, PathOf(QStringLiteral("kennel.orv")), {QStringLiteral("Rex")});
    // The chooser would return an empty name, but the Cancel to the warning comes before it is
    // asked.
    const CTestFileChooserScope chooser{QString()};
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::Cancel);
    window.SaveAsAction()->trigger();
    QCOMPARE(boxes.Requests().size(), 1);
    QVERIFY(boxes.Texts().first().startsWith(QStringLiteral("<p><b>Important Note!</b></p>")));
    QVERIFY(boxes.Texts().first().endsWith(
        QStringLiteral("<p>Only click OK if you sure you wish to proceed with 'Save As'.</p>")));
    // The warning carries its own message id, which the box scope reports in its options.
    QCOMPARE(boxes.Requests().first().m_Options.m_MessageId, 7);
    // Cancel on the warning ends Save As before the file chooser is asked.
    QCOMPARE(chooser.Requests().size(), 0);
}

void TestMainWindowDocument::importedDocumentIsUntitledAndModified()
{
    // A club's list from a spreadsheet saved on Windows: semicolons, cp1252.
    const QString path = PathOf(QStringLiteral("dogs.csv"));
    QFile text(path);
    QVERIFY(text.open(QIODevice::WriteOnly));
    // Semicolon-separated lines with CR LF endings and one byte outside ASCII in a name. Row 3
    // names rows 1 and 2 as its parents by ID.
    text.write("ID;Name;Sire;Dam;Owner\r\n1;Rex;;;Smith & Jones <UK>\r\n2;M\xFCller;;;Brandt\r\n"
               "3;Bella;1;2;\r\n");
    text.close();
    // The user chose the encoding and the separator for this file before.
    CmnGetFileHiddenSettings()->SetValue(path, "textencoding", "Windows-1252,CRLF,1");
    CmnGetFileHiddenSettings()->SetValue(path, "csvformat", "\",0,;,#,1,1");
    CMainWindow window;
    // The file open before keeps settings of its own; the import does not take them.
    QVERIFY(OrvNewDocument(window));
    CDocumentSettings previous;
    window.DocumentWidget()->GetSettings(previous);
    // The open document gets an embed-photos value different from the default, so the check after
    // the import shows which settings the import started from.
    previous.m_GeneralSettings.m_EmbedPhotos = !window.DefaultDocumentSettings().m_GeneralSettings.m_EmbedPhotos;
    window.DocumentWidget()->SetSettings(nullptr, previous);
    // Marked unchanged again, so opening the import asks no question about the previous document.
    window.DocumentWidget()->SetSettingsModified(false);
    // The wizard as the user goes through it: Next to the columns, where the first
    // time the owner column is customised as "Breeder", then Finish.
    QList<bool> customizeTicked;
    // Runs for both imports below. The first run ticks Customize on the columns page and types
    // "Breeder" into the cell at row 2, column 4 (the fifth column, Owner). The second run only
    // records whether Customize is already ticked.
    const CTestDialogRunnerScope runner([&customizeTicked](QDialog &dialog) {
        auto &wizard = static_cast<CCmnImportCSVWizard &>(dialog);
        // Two Next steps lead from the first page to the columns page.
        wizard.next();
        wizard.next();
        auto *page = dynamic_cast<CBioAutomaticOrCustomImportColsPage *>(wizard.currentPage());
        // A rejected wizard makes OpenDocument fail, so a page change in the wizard shows up as a
        // failed open rather than a wrong cast.
        if (!page)
            return int(QDialog::Rejected);
        CBioAutomaticOrCustomImportColsPanel *panel = page->ChoicePanel();
        customizeTicked << panel->CheckBox()->isChecked();
        if (customizeTicked.size() == 1) {
            panel->CheckBox()->click();
            panel->Table()->item(2, 4)->setText(QStringLiteral("Breeder"));
        }
        wizard.button(QWizard::FinishButton)->click();
        return wizard.result();
    });
    CTestMessageBoxScope boxes;
    QVERIFY(window.OpenDocument(path, 0));
    // No box at all: the previous document was unchanged, and the preset encoding and format read
    // the file correctly.
    QCOMPARE(boxes.Texts(), QStringList());
    CDocumentSettings imported;
    window.DocumentWidget()->GetSettings(imported);
    // The import took the default embed-photos value, not the value just set on the previous
    // document.
    QCOMPARE(imported.m_GeneralSettings.m_EmbedPhotos,
             window.DefaultDocumentSettings().m_GeneralSettings.m_EmbedPhotos);
    const CBioReg &reg = *window.Document()->GetRegister();
    QCOMPARE(Names(reg), (QStringList{"Bella", u"M\u00FCller"_qs, "Rex"}));
    QCOMPARE(OrvNamedListNames(reg.GetFieldsSettings().GetUserFields()), QStringList{"Breeder"});
    // The imported document has no file name and is modified, so it must be saved under a new
    // name. The recent list and the window's file path name the CSV it came from.
    QCOMPARE(window.Document()->FileName(), QString());
    QVERIFY(window.Document()->IsModified());
    QCOMPARE(window.MostRecentFile(), path);
    QCOMPARE(window.windowFilePath(), path);
    // Saving it needs a document name first, which Save asks for.
    QVERIFY(window.SaveAction()->isEnabled());
    QVERIFY(window.SaveAsAction()->isEnabled());

    // The next import of the file starts from the columns chosen for it.
    boxes.Answer(QMessageBox::No);
    QVERIFY(window.OpenDocument(path, 0));
    // The second run found Customize already ticked: the columns chosen the first time were kept
    // for this file.
    QCOMPARE(customizeTicked, (QList<bool>{false, true}));
    QCOMPARE(OrvNamedListNames(window.Document()->GetRegister()->GetFieldsSettings().GetUserFields()),
             QStringList{"Breeder"});
}

void TestMainWindowDocument::olderProgramsFileImports_data()
{
    // Whether the options dialog of the older format is accepted.
    QTest::addColumn<bool>("accept");
    // Whether the file holds the legacy records or bytes the import cannot read.
    QTest::addColumn<bool>("readable");
    // The expected start of the error box, or empty when the import should succeed.
    QTest::addColumn<QString>("message");

    QTest::newRow("options accepted") << true << true << QString();
    QTest::newRow("options cancelled") << false << true << "Import cancelled";
    QTest::newRow("unreadable") << true << false
                                << "Unable to load file - invalid/unrecognized file format. Please check that the "
                                   "file is a valid pedigree database created using Halvane (any version between "
                                   "3.23c and 5.20).";
}

void TestMainWindowDocument::olderProgramsFileImports()
{
    QFETCH(bool, accept);
    QFETCH(bool, readable);
    QFETCH(QString, message);

    const QString path = PathOf(QStringLiteral("DOGS.RDF"));
    QVERIFY(WriteOlderProgramsDogs(path, readable));

    const CTestDialogRunnerScope runner([accept](QDialog &dialog) {
        // Accepts the options dialog as it stands, or rejects it, as each row asks.
        return accept ? OrvAcceptDialog(dialog) : int(QDialog::Rejected);
    });
    CMainWindow window;
    QVERIFY(OrvNewDocument(window));
    const QSharedPointer<CDocument> before = window.Document();
    CTestMessageBoxScope boxes;
    // The open succeeds exactly when no error text is expected.
    QCOMPARE(window.OpenDocument(path, 0), message.isEmpty());
    if (!message.isEmpty()) {
        QCOMPARE(boxes.Texts().size(), 1);
        // The box text starts with the message in a paragraph, followed by a line break, and names
        // the file's native path.
        QVERIFY2(boxes.Texts().first().startsWith(QStringLiteral("<p>") + message + QStringLiteral("<br/>")),
                 qPrintable(boxes.Texts().first()));
        QVERIFY(boxes.Texts().first().contains(Native(path)));
        // On failure the previous document stays, and the file does not enter the recent list.
        QCOMPARE(window.Document(), before);
        QCOMPARE(window.MostRecentFile(), QString());
        return;
    }
    const CBioReg &reg = *window.Document()->GetRegister();
    QCOMPARE(Names(reg), (QStringList{"Max", "Smith & Jones <UK>"}));
    // Finds the pup among the records and checks that its sire's record is named Max.
    for (const int id : reg.GetRecordIds())
        if (reg.GetBioRecord(id)->m_Name == QLatin1String("Smith & Jones <UK>"))
            QCOMPARE(reg.GetBioRecord(reg.GetBioRecord(id)->m_Sire)->m_Name, QStringLiteral("Max"));
    // A successful import is untitled and modified, like a text import, but still listed as the
    // most recent file.
    QCOMPARE(window.Document()->FileName(), QString());
    QVERIFY(window.Document()->IsModified());
    QCOMPARE(window.MostRecentFile(), path);
}

void TestMainWindowDocument::progressWaitsWhileTheImportAsks_data()
{
    // The file name's extension chooses the import: ".csv" goes to the text wizard, the other to
    // the older-format options dialog.
    QTest::addColumn<QString>("fileName");
    QTest::newRow("text") << "dogs.csv";
    QTest::newRow("older program") << "DOGS.RDF";
}

void TestMainWindowDocument::progressWaitsWhileTheImportAsks()
{
    QFETCH(QString, fileName);
    const QString path = PathOf(fileName);
    if (fileName.endsWith(QLatin1String(".csv"))) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ID,Name,Sire,Dam\n1,Max,,\n2,Smith & Jones <UK>,1,\n");
    } else {
        QVERIFY(WriteOlderProgramsDogs(path));
    }

    // The user leaves the import's dialog open past the time after which a
    // progress dialog may show, then answers it with the mouse.
    const int past = CCmnProgressDialog().minimumDuration() + 500;
    QStringList progressWhileAsked;
    QList<bool> answered;
    // Every dialog of the import runs its own event loop through exec, so the single-shot timer
    // fires while the dialog waits for the user.
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        QTimer::singleShot(past, &dialog, [&] {
            // Records every progress dialog visible while the import's dialog is open; the test
            // expects none.
            progressWhileAsked << ShownProgressDialogs();
            if (auto *wizard = qobject_cast<QWizard *>(&dialog)) {
                // At most five Next clicks, and the loop stops as soon as a click leaves the
                // current page unchanged.
                for (int page = 0; page < 5 && wizard->button(QWizard::NextButton)->isEnabled(); ++page) {
                    const int before = wizard->currentId();
                    ClickAsUser(wizard->button(QWizard::NextButton));
                    if (wizard->currentId() == before)
                        break;
                }
                ClickAsUser(wizard->button(QWizard::FinishButton));
            } else if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
                ClickAsUser(buttons->button(QDialogButtonBox::Ok));
            }
            // Whether the user's clicks closed the dialog; reached once per dialog, so the
            // expected list holds one true.
            answered << !dialog.isVisible();
            // What the user could not answer ends here rather than hanging the test.
            if (dialog.isVisible())
                dialog.reject();
        });
        return dialog.exec();
    });
    CMainWindow window;
    // The window is shown so that clicks sent through window handles reach real windows.
    window.show();
    CTestMessageBoxScope boxes;
    const bool opened = window.OpenDocument(path, 0);
    QCOMPARE(progressWhileAsked, QStringList());
    QCOMPARE(answered, QList<bool>{true});
    QVERIFY(opened);
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(Names(*window.Document()->GetRegister()), (QStringList{"Max", "Smith & Jones <UK>"}));
    // No progress dialog is left on the screen after the import ends.
    QCOMPARE(ShownProgressDialogs(), QStringList());
}

void TestMainWindowDocument::ownExportsImportAgain_data()
{
    // An empty set means the generated herd.
    QTest::addColumn<QString>("set");
    // The export's file name; its extension chooses comma CSV or tab text.
    QTest::addColumn<QString>("exportName");
    // Whether the export is first saved again as a spreadsheet copy.
    QTest::addColumn<bool>("spreadsheetCopy");
    // The codec the wizard is expected to deduce for the file it reads.
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("separator");

    // The shared pedigrees, when they are there, add a real herd of 6,547 cows.
    QStringList sets{QString()};
    if (!TestPedigreeDir().isEmpty())
        sets << QStringLiteral("pedCows");
    for (const QString &set : sets) {
        // The row tag needs a C string: it is the set name, or "generated herd" for the empty set,
        // kept alive in this byte array while the rows are added.
        const QByteArray herd = set.isEmpty() ? QByteArray("generated herd") : set.toLatin1();
        QTest::addRow("%s, CSV", herd.constData()) << set << "cows.csv" << false << "LOCALE" << ",";
        QTest::addRow("%s, TAB text", herd.constData()) << set << "cows.txt" << false << "LOCALE" << "\t";
        // The export opened and saved again by a spreadsheet on a European Windows.
        QTest::addRow("%s, CSV saved by a spreadsheet", herd.constData())
            << set << "cows.csv" << true << "windows-1252" << ";";
    }
}

void TestMainWindowDocument::ownExportsImportAgain()
{
    QFETCH(QString, set);
    QFETCH(QString, exportName);
    QFETCH(bool, spreadsheetCopy);
    QFETCH(QString, codec);
    QFETCH(QString, separator);
    const QString herdFile = HerdFile(set);
    // The reference reading of the same file, giving the animal count the imports must reach.
    const CTestPedigreeFile file = ReadTestPedigree(herdFile);
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));

    CMainWindow window;
    CImportChoices choices;
    // The first import brings the herd in; its choices are overwritten by the second import below.
    QVERIFY(ImportAutomatically(window, herdFile, &choices));
    CBioReg &reg = *window.Document()->GetRegister();
    QCOMPARE(reg.GetRecordCount(), file.Count());
    // The herd as a breeder keeps it: names of their own (the file's numbers
    // would equal the record numbers the export writes as IDs), a few dates. The
    // names that need quotes come first and last, in the wizard's sample and
    // far beyond it.
    const QString kennel = u"Bella vom Hause der Langen Wiesen und der Alten M\u00FChle am Schwarzwaldrand, Zuchts"_qs;
    // The long name's length is pinned at 80 characters, so a change to the literal shows up here.
    QCOMPARE(kennel.size(), 80);
    const QStringList special{"Smith & Jones <UK>", kennel, u"M\u00FCller's Anna; 2nd"_qs};
    QVector<int> ids = reg.GetRecordIds();
    // Sorted by id, so the special names go to the lowest ids and the quoted name to the highest.
    // Other animals get "Daisy " before their old name, so no name is a bare number.
    std::sort(ids.begin(), ids.end());
    for (qsizetype i = 0; i < ids.size(); ++i) {
        CBioRegRecord *cow = reg.GetBioRecord(ids.at(i));
        cow->m_Name = i < special.size() ? special.at(i) : QStringLiteral("Daisy ") + cow->m_Name;
        if (i == ids.size() - 1)
            cow->m_Name = QStringLiteral("\"Lucky\" of Smith, \"Jones\"");
        // One animal in seven gets a birth date whose day is 1 + i % 28 of the same month and
        // year: i = 0 gives day 1, i = 7 day 8, and i = 28 day 1 again.
        if (i % 7 == 0)
            cow->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate,
                          QVariant::fromValue(CCmnDate::Parse(QStringLiteral("%1/03/2001").arg(1 + i % 28),
                                                              QStringLiteral("dd/mm/yyyy"), 1)));
    }
    // Rebuilt after the renames, so the lists and the export see the new names.
    reg.RebuildIndexLists();
    // The pedigree lines taken before the export are what the second import must give back.
    const QStringList herd = OrvPedigrees(reg);

    QString path = PathOf(exportName);
    // The only box the export shows is the offer to view the file.
    QCOMPARE(OrvExportTable(window, path), QStringList{"Would you like to view the file you just created?"});
    if (spreadsheetCopy) {
        path = PathOf(QStringLiteral("cows-excel.csv"));
        QVERIFY2(SaveAsSpreadsheet(PathOf(exportName), path), "the export could not be read back");
    }

    // The second import replaces the modified first one; ImportAutomatically answers No to saving
    // it.
    QVERIFY(ImportAutomatically(window, path, &choices));
    // The wizard needed no change on any page, even for the spreadsheet copy.
    QVERIFY(choices.m_Automatic);
    QCOMPARE(choices.m_Codec, codec);
    QCOMPARE(choices.m_Separator, separator);
    const CBioReg &again = *window.Document()->GetRegister();
    QCOMPARE(again.GetRecordCount(), file.Count());
    QCOMPARE(OrvPedigrees(again), herd);
    // The founders fill the wizard's sample, so the import finds the parents'
    // names itself, and says so; the file's coefficients are kept apart from the
    // chart's. Nothing differs from the file: no value is left out or unknown.
    // (The record check names the herd's own dates, a parent born after its calf.)
    const QStringList notes = OrvImportNotes(window.Messages());
    // Only the notes that begin with a column heading in quotes are compared, so other notes about
    // dates do not affect this check.
    QCOMPARE(notes.filter(QRegularExpression(QStringLiteral("^The \"\\w+\" column"))),
             (QStringList{"The \"Sire\" column holds names, not IDs: each sire is the animal of that name.",
                          "The \"Dam\" column holds names, not IDs: each dam is the animal of that name.",
                          "The \"Inbreeding\" column agrees with the coefficients of inbreeding Orvanta computes "
                          "from the parents: it was not kept a second time."}));
    // No note may say a value was left out, read as unknown, ignored or left empty.
    QCOMPARE(notes.filter(QRegularExpression(QStringLiteral("left out|read as unknown|ignored|left empty"))),
             QStringList());
}

void TestMainWindowDocument::exportedCoefficientsAreEachAnimals()
{
    CMainWindow window;
    CImportChoices choices;
    QVERIFY(ImportAutomatically(window, HerdFile(QString()), &choices));
    CBioReg &reg = *window.Document()->GetRegister();
    // A cow made the daughter of her own daughter: she and all below her are in a loop.
    int mother = 0;
    int daughter = 0;
    for (const int id : reg.GetRecordIds()) {
        const int dam = reg.GetBioRecord(id)->m_Dam;
        if (dam > 0 && reg.GetBioRecord(dam)->m_Dam == 0) {
            mother = dam;
            daughter = id;
            break;
        }
    }
    QVERIFY(mother > 0);
    reg.GetBioRecord(mother)->m_Dam = daughter;
    // Rebuilt so the parent lookups see the changed dam.
    reg.RebuildParentIndex();
    // A short limit cuts most ancestries; eight decimals show what the cut changes.
    CBioInbreedingSettings settings;
    // Two generations and six decimals are the coefficient settings used for the form values and
    // the export below.
    settings.m_Generations = 2;
    settings.m_Decimals = 6;
    reg.SetInbreedingSettings(settings);

    // The coefficient of every animal by itself, as a form shows it.
    QHash<QString, QString> expected;
    for (const int id : reg.GetRecordIds()) {
        QString value;
        QString display;
        // Reads field -109, the field whose label heads the coefficient column below, in the same
        // text a form shows. The export must match it animal by animal.
        QVERIFY(reg.GetSpecialFieldValueText(id, -109, CCmnExportCellFormat(), value, display));
        // Keyed by name, so rows are matched to animals through the name column; two animals of
        // one name would share an entry.
        expected.insert(reg.GetBioRecord(id)->m_Name, value);
    }
    // The daughter, inside the loop, shows ERROR rather than a number.
    QCOMPARE(expected.value(reg.GetBioRecord(daughter)->m_Name), QStringLiteral("ERROR"));

    const QString path = PathOf(QStringLiteral("cows.csv"));
    QCOMPARE(OrvExportTable(window, path), QStringList{"Would you like to view the file you just created?"});
    bool read = false;
    const QStringList lines = CmnReadTextFileLines(path, &read);
    QVERIFY(read);
    CCmnCsvFormat csv;
    csv.SetCommaSeparated(true);
    // The export is parsed as comma-separated without escaping, the same way SaveAsSpreadsheet
    // reads it.
    csv.SetEscapeFlag(false);
    const QStringList header = csv.ParseHeader(lines);
    // The name and coefficient columns are found by their labels, so the check does not depend on
    // column order.
    const qsizetype nameColumn = header.indexOf(reg.GetFieldLabel(-101, false));
    const qsizetype coefficientColumn = header.indexOf(reg.GetFieldLabel(-109, false));
    QVERIFY2(nameColumn >= 0 && coefficientColumn >= 0, qPrintable(header.join(u',')));
    const QList<QStringList> rows = csv.ParseRows(lines);
    // One export row for each animal the map holds.
    QCOMPARE(rows.size(), expected.size());
    for (const QStringList &row : rows)
        QCOMPARE(row.at(coefficientColumn), expected.value(row.at(nameColumn)));
}

void TestMainWindowDocument::openAsksAboutTheChangedDocument_data()
{
    // Flags passed to OpenDocument.
    QTest::addColumn<int>("flags");
    // How many boxes the open should show.
    QTest::addColumn<int>("questions");
    // Whether the other file replaces the changed document.
    QTest::addColumn<bool>("opened");

    QTest::newRow("asked, Cancel keeps the document") << 0 << 1 << false;
    // The import commands ask before their file chooser and then open with this flag.
    QTest::newRow("already asked") << int(CCmnMainWindowEx::OpenWithoutAsking) << 0 << true;
}

void TestMainWindowDocument::openAsksAboutTheChangedDocument()
{
    QFETCH(int, flags);
    QFETCH(int, questions);
    QFETCH(bool, opened);

    const QString other = PathOf(QStringLiteral("other.orv"));
    {
        CMainWindow writer;
        SaveDocumentAs(writer, other, {QStringLiteral("Bella")});
    }
    CMainWindow window;
    const QString path = PathOf(QStringLiteral("kennel.orv"));
    SaveDocumentAs(window, path, {QStringLiteral("Rex")});
    const QSharedPointer<CDocument> document = window.Document();
    document->SetModified(true);
    CTestMessageBoxScope boxes;
    // Cancel answers the question about the changed document, when it is asked.
    boxes.Answer(QMessageBox::Cancel);
    QCOMPARE(window.OpenDocument(other, flags), opened);
    QCOMPARE(boxes.Texts().size(), questions);
    // The same document object stays exactly when the open does not happen.
    QCOMPARE(window.Document() == document, !opened);
    // The recent list gains other.orv only when it opened; otherwise kennel.orv stays first.
    QCOMPARE(window.MostRecentFile(), opened ? other : path);
    QCOMPARE(Names(*window.Document()->GetRegister()),
             opened ? QStringList{QStringLiteral("Bella")} : QStringList{QStringLiteral("Rex")});
}

void TestMainWindowDocument::openChoosesByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("asDocument");

    // Upper-case extensions still open as a document.
    QTest::newRow("extension in capitals") << "DOGS.ORV" << true;
    // Only the last extension counts, so ".bak" sends the file to the import.
    QTest::newRow("a further extension") << "dogs.orv.bak" << false;
}

void TestMainWindowDocument::openChoosesByExtension()
{
    QFETCH(QString, name);
    QFETCH(bool, asDocument);

    const QString saved = PathOf(QStringLiteral("saved.orv"));
    {
        CMainWindow writer;
        SaveDocumentAs(writer, saved, {QStringLiteral("Rex"), QStringLiteral("Bella")});
    }
    const QString path = PathOf(name);
    // A copy of a real document, so only the name decides how it is opened.
    QVERIFY(QFile::copy(saved, path));

    CMainWindow window;
    QVERIFY(OrvNewDocument(window));
    const QSharedPointer<CDocument> before = window.Document();
    // The import road runs the text wizard, here cancelled: nothing is said.
    const CTestDialogRunnerScope runner;
    CTestMessageBoxScope boxes;
    QCOMPARE(window.OpenDocument(path, 0), asDocument);
    // The import road shows the text wizard once; a document opens with no dialog.
    QCOMPARE(runner.Titles().size(), asDocument ? 0 : 1);
    QCOMPARE(boxes.Texts(), QStringList());
    if (!asDocument) {
        QCOMPARE(window.Document(), before);
        return;
    }
    QCOMPARE(Names(*window.Document()->GetRegister()), (QStringList{"Bella", "Rex"}));
    // A document opened as a file keeps its path as its name, title and recent entry, and starts
    // unmodified.
    QCOMPARE(window.Document()->FileName(), path);
    QCOMPARE(window.windowFilePath(), path);
    QCOMPARE(window.MostRecentFile(), path);
    QVERIFY(!window.Document()->IsModified());
    QVERIFY(window.SaveAction()->isEnabled());
}

void TestMainWindowDocument::openThroughAFolderMapping()
{
    const QString real = PathOf(QStringLiteral("a.b.orv"));
    {
        CMainWindow writer;
        SaveDocumentAs(writer, real, {QStringLiteral("Rex")});
    }
    // Paths under /moved/Kennel are mapped to this test's folder.
    CmnGetMappedFoldersStore()->AddMapping(QStringLiteral("/moved/Kennel"), m_Folder->path());
    const QString given = QStringLiteral("/moved/Kennel/a.b.orv");

    CMainWindow window;
    // The given path is kept everywhere the user sees it, though the file is read through the
    // mapping.
    QVERIFY(window.OpenDocument(given, 0));
    QCOMPARE(window.Document()->FileName(), given);
    QCOMPARE(window.windowFilePath(), given);
    QCOMPARE(window.MostRecentFile(), given);

    // Saved where the file really is; the forms' states under the name up to its
    // first dot.
    AddAnimal(*window.Document()->GetRegister(), QStringLiteral("Bella"), 2);
    window.Document()->SetModified(true);
    window.DocumentWidget()->SelectKind(QStringLiteral("TRIALMATING"), false, true);
    QVERIFY(window.SaveDocument(given, 0));
    // Only the document is left in the folder: the save's temporary copies are gone.
    QCOMPARE(QDir(m_Folder->path()).entryList(QDir::Files), QStringList{"a.b.orv"});
    CDocumentStickyStates remembered;
    // The states are stored under "a", the name up to its first dot, not "a.b".
    remembered.Exchange(true, QStringLiteral("a"));
    QCOMPARE(remembered.m_SelectedKind, QStringLiteral("TRIALMATING"));
    CMainWindow reader;
    QVERIFY(reader.OpenDocument(real, 0));
    QCOMPARE(Names(*reader.Document()->GetRegister()), (QStringList{"Bella", "Rex"}));
}

void TestMainWindowDocument::failuresNameTheFileAndKeepTheDocument()
{
    // A mapping lets the first error show both the given path and the one it was mapped to.
    CmnGetMappedFoldersStore()->AddMapping(QStringLiteral("/moved/Kennel"), m_Folder->path());
    CMainWindow window;
    const QString path = PathOf(QStringLiteral("kennel.orv"));
    SaveDocumentAs(window, path, {QStringLiteral("Rex")});
    const QSharedPointer<CDocument> document = window.Document();
    // The saved file's bytes are kept, to prove that the failures below leave it as it was.
    const QByteArray bytes = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    CTestMessageBoxScope boxes;
    QVERIFY(!window.OpenDocument(QStringLiteral("/moved/Kennel/missing.orv"), 0));
    QFile damaged(PathOf(QStringLiteral("damaged.orv")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The first half of a valid document, which opening must reject.
    damaged.write(bytes.left(bytes.size() / 2));
    damaged.close();
    QVERIFY(!window.OpenDocument(QStringLiteral("/moved/Kennel/damaged.orv"), 0));
    // A temporary name that cannot be written: the save fails before any rename.
    QVERIFY(QDir(m_Folder->path()).mkdir(QStringLiteral("kennel.orv_1")));
    window.Document()->SetModified(true);
    QVERIFY(!window.SaveDocument(path, 0));

    const QStringList texts = boxes.Texts();
    QCOMPARE(texts.size(), 3);
    // The missing file's box names the given path and, in brackets after "mapped to", the real
    // one.
    QVERIFY2(texts.at(0).contains(QStringLiteral("Unable to open file (%1 [mapped to %2])")
                                      .arg(Native("/moved/Kennel/missing.orv"), Native(PathOf("missing.orv")))),
             qPrintable(texts.at(0)));
    QVERIFY2(texts.at(1).contains(Native(PathOf("damaged.orv"))), qPrintable(texts.at(1)));
    QVERIFY2(texts.at(2).contains(QStringLiteral("Cannot open file for writing")), qPrintable(texts.at(2)));
    // The write error names the temporary file that could not be opened, not kennel.orv.
    QVERIFY2(texts.at(2).contains(Native(PathOf("kennel.orv_1"))), qPrintable(texts.at(2)));
    // After all three failures the same document is open and still modified, and kennel.orv holds
    // its first bytes.
    QCOMPARE(window.Document(), document);
    QVERIFY(window.Document()->IsModified());
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bytes);
}

void TestMainWindowDocument::saveOntoAFullDiskNamesTheReasonAndKeepsTheOlderFile()
{
    CTestFullFolder disk;
    // Skipped when the platform cannot give a folder that can be filled.
    if (!disk.Failure().isEmpty())
        QSKIP(qPrintable(disk.Failure()));
    CMainWindow window;
    const QString path = disk.FilePath(QStringLiteral("kennel.orv"));
    SaveDocumentAs(window, path, {QStringLiteral("Rex")});
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray older = saved.readAll();
    saved.close();
    AddAnimal(*window.Document()->GetRegister(), QStringLiteral("Smith & Jones <UK>"), 2);
    window.Document()->SetModified(true);
    // Fill is called only after the first save, so that save fits and the second one does not.
    QVERIFY(disk.Fill());

    CTestMessageBoxScope boxes;
    // Save on a named document writes without a chooser.
    window.SaveAction()->trigger();
    // The file the user chose, not the temporary one beside it.
    QCOMPARE(boxes.Texts().size(), 1);
    QCOMPARE(OrvShownRichText(boxes.Texts().first()),
             QStringLiteral("Error writing %1: No space left on device").arg(Native(path)));
    QVERIFY(window.Document()->IsModified());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), older);
    // Only the filler and the older file remain: the failed save left no temporary copy behind.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), (QStringList{"filler", "kennel.orv"}));
}

void TestMainWindowDocument::openAfterAnInterruptedSaveNamesTheCopies()
{
    // Without links the old file moves aside before the new one takes the name;
    // a crash in between leaves both copies and nothing under the name.
    const QString path = PathOf(QStringLiteral("kennel.orv"));
    CMainWindow window;
    SaveDocumentAs(window, path, {QStringLiteral("Rex")});
    // path_1 stands for the version being saved and path_2 for the previous one; nothing stays
    // under path itself.
    QVERIFY(QFile::copy(path, path + QStringLiteral("_1")));
    QVERIFY(QFile::rename(path, path + QStringLiteral("_2")));
    // Closed first, so opening asks no question about the document.
    window.CloseDocument();

    CTestMessageBoxScope boxes;
    QVERIFY(!window.OpenDocument(path, 0));
    QCOMPARE(boxes.Texts().size(), 1);
    const QString text = boxes.Texts().first();
    // One box names the missing file and both copies left beside it, and no document is open
    // afterwards.
    QVERIFY2(text.startsWith(QStringLiteral("<p>Unable to open file (%1)").arg(Native(path))), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("The previous version is kept as '%1'.").arg(Native(path + "_2"))),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("The version being saved is kept as '%1'.").arg(Native(path + "_1"))),
             qPrintable(text));
    QVERIFY(!window.HasDocument());
}

void TestMainWindowDocument::newAddSaveCloseReopen()
{
    CMainWindow window;
    window.setWindowState(Qt::WindowNoState);
    // A fixed size, so the kept screenshots are comparable between runs.
    window.resize(1200, 850);
    window.show();
    // The breeder takes the offered fields, as most do.
    QVERIFY(OrvNewDocument(window, true));
    CBioReg &reg = *window.Document()->GetRegister();
    const int sire =
        OrvStoreAnimal(reg, QStringLiteral("Smith & Jones <UK> Champion Brackenfield Midnight Rambler"), 1);
    const int dam = OrvStoreAnimal(reg, QStringLiteral("Lady of the Long Meadow and the Far Hills"), 2);
    // First by name, so the forms open on it.
    OrvStoreAnimal(reg, QStringLiteral("Ace of the Long Meadow"), 1, sire, dam);
    QVERIFY(window.Document()->IsModified());
    for (const QString &kind : {QStringLiteral("PEDIGREE"), QStringLiteral("COVERSHEET"), QStringLiteral("TRIALMATING")}) {
        window.DocumentWidget()->SelectKind(kind, false, true);
        // One screenshot per form is kept for review; the check fails if it could not be stored.
        QVERIFY(OrvKeepForReview(window.grab().toImage(), QStringLiteral("smoke-%1.png").arg(kind.toLower())));
    }

    const QString path = PathOf(QStringLiteral("kennel.orv"));
    {
        // Save on a new document asks for the name first.
        const CTestFileChooserScope chooser(path);
        CTestMessageBoxScope boxes;
        window.SaveAsAction()->trigger();
        // One name request; no box answer is queued, and the empty box scope records any box that
        // shows.
        QCOMPARE(chooser.Requests().size(), 1);
    }
    QCOMPARE(window.windowFilePath(), path);
    window.CloseAction()->trigger();
    QVERIFY(!window.HasDocument());

    // The first recent action is the file just saved and closed.
    window.RecentFileActions().first()->trigger();
    QVERIFY(window.HasDocument());
    QCOMPARE(Names(*window.Document()->GetRegister()),
             (QStringList{"Ace of the Long Meadow", "Lady of the Long Meadow and the Far Hills",
                          "Smith & Jones <UK> Champion Brackenfield Midnight Rambler"}));
    const CBioReg &reopened = *window.Document()->GetRegister();
    for (const int id : reopened.GetRecordIds()) {
        const CBioRegRecord *record = reopened.GetBioRecord(id);
        if (record->m_Name == QLatin1String("Ace of the Long Meadow")) {
            // The sire is checked by a prefix of its name, and the dam by her sex.
            QCOMPARE(reopened.GetBioRecord(record->m_Sire)->m_Name.left(14), QStringLiteral("Smith & Jones "));
            QCOMPARE(reopened.GetBioRecord(record->m_Dam)->m_Sex, 2);
        }
    }
}

// A document set up where the kennel's printer is installed, reopened on a
// machine that only makes PDF files: its paper, orientation and printer stay.
void TestMainWindowDocument::letterAcrossComesBackWithoutAPrinter()
{
    // Skipped when the PDF tools that read the result back are not installed.
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    // No printer is offered, so the document's own printer name must survive without being
    // replaced.
    const CTestPrinterProviderScope noPrinters(std::make_shared<CTestNoPrinters>());
    CMainWindow window;
    window.resize(1200, 850);
    window.show();
    QVERIFY(OrvNewDocument(window));
    OrvStoreAnimal(*window.Document()->GetRegister(), QStringLiteral("Ace of the Long Meadow"), 1);
    CDocumentSettings settings;
    window.DocumentWidget()->GetSettings(settings);
    // A new page setup copied from the current one, so the printer name is changed on this copy
    // rather than on the object the widget already shares.
    settings.m_PrintParams = QSharedPointer<CCmnPageSetup>::create(*settings.m_PrintParams);
    settings.m_PrintParams->m_PrinterName = QStringLiteral("Kennel Office Laser");
    window.DocumentWidget()->SetSettings(&window, settings);
    window.DocumentWidget()->SelectKind(QStringLiteral("PEDIGREE"), false, true);
    CCmnSceneWidget *scene = window.DocumentWidget()->FormController()->SceneWidget();
    // The paper size list must still be usable with no printer.
    QVERIFY(scene->PaperSizeCombo()->isEnabled());
    scene->PaperSizeCombo()->setCurrentIndex(scene->PaperSizeCombo()->findData(int(CmnPaperSizeLetter)));
    scene->LandscapeButton()->click();
    const QString path = PathOf(QStringLiteral("kennel.orv"));
    // Saved and reopened, so the paper and orientation checked below come from the file.
    QVERIFY(window.SaveDocument(path, 0));
    window.CloseAction()->trigger();
    QVERIFY(window.OpenDocument(path, 0));

    window.DocumentWidget()->SelectKind(QStringLiteral("PEDIGREE"), false, true);
    scene = window.DocumentWidget()->FormController()->SceneWidget();
    QCOMPARE(scene->PaperSizeCombo()->currentData().toInt(), int(CmnPaperSizeLetter));
    QVERIFY(scene->LandscapeButton()->isChecked());
    const QString pdf = PathOf(QStringLiteral("pedigree.pdf"));
    {
        const CTestFileChooserScope chooser(pdf);
        CTestMessageBoxScope boxes;
        // Ok for the first box of the PDF export and No for the offer to view the file, in that
        // order.
        boxes.Answer(QMessageBox::Ok);
        boxes.Answer(QMessageBox::No);
        scene->ActionButton(CCmnSceneWidget::PdfButton)->click();
    }
    // Letter is 612 x 792 points; width 792 before height 612 means the landscape page came
    // through.
    QCOMPARE(OrvPdfInfoField(pdf, QStringLiteral("Page size")), QStringLiteral("792 x 612 pts (letter)"));
    // The rendered page is kept for review, and an empty image fails the check.
    QVERIFY(!OrvRenderPdfPage(pdf, 50, OrvReviewFilePath(QStringLiteral("pedigree-letter-across.png"))).isNull());

    // A margins change stores the margins; the printer and the paper stay.
    const CTestDialogRunnerScope fullPage([](QDialog &dialog) {
        static_cast<CCmnPrintMarginsDialog &>(dialog).UseFullPageCheckBox()->setChecked(true);
        return OrvAcceptDialog(dialog);
    });
    scene->MarginsButton()->click();
    // Read after the dialog, from the widget's current settings.
    const CCmnPageSetup &stored = *window.DocumentWidget()->Settings().m_PrintParams;
    QVERIFY(stored.m_Margins.m_FullPage);
    QCOMPARE(stored.m_PrinterName, QStringLiteral("Kennel Office Laser"));
    // The margins change keeps the printer name and the chosen paper instead of going back to the
    // default paper.
    QVERIFY(!stored.m_UseDefaultPaper);
    QCOMPARE(stored.m_PaperSize, quint32(CmnPaperSizeLetter));
}

void TestMainWindowDocument::largeRegisterListsAreNotMeasuredRowByRow()
{
    constexpr int kAnimals = 3000;
    const QString path = PathOf(QStringLiteral("large.orv"));
    {
        CMainWindow writer;
        QVERIFY(OrvNewDocument(writer));
        CBioReg &reg = *writer.Document()->GetRegister();
        for (int i = 0; i < kAnimals; ++i)
            reg.AddNamedRecord(QStringLiteral("Dog %1").arg(i, 5, 10, QLatin1Char('0')), false);
        reg.RebuildIndexLists();
        QVERIFY(writer.SaveDocument(path, 0));
    }
    // Every record list of every form, counted from the open on.
    const QString styleName = QApplication::style()->name();
    // QApplication takes ownership of the style. It counts item size measurements from here on.
    auto *style = new CTestSizeHintCountingStyle(styleName);
    QApplication::setStyle(style);
    // Restores the previous style by name at the end of the slot, even after a failed check, and
    // that replaces the counting style.
    const auto restoreStyle = qScopeGuard([&styleName] { QApplication::setStyle(styleName); });

    CMainWindow window;
    window.setWindowState(Qt::WindowNoState);
    window.resize(1200, 850);
    window.show();
    QVERIFY(window.OpenDocument(path, 0));
    CBioReg &reg = *window.Document()->GetRegister();
    // "Dog 01500a" sorts between "Dog 01500" and "Dog 01501". Adding and deleting it changes the
    // lists in their middle.
    const int added = OrvStoreAnimal(reg, QStringLiteral("Dog 01500a"), 1);
    QVERIFY(reg.DeleteRecordAndNotify(added));
    for (const QString &kind : {QStringLiteral("PEDIGREE"), QStringLiteral("COVERSHEET"), QStringLiteral("TRIALMATING")}) {
        window.DocumentWidget()->SelectKind(kind, false, true);
        // Painted at once, so the lists lay out their rows while the style is counting.
        window.repaint();
    }
    // The deletion brought the register back to the 3000 saved animals.
    QCOMPARE(reg.GetRecordIds().size(), kAnimals);
    // The lists measure a row or two each, and the few other item views theirs.
    QVERIFY2(style->m_ItemMeasures < kAnimals / 10, qPrintable(QString::number(style->m_ItemMeasures)));
}

void TestMainWindowDocument::titleNamesTheOpenFile()
{
    CMainWindow window;
    window.show();
    // What the desktop shows: the title the toolkit hands to the window system.
    const auto shownTitle = [&window] { return window.windowHandle()->title(); };
    const QString path = PathOf(QStringLiteral("Smith & Jones <UK>.orv"));
    SaveDocumentAs(window, path, {QStringLiteral("Rex")});
    // The title is the file name as it stands, with its ampersand and angle brackets.
    QCOMPARE(shownTitle(), QStringLiteral("Smith & Jones <UK>.orv"));

    window.Document()->SetModified(true);
    window.SaveAction()->trigger();
    QVERIFY(!window.Document()->IsModified());
    QCOMPARE(shownTitle(), QStringLiteral("Smith & Jones <UK>.orv"));

    // Opening the same file again keeps that title; a close goes back to the program's name.
    QVERIFY(window.OpenDocument(path, 0));
    QCOMPARE(shownTitle(), QStringLiteral("Smith & Jones <UK>.orv"));
    window.CloseAction()->trigger();
    QCOMPARE(shownTitle(), QStringLiteral("Orvanta"));
}

void TestMainWindowDocument::sampleOpensAsAnExample()
{
    // Accepts the one dialog that comes before the sample opens.
    const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvAcceptDialog(dialog); });
    CMainWindow window;
    window.SampleAction()->trigger();
    QCOMPARE(runner.Titles().size(), 1);
    QVERIFY(window.HasDocument());
    // The sample opens as an example with records in it.
    QVERIFY(window.Document()->IsExample());
    QVERIFY(window.Document()->GetRegister()->GetRecordCount() > 0);
    // Titled as an example, and kept out of the recent files.
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvanta - Example"));
    // The sample is not added to the recent list.
    QCOMPARE(window.MostRecentFile(), QString());
}

namespace {

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Animals enough to fill the wizard's first 10,000 bytes, parents unknown.
QByteArray Founders(const char *format, int count)
{
    // Repeats format count times with every "%1" replaced by the number, from 0 up. "Founder
    // %1,,\n" with count 900 gives lines of 12 to 14 bytes: 10 x 12 + 90 x 13 + 800 x 14 = 12490
    // bytes, past the wizard's first 10,000.
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += QByteArray(format).replace("%1", QByteArray::number(i));
    return text;
}

// The texts of the charts the window shows, as their boxes print them.
QStringList ChartTexts(const QWidget &window)
{
    // Collects the visible text items of every graphics view that has a scene, in the plain text
    // the chart boxes print.
    QStringList texts;
    for (const QGraphicsView *view : window.findChildren<QGraphicsView *>()) {
        if (!view->scene())
            continue;
        for (const QGraphicsItem *item : view->scene()->items()) {
            if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(item); text && text->isVisible())
                texts.append(text->toPlainText());
        }
    }
    return texts;
}

} // namespace

namespace {

// A small spreadsheet of a breeder's dogs, as CSV; false when not written.
bool WriteDogsCsv(const QString &path)
{
    QFile file(path);
    // Four columns and three dogs. The third has a quoted name with both the others as parents, so
    // the import gives 3 records.
    const QByteArray bytes = "Name,Sex,Sire,Dam\nRex,Male,,\nBella,Female,,\n\"Smith & Jones <UK>\",Male,Rex,Bella\n";
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    // Returns an empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window on the screen with a new file of basic fields, ready for the keyboard.
bool ShowWithNewDocument(CMainWindow &window)
{
    window.show();
    // Waits until the window is active, so the keys sent later reach it, then starts a new
    // document without the offered fields.
    return QTest::qWaitForWindowActive(&window) && OrvNewDocument(window);
}

// The pedigree form of the main window with the animal shown, as a click in its list shows it.
CBioRegThemedFormInterface &ShowPedigreeOf(CMainWindow &window, int animal)
{
    // Index 0 of the selector shows the pedigree form, where the animal is then selected in the
    // list of all records.
    window.DocumentWidget()->Selector()->setCurrentIndex(0);
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    forms.PedigreeAllRecords().SelectRecord(window.Document()->GetRegister().data(), animal, true);
    return forms;
}

} // namespace

void TestMainWindowDocument::encodingComesFromTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("messages");

    // 900 founders fill 12490 bytes after the heading, past the first 10,000 bytes of the wizard.
    const QByteArray founders = "Name,Sire,Dam\n" + Founders("Founder %1,,\n", 900);
    QVERIFY(founders.size() > 10000);
    // Accented names that appear only after the founders: the encoding must be judged from the
    // whole file, not from the first bytes.
    QTest::newRow("Windows-1252 accents after the first 10,000 bytes")
        << founders + "Ren\xE9" "e,,\nJos\xE9 M\xFCller,Ren\xE9" "e,\n" << "windows-1252"
        << QStringList{u"Ren\u00E9e"_qs, u"Jos\u00E9 M\u00FCller"_qs} << QStringList{};
    QTest::newRow("UTF-8 with a stray byte after 12,000 bytes")
        << "Name,Sire,Dam\nJ\xC3\xB6rg,,\n" + Founders("Founder %1,,\n", 900) + "Smith\x92s Rex,J\xC3\xB6rg,\n"
        << "LOCALE" << QStringList{u"J\u00F6rg"_qs, u"Smith\u2019s Rex"_qs}
        << QStringList{"Line 903 holds a byte that is not UTF-8: it was read as a Windows-1252 character."};
}

void TestMainWindowDocument::encodingComesFromTheWholeFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, codec);
    QFETCH(QStringList, names);
    QFETCH(QStringList, messages);
    const QString path = PathOf(QStringLiteral("herd.csv"));
    // Both rows are written to the same file name.
    QVERIFY(WriteBytes(path, bytes));

    CMainWindow window;
    CImportChoices choices;
    QVERIFY(ImportAutomatically(window, path, &choices));
    QCOMPARE(choices.m_Codec, codec);
    const QStringList all = Names(*window.Document()->GetRegister());
    for (const QString &name : names)
        QVERIFY2(all.contains(name), qPrintable(name));
    // No name may hold the replacement character, the mark of a byte that was not decoded.
    for (const QString &name : all)
        QVERIFY2(!name.contains(QChar(QChar::ReplacementCharacter)), qPrintable(name));
    // The notes must match exactly; the first row expects none.
    QCOMPARE(OrvImportNotes(window.Messages()), messages);
}

void TestMainWindowDocument::bytesTheEncodingCannotReadStopTheImport()
{
    // UTF-16 by its mark, but the last character is cut short.
    const QString path = PathOf(QStringLiteral("herd.txt"));
    const QString text = QStringLiteral("Name\tSire\tDam\r\nRex\t\t\r\nBella\t\t\r\n");
    // The little-endian byte-order mark followed by the text's UTF-16 units in host order. The
    // extra byte leaves an odd length, half a unit after the last line.
    QByteArray bytes = QByteArray("\xFF\xFE")
                       + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    bytes += 'x';
    QVERIFY(WriteBytes(path, bytes));

    CMainWindow window;
    // A saved document holding Max is open first, to show that the failed import keeps it.
    SaveDocumentAs(window, PathOf(QStringLiteral("kennel.orv")), {QStringLiteral("Max")});
    const QSharedPointer<CDocument> before = window.Document();
    // Finishes the wizard as deduced; the error comes when the file is read.
    const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvFinishWizard(dialog); });
    CTestMessageBoxScope boxes;
    QVERIFY(!window.OpenDocument(path, 0));
    QCOMPARE(boxes.Texts().size(), 1);
    const QString shown = OrvShownRichText(boxes.Texts().first());
    QVERIFY2(shown.startsWith(QStringLiteral("Line 4 holds bytes that the UTF-16LE encoding cannot read. Nothing was "
                                             "imported: choose the file's encoding on the \"Character Encoding\" "
                                             "page of the import.")),
             qPrintable(shown));
    // Nothing was imported: the same document with Max alone stays open.
    QCOMPARE(window.Document(), before);
    QCOMPARE(Names(*window.Document()->GetRegister()), QStringList{"Max"});
}

void TestMainWindowDocument::columnsAreDecidedPastTheSample_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The expected pedigree line of the last animal: "name: sex, birth date, sire, dam".
    QTest::addColumn<QString>("pup");
    // The number of pedigree lines, one for each animal read.
    QTest::addColumn<qsizetype>("count");
    // The exact notes expected from the import.
    QTest::addColumn<QStringList>("messages");

    // Founders first, more than the wizard's first 10,000 bytes hold; the pups
    // name them by their names. German headings decide their columns.
    const QByteArray german = "Name;Vater;Mutter;Geschlecht;Geburt\n" + Founders("Hund %1;;;M;\n", 500)
                              + Founders("H\xC3\xBCndin %1;;;F;\n", 500)
                              + "Welpe;Hund 7;H\xC3\xBCndin 9;F;05.02.2018\n";
    QTest::newRow("German headings, dates with dots")
        << german << u"Welpe: 2, 05/02/2018, Hund 7, H\u00FCndin 9"_qs << qsizetype(1001) << QStringList{};
    // 300 bulls with ISO dates, 300 cows and a calf: 601 animals.
    const QByteArray iso = "Name,Pa,Ma,Kind,Born\n" + Founders("Bull %1,,,M,2001-03-04\n", 300)
                           + Founders("Cow %1,,,F,\n", 300) + "Calf,Bull 7,Cow 9,M,2019-03-25\n";
    QTest::newRow("ISO dates")
        << iso << "Calf: 1, 25/03/2019, Bull 7, Cow 9" << qsizetype(601)
        << QStringList{"The \"Pa\" column was taken as Sire ID: its values name other animals of the file, most of "
                       "them male.",
                       "The \"Ma\" column was taken as Dam ID: its values name other animals of the file, most of "
                       "them female.",
                       "The \"Kind\" column was taken as Sex: it holds only the words of the sexes."};
    // Microchip numbers as IDs and in a column of their own: past what a
    // whole-number column holds, they are read as text, none is left out, and
    // every parent is found by them.
    const QByteArray chips = "ID,Sire,Dam,Sex,Chip\n" + Founders("9000000000001%1,,,M,981000000000%1\n", 50)
                             + Founders("9000000000002%1,,,F,982000000000%1\n", 50)
                             + Founders("9000000000003%1,90000000000017,90000000000029,F,983000000000%1\n", 10);
    QTest::newRow("15-digit microchip numbers")
        << chips << "90000000000035: 2, , 90000000000017, 90000000000029" << qsizetype(110) << QStringList{};
}

void TestMainWindowDocument::columnsAreDecidedPastTheSample()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, pup);
    QFETCH(qsizetype, count);
    QFETCH(QStringList, messages);
    const QString path = PathOf(QStringLiteral("zucht.csv"));
    QVERIFY(WriteBytes(path, bytes));

    CMainWindow window;
    CImportChoices choices;
    QVERIFY(ImportAutomatically(window, path, &choices));
    // The wizard needed no change for any of the rows.
    QVERIFY(choices.m_Automatic);
    const QStringList pedigrees = OrvPedigrees(*window.Document()->GetRegister());
    QCOMPARE(pedigrees.size(), count);
    // On failure, lists the pedigree lines that start with the expected animal's name.
    QVERIFY2(pedigrees.contains(pup), qPrintable(pedigrees.filter(pup.section(QLatin1Char(':'), 0, 0)).join(u'|')));
    QCOMPARE(OrvImportNotes(window.Messages()), messages);
}

void TestMainWindowDocument::earTagHerdComesBackWithEveryParent_data()
{
    QTest::addColumn<QString>("exportName");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QStringList>("messages");

    const QStringList byNames{"The \"Sire\" column holds names, not IDs: each sire is the animal of that name.",
                              "The \"Dam\" column holds names, not IDs: each dam is the animal of that name."};
    const QStringList bothReadings{
        "The values of the \"Sire\" column are both IDs and names of animals in the file, of different animals: "
        "they were read as names, as the heading does not say ID.",
        "The values of the \"Dam\" column are both IDs and names of animals in the file, of different animals: "
        "they were read as names, as the heading does not say ID."};
    // Tags above the record numbers cannot be read as IDs, so both parent columns are read as
    // names.
    const QStringList above{"101", "102", "103", "104", "105"};
    // Tags 1 to 5 in another order are also the IDs the export writes, each for a different
    // animal, so the import notes both readings.
    const QStringList reordered{"3", "1", "5", "2", "4"};
    QTest::newRow("CSV, tags above the record numbers") << "herd.csv" << above << byNames;
    QTest::newRow("TAB, tags above the record numbers") << "herd.txt" << above << byNames;
    QTest::newRow("CSV, tags 1-5 in another order") << "herd.csv" << reordered << bothReadings;
    QTest::newRow("TAB, tags 1-5 in another order") << "herd.txt" << reordered << bothReadings;
}

void TestMainWindowDocument::earTagHerdComesBackWithEveryParent()
{
    QFETCH(QString, exportName);
    QFETCH(QStringList, tags);
    QFETCH(QStringList, messages);

    CMainWindow window;
    QVERIFY(OrvNewDocument(window));
    CBioReg &reg = *window.Document()->GetRegister();
    // Two founders, their son and daughter, and a pup of the son and the daughter.
    const int sire = AddAnimal(reg, tags.at(0), 1);
    const int dam = AddAnimal(reg, tags.at(1), 2);
    const int son = AddAnimal(reg, tags.at(2), 1, sire, dam);
    const int daughter = AddAnimal(reg, tags.at(3), 2, sire, dam);
    AddAnimal(reg, tags.at(4), 1, son, daughter);
    const QStringList herd = OrvPedigrees(reg);

    const QString path = PathOf(exportName);
    // The export writes record ids and the tags as names, so the import must work out which parent
    // column values to take.
    QCOMPARE(OrvExportTable(window, path), QStringList{"Would you like to view the file you just created?"});
    CImportChoices choices;
    QVERIFY(ImportAutomatically(window, path, &choices));
    QVERIFY(choices.m_Automatic);
    QCOMPARE(OrvPedigrees(*window.Document()->GetRegister()), herd);
    QCOMPARE(OrvImportNotes(window.Messages()),
             messages + QStringList{"The \"Inbreeding\" column agrees with the coefficients of inbreeding Orvanta computes from the "
                             "parents: it was not kept a second time."});
}

void TestMainWindowDocument::missingColumnSendsToTheColumnsPage()
{
    // Read right (three columns), but no column can tell the animals apart.
    const QString path = PathOf(QStringLiteral("colours.csv"));
    // Two identical rows: no column tells them apart.
    QVERIFY(WriteBytes(path, "Farbe;Gewicht;Box\nblack;31;1\nblack;31;1\n"));
    const CTestDialogRunnerScope runner([](QDialog &dialog) {
        // The finish attempt brings up the box about the missing ID column; the wizard is then
        // rejected, so the open fails.
        OrvFinishWizard(dialog);
        dialog.reject();
        return int(QDialog::Rejected);
    });
    CMainWindow window;
    CTestMessageBoxScope boxes;
    QVERIFY(!window.OpenDocument(path, 0));
    QCOMPARE(boxes.Texts().size(), 1);
    const QString shown = OrvShownRichText(boxes.Texts().first());
    QVERIFY2(shown.startsWith(QStringLiteral("No column is marked \"Animal ID\": one must be, as it tells the animals apart.")),
             qPrintable(shown));
    // The box names the column count the file was read with and the page where the user can mark
    // the ID column.
    QVERIFY2(shown.contains(QStringLiteral("The file was read as 3 columns. Click \"Customize\" on this \"Columns\" "
                                           "page and choose \"Animal ID\" in the Field row of the column that holds "
                                           "it.")),
             qPrintable(shown));
    // The box does not mention going back to an earlier page.
    QVERIFY2(!shown.contains(QStringLiteral("Go Back")), qPrintable(shown));
}

void TestMainWindowDocument::fileWithoutParentsIsAListOfAnimals()
{
    // No column names parents: the animals come in without them. The colour
    // fills the field of that name a new file has; the weight a field of its own.
    const QString path = PathOf(QStringLiteral("colours.csv"));
    // Semicolons, a name, and two columns with German headings.
    QVERIFY(WriteBytes(path, "Name;Farbe;Gewicht\nRex;black;31\nBella;brown;27\n"));
    CMainWindow window;
    CImportChoices choices;
    QVERIFY(ImportAutomatically(window, path, &choices));
    QVERIFY(choices.m_Automatic);
    CBioReg &reg = *window.Document()->GetRegister();
    // Both animals come in without parents and with sex 0.
    QCOMPARE(OrvPedigrees(reg), (QStringList{"Bella: 0, , , ", "Rex: 0, , , "}));
    const CCmnRegUserFieldSet &fields = reg.GetFieldsSettings().GetUserFields();
    const QString colour = CmnColourWord();
    // The colour heading fills the colour field of a new file; the weight gets a field under its
    // own heading.
    QCOMPARE(OrvNamedListNames(fields), (QStringList{colour, "Gewicht"}));
    const auto value = [&](const QString &field) {
        // Looks up the field's id by its exact name, then reads that field as text from the first
        // record named Rex.
        const int id = fields.m_Items.at(fields.FindField(field, Qt::CaseSensitive)).second.m_Id;
        return reg.GetBioRecord(reg.FindMatchingRecords(CBioReg::AllSexes, QStringLiteral("Rex")).value(0))
            ->GetValue(id, CmnRegValueText)
            .toString();
    };
    QCOMPARE(value(colour), QStringLiteral("black"));
    // The first summary line counts the animals and the parent links made.
    QCOMPARE(OrvImportSummary(window.Messages()).value(0), QStringLiteral("Read 2 animals from the file, with 0 links "
                                                                          "to a sire or dam."));
}

void TestMainWindowDocument::saveNamesANewDocumentFirst()
{
    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    OrvStoreAnimal(*window.Document()->GetRegister(), QStringLiteral("Smith & Jones <UK>"), 1);
    QVERIFY(window.Document()->IsModified());
    QVERIFY(window.SaveAction()->isEnabled());
    const QString path = PathOf(QStringLiteral("herd.orv"));
    {
        // Named as the user types it, without the extension.
        const CTestFileChooserScope chooser(PathOf(QStringLiteral("herd")));
        CTestMessageBoxScope boxes;
        // The platform's Save shortcut is sent to the window rather than calling the action.
        QTest::keySequence(&window, QKeySequence::Save);
        QCOMPARE(chooser.Requests().size(), 1);
        // Save on a new document asks for the name with the Save As caption but without the Save
        // As warning.
        QCOMPARE(chooser.Requests().first().m_Caption, QStringLiteral("Save As File"));
        // Not the warning against Save As: the user asked for Save.
        QCOMPARE(boxes.Texts(), QStringList());
    }
    QVERIFY(!window.Document()->IsModified());
    // The extension was added to the typed name.
    QCOMPARE(window.CurrentPath(), path);
    QCOMPARE(window.windowFilePath(), path);

    // From now on Save writes that file without a word.
    OrvStoreAnimal(*window.Document()->GetRegister(), QStringLiteral("Bella"), 2);
    // An empty name makes any unexpected chooser request visible as a save that does not happen.
    const CTestFileChooserScope chooser{QString()};
    window.SaveAction()->trigger();
    QCOMPARE(chooser.Requests().size(), 0);
    QVERIFY(!window.Document()->IsModified());
    CMainWindow again;
    QVERIFY(again.OpenDocument(path, 0));
    QCOMPARE(Names(*again.Document()->GetRegister()), (QStringList{"Bella", "Smith & Jones <UK>"}));
}

void TestMainWindowDocument::saveOfAnImportNeverWritesTheSourceFile()
{
    const QString csv = PathOf(QStringLiteral("dogs.csv"));
    QVERIFY(WriteDogsCsv(csv));
    // The source's bytes, kept to prove that neither save below touches them.
    const QByteArray source = FileBytes(csv);
    CMainWindow window;
    window.show();
    CImportChoices choices;
    QVERIFY(ImportAutomatically(window, csv, &choices));
    // Save is offered for the imported, untitled document.
    QVERIFY(window.SaveAction()->isEnabled());
    {
        // The source file itself is refused: it is no data file.
        const CTestFileChooserScope chooser(csv);
        CTestMessageBoxScope boxes;
        window.SaveAction()->trigger();
        QCOMPARE(chooser.Requests().size(), 1);
        // The CSV name is refused for its extension, and the document stays modified.
        QCOMPARE(boxes.Texts(), QStringList{"The filename does not have a valid extension. Please choose a filename "
                                            "with extension 'orv'."});
    }
    QCOMPARE(FileBytes(csv), source);
    QVERIFY(window.Document()->IsModified());
    {
        // The name without extension becomes dogs.orv beside the source.
        const CTestFileChooserScope chooser(PathOf(QStringLiteral("dogs")));
        CTestMessageBoxScope boxes;
        window.SaveAction()->trigger();
        QCOMPARE(boxes.Texts(), QStringList());
    }
    QCOMPARE(FileBytes(csv), source);
    QCOMPARE(window.CurrentPath(), PathOf(QStringLiteral("dogs.orv")));
    QVERIFY(!window.Document()->IsModified());
}

void TestMainWindowDocument::createdFileNothingOpensIsNamed()
{
    // A folder with "&", "<" and ">" in its name; the warning must still show it, escaped for rich
    // text.
    QVERIFY(QDir().mkpath(PathOf(QStringLiteral("Smith & Jones <UK>"))));
    const QString path = PathOf(QStringLiteral("Smith & Jones <UK>/herd.csv"));
    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    OrvStoreAnimal(*window.Document()->GetRegister(), QStringLiteral("Rex"), 1);
    // A desktop whose launcher finds no program for the file.
    CTestUrlOpenerScope opener;
    // The opener records the URL but reports that nothing opened it.
    opener.m_Opens = false;
    const CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    // Yes to viewing the file just created.
    boxes.Answer(QMessageBox::Yes);
    // The export's wizard is finished as it stands.
    const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvFinishWizard(dialog); });
    window.ExportAction()->trigger();

    // The opener was asked for the exported file by its local URL.
    QCOMPARE(opener.m_Urls, QList<QUrl>{QUrl::fromLocalFile(path)});
    QCOMPARE(boxes.Texts(),
             (QStringList{"Would you like to view the file you just created?",
                          QStringLiteral("<p>No program was found to open the file you just created. It was "
                                         "written to %1.</p>")
                              .arg(CmnHtmlEscape(Native(path)))}));
    // The second box is a warning that names the escaped native path.
    QCOMPARE(boxes.Requests().at(1).m_Icon, QMessageBox::Warning);
}

void TestMainWindowDocument::selectSireLeavesOutTheAnimalItself()
{
    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    CBioReg &reg = *window.Document()->GetRegister();
    // First in the list of males, where the window used to put its cursor.
    const int pup = OrvStoreAnimal(reg, QStringLiteral("Aaron of Smith & Jones <UK>"), 1);
    const int duke = OrvStoreAnimal(reg, QStringLiteral("Duke"), 1);
    OrvStoreAnimal(reg, QStringLiteral("Bella"), 2);
    CBioRegThemedFormInterface &forms = ShowPedigreeOf(window, pup);
    QList<int> offered;
    int current = 0;
    CTestMessageBoxScope boxes;
    // Answers a box by the button that has this text.
    boxes.AnswerWithText(QStringLiteral("Select"));
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        auto &select = dynamic_cast<CBioRegRecordSelectDialog &>(dialog);
        select.show();
        // Collects the ids of the rows the selection list shows, and the id under its cursor.
        for (int row = 0; row < select.Model()->rowCount(); ++row)
            if (!select.ListView()->isRowHidden(row))
                offered << select.GetRecordIdAt(row);
        current = select.GetRecordIdAt(select.ListView()->currentIndex().row());
        return OrvAcceptDialog(dialog);
    });
    // A mouse press on the pedigree chart's box at cell (0, 1) opens the sire selection.
    CBioFormViewBoxEvent press(CCmnFormBoxEvent::MousePress, BioFormViewCellBox(*forms.Pedigree(), 0, 1));
    QVERIFY(forms.HandleBoxEvent(press.Get()));

    QCOMPARE(runner.Titles(), QStringList{"Select Sire"});
    // Only Duke is offered: the pup is left out as its own sire, and Bella is not among the rows
    // shown.
    QCOMPARE(offered, QList<int>{duke});
    QCOMPARE(current, duke);
    // Accepting the selection sets Duke as the pup's sire.
    QCOMPARE(reg.GetBioRecord(pup)->m_Sire, duke);
}

void TestMainWindowDocument::newAnimalWindowTabsThroughEveryField()
{
    CMainWindow window;
    window.show();
    QVERIFY(OrvNewDocument(window, true));
    // With animal 0 no animal is selected; only the form is shown.
    CBioRegThemedFormInterface &forms = ShowPedigreeOf(window, 0);
    // Where on the screen each control stands, in the order Tab reaches them.
    QList<QPoint> walked;
    qsizetype fields = 0;
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        auto &record = dynamic_cast<CBioRegRecordTabDialog &>(dialog);
        record.show();
        if (!QTest::qWaitForWindowActive(&record))
            return int(QDialog::Rejected);
        // Counts the general tab's controls that Tab can reach: visible, enabled, taking Tab focus
        // and with no focus proxy.
        for (const QWidget *widget : record.GeneralTab()->findChildren<QWidget *>())
            if (widget->isVisibleTo(&record) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
                && !widget->focusProxy())
                ++fields;
        record.GeneralTab()->NameEdit()->setFocus();
        // At most twice that many steps, stopping as soon as the focus leaves the tab, so a cycle
        // inside the tab cannot loop forever.
        for (qsizetype step = 0; step < 2 * fields && record.GeneralTab()->isAncestorOf(QApplication::focusWidget());
             ++step) {
            walked << QApplication::focusWidget()->mapToGlobal(QPoint(0, 0));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        OrvKeepForReview(record.grab().toImage(), QStringLiteral("new-animal-1366x768.png"));
        // The window is rejected so the new animal is not stored.
        record.reject();
        return record.result();
    });
    forms.ButtonByRole(QStringLiteral("Pedigree_NewRecord"))->click();

    QCOMPARE(runner.Titles(), QStringList{"New Animal"});
    // More than eight fields, and walked.size() equal to the count: Tab stopped once at each field
    // before leaving the tab.
    QVERIFY(fields > 8);
    QCOMPARE(walked.size(), fields);
    // Down each column as shown, then on to the top of the next column.
    for (qsizetype i = 2; i < walked.size(); ++i) {
        const QPoint before = walked.at(i - 1);
        const QPoint next = walked.at(i);
        // Each stop lies more than 10 pixels to the right of the one before, or within 10 pixels
        // of its x and lower down.
        QVERIFY2(next.x() > before.x() + 10 || (qAbs(next.x() - before.x()) <= 10 && next.y() > before.y()),
                 qPrintable(QStringLiteral("stop %1 at %2,%3 after %4,%5")
                                .arg(i)
                                .arg(next.x())
                                .arg(next.y())
                                .arg(before.x())
                                .arg(before.y())));
    }
}

void TestMainWindowDocument::enterOnTheListOpensTheAnimal()
{
    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    CBioReg &reg = *window.Document()->GetRegister();
    OrvStoreAnimal(reg, QStringLiteral("Bella"), 2);
    // The second animal is selected, so Return must open it and not the first one in the list.
    const int rex = OrvStoreAnimal(reg, QStringLiteral("Smith & Jones <UK> Rex"), 1);
    CBioRegThemedFormInterface &forms = ShowPedigreeOf(window, rex);
    QListView *list = forms.PedigreeAllRecords().View();
    QString name;
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        // Records the name the animal window shows, then rejects it.
        name = dynamic_cast<CBioRegRecordTabDialog &>(dialog).GeneralTab()->NameEdit()->text();
        dialog.reject();
        return dialog.result();
    });
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(runner.Titles().size(), 1);
    QCOMPARE(name, QStringLiteral("Smith & Jones <UK> Rex"));
    // As a double-click on the row does.
    const QRect row = list->visualRect(list->currentIndex());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    // The single click first, then the double-click on the same row.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(runner.Titles().size(), 2);
    // The double-click opened a window with the same title as Return did.
    QCOMPARE(runner.Titles().at(1), runner.Titles().at(0));
}

void TestMainWindowDocument::whatsThisAnswersForEveryControl()
{
    // Loaded first, so the controls get their texts as they are built.
    CmnLoadWhatsThisTexts();
    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    OrvStoreAnimal(*window.Document()->GetRegister(), QStringLiteral("Rex"), 1);
    const QStringList kinds{QStringLiteral("PEDIGREE"), QStringLiteral("COVERSHEET"), QStringLiteral("TRIALMATING")};
    QStringList silent;
    for (const QString &kind : kinds) {
        window.DocumentWidget()->SelectKind(kind, false, true);
        // Lets the newly shown form finish building its controls before they are checked.
        QCoreApplication::processEvents();
        for (QWidget *control : window.findChildren<QWidget *>()) {
            const bool input = qobject_cast<QAbstractButton *>(control) || qobject_cast<QComboBox *>(control)
                || qobject_cast<QLineEdit *>(control) || qobject_cast<QAbstractSpinBox *>(control)
                || qobject_cast<QAbstractItemView *>(control);
            // Parts of a combo box or spin box answer through it.
            const bool part = qobject_cast<QComboBox *>(control->parentWidget())
                || qobject_cast<QAbstractSpinBox *>(control->parentWidget());
            if (input && !part && control->isVisible() && control->whatsThis().isEmpty())
                silent << QStringLiteral("%1 %2 '%3'")
                              .arg(kind, QString::fromLatin1(control->metaObject()->className()),
                                   control->property("text").toString());
        }
    }
    // The same control found again under another form is reported once.
    silent.removeDuplicates();
    QCOMPARE(silent, QStringList());
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    window.DocumentWidget()->SelectKind(QStringLiteral("PEDIGREE"), false, true);
    // These controls need a text with at least a paragraph, not just any text.
    for (QWidget *control : std::initializer_list<QWidget *>{
             window.DocumentWidget()->Selector(), forms.ButtonByRole(QStringLiteral("Pedigree_NewRecord")),
             forms.PedigreeAllRecords().FindBox(), forms.PedigreeAllRecords().View(), forms.GenerationsCombo(),
             forms.AncestorHighlightCombo()})
        QVERIFY2(control->whatsThis().contains(QLatin1String("<p>")),
                 qPrintable(QString::fromLatin1(control->metaObject()->className()) + control->whatsThis()));
}

void TestMainWindowDocument::findBoxStartsEmptyForAnotherFile()
{
    const QString csv = PathOf(QStringLiteral("dogs.csv"));
    QVERIFY(WriteDogsCsv(csv));
    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    OrvStoreAnimal(*window.Document()->GetRegister(), QStringLiteral("Rosie"), 2);
    CBioRegThemedFormInterface &forms = ShowPedigreeOf(window, 0);
    QTest::keyClicks(forms.PedigreeAllRecords().FindBox(), QStringLiteral("Ro"));
    // Text typed into two of the four find boxes before the import.
    QTest::keyClicks(forms.TrialMatingDams().FindBox(), QStringLiteral("Ro"));
    CImportChoices choices;
    QVERIFY(ImportAutomatically(window, csv, &choices));
    for (CCmnRegIndexListPanel *panel : {&forms.CoverSheetAllRecords(), &forms.PedigreeAllRecords(),
                                         &forms.TrialMatingSires(), &forms.TrialMatingDams()})
        QCOMPARE(panel->FindBox()->text(), QString());
    // The list shows the three imported dogs.
    QCOMPARE(forms.PedigreeAllRecords().Model()->rowCount(), 3);
}

void TestMainWindowDocument::dialogsOpenOnTheScreen()
{
    const QString csv = PathOf(QStringLiteral("dogs.csv"));
    QVERIFY(WriteDogsCsv(csv));
    CMainWindow window;
    // The screen size main gives the run.
    QCOMPARE(window.screen()->availableGeometry().size(), QSize(1366, 768));
    // Opens each dialog along the way through the program and returns the titles seen and those of
    // dialogs that lay off the screen.
    const auto [titles, offScreen] = OrvShowDialogsOfTheRoad(window, csv);
    QCOMPARE(offScreen, QStringList());
    for (const char *title : {"Customize New Data File", "New Animal", "Select Sire", "Preferences", "File Settings"})
        QVERIFY2(titles.contains(QString::fromLatin1(title)), qPrintable(titles.join(", ")));
    // At least eight dialogs were opened, including the five named.
    QVERIFY2(titles.size() >= 8, qPrintable(titles.join(", ")));
}

void TestMainWindowDocument::fileDialogsStartInTheLastFolderOfTheirKind()
{
    const QStringList kinds{"documents", "imports", "exports", "charts"};
    for (const QString &kind : kinds)
        QVERIFY(QDir().mkpath(PathOf(kind)));
    const QString csv = PathOf(QStringLiteral("imports/dogs.csv"));
    QVERIFY(WriteDogsCsv(csv));
    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    const int rex = OrvStoreAnimal(*window.Document()->GetRegister(), QStringLiteral("Rex"), 1);
    // Past the question that comes first, if any: the warning before Save As, or
    // whether to keep the changes of an import.
    const auto askedFolder = [](const std::function<void()> &command, int answer = QMessageBox::Ok) {
        const CTestFileChooserScope chooser{QString()};
        CTestMessageBoxScope boxes;
        boxes.Answer(answer);
        command();
        return chooser.Requests().isEmpty() ? QStringLiteral("(none)") : chooser.Requests().last().m_Folder;
    };
    {
        const CTestFileChooserScope chooser(PathOf(QStringLiteral("documents/herd.orv")));
        // The first Save of the new document stores it in documents.
        window.SaveAction()->trigger();
    }
    CBioRegThemedFormInterface &forms = ShowPedigreeOf(window, rex);
    CCmnSceneWidget *scene = forms.SceneWidget();
    {
        const CTestFileChooserScope chooser(PathOf(QStringLiteral("charts/rex.pdf")));
        CTestMessageBoxScope boxes;
        // Ok, then No to the view offer, as in letterAcrossComesBackWithoutAPrinter.
        boxes.Answer(QMessageBox::Ok);
        boxes.Answer(QMessageBox::No);
        scene->ActionButton(CCmnSceneWidget::PdfButton)->click();
    }
    QVERIFY(QFileInfo::exists(PathOf(QStringLiteral("charts/rex.pdf"))));
    QCOMPARE(OrvExportTable(window, PathOf(QStringLiteral("exports/herd.csv"))),
             QStringList{"Would you like to view the file you just created?"});

    QCOMPARE(askedFolder([&] { window.OpenAction()->trigger(); }), PathOf(QStringLiteral("documents")));
    // Save As and the table propose the document's name, the chart its animal's.
    QCOMPARE(askedFolder([&] { window.SaveAsAction()->trigger(); }), PathOf(QStringLiteral("documents/herd.orv")));
    QCOMPARE(askedFolder([&] { window.ExportAction()->trigger(); }), PathOf(QStringLiteral("exports/herd")));
    // The chart proposes its animal's name with ".pdf".
    QCOMPARE(askedFolder([&] { scene->ActionButton(CCmnSceneWidget::PdfButton)->click(); }),
             PathOf(QStringLiteral("charts/Rex.pdf")));
    // Nothing imported yet: the chooser starts beside the document.
    QCOMPARE(askedFolder([&] { window.TextImportAction()->trigger(); }), PathOf(QStringLiteral("documents")));
    CImportChoices choices;
    {
        const CTestFileChooserScope chooser(csv);
        CTestMessageBoxScope boxes;
        // No discards the changed document before the import.
        boxes.Answer(QMessageBox::No);
        const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvFinishWizard(dialog); });
        window.TextImportAction()->trigger();
    }
    // The three dogs were imported from imports.
    QCOMPARE(window.Document()->GetRegister()->GetRecordCount(), 3);
    // The document is now a modified import, so No answers the question; the import chooser then
    // starts in imports.
    QCOMPARE(askedFolder([&] { window.TextImportAction()->trigger(); }, QMessageBox::No),
             PathOf(QStringLiteral("imports")));
    // Open keeps its own kind's folder, documents, despite the import.
    QCOMPARE(askedFolder([&] { window.OpenAction()->trigger(); }, QMessageBox::No),
             PathOf(QStringLiteral("documents")));
}


void TestMainWindowDocument::importTellsSharedNamesApartBySex()
{
    // No ID column: the names are the key. Bella the bitch and Bella the dog
    // are both parents of the pup.
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("bellas.csv"),
                                         "Name,Sex,Sire,Dam\nBella,F,,\nBella,M,,\nPup,M,Bella,bella\n"
                                         "bella,F,,\nRex,M,,\nRex,,,\nPup 2,F,Rex,\n");
    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    const CBioReg &reg = *window.Document()->GetRegister();
    QCOMPARE(OrvPedigrees(reg), (QStringList{"Bella: 1, , , ", "Bella: 2, , , ", "Pup 2: 2, , Rex, ",
                                          "Pup: 1, , Bella, Bella", "Rex: 0, , , ", "Rex: 1, , , "}));
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        // Every sire found is male and every dam female, despite the shared names.
        if (animal->m_Sire > 0)
            QCOMPARE(reg.GetBioRecord(animal->m_Sire)->m_Sex, 1);
        if (animal->m_Dam > 0)
            QCOMPARE(reg.GetBioRecord(animal->m_Dam)->m_Sex, 2);
    }
    // What differs from the file comes first, then the readings taken.
    QCOMPARE(OrvImportNotes(window.Messages()),
             (QStringList{"Line 5, animal with duplicate ID (bella), ignored.",
                          "Line 3, Bella (male) and Bella on line 2 (female) differ in sex: they are two animals.",
                          "Line 7, Rex (unknown) and Rex on line 6 (male) differ in sex: they are two animals.",
                          "Line 8, more than one animal is named Rex (lines 6, 7): the sire is the one on line 6 "
                          "(the first male of that name, else the first of unknown sex)."}));
}

void TestMainWindowDocument::importNeverMakesAnAnimalItsOwnParent()
{
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("max.csv"),
                                         "Name,Sex,Sire,Dam\nMax,M,Max,\nBella,F,,\nPup,M,Max,Bella\n"
                                         "Alpha,M,Beta,\nBeta,M,Alpha,\n");
    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    const CBioReg &reg = *window.Document()->GetRegister();
    // Max's own-sire link is dropped, while the Alpha and Beta loop is kept as given.
    QCOMPARE(OrvPedigrees(reg), (QStringList{"Alpha: 1, , Beta, ", "Bella: 2, , , ", "Beta: 1, , Alpha, ",
                                          "Max: 1, , , ", "Pup: 1, , Max, Bella"}));
    QCOMPARE(OrvImportNotes(window.Messages()),
             (QStringList{"Line 2, Max is named as its own sire: the sire was left empty.",
                          "Self-parenting loop, imported as the file gives it: Alpha (line 5) -> Beta (line 6) -> "
                          "Alpha (line 5)."}));

    // The pup's chart gives its coefficient, where Max as his own sire made it an error.
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    // Finds the pup, so the pedigree chart shows it.
    QTest::keyClicks(forms.PedigreeAllRecords().FindBox(), QStringLiteral("Pup"));
    // Waits until the chart has redrawn for the pup.
    QTRY_VERIFY(!ChartTexts(window).filter(QStringLiteral("Pup")).isEmpty());
    // The chart gives a number for the pup, not an error.
    QCOMPARE(ChartTexts(window).filter(QStringLiteral("Inbreeding")),
             QStringList{"Pedigree Of\nPup\nSex: Male\nInbreeding: 0.00%"});
}

void TestMainWindowDocument::importSaysWhatItLeftOut_data()
{
    // The bytes written as the import file.
    QTest::addColumn<QByteArray>("file");
    // The expected box texts, with "%1" for the file's path.
    QTest::addColumn<QStringList>("boxes");
    // The expected notes when a document results.
    QTest::addColumn<QStringList>("messages");
    // The expected pedigree lines; empty when no document should result.
    QTest::addColumn<QStringList>("animals");
    // The file's path takes the place of %1.
    const QStringList none{QStringLiteral("<p>There are no animals in this file: it is empty or holds only a "
                                          "heading.<br/><br/>File (%1)</p>")};
    QTest::newRow("values beyond the heading")
        << QByteArray("Name,Sex,Sire,Dam\nMax,M,,,extra,more\nBella,F,,\n") << QStringList()
        << QStringList{"Line 2, 2 values beyond the file's 4 columns were left out."}
        << QStringList{"Bella: 2, , , ", "Max: 1, , , "};
    QTest::newRow("empty") << QByteArray() << none << QStringList() << QStringList();
    QTest::newRow("only a heading") << QByteArray("Name,Sex,Sire,Dam\r\n") << none
                                    << QStringList() << QStringList();
    // 3000 NUL bytes count as an empty file.
    QTest::newRow("only NUL bytes") << QByteArray(3000, '\0') << none
                                    << QStringList() << QStringList();
    QTest::newRow("no line gives an animal")
        << QByteArray("Name,Sex,Sire,Dam\n,M,,\n,F,,\n")
        << QStringList{"<p>No animal could be read from this file:<br/>Line 2, animal with no ID, ignored.<br/>Line 3, "
                       "animal with no ID, ignored.<br/><br/>File (%1)</p>"}
        << QStringList() << QStringList();
}

void TestMainWindowDocument::importSaysWhatItLeftOut()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, animals);
    // The file is named after the row's tag, for example "empty.csv".
    const QString path = OrvWriteImportFile(*m_Folder, QString::fromLatin1(QTest::currentDataTag()) + ".csv", file);
    for (QString &box : boxes)
        box = box.arg(QDir::toNativeSeparators(path));
    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), boxes);
    // A fresh window holds no document, so one exists afterwards only when animals were read.
    QCOMPARE(window.HasDocument(), !animals.isEmpty());
    if (window.HasDocument()) {
        QCOMPARE(OrvPedigrees(*window.Document()->GetRegister()), animals);
        QCOMPARE(OrvImportNotes(window.Messages()), messages);
    }
}

void TestMainWindowDocument::exportImportExportKeepsTheColumns()
{
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("herd.csv"),
                                         "Name,Sex,Sire,Dam,Colour\nMax,M,,,Red\nBella,F,,,Black\n"
                                         "Pup,M,Max,Bella,Red\n");
    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    const QStringList herd = OrvPedigrees(*window.Document()->GetRegister());
    // Gives the export's first line, or empty when the file cannot be read or is empty.
    const auto heading = [](const QString &file) {
        bool read = false;
        const QStringList lines = CmnReadTextFileLines(file, &read);
        return read && !lines.isEmpty() ? lines.first() : QString();
    };
    const QString first = PathOf(QStringLiteral("first.csv"));
    QCOMPARE(OrvExportTable(window, first), QStringList{"Would you like to view the file you just created?"});
    // The first export has the user field and the computed coefficient among its headings.
    QVERIFY2(heading(first).contains(QStringLiteral("Colour")) && heading(first).contains(QStringLiteral("Inbreeding")),
             qPrintable(heading(first)));

    // The export's coefficient comes back as the computed column, not as a field of its own.
    QCOMPARE(OrvImportShowingBoxes(window, first), QStringList());
    const CBioReg &again = *window.Document()->GetRegister();
    QCOMPARE(OrvPedigrees(again), herd);
    // Colour is the only user field: the coefficient column was matched to the computed one.
    QCOMPARE(OrvNamedListNames(again.GetFieldsSettings().GetUserFields()), QStringList{"Colour"});
    QVERIFY2(window.Messages().contains(
                 QStringLiteral("The \"Inbreeding\" column agrees with the coefficients of inbreeding Orvanta computes from the "
                             "parents: it was not kept a second time.")),
             qPrintable(window.Messages().join(u'\n')));

    // The second export of the same herd has the same columns.
    const QString second = PathOf(QStringLiteral("second.csv"));
    QCOMPARE(OrvExportTable(window, second), QStringList{"Would you like to view the file you just created?"});
    // The heading of the second export equals that of the first.
    QCOMPARE(heading(second), heading(first));
}

void TestMainWindowDocument::importNamesTheDatesItCouldNotRead()
{
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("born.csv"),
                                         "Name,Sex,Sire,Dam,Born\nMax,M,,,13/03/2019\nBella,F,,,spring 2019\n"
                                         "Pup,F,Max,Bella,\n");
    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    QCOMPARE(OrvPedigrees(*window.Document()->GetRegister()),
             (QStringList{"Bella: 2, , , ", "Max: 1, 13/03/2019, , ", "Pup: 2, , Max, Bella"}));
    // The message names the format the import used, which the Columns page sets,
    // and the summary counts the value left out.
    const QStringList messages = OrvImportNotes(window.Messages());
    QCOMPARE(messages.size(), 1);
    QVERIFY(OrvImportSummary(window.Messages()).contains(QStringLiteral("Not read, as named above: 1 in \"Born\".")));
    const QRegularExpression expected(QStringLiteral(
        R"(^Line 3, Bella: "spring 2019" in the "Born" column is not a date \(day/month/year, e\.g\. 01/02/2014 = 1 February 2014\) and was left out\.$)"));
    QVERIFY2(expected.match(messages.first()).hasMatch(), qPrintable(messages.first()));
}

void TestMainWindowDocument::importNeverCutsWhatItLeftOut()
{
    QByteArray file = "Name,Sex,Sire,Dam\nBella,F,,\n";
    for (int i = 0; i < 3000; ++i)
        file += "Max,M,,\n";
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("max.csv"), file);
    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    QCOMPARE(Names(*window.Document()->GetRegister()), (QStringList{"Bella", "Max"}));
    // Every row left out is named: a cap would hide the very losses.
    const QStringList messages = OrvImportNotes(window.Messages());
    QCOMPARE(messages.size(), 2999);
    QCOMPARE(messages.first(), QStringLiteral("Line 4, animal with duplicate ID (Max), ignored."));
    QCOMPARE(messages.last(), QStringLiteral("Line 3002, animal with duplicate ID (Max), ignored."));
}

void TestMainWindowDocument::importCountsEveryColumnBeyondTheUserFields()
{
    // A heading far longer than the wizard's sample: the columns beyond it count too.
    QByteArray heading = "Name,Sex,Sire,Dam";
    QByteArray row = "Max,M,,";
    // Headings Note5 to Note10002 make 9998 extra columns, 10002 columns with the four before
    // them.
    for (int column = 5; column <= 10002; ++column) {
        heading += ",Note" + QByteArray::number(column);
        row += ",x";
    }
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("wide.csv"), heading + "\n" + row + "\n");
    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    // Fields are made up to the limit of 200.
    QCOMPARE(window.Document()->GetRegister()->GetFieldsSettings().GetUserFields().m_Items.size(), 200);
    // Every column but the fields made and the few built-in ones (name, sex,
    // parents) counts, not only those of the wizard's sample.
    const QRegularExpression limit(QStringLiteral(
        R"(^The number of user defined fields exceeded the maximum allowed with Orvanta;  (\d+) input columns were )"
        R"(discarded\. Orvanta has a maximum of 200 user fields\.$)"));
    const QStringList messages = OrvImportNotes(window.Messages());
    QCOMPARE(messages.size(), 1);
    const QRegularExpressionMatch match = limit.match(messages.first());
    QVERIFY2(match.hasMatch(), qPrintable(messages.first()));
    // The columns neither made into fields nor discarded: for example, 9798 discarded gives 10002
    // - 200 - 9798 = 4, and 9799 gives 3.
    const int builtIn = 10002 - 200 - match.captured(1).toInt();
    QVERIFY2(builtIn >= 3 && builtIn <= 4, qPrintable(messages.first()));
}

void TestMainWindowDocument::checkForErrorsNamesTheLoopsMembers()
{
    // Alpha and Beta sire each other, and neither has a dam: only a walk up from
    // one of them finds the loop.
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("loop.csv"),
                                         "Name,Sex,Sire,Dam\nAlpha,M,Beta,\nBeta,M,Alpha,\n");
    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    QTest::keyClicks(forms.PedigreeAllRecords().FindBox(), QStringLiteral("Alpha"));
    // Waits until the check action can be used for the found animal.
    QTRY_COMPARE(window.findChild<QAction *>(QStringLiteral("Pedigree_CheckRecord"))->isEnabled(), true);

    QStringList found;
    const CTestDialogRunnerScope runner([&found](QDialog &dialog) {
        // Only a messages dialog's findings are kept; any dialog is then accepted.
        if (auto *findings = qobject_cast<CCmnMessagesDialog *>(&dialog))
            found = findings->Messages();
        return OrvAcceptDialog(dialog);
    });
    CTestMessageBoxScope boxes;
    window.findChild<QAction *>(QStringLiteral("Pedigree_CheckRecord"))->trigger();
    // The findings come in the messages dialog, not in a box.
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(found, QStringList{"Alpha: self-parenting loop: Alpha -> Beta -> Alpha"});
}

void TestMainWindowDocument::readingALargeFileShowsProgressAndCancelKeepsTheDocument()
{
    // A file that takes a while to read whole before the wizard opens.
    QByteArray herd("ID,Name,Sire,Dam,Born\n");
    // 200000 rows, long enough to read that progress shows.
    for (int i = 1; i <= 200000; ++i)
        herd += QByteArray::number(i) + ",Dog " + QByteArray::number(i) + ",,,01/02/2003\n";
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("large.csv"), herd);
    QVERIFY(!path.isEmpty());
    // A minimum duration of 0 shows progress dialogs at once; the guard restores the earlier value
    // at the end of the slot.
    const int before = CCmnProgressDialog::SetNewDialogsMinimumDuration(0);
    const auto restore = qScopeGuard([before] { CCmnProgressDialog::SetNewDialogsMinimumDuration(before); });

    CMainWindow window;
    window.show();
    QVERIFY(OrvNewDocument(window));
    const CDocument *document = window.Document().data();
    // The user clicks Cancel once the reading shows its progress.
    QStringList seen;
    QTimer clicker;
    // Every 10 ms, records the label of each visible progress dialog and clicks its push button,
    // the Cancel button, as a user would.
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(widget);
            if (!progress || !progress->isVisible())
                continue;
            seen << progress->labelText();
            if (auto *cancel = progress->findChild<QPushButton *>())
                ClickAsUser(cancel);
        }
    });
    clicker.start(10);
    // The runner finishes a wizard if one comes; none is expected, since Cancel stops the reading
    // before it.
    CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvFinishWizard(dialog); });
    CTestMessageBoxScope boxes;
    // Opened without the question, so the cancel is the only thing that stops the open.
    QVERIFY(!window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking));
    clicker.stop();
    QVERIFY2(!seen.isEmpty(), "the reading showed no progress");
    QCOMPARE(runner.Titles(), QStringList());
    // The new document from before is still open, and one box says the reading was cancelled.
    QCOMPARE(window.Document().data(), document);
    QCOMPARE(boxes.Texts().size(), 1);
    QVERIFY2(OrvShownRichText(boxes.Texts().first()).startsWith(QStringLiteral("Cancelled")),
             qPrintable(boxes.Texts().first()));
}

// The window tests run on a common laptop's screen.
int main(int argc, char *argv[])
{
    // Runs the slots on a 1366 x 768 screen, the size dialogsOpenOnTheScreen checks.
    return OrvExecOnScreen<TestMainWindowDocument>(QSize(1366, 768), argc, argv);
}
#include "tst_mainwindowdocument.moc"
