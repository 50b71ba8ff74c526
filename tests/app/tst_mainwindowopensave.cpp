/*
 * Drives a real main window through its document commands and checks what the user would see:
 * titles, message boxes, file choosers, dialogs, the recent list and the bytes left on disk. Each
 * slot runs in a folder set up by the fixture before it and cleared after it; PathOf names files
 * inside that folder. The user is played by scope objects: CTestMessageBoxScope takes the answers
 * given to Answer and records each box's text and request, CTestFileChooserScope hands back a
 * preset path and records each request, and CTestDialogRunnerScope decides how each modal dialog
 * ends. A scope has to exist before the action that raises its dialog, so each is built just
 * before the call it watches. The helpers below write input files, click through the window
 * system, list visible progress dialogs and give saving a rename step that fails.
 */
#include "../bio/legacyimport/legacysamplefiles.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "cmnpagesetup.h"
#include "cmnpapersizes.h"
#include "cmnprintmarginsdialog.h"
#include "cmnscenewidget.h"
#include "cmnmappedfoldersstore.h"
#include "cmnprogressdialog.h"
#include "cmncheckbox.h"
#include "cmntablewidget.h"
#include "testpdftools.h"
#include "testprinterproviderscope.h"
#include "cmnregfieldssettings.h"
#include "cmnsystemlocale.h"
#include "nameditemstesting.h"
#include "document.h"
#include "documentstickystates.h"
#include "bioregthemedforminterface.h"
#include "documentwidget.h"
#include "mainwindow.h"
#include "mainwindowdocumentfixture.h"
#include "mainwindowtesting.h"
#include "rendertesting.h"
#include "bioautomaticorcustomimportcolspage.h"
#include "cmnfilehiddensettings.h"
#include "cmnimportcsvwizard.h"
#include "legacyrecordwriter.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testfullfolder.h"
#include "testmessageboxscope.h"
#include "testprogressdelayscope.h"
#include "testscreen.h"
#include "usertexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QWizard>

#include <cerrno>

// The window's document commands: new, open (a document, or another file through
// its import), save and close, the question before a changed document goes, the
// progress of a long read, and what the title and the recent list show.
class TestMainWindowOpenSave : public QObject, private CMainWindowDocumentFixture
{
    Q_OBJECT
private slots:
    // Runs once before any slot, so the framework set up here is shared by every slot and every
    // data row.
    void initTestCase();
    // Runs before each slot, and before each data row of a data-driven slot, so files written by
    // one row are not seen by the next.
    void init();
    void cleanup();

    void newDocumentStartsFromTheDefaults();
    void newDocumentTakesTheChosenFields();
    // A slot with a _data partner runs once per row added there, and each row's columns are read
    // back by name with QFETCH.
    void closeQuestion_data();
    void closeQuestion();
    void failedSaveOnYesKeepsTheWindowOpen();
    void saveAsWarnsWhileSaveIsOffered();
    void importedDocumentIsUntitledAndModified();
    void olderProgramsFileImports_data();
    void olderProgramsFileImports();
    void progressWaitsWhileTheImportAsks_data();
    void progressWaitsWhileTheImportAsks();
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
    void titleNamesTheOpenFile();
    void sampleOpensAsAnExample();
    void saveNamesANewDocumentFirst();
    void saveOfAnImportNeverWritesTheSourceFile();
    void readingALargeFileShowsProgressAndCancelKeepsTheDocument();
};

namespace {

// A Halvane file of two dogs, Max and his pup "Smith & Jones <UK>"; not a
// pedigree file at all when not readable.
bool WriteOlderProgramsDogs(const QString &path, bool readable = true)
{
    // Two records in the older program's format. Max is stored under key 3 and the pup under key
    // 5. The pup's only reference points at 3, and olderProgramsFileImports checks that the import
    // reads it as the pup's sire.
    CTestLegacyRecord max;
    max.texts = {{15, "Max"}};
    max.booleans = {{17, 2}};
    CTestLegacyRecord pup;
    pup.texts = {{15, "Smith & Jones <UK>"}};
    pup.references = {{27, 3}};
    QFile file(path);
    // When readable is false the bytes are a short plain text with nothing the import can
    // recognise, which drives the unrecognised-format row of olderProgramsFileImports.
    const QByteArray bytes =
        readable ? LegacyTestFile("dog", 9, {}, {{3, max}, {5, pup}}) : QByteArray("not a pedigree");
    // Returns false if the file cannot be opened or fewer bytes are written than were built, so a
    // caller's QVERIFY stops on a short write instead of testing a cut file.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A click of the mouse through the button's window, as the window system gives
// it: a window that a modal dialog blocks does not get it.
void ClickAsUser(QAbstractButton *button)
{
    // The click goes to the QWindow handle, not to the widget, so it passes through the window
    // system's event path, where a modal dialog blocks input to other windows. The window must
    // already be shown, or it has no handle to click.
    QWidget *window = button->window();
    // QWindow takes points in window coordinates, so the button's centre is mapped from the button
    // into its top-level window.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(window, button->rect().center()));
}

// The titles of the progress dialogs on the screen.
QStringList ShownProgressDialogs()
{
    // Only top-level widgets are looked at, and a progress dialog that exists but is hidden does
    // not count. An empty list means none is on the screen.
    QStringList titles;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QProgressDialog *>(widget) && widget->isVisible())
            titles << widget->windowTitle();
    }
    return titles;
}

// The system's steps, but the new file never takes the document's name.
CCmnDocumentFileWriter::TFileSteps FailingRename()
{
    // Starts from the real steps so the new file is really written; only the final rename is
    // swapped.
    CCmnDocumentFileWriter::TFileSteps steps = CCmnDocumentFileWriter::SystemFileSteps();
    // Sets errno to EXDEV (cross-device link) before reporting failure, so the error text the
    // window builds has a system reason to give, just as a real failed rename would.
    steps.m_Rename = [](const QString &, const QString &) {
        errno = EXDEV;
        return false;
    };
    return steps;
}

