#pragma once

#include "cmndocumentfilewriter.h"
#include "cmnfileidentity.h"
#include "cmnlayoutitem.h"
#include "cmnmainwindowex.h"
#include "cmnoutcome.h"
#include "cmnsettingsexchange.h"
#include "documentsettings.h"

#include <QList>
#include <QSharedPointer>

#include <functional>
#include <memory>

class CCmnDocumentLock;
class CCmnProgressDialog;
class CCmnPushButton;
class CDocument;
class CDocumentStickyStates;
class CDocumentWidget;
class QAction;

// The program's main window: the framework's window with the program's document,
// its commands and menus, and the document widget in the middle that shows it.
class CMainWindow : public CCmnMainWindowEx
{
    Q_OBJECT
public:
    CMainWindow();
    ~CMainWindow() override;

    bool IsSamplePath(const QString &path) const override;
    void SaveSettings() override;
    bool NewDocument() override;
    // Reads a document file, or imports any other file into a new document; on
    // failure the message names the file and the current document stays.
    bool OpenDocument(const QString &path, qint32 flags) override;
    void CloseDocument() override;
    bool HasDocument() const override;
    // A document open read-only is saved only under another name; a file that
    // another program changed since it was read asks first.
    bool SaveDocument(const QString &path, qint32 flags) override;
    bool SaveDocumentAs() override;
    // Replaces the file only once the new one is complete on disk.
    bool WriteDocument(const QString &path) override;
    // Remembers the forms' states for the file, whatever became of its changes.
    void ForgetDocumentChanges(const QString &path) override;
    bool QuerySaveChanges(bool *save) override;
    // Never while a save runs: it reads the document until it ends.
    bool MayCloseDocument() override;
    bool IsDocumentReadOnly() const override { return m_ReadOnly; }

    // The window's groups of the settings store: the defaults of new documents.
    void ExchangeSettings(bool save);
    // Makes the document (or none) current and shows it.
    void SetDocument(CCmnProgressDialog *progress, const QSharedPointer<CDocument> &document,
                     const CDocumentSettings &settings, const CDocumentStickyStates &states);
    const QSharedPointer<CDocument> &Document() const { return m_Document; }
    CDocumentWidget *DocumentWidget() const { return m_DocumentWidget; }
    const CDocumentSettings &DefaultDocumentSettings() const { return m_DefaultDocumentSettings; }
    // Tests make a step of the file replacement fail through these.
    void SetDocumentFileSteps(const CCmnDocumentFileWriter::TFileSteps &steps) { m_DocumentFileSteps = steps; }
    // The remembered states of the forms of a file are kept under this name:
    // the file's name up to its first dot; empty for a sample or no file.
    QString StickyStatesPrefix(const QString &path) const;

    QAction *PreferencesAction() const { return m_PreferencesAction; }
    // Null when the program keeps no settings per document.
    QAction *DocumentSettingsAction() const { return m_DocumentSettingsAction; }
    QAction *SampleAction() const { return m_SampleAction; }
    QAction *TextImportAction() const { return m_TextImportAction; }
    QAction *ExportAction() const { return m_ExportAction; }
    QAction *PrintAction() const { return m_PrintAction; }
    CCmnPushButton *PreferencesButton() const { return m_PreferencesButton; }
    CCmnPushButton *DocumentSettingsButton() const { return m_DocumentSettingsButton; }

public Q_SLOTS:
    void Action_App_Preferences_Triggered();
    void Action_App_DocumentSettings_Triggered();
    void Action_App_FileOpenSample_Triggered();
    void Action_App_FileOpenImport_Triggered();
    void Action_App_FileOpenLegacy_Triggered_HV();
    void Action_App_FileOpenLegacy_Triggered_DM();
    void Action_App_FileSaveExport_Triggered();
    void Action_App_Print_Triggered();
    void Action_App_PrintPreview_Triggered();

private:
    void CreateActions();
    void CreateMenus();
    QAction *MakeCommand(const QString &text, const QString &statusTip, void (CMainWindow::*slot)());
    // Asks whether the current document may go, then for the file to import; the
    // chosen file is opened without asking again, unless `mismatch` gives why the
    // command does not read it.
    void ImportChosenFile(const QString &caption, const QString &filter,
                          const std::function<QString(const QString &)> &mismatch);
    // The new-document field choice, offered on the new document's settings.
    bool SetUpNewDocumentFields(CDocumentSettings &settings);
    // The end of a successful open: the document is shown with what its loading said.
    void InstallOpenedDocument(CCmnProgressDialog *progress, const QSharedPointer<CDocument> &document,
                               const CDocumentSettings &settings, const CDocumentStickyStates &states,
                               const QStringList &messages, const QString &warning,
                               const QString &messagesHeading = QString());
    void ShowFileMessage(const QString &text, bool warning = true);
    // Whether the file may be opened here, and how: false when the user declined
    // to open a file another instance holds; *lock is this window's hold on it
    // (null when it holds none) and *readOnly says the user chose a read-only copy.
    bool MayOpenDocumentFile(const QString &path, std::unique_ptr<CCmnDocumentLock> *lock, bool *readOnly);
    // The file the document came from or was last saved to, as now on disk.
    void SetDocumentFile(const QString &path, const CCmnFileIdentity &identity,
                         std::unique_ptr<CCmnDocumentLock> lock, bool readOnly);
    // Writes the document through the writer on another thread while the window
    // keeps painting under the progress, whose Cancel gives the new file up.
    CCmnOutcome SaveDocumentFile(CCmnDocumentFileWriter &writer, const TCmnByteArrayHash &settingsTable);
    // What to do about a file that another program changed or removed since this
    // window read or wrote it: Yes to save anyway, No for Save As, Cancel.
    qint32 AskSaveOverChangedFile(const CCmnMappedPath &path, const QString &changed);

    CDocumentWidget *m_DocumentWidget = nullptr;
    // Shown by the document widget beside its forms.
    QList<CCmnLayoutItem> m_ExtraButtons;
    QSharedPointer<CDocument> m_Document;
    CDocumentSettings m_DefaultDocumentSettings;
    CCmnDocumentFileWriter::TFileSteps m_DocumentFileSteps = CCmnDocumentFileWriter::SystemFileSteps();
    // The document's file as this window read or last wrote it (its path empty
    // when the document has no file of its own), this window's lock on it, and
    // whether it is open read-only because another instance holds it.
    QString m_DocumentFilePath;
    CCmnFileIdentity m_DocumentFileIdentity;
    std::unique_ptr<CCmnDocumentLock> m_DocumentLock;
    bool m_ReadOnly = false;
    // Set while Save As runs: the user chose the file and confirmed replacing it.
    bool m_InSaveAs = false;
    // The user answered a changed file with Save As.
    bool m_SaveAsAfterChange = false;
    // While a save runs: nothing may change or close the document.
    bool m_Saving = false;
    CCmnPushButton *m_PreferencesButton = nullptr;
    CCmnPushButton *m_DocumentSettingsButton = nullptr;
    QAction *m_PreferencesAction = nullptr;
    QAction *m_DocumentSettingsAction = nullptr;
    QAction *m_SampleAction = nullptr;
    QAction *m_TextImportAction = nullptr;
    QAction *m_HvImportAction = nullptr;
    QAction *m_DmImportAction = nullptr;
    QAction *m_ExportAction = nullptr;
    QAction *m_PrintAction = nullptr;
    QAction *m_PrintPreviewAction = nullptr;
};
