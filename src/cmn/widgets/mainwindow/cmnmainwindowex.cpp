/*
 * Implements the framework's main window: it builds the standard document actions and a File menu
 * from them, and routes New, Open, Save, Save As and Close through virtual document operations
 * that the base leaves empty. Save chooses between writing and Save As by extension, and closing
 * asks CloseDocumentVerdict, which may save first. Long work is held by a CCmnLongWorkHold the
 * window owns; a close arriving meanwhile is refused in closeEvent and replayed, queued, from
 * LongWorkEnded. Geometry and dock state go to QSettings on an accepted close and come back in
 * RestoreWindowState.
 */
#include "cmnmainwindowex.h"

#include "cmnacceleratorassigner.h"
#include "cmnappdescriptor.h"
#include "cmndockwidget.h"
#include "cmnfilechooser.h"
#include "cmnfilenames.h"
#include "cmnfileprompts.h"
#include "cmnframework.h"
#include "cmnlastfolders.h"
#include "cmnmessagespanel.h"
#include "cmnmessageboxes.h"
#include "cmnscreen.h"
#include "cmntabordialogorpanelorpagemixin.h"
#include "cmntext.h"
#include "cmnupdateinfo.h"
#include "cmnupdateinforequest.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

const QString kGeometryKey = QStringLiteral("mainwindow/geometry");
const QString kWindowStateKey = QStringLiteral("mainwindow/windowstate");
// Passed to both saveState and restoreState; QMainWindow ignores a stored state saved with a
// different version, so changing this number drops stored layouts.
constexpr int kWindowStateVersion = 0;

QString ProductName()
{
    return CmnGetAppDescriptor().m_ProductDisplayName;
}

// An action the window did not build (a help page that is not there, a command
// the application has not) leaves no entry.
void AddIfBuilt(QMenu *menu, QAction *action)
{
    if (action)
        menu->addAction(action);
}

} // namespace

// The hold asks for OwnDocumentCommands through the lambda only when outer long work begins, so
// actions the Create builders make after construction are held too.
CCmnMainWindowEx::CCmnMainWindowEx(qint32 mruSize)
    : QMainWindow(nullptr)
    , m_MruSize(mruSize)
    , m_LongWork(std::make_unique<CCmnLongWorkHold>(this, [this] { return OwnDocumentCommands(); }))
{
    connect(m_LongWork.get(), &CCmnLongWorkHold::SignalEnded, this, &CCmnMainWindowEx::LongWorkEnded);
    const QString product = ProductName();
    m_ExitAction = MakeAction(tr("Exit"), tr("Exit %1").arg(product), nullptr);
    m_ExitAction->setShortcut(QKeySequence::Quit);
    // Heard from any of the program's windows: while long work runs, its
    // progress has the keyboard, and the close then waits for the work.
    m_ExitAction->setShortcutContext(Qt::ApplicationShortcut);
    // Exit closes through closeEvent, so running long work defers it and unsaved changes are asked
    // about as for any other close.
    connect(m_ExitAction, &QAction::triggered, this, &QWidget::close);
    m_HelpCommands = new CCmnHelpCommands(this);
    m_RecentFiles = new CCmnRecentFiles(this);
    connect(m_RecentFiles, &CCmnRecentFiles::SignalOpenRequested, this,
            [this](const QString &path) { OpenDocument(path, 0); });
    // The stored window state and the settings may carry them.
    CmnRegisterValueTypes();
    m_UpdateInfo = new CCmnUpdateInfoRequest(this);
}

CCmnMainWindowEx::~CCmnMainWindowEx()
{
    // The user's input is the window's again before its widgets go, and a reply
    // still on its way must not reach a window that is half gone.
    m_LongWork.reset();
    delete m_UpdateInfo;
}

// The action is parented to the window; a null slot leaves its trigger unconnected, as for Exit,
// which is wired to close separately.
QAction *CCmnMainWindowEx::MakeAction(const QString &text, const QString &statusTip,
                                      void (CCmnMainWindowEx::*slot)())
{
    auto *action = new QAction(text, this);
    action->setStatusTip(statusTip);
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    return action;
}

