/*
 * Qt tests of the record selection dialog. Each test builds a register of three animals, presets a
 * chosen record and a sex filter on the dialog, calls Prepare, and checks which list row is
 * current and what accept writes back to m_ChosenId and m_SexFilter. CurrentId reads the list
 * view's current row and maps it to a record id through the dialog. ChooseFilter plays a user's
 * pick in the sex filter box. initTestCase must set up the framework, help texts and terminology
 * before any dialog is built; cleanupTestCase destroys the terminology.
 */
#include "bioreg.h"
#include "bioregrecordselectdialog.h"
#include "bioregrecordselectdialogmodel.h"
#include "bioterminology.h"
#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmnframework.h"
#include "cmnlistview.h"
#include "cmnwhatsthistexts.h"
#include "testsettingsscope.h"
#include "../../reg/bioregtesting.h"

#include <QTest>

namespace {

// A register holding Rex and Max with sex code 1 and the third animal with code 2; the tests
// expect filter 1 to list two rows and filter 2 one row.
struct CAnimals
{
    CAnimals()
    {
        // reg is initialised before this body runs, so AddAnimal can already add to it.
        rex = AddAnimal(reg, "Rex", 1);
        // The name holds &, < and > so the list must cope with text that mnemonic or markup
        // handling would change.
        bess = AddAnimal(reg, "Smith & Jones <UK>", 2);
        max = AddAnimal(reg, "Max", 1);
    }
    CBioReg reg{CCmnRegFieldsSettings()};
    int rex = 0;
    int bess = 0;
    int max = 0;
};

// Gives 0 when the view has no current index; otherwise the row goes through GetRecordIdAt,
// because the row number is not the record id.
int CurrentId(const CBioRegRecordSelectDialog &dialog)
{
    const QModelIndex current = dialog.ListView()->currentIndex();
    return current.isValid() ? dialog.GetRecordIdAt(current.row()) : 0;
}

// setCurrentIndex does not emit activated, so the slot is called by hand, as a user's choice would
// trigger it.
void ChooseFilter(CBioRegRecordSelectDialog &dialog, int filter)
{
    CCmnComboBox *combo = dialog.SexFilterComboBox();
    combo->setCurrentIndex(combo->findData(filter));
    dialog.Slot_activated_SexSelect(combo->currentIndex());
}

} // namespace

class TestBioRegRecordSelectDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { BioDestroyTerminology(); }
    void preselectionOutsideTheFilterGivesTheFirstRow();
    void filterChangeKeepsTheCurrentRecord();
};

void TestBioRegRecordSelectDialog::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnLoadWhatsThisTexts();
    BioCreateTerminology();
}

void TestBioRegRecordSelectDialog::preselectionOutsideTheFilterGivesTheFirstRow()
{
    CTestSettingsScope settings;
    CAnimals animals;
    CBioRegRecordSelectDialog dialog(QPoint(200, 200), &animals.reg);
    dialog.m_ChosenId = animals.bess;
    dialog.m_SexFilter = 1;
    dialog.Prepare();
    QCOMPARE(dialog.SexFilterComboBox()->currentData().toInt(), 1);
    QCOMPARE(dialog.Model()->rowCount(), 2);
    // Max was added after Rex yet is the first row, so the list is not kept in the order of
    // adding.
    QCOMPARE(CurrentId(dialog), animals.max);
    dialog.accept();
    QCOMPARE(dialog.m_ChosenId, animals.max);
    QCOMPARE(dialog.m_SexFilter, 1);
}

// Traced: Bess is current with no filter; filter 2 still lists her; filter 1 drops her and falls
// to Max; filter 0 keeps Max; filter 2 again drops Max, so accept gives Bess and filter 2.
void TestBioRegRecordSelectDialog::filterChangeKeepsTheCurrentRecord()
{
    CTestSettingsScope settings;
    CAnimals animals;
    CBioRegRecordSelectDialog dialog(QPoint(200, 200), &animals.reg);
    dialog.m_ChosenId = animals.bess;
    dialog.Prepare();
    QCOMPARE(CurrentId(dialog), animals.bess);
    ChooseFilter(dialog, 2);
    QCOMPARE(dialog.Model()->rowCount(), 1);
    QCOMPARE(CurrentId(dialog), animals.bess);
    // Not in the male list: the first row.
    ChooseFilter(dialog, 1);
    QCOMPARE(CurrentId(dialog), animals.max);
    ChooseFilter(dialog, 0);
    QCOMPARE(CurrentId(dialog), animals.max);
    ChooseFilter(dialog, 2);
    // A fixed size keeps the screenshot stable; it is saved only when ORV_SCREENSHOT_DIR is set.
    dialog.resize(560, 320);
    const QString path = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
    if (!path.isEmpty())
        dialog.grab().save(path + "/bioregrecordselectdialog.png");
    dialog.accept();
    QCOMPARE(dialog.m_ChosenId, animals.bess);
    QCOMPARE(dialog.m_SexFilter, 2);
}

QTEST_MAIN(TestBioRegRecordSelectDialog)
#include "tst_bioregrecordselectdialog.moc"
