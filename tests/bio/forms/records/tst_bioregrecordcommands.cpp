/*
 * Tests the animal record commands against a live register, with no real user involved. A shared
 * fixture builds the register and its commands, and routes every modal window to scripted answers.
 * Record windows are answered by CRecordWindowScript or by a per-test runner, select windows by
 * selectRunner, and message boxes by queued answers. Everything the register tells its listeners
 * is logged in order. The tests cover adding, editing, parent choice, deleting, photo notes,
 * select filters, layout previews, and how number fields show, parse and store integers past 32
 * bits.
 */
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioregrecordcommands.h"
#include "bioregrecordgeneraltab.h"
#include "bioregrecordpictab.h"
#include "bioregrecordselectdialog.h"
#include "bioregrecordtabdialog.h"
#include "cmnregrecordeditablefieldstab.h"
#include "bioterminology.h"
#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmndate.h"
#include "cmndialogbuttonbox.h"
#include "cmnframework.h"
#include "cmnlineedit.h"
#include "cmnlistview.h"
#include "cmnpicctrl.h"
#include "cmnregindexlistmodel.h"
#include "cmnregvaluekind.h"
#include "cmnsystemsettings.h"
#include "cmntabwidget.h"
#include "cmnwhatsthistexts.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"
#include "usertexts.h"
#include "../../reg/bioregtesting.h"
#include "../../../cmn/reg/regtesting.h"

#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {

// This is the exact refusal sentence; the parent tests look for it inside the larger message text.
const QString kRefusal =
    QStringLiteral("Sorry, this record cannot be used because it would cause an ancestor to be descended from itself.");

// What the register told its listeners, in order: "code:id" and "modified".
struct CNotifications
{
    // Both signals are connected in the constructor, so the fixture must build this before the
    // commands act on the register.
    explicit CNotifications(CBioReg &reg)
    {
        // Each record notification is logged as "code:id". In these tests code 1 follows an add, 2
        // an edit or changed record, and 3 a delete.
        QObject::connect(&reg, &CCmnReg::RegRecordNotification, [this](CCmnReg *, int id, int code) {
            m_Seen.append(QStringLiteral("%1:%2").arg(code).arg(id));
        });
        QObject::connect(&reg, &CCmnReg::RegModified, [this](CCmnReg *) { m_Seen.append("modified"); });
    }
    QStringList m_Seen;
};

using TRecordWindowRunner = std::function<int(CBioRegRecordTabDialog &dialog)>;
using TSelectWindowRunner = std::function<int(CBioRegRecordSelectDialog &dialog)>;

// Answers the record windows in order: each answer may type a name and do more,
// then presses OK; a cancel answer, or none left, presses Cancel.
struct CRecordWindowScript
{
    // This is a snapshot of a record window as it opened, before the script changed anything, plus
    // whether it ended accepted.
    struct CShown
    {
        QString m_Title;
        QString m_Tab;
        QString m_Name;
        int m_Sex = 0;
        bool m_SexEnabled = false;
        bool m_Accepted = false;
    };
    // One queued reply to a record window. m_Ok false means Cancel, and m_More runs after the name
    // is typed and before OK is pressed.
    struct CAnswer
    {
        bool m_Ok = false;
        QString m_Name;
        std::function<void(CBioRegRecordTabDialog &)> m_More;
    };

    // Answers are consumed first in, first out, one per record window, so queue them in the order
    // the command will open its windows.
    void Ok(const QString &name, std::function<void(CBioRegRecordTabDialog &)> more = {})
    {
        m_Answers.append({true, name, std::move(more)});
    }
    void Cancel() { m_Answers.append({false, QString(), {}}); }

    // The returned lambda captures this, so the script must outlive every command that can open a
    // record window.
    TRecordWindowRunner Runner()
    {
        return [this](CBioRegRecordTabDialog &dialog) {
            dialog.Prepare();
            CBioRegRecordGeneralTab *general = dialog.GeneralTab();
            // The snapshot is taken right after Prepare, so it records what the command preset
            // (title, tab, name, sex and whether the sex can change), not the scripted input.
            CShown shown{dialog.windowTitle(), dialog.TabWidget()->tabText(dialog.TabWidget()->currentIndex()),
                         general->NameEdit()->text(), general->SexComboBox()->currentData().toInt(),
                         general->SexComboBox()->isEnabled()};
            // Any mnemonic ampersand is stripped so tab names compare as plain words.
            shown.m_Tab.remove('&');
            // A default CAnswer has m_Ok false, so an empty queue cancels the window rather than
            // failing the test.
            const CAnswer answer = m_Answers.isEmpty() ? CAnswer() : m_Answers.takeFirst();
            if (answer.m_Ok) {
                // A null name leaves the name edit as the command filled it. Ok(QString()) relies
                // on this, while Ok("") would clear the name.
                if (!answer.m_Name.isNull())
                    general->NameEdit()->setText(answer.m_Name);
                if (answer.m_More)
                    answer.m_More(dialog);
                dialog.accept();
            } else {
                dialog.reject();
            }
            // result() is read after accept, because an accept the dialog refuses leaves the
            // window not accepted, and the caller gets that result.
            shown.m_Accepted = dialog.result() == QDialog::Accepted;
            m_Shown.append(shown);
            return dialog.result();
        };
    }

    QList<CAnswer> m_Answers;
    QList<CShown> m_Shown;
};

int CurrentId(const CBioRegRecordSelectDialog &dialog)
{
    const QModelIndex current = dialog.ListView()->currentIndex();
    // Returns 0 when the list has no current row, so a test can tell "nothing preselected" from a
    // real id.
    return current.isValid() ? dialog.GetRecordIdAt(current.row()) : 0;
}

QStringList ButtonTexts(const CCmnMessageBoxRequest &request)
{
    QStringList texts;
    for (const CCmnMessageBoxButton &button : request.m_Buttons)
        texts.append(button.m_Text.isEmpty() ? QString::number(button.m_StandardButton) : button.m_Text);
    return texts;
}

CCmnDate Born(int day, int month, int year)
{
    CCmnDate date;
    date.SetGregorianYmd(day, month, year);
    return date;
}

// Reads the select window's m_Items in order, which shows which fields the window offers as keys
// and in what sequence.
QList<int> KeyFieldIds(const CCmnRegRecordSelectDialog &dialog)
{
    QList<int> ids;
    for (const CCmnRegFieldEditItem &item : dialog.m_Items)
        ids.append(item.m_FieldId);
    return ids;
}

