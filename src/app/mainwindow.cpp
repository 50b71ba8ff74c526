/*
 * Builds the main window's commands and menus around a central CDocumentWidget, and carries a
 * document through new, open, import, save and close. An open maps the path, takes or reuses a
 * lock for document files, and reads or imports into a fresh CDocument. It then installs the
 * document through SetDocument, which always hands it to the widget. SetDocumentFile then records
 * the path, the file's identity on disk, the lock and the read-only flag, and a later plain Save
 * checks the file against that identity. m_Saving and m_InSaveAs are set only for the length of a
 * save by scoped rollbacks, and m_SaveAsAfterChange carries a Save As choice from WriteDocument
 * back to SaveDocument.
 */
#include "mainwindow.h"

#include "biolegacydatafiles.h"
#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmndocumentfilewriter.h"
#include "cmndocumentlock.h"
#include "cmnfilechooser.h"
#include "cmnfilenames.h"
#include "cmnhtmlescape.h"
#include "cmninbuiltsampleselectdialog.h"
#include "cmnlastfolders.h"
#include "cmnmappedpath.h"
#include "cmnmessagesheading.h"
#include "cmnmessageboxes.h"
#include "cmnprogressdialog.h"
#include "cmnpushbutton.h"
#include "cmnrunwithprogressdialog.h"
#include "cmnsettingsexchange.h"
#include "cmntext.h"
#include "cmnwaitcursor.h"
#include "cmnwhatsthistexts.h"
#include "cmnwidgetaccelerators.h"
#include "document.h"
#include "documentfile.h"
#include "documentimport.h"
#include "documentlockquestion.h"
#include "documentsettingsdialog.h"
#include "documentsettingsparamsfornewdocumentdialog.h"
#include "documentstickystates.h"
#include "documentwidget.h"
#include "preferencesdialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <utility>

namespace {

// The remembered answer of the question before Save As.
constexpr qint32 kSaveAsWarningId = 7;

// Looks up the help text under the key "CMainWindow.html:" plus the name. A null control is
// skipped, which covers the document settings button when the app does not create it.
void SetControlWhatsThis(QWidget *control, const QString &name)
{
    if (control)
        control->setWhatsThis(CmnWhatsThisTexts().value(QStringLiteral("CMainWindow.html:") + name));
}

} // namespace

// Order matters here: the extra buttons must exist before the document widget is built, because
// they are handed to it as its top-bar items.
CMainWindow::CMainWindow()
    : CCmnMainWindowEx(kMaxRecentFiles)
{
    m_HasMessagesPanel = true;
    m_PreferencesButton = new CCmnPushButton;
    m_ExtraButtons << m_PreferencesButton;
    // The document settings button exists only when the descriptor keeps document settings; later
    // code tests it before use.
    if (CmnGetAppDescriptor().m_KeepsDocumentSettings) {
        m_DocumentSettingsButton = new CCmnPushButton;
        m_ExtraButtons << m_DocumentSettingsButton;
    }
    m_DocumentWidget = new CDocumentWidget(this, m_ExtraButtons);
    m_DocumentWidget->setObjectName(QStringLiteral("documentwidget"));
    connect(m_DocumentWidget, &CDocumentWidget::SignalFileNameDropped, this, &CMainWindow::Slot_FileName_Dropped);
    // When long work ends, the widget refreshes its current controls; the commands and controls
    // registered with LongWork in CreateActions are the ones concerned.
    connect(&LongWork(), &CCmnLongWorkHold::SignalEnded, m_DocumentWidget,
            &CCmnInterfaceHostWidget::UpdateCurrentControls);
    setCentralWidget(m_DocumentWidget);
    SetControlWhatsThis(m_DocumentWidget->Selector(), QStringLiteral("FormChooser"));
    setWindowIcon(QIcon(CmnGetAppDescriptor().m_IconResource));
    // Reads the stored default document settings first, so that SetDocument below already installs
    // them.
    ExchangeSettings(false);
    m_DocumentWidget->ApplyAppSettings(false);
    m_DocumentWidget->update();

    CreateActions();
    CreateMenus();
    RestoreWindowState();
    CreateMessagesDock();
    UpdateActions();
    // Starts with no document: the widget gets a null document and the defaults.
    SetDocument(nullptr, nullptr, m_DefaultDocumentSettings, CDocumentStickyStates());
    SetTitle(QString(), QString());
    setUnifiedTitleAndToolBarOnMac(true);
    AssignMenuAccelerators(menuBar());
    // Runs after CreateMenus made the Record and View menus, so the tables handed to the widget
    // include them.
    RebuildNamedMenus();
    m_DocumentWidget->SetMenuTables(NamedMenus(), NamedActionGroups());
    // The forms fill the Record and View menus anew as they change.
    for (QAction *entry : menuBar()->actions()) {
        if (entry->menu())
            AssignMenuAcceleratorsWhenShown(entry->menu());
    }
}

