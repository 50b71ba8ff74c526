#pragma once

#include "bioregboxsettingshost.h"
#include "bioregformcommandhost.h"

#include "cmnslotblocker.h"

class CBioRegFormKinds;
class CBioRegFormRecordCommands;
class CCmnComponentStickyState;
class ICmnThemedFormHost;
class IBioRegFormView;

// The breeding forms' jobs see the view through this: it answers the box
// commands' hosts from the kinds' data and the view's jobs, and is the one place
// that reaches into the themed view's own steps (its menus, theme dialogs, slot
// blocking and change reports) for them. It knows the view only as the themed
// view's host and as the breeding view's steps.
class CBioRegFormViewHost : public IBioRegFormCommandHost, public IBioRegBoxSettingsHost
{
public:
    // A command's blocking scope: when it is the outermost one, its end brings
    // the lists back onto the remembered records.
    class CCommandScope
    {
    public:
        explicit CCommandScope(CBioRegFormViewHost &host);
        ~CCommandScope();
        CCommandScope(const CCommandScope &) = delete;
        CCommandScope &operator=(const CCommandScope &) = delete;

    private:
        CBioRegFormViewHost &m_Host;
        CCmnSlotBlocker m_Blocker;
    };

    // Both views are the one that owns the host.
    CBioRegFormViewHost(ICmnThemedFormHost &themedView, IBioRegFormView &view, CBioRegFormKinds &kinds);
    CBioRegFormViewHost(const CBioRegFormViewHost &) = delete;
    CBioRegFormViewHost &operator=(const CBioRegFormViewHost &) = delete;

    // A user's command: nothing while the view's slots are blocked or without
    // its guard, else the work inside a command scope.
    void RunCommand(bool guard, const std::function<void()> &work);
    // A command that changes the document: also nothing while the window's long
    // work holds such commands. Choosing the animal shown is no such command.
    void RunDocumentCommand(bool guard, const std::function<void()> &work);
    // Reports to the document that the form's settings, or its remembered
    // state under the change id, changed.
    void SettingsModified();
    void StickyStateModified(const QSharedPointer<CCmnComponentStickyState> &state, qint32 changeId);
    // The remembered animals the deletion of the record took become none, with
    // one re-selection of the lists for all of them.
    void ForgetDeletedRecord(qint32 recordId);
    // The animal commands, on the register, with windows owned by the view's.
    CBioRegFormRecordCommands RecordCommands();

    const QSharedPointer<CBioReg> &BioReg() const override;
    const QSharedPointer<CBioRegThemedForm> &BioForm() const override;
    const QSharedPointer<CBioRegCoverSheet> &CoverSheet() const override;
    const QSharedPointer<CBioRegPedigree> &Pedigree() const override;
    const QSharedPointer<CBioRegTrialMating> &TrialMating() const override;
    const QSharedPointer<CBioRegThemedFormWithAncestryPanels> &FormWithAncestryPanels() const override;
    const QSharedPointer<CCmnThemedForm> &CurrentForm() const override;

    const QSharedPointer<CBioRegCoverSheetStickyState> &CoverSheetStickyState() const override;
    const QSharedPointer<CBioRegPedigreeStickyState> &PedigreeStickyState() const override;
    const QSharedPointer<CBioRegTrialMatingStickyState> &TrialMatingStickyState() const override;
    // Store the record and report the change to the form; at the end of the
    // outermost command the lists follow.
    void SetCoverSheetSubject(qint32 recordId) override;
    void SetPedigreeSubject(qint32 recordId) override;
    void SetTrialMatingParent(qint32 which, qint32 recordId) override;

    QString GetCoverSheetTitleHint() const override;
    QString GetPedigreeTitleHint() const override;

    qint32 AddNewRecord(const QPoint &position, qint32 sex) override;
    // The record window on the animal, titled "<word> Details", on the tab
    // (empty: "General").
    bool EditAnimal(const QPoint &position, const QString &titleWord, qint32 recordId,
                    const QString &tabName) override;

    bool EditCoverSheetReverseSettings(const QPoint &position) override;
    bool EditCoverSheetFlapSettings(const QPoint &position) override;
    bool EditAncestorCellDefaultSettings(const QPoint &position) override;
    bool EditAncestorCellGenOfGensSettings(const QPoint &position, qint32 generation) override;

    QWidget *GetWidget() override;
    QPoint MenuPosition() const override;
    // The side panel's command of the role.
    QAction *ActionByRole(const QString &role) const override;
    void AddHeaderSettingsAction(CCmnMenu *menu) override;
    void AddFormSettingsActions(CCmnMenu *menu) override;
    QAction *ExecMenu(CCmnMenu *menu) override;
    CCmnSlotBlockingMixin *SlotBlocking() override;

    const QSharedPointer<CCmnThemeSet> &Themes() const override;
    CCmnTheme &GetCurrentTheme() override;
    CCmnTheme &GetFallbackTheme() override;
    CCmnThemedFormAutoParams &AutoParams() override;
    bool RunBoxSettingsDialog(CCmnDialog &dialog, const CCmnThemedFormBoxPropertiesDialogOrTabMixin &elements,
                              const CCmnTheme &edited, const QString &title, const QPoint &position,
                              const std::function<int()> &run, qint32 source) override;
    void WarnBoxPictureCropping(const QPoint &position, const QString &whatWasSet,
                                const QString &whatItMustMatch) override;

private:
    ICmnThemedFormHost &m_ThemedView;
    IBioRegFormView &m_View;
    CBioRegFormKinds &m_Kinds;
};
