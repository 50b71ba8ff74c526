/*
 * Tests the program's main window as a user meets it: its menus and their contents, and keyboard
 * letters that are unique within each menu and across the menu bar and the visible buttons. It
 * also covers the start-up state, the preferences and file settings commands, import refusals,
 * help, layout previews, poster-export cancellation, and windows that fit a 1280 by 800 screen.
 * The message box, file chooser, dialog runner, URL opener and progress-delay scopes stand in for
 * the user: a test queues answers or a runner function, triggers a command, then checks the
 * recorded titles, texts and requests. init and cleanup give each test fresh program settings.
 */
#include "bioinbreedingsettings.h"
#include "bioreg.h"
#include "bioregrecordselectdialog.h"
#include "biopreferenceinbreedingsettingstab.h"
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmnpushbutton.h"
#include "cmnsaveimageparamsdialog.h"
#include "cmnscenewidget.h"
#include "cmnregfieldssettingsrecorddetailslayouttab.h"
#include "cmnregfieldssettingsselectrecordlayouttab.h"
#include "cmntabwidget.h"
#include "cmndockwidget.h"
#include "cmnelidedlabel.h"
#include "cmnframework.h"
#include "cmnhelpwindow.h"
#include "cmnspinbox.h"
#include "cmnwhatsthistexts.h"
#include "document.h"
#include "documentgeneralsettingstab.h"
#include "documentsettingsdialog.h"
#include "documentwidget.h"
#include "preferencestesting.h"
#include "rendertesting.h"
#include "testfilechooserscope.h"
#include "testmessageboxscope.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "preferencesdialog.h"
#include "programstartup.h"
#include "testdialogrunnerscope.h"
#include "testprogressdelayscope.h"
#include "testscreen.h"
#include "testsettingsscope.h"
#include "testurlopenerscope.h"
#include "acceleratortesting.h"
#include "usertexts.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWhatsThis>

#include <algorithm>
#include <memory>

namespace {

// The Welcome window's command whose text reads as given, or null.
QAction *WelcomeAction(CMainWindow &window, const QString &command)
{
    // Matches the text without its letter marks, so a caller passes the command as the user reads
    // it.
    for (const CCmnMainWindowEx::TWelcomeCommand &start : window.WelcomeCommands())
        if (OrvShownMnemonicText(start.first->text()) == command)
            return start.first;
    return nullptr;
}

// The entries of a menu as the user reads them: texts without their marks, "-"
// for a separator.
QStringList MenuEntries(const QList<QAction *> &actions)
{
    QStringList entries;
    for (const QAction *action : actions) {
        if (action->isVisible())
            entries << (action->isSeparator() ? QStringLiteral("-") : OrvShownMnemonicText(action->text()));
    }
    return entries;
}

// Null when no menu has that title; callers that dereference the result expect the title to exist.
QMenu *MenuTitled(const QMenuBar *bar, const QString &title)
{
    for (QAction *action : bar->actions()) {
        if (action->menu() && OrvShownMnemonicText(action->text()) == title)
            return action->menu();
    }
    return nullptr;
}

// Plays the user of "File Settings": notes whether "Use Defaults" is offered,
// ticks "embed pictures" when asked to, then presses OK or Cancel.
TCmnDialogRunner FileSettingsUser(bool change, bool accept, bool *useDefaultsOffered)
{
    // The lambda copies its arguments and writes the offer through the pointer. dynamic_cast to a
    // reference throws if any other dialog reaches this runner.
    return [=](QDialog &shown) {
        auto &dialog = dynamic_cast<CDocumentSettingsDialog &>(shown);
        *useDefaultsOffered = OrvResetButton(dialog, QStringLiteral("Use Defaults")) != nullptr;
        if (change)
            dialog.GeneralTab()->EmbedPicsCheckBox()->setChecked(true);
        dialog.ButtonBox()->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        return dialog.result();
    };
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menusOfTheFrame();
    void everyMenuEntryHasALetterOfItsOwn_data();
    void everyMenuEntryHasALetterOfItsOwn();
    void menuBarAndButtonsShareNoLetter_data();
    void menuBarAndButtonsShareNoLetter();
    void posterExportShowsProgressWithCancel();
    void startsUntitledAndMaximised();
    void preferencesCommand();
    void preferencesCommandKeepsOnlyConfirmedChanges_data();
    void preferencesCommandKeepsOnlyConfirmedChanges();
    void rendersWithMessages();
    void firstWindowFitsTheScreen();
    void selectWindowShowsTheKeyFieldsValues();
    void helpReachesTheIndexAndEveryControl();
    void extraButtonsStandForTheirCommands();
    void importCommandsAskBeforeChoosing_data();
    void importCommandsAskBeforeChoosing();
    void olderProgramsImportRefusesAnotherKindOfFile_data();
    void olderProgramsImportRefusesAnotherKindOfFile();
    void settingsCommandWithADocument_data();
    void settingsCommandWithADocument();
    void settingsCommandWithoutADocument_data();
    void settingsCommandWithoutADocument();
    void layoutTestsShowTheirWindows_data();
    void layoutTestsShowTheirWindows();
    void dialogsOpenOnTheScreen();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
};

void TestMainWindow::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

void TestMainWindow::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
}