// Only when a document is open does the null differ from it, so SetDocument also drops the file
// path, identity and lock.
CMainWindow::~CMainWindow()
{
    // The document widget lets go of the document before either goes.
    SetDocument(nullptr, nullptr, m_DefaultDocumentSettings, CDocumentStickyStates());
}

// Actions are parented to the window. A null slot leaves the action unconnected.
QAction *CMainWindow::MakeCommand(const QString &text, const QString &statusTip, void (CMainWindow::*slot)())
{
    auto *action = new QAction(text, this);
    action->setStatusTip(statusTip);
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    return action;
}

void CMainWindow::CreateActions()
{
    const CCmnAppDescriptor &app = CmnGetAppDescriptor();
    const QString description = app.DocumentName();
    // Only a leading "A" or "a" picks "an". A description "pedigree file" gives "Open a pedigree
    // file", and "animal register" gives "Open an animal register".
    const QString article =
        description.left(1).toUpper() == QLatin1String("A") ? QStringLiteral("an") : QStringLiteral("a");
    const QString noun = app.m_DocumentNoun;
    const QString titleNoun = CmnTitleCase(noun);
    const bool hasExtension = !app.m_DocumentExtension.isEmpty();
    // New is offered when the descriptor always offers it, or when it offers it with an extension
    // and documents have one.
    if (app.m_NewAlwaysOffered || (app.m_NewWithExtension && hasExtension))
        CreateNewAction(tr("&New..."), tr("Create a new %1").arg(description));
    CreateOpenAction(tr("&Open..."), tr("Open %1 %2").arg(article, description), tr("Open %1").arg(titleNoun),
                     QString());
    // Save and Save As exist only when documents have a file extension.
    if (hasExtension)
        CreateSaveActions(tr("Save"), tr("Save %1").arg(noun), tr("Save As..."), tr("Save as a new %1").arg(noun),
                          tr("Save As %1").arg(titleNoun), QString());
    CreateCloseAction(tr("Close"), tr("Close %1").arg(noun));

    const QString preferences = CCmnAppDescriptor::PreferencesName();
    m_PreferencesAction = MakeCommand(preferences + QStringLiteral("..."),
                                      tr("View/modify %1").arg(preferences.toLower()),
                                      &CMainWindow::Action_App_Preferences_Triggered);
    m_PreferencesAction->setToolTip(m_PreferencesAction->statusTip());
    // Some desktops have no standard key for it; the command then has none.
    m_PreferencesAction->setShortcut(QKeySequence::Preferences);
    m_PreferencesButton->SetAction(m_PreferencesAction);
    SetControlWhatsThis(m_PreferencesButton, QStringLiteral("PreferencesButton"));
    // Without kept document settings neither this action nor its button is made, and CreateMenus
    // skips it.
    if (app.m_KeepsDocumentSettings) {
        m_DocumentSettingsAction =
            MakeCommand(app.DocumentSettingsTitle(true) + QStringLiteral("..."),
                        tr("View/modify %1").arg(app.DocumentSettingsTitle(false).toLower()),
                        &CMainWindow::Action_App_DocumentSettings_Triggered);
        m_DocumentSettingsAction->setToolTip(m_DocumentSettingsAction->statusTip());
        if (m_DocumentSettingsButton)
            m_DocumentSettingsButton->SetAction(m_DocumentSettingsAction, app.DocumentSettingsTitle(false));
        SetControlWhatsThis(m_DocumentSettingsButton, QStringLiteral("DocumentSettingsButton"));
    }

    // These commands and the widget's own commands and controls are registered with the long-work
    // hold, whose end the constructor wires to a refresh of the widget's controls.
    LongWork().HoldCommands({m_PreferencesAction, m_DocumentSettingsAction});
    LongWork().HoldCommands(m_DocumentWidget->DocumentCommands());
    LongWork().HoldControls(m_DocumentWidget->DocumentControls());

    // Each sample and import command also appears on the welcome list with its own wording.
    m_SampleAction = MakeCommand(tr("Open Sample Pedigree Data File..."), tr("Load sample pedigree data file"),
                                 &CMainWindow::Action_App_FileOpenSample_Triggered);
    m_WelcomeCommands << TWelcomeCommand(m_SampleAction, tr("Open a sample pedigree data file"));
    m_TextImportAction = MakeCommand(tr("Import Text/CSV Data..."), tr("Imports data from an external text/CSV file"),
                                     &CMainWindow::Action_App_FileOpenImport_Triggered);
    m_WelcomeCommands << TWelcomeCommand(m_TextImportAction, tr("Import from a text/CSV file"));
    m_HvImportAction = MakeCommand(tr("Import From Halvane..."), tr("Imports data from a Halvane data file"),
                                   &CMainWindow::Action_App_FileOpenLegacy_Triggered_HV);
    m_WelcomeCommands << TWelcomeCommand(m_HvImportAction, tr("Import from Halvane"));
    m_DmImportAction = MakeCommand(tr("Import From Dunmarra..."), tr("Imports data from a Dunmarra data file"),
                                   &CMainWindow::Action_App_FileOpenLegacy_Triggered_DM);
    m_WelcomeCommands << TWelcomeCommand(m_DmImportAction, tr("Import from Dunmarra"));

    // Export and the two print commands go into the base window's lists and only forward to the
    // document widget, which does nothing without a document.
    m_ExportAction = MakeCommand(tr("Export Data..."), tr("Exports data in various formats"),
                                 &CMainWindow::Action_App_FileSaveExport_Triggered);
    m_ExportActions << m_ExportAction;
    // The warning is shown before Save As; its answer is remembered under kSaveAsWarningId.
    SetSaveAsWarning(
        tr("<p><b>Important Note!</b></p><p>In normal usage you should <b>not</b> normally use the 'Save As' "
           "option.</p><p>If you just want to save any new pedigree data you have just added, use <b>Save</b> "
           "rather than <b>Save As</b>. That will save everything to the same pedigree data file you already have "
           "open. It is only by keeping all the pedigree data together in one file that you can then refer to the "
           "ancestors of one pedigree from another.</p><p>In normal usage the only reason to use 'Save As' is "
           "when you want to make a copy of your entire pedigree data file.</p>"),
        kSaveAsWarningId);
    m_PrintAction =
        MakeCommand(tr("Print Data..."), tr("Prints the data as a table"), &CMainWindow::Action_App_Print_Triggered);
    m_PrintPreviewAction = MakeCommand(tr("Print Preview Data..."), tr("Previews the data as a table before printing"),
                                       &CMainWindow::Action_App_PrintPreview_Triggered);
    m_PrintActions << m_PrintAction << m_PrintPreviewAction;
}

