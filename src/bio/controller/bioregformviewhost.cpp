/*
 * Passes the breeding forms' jobs through to three places: the themed view's own steps (slot
 * blocking, menus, theme dialogs, change reports), the breeding view's steps (its box dispatcher,
 * side panel and pending form), and the kinds, which hold the register, the forms and the
 * remembered animals. User commands run inside a CCommandScope that raises the themed view's slot
 * blocking. Scopes nest, and only the outermost one re-selects the remembered records in the lists
 * when it ends. Each setter of a remembered animal builds any pending screen form first, then
 * stores the record number in the sticky state and reports it with its change id.
 */
#include "bioregformviewhost.h"

#include "bioregboxsettingscommands.h"
#include "bioregcoversheetstickystate.h"
#include "bioregformboxdispatcher.h"
#include "bioregformkinds.h"
#include "bioregformrecordcommands.h"
#include "bioregformsidepanel.h"
#include "bioregpedigreestickystate.h"
#include "bioregformview.h"
#include "bioregtrialmating.h"
#include "bioregtrialmatingstickystate.h"
#include "cmnmenu.h"
#include "cmnslotblocker.h"
#include "cmnthemedformboxcommands.h"
#include "cmnthemedformhost.h"
#include "cmnthemedformthemeapplier.h"

#include <algorithm>

CBioRegFormViewHost::CCommandScope::CCommandScope(CBioRegFormViewHost &host)
    : m_Host(host), m_Blocker(host.m_ThemedView.SlotBlocking())
{
}

// A count of one means this is the outermost scope. In ForgetDeletedRecord, each setter's inner
// scope ends with a count of two and does not re-select. The lists are re-selected once, when the
// outer scope ends.
CBioRegFormViewHost::CCommandScope::~CCommandScope()
{
    // Still raised here: the blocker member ends after this body.
    if (m_Host.m_ThemedView.SlotBlocking()->SlotBlockCount() == 1)
        m_Host.m_View.SyncRecordListsWithStickyStates();
}

CBioRegFormViewHost::CBioRegFormViewHost(ICmnThemedFormHost &themedView, IBioRegFormView &view,
                                         CBioRegFormKinds &kinds)
    : m_ThemedView(themedView), m_View(view), m_Kinds(kinds)
{
}

void CBioRegFormViewHost::RunCommand(bool guard, const std::function<void()> &work)
{
    // This check comes before the scope is opened. Work started from a slot while another command
    // blocks slots does nothing, and neither does a false guard.
    if (m_ThemedView.SlotBlocking()->SlotsBlocked() || !guard)
        return;
    const CCommandScope scope(*this);
    work();
}

void CBioRegFormViewHost::RunDocumentCommand(bool guard, const std::function<void()> &work)
{
    // Held commands fold into the guard, so a held document command returns exactly as one whose
    // guard failed.
    RunCommand(guard && !m_ThemedView.CommandsHeld(), work);
}

void CBioRegFormViewHost::SettingsModified()
{
    m_ThemedView.NotifySettingsModified();
}

void CBioRegFormViewHost::StickyStateModified(const QSharedPointer<CCmnComponentStickyState> &state, qint32 changeId)
{
    m_ThemedView.StickyStateChanged(state, changeId);
}

void CBioRegFormViewHost::ForgetDeletedRecord(qint32 recordId)
{
    // Each setter below opens its own scope inside this one. The outer scope keeps those inner
    // ones from re-selecting the lists one setter at a time.
    const CCommandScope scope(*this);
    // Negative remembered numbers count as 0. For example, a remembered -1 matches a deleted
    // record 0 and is reset to 0, and a remembered 7 matches only record 7.
    const auto matches = [recordId](qint32 remembered) { return std::max(remembered, 0) == recordId; };
    if (matches(m_Kinds.CoverSheetStickyState()->m_SubjectRecNo))
        SetCoverSheetSubject(0);
    if (matches(m_Kinds.PedigreeStickyState()->m_SubjectRecNo))
        SetPedigreeSubject(0);
    // Parent 1 is the sire and 2 the dam, as SetTrialMatingParent reads them.
    if (matches(m_Kinds.TrialMatingStickyState()->m_SireRecNo))
        SetTrialMatingParent(1, 0);
    if (matches(m_Kinds.TrialMatingStickyState()->m_DamRecNo))
        SetTrialMatingParent(2, 0);
}