bool CCmnMainWindowEx::IsSamplePath(const QString &) const
{
    return false;
}

void CCmnMainWindowEx::SaveSettings()
{
}

bool CCmnMainWindowEx::NewDocument()
{
    return false;
}

bool CCmnMainWindowEx::OpenDocument(const QString &, qint32)
{
    return false;
}

void CCmnMainWindowEx::CloseDocument()
{
}

bool CCmnMainWindowEx::HasDocument() const
{
    return false;
}

bool CCmnMainWindowEx::IsDocumentExtension(const QString &extension)
{
    const QString &documentExtension = CmnGetAppDescriptor().m_DocumentExtension;
    // Compared without case and false when either side is empty: with no document extension
    // configured no path counts as a document, so Save always leads to Save As. Extension ABC
    // against document extension abc gives true.
    return !extension.isEmpty() && !documentExtension.isEmpty()
        && extension.compare(documentExtension, Qt::CaseInsensitive) == 0;
}

bool CCmnMainWindowEx::SaveDocument(const QString &path, qint32 flags)
{
    const QString extension = CmnFileExtension(path).toLower();
    // Only a matching extension is written to; success marks the document unchanged and refreshes
    // the commands.
    if (IsDocumentExtension(extension)) {
        if (!WriteDocument(path))
            return false;
        ForgetDocumentChanges(path);
        UpdateActions();
        return true;
    }
    // A path with no extension goes to Save As silently; one with a wrong extension, say
    // report.txt, gets the remembered notice first unless the flag asks for silence.
    if (!(flags & SaveWithoutExtensionMessage) && !extension.isEmpty())
        ShowRememberedMessage(QMessageBox::Information, this, ProductName(),
                              tr("<p>You must use the file extension '%1' when saving.</p>")
                                  .arg(CmnGetAppDescriptor().m_DocumentExtension));
    // Save As decides this call's result, so a cancelled dialog counts as a failed save for
    // CloseDocumentVerdict.
    return SaveDocumentAs();
}

bool CCmnMainWindowEx::WriteDocument(const QString &)
{
    return false;
}

void CCmnMainWindowEx::ForgetDocumentChanges(const QString &)
{
}

// The base never asks and lets the document go unsaved.
bool CCmnMainWindowEx::QuerySaveChanges(bool *save)
{
    *save = false;
    return true;
}

void CCmnMainWindowEx::TitleChanged()
{
}

void CCmnMainWindowEx::OpenDocumentWithDialog()
{
    if (m_OpenAction)
        Action_App_FileOpen_Triggered();
}

bool CCmnMainWindowEx::SaveDocumentAs()
{
    // Nothing to save counts as success.
    if (!HasDocument())
        return true;
    // The chooser adds the extension itself, so that it asks before replacing a
    // file of that name.
    // A saved or imported document proposes its own name as a document file.
    const QString &extension = CmnGetAppDescriptor().m_DocumentExtension;
    // No proposal without a current path or a document extension; otherwise the current file's
    // name through CmnFileNameWithoutExtension, a dot and the document extension.
    const QString proposed = m_CurrentPath.isEmpty() || extension.isEmpty()
        ? QString()
        : CmnFileNameWithoutExtension(QFileInfo(m_CurrentPath).fileName()) + QLatin1Char('.') + extension;
    const QString path =
        CmnGetSaveFileNameWithSuffix(this, m_SaveAsCaption,
                                     CmnFileDialogStart(ECmnFileKind::Documents, m_CurrentPath, proposed),
                                     m_SaveAsFilter, extension);
    if (path.isEmpty())
        return false;
    // Remembered before the extension check, so even a rejected name moves where the next document
    // dialog starts.
    CmnRememberLastFolder(ECmnFileKind::Documents, path);
    if (!CmnCheckFileExtension(CmnFileExtension(path), m_SaveAsFilter, this))
        return false;
    // SaveDocument writes when the extension matches; otherwise it leads to another Save As, so
    // the user is asked again instead of a file being written under a wrong type.
    return SaveDocument(path, 0);
}