void CMainWindow::CreateMenus()
{
    QMenu *fileMenu = FileMenu();
    // The separator is added only when the base window already put entries into the file menu, so
    // the menu never starts with one.
    if (!fileMenu->isEmpty())
        fileMenu->addSeparator();
    fileMenu->addAction(m_PreferencesAction);
    if (m_DocumentSettingsAction)
        fileMenu->addAction(m_DocumentSettingsAction);
    AddFileMenuTail();
    // Called only for effect, so that the named Record and View menus exist before
    // RebuildNamedMenus and SetMenuTables in the constructor.
    MenuByName(QStringLiteral("Record"));
    MenuByName(QStringLiteral("View"));
    HelpCommands().AddMenu();
}

// An empty path means the chooser was cancelled. As an example the file takes no lock, gets the
// title "Example", stays out of the recent files, and starts from the sample sticky states.
void CMainWindow::Action_App_FileOpenSample_Triggered()
{
    // The open itself asks whether the current document may go.
    const QString path = CmnChooseInbuiltSample(this);
    if (!path.isEmpty())
        OpenDocument(path, OpenAsExample);
}

// Settles the open document before a file is chosen. Any verdict other than Close stops the
// import, and only KeptUnsaved is reported to the user.
void CMainWindow::ImportChosenFile(const QString &caption, const QString &filter,
                                   const std::function<QString(const QString &)> &mismatch)
{
    const ECloseVerdict verdict = CloseDocumentVerdict();
    // The save said why it failed; the import must not go on as if nothing
    // happened, nor drop the unsaved document.
    if (verdict == ECloseVerdict::KeptUnsaved)
        ShowFileMessage(tr("Nothing was imported: the %1 was not saved, so it stays open with its changes.")
                            .arg(CmnGetAppDescriptor().m_DocumentTypeName));
    if (verdict != ECloseVerdict::Close)
        return;
    const QString path = CmnGetOpenFileName(this, caption, CmnFileDialogStart(ECmnFileKind::Imports, CurrentPath()),
                                            filter);
    if (path.isEmpty())
        return;
    // The folder is remembered even when the file is refused just below.
    CmnRememberLastFolder(ECmnFileKind::Imports, path);
    // The chooser lets a user type any name; the file is read by its extension,
    // and an older program's import must not go on as another kind's.
    if (const QString refusal = mismatch ? mismatch(path) : QString(); !refusal.isEmpty()) {
        ShowFileMessage(refusal);
        return;
    }
    // OpenWithoutAsking, because closing the current document was already settled above and would
    // otherwise be asked again.
    OpenDocument(path, OpenWithoutAsking);
}

