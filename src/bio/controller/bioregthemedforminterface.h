#pragma once

#include "bioregformcommandhost.h"
#include "bioregformrecordlists.h"
#include "bioregformsidepanel.h"
#include "cmnregthemedforminterface.h"

#include <QPoint>
#include <QSharedPointer>

#include <functional>
#include <memory>

class CBioReg;
class CBioRegFormBoxDispatcher;
class CBioRegFormRecordCommands;
class CBioRegCoverSheet;
class CBioRegCoverSheetSettings;
class CBioRegCoverSheetStickyState;
class CBioRegPedigree;
class CBioRegPedigreeSettings;
class CBioRegPedigreeStickyState;
class CBioRegThemedForm;
class CBioRegThemedFormWithAncestryPanels;
class CBioRegTrialMating;
class CBioRegTrialMatingSettings;
class CBioRegTrialMatingStickyState;
class CCmnCheckBox;
class CCmnComboBox;
class CCmnPushButton;
class CCmnRegIndexListPanel;
class CCmnSplitter;
class QEvent;
class QLabel;
class QTimer;

// The change ids of the remembered subjects, taken from the process-wide
// counter of form change ids on first use.
qint32 BioCoverSheetSubjectChangeId();
qint32 BioPedigreeSubjectChangeId();
qint32 BioAncestorHighlightChangeId();

// The breeding forms' view: the pedigree, the cover sheet and the trial mating
// of the open document. Per kind it keeps the settings and the remembered
// animals, builds the kind's form on the scenes the page asks for, and keeps
// the record lists beside the page on the remembered animals.
class CBioRegThemedFormInterface : public CCmnRegThemedFormInterface, public IBioRegFormCommandHost
{
    Q_OBJECT
public:
    CBioRegThemedFormInterface(const QString &name, QWidget *parentWidget);
    // Remembers the trial mating's splitter position, under the name.
    ~CBioRegThemedFormInterface() override;

    bool SupportsKind(const QString &kind) override;
    bool ActivateKind(const QString &kind, const QString &label) override;
    void SelectKindSettings(const QString &kind) override;
    void ResetStickyStates() override;
    void SetStickyState(const QSharedPointer<CCmnComponentStickyState> &state) override;
    void ResetComponentSettings() override;
    void SetComponentSettings(const QSharedPointer<CCmnComponentSettings> &settings) override;
    void HandleRegRecordNotification(CCmnReg *reg, int recordId, int code) override;
    void PopulateScene(CCmnSceneWidget *sceneWidget, CCmnGraphicsScene *scene, ECmnSceneContextFlags context,
                       QGraphicsRectItem *pageItem) override;
    void ReleaseForm() override;

    // While deferred, the screen's form that a scene build asks for is built
    // once, right after the window has painted (a zero timer), and the kind's
    // list shows at once: on a large register the form's build would hold up
    // the window's first paint. The page stays empty until then; printing and
    // export build their own forms. Ending the deferral leaves the build
    // pending.
    void SetScreenFormDeferred(bool deferred);
    // Builds the pending screen form now, if there is one. A command on the
    // remembered animals and the keyboard entering the chart call it first.
    void BuildPendingScreenForm();
    bool ScreenFormPending() const { return m_ScreenFormPending; }
    // The name of the animal (or the pair) the chart of the kind shows; empty
    // while it shows none.
    QString SubjectName(const QString &kind) const;
    bool HandleBoxEvent(CCmnFormBoxEvent *event) override;
    // Shows, enables and checks the controls of the current kind's form only.
    void UpdateControls() override;
    void UpdateTexts() override;
    // Names the cell settings commands after the generations the form shows.
    void UpdatePropsActionTexts() override;
    QList<CCmnInterfaceToolBarEntry> GetToolBarEntries() override;
    QList<CCmnInterfaceMenu> GetMenus() override;

    // Points the record lists at the register's lists; builds nothing.
    void SetRegister(const QSharedPointer<CBioReg> &reg);
    void SetForm(const QSharedPointer<CBioRegThemedForm> &form);