QByteArray FileBytes(const QString &path)
{
    // A file that cannot be opened gives an empty array, so a missing file and an empty file
    // compare the same.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestMainWindowOpenSave::initTestCase()
{
    // Done once for the whole class, since every slot builds main windows on top of it.
    InitFramework();
}

void TestMainWindowOpenSave::init()
{
    // Gives the slot a fresh folder, which m_Folder and PathOf then refer to.
    InitFolder();
}

void TestMainWindowOpenSave::cleanup()
{
    // Removes the slot's folder and what it wrote, so leftovers such as a temporary file cannot
    // reach the next slot.
    CleanupFolder();
}

void TestMainWindowOpenSave::newDocumentStartsFromTheDefaults()
{
    CMainWindow window;
    // OrvNewDocument returns whether a new document was created, so a failure stops here before
    // the title is checked.
    QVERIFY(OrvNewDocument(window));
    // An untitled document's title shows the program's name followed by "New File".
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvanta - New File"));
    QVERIFY(window.HasDocument());
    QCOMPARE(window.Document()->GetRegister()->GetRecordCount(), 0);
    CDocumentSettings shown;
    // GetSettings fills the object it is given with what the document widget now holds.
    window.DocumentWidget()->GetSettings(shown);
    // The pedigree form settles its own settings once it is shown.
    const TCmnByteArrayHash shownBlocks = shown.ToHash();
    // The settings are compared as hashes of byte blocks keyed by name; a key missing on both
    // sides gives two empty arrays, which count as equal.
    const TCmnByteArrayHash defaultBlocks = window.DefaultDocumentSettings().ToHash();
    // Only these four blocks are compared; blocks the form may change once shown are left out.
    for (const char *key :
         {kDocumentGeneralKey, kDocumentFieldsSettingsKey, kDocumentPrintParamsKey, kDocumentThemesKey})
        QCOMPARE(shownBlocks.value(QString::fromLatin1(key)), defaultBlocks.value(QString::fromLatin1(key)));
    // Not yet a file: Save, like Save As, asks for its name.
    QVERIFY(window.SaveAction()->isEnabled());
    QVERIFY(window.SaveAsAction()->isEnabled());
    QVERIFY(window.ExportAction()->isEnabled());
    // Creating the document does not count as a change, so closing it straight away asks nothing.
    QVERIFY(!window.Document()->IsModified());
}

void TestMainWindowOpenSave::newDocumentTakesTheChosenFields()
{
    CMainWindow window;
    // The true argument makes the new document take the offered set of fields, which the checks
    // below then look for.
    QVERIFY(OrvNewDocument(window, true));
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvanta - New File"));
    // The set lists them by name.
    QStringList chosen{"Additional Titles", "Breeder", "Owner", "Notes", "Microchip", "Reg. No.", "Breed",
                       CmnColourWord()};
    // Put in case-insensitive order, the order the settings list their user fields in, so the
    // comparison does not depend on how the names are written here.
    chosen.sort(Qt::CaseInsensitive);
    QCOMPARE(OrvNamedListNames(window.DocumentWidget()->Settings().m_FieldsSettings.GetUserFields()), chosen);
    // The register works with them at once.
    QCOMPARE(OrvNamedListNames(window.Document()->GetRegister()->GetFieldsSettings().GetUserFields()), chosen);
    // Only this document has them: the next one is offered the choice again.
    QCOMPARE(OrvNamedListNames(window.DefaultDocumentSettings().m_FieldsSettings.GetUserFields()), QStringList());
    // Taking the offered fields is part of creating the document and does not mark it changed.
    QVERIFY(!window.Document()->IsModified());
}

void TestMainWindowOpenSave::closeQuestion_data()
{
    // A record change and a settings change are separate flags, so each can raise the question
    // alone.
    QTest::addColumn<bool>("documentChanged");
    QTest::addColumn<bool>("settingsChanged");
    // An answer of 0 means no answer is queued; it is only used in the row where no box is
    // expected.
    QTest::addColumn<int>("answer");
    // An empty question means no box may appear; otherwise exactly one box with this text.
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("closed");

    const QString documentText =
        QStringLiteral("<p>The pedigree data file has changed.</p><p>Do you want to save the file?</p>");
    const QString settingsText = QStringLiteral(
        "<p>The file settings have changed.</p><p>Do you want to save the file?</p>");
    // Neither flag set: the document closes without a box.
    QTest::newRow("unchanged: no question") << false << false << 0 << QString() << true;
    QTest::newRow("records changed, Cancel keeps it")
        << true << false << int(QMessageBox::Cancel) << documentText << false;
    QTest::newRow("settings changed, No") << false << true << int(QMessageBox::No) << settingsText << true;
    // When both changed only the records' question is asked, not two boxes, and Yes saves before
    // closing.
    QTest::newRow("both changed: the records' question, Yes saves")
        << true << true << int(QMessageBox::Yes) << documentText << true;
}

void TestMainWindowOpenSave::closeQuestion()
{
    QFETCH(bool, documentChanged);
    QFETCH(bool, settingsChanged);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, closed);

    CMainWindow window;
    const QString path = PathOf(QStringLiteral("kennel.orv"));
    // The saved file holds only Rex, so reopening it later shows 1 record unless the answer saved
    // the added one.
    SaveDocumentAs(window, path, {QStringLiteral("Rex")});
    if (documentChanged) {
        AddAnimal(*window.Document()->GetRegister(), QStringLiteral("Smith & Jones <UK>"), 2);
        // The flag is set by hand, so it is this row's column alone that decides whether the
        // records' question comes.
        window.Document()->SetModified(true);
    }
    if (settingsChanged)
        window.DocumentWidget()->SetSettingsModified(true);
    // A form kind is chosen before the close so the states remembered at close can be read back
    // below.
    window.DocumentWidget()->SelectKind(QStringLiteral("COVERSHEET"), false, true);
    CTestMessageBoxScope boxes;
    if (answer)
        boxes.Answer(answer);
    // CloseDocument asks through the message box scope, which gives the queued answer or, in the
    // first row, is never asked.
    window.CloseDocument();

    // Exactly one box with the expected text, or none when the row expects no question.
    QCOMPARE(boxes.Texts(), question.isEmpty() ? QStringList() : QStringList{question});
    if (!question.isEmpty())
        QCOMPARE(boxes.Requests().first().m_Title, QStringLiteral("Orvanta"));
    // Cancel keeps the document; Yes and No both close it.
    QCOMPARE(window.HasDocument(), !closed);
    if (!closed)
        return;
    // With no document left, the title is the bare program name.
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvanta"));
    // Whatever became of the changes, the forms reopen as they were left.
    CDocumentStickyStates remembered;
    // The remembered states are looked up by the file name up to its first dot: kennel.orv gives
    // "kennel".
    remembered.Exchange(true, QStringLiteral("kennel"));
    QCOMPARE(remembered.m_SelectedKind, QStringLiteral("COVERSHEET"));
    CMainWindow reader;
    QVERIFY(reader.OpenDocument(path, 0));
    // Traced per row: Yes saved Rex plus the added animal, so 2; No, or nothing to ask, leaves the
    // file as saved with Rex alone, so 1.
    const int expected = answer == int(QMessageBox::Yes) ? 2 : 1;
    QCOMPARE(reader.Document()->GetRegister()->GetRecordCount(), expected);
}

