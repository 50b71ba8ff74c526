/*
 * Checks the mapped-folders settings tab and its list control. Dialog-level tests wrap a copy of a
 * store in a tab dialog, press OK or Cancel, and compare the copy's pairs in order. Control-level
 * tests host a subclass whose CreateEditDialog wraps the real entry dialog in a scripted one.
 * Pressing Add or Update then runs the mapping dialog without a modal loop: each scripted step's
 * texts are typed and OK is clicked until the dialog accepts or the script runs dry. What the
 * dialog showed on opening is kept in m_Shown, and a CTestMessageBoxScope records and answers
 * message boxes.
 */
#include "cmnappdescriptor.h"
#include "cmndialogbuttonbox.h"
#include "cmnframework.h"
#include "cmnlineedit.h"
#include "cmnlistwidget.h"
#include "cmnmappedfolderdialog.h"
#include "cmnstringentrydialog.h"
#include "cmnmappedfoldersctrl.h"
#include "cmnmappedfoldersettingstab.h"
#include "cmnmappedfoldersstore.h"
#include "cmnpushbutton.h"
#include "cmntabdialog.h"
#include "cmnwhatsthistexts.h"
#include "testmessageboxscope.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using CPairs = QList<QPair<QString, QString>>;

// Reads the pairs by index from 0 to PairCount() - 1, so a comparison checks the store's order as
// well as its content.
CPairs Pairs(const CCmnMappedFoldersStore &store)
{
    CPairs pairs;
    for (qsizetype i = 0; i < store.PairCount(); ++i)
        pairs << store.PairAt(i);
    return pairs;
}

// The preferences dialog as the shell builds it: the tab edits a copy of the
// program's mapping, and the copy goes back only when the user confirms.
class CPreferencesDialog : public CCmnTabDialog
{
public:
    // m_Copy is declared before m_Tab, so it is built from the store before the tab is created
    // with its address.
    explicit CPreferencesDialog(const CCmnMappedFoldersStore &store)
        : m_Copy(store)
        , m_Tab(new CCmnMappedFolderSettingsTab(&m_Copy))
    {
        AddTab(m_Tab, "Mapped Folders");
    }

    CCmnMappedFoldersStore m_Copy;
    CCmnMappedFolderSettingsTab *m_Tab;
};

// What the user does in one run of the mapping dialog: the texts typed into its
// two boxes before pressing OK; a run with no step left is cancelled.
struct CStep
{
    // Text typed into the source box; the matching destination text goes into the destination box.
    QString m_Source;
    QString m_Destination;
};

// One run of the mapping dialog as the user saw it when it opened.
struct CShown
{
    // Captured after Prepare but before any scripted text is typed, so these are the values the
    // dialog opened with.
    QString m_Title;
    QString m_Prompt;
    QString m_Source;
    QString m_Destination;
    // The widget the dialog was created under; the tests expect the fixture's host.
    QWidget *m_Parent = nullptr;
};

// Drives the real mapping dialog without its modal run: the dialog is prepared,
// the scripted texts typed and OK pressed, as often as the dialog stays open.
class CScriptedMappingDialog : public CCmnStringEntry
{
public:
    // script and shown point into the lists held by CScriptedMappedFoldersCtrl, which creates this
    // object, so both lists are shared with the tests.
    CScriptedMappingDialog(std::unique_ptr<CCmnStringEntry> real, QList<CStep> *script, QList<CShown> *shown)
        : m_Real(std::move(real)), m_Script(script), m_Shown(shown)
    {
    }

    // The setters are forwarded so the control's setup reaches the real dialog that Exec later
    // drives.
    void SetTitle(const QString &title) override { m_Real->SetTitle(title); }
    void SetPrompt(const QString &prompt) override { m_Real->SetPrompt(prompt); }
    void SetValue(const QString &value) override { m_Real->SetValue(value); }
    QString Value() const override { return m_Real->Value(); }
    void AddValidator(const CCmnValidator *validator) override { m_Real->AddValidator(validator); }

