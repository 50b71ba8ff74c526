/*
 * Tests for the inbreeding preferences tab, which edits a generations count chosen from a fixed
 * list and a precision in decimal places. CPreferencesDialog wraps the tab in the shared
 * preferences dialog. Prepare loads the settings into the controls; OK passes the edited copy to a
 * callback that assigns it back over the settings given, and Cancel leaves them as they were. The
 * tests cover the controls, their labels and help, the load and save path, a count missing from
 * the list, and renders.
 */
#include "bioinbreedingsettings.h"
#include "biopreferenceinbreedingsettingstab.h"
#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmndialogbuttonbox.h"
#include "cmnframework.h"
#include "cmnspinbox.h"
#include "cmnwhatsthistexts.h"
#include "preferencestesting.h"
#include "rendertesting.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The callback assigns the accepted copy over the object passed in, so each test reads the result
// there.
class CPreferencesDialog : public TOrvPreferencesDialog<CBioInbreedingSettings, CBioPreferenceInbreedingSettingsTab>
{
public:
    explicit CPreferencesDialog(CBioInbreedingSettings *application)
        : TOrvPreferencesDialog(
              *application, [application](const CBioInbreedingSettings &copy) { *application = copy; }, "Inbreeding")
    {
    }
};

void ClickOk(CCmnTabDialog &dialog)
{
    // Clicks the dialog's standard OK button, so acceptance runs through the dialog's own
    // handling.
    dialog.ButtonBox()->button(QDialogButtonBox::Ok)->click();
}

} // namespace

class TestBioPreferenceInbreedingSettingsTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void showsTheChoicesAndThePrecisionBox();
    void builtInHelpCoversEveryControl();
    void loadsAndSavesTheCopyOnly();
    void cancelLeavesTheSettings();
    void countOutsideTheChoicesSurvivesOk();
    void rendersWithLongLabels();
    void rendersOnALaptopScreen();
};

void TestBioPreferenceInbreedingSettingsTab::initTestCase()
{
    // Gives the application descriptor a fixed display name before any dialog is built.
    CmnGetAppDescriptor().m_ProductDisplayName = "Orvanta";
}

void TestBioPreferenceInbreedingSettingsTab::showsTheChoicesAndThePrecisionBox()
{
    CBioInbreedingSettings settings;
    CBioPreferenceInbreedingSettingsTab tab(&settings);
    tab.CreateControls();

    const CCmnComboBox *combo = tab.GenerationsComboBox();
    // Choices in list order; each item's data holds its count.
    const QList<int> counts{2, 3, 4, 6, 8, 10, 12, 14, 16, 20, 24};
    QCOMPARE(combo->count(), counts.size());
    for (int i = 0; i < counts.size(); ++i) {
        QCOMPARE(combo->itemText(i), QStringLiteral("%1 generations").arg(counts.at(i)));
        QCOMPARE(combo->itemData(i).toInt(), counts.at(i));
    }
    // Sizing to contents on first show is checked, and precision allows 0 to 8 places in steps of
    // 1.
    QCOMPARE(combo->sizeAdjustPolicy(), QComboBox::AdjustToContentsOnFirstShow);
    QCOMPARE(tab.PrecisionSpinBox()->minimum(), 0);
    QCOMPARE(tab.PrecisionSpinBox()->maximum(), 8);
    QCOMPARE(tab.PrecisionSpinBox()->singleStep(), 1);

    QLabel *generationsLabel = OrvBuddyLabelOf(&tab, combo);
    QLabel *precisionLabel = OrvBuddyLabelOf(&tab, tab.PrecisionSpinBox());
    QVERIFY(generationsLabel && precisionLabel);
    QCOMPARE(generationsLabel->text().remove('&'), QStringLiteral("Coefficients of inbreeding over:"));
    QCOMPARE(precisionLabel->text().remove('&'), QStringLiteral("Inbreeding precision:"));
    bool hasUnit = false;
    // Some label must read the unit text; its place among the children is not fixed.
    for (const QLabel *label : tab.findChildren<QLabel *>())
        hasUnit = hasUnit || label->text() == QStringLiteral("decimal places");
    QVERIFY(hasUnit);
    QCOMPARE(tab.HelpPage(), QStringLiteral("CBioPreferenceInbreedingSettingsTab.html"));
}

