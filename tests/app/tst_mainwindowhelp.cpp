/*
 * Tests the program's own help window, used when the desktop does not show a help page.
 * CTestUrlOpenerScope stands in for the desktop: m_Opens and m_Answers decide how the open goes,
 * and m_Urls records what was asked. CCmnHelpWindow::Find returns the program's help window when
 * there is one. The tests cover F1 for three desktop behaviours, the window's links, history and
 * index, and the reuse and raising of one window for the next Help. Two tests check where the
 * window goes when a dialog asks for help: a CTestDialogRunnerScope lambda clicks the dialog's
 * Help button, records frames and a screen picture, and rejects the dialog; the test then checks
 * the frames.
 */
#include "cmnappdescriptor.h"
#include "cmnframework.h"
#include "cmnhelpwindow.h"
#include "cmnwhatsthistexts.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "programstartup.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"
#include "testscreen.h"
#include "testurlopenerscope.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace {

// Only the file name of the page's local path is compared, so the checks hold wherever the pages
// lie.
QString PageFile(const CCmnHelpWindow &help)
{
    return QFileInfo(help.Page().toLocalFile()).fileName();
}

// Clicks the link whose text is given, as the user does.
bool ClickLink(QTextBrowser &browser, const QString &text)
{
    // find searches from the start of the document and returns a null cursor when the text is
    // absent, so the caller gets false and no click is made.
    const QTextCursor found = browser.document()->find(text);
    if (found.isNull())
        return false;
    QTextCursor inside = found;
    // The cursor is moved one character inside the match, so its rectangle lies on the link text:
    // for a match over positions 120 to 143 the cursor goes to 121.
    inside.setPosition(found.selectionStart() + 1);
    browser.ensureCursorVisible();
    // After this cursor is set, the browser scrolls to it, so its rectangle, in viewport
    // coordinates, lies inside the viewport where the click lands.
    browser.setTextCursor(inside);
    browser.ensureCursorVisible();
    const QPoint point = browser.cursorRect(inside).center();
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, point);
    return true;
}

} // namespace

// Help, F1 and Help Index where the desktop shows no page: the program's own
// help window.
class TestMainWindowHelp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void helpWindowWhereTheDesktopShowsNothing_data();
    void helpWindowWhereTheDesktopShowsNothing();
    void helpWindowFollowsLinksAndIsRaisedAgain();
    void helpOfADialogOpensBesideIt();
    void helpOfFileSettingsLeavesItsButtonsInSight();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
};

void TestMainWindowHelp::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
    // The what's-this texts are loaded once, for every test function.
    CmnLoadWhatsThisTexts();
}

void TestMainWindowHelp::init()
{
    // Each test gets fresh program settings inside its own scope; cleanup destroys them in the
    // reverse order.
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
}

void TestMainWindowHelp::cleanup()
{
    DestroyProgramSettings();
    m_Settings.reset();
}

void TestMainWindowHelp::helpWindowWhereTheDesktopShowsNothing_data()
{
    // opens and answers set the stub opener's behaviour; ownWindow is whether the program's own
    // help window is expected.
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("ownWindow");
    // Only where the opener both opens and answers does the desktop show the page, and no own
    // window appears.
    QTest::newRow("a browser shows it") << true << true << false;
    QTest::newRow("no program for it") << false << true << true;
    QTest::newRow("a launcher that hangs") << true << false << true;
}

void TestMainWindowHelp::helpWindowWhereTheDesktopShowsNothing()
{
    QFETCH(bool, opens);
    QFETCH(bool, answers);
    QFETCH(bool, ownWindow);

    CTestUrlOpenerScope opener;
    opener.m_Opens = opens;
    opener.m_Answers = answers;
    CTestMessageBoxScope boxes;
    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);

    // The desktop is asked exactly once in every row, even where the program's window then shows
    // the page.
    QCOMPARE(opener.m_Urls.size(), 1);
    // No row shows a message box.
    QCOMPARE(boxes.Texts(), QStringList());
    CCmnHelpWindow *help = CCmnHelpWindow::Find();
    QCOMPARE(help != nullptr, ownWindow);
    if (!ownWindow)
        return;
    QVERIFY(help->isVisible());
    QCOMPARE(PageFile(*help), QStringLiteral("index.html"));
    // The own window shows the same URL the desktop was asked to open.
    QCOMPARE(help->Page(), opener.m_Urls.first());
    QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("Animal Details: General")));
}