bool CCmnMainWindowEx::MayCloseDocument()
{
    return CloseDocumentVerdict() == ECloseVerdict::Close;
}

CCmnMainWindowEx::ECloseVerdict CCmnMainWindowEx::CloseDocumentVerdict()
{
    if (!HasDocument())
        return ECloseVerdict::Close;
    bool save = false;
    // False means the user cancelled: nothing is saved or forgotten.
    if (!QuerySaveChanges(&save))
        return ECloseVerdict::KeptByUser;
    // The save goes to the current path without the notice: a new or imported document lacks a
    // document-type path and so goes through Save As, where cancelling or failing gives
    // KeptUnsaved.
    if (save)
        return SaveDocument(m_CurrentPath, SaveWithoutExtensionMessage) ? ECloseVerdict::Close
                                                                         : ECloseVerdict::KeptUnsaved;
    ForgetDocumentChanges(m_CurrentPath);
    return ECloseVerdict::Close;
}

void CCmnMainWindowEx::UpdateActions()
{
    // While long work holds these in its disabled group, the states set here show only when it
    // ends.
    const bool hasDocument = HasDocument();
    if (m_CloseAction)
        m_CloseAction->setEnabled(hasDocument);
    if (m_SaveAction)
        m_SaveAction->setEnabled(hasDocument);
    if (m_SaveAsAction)
        m_SaveAsAction->setEnabled(hasDocument);
    // These list entries are enabled without a null check, so each must be a live action.
    for (QAction *action : std::as_const(m_ExportActions))
        action->setEnabled(hasDocument);
    for (QAction *action : std::as_const(m_PrintActions))
        action->setEnabled(hasDocument);
}

void CCmnMainWindowEx::RequestButtonAccelerators()
{
    // exchange marks a pass as due and returns whether one already was, so many requests in one
    // turn of the event loop, such as three buttons showing at once, queue a single pass.
    if (std::exchange(m_ButtonAcceleratorsDue, true))
        return;
    QMetaObject::invokeMethod(this, &CCmnMainWindowEx::AssignButtonAccelerators, Qt::QueuedConnection);
}

void CCmnMainWindowEx::AssignButtonAccelerators()
{
    // Cleared first, so a request made during this pass queues another.
    m_ButtonAcceleratorsDue = false;
    // The titles keep the letters they have; the buttons take what is left.
    QStringList texts;
    for (const QAction *title : menuBar()->actions()) {
        if (title->isVisible() && !title->isSeparator() && !title->text().isEmpty())
            texts << title->text();
    }
    // The offset of the first button's text in the assigned list.
    const qsizetype titles = texts.size();
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        // A dialog's buttons are the dialog's group.
        if (button->window() != this || qobject_cast<QToolButton *>(button) || button->text().isEmpty()
            || !button->isVisibleTo(this))
            continue;
        buttons << button;
    }
    // Where the letters run out, the commands' buttons take theirs before the
    // side panel's ticks take what is left.
    const auto ticks = std::stable_partition(buttons.begin(), buttons.end(), [](const QAbstractButton *button) {
        return qobject_cast<const QPushButton *>(button) != nullptr;
    });
    QStringList assigned = texts;
    // Two passes: the push buttons' plain texts are appended and assigned, then the other buttons'
    // texts are appended and everything assigned again, so push buttons claim letters first.
    // stable_partition reordered buttons itself, so the loop below reads button i at titles + i.
    for (const auto &[from, to] : {std::pair{buttons.begin(), ticks}, std::pair{ticks, buttons.end()}}) {
        for (auto it = from; it != to; ++it)
            assigned << CmnMnemonicSafe(CmnWithoutMnemonics((*it)->text()));
        assigned = AssignTextAccelerators(assigned);
    }
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i)->text() != assigned.at(titles + i))
            buttons.at(i)->setText(assigned.at(titles + i));
    }
}

void CCmnMainWindowEx::LongWorkEnded()
{
    // Those that follow the document take its state as it now is.
    UpdateActions();
    // Queued: the work's caller finishes first, as if the close came after it.
    if (std::exchange(m_CloseAfterWork, false))
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
}

