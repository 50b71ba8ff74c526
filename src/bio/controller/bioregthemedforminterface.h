#pragma once

#include "bioregformboxdispatcher.h"
#include "bioregformcommands.h"
#include "bioregformkinds.h"
#include "bioregformoptions.h"
#include "bioregformrecordlists.h"
#include "bioregformsidepanel.h"
#include "bioregformview.h"
#include "bioregformviewhost.h"
#include "cmnregthemedforminterface.h"

#include <QSharedPointer>

#include <memory>

class CBioReg;
class CBioRegThemedForm;
class QEvent;
class QTimer;

// The breeding forms' view: the pedigree, the cover sheet and the trial mating
// of the open document. It answers the themed view's questions about the kinds
// and coordinates the jobs that do the work: the kinds' settings and remembered
// animals, the record lists, the side panel with its options and commands, the
// box commands, and the scene builds for the screen, printing and export. Its
// jobs see it only as their hosts.
class CBioRegThemedFormInterface : public CCmnRegThemedFormInterface, public IBioRegFormView
{
    Q_OBJECT
public:
    CBioRegThemedFormInterface(const QString &name, QWidget *parentWidget);
    // Remembers the trial mating's splitter position, under the name.
    ~CBioRegThemedFormInterface() override;

    bool SupportsKind(const QString &kind) override;
    bool ActivateKind(const QString &kind, const QString &label) override;
    SKindSettings KindSettings(const QString &kind) const override;
    void ResetStickyStates() override;
    void SetStickyState(const QSharedPointer<CCmnComponentStickyState> &state) override;
    void ResetComponentSettings() override;
    void SetComponentSettings(const QSharedPointer<CCmnComponentSettings> &settings) override;
    void HandleRegRecordNotification(CCmnReg *reg, int recordId, int code) override;
    void PopulateScene(CCmnSceneWidget *sceneWidget, CCmnGraphicsScene *scene, ECmnSceneContextFlags context,
                       QGraphicsRectItem *pageItem) override;
    void ReleaseForm() override;
    bool HandleBoxEvent(CCmnFormBoxEvent *event) override;
    // Shows, enables and checks the controls of the current kind's form only.
    void UpdateControls() override;
    void UpdateTexts() override;
    QList<CCmnInterfaceToolBarEntry> GetToolBarEntries() override;
    QList<CCmnInterfaceMenu> GetMenus() override;
    // With the record and box settings commands of every kind.
    QList<QAction *> DocumentCommands() override;

    // While deferred, the screen's form that a scene build asks for is built
    // once, right after the window has painted (a zero timer), and the kind's
    // list shows at once: on a large register the form's build would hold up
    // the window's first paint. The page stays empty until then; printing and
    // export build their own forms. Ending the deferral leaves the build
    // pending.
    void SetScreenFormDeferred(bool deferred);
    // Builds the pending screen form now, if there is one. A command on the
    // remembered animals and the keyboard entering the chart call it first.
    void BuildPendingScreenForm() override;
    bool ScreenFormPending() const { return m_ScreenFormPending; }

    // Points the record lists at the register's lists; builds nothing.
    void SetRegister(const QSharedPointer<CBioReg> &reg);
    // Selects the remembered records in the lists; a remembered record that does
    // not exist takes the list's choice.
    void SyncRecordListsWithStickyStates() override;

    // The jobs. The kinds' settings, remembered animals and the form shown.
    CBioRegFormKinds &Kinds() const { return *m_Kinds; }
    // What the box commands and the other jobs use of the view.
    CBioRegFormViewHost &Host() const { return *m_Host; }
    // The record lists beside the forms.
    CBioRegFormRecordLists &RecordLists() const { return *m_RecordLists; }
    // The commands, check boxes and combo boxes beside and above the page.
    CBioRegFormSidePanel &BioSidePanel() const override { return *m_SidePanel; }
    CBioRegFormOptions &Options() const { return *m_Options; }
    CBioRegFormCommands &Commands() const { return *m_Commands; }
    // The presses and menus of the boxes, the ancestry charts' cells and the
    // box settings dialogs.
    CBioRegFormBoxDispatcher &Boxes() const override { return *m_Boxes; }

protected:
    // Builds the pending form when the keyboard enters the chart.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString SplitterKey() const;
    // The record list page beside the kind's form; null for another kind.
    QWidget *ListPage(CBioRegFormKinds::EKind kind) const;
    // Also names the cell settings commands after the generations the form shows.
    void SetForm(const QSharedPointer<CBioRegThemedForm> &form);

    std::unique_ptr<CBioRegFormKinds> m_Kinds;
    std::unique_ptr<CBioRegFormViewHost> m_Host;
    std::unique_ptr<CBioRegFormRecordLists> m_RecordLists;
    std::unique_ptr<CBioRegFormBoxDispatcher> m_Boxes;
    std::unique_ptr<CBioRegFormSidePanel> m_SidePanel;
    std::unique_ptr<CBioRegFormOptions> m_Options;
    std::unique_ptr<CBioRegFormCommands> m_Commands;
    bool m_ScreenFormDeferred = false;
    bool m_ScreenFormPending = false;
    // A child: fires once the events before it, the window's paint among
    // them, are handled.
    QTimer *m_ScreenFormTimer = nullptr;
};