void TestMainWindowHelp::helpWindowFollowsLinksAndIsRaisedAgain()
{
    CTestUrlOpenerScope opener;
    // The desktop opens nothing, so Help Index must bring up the program's window.
    opener.m_Opens = false;
    CTestMessageBoxScope boxes;
    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.HelpCommands().HelpIndexAction()->trigger();
    // Held in a QPointer, so the later comparisons see null instead of a dangling pointer if the
    // window is deleted.
    const QPointer<CCmnHelpWindow> help = CCmnHelpWindow::Find();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    help->resize(1366, 768);

    QVERIFY(ClickLink(*help->Browser(), QStringLiteral("Animal Details: General")));
    QCOMPARE(PageFile(*help), QStringLiteral("animal-details-general.html"));
    QVERIFY(help->windowTitle().endsWith(QStringLiteral("Help - Animal Details: General")));
    QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("Animal Details: General")));
    // After one followed link the window has history to go back to.
    QVERIFY(help->BackAction()->isEnabled());
    QVERIFY(OrvRenderForReview(*help, QSize(1366, 768), QStringLiteral("help-window.png")));

    // Back returns to the index, and Forward goes to the linked page again.
    help->BackAction()->trigger();
    QCOMPARE(PageFile(*help), QStringLiteral("index.html"));
    QVERIFY(help->ForwardAction()->isEnabled());
    help->ForwardAction()->trigger();
    QCOMPARE(PageFile(*help), QStringLiteral("animal-details-general.html"));

    // The next Help shows its page in the same window, in front.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.HelpCommands().HelpIndexAction()->trigger();
    // Find returns the same object: the next Help reuses the window instead of opening a second
    // one.
    QCOMPARE(CCmnHelpWindow::Find(), help.data());
    QCOMPARE(PageFile(*help), QStringLiteral("index.html"));
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(QApplication::activeWindow(), help.data());
    // Counts the top-level help windows; exactly one must exist.
    int helpWindows = 0;
    for (QWidget *shown : QApplication::topLevelWidgets())
        helpWindows += qobject_cast<CCmnHelpWindow *>(shown) ? 1 : 0;
    QCOMPARE(helpWindows, 1);

    // The index is one click away from any page.
    ClickLink(*help->Browser(), QStringLiteral("Select Animal"));
    QCOMPARE(PageFile(*help), QStringLiteral("select-animal.html"));
    help->IndexAction()->trigger();
    QCOMPARE(PageFile(*help), QStringLiteral("index.html"));
    // Nothing in the whole sequence showed a message box.
    QCOMPARE(boxes.Texts(), QStringList());
}

// The help window leaves the dialog that asked for it in sight, buttons and all.
void TestMainWindowHelp::helpOfADialogOpensBesideIt()
{
    CTestUrlOpenerScope opener;
    opener.m_Opens = false;
    CTestMessageBoxScope boxes;
    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The lambda fills these frames; they stay empty if the dialog or the help never shows, which
    // the check after the trigger catches.
    QRect dialogFrame;
    QRect helpFrame;
    // The runner calls this lambda for the dialog, which returns its result after rejecting it, so
    // the action that opened the dialog returns.
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        dialog.show();
        if (QTest::qWaitForWindowExposed(&dialog)) {
            dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Help)->click();
            if (CCmnHelpWindow *help = CCmnHelpWindow::Find(); help && QTest::qWaitForWindowExposed(help)) {
                dialogFrame = dialog.frameGeometry();
                helpFrame = help->frameGeometry();
                // Both windows where the screen shows them.
                QImage screen(QApplication::primaryScreen()->size(), QImage::Format_RGB32);
                screen.fill(Qt::darkGray);
                QPainter painter(&screen);
                painter.drawPixmap(window.geometry().topLeft(), window.grab());
                painter.drawPixmap(dialog.geometry().topLeft(), dialog.grab());
                painter.drawPixmap(help->geometry().topLeft(), help->grab());
                painter.end();
                OrvKeepForReview(screen, QStringLiteral("help-beside-dialog.png"));
            }
        }
        dialog.reject();
        return dialog.result();
    });
    // Opens the Preferences dialog, which the runner above handles.
    window.PreferencesAction()->trigger();
    QVERIFY(!helpFrame.isEmpty());
    // The failure message gives both frames as x,y width x height.
    QVERIFY2(!helpFrame.intersects(dialogFrame), qPrintable(QStringLiteral("help %1,%2 %3x%4 over the dialog %5,%6 %7x%8")
                                                                   .arg(helpFrame.x())
                                                                   .arg(helpFrame.y())
                                                                   .arg(helpFrame.width())
                                                                   .arg(helpFrame.height())
                                                                   .arg(dialogFrame.x())
                                                                   .arg(dialogFrame.y())
                                                                   .arg(dialogFrame.width())
                                                                   .arg(dialogFrame.height())));
    // The help window must also lie wholly on the screen's available area.
    QVERIFY(QApplication::primaryScreen()->availableGeometry().contains(helpFrame));
}