void TestMainWindow::cleanup()
{
    DestroyProgramSettings();
    m_Settings.reset();
}

void TestMainWindow::menusOfTheFrame()
{
    // The what's-this table is emptied only while the window is built, then the earlier table is
    // restored.
    const TCmnWhatsThisTable previous = CmnSetWhatsThisTexts({});
    CMainWindow window;
    CmnSetWhatsThisTexts(previous);

    QCOMPARE(MenuEntries(window.menuBar()->actions()), (QStringList{"File", "Record", "View", "-", "Help"}));
    // Every menu title has its own mark.
    QSet<QChar> marks;
    for (const QAction *action : window.menuBar()->actions()) {
        if (!action->isSeparator())
            marks.insert(action->text().at(action->text().indexOf('&') + 1).toUpper());
    }
    QCOMPARE(marks.size(), 4);

    QCOMPARE(MenuEntries(MenuTitled(window.menuBar(), "File")->actions()),
             (QStringList{"New...", "Open...", "Open Sample Pedigree Data File...", "Import Text/CSV Data...",
                          "Import From Halvane...", "Import From Dunmarra...", "-", "Save", "Save As...",
                          "Export Data...", "-", "Print Data...", "Print Preview Data...", "-", "Close", "-",
                          "Preferences...", "Settings...", "-", "Exit"}));
    QCOMPARE(MenuTitled(window.menuBar(), "File")->title(), QStringLiteral("&File"));
    QCOMPARE(MenuTitled(window.menuBar(), "Help")->title(), QStringLiteral("&Help"));
    QVERIFY(MenuTitled(window.menuBar(), "Record")->isEmpty());
    QCOMPARE(MenuEntries(MenuTitled(window.menuBar(), "View")->actions()),
             (QStringList{"Messages", "Copy Messages", "Save Messages..."}));
    QCOMPARE(MenuEntries(MenuTitled(window.menuBar(), "Help")->actions()),
             (QStringList{"Help Index...", "What's This?", "-", "-", "About Orvanta..."}));
    // The window's named menus hold exactly two keys.
    QCOMPARE(window.NamedMenus().keys().size(), 2);
}

void TestMainWindow::everyMenuEntryHasALetterOfItsOwn_data()
{
    QTest::addColumn<QString>("menu");     // the menu's title, empty for the menu bar
    QTest::addColumn<bool>("withDocument"); // an open document and a recent file fill more entries

    // Five menus, with the empty string standing for the menu bar, in two states give ten rows,
    // named for example "menu bar empty" and "File document".
    for (const bool withDocument : {false, true}) {
        const char *state = withDocument ? "document" : "empty";
        for (const char *menu : {"", "File", "Record", "View", "Help"})
            QTest::addRow("%s %s", *menu ? menu : "menu bar", state) << QString::fromLatin1(menu) << withDocument;
    }
}

