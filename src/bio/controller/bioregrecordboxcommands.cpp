/*
 * Decides what a press or a context menu does on the animal-showing boxes of the cover sheet,
 * pedigree and trial mating forms, working only through the host view held by reference.
 * SubjectForm gathers what differs between cover sheet and pedigree (shown animal, role names,
 * dialog texts, and callbacks that set the animal or refresh the title hint), so one set of shared
 * handlers serves both forms. A press does a single direct action. A context menu is built on
 * CBioRegBoxMenu, shown with Exec, and only the entries added with AddOwn are acted on here
 * afterwards. Record numbers read from sticky states are clamped to 0, and anything below 1 counts
 * as no animal.
 */
#include "bioregrecordboxcommands.h"

#include "bioreg.h"
#include "bioregboxmenu.h"
#include "bioregcoversheet.h"
#include "bioregcoversheetstickystate.h"
#include "bioregformcommandhost.h"
#include "bioregpedigree.h"
#include "bioregpedigreestickystate.h"
#include "bioregrecord.h"
#include "bioregrecordcommands.h"
#include "bioregtrialmatingstickystate.h"
#include "bioterminology.h"
#include "cmnformboxevent.h"
#include "cmnhtmlescape.h"
#include "cmnmessageboxbutton.h"
#include "cmnmessageboxes.h"
#include "cmnmessageboxoptions.h"
#include "cmnsystemsettings.h"
#include "cmntext.h"

#include <QMessageBox>

#include <algorithm>
#include <functional>

namespace {

// The question whether an empty title starts with an existing animal or a new one.
constexpr qint32 kRecordBoxSelectOrAddMessageId = 201;

// Ids for the entries added with AddOwn; Exec hands the chosen id back so the handler can open the
// editor itself.
enum ERecordBoxEntry : qint32 { RecordBoxEdit, RecordBoxPhoto, RecordBoxEditSire, RecordBoxEditDam };

// Menu texts show a name exactly as typed: "&" marks no mnemonic.
QString RecordBoxEntryText(const QString &text)
{
    // Every entry and button label built from an animal's name or a bio term passes through here
    // before it reaches a menu or dialog.
    return CmnMnemonicSafe(text);
}

bool RecordBoxEventKnown(const CCmnFormBoxEvent *event)
{
    // Any other event kind makes every handler return false, so the caller can pass the event on.
    return event->m_Kind == CCmnFormBoxEvent::MousePress || event->m_Kind == CCmnFormBoxEvent::ContextMenu;
}

} // namespace

// The cover sheet or the pedigree, as their boxes' commands see them.
struct CBioRegRecordBoxCommands::CSubjectForm
{
    // The animal shown; 0 for none.
    qint32 m_Subject = 0;
    // Called by StartNewForm only with a chosen record number of 1 or more.
    std::function<void(qint32)> m_SetSubject;
    // The role names are the form prefix plus a suffix, e.g. "Pedigree_NewRecord" or
    // "CoverSheet_CheckRecord".
    QString m_NewRole;
    QString m_DeleteRole;
    QString m_CheckRole;
    QString m_NewFormTitle;
    // Still holds a %1 for the animal term, which StartNewForm fills in when asking.
    QString m_NewFormQuestion;
    // Shows the title's placeholder as the remembered answer now words it.
    std::function<void()> m_RefreshTitleHint;
};

// Only a reference is kept, so the host must outlive this object.
CBioRegRecordBoxCommands::CBioRegRecordBoxCommands(IBioRegFormCommandHost &view) : m_View(view) {}

