/*
 * Tests CCmnGetStringDialog, the one-line text dialog, and the two layers built on it. Prepare
 * loads m_Prompt and m_Value into the prompt label and line edit. OK trims the text and passes it
 * to the validators in m_Validators in order. The first refusal shows one warning box and keeps
 * the dialog open with m_Value untouched. CCmnStringEntryDialog holds such a dialog and runs it
 * through a runner, which CDialogUser scripts in place of a real exec.
 * TCmnNamedItemsSortedListHelper uses that entry to add, rename and edit names in a sorted list.
 * Message boxes and opened URLs are captured by test scopes, so nothing is shown.
 */
#include "cmnappdescriptor.h"
#include "cmndialogbuttonbox.h"
#include "cmnframework.h"
#include "cmngetstringdialog.h"
#include "cmnlabel.h"
#include "cmnlineedit.h"
#include "cmnstringentrydialog.h"
#include "cmnvalidator.h"
#include "cmnwhatsthistexts.h"
#include "tcmnnameditemssortedlisthelper.h"
#include "testmessageboxscope.h"
#include "testurlopenerscope.h"
#include "usertexts.h"

#include <QBoxLayout>
#include <QFile>
#include <QGridLayout>
#include <QPushButton>
#include <QTest>

namespace {

// Set as the product name in initTestCase; warning boxes carry it as their title.
const QString kProductName = QStringLiteral("Orvanta Test");

// Objects to the texts it is given (to every text when given none) and records
// each value it was asked about.
class CTestValidator : public CCmnValidator
{
public:
    // An empty message means the validator never objects. An empty refused list means it objects
    // to every value; a non-empty one means it objects only to the listed values.
    CTestValidator(const QString &message, const QString &note = QString(), const QStringList &refused = {})
        : m_Message(message), m_Note(note), m_Refused(refused)
    {
    }

    QString Validate(const QVariant &value, QString *note) const override
    {
        // Each value is recorded before deciding, so tests can see which validators were reached
        // and with what (already trimmed) text.
        m_Values << value.toString();
        // Example: with refused {"Sire"}, "Sire" gets the message, while "Dam" gets an empty
        // string, which counts as a pass.
        if (m_Message.isEmpty() || (!m_Refused.isEmpty() && !m_Refused.contains(value.toString())))
            return QString();
        // The note is written only on a refusal; the dialog shows it as a second paragraph after
        // the message.
        if (note)
            *note = m_Note;
        return m_Message;
    }

    // Mutable because Validate is const but still has to record what it was asked.
    mutable QStringList m_Values;

private:
    QString m_Message;
    QString m_Note;
    QStringList m_Refused;
};

// Creates its own prompt label and line edit, side by side in a grid, as the
// dialogs built on the string dialog do.
class COwnEditorsDialog : public CCmnGetStringDialog
{
public:
    // The label and line edit exist before Prepare runs, so the test can check that Prepare uses
    // them instead of creating its own.
    COwnEditorsDialog()
    {
        auto *grid = new QGridLayout;
        m_PromptLabel = new CCmnLabel;
        m_LineEdit = new CCmnLineEdit;
        grid->addWidget(m_PromptLabel, 0, 0);
        grid->addWidget(m_LineEdit, 0, 1);
        MainLayout()->addLayout(grid);
    }
};

// Clicking the button goes through the same path as a user's click: validation first, then accept
// or not.
void ClickOk(CCmnDialogEx &dialog)
{
    dialog.ButtonBox()->button(QDialogButtonBox::Ok)->click();
}

// Plays the user of a name dialog: types each text and presses OK until the
// dialog accepts one, and presses Cancel when the texts run out. Records what
// each dialog showed as "title | prompt | starting text".
struct CDialogUser
{
    QStringList m_Typed;
    QStringList m_Shown;