void CMainWindow::Action_App_FileOpenImport_Triggered()
{
    ImportChosenFile(tr("Import Text/CSV Data"), CmnTextFilesFilter(), nullptr);
}

void CMainWindow::Action_App_FileOpenLegacy_Triggered_HV()
{
    // The checker is told which older program's file to expect, so a file made by the other one is
    // refused with its message.
    ImportChosenFile(tr("Import From Halvane"), BioHvDataFilesFilter(),
                     [](const QString &path) { return BioLegacyDataFileMismatch(path, BioLegacyProgram::Halvane); });
}

void CMainWindow::Action_App_FileOpenLegacy_Triggered_DM()
{
    ImportChosenFile(tr("Import From Dunmarra"), BioDmDataFilesFilter(),
                     [](const QString &path) { return BioLegacyDataFileMismatch(path, BioLegacyProgram::Dunmarra); });
}

// A cancelled dialog changes nothing. Only here is ApplyAppSettings given true, so clashing field
// names are reported after the user edits preferences and never at start-up.
void CMainWindow::Action_App_Preferences_Triggered()
{
    CPreferencesDialog dialog(this);
    dialog.LoadCurrentPreferences();
    if (dialog.Exec() != QDialog::Accepted)
        return;
    dialog.StoreEditedPreferences();
    // The open document and its forms take the new values; field names that now
    // clash with the animal words are reported.
    m_DocumentWidget->ApplyAppSettings(true);
    m_DocumentWidget->update();
}

void CMainWindow::Action_App_DocumentSettings_Triggered()
{
    // Asks the open document's settings through the widget, so edits start from the current state
    // and not from the defaults.
    if (!m_Document) {
        // Without a document the command edits what the next new document starts from.
        EditDefaultDocumentSettings(m_DefaultDocumentSettings, this);
        return;
    }
    CDocumentSettings edited;
    m_DocumentWidget->GetSettings(edited);
    // A declined dialog or settings equal to the current ones stop here, so SetSettings and its
    // progress only run for a real change.
    if (!EditOpenDocumentSettings(edited, m_DefaultDocumentSettings, m_Document->GetRegister(), this)
        || edited == m_DocumentWidget->Settings())
        return;
    const CCmnWaitCursorScope wait;
    CCmnProgressDialog progress(this);
    progress.Setup(tr("Adjusting"));
    // The progress dialog serves as parent for the adjustment, which may drop values of removed
    // fields from every record.
    m_DocumentWidget->SetSettings(&progress, edited);
    m_DocumentWidget->update();
    progress.close();
}

void CMainWindow::Action_App_FileSaveExport_Triggered()
{
    m_DocumentWidget->ExportData();
}

void CMainWindow::Action_App_Print_Triggered()
{
    m_DocumentWidget->PrintData();
}

void CMainWindow::Action_App_PrintPreview_Triggered()
{
    m_DocumentWidget->PrintPreviewData();
}

// Inbuilt samples are read from the resource prefix; such paths get no sticky states of their own.
bool CMainWindow::IsSamplePath(const QString &path) const
{
    return path.startsWith(QLatin1String(":/inbuiltsample/"));
}

void CMainWindow::SaveSettings()
{
    ExchangeSettings(true);
}

// save true writes the settings and false reads them. Only apps that keep document settings store
// defaults. After a read the built-in fields are refreshed.
void CMainWindow::ExchangeSettings(bool save)
{
    const CCmnSettingsExchange exchange(save);
    if (CmnGetAppDescriptor().m_KeepsDocumentSettings) {
        ExchangeDefaultDocumentSettings(m_DefaultDocumentSettings,
                                        exchange.Child(QStringLiteral("defaultdocumentsettings")),
                                        CDocumentSettings());
        if (!save)
            m_DefaultDocumentSettings.RefreshBuiltInFields();
    }
}

bool CMainWindow::HasDocument() const
{
    return !m_Document.isNull();
}

// File details are cleared only when the document pointer changes; installing the same document
// again keeps its path and lock. An open always builds a new document, so it clears them here and
// sets them again afterwards.
void CMainWindow::SetDocument(CCmnProgressDialog *progress, const QSharedPointer<CDocument> &document,
                              const CDocumentSettings &settings, const CDocumentStickyStates &states)
{
    // Another document has no file yet; an open names its own afterwards.
    if (document != m_Document)
        SetDocumentFile(QString(), CCmnFileIdentity(), nullptr, false);
    m_Document = document;
    m_DocumentWidget->InstallDocument(progress, m_Document, settings, states);
}

bool CMainWindow::SetUpNewDocumentFields(CDocumentSettings &settings)
{
    return ChooseNewDocumentFields(settings);
}