void TestMainWindowOpenSave::failedSaveOnYesKeepsTheWindowOpen()
{
    CMainWindow window;
    const QString path = PathOf(QStringLiteral("kennel.orv"));
    SaveDocumentAs(window, path, {QStringLiteral("Rex")});
    window.Document()->SetModified(true);
    // From here any save writes its new file but cannot give it the document's name, so the Yes
    // answer's save fails.
    window.SetDocumentFileSteps(FailingRename());
    window.setWindowState(Qt::WindowNoState);
    // The window is shown so that close() goes through the close event, where the question and the
    // save happen.
    window.show();
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::Yes);
    // close() returns false when the close event is refused, which a failed save on Yes must
    // cause.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(window.HasDocument());
    // The change is still pending, because the save did not complete.
    QVERIFY(window.Document()->IsModified());
    // Two boxes: the close question answered Yes, then the report of the failed save.
    QCOMPARE(boxes.Texts().size(), 2);
    // The failure names the file in its native form, so on Windows the path shows backslashes.
    QVERIFY2(boxes.Texts().last().contains(QStringLiteral("Cannot save '%1'").arg(Native(path))),
             qPrintable(boxes.Texts().last()));
}

void TestMainWindowOpenSave::saveAsWarnsWhileSaveIsOffered()
{
    CMainWindow window;
    SaveDocumentAs(window, PathOf(QStringLiteral("kennel.orv")), {QStringLiteral("Rex")});
    // A chooser with an empty path records any request; the Cancel below must end the command
    // before one is made.
    const CTestFileChooserScope chooser{QString()};
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::Cancel);
    // The document already has a file, so Save As first shows a warning about saving under another
    // name.
    window.SaveAsAction()->trigger();
    QCOMPARE(boxes.Requests().size(), 1);
    // The warning is rich text and is checked by its opening and closing paragraphs only, so its
    // middle can change.
    QVERIFY(boxes.Texts().first().startsWith(QStringLiteral("<p><b>Important Note!</b></p>")));
    QVERIFY(boxes.Texts().first().endsWith(
        QStringLiteral("<p>Only click OK if you sure you wish to proceed with 'Save As'.</p>")));
    // The warning is also told apart by the message id in its request options, not only by its
    // text.
    QCOMPARE(boxes.Requests().first().m_Options.m_MessageId, 7);
    // Cancel on the warning stops Save As before the file chooser is opened.
    QCOMPARE(chooser.Requests().size(), 0);
}

void TestMainWindowOpenSave::importedDocumentIsUntitledAndModified()
{
    // A club's list from a spreadsheet saved on Windows: semicolons, cp1252.
    const QString path = PathOf(QStringLiteral("dogs.csv"));
    QFile text(path);
    QVERIFY(text.open(QIODevice::WriteOnly));
    // CRLF line endings, and the single byte 0xFC, which reads as ü under Windows-1252; the names
    // check below expects Müller, so the stored encoding must have been used.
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
    // Embedding photos is turned away from the default, so the check after the import can tell
    // whether the import took the previous document's settings or the defaults.
    previous.m_GeneralSettings.m_EmbedPhotos = !window.DefaultDocumentSettings().m_GeneralSettings.m_EmbedPhotos;
    window.DocumentWidget()->SetSettings(nullptr, previous);
    // The changed settings are marked as saved, so opening the import raises no question about the
    // previous document and the box list stays empty.
    window.DocumentWidget()->SetSettingsModified(false);
    // The wizard as the user goes through it: Next to the columns, where the first
    // time the owner column is customised as "Breeder", then Finish.
    QList<bool> customizeTicked;
    // The runner is called once for each import, so this code sees the wizard twice in this slot.
    const CTestDialogRunnerScope runner([&customizeTicked](QDialog &dialog) {
        auto &wizard = static_cast<CCmnImportCSVWizard &>(dialog);
        // Two Next steps lead from the first page to the columns page.
        wizard.next();
        wizard.next();
        auto *page = dynamic_cast<CBioAutomaticOrCustomImportColsPage *>(wizard.currentPage());
        // Rejecting when the page is not the expected one makes the import fail, so the checks
        // below show the wizard took another route.
        if (!page)
            return int(QDialog::Rejected);
        CBioAutomaticOrCustomImportColsPanel *panel = page->ChoicePanel();
        // Records the customise box's state each time the page shows: off the first time, and on
        // the second if the wizard kept the earlier choice.
        customizeTicked << panel->CheckBox()->isChecked();
        // Only on the first run the box is ticked and the cell at row 2, column 4 is renamed, so
        // the second run shows what was kept rather than what was typed again.
        if (customizeTicked.size() == 1) {
            panel->CheckBox()->click();
            panel->Table()->item(2, 4)->setText(QStringLiteral("Breeder"));
        }
        wizard.button(QWizard::FinishButton)->click();
        // The wizard's own result after Finish tells the runner whether it was accepted.
        return wizard.result();
    });
    CTestMessageBoxScope boxes;
    // Flags 0 means the window would ask about a changed document first; the new one is unchanged,
    // so nothing is asked.
    QVERIFY(window.OpenDocument(path, 0));
    QCOMPARE(boxes.Texts(), QStringList());
    CDocumentSettings imported;
    window.DocumentWidget()->GetSettings(imported);
    QCOMPARE(imported.m_GeneralSettings.m_EmbedPhotos,
             window.DefaultDocumentSettings().m_GeneralSettings.m_EmbedPhotos);
    const CBioReg &reg = *window.Document()->GetRegister();
    // Names lists alphabetically, not in file order: the file has Rex, Müller, Bella, and the list
    // reads Bella, Müller, Rex.
    QCOMPARE(Names(reg), (QStringList{"Bella", u"M\u00FCller"_qs, "Rex"}));
    // The renamed owner column becomes the user field "Breeder"; the file's ID column is kept as a
    // user field too.
    QCOMPARE(OrvNamedListNames(reg.GetFieldsSettings().GetUserFields()), (QStringList{"Breeder", "ID"}));
    // No file name: the CSV is the import's source, not the document's file.
    QCOMPARE(window.Document()->FileName(), QString());
    QVERIFY(window.Document()->IsModified());
    // The recent list and the window's file path still name the source, so it can be imported
    // again from there.
    QCOMPARE(window.RecentFiles().MostRecent(), path);
    QCOMPARE(window.windowFilePath(), path);
    // Saving it needs a document name first, which Save asks for.
    QVERIFY(window.SaveAction()->isEnabled());
    QVERIFY(window.SaveAsAction()->isEnabled());

    // The next import of the file starts from the columns chosen for it.
    boxes.Answer(QMessageBox::No);
    QVERIFY(window.OpenDocument(path, 0));
    // Traced: the first run saw the box off and ticked it, and the second run saw it already on,
    // so the wizard kept the choice for this file.
    QCOMPARE(customizeTicked, (QList<bool>{false, true}));
    // With the stored choice and no renaming on the second run, the same two user fields come
    // back.
    QCOMPARE(OrvNamedListNames(window.Document()->GetRegister()->GetFieldsSettings().GetUserFields()),
             (QStringList{"Breeder", "ID"}));
}