    // The runner stands in for exec: it gets the dialog and returns the dialog's result code.
    TCmnGetStringDialogRunner Runner()
    {
        return [this](CCmnGetStringDialog &dialog) {
            // Prepare must come first, since it is what loads the title, prompt and starting text
            // recorded next.
            dialog.Prepare();
            m_Shown << QStringLiteral("%1 | %2 | %3")
                           .arg(dialog.windowTitle(), OrvShownLabelText(dialog.PromptLabel()),
                                dialog.LineEdit()->text());
            // A refused text leaves the result at Rejected and the loop tries the next one. With
            // {"Ash", "Birch", "  Cedar "} and validators refusing the first two, the third is
            // accepted.
            while (!m_Typed.isEmpty()) {
                dialog.LineEdit()->setText(m_Typed.takeFirst());
                ClickOk(dialog);
                if (dialog.result() == QDialog::Accepted)
                    return int(QDialog::Accepted);
            }
            // Once the texts run out, Cancel is pressed and the Rejected result is returned.
            dialog.ButtonBox()->button(QDialogButtonBox::Cancel)->click();
            return dialog.result();
        };
    }
};

} // namespace

class TestCmnGetStringDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loadsTheValueSelectedAndFocused();
    void acceptsTheTrimmedText_data();
    void acceptsTheTrimmedText();
    void firstRefusalKeepsTheDialogOpen();
    void readOnlyAcceptsUnchecked();
    void derivedDialogKeepsItsOwnEditors();
    void builtInHelpForTheLineEdit();
    void helpButtonOpensTheWrittenPage();
    void entryPassesEverythingToTheDialog();
    void entryOfDestroyedDialogIsCancelled();
    void namedItemsUseTheStringDialog();
    void namedItemsShowNamesAsTyped_data();
    void namedItemsShowNamesAsTyped();
};

void TestCmnGetStringDialog::initTestCase()
{
    // Makes the built-in help file readable.
    CmnInitFramework(CCmnAppDescriptor());
    // Gives the warning boxes a known title to compare against.
    CmnGetAppDescriptor().SetProductName(kProductName);
}

void TestCmnGetStringDialog::loadsTheValueSelectedAndFocused()
{
    CCmnGetStringDialog dialog;
    dialog.m_Value = QStringLiteral("Bella");
    dialog.m_Prompt = QStringLiteral("Please choose a name for the new field:");
    dialog.Prepare();

    QCOMPARE(dialog.PromptLabel()->text(), dialog.m_Prompt);
    QCOMPARE(dialog.LineEdit()->text(), QString("Bella"));
    QCOMPARE(dialog.LineEdit()->selectedText(), QString("Bella"));
    QCOMPARE(dialog.focusWidget(), dialog.LineEdit());
    QVERIFY(!dialog.LineEdit()->isReadOnly());
    // Default layout order: prompt first, then the line edit, then the buttons.
    QCOMPARE(dialog.MainLayout()->indexOf(dialog.PromptLabel()), 0);
    QCOMPARE(dialog.MainLayout()->indexOf(dialog.LineEdit()), 1);
    QCOMPARE(dialog.MainLayout()->indexOf(dialog.ButtonBox()), 2);
}

void TestCmnGetStringDialog::acceptsTheTrimmedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");
    QTest::newRow("blanks around") << "  Coat colour  " << "Coat colour";
    QTest::newRow("tab and line end") << "\tBreeder\n" << "Breeder";
    // Text of blanks only trims to an empty value and is still accepted, because an empty line is
    // not refused by the dialog itself.
    QTest::newRow("empty line is not required") << "   " << "";
}

void TestCmnGetStringDialog::acceptsTheTrimmedText()
{
    QFETCH(QString, typed);
    QFETCH(QString, value);

    const CTestValidator passes{QString()};
    CCmnGetStringDialog dialog;
    dialog.m_Value = QStringLiteral("Old");
    dialog.m_Validators << &passes;
    dialog.Prepare();
    dialog.LineEdit()->setText(typed);
    ClickOk(dialog);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_Value, value);
    // The validator saw the trimmed text, not the text as typed.
    QCOMPARE(passes.m_Values, QStringList{value});
}

