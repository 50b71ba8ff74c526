/*
 * Tests the framework main window: the recent-files list and its menu, the File and Help menus,
 * the title, Save and Save As with their extension checks and prompts, closing and the stored
 * window state, the messages panel, About and help pages, and the update check over HTTP.
 * initTestCase sets up the framework once with a product, a version and the single document type
 * 'orv'. init and cleanup give each test fresh settings, a temporary folder and system settings,
 * so no test sees another's stored values. Most tests drive CTestMainWindow, whose recorded calls
 * show what the window asked of the document, together with scope objects that answer file
 * choosers, message boxes and URL opens in place of the user. The update tests point the
 * descriptor's update address at a local test server and fix today's date through a date provider
 * scope.
 */
#include "cmnappdescriptor.h"
#include "cmndateprovider.h"
#include "cmndockwidget.h"
#include "cmnframework.h"
#include "cmnhtmlescape.h"
#include "cmnlistwidget.h"
#include "cmnpreparedmessagebox.h"
#include "cmnrunapplication.h"
#include "cmnscreen.h"
#include "cmnsystemsettings.h"
#include "cmnupdateinfo.h"
#include "cmnwhatsthistexts.h"
#include "testfilechooserscope.h"
#include "testhttpserver.h"
#include "testmainwindow.h"
#include "rendertesting.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"
#include "testurlopenerscope.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

#include <memory>

namespace {

// Settings key under which the window stores the recent-files list, most recent first.
const QString kMru = QStringLiteral("mainwindow/mru");
// Exact text of the information box that SaveDocument shows for a path with another extension, as
// compared in saveDocumentNeedsTheDocumentExtension.
const QString kExtensionMessage = QStringLiteral("<p>You must use the file extension 'orv' when saving.</p>");

// Builds the string that the test window records for a document write, so expected call lists can
// be written from a path alone.
QString Write(const QString &path)
{
    return QStringLiteral("WriteDocument(%1)").arg(path);
}

// Reads the recent-files list straight from QSettings, which shows what reached disk rather than
// what the menu shows.
QStringList StoredRecentFiles()
{
    return QSettings().value(kMru).toStringList();
}

// The entries of a menu as the user sees them: texts, "-" for a separator.
QStringList MenuEntries(const QMenu *menu)
{
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        if (action->isVisible())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return entries;
}

// A minimal update file in the framework's format: a format line, one build block with a single
// feature, and END. The update tests check for its one feature in the parsed notice.
const QByteArray kUpdateFile =
    "MORVELUPDATEFORMAT 1\nBEGIN BUILDMOR LINUX 0.2.0 20270101\nFEATURE Faster charts\nEND\n";

// Reads the date string stored under the update reminder key; the update tests compare it to see
// whether a check was recorded and when the next one is due.
QString StoredUpdateReminder()
{
    return CmnGetSystemSettings()->StringValue(QLatin1String(CmnUpdateReminderKey));
}

// Counts only visible recent-file actions, because the list keeps a fixed set of actions and hides
// the unused ones.
QStringList VisibleRecentTexts(const CCmnMainWindowEx &window)
{
    QStringList texts;
    for (const QAction *action : window.RecentFiles().Actions()) {
        if (action->isVisible())
            texts << action->text();
    }
    return texts;
}

} // namespace

// One slot per behaviour; each _data slot supplies the rows for the slot of the same name, and
// QTest runs init before and cleanup after every row.
class TestCmnMainWindowEx : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mostRecentFileIsTheFirstStored_data();
    void mostRecentFileIsTheFirstStored();
    void recentFilesKeepFiveDistinctPaths_data();
    void recentFilesKeepFiveDistinctPaths();
    void recentFileCommandsShowTheStoredList();
    void recentFilesShowAtOnceAndOutliveTheWindow();
    void fileMenuOrder();
    void helpMenuLeavesOutMissingPages();
    void titleNamesTheDocument_data();
    void titleNamesTheDocument();
    void saveFollowsTheDocumentExtension_data();
    void saveFollowsTheDocumentExtension();
    void saveDocumentNeedsTheDocumentExtension_data();
    void saveDocumentNeedsTheDocumentExtension();
    void saveAsAddsTheExtension_data();
    void saveAsAddsTheExtension();
    void saveAsNeverReplacesAFileUnasked_data();
    void saveAsNeverReplacesAFileUnasked();
    void saveAsWarnsWhileSaveIsOffered();
    void closingAsksAboutTheDocument_data();
    void closingAsksAboutTheDocument();
    void windowStateIsRestoredOrMaximised_data();
    void windowStateIsRestoredOrMaximised();
    void messagesPanelCollectsLines();
    void savedMessagesAreTheLines();
    void unwritableMessagesFileIsNamed();
    void aboutNamesVersionAndToolkit();
    void helpCommandsOpenTheirPages();
    void updateCheckFollowsTheStoredDate_data();
    void updateCheckFollowsTheStoredDate();
    void untrustedUpdateRepliesShowNothing_data();
    void untrustedUpdateRepliesShowNothing();
    void updateRedirectsOnlyToHttps();
    void pendingUpdateReplyGoesWithTheWindow();
    void updateNoticeFollowsTheRun();

private:
    // Holds the settings scope for one test; created in init and released in cleanup, so QSettings
    // values never leak between rows.
    std::unique_ptr<CTestSettingsScope> m_Settings;
    // Temporary folder for files that tests create or save; removed with its contents in cleanup.
    std::unique_ptr<QTemporaryDir> m_Folder;
};

// Runs once before all tests. The product name, version and release date set here show up later in
// titles, the About box and message box titles.
void TestCmnMainWindowEx::initTestCase()
{
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta"));
    descriptor.m_FullVersion = QStringLiteral("0.1.0");
    descriptor.m_ReleaseDate = QStringLiteral("2026/06/01");
    // The 'orv' type with this description yields the chooser filter "Orvanta files (*.orv)" and
    // the default suffix checked in saveAsAddsTheExtension.
    descriptor.AddDocumentType(QStringLiteral("orv"), QStringLiteral("Orvanta files"));
    descriptor.SetDocumentType(QStringLiteral("orv"), QStringLiteral("Orvanta files"));
    descriptor.m_DocumentNoun = QStringLiteral("file");
    // Must come after the descriptor is complete, since the framework takes its settings from it.
    CmnInitFramework(descriptor);
}

void TestCmnMainWindowEx::init()
{
    // The settings scope is created before the system settings so that these start from the fresh,
    // empty scope.
    m_Settings = std::make_unique<CTestSettingsScope>();
    m_Folder = std::make_unique<QTemporaryDir>();
    CmnCreateSystemSettings();
}

