/*
 * Runs the user's record commands on one register through modal windows and questions.
 * EditRecordInDialog is shared by adding an animal, adding a sire or dam, and editing one. It
 * loops between the record window and a name-match question until the user accepts, cancels or
 * picks an existing animal, and reports that through CBioRegEditResult. The callers store the
 * record only after that. m_Reg is a QPointer, so each command returns its empty result once the
 * register has gone. The layout-test hook registered here is keyed by this object and removed by
 * the destructor.
 */
#include "bioregrecordcommands.h"

#include "bioreg.h"
#include "bioregrecord.h"
#include "bioregrecordpictab.h"
#include "bioregrecordselectdialog.h"
#include "bioregrecordtabdialog.h"
#include "bioterminology.h"
#include "cmnhtmlescape.h"
#include "cmnmessageboxes.h"
#include "cmnpicctrl.h"
#include "cmntext.h"

#include <QDialog>

#include <algorithm>

namespace {

// The tab name that turns the name-match check on; an empty tab name is mapped to it.
const QString kGeneralTab = QStringLiteral("General");

// Why a sire or dam may not be the child or one of its descendants.
const QString kAncestorLoopReason = QStringLiteral("it would cause an ancestor to be descended from itself");

// A user's word in a button text, where "&" would mark a mnemonic.
QString ButtonTerm(int term, int flags = 0)
{
    // The term is made safe for mnemonics before it is put into a button label.
    return CmnMnemonicSafe(GetBioTerm(term, flags));
}

// A user's word in a rich-text message.
QString HtmlTerm(int term, int flags = 0)
{
    // The term is escaped before it goes into rich text, because the user can change these words.
    return CmnHtmlEscape(GetBioTerm(term, flags));
}

// Builds message-box options that carry only a position. Callers add a message id or informative
// text to the result.
CCmnMessageBoxOptions PlacedAt(const QPoint &position)
{
    CCmnMessageBoxOptions options;
    options.m_Position = position;
    return options;
}

// Plain text as a rich-text paragraph, its line feeds kept as line breaks.
QString PlainParagraph(const QString &text)
{
    return QStringLiteral("<p>") + CmnHtmlEscapeChars(text, true) + QStringLiteral("</p>");
}

} // namespace

// Nothing is registered here; the layout preview hooks in only through InstallLayoutPreview.
CBioRegRecordCommands::CBioRegRecordCommands(CBioReg *reg) : m_Reg(reg) {}

QString CBioRegRecordCommands::AncestorLoopReason()
{
    return kAncestorLoopReason;
}

// If the register has already been destroyed, the QPointer is null and there is nothing to unhook.
CBioRegRecordCommands::~CBioRegRecordCommands()
{
    if (m_Reg)
        m_Reg->RemoveLayoutPreview(this);
}

void CBioRegRecordCommands::InstallLayoutPreview()
{
    if (!m_Reg)
        return;
    // The lambda captures this. That holds only because the destructor removes the hook before
    // this object goes.
    m_Reg->SetLayoutPreview(this, [this](bool details, QWidget *parent) { PreviewLayout(details, parent); });
}

bool CBioRegRecordCommands::RunRecordWindow(QWidget *parent, const QPoint &position, const QString &title,
                                            const QString &tabName, int recordId, CBioRegRecord &record,
                                            bool sexFixed, bool &photoAdded)
{
    // The window gets the inverse of sexFixed as its second argument and edits its own copy of the
    // record.
    CBioRegRecordTabDialog dialog(position, !sexFixed, m_Reg, parent);
    dialog.setWindowTitle(title);
    dialog.SetInitialName(tabName);
    dialog.m_RecordId = recordId;
    dialog.m_RecordCopy = record;
    // On Cancel the caller's record is left as it was before this run.
    if (dialog.Exec() != QDialog::Accepted)
        return false;
    // The edits reach the caller only on OK. A re-edit therefore starts from what the user last
    // accepted.
    record = dialog.m_RecordCopy;
    // The window may have no photo page, so PhotoTab is checked for null first.
    photoAdded = dialog.PhotoTab() && dialog.PhotoTab()->PhotoAdded();
    return true;
}