void TestBioPreferenceInbreedingSettingsTab::builtInHelpCoversEveryControl()
{
    CmnInitFramework(CmnGetAppDescriptor());
    // An empty table is swapped in before the built-in texts load. The old table is restored only
    // after CreateControls, and the checks that follow show the controls kept their help text.
    const TCmnWhatsThisTable previous = CmnSetWhatsThisTexts({});
    CmnLoadWhatsThisTexts();
    CBioInbreedingSettings settings;
    CBioPreferenceInbreedingSettingsTab tab(&settings);
    tab.CreateControls();
    CmnSetWhatsThisTexts(previous);

    QVERIFY(tab.GenerationsComboBox()->whatsThis().contains("generations back"));
    QVERIFY(tab.PrecisionSpinBox()->whatsThis().contains("decimal places"));
}

void TestBioPreferenceInbreedingSettingsTab::loadsAndSavesTheCopyOnly()
{
    CBioInbreedingSettings application;
    application.m_Generations = 12;
    application.m_Decimals = 4;
    // A separate copy taken before the dialog; it must still read 12 after OK.
    CBioInbreedingSettings registerCopy = application;
    CPreferencesDialog dialog(&application);
    dialog.Prepare();
    QCOMPARE(dialog.m_Tab->GenerationsComboBox()->currentData().toInt(), 12);
    QCOMPARE(dialog.m_Tab->PrecisionSpinBox()->value(), 4);

    // Picks 24 by its item data rather than by its index.
    dialog.m_Tab->GenerationsComboBox()->setCurrentIndex(dialog.m_Tab->GenerationsComboBox()->findData(24));
    dialog.m_Tab->PrecisionSpinBox()->setValue(8);
    ClickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(application.m_Generations, 24);
    QCOMPARE(application.m_Decimals, 8);
    // A register's copy changes only when the document copies the settings in.
    QCOMPARE(registerCopy.m_Generations, 12);
}

void TestBioPreferenceInbreedingSettingsTab::cancelLeavesTheSettings()
{
    CBioInbreedingSettings application;
    CPreferencesDialog dialog(&application);
    dialog.Prepare();
    dialog.m_Tab->GenerationsComboBox()->setCurrentIndex(0);
    dialog.m_Tab->PrecisionSpinBox()->setValue(0);
    dialog.ButtonBox()->button(QDialogButtonBox::Cancel)->click();
    // Cancel after edits leaves the settings equal to a default object.
    QCOMPARE(application, CBioInbreedingSettings());
}

void TestBioPreferenceInbreedingSettingsTab::countOutsideTheChoicesSurvivesOk()
{
    CBioInbreedingSettings application;
    // 5 is not in the list, so the combo shows no current item (-1). OK must then keep 5 rather
    // than write a list value.
    application.m_Generations = 5;
    {
        CPreferencesDialog dialog(&application);
        dialog.Prepare();
        QCOMPARE(dialog.m_Tab->GenerationsComboBox()->currentIndex(), -1);
        ClickOk(dialog);
        QCOMPARE(application.m_Generations, 5);
    }
    CPreferencesDialog dialog(&application);
    dialog.Prepare();
    // Index 1 holds 3 in the list of choices.
    dialog.m_Tab->GenerationsComboBox()->setCurrentIndex(1);
    ClickOk(dialog);
    QCOMPARE(application.m_Generations, 3);
}

void TestBioPreferenceInbreedingSettingsTab::rendersWithLongLabels()
{
    CBioInbreedingSettings application;
    application.m_Generations = 20;
    application.m_Decimals = 3;
    CPreferencesDialog dialog(&application);
    dialog.setWindowTitle("Preferences - Smith & Jones <UK> Kennels of the Northern Hills");
    dialog.Prepare();
    dialog.resize(420, 240);
    dialog.show();
    const QImage image = dialog.grab().toImage();
    QVERIFY(!image.isNull());
    // The image is saved only when ORV_RENDER_DIR is set; otherwise the test only checks that the
    // grab is not null.
    const QString path = qEnvironmentVariable("ORV_RENDER_DIR");
    if (!path.isEmpty())
        QVERIFY(image.save(path + "/inbreedingtab.png"));
}

void TestBioPreferenceInbreedingSettingsTab::rendersOnALaptopScreen()
{
    CBioInbreedingSettings application;
    CPreferencesDialog dialog(&application);
    dialog.setWindowTitle("Preferences - Smith & Jones <UK>");
    dialog.Prepare();
    QVERIFY(OrvRenderForReview(dialog, QSize(1366, 768), QStringLiteral("inbreedingtab-1366x768.png")));
    // Default settings show 8 generations.
    QCOMPARE(dialog.m_Tab->GenerationsComboBox()->currentText(), QStringLiteral("8 generations"));
}

QTEST_MAIN(TestBioPreferenceInbreedingSettingsTab)
#include "tst_biopreferenceinbreedingsettingstab.moc"