// Built fresh for each event, so the subject always reflects the sticky state at that moment. The
// lambdas capture the host pointer and the flag, not the returned struct.
CBioRegRecordBoxCommands::CSubjectForm CBioRegRecordBoxCommands::SubjectForm(bool pedigree) const
{
    IBioRegFormCommandHost *view = &m_View;
    const QString prefix = pedigree ? QStringLiteral("Pedigree") : QStringLiteral("CoverSheet");
    CSubjectForm form;
    // Negative sticky-state numbers become 0, e.g. -1 → 0, so the later "< 1" checks treat them as
    // no animal.
    form.m_Subject = std::max(pedigree ? m_View.PedigreeStickyState()->m_SubjectRecNo
                                       : m_View.CoverSheetStickyState()->m_SubjectRecNo,
                              0);
    form.m_SetSubject = [view, pedigree](qint32 id) {
        if (pedigree)
            view->SetPedigreeSubject(id);
        else
            view->SetCoverSheetSubject(id);
    };
    form.m_NewRole = prefix + QStringLiteral("_NewRecord");
    form.m_DeleteRole = prefix + QStringLiteral("_DeleteRecord");
    form.m_CheckRole = prefix + QStringLiteral("_CheckRecord");
    form.m_NewFormTitle = pedigree ? QStringLiteral("New Pedigree") : QStringLiteral("New Cover Sheet");
    // A multi-argument arg fills %1 with the form word and %2 with a literal "%1", without
    // rescanning the inserted text. For the pedigree this gives "...select the pedigree for an
    // existing %1 in your file, or do you want to add a new %1?", and both %1 markers are filled
    // later with the same term.
    form.m_NewFormQuestion = QStringLiteral("Do you want to select the %1 for an existing %2 in your file, or do you "
                                            "want to add a new %2?")
                                 .arg(pedigree ? QStringLiteral("pedigree") : QStringLiteral("cover sheet"),
                                      QStringLiteral("%1"));
    // Does nothing while the matching form is not open; otherwise it re-lays the boxes so the new
    // tooltip takes effect.
    form.m_RefreshTitleHint = [view, pedigree] {
        if (pedigree && view->Pedigree()) {
            view->Pedigree()->SetTitleToolTip(view->GetPedigreeTitleHint());
            view->Pedigree()->LayoutFormBoxes();
        } else if (!pedigree && view->CoverSheet()) {
            view->CoverSheet()->SetTitleToolTip(view->GetCoverSheetTitleHint());
            view->CoverSheet()->LayoutFormBoxes();
        }
    };
    return form;
}

bool CBioRegRecordBoxCommands::CoverSheetTitle(CCmnFormBoxEvent *event)
{
    // No settings launcher, so a press edits the animal or, with none shown, starts a new cover
    // sheet.
    return SubjectTitleLikeBox(event, SubjectForm(false), QStringLiteral("CoverSheet_TitleBoxProperties"), nullptr);
}

bool CBioRegRecordBoxCommands::CoverSheetReverse(CCmnFormBoxEvent *event)
{
    // A press opens the reverse settings through the member pointer, but only while an animal is
    // shown.
    return SubjectTitleLikeBox(event, SubjectForm(false), QStringLiteral("CoverSheet_ReverseBoxProperties"),
                               &IBioRegFormCommandHost::EditCoverSheetReverseSettings);
}

bool CBioRegRecordBoxCommands::CoverSheetFlap(CCmnFormBoxEvent *event)
{
    return SubjectTitleLikeBox(event, SubjectForm(false), QStringLiteral("CoverSheet_FlapBoxProperties"),
                               &IBioRegFormCommandHost::EditCoverSheetFlapSettings);
}

bool CBioRegRecordBoxCommands::CoverSheetPic(CCmnFormBoxEvent *event)
{
    // The cover sheet's photo menu leaves out the Delete and Check entries; the pedigree's keeps
    // them.
    return SubjectPic(event, SubjectForm(false), false, QStringLiteral("CoverSheet_PicBoxProperties"));
}

bool CBioRegRecordBoxCommands::PedigreeTitle(CCmnFormBoxEvent *event)
{
    return SubjectTitleLikeBox(event, SubjectForm(true), QStringLiteral("Pedigree_TitleBoxProperties"), nullptr);
}

bool CBioRegRecordBoxCommands::PedigreeDetails(CCmnFormBoxEvent *event)
{
    // Details exist only for the pedigree, so the form is always the pedigree's.
    return SubjectDetails(event, SubjectForm(true), QStringLiteral("Pedigree_DetailsBoxProperties"));
}

bool CBioRegRecordBoxCommands::PedigreePic(CCmnFormBoxEvent *event)
{
    return SubjectPic(event, SubjectForm(true), true, QStringLiteral("Pedigree_PicBoxProperties"));
}