void TestMainWindowOpenSave::olderProgramsFileImports_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("message");

    // Options accepted: the import succeeds and no box appears.
    QTest::newRow("options accepted") << true << true << QString();
    // Options cancelled: the open fails and a box reports the cancellation together with the
    // file's path.
    QTest::newRow("options cancelled") << false << true << "Import cancelled";
    // Unreadable bytes: the open fails with the format message, even though the options would be
    // accepted.
    QTest::newRow("unreadable") << true << false
                                << "Unable to load file - invalid/unrecognized file format. Please check that the "
                                   "file is a valid pedigree database created using Halvane (any version between "
                                   "3.23c and 5.20).";
}

void TestMainWindowOpenSave::olderProgramsFileImports()
{
    QFETCH(bool, accept);
    QFETCH(bool, readable);
    QFETCH(QString, message);

    const QString path = PathOf(QStringLiteral("DOGS.RDF"));
    // Each row writes its own file, readable or not, before the window exists.
    QVERIFY(WriteOlderProgramsDogs(path, readable));

    // The runner either accepts the import's options dialog or rejects it, as the row says.
    const CTestDialogRunnerScope runner([accept](QDialog &dialog) {
        return accept ? OrvAcceptDialog(dialog) : int(QDialog::Rejected);
    });
    CMainWindow window;
    QVERIFY(OrvNewDocument(window));
    // Kept to show that a failed import leaves the earlier document in place, the same object.
    const QSharedPointer<CDocument> before = window.Document();
    CTestMessageBoxScope boxes;
    // OpenDocument returns true only in the row where no message is expected.
    QCOMPARE(window.OpenDocument(path, 0), message.isEmpty());
    if (!message.isEmpty()) {
        QCOMPARE(boxes.Texts().size(), 1);
        // The message is the first line of a paragraph, followed by a line break and the details,
        // which include the native path.
        QVERIFY2(boxes.Texts().first().startsWith(QStringLiteral("<p>") + message + QStringLiteral("<br/>")),
                 qPrintable(boxes.Texts().first()));
        QVERIFY(boxes.Texts().first().contains(Native(path)));
        QCOMPARE(window.Document(), before);
        // A failed import adds nothing to the recent files, so the list is still empty.
        QCOMPARE(window.RecentFiles().MostRecent(), QString());
        return;
    }
    const CBioReg &reg = *window.Document()->GetRegister();
    QCOMPARE(Names(reg), (QStringList{"Max", "Smith & Jones <UK>"}));
    // The pup's sire is read through its record id and must be Max, the record its reference
    // pointed at in the written file.
    for (const int id : reg.GetRecordIds())
        if (reg.GetBioRecord(id)->m_Name == QLatin1String("Smith & Jones <UK>"))
            QCOMPARE(reg.GetBioRecord(reg.GetBioRecord(id)->m_Sire)->m_Name, QStringLiteral("Max"));
    // As with a text import, the result has no file name and counts as changed until it is saved.
    QCOMPARE(window.Document()->FileName(), QString());
    QVERIFY(window.Document()->IsModified());
    QCOMPARE(window.RecentFiles().MostRecent(), path);
}

void TestMainWindowOpenSave::progressWaitsWhileTheImportAsks_data()
{
    QTest::addColumn<QString>("fileName");
    // Both import roads are checked: the text wizard, and the older program's options dialog.
    QTest::newRow("text") << "dogs.csv";
    QTest::newRow("older program") << "DOGS.RDF";
}

void TestMainWindowOpenSave::progressWaitsWhileTheImportAsks()
{
    QFETCH(QString, fileName);
    const QString path = PathOf(fileName);
    if (fileName.endsWith(QLatin1String(".csv"))) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Comma-separated, with no encoding or format remembered for it, so the wizard starts from
        // its own defaults.
        file.write("ID,Name,Sire,Dam\n1,Max,,\n2,Smith & Jones <UK>,1,\n");
    } else {
        QVERIFY(WriteOlderProgramsDogs(path));
    }

    // The user leaves the import's dialog open past the time after which a
    // progress dialog may show, then answers it with the mouse.
    const int past = CCmnProgressDialog().minimumDuration() + 500;
    QStringList progressWhileAsked;
    QList<bool> answered;
    // Whatever dialog the import opens is run with exec(), and a timer attached to that dialog
    // answers it later, so the timer cannot outlive the dialog.
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        QTimer::singleShot(past, &dialog, [&] {
            // Taken while the dialog is still open, to catch a progress dialog showing on top of
            // it.
            progressWhileAsked << ShownProgressDialogs();
            if (auto *wizard = qobject_cast<QWizard *>(&dialog)) {
                // Next is clicked at most five times; the loop stops when Next is disabled, or
                // when a click leaves the page unchanged because it was blocked or there was no
                // next page.
                for (int page = 0; page < 5 && wizard->button(QWizard::NextButton)->isEnabled(); ++page) {
                    const int before = wizard->currentId();
                    ClickAsUser(wizard->button(QWizard::NextButton));
                    if (wizard->currentId() == before)
                        break;
                }
                // Finish is also clicked through the window system, so a progress dialog blocking
                // the wizard would stop it.
                ClickAsUser(wizard->button(QWizard::FinishButton));
            } else if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
                // The older program's dialog is answered with the OK button of its button box.
                ClickAsUser(buttons->button(QDialogButtonBox::Ok));
            }
            // True only if the mouse clicks alone closed the dialog.
            answered << !dialog.isVisible();
            // What the user could not answer ends here rather than hanging the test.
            if (dialog.isVisible())
                dialog.reject();
        });
        // exec() blocks until the timer's clicks, or the reject fallback, end the dialog, and its
        // result is what the runner returns.
        return dialog.exec();
    });
    CMainWindow window;
    // Shown so each window has a handle for ClickAsUser's clicks to go through.
    window.show();
    CTestMessageBoxScope boxes;
    const bool opened = window.OpenDocument(path, 0);
    // Not a single progress dialog was on the screen while the import's dialog waited for the
    // user.
    QCOMPARE(progressWhileAsked, QStringList());
    // Exactly one dialog was raised, and the clicks closed it without the fallback.
    QCOMPARE(answered, QList<bool>{true});
    QVERIFY(opened);
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(Names(*window.Document()->GetRegister()), (QStringList{"Max", "Smith & Jones <UK>"}));
    // No progress dialog is left on the screen once the open returns.
    QCOMPARE(ShownProgressDialogs(), QStringList());
}

void TestMainWindowOpenSave::openAsksAboutTheChangedDocument_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("opened");

    // Flags 0: the changed document raises a question, and the queued Cancel keeps it.
    QTest::newRow("asked, Cancel keeps the document") << 0 << 1 << false;
    // The import commands ask before their file chooser and then open with this flag.
    QTest::newRow("already asked") << int(CCmnMainWindowEx::OpenWithoutAsking) << 0 << true;
}

