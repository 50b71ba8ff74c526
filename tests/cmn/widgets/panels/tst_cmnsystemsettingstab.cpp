/*
 * Checks the system settings tab: the date format combo with examples worked out against a fixed
 * date, the measurement unit combo, the reset button for remembered answers, their help texts, and
 * loading and saving through a preferences dialog. That dialog is built on TOrvPreferencesDialog
 * around the global system settings. Before each test, init creates fresh global settings with a
 * known date format, unit 1 and two remembered answers, and cleanup destroys them afterwards, so
 * no test sees another's changes. The tests show that OK writes the dialog's edited copy into the
 * global settings and that Cancel leaves them as they were.
 */
#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmndateformats.h"
#include "cmndateprovider.h"
#include "cmndialogbuttonbox.h"
#include "cmnframework.h"
#include "cmnmessageboxes.h"
#include "cmnpushbutton.h"
#include "cmnsystemsettings.h"
#include "cmnsystemsettingstab.h"
#include "cmnwhatsthistexts.h"
#include "preferencestesting.h"
#include "testmessageboxscope.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Binds the template to the global settings, the CmnAssignSystemSettings function and a tab titled
// "General"; the tests reach m_Tab and m_Copy through it.
class CPreferencesDialog : public TOrvPreferencesDialog<CCmnSystemSettings, CCmnSystemSettingsTab>
{
public:
    CPreferencesDialog()
        : TOrvPreferencesDialog(*CmnGetSystemSettings(), CmnAssignSystemSettings, "General")
    {
    }
};

} // namespace

class TestCmnSystemSettingsTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void offersEveryInputFormatWithExample();
    void dateFormatExample_data();
    void dateFormatExample();
    void labelsAndHelpNames();
    void builtInHelpCoversEveryControl();
    void loadsAndSavesByItemData();
    void unknownFormatSurvivesSave();
    void resetThenCancelKeepsAnswers();
    void resetThenOkClearsAnswers();
};

void TestCmnSystemSettingsTab::initTestCase()
{
    // The product name is the title expected on the reset message below.
    CmnGetAppDescriptor().m_ProductDisplayName = "Orvanta";
}

// Qt Test calls init before every test slot.
void TestCmnSystemSettingsTab::init()
{
    CmnCreateSystemSettings();
    CCmnSystemSettings *settings = CmnGetSystemSettings();
    settings->m_DateInputFormat = "[[dd/]mm/]yyyy";
    settings->m_MeasurementUnits = 1;
    // Remembered answers for message ids 106 and 103 give the reset tests something to clear.
    settings->SetDontAskAgainResult(106, QMessageBox::Ok);
    settings->SetDontAskAgainResult(103, QMessageBox::Ok);
}

void TestCmnSystemSettingsTab::cleanup()
{
    // Qt Test calls cleanup after every slot, even a failed one.
    CmnDestroySystemSettings();
}

void TestCmnSystemSettingsTab::offersEveryInputFormatWithExample()
{
    // Fixes today as 5 March 2021 in the C locale, so every example in the combo texts can be
    // predicted.
    const CCmnDateProviderScope today(CCmnDateProvider(QDate(2021, 3, 5), QLocale::c()));
    // A local settings object is enough here, since these checks only build the controls.
    CCmnSystemSettings settings;
    CCmnSystemSettingsTab tab(&settings);
    tab.CreateControls();

    const CCmnComboBox *combo = tab.DateFormatComboBox();
    const QStringList &formats = CmnGetDateInputFormats();
    // The combo holds every input format in list order; each item's data is the raw format and its
    // text is the readable form.
    QCOMPARE(formats.size(), 96);
    QCOMPARE(combo->count(), 96);
    for (int i = 0; i < combo->count(); ++i) {
        QCOMPARE(combo->itemData(i).toString(), formats.at(i));
        const QString text = combo->itemText(i);
        QVERIFY2(text.contains(", e.g. ") && text.endsWith(" 2021"), qPrintable(text));
        // The optional-part brackets of the raw format never reach the displayed text.
        QVERIFY2(!text.contains('[') && !text.contains(']'), qPrintable(text));
    }
}