// Returns false only when the current document may not close. A declined field choice still leaves
// the new document open with the default settings.
bool CMainWindow::NewDocument()
{
    if (!MayCloseDocument())
        return false;
    const CCmnAppDescriptor &app = CmnGetAppDescriptor();
    QSharedPointer<CDocument> document(new CDocument(false));
    CCmnProgressDialog progress(this);
    progress.Setup(tr("Initializing"));
    // The new document is installed with the defaults before the field dialog, so the dialog
    // starts from the widget's settings.
    document->ClearRegister();
    SetTitle(QString(), tr("New %1").arg(CmnTitleCase(app.m_DocumentNoun)));
    SetDocument(&progress, document, m_DefaultDocumentSettings, CDocumentStickyStates());
    if (m_HasMessagesPanel)
        MessagesPanel()->Clear();
    UpdateActions();
    progress.close();
    bool fieldsChosen = false;
    if (app.m_KeepsDocumentSettings) {
        CDocumentSettings settings;
        m_DocumentWidget->GetSettings(settings);
        fieldsChosen = SetUpNewDocumentFields(settings);
        if (fieldsChosen) {
            m_DocumentWidget->SetSettings(nullptr, settings);
            UpdateActions();
            m_DocumentWidget->update();
        }
    }
    // InitialiseNew learns whether fields were chosen; a true result refreshes the commands and
    // the view.
    if (document->InitialiseNew(fieldsChosen)) {
        UpdateActions();
        m_DocumentWidget->update();
    }
    return true;
}

void CMainWindow::CloseDocument()
{
    if (!MayCloseDocument())
        return;
    SetDocument(nullptr, nullptr, m_DefaultDocumentSettings, CDocumentStickyStates());
    SetTitle(QString(), QString());
    UpdateActions();
}

// A true result means go on. Nothing changed gives true with save false; Yes gives true with save
// true; No gives true with save false; any other answer gives false.
bool CMainWindow::QuerySaveChanges(bool *save)
{
    *save = false;
    const CCmnAppDescriptor &app = CmnGetAppDescriptor();
    const bool documentChanged = m_Document && m_Document->IsModified();
    // Settings changes count only in apps that keep document settings, and the wording names the
    // document when both changed.
    const bool settingsChanged = app.m_KeepsDocumentSettings && m_DocumentWidget->IsSettingsModified();
    if (!documentChanged && !settingsChanged)
        return true;
    QString text = documentChanged ? tr("<p>The %1 has changed.</p>").arg(app.m_DocumentTypeName)
                                   : tr("<p>The %1 settings have changed.</p>").arg(app.m_DocumentNoun);
    text += tr("<p>Do you want to save the %1?</p>").arg(app.m_DocumentNoun);
    const qint32 answer = AskYesNoCancel(QMessageBox::Question, 0, this, app.m_ProductDisplayName, text);
    if (answer == QMessageBox::Yes) {
        *save = true;
        return true;
    }
    return answer == QMessageBox::No;
}

// Only the base name is used, up to its first dot, so "/data/herd.2020.ped" gives "herd". Unnamed
// and sample paths give an empty prefix, and such documents store no states.
QString CMainWindow::StickyStatesPrefix(const QString &path) const
{
    if (path.isEmpty() || IsSamplePath(path))
        return QString();
    return QFileInfo(path).baseName();
}

// Nothing happens without a document or widget, or for a path with no prefix. The widget's states
// are copied and passed to Exchange with false under the file's prefix, while an open uses true on
// fresh states.
void CMainWindow::ForgetDocumentChanges(const QString &path)
{
    if (!m_Document || !m_DocumentWidget)
        return;
    const QString prefix = StickyStatesPrefix(path);
    if (!prefix.isEmpty()) {
        CDocumentStickyStates states = m_DocumentWidget->StickyStates();
        states.Exchange(false, prefix);
    }
}

// warning picks the warning icon, otherwise information. The product name is the title.
void CMainWindow::ShowFileMessage(const QString &text, bool warning)
{
    // Readers' messages break their lines; paths and names are shown as they are.
    ShowRememberedMessage(warning ? QMessageBox::Warning : QMessageBox::Information, this,
                          CmnGetAppDescriptor().m_ProductName,
                          QStringLiteral("<p>") + CmnHtmlEscapeChars(text, true) + QStringLiteral("</p>"));
}

