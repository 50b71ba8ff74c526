/*
 * Tests for CmnRunApplication, the start-up sequence around the main event loop. CStart runs it
 * against a recording test main window and replaces the event loop and the welcome dialog with
 * hooks. Before the loop the start opens a file named by the first argument when its extension is
 * registered; otherwise it reopens the most recent file, shows the welcome dialog, starts a new
 * document or shows the open-file dialog, depending on the descriptor flags, the remembered answer
 * and which opens succeed. After the loop it parses update info, may show an update notice, and
 * saves the settings on exit code 0 but not on 3. init gives each test fresh settings and system
 * settings, and cleanup puts back the what's-this texts.
 */
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmndialogbuttonbox.h"
#include "cmnenumradioselectdialog.h"
#include "cmnframework.h"
#include "cmnradiobutton.h"
#include "cmnrunapplication.h"
#include "cmnsystemsettings.h"
#include "cmnwhatsthistexts.h"
#include "testmainwindow.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"
#include "usertexts.h"

#include <QAction>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

// Stored as the remembered answer, it marks the welcome dialog or the update notice as answered,
// so neither is shown again.
constexpr qint32 kOk = QMessageBox::Ok;
// The keys under which system settings keep the remembered answers for the welcome dialog and for
// the update notice; the notice request also carries kUpdateId.
constexpr qint32 kWelcomeId = 106;
constexpr qint32 kUpdateId = 103;
// A welcome answer: press Cancel instead of choosing.
const QString kCancel = QStringLiteral("<cancel>");
// Appended to a welcome answer: tick the check box too.
const QString kTick = QStringLiteral("+tick");

const QString kRecent = QStringLiteral("/data/Kennel.orv");
const QString kLastFile = QStringLiteral("Open the file you used last [Kennel.orv]");
const QString kNew = QStringLiteral("Start a new pedigree data file");
const QString kOther = QStringLiteral("Open a different pedigree data file");
const QString kSample = QStringLiteral("Open a sample pedigree data file");
const QString kImport = QStringLiteral("Import from a text/CSV file");
// Expected message texts, compared word for word with what the message box scope recorded.
const QString kFileSelection = QStringLiteral("<p>Orvanta will now display a file selection window.</p>"
                                              "<p>Use this to select the pedigree data file you wish to open.</p>");
const QString kFromNowOn = QStringLiteral("<p>From now on, whenever you run Orvanta it will always try to open the "
                                          "pedigree data file you used most recently.</p><p>Use the <b>File</b> "
                                          "menu to open a different file.</p>");

// The entry the recording window logs for OpenDocument with flags 0: Open("/data/a.orv") gives
// "OpenDocument(/data/a.orv, 0)".
QString Open(const QString &path)
{
    return QStringLiteral("OpenDocument(%1, 0)").arg(path);
}

const QString kNewDocument = QStringLiteral("NewDocument()");
const QString kOpenWithDialog = QStringLiteral("OpenDocumentWithDialog()");

// Lets a start that keeps reopening a file that cannot be opened end after a few
// tries, so that the test fails on the calls instead of running for ever.
class CBoundedMainWindow : public CTestMainWindow
{
public:
    // After more than 10 logged calls it reports success even when the open failed, so a retrying
    // start stops, and the extra calls still show in the log.
    bool OpenDocument(const QString &path, qint32 flags) override
    {
        const bool opened = CTestMainWindow::OpenDocument(path, flags);
        return opened || Calls().size() > 10;
    }
};

// A welcome dialog as the user saw it.
struct CWelcomeShown
{
    // Whether the dialog's parent was the main window of the run.
    bool m_OnMainWindow = false;
    QString m_Title;
    QString m_Header;
    QString m_CheckBoxText;
    QStringList m_Choices;
    // What the radio buttons show, marks taken out.
    QStringList m_RadioTexts;
    // The text of the choice whose radio button was checked before the scripted answer, or empty
    // if none was.
    QString m_Preselected;
    // Set when the first radio button, or the check box, carries what's-this text.
    bool m_ChoiceHelp = false;
    bool m_CheckBoxHelp = false;
};