void TestCmnSystemSettingsTab::dateFormatExample_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    // For "[[dd/]mm/]yyyy" on 5 March 2021, dd gives 05, mm gives 03 and yyyy gives 2021; for
    // "[m/[d/]]yy", m gives 3, d gives 5 and yy gives 21.
    QTest::newRow("day first") << "[[dd/]mm/]yyyy" << "day/month/year, e.g. 05/03/2021 = 5 March 2021";
    QTest::newRow("month first, short") << "[m/[d/]]yy" << "month/day/year, e.g. 3/5/21 = 5 March 2021";
    QTest::newRow("month name, dashes") << "[[d-]mmm-]yyyy" << "day-month-year, e.g. 5-Mar-2021 = 5 March 2021";
    QTest::newRow("full month, blanks") << "[mmmm [dd ]]yyyy" << "month day year, e.g. March 05 2021 = 5 March 2021";
}

void TestCmnSystemSettingsTab::dateFormatExample()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    const CCmnDateProviderScope today(CCmnDateProvider(QDate(2021, 3, 5), QLocale::c()));
    CCmnSystemSettings settings;
    CCmnSystemSettingsTab tab(&settings);
    tab.CreateControls();

    // Items are looked up by their raw format in the item data, so a format missing from the list
    // gives -1 and fails the check.
    const int index = tab.DateFormatComboBox()->findData(format);
    QVERIFY(index >= 0);
    QCOMPARE(tab.DateFormatComboBox()->itemText(index), text);
}

void TestCmnSystemSettingsTab::labelsAndHelpNames()
{
    // Keys take the form page:name. The table is in force only while CreateControls runs and is
    // restored straight after, so the tab must take its texts when it builds its controls.
    const TCmnWhatsThisTable previous = CmnSetWhatsThisTexts({
        {"CCmnSystemSettingsTab.html:DateFormat", "date help"},
        {"CCmnSystemSettingsTab.html:MeasurementUnit", "unit help"},
        {"CCmnSystemSettingsTab.html:ResetMessagePrompts", "reset help"},
    });
    CCmnSystemSettings settings;
    CCmnSystemSettingsTab tab(&settings);
    tab.CreateControls();
    CmnSetWhatsThisTexts(previous);

    QCOMPARE(tab.HelpPage(), QString("CCmnSystemSettingsTab.html"));
    QVERIFY(tab.DateFormatComboBox()->whatsThis().contains("date help"));
    QVERIFY(tab.MeasurementUnitComboBox()->whatsThis().contains("unit help"));
    QVERIFY(tab.ResetMessagePromptsButton()->whatsThis().contains("reset help"));

    QLabel *dateLabel = OrvBuddyLabelOf(&tab, tab.DateFormatComboBox());
    QLabel *unitLabel = OrvBuddyLabelOf(&tab, tab.MeasurementUnitComboBox());
    QVERIFY(dateLabel && unitLabel);
    // Accelerators are given when the layout is finished, so compare without them.
    QCOMPARE(dateLabel->text().remove('&'), QString("Date format:"));
    QCOMPARE(unitLabel->text().remove('&'), QString("Measurement units:"));
    QCOMPARE(tab.ResetMessagePromptsButton()->text().remove('&'), QString("Reset \"Don't Ask Again\" Prompts"));

    const CCmnComboBox *units = tab.MeasurementUnitComboBox();
    // There are three units, and item 2 carries data 2, the value that is saved.
    QCOMPARE(units->count(), 3);
    QCOMPARE(units->itemText(0), QString("Inches"));
    QCOMPARE(units->itemData(2).toInt(), 2);
}

void TestCmnSystemSettingsTab::builtInHelpCoversEveryControl()
{
    // The same steps as the mapping test: initialise the framework, load the built-in texts into
    // an empty table, build the tab, and restore the previous table.
    CmnInitFramework(CmnGetAppDescriptor());
    const TCmnWhatsThisTable previous = CmnSetWhatsThisTexts({});
    CmnLoadWhatsThisTexts();
    CCmnSystemSettings settings;
    CCmnSystemSettingsTab tab(&settings);
    tab.CreateControls();
    CmnSetWhatsThisTexts(previous);

    QVERIFY(tab.HasWhatsThis());
    for (const QWidget *widget : QList<const QWidget *>{tab.DateFormatComboBox(), tab.MeasurementUnitComboBox(),
                                                       tab.ResetMessagePromptsButton()})
        QVERIFY2(!widget->whatsThis().isEmpty(), qPrintable(widget->metaObject()->className()));
}