// A letter that two entries of one menu share opens whichever comes last, and
// an entry without one cannot be reached from the keyboard at all.
void TestMainWindow::everyMenuEntryHasALetterOfItsOwn()
{
    QFETCH(QString, menu);
    QFETCH(bool, withDocument);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    CMainWindow window;
    // Saving the new document under a name in the temporary folder gives the window a recent file;
    // the Ok answer covers the one message box the save may show.
    if (withDocument) {
        QVERIFY(OrvNewDocument(window));
        const CTestFileChooserScope chooser(folder.filePath(QStringLiteral("kennel.orv")));
        CTestMessageBoxScope boxes;
        boxes.Answer(QMessageBox::Ok);
        window.SaveAsAction()->trigger();
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("kennel.orv"))));
    }
    QMenu *opened = menu.isEmpty() ? nullptr : MenuTitled(window.menuBar(), menu);
    // The menu is popped up so its entries are checked as they are shown. The guard hides it on
    // every exit, including a failed check's early return.
    if (opened)
        opened->popup(window.geometry().center());
    const auto close = qScopeGuard([opened] {
        if (opened)
            opened->hide();
    });
    const QList<QAction *> actions = opened ? opened->actions() : window.menuBar()->actions();
    QHash<QChar, QString> owners;
    for (const QAction *action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        // A null character means the entry has no marked letter, which fails just like a letter
        // shared with an earlier entry.
        const QChar letter = OrvMarkedCharacter(action->text());
        QVERIFY2(!letter.isNull(), qPrintable(action->text() + QStringLiteral(" has no letter")));
        QVERIFY2(!owners.contains(letter),
                 qPrintable(QStringLiteral("%1 and %2 share %3").arg(owners.value(letter), action->text(), letter)));
        owners.insert(letter, action->text());
    }
}

// One row without a document, plus one row per form index 0 to 2 with a new document showing that
// form.
void TestMainWindow::menuBarAndButtonsShareNoLetter_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("withDocument");
    QTest::newRow("no document") << 0 << false;
    for (int form = 0; form < 3; ++form)
        QTest::addRow("form %d", form) << form << true;
}

// Alt and a letter opens the menu or presses the button at once only where no
// other item of the window has the letter: the menu bar's titles and the buttons
// shown are one group.
void TestMainWindow::menuBarAndButtonsShareNoLetter()
{
    QFETCH(int, form);
    QFETCH(bool, withDocument);

    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (withDocument) {
        QVERIFY(OrvNewDocument(window));
        window.DocumentWidget()->Selector()->setCurrentIndex(form);
    }
    // Menu titles and shown buttons form one group whose letters must all differ.
    QStringList items;
    for (const QAction *title : window.menuBar()->actions()) {
        if (title->isVisible() && !title->text().isEmpty())
            items << title->text();
    }
    // The buttons shown, commands first; every command's button gets a letter.
    const auto buttonsShown = [&window] {
        QStringList commands;
        QStringList ticks;
        for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            // Only text buttons of this window that are shown count; tool buttons and buttons of
            // other windows are left out.
            if (button->window() != &window || qobject_cast<const QToolButton *>(button) || !button->isVisible()
                || button->text().isEmpty())
                continue;
            (qobject_cast<const QPushButton *>(button) ? commands : ticks) << button->text();
        }
        return std::pair{commands, ticks};
    };
    const auto unmarked = [](const QStringList &texts) {
        return qsizetype(std::count_if(texts.cbegin(), texts.cend(),
                                       [](const QString &text) { return OrvMarkedCharacter(text).isNull(); }));
    };
    // Letters are given once the window's events settle.
    QTRY_COMPARE(unmarked(buttonsShown().first), qsizetype(0));
    // Each call to buttonsShown collects the buttons afresh after the letters have settled.
    items << buttonsShown().first << buttonsShown().second;
    QHash<QChar, QString> owners;
    for (const QString &item : std::as_const(items)) {
        const QChar letter = OrvMarkedCharacter(item);
        // Items without a letter are skipped here; only a shared letter fails.
        if (letter.isNull())
            continue;
        QVERIFY2(!owners.contains(letter),
                 qPrintable(QStringLiteral("%1 and %2 share %3").arg(owners.value(letter), item, letter)));
        owners.insert(letter, item);
    }

    // The data tag names the kept picture with spaces turned into dashes, so the row "form 1"
    // gives "main-window-letters-form-1.png".
    QVERIFY(OrvKeepForReview(window.grab().toImage(), QStringLiteral("main-window-letters-%1.png").arg(QTest::currentDataTag())
                                                          .replace(QLatin1Char(' '), QLatin1Char('-'))));

    // The menu bar's letter opens its menu with the first press.
    QMenu *menu = MenuTitled(window.menuBar(), withDocument ? QStringLiteral("Record") : QStringLiteral("Help"));
    // Alt plus the letter is sent as a key, which assumes Qt's letter key codes equal the
    // uppercase character codes. The popup must become the active popup, and is hidden afterwards.
    const QChar letter = OrvMarkedCharacter(menu->menuAction()->text());
    QTest::keyClick(&window, Qt::Key(letter.unicode()), Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    menu->hide();
}