bool CBioRegRecordBoxCommands::SubjectTitleLikeBox(CCmnFormBoxEvent *event, const CSubjectForm &form,
                                                   const QString &settingsRole,
                                                   bool (IBioRegFormCommandHost::*pressSettings)(const QPoint &))
{
    if (!RecordBoxEventKnown(event))
        return false;
    const QPoint position = event->ScreenPosition();
    const QString animal = GetBioTerm(kBioTermAnimal);
    if (event->m_Kind == CCmnFormBoxEvent::MousePress) {
        // With a settings launcher, a press on a box without an animal is left unhandled, and the
        // launcher's own result is not checked.
        if (pressSettings) {
            if (form.m_Subject < 1)
                return false;
            (void)(m_View.*pressSettings)(position);
        } else if (form.m_Subject < 1) {
            // Only the title, when it has no animal, opens the select-or-add question.
            StartNewForm(position, form);
        } else {
            (void)m_View.EditAnimal(position, animal, form.m_Subject, QString());
        }
        // Reported as handled even if the editor or the dialogs were cancelled.
        return true;
    }
    // The Edit entry is added only when an animal is shown. New, Delete and Check are mirrored
    // onto the form's roles with the animal term in their text, and the settings command always
    // comes last.
    CBioRegBoxMenu menu(m_View, position);
    AddEditSubjectEntry(menu, form.m_Subject);
    menu.AddMirrored(RecordBoxEntryText(QStringLiteral("New %1...").arg(animal)), form.m_NewRole);
    menu.AddSeparator();
    menu.AddMirrored(RecordBoxEntryText(QStringLiteral("Delete This %1...").arg(animal)), form.m_DeleteRole);
    menu.AddSeparator();
    menu.AddMirrored(RecordBoxEntryText(QStringLiteral("Check This %1...").arg(animal)), form.m_CheckRole);
    menu.AddSeparator();
    menu.AddCommand(settingsRole);
    // Only the own Edit entry is acted on here, with the same subject the entry was built from.
    if (menu.Exec(true) == RecordBoxEdit)
        (void)m_View.EditAnimal(position, animal, form.m_Subject, QString());
    return true;
}

void CBioRegRecordBoxCommands::AddEditSubjectEntry(CBioRegBoxMenu &menu, qint32 subject) const
{
    // Needs both a shown animal and a register, since the entry text is the record's display name.
    if (subject >= 1 && m_View.BioReg())
        menu.AddOwn(RecordBoxEdit,
                    RecordBoxEntryText(QStringLiteral("Edit %1...").arg(m_View.BioReg()->RecordDisplayName(subject))));
}

// Same flow as the title, but a press with no animal is unhandled and the record commands keep
// their own texts through AddCommand.
bool CBioRegRecordBoxCommands::SubjectDetails(CCmnFormBoxEvent *event, const CSubjectForm &form,
                                              const QString &settingsRole)
{
    if (!RecordBoxEventKnown(event))
        return false;
    const QPoint position = event->ScreenPosition();
    const QString animal = GetBioTerm(kBioTermAnimal);
    if (event->m_Kind == CCmnFormBoxEvent::MousePress) {
        if (form.m_Subject < 1)
            return false;
        (void)m_View.EditAnimal(position, animal, form.m_Subject, QString());
        return true;
    }
    CBioRegBoxMenu menu(m_View, position);
    AddEditSubjectEntry(menu, form.m_Subject);
    menu.AddCommand(form.m_NewRole);
    menu.AddCommand(form.m_DeleteRole);
    menu.AddSeparator();
    menu.AddCommand(form.m_CheckRole);
    menu.AddSeparator();
    menu.AddCommand(settingsRole);
    if (menu.Exec(true) == RecordBoxEdit)
        (void)m_View.EditAnimal(position, animal, form.m_Subject, QString());
    return true;
}