CBioRegEditResult CBioRegRecordCommands::EditRecordInDialog(QWidget *parent, const QPoint &position,
                                                            const QString &title, const QString &tabName,
                                                            int recordId, CBioRegRecord &record,
                                                            const QString &useMatchingText,
                                                            const QString &letMeSelectText,
                                                            const QString &acceptAsIsText,
                                                            const QString &reEditText, bool sexFixed,
                                                            const QVector<int> &refusedIds)
{
    if (!m_Reg)
        return {};
    const QString initialTab = tabName.isEmpty() ? kGeneralTab : tabName;
    bool photoAdded = false;
    // photoAdded reflects the last window run that was accepted, so a re-edit can set it or clear
    // it.
    if (!RunRecordWindow(parent, position, title, initialTab, recordId, record, sexFixed, photoAdded))
        return {};
    // A window opened on another page, such as the photo, leaves the name as it was.
    while (initialTab == kGeneralTab) {
        // The check uses the name as it stands after the latest edit, so each re-edit checks the
        // new name again.
        const QVector<int> matches = m_Reg->FindNameMatches(record.m_Name, recordId);
        if (matches.isEmpty())
            break;
        const QString question =
            QStringLiteral("<p>Is this %1 already in your file? The following matching %2 were found:</p>"
                           "<p><small>%3</small></p>")
                .arg(HtmlTerm(kBioTermAnimal, BioTermLowerCase),
                     HtmlTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase), m_Reg->MatchingRecordsHtml(matches));
        // One match offers to use that animal and several offer a choice among them. An empty text
        // for that case drops the Open button altogether (the first branch below).
        const QString openText = matches.size() == 1 ? useMatchingText : letMeSelectText;
        const CCmnMessageBoxButton open(openText, QMessageBox::Open, QMessageBox::YesRole);
        const CCmnMessageBoxButton acceptAsIs(acceptAsIsText, QMessageBox::Yes, QMessageBox::YesRole);
        const CCmnMessageBoxButton reEdit(reEditText, QMessageBox::No, QMessageBox::NoRole);
        const CCmnMessageBoxButton cancel(QString(), QMessageBox::Cancel, QMessageBox::RejectRole);
        const CCmnMessageBoxOptions options = PlacedAt(position);
        const qint32 answer =
            openText.isEmpty()
                ? AskWithButtons(QMessageBox::Question, parent, title, question, &options, &acceptAsIs, &reEdit,
                                 &cancel)
                : AskWithButtons(QMessageBox::Question, parent, title, question, &options, &open, &acceptAsIs,
                                 &reEdit, &cancel);
        if (answer == QMessageBox::Open) {
            if (matches.size() > 1) {
                // The select window opens on the first match that may be used.
                const auto usable = std::find_if(matches.cbegin(), matches.cend(),
                                                 [&refusedIds](int id) { return !refusedIds.contains(id); });
                // The negated id asks the caller to open the select window. For example, matches
                // {12, 7, 30} with 12 refused give {false, -7}. If every match is refused, the
                // first match is used, giving -12.
                return {false, -(usable != matches.cend() ? *usable : matches.first())};
            }
            // A single match that is not refused is returned as the animal to use.
            if (!refusedIds.contains(matches.first()))
                return {false, matches.first()};
            ShowRememberedMessage(QMessageBox::Warning, parent, title,
                                  CCmnRegRecordSelectDialog::RefusalText(kAncestorLoopReason), &options);
            // The name has not changed, so the same match is found and the question is asked again
            // once the refusal has been shown.
            continue;
        }
        if (answer == QMessageBox::Yes)
            break;
        // Cancel, or closing the box, ends the whole edit with an empty result.
        if (answer != QMessageBox::No)
            return {};
        // Re-edit opens the window again on the record as last accepted. The loop then checks the
        // new name.
        if (!RunRecordWindow(parent, position, title, initialTab, recordId, record, sexFixed, photoAdded))
            return {};
    }
    // The crop warning comes only after the final acceptance, never during a run that is later
    // cancelled.
    if (photoAdded) {
        CmnShowPhotoCropWarning(parent, position, QStringLiteral("design_croppingpics.html"),
                                QStringLiteral("a %1 for the %2")
                                    .arg(QStringLiteral("photo"), GetBioTerm(kBioTermAnimal, BioTermLowerCase)),
                                QStringLiteral("the box in which it is displayed"));
    }
    return {true, 0};
}

int CBioRegRecordCommands::AddNewRecord(QWidget *parent, const QPoint &position, int sex)
{
    if (!m_Reg)
        return 0;
    // The new record is bound to this register before the window edits it.
    CBioRegRecord record(m_Reg);
    record.m_Sex = sex;
    // Empty use-matching and let-me-select texts leave only Add As Is, Change The Name and Cancel.
    // The sex is fixed only when a sex was given.
    const CBioRegEditResult result = EditRecordInDialog(
        parent, position, QStringLiteral("New %1").arg(GetBioTerm(kBioTermAnimal)), QString(), 0, record, QString(),
        QString(), QStringLiteral("Add New %1 As Is").arg(ButtonTerm(kBioTermAnimal)),
        QStringLiteral("Change The Name Of The New %1").arg(ButtonTerm(kBioTermAnimal)), sex != 0);
    // The record is stored only once accepted, and its new id is returned.
    return result.m_Accepted ? m_Reg->StoreNewRecord(record) : 0;
}

