/*
 * Tests program startup by running RunProgram with hooks and a scripted species dialog. Each run
 * logs, in order, the reads and writes of settings groups, the species dialog, the window's
 * creation and destruction, the welcome dialog and the event loop. Every test gets its own
 * settings scope and message-box scope from init. A second run in the same test sees what the
 * first one stored. CreateProgramSettings must come before RunProgram, AskSpecies or
 * ExchangeProgramSettings, and DestroyProgramSettings after them; the later tests check the chosen
 * terminology and the defaults that replace an empty or damaged store.
 */
#include "bioinbreedingsettings.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmndialogbuttonbox.h"
#include "cmnenumradioselectdialog.h"
#include "cmnframework.h"
#include "cmnlabel.h"
#include "cmnradiobutton.h"
#include "cmnsettingsexchange.h"
#include "cmnsystemsettings.h"
#include "ignoreaccentssetting.h"
#include "mainwindow.h"
#include "programstartup.h"
#include "testdialogrunnerscope.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"
#include "usertexts.h"

#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

// The settings groups in the order the log must show them, read first and written last. The log is
// compared to this list exactly, so adding, dropping or reordering a group breaks
// settingsAreReadThenWrittenAfterTheWindow.
const QStringList kGroups{"cmnsystemsettings",
                          "cmnmappedfoldersettings",
                          "cmnssbf",
                          "cmnpreferencehiddensettings",
                          "cmnfilespecifichiddensettings",
                          "bioterminologysettings",
                          "systemsettings",
                          "preferencesettings"};

// The species dialog as the user saw it.
struct CSpeciesShown
{
    bool m_HasParent = true;
    QString m_Title;
    int m_Columns = 0;
    // m_Choices and m_Codes are parallel: the i-th text goes with the i-th enum value, so
    // "Cattle", third shown, carries 11.
    QStringList m_Choices;
    QList<int> m_Codes;
    // Stays empty if no radio button was checked when the dialog was prepared.
    QString m_Preselected;
    QString m_Header;
    QString m_Footer;
    // True when the first radio button carries What's This text.
    bool m_ChoiceHelp = false;
};

// One run of the program with isolated settings, an event loop that ends at once
// with 0 and scripted dialogs; the log tells what happened in which order.
struct CProgramRun
{
    // The species to choose; empty: Cancel.
    QString m_Species;

    // Stays -1 until Run stores RunProgram's result; the event-loop hook returns 0, so a finished
    // run gives 0.
    int m_Result = -1;
    QStringList m_Log;
    // What another instance started while this one runs would read.
    QVariant m_StoredFirstRun;
    // Read from a fresh QSettings inside the event-loop hook, so they show what was stored before
    // the program's exit writes.
    QVariant m_StoredSpecies;
    QList<CSpeciesShown> m_SpeciesShown;

    // The runner is installed before CreateProgramSettings and lives through all of RunProgram.
    // The settings objects are created before RunProgram and destroyed after it, so each call is a
    // whole start-to-exit cycle.
    void Run()
    {
        CProgramHooks hooks;
        hooks.m_Run.m_Arguments = QStringList{QStringLiteral("orvanta")};
        // Ends at once with 0, but first reads the two keys a second instance would look at.
        hooks.m_Run.m_EventLoop = [this] {
            m_Log << QStringLiteral("event loop");
            const QSettings store;
            m_StoredFirstRun = store.value(QStringLiteral("cmnsystemsettings/firsttimerun"));
            m_StoredSpecies = store.value(QStringLiteral("bioterminologysettings/which"));
            return 0;
        };
        // Rejecting the welcome means no document is opened or created, so the window stays empty
        // until the loop ends.
        hooks.m_Run.m_RunWelcomeDialog = [this](CCmnEnumRadioSelectDialog &) {
            m_Log << QStringLiteral("welcome");
            return int(QDialog::Rejected);
        };
        // A save of true logs a write and false logs a read, giving the "read …" and "write …"
        // lines built by Prefixed.
        hooks.m_GroupExchanged = [this](const QString &group, bool save) {
            m_Log << (save ? QStringLiteral("write ") : QStringLiteral("read ")) + group;
        };
        // Hooking destroyed puts "window gone" in the log, which lets the test prove the window is
        // destroyed before any group is written.
        hooks.m_WindowBuilt = [this](CMainWindow *window) {
            m_Log << QStringLiteral("window built");
            QObject::connect(window, &QObject::destroyed, [this] { m_Log << QStringLiteral("window gone"); });
        };
        const CTestDialogRunnerScope runner = SpeciesRunner();
        CreateProgramSettings();
        m_Result = RunProgram(hooks);
        DestroyProgramSettings();
    }