void TestMainWindowOpenSave::openAsksAboutTheChangedDocument()
{
    QFETCH(int, flags);
    QFETCH(int, questions);
    QFETCH(bool, opened);

    const QString other = PathOf(QStringLiteral("other.orv"));
    {
        // Written by its own window inside a block, so that window is gone before the one under
        // test is made.
        CMainWindow writer;
        SaveDocumentAs(writer, other, {QStringLiteral("Bella")});
    }
    CMainWindow window;
    const QString path = PathOf(QStringLiteral("kennel.orv"));
    SaveDocumentAs(window, path, {QStringLiteral("Rex")});
    const QSharedPointer<CDocument> document = window.Document();
    // Marked changed so that an open that asks has something to ask about.
    document->SetModified(true);
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::Cancel);
    QCOMPARE(window.OpenDocument(other, flags), opened);
    QCOMPARE(boxes.Texts().size(), questions);
    // The same document object stays exactly when nothing was opened.
    QCOMPARE(window.Document() == document, !opened);
    // Opening puts the other file first in the recent list; otherwise the save of kennel.orv is
    // still the most recent.
    QCOMPARE(window.RecentFiles().MostRecent(), opened ? other : path);
    QCOMPARE(Names(*window.Document()->GetRegister()),
             opened ? QStringList{QStringLiteral("Bella")} : QStringList{QStringLiteral("Rex")});
}

void TestMainWindowOpenSave::openChoosesByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("asDocument");

    // The extension is matched without regard to case, so DOGS.ORV opens as a document.
    QTest::newRow("extension in capitals") << "DOGS.ORV" << true;
    // Only the last extension counts: dogs.orv.bak ends in .bak, so it goes to the import road
    // although it holds a document.
    QTest::newRow("a further extension") << "dogs.orv.bak" << false;
}

void TestMainWindowOpenSave::openChoosesByExtension()
{
    QFETCH(QString, name);
    QFETCH(bool, asDocument);

    const QString saved = PathOf(QStringLiteral("saved.orv"));
    {
        CMainWindow writer;
        SaveDocumentAs(writer, saved, {QStringLiteral("Rex"), QStringLiteral("Bella")});
    }
    const QString path = PathOf(name);
    // The same document bytes are copied under each row's name, so only the name decides the road
    // taken.
    QVERIFY(QFile::copy(saved, path));

    CMainWindow window;
    QVERIFY(OrvNewDocument(window));
    const QSharedPointer<CDocument> before = window.Document();
    // The import road runs the text wizard, here cancelled: nothing is said.
    const CTestDialogRunnerScope runner;
    CTestMessageBoxScope boxes;
    QCOMPARE(window.OpenDocument(path, 0), asDocument);
    // The import road raises exactly one dialog, the text wizard, and the document road none.
    QCOMPARE(runner.Titles().size(), asDocument ? 0 : 1);
    QCOMPARE(boxes.Texts(), QStringList());
    if (!asDocument) {
        // The cancelled import keeps the earlier document, the same object.
        QCOMPARE(window.Document(), before);
        return;
    }
    QCOMPARE(Names(*window.Document()->GetRegister()), (QStringList{"Bella", "Rex"}));
    // A document opened by name keeps that name as its file, in the title path and in the recent
    // list.
    QCOMPARE(window.Document()->FileName(), path);
    QCOMPARE(window.windowFilePath(), path);
    QCOMPARE(window.RecentFiles().MostRecent(), path);
    // A file just opened is unchanged, yet Save stays offered.
    QVERIFY(!window.Document()->IsModified());
    QVERIFY(window.SaveAction()->isEnabled());
}

void TestMainWindowOpenSave::openThroughAFolderMapping()
{
    // The name has two dots, so "up to the first dot" ("a") differs from the name without its last
    // extension ("a.b").
    const QString real = PathOf(QStringLiteral("a.b.orv"));
    {
        CMainWindow writer;
        SaveDocumentAs(writer, real, {QStringLiteral("Rex")});
    }
    // Paths under /moved/Kennel are taken to mean the slot's folder.
    CmnGetMappedFoldersStore()->AddMapping(QStringLiteral("/moved/Kennel"), m_Folder->path());
    const QString given = QStringLiteral("/moved/Kennel/a.b.orv");

    CMainWindow window;
    QVERIFY(window.OpenDocument(given, 0));
    // The document, the window and the recent list all keep the given mapped path, not the real
    // one.
    QCOMPARE(window.Document()->FileName(), given);
    QCOMPARE(window.windowFilePath(), given);
    QCOMPARE(window.RecentFiles().MostRecent(), given);

    // Saved where the file really is; the forms' states under the name up to its
    // first dot.
    AddAnimal(*window.Document()->GetRegister(), QStringLiteral("Bella"), 2);
    window.Document()->SetModified(true);
    window.DocumentWidget()->SelectKind(QStringLiteral("TRIALMATING"), false, true);
    // The save goes through the mapping to the real file.
    QVERIFY(window.SaveDocument(given, 0));
    // Only the document is in the folder afterwards: no temporary or moved-aside copy is left
    // behind.
    QCOMPARE(QDir(m_Folder->path()).entryList(QDir::Files), QStringList{"a.b.orv"});
    CDocumentStickyStates remembered;
    // The states were stored under "a", the name up to its first dot.
    remembered.Exchange(true, QStringLiteral("a"));
    QCOMPARE(remembered.m_SelectedKind, QStringLiteral("TRIALMATING"));
    CMainWindow reader;
    // Opened by its real path in a second window, the file shows both records, so the save really
    // reached it.
    QVERIFY(reader.OpenDocument(real, 0));
    QCOMPARE(Names(*reader.Document()->GetRegister()), (QStringList{"Bella", "Rex"}));
}