int CBioRegRecordCommands::AddNewParentRecord(QWidget *parent, const QPoint &position, int sex, int childId)
{
    if (!m_Reg)
        return 0;
    // Sex 1 names a sire. Any other value names a dam.
    const int parentTerm = sex == 1 ? kBioTermSire : kBioTermDam;
    const QString parentWord = GetBioTerm(parentTerm);
    const QString title = QStringLiteral("New %1").arg(parentWord);
    const QString selectTitle = QStringLiteral("Select %1").arg(parentWord);
    // An animal cannot be its own ancestor: the child and all below it are refused.
    const QVector<int> refused = m_Reg->GetDescendants(childId, true);
    CBioRegRecord record(m_Reg);
    record.m_Sex = sex;
    // The sex of a new parent is always fixed.
    const CBioRegEditResult result = EditRecordInDialog(
        parent, position, title, QString(), 0, record,
        QStringLiteral("Use Matching %1 Above As %2").arg(ButtonTerm(kBioTermAnimal), ButtonTerm(parentTerm)),
        QStringLiteral("Let Me Select The %1 From The Existing Matching %2")
            .arg(ButtonTerm(parentTerm), ButtonTerm(kBioTermAnimal, BioTermPlural)),
        QStringLiteral("Add New %1 As Is").arg(ButtonTerm(parentTerm)),
        QStringLiteral("Re-Edit New %1").arg(ButtonTerm(parentTerm)), true, refused);
    if (result.m_Accepted)
        return m_Reg->StoreNewRecord(record);

    // Not accepted: 0 means cancelled, a positive id is an existing animal to use, and a negative
    // id asks for the select window.
    int id = result.m_RecordId;
    if (id < 0) {
        CBioRegRecordSelectDialog dialog(position, m_Reg, parent);
        dialog.setWindowTitle(selectTitle);
        dialog.m_ChosenId = -id;
        const CBioRegRecord *first = m_Reg->GetBioRecord(-id);
        // The sex filter is set only when the first candidate has the wanted sex, so the
        // preselected animal stays visible in the list.
        if (first && first->m_Sex == sex)
            dialog.m_SexFilter = sex;
        dialog.SetUnusableRecords(refused, kAncestorLoopReason);
        // The child itself is left out of the list, and its descendants are shown as unusable with
        // the reason.
        dialog.SetLeftOutRecord(childId);
        if (dialog.Exec() != QDialog::Accepted)
            return 0;
        id = dialog.m_ChosenId;
    }
    // Id 0, whether from a cancel or from the select window, ends the command here with 0.
    const CBioRegRecord *chosen = id > 0 ? m_Reg->GetBioRecord(id) : nullptr;
    if (!chosen)
        return 0;
    // An animal that already has the parent's sex is used as it is.
    if (chosen->m_Sex == sex)
        return id;

    // For example, picking a female (sex 2) as a sire (sex 1) asks here. On OK the female is
    // stored as male.
    const QString question =
        QStringLiteral("<p>The selected %1, '%2', is not %3, which doesnt make sense if its to be used as a %4.</p>"
                       "<p>If you are sure about this, %2 will be also be changed to be %3.</p>"
                       "<p>Do you want to proceed?</p>")
            .arg(HtmlTerm(kBioTermAnimal), CmnHtmlEscape(m_Reg->RecordDisplayName(id)),
                 HtmlTerm(sex == 1 ? kBioTermMale : kBioTermFemale, BioTermLowerCase),
                 HtmlTerm(parentTerm, BioTermLowerCase));
    const CCmnMessageBoxOptions options = PlacedAt(position);
    // The default button is the second argument, false.
    if (AskOkCancel(QMessageBox::Question, false, parent, selectTitle, question, &options) != QMessageBox::Ok)
        return 0;
    // The stored record is changed only through a copy and one store call.
    CBioRegRecord changed(*chosen);
    changed.m_Sex = sex;
    m_Reg->StoreChangedRecord(id, changed);
    return id;
}