    // Store the record and report the change to the form; at the end of the
    // outermost command the lists follow.
    void SetCoverSheetSubject(qint32 recordId) override;
    void SetPedigreeSubject(qint32 recordId) override;
    // Which 2 the dam, any other the sire.
    void SetTrialMatingParent(qint32 which, qint32 recordId) override;
    // Selects the remembered records in the lists; a remembered record that does
    // not exist takes the list's choice.
    void SyncRecordListsWithStickyStates();

    // Placeholder texts of an empty title box.
    QString GetCoverSheetTitleHint() const override;
    QString GetPedigreeTitleHint() const override;
    QString GetTrialMatingTitleHint() const;
    // Where the box menu being shown popped up, else (-1, -1).
    QPoint MenuPosition() const override;

    // The box settings commands a box press opens directly; the others are
    // the box commands' own (Boxes().BoxSettings()).
    bool EditCoverSheetReverseSettings(const QPoint &position) override;
    bool EditCoverSheetFlapSettings(const QPoint &position) override;
    bool EditAncestorCellDefaultSettings(const QPoint &position) override;
    bool EditAncestorCellGenOfGensSettings(const QPoint &position, qint32 generation) override;

    // A new animal from the record window (sex 0 unknown, 1 or 2 preset); its
    // id, 0 when cancelled or without a register.
    qint32 AddNewRecord(const QPoint &position, qint32 sex) override;
    // The record window on the animal, titled "<word> Details", on the tab
    // (empty: "General"); true when the animal was changed.
    bool EditAnimal(const QPoint &position, const QString &titleWord, qint32 recordId,
                    const QString &tabName) override;

    const QSharedPointer<CBioReg> &BioReg() const override { return m_BioReg; }
    const QSharedPointer<CBioRegCoverSheetSettings> &CoverSheetSettings() const { return m_CoverSheetSettings; }
    const QSharedPointer<CBioRegPedigreeSettings> &PedigreeSettings() const { return m_PedigreeSettings; }
    const QSharedPointer<CBioRegTrialMatingSettings> &TrialMatingSettings() const { return m_TrialMatingSettings; }
    const QSharedPointer<CBioRegCoverSheetStickyState> &CoverSheetStickyState() const override
    {
        return m_CoverSheetStickyState;
    }
    const QSharedPointer<CBioRegPedigreeStickyState> &PedigreeStickyState() const override
    {
        return m_PedigreeStickyState;
    }
    const QSharedPointer<CBioRegTrialMatingStickyState> &TrialMatingStickyState() const override
    {
        return m_TrialMatingStickyState;
    }
    const QSharedPointer<CBioRegThemedForm> &BioForm() const override { return m_BioForm; }
    const QSharedPointer<CBioRegCoverSheet> &CoverSheet() const override { return m_CoverSheet; }
    const QSharedPointer<CBioRegPedigree> &Pedigree() const override { return m_Pedigree; }
    const QSharedPointer<CBioRegTrialMating> &TrialMating() const override { return m_TrialMating; }
    const QSharedPointer<CBioRegThemedFormWithAncestryPanels> &FormWithAncestryPanels() const override
    {
        return m_FormWithAncestryPanels;
    }

    // The record lists beside the forms.
    using TLists = CBioRegFormRecordLists;
    CBioRegFormRecordLists &RecordLists() const { return *m_RecordLists; }
    CCmnRegIndexListPanel &CoverSheetAllRecords() const { return m_RecordLists->Panel(TLists::CoverSheetList); }
    CCmnRegIndexListPanel &PedigreeAllRecords() const { return m_RecordLists->Panel(TLists::PedigreeList); }
    CCmnRegIndexListPanel &TrialMatingSires() const { return m_RecordLists->Panel(TLists::SiresList); }
    CCmnRegIndexListPanel &TrialMatingDams() const { return m_RecordLists->Panel(TLists::DamsList); }
    CCmnSplitter *TrialMatingSplitter() const { return m_RecordLists->TrialMatingSplitter(); }
    // The box commands: the presses and menus of the boxes, the ancestry
    // charts' cells and the box settings dialogs.
    CBioRegFormBoxDispatcher &Boxes() const { return *m_Boxes; }