// A new window has no document, no file path, the product name as its title, and a maximised
// state; the messages dock is hidden.
void TestMainWindow::startsUntitledAndMaximised()
{
    CMainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvanta"));
    QCOMPARE(window.windowFilePath(), QString());
    QVERIFY(window.windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.centralWidget(), window.DocumentWidget());
    QCOMPARE(window.DocumentWidget()->objectName(), QStringLiteral("documentwidget"));
    QVERIFY(!window.HasDocument());
    QVERIFY(window.HasNewCommand());
    QVERIFY(!window.MessagesPanel()->Dock()->isVisible());
}

void TestMainWindow::preferencesCommand()
{
    CMainWindow window;
    QAction *preferences = window.PreferencesAction();
    QCOMPARE(OrvShownMnemonicText(preferences->text()), QStringLiteral("Preferences..."));
    QCOMPARE(preferences->statusTip(), QStringLiteral("View/modify preferences"));
    QCOMPARE(preferences->toolTip(), QStringLiteral("View/modify preferences"));
    // The desktop may have no key for it, and then the command has none.
    QCOMPARE(preferences->shortcut(), QKeySequence(QKeySequence::Preferences));
}

// OK keeps the 5 typed into the dialog; Cancel leaves the 3 set before the window is built.
void TestMainWindow::preferencesCommandKeepsOnlyConfirmedChanges_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("decimals");

    QTest::newRow("OK") << true << 5;
    QTest::newRow("Cancel") << false << 3;
}

void TestMainWindow::preferencesCommandKeepsOnlyConfirmedChanges()
{
    QFETCH(bool, confirmed);
    QFETCH(int, decimals);

    // Set before the window is built, so the dialog must show 3 when it opens.
    BioGetInbreedingSettings()->m_Decimals = 3;
    int shownDecimals = -1;
    // The runner records the shown value, types 5, then rejects or accepts depending on the row.
    CTestDialogRunnerScope runner([&shownDecimals, confirmed](QDialog &dialog) {
        auto &preferences = dynamic_cast<CPreferencesDialog &>(dialog);
        CCmnSpinBox *precision = preferences.InbreedingTab()->PrecisionSpinBox();
        shownDecimals = precision->value();
        precision->setValue(5);
        if (!confirmed) {
            dialog.reject();
            return dialog.result();
        }
        return OrvAcceptDialog(dialog);
    });
    CMainWindow window;
    QVERIFY(OrvNewDocument(window));
    window.PreferencesAction()->trigger();

    // Exactly one dialog, titled "Preferences", was run.
    QCOMPARE(runner.Titles(), QStringList{"Preferences"});
    // The open document's register works with the new values at once.
    QCOMPARE(window.Document()->GetRegister()->GetInbreedingSettings().m_Decimals, decimals);
    // The dialog starts from the program's values, and only OK gives them back.
    QCOMPARE(shownDecimals, 3);
    QCOMPARE(BioGetInbreedingSettings()->m_Decimals, decimals);
}

void TestMainWindow::rendersWithMessages()
{
    CMainWindow window;
    // The window is taken out of its maximised start so it can be rendered at 720 by 480.
    window.setWindowState(Qt::WindowNoState);
    window.resize(720, 480);
    window.show();
    window.MessagesPanel()->Add(
        {QStringLiteral("Smith & Jones <UK>: the sire was not found"),
         QStringLiteral("Ch. Kennelhaven's Long Name of the Northern Hills (Smith & Jones <UK>)")},
        true);
    // Adding messages with true makes the dock visible.
    QVERIFY(window.MessagesPanel()->Dock()->isVisible());
    const QImage image = window.grab().toImage();
    QVERIFY(!image.isNull());
    // Pictures are saved only when ORV_RENDER_DIR is set; otherwise the test checks only that the
    // grab produced an image.
    const QString path = qEnvironmentVariable("ORV_RENDER_DIR");
    if (!path.isEmpty()) {
        QVERIFY(image.save(path + "/mainwindow.png"));
        QMenu *file = MenuTitled(window.menuBar(), "File");
        file->popup(window.mapToGlobal(QPoint(0, 0)));
        QVERIFY(file->grab().save(path + "/mainwindow-file.png"));
        file->hide();
    }
}