CBioRegFormRecordCommands CBioRegFormViewHost::RecordCommands()
{
    // A new command object is built on every call, on the register's raw pointer and the themed
    // view's widget, so it holds no state between calls.
    return CBioRegFormRecordCommands(m_Kinds.BioReg().data(), GetWidget());
}

// ---- The register, the form shown and the remembered animals ----

const QSharedPointer<CBioReg> &CBioRegFormViewHost::BioReg() const
{
    return m_Kinds.BioReg();
}

const QSharedPointer<CBioRegThemedForm> &CBioRegFormViewHost::BioForm() const
{
    return m_Kinds.BioForm();
}

const QSharedPointer<CBioRegCoverSheet> &CBioRegFormViewHost::CoverSheet() const
{
    return m_Kinds.CoverSheet();
}

const QSharedPointer<CBioRegPedigree> &CBioRegFormViewHost::Pedigree() const
{
    return m_Kinds.Pedigree();
}

const QSharedPointer<CBioRegTrialMating> &CBioRegFormViewHost::TrialMating() const
{
    return m_Kinds.TrialMating();
}

const QSharedPointer<CBioRegThemedFormWithAncestryPanels> &CBioRegFormViewHost::FormWithAncestryPanels() const
{
    return m_Kinds.FormWithAncestryPanels();
}

const QSharedPointer<CCmnThemedForm> &CBioRegFormViewHost::CurrentForm() const
{
    return m_ThemedView.CurrentForm();
}

const QSharedPointer<CBioRegCoverSheetStickyState> &CBioRegFormViewHost::CoverSheetStickyState() const
{
    return m_Kinds.CoverSheetStickyState();
}

const QSharedPointer<CBioRegPedigreeStickyState> &CBioRegFormViewHost::PedigreeStickyState() const
{
    return m_Kinds.PedigreeStickyState();
}

const QSharedPointer<CBioRegTrialMatingStickyState> &CBioRegFormViewHost::TrialMatingStickyState() const
{
    return m_Kinds.TrialMatingStickyState();
}

void CBioRegFormViewHost::SetCoverSheetSubject(qint32 recordId)
{
    // The pending form is built before this method's scope opens and before the stored number
    // changes. Its building is therefore not counted in this scope's blocking.
    m_View.BuildPendingScreenForm();
    const CCommandScope scope(*this);
    m_Kinds.CoverSheetStickyState()->m_SubjectRecNo = recordId;
    StickyStateModified(m_Kinds.CoverSheetStickyState(), BioCoverSheetSubjectChangeId());
}

void CBioRegFormViewHost::SetPedigreeSubject(qint32 recordId)
{
    m_View.BuildPendingScreenForm();
    const CCommandScope scope(*this);
    m_Kinds.PedigreeStickyState()->m_SubjectRecNo = recordId;
    StickyStateModified(m_Kinds.PedigreeStickyState(), BioPedigreeSubjectChangeId());
}

void CBioRegFormViewHost::SetTrialMatingParent(qint32 which, qint32 recordId)
{
    m_View.BuildPendingScreenForm();
    const CCommandScope scope(*this);
    // Only 2 selects the dam. Any other value, including 1 or 0, writes the sire, but the change
    // id is still built from the value passed.
    if (which == 2)
        m_Kinds.TrialMatingStickyState()->m_DamRecNo = recordId;
    else
        m_Kinds.TrialMatingStickyState()->m_SireRecNo = recordId;
    StickyStateModified(m_Kinds.TrialMatingStickyState(), BioTrialMatingParentChangeId(which));
}

QString CBioRegFormViewHost::GetCoverSheetTitleHint() const
{
    return m_Kinds.GetCoverSheetTitleHint();
}

QString CBioRegFormViewHost::GetPedigreeTitleHint() const
{
    return m_Kinds.GetPedigreeTitleHint();
}

// ---- Animals and box settings ----

// A box or a list's double click may ask for them while long work holds the
// document's commands.
qint32 CBioRegFormViewHost::AddNewRecord(const QPoint &position, qint32 sex)
{
    // While commands are held, nothing is added and 0 is returned. EditAnimal returns false in the
    // same case.
    return m_ThemedView.CommandsHeld() ? 0 : RecordCommands().AddNew(position, sex);
}