void TestCmnSystemSettingsTab::loadsAndSavesByItemData()
{
    // Prepare loads the copy made from the global settings that init filled in.
    CPreferencesDialog dialog;
    dialog.Prepare();
    CCmnSystemSettingsTab *tab = dialog.m_Tab;
    QCOMPARE(tab->DateFormatComboBox()->currentData().toString(), QString("[[dd/]mm/]yyyy"));
    QCOMPARE(tab->MeasurementUnitComboBox()->currentData().toInt(), 1);

    // Selection is made by item data, so the value saved is the raw format, not the displayed
    // text.
    tab->DateFormatComboBox()->setCurrentIndex(tab->DateFormatComboBox()->findData("[mm-[dd-]]yy"));
    tab->MeasurementUnitComboBox()->setCurrentIndex(tab->MeasurementUnitComboBox()->findData(2));
    dialog.ButtonBox()->button(QDialogButtonBox::Ok)->click();

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(CmnGetSystemSettings()->m_DateInputFormat, QString("[mm-[dd-]]yy"));
    QCOMPARE(CmnGetSystemSettings()->m_MeasurementUnits, 2);
}

void TestCmnSystemSettingsTab::unknownFormatSurvivesSave()
{
    CmnGetSystemSettings()->m_DateInputFormat = "yyyy.mm.dd";
    CPreferencesDialog dialog;
    dialog.Prepare();
    // A format that is in no item leaves the combo with no current item.
    QCOMPARE(dialog.m_Tab->DateFormatComboBox()->currentIndex(), -1);

    dialog.ButtonBox()->button(QDialogButtonBox::Ok)->click();
    // Saving with no current item must keep the unknown format rather than clear it.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(CmnGetSystemSettings()->m_DateInputFormat, QString("yyyy.mm.dd"));
}

void TestCmnSystemSettingsTab::resetThenCancelKeepsAnswers()
{
    CTestMessageBoxScope boxes;
    CPreferencesDialog dialog;
    dialog.Prepare();

    // The reset clears only the dialog's copy straight away; the global answers stay until OK.
    dialog.m_Tab->ResetMessagePromptsButton()->click();
    QCOMPARE(boxes.Requests().size(), 1);
    const CCmnMessageBoxRequest &message = boxes.Requests().first();
    QCOMPARE(message.m_Icon, QMessageBox::Information);
    QCOMPARE(message.m_Title, QString("Orvanta"));
    QCOMPARE(message.m_Text, QString("The \"Don't Ask Again\" preferences will now be reset to their defaults."));
    // The information box itself is sent with message id 0, so it is not one that can be
    // remembered.
    QCOMPARE(message.m_Options.m_MessageId, 0);
    QVERIFY(dialog.m_Copy.m_DontAskAgainResults.isEmpty());

    dialog.ButtonBox()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(CmnGetSystemSettings()->GetDontAskAgainResult(106), qint32(QMessageBox::Ok));
    QCOMPARE(CmnGetSystemSettings()->GetDontAskAgainResult(103), qint32(QMessageBox::Ok));
}

void TestCmnSystemSettingsTab::resetThenOkClearsAnswers()
{
    CTestMessageBoxScope boxes;
    {
        CPreferencesDialog dialog;
        dialog.Prepare();
        dialog.m_Tab->ResetMessagePromptsButton()->click();
        dialog.ButtonBox()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QVERIFY(CmnGetSystemSettings()->m_DontAskAgainResults.isEmpty());

    // A message whose answer was remembered shows again.
    CCmnMessageBoxOptions options;
    options.m_MessageId = 106;
    // Id 106 had a remembered answer before the reset; now the box is shown, making two requests
    // in all.
    ShowRememberedMessage(QMessageBox::Information, nullptr, QString(), "Welcome", &options);
    QCOMPARE(boxes.Requests().size(), 2);
    QCOMPARE(boxes.Requests().last().m_Text, QString("Welcome"));
}

QTEST_MAIN(TestCmnSystemSettingsTab)
#include "tst_cmnsystemsettingstab.moc"