// Undoes init in reverse order and clears the update address, so a test that set it cannot make a
// later window start an update check.
void TestCmnMainWindowEx::cleanup()
{
    CmnGetAppDescriptor().m_UpdateInfoAddress.clear();
    // Destroying the system settings here also drops anything a test inserted into them directly,
    // such as the stored reminder date.
    CmnDestroySystemSettings();
    m_Folder.reset();
    m_Settings.reset();
}

void TestCmnMainWindowEx::mostRecentFileIsTheFirstStored_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QVariant>("files");
    QTest::addColumn<QString>("expected");

    // Each row either leaves the key unset or stores a value that may be damaged; MostRecent must
    // return an empty string rather than fail for any value that is not a list of paths.
    QTest::newRow("nothing stored") << false << QVariant() << QString();
    QTest::newRow("empty list") << true << QVariant(QStringList()) << QString();
    QTest::newRow("one file") << true << QVariant(QStringList{"/data/herd.orv"}) << "/data/herd.orv";
    QTest::newRow("several files")
        << true << QVariant(QStringList{"/data/b.orv", "/data/a.orv", "/data/c.orv"}) << "/data/b.orv";
    // An empty first entry is skipped, so the first non-empty path counts as the most recent.
    QTest::newRow("damaged: empty entries skipped")
        << true << QVariant(QStringList{"", "/data/a.orv"}) << "/data/a.orv";
    // A byte array and a number are not string lists and must read as no recent file.
    QTest::newRow("damaged: bytes") << true << QVariant(QByteArray("\x01\xff", 2)) << QString();
    QTest::newRow("damaged: a number") << true << QVariant(42) << QString();
}

// Builds the window without BuildFrame, so reading the recent list alone must work and must not
// call into the document.
void TestCmnMainWindowEx::mostRecentFileIsTheFirstStored()
{
    QFETCH(bool, stored);
    QFETCH(QVariant, files);
    QFETCH(QString, expected);

    if (stored)
        QSettings().setValue(kMru, files);
    const CTestMainWindow window;
    QCOMPARE(window.RecentFiles().MostRecent(), expected);
    // Loading the list must not open anything; the window's recorded calls stay empty.
    QVERIFY(window.Calls().isEmpty());
}

// The list keeps at most five paths, newest first, with no duplicates; comparison is exact, so
// paths differing only by case count as two.
void TestCmnMainWindowEx::recentFilesKeepFiveDistinctPaths_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");

    const QStringList five{"/a/5.orv", "/a/4.orv", "/a/3.orv", "/a/2.orv", "/a/1.orv"};
    // Five stored plus one new gives six, and the oldest, /a/1.orv, is dropped to keep five.
    QTest::newRow("a sixth path drops the oldest")
        << five << QStringList{"/a/6.orv"}
        << QStringList{"/a/6.orv", "/a/5.orv", "/a/4.orv", "/a/3.orv", "/a/2.orv"};
    // Stored 5,4,3,2,1 and adding 3 gives 3,5,4,2,1: the path moves to the front instead of
    // appearing twice.
    QTest::newRow("a path added again moves to the front")
        << five << QStringList{"/a/3.orv"}
        << QStringList{"/a/3.orv", "/a/5.orv", "/a/4.orv", "/a/2.orv", "/a/1.orv"};
    QTest::newRow("names differing by case are two files")
        << QStringList() << QStringList{"/a/Dog.orv", "/a/dog.orv"} << QStringList{"/a/dog.orv", "/a/Dog.orv"};
    // Adding a path does not check that the file exists.
    QTest::newRow("a file that is gone stays listed")
        << QStringList() << QStringList{"/no/such/folder/gone.orv"} << QStringList{"/no/such/folder/gone.orv"};
    // Seven stored entries plus /a/0 are cut to the first five of the new list: /a/0 and /a/1 to
    // /a/4.
    QTest::newRow("damaged: an overlong list is cut")
        << QStringList{"/a/1", "/a/2", "/a/3", "/a/4", "/a/5", "/a/6", "/a/7"} << QStringList{"/a/0"}
        << QStringList{"/a/0", "/a/1", "/a/2", "/a/3", "/a/4"};
}

void TestCmnMainWindowEx::recentFilesKeepFiveDistinctPaths()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);

    // Stores the starting list before the window exists, so the window reads it when it is built.
    QSettings().setValue(kMru, stored);
    CTestMainWindow window;
    // BuildFrame creates the menus and the recent-file actions counted by VisibleRecentTexts.
    window.BuildFrame();
    for (const QString &path : std::as_const(added))
        window.RecentFiles().Add(path);
    // Writes happen off the window's thread; waiting here makes the settings read below see the
    // final list.
    window.RecentFiles().WaitForWrites();
    QCOMPARE(StoredRecentFiles(), expected);
    QCOMPARE(window.RecentFiles().MostRecent(), expected.first());
    // One visible action per stored path, up to the cap of five.
    QCOMPARE(VisibleRecentTexts(window).size(), expected.size());
}

void TestCmnMainWindowEx::recentFileCommandsShowTheStoredList()
{
    CTestMainWindow window;
    window.BuildFrame();
    // The separator exists even with an empty list but stays hidden until the list has an entry.
    QVERIFY(window.RecentFiles().Separator());
    QVERIFY(!window.RecentFiles().Separator()->isVisible());
    QVERIFY(VisibleRecentTexts(window).isEmpty());

    // A path with an ampersand and angle brackets checks that the menu text is taken literally.
    window.RecentFiles().Add(QStringLiteral("/data/Smith & Jones <UK>.orv"));
    window.RecentFiles().Add(QStringLiteral("/data/dog.orv"));
    QVERIFY(window.RecentFiles().Separator()->isVisible());
    // The user's "&" shows as typed and marks nothing.
    QCOMPARE(VisibleRecentTexts(window),
             (QStringList{"&1 dog.orv", "&2 Smith && Jones <UK>.orv"}));

    // Action 1 is the second entry, the older file, so triggering it must open that one path, with
    // the 0 the test window records after the path.
    window.RecentFiles().Actions().at(1)->trigger();
    QCOMPARE(window.Calls(), QStringList{"OpenDocument(/data/Smith & Jones <UK>.orv, 0)"});
}