    // The side panel's options.
    CCmnComboBox *CoverSheetStyleCombo() const { return m_SidePanel->CoverSheetStyleCombo(); }
    CCmnComboBox *GenerationsCombo() const { return m_SidePanel->GenerationsCombo(); }
    CCmnComboBox *AncestorHighlightCombo() const { return m_SidePanel->AncestorHighlightCombo(); }
    using ECheckBox = CBioRegFormSidePanel::ECheckBox;
    using enum CBioRegFormSidePanel::ECheckBox;
    CCmnCheckBox *CheckBox(ECheckBox which) const { return m_SidePanel->CheckBox(which); }

    // The commands by role name (the name of the slot each one triggers, without
    // "Slot_triggered_"), for the box menus that offer them; null for an
    // unknown role. Menu-only commands have no button.
    QAction *ActionByRole(const QString &role) const override;
    CCmnPushButton *ButtonByRole(const QString &role) const;

public Q_SLOTS:
    // The options change the shown form's settings (it is built again) or its
    // highlight; each only while its form is shown.
    void Slot_currentIndexChanged_ComboBox_CoverSheet_Style(int index);
    void Slot_currentIndexChanged_ComboBox_ThemedFormWithAncestryPanels_Gens(int index);
    void Slot_currentIndexChanged_ComboBox_ThemedFormWithAncestryPanels_AncestorHighlight(int index);
    void Slot_stateChanged_CheckBox_CoverSheet_HasPic(int state);
    void Slot_stateChanged_CheckBox_Pedigree_HasTitle(int state);
    void Slot_stateChanged_CheckBox_Pedigree_HasDetails(int state);
    void Slot_stateChanged_CheckBox_Pedigree_HasPic(int state);
    void Slot_stateChanged_CheckBox_TrialMating_HasTitle(int state);
    void Slot_stateChanged_CheckBox_TrialMating_HasSirePic(int state);
    void Slot_stateChanged_CheckBox_TrialMating_HasDamPic(int state);
    void Slot_stateChanged_CheckBox_TrialMating_HasSireDetails(int state);
    void Slot_stateChanged_CheckBox_TrialMating_HasDamDetails(int state);
    // The record commands of the form shown; questions and windows at the point
    // of the box menu they were chosen from.
    void Slot_triggered_CoverSheet_NewRecord();
    void Slot_triggered_Pedigree_NewRecord();
    void Slot_triggered_CoverSheet_DeleteRecord();
    void Slot_triggered_Pedigree_DeleteRecord();
    void Slot_triggered_CoverSheet_CheckRecord();
    void Slot_triggered_Pedigree_CheckRecord();
    void Slot_triggered_TrialMating_NewSireRecord();
    void Slot_triggered_TrialMating_NewDamRecord();
    void Slot_triggered_TrialMating_CheckRecord();
    // The box settings commands, at the point of the box menu they were chosen
    // from; each only while its box's form is shown.
    void Slot_triggered_CoverSheet_TitleBoxProperties();
    void Slot_triggered_CoverSheet_ReverseBoxProperties();
    void Slot_triggered_CoverSheet_FlapBoxProperties();
    void Slot_triggered_CoverSheet_PicBoxProperties();
    void Slot_triggered_Pedigree_TitleBoxProperties();
    void Slot_triggered_Pedigree_DetailsBoxProperties();
    void Slot_triggered_Pedigree_PicBoxProperties();
    void Slot_triggered_TrialMating_TitleBoxProperties();
    void Slot_triggered_TrialMating_SirePicBoxProperties();
    void Slot_triggered_TrialMating_DamPicBoxProperties();
    void Slot_triggered_TrialMating_SireDetailsBoxProperties();
    void Slot_triggered_TrialMating_DamDetailsBoxProperties();
    void Slot_triggered_ThemedFormWithAncestryPanels_PanelProperties();
    void Slot_triggered_ThemedFormWithAncestryPanels_CellDefaultProperties();
    void Slot_triggered_ThemedFormWithAncestryPanels_SpecificGensProperties();
    void Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties0();
    void Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties1();
    void Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties2();
    void Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties3();
    void Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties4();
    void Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties5();

