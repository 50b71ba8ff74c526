#pragma once

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>

#include <functional>

class CBioRegCoverSheetSettings;
class CBioRegPedigreeSettings;
class CBioRegThemedFormWithAncestryPanelsSettings;
class CBioRegTrialMatingSettings;
class CCmnCheckBox;
class CCmnComboBox;
class CCmnInterfaceMenu;
class CCmnInterfaceToolBarEntry;
class CCmnPushButton;
class CCmnSidePanelItem;
class QAction;
class QLabel;
class QObject;
class QWidget;

// The controls the breeding forms' view shows beside and above its page: the
// record and box settings commands (actions, with their buttons), the option
// check boxes and combo boxes, their texts in the user's terminology, and which
// of them the form shown offers. The options and the commands connect to them.
class CBioRegFormSidePanel
{
public:
    enum ECheckBox {
        CoverSheetHasPic, PedigreeHasTitle, PedigreeHasDetails, PedigreeHasPic, TrialMatingHasTitle,
        TrialMatingHasSirePic, TrialMatingHasSireDetails, TrialMatingHasDamPic, TrialMatingHasDamDetails,
        CheckBoxCount
    };
    // The cell settings commands of single generations, one per generation a
    // chart may show.
    static constexpr int kGenerationCommands = 6;
    // The role of the cell settings of one generation (0 = the subject's parents).
    static QString GenOfGensRole(int generation);

    // The view's own steps: name a control for the help page, lay an item into
    // the side panel.
    using THelpNamer = std::function<void(QWidget *, const QString &)>;
    using TItemAdder = std::function<void(const CCmnSidePanelItem &)>;

    // Actions belong to the parent widget, else to the owner.
    CBioRegFormSidePanel(QObject *owner, QWidget *parentWidget, THelpNamer helpNamer, TItemAdder itemAdder);
    CBioRegFormSidePanel(const CBioRegFormSidePanel &) = delete;
    CBioRegFormSidePanel &operator=(const CBioRegFormSidePanel &) = delete;

    // Builds every control, in the order the side panel shows them.
    void CreateControls();

    // What the form shown decides about the controls: null settings for the
    // kinds not shown.
    struct CFormState
    {
        bool m_Design = false;
        bool m_HasReg = false;
        QSharedPointer<CBioRegCoverSheetSettings> m_CoverSheet;
        qint32 m_CoverSheetSubject = 0;
        QSharedPointer<CBioRegThemedFormWithAncestryPanelsSettings> m_Ancestry;
        qint32 m_AncestorHighlight = 0;
        QSharedPointer<CBioRegPedigreeSettings> m_Pedigree;
        qint32 m_PedigreeSubject = 0;
        QSharedPointer<CBioRegTrialMatingSettings> m_TrialMating;
    };
    // Shows, enables and checks the controls of the form shown only.
    void UpdateControls(const CFormState &state);
    // The texts that follow the terminology.
    void UpdateTexts();
    // Names the cell settings commands after the generations the chart shows.
    void UpdateGenerationTexts(qint32 generations);
    // The record buttons above the page, and the Record menu, of each kind.
    QList<CCmnInterfaceToolBarEntry> ToolBarEntries() const;
    QList<CCmnInterfaceMenu> Menus() const;

    QAction *ActionByRole(const QString &role) const { return m_Actions.value(role); }
    // Every command, of every kind.
    QList<QAction *> Actions() const { return m_Actions.values(); }
    CCmnPushButton *ButtonByRole(const QString &role) const { return m_Buttons.value(role); }
    CCmnCheckBox *CheckBox(ECheckBox which) const { return m_CheckBoxes[which]; }
    CCmnComboBox *CoverSheetStyleCombo() const { return m_CoverSheetStyleCombo; }
    CCmnComboBox *GenerationsCombo() const { return m_GenerationsCombo; }
    CCmnComboBox *AncestorHighlightCombo() const { return m_AncestorHighlightCombo; }

private:
    enum EActionPlace { SidePanelButton, TopBarButton, MenuOnly };
    // The action of the role with its button; a side-panel button goes into the
    // lower half of the box-settings section at the order.
    QAction *AddAction(const QString &role, const QString &text, EActionPlace place, qint32 order = 0);
    void AddCheckBox(ECheckBox which, const QString &helpName, const QString &text, const QString &toolTip,
                     qint32 order);
    QLabel *AddLabelledCombo(const QString &label, CCmnComboBox *combo, const QString &toolTip,
                             const QString &helpName);
    void SetActionTexts(const QString &role, const QString &text, const QString &toolTip);
    void SetCheckBoxTexts(ECheckBox which, const QString &text, const QString &toolTip);

    QObject *m_Owner;
    QWidget *m_ParentWidget;
    THelpNamer m_HelpNamer;
    TItemAdder m_ItemAdder;
    // Laid out into the side panel, which owns them from then on.
    CCmnComboBox *m_CoverSheetStyleCombo = nullptr;
    CCmnComboBox *m_GenerationsCombo = nullptr;
    CCmnComboBox *m_AncestorHighlightCombo = nullptr;
    QLabel *m_CoverSheetStyleLabel = nullptr;
    QLabel *m_GenerationsLabel = nullptr;
    QLabel *m_AncestorHighlightLabel = nullptr;
    CCmnCheckBox *m_CheckBoxes[CheckBoxCount] = {};
    QHash<QString, QAction *> m_Actions;
    QHash<QString, CCmnPushButton *> m_Buttons;
};