// The list is written off the windows' thread: the menu shows it before it is
// on disk, and closing the window waits for the write.
void TestCmnMainWindowEx::recentFilesShowAtOnceAndOutliveTheWindow()
{
    // Added oldest first, so the expected order is the reverse of the adding order.
    const QStringList added{"/data/dog.orv", "/data/cat.orv", "/data/Smith & Jones <UK>.orv"};
    const QStringList expected{"/data/Smith & Jones <UK>.orv", "/data/cat.orv", "/data/dog.orv"};
    {
        CTestMainWindow window;
        window.BuildFrame();
        for (const QString &path : added)
            window.RecentFiles().Add(path);
        QCOMPARE(VisibleRecentTexts(window),
                 (QStringList{"&1 Smith && Jones <UK>.orv", "&2 cat.orv", "&3 dog.orv"}));
        QCOMPARE(window.RecentFiles().MostRecent(), expected.first());
    }
    QCOMPARE(StoredRecentFiles(), expected);
    // A new window built from the stored list shows the same most recent file and the same number
    // of entries.
    CTestMainWindow restarted;
    restarted.BuildFrame();
    QCOMPARE(restarted.RecentFiles().MostRecent(), expected.first());
    QCOMPARE(VisibleRecentTexts(restarted).size(), expected.size());
}

void TestCmnMainWindowEx::fileMenuOrder()
{
    CTestMainWindow window;
    QAction sample(QStringLiteral("Open Sample..."));
    // A welcome command added before BuildFrame is placed in the File menu right after Open.
    window.AddWelcomeCommand(&sample, QStringLiteral("Open a sample"));
    window.BuildFrame();
    window.RecentFiles().Add(QStringLiteral("/data/dog.orv"));

    QMenu *fileMenu = window.FileMenu();
    // Expected layout: create and open commands, save commands, Close, the recent list, then Exit,
    // each group split by a separator.
    QCOMPARE(MenuEntries(fileMenu), (QStringList{"New", "Open...", "Open Sample...", "-", "Save", "Save As...", "-",
                                                 "Close", "-", "&1 dog.orv", "-", "Exit"}));
    // FileMenu returns the same menu on a second call rather than building a new one.
    QCOMPARE(window.FileMenu(), fileMenu);
}

void TestCmnMainWindowEx::helpMenuLeavesOutMissingPages()
{
    // Every help page but the questions and answers.
    const TCmnWhatsThisTable previous = CmnSetWhatsThisTexts({
        {"index.html:Start", "<p>Start.</p>"},
        {"support.html:Mail", "<p>Mail.</p>"},
        {"releasenotes.html:New", "<p>New.</p>"},
        {"revisionhistory.html:Old", "<p>Old.</p>"},
    });
    CTestMainWindow window;
    window.BuildFrame();
    CmnSetWhatsThisTexts(previous);

    // No FAQ texts were given, so the FAQ command is not created at all and FaqAction returns
    // null.
    QVERIFY(!window.HelpCommands().FaqAction());
    QCOMPARE(MenuEntries(window.HelpCommands().Menu()),
             (QStringList{"Help Index...", "What's This?", "Display User Guide (PDF)...", "-", "Product Support...",
                          "-", "About Orvanta...", "Release Notes...", "Revision History..."}));

    // Without any help texts only the index and About remain, the separators kept.
    CTestMainWindow bare;
    // With the usual texts restored, only the index, What's This and About are left, while both
    // separators stay in place.
    bare.BuildFrame();
    QCOMPARE(MenuEntries(bare.HelpCommands().Menu()),
             (QStringList{"Help Index...", "What's This?", "-", "-", "About Orvanta..."}));
}

// Each row sets whether a document is open, its path and display name, and the window title and
// file path expected afterwards.
void TestCmnMainWindowEx::titleNamesTheDocument_data()
{
    QTest::addColumn<bool>("hasDocument");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filePath");

    // A display name wins: the title is the product name, a dash and the display name, and no file
    // path is set.
    QTest::newRow("display name") << true << "" << "New File" << "Orvanta - New File" << "";
    // With neither path nor display name, an open document is called untitled plus the document
    // extension; "[*]" is Qt's marker for the modified flag in the title.
    QTest::newRow("untitled open document") << true << "" << "" << "untitled.orv[*]" << "untitled.orv";
    QTest::newRow("opened file") << true << "/data/Kennel.orv" << "" << "Kennel.orv[*]" << "/data/Kennel.orv";
    // With no document open, the title is the product name alone, whatever path is given.
    QTest::newRow("no document") << false << "" << "" << "Orvanta" << "";
}

void TestCmnMainWindowEx::titleNamesTheDocument()
{
    QFETCH(bool, hasDocument);
    QFETCH(QString, path);
    QFETCH(QString, displayName);
    QFETCH(QString, title);
    QFETCH(QString, filePath);

    CTestMainWindow window;
    window.SetHasDocument(hasDocument);
    // A first call with another path shows that the second call replaces everything the first one
    // set.
    window.SetTitle(QStringLiteral("/data/earlier.orv"), QString());
    window.SetTitle(path, displayName);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.windowFilePath(), filePath);
    // CurrentPath is the path passed in, even when the title shows a display name instead.
    QCOMPARE(window.CurrentPath(), path);
}

// Save writes directly only when the path has the document extension, compared without regard to
// case; otherwise it goes to Save As.
void TestCmnMainWindowEx::saveFollowsTheDocumentExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("document") << "/data/Kennel.orv" << true
                              << QStringList{Write("/data/Kennel.orv"), "ForgetDocumentChanges(/data/Kennel.orv)"};
    QTest::newRow("extension in capitals")
        << "/data/Kennel.ORV" << true
        << QStringList{Write("/data/Kennel.ORV"), "ForgetDocumentChanges(/data/Kennel.ORV)"};
    // A document without a file of its own is named first; the chooser is cancelled.
    QTest::newRow("imported text file") << "/data/dogs.csv" << false << QStringList();
    QTest::newRow("untitled") << "" << false << QStringList();
}

// The chooser scope returns an empty string for every request and the box scope records every
// message box.
void TestCmnMainWindowEx::saveFollowsTheDocumentExtension()
{
    QFETCH(QString, path);
    QFETCH(bool, saved);
    QFETCH(QStringList, calls);

    CTestFileChooserScope chooser{QString()};
    CTestMessageBoxScope boxes;
    CTestMainWindow window;
    window.BuildFrame();
    // A Save As warning is set with message id 7 so the test can show that Save never shows it.
    window.SetSaveAsWarning(QStringLiteral("<p>Use Save.</p>"), 7);
    // Before a document is open Save is disabled; UpdateActions below enables it once the document
    // and title are set.
    QVERIFY(!window.SaveAction()->isEnabled());
    window.SetHasDocument(true);
    window.SetTitle(path, QString());
    window.UpdateActions();
    QVERIFY(window.SaveAction()->isEnabled());
    QVERIFY(window.SaveAsAction()->isEnabled());
    QVERIFY(window.CloseAction()->isEnabled());

    // A successful save records the write and then ForgetDocumentChanges for the same path, in
    // that order.
    window.SaveAction()->trigger();
    QCOMPARE(window.Calls(), calls);
    // Straight to the chooser: the Save As warning is for a document with a file.
    QCOMPARE(chooser.Requests().size(), saved ? 0 : 1);
    // No box in any row: neither the extension message nor the Save As warning appears on this
    // path.
    QVERIFY(boxes.Requests().isEmpty());
}