void TestMainWindow::firstWindowFitsTheScreen()
{
    // Nothing is stored yet: the first start, on a laptop's screen.
    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    // This confirms the run uses the screen size set in main, so the fit checks below are against
    // 1280 by 800.
    QCOMPARE(available.size(), QSize(1280, 800));
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
    // A new document brings the forms with their side panels.
    QVERIFY(OrvNewDocument(window, true));
    QTRY_VERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
    // Even the window's minimum height fits, not just its current one.
    QVERIFY(window.minimumSizeHint().height() <= available.height());
    // The side panel scrolls only when the window is too short for it.
    const auto panelScrolls = [&window] {
        const QList<QScrollArea *> areas = window.findChildren<QScrollArea *>();
        return std::any_of(areas.cbegin(), areas.cend(),
                           [](const QScrollArea *area) { return area->verticalScrollBar()->isVisible(); });
    };
    QTRY_VERIFY(!panelScrolls());
    QVERIFY(OrvKeepForReview(window.grab().toImage(), QStringLiteral("mainwindow-first-start.png")));
}

void TestMainWindow::selectWindowShowsTheKeyFieldsValues()
{
    CMainWindow window;
    // The fields most breeders take, some of them key fields in a second column.
    QVERIFY(OrvNewDocument(window, true));
    CBioReg &reg = *window.Document()->GetRegister();
    const int sire = OrvStoreAnimal(reg, QStringLiteral("Ch. Brackenfield Midnight Rambler of the Northern Hills"), 1);
    const int dam = OrvStoreAnimal(reg, QStringLiteral("Lady of the Long Meadow"), 2);
    const int rex = OrvStoreAnimal(reg, QStringLiteral("Smith & Jones <UK> Rex"), 1, sire, dam);
    // As the ancestor cell opens it for Rex's son.
    CBioRegRecordSelectDialog dialog(QPoint(640, 400), &reg, &window);
    dialog.setWindowTitle(QStringLiteral("Select Sire"));
    dialog.m_ChosenId = rex;
    dialog.m_SexFilter = 1;
    dialog.Prepare();
    dialog.show();
    QVERIFY(OrvKeepForReview(dialog.grab().toImage(), QStringLiteral("select-sire.png")));
    const QList<CCmnElidedLabel *> values = dialog.findChildren<CCmnElidedLabel *>();
    // At least eight value labels are shown, and none may cut its text, including the long sire
    // name.
    QVERIFY(values.size() >= 8);
    for (const CCmnElidedLabel *value : values)
        QVERIFY2(!value->IsElided(), qPrintable(value->Text()));
    // The dialog must fit on the screen's available area.
    QVERIFY(window.screen()->availableGeometry().contains(dialog.frameGeometry()));
}

void TestMainWindow::helpReachesTheIndexAndEveryControl()
{
    // The what's-this texts are loaded first, so the help commands have their texts.
    CmnLoadWhatsThisTexts();
    CTestUrlOpenerScope opener;
    CMainWindow window;
    QAction *whatsThis = window.HelpCommands().WhatsThisAction();
    QVERIFY(MenuTitled(window.menuBar(), "Help")->actions().contains(whatsThis));
    QCOMPARE(whatsThis->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    whatsThis->trigger();
    QVERIFY(QWhatsThis::inWhatsThisMode());
    QWhatsThis::leaveWhatsThisMode();

    // F1 on the main window opens the index of the help pages.
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    // F1 hands exactly one URL to the opener, pointing at the local index page, which is then
    // rendered for review.
    QCOMPARE(opener.m_Urls.size(), 1);
    const QString index = opener.m_Urls.first().toLocalFile();
    QCOMPARE(QFileInfo(index).fileName(), QStringLiteral("index.html"));
    QTextBrowser page;
    page.setSource(QUrl::fromLocalFile(index));
    QVERIFY(OrvRenderForReview(page, QSize(560, 1400), QStringLiteral("help-index.png")));

    // Without a program to open it the program shows it in its own window.
    opener.m_Opens = false;
    CTestMessageBoxScope boxes;
    window.HelpCommands().HelpIndexAction()->trigger();
    // The failed open is still recorded. The index then appears in the program's own help window,
    // and no message box is shown.
    QCOMPARE(opener.m_Urls.size(), 2);
    QCOMPARE(boxes.Texts(), QStringList());
    QVERIFY(CCmnHelpWindow::Find());
    QCOMPARE(CCmnHelpWindow::Find()->Page().toLocalFile(), index);
}

void TestMainWindow::extraButtonsStandForTheirCommands()
{
    CmnLoadWhatsThisTexts();
    CMainWindow window;
    // Each extra button is bound to its command's action. The settings button shows "File
    // Settings" where the menu command reads "Settings...".
    QCOMPARE(window.PreferencesButton()->Action(), window.PreferencesAction());
    QCOMPARE(OrvShownMnemonicText(window.PreferencesButton()->text()), QStringLiteral("Preferences"));
    QCOMPARE(window.DocumentSettingsButton()->Action(), window.DocumentSettingsAction());
    QCOMPARE(OrvShownMnemonicText(window.DocumentSettingsAction()->text()), QStringLiteral("Settings..."));
    QCOMPARE(window.DocumentSettingsButton()->text(), QStringLiteral("File Settings"));
    QVERIFY(!window.PreferencesButton()->whatsThis().isEmpty());
    QVERIFY(!window.DocumentSettingsButton()->whatsThis().isEmpty());
}

// Each row gives a welcome command as the user reads it, the chooser caption expected, and how the
// file filter must begin.
void TestMainWindow::importCommandsAskBeforeChoosing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("filterStart");

    QTest::newRow("text") << "Import Text/CSV Data..." << "Import Text/CSV Data" << "Text files (";
    QTest::newRow("Halvane") << "Import From Halvane..." << "Import From Halvane" << "Halvane Data Files (";
    QTest::newRow("Dunmarra") << "Import From Dunmarra..." << "Import From Dunmarra" << "Dunmarra Data Files (";
}