// Exit is not among them: it closes the window, which waits for the work.
QList<QAction *> CCmnMainWindowEx::OwnDocumentCommands() const
{
    // Commands never built are null here; HoldCommands drops null entries.
    QList<QAction *> commands{m_NewAction, m_OpenAction, m_SaveAction, m_SaveAsAction, m_CloseAction};
    commands << m_RecentFiles->Actions() << m_ExportActions << m_PrintActions;
    for (const TWelcomeCommand &command : m_WelcomeCommands)
        commands << command.first;
    return commands;
}

bool CCmnMainWindowEx::HasNewCommand() const
{
    return m_NewAction != nullptr;
}

QString CCmnMainWindowEx::ParseUpdateInfo()
{
    const CCmnAppDescriptor &app = CmnGetAppDescriptor();
    // Built from the received text together with this build's version, product name and home page.
    return CmnUpdateNoticeHtml(m_UpdateInfo->Text(), app.m_FullVersion, app.m_ProductDisplayName,
                               app.m_HomePageWithScheme);
}

void CCmnMainWindowEx::CreateNewAction(const QString &text, const QString &statusTip)
{
    m_NewAction = MakeAction(text, statusTip, &CCmnMainWindowEx::Action_App_FileNew_Triggered);
    m_NewAction->setShortcut(QKeySequence::New);
}

void CCmnMainWindowEx::CreateOpenAction(const QString &text, const QString &statusTip, const QString &caption,
                                        const QString &filter)
{
    m_OpenAction = MakeAction(text, statusTip, &CCmnMainWindowEx::Action_App_FileOpen_Triggered);
    m_OpenAction->setShortcut(QKeySequence::Open);
    m_OpenCaption = caption;
    m_OpenFilter = filter.isEmpty() ? CmnGetAppDescriptor().DocumentFileFilter() : filter;
}

void CCmnMainWindowEx::CreateSaveActions(const QString &saveText, const QString &saveStatusTip,
                                         const QString &saveAsText, const QString &saveAsStatusTip,
                                         const QString &caption, const QString &filter)
{
    m_SaveAction = MakeAction(saveText, saveStatusTip, &CCmnMainWindowEx::Action_App_SaveFile_Triggered);
    m_SaveAction->setShortcut(QKeySequence::Save);
    m_SaveAsAction = MakeAction(saveAsText, saveAsStatusTip, &CCmnMainWindowEx::Action_App_SaveAsFile_Triggered);
    m_SaveAsAction->setShortcut(QKeySequence::SaveAs);
    m_SaveAsCaption = caption;
    m_SaveAsFilter = filter.isEmpty() ? CmnGetAppDescriptor().MainDocumentFileFilter() : filter;
}

void CCmnMainWindowEx::CreateCloseAction(const QString &text, const QString &statusTip)
{
    m_CloseAction = MakeAction(text, statusTip, &CCmnMainWindowEx::Action_App_CloseFile_Triggered);
    m_CloseAction->setShortcut(QKeySequence::Close);
}

QMenu *CCmnMainWindowEx::FileMenu()
{
    // Built once: actions made after the first call are not added.
    if (m_FileMenu)
        return m_FileMenu;
    m_FileMenu = menuBar()->addMenu(tr("&File"));
    QMenu *menu = m_FileMenu;
    // A separator goes only after something, so a File menu without New or Open does not start
    // with one.
    const auto addSeparator = [menu] {
        if (!menu->isEmpty())
            menu->addSeparator();
    };
    AddIfBuilt(menu, m_NewAction);
    AddIfBuilt(menu, m_OpenAction);
    for (const TWelcomeCommand &command : std::as_const(m_WelcomeCommands))
        AddIfBuilt(menu, command.first);
    // Save, Save As and exports share one section; print and Close each get their own.
    if (m_SaveAction || m_SaveAsAction || !m_ExportActions.isEmpty()) {
        addSeparator();
        AddIfBuilt(menu, m_SaveAction);
        AddIfBuilt(menu, m_SaveAsAction);
        menu->addActions(m_ExportActions);
    }
    if (!m_PrintActions.isEmpty()) {
        addSeparator();
        menu->addActions(m_PrintActions);
    }
    if (m_CloseAction) {
        addSeparator();
        menu->addAction(m_CloseAction);
    }
    return menu;
}

