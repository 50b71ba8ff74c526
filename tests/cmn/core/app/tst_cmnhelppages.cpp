/*
 * Tests the help pages built from the loaded help texts. CmnWriteHelpPage writes a page into the
 * help folder under a file name taken from the window's title. CmnHelpPageTitle and
 * CmnHelpPageFileName work out those names, and the index page links the pages in
 * CmnHelpIndexPages. CmnShowHelpPage and CmnShowUserGuide write the file, hand its URL to the
 * opener, and when it does not open, return a message naming the file. initTestCase sets up the
 * framework and loads the texts every test reads. Each test holds a CTestUrlOpenerScope: m_Urls
 * collects the URLs it was asked to open, m_Opens and m_Answers choose what it reports, and
 * written paths begin with its CacheFolder.
 */
#include "cmnappdescriptor.h"
#include "cmnframework.h"
#include "cmnhelplocator.h"
#include "cmnhelppages.h"
#include "cmnwhatsthistexts.h"
#include "testpdftools.h"
#include "testurlopenerscope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

namespace {

// The texts for this page are keyed by the page name plus a suffix such as ":DateFormat".
const QString kSettingsPage = QStringLiteral("CCmnSystemSettingsTab.html");

// An unreadable file gives an empty string, so the content checks that follow simply fail.
QString ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Help pages and the user guide written from the help texts into the cache folder.
class TestCmnHelpPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pageHoldsTheTextsInTheWindowsOrder();
    void pageWithoutTextsSaysSo();
    void refusesNamesOutsideTheFolder_data();
    void refusesNamesOutsideTheFolder();
    void titleFromPageName_data();
    void titleFromPageName();
    void fileNamedAfterTheWindow_data();
    void fileNamedAfterTheWindow();
    void everyPageHasAFileOfItsOwn();
    void indexLinksEveryWindowOnce();
    void locatorOpensWrittenPages();
    void withoutAProgramToOpenItTheFileIsNamed_data();
    void withoutAProgramToOpenItTheFileIsNamed();
    void userGuideHasPages();
    void everyTopicTheProgramOpensHasItsOwnText_data();
    void everyTopicTheProgramOpensHasItsOwnText();
};

// Every page a window's Help button names (each page the help file titles or
// writes for), and the pages that links and the Help menu open, has texts and a
// title of its own: not the line of a page without texts.
void TestCmnHelpPages::everyTopicTheProgramOpensHasItsOwnText_data()
{
    // One row for each page the help file names, plus the fixed topics below. One of those topics
    // carries a fragment.
    QTest::addColumn<QString>("page");
    for (const QString &page : CmnHelpPageNames())
        QTest::newRow(qPrintable(page)) << page;
    // Opened by links in notices and windows, and by the Help menu.
    for (const char *page : {"design_croppingpics.html", "customization_recorddetailswindow.html",
                             "customization_selectrecordwindow.html", "importing_csv.html#columndata", "faq.html",
                             "support.html", "releasenotes.html", "revisionhistory.html", "index.html"})
        QTest::newRow(page) << QString::fromLatin1(page);
}

void TestCmnHelpPages::everyTopicTheProgramOpensHasItsOwnText()
{
    QFETCH(QString, page);
    const CTestUrlOpenerScope scope;
    QVERIFY2(CmnHelpPageExists(page), qPrintable(page));
    const QString url = CmnHelpPageUrl(page);
    QVERIFY(!url.isEmpty());
    // toLocalFile drops any fragment, leaving the path of the written page.
    const QString html = ReadAll(QUrl(url).toLocalFile());
    QVERIFY2(!html.contains(QStringLiteral("There is no help for this window yet")), qPrintable(page));
    // The index has no sections and no help text of its own, so the remaining checks do not apply
    // to it.
    if (page == CmnHelpIndexPageName())
        return;
    QVERIFY2(html.contains(QStringLiteral("<h2>")), qPrintable(html));
    // Titled by the help file, not by a name made from the page's file name.
    const QString name = page.section(QLatin1Char('#'), 0, 0);
    QVERIFY2(!CmnWhatsThisTexts().value(name).isEmpty(), qPrintable(name));
}

void TestCmnHelpPages::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    // The display name is set after initialisation because the index title and the page titles of
    // program variants include it.
    CmnGetAppDescriptor().m_ProductDisplayName = QStringLiteral("Orvanta");
    CmnLoadWhatsThisTexts();
}