void TestMainWindow::importCommandsAskBeforeChoosing()
{
    QFETCH(QString, command);
    QFETCH(QString, caption);
    QFETCH(QString, filterStart);

    CMainWindow window;
    QAction *action = WelcomeAction(window, command);
    QVERIFY(action);
    QVERIFY(OrvNewDocument(window));
    // Marking the document modified makes the command first ask whether to keep the changes.
    window.Document()->SetModified(true);
    const CTestFileChooserScope chooser{QString()};
    {
        // Keeping the changed document ends the command before any file is asked for.
        CTestMessageBoxScope boxes;
        boxes.Answer(QMessageBox::Cancel);
        action->trigger();
        QCOMPARE(boxes.Texts().size(), 1);
        QCOMPARE(chooser.Requests().size(), 0);
    }
    // With the flag cleared, the command goes straight to the chooser, and the window still has
    // its document afterwards.
    window.Document()->SetModified(false);
    action->trigger();
    QCOMPARE(chooser.Requests().size(), 1);
    QCOMPARE(chooser.Requests().first().m_Caption, caption);
    QVERIFY2(chooser.Requests().first().m_Filter.startsWith(filterStart),
             qPrintable(chooser.Requests().first().m_Filter));
    QVERIFY(window.HasDocument());
}


// Each row imports a file whose extension belongs to another kind; the third column is the
// sentence the refusal must contain.
void TestMainWindow::olderProgramsImportRefusesAnotherKindOfFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reads"); // what the refusal says the command reads

    const QString dunmarraReads = QStringLiteral("Import From Dunmarra reads only files ending in .cpd, .dpd or .gpd.");
    QTest::newRow("CSV into Dunmarra") << "Import From Dunmarra..." << "Smith & Jones <UK>.csv" << dunmarraReads;
    QTest::newRow("Halvane file into Dunmarra") << "Import From Dunmarra..." << "kennel.bdb" << dunmarraReads;
    QTest::newRow("CSV into Halvane") << "Import From Halvane..." << "kennel.CSV"
                                      << "Import From Halvane reads only files ending in .bdb, .cdb, .vdb, .ddb, "
                                         ".adf, .hdb, .rdb or .rdf.";
}

// A name typed into the chooser may be of any kind: an older program's import
// never shows another kind's wizard under its own title.
void TestMainWindow::olderProgramsImportRefusesAnotherKindOfFile()
{
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QString, reads);

    QTemporaryDir folder;
    // The file holds a small CSV text whatever its extension, so only the name decides the kind.
    const QString path = OrvWriteImportFile(folder, file, "Name,Sex\nRex,M\n");
    QVERIFY(!path.isEmpty());
    CMainWindow window;
    QAction *action = WelcomeAction(window, command);
    QVERIFY(action);
    const CTestFileChooserScope chooser(path);
    // The runner would finish any wizard shown; an empty list of titles proves none appeared.
    const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvFinishWizard(dialog); });
    CTestMessageBoxScope boxes;
    action->trigger();

    QCOMPARE(runner.Titles(), QStringList());
    QCOMPARE(boxes.Texts().size(), 1);
    const QString shown = OrvShownRichText(boxes.Texts().constFirst());
    // The refusal starts with the path in native separators, names the extensions accepted, and
    // points to the text import command.
    QVERIFY2(shown.startsWith(QStringLiteral("'%1' is not a ").arg(QDir::toNativeSeparators(path))), qPrintable(shown));
    QVERIFY2(shown.contains(reads), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("File > Import Text/CSV Data")), qPrintable(shown));
    QVERIFY(!window.HasDocument());
}