QList<int> SelectLayoutIds(const CBioReg &reg)
{
    // Works on a copy from GetFieldsSettings, so reading the layout changes nothing in the
    // register.
    CCmnRegFieldsSettings settings = reg.GetFieldsSettings();
    QList<int> ids;
    for (const CCmnRegSelectRecordLayoutItem &item : settings.GetSelectRecordLayout())
        ids.append(item.m_FieldId);
    return ids;
}

// The position every command is given; tests check that message boxes open there.
const QPoint kAt(300, 200);

// User fields of the number tests: a chip number without limits, litters from 0 to
// 20, a weight.
constexpr int kChipField = 1;
constexpr int kLittersField = 2;
constexpr int kWeightField = 3;

// Replaces the register's user fields with the three number fields, so it must run before any
// record stores values under their ids.
void AddNumberFields(CBioReg &reg)
{
    CCmnRegFieldsSettings settings = reg.GetFieldsSettings();
    CCmnRegUserFieldSet fields = settings.GetUserFields();
    const quint32 flags = CCmnRegFieldDef::kDefaultFlags;
    // Litters sets both the min flag and the max flag with bounds 0 and 20. Typed values outside
    // that range are refused with the field's own bounds, not the 64-bit ones.
    CCmnRegFieldDef litters(CmnRegFieldInteger, flags | CmnRegFieldIntMinSet | CmnRegFieldIntMaxSet);
    litters.m_IntMin = 0;
    litters.m_IntMax = 20;
    fields.AddField(QStringLiteral("Chip"), CCmnRegUserField(kChipField, CCmnRegFieldDef(CmnRegFieldInteger, flags)));
    fields.AddField(QStringLiteral("Litters"), CCmnRegUserField(kLittersField, litters));
    fields.AddField(QStringLiteral("Weight"),
                    CCmnRegUserField(kWeightField, CCmnRegFieldDef(CmnRegFieldNumber, flags)));
    settings.SetUserFields(fields);
    reg.SetFieldsSettings(settings, false);
}

// Searches every editable-fields tab for the line edit of fieldId.
QLineEdit *FieldEdit(CBioRegRecordTabDialog &dialog, int fieldId)
{
    for (int i = 0; i < dialog.TabWidget()->count(); ++i) {
        const auto *tab = qobject_cast<CCmnRegRecordEditableFieldsTab *>(dialog.TabWidget()->widget(i));
        // A tab that is not an editable-fields tab casts to null and is walked as an empty list.
        for (const CCmnRegFieldEditItem &item : tab ? tab->m_Items : QList<CCmnRegFieldEditItem>()) {
            if (item.m_FieldId == fieldId)
                return item.m_Widgets.m_LineEdit;
        }
    }
    // Returns null when no tab holds the field. Callers use the result directly, so they ask only
    // for fields AddNumberFields created.
    return nullptr;
}

// A register and its commands, with isolated settings; the record windows are
// answered by the script (or by recordRunner when a test sets it), the select
// windows by selectRunner (cancelled without one) and the message boxes by the
// test, and what the register tells its listeners is recorded from the start.
struct CCommands
{
    CTestSettingsScope settings;
    CTestMessageBoxScope boxes;
    // Members are built in declaration order, so notifications connects before the commands exist
    // and no early signal is missed.
    CBioReg reg{BioTestDefaultFieldsSettings()};
    CNotifications notifications{reg};
    CBioRegRecordCommands commands{&reg};
    CRecordWindowScript windows;
    // The default runner comes from the script; a test may assign recordRunner later, because the
    // dispatch lambda reads it on each call.
    TRecordWindowRunner recordRunner = windows.Runner();
    TSelectWindowRunner selectRunner;
    // Each dialog the scope intercepts is routed by its type. A record window goes to recordRunner
    // and a select window to selectRunner.
    CTestDialogRunnerScope runner{[this](QDialog &dialog) {
        if (auto *window = qobject_cast<CBioRegRecordTabDialog *>(&dialog))
            return recordRunner(*window);
        // A select window with no selectRunner falls through to Rejected, which cancels that
        // select step.
        if (auto *select = qobject_cast<CBioRegRecordSelectDialog *>(&dialog); select && selectRunner)
            return selectRunner(*select);
        // Any other dialog type is rejected.
        return int(QDialog::Rejected);
    }};
};

} // namespace

class TestBioRegRecordCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void addNewRecordStoresThenNotifies();
    void nameMatchesListFourAndCountTheRest();
    void reEditKeepsTheTypedValuesAndCancelEndsAll();
    void editListsOtherMatchesOnlyAndPhotoTabSkipsTheCheck();
    void parentMatchOfTheWrongSexIsChangedOnRequest();
    void parentRefusesTheChildAndItsDescendants();
    void deleteClearsTheLinksAndNotifies();
    void rememberedDeleteAnswerIsHonoured();
    void addedPhotoBringsTheCroppingNoteOnce();
    void selectStartsOnTheSexWhenThePreselectionFits_data();
    void selectStartsOnTheSexWhenThePreselectionFits();
    void layoutTestsShowTrialSettingsAndRestoreThem();
    void numberFieldsShowAndKeepWhatIsStored_data();
    void numberFieldsShowAndKeepWhatIsStored();
    void numberFieldsTakeOrRefuseWhatIsTyped_data();
    void numberFieldsTakeOrRefuseWhatIsTyped();
};

void TestBioRegRecordCommands::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnLoadWhatsThisTexts();
    CmnCreateSystemSettings();
    // A fixed date input format keeps date texts in messages, such as 01/02/2010, from depending
    // on the machine's settings.
    CmnGetSystemSettings()->m_DateInputFormat = "[[dd/]mm/]yyyy";
    BioCreateTerminology();
}

void TestBioRegRecordCommands::cleanupTestCase()
{
    BioDestroyTerminology();
    CmnDestroySystemSettings();
}