// The mapped path is used for file-system work, while the path as given names the document, the
// title and the recent-files entry.
bool CMainWindow::OpenDocument(const QString &path, qint32 flags)
{
    CCmnWaitCursorScope waitCursor;
    if (!(flags & OpenWithoutAsking) && !MayCloseDocument())
        return false;
    const CCmnMappedPath mapped(path);
    // Only a real document file gets the lock, the clean-up of abandoned temporaries, and a
    // recorded identity; an example is never locked, whatever its extension.
    const bool isDocumentFile = !(flags & OpenAsExample) && IsDocumentExtension(CmnFileExtension(path));
    std::unique_ptr<CCmnDocumentLock> lock;
    bool readOnly = false;
    // False here means the user chose not to open a locked file, before anything was read.
    if (isDocumentFile && !MayOpenDocumentFile(mapped.m_MappedPath, &lock, &readOnly))
        return false;
    if (isDocumentFile)
        CCmnDocumentFileWriter::RemoveAbandonedTemporaryFiles(mapped);
    // Settings start from the defaults, and the reader or importer overwrites what the file holds.
    CDocumentSettings settings = m_DefaultDocumentSettings;
    QString warning;
    QStringList messages;
    QSharedPointer<CDocument> document(new CDocument((flags & OpenAsExample) != 0));
    CCmnProgressDialog progress(this);
    progress.Setup(tr("Loading"));

    QFile file(mapped.m_MappedPath);
    CCmnOutcome outcome;
    bool imported = false;
    CCmnFileIdentity identity;
    // When the file cannot be opened, the message adds a note about an interrupted save when the
    // writer finds one.
    if (!file.open(QIODevice::ReadOnly)) {
        QString error = mapped.MessageText(tr("Unable to open file"));
        if (const QString note = CCmnDocumentFileWriter::InterruptedSaveNote(mapped); !note.isEmpty())
            error += QStringLiteral("\n\n") + note;
        outcome = CCmnOutcome::FromError(error);
    } else if (IsDocumentExtension(CmnFileExtension(path))) {
        document->SetFileName(path);
        // Of the very bytes read, whatever the name leads to while they are.
        identity = CCmnFileIdentity::OfOpenFile(file);
        outcome = CCmnOutcome::FromError(CDocumentFile::Read(file, *document, settings, &progress, warning, messages));
    } else {
        // Any other extension goes through the importer, which may show a wizard and may lose
        // messages to the panel.
        outcome = CDocumentImport(&progress, this).Import(*document, path, &file, settings, messages);
        imported = true;
    }
    file.close();
    // An outcome that is neither done nor failed, such as an ended import, returns without a
    // message.
    if (!outcome.IsDone()) {
        // The document that stays keeps its file's lock, which a reopening took up.
        if (lock && !m_DocumentLock && m_Document && !m_DocumentFilePath.isEmpty()
            && lock->IsFor(CCmnMappedPath(m_DocumentFilePath).m_MappedPath))
            m_DocumentLock = std::move(lock);
        progress.close();
        // The reader's and importer's messages say what is wrong; the file they
        // are about is named after them.
        if (outcome.IsFailed()) {
            QString error = outcome.Message();
            // The file is named after the message unless its native path already appears in it.
            if (!error.contains(QDir::toNativeSeparators(mapped.m_MappedPath)))
                error += QStringLiteral("\n\n") + mapped.MessageText(tr("File"));
            ShowFileMessage(error);
        }
        return false;
    }
    // The reading's end (the import's wizard let go of) and the installation
    // are each as long as the events may wait: they wait for one at a time.
    progress.LetEventsThrough();

    // Samples take the sample defaults, named files take the states stored under their base name,
    // and anything else starts empty.
    CDocumentStickyStates states;
    if (IsSamplePath(path))
        states.SetSampleDefaults();
    else if (const QString prefix = StickyStatesPrefix(mapped.m_MappedPath); !prefix.isEmpty())
        states.Exchange(true, prefix);
    if (flags & OpenAsExample) {
        SetTitle(QString(), tr("Example"));
    } else {
        SetTitle(path, readOnly ? tr("%1 (read-only)").arg(QFileInfo(path).fileName()) : QString());
        RecentFiles().Add(path);
    }
    // The messages heading reads "Import" or "Opening" with the mapped path and the time.
    InstallOpenedDocument(&progress, document, settings, states, messages, warning,
                          CmnMessagesHeadingNow(imported ? tr("Import") : tr("Opening"), mapped.m_MappedPath));
    // Installation cleared the file details for the new document; they are set here for document
    // files only, so imports and examples keep none.
    if (isDocumentFile)
        SetDocumentFile(path, identity, std::move(lock), readOnly);
    // Closing asks to save what came from elsewhere.
    if (imported)
        document->SetModified(true);
    return true;
}