bool CBioRegFormViewHost::EditAnimal(const QPoint &position, const QString &titleWord, qint32 recordId,
                                     const QString &tabName)
{
    return !m_ThemedView.CommandsHeld() && RecordCommands().Edit(position, titleWord, recordId, tabName);
}

bool CBioRegFormViewHost::EditCoverSheetReverseSettings(const QPoint &position)
{
    // The box settings edits go straight to the view's dispatcher. Unlike the record edits above,
    // they have no held-commands check here.
    return m_View.Boxes().BoxSettings().CoverSheetReverse(position);
}

bool CBioRegFormViewHost::EditCoverSheetFlapSettings(const QPoint &position)
{
    return m_View.Boxes().BoxSettings().CoverSheetFlap(position);
}

bool CBioRegFormViewHost::EditAncestorCellDefaultSettings(const QPoint &position)
{
    return m_View.Boxes().BoxSettings().AncestorCellDefault(position);
}

bool CBioRegFormViewHost::EditAncestorCellGenOfGensSettings(const QPoint &position, qint32 generation)
{
    return m_View.Boxes().BoxSettings().AncestorCellGenOfGens(position, generation);
}

// ---- The themed view's own steps ----

QWidget *CBioRegFormViewHost::GetWidget()
{
    return m_ThemedView.GetWidget();
}

QPoint CBioRegFormViewHost::MenuPosition() const
{
    // The position comes from the menu currently being shown, not from the view, so it only means
    // something while a menu is up.
    return CCmnMenu::MenuBeingShownPopupPoint();
}

QAction *CBioRegFormViewHost::ActionByRole(const QString &role) const
{
    // The side panel looks the role up in its hash, so an unknown role gives a null action.
    return m_View.BioSidePanel().ActionByRole(role);
}

void CBioRegFormViewHost::AddHeaderSettingsAction(CCmnMenu *menu)
{
    m_ThemedView.BoxCommands().AddHeaderSettingsAction(menu);
}

void CBioRegFormViewHost::AddFormSettingsActions(CCmnMenu *menu)
{
    m_ThemedView.BoxCommands().AddFormSettingsActions(menu);
}

QAction *CBioRegFormViewHost::ExecMenu(CCmnMenu *menu)
{
    return m_ThemedView.BoxCommands().ExecMenu(menu);
}

CCmnSlotBlockingMixin *CBioRegFormViewHost::SlotBlocking()
{
    return m_ThemedView.SlotBlocking();
}

const QSharedPointer<CCmnThemeSet> &CBioRegFormViewHost::Themes() const
{
    // Every theme query, here and in the three methods below, goes through the themed view's theme
    // applier. That keeps the current and fallback themes the same ones that view uses.
    return m_ThemedView.ThemeApplier().Themes();
}

CCmnTheme &CBioRegFormViewHost::GetCurrentTheme()
{
    return m_ThemedView.ThemeApplier().GetCurrentTheme();
}

CCmnTheme &CBioRegFormViewHost::GetFallbackTheme()
{
    return m_ThemedView.ThemeApplier().GetFallbackTheme();
}

CCmnThemedFormAutoParams &CBioRegFormViewHost::AutoParams()
{
    return m_ThemedView.ThemeApplier().AutoParams();
}

bool CBioRegFormViewHost::RunBoxSettingsDialog(CCmnDialog &dialog,
                                               const CCmnThemedFormBoxPropertiesDialogOrTabMixin &elements,
                                               const CCmnTheme &edited, const QString &title, const QPoint &position,
                                               const std::function<int()> &run, qint32 source)
{
    // The dialog runs through the themed view's box settings commands, which show it at the
    // position with the edited theme. The result of that call is returned unchanged.
    return m_ThemedView.BoxCommands().SettingsCommands().ExecThemeDialog(dialog, elements, edited, title, position, run,
                                                                   source);
}

void CBioRegFormViewHost::WarnBoxPictureCropping(const QPoint &position, const QString &whatWasSet,
                                                 const QString &whatItMustMatch)
{
    m_ThemedView.BoxCommands().SettingsCommands().WarnPictureCropping(position, whatWasSet, whatItMustMatch);
}