// Adding with sex 2 opens "New Animal" with the sex preset and locked. The record is stored, then
// code 1 and "modified" are logged in that order. No question is asked because nothing matches.
void TestBioRegRecordCommands::addNewRecordStoresThenNotifies()
{
    CCommands f;

    f.windows.Ok("Smith & Jones <UK>");
    const int id = f.commands.AddNewRecord(nullptr, kAt, 2);
    QVERIFY(id > 0);
    QCOMPARE(f.windows.m_Shown.size(), 1);
    QCOMPARE(f.windows.m_Shown.first().m_Title, QString("New Animal"));
    QCOMPARE(f.windows.m_Shown.first().m_Sex, 2);
    QVERIFY(!f.windows.m_Shown.first().m_SexEnabled);
    QCOMPARE(f.reg.GetBioRecord(id)->m_Name, QString("Smith & Jones <UK>"));
    QCOMPARE(f.reg.GetBioRecord(id)->m_Sex, 2);
    QCOMPARE(f.reg.IndexListForSex(CBioReg::FemaleSex).Count(), 1);
    QCOMPARE(f.notifications.m_Seen, QStringList({QString("1:%1").arg(id), "modified"}));
    QCOMPARE(f.boxes.Requests().size(), 0);

    // Cancelled: nothing stored, nothing told.
    f.windows.Cancel();
    // Cancel returns 0. Sex 0 leaves the sex box enabled, so only a preset sex locks it.
    QCOMPARE(f.commands.AddNewRecord(nullptr, kAt, 0), 0);
    QCOMPARE(f.reg.GetRecordCount(), 1);
    QCOMPARE(f.notifications.m_Seen.size(), 2);
    QVERIFY(f.windows.m_Shown.last().m_SexEnabled);
}

// Six stored animals match the new name. The question lists four of them (one after "<small>-" and
// three after "<br/>-") and ends with "+2 more", since 4 + 2 = 6.
void TestBioRegRecordCommands::nameMatchesListFourAndCountTheRest()
{
    CCommands f;
    // Letter case and runs of blanks do not tell names apart.
    const int first = AddAnimal(f.reg, "Smith & Jones <UK>", 1);
    ReplaceWith(f.reg, first, [](CBioRegRecord &record) {
        record.SetValue(-103, CmnRegValueDate, QVariant::fromValue(Born(1, 2, 2010)));
    });
    for (const char *name : {"smith & jones <uk>", "SMITH  &  JONES <UK>", "Smith & Jones <UK>", "smith & JONES <UK>",
                             "Smith & jones <UK>"})
        AddAnimal(f.reg, name, 2);
    f.windows.Ok("smith & jones <UK>");
    // The queued answer presses the button with this text, so the new animal is stored beside the
    // matches and the count becomes 7.
    f.boxes.AnswerWithText("Add New Animal As Is");

    const int id = f.commands.AddNewRecord(nullptr, kAt, 1);
    QVERIFY(id > 0);
    QCOMPARE(f.reg.GetRecordCount(), 7);
    QCOMPARE(f.boxes.Requests().size(), 1);
    const CCmnMessageBoxRequest &question = f.boxes.Requests().first();
    QCOMPARE(question.m_Title, QString("New Animal"));
    QCOMPARE(question.m_Options.m_Position, kAt);
    QVERIFY2(question.m_Text.startsWith("<p>Is this animal already in your file? The following matching animals "
                                        "were found:</p><p><small>-"),
             qPrintable(question.m_Text));
    QCOMPARE(question.m_Text.count("<br/>-"), 3);
    QVERIFY2(question.m_Text.endsWith("<br/>+2 more</small></p>"), qPrintable(question.m_Text));
    // Names are HTML-escaped in the question, so the raw "<UK>" never appears and "&" shows as
    // "&amp;".
    QVERIFY(!question.m_Text.contains("<UK>"));
    // The field set through ReplaceWith on the first animal is shown in its match line, with the
    // date formatted as 01/02/2010.
    QVERIFY(question.m_Text.contains("Smith &amp; Jones &lt;UK&gt;, Male, Date of Birth 01/02/2010"));
    QVERIFY(question.m_Text.contains(", Female"));
    // No let-me-select text: no Open button.
    QCOMPARE(ButtonTexts(question), QStringList({"Add New Animal As Is", "Change The Name Of The New Animal",
                                                 QString::number(QMessageBox::Cancel)}));
    QCOMPARE(question.m_Buttons.at(0).m_Role, QMessageBox::YesRole);
    QCOMPARE(question.m_Buttons.at(1).m_Role, QMessageBox::NoRole);
    QCOMPARE(question.m_Buttons.at(2).m_Role, QMessageBox::RejectRole);
}

// Asking to change the name reopens the window with what the user typed, not the defaults.
// Cancelling that second window ends the whole add: it returns 0, stores nothing and logs nothing.
void TestBioRegRecordCommands::reEditKeepsTheTypedValuesAndCancelEndsAll()
{
    CCommands f;
    AddAnimal(f.reg, "Rex", 1);

    f.windows.Ok("rex", [](CBioRegRecordTabDialog &dialog) {
        CCmnComboBox *sex = dialog.GeneralTab()->SexComboBox();
        // Sex 1 is chosen in the first window; the second window must open with it still chosen.
        sex->setCurrentIndex(sex->findData(1));
    });
    f.boxes.AnswerWithText("Change The Name Of The New Animal");
    f.windows.Cancel();
    QCOMPARE(f.commands.AddNewRecord(nullptr, kAt, 0), 0);
    QCOMPARE(f.windows.m_Shown.size(), 2);
    QCOMPARE(f.windows.m_Shown.at(1).m_Name, QString("rex"));
    QCOMPARE(f.windows.m_Shown.at(1).m_Sex, 1);
    QCOMPARE(f.reg.GetRecordCount(), 1);
    QCOMPARE(f.notifications.m_Seen, QStringList());

    // A new name in the second window passes the check and is stored.
    f.windows.Ok("rex");
    f.boxes.AnswerWithText("Change The Name Of The New Animal");
    f.windows.Ok("Rexie");
    // Second round: "rex" matches Rex again, the name is changed, and "Rexie" matches nothing, so
    // it is stored without a second question. That gives two questions in total, one per round.
    const int id = f.commands.AddNewRecord(nullptr, kAt, 1);
    QVERIFY(id > 0);
    QCOMPARE(f.reg.GetBioRecord(id)->m_Name, QString("Rexie"));
    QCOMPARE(f.boxes.Requests().size(), 2);
}