// File Settings is too wide for the help to stand beside it on a laptop's
// screen: the help may cover its tabs, never the buttons that answer it.
void TestMainWindowHelp::helpOfFileSettingsLeavesItsButtonsInSight()
{
    CTestUrlOpenerScope opener;
    opener.m_Opens = false;
    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(OrvNewDocument(window));
    CTestMessageBoxScope boxes;
    QList<QRect> buttons;
    QRect dialogFrame;
    QRect helpFrame;
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        dialog.show();
        if (QTest::qWaitForWindowExposed(&dialog)) {
            // Records the global rectangles of the visible buttons in a button box before Help is
            // clicked; the Help button itself is among them.
            for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
                if (qobject_cast<QDialogButtonBox *>(button->parentWidget()) && button->isVisible())
                    buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
            }
            dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Help)->click();
            if (CCmnHelpWindow *help = CCmnHelpWindow::Find(); help && QTest::qWaitForWindowExposed(help)) {
                dialogFrame = dialog.frameGeometry();
                helpFrame = help->frameGeometry();
                QImage screen(QApplication::primaryScreen()->size(), QImage::Format_RGB32);
                screen.fill(Qt::darkGray);
                QPainter painter(&screen);
                painter.drawPixmap(window.geometry().topLeft(), window.grab());
                painter.drawPixmap(dialog.geometry().topLeft(), dialog.grab());
                painter.drawPixmap(help->geometry().topLeft(), help->grab());
                painter.end();
                OrvKeepForReview(screen, QStringLiteral("help-over-file-settings.png"));
            }
        }
        dialog.reject();
        return dialog.result();
    });
    // File Settings needs a document, so it is opened on the one made above.
    window.DocumentSettingsAction()->trigger();
    QVERIFY(!helpFrame.isEmpty());
    // At least three answering buttons must have been found, or the overlap check below would
    // prove nothing.
    QVERIFY(buttons.size() >= 3);
    // The help may cover the dialog's tabs, but not any recorded button.
    for (const QRect &button : std::as_const(buttons))
        QVERIFY2(!helpFrame.intersects(button), qPrintable(QStringLiteral("help %1,%2 %3x%4 over a button at %5,%6")
                                                               .arg(helpFrame.x())
                                                               .arg(helpFrame.y())
                                                               .arg(helpFrame.width())
                                                               .arg(helpFrame.height())
                                                               .arg(button.x())
                                                               .arg(button.y())));
    QVERIFY(QApplication::primaryScreen()->availableGeometry().contains(helpFrame));
    // As wide as a page reads, where the screen has room beside the dialog or not.
    QVERIFY2(helpFrame.width() >= 360, qPrintable(QString::number(helpFrame.width())));
}

// The window tests run on a common laptop's screen.
int main(int argc, char *argv[])
{
    // The screen size passed here is also the size the tests resize the help window to before
    // rendering it.
    return OrvExecOnScreen<TestMainWindowHelp>(QSize(1366, 768), argc, argv);
}
#include "tst_mainwindowhelp.moc"
