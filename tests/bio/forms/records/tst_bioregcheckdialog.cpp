/*
 * Tests the record-check dialog and the runner behind it. One test covers the dialog's starting
 * choices and what accept copies into its options. One covers how its texts take words from the
 * terminology. The last runs the checks over a small register with a progress threshold given.
 * Shared framework state is set up once, and the terminology is rebuilt around each test.
 */
#include "bioreg.h"
#include "bioregcheckdialog.h"
#include "bioregcheckrunner.h"
#include "../../reg/bioregtesting.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmnframework.h"
#include "cmnradiobutton.h"
#include "cmnwhatsthistexts.h"

#include <QGroupBox>
#include <QTest>

class TestBioRegCheckDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // A fresh terminology for each test keeps the words set in textsFollowTheTerminology from
    // reaching the other tests.
    void init() { BioCreateTerminology(); }
    void cleanup() { BioDestroyTerminology(); }
    void startsFromTheDefaultsAndSavesTheChoices();
    void textsFollowTheTerminology();
    void largeRegisterChecksWithProgress();
};

void TestBioRegCheckDialog::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnLoadWhatsThisTexts();
    BioInitTermEditableTable();
}

// The defaults are: within this form, with all three checks ticked. Accept copies the radios and
// boxes into m_Options, so the one untouched field, m_Generations, keeps its starting 4.
void TestBioRegCheckDialog::startsFromTheDefaultsAndSavesTheChoices()
{
    CBioRegCheckDialog dialog(nullptr, "pedigree");
    dialog.Prepare();
    QVERIFY(dialog.WithinFormRadio()->isChecked());
    QVERIFY(!dialog.AllRecordsRadio()->isChecked());
    QVERIFY(dialog.ParentLinksCheckBox()->isChecked());
    QVERIFY(dialog.DatesCheckBox()->isChecked());
    QVERIFY(dialog.LoopsCheckBox()->isChecked());
    // The what's-this text comes from CmnLoadWhatsThisTexts in initTestCase, so an empty text
    // would mean the dialog lost its lookup key.
    QVERIFY(!dialog.WithinFormRadio()->whatsThis().isEmpty());

    dialog.AllRecordsRadio()->setChecked(true);
    dialog.DatesCheckBox()->setChecked(false);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.m_Options.m_AllRecords);
    QVERIFY(!dialog.m_Options.m_CheckDates);
    QVERIFY(dialog.m_Options.m_CheckParentLinks);
    QVERIFY(dialog.m_Options.m_CheckLoops);
    QCOMPARE(dialog.m_Options.m_Generations, 4);
}

void TestBioRegCheckDialog::textsFollowTheTerminology()
{
    CBioTerminologySettings terms;
    terms.ApplySpeciesDefaults(BioSpeciesCustom);
    terms.SetWord(0, true, "Smith & Jones <UK>", false);
    terms.SetWord(9, false, "Stud", false);
    terms.SetWord(10, false, "Queen", false);
    BioSetTerminology(terms);
    CBioRegCheckDialog dialog(nullptr, "trial mating");
    dialog.Prepare();
    // The word's own '&' is doubled so it shows literally, and removing every '&' therefore drops
    // it entirely: "Smith & Jones <UK>" lowercased becomes "smith  jones <uk>" with two spaces.
    QCOMPARE(dialog.AllRecordsRadio()->text().remove('&'), QString("All smith  jones <uk>"));
    QVERIFY(dialog.WithinFormRadio()->text().contains("within this trial mating"));
    QCOMPARE(dialog.ParentLinksCheckBox()->text().remove('&'), QString("Stud/queen links with inconsistent sex"));
    const QList<QGroupBox *> groups = dialog.findChildren<QGroupBox *>();
    QCOMPARE(groups.size(), 2);
    // A group box title keeps the word's case, and the literal ampersand appears doubled here.
    QCOMPARE(groups.first()->title(), QString("Smith && Jones <UK> To Be Checked"));
    // A screenshot is written only when the variable names a folder; otherwise the test saves
    // nothing.
    const QString path = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
    if (!path.isEmpty())
        dialog.grab().save(path + "/bioregcheckdialog.png");
}

void TestBioRegCheckDialog::largeRegisterChecksWithProgress()
{
    CBioReg reg{CCmnRegFieldsSettings()};
    // Sex 2 is female in these tests, so making this record the foal's sire is what the
    // parent-link check must report.
    const int sire = AddAnimal(reg, "Smith & Jones <UK>", 2);
    AddAnimal(reg, "Foal", 1, sire);
    CBioRegCheckOptions options;
    options.m_AllRecords = true;
    QStringList messages;
    // Over the threshold: the progress dialog runs to the end.
    QVERIFY(BioRunRecordChecks(reg, messages, options, 0, 0, 0, nullptr, 1));
    QCOMPARE(messages, QStringList({"Foal: sire 'Smith & Jones <UK>' is female"}));
    // Without the threshold argument, the second run must give the same single message, so
    // messages does not grow across runs.
    QVERIFY(BioRunRecordChecks(reg, messages, options, 0, 0, 0, nullptr));
    QCOMPARE(messages.size(), 1);
}

QTEST_MAIN(TestBioRegCheckDialog)
#include "tst_bioregcheckdialog.moc"
