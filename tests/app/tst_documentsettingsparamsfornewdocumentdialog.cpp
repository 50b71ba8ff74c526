/*
 * Checks the dialog that offers extra fields for a new document, and the ChooseNewDocumentFields
 * flow around it. initTestCase sets up the framework once. init and cleanup give each test fresh
 * stored settings and program settings. CChoiceUser scripts each showing of the dialog through the
 * dialog-runner scope and records what was ticked when it appeared. CTestMessageBoxScope answers
 * and records the follow-up question and information. The choice is remembered under
 * newbioregparams/enabledfields, where an empty value and a missing key mean different things.
 */
#include "../bio/reg/bioregtesting.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmndialogbuttonbox.h"
#include "cmnframework.h"
#include "cmngroupbox.h"
#include "cmnlabel.h"
#include "cmnregfieldssettings.h"
#include "cmnreguserfieldset.h"
#include "documentsettings.h"
#include "documentsettingsparamsfornewdocumentdialog.h"
#include "nameditemstesting.h"
#include "programstartup.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"
#include "usertexts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

// The information the user gets after declining the fields for good.
const QString kLaterText = QStringLiteral(
    "If you decide to add fields later on, please choose Settings from the File menu, switch to the User Fields tab "
    "and then click the Add button.");

// Names of the ticked boxes in the dialog's order, with the & mnemonic markers removed so they
// compare with plain text.
QStringList CheckedNames(const CDocumentSettingsParamsForNewDocumentDialog &dialog)
{
    QStringList names;
    for (const CCmnCheckBox *box : dialog.CheckBoxes())
        if (box->isChecked())
            names << box->text().remove(QLatin1Char('&'));
    return names;
}

// The titles of the group boxes, column by column.
QList<QStringList> ColumnTitles(const CDocumentSettingsParamsForNewDocumentDialog &dialog)
{
    // Each item of Columns() is one column's layout. An item that is not a layout gives an empty
    // list, and widgets that are not group boxes are skipped.
    QList<QStringList> columns;
    for (int i = 0; i < dialog.Columns()->count(); ++i) {
        QStringList titles;
        QLayout *column = dialog.Columns()->itemAt(i)->layout();
        for (int j = 0; column && j < column->count(); ++j)
            if (auto *box = qobject_cast<QGroupBox *>(column->itemAt(j)->widget()))
                titles << box->title().remove(QLatin1Char('&'));
        columns << titles;
    }
    return columns;
}

// All labels' shown texts joined by newlines, so one contains() check can find a sentence in any
// label.
QString ShownTexts(const QWidget &dialog)
{
    QStringList texts;
    for (const CCmnLabel *label : dialog.findChildren<CCmnLabel *>())
        texts << OrvShownLabelText(label);
    return texts.join(QLatin1Char('\n'));
}

// What the user does in one run of the dialog: the boxes to set (null: leave
// them) and OK or Cancel.
struct CRun
{
    // Null leaves the boxes as the dialog set them.
    std::function<void(CDocumentSettingsParamsForNewDocumentDialog &)> m_Change;
    bool m_Ok = true;
};

// Plays the user of the field choice for every run, in order; records what each
// run showed ticked.
struct CChoiceUser
{
    // The lambda keeps this, so the CChoiceUser has to outlive the runner scope it is given to;
    // each test declares it first.
    TCmnDialogRunner Runner()
    {
        return [this](QDialog &shown) {
            // A reference dynamic_cast throws on any other dialog, so an unexpected dialog breaks
            // the test instead of being answered.
            auto &dialog = dynamic_cast<CDocumentSettingsParamsForNewDocumentDialog &>(shown);
            m_ShownTicked << CheckedNames(dialog);
            // Once the scripted runs are used up, each further showing is cancelled unchanged.
            const CRun run = m_Runs.isEmpty() ? CRun{{}, false} : m_Runs.takeFirst();
            if (run.m_Change)
                run.m_Change(dialog);
            // Clicking the real button runs the dialog's own OK or Cancel handling, which a direct
            // accept or reject would bypass.
            dialog.ButtonBox()->button(run.m_Ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            return dialog.result();
        };
    }

    QList<CRun> m_Runs;
    QList<QStringList> m_ShownTicked;
};

void ClearAll(CDocumentSettingsParamsForNewDocumentDialog &dialog)
{
    for (CCmnCheckBox *box : dialog.CheckBoxes())
        box->setChecked(false);
}

// Ticked by default, in the boxes' order. The last name comes from CmnColourWord, so it follows
// the locale.
const QStringList kDefaultTicked{"Additional Titles", "Breeder", "Owner",    "Notes",
                                 "Microchip",         "Reg. No.", "Breed", CmnColourWord()};

} // namespace

class TestDocumentSettingsParamsForNewDocumentDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstRunShowsCatalogueDefaults();
    void fiveColumnsOfTitledBoxes();
    void colourWordFollowsLocale_data();
    void colourWordFollowsLocale();
    void articleFollowsFirstLetter_data();
    void articleFollowsFirstLetter();
    void terminologyShownUnmangled();
    void acceptingAppliesAndRemembers();
    void everyBoxClearedIsRemembered();
    void declining_data();
    void declining();
    void rendersForReview();

private:
    // Held by pointer so that init can make a new scope for each test and cleanup can free it
    // after the program settings.
    std::unique_ptr<CTestSettingsScope> m_Settings;
};

void TestDocumentSettingsParamsForNewDocumentDialog::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

void TestDocumentSettingsParamsForNewDocumentDialog::init()
{
    // The stored-settings scope comes first so that the program settings are created inside it;
    // cleanup undoes the two in reverse order.
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
}

void TestDocumentSettingsParamsForNewDocumentDialog::cleanup()
{
    DestroyProgramSettings();
    m_Settings.reset();
}

void TestDocumentSettingsParamsForNewDocumentDialog::firstRunShowsCatalogueDefaults()
{
    CDocumentSettingsParamsForNewDocumentDialog dialog;
    dialog.Prepare();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Customize New Data File"));
    // 62 boxes in all, of which the 8 in kDefaultTicked are ticked.
    QCOMPARE(dialog.CheckBoxes().size(), 62);
    QCOMPARE(CheckedNames(dialog), kDefaultTicked);
}

void TestDocumentSettingsParamsForNewDocumentDialog::fiveColumnsOfTitledBoxes()
{
    CDocumentSettingsParamsForNewDocumentDialog dialog;
    dialog.Prepare();
    const QList<QStringList> expected{{"General", "Identity"}, {"Registration"}, {"Breed"}, {"Health"},
                                      {"Purchase", "Sale"}};
    QCOMPARE(ColumnTitles(dialog), expected);
}

void TestDocumentSettingsParamsForNewDocumentDialog::colourWordFollowsLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("colour");
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << "Color";
    QTest::newRow("C") << QLocale::c() << "Colour";
}

void TestDocumentSettingsParamsForNewDocumentDialog::colourWordFollowsLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, colour);

    CDocumentSettingsParamsForNewDocumentDialog dialog(nullptr, locale);
    dialog.Prepare();
    // The colour word is the last ticked name, and an "Eye" box uses the same spelling.
    QCOMPARE(CheckedNames(dialog).last(), colour);
    QVERIFY(std::any_of(dialog.CheckBoxes().cbegin(), dialog.CheckBoxes().cend(), [&colour](const CCmnCheckBox *box) {
        return box->text().remove(QLatin1Char('&')) == QStringLiteral("Eye ") + colour;
    }));
}

void TestDocumentSettingsParamsForNewDocumentDialog::articleFollowsFirstLetter_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");
    // The rows expect "an" only before a leading A; Emu, Ox and Urchin keep "a". The word is shown
    // in lower case.
    QTest::newRow("Dog") << "Dog" << "a dog";
    QTest::newRow("Animal") << "Animal" << "an animal";
    QTest::newRow("Emu") << "Emu" << "a emu";
    QTest::newRow("Ox") << "Ox" << "a ox";
    QTest::newRow("Urchin") << "Urchin" << "a urchin";
}