// One start of the program with a recording main window, scripted welcome answers
// and an event loop that returns at once with a given exit code.
struct CStart
{
    // By default only the program name, so there is no document argument.
    QStringList m_Arguments{QStringLiteral("orvanta")};
    // Whether the window offers a New command; without it the welcome dialog lacks New, and the
    // start falls back to the open-file dialog.
    bool m_HasNew = true;
    // Labels of extra welcome commands; an empty label still registers an action, but the tests
    // expect it not to appear among the welcome choices.
    QStringList m_Commands;
    // The most recent path; it is stored in front of a second, older path, or an empty list is
    // stored when it is empty.
    QString m_Recent;
    // Paths the window fails to open.
    QStringList m_Unopenable;
    QString m_UpdateInfo;
    int m_ExitCode = 0;
    // Welcome answers in order: the text of the choice to click (kTick appended to
    // tick the check box), or kCancel.
    QStringList m_Answers;

    // What the start did.
    int m_Result = -1;
    // The calls the window logged before the loop, copied inside the loop hook.
    QStringList m_CallsBeforeLoop;
    // The calls after the loop: what follows the copy made inside the loop hook.
    QStringList m_CallsAfterLoop;
    bool m_ShownBeforeLoop = false;
    // The texts of the welcome commands that were triggered, in order.
    QStringList m_Triggered;
    QList<CWelcomeShown> m_Welcomes;
    // Only to compare with the parents of the messages; gone after the run.
    const QWidget *m_Window = nullptr;

    void Run()
    {
        // Written before the window is created, so the most recent list is in place before any
        // part of the start reads it.
        QSettings().setValue(QStringLiteral("mainwindow/mru"),
                             m_Recent.isEmpty() ? QStringList() : QStringList{m_Recent, "/data/Older.orv"});
        // The window lives only during Run; m_Window keeps its address for later comparison with
        // message parents.
        CBoundedMainWindow window;
        m_Window = &window;
        window.SetHasNewCommand(m_HasNew);
        window.SetUpdateInfo(m_UpdateInfo);
        for (const QString &path : std::as_const(m_Unopenable))
            window.SetUnopenable(path);
        // Each action sits behind a unique_ptr, so its address stays fixed while the vector grows.
        std::vector<std::unique_ptr<QAction>> actions;
        for (const QString &label : std::as_const(m_Commands)) {
            // An empty label still gets an action with the text "Unlabelled", but the window
            // receives the empty label.
            actions.push_back(std::make_unique<QAction>(label.isEmpty() ? QStringLiteral("Unlabelled") : label));
            QAction *action = actions.back().get();
            QObject::connect(action, &QAction::triggered, [this, action] { m_Triggered << action->text(); });
            window.AddWelcomeCommand(action, label);
        }

        CCmnRunApplicationHooks hooks;
        hooks.m_Arguments = m_Arguments;
        // No event loop runs: the hook copies the calls and visibility at that moment and returns
        // the exit code at once.
        hooks.m_EventLoop = [this, &window] {
            m_CallsBeforeLoop = window.Calls();
            m_ShownBeforeLoop = window.isVisible();
            return m_ExitCode;
        };
        // The welcome dialog is never executed; Answer reads it and clicks a button in place of
        // the user.
        hooks.m_RunWelcomeDialog = [this](CCmnEnumRadioSelectDialog &dialog) { return Answer(dialog); };
        m_Result = CmnRunApplication(&window, hooks);
        // Slicing off the copy's length leaves only what was logged after the loop returned.
        m_CallsAfterLoop = window.Calls().mid(m_CallsBeforeLoop.size());
    }