void TestCmnGetStringDialog::firstRefusalKeepsTheDialogOpen()
{
    CTestMessageBoxScope boxes;
    const CTestValidator passes{QString()};
    const CTestValidator taken(QStringLiteral("Field 'Sire' already exists - please choose a different name."),
                               QStringLiteral("Try \"Father\" instead."), {QStringLiteral("Sire")});
    const CTestValidator reserved(QStringLiteral("'SIRE' names the father of each animal."));
    CCmnGetStringDialog dialog;
    dialog.m_Value = QStringLiteral("Add Field");
    dialog.m_Validators << &passes << &taken << &reserved;
    dialog.Prepare();

    // The blanks are trimmed before validation, so "taken" refuses "Sire", while the selection
    // keeps the raw text so the user can retype it.
    dialog.LineEdit()->setText(QStringLiteral(" Sire "));
    ClickOk(dialog);
    // A refusal does not close the dialog; its result stays Rejected.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(boxes.Requests().size(), 1);
    const CCmnMessageBoxRequest &request = boxes.Requests().first();
    QCOMPARE(request.m_Icon, QMessageBox::Warning);
    QCOMPARE(request.m_Title, kProductName);
    // The box holds the message and the note as two paragraphs.
    QCOMPARE(request.m_Text, QString("<p>Field 'Sire' already exists - please choose a different name.</p>"
                                     "<p>Try \"Father\" instead.</p>"));
    QCOMPARE(passes.m_Values, QStringList{"Sire"});
    // Validators after the first refusal are not asked at all.
    QCOMPARE(reserved.m_Values, QStringList());
    QCOMPARE(dialog.focusWidget(), dialog.LineEdit());
    QCOMPARE(dialog.LineEdit()->selectedText(), QString(" Sire "));
    // Refused text never reaches the caller.
    QCOMPARE(dialog.m_Value, QString("Add Field"));

    // The last validator objects to everything: the text passes the others first.
    dialog.LineEdit()->setText(QStringLiteral("Dam"));
    ClickOk(dialog);
    QCOMPARE(boxes.Requests().size(), 2);
    // With no note, the box holds a single paragraph.
    QCOMPARE(boxes.Requests().last().m_Text, QString("<p>'SIRE' names the father of each animal.</p>"));
    QCOMPARE(reserved.m_Values, QStringList{"Dam"});

    // Cancelling after refusals leaves m_Value as it was before the dialog opened.
    dialog.ButtonBox()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.m_Value, QString("Add Field"));
}

void TestCmnGetStringDialog::readOnlyAcceptsUnchecked()
{
    CTestMessageBoxScope boxes;
    const CTestValidator refusesAll(QStringLiteral("No."));
    CCmnGetStringDialog dialog;
    dialog.m_Value = QStringLiteral("Name");
    dialog.m_Validators << &refusesAll;
    // Read-only is set before Prepare, so Prepare builds the editors read-only.
    dialog.SetReadOnly(true);
    dialog.Prepare();

    QVERIFY(dialog.LineEdit()->isReadOnly());
    // Both the edit and the prompt get a style sheet while read-only.
    QVERIFY(!dialog.LineEdit()->styleSheet().isEmpty());
    QVERIFY(!dialog.PromptLabel()->styleSheet().isEmpty());
    // A read-only dialog has no widget to focus at the start.
    QCOMPARE(dialog.InitialFocusWidget(), nullptr);
    ClickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_Value, QString("Name"));
    // In read-only mode OK accepts without asking any validator and without showing any box.
    QCOMPARE(refusesAll.m_Values, QStringList());
    QCOMPARE(boxes.Requests().size(), 0);

    // Clearing read-only after Prepare takes effect at once and removes both style sheets.
    dialog.SetReadOnly(false);
    QVERIFY(!dialog.LineEdit()->isReadOnly());
    QVERIFY(dialog.LineEdit()->styleSheet().isEmpty());
    QVERIFY(dialog.PromptLabel()->styleSheet().isEmpty());
}