    // Answers the species dialog, and fails the test on any other dialog.
    CTestDialogRunnerScope SpeciesRunner()
    {
        // Any dialog that is not the species choice fails the test and is rejected, so a surprise
        // dialog cannot block the run.
        return CTestDialogRunnerScope([this](QDialog &dialog) {
            auto *species = qobject_cast<CCmnEnumRadioSelectDialog *>(&dialog);
            if (!species) {
                QTest::qFail(qPrintable("Unexpected dialog " + dialog.windowTitle()), __FILE__, __LINE__);
                return int(QDialog::Rejected);
            }
            return AnswerSpecies(*species);
        });
    }

    int AnswerSpecies(CCmnEnumRadioSelectDialog &dialog)
    {
        m_Log << QStringLiteral("species");
        // Prepare must run first: the header, footer, choices and radio buttons are read only
        // after it. The loop relies on RadioButtons() matching m_Choices index by index.
        dialog.Prepare();
        CSpeciesShown shown;
        shown.m_HasParent = dialog.parentWidget() != nullptr;
        shown.m_Title = dialog.windowTitle();
        shown.m_Columns = dialog.m_Columns;
        shown.m_Header = dialog.m_Header;
        shown.m_Footer = dialog.m_Footer;
        for (qsizetype i = 0; i < dialog.m_Choices.size(); ++i) {
            shown.m_Choices << dialog.m_Choices.at(i).m_Text;
            shown.m_Codes << dialog.m_Choices.at(i).m_Value;
            if (dialog.RadioButtons().at(i)->isChecked())
                shown.m_Preselected = dialog.m_Choices.at(i).m_Text;
        }
        // first() assumes the dialog offers at least one choice.
        shown.m_ChoiceHelp = !dialog.RadioButtons().first()->whatsThis().isEmpty();
        m_SpeciesShown << shown;
        // An m_Species that matches no choice gives -1, and Cancel is clicked; an empty m_Species
        // does the same. "Horses" is the sixth choice, so row is 5.
        const qsizetype row = shown.m_Choices.indexOf(m_Species);
        if (row < 0) {
            // The result returned is whatever the button click left in the dialog, which is also
            // what the program sees.
            dialog.ButtonBox()->button(QDialogButtonBox::Cancel)->click();
            return dialog.result();
        }
        dialog.RadioButtons().at(row)->setChecked(true);
        dialog.ButtonBox()->button(QDialogButtonBox::Ok)->click();
        return dialog.result();
    }
};

// Puts the prefix before each group in order, so "read " with kGroups gives "read
// cmnsystemsettings", "read cmnmappedfoldersettings" and so on.
QStringList Prefixed(const QString &prefix, const QStringList &groups)
{
    QStringList lines;
    for (const QString &group : groups)
        lines << prefix + group;
    return lines;
}

} // namespace

class TestProgramStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void descriptorDescribesTheProgram();
    void settingsAreReadThenWrittenAfterTheWindow();
    void firstRunAsksForTheSpecies();
    void firstRunAnswerIsSharedWhileTheProgramRuns();
    void chosenSpeciesGivesItsWords_data();
    void chosenSpeciesGivesItsWords();
    void emptyStoreGivesTheDefaults();
    void damagedPreferencesGiveTheDefaults_data();
    void damagedPreferencesGiveTheDefaults();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<CTestMessageBoxScope> m_Boxes;
};

// Runs once, before any test: the framework is set up from the filled descriptor, which
// descriptorDescribesTheProgram then reads back.
void TestProgramStartup::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

// A new settings scope for each test keeps stored values from leaking between tests, while values
// stored by runs inside one test are shared.
void TestProgramStartup::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    m_Boxes = std::make_unique<CTestMessageBoxScope>();
}

void TestProgramStartup::cleanup()
{
    // The message-box scope is reset before the settings scope, the reverse of the order init
    // makes them in.
    m_Boxes.reset();
    m_Settings.reset();
}