// When editing, the record itself never counts as a match. An edit logs code 2, the question
// offers edit-specific buttons, and opening on the photo page skips the name check.
void TestBioRegRecordCommands::editListsOtherMatchesOnlyAndPhotoTabSkipsTheCheck()
{
    CCommands f;
    const int rex = AddAnimal(f.reg, "Rex", 1);

    // Unchanged, it does not match itself.
    f.windows.Ok(QString());
    // The last argument names the tab to open on. A null string opens the General tab.
    QVERIFY(f.commands.EditRecord(nullptr, kAt, "Rex Details", rex, QString()));
    QCOMPARE(f.boxes.Requests().size(), 0);
    QCOMPARE(f.windows.m_Shown.first().m_Title, QString("Rex Details"));
    QCOMPARE(f.windows.m_Shown.first().m_Tab, QString("General"));
    QCOMPARE(f.notifications.m_Seen, QStringList({QString("2:%1").arg(rex), "modified"}));

    const int other = AddAnimal(f.reg, "REX", 2);
    f.windows.Ok(QString());
    f.boxes.AnswerWithText("Continue Anyway");
    QVERIFY(f.commands.EditRecord(nullptr, kAt, "Rex Details", rex, QString()));
    QCOMPARE(f.boxes.Requests().size(), 1);
    // Only REX is listed. Without "<br/>" there is a single line, so Rex, the record being edited,
    // is left out.
    QCOMPARE(f.boxes.Requests().first().m_Text.count("<br/>"), 0);
    QVERIFY(f.boxes.Requests().first().m_Text.contains("-REX, Female"));
    QCOMPARE(ButtonTexts(f.boxes.Requests().first()),
             QStringList({"Continue Anyway", "Re-Edit Changes", QString::number(QMessageBox::Cancel)}));
    Q_UNUSED(other);

    // On the photo page the name is not checked.
    f.windows.Ok(QString());
    // REX still matches here, yet the request count stays at 1, so opening on "Photo" skips the
    // name check.
    QVERIFY(f.commands.EditRecord(nullptr, kAt, "Rex Details", rex, "Photo"));
    QCOMPARE(f.windows.m_Shown.last().m_Tab, QString("Photo"));
    QCOMPARE(f.boxes.Requests().size(), 1);

    // Cancelled edits store nothing.
    f.notifications.m_Seen.clear();
    f.windows.Cancel();
    // A cancelled edit returns false and logs nothing.
    QVERIFY(!f.commands.EditRecord(nullptr, kAt, "Rex Details", rex, QString()));
    QCOMPARE(f.notifications.m_Seen, QStringList());
}

// Choosing a matching animal of the wrong sex as a parent asks a second question. Cancel keeps
// everything unchanged; Ok changes that animal's sex, logs it as an edit (code 2), and adds no
// record.
void TestBioRegRecordCommands::parentMatchOfTheWrongSexIsChangedOnRequest()
{
    CCommands f;
    const int bess = AddAnimal(f.reg, "Smith & Jones <UK>", 1);
    const int foal = AddAnimal(f.reg, "Foal", 0);

    // Declined: nothing changes.
    f.windows.Ok("smith & jones <uk>");
    f.boxes.AnswerWithText("Use Matching Animal Above As Dam");
    // The answers are used in turn: the text picks the match, and Cancel answers the sex question
    // that follows.
    f.boxes.Answer(QMessageBox::Cancel);
    QCOMPARE(f.commands.AddNewParentRecord(nullptr, kAt, 2, foal), 0);
    QCOMPARE(f.reg.GetBioRecord(bess)->m_Sex, 1);
    QCOMPARE(f.notifications.m_Seen, QStringList());
    QCOMPARE(f.windows.m_Shown.first().m_Title, QString("New Dam"));
    QVERIFY(!f.windows.m_Shown.first().m_SexEnabled);
    QCOMPARE(ButtonTexts(f.boxes.Requests().first()),
             QStringList({"Use Matching Animal Above As Dam", "Add New Dam As Is", "Re-Edit New Dam",
                          QString::number(QMessageBox::Cancel)}));
    // The use-matching button carries QMessageBox::Open as its standard button while showing its
    // own text.
    QCOMPARE(f.boxes.Requests().first().m_Buttons.first().m_StandardButton, qint32(QMessageBox::Open));

    f.windows.Ok("smith & jones <uk>");
    f.boxes.AnswerWithText("Use Matching Animal Above As Dam");
    f.boxes.Answer(QMessageBox::Ok);
    // The existing animal's id is returned instead of a new record, so the record count stays at
    // 2.
    QCOMPARE(f.commands.AddNewParentRecord(nullptr, kAt, 2, foal), bess);
    const CCmnMessageBoxRequest &sexQuestion = f.boxes.Requests().last();
    QCOMPARE(sexQuestion.m_Title, QString("Select Dam"));
    QCOMPARE(sexQuestion.m_Text,
             QString("<p>The selected Animal, 'Smith &amp; Jones &lt;UK&gt;', is not female, which doesnt make sense "
                     "if its to be used as a dam.</p><p>If you are sure about this, Smith &amp; Jones &lt;UK&gt; will "
                     "be also be changed to be female.</p><p>Do you want to proceed?</p>"));
    QCOMPARE(f.reg.GetBioRecord(bess)->m_Sex, 2);
    // After the change to sex 2 (female), the male index no longer holds Bess.
    QCOMPARE(f.reg.IndexListForSex(CBioReg::MaleSex).Count(), 0);
    QCOMPARE(f.notifications.m_Seen, QStringList({QString("2:%1").arg(bess), "modified"}));
    QCOMPARE(f.reg.GetRecordCount(), 2);
}