// Three of the four combinations; only "changed, OK" should leave a real change.
void TestMainWindow::settingsCommandWithADocument_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<bool>("accept");

    QTest::newRow("changed, OK") << true << true;
    QTest::newRow("unchanged, OK") << false << true;
    QTest::newRow("changed, Cancel") << true << false;
}

void TestMainWindow::settingsCommandWithADocument()
{
    QFETCH(bool, change);
    QFETCH(bool, accept);

    CMainWindow window;
    QVERIFY(OrvNewDocument(window));
    QVERIFY(window.DocumentSettingsAction()->isEnabled());
    // Taken before the command, so the test can show the defaults are not touched while a document
    // is open.
    const CDocumentSettings defaults = window.DefaultDocumentSettings();
    CTestMessageBoxScope boxes;
    bool useDefaultsOffered = false;
    const CTestDialogRunnerScope runner(FileSettingsUser(change, accept, &useDefaultsOffered));
    window.DocumentSettingsButton()->click();

    QCOMPARE(runner.Titles(), QStringList{"File Settings"});
    QVERIFY(useDefaultsOffered);
    QCOMPARE(boxes.Texts(), QStringList());
    // A change counts only when it is confirmed, so "changed, Cancel" gives false for both the
    // photo setting and the modified flag.
    const bool changed = change && accept;
    QCOMPARE(window.DocumentWidget()->Settings().m_GeneralSettings.m_EmbedPhotos, changed);
    // Only a real change gives the close question something to ask about.
    QCOMPARE(window.DocumentWidget()->IsSettingsModified(), changed);
    QCOMPARE(window.DefaultDocumentSettings(), defaults);
}