void TestCmnHelpPages::pageHoldsTheTextsInTheWindowsOrder()
{
    const CTestUrlOpenerScope scope;
    QString path;
    // An empty return means success. The title given is HTML-escaped in the page's title element.
    QCOMPARE(CmnWriteHelpPage(kSettingsPage, QStringLiteral("Smith & Jones <UK> Preferences"), &path), QString());
    QVERIFY(path.startsWith(scope.CacheFolder()));
    const QString html = ReadAll(path);
    QVERIFY(html.contains(QStringLiteral("<title>Smith &amp; Jones &lt;UK&gt; Preferences</title>")));
    const qsizetype date = html.indexOf(QStringLiteral("<h2>Date Format</h2>"));
    const qsizetype unit = html.indexOf(QStringLiteral("<h2>Measurement Unit</h2>"));
    const qsizetype reset = html.indexOf(QStringLiteral("<h2>Reset Message Prompts</h2>"));
    // Requiring date > 0 also proves the first heading was found, since a missing one would give
    // -1.
    QVERIFY(date > 0 && date < unit && unit < reset);
    QVERIFY(html.contains(CmnWhatsThisTexts().value(kSettingsPage + QStringLiteral(":DateFormat"))));

    // With a null title, the page is titled from the help file.
    QCOMPARE(CmnWriteHelpPage(QStringLiteral("CBioRegRecordGeneralTab.html"), QString(), &path), QString());
    const QString animal = ReadAll(path);
    QVERIFY2(animal.contains(QStringLiteral("<h2>Date of Birth</h2>")), qPrintable(animal));
    QVERIFY(animal.contains(QStringLiteral("<h2>Date of Death</h2>")));
}

void TestCmnHelpPages::pageWithoutTextsSaysSo()
{
    const CTestUrlOpenerScope scope;
    QString path;
    // A page no help text names (every page the program opens has texts).
    QCOMPARE(CmnWriteHelpPage(QStringLiteral("design_unwritten.html"), QString(), &path), QString());
    const QString html = ReadAll(path);
    QVERIFY(html.contains(QStringLiteral("<title>design unwritten</title>")));
    QCOMPARE(html.count(QStringLiteral("<p>")), 1);
    QVERIFY(html.contains(QStringLiteral("<p>There is no help for this window yet.</p>")));
}

void TestCmnHelpPages::refusesNamesOutsideTheFolder_data()
{
    QTest::addColumn<QString>("page");
    // Each of these names would be empty or reach outside the help folder, so each must return an
    // error.
    QTest::newRow("empty") << "";
    QTest::newRow("parent folder") << "../escape.html";
    QTest::newRow("sub folder") << "a/b.html";
    QTest::newRow("dot dot") << "..";
}

void TestCmnHelpPages::refusesNamesOutsideTheFolder()
{
    QFETCH(QString, page);
    const CTestUrlOpenerScope scope;
    QString path;
    QVERIFY(!CmnWriteHelpPage(page, QString(), &path).isEmpty());
}

void TestCmnHelpPages::titleFromPageName_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    // Titles come from the help file where it gives one.
    QTest::newRow("framework tab") << kSettingsPage << "Preferences: System";
    QTest::newRow("tab of the program") << "CBioRegRecordPicTab.html" << "Animal Details: Photo";
    QTest::newRow("variant") << "CCmnEnumRadioSelectDialog_Welcome.html" << "Orvanta - Welcome";
    QTest::newRow("main window") << "CMainWindow.html" << "Main Window";
    // Pages the help file gives no title are named from the page name.
    QTest::newRow("untitled framework window") << "CCmnNoSuchDialog.html" << "No Such Dialog";
    QTest::newRow("untitled variant") << "CNoSuchDialog_Text.html" << "No Such Dialog Text";
    QTest::newRow("topic page") << "importing_csv.html" << "Importing Text and CSV Files";
    QTest::newRow("untitled topic page") << "breeding_notes.html" << "breeding notes";
}

void TestCmnHelpPages::titleFromPageName()
{
    QFETCH(QString, page);
    QTEST(CmnHelpPageTitle(page), "title");
}

void TestCmnHelpPages::fileNamedAfterTheWindow_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("file");
    // The file name is the title lowercased, with its punctuation and spaces collapsed into single
    // dashes. For example, "Animal Details: Photo" becomes "animal-details-photo.html".
    QTest::newRow("tab") << "CBioRegRecordGeneralTab.html" << "animal-details-general.html";
    QTest::newRow("brackets") << "CBioRegCoverSheetReverseBoxPropertiesDialog_Text.html"
                              << "reverse-back-page-settings-text.html";
    QTest::newRow("dash and slash") << "CCmnRegExportColsPage.html" << "export-text-csv-columns.html";
    QTest::newRow("variant") << "CCmnEnumRadioSelectDialog_Welcome.html" << "orvanta-welcome.html";
    QTest::newRow("topic page") << "importing_csv.html" << "importing-text-and-csv-files.html";
    // Two pages of one window: the first in the help file keeps the name.
    QTest::newRow("first of one title") << "CSystemSettingsTab.html" << "preferences-system.html";
    // Both pages share the title "Preferences: System". The one that comes later in the help file
    // gets "-2".
    QTest::newRow("second of one title") << "CCmnSystemSettingsTab.html" << "preferences-system-2.html";
    QTest::newRow("untitled page") << "design_unwritten.html" << "design-unwritten.html";
    QTest::newRow("index") << "index.html" << "index.html";
}

