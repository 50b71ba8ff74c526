#pragma once

#include <QPoint>
#include <QSharedPointer>
#include <QString>

class CBioReg;
class CBioRegCoverSheet;
class CBioRegCoverSheetStickyState;
class CBioRegPedigree;
class CBioRegPedigreeStickyState;
class CBioRegThemedForm;
class CBioRegThemedFormWithAncestryPanels;
class CBioRegTrialMating;
class CBioRegTrialMatingStickyState;
class CCmnMenu;
class CCmnSlotBlockingMixin;
class CCmnThemedForm;
class QAction;
class QWidget;

// What the box commands of the breeding forms (their menus, the animal boxes,
// the ancestry cells and the box settings) need from the view that owns them:
// the register and the form shown, the remembered animals, the view's commands
// and menus. The box settings dialogs' themes are IBioRegBoxSettingsHost's. The
// commands know the view only through these, so the view may own them without
// the two depending on each other.
class IBioRegFormCommandHost
{
public:
    virtual ~IBioRegFormCommandHost() = default;

    // The register and the form shown; null while there is none.
    virtual const QSharedPointer<CBioReg> &BioReg() const = 0;
    virtual const QSharedPointer<CBioRegThemedForm> &BioForm() const = 0;
    virtual const QSharedPointer<CBioRegCoverSheet> &CoverSheet() const = 0;
    virtual const QSharedPointer<CBioRegPedigree> &Pedigree() const = 0;
    virtual const QSharedPointer<CBioRegTrialMating> &TrialMating() const = 0;
    virtual const QSharedPointer<CBioRegThemedFormWithAncestryPanels> &FormWithAncestryPanels() const = 0;
    virtual const QSharedPointer<CCmnThemedForm> &CurrentForm() const = 0;

    // The remembered animals of each form, and the commands that change them.
    virtual const QSharedPointer<CBioRegCoverSheetStickyState> &CoverSheetStickyState() const = 0;
    virtual const QSharedPointer<CBioRegPedigreeStickyState> &PedigreeStickyState() const = 0;
    virtual const QSharedPointer<CBioRegTrialMatingStickyState> &TrialMatingStickyState() const = 0;
    virtual void SetCoverSheetSubject(qint32 recordId) = 0;
    virtual void SetPedigreeSubject(qint32 recordId) = 0;
    // Which 2 the dam, any other the sire.
    virtual void SetTrialMatingParent(qint32 which, qint32 recordId) = 0;

    // Placeholder texts of an empty title box.
    virtual QString GetCoverSheetTitleHint() const = 0;
    virtual QString GetPedigreeTitleHint() const = 0;

    // A new animal (sex 0 unknown, 1 or 2 preset): its id, 0 when cancelled.
    virtual qint32 AddNewRecord(const QPoint &position, qint32 sex) = 0;
    // The record window on the animal; true when the animal was changed.
    virtual bool EditAnimal(const QPoint &position, const QString &titleWord, qint32 recordId,
                            const QString &tabName) = 0;

    // The settings commands a box press may open directly.
    virtual bool EditCoverSheetReverseSettings(const QPoint &position) = 0;
    virtual bool EditCoverSheetFlapSettings(const QPoint &position) = 0;
    virtual bool EditAncestorCellDefaultSettings(const QPoint &position) = 0;
    virtual bool EditAncestorCellGenOfGensSettings(const QPoint &position, qint32 generation) = 0;

    // The window questions and dialogs belong to.
    virtual QWidget *GetWidget() = 0;
    // Where the box menu being shown popped up, else (-1, -1).
    virtual QPoint MenuPosition() const = 0;
    // The view's command of the role; null for an unknown role.
    virtual QAction *ActionByRole(const QString &role) const = 0;
    // A box menu: the form's settings entries, then running it.
    virtual void AddHeaderSettingsAction(CCmnMenu *menu) = 0;
    virtual void AddFormSettingsActions(CCmnMenu *menu) = 0;
    virtual QAction *ExecMenu(CCmnMenu *menu) = 0;
    // The view's slot blocking, which a running menu lifts.
    virtual CCmnSlotBlockingMixin *SlotBlocking() = 0;
};