    int Answer(CCmnEnumRadioSelectDialog &dialog)
    {
        // Prepared before reading, so the record shows the radio buttons, texts and preselection
        // as the user would see them.
        dialog.Prepare();
        CWelcomeShown shown;
        shown.m_OnMainWindow = dialog.parentWidget() == m_Window;
        shown.m_Title = dialog.windowTitle();
        shown.m_Header = dialog.m_Header;
        shown.m_CheckBoxText = dialog.m_CheckBoxText;
        for (const QAbstractButton *radio : dialog.RadioButtons())
            shown.m_RadioTexts << OrvShownMnemonicText(radio->text());
        for (qsizetype i = 0; i < dialog.m_Choices.size(); ++i) {
            shown.m_Choices << dialog.m_Choices.at(i).m_Text;
            // This relies on the radio buttons being in the same order as m_Choices.
            if (dialog.RadioButtons().at(i)->isChecked())
                shown.m_Preselected = dialog.m_Choices.at(i).m_Text;
        }
        // Help is checked only on the first radio button and on the check box.
        shown.m_ChoiceHelp = !dialog.RadioButtons().isEmpty() && !dialog.RadioButtons().first()->whatsThis().isEmpty();
        shown.m_CheckBoxHelp = dialog.CheckBox() && !dialog.CheckBox()->whatsThis().isEmpty();
        m_Welcomes << shown;

        // A flow that keeps asking would never end: give up after a few.
        QString answer = m_Welcomes.size() > 5 || m_Answers.isEmpty() ? kCancel : m_Answers.takeFirst();
        if (answer == kCancel) {
            dialog.ButtonBox()->button(QDialogButtonBox::Cancel)->click();
            // The result after the Cancel click is what the start receives as the dialog's answer.
            return dialog.result();
        }
        // For example, kNew + kTick is chopped back to kNew, with tick true.
        const bool tick = answer.endsWith(kTick);
        if (tick)
            answer.chop(kTick.size());
        const qsizetype row = shown.m_Choices.indexOf(answer);
        // An unknown choice warns and cancels, so a wrong script fails on the comparisons instead
        // of picking something else.
        if (row < 0) {
            qWarning("No welcome choice \"%s\"", qPrintable(answer));
            dialog.ButtonBox()->button(QDialogButtonBox::Cancel)->click();
            return dialog.result();
        }
        dialog.RadioButtons().at(row)->setChecked(true);
        // The check box is set either way, so a choice without the tick leaves it cleared.
        dialog.CheckBox()->setChecked(tick);
        dialog.ButtonBox()->button(QDialogButtonBox::Ok)->click();
        return dialog.result();
    }

    // One string per welcome dialog, its choices joined by " / ", in the same form as lastNewOther
    // in startUpChoice.
    QStringList WelcomeChoicesShown() const
    {
        QStringList shown;
        for (const CWelcomeShown &welcome : m_Welcomes)
            shown << welcome.m_Choices.join(QStringLiteral(" / "));
        return shown;
    }
};

// The shared descriptor whose start-up flags init resets and the tests change per row.
CCmnAppDescriptor &App()
{
    return CmnGetAppDescriptor();
}

} // namespace

class TestCmnRunApplication : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandLineDocument_data();
    void commandLineDocument();
    void startUpChoice_data();
    void startUpChoice();
    void welcomeDialogOffersTheStarts();
    void welcomePreselects_data();
    void welcomePreselects();
    void welcomeCommandIsTriggered();
    void afterTheLoop_data();
    void afterTheLoop();
    void helpTextsLoadedBeforeTheWelcome();
    void welcomeShowsTheRecentNameAsTyped_data();
    void welcomeShowsTheRecentNameAsTyped();

private:
    // Created again for each test, so stored recent files and remembered answers do not carry over
    // between rows.
    std::unique_ptr<CTestSettingsScope> m_Settings;
    // Saved in init and put back in cleanup, because helpTextsLoadedBeforeTheWelcome clears the
    // texts and the start loads them.
    TCmnWhatsThisTable m_PreviousTexts;
};

void TestCmnRunApplication::initTestCase()
{
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta"));
    // Two extensions are registered; the command-line rows expect both to be taken, whatever their
    // case.
    descriptor.AddDocumentType(QStringLiteral("orv"), QStringLiteral("Orvanta files"));
    descriptor.AddDocumentType(QStringLiteral("bak"), QStringLiteral("Backups"));
    descriptor.SetDocumentType(QStringLiteral("orv"), QStringLiteral("Orvanta files"));
    descriptor.m_DocumentNoun = QStringLiteral("file");
    descriptor.m_DocumentTypeName = QStringLiteral("pedigree data file");
    CmnInitFramework(descriptor);
}

void TestCmnRunApplication::init()
{
    // The settings scope comes first, so the system settings are created inside it; cleanup tears
    // them down in the reverse order.
    m_Settings = std::make_unique<CTestSettingsScope>();
    CmnCreateSystemSettings();
    m_PreviousTexts = CmnWhatsThisTexts();
    // As main sets them.
    App().m_WelcomeDialog = true;
    App().m_ReopenLastDocument = true;
    App().m_OpenDialogAtStartup = true;
}