void TestCmnHelpPages::fileNamedAfterTheWindow()
{
    QFETCH(QString, page);
    QFETCH(QString, file);
    const CTestUrlOpenerScope scope;
    QCOMPARE(CmnHelpPageFileName(page), file);
    QString path;
    QCOMPARE(CmnWriteHelpPage(page, QString(), &path), QString());
    // The written path is exactly the help folder followed by the file name.
    QCOMPARE(path, CmnHelpFolder() + file);
    QVERIFY(QFileInfo::exists(path));
}

// Every page the help file names gets a readable file name, safe on any file
// system, that no other page shares.
void TestCmnHelpPages::everyPageHasAFileOfItsOwn()
{
    // Accepts only lowercase letters and digits, in groups joined by single dashes, followed by
    // ".html".
    const QRegularExpression safe(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*\\.html$"));
    // Seeded with the index, so a page whose name came out as index.html would be caught as a
    // clash.
    QHash<QString, QString> pageOfFile{{CmnHelpIndexPageName(), CmnHelpIndexPageName()}};
    for (const QString &page : CmnHelpPageNames()) {
        const QString file = CmnHelpPageFileName(page);
        QVERIFY2(safe.match(file).hasMatch(), qPrintable(page + " gives " + file));
        QVERIFY2(!pageOfFile.contains(file), qPrintable(page + " and " + pageOfFile.value(file) + " give " + file));
        pageOfFile.insert(file, page);
    }
    // More than 70 names, counting the index, guards against an empty or badly loaded help file.
    QVERIFY(pageOfFile.size() > 70);
}

void TestCmnHelpPages::indexLinksEveryWindowOnce()
{
    CTestUrlOpenerScope scope;
    QVERIFY(CmnHelpPageExists(CmnHelpIndexPageName()));
    // Showing the index gives no error and asks the opener for exactly one URL.
    QCOMPARE(CmnShowHelpPage(QString(), CmnHelpIndexPageName()), QString());
    QCOMPARE(scope.m_Urls.size(), 1);
    const QString path = scope.m_Urls.at(0).toLocalFile();
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("index.html"));
    const QString html = ReadAll(path);
    QVERIFY(html.contains(QStringLiteral("<title>Orvanta Help</title>")));

    // Every page has its window's title in the help file, so that neither the index
    // nor the guide falls back on a name made from the page's.
    for (const QString &page : CmnHelpPageNames())
        QVERIFY2(!CmnWhatsThisTexts().value(page).trimmed().isEmpty(), qPrintable(page));

    // Captures each list link's href and its text. The text is the HTML-escaped title, which is
    // why the check at the end escapes titles too.
    const QRegularExpression link(QStringLiteral("<li><a href=\"([^\"]+)\">([^<]+)</a></li>"));
    QStringList linked;
    QStringList titles;
    for (const QRegularExpressionMatch &match : link.globalMatch(html)) {
        linked << match.captured(1);
        titles << match.captured(2);
        // Each link leads to a written page under the same title.
        const QString page = ReadAll(QFileInfo(path).dir().filePath(match.captured(1)));
        // Each linked page's heading must match the text of its link.
        QVERIFY2(page.contains(QStringLiteral("<h1>%1</h1>").arg(match.captured(2))), qPrintable(match.captured(1)));
    }
    QStringList files;
    for (const QString &page : CmnHelpIndexPages())
        files << CmnHelpPageFileName(page);
    // The links must appear in exactly CmnHelpIndexPages order, one for each page.
    QCOMPARE(linked, files);
    QCOMPARE(linked.first(), QStringLiteral("main-window.html"));
    QVERIFY(titles.contains(QStringLiteral("Select Animal")));
    QVERIFY(titles.contains(QStringLiteral("Import CSV: Columns")));
    // Two pages of one window are linked once: the program's own.
    QCOMPARE(titles.count(QStringLiteral("Preferences: System")), 1);
    QVERIFY(linked.contains(CmnHelpPageFileName(QStringLiteral("CSystemSettingsTab.html"))));
    // Building a set from the titles and comparing sizes proves that no title is linked twice.
    QCOMPARE(QSet<QString>(titles.cbegin(), titles.cend()).size(), titles.size());
    for (const QString &page : CmnHelpPageNames())
        QVERIFY2(titles.contains(CmnHelpPageTitle(page).toHtmlEscaped()), qPrintable(page));
}