void TestMainWindowOpenSave::failuresNameTheFileAndKeepTheDocument()
{
    CmnGetMappedFoldersStore()->AddMapping(QStringLiteral("/moved/Kennel"), m_Folder->path());
    CMainWindow window;
    const QString path = PathOf(QStringLiteral("kennel.orv"));
    SaveDocumentAs(window, path, {QStringLiteral("Rex")});
    const QSharedPointer<CDocument> document = window.Document();
    // The saved file's bytes, used both to build the damaged copy and to check that the failed
    // save left the file alone.
    const QByteArray bytes = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    CTestMessageBoxScope boxes;
    // A missing file behind the mapping: the open fails with a box.
    QVERIFY(!window.OpenDocument(QStringLiteral("/moved/Kennel/missing.orv"), 0));
    QFile damaged(PathOf(QStringLiteral("damaged.orv")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // Only the first half of a valid document, so reading it has to fail partway.
    damaged.write(bytes.left(bytes.size() / 2));
    damaged.close();
    QVERIFY(!window.OpenDocument(QStringLiteral("/moved/Kennel/damaged.orv"), 0));
    // The new file cannot take the name: the older one stays.
    window.SetDocumentFileSteps(FailingRename());
    window.Document()->SetModified(true);
    // SaveDocument returns false when the new file cannot take the name.
    QVERIFY(!window.SaveDocument(path, 0));

    const QStringList texts = boxes.Texts();
    // One box for each failure, in the order they happened.
    QCOMPARE(texts.size(), 3);
    // For a mapped path the message names both the path given and the real path it was mapped to.
    QVERIFY2(texts.at(0).contains(QStringLiteral("Unable to open file (%1 [mapped to %2])")
                                      .arg(Native("/moved/Kennel/missing.orv"), Native(PathOf("missing.orv")))),
             qPrintable(texts.at(0)));
    // The damaged file's box names its real path.
    QVERIFY2(texts.at(1).contains(Native(PathOf("damaged.orv"))), qPrintable(texts.at(1)));
    // The save failure names the document's file, along with the reason the rename step gave.
    QVERIFY2(texts.at(2).contains(QStringLiteral("Cannot save '%1': the new file could not take its name")
                                      .arg(Native(path))),
             qPrintable(texts.at(2)));
    // No failure replaced or closed the document, and the failed save left it changed.
    QCOMPARE(window.Document(), document);
    QVERIFY(window.Document()->IsModified());
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The older file on disk is byte for byte what the first save wrote.
    QCOMPARE(kept.readAll(), bytes);
}

void TestMainWindowOpenSave::saveOntoAFullDiskNamesTheReasonAndKeepsTheOlderFile()
{
    CTestFullFolder disk;
    // The slot is skipped where a folder that can be filled up cannot be arranged, with the reason
    // it gives.
    if (!disk.Failure().isEmpty())
        QSKIP(qPrintable(disk.Failure()));
    CMainWindow window;
    const QString path = disk.FilePath(QStringLiteral("kennel.orv"));
    // Saved while there is still room, so there is an older file to protect.
    SaveDocumentAs(window, path, {QStringLiteral("Rex")});
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray older = saved.readAll();
    saved.close();
    AddAnimal(*window.Document()->GetRegister(), QStringLiteral("Smith & Jones <UK>"), 2);
    window.Document()->SetModified(true);
    // After this, writing the new file runs out of space.
    QVERIFY(disk.Fill());

    CTestMessageBoxScope boxes;
    // The document already has a name, so Save writes at once without a chooser.
    window.SaveAction()->trigger();
    // The file the user chose, not the temporary one beside it.
    QCOMPARE(boxes.Texts().size(), 1);
    // OrvShownRichText takes the markup away, so the comparison is with the text the user reads,
    // including the system's reason.
    QCOMPARE(OrvShownRichText(boxes.Texts().first()),
             QStringLiteral("Error writing %1: No space left on device").arg(Native(path)));
    // The failed save leaves the document changed.
    QVERIFY(window.Document()->IsModified());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), older);
    // Only the filler and the document are left: the partly written temporary file was removed.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), (QStringList{"filler", "kennel.orv"}));
}

void TestMainWindowOpenSave::openAfterAnInterruptedSaveNamesTheCopies()
{
    // Without links the old file moves aside before the new one takes the name;
    // a crash in between leaves both copies and nothing under the name.
    const QString path = PathOf(QStringLiteral("kennel.orv"));
    CMainWindow window;
    SaveDocumentAs(window, path, {QStringLiteral("Rex")});
    // The "_1" copy is the one the message calls the version being saved.
    QVERIFY(QFile::copy(path, path + QStringLiteral("_1")));
    // Renaming the saved file to "_2" leaves nothing under the name; the message calls this copy
    // the previous version.
    QVERIFY(QFile::rename(path, path + QStringLiteral("_2")));
    // Closed first, so a failed open leaves no document at all.
    window.CloseDocument();

    CTestMessageBoxScope boxes;
    // Opening the name finds no file there, but the box points to both copies.
    QVERIFY(!window.OpenDocument(path, 0));
    QCOMPARE(boxes.Texts().size(), 1);
    const QString text = boxes.Texts().first();
    // The box begins with the usual paragraph naming the missing file.
    QVERIFY2(text.startsWith(QStringLiteral("<p>Unable to open file (%1)").arg(Native(path))), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("The previous version is kept as '%1'.").arg(Native(path + "_2"))),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("The version being saved is kept as '%1'.").arg(Native(path + "_1"))),
             qPrintable(text));
    // The failed open did not create a document.
    QVERIFY(!window.HasDocument());
}

void TestMainWindowOpenSave::newAddSaveCloseReopen()
{
    CMainWindow window;
    // Normal state at a fixed size, so the images kept for review are made at the same size each
    // time.
    window.setWindowState(Qt::WindowNoState);
    window.resize(1200, 850);
    window.show();
    // The breeder takes the offered fields, as most do.
    QVERIFY(OrvNewDocument(window, true));
    CBioReg &reg = *window.Document()->GetRegister();
    // OrvStoreAnimal returns the new record's id, which the third animal uses as its sire and dam.
    const int sire =
        OrvStoreAnimal(reg, QStringLiteral("Smith & Jones <UK> Champion Brackenfield Midnight Rambler"), 1);
    const int dam = OrvStoreAnimal(reg, QStringLiteral("Lady of the Long Meadow and the Far Hills"), 2);
    // First by name, so the forms open on it.
    OrvStoreAnimal(reg, QStringLiteral("Ace of the Long Meadow"), 1, sire, dam);
    // Animals stored through OrvStoreAnimal mark the document changed.
    QVERIFY(window.Document()->IsModified());
    for (const QString &kind :
         {QStringLiteral("PEDIGREE"), QStringLiteral("COVERSHEET"), QStringLiteral("TRIALMATING")}) {
        window.DocumentWidget()->SelectKind(kind, false, true);
        // OrvKeepForReview returns whether the grabbed image of each form was kept.
        QVERIFY(OrvKeepForReview(window.grab().toImage(), QStringLiteral("smoke-%1.png").arg(kind.toLower())));
    }

    const QString path = PathOf(QStringLiteral("kennel.orv"));
    {
        // Save on a new document asks for the name first.
        const CTestFileChooserScope chooser(path);
        CTestMessageBoxScope boxes;
        window.SaveAsAction()->trigger();
        // Exactly one request to the chooser for the name.
        QCOMPARE(chooser.Requests().size(), 1);
    }
    QCOMPARE(window.windowFilePath(), path);
    // The document was just saved, so closing it asks nothing.
    window.CloseAction()->trigger();
    QVERIFY(!window.HasDocument());

    // The first recent entry is the file just saved, and triggering it reopens it.
    window.RecentFiles().Actions().first()->trigger();
    QVERIFY(window.HasDocument());
    QCOMPARE(Names(*window.Document()->GetRegister()),
             (QStringList{"Ace of the Long Meadow", "Lady of the Long Meadow and the Far Hills",
                          "Smith & Jones <UK> Champion Brackenfield Midnight Rambler"}));
    const CBioReg &reopened = *window.Document()->GetRegister();
    for (const int id : reopened.GetRecordIds()) {
        const CBioRegRecord *record = reopened.GetBioRecord(id);
        if (record->m_Name == QLatin1String("Ace of the Long Meadow")) {
            // Only the name's start is compared: the sire's record must be reached through the
            // reopened link, not just exist.
            QCOMPARE(reopened.GetBioRecord(record->m_Sire)->m_Name.left(14), QStringLiteral("Smith & Jones "));
            // The dam link comes back to the animal stored with sex 2.
            QCOMPARE(reopened.GetBioRecord(record->m_Dam)->m_Sex, 2);
        }
    }
}