    // Exec reaches the CCmnMappedFolderDialog behind the real entry; if the entry is not a
    // CCmnStringEntryDialog or its dialog is another type, it returns false just as a cancel
    // would.
    bool Exec() override
    {
        const auto *entry = dynamic_cast<CCmnStringEntryDialog *>(m_Real.get());
        auto *dialog = entry ? qobject_cast<CCmnMappedFolderDialog *>(entry->Dialog()) : nullptr;
        if (!dialog)
            return false;
        dialog->Prepare();
        const QLabel *prompt = nullptr;
        // The prompt is the label whose buddy is the source box; if none matches, an empty prompt
        // is recorded, and if several match, the last one wins.
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->buddy() == dialog->SourceLineEdit())
                prompt = label;
        }
        m_Shown->append({dialog->windowTitle(), prompt ? prompt->text() : QString(),
                         dialog->SourceLineEdit()->text(), dialog->DestinationLineEdit()->text(),
                         dialog->parentWidget()});
        // Each step is removed as it is used. A step the dialog refuses, which leaves it open,
        // moves on to the next step. In addRefusesDuplicateSource "/media/b" is refused and
        // "/media/B" is accepted. An empty script ends as a cancel.
        while (!m_Script->isEmpty()) {
            const CStep step = m_Script->takeFirst();
            dialog->SourceLineEdit()->setText(step.m_Source);
            dialog->DestinationLineEdit()->setText(step.m_Destination);
            dialog->ButtonBox()->button(QDialogButtonBox::Ok)->click();
            // Only an accepting OK handler sets Accepted; a refused entry leaves the result
            // unchanged and the loop goes on.
            if (dialog->result() == QDialog::Accepted)
                return true;
        }
        return false;
    }

private:
    std::unique_ptr<CCmnStringEntry> m_Real;
    QList<CStep> *m_Script;
    QList<CShown> *m_Shown;
};

class CScriptedMappedFoldersCtrl : public CCmnMappedFoldersCtrl
{
public:
    using CCmnMappedFoldersCtrl::CCmnMappedFoldersCtrl;

    // The control's own dialog is still built, so titles, prompts and validation come from the
    // real code; only the modal run is replaced.
    std::unique_ptr<CCmnStringEntry> CreateEditDialog(QString &value, QWidget *parent) override
    {
        return std::make_unique<CScriptedMappingDialog>(CCmnMappedFoldersCtrl::CreateEditDialog(value, parent),
                                                        &m_Script, &m_Shown);
    }

    // Filled by each test before it clicks Add or Update, and drained by Exec.
    QList<CStep> m_Script;
    QList<CShown> m_Shown;
};

// The list control on a host widget, loaded with two mappings.
struct CCtrlFixture
{
    // first and second are the destinations for "/media/a" and "/media/b", loaded through SetData
    // as the control's starting items.
    CCtrlFixture(const QString &first, const QString &second)
    {
        TCmnNamedItemsSortedList<QString> list;
        list.InsertSorted("/media/a", first);
        list.InsertSorted("/media/b", second);
        m_Ctrl->SetData(list);
    }

    // Reads back what the control now holds through GetData, in its item order, as (source,
    // destination) pairs.
    CPairs Items() const
    {
        CPairs items;
        for (const auto &item : m_Ctrl->GetData().m_Items)
            items << QPair<QString, QString>(item.first, item.second);
        return items;
    }

    // m_Host is declared first so it exists when m_Ctrl's initializer passes its address; the
    // control is a child of the host, so the host deletes it.
    QWidget m_Host;
    CScriptedMappedFoldersCtrl *m_Ctrl = new CScriptedMappedFoldersCtrl(&m_Host);
};

} // namespace

class TestCmnMappedFolderSettingsTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void savesPairsSortedBySource();
    void cancelLeavesStoreAlone();
    void offersAddDiscardUpdate();
    void builtInHelpCoversEveryControl();
    void addStartsWithEmptySource();
    void addRefusesDuplicateSource();
    void updateKeepsDestination();
    void missingDestinationNeedsYes_data();
    void missingDestinationNeedsYes();

private:
    // A real, existing folder used as a destination; paths below it that are never created serve
    // as missing folders.
    QTemporaryDir m_Folder;
};

void TestCmnMappedFolderSettingsTab::initTestCase()
{
    CmnGetAppDescriptor().m_ProductDisplayName = "Orvanta";
    // initTestCase runs once before all test slots, so a failed temporary folder stops the whole
    // run.
    QVERIFY(m_Folder.isValid());
}

void TestCmnMappedFolderSettingsTab::savesPairsSortedBySource()
{
    // The store is loaded out of order, with an empty source, a source differing only in case, and
    // a repeated source.
    CCmnMappedFoldersStore store;
    store.AddMapping("/media/b", "/srv/b");
    store.AddMapping("/media/a", "/srv/a");
    store.AddMapping("", "/srv/nowhere");
    store.AddMapping("/media/A", "/srv/A");
    store.AddMapping("/media/a", "/srv/a-again");
    CPreferencesDialog dialog(store);
    // The tests read the tab's controls only after Prepare.
    dialog.Prepare();

    const CCmnListWidget *list = dialog.m_Tab->MappedFoldersCtrl()->ListWidget();
    // Five mappings go in and three rows come out: the empty source and the repeat of "/media/a"
    // do not appear.
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), QString("/media/A"));

    // OK makes the tab write its list into m_Copy, replacing the insertion order with the sorted
    // order checked below.
    dialog.ButtonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Code-unit order, so "A" before "a"; the empty source and the repeated one
    // (the first stays) are gone.
    const CPairs expected{{"/media/A", "/srv/A"}, {"/media/a", "/srv/a"}, {"/media/b", "/srv/b"}};
    QCOMPARE(Pairs(dialog.m_Copy), expected);
}

void TestCmnMappedFolderSettingsTab::cancelLeavesStoreAlone()
{
    CCmnMappedFoldersStore store;
    store.AddMapping("/media/b", "/srv/b");
    store.AddMapping("/media/a", "/srv/a");
    // Yes answers the confirmation raised by the Discard button, so the current row is removed and
    // the list drops from 2 rows to 1.
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::Yes);
    CPreferencesDialog dialog(store);
    dialog.Prepare();

    dialog.m_Tab->MappedFoldersCtrl()->DeleteButton()->click();
    QCOMPARE(dialog.m_Tab->MappedFoldersCtrl()->ListWidget()->count(), 1);
    dialog.ButtonBox()->button(QDialogButtonBox::Cancel)->click();
    // The copy keeps its original b-then-a insertion order, which shows Cancel wrote nothing back,
    // not even the sorted list.
    const CPairs expected{{"/media/b", "/srv/b"}, {"/media/a", "/srv/a"}};
    QCOMPARE(Pairs(dialog.m_Copy), expected);
}