// Rows for SaveDocument given a path without the 'orv' extension; flags 1 suppresses the message.
void TestCmnMainWindowEx::saveDocumentNeedsTheDocumentExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("another extension") << "/d/pedigree.txt" << 0 << QStringList{kExtensionMessage};
    QTest::newRow("another extension, told not to say") << "/d/pedigree.txt" << 1 << QStringList();
    // A path with no extension at all gets no message, only the Save As chooser.
    QTest::newRow("no extension") << "/d/pedigree" << 0 << QStringList();
}

// In every row the path lacks the document extension, so SaveDocument must refuse, maybe explain,
// and fall through to a cancelled Save As.
void TestCmnMainWindowEx::saveDocumentNeedsTheDocumentExtension()
{
    QFETCH(QString, path);
    QFETCH(int, flags);
    QFETCH(QStringList, messages);

    CTestFileChooserScope chooser{QString()};
    CTestMessageBoxScope boxes;
    CTestMainWindow window;
    window.BuildFrame();
    window.SetHasDocument(true);

    // Nothing written; Save As asked instead, and cancelled.
    QVERIFY(!window.SaveDocument(path, flags));
    QVERIFY(window.Calls().isEmpty());
    // The box, when shown, carries exactly kExtensionMessage.
    QCOMPARE(boxes.Texts(), messages);
    if (!messages.isEmpty())
        QCOMPARE(boxes.Requests().first().m_Icon, QMessageBox::Information);
    // Every row opens the chooser exactly once, message or not.
    QCOMPARE(chooser.Requests().size(), 1);
}

// The chosen name is joined to the temporary folder; an empty choice means the chooser was
// cancelled.
void TestCmnMainWindowEx::saveAsAddsTheExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("messages");

    // A name without extension is saved with ".orv" added.
    QTest::newRow("no extension") << "pedigree"
                                  << QStringList{Write("pedigree.orv"), "ForgetDocumentChanges(pedigree.orv)"}
                                  << QStringList();
    QTest::newRow("document extension")
        << "pedigree.orv" << QStringList{Write("pedigree.orv"), "ForgetDocumentChanges(pedigree.orv)"}
        << QStringList();
    // A name with another extension is rejected with a message and nothing is written.
    QTest::newRow("another extension")
        << "pedigree.txt" << QStringList()
        << QStringList{"The filename does not have a valid extension. Please choose a filename with extension "
                       "'orv'."};
    QTest::newRow("cancelled") << "" << QStringList() << QStringList();
}

void TestCmnMainWindowEx::saveAsAddsTheExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, messages);

    // The folder prefix is removed from the recorded calls below, so the expected rows can use
    // bare names.
    const QString folder = m_Folder->path() + QLatin1Char('/');
    CTestFileChooserScope chooser(chosen.isEmpty() ? QString() : folder + chosen);
    CTestMessageBoxScope boxes;
    CTestMainWindow window;
    window.BuildFrame();
    window.SetHasDocument(true);

    // SaveDocumentAs returns true exactly when something was written, i.e. when the row expects
    // calls.
    QCOMPARE(window.SaveDocumentAs(), !calls.isEmpty());
    QCOMPARE(window.Calls().join('\n').remove(folder), calls.join('\n'));
    QCOMPARE(chooser.Requests().size(), 1);
    // The chooser adds the extension to a typed name, and asks before replacing.
    QCOMPARE(chooser.Requests().first().m_DefaultSuffix, QStringLiteral("orv"));
    QCOMPARE(chooser.Requests().first().m_Caption, QStringLiteral("Save As File"));
    QCOMPARE(chooser.Requests().first().m_Filter, QStringLiteral("Orvanta files (*.orv)"));
    QCOMPARE(boxes.Texts(), messages);
}

// The user's answer to the replace question decides whether an existing file is written over.
void TestCmnMainWindowEx::saveAsNeverReplacesAFileUnasked_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");

    QTest::newRow("No keeps the file") << int(QMessageBox::No) << false;
    QTest::newRow("Yes replaces it") << int(QMessageBox::Yes) << true;
}