void CCmnMainWindowEx::AddFileMenuTail()
{
    // Calls FileMenu, so the menu is built now if it was not, and the tail follows whatever it
    // holds.
    QMenu *menu = FileMenu();
    if (m_OpenAction)
        m_RecentFiles->AddToMenu(menu);
    menu->addSeparator();
    menu->addAction(m_ExitAction);
}

QMenu *CCmnMainWindowEx::MenuByName(const QString &title)
{
    // value gives null for an unknown title, so the first call adds the menu and later calls
    // return it.
    if (QMenu *menu = m_Menus.value(title))
        return menu;
    QMenu *menu = menuBar()->addMenu(title);
    m_Menus.insert(title, menu);
    return menu;
}

void CCmnMainWindowEx::RebuildNamedMenus()
{
    // Only groups whose title already has a menu from MenuByName are refilled; the others wait.
    for (auto it = m_NamedActionGroups.cbegin(); it != m_NamedActionGroups.cend(); ++it) {
        QMenu *menu = m_Menus.value(it.key());
        if (!menu)
            continue;
        menu->clear();
        CmnAddMenuEntries(menu, it.value(), false);
    }
}

void CCmnMainWindowEx::CreateMessagesDock()
{
    // The panel reads the current path through the lambda each time, so it follows later SetTitle
    // calls.
    m_MessagesPanel = new CCmnMessagesPanel(this, [this] { return m_CurrentPath; });
    // operator[] makes the View group if there is none; its entries appear once RebuildNamedMenus
    // runs with a View menu in place.
    QList<CCmnMenuEntry> &view = m_NamedActionGroups[QStringLiteral("View")];
    for (QAction *action : {m_MessagesPanel->Dock()->toggleViewAction(), m_MessagesPanel->CopyAction(),
                            m_MessagesPanel->SaveAction()}) {
        CCmnMenuEntry entry;
        entry.m_Action = action;
        view << entry;
    }
}