// A document set up where the kennel's printer is installed, reopened on a
// machine that only makes PDF files: its paper, orientation and printer stay.
void TestMainWindowOpenSave::letterAcrossComesBackWithoutAPrinter()
{
    // The PDF checks below read and render with the external PDF tools, so without them the slot
    // is skipped.
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    // While this scope lives, no printer is available.
    const CTestPrinterProviderScope noPrinters(std::make_shared<CTestNoPrinters>());
    CMainWindow window;
    window.resize(1200, 850);
    window.show();
    QVERIFY(OrvNewDocument(window));
    OrvStoreAnimal(*window.Document()->GetRegister(), QStringLiteral("Ace of the Long Meadow"), 1);
    CDocumentSettings settings;
    window.DocumentWidget()->GetSettings(settings);
    // The page setup is copied into a new object before the printer is renamed, so the change
    // reaches the widget only through SetSettings and not by editing a setup it may share.
    settings.m_PrintParams = QSharedPointer<CCmnPageSetup>::create(*settings.m_PrintParams);
    settings.m_PrintParams->m_PrinterName = QStringLiteral("Kennel Office Laser");
    window.DocumentWidget()->SetSettings(&window, settings);
    window.DocumentWidget()->SelectKind(QStringLiteral("PEDIGREE"), false, true);
    CCmnSceneWidget *scene = window.DocumentWidget()->FormController()->Screen().SceneWidget();
    // The paper size can be chosen even with no printer installed.
    QVERIFY(scene->PaperSizeCombo()->isEnabled());
    // Letter is found by the item data, not by its place in the list.
    scene->PaperSizeCombo()->setCurrentIndex(scene->PaperSizeCombo()->findData(int(CmnPaperSizeLetter)));
    scene->LandscapeButton()->click();
    const QString path = PathOf(QStringLiteral("kennel.orv"));
    // Saved, closed and reopened, so what is checked next comes from the file.
    QVERIFY(window.SaveDocument(path, 0));
    window.CloseAction()->trigger();
    QVERIFY(window.OpenDocument(path, 0));

    window.DocumentWidget()->SelectKind(QStringLiteral("PEDIGREE"), false, true);
    // The scene widget is fetched again after reopening instead of reusing the pointer from before
    // the close.
    scene = window.DocumentWidget()->FormController()->Screen().SceneWidget();
    // The reopened form shows Letter in landscape, read from the file, although no printer
    // provides them.
    QCOMPARE(scene->PaperSizeCombo()->currentData().toInt(), int(CmnPaperSizeLetter));
    QVERIFY(scene->LandscapeButton()->isChecked());
    const QString pdf = PathOf(QStringLiteral("pedigree.pdf"));
    {
        const CTestFileChooserScope chooser(pdf);
        CTestMessageBoxScope boxes;
        boxes.Answer(QMessageBox::Ok);
        // Two answers are queued, used in turn by the boxes the PDF export raises.
        boxes.Answer(QMessageBox::No);
        scene->ActionButton(CCmnSceneWidget::PdfButton)->click();
    }
    // Letter is 612 x 792 points upright, so landscape gives 792 wide by 612 high.
    QCOMPARE(OrvPdfInfoField(pdf, QStringLiteral("Page size")), QStringLiteral("792 x 612 pts (letter)"));
    // A page rendered from the PDF is kept for review; an empty image means the rendering failed.
    QVERIFY(!OrvRenderPdfPage(pdf, 50, OrvReviewFilePath(QStringLiteral("pedigree-letter-across.png"))).isNull());

    // A margins change stores the margins; the printer and the paper stay.
    const CTestDialogRunnerScope fullPage([](QDialog &dialog) {
        static_cast<CCmnPrintMarginsDialog &>(dialog).UseFullPageCheckBox()->setChecked(true);
        return OrvAcceptDialog(dialog);
    });
    scene->MarginsButton()->click();
    // Read back from the widget's settings after the dialog, where the change is stored.
    const CCmnPageSetup &stored = *window.DocumentWidget()->Settings().m_PrintParams;
    QVERIFY(stored.m_Margins.m_FullPage);
    QCOMPARE(stored.m_PrinterName, QStringLiteral("Kennel Office Laser"));
    // Still the chosen Letter, not the printer's default paper, although no printer was found.
    QVERIFY(!stored.m_UseDefaultPaper);
    QCOMPARE(stored.m_PaperSize, quint32(CmnPaperSizeLetter));
}

void TestMainWindowOpenSave::titleNamesTheOpenFile()
{
    CMainWindow window;
    window.show();
    // What the desktop shows: the title the toolkit hands to the window system.
    const auto shownTitle = [&window] { return window.windowHandle()->title(); };
    // A file name with '&' and angle brackets must show as it is in the title.
    const QString path = PathOf(QStringLiteral("Smith & Jones <UK>.orv"));
    SaveDocumentAs(window, path, {QStringLiteral("Rex")});
    // A named document's title is its file name with the extension.
    QCOMPARE(shownTitle(), QStringLiteral("Smith & Jones <UK>.orv"));

    window.Document()->SetModified(true);
    // The document has a file, so Save writes at once; afterwards it is unchanged and the title is
    // the same.
    window.SaveAction()->trigger();
    QVERIFY(!window.Document()->IsModified());
    QCOMPARE(shownTitle(), QStringLiteral("Smith & Jones <UK>.orv"));

    // Reopening the same file keeps the same title.
    QVERIFY(window.OpenDocument(path, 0));
    QCOMPARE(shownTitle(), QStringLiteral("Smith & Jones <UK>.orv"));
    window.CloseAction()->trigger();
    // With no document left, the title falls back to the program's name.
    QCOMPARE(shownTitle(), QStringLiteral("Orvanta"));
}