// True means go on with the open, and lock receives the lock to keep, which may be null. A lock
// the window already holds for this path is reused rather than taken twice.
bool CMainWindow::MayOpenDocumentFile(const QString &path, std::unique_ptr<CCmnDocumentLock> *lock, bool *readOnly)
{
    *readOnly = false;
    // The file open here already stays held through its reopening.
    if (m_DocumentLock && m_DocumentLock->IsFor(path)) {
        *lock = std::move(m_DocumentLock);
        return true;
    }
    *lock = std::make_unique<CCmnDocumentLock>(path);
    const CCmnDocumentLock::EState state = (*lock)->TryHold();
    if (state == CCmnDocumentLock::Held)
        return true;
    // A folder that takes no lock file (read-only) opens as it always did.
    if (state == CCmnDocumentLock::NotHeld) {
        lock->reset();
        return true;
    }
    // Any other state asks the user. Open anyway tries to take the lock over and opens even when
    // it fails, without a lock. Read-only opens without a lock and sets readOnly.
    switch (CDocumentLockQuestion(path, **lock, state).Ask(this)) {
    case CDocumentLockQuestion::OpenAnyway:
        if ((*lock)->TakeOver() != CCmnDocumentLock::Held)
            lock->reset();
        return true;
    case CDocumentLockQuestion::OpenReadOnly:
        lock->reset();
        *readOnly = true;
        return true;
    case CDocumentLockQuestion::DoNotOpen:
        break;
    }
    // Reached only for Do not open, after dropping the new lock.
    lock->reset();
    return false;
}

// Takes ownership of the lock; the one held before is destroyed on replacement, so a new
// document's lock replaces the old document's.
void CMainWindow::SetDocumentFile(const QString &path, const CCmnFileIdentity &identity,
                                  std::unique_ptr<CCmnDocumentLock> lock, bool readOnly)
{
    m_DocumentFilePath = path;
    m_DocumentFileIdentity = identity;
    m_DocumentLock = std::move(lock);
    m_ReadOnly = readOnly;
}

// The messages panel is emptied and refilled with this open's messages. progress is dereferenced
// only when there is a warning, and is closed first so the warning is not hidden behind it.
void CMainWindow::InstallOpenedDocument(CCmnProgressDialog *progress, const QSharedPointer<CDocument> &document,
                                        const CDocumentSettings &settings, const CDocumentStickyStates &states,
                                        const QStringList &messages, const QString &warning,
                                        const QString &messagesHeading)
{
    SetDocument(progress, document, settings, states);
    if (m_HasMessagesPanel) {
        MessagesPanel()->Clear();
        MessagesPanel()->Add(messages, !messages.isEmpty(), messagesHeading);
    }
    UpdateActions();
    if (!warning.isEmpty()) {
        progress->close();
        ShowFileMessage(warning);
    }
}

// For a read-only file, a plain Save turns into Save As, and choosing the same file inside Save As
// is refused.
bool CMainWindow::SaveDocument(const QString &path, qint32 flags)
{
    // Never over the file another instance has open: the user names another.
    if (m_ReadOnly && path == m_DocumentFilePath) {
        if (!m_InSaveAs)
            return SaveDocumentAs();
        ShowFileMessage(tr("'%1' was opened read-only, as it may be open in another %2, so it cannot be replaced "
                           "from this window. Choose another name.")
                            .arg(QDir::toNativeSeparators(path), CmnGetAppDescriptor().m_ProductDisplayName));
        return false;
    }
    if (CCmnMainWindowEx::SaveDocument(path, flags))
        return true;
    // WriteDocument sets the flag when the user picks Save As over a changed file. std::exchange
    // clears it on every failed save, so it never carries over to a later one.
    return std::exchange(m_SaveAsAfterChange, false) && SaveDocumentAs();
}

bool CMainWindow::SaveDocumentAs()
{
    // Restored when the call returns, so a Save As nested in a Save leaves the flag as it found
    // it.
    const QScopedValueRollback inSaveAs(m_InSaveAs, true);
    return CCmnMainWindowEx::SaveDocumentAs();
}

bool CMainWindow::MayCloseDocument()
{
    // The save reads the document on another thread until it ends.
    return !m_Saving && CCmnMainWindowEx::MayCloseDocument();
}

// m_Saving stays true for the whole write, which blocks closing and a second WriteDocument.
// m_Document must be non-null, which WriteDocument checks.
CCmnOutcome CMainWindow::SaveDocumentFile(CCmnDocumentFileWriter &writer, const TCmnByteArrayHash &settingsTable)
{
    const QScopedValueRollback saving(m_Saving, true);
    const CCmnWaitCursorScope waitCursor;
    CCmnProgressDialog progress(this);
    progress.Setup(tr("Saving"));
    const CDocument &document = *m_Document;
    return CmnRunWithProgressDialog(&progress, [&](CCmnProgress &reported) {
        return CDocumentFile::Save(writer, document, settingsTable, reported);
    });
}

