/*
 * Qt tests of the tabbed record editing dialog. CRecordWindow adds two date fields to the
 * register's field settings, places them in the record details layout, fills the record copy and
 * calls Prepare. The tests then check how the tabs are laid out, that a blank name is refused,
 * that an unset sex asks the user before accepting, and that a sex fixed by the caller is shown
 * disabled. CTestMessageBoxScope captures the message boxes the dialog would show and gives them
 * scripted answers, so accept runs without a user.
 */
#include "bioreg.h"
#include "bioregrecordgeneraltab.h"
#include "bioregrecordpictab.h"
#include "bioregrecordtabdialog.h"
#include "bioterminology.h"
#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmnframework.h"
#include "cmnlineedit.h"
#include "cmnpicctrl.h"
#include "cmnpushbutton.h"
#include "cmnregfielddef.h"
#include "cmnregfieldssettings.h"
#include "cmntabwidget.h"
#include "cmnwhatsthistexts.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"
#include "usertexts.h"
#include "../../reg/bioregtesting.h"

#include <QTest>

namespace {

// Ids of the two date fields the window adds; photoPageFoldsIntoGeneral expects the General tab's
// items in exactly this order.
constexpr int kDateOfBirth = -103;
constexpr int kDateOfDeath = -104;

struct CRecordWindow
{
    // The settings are changed on a copy and written back before the dialog is made. The record's
    // name and sex are set before Prepare, because the tests expect the controls to show them.
    explicit CRecordWindow(bool sexEditable = true, int sex = 1)
    {
        CCmnRegFieldsSettings settings = reg.GetFieldsSettings();
        settings.AddSystemField(CCmnRegField(kDateOfBirth, CCmnRegFieldDef(CmnRegFieldDate, 0)));
        settings.AddSystemField(CCmnRegField(kDateOfDeath, CCmnRegFieldDef(CmnRegFieldDate, 0)));
        // A page named like the photo page, in another letter case.
        settings.SetRecordDetailsLayout(false, {{kDateOfBirth, false, {}}, {kDateOfDeath, false, "photo"}});
        // The dialog reads its layout from the register, so the new fields and layout must be in
        // place before make_unique below.
        reg.SetFieldsSettings(settings, false);
        dialog = std::make_unique<CBioRegRecordTabDialog>(QPoint(300, 300), sexEditable, &reg);
        dialog->m_RecordCopy.m_Name = "Smith & Jones <UK>";
        dialog->m_RecordCopy.m_Sex = sex;
        dialog->Prepare();
    }
    // reg is declared before dialog, so it is destroyed after it and outlives the pointer the
    // dialog holds.
    CBioReg reg{CCmnRegFieldsSettings()};
    std::unique_ptr<CBioRegRecordTabDialog> dialog;
};

// Keeps the tab's item order, so the comparison checks the order as well as the set of ids.
QList<int> FieldIds(const CCmnRegRecordEditableFieldsTab *tab)
{
    QList<int> ids;
    for (const CCmnRegFieldEditItem &item : tab->m_Items)
        ids.append(item.m_FieldId);
    return ids;
}

} // namespace

class TestBioRegRecordTabDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { BioDestroyTerminology(); }
    void photoPageFoldsIntoGeneral();
    void emptyNameIsRefused();
    void unknownSexAsksAndNoKeepsTheWindow();
    void fixedSexIsShownDisabled();
};

void TestBioRegRecordTabDialog::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnLoadWhatsThisTexts();
    BioCreateTerminology();
}

// With the lower-case "photo" page, only two tabs are expected. Both date fields land on General,
// and the Photo tab keeps only the picture control. The tab text is compared with '&' removed
// because it may carry a mnemonic.
void TestBioRegRecordTabDialog::photoPageFoldsIntoGeneral()
{
    CTestSettingsScope settings;
    CRecordWindow window;
    CCmnTabWidget *tabs = window.dialog->TabWidget();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QString("General"));
    QCOMPARE(tabs->tabText(1).remove('&'), QString("Photo"));
    QCOMPARE(FieldIds(window.dialog->GeneralTab()), QList<int>({kDateOfBirth, kDateOfDeath}));
    // The name with & and <> must come back from the edit exactly as set.
    QCOMPARE(window.dialog->GeneralTab()->NameEdit()->text(), QString("Smith & Jones <UK>"));
    QVERIFY(!window.dialog->GeneralTab()->NameEdit()->whatsThis().isEmpty());
    const CCmnPicCtrl *photo = window.dialog->PhotoTab()->PicCtrl();
    QCOMPARE(OrvShownMnemonicText(photo->SelectButton()->text()), QString("Add"));
    QCOMPARE(OrvShownMnemonicText(photo->RemoveButton()->text()), QString("Remove"));
    // Resized for a stable screenshot, taken only when ORV_SCREENSHOT_DIR is set.
    window.dialog->resize(560, 300);
    const QString path = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
    if (!path.isEmpty())
        window.dialog->grab().save(path + "/bioregrecordtabdialog.png");
}

// A name of blanks counts as empty: accept leaves the result Rejected and shows exactly one box
// naming the field.
void TestBioRegRecordTabDialog::emptyNameIsRefused()
{
    CTestSettingsScope settings;
    CTestMessageBoxScope boxes;
    CRecordWindow window;
    window.dialog->GeneralTab()->NameEdit()->setText("   ");
    window.dialog->accept();
    QCOMPARE(window.dialog->result(), int(QDialog::Rejected));
    QCOMPARE(boxes.Requests().size(), 1);
    QVERIFY(boxes.Requests().first().m_Text.contains("Name"));
}

// Sex 0 makes accept ask. The answer is set before each accept, since the scope answers the next
// box. No keeps the result Rejected, and Yes lets the same dialog be accepted.
void TestBioRegRecordTabDialog::unknownSexAsksAndNoKeepsTheWindow()
{
    CTestSettingsScope settings;
    CTestMessageBoxScope boxes;
    CRecordWindow window(true, 0);
    boxes.Answer(QMessageBox::No);
    window.dialog->accept();
    QCOMPARE(window.dialog->result(), int(QDialog::Rejected));
    QCOMPARE(boxes.Requests().size(), 1);
    QVERIFY(boxes.Requests().first().m_Text.contains("You have not set the sex of this animal."));
    QVERIFY(boxes.Requests().first().m_Text.contains("Do you wish to continue anyway?"));
    boxes.Answer(QMessageBox::Yes);
    window.dialog->accept();
    QCOMPARE(window.dialog->result(), int(QDialog::Accepted));
}

// With sexEditable false the combo is disabled but still shows the record's sex 2; the default
// editable window enables it.
void TestBioRegRecordTabDialog::fixedSexIsShownDisabled()
{
    CTestSettingsScope settings;
    CRecordWindow fixed(false, 2);
    QVERIFY(!fixed.dialog->GeneralTab()->SexComboBox()->isEnabled());
    QCOMPARE(fixed.dialog->GeneralTab()->SexComboBox()->currentData().toInt(), 2);
    CRecordWindow editable(true, 1);
    QVERIFY(editable.dialog->GeneralTab()->SexComboBox()->isEnabled());
}

QTEST_MAIN(TestBioRegRecordTabDialog)
#include "tst_bioregrecordtabdialog.moc"