void TestDocumentSettingsParamsForNewDocumentDialog::articleFollowsFirstLetter()
{
    QFETCH(QString, word);
    QFETCH(QString, expected);

    // The word is set before the dialog is built and prepared, so the dialog shows it in its text.
    BioTestUseWords({{kBioTermAnimal, word}});
    QCOMPARE(NewDocumentRecordWithArticle(), expected);
    CDocumentSettingsParamsForNewDocumentDialog dialog;
    dialog.Prepare();
    QVERIFY2(ShownTexts(dialog).contains(QStringLiteral("whenever you add or update %1.").arg(expected)),
             qPrintable(ShownTexts(dialog)));
}

void TestDocumentSettingsParamsForNewDocumentDialog::terminologyShownUnmangled()
{
    // The ampersand and angle brackets must show as typed, not as a mnemonic or markup.
    const QString typed = QStringLiteral("Smith & Jones <UK>");
    BioTestUseWords({{kBioTermAnimal, typed}, {kBioTermSire, typed}});
    CDocumentSettingsParamsForNewDocumentDialog dialog;
    dialog.Prepare();
    const QString shown = ShownTexts(dialog);
    QVERIFY2(shown.contains(QStringLiteral("included in the Smith & Jones <UK> Details window")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Date of Birth, Smith & Jones <UK> and Dam.")), qPrintable(shown));
}

void TestDocumentSettingsParamsForNewDocumentDialog::acceptingAppliesAndRemembers()
{
    CTestMessageBoxScope boxes;
    CChoiceUser user;
    // One showing, accepted with the default ticks.
    user.m_Runs = {CRun{{}, true}};
    CTestDialogRunnerScope runner(user.Runner());
    CDocumentSettings document;
    CCmnRegFieldsSettings &settings = document.m_FieldsSettings;

    QVERIFY(ChooseNewDocumentFields(document));
    QCOMPARE(runner.Titles(), QStringList{"Customize New Data File"});
    QCOMPARE(boxes.Requests().size(), 0);
    // The 8 default fields become user fields, and the colour field gets id 8.
    QCOMPARE(settings.GetUserFields().m_Items.size(), 8);
    QCOMPARE(settings.GetUserFields().m_Items.at(settings.GetUserFields().FindField(CmnColourWord(), Qt::CaseSensitive))
                 .second.m_Id,
             8);
    // The remembered value lists the enabled ids, comma-separated and in this order.
    QCOMPARE(QSettings().value("newbioregparams/enabledfields").toString(), QStringLiteral("56,11,12,55,14,18,30,31"));
}

void TestDocumentSettingsParamsForNewDocumentDialog::everyBoxClearedIsRemembered()
{
    CTestMessageBoxScope boxes;
    CChoiceUser user;
    // The first document clears every box and takes OK. The second scripted run cancels the next
    // document's dialog.
    user.m_Runs = {CRun{ClearAll, true}, CRun{{}, false}};
    CTestDialogRunnerScope runner(user.Runner());
    CDocumentSettings document;
    CCmnRegFieldsSettings &settings = document.m_FieldsSettings;
    CCmnRegUserFieldSet earlier;
    // A field already present must be dropped, not merged with the empty choice.
    earlier.AddField(QStringLiteral("Kennel"), CCmnRegUserField(1, CCmnRegFieldDef()));
    settings.SetUserFields(earlier);

    QVERIFY(ChooseNewDocumentFields(document));
    QVERIFY(settings.GetUserFields().m_Items.isEmpty());
    // Clearing everything stores an empty value, unlike declining, which stores no key at all.
    QCOMPARE(QSettings().value("newbioregparams/enabledfields").toString(), QString());

    // The next new document offers the same, empty, choice.
    CDocumentSettings nextDocument;
    // The next dialog shows nothing ticked and is cancelled. The question is answered No, so that
    // document gets no choice.
    boxes.Answer(QMessageBox::No);
    QVERIFY(!ChooseNewDocumentFields(nextDocument));
    QCOMPARE(user.m_ShownTicked.last(), QStringList());
}

void TestDocumentSettingsParamsForNewDocumentDialog::declining_data()
{
    // yes answers the question that follows a cancel; secondOk is the button on the dialog that a
    // Yes reopens.
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("secondOk");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("information");
    QTest::newRow("No") << false << false << false << kLaterText;
    QTest::newRow("Yes, then Cancel") << true << false << false << kLaterText;
    QTest::newRow("Yes, then OK")
        << true << true << true
        << QStringLiteral("All the fields you just added have been added to the Animal Details window, which you "
                          "will be using whenever you add or update an animal.\nPlease note that you can customize the "
                          "layout of that window e.g. to control the positioning and size of fields, column breaks "
                          "and multiple tabs etc. Just choose Settings from the File menu and use the Details Window "
                          "Layout tab.");
}

void TestDocumentSettingsParamsForNewDocumentDialog::declining()
{
    QFETCH(bool, yes);
    QFETCH(bool, secondOk);
    QFETCH(bool, result);
    QFETCH(QString, information);

    CTestMessageBoxScope boxes;
    boxes.Answer(yes ? QMessageBox::Yes : QMessageBox::No);
    CChoiceUser user;
    // The first run clears and cancels, which leads to the question.
    user.m_Runs = {CRun{ClearAll, false}, CRun{{}, secondOk}};
    CTestDialogRunnerScope runner(user.Runner());
    CDocumentSettings document;
    CCmnRegFieldsSettings &settings = document.m_FieldsSettings;
    const CCmnRegFieldsSettings before = settings;

    QCOMPARE(ChooseNewDocumentFields(document), result);
    // Yes reopens the dialog once; No ends after the first showing.
    QCOMPARE(runner.Titles().size(), yes ? 2 : 1);
    // The second run starts again from the remembered choice, not the first run's ticks.
    if (yes)
        QCOMPARE(user.m_ShownTicked.last(), kDefaultTicked);

    // Either answer gives exactly two boxes: the question first, then the information.
    QCOMPARE(boxes.Requests().size(), 2);
    const CCmnMessageBoxRequest &question = boxes.Requests().first();
    QCOMPARE(question.m_Icon, QMessageBox::Question);
    QCOMPARE(question.m_Title, QStringLiteral("Orvanta"));
    QVERIFY(!question.m_Parent);
    // Yes is the default button of the question.
    QCOMPARE(question.m_Buttons.at(question.m_DefaultButton).m_StandardButton, int(QMessageBox::Yes));
    QCOMPARE(
        OrvShownRichText(question.m_Text),
        QStringLiteral("You have indicated that you don't want to set up the fields for your pedigree data file. "
                       "If you proceed as is you will only have the basic fields available - Name, Title, Sex, "
                       "Date of Birth, Sire and Dam.\nWould you prefer to add other fields that will almost "
                       "certainly be useful to you - such as %1, Reg. No., Breeder, Owner, Notes and many "
                       "others?\nClick Yes to add additional fields.\nClick No to proceed without adding any further "
                       "fields.")
            .arg(CmnColourWord()));
    const CCmnMessageBoxRequest &told = boxes.Requests().last();
    QCOMPARE(told.m_Icon, QMessageBox::Information);
    QVERIFY(!told.m_Parent);
    QCOMPARE(OrvShownRichText(told.m_Text), information);

    // A finished choice adds the 8 default fields and remembers them. Otherwise the fields and
    // their form order stay as before and nothing is stored.
    if (result) {
        QCOMPARE(settings.GetUserFields().m_Items.size(), 8);
        QVERIFY(QSettings().contains("newbioregparams/enabledfields"));
    } else {
        QCOMPARE(OrvNamedListNames(settings.GetUserFields()), OrvNamedListNames(before.GetUserFields()));
        QCOMPARE(settings.GetFormFieldOrder(), before.GetFormFieldOrder());
        QVERIFY(!QSettings().contains("newbioregparams/enabledfields"));
    }
}

void TestDocumentSettingsParamsForNewDocumentDialog::rendersForReview()
{
    BioTestUseWords({{kBioTermAnimal, QStringLiteral("Smith & Jones <UK>")}});
    CDocumentSettingsParamsForNewDocumentDialog dialog;
    dialog.Prepare();
    // At the size it asks for: the offscreen screen is lower than a real one.
    QVERIFY(OrvRenderForReview(dialog, dialog.sizeHint(), QStringLiteral("newdocumentfields.png")));
}

QTEST_MAIN(TestDocumentSettingsParamsForNewDocumentDialog)
#include "tst_documentsettingsparamsfornewdocumentdialog.moc"