void TestCmnRunApplication::cleanup()
{
    CmnSetWhatsThisTexts(m_PreviousTexts);
    CmnDestroySystemSettings();
    m_Settings.reset();
}

void TestCmnRunApplication::commandLineDocument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<qsizetype>("welcomes");
    // The extension is matched without regard to case.
    QTest::newRow("extension in capitals")
        << QStringList{"orvanta", "/data/Kennel.ORV"} << true << QStringList{Open("/data/Kennel.ORV")} << qsizetype(0);
    QTest::newRow("second registered extension")
        << QStringList{"orvanta", "/data/Kennel.Bak"} << true << QStringList{Open("/data/Kennel.Bak")} << qsizetype(0);
    // Even a failing open ends the start with no welcome dialog.
    QTest::newRow("failing open still settles the start")
        << QStringList{"orvanta", "/data/Gone.orv"} << false << QStringList{Open("/data/Gone.orv")} << qsizetype(0);
    QTest::newRow("only the first argument counts")
        << QStringList{"orvanta", "/data/a.orv", "/data/b.orv"} << true << QStringList{Open("/data/a.orv")}
        << qsizetype(0);
    // An unregistered extension is ignored, so the usual start runs: one welcome dialog, answered
    // with New.
    QTest::newRow("other extension is ignored")
        << QStringList{"orvanta", "/data/dogs.csv"} << true << QStringList{kNewDocument} << qsizetype(1);
    // Without the dot, "kennelorv" does not count as an .orv file.
    QTest::newRow("extension without its dot is ignored")
        << QStringList{"orvanta", "/data/kennelorv"} << true << QStringList{kNewDocument} << qsizetype(1);
    QTest::newRow("no argument") << QStringList{"orvanta"} << true << QStringList{kNewDocument} << qsizetype(1);
}

void TestCmnRunApplication::commandLineDocument()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, opens);
    QFETCH(QStringList, calls);
    QFETCH(qsizetype, welcomes);

    CTestMessageBoxScope boxes;
    CStart start;
    start.m_Arguments = arguments;
    start.m_Answers = QStringList{kNew};
    if (!opens)
        start.m_Unopenable << arguments.at(1);
    start.Run();
    QCOMPARE(start.m_CallsBeforeLoop, calls);
    QCOMPARE(start.m_Welcomes.size(), welcomes);
}