// An animal cannot become the parent of itself or of its own descendant. A lone match that is the
// child is refused and the question returns. Among several matches, the select window hides the
// child and refuses its descendants.
void TestBioRegRecordCommands::parentRefusesTheChildAndItsDescendants()
{
    CCommands f;
    const int foal = AddAnimal(f.reg, "Star", 1);
    const int grandchild = AddAnimal(f.reg, "Star", 1, foal);
    const int stranger = AddAnimal(f.reg, "Star", 1);
    const int rival = AddAnimal(f.reg, "Rival", 1);
    const int colt = AddAnimal(f.reg, "Colt", 1, rival);

    // One match, and it is the child itself: refused, and the question comes back.
    f.windows.Ok("Colt");
    f.boxes.AnswerWithText("Use Matching Animal Above As Sire");
    f.boxes.Answer(QMessageBox::Ok);
    // The answers are used in turn: pick the match, acknowledge the refusal, then cancel the
    // repeated question.
    f.boxes.Answer(QMessageBox::Cancel);
    QCOMPARE(f.commands.AddNewParentRecord(nullptr, kAt, 1, colt), 0);
    // Three boxes: the question, the refusal, and the question asked again.
    QCOMPARE(f.boxes.Requests().size(), 3);
    QVERIFY(f.boxes.Requests().at(1).m_Text.contains(kRefusal));
    QVERIFY(f.boxes.Requests().at(2).m_Text.startsWith("<p>Is this animal already in your file?"));
    QCOMPARE(f.reg.GetRecordCount(), 5);

    // Several matches: the select window leaves the child out, refuses its
    // descendants and stays open.
    QList<int> unusable;
    QList<int> preselected;
    bool childOffered = true;
    // Tries the grandchild first, then a stranger with the same name. Only the second try may
    // close the window.
    f.selectRunner = [&](CBioRegRecordSelectDialog &dialog) {
        dialog.Prepare();
        preselected.append(CurrentId(dialog));
        // The child's row exists in the model but is hidden in the view, so it cannot be picked.
        childOffered = !dialog.ListView()->isRowHidden(dialog.Model()->RowOfRecord(&f.reg, foal));
        dialog.SetCurrentRecord(grandchild);
        dialog.accept();
        // A refused accept leaves result() not Accepted, so the window stays open for the next
        // try.
        if (dialog.result() != QDialog::Accepted)
            unusable.append(grandchild);
        dialog.SetCurrentRecord(stranger);
        dialog.accept();
        return dialog.result();
    };
    f.windows.Ok("STAR");
    f.boxes.AnswerWithText("Let Me Select The Sire From The Existing Matching Animals");
    const int before = int(f.boxes.Requests().size());
    // Three stored animals match "STAR": foal, grandchild and stranger.
    QCOMPARE(f.commands.AddNewParentRecord(nullptr, kAt, 1, foal), stranger);
    QVERIFY(!childOffered);
    QCOMPARE(unusable, QList<int>({grandchild}));
    // Not the child, the first match: the first one it may take.
    QCOMPARE(f.reg.FindNameMatches("Star", 0).first(), foal);
    // The preselection skips the hidden child, even though FindNameMatches puts the child first.
    QCOMPARE(preselected, QList<int>({stranger}));
    // Two more boxes after the question was answered: the question itself and one refusal for the
    // grandchild.
    QCOMPARE(f.boxes.Requests().size(), before + 2);
    QVERIFY(f.boxes.Requests().at(before + 1).m_Text.contains(kRefusal));
}

// Answering No keeps the record, and id 0 returns false without asking. Answering Yes deletes the
// sire, logs code 3, clears the sire link in each child and in the parent index, and frees the id.
void TestBioRegRecordCommands::deleteClearsTheLinksAndNotifies()
{
    CCommands f;
    const int sire = AddAnimal(f.reg, "Smith & Jones <UK>", 1);
    const int first = AddAnimal(f.reg, "First", 1, sire);
    const int second = AddAnimal(f.reg, "Second", 2, sire);
    const QString question = "Are you sure you want to permanently delete the %1 named '%2' from your data file?";

    f.boxes.Answer(QMessageBox::No);
    QVERIFY(!f.commands.DeleteRecordWithConfirmation(nullptr, kAt, sire, "Delete Animal", 0, question));
    QCOMPARE(f.reg.GetRecordCount(), 3);
    // Id 0 returns false without asking, so the request count stays at 1.
    QVERIFY(!f.commands.DeleteRecordWithConfirmation(nullptr, kAt, 0, "Delete Animal", 0, question));
    QCOMPARE(f.boxes.Requests().size(), 1);
    const CCmnMessageBoxRequest &asked = f.boxes.Requests().first();
    // In the question, %1 is filled with "animal" and %2 with the escaped name.
    QCOMPARE(asked.m_Text, QString("<p>Are you sure you want to permanently delete the animal named 'Smith &amp; "
                                   "Jones &lt;UK&gt;' from your data file?</p>"));
    QVERIFY(asked.m_Options.m_InformativeText.contains("Note that when you delete a animal, this does not delete "
                                                       "its ancestors"));
    QCOMPARE(ButtonTexts(asked), QStringList({QString::number(QMessageBox::Yes), QString::number(QMessageBox::No)}));
    // m_DefaultButton indexes m_Buttons, and the default is No, so pressing Enter keeps the
    // record.
    QCOMPARE(asked.m_Buttons.at(asked.m_DefaultButton).m_StandardButton, qint32(QMessageBox::No));

    f.boxes.Answer(QMessageBox::Yes);
    QVERIFY(f.commands.DeleteRecordWithConfirmation(nullptr, kAt, sire, "Delete Animal", 0, question));
    QCOMPARE(f.notifications.m_Seen, QStringList({QString("3:%1").arg(sire), "modified"}));
    for (const int child : {first, second}) {
        QCOMPARE(f.reg.GetBioRecord(child)->m_Sire, 0);
        QCOMPARE(f.reg.GetParentIndex().ParentsOf(child).sire, 0);
    }
    QCOMPARE(f.reg.GetParentIndex().ParentsOf(sire).sire, 0);
    // The freed id comes back for a new animal, which is nobody's sire.
    QCOMPARE(AddAnimal(f.reg, "Newcomer", 1), sire);
    QVERIFY(f.reg.GetDescendants(sire, false).isEmpty());
}

// A nonzero remember id adds Cancel and a checkbox to the question. Answer(Yes, true) ticks that
// box, so later deletes under the same id ask nothing. Id 0 asks every time.
void TestBioRegRecordCommands::rememberedDeleteAnswerIsHonoured()
{
    CCommands f;
    const int a = AddAnimal(f.reg, "A", 1);
    const int b = AddAnimal(f.reg, "B", 1);
    const int c = AddAnimal(f.reg, "C", 1);
    const QString question = "Delete the %1 '%2'?";

    f.boxes.Answer(QMessageBox::Yes, true);
    QVERIFY(f.commands.DeleteRecordWithConfirmation(nullptr, kAt, a, "Remove Sire", 202, question));
    QCOMPARE(f.boxes.Requests().size(), 1);
    QVERIFY(ButtonTexts(f.boxes.Requests().first()).contains(QString::number(QMessageBox::Cancel)));
    QVERIFY(!f.boxes.Requests().first().m_Options.m_CheckBoxText.isEmpty());
    // Remembered: the next delete under that id asks nothing.
    QVERIFY(f.commands.DeleteRecordWithConfirmation(nullptr, kAt, b, "Remove Sire", 202, question));
    QCOMPARE(f.boxes.Requests().size(), 1);
    // Without an id the question comes every time.
    f.boxes.Answer(QMessageBox::No);
    QVERIFY(!f.commands.DeleteRecordWithConfirmation(nullptr, kAt, c, "Delete Animal", 0, question));
    QCOMPARE(f.boxes.Requests().size(), 2);
    // A and B were deleted and C was kept, leaving 1.
    QCOMPARE(f.reg.GetRecordCount(), 1);
}