void TestMainWindow::settingsCommandWithoutADocument_data()
{
    QTest::addColumn<bool>("accept");

    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestMainWindow::settingsCommandWithoutADocument()
{
    QFETCH(bool, accept);

    CMainWindow window;
    QVERIFY(window.DocumentSettingsAction()->isEnabled());
    // Starts as true, so the check below proves the runner saw no "Use Defaults" button.
    bool useDefaultsOffered = true;
    {
        CTestMessageBoxScope boxes;
        const CTestDialogRunnerScope runner(FileSettingsUser(true, accept, &useDefaultsOffered));
        window.DocumentSettingsAction()->trigger();
        // Without a document, a notice that the defaults will change comes before the dialog.
        QCOMPARE(boxes.Texts(), QStringList{"There is no file open. Changing the file settings will alter the "
                                            "<b>default</b> settings when you create a new file."});
        QCOMPARE(runner.Titles(), QStringList{"File Settings"});
    }
    QVERIFY(!useDefaultsOffered);
    QVERIFY(!window.HasDocument());
    // OK stores the ticked box in the defaults; Cancel leaves them false.
    QCOMPARE(window.DefaultDocumentSettings().m_GeneralSettings.m_EmbedPhotos, accept);
    // The next new document starts from them.
    QVERIFY(OrvNewDocument(window));
    // The next new document takes its settings from the defaults without being flagged as
    // modified.
    QCOMPARE(window.DocumentWidget()->Settings().m_GeneralSettings.m_EmbedPhotos, accept);
    QVERIFY(!window.DocumentWidget()->IsSettingsModified());
}

void TestMainWindow::layoutTestsShowTheirWindows_data()
{
    QTest::addColumn<bool>("document");

    QTest::newRow("document open") << true;
    QTest::newRow("no document") << false;
}

void TestMainWindow::layoutTestsShowTheirWindows()
{
    QFETCH(bool, document);

    CMainWindow window;
    if (document)
        QVERIFY(OrvNewDocument(window));
    CTestMessageBoxScope boxes;
    // The user presses both "Test Layout..." buttons, each on its tab, cancels
    // each preview, then cancels the settings.
    const CTestDialogRunnerScope runner([](QDialog &shown) {
        // Dialogs other than the settings dialog are the layout previews, and each one is
        // rejected. The settings dialog opens both layout tabs in turn, presses each one's test
        // button, then cancels.
        auto *settings = dynamic_cast<CDocumentSettingsDialog *>(&shown);
        if (!settings) {
            shown.reject();
            return shown.result();
        }
        const QList<CCmnRegFieldsSettingsLayoutTab *> tabs{settings->RecordDetailsLayoutTab(),
                                                           settings->SelectRecordLayoutTab()};
        for (CCmnRegFieldsSettingsLayoutTab *tab : tabs) {
            settings->TabWidget()->setCurrentWidget(tab);
            tab->TestButton()->click();
        }
        settings->ButtonBox()->button(QDialogButtonBox::Cancel)->click();
        return settings->result();
    });
    window.DocumentSettingsAction()->trigger();

    // The settings dialog is followed by the two previews, in tab order, whether or not a document
    // is open.
    QCOMPARE(runner.Titles(),
             (QStringList{"File Settings", "Test of Animal Details Layout", "Test of Select Animal Layout"}));
}

void TestMainWindow::dialogsOpenOnTheScreen()
{
    QTemporaryDir folder;
    QFile csv(folder.filePath(QStringLiteral("dogs.csv")));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    // Three animals, the last with the first two as parents, and one name in quotes that contains
    // an ampersand and angle brackets.
    csv.write("Name,Sex,Sire,Dam\nRex,Male,,\nBella,Female,,\n\"Smith & Jones <UK>\",Male,Rex,Bella\n");
    csv.close();
    CMainWindow window;
    QCOMPARE(window.screen()->availableGeometry().size(), QSize(1280, 800));
    // The helper returns the titles of the dialogs it showed and the titles of any that lay off
    // the screen.
    const auto [titles, offScreen] = OrvShowDialogsOfTheRoad(window, csv.fileName());
    QCOMPARE(offScreen, QStringList());
    QVERIFY2(titles.size() >= 8, qPrintable(titles.join(", ")));
}

// The chart of a new document exported as a poster from the window: its drawing
// shows progress with Cancel, and a cancel leaves the earlier file as it was
// and says nothing more.
void TestMainWindow::posterExportShowsProgressWithCancel()
{
    CMainWindow window;
    QVERIFY(OrvNewDocument(window));
    const QList<CCmnSceneWidget *> charts = window.findChildren<CCmnSceneWidget *>();
    QVERIFY(!charts.isEmpty());
    QTemporaryDir folder;
    // The file exists beforehand with known content, so the test can show that a cancelled export
    // leaves it unchanged.
    const QString path = folder.filePath(QStringLiteral("poster.jpg"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("an earlier export") > 0);
    }
    // The progress shows at once instead of after the toolkit's seconds.
    const CTestProgressDelayScope progressAtOnce(0);
    CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    // The image parameters dialog gets a width of 5000 before every dialog is accepted.
    const CTestDialogRunnerScope runner([](QDialog &dialog) {
        if (auto *parameters = qobject_cast<CCmnSaveImageParamsDialog *>(&dialog))
            parameters->WidthEdit()->setText(QStringLiteral("5000"));
        return OrvAcceptDialog(dialog);
    });
    QStringList shown;
    QTimer poll;
    poll.setInterval(10);
    // Every 10 ms the timer looks for a visible progress dialog that has not been cancelled yet.
    // It records the dialog's label and clicks its push button, which is the Cancel button.
    QObject::connect(&poll, &QTimer::timeout, [&shown] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(widget);
            if (progress && progress->isVisible() && !progress->wasCanceled()) {
                shown << progress->labelText();
                progress->findChild<QPushButton *>()->click();
            }
        }
    });
    poll.start();
    charts.constFirst()->ActionButton(CCmnSceneWidget::ImageButton)->click();
    // Exactly one progress dialog was seen and cancelled.
    QCOMPARE(shown, QStringList{"Drawing the image"});
    // Only the notice shown before the file is chosen; the cancel says nothing.
    QCOMPARE(boxes.Requests().size(), 1);
    QVERIFY(boxes.Texts().constFirst().contains(QStringLiteral("does NOT save your data")));
    // The menu command as the user reads it in the menu bar.
    const QString notice = OrvShownRichText(boxes.Texts().constFirst());
    QVERIFY2(notice.contains(QStringLiteral("- use File > Save\n")), qPrintable(notice));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("an earlier export"));
    // The earlier file is intact and no other file is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"poster.jpg"});
}

// The window tests run on a laptop's screen, on which a first window must fit.
int main(int argc, char *argv[])
{
    // Runs the whole test class with a 1280 by 800 screen, which firstWindowFitsTheScreen and
    // dialogsOpenOnTheScreen check as the available size.
    return OrvExecOnScreen<TestMainWindow>(QSize(1280, 800), argc, argv);
}

#include "tst_mainwindow.moc"