void TestCmnRunApplication::startUpChoice_data()
{
    QTest::addColumn<bool>("welcome");
    QTest::addColumn<bool>("reopen");
    QTest::addColumn<bool>("openDialog");
    QTest::addColumn<bool>("hasNew");
    QTest::addColumn<qint32>("remembered");
    QTest::addColumn<QString>("recent");
    QTest::addColumn<bool>("recentGone");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("welcomes");   // the choices of each welcome dialog
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<qint32>("rememberedAfter");

    // With a recent file, the last-file choice comes first; without one, New leads.
    const QString lastNewOther = QStringList{kLastFile, kNew, kOther}.join(" / ");
    const QString newOther = QStringList{kNew, kOther}.join(" / ");

    QTest::newRow("first start: welcome, New")
        << true << true << true << true << 0 << "" << false << QStringList{kNew} << QStringList{kNewDocument}
        << QStringList{newOther} << QStringList{} << 0;
    QTest::newRow("welcome: last file")
        << true << true << true << true << 0 << kRecent << false << QStringList{kLastFile}
        << QStringList{Open(kRecent)} << QStringList{lastNewOther} << QStringList{} << 0;
    QTest::newRow("welcome: a different file")
        << true << true << true << true << 0 << kRecent << false << QStringList{kOther}
        << QStringList{kOpenWithDialog} << QStringList{lastNewOther} << QStringList{} << 0;
    // Cancelling the welcome dialog logs no call at all.
    QTest::newRow("welcome cancelled: the empty start stays")
        << true << true << true << true << 0 << kRecent << false << QStringList{kCancel} << QStringList{}
        << QStringList{lastNewOther} << QStringList{} << 0;
    // Ticking stores kOk under the welcome key and explains it; with reopening off, as in the next
    // row, it is stored but not explained.
    QTest::newRow("ticked: remembered and explained")
        << true << true << true << true << 0 << kRecent << false << QStringList{kNew + kTick}
        << QStringList{kNewDocument} << QStringList{lastNewOther} << QStringList{kFromNowOn} << kOk;
    QTest::newRow("ticked without reopening: remembered only")
        << true << false << true << true << 0 << kRecent << false << QStringList{kNew + kTick}
        << QStringList{kNewDocument} << QStringList{lastNewOther} << QStringList{} << kOk;
    // The last file fails to open, so the welcome dialog comes back, and the tick from the first
    // answer is not kept.
    QTest::newRow("last file gone: welcome again, check box ignored")
        << true << true << true << true << 0 << kRecent << true << QStringList{kLastFile + kTick, kOther}
        << QStringList{Open(kRecent), kOpenWithDialog} << QStringList{lastNewOther, lastNewOther} << QStringList{}
        << 0;
    QTest::newRow("remembered: the most recent file reopens silently")
        << true << true << true << true << kOk << kRecent << false << QStringList{} << QStringList{Open(kRecent)}
        << QStringList{} << QStringList{} << kOk;
    // The remembered answer is reset to 0 once the silent reopen fails.
    QTest::newRow("remembered, most recent gone: answer forgotten, welcome back")
        << true << true << true << true << kOk << kRecent << true << QStringList{kNew}
        << QStringList{Open(kRecent), kNewDocument} << QStringList{lastNewOther} << QStringList{} << 0;
    QTest::newRow("remembered, nothing recent: New")
        << true << true << true << true << kOk << "" << false << QStringList{} << QStringList{kNewDocument}
        << QStringList{} << QStringList{} << kOk;
    QTest::newRow("no welcome: most recent gone, New")
        << false << true << true << true << 0 << kRecent << true << QStringList{}
        << QStringList{Open(kRecent), kNewDocument} << QStringList{} << QStringList{} << 0;
    QTest::newRow("no welcome, no reopening: New")
        << false << false << true << true << 0 << kRecent << false << QStringList{} << QStringList{kNewDocument}
        << QStringList{} << QStringList{} << 0;
    QTest::newRow("no New command: open-file dialog")
        << false << false << true << false << 0 << "" << false << QStringList{} << QStringList{kOpenWithDialog}
        << QStringList{} << QStringList{} << 0;
    QTest::newRow("no New command, no open dialog: nothing")
        << false << false << false << false << 0 << "" << false << QStringList{} << QStringList{} << QStringList{}
        << QStringList{} << 0;
    // With no recent file and no New command the dialog is not shown; a message announces the
    // open-file dialog instead.
    QTest::newRow("nothing to offer: file selection message, open-file dialog")
        << true << true << true << false << 0 << "" << false << QStringList{} << QStringList{kOpenWithDialog}
        << QStringList{} << QStringList{kFileSelection} << 0;
    QTest::newRow("nothing to offer, no reopening: open-file dialog without message")
        << true << false << true << false << 0 << "" << false << QStringList{} << QStringList{kOpenWithDialog}
        << QStringList{} << QStringList{} << 0;
    // The most recent entry names no file, so the welcome dialog has nothing to
    // offer, and it cannot be opened: the reopen is tried once, then the start
    // falls through to the open-file dialog instead of taking turns for ever, and
    // announces that dialog once.
    QTest::newRow("nothing to offer, most recent unusable: the loop ends")
        << true << true << true << false << 0 << "/data/" << true << QStringList{}
        << QStringList{Open("/data/"), kOpenWithDialog} << QStringList{} << QStringList{kFileSelection} << 0;
    QTest::newRow("remembered, nothing to offer, most recent unusable: the loop ends")
        << true << true << true << false << kOk << "/data/" << true << QStringList{}
        << QStringList{Open("/data/"), kOpenWithDialog} << QStringList{} << QStringList{kFileSelection} << 0;
}