void CCmnMainWindowEx::RestoreWindowState()
{
    const QSettings settings;
    // An empty state counts as nothing stored, even when a geometry is there.
    const QByteArray state = settings.value(kWindowStateKey).toByteArray();
    // Geometry that does not read (damaged, or from another toolkit) counts as none.
    if (state.isEmpty() || !restoreGeometry(settings.value(kGeometryKey).toByteArray())) {
        // The size the window takes when the user ends the maximised state (and on
        // a desktop that cannot maximise): an empty window would be tiny.
        const QSize available = CmnAvailableScreenSize();
        // Two thirds of the available size: 1920 by 1080 gives 1280 by 720. An empty size leaves
        // the window's size as it is.
        if (!available.isEmpty())
            resize(available * 2 / 3);
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    // The result is not checked: a state of another version leaves docks and toolbars as built,
    // while the geometry has already come back.
    restoreState(state, kWindowStateVersion);
}

void CCmnMainWindowEx::SetTitle(const QString &path, const QString &displayName)
{
    m_CurrentPath = path;
    // Lowercased and kept for Save and Save As, which test it against the document extension.
    m_CurrentExtension = CmnFileExtension(path).toLower();
    if (displayName.isEmpty()) {
        QString shownName = path;
        const QString &extension = CmnGetAppDescriptor().m_DocumentExtension;
        // An open document without a path shows as untitled plus the document extension; with no
        // extension configured the title is the product name alone.
        if (path.isEmpty() && HasDocument() && !extension.isEmpty())
            shownName = QStringLiteral("untitled.") + extension;
        if (shownName.isEmpty()) {
            setWindowFilePath(QString());
            setWindowTitle(ProductName());
        } else {
            // The toolkit then titles the window with the file's name and the
            // application's name, but only when the path changes: the same path
            // again would leave the emptied title blank.
            setWindowFilePath(QString());
            setWindowTitle(QString());
            setWindowFilePath(shownName);
        }
    } else {
        setWindowFilePath(QString());
        setWindowTitle(ProductName() + QStringLiteral(" - ") + displayName);
    }
    TitleChanged();
}

void CCmnMainWindowEx::SetSaveAsWarning(const QString &text, qint32 messageId)
{
    // An empty text turns the question off.
    m_SaveAsWarning = text;
    m_SaveAsWarningId = messageId;
}

void CCmnMainWindowEx::Action_App_FileNew_Triggered()
{
    NewDocument();
}

void CCmnMainWindowEx::Slot_FileName_Dropped(const QString &path)
{
    // An empty drop is ignored; otherwise the path opens with no flags, like a recent file.
    if (!path.isEmpty())
        OpenDocument(path, 0);
}

void CCmnMainWindowEx::Action_App_FileOpen_Triggered()
{
    const QString path =
        CmnGetOpenFileName(this, m_OpenCaption, CmnFileDialogStart(ECmnFileKind::Documents, m_CurrentPath),
                           m_OpenFilter);
    if (path.isEmpty())
        return;
    // Remembered before opening, so the next dialog starts in this folder even if the open fails.
    CmnRememberLastFolder(ECmnFileKind::Documents, path);
    OpenDocument(path, 0);
}

void CCmnMainWindowEx::Action_App_CloseFile_Triggered()
{
    CloseDocument();
}

void CCmnMainWindowEx::Action_App_SaveFile_Triggered()
{
    if (!HasDocument())
        return;
    // A new or imported document has no file of its own yet: the user names one,
    // and an imported file is never written over.
    if (IsDocumentExtension(m_CurrentExtension))
        SaveDocument(m_CurrentPath, 0);
    else
        SaveDocumentAs();
}

void CCmnMainWindowEx::Action_App_SaveAsFile_Triggered()
{
    // The warning is for a document that Save would write to its own file; a
    // read-only one has no other way to be saved.
    if (m_SaveAction && HasDocument() && IsDocumentExtension(m_CurrentExtension) && !IsDocumentReadOnly()
        && !m_SaveAsWarning.isEmpty()) {
        CCmnMessageBoxOptions options;
        options.m_MessageId = m_SaveAsWarningId;
        const QString text =
            m_SaveAsWarning + tr("<p>Only click OK if you sure you wish to proceed with 'Save As'.</p>");
        if (AskOkCancel(QMessageBox::Question, true, this, ProductName(), text, &options) != QMessageBox::Ok)
            return;
    }
    SaveDocumentAs();
}

QStringList CCmnMainWindowEx::Messages() const
{
    return m_MessagesPanel ? m_MessagesPanel->Lines() : QStringList();
}

void CCmnMainWindowEx::closeEvent(QCloseEvent *event)
{
    // The close is remembered and refused; LongWorkEnded later queues close() again, which comes
    // back here.
    if (m_LongWork->IsRunning()) {
        m_CloseAfterWork = true;
        event->ignore();
        return;
    }
    if (!MayCloseDocument()) {
        event->ignore();
        return;
    }
    // Geometry and state are stored only for a close that goes ahead.
    QSettings settings;
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kWindowStateKey, saveState(kWindowStateVersion));
    QMainWindow::closeEvent(event);
}

QString CmnOpenDocumentPath(const QWidget *widget)
{
    const CCmnMainWindowEx *mainWindow = CmnMainWindowOf(widget);
    return mainWindow ? mainWindow->CurrentPath() : QString();
}

CCmnMainWindowEx *CmnMainWindowOf(const QWidget *widget)
{
    // Starts at the widget itself and climbs parentWidget, so the window, its children and dialogs
    // parented to it all find it; a widget with no such ancestor gives null.
    for (const QWidget *owner = widget; owner; owner = owner->parentWidget()) {
        if (auto *mainWindow = qobject_cast<CCmnMainWindowEx *>(const_cast<QWidget *>(owner)))
            return mainWindow;
    }
    return nullptr;
}

bool CmnWindowRunsLongWork(const QWidget *widget)
{
    const CCmnMainWindowEx *mainWindow = CmnMainWindowOf(widget);
    return mainWindow && mainWindow->LongWork().IsRunning();
}