void TestCmnMappedFolderSettingsTab::offersAddDiscardUpdate()
{
    CCmnMappedFoldersStore store;
    CPreferencesDialog dialog(store);
    dialog.Prepare();
    const CCmnMappedFoldersCtrl *ctrl = dialog.m_Tab->MappedFoldersCtrl();

    QCOMPARE(dialog.m_Tab->HelpPage(), QString("CCmnMappedFolderSettingsTab.html"));
    QVERIFY(ctrl->AddButton() && ctrl->DeleteButton() && ctrl->EditButton());
    // These buttons are null pointers, so the control offers only the three actions named below.
    QVERIFY(!ctrl->RenameButton() && !ctrl->UpButton() && !ctrl->TagButton());
    // Accelerator markers are stripped so the comparison does not depend on where the '&' sits.
    QCOMPARE(ctrl->AddButton()->text().remove('&'), QString("Add"));
    QCOMPARE(ctrl->DeleteButton()->text().remove('&'), QString("Discard"));
    QCOMPARE(ctrl->EditButton()->text().remove('&'), QString("Update"));
    QCOMPARE(ctrl->AddCaption(), QString("Add Folder Mapping"));
    QCOMPARE(ctrl->DeleteCaption(), QString("Discard Folder Mapping"));
    QCOMPARE(ctrl->EditCaption(), QString("Update Folder Mapping"));
    // The test expects -1 from MaxItemCount.
    QCOMPARE(ctrl->MaxItemCount(), -1);
    QVERIFY(ctrl->ListWidget()->isVisibleTo(dialog.m_Tab));
}

void TestCmnMappedFolderSettingsTab::builtInHelpCoversEveryControl()
{
    // The framework is initialised, the current table is emptied, and the built-in texts are
    // loaded. The widgets are built while those texts are in force, and the previous table comes
    // back before the checks, which therefore see texts set when the widgets were made.
    CmnInitFramework(CmnGetAppDescriptor());
    const TCmnWhatsThisTable previous = CmnSetWhatsThisTexts({});
    CmnLoadWhatsThisTexts();
    CCmnMappedFoldersStore store;
    CPreferencesDialog dialog(store);
    dialog.Prepare();
    QString destination;
    // A standalone mapping dialog, built over a local destination string, supplies its two boxes
    // and the select button for the check.
    const CCmnMappedFolderDialog mappingDialog(destination);
    CmnSetWhatsThisTexts(previous);

    const CCmnMappedFoldersCtrl *ctrl = dialog.m_Tab->MappedFoldersCtrl();
    for (const QWidget *widget : QList<const QWidget *>{ctrl->ListWidget(), ctrl->AddButton(), ctrl->DeleteButton(),
                                                       ctrl->EditButton(), mappingDialog.SourceLineEdit(),
                                                       mappingDialog.DestinationLineEdit(),
                                                       mappingDialog.SelectButton()})
        QVERIFY2(!widget->whatsThis().isEmpty(), widget->metaObject()->className());
}

void TestCmnMappedFolderSettingsTab::addStartsWithEmptySource()
{
    CCtrlFixture fixture("/srv/a", "/srv/b");
    // One step that the dialog accepts: a new source and the existing temporary folder as
    // destination.
    fixture.m_Ctrl->m_Script = {{"/media/c", m_Folder.path()}};

    fixture.m_Ctrl->AddButton()->click();
    QCOMPARE(fixture.m_Ctrl->m_Shown.size(), 1);
    const CShown &shown = fixture.m_Ctrl->m_Shown.first();
    QCOMPARE(shown.m_Title, QString("Add Folder Mapping"));
    QCOMPARE(QString(shown.m_Prompt).remove('&'), QString("From:"));
    // An Add opens with both boxes empty, not with the selected row's values.
    QCOMPARE(shown.m_Source, QString());
    QCOMPARE(shown.m_Destination, QString());
    QCOMPARE(shown.m_Parent, &fixture.m_Host);
    // The new pair lands after the two loaded ones because "/media/c" sorts last.
    const CPairs expected{{"/media/a", "/srv/a"}, {"/media/b", "/srv/b"}, {"/media/c", m_Folder.path()}};
    QCOMPARE(fixture.Items(), expected);
}