// A press opens the animal's editor on its "Photo" tab instead of the default tab.
bool CBioRegRecordBoxCommands::SubjectPic(CCmnFormBoxEvent *event, const CSubjectForm &form, bool withDeleteAndCheck,
                                          const QString &settingsRole)
{
    if (!RecordBoxEventKnown(event))
        return false;
    const QPoint position = event->ScreenPosition();
    const QString animal = GetBioTerm(kBioTermAnimal);
    const QString photoTab = QStringLiteral("Photo");
    if (event->m_Kind == CCmnFormBoxEvent::MousePress) {
        if (form.m_Subject < 1)
            return false;
        (void)m_View.EditAnimal(position, animal, form.m_Subject, photoTab);
        return true;
    }
    CBioRegBoxMenu menu(m_View, position);
    // The entry reads Set or Update depending on whether the photo yields a picture; it is added
    // only when PhotoEntry can reach the register.
    if (form.m_Subject >= 1 && m_View.BioReg())
        menu.AddOwn(RecordBoxPhoto,
                    PhotoEntry(form.m_Subject, m_View.BioReg()->RecordDisplayName(form.m_Subject)));
    menu.AddCommand(form.m_NewRole);
    // Only PedigreePic passes true.
    if (withDeleteAndCheck) {
        menu.AddCommand(form.m_DeleteRole);
        menu.AddSeparator();
        menu.AddCommand(form.m_CheckRole);
    }
    menu.AddSeparator();
    menu.AddCommand(settingsRole);
    if (menu.Exec(true) == RecordBoxPhoto)
        (void)m_View.EditAnimal(position, animal, form.m_Subject, photoTab);
    return true;
}

// A press always asks for a parent, whether or not sire and dam are already set.
bool CBioRegRecordBoxCommands::TrialMatingTitle(CCmnFormBoxEvent *event)
{
    if (!RecordBoxEventKnown(event))
        return false;
    const QPoint position = event->ScreenPosition();
    if (event->m_Kind == CCmnFormBoxEvent::MousePress) {
        SetTrialMatingParents(position);
        return true;
    }
    // Both parents are clamped like the subject, so 0 means that parent is not set.
    const qint32 sire = std::max(m_View.TrialMatingStickyState()->m_SireRecNo, 0);
    const qint32 dam = std::max(m_View.TrialMatingStickyState()->m_DamRecNo, 0);
    const QString sireWord = GetBioTerm(kBioTermSire);
    const QString damWord = GetBioTerm(kBioTermDam);
    CBioRegBoxMenu menu(m_View, position);
    // For each parent, an Edit entry when it is set and a register exists, then an always-present
    // New entry and a separator. The sire block comes before the dam block.
    const auto addParent = [&](qint32 recordId, qint32 entry, const QString &word, const QString &newRole) {
        if (recordId >= 1 && m_View.BioReg())
            menu.AddOwn(entry, RecordBoxEntryText(QStringLiteral("Edit %1 - %2...")
                                                      .arg(word, m_View.BioReg()->RecordDisplayName(recordId))));
        menu.AddMirrored(RecordBoxEntryText(QStringLiteral("New %1...").arg(word)), newRole);
        menu.AddSeparator();
    };
    addParent(sire, RecordBoxEditSire, sireWord, QStringLiteral("TrialMating_NewSireRecord"));
    addParent(dam, RecordBoxEditDam, damWord, QStringLiteral("TrialMating_NewDamRecord"));
    menu.AddMirrored(QStringLiteral("Check For Errors..."), QStringLiteral("TrialMating_CheckRecord"));
    menu.AddSeparator();
    menu.AddCommand(QStringLiteral("TrialMating_TitleBoxProperties"));
    // The two Edit ids are distinct, so the chosen id alone tells which parent to edit.
    const qint32 chosen = menu.Exec(true);
    if (chosen == RecordBoxEditSire)
        (void)m_View.EditAnimal(position, sireWord, sire, QString());
    else if (chosen == RecordBoxEditDam)
        (void)m_View.EditAnimal(position, damWord, dam, QString());
    return true;
}

// Reads the parent from the sticky state: which == 2 picks the dam, and any other value picks the
// sire.
bool CBioRegRecordBoxCommands::TrialMatingParentPic(CCmnFormBoxEvent *event, qint32 which, qint32 term,
                                                    const QString &newRole, const QString &settingsRole)
{
    if (!RecordBoxEventKnown(event))
        return false;
    const QPoint position = event->ScreenPosition();
    const qint32 recordId = std::max(
        which == 2 ? m_View.TrialMatingStickyState()->m_DamRecNo : m_View.TrialMatingStickyState()->m_SireRecNo, 0);
    const QString word = GetBioTerm(term);
    const QString photoTab = QStringLiteral("Photo");
    if (event->m_Kind == CCmnFormBoxEvent::MousePress) {
        if (recordId < 1)
            return false;
        (void)m_View.EditAnimal(position, word, recordId, photoTab);
        return true;
    }
    CBioRegBoxMenu menu(m_View, position);
    if (recordId >= 1 && m_View.BioReg())
        menu.AddOwn(RecordBoxPhoto, PhotoEntry(recordId, QStringLiteral("%1 - %2").arg(
                                                             word, m_View.BioReg()->RecordDisplayName(recordId))));
    menu.AddCommand(newRole);
    menu.AddSeparator();
    // Gives e.g. "Dam Photo Settings..." mirrored onto the given settings role.
    menu.AddMirrored(RecordBoxEntryText(QStringLiteral("%1 %2 Settings...").arg(word, QStringLiteral("Photo"))),
                     settingsRole);
    if (menu.Exec(true) == RecordBoxPhoto)
        (void)m_View.EditAnimal(position, word, recordId, photoTab);
    return true;
}