void TestCmnHelpPages::locatorOpensWrittenPages()
{
    CTestUrlOpenerScope scope;
    // A fragment is allowed in the existence check. An unknown name or an empty one is not.
    QVERIFY(CmnHelpPageExists(kSettingsPage + QStringLiteral("#unit")));
    QVERIFY(!CmnHelpPageExists(QStringLiteral("no-such-page.html")));
    QVERIFY(!CmnHelpPageExists(QString()));
    QCOMPARE(CmnHelpPageUrl(QString()), QString());

    const QUrl url(CmnHelpPageUrl(kSettingsPage + QStringLiteral("#unit")));
    QCOMPARE(url.fragment(), QStringLiteral("unit"));
    QVERIFY(QFileInfo::exists(url.toLocalFile()));
    // The page is written into the help folder, compared here by absolute path.
    QCOMPARE(QFileInfo(url.toLocalFile()).absolutePath(), QFileInfo(CmnHelpFolder()).absolutePath());

    // An empty page name returns no error and opens nothing.
    QCOMPARE(CmnShowHelpPage(QString(), QString()), QString());
    QCOMPARE(scope.m_Urls.size(), 0);
    QCOMPARE(CmnShowHelpPage(QString(), QStringLiteral("CBioRegRecordPicTab.html")), QString());
    QCOMPARE(scope.m_Urls.size(), 1);
    QVERIFY(QFileInfo::exists(scope.m_Urls.at(0).toLocalFile()));
}

void TestCmnHelpPages::withoutAProgramToOpenItTheFileIsNamed_data()
{
    QTest::addColumn<bool>("guide");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QString>("start");

    const QString none = QStringLiteral("No program was found to open");
    // A launcher that hangs leaves nothing on the screen either.
    const QString silent = QStringLiteral("The desktop did not say within 3 seconds whether a program opened");
    // With answers true the opener reports not opened. With answers false it gives no answer,
    // which brings the "did not say" text instead.
    QTest::newRow("help page") << false << "CBioRegRecordPicTab.html" << "animal-details-photo.html"
                               << "a web browser" << true << none;
    QTest::newRow("user guide") << true << "" << "userguide.pdf" << "a PDF viewer" << true << none;
    QTest::newRow("help page, no answer") << false << "CBioRegRecordPicTab.html" << "animal-details-photo.html"
                                          << "a web browser" << false << silent;
    QTest::newRow("user guide, no answer") << true << "" << "userguide.pdf" << "a PDF viewer" << false << silent;
}

void TestCmnHelpPages::withoutAProgramToOpenItTheFileIsNamed()
{
    QFETCH(bool, guide);
    QFETCH(QString, page);
    QFETCH(QString, file);
    QFETCH(QString, program);
    QFETCH(bool, answers);
    QFETCH(QString, start);

    CTestUrlOpenerScope scope;
    // m_Opens false keeps the opener from opening anything, so the message path is always taken.
    scope.m_Opens = false;
    scope.m_Answers = answers;
    const QString error = guide ? CmnShowUserGuide() : CmnShowHelpPage(QString(), page);
    // Messages give the path with native separators.
    const QString path = QDir::toNativeSeparators(CmnHelpFolder() + file);
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY2(error.startsWith(start), qPrintable(error));
    QVERIFY2(error.endsWith(QStringLiteral("open it with %1.").arg(program)), qPrintable(error));
    // The file is written even though nothing opened it, so the path in the message is real.
    QVERIFY(QFileInfo::exists(path));
}

void TestCmnHelpPages::userGuideHasPages()
{
    CTestUrlOpenerScope scope;
    QCOMPARE(CmnShowUserGuide(), QString());
    QCOMPARE(scope.m_Urls.size(), 1);
    const QString path = scope.m_Urls.at(0).toLocalFile();
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("userguide.pdf"));
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(CmnUserGuideExists());

    // The PDF checks need pdfinfo. Without it the test is skipped, but the checks above have
    // already run.
    if (!OrvPdfToolsInstalled())
        QSKIP("pdfinfo is not installed");
    const QString pages = OrvPdfInfoField(path, QStringLiteral("Pages"));
    QVERIFY2(!pages.isEmpty(), qPrintable(OrvPdfInfo(path)));
    // The guide has at least one page for each index page.
    QVERIFY(pages.toInt() >= CmnHelpIndexPages().size());
    // Its headings are the windows' titles.
    const QString text = OrvPdfText(path);
    QVERIFY2(text.contains(QStringLiteral("Animal Details: Photo")), qPrintable(text.left(2000)));
    // The heading taken from the help file must appear, and the name made from the class name must
    // not.
    QVERIFY(!text.contains(QStringLiteral("Reg Record Pic Tab")));
}

QTEST_MAIN(TestCmnHelpPages)
#include "tst_cmnhelppages.moc"