// Picking a photo inside the record window shows no box until the window is accepted. Then one
// note opens at the command's position. Editing a record that already has a photo adds no further
// note.
void TestBioRegRecordCommands::addedPhotoBringsTheCroppingNoteOnce()
{
    CCommands f;
    QTemporaryDir folder;
    const QString photo = folder.filePath("photo.png");
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(photo));
    // The chooser scope makes the picture control's file dialog return this PNG without user
    // input.
    CTestFileChooserScope chooser(photo);
    qsizetype boxesDuringWindow = -1;
    f.windows.Ok("Rex", [&](CBioRegRecordTabDialog &dialog) {
        dialog.PhotoTab()->PicCtrl()->Slot_clicked_Select();
        boxesDuringWindow = f.boxes.Requests().size();
    });

    const int id = f.commands.AddNewRecord(nullptr, kAt, 1);
    QVERIFY(id > 0);
    QVERIFY(!f.reg.GetBioRecord(id)->m_Photo.IsEmpty());
    // Zero boxes while the window was open shows the note is deferred until after accept.
    QCOMPARE(boxesDuringWindow, 0);
    QCOMPARE(f.boxes.Requests().size(), 1);
    QVERIFY2(f.boxes.Requests().first().m_Text.startsWith("<p>You have set a photo for the animal.</p>"),
             qPrintable(f.boxes.Requests().first().m_Text));
    QCOMPARE(f.boxes.Requests().first().m_Options.m_Position, kAt);

    // A photo that was there already brings no note.
    f.windows.Ok(QString());
    QVERIFY(f.commands.EditRecord(nullptr, kAt, "Rex Details", id, QString()));
    QCOMPARE(f.boxes.Requests().size(), 1);
}

// preselectedSex indexes the Unknown, Male and Female records (0, 1 and 2), and -1 means none.
// windowFilter is the filter the select window must open with: it equals filter when nothing is
// preselected or the preselection has that sex, and 0 otherwise. For example, a female preselected
// under filter 1 opens the window unfiltered at 0.
void TestBioRegRecordCommands::selectStartsOnTheSexWhenThePreselectionFits_data()
{
    QTest::addColumn<int>("preselectedSex");
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("windowFilter");
    // Sex -1: nothing preselected.
    QTest::newRow("none preselected, males") << -1 << 1 << 1;
    QTest::newRow("none preselected, females") << -1 << 2 << 2;
    QTest::newRow("male preselected, males") << 1 << 1 << 1;
    QTest::newRow("female preselected, males") << 2 << 1 << 0;
    QTest::newRow("unknown preselected, females") << 0 << 2 << 0;
    QTest::newRow("no filter") << 1 << 0 << 0;
}

void TestBioRegRecordCommands::selectStartsOnTheSexWhenThePreselectionFits()
{
    CCommands f;
    QFETCH(int, preselectedSex);
    QFETCH(int, filter);
    QFETCH(int, windowFilter);
    const int bySex[] = {AddAnimal(f.reg, "Unknown", 0), AddAnimal(f.reg, "Male", 1), AddAnimal(f.reg, "Female", 2)};
    // With no preselection, 0 is passed as the record id.
    const int preselected = preselectedSex < 0 ? 0 : bySex[preselectedSex];
    int shownFilter = -1;
    QString title;
    f.selectRunner = [&](CBioRegRecordSelectDialog &dialog) {
        // m_SexFilter is read before Prepare, so the value checked is the one the command set.
        shownFilter = dialog.m_SexFilter;
        title = dialog.windowTitle();
        dialog.Prepare();
        dialog.accept();
        return dialog.result();
    };
    const int chosen = f.commands.SelectRecord(nullptr, kAt, preselected, filter);
    QCOMPARE(shownFilter, windowFilter);
    QCOMPARE(title, QString("Select Animal"));
    // Accepting straight away returns the current record, which is the preselected one when it is
    // given.
    if (preselected > 0)
        QCOMPARE(chosen, preselected);
    else
        QVERIFY(chosen > 0);

    f.selectRunner = [](CBioRegRecordSelectDialog &) { return int(QDialog::Rejected); };
    // A rejected select window makes SelectRecord return 0.
    QCOMPARE(f.commands.SelectRecord(nullptr, kAt, preselected, filter), 0);
}