// Unlike the photo box, the record number comes from the caller rather than from the trial
// mating's sticky state.
bool CBioRegRecordBoxCommands::TrialMatingParentDetails(CCmnFormBoxEvent *event, qint32 recordId, qint32 term,
                                                        const QString &settingsRole)
{
    if (!RecordBoxEventKnown(event))
        return false;
    const QPoint position = event->ScreenPosition();
    const QString word = GetBioTerm(term);
    if (event->m_Kind == CCmnFormBoxEvent::MousePress) {
        if (recordId < 1)
            return false;
        (void)m_View.EditAnimal(position, word, recordId, QString());
        return true;
    }
    CBioRegBoxMenu menu(m_View, position);
    // The separator goes with the Edit entry, so a menu without an animal starts directly with the
    // settings command.
    if (recordId >= 1 && m_View.BioReg()) {
        menu.AddOwn(RecordBoxEdit, RecordBoxEntryText(QStringLiteral("Edit %1 - %2...")
                                                          .arg(word, m_View.BioReg()->RecordDisplayName(recordId))));
        menu.AddSeparator();
    }
    menu.AddCommand(settingsRole);
    if (menu.Exec(true) == RecordBoxEdit)
        (void)m_View.EditAnimal(position, word, recordId, QString());
    return true;
}

// Callers check BioReg() before calling, since it is dereferenced here without a check.
QString CBioRegRecordBoxCommands::PhotoEntry(qint32 recordId, const QString &forWhom) const
{
    // Loaded to decide: a photo that cannot be read is as good as none.
    bool picture = false;
    // A record number with no record, like an unreadable photo, yields "Set".
    if (CBioRegRecord *record = m_View.BioReg()->GetBioRecord(recordId)) {
        // Loading is forced first so that a photo not yet loaded is not mistaken for a missing
        // one.
        record->m_Photo.EnsureLoaded();
        picture = record->m_Photo.HasPixmap();
    }
    const QString text = picture ? QStringLiteral("Update %1 For %2...") : QStringLiteral("Set %1 For %2...");
    return RecordBoxEntryText(text.arg(QStringLiteral("Photo"), forWhom));
}

// Ends by showing the chosen animal, or changes nothing when no register exists or nothing is
// chosen.
void CBioRegRecordBoxCommands::StartNewForm(const QPoint &position, const CSubjectForm &form)
{
    const QSharedPointer<CBioReg> &reg = m_View.BioReg();
    if (!reg)
        return;
    qint32 chosen = 0;
    // With an empty register there is nothing to select, so it goes straight to adding.
    if (reg->GetRecordCount() == 0) {
        chosen = m_View.AddNewRecord(position, 0);
    } else {
        CCmnSystemSettings *settings = CmnGetSystemSettings();
        // The remembered answer is read before asking and compared afterwards. If the user ticked
        // "don't ask again" in this dialog, the value changes and the title's placeholder is
        // reworded to match.
        const qint32 remembered = settings->GetDontAskAgainResult(kRecordBoxSelectOrAddMessageId);
        CCmnMessageBoxOptions options;
        options.m_MessageId = kRecordBoxSelectOrAddMessageId;
        options.m_Position = position;
        const QString animal = GetBioTerm(kBioTermAnimal);
        // Yes means select an existing animal, No means add a new one, and any other answer
        // (cancel) returns with nothing changed.
        const qint32 answer = AskTwoChoicesOrCancel(
            QMessageBox::Question, 0, m_View.GetWidget(), form.m_NewFormTitle,
            form.m_NewFormQuestion.arg(GetBioTerm(kBioTermAnimal, BioTermLowerCase)), &options,
            RecordBoxEntryText(QStringLiteral("Select Existing %1").arg(animal)),
            RecordBoxEntryText(QStringLiteral("Add New %1").arg(animal)));
        if (settings->GetDontAskAgainResult(kRecordBoxSelectOrAddMessageId) != remembered)
            form.m_RefreshTitleHint();
        if (answer == QMessageBox::Yes)
            chosen = CBioRegRecordCommands(reg.data()).SelectRecord(m_View.GetWidget(), position, 0, 0);
        else if (answer == QMessageBox::No)
            chosen = m_View.AddNewRecord(position, 0);
        else
            return;
    }
    // A cancelled selection or addition gives a number below 1 and leaves the form's animal as it
    // was.
    if (chosen >= 1)
        form.m_SetSubject(chosen);
}