void TestCmnRunApplication::startUpChoice()
{
    QFETCH(bool, welcome);
    QFETCH(bool, reopen);
    QFETCH(bool, openDialog);
    QFETCH(bool, hasNew);
    QFETCH(qint32, remembered);
    QFETCH(QString, recent);
    QFETCH(bool, recentGone);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, welcomes);
    QFETCH(QStringList, messages);
    QFETCH(qint32, rememberedAfter);

    App().m_WelcomeDialog = welcome;
    App().m_ReopenLastDocument = reopen;
    App().m_OpenDialogAtStartup = openDialog;
    // Each row starts with its own remembered welcome answer.
    CmnGetSystemSettings()->SetDontAskAgainResult(kWelcomeId, remembered);
    CTestMessageBoxScope boxes;
    CStart start;
    start.m_HasNew = hasNew;
    start.m_Recent = recent;
    if (recentGone)
        start.m_Unopenable << recent;
    start.m_Answers = answers;
    start.Run();

    QCOMPARE(start.m_CallsBeforeLoop, calls);
    QCOMPARE(start.WelcomeChoicesShown(), welcomes);
    QCOMPARE(boxes.Texts(), messages);
    // Every scripted answer must have been used.
    QCOMPARE(start.m_Answers, QStringList());
    QCOMPARE(CmnGetSystemSettings()->GetDontAskAgainResult(kWelcomeId), rememberedAfter);
    // Every start-up message is informational, carries the product title and the main window as
    // parent, and has message id 0.
    for (const CCmnMessageBoxRequest &request : boxes.Requests()) {
        QCOMPARE(request.m_Icon, QMessageBox::Information);
        QCOMPARE(request.m_Title, QString("Orvanta"));
        QCOMPARE(request.m_Parent, start.m_Window);
        QCOMPARE(request.m_Options.m_MessageId, 0);
    }
}

void TestCmnRunApplication::welcomeDialogOffersTheStarts()
{
    CStart start;
    start.m_Recent = kRecent;
    // The empty label in the middle must not show up among the choices.
    start.m_Commands = QStringList{kSample, QString(), kImport};
    start.m_Answers = QStringList{kNew};
    start.Run();

    QCOMPARE(start.m_Welcomes.size(), 1);
    const CWelcomeShown &shown = start.m_Welcomes.first();
    QCOMPARE(shown.m_Title, QString("Orvanta - Welcome"));
    QCOMPARE(shown.m_Header, QString("<p>Welcome to Orvanta.</p><p>How would you like to start?</p>"));
    QCOMPARE(shown.m_CheckBoxText, QString("Don't show this window in future"));
    QVERIFY(shown.m_OnMainWindow);
    QCOMPARE(shown.m_Choices, (QStringList{kLastFile, kNew, kOther, kSample, kImport}));
    QCOMPARE(shown.m_Preselected, kLastFile);
    QCOMPARE(start.m_CallsBeforeLoop, QStringList{kNewDocument});
}

void TestCmnRunApplication::welcomePreselects_data()
{
    QTest::addColumn<QString>("recent");
    QTest::addColumn<bool>("hasNew");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("preselected");
    QTest::newRow("the last file first") << kRecent << true << QStringList{kSample} << kLastFile;
    // The first command with a non-empty label is preselected; the empty one is skipped.
    QTest::newRow("else the first start command") << "" << true << QStringList{"", kImport, kSample} << kImport;
    QTest::newRow("else New") << "" << true << QStringList{} << kNew;
    // Without a recent file or New, and with only an unlabelled command, "a different file" is
    // preselected.
    QTest::newRow("else a different file") << "" << false << QStringList{""} << kOther;
}

void TestCmnRunApplication::welcomePreselects()
{
    QFETCH(QString, recent);
    QFETCH(bool, hasNew);
    QFETCH(QStringList, commands);
    QFETCH(QString, preselected);

    CStart start;
    start.m_Recent = recent;
    start.m_HasNew = hasNew;
    start.m_Commands = commands;
    start.m_Answers = QStringList{kCancel};
    start.Run();
    QCOMPARE(start.m_Welcomes.size(), 1);
    QCOMPARE(start.m_Welcomes.first().m_Preselected, preselected);
}

void TestCmnRunApplication::welcomeCommandIsTriggered()
{
    CTestMessageBoxScope boxes;
    CStart start;
    start.m_Commands = QStringList{kSample, kImport};
    // Choosing a command with the tick triggers it, logs no window call, remembers kOk and shows
    // the explanation.
    start.m_Answers = QStringList{kImport + kTick};
    start.Run();

    QCOMPARE(start.m_Triggered, QStringList{kImport});
    QCOMPARE(start.m_CallsBeforeLoop, QStringList());
    QCOMPARE(CmnGetSystemSettings()->GetDontAskAgainResult(kWelcomeId), kOk);
    QCOMPARE(boxes.Texts(), QStringList{kFromNowOn});
}