    // The themed view's own, named once more as the box commands see them.
    QWidget *GetWidget() override { return CCmnRegThemedFormInterface::GetWidget(); }
    const QSharedPointer<CCmnThemedForm> &CurrentForm() const override
    {
        return CCmnRegThemedFormInterface::CurrentForm();
    }
    void AddHeaderSettingsAction(CCmnMenu *menu) override { BoxCommands().AddHeaderSettingsAction(menu); }
    void AddFormSettingsActions(CCmnMenu *menu) override { BoxCommands().AddFormSettingsActions(menu); }
    QAction *ExecMenu(CCmnMenu *menu) override { return BoxCommands().ExecMenu(menu); }
    const QSharedPointer<CCmnThemeSet> &Themes() const override { return ThemeApplier().Themes(); }
    CCmnTheme &GetCurrentTheme() override { return ThemeApplier().GetCurrentTheme(); }
    CCmnTheme &GetFallbackTheme() override { return ThemeApplier().GetFallbackTheme(); }
    CCmnThemedFormAutoParams &AutoParams() override { return ThemeApplier().AutoParams(); }

protected:
    // Builds the pending form when the keyboard enters the chart.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The box commands' access to the themed view's slot blocking and its
    // protected dialog and crop-notice steps.
    CCmnSlotBlockingMixin *SlotBlocking() override { return this; }
    bool RunBoxSettingsDialog(CCmnDialog &dialog, const CCmnThemedFormBoxPropertiesDialogOrTabMixin &elements,
                              const CCmnTheme &edited, const QString &title, const QPoint &position,
                              const std::function<int()> &run, qint32 source) override;
    void WarnBoxPictureCropping(const QPoint &position, const QString &whatWasSet,
                                const QString &whatItMustMatch) override;

    // A command's blocking scope: when it is the outermost one, its end brings
    // the lists back onto the remembered records.
    class CCommandScope;

    QString SplitterKey() const;
    // The record lists beside the current kind's form.
    QList<CBioRegFormRecordLists::EList> ShownLists() const;
    // The record list page beside the kind's form; null for another kind.
    QWidget *ListPage(const QString &kind) const;
    QString TitleHint(const QString &lastCase) const;
    void CreateControls();
    // Each control of the side panel runs its slot.
    void ConnectSidePanel();

    // A slot's command: nothing while blocked or without its guard, else the work
    // inside a command scope.
    void RunCommand(bool guard, const std::function<void()> &work);
    // Shows or hides a box of the form: the form is built again when it changed.
    template <typename TSettings>
    void SwitchBox(const QSharedPointer<CBioRegThemedForm> &form, bool TSettings::*flag, int state);
    CBioRegFormRecordCommands RecordCommands();
    // A new animal of the sex (1 sire, 2 dam) becomes the trial mating's
    // parent; false when none was added.
    bool AddNewTrialMatingParent(qint32 which);

    QSharedPointer<CBioReg> m_BioReg;
    QSharedPointer<CBioRegThemedForm> m_BioForm;
    QSharedPointer<CBioRegCoverSheet> m_CoverSheet;
    QSharedPointer<CBioRegPedigree> m_Pedigree;
    QSharedPointer<CBioRegTrialMating> m_TrialMating;
    QSharedPointer<CBioRegThemedFormWithAncestryPanels> m_FormWithAncestryPanels;

    QSharedPointer<CBioRegCoverSheetSettings> m_CoverSheetSettings;
    QSharedPointer<CBioRegCoverSheetStickyState> m_CoverSheetStickyState;
    QSharedPointer<CBioRegPedigreeSettings> m_PedigreeSettings;
    QSharedPointer<CBioRegPedigreeStickyState> m_PedigreeStickyState;
    QSharedPointer<CBioRegTrialMatingSettings> m_TrialMatingSettings;
    QSharedPointer<CBioRegTrialMatingStickyState> m_TrialMatingStickyState;

    std::unique_ptr<CBioRegFormRecordLists> m_RecordLists;
    bool m_ScreenFormDeferred = false;
    bool m_ScreenFormPending = false;
    // A child: fires once the events before it, the window's paint among
    // them, are handled.
    QTimer *m_ScreenFormTimer = nullptr;
    // Owns the box commands.
    std::unique_ptr<CBioRegFormBoxDispatcher> m_Boxes;
    std::unique_ptr<CBioRegFormSidePanel> m_SidePanel;
};
