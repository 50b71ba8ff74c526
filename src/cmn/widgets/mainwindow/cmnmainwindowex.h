#pragma once

#include "cmnhelpcommands.h"
#include "cmnlongworkhold.h"
#include "cmnmenuentry.h"
#include "cmnmessagespanel.h"
#include "cmnrecentfiles.h"
#include "cmnslotblocker.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class CCmnUpdateInfoRequest;
class QAction;
class QMenu;

// The main window of a document application, whatever its document: the standard
// File commands, the title, the stored window geometry and the rules of Save,
// Save As and closing. The Help commands, the messages panel, the recent files,
// the hold of long work and the update information's request are parts of
// their own that it owns. It knows nothing of the document itself: the application's
// window fills in the virtual document operations, builds the document commands
// it wants with the Create...Action builders, and then builds the menus.
class CCmnMainWindowEx : public QMainWindow, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    // A command a new user may want to start with, and the label that offers it.
    using TWelcomeCommand = QPair<QAction *, QString>;

    // The recent-files list never holds more than this.
    static constexpr qint32 kMaxRecentFiles = CCmnRecentFiles::kMaxFiles;

    // Flags of OpenDocument.
    enum EOpenFlag : qint32 {
        OpenAsExample = 0x1,
        // The caller has already asked whether the current document may go.
        OpenWithoutAsking = 0x2,
    };
    // Flags of SaveDocument.
    enum ESaveFlag : qint32 {
        // A path without the document extension goes to Save As without a word.
        SaveWithoutExtensionMessage = 0x1,
    };

    // Builds the standard actions; the menus wait for the application's actions.
    explicit CCmnMainWindowEx(qint32 mruSize = kMaxRecentFiles);
    ~CCmnMainWindowEx() override;

    // The document operations. The base has no document: it opens, makes and
    // writes nothing.
    virtual bool IsSamplePath(const QString &path) const;
    // Writes the window's own settings; the start-up flow calls it after an
    // orderly end of the run.
    virtual void SaveSettings();
    // Replaces the current document by a new, empty one, after asking whether the
    // current one may be closed; false when the user kept it.
    virtual bool NewDocument();
    // Opens the document at the path (EOpenFlag). On failure the window shows the
    // message itself and keeps the current document.
    virtual bool OpenDocument(const QString &path, qint32 flags);
    virtual void CloseDocument();
    virtual bool HasDocument() const;
    // A document open read-only is saved only under another name.
    virtual bool IsDocumentReadOnly() const { return false; }
    // Writes the document when the path has the document extension; otherwise,
    // after saying so (unless ESaveFlag says not to), Save As.
    virtual bool SaveDocument(const QString &path, qint32 flags);
    // Writes the document to the path; true on success.
    virtual bool WriteDocument(const QString &path);
    // The document at the path is as stored: what it remembers beside it is stored.
    virtual void ForgetDocumentChanges(const QString &path);
    // Whether to go on, and in *save whether the user wants the changes saved first.
    virtual bool QuerySaveChanges(bool *save);
    virtual void TitleChanged();
    // The Open command: the open-file dialog, then OpenDocument with the chosen
    // path; nothing when cancelled or when the window has no Open command.
    virtual void OpenDocumentWithDialog();
    // False when the user cancelled or the save failed.
    virtual bool SaveDocumentAs();
    // True when the current document may be replaced: unchanged, saved, or the
    // user let its changes go.
    virtual bool MayCloseDocument();
    // MayCloseDocument, telling a document kept because its save was asked for
    // and did not happen (failed or cancelled) from one the user chose to keep.
    enum class ECloseVerdict { Close, KeptByUser, KeptUnsaved };
    ECloseVerdict CloseDocumentVerdict();
    // Enables the document commands as far as a document is open; Save of a
    // document without a file of the document extension runs Save As.
    virtual void UpdateActions();

    // Whether the window offers a New command.
    virtual bool HasNewCommand() const;
    // The update notice as HTML from the update information received while the
    // window ran; empty when there is nothing to tell.
    virtual QString ParseUpdateInfo();

    // Builders of the document commands, with the application's texts. An empty
    // Open filter means every document type; an empty Save As filter the main one.
    void CreateNewAction(const QString &text, const QString &statusTip);
    void CreateOpenAction(const QString &text, const QString &statusTip, const QString &caption,
                          const QString &filter);
    void CreateSaveActions(const QString &saveText, const QString &saveStatusTip, const QString &saveAsText,
                           const QString &saveAsStatusTip, const QString &caption, const QString &filter);
    void CreateCloseAction(const QString &text, const QString &statusTip);

    // Built on the first call, from the actions that exist then.
    QMenu *FileMenu();
    // The recent files (with an Open command only) and Exit.
    void AddFileMenuTail();
    // A menu of the menu bar by title, added on first use.
    QMenu *MenuByName(const QString &title);
    QHash<QString, QMenu *> NamedMenus() const { return m_Menus; }
    // Entries that RebuildNamedMenus puts into the named menus, by menu title.
    QHash<QString, QList<CCmnMenuEntry>> NamedActionGroups() const { return m_NamedActionGroups; }
    // The Help commands and the Help menu, which AddMenu builds.
    CCmnHelpCommands &HelpCommands() const { return *m_HelpCommands; }
    // Refills every named menu that has a group of entries.
    void RebuildNamedMenus();

    // The messages panel, hidden until messages come, and its commands in the
    // View menu.
    void CreateMessagesDock();
    // Null until the panel is made.
    CCmnMessagesPanel *MessagesPanel() const { return m_MessagesPanel; }
    // The lines of the panel, in order; none without a panel.
    QStringList Messages() const;

    // The stored geometry and state; maximised when there is none that fits.
    void RestoreWindowState();
    // The title: the product name and the display name when one is given, else
    // the file's name (an open untitled document "untitled" and the extension).
    void SetTitle(const QString &path, const QString &displayName);
    // The recent files and their File menu entries (with an Open command only),
    // which open their file here.
    CCmnRecentFiles &RecentFiles() const { return *m_RecentFiles; }
    // A question shown before Save As while Save is offered; an empty text shows none.
    void SetSaveAsWarning(const QString &text, qint32 messageId);

    // What the window's long work (an import, an export, a save) holds while it
    // runs: the window's own document commands among them. When the last work
    // ends, the document commands take the document's state again; closing the
    // window (from the desktop or with Exit) meanwhile waits for the work to end
    // and then goes ahead as if asked then.
    CCmnLongWorkHold &LongWork() const { return *m_LongWork; }

    // The window's push buttons share the keyboard with the menu bar: Alt and a
    // letter opens a menu or presses a button, and a letter two of them share
    // only moves between them. The buttons shown take letters the menu bar's
    // titles leave, once the events of a change have settled; a button calls it
    // whenever it shows or hides.
    void RequestButtonAccelerators();

    // Filled while the window builds its actions.
    const QList<TWelcomeCommand> &WelcomeCommands() const { return m_WelcomeCommands; }

    QString CurrentPath() const { return m_CurrentPath; }

    // Null when not built.
    QAction *NewAction() const { return m_NewAction; }
    QAction *OpenAction() const { return m_OpenAction; }
    QAction *SaveAction() const { return m_SaveAction; }
    QAction *SaveAsAction() const { return m_SaveAsAction; }
    QAction *CloseAction() const { return m_CloseAction; }
    QAction *ExitAction() const { return m_ExitAction; }