void TestProgramStartup::descriptorDescribesTheProgram()
{
    const CCmnAppDescriptor &app = CmnGetAppDescriptor();
    QCOMPARE(app.m_ProductDisplayName, QStringLiteral("Orvanta"));
    QCOMPARE(app.m_ShortNameLower, QStringLiteral("orv"));
    QCOMPARE(app.m_DocumentExtension, QStringLiteral("orv"));
    QCOMPARE(app.m_DocumentExtensions, QStringList{"orv"});
    QCOMPARE(app.DocumentFileFilter(), QStringLiteral("Orvanta files (*.orv)"));
    QCOMPARE(app.MainDocumentFileFilter(), QStringLiteral("Orvanta files (*.orv)"));
    QCOMPARE(app.DocumentName(), QStringLiteral("Orvanta file"));
    QCOMPARE(app.m_DocumentTypeName, QStringLiteral("pedigree data file"));
    QCOMPARE(app.m_IconResource, QStringLiteral(":/Orvanta-96x96.png"));
    // The icon resource must load, not only be named.
    QVERIFY(!QPixmap(app.m_IconResource).isNull());
    QVERIFY(app.m_ReopenLastDocument);
    QVERIFY(app.m_WelcomeDialog);
    QVERIFY(app.m_OpenDialogAtStartup);
    QVERIFY(!app.m_NewAlwaysOffered);
}

void TestProgramStartup::settingsAreReadThenWrittenAfterTheWindow()
{
    CProgramRun run;
    run.Run();

    // With an empty store, the species question comes after every read and before the window is
    // built. All writes come after the window is gone.
    QStringList expected = Prefixed(QStringLiteral("read "), kGroups);
    // Without a recent file the welcome offers the window's start commands.
    expected << "species" << "window built" << "welcome" << "event loop" << "window gone";
    expected << Prefixed(QStringLiteral("write "), kGroups);
    QCOMPARE(run.m_Log, expected);
    QCOMPARE(run.m_Result, 0);
    // The groups that always hold a value (the others stay empty without one).
    for (const char *group : {"cmnsystemsettings", "bioterminologysettings", "systemsettings", "preferencesettings"})
        QVERIFY2(QSettings().childGroups().contains(group), qPrintable(group));
}

void TestProgramStartup::firstRunAsksForTheSpecies()
{
    // The first run, cancelled with no species set, shows the dialog once, with no parent, before
    // the window exists.
    CProgramRun first;
    first.Run();
    QCOMPARE(first.m_SpeciesShown.size(), 1);
    const CSpeciesShown &shown = first.m_SpeciesShown.first();
    QVERIFY(!shown.m_HasParent);
    QCOMPARE(shown.m_Title, QStringLiteral("Orvanta - Select Terminology"));
    QCOMPARE(shown.m_Columns, 2);
    QCOMPARE(shown.m_Choices, (QStringList{"Birds", "Cats", "Cattle", "Dogs", "Goats", "Horses", "People", "Pigs",
                                           "Rabbits", "Rats", "Sheep", "Other"}));
    // The codes do not follow the display order: the texts are sorted, with Other last, and each
    // keeps its own enum value.
    QCOMPARE(shown.m_Codes, (QList<int>{0, 1, 11, 2, 9, 3, 4, 12, 5, 8, 10, 6}));
    QCOMPARE(shown.m_Preselected, QStringLiteral("Dogs"));
    QCOMPARE(shown.m_Header, QStringLiteral("<p>Welcome to Orvanta.</p><p>What type of animals do you want to "
                                            "produce<br/>pedigrees for?</p>"));
    QCOMPARE(shown.m_Footer,
             QStringLiteral("<p><b>NOTE</b>: Your choice here selects the <br/>terminology used by the program "
                            "initially.<br/>You can change this setting later by choosing<br/><b>Preferences</b> "
                            "(on the <b>File</b> menu), then<br/>selecting the <b>Terminology</b> tab.</p>"));
    QVERIFY(shown.m_ChoiceHelp);
    // Cancelled, and still the window came up.
    QVERIFY(first.m_Log.contains("window built"));
    // A cancelled answer still clears the first-run flag, so the second run asks nothing.
    QCOMPARE(QSettings().value("cmnsystemsettings/firsttimerun").toBool(), false);

    CProgramRun second;
    second.Run();
    QVERIFY(second.m_SpeciesShown.isEmpty());
}

// A second instance started while the first runs reads the answer from the store.
void TestProgramStartup::firstRunAnswerIsSharedWhileTheProgramRuns()
{
    CProgramRun first;
    first.m_Species = QStringLiteral("Horses");
    first.Run();
    QCOMPARE(first.m_SpeciesShown.size(), 1);
    // The flag and species are read during the event loop, so they must have been stored before
    // the loop started, not only at exit.
    QVERIFY(first.m_StoredFirstRun.isValid());
    QCOMPARE(first.m_StoredFirstRun.toBool(), false);
    QCOMPARE(first.m_StoredSpecies.toInt(), int(BioSpeciesHorses));
}