// Layout previews open the select and details windows with trial settings, offer only Cancel
// besides Help, and leave the applied settings untouched. A destroyed commands object removes its
// preview only if it is still the installed one.
void TestBioRegRecordCommands::layoutTestsShowTrialSettingsAndRestoreThem()
{
    CCommands f;
    CCmnRegFieldsSettings applied = f.reg.GetFieldsSettings();
    applied.SetSelectRecordLayout(false, {{-103, false}});
    applied.SetRecordDetailsLayout(false, {{-103, false, {}}});
    // The applied layouts contain only -103, so a trial field showing up later can only come from
    // the trial settings.
    f.reg.SetFieldsSettings(applied, false);
    const QList<int> appliedSelect = SelectLayoutIds(f.reg);
    CCmnRegFieldsSettings trial = applied;
    trial.SetSelectRecordLayout(false, {{-107, false}, {-104, true}});
    trial.SetRecordDetailsLayout(false, {{-103, false, {}}, {-104, false, "Smith & Jones <UK>"}});

    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    auto *host = new QWidget(&window);
    auto *tab = new QWidget(host);
    // Installs the hook that TestSelectRecordLayout and TestRecordDetailsLayout call through the
    // register.
    f.commands.InstallLayoutPreview();
    QString selectTitle;
    QList<int> keyFields;
    // Only Cancel besides Help: nothing typed in a preview can be stored.
    const auto buttonsBesidesHelp = [](const CCmnDialogButtonBox *box) {
        // Help is masked out, so the comparisons below see every other standard button.
        return int(box->standardButtons() & ~QDialogButtonBox::Help);
    };
    int selectButtons = 0;
    QString customizeButton;
    f.selectRunner = [&](CBioRegRecordSelectDialog &dialog) {
        dialog.Prepare();
        selectTitle = dialog.windowTitle();
        keyFields = KeyFieldIds(dialog);
        selectButtons = buttonsBesidesHelp(dialog.ButtonBox());
        for (QAbstractButton *button : dialog.ButtonBox()->buttons()) {
            if (dialog.ButtonBox()->buttonRole(button) == QDialogButtonBox::ResetRole)
                customizeButton = OrvShownMnemonicText(button->text());
        }
        dialog.reject();
        return dialog.result();
    };
    QString detailsTitle;
    QStringList tabs;
    int detailsButtons = 0;
    f.recordRunner = [&](CBioRegRecordTabDialog &dialog) {
        dialog.Prepare();
        detailsTitle = dialog.windowTitle();
        for (int i = 0; i < dialog.TabWidget()->count(); ++i)
            tabs.append(OrvShownMnemonicText(dialog.TabWidget()->tabText(i)));
        detailsButtons = buttonsBesidesHelp(dialog.ButtonBox());
        dialog.reject();
        return dialog.result();
    };

    // Called through the CCmnReg base so the preview is reached through the base register, not
    // through the commands object.
    CCmnReg &base = f.reg;
    base.TestSelectRecordLayout(trial, tab);
    QCOMPARE(selectTitle, QString("Test of Select Animal Layout"));
    // The select window takes its first key fields from the trial layout (-107, -104), not from
    // the applied one.
    QCOMPARE(keyFields.mid(0, 2), QList<int>({-107, -104}));
    QCOMPARE(selectButtons, int(QDialogButtonBox::Cancel));
    QCOMPARE(customizeButton, QString("How To Customize This Window"));
    base.TestRecordDetailsLayout(trial, tab);
    QCOMPARE(detailsTitle, QString("Test of Animal Details Layout"));
    // The third tab is the trial's extra details tab, named after its text.
    QCOMPARE(tabs, QStringList({"General", "Photo", "Smith & Jones <UK>"}));
    QCOMPARE(detailsButtons, int(QDialogButtonBox::Cancel));

    // After both previews the register still holds the applied select layout, led by -103.
    QCOMPARE(SelectLayoutIds(f.reg), appliedSelect);
    QCOMPARE(appliedSelect.first(), -103);

    // Commands that have gone leave no preview behind.
    {
        // This commands object installs its preview last, then is destroyed, which removes the
        // preview altogether.
        CBioRegRecordCommands gone(&f.reg);
        gone.InstallLayoutPreview();
    }
    selectTitle.clear();
    base.TestSelectRecordLayout(trial, tab);
    // selectTitle stays empty because no preview window opened at all.
    QCOMPARE(selectTitle, QString());
    QCOMPARE(SelectLayoutIds(f.reg), appliedSelect);

    // Commands that go after others have installed theirs leave those in place.
    {
        // Here f.commands installs after earlier, so when earlier is destroyed, f.commands'
        // preview stays.
        CBioRegRecordCommands earlier(&f.reg);
        earlier.InstallLayoutPreview();
        f.commands.InstallLayoutPreview();
    }
    base.TestSelectRecordLayout(trial, tab);
    QCOMPARE(selectTitle, QString("Test of Select Animal Layout"));
}

// Each stored value must show in full in the chip box and come back unchanged when re-entered.
// This includes both 64-bit ends and a small number stored in the 64-bit kind.
void TestBioRegRecordCommands::numberFieldsShowAndKeepWhatIsStored_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");

    const int wide = CmnRegValueInteger64;
    QTest::newRow("5000000000") << wide << QVariant(qlonglong(5000000000)) << "5000000000";
    QTest::newRow("-5000000000") << wide << QVariant(qlonglong(-5000000000)) << "-5000000000";
    QTest::newRow("microchip") << wide << QVariant(qlonglong(123456789012345)) << "123456789012345";
    QTest::newRow("64-bit largest") << wide << QVariant(std::numeric_limits<qlonglong>::max())
                                    << "9223372036854775807";
    QTest::newRow("64-bit lowest") << wide << QVariant(std::numeric_limits<qlonglong>::min())
                                   << "-9223372036854775808";
    QTest::newRow("small number stored wide") << wide << QVariant(qlonglong(12)) << "12";
    QTest::newRow("32-bit lowest") << int(CmnRegValueInteger) << QVariant(std::numeric_limits<qint32>::min())
                                   << "-2147483648";
}

void TestBioRegRecordCommands::numberFieldsShowAndKeepWhatIsStored()
{
    QFETCH(int, kind);
    QFETCH(QVariant, stored);
    CCommands f;
    AddNumberFields(f.reg);
    const int rex = AddAnimal(f.reg, "Rex", 1);
    // The chip value is written with the row's kind, so a small number can be stored wide.
    ReplaceWith(f.reg, rex, [&](CBioRegRecord &record) { record.SetValue(kChipField, kind, stored); });
    // The bytes of every stored value are taken, so any change in value or kind is detectable
    // after the edit.
    const QByteArray before = ValueBytes(*f.reg.GetBioRecord(rex));

    QString shown;
    bool rendered = false;
    f.recordRunner = [&](CBioRegRecordTabDialog &dialog) {
        dialog.Prepare();
        shown = FieldEdit(dialog, kChipField)->text();
        // The window must render successfully to an image named after the data row.
        rendered = OrvRenderForReview(dialog, QSize(),
                                      QStringLiteral("record-window-%1.png").arg(QTest::currentDataTag()));
        dialog.accept();
        return dialog.result();
    };
    QVERIFY(f.commands.EditRecord(nullptr, kAt, "Rex Details", rex, QString()));
    QVERIFY(rendered);
    QTEST(shown, "shown");
    QCOMPARE(f.boxes.Requests().size(), 0);
    // Accepting without typing anything leaves the stored bytes identical, so a wide value keeps
    // its wide kind.
    QCOMPARE(ValueBytes(*f.reg.GetBioRecord(rex)), before);

    // What the window shows, typed in again, is the same number.
    f.recordRunner = [](CBioRegRecordTabDialog &dialog) {
        dialog.Prepare();
        QLineEdit *edit = FieldEdit(dialog, kChipField);
        // A leading blank changes the text, so the box is parsed again; the result must still
        // equal the stored number.
        edit->setText(QLatin1Char(' ') + edit->text());
        dialog.accept();
        return dialog.result();
    };
    QVERIFY(f.commands.EditRecord(nullptr, kAt, "Rex Details", rex, QString()));
    // Reading as a 64-bit integer compares the full range, including values beyond 32 bits.
    QCOMPARE(f.reg.GetBioRecord(rex)->GetValue(kChipField, CmnRegValueInteger).toLongLong(), stored.toLongLong());
}