void TestCmnMainWindowEx::saveAsNeverReplacesAFileUnasked()
{
    QFETCH(int, answer);
    QFETCH(bool, written);

    // Creates an empty file with the document extension, which the window will find once it adds
    // the extension to the chosen name.
    QFile existing(m_Folder->filePath(QStringLiteral("Smith & Jones <UK>.orv")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    // A chooser that confirmed the name as typed, without the extension.
    CTestFileChooserScope chooser(m_Folder->filePath(QStringLiteral("Smith & Jones <UK>")));
    CTestMessageBoxScope boxes;
    // Queues the answer that the message box scope gives to the next box.
    boxes.Answer(answer);
    CTestMainWindow window;
    window.BuildFrame();
    window.SetHasDocument(true);

    QCOMPARE(window.SaveDocumentAs(), written);
    QCOMPARE(boxes.Requests().size(), 1);
    const CCmnMessageBoxRequest &question = boxes.Requests().first();
    // The question names the file in native separators and HTML-escaped, so its ampersand and
    // angle brackets do not become markup.
    QCOMPARE(question.m_Text, QStringLiteral("<p>The file '%1' already exists.</p><p>Do you want to replace it?</p>")
                                  .arg(CmnHtmlEscape(QDir::toNativeSeparators(existing.fileName()))));
    // No is the default button, so just pressing Enter keeps the existing file.
    QCOMPARE(question.m_Buttons.at(question.m_DefaultButton).m_StandardButton, int(QMessageBox::No));
    // The write, if any, goes to the existing file's full name, with the extension that the window
    // added.
    QCOMPARE(window.Calls().contains(Write(existing.fileName())), written);
}

// Save As on a document that Save could write shows a warning under message id 7 first; the
// remembered answer and an imported document skip it.
void TestCmnMainWindowEx::saveAsWarnsWhileSaveIsOffered()
{
    const QString warning = QStringLiteral("<p>Use Save.</p>");
    // The question is the warning with a fixed paragraph after it.
    const QString question = warning + "<p>Only click OK if you sure you wish to proceed with 'Save As'.</p>";
    CTestFileChooserScope chooser{QString()};
    CTestMessageBoxScope boxes;
    // Answers are given in order: the first box gets Cancel, the second OK with the second
    // argument true.
    boxes.Answer(QMessageBox::Cancel);
    boxes.Answer(QMessageBox::Ok, true);
    CTestMainWindow window;
    window.BuildFrame();
    window.SetSaveAsWarning(warning, 7);
    window.SetHasDocument(true);
    window.SetTitle(QStringLiteral("/data/Kennel.orv"), QString());
    window.UpdateActions();

    // Cancel stops Save As before the chooser opens.
    window.Action_App_SaveAsFile_Triggered();
    QCOMPARE(chooser.Requests().size(), 0);
    // OK lets Save As go on to the chooser.
    window.Action_App_SaveAsFile_Triggered();
    QCOMPARE(chooser.Requests().size(), 1);
    // Remembered: asked no more.
    window.Action_App_SaveAsFile_Triggered();
    QCOMPARE(chooser.Requests().size(), 2);
    // Only two boxes for three triggers: the OK given with true was remembered, so the third
    // trigger went straight to the chooser.
    QCOMPARE(boxes.Requests().size(), 2);
    QCOMPARE(boxes.Requests().first().m_Text, question);
    // The box carries message id 7, which ties it to the remembered answer.
    QCOMPARE(boxes.Requests().first().m_Options.m_MessageId, 7);
    QCOMPARE(boxes.Requests().first().m_Buttons.at(boxes.Requests().first().m_DefaultButton).m_StandardButton,
             int(QMessageBox::Cancel));

    // An imported file, which Save does not take, goes to Save As unasked.
    window.SetTitle(QStringLiteral("/data/dogs.csv"), QString());
    window.UpdateActions();
    // The remembered answer is reset, so a box could appear again; the imported csv document still
    // gets none.
    CmnGetSystemSettings()->SetDontAskAgainResult(7, 0);
    window.Action_App_SaveAsFile_Triggered();
    QCOMPARE(boxes.Requests().size(), 2);
    QCOMPARE(chooser.Requests().size(), 3);
}

// Rows for closing the window: whether a document is open, the answer to the save question, the
// path, whether writing fails, the name the chooser returns, whether the window closes, and the
// calls recorded.
void TestCmnMainWindowEx::closingAsksAboutTheDocument_data()
{
    QTest::addColumn<bool>("hasDocument");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QStringList>("calls");

    // The three answers the test window gives when asked whether to save changes.
    const int cancel = CTestMainWindow::QueryCancel;
    const int save = CTestMainWindow::QuerySave;
    const int discard = CTestMainWindow::QueryDiscard;
    // With no document the window closes without asking anything.
    QTest::newRow("no document") << false << cancel << "" << false << "" << true << QStringList();
    QTest::newRow("Cancel") << true << cancel << "/d/a.orv" << false << "" << false
                            << QStringList{"QuerySaveChanges()"};
    QTest::newRow("No") << true << discard << "/d/a.orv" << false << "" << true
                        << QStringList{"QuerySaveChanges()", "ForgetDocumentChanges(/d/a.orv)"};
    QTest::newRow("Yes") << true << save << "/d/a.orv" << false << "" << true
                         << QStringList{"QuerySaveChanges()", Write("/d/a.orv"), "ForgetDocumentChanges(/d/a.orv)"};
    // A failed write keeps the window open, and ForgetDocumentChanges is not called.
    QTest::newRow("Yes, the write fails") << true << save << "/d/a.orv" << true << "" << false
                                          << QStringList{"QuerySaveChanges()", Write("/d/a.orv")};
    // An imported file goes to Save As without the extension message.
    QTest::newRow("Yes, imported, Save As cancelled")
        << true << save << "/d/dogs.csv" << false << "" << false << QStringList{"QuerySaveChanges()"};
    // The imported document is saved under the chosen name with the document extension, then
    // closing goes on.
    QTest::newRow("Yes, imported, saved as")
        << true << save << "/d/dogs.csv" << false << "/d/dogs.orv" << true
        << QStringList{"QuerySaveChanges()", Write("/d/dogs.orv"), "ForgetDocumentChanges(/d/dogs.orv)"};
}

void TestCmnMainWindowEx::closingAsksAboutTheDocument()
{
    QFETCH(bool, hasDocument);
    QFETCH(int, answer);
    QFETCH(QString, path);
    QFETCH(bool, writeFails);
    QFETCH(QString, chosen);
    QFETCH(bool, closes);
    QFETCH(QStringList, calls);

    // The chooser returns the row's name, empty meaning cancelled.
    CTestFileChooserScope chooser(chosen);
    CTestMessageBoxScope boxes;
    CTestMainWindow window;
    window.BuildFrame();
    window.SetHasDocument(hasDocument);
    window.SetQuerySaveAnswer(CTestMainWindow::EQuerySave(answer));
    window.SetWriteFails(writeFails);
    window.SetTitle(path, QString());
    // The window is shown so that close() and isVisible() reflect a real close.
    window.show();

    // close() returns whether the close event was accepted; a refused close leaves the window
    // visible.
    QCOMPARE(window.close(), closes);
    QCOMPARE(window.isVisible(), !closes);
    QCOMPARE(window.Calls(), calls);
    // No box appears in any row: the save question comes from the test window, not from a message
    // box.
    QVERIFY(boxes.Requests().isEmpty());
    // Only a window that closes stores where it was.
    QCOMPARE(QSettings().contains(QStringLiteral("mainwindow/windowstate")), closes);
    QCOMPARE(QSettings().contains(QStringLiteral("mainwindow/geometry")), closes);
}

// Rows for restoring window state: what is stored for geometry and state, and whether the window
// ends up maximised.
void TestCmnMainWindowEx::windowStateIsRestoredOrMaximised_data()
{
    QTest::addColumn<QVariant>("geometry");
    QTest::addColumn<QVariant>("state");
    QTest::addColumn<bool>("maximised");

    // Missing, partial, damaged or wrongly typed values all lead to a maximised window.
    QTest::newRow("nothing stored") << QVariant() << QVariant() << true;
    QTest::newRow("geometry without state") << QVariant(QByteArray("geometry")) << QVariant() << true;
    QTest::newRow("damaged geometry") << QVariant(QByteArray("\x01\xd9\xd0\xcb")) << QVariant(QByteArray("\x00"))
                                      << true;
    QTest::newRow("damaged value types") << QVariant(42) << QVariant(QStringLiteral("x")) << true;
    // In this row the values come from a window that really closed, so they must restore its size.
    QTest::newRow("stored by a closing window") << QVariant(true) << QVariant(true) << false;
}

void TestCmnMainWindowEx::windowStateIsRestoredOrMaximised()
{
    QFETCH(QVariant, geometry);
    QFETCH(QVariant, state);
    QFETCH(bool, maximised);

    // When the row's geometry equals true, the settings are written by closing an earlier 500 by
    // 400 window instead of being set directly.
    if (geometry == QVariant(true)) {
        CTestMainWindow earlier;
        earlier.setGeometry(40, 30, 500, 400);
        earlier.show();
        QVERIFY(earlier.close());
    } else {
        QSettings settings;
        // Invalid row values are left out, so the key stays unset rather than holding an empty
        // value.
        if (geometry.isValid())
            settings.setValue(QStringLiteral("mainwindow/geometry"), geometry);
        if (state.isValid())
            settings.setValue(QStringLiteral("mainwindow/windowstate"), state);
    }
    CTestMainWindow window;
    window.RestoreWindowState();
    // The flag is tested alone, so other window state flags do not affect the check.
    QCOMPARE(window.windowState().testFlag(Qt::WindowMaximized), maximised);
    // Out of the maximised state a window without a stored size is no empty speck.
    QCOMPARE(window.size(), maximised ? CmnAvailableScreenSize() * 2 / 3 : QSize(500, 400));
}

// The messages panel lives in a dock that starts hidden; lines are added with a flag that asks for
// the dock to be shown.
void TestCmnMainWindowEx::messagesPanelCollectsLines()
{
    // The clipboard is cleared so the text read at the end can only come from the Copy action.
    QGuiApplication::clipboard()->clear();
    CTestMainWindow window;
    window.BuildFrame();
    window.show();
    CCmnDockWidget *dock = window.MessagesPanel()->Dock();
    QCOMPARE(dock->objectName(), QStringLiteral("dw-messages"));
    QCOMPARE(dock->windowTitle(), QStringLiteral("Messages"));
    QCOMPARE(dock->allowedAreas(), Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    // The dock may go to the right or bottom and starts at the bottom.
    QCOMPARE(window.dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    QVERIFY(!dock->isVisible());
    QVERIFY(!window.MessagesPanel()->CopyAction()->isEnabled());
    QVERIFY(!window.MessagesPanel()->SaveAction()->isEnabled());
    // The panel adds three entries to the View group: the dock's show toggle, Copy and Save, in
    // that order.
    const QList<CCmnMenuEntry> view = window.NamedActionGroups().value(QStringLiteral("View"));
    QCOMPARE(view.size(), 3);
    QCOMPARE(view.at(0).m_Action, dock->toggleViewAction());
    QCOMPARE(view.at(1).m_Action, window.MessagesPanel()->CopyAction());
    QCOMPARE(view.at(2).m_Action, window.MessagesPanel()->SaveAction());

    // Adding no lines with the show flag set leaves the dock hidden.
    window.MessagesPanel()->Add({}, true);
    QVERIFY(!dock->isVisible());
    // A line added with the flag false enables Copy but keeps the dock hidden.
    window.MessagesPanel()->Add({QStringLiteral("Smith & Jones <UK>: no sire")}, false);
    QVERIFY(!dock->isVisible());
    QVERIFY(window.MessagesPanel()->CopyAction()->isEnabled());
    // Adding with the flag true shows the dock once there are lines.
    window.MessagesPanel()->Add({QStringLiteral("second")}, true);
    QVERIFY(dock->isVisible());
    QCOMPARE(window.Messages(), (QStringList{"Smith & Jones <UK>: no sire", "second"}));
    window.MessagesPanel()->CopyAction()->trigger();
    // Copy joins the lines with newlines and adds none after the last.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Smith & Jones <UK>: no sire\nsecond"));

    // Clear empties the list and disables Copy and Save again.
    window.MessagesPanel()->Clear();
    QCOMPARE(window.MessagesPanel()->List()->count(), 0);
    QVERIFY(!window.MessagesPanel()->CopyAction()->isEnabled());
    QVERIFY(!window.MessagesPanel()->SaveAction()->isEnabled());
}

// Saving the messages writes each line followed by a newline into a text file.
void TestCmnMainWindowEx::savedMessagesAreTheLines()
{
    // Confirmed without the extension, which the window adds.
    CTestFileChooserScope chooser(m_Folder->filePath(QStringLiteral("issues")));
    CTestMessageBoxScope boxes;
    CTestMainWindow window;
    window.BuildFrame();
    window.MessagesPanel()->Add({QStringLiteral("Smith & Jones <UK>"), QStringLiteral("two")}, false);
    window.MessagesPanel()->SaveAction()->trigger();

    QCOMPARE(chooser.Requests().size(), 1);
    QCOMPARE(chooser.Requests().first().m_Filter, QStringLiteral("Text files (*.txt)"));
    QCOMPARE(chooser.Requests().first().m_DefaultSuffix, QStringLiteral("txt"));
    QFile file(m_Folder->filePath(QStringLiteral("issues.txt")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    // The line with the ampersand and angle brackets is written as typed, without HTML escaping;
    // the last line also ends with a newline.
    QCOMPARE(file.readAll(), QByteArray("Smith & Jones <UK>\ntwo\n"));
    QVERIFY(boxes.Requests().isEmpty());
}

// A messages file that cannot be written gives a warning box that names the path.
void TestCmnMainWindowEx::unwritableMessagesFileIsNamed()
{
    // The folder "gone" does not exist inside the temporary folder, so opening the file for
    // writing fails.
    const QString path = m_Folder->filePath(QStringLiteral("gone/Smith & Jones <UK>.txt"));
    CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    CTestMainWindow window;
    window.BuildFrame();
    window.MessagesPanel()->Add({QStringLiteral("one")}, false);
    window.MessagesPanel()->SaveAction()->trigger();

    QCOMPARE(boxes.Requests().size(), 1);
    const CCmnMessageBoxRequest &request = boxes.Requests().first();
    QCOMPARE(request.m_Icon, QMessageBox::Warning);
    QCOMPARE(request.m_Title, QStringLiteral("Orvanta"));
    // The path is HTML-escaped in the text; after the prefix comes an error detail that is not
    // compared, so only the start and the closing ")</p>" are checked.
    const QString prefix = QStringLiteral("<p>Failed to write '%1', ").arg(CmnHtmlEscape(path));
    QVERIFY2(request.m_Text.startsWith(prefix) && request.m_Text.endsWith(QStringLiteral(")</p>")),
             qPrintable(request.m_Text));
    // A failed save leaves the panel's lines as they were.
    QCOMPARE(window.Messages(), QStringList{"one"});
}

// The About box needs no BuildFrame; it gives the product name and version, the release date
// spelled out, and the Qt version.
void TestCmnMainWindowEx::aboutNamesVersionAndToolkit()
{
    CTestMessageBoxScope boxes;
    CTestMainWindow window;
    window.HelpCommands().AboutAction()->trigger();

    QCOMPARE(boxes.Requests().size(), 1);
    const CCmnMessageBoxRequest &about = boxes.Requests().first();
    QCOMPARE(about.m_Title, QStringLiteral("About Orvanta"));
    QVERIFY2(about.m_Text.startsWith(QStringLiteral("<p>Orvanta, v0.1.0</p>")), qPrintable(about.m_Text));
    QVERIFY2(about.m_Text.contains(QStringLiteral("<p>Released 01 June 2026</p>")), qPrintable(about.m_Text));
    // The toolkit text is the version Qt was built with, followed by a slash and the run-time
    // version only when the two differ.
    QString toolkit = QStringLiteral(QT_VERSION_STR);
    if (toolkit != QLatin1String(qVersion()))
        toolkit += QLatin1Char('/') + QLatin1String(qVersion());
    QVERIFY2(about.m_Text.endsWith(QStringLiteral("<p>(Qt %1)</p>").arg(toolkit)), qPrintable(about.m_Text));
}

// Each help command opens its page's URL through the opener; the pages' file names are checked,
// not their folders.
void TestCmnMainWindowEx::helpCommandsOpenTheirPages()
{
    // The pages are written into the opener's cache folder, which test mode would
    // replace by one in the home folder.
    QStandardPaths::setTestModeEnabled(false);
    CTestUrlOpenerScope opener;
    CTestMessageBoxScope boxes;
    // A FAQ entry is supplied so the FAQ command exists; the usual table is restored afterwards.
    const TCmnWhatsThisTable previous = CmnSetWhatsThisTexts({{"faq.html:Question", "<p>Answer.</p>"}});
    CTestMainWindow window;
    window.BuildFrame();
    window.HelpCommands().HelpIndexAction()->trigger();
    window.HelpCommands().FaqAction()->trigger();
    window.HelpCommands().UserGuideAction()->trigger();
    CmnSetWhatsThisTexts(previous);
    // Test mode is switched back on so later tests keep their separate standard paths.
    QStandardPaths::setTestModeEnabled(true);

    // One URL per trigger, in trigger order; the user guide opens as a PDF file.
    QCOMPARE(opener.m_Urls.size(), 3);
    QCOMPARE(opener.m_Urls.at(0).fileName(), QStringLiteral("index.html"));
    QCOMPARE(opener.m_Urls.at(1).fileName(), QStringLiteral("faq.html"));
    QCOMPARE(opener.m_Urls.at(2).fileName(), QStringLiteral("userguide.pdf"));
    QVERIFY(boxes.Requests().isEmpty());
}

// Rows give the stored reminder date (null means none stored), the remembered don't-ask answer for
// the update notice, whether the window asks the server, and the date stored after the window
// starts.
void TestCmnMainWindowEx::updateCheckFollowsTheStoredDate_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<qint32>("remembered");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QString>("storedAfter");

    // Today is 11 December 2026.
    QTest::newRow("first start records today") << QString() << 0 << false << "20261211";
    // A check due on the next day is left alone: no request and the stored date unchanged.
    QTest::newRow("check due tomorrow") << "20261212" << 0 << false << "20261212";
    // A check due today or earlier makes a request and moves the reminder to fourteen days after
    // the fixed today.
    QTest::newRow("check due today") << "20261211" << 0 << true << "20261225";
    QTest::newRow("check long overdue") << "20250101" << 0 << true << "20261225";
    // A remembered answer of 1 switches the check off entirely, leaving even an overdue date
    // untouched.
    QTest::newRow("notices switched off") << "20250101" << 1 << false << "20250101";
}

void TestCmnMainWindowEx::updateCheckFollowsTheStoredDate()
{
    QFETCH(QString, stored);
    QFETCH(qint32, remembered);
    QFETCH(bool, asks);
    QFETCH(QString, storedAfter);

    // Fixes today for this scope, with the C locale, so the stored date strings are predictable.
    const CCmnDateProviderScope today(CCmnDateProvider(QDate(2026, 12, 11), QLocale::c()));
    CTestHttpServer server(CTestHttpServer::OkAnswer(kUpdateFile));
    CmnGetAppDescriptor().m_UpdateInfoAddress = server.Address();
    // A null row value leaves the key unset, while any other value is inserted directly into the
    // system settings.
    if (!stored.isNull())
        CmnGetSystemSettings()->m_Strings.insert(QLatin1String(CmnUpdateReminderKey), stored);
    CmnGetSystemSettings()->SetDontAskAgainResult(CmnUpdateNoticeMessageId, remembered);

    CCmnMainWindowEx window;
    QCOMPARE(StoredUpdateReminder(), storedAfter);
    // The stored date is compared first, since it is set when the window is constructed, before
    // any reply.
    if (!asks) {
        // Nothing was sent: the window never made its network access.
        QVERIFY(window.findChildren<QNetworkAccessManager *>().isEmpty());
        QCOMPARE(window.ParseUpdateInfo(), QString());
        return;
    }
    // QTRY waits for the event loop to carry the request; the request line shows the path the
    // window asks for on the server.
    QTRY_COMPARE(server.RequestLines(), QStringList{"GET /orvanta/updateinfo.txt HTTP/1.1"});
    QTRY_VERIFY(window.ParseUpdateInfo().contains(QLatin1String("<li>Faster charts</li>")));
    // Exactly one request, so the window does not retry or ask twice.
    QCOMPARE(server.RequestLines().size(), 1);
}

// Rows give the server's answer, padding it repeats without end after the answer, and whether a
// notice results.
void TestCmnMainWindowEx::untrustedUpdateRepliesShowNothing_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("endlessPadding");
    QTest::addColumn<bool>("notice");

    QTest::newRow("good file") << CTestHttpServer::OkAnswer(kUpdateFile) << QByteArray() << true;
    // The body is a good file but the status is 404, so no notice must come from it.
    QTest::newRow("good file with an error status")
        << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: " + QByteArray::number(kUpdateFile.size())
                      + "\r\n\r\n" + kUpdateFile)
        << QByteArray() << false;
    // The padding is four bytes repeated 1024 times, 4096 bytes sent over and over after an answer
    // with no body.
    QTest::newRow("endless binary") << CTestHttpServer::OkAnswer(QByteArray(), true)
                                    << QByteArray("\x00\xff\x80\x7f", 4).repeated(1024) << false;
    // Read as far as the limit, which a real file never reaches.
    QTest::newRow("good file, then endless comments")
        << CTestHttpServer::OkAnswer(kUpdateFile, true) << QByteArray(";").repeated(4095) + '\n' << true;
    // An empty body gives no notice.
    QTest::newRow("empty") << CTestHttpServer::OkAnswer(QByteArray()) << QByteArray() << false;
}

// Whatever the server sends, the reply ends, and shows a notice only when the
// first 64 KiB hold a good file.
void TestCmnMainWindowEx::untrustedUpdateRepliesShowNothing()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, endlessPadding);
    QFETCH(bool, notice);

    // The stored date equals the fixed today, so the check is due and a request is always made.
    const CCmnDateProviderScope today(CCmnDateProvider(QDate(2026, 12, 11), QLocale::c()));
    CTestHttpServer server(answer, endlessPadding);
    CmnGetAppDescriptor().m_UpdateInfoAddress = server.Address();
    CmnGetSystemSettings()->m_Strings.insert(QLatin1String(CmnUpdateReminderKey), QStringLiteral("20261211"));

    CCmnMainWindowEx window;
    // One request in every row, the endless ones included.
    QTRY_COMPARE(server.RequestLines().size(), 1);
    // The reply must finish and be removed from the window's children even when the server never
    // stops sending.
    QTRY_COMPARE(window.findChildren<QNetworkReply *>().size(), 0);
    // Whether a notice text exists after the reply ends must match the row.
    QCOMPARE(window.ParseUpdateInfo().isEmpty(), !notice);
    QCOMPARE(server.RequestLines().size(), 1);
}

// A server that sends the program elsewhere in clear text is not followed, even to a
// good file.
void TestCmnMainWindowEx::updateRedirectsOnlyToHttps()
{
    // The redirect target serves a good file, so an empty result can only mean the redirect was
    // not followed.
    const CCmnDateProviderScope today(CCmnDateProvider(QDate(2026, 12, 11), QLocale::c()));
    CTestHttpServer elsewhere(CTestHttpServer::OkAnswer(kUpdateFile));
    // The first server answers with a 302 to the other server over plain http.
    CTestHttpServer server("HTTP/1.1 302 Found\r\nLocation: " + elsewhere.Address().toLatin1()
                           + "/updateinfo.txt\r\nContent-Length: 0\r\n\r\n");
    CmnGetAppDescriptor().m_UpdateInfoAddress = server.Address();
    CmnGetSystemSettings()->m_Strings.insert(QLatin1String(CmnUpdateReminderKey), QStringLiteral("20261211"));

    CCmnMainWindowEx window;
    // Waits until the reply is gone, then checks that the first server got one request and the
    // other got none.
    QTRY_COMPARE(window.findChildren<QNetworkReply *>().size(), 0);
    QCOMPARE(server.RequestLines().size(), 1);
    QCOMPARE(elsewhere.RequestLines(), QStringList());
    QCOMPARE(window.ParseUpdateInfo(), QString());
}

// A server that never answers leaves no text, and the window closes over the
// pending reply.
void TestCmnMainWindowEx::pendingUpdateReplyGoesWithTheWindow()
{
    // A listening socket that never answers keeps the window's reply open.
    const CCmnDateProviderScope today(CCmnDateProvider(QDate(2026, 12, 11), QLocale::c()));
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    // Plain http to the local port of the silent server.
    CmnGetAppDescriptor().m_UpdateInfoAddress = QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
    CmnGetSystemSettings()->m_Strings.insert(QLatin1String(CmnUpdateReminderKey), QStringLiteral("20261211"));

    auto window = std::make_unique<CCmnMainWindowEx>();
    // Waits until the window's connection reaches the silent server.
    QTRY_VERIFY(silent.hasPendingConnections());
    // The reply is still pending as the window's one reply child.
    QCOMPARE(window->findChildren<QNetworkReply *>().size(), 1);
    // No text has arrived, so there is nothing to show.
    QCOMPARE(window->ParseUpdateInfo(), QString());
    // Destroying the window with its reply still pending ends the test; a fault in that teardown
    // would show here as a crash or a hang.
    window.reset();
}

// From the server to the box after the event loop: the received file becomes the
// notice that the run shows under its remembered message id.
void TestCmnMainWindowEx::updateNoticeFollowsTheRun()
{
    // A richer update file: a message paragraph, two headings with features, escaped marks in a
    // feature and a link, each a line of the format.
    const QByteArray file = "MORVELUPDATEFORMAT 1\nBEGIN BUILDMOR WIN+LINUX 0.2.0 2027/01/15\n"
                            "MSG1 <p>Thank you for breeding with us.</p>\nHEADING Charts\n"
                            "FEATURE Pedigree charts print up to seven generations on one page\n"
                            "FEATURE Names such as Smith &amp; Jones &lt;UK&gt; keep their marks\n"
                            "HEADING Import\nFEATURE Faster import of delimited text\n"
                            "LINK https://orvanta.example/orvanta/whatsnew.html\nEND\n";
    const CCmnDateProviderScope today(CCmnDateProvider(QDate(2026, 12, 11), QLocale::c()));
    CTestHttpServer server(CTestHttpServer::OkAnswer(file));
    CmnGetAppDescriptor().m_UpdateInfoAddress = server.Address();
    // The stored reminder date lies before the fixed today, so the check is overdue and runs.
    CmnGetSystemSettings()->m_Strings.insert(QLatin1String(CmnUpdateReminderKey), QStringLiteral("20261130"));
    CTestMessageBoxScope boxes;
    CCmnMainWindowEx window;
    // The hooks replace the program's arguments and event loop, so CmnRunApplication can be driven
    // in a test.
    CCmnRunApplicationHooks hooks;
    hooks.m_Arguments = QStringList{QStringLiteral("orvanta")};
    // The event loop waits until the window has no reply left and returns 0 if that happens in
    // time, otherwise 1, which would fail the check below.
    hooks.m_EventLoop = [&window] {
        return QTest::qWaitFor([&window] { return window.findChildren<QNetworkReply *>().isEmpty(); }) ? 0 : 1;
    };

    // The run returns the event loop's result; afterwards it has shown the notice built from the
    // received file.
    QCOMPARE(CmnRunApplication(&window, hooks), 0);
    // Exactly one box, the notice.
    QCOMPARE(boxes.Requests().size(), qsizetype(1));
    const CCmnMessageBoxRequest &notice = boxes.Requests().first();
    QCOMPARE(notice.m_Title, QStringLiteral("Orvanta Update"));
    QCOMPARE(notice.m_Options.m_MessageId, CmnUpdateNoticeMessageId);
    // A heading becomes a bold paragraph followed by a list of its features.
    QVERIFY(notice.m_Text.contains(QLatin1String("<p><b>Import</b></p>\n<ul>\n<li>Faster import of delimited text")));
    // The run moved the reminder to fourteen days after the fixed today.
    QCOMPARE(StoredUpdateReminder(), QStringLiteral("20261225"));

    // Builds the real message box from the recorded request so it can be rendered.
    const CCmnPreparedMessageBox prepared(notice);
    // Renders the box to an image for review; the call must succeed.
    QVERIFY(OrvRenderForReview(*prepared.Box(), QSize(), QStringLiteral("updatenotice.png")));
}

// Creates the application object and runs every private slot of the test class.
QTEST_MAIN(TestCmnMainWindowEx)
#include "tst_cmnmainwindowex.moc"