// Five buttons are told apart only by the standard codes they carry: Open selects the sire, Yes
// adds a sire, Save selects the dam, and No adds a dam.
void CBioRegRecordBoxCommands::SetTrialMatingParents(const QPoint &position)
{
    const QSharedPointer<CBioReg> &reg = m_View.BioReg();
    if (!reg)
        return;
    const QString sire = GetBioTerm(kBioTermSire);
    const QString dam = GetBioTerm(kBioTermDam);
    CCmnMessageBoxOptions options;
    options.m_Position = position;
    const CCmnMessageBoxButton selectSire(RecordBoxEntryText(QStringLiteral("Select %1").arg(sire)),
                                          QMessageBox::Open, QMessageBox::AcceptRole, true);
    const CCmnMessageBoxButton addSire(RecordBoxEntryText(QStringLiteral("Add New %1").arg(sire)),
                                       QMessageBox::Yes, QMessageBox::AcceptRole);
    const CCmnMessageBoxButton selectDam(RecordBoxEntryText(QStringLiteral("Select %1").arg(dam)), QMessageBox::Save,
                                         QMessageBox::AcceptRole);
    const CCmnMessageBoxButton addDam(RecordBoxEntryText(QStringLiteral("Add New %1").arg(dam)),
                                      QMessageBox::No, QMessageBox::AcceptRole);
    const CCmnMessageBoxButton cancel(QString(), QMessageBox::Cancel, QMessageBox::RejectRole);
    // The message is HTML, so the terms are escaped so that characters like "<" or "&" show as
    // text.
    const qint32 answer = AskWithButtons(
        QMessageBox::Question, m_View.GetWidget(), QStringLiteral("Set Trial Mating Parents"),
        QStringLiteral("Do you want to:<br/>- <b>Select</b> an existing %1/%2<br/>- <b>Add</b> a completely "
                       "<b>New</b> %1/%2?")
            .arg(CmnHtmlEscape(sire), CmnHtmlEscape(dam)),
        &options, &selectSire, &addSire, &selectDam, &addDam, &cancel);
    // No menu is shown here, so these windows take their own placement.
    const QPoint at = m_View.MenuPosition();
    CBioRegRecordCommands commands(reg.data());
    qint32 which = 0;
    qint32 chosen = 0;
    if (answer == QMessageBox::Open) {
        which = 1;
        // The current sire, clamped to 0, is passed along with 1 for the sire side; the dam branch
        // passes the dam and 2.
        chosen = commands.SelectRecord(m_View.GetWidget(), at,
                                       std::max(m_View.TrialMatingStickyState()->m_SireRecNo, 0), 1);
    } else if (answer == QMessageBox::Yes) {
        which = 1;
        chosen = m_View.AddNewRecord(at, 1);
    } else if (answer == QMessageBox::Save) {
        which = 2;
        chosen = commands.SelectRecord(m_View.GetWidget(), at,
                                       std::max(m_View.TrialMatingStickyState()->m_DamRecNo, 0), 2);
    } else if (answer == QMessageBox::No) {
        which = 2;
        chosen = m_View.AddNewRecord(at, 2);
    }
    // Cancel leaves both which and chosen at 0, so no parent is set.
    if (chosen >= 1)
        m_View.SetTrialMatingParent(which, chosen);
}