void TestCmnGetStringDialog::derivedDialogKeepsItsOwnEditors()
{
    COwnEditorsDialog dialog;
    CCmnLineEdit *own = dialog.LineEdit();
    dialog.m_Prompt = QStringLiteral("From:");
    dialog.m_Value = QStringLiteral("/home/breeder/old");
    dialog.Prepare();

    // Prepare keeps the derived dialog's own editors: the pointer is unchanged and only one label
    // and one edit exist.
    QCOMPARE(dialog.LineEdit(), own);
    QCOMPARE(dialog.findChildren<CCmnLineEdit *>().size(), 1);
    QCOMPARE(dialog.findChildren<CCmnLabel *>().size(), 1);
    QCOMPARE(dialog.PromptLabel()->text(), QString("From:"));
    QCOMPARE(own->text(), QString("/home/breeder/old"));
    QCOMPARE(dialog.InitialFocusWidget(), nullptr);
}

void TestCmnGetStringDialog::builtInHelpForTheLineEdit()
{
    // The what's-this table is shared, so it is saved and put back around loading the built-in
    // texts.
    const TCmnWhatsThisTable previous = CmnWhatsThisTexts();
    CmnLoadWhatsThisTexts();
    CCmnGetStringDialog dialog;
    dialog.Prepare();
    COwnEditorsDialog own;
    own.Prepare();
    // Restored right after Prepare; the checks below read the widgets, which Prepare has already
    // given their texts.
    CmnSetWhatsThisTexts(previous);

    QCOMPARE(dialog.HelpPage(), QString("CCmnGetStringDialog.html"));
    QVERIFY(!dialog.LineEdit()->whatsThis().isEmpty());
    // A derived dialog's own line edit carries the help it registers itself.
    QVERIFY(own.LineEdit()->whatsThis().isEmpty());
}

void TestCmnGetStringDialog::helpButtonOpensTheWrittenPage()
{
    const TCmnWhatsThisTable previous = CmnWhatsThisTexts();
    CmnLoadWhatsThisTexts();
    // Help texts are looked up by page name and field, joined by a colon.
    const QString text = CmnWhatsThisTexts().value(QStringLiteral("CCmnGetStringDialog.html:Value"));
    QVERIFY(!text.isEmpty());
    CTestUrlOpenerScope opener;
    CCmnGetStringDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Rename Smith & Jones <UK>"));
    dialog.Prepare();
    // The Help click is caught by the opener scope, which records one URL of a local page file
    // written by the dialog.
    dialog.ButtonBox()->button(QDialogButtonBox::Help)->click();
    CmnSetWhatsThisTexts(previous);

    QCOMPARE(opener.m_Urls.size(), 1);
    QFile page(opener.m_Urls.first().toLocalFile());
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // The window title appears in the page with &, < and > escaped for HTML.
    QVERIFY(html.contains(QStringLiteral("<title>Rename Smith &amp; Jones &lt;UK&gt;</title>")));
    QVERIFY(html.contains(text));
}