// WriteDocument reads Yes as saving anyway and No as Save As. Without the folder, only a Save As
// button, answering No, and Cancel are offered.
qint32 CMainWindow::AskSaveOverChangedFile(const CCmnMappedPath &path, const QString &changed)
{
    const QString noun = CmnGetAppDescriptor().m_DocumentNoun;
    QString text = QStringLiteral("<p>") + CmnHtmlEscapeChars(changed, true) + QStringLiteral("</p>");
    // Saving anyway would only fail where the folder went with the file.
    const QDir folder = QFileInfo(path.m_MappedPath).absoluteDir();
    if (!folder.exists()) {
        text += tr("<p>Its folder '%1' no longer exists either. Save As... to keep this window's %2 under another "
                   "name.</p>")
                    .arg(CmnHtmlEscapeChars(QDir::toNativeSeparators(folder.path()), true), noun);
        const CCmnMessageBoxButton saveAs(tr("Save As..."), QMessageBox::No, QMessageBox::AcceptRole);
        const CCmnMessageBoxButton cancel(tr("Cancel"), QMessageBox::Cancel, QMessageBox::RejectRole, true);
        return AskWithButtons(QMessageBox::Warning, this, QString(), text, nullptr, &saveAs, &cancel);
    }
    text += tr("<p>Save anyway to replace it with this window's %1 and lose the other program's changes, or Save "
               "As... to keep both.</p>")
                .arg(noun);
    return AskTwoChoicesOrCancel(QMessageBox::Warning, 2, this, QString(), text, nullptr, tr("Save anyway"),
                                 tr("Save As..."));
}

// No document returns true, as there is nothing to write; a save already running returns false.
bool CMainWindow::WriteDocument(const QString &path)
{
    if (!m_Document || m_Saving)
        return !m_Document;
    CDocumentSettings settings;
    m_DocumentWidget->GetSettings(settings);
    // The settings are taken before the marks are cleared, so the file holds exactly what the
    // marks now call saved.
    const TCmnByteArrayHash settingsTable = settings.ToHash();
    // The file gets the document and its settings as they are now, so they count
    // as saved from here: a change made while the file is written marks them
    // changed again and is never taken for saved. A save that does not happen
    // gives the marks back.
    const QSharedPointer<CDocument> document = m_Document;
    const bool documentChanged = document->IsModified();
    const bool settingsChanged = m_DocumentWidget->IsSettingsModified();
    document->SetModified(false);
    m_DocumentWidget->SetSettingsModified(false);
    auto keepChanges = qScopeGuard([&] {
        if (documentChanged)
            document->SetModified(true);
        if (settingsChanged)
            m_DocumentWidget->SetSettingsModified(true);
    });
    const CCmnMappedPath mapped(path);
    // Save As names a file the user chose and agreed to replace; Save replaces
    // only the file as this window knows it.
    const bool checked = !m_InSaveAs && path == m_DocumentFilePath && m_DocumentFileIdentity.IsValid();
    CCmnFileIdentity expected = m_DocumentFileIdentity;
    CCmnDocumentFileWriter writer{mapped};
    writer.SetFileSteps(m_DocumentFileSteps);
    CCmnOutcome outcome;
    // Each pass writes once. If the file changed on disk, Yes accepts the found identity and
    // writes again over it; No sets the Save As flag; Cancel only stops. Both stops return false,
    // and the guard gives the marks back.
    for (;;) {
        if (checked)
            writer.SetExpectedIdentity(expected);
        outcome = SaveDocumentFile(writer, settingsTable);
        if (!writer.ChangedOnDisk())
            break;
        const qint32 answer = AskSaveOverChangedFile(mapped, outcome.Message());
        if (answer == QMessageBox::Yes) {
            expected = writer.FoundIdentity();
            continue;
        }
        m_SaveAsAfterChange = answer == QMessageBox::No;
        return false;
    }
    if (outcome.IsFailed())
        ShowFileMessage(outcome.Message());
    if (!outcome.IsDone())
        return false;
    // The window's own lock is kept when it is for the written file; otherwise a new lock is tried
    // for the new path, and a lock not held is dropped.
    std::unique_ptr<CCmnDocumentLock> lock;
    if (m_DocumentLock && m_DocumentLock->IsFor(mapped.m_MappedPath)) {
        lock = std::move(m_DocumentLock);
    } else {
        lock = std::make_unique<CCmnDocumentLock>(mapped.m_MappedPath);
        if (lock->TryHold() != CCmnDocumentLock::Held)
            lock.reset();
    }
    m_Document->SetFileName(path);
    // The written identity becomes the one the next Save expects, and the file is no longer
    // read-only, as this window just wrote it.
    SetDocumentFile(path, writer.WrittenIdentity(), std::move(lock), false);
    SetTitle(path, QString());
    RecentFiles().Add(path);
    // Dismissed only after success, so the cleared marks stand.
    keepChanges.dismiss();
    return true;
}