void TestCmnMappedFolderSettingsTab::addRefusesDuplicateSource()
{
    CTestMessageBoxScope boxes;
    CCtrlFixture fixture("/srv/a", "/srv/b");
    // The first step repeats an existing source and is refused with one message box; the second
    // step is accepted.
    fixture.m_Ctrl->m_Script = {{"/media/b", m_Folder.path()}, {"/media/B", m_Folder.path()}};

    fixture.m_Ctrl->AddButton()->click();
    QCOMPARE(boxes.Requests().size(), 1);
    QCOMPARE(boxes.Requests().first().m_Text,
             QString("<p>Folder Mapping '/media/b' already exists - please choose a different name.</p>"));
    // Paths are case-sensitive here: "/media/B" is another folder.
    const CPairs expected{{"/media/B", m_Folder.path()}, {"/media/a", "/srv/a"}, {"/media/b", "/srv/b"}};
    QCOMPARE(fixture.Items(), expected);
}

void TestCmnMappedFolderSettingsTab::updateKeepsDestination()
{
    CTestMessageBoxScope boxes;
    // The first mapping points at an existing folder, and row 0 ("/media/a") is selected for
    // Update.
    CCtrlFixture fixture(m_Folder.path(), "/srv/b");
    fixture.m_Ctrl->ListWidget()->setCurrentRow(0);
    // The destination is typed with native separators, while the stored value is expected to
    // compare equal to the forward-slash path.
    fixture.m_Ctrl->m_Script = {{"/media/z", QDir::toNativeSeparators(m_Folder.path())}};

    fixture.m_Ctrl->EditButton()->click();
    QCOMPARE(fixture.m_Ctrl->m_Shown.size(), 1);
    QCOMPARE(fixture.m_Ctrl->m_Shown.first().m_Title, QString("Update Folder Mapping"));
    QCOMPARE(fixture.m_Ctrl->m_Shown.first().m_Source, QString("/media/a"));
    // Update opens with the stored destination in native separators.
    QCOMPARE(fixture.m_Ctrl->m_Shown.first().m_Destination, QDir::toNativeSeparators(m_Folder.path()));
    // No message box appears because the destination folder exists.
    QCOMPARE(boxes.Requests().size(), 0);
    // Renaming the source to "/media/z" moves the pair after "/media/b" and keeps its destination.
    const CPairs expected{{"/media/b", "/srv/b"}, {"/media/z", m_Folder.path()}};
    QCOMPARE(fixture.Items(), expected);
}

void TestCmnMappedFolderSettingsTab::missingDestinationNeedsYes_data()
{
    // The answer is a QMessageBox::StandardButton stored as qint32.
    QTest::addColumn<qint32>("answer");
    QTest::addColumn<bool>("kept");
    QTest::newRow("yes keeps it") << qint32(QMessageBox::Yes) << true;
    // After No the dialog stays open, and with the script empty Exec returns false, so the mapping
    // keeps its old destination.
    QTest::newRow("no, then cancel") << qint32(QMessageBox::No) << false;
}

void TestCmnMappedFolderSettingsTab::missingDestinationNeedsYes()
{
    QFETCH(qint32, answer);
    QFETCH(bool, kept);
    // A path under the temporary folder that is never created.
    const QString missing = m_Folder.filePath("unplugged");
    CTestMessageBoxScope boxes;
    boxes.Answer(answer);
    CCtrlFixture fixture(m_Folder.path(), "/srv/b");
    fixture.m_Ctrl->ListWidget()->setCurrentRow(0);
    fixture.m_Ctrl->m_Script = {{"/media/a", missing}};

    fixture.m_Ctrl->EditButton()->click();
    // Exactly one question box is raised for the missing destination, whatever the answer.
    QCOMPARE(boxes.Requests().size(), 1);
    QCOMPARE(boxes.Requests().first().m_Icon, QMessageBox::Question);
    const CPairs expected{{"/media/a", kept ? missing : m_Folder.path()}, {"/media/b", "/srv/b"}};
    QCOMPARE(fixture.Items(), expected);
}

// QTEST_MAIN supplies main(), which creates the application object and runs every private slot.
QTEST_MAIN(TestCmnMappedFolderSettingsTab)
#include "tst_cmnmappedfoldersettingstab.moc"