void TestProgramStartup::chosenSpeciesGivesItsWords_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("species");
    QTest::addColumn<QString>("animal");

    QTest::newRow("Horses") << "Horses" << int(BioSpeciesHorses) << "Horse";
    QTest::newRow("Dogs") << "Dogs" << int(BioSpeciesDogs) << "Dog";
    QTest::newRow("cancelled") << "" << int(BioSpeciesOther) << "Animal";
}

void TestProgramStartup::chosenSpeciesGivesItsWords()
{
    QFETCH(QString, chosen);
    QFETCH(int, species);
    QFETCH(QString, animal);

    // AskSpecies is called directly here, and the settings objects must exist around it for
    // GetBioTerminology and GetBioTerm to answer.
    CProgramRun run;
    run.m_Species = chosen;
    CreateProgramSettings();
    {
        const CTestDialogRunnerScope runner = run.SpeciesRunner();
        // The scope ends with the block, so the later full run installs its own runner. AskSpecies
        // returns true only when a species was chosen.
        QCOMPARE(AskSpecies(), !chosen.isEmpty());
    }
    QCOMPARE(run.m_SpeciesShown.size(), 1);
    // Cancelling leaves the species as Other, whose word for an animal is "Animal".
    QCOMPARE(GetBioTerminology()->Species(), species);
    QCOMPARE(GetBioTerm(BioTermAnimal), animal);
    DestroyProgramSettings();

    // The whole run stores the choice.
    run.Run();
    QCOMPARE(QSettings().value("bioterminologysettings/which").toInt(), species);
}

// With nothing stored, the written values are the defaults: accent folding on, 8 generations and 2
// decimals.
void TestProgramStartup::emptyStoreGivesTheDefaults()
{
    CProgramRun run;
    run.Run();

    const QSettings settings;
    QCOMPARE(settings.value("systemsettings/foldaccentsinindexes").toBool(), true);
    QCOMPARE(settings.value("preferencesettings/inbreeding/inbreedinggens").toInt(), 8);
    QCOMPARE(settings.value("preferencesettings/inbreeding/inbreedingdecimals").toInt(), 2);
}

void TestProgramStartup::damagedPreferencesGiveTheDefaults_data()
{
    QTest::addColumn<QVariant>("accents");
    QTest::addColumn<QVariant>("generations");
    QTest::addColumn<QVariant>("decimals");
    QTest::addColumn<bool>("expectedAccents");
    QTest::addColumn<int>("expectedGenerations");
    QTest::addColumn<int>("expectedDecimals");

    // Text and byte values fall back to the defaults. Out-of-range numbers are clamped: 2000000000
    // generations gives 24 and -5 decimals gives 0, and the number 7 reads as true. Valid values
    // are kept.
    QTest::newRow("texts") << QVariant("maybe") << QVariant("lots") << QVariant("") << true << 8 << 2;
    QTest::newRow("bytes") << QVariant(QByteArray("\xff\x00", 2)) << QVariant(QByteArray("\x01", 1))
                           << QVariant(QByteArray()) << true << 8 << 2;
    QTest::newRow("out of range") << QVariant(7) << QVariant(2000000000) << QVariant(-5) << true << 24 << 0;
    QTest::newRow("stored values") << QVariant(false) << QVariant(12) << QVariant(4) << false << 12 << 4;
}

void TestProgramStartup::damagedPreferencesGiveTheDefaults()
{
    QFETCH(QVariant, accents);
    QFETCH(QVariant, generations);
    QFETCH(QVariant, decimals);
    QFETCH(bool, expectedAccents);
    QFETCH(int, expectedGenerations);
    QFETCH(int, expectedDecimals);

    {
        // Scoped so this QSettings is gone, and its values are in the store, before the program
        // settings read them.
        QSettings settings;
        settings.setValue("systemsettings/foldaccentsinindexes", accents);
        settings.setValue("preferencesettings/inbreeding/inbreedinggens", generations);
        settings.setValue("preferencesettings/inbreeding/inbreedingdecimals", decimals);
    }
    CreateProgramSettings();
    // Reads the store into the settings objects just created, which is what the checks below rely
    // on.
    ExchangeProgramSettings(CCmnSettingsExchange(false));
    QCOMPARE(GetIgnoreAccentsSetting(), expectedAccents);
    QCOMPARE(BioGetInbreedingSettings()->m_Generations, expectedGenerations);
    QCOMPARE(BioGetInbreedingSettings()->m_Decimals, expectedDecimals);
    DestroyProgramSettings();
}

QTEST_MAIN(TestProgramStartup)
#include "tst_programstartup.moc"