void TestMainWindowOpenSave::sampleOpensAsAnExample()
{
    // Every dialog the sample command raises is accepted.
    const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvAcceptDialog(dialog); });
    CMainWindow window;
    window.SampleAction()->trigger();
    // The sample raises exactly one dialog.
    QCOMPARE(runner.Titles().size(), 1);
    QVERIFY(window.HasDocument());
    // Marked as an example and holding records.
    QVERIFY(window.Document()->IsExample());
    QVERIFY(window.Document()->GetRegister()->GetRecordCount() > 0);
    // Titled as an example, and kept out of the recent files.
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvanta - Example"));
    // The example is kept out of the recent list, so the list is still empty.
    QCOMPARE(window.RecentFiles().MostRecent(), QString());
}

void TestMainWindowOpenSave::saveNamesANewDocumentFirst()
{
    CMainWindow window;
    // ShowWithNewDocument returns whether the window is shown with a new document.
    QVERIFY(ShowWithNewDocument(window));
    OrvStoreAnimal(*window.Document()->GetRegister(), QStringLiteral("Smith & Jones <UK>"), 1);
    QVERIFY(window.Document()->IsModified());
    // Save is offered on a changed document that has no file yet.
    QVERIFY(window.SaveAction()->isEnabled());
    const QString path = PathOf(QStringLiteral("herd.orv"));
    {
        // Named as the user types it, without the extension.
        const CTestFileChooserScope chooser(PathOf(QStringLiteral("herd")));
        CTestMessageBoxScope boxes;
        // The standard Save keys go through the window's shortcuts, as a keypress would.
        QTest::keySequence(&window, QKeySequence::Save);
        QCOMPARE(chooser.Requests().size(), 1);
        // Save on an unnamed document opens the chooser with the Save As caption.
        QCOMPARE(chooser.Requests().first().m_Caption, QStringLiteral("Save As File"));
        // Not the warning against Save As: the user asked for Save.
        QCOMPARE(boxes.Texts(), QStringList());
    }
    QVERIFY(!window.Document()->IsModified());
    // The extension the user left out is added: "herd" becomes herd.orv.
    QCOMPARE(window.CurrentPath(), path);
    QCOMPARE(window.windowFilePath(), path);

    // From now on Save writes that file without a word.
    OrvStoreAnimal(*window.Document()->GetRegister(), QStringLiteral("Bella"), 2);
    // A chooser with an empty path records any request; none may come now.
    const CTestFileChooserScope chooser{QString()};
    window.SaveAction()->trigger();
    QCOMPARE(chooser.Requests().size(), 0);
    // Save wrote the named file straight away and cleared the changed flag.
    QVERIFY(!window.Document()->IsModified());
    CMainWindow again;
    QVERIFY(again.OpenDocument(path, 0));
    // A second window reads both animals back from the file.
    QCOMPARE(Names(*again.Document()->GetRegister()), (QStringList{"Bella", "Smith & Jones <UK>"}));
}

void TestMainWindowOpenSave::saveOfAnImportNeverWritesTheSourceFile()
{
    const QString csv = PathOf(QStringLiteral("dogs.csv"));
    QVERIFY(WriteDogsCsv(csv));
    // The source file's bytes, checked after each save to show it was never written.
    const QByteArray source = FileBytes(csv);
    CMainWindow window;
    window.show();
    CImportChoices choices;
    // The import leaves an untitled, changed document.
    QVERIFY(ImportAutomatically(window, csv, &choices));
    QVERIFY(window.SaveAction()->isEnabled());
    {
        // The source file itself is refused: it is no data file.
        const CTestFileChooserScope chooser(csv);
        CTestMessageBoxScope boxes;
        window.SaveAction()->trigger();
        QCOMPARE(chooser.Requests().size(), 1);
        // The only box names the required extension.
        QCOMPARE(boxes.Texts(), QStringList{"The filename does not have a valid extension. Please choose a filename "
                                            "with extension 'orv'."});
    }
    // Refused, the save wrote nothing: the source is unchanged, and the document is still changed.
    QCOMPARE(FileBytes(csv), source);
    QVERIFY(window.Document()->IsModified());
    {
        // "dogs" without an extension becomes dogs.orv beside the source.
        const CTestFileChooserScope chooser(PathOf(QStringLiteral("dogs")));
        CTestMessageBoxScope boxes;
        window.SaveAction()->trigger();
        // Saving to the new name raises no box.
        QCOMPARE(boxes.Texts(), QStringList());
    }
    QCOMPARE(FileBytes(csv), source);
    // The document is now that .orv file, saved and unchanged.
    QCOMPARE(window.CurrentPath(), PathOf(QStringLiteral("dogs.orv")));
    QVERIFY(!window.Document()->IsModified());
}

void TestMainWindowOpenSave::readingALargeFileShowsProgressAndCancelKeepsTheDocument()
{
    // A file that takes a while to read whole before the wizard opens.
    QByteArray herd("ID,Name,Sire,Dam,Born\n");
    // 200000 rows, each like "200000,Dog 200000,,,01/02/2003" plus a newline, 31 bytes at six
    // digits, come to nearly 6 MB, which takes a while to read whole.
    for (int i = 1; i <= 200000; ++i)
        herd += QByteArray::number(i) + ",Dog " + QByteArray::number(i) + ",,,01/02/2003\n";
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("large.csv"), herd);
    // OrvWriteImportFile returns an empty path when it could not write the file.
    QVERIFY(!path.isEmpty());
    // While this scope lives, the progress dialog may show without its usual delay.
    const CTestProgressDelayScope progressAtOnce(0);

    CMainWindow window;
    window.show();
    QVERIFY(OrvNewDocument(window));
    // Kept as a raw pointer to check afterwards that the same document object is still open.
    const CDocument *document = window.Document().data();
    // The user clicks Cancel once the reading shows its progress.
    QStringList seen;
    QTimer clicker;
    // Every 10 ms the timer looks for a visible top-level progress dialog, records its label and
    // clicks its push button, the way the user would click Cancel.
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
    CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvFinishWizard(dialog); });
    CTestMessageBoxScope boxes;
    // OpenWithoutAsking skips the question about the current document; the open must return false
    // once the reading is cancelled.
    QVERIFY(!window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking));
    clicker.stop();
    // At least one progress label was seen, so the reading showed progress before Cancel.
    QVERIFY2(!seen.isEmpty(), "the reading showed no progress");
    // The cancel came before the wizard, so no dialog reached the runner.
    QCOMPARE(runner.Titles(), QStringList());
    // The cancelled open left the earlier document in place.
    QCOMPARE(window.Document().data(), document);
    // The user who cancelled needs no box to say so.
    QCOMPARE(boxes.Texts(), QStringList());
}

// The window tests run on a common laptop's screen.
int main(int argc, char *argv[])
{
    // Runs the slots on a screen of 1366 by 768, so window sizes and grabbed images fit that
    // screen.
    return OrvExecOnScreen<TestMainWindowOpenSave>(QSize(1366, 768), argc, argv);
}
#include "tst_mainwindowopensave.moc"