public Q_SLOTS:
    void Action_App_FileNew_Triggered();
    void Slot_FileName_Dropped(const QString &path);
    void Action_App_FileOpen_Triggered();
    void Action_App_CloseFile_Triggered();
    void Action_App_SaveFile_Triggered();
    void Action_App_SaveAsFile_Triggered();

protected:
    void closeEvent(QCloseEvent *event) override;

    // Whether the extension is the document extension.
    static bool IsDocumentExtension(const QString &extension);
    QAction *MakeAction(const QString &text, const QString &statusTip, void (CCmnMainWindowEx::*slot)());

    qint32 m_MruSize;
    // Set by the application window before its menus are built.
    bool m_HasMessagesPanel = false;
    QList<TWelcomeCommand> m_WelcomeCommands;
    // Commands that need a document, in the File menu after Save As and before Close.
    QList<QAction *> m_ExportActions;
    QList<QAction *> m_PrintActions;

private:
    QMenu *m_FileMenu = nullptr;
    QHash<QString, QMenu *> m_Menus;
    QHash<QString, QList<CCmnMenuEntry>> m_NamedActionGroups;
    QAction *m_NewAction = nullptr;
    QAction *m_OpenAction = nullptr;
    QAction *m_CloseAction = nullptr;
    QAction *m_SaveAction = nullptr;
    QAction *m_SaveAsAction = nullptr;
    QAction *m_ExitAction = nullptr;
    CCmnHelpCommands *m_HelpCommands = nullptr;
    CCmnRecentFiles *m_RecentFiles = nullptr;
    QString m_OpenCaption;
    QString m_OpenFilter;
    QString m_SaveAsCaption;
    QString m_SaveAsFilter;
    QString m_CurrentPath;
    QString m_CurrentExtension;
    CCmnMessagesPanel *m_MessagesPanel = nullptr;
    QString m_SaveAsWarning;
    qint32 m_SaveAsWarningId = 0;

    CCmnUpdateInfoRequest *m_UpdateInfo = nullptr;

    void AssignButtonAccelerators();
    bool m_ButtonAcceleratorsDue = false;

    // The framework's own commands that long work holds.
    QList<QAction *> OwnDocumentCommands() const;
    // After the last long work: the commands follow the document again, and a
    // close asked for meanwhile goes ahead.
    void LongWorkEnded();
    std::unique_ptr<CCmnLongWorkHold> m_LongWork;
    bool m_CloseAfterWork = false;
};

// The path of the document open in the main window the widget belongs to (an
// imported file's own path until it is saved); empty when there is none. File
// dialogs start beside it.
QString CmnOpenDocumentPath(const QWidget *widget);
// The main window the widget is or belongs to; null outside one.
CCmnMainWindowEx *CmnMainWindowOf(const QWidget *widget);
// Whether the main window the widget belongs to runs long work: a control of the
// widget's that would change the document goes unheard meanwhile, as the
// window's held commands do.
bool CmnWindowRunsLongWork(const QWidget *widget);