void TestCmnRunApplication::afterTheLoop_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("updateInfo");
    QTest::addColumn<qint32>("updateAnswer");   // remembered for the update notice
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("noticeShown");
    QTest::newRow("orderly end saves the window's settings")
        << 0 << "" << 0 << QStringList{"ParseUpdateInfo()", "SaveSettings()"} << false;
    QTest::newRow("update notice, then the settings")
        << 0 << "<p>Version 2 is out.</p>" << 0 << QStringList{"ParseUpdateInfo()", "SaveSettings()"} << true;
    // With exit code 3 the notice is still shown, but the settings are not saved.
    QTest::newRow("other exit code: nothing saved")
        << 3 << "<p>Version 2 is out.</p>" << 0 << QStringList{"ParseUpdateInfo()"} << true;
    // A remembered kOk under the update key keeps the notice from showing.
    QTest::newRow("notice the user asked not to see")
        << 0 << "<p>Version 2 is out.</p>" << kOk << QStringList{"ParseUpdateInfo()", "SaveSettings()"} << false;
}

void TestCmnRunApplication::afterTheLoop()
{
    QFETCH(int, exitCode);
    QFETCH(QString, updateInfo);
    QFETCH(qint32, updateAnswer);
    QFETCH(QStringList, calls);
    QFETCH(bool, noticeShown);

    CmnGetSystemSettings()->SetDontAskAgainResult(kUpdateId, updateAnswer);
    CTestMessageBoxScope boxes;
    CStart start;
    start.m_ExitCode = exitCode;
    start.m_UpdateInfo = updateInfo;
    start.m_Answers = QStringList{kNew};
    start.Run();

    QCOMPARE(start.m_Result, exitCode);
    QVERIFY(start.m_ShownBeforeLoop);
    QCOMPARE(start.m_CallsBeforeLoop, QStringList{kNewDocument});
    QCOMPARE(start.m_CallsAfterLoop, calls);
    QCOMPARE(boxes.Requests().size(), qsizetype(noticeShown ? 1 : 0));
    if (noticeShown) {
        const CCmnMessageBoxRequest &notice = boxes.Requests().first();
        QCOMPARE(notice.m_Icon, QMessageBox::Information);
        // The notice has no parent and is application modal.
        QCOMPARE(notice.m_Parent, nullptr);
        QCOMPARE(notice.m_Title, QString("Orvanta Update"));
        QCOMPARE(notice.m_Text, updateInfo);
        QCOMPARE(notice.m_Options.m_Flags, qint32(CCmnMessageBoxOptions::ApplicationModal));
        QCOMPARE(notice.m_Options.m_MessageId, kUpdateId);
        QCOMPARE(notice.m_Options.m_CheckBoxText, QString("Don't show me messages about updates in future"));
    }
}

void TestCmnRunApplication::helpTextsLoadedBeforeTheWelcome()
{
    // With the texts cleared, the help checks below pass only if the start loads the texts before
    // it prepares the welcome dialog.
    CmnSetWhatsThisTexts({});
    CStart start;
    start.m_Answers = QStringList{kNew};
    start.Run();
    QCOMPARE(start.m_Welcomes.size(), 1);
    QVERIFY(start.m_Welcomes.first().m_ChoiceHelp);
    QVERIFY(start.m_Welcomes.first().m_CheckBoxHelp);
    QVERIFY(!CmnWhatsThisTexts().isEmpty());
}

void TestCmnRunApplication::welcomeShowsTheRecentNameAsTyped_data()
{
    // Supplies the "typed" column that the test fetches.
    OrvAddUserTextColumn();
}

void TestCmnRunApplication::welcomeShowsTheRecentNameAsTyped()
{
    QFETCH(QString, typed);
    CStart start;
    start.m_Recent = QStringLiteral("/data/") + typed + QStringLiteral(".orv");
    start.m_Answers = QStringList{kNew};
    start.Run();

    QCOMPARE(start.m_Welcomes.size(), 1);
    // value(0) gives an empty string when there is no radio button, so that case fails the
    // comparison instead of failing an index check.
    QCOMPARE(start.m_Welcomes.first().m_RadioTexts.value(0),
             QStringLiteral("Open the file you used last [%1.orv]").arg(typed));
}

QTEST_MAIN(TestCmnRunApplication)
#include "tst_cmnrunapplication.moc"