void TestCmnGetStringDialog::entryPassesEverythingToTheDialog()
{
    CTestMessageBoxScope boxes;
    const CTestValidator first(QStringLiteral("first"), QString(), {QStringLiteral("Ash")});
    const CTestValidator second(QStringLiteral("second"), QString(), {QStringLiteral("Birch")});
    CDialogUser user;
    user.m_Typed = QStringList{QStringLiteral("Ash"), QStringLiteral("Birch"), QStringLiteral("  Cedar ")};
    QWidget parent;
    // The entry creates its dialog as a child of the given parent and runs it through the scripted
    // user instead of exec.
    CCmnStringEntryDialog entry(&parent, user.Runner());
    entry.SetTitle(QStringLiteral("Add Tree"));
    entry.SetPrompt(QStringLiteral("Please choose a name for the new tree:"));
    entry.SetValue(QStringLiteral("Add Tree"));
    entry.AddValidator(&first);
    entry.AddValidator(&second);
    QCOMPARE(entry.Dialog()->parentWidget(), &parent);

    // "Ash" is refused by the first validator and "Birch" by the second, then "  Cedar " is
    // accepted as "Cedar". All three were typed into the same single dialog, so only one line is
    // recorded as shown.
    QVERIFY(entry.Exec());
    QCOMPARE(entry.Value(), QString("Cedar"));
    QCOMPARE(user.m_Shown, QStringList{"Add Tree | Please choose a name for the new tree: | Add Tree"});
    QCOMPARE(boxes.Requests().size(), 2);
    QCOMPARE(boxes.Requests().at(0).m_Text, QString("<p>first</p>"));
    QCOMPARE(boxes.Requests().at(1).m_Text, QString("<p>second</p>"));
}

void TestCmnGetStringDialog::entryOfDestroyedDialogIsCancelled()
{
    auto *parent = new QWidget;
    // Deleting the parent destroys the dialog, which is its child, while the run is still going.
    CCmnStringEntryDialog entry(parent, [parent](CCmnGetStringDialog &dialog) {
        dialog.Prepare();
        dialog.LineEdit()->setText(QStringLiteral("Rex"));
        ClickOk(dialog);
        // The window goes away, and the dialog with it, before the run returns.
        delete parent;
        return int(QDialog::Accepted);
    });
    // Although the runner reports Accepted, the entry treats a destroyed dialog as cancelled: Exec
    // is false, Dialog() is null and Value() is empty.
    QVERIFY(!entry.Exec());
    QCOMPARE(entry.Dialog(), nullptr);
    QCOMPARE(entry.Value(), QString());
}

void TestCmnGetStringDialog::namedItemsUseTheStringDialog()
{
    using CHelper = TCmnNamedItemsSortedListHelper<int>;
    CHelper helper;
    helper.Set(QStringLiteral("Tree"), QStringLiteral("Trees"), QStringLiteral("Name"));
    QWidget parent;
    // The helper's default entry is the string dialog, parented to the widget given.
    const std::unique_ptr<CCmnStringEntry> plain = helper.CreatePlainStringEntry(&parent);
    auto *real = dynamic_cast<CCmnStringEntryDialog *>(plain.get());
    QVERIFY(real);
    QCOMPARE(real->Dialog()->parentWidget(), &parent);

    // Add, Rename and Edit each run the string dialog with the list's words and checks.
    CTestMessageBoxScope boxes;
    CDialogUser user;
    // The factory is replaced, so every helper call below runs the scripted user.
    helper.SetStringEntryFactory(CmnStringEntryDialogFactory(user.Runner()));
    TCmnNamedItemsSortedList<int> list;
    list.InsertSorted(QStringLiteral("Ash"), 1);
    list.InsertSorted(QStringLiteral("Birch"), 2);

    user.m_Typed = QStringList{QStringLiteral("Ash"), QStringLiteral(" Cedar ")};
    // "Ash" is refused as a duplicate (the one box counted below), then " Cedar " is trimmed and
    // inserted after Ash and Birch at row 2, which AddItem returns.
    QCOMPARE(helper.AddItem(list, &parent), 2);
    list.m_CurrentRow = 0;
    user.m_Typed = QStringList{QStringLiteral("Alder")};
    // Renaming Ash at row 0 to Alder keeps it at row 0, so both rows of the result are 0.
    QCOMPARE(helper.RenameItem(list, &parent), CHelper::CRows(0, 0));
    list.m_CurrentRow = 1;
    user.m_Typed = QStringList{QStringLiteral("Beech")};
    // Editing runs the same dialog: Birch at row 1 becomes Beech and still sorts at row 1.
    QCOMPARE(helper.EditItem(list, &parent), CHelper::CRows(1, 1));

    QCOMPARE(list.NameAt(0), QString("Alder"));
    QCOMPARE(list.NameAt(1), QString("Beech"));
    QCOMPARE(list.NameAt(2), QString("Cedar"));
    QCOMPARE(user.m_Shown.size(), 3);
    // The Add dialog starts with its own title as the text.
    QCOMPARE(user.m_Shown.at(0), QString("Add Tree | Please choose a name for the new tree: | Add Tree"));
    QVERIFY2(user.m_Shown.at(1).startsWith("Rename Tree | "), qPrintable(user.m_Shown.at(1)));
    QVERIFY2(user.m_Shown.at(1).endsWith(" | Ash"), qPrintable(user.m_Shown.at(1)));
    QVERIFY2(user.m_Shown.at(2).endsWith(" | Birch"), qPrintable(user.m_Shown.at(2)));
    // Only the duplicate "Ash" was refused; the other names were accepted at first try.
    QCOMPARE(boxes.Requests().size(), 1);
    QVERIFY2(boxes.Requests().first().m_Text.contains("already exists"), qPrintable(boxes.Requests().first().m_Text));
}