// Each row types into one box and gives the value and kind that must be stored, or the refusal
// message. An empty message means the edit is accepted.
void TestBioRegRecordCommands::numberFieldsTakeOrRefuseWhatIsTyped_data()
{
    QTest::addColumn<int>("fieldId");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");

    const int wide = CmnRegValueInteger64;
    const int narrow = CmnRegValueInteger;
    // An invalid QVariant marks rows that are refused; those rows compare value bytes, not this
    // value.
    const QVariant old;   // refused: the stored values stay
    // Numbers past 32 bits are stored whole, no longer clamped or cut.
    QTest::newRow("3000000000") << kChipField << "3000000000" << QVariant(qlonglong(3000000000)) << wide << "";
    QTest::newRow("-3000000000") << kChipField << "-3000000000" << QVariant(qlonglong(-3000000000)) << wide << "";
    QTest::newRow("microchip") << kChipField << "123456789012345" << QVariant(qlonglong(123456789012345)) << wide
                               << "";
    QTest::newRow("64-bit largest") << kChipField << "9223372036854775807"
                                    << QVariant(std::numeric_limits<qlonglong>::max()) << wide << "";
    // A number that fits 32 bits is stored as every edit stored it, unless the
    // field's number was stored wide (an imported number).
    QTest::newRow("small number") << kLittersField << "12" << QVariant(12) << narrow << "";
    // Chip starts as a wide 77, so even 12 is stored wide there, while in the Litters box it stays
    // a plain int.
    QTest::newRow("small number where one was wide") << kChipField << "12" << QVariant(qlonglong(12)) << wide << "";
    QTest::newRow("past the 64-bit end") << kChipField << "9223372036854775808" << old << wide
                                         << "<p>Maximum value 9223372036854775807 expected in the 'Chip' box.</p>";
    QTest::newRow("below the 64-bit end") << kChipField << "-9223372036854775809" << old << wide
                                          << "<p>Minimum value -9223372036854775808 expected in the 'Chip' box.</p>";
    // Above 32 bits, Litters still names its own maximum of 20, not the 64-bit bound.
    QTest::newRow("past the field's maximum") << kLittersField << "3000000000" << old << wide
                                              << "<p>Maximum value 20 expected in the 'Litters' box.</p>";
    QTest::newRow("below the field's minimum") << kLittersField << "-3000000000" << old << wide
                                               << "<p>Minimum value 0 expected in the 'Litters' box.</p>";
    QTest::newRow("letters in an integer box") << kLittersField << "six" << old << wide
                                               << "<p>The text in the 'Litters' box is not a whole number.</p>";
    QTest::newRow("fraction in an integer box") << kChipField << "1.5" << old << wide
                                                << "<p>The text in the 'Chip' box is not a whole number.</p>";
    QTest::newRow("letters in a number box") << kWeightField << "heavy" << old << int(CmnRegValueNumber)
                                             << "<p>The text in the 'Weight' box is not a number.</p>";
    // A box holding only a blank stores no value. The test compares against an invalid QVariant,
    // and the kind is not checked.
    QTest::newRow("emptied box") << kLittersField << " " << QVariant() << narrow << "";
}

void TestBioRegRecordCommands::numberFieldsTakeOrRefuseWhatIsTyped()
{
    QFETCH(int, fieldId);
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    QFETCH(int, kind);
    QFETCH(QString, message);
    CCommands f;
    AddNumberFields(f.reg);
    const int rex = AddAnimal(f.reg, "Rex", 1);
    // The starting values are chip as a wide 77, litters as an int 7 and weight as 31.5, so every
    // box begins filled.
    ReplaceWith(f.reg, rex, [](CBioRegRecord &record) {
        record.SetValue(kChipField, CmnRegValueInteger64, qlonglong(77));
        record.SetValue(kLittersField, CmnRegValueInteger, 7);
        record.SetValue(kWeightField, CmnRegValueNumber, 31.5);
    });
    const QByteArray before = ValueBytes(*f.reg.GetBioRecord(rex));

    bool accepted = false;
    f.recordRunner = [&](CBioRegRecordTabDialog &dialog) {
        dialog.Prepare();
        FieldEdit(dialog, fieldId)->setText(typed);
        dialog.accept();
        accepted = dialog.result() == QDialog::Accepted;
        // The window stays open on a refusal; the user then cancels.
        if (!accepted)
            dialog.reject();
        return dialog.result();
    };
    // EditRecord returns true only for rows that expect no message, and exactly one message box
    // appears for each refusal.
    QCOMPARE(f.commands.EditRecord(nullptr, kAt, "Rex Details", rex, QString()), message.isEmpty());
    QCOMPARE(accepted, message.isEmpty());
    QCOMPARE(f.boxes.Requests().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(f.boxes.Requests().first().m_Text, message);
        // A refusal leaves every stored value byte for byte as it was.
        QCOMPARE(ValueBytes(*f.reg.GetBioRecord(rex)), before);
        return;
    }
    CCmnRegFieldValue entry;
    // The last stored entry for the field wins. If the field was cleared, entry keeps its default,
    // invalid value.
    for (const CCmnRegStoredValue &value : f.reg.GetBioRecord(rex)->GetValues()) {
        if (value.m_FieldId == fieldId)
            entry = value.m_Value;
    }
    QCOMPARE(entry.m_Value, stored);
    // Comparing type ids tells int from qlonglong: typing 12 in Litters must give an int, while in
    // Chip it must give a qlonglong.
    QCOMPARE(entry.m_Value.typeId(), stored.typeId());
    if (stored.isValid())
        QCOMPARE(entry.m_Kind, kind);
}

QTEST_MAIN(TestBioRegRecordCommands)
#include "tst_bioregrecordcommands.moc"