bool CBioRegRecordCommands::EditRecord(QWidget *parent, const QPoint &position, const QString &title,
                                       int recordId, const QString &tabName)
{
    // A missing register or an unknown id gives false without opening a window.
    const CBioRegRecord *stored = m_Reg ? m_Reg->GetBioRecord(recordId) : nullptr;
    if (!stored)
        return false;
    // The window works on a copy. The stored record changes only through the StoreChangedRecord
    // call below.
    CBioRegRecord record(*stored);
    const CBioRegEditResult result =
        EditRecordInDialog(parent, position, title, tabName, recordId, record, QString(), QString(),
                           QStringLiteral("Continue Anyway"), QStringLiteral("Re-Edit Changes"), false);
    if (!result.m_Accepted)
        return false;
    m_Reg->StoreChangedRecord(recordId, record);
    return true;
}

int CBioRegRecordCommands::SelectRecord(QWidget *parent, const QPoint &position, int preselectedId, int sexFilter)
{
    if (!m_Reg)
        return 0;
    CBioRegRecordSelectDialog dialog(position, m_Reg, parent);
    dialog.setWindowTitle(QStringLiteral("Select %1").arg(GetBioTerm(kBioTermAnimal)));
    dialog.m_ChosenId = preselectedId;
    // Filter values other than 1 or 2 leave the window unfiltered.
    if (sexFilter == 1 || sexFilter == 2) {
        const CBioRegRecord *preselected = m_Reg->GetBioRecord(preselectedId);
        // The filter applies when nothing is preselected, or when the preselected animal has that
        // sex. A preselected id that has no record gets no filter.
        if (preselectedId < 1 || (preselected && preselected->m_Sex == sexFilter))
            dialog.m_SexFilter = sexFilter;
    }
    if (dialog.Exec() != QDialog::Accepted)
        return 0;
    return dialog.m_ChosenId;
}

bool CBioRegRecordCommands::DeleteRecordWithConfirmation(QWidget *parent, const QPoint &position, int recordId,
                                                         const QString &title, qint32 messageId,
                                                         const QString &question)
{
    // Ids below 1, a missing register or an unknown id return false without asking.
    const CBioRegRecord *record = recordId >= 1 && m_Reg ? m_Reg->GetBioRecord(recordId) : nullptr;
    if (!record)
        return false;
    // The question's %1 becomes the animal word and %2 the record's name, both before any
    // escaping.
    const QString text = PlainParagraph(question.arg(GetBioTerm(kBioTermAnimal, BioTermLowerCase), record->GetName()));
    CCmnMessageBoxOptions options = PlacedAt(position);
    options.m_InformativeText = PlainParagraph(
        QStringLiteral("Note that when you delete a %1, this does not delete its ancestors - they will remain in "
                       "your data file and will remain as ancestors of any other %2 from which they are "
                       "descended.")
            .arg(GetBioTerm(kBioTermAnimal, BioTermLowerCase),
                 GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase)));
    // This starting value is overwritten by whichever question is asked below.
    qint32 answer = QMessageBox::No;
    // Only a positive message id is passed on. With it, the answer can be remembered.
    if (messageId > 0) {
        options.m_MessageId = messageId;
        answer = AskYesNoCancel(QMessageBox::Question, 1, parent, title, text, &options);
    } else {
        answer = AskYesNo(QMessageBox::Question, true, parent, title, text, &options);
    }
    // The delete happens only after Yes. The result is then whatever DeleteRecordAndNotify
    // reports.
    return answer == QMessageBox::Yes && m_Reg->DeleteRecordAndNotify(recordId);
}

void CBioRegRecordCommands::PreviewLayout(bool details, QWidget *parent)
{
    if (!m_Reg)
        return;
    // With no parent the windows keep their default placement.
    QPoint position(-1, -1);
    if (parent) {
        // The test is called from a settings page, so the window of the page's parent is used when
        // there is one.
        QWidget *base = parent->parentWidget() ? parent->parentWidget() : parent;
        const QWidget *window = base->window();
        // The position is the centre of that window in screen coordinates.
        position = window->mapToGlobal(window->rect().center());
    }
    if (details) {
        CBioRegRecordTabDialog dialog(position, true, m_Reg, parent);
        dialog.setWindowTitle(QStringLiteral("Test of %1 Details Layout").arg(GetBioTerm(kBioTermAnimal)));
        // With Cancel as the only button, the test windows offer no OK, and their result is
        // ignored.
        dialog.SetStandardButtons(QDialogButtonBox::Cancel);
        (void)dialog.Exec();
    } else {
        CBioRegRecordSelectDialog dialog(position, m_Reg, parent);
        dialog.setWindowTitle(QStringLiteral("Test of Select %1 Layout").arg(GetBioTerm(kBioTermAnimal)));
        dialog.SetStandardButtons(QDialogButtonBox::Cancel);
        (void)dialog.Exec();
    }
}