void TestCmnGetStringDialog::namedItemsShowNamesAsTyped_data()
{
    // Adds the "typed" column fetched below, one row per user text.
    OrvAddUserTextColumn();
}

// The name is quoted in the rename prompt, the refusal of a duplicate and the delete
// question, each exactly as typed.
void TestCmnGetStringDialog::namedItemsShowNamesAsTyped()
{
    QFETCH(QString, typed);
    TCmnNamedItemsSortedListHelper<int> helper;
    helper.Set(QStringLiteral("Tree"), QStringLiteral("Trees"), QStringLiteral("Name"));
    CTestMessageBoxScope boxes;
    CDialogUser user;
    helper.SetStringEntryFactory(CmnStringEntryDialogFactory(user.Runner()));
    TCmnNamedItemsSortedList<int> list;
    list.InsertSorted(QStringLiteral("Ash"), 1);
    // The typed name is already in the list, so renaming Ash to it must be refused as a duplicate.
    list.InsertSorted(typed, 2);
    list.m_CurrentRow = list.IndexOf(QStringLiteral("Ash"));
    QWidget parent;

    user.m_Typed = QStringList{typed};
    // After the one refused text the scripted user runs out and cancels, so the rename reports
    // (-1, -1).
    QCOMPARE(helper.RenameItem(list, &parent), TCmnNamedItemsSortedListHelper<int>::CRows(-1, -1));
    QCOMPARE(boxes.Requests().size(), 1);
    // The box text is compared as a user would see it, so the name must read exactly as typed.
    QCOMPARE(OrvShownRichText(boxes.Requests().first().m_Text),
             QStringLiteral("Tree '%1' already exists - please choose a different name.").arg(typed));

    list.m_CurrentRow = list.IndexOf(typed);
    // Answering No to the delete question leaves the list untouched, and DeleteItem returns -1.
    boxes.Answer(QMessageBox::No);
    QCOMPARE(helper.DeleteItem(list, &parent), -1);
    QCOMPARE(OrvShownRichText(boxes.Requests().last().m_Text),
             QStringLiteral("Are you sure you want to delete the tree '%1'?").arg(typed));

    user.m_Typed = QStringList{QStringLiteral("Birch")};
    // The second member is compared with Birch's row in the re-sorted list.
    const qint32 renamed = helper.RenameItem(list, &parent).second;
    QCOMPARE(renamed, list.IndexOf(QStringLiteral("Birch")));
    // The rename prompt quotes the current name, followed by a colon.
    QVERIFY(user.m_Shown.last().contains(QStringLiteral(" '%1':").arg(typed)));
}

QTEST_MAIN(TestCmnGetStringDialog)
#include "tst_cmngetstringdialog.moc"
