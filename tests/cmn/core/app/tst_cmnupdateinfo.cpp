/*
 * Tests the update notice built from a downloaded update file and the rules around fetching that
 * file. CmnUpdateNoticeHtml reads a file that must start with the format line, accepts only blocks
 * whose build and platform match and whose version is newer than the running one, and turns their
 * items into HTML; an empty result means no notice. CmnUpdateCheckDue decides from stored settings
 * whether a check is due and moves the stored reminder date. CmnUpdateInfoUrl builds the address
 * to ask, and CmnIsAllowedUpdateRedirect vets redirects. A fuzz case checks that damaged files
 * never break the notice's opening.
 */
#include "cmnsystemsettings.h"
#include "cmnupdateinfo.h"
#include "fuzzmutations.h"

#include <QTest>
#include <QUrl>

namespace {

const QString kRunning = QStringLiteral("1.2.2");
const QString kProduct = QStringLiteral("Orvanta");
const QString kWebSite = QStringLiteral("https://orvanta.example/orvanta");

// Every case uses the same running version, product and site, so the expected HTML can be written
// out once.
QString Notice(const QString &text, const QString &running = kRunning)
{
    return CmnUpdateNoticeHtml(text, running, kProduct, kWebSite);
}

// Prefixes the only accepted format line, so test bodies need not repeat it.
QString File(const QString &body)
{
    return QStringLiteral("MORVELUPDATEFORMAT 1\n") + body;
}

// The opening paragraph every notice starts with, built from the product name and the site.
const QString kIntro = QStringLiteral(
    "<p>There is a new version of Orvanta available. To obtain the new version, please visit the Orvanta "
    "download area on our web site - <a href='https://orvanta.example/orvanta/download.html'>click "
    "here</a>.</p>\n");
// The singular wording appears only when exactly one feature is listed, as the heading rows below
// show.
const QString kOneFeature = QStringLiteral("<p>The update includes the following change / new feature:</p>\n");
const QString kManyFeatures =
    QStringLiteral("<p>The update includes the following changes / new features:</p>\n");

} // namespace

class TestCmnUpdateInfo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void acceptsOnlyNewerBlocksForThisBuild_data();
    void acceptsOnlyNewerBlocksForThisBuild();
    void buildsTheNotice_data();
    void buildsTheNotice();
    void unreadableRunningVersionGivesNoNotice();
    void schedulesChecksFourteenDaysApart_data();
    void schedulesChecksFourteenDaysApart();
    void asksOnlyOverHttps_data();
    void asksOnlyOverHttps();
    void damagedFilesNeverCrash();
};

void TestCmnUpdateInfo::acceptsOnlyNewerBlocksForThisBuild_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("notice");

    // A BEGIN line has five words: key, build, platforms joined by '+', version and date. Each row
    // varies one part and reuses this single-feature block.
    const QString block = QStringLiteral("\nFEATURE Faster charts\nEND\n");
    // Keys and platform names match in any case, and a platform list that names another platform
    // beside the matching one still matches.
    QTest::newRow("lower case, other platform too")
        << File(QStringLiteral("begin buildmor MAC+linux 1.2.3 20300101") + block) << true;
    // Words must be separated by exactly one blank, so a doubled blank rejects the line.
    QTest::newRow("two blanks after the key")
        << File(QStringLiteral("begin  buildmor MAC+linux 1.2.3 20300101") + block) << false;
    // The format line must match exactly, so a carriage return left on it, a trailing blank or
    // another format number rejects the whole file. Empty lines before it are skipped.
    QTest::newRow("carriage return after the format line")
        << QStringLiteral("MORVELUPDATEFORMAT 1\r\nBEGIN BUILDMOR LINUX 1.2.3 20300101") + block << false;
    QTest::newRow("format line after empty lines")
        << QStringLiteral("\n\nMORVELUPDATEFORMAT 1\nBEGIN BUILDMOR LINUX 1.2.3 20300101") + block << true;
    QTest::newRow("format line with trailing blank")
        << QStringLiteral("MORVELUPDATEFORMAT 1 \nBEGIN BUILDMOR LINUX 1.2.3 20300101") + block << false;
    QTest::newRow("other format") << QStringLiteral("MORVELUPDATEFORMAT 2\nBEGIN BUILDMOR LINUX 1.2.3 20300101")
                                         + block
                                  << false;
    QTest::newRow("empty file") << QString() << false;
    QTest::newRow("running version with leading zeros")
        << File(QStringLiteral("BEGIN BUILDMOR LINUX 01.02.002 20300101") + block) << false;
    // Versions are compared part by part, and the first differing part decides. 1.2.3 and 1.3.0
    // beat the running 1.2.2, while 1.1.9 loses at its second part.
    QTest::newRow("newer third part") << File(QStringLiteral("BEGIN BUILDMOR LINUX 1.2.3 20300101") + block)
                                      << true;
    QTest::newRow("newer second part") << File(QStringLiteral("BEGIN BUILDMOR LINUX 1.3.0 20300101") + block)
                                       << true;
    QTest::newRow("newer first part") << File(QStringLiteral("BEGIN BUILDMOR LINUX 2.0.0 20300101") + block)
                                      << true;
    QTest::newRow("newer first part, older rest")
        << File(QStringLiteral("BEGIN BUILDMOR LINUX 2.0.0 20300101") + block) << true;
    QTest::newRow("older second part") << File(QStringLiteral("BEGIN BUILDMOR LINUX 1.1.9 20300101") + block)
                                       << false;
    // A part too large for any integer type still counts as newer rather than failing.
    QTest::newRow("huge newer number")
        << File(QStringLiteral("BEGIN BUILDMOR LINUX 99999999999999999999999.0.0 20300101") + block) << true;
    // A version needs exactly three non-empty parts made only of digits. A sign, a missing part or
    // an extra part refuses the block.
    QTest::newRow("two parts") << File(QStringLiteral("BEGIN BUILDMOR LINUX 1.3 20300101") + block) << false;
    QTest::newRow("four parts") << File(QStringLiteral("BEGIN BUILDMOR LINUX 1.3.0.0 20300101") + block) << false;
    QTest::newRow("sign in a part") << File(QStringLiteral("BEGIN BUILDMOR LINUX 1.+3.0 20300101") + block)
                                    << false;
    QTest::newRow("empty part") << File(QStringLiteral("BEGIN BUILDMOR LINUX 1..3 20300101") + block) << false;
    // The date may carry separators, but it must be a real calendar date, so the 30th of February
    // is refused.
    QTest::newRow("date with slashes") << File(QStringLiteral("BEGIN BUILDMOR LINUX 1.2.3 2030/01/01") + block)
                                       << true;
    QTest::newRow("invalid date") << File(QStringLiteral("BEGIN BUILDMOR LINUX 1.2.3 20300230") + block)
                                  << false;
    // The block must name this build and a platform that matches the running one, so a
    // Windows-only block and a block for another build are skipped.
    QTest::newRow("Windows only") << File(QStringLiteral("BEGIN BUILDMOR WIN 1.2.3 20300101") + block) << false;
    QTest::newRow("other build") << File(QStringLiteral("BEGIN BUILDXYZ LINUX 1.2.3 20300101") + block) << false;
    // A sixth word refuses the line, and a leading ';' turns it into a comment.
    QTest::newRow("six words") << File(QStringLiteral("BEGIN BUILDMOR LINUX 1.2.3 20300101 extra") + block)
                               << false;
    QTest::newRow("commented out") << File(QStringLiteral(";BEGIN BUILDMOR LINUX 1.2.3 20300101") + block)
                                   << false;
}

void TestCmnUpdateInfo::acceptsOnlyNewerBlocksForThisBuild()
{
    QFETCH(QString, text);
    QFETCH(bool, notice);
    QCOMPARE(!Notice(text).isEmpty(), notice);
}

void TestCmnUpdateInfo::buildsTheNotice_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("html");

    // An accepted block with no items still gives a notice, consisting of just the opening
    // paragraph.
    QTest::newRow("no items") << QStringLiteral("BEGIN BUILDMOR LINUX 1.2.3 20300101\nEND") << kIntro;
    // Each HEADING becomes a bold paragraph and FEATURE lines become a bulleted list. Feature text
    // is trimmed at both ends but keeps its inner blanks, and a heading with nothing after it is
    // still written.
    QTest::newRow("one feature, two headings")
        << QStringLiteral("BEGIN BUILDMOR LINUX 1.2.3 20300101\nHEADING Charts\nFEATURE Faster  charts \n"
                          "HEADING Import\nEND")
        << kIntro + kOneFeature + QStringLiteral("<p><b>Charts</b></p>\n<ul>\n<li>Faster  charts</li>\n</ul>\n"
                                                 "<p><b>Import</b></p>\n");
    // With no features the plural wording appears, so the singular needs a count of exactly one.
    QTest::newRow("one heading") << QStringLiteral("BEGIN BUILDMOR LINUX 1.2.3 20300101\nheading Charts\nEND")
                                 << kIntro + kManyFeatures + QStringLiteral("<p><b>Charts</b></p>\n");
    // A heading closes the open list, and a later feature opens a new one.
    QTest::newRow("heading between features")
        << QStringLiteral("BEGIN BUILDMOR LINUX 1.2.3 20300101\nFEATURE A\nFEATURE B\nHEADING H\nFEATURE C\nEND")
        << kIntro + kManyFeatures
               + QStringLiteral("<ul>\n<li>A</li>\n<li>B</li>\n</ul>\n<p><b>H</b></p>\n<ul>\n<li>C</li>\n</ul>\n");
    // MSG1 lines are joined with a blank and followed directly by MSG2, both as raw HTML right
    // after the opening. LINK is trimmed and becomes a closing paragraph.
    QTest::newRow("messages, link and fragments as they stand")
        << QStringLiteral("BEGIN BUILDMOR LINUX 1.2.3 20300101\nMSG1 <p>Hello\nMSG1 breeders</p>\n"
                          "MSG2 <p><i>Bye</i></p>\n  LINK https://orvanta.example/new.html  \nEND")
        << kIntro
               + QStringLiteral("<p>Hello breeders</p><p><i>Bye</i></p><p><b>For further information about this "
                                "new release please <a href='https://orvanta.example/new.html'>click "
                                "here</a>.</b></p>\n");
    // Features add up across accepted blocks, but messages come only from the second block, so
    // 'one' and 'two' are gone, and the last LINK wins.
    QTest::newRow("two blocks: features of both, messages of the second, last link")
        << QStringLiteral("BEGIN BUILDMOR LINUX 1.2.3 20300101\nFEATURE A\nMSG1 one\nMSG2 two\nLINK first\nEND\n"
                          "BEGIN BUILDMOR LINUX 1.2.4 20300201\nFEATURE B\nMSG1 three\nLINK second\nEND")
        << kIntro + QStringLiteral("three") + kManyFeatures
               + QStringLiteral("<ul>\n<li>A</li>\n<li>B</li>\n</ul>\n<p><b>For further information about this "
                                "new release please <a href='second'>click here</a>.</b></p>\n");
    // Items before any BEGIN or after END are ignored, as is a block whose version is not newer.
    // Inside the accepted block, ';' comment lines and unknown keys are skipped.
    QTest::newRow("items outside a block and a refused block are ignored")
        << QStringLiteral("FEATURE early\nBEGIN BUILDMOR LINUX 1.0.0 20300101\nFEATURE old\nEND\n"
                          "BEGIN BUILDMOR LINUX 1.2.3 20300101\nBEGIN BUILDMOR LINUX 9.0.0 20300101\n"
                          "; FEATURE comment\nUNKNOWN x\nFEATURE new\nEND\nFEATURE late")
        << kIntro + kOneFeature + QStringLiteral("<ul>\n<li>new</li>\n</ul>\n");
}

void TestCmnUpdateInfo::buildsTheNotice()
{
    QFETCH(QString, body);
    QFETCH(QString, html);
    QCOMPARE(Notice(File(body)), html);
}

void TestCmnUpdateInfo::unreadableRunningVersionGivesNoNotice()
{
    const QString file = File(QStringLiteral("BEGIN BUILDMOR LINUX 9.0.0 20300101\nEND"));
    // A running version that is not three numeric parts gives no notice, even when the file offers
    // a much newer one.
    QCOMPARE(Notice(file, QStringLiteral("1.2")), QString());
    QCOMPARE(Notice(file, QStringLiteral("1.2.beta")), QString());
}

void TestCmnUpdateInfo::schedulesChecksFourteenDaysApart_data()
{
    QTest::addColumn<qint32>("remembered");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("due");
    QTest::addColumn<QString>("storedAfter");

    // Today is 2026-12-11.
    QTest::newRow("first start") << 0 << QString() << false << "20261211";
    // With no stored date, or one not in the expected form, no check runs and today's date is
    // stored.
    QTest::newRow("damaged date") << 0 << "2026-12-01" << false << "20261211";
    // A stored date still ahead is left as it is, and no check runs.
    QTest::newRow("tomorrow") << 0 << "20261212" << false << "20261212";
    // A stored date of today or earlier, with or without slashes, makes the check due and moves
    // the date to fourteen days after today.
    QTest::newRow("today") << 0 << "20261211" << true << "20261225";
    QTest::newRow("long ago") << 0 << "2020/01/31" << true << "20261225";
    // A remembered answer stops all checks and leaves the stored date alone, not even writing one
    // on first start.
    QTest::newRow("remembered answer") << 1 << "20200101" << false << "20200101";
    QTest::newRow("remembered on first start") << 1 << QString() << false << QString();
}

void TestCmnUpdateInfo::schedulesChecksFourteenDaysApart()
{
    QFETCH(qint32, remembered);
    QFETCH(QString, stored);
    QFETCH(bool, due);
    QFETCH(QString, storedAfter);

    CCmnSystemSettings settings;
    settings.SetDontAskAgainResult(CmnUpdateNoticeMessageId, remembered);
    // A null string lets a row leave the reminder key absent altogether.
    if (!stored.isNull())
        settings.m_Strings.insert(QLatin1String(CmnUpdateReminderKey), stored);
    // The date is passed in, so the outcome does not depend on the real clock.
    QCOMPARE(CmnUpdateCheckDue(settings, QDate(2026, 12, 11)), due);
    QCOMPARE(settings.StringValue(QLatin1String(CmnUpdateReminderKey)), storedAfter);
}

void TestCmnUpdateInfo::asksOnlyOverHttps_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("address");

    // The file path is the base followed by the product folder and updateinfo.txt.
    QTest::newRow("https") << "https://updates.orvanta.example"
                           << "https://updates.orvanta.example/orvanta/updateinfo.txt";
    // Plain http is allowed only for a loopback test server. Other http hosts, other schemes and
    // an empty base give an empty URL.
    QTest::newRow("local test server") << "http://127.0.0.1:4711" << "http://127.0.0.1:4711/orvanta/updateinfo.txt";
    QTest::newRow("plain http") << "http://updates.orvanta.example" << QString();
    QTest::newRow("ftp") << "ftp://updates.orvanta.example" << QString();
    QTest::newRow("file") << "file:///tmp" << QString();
    QTest::newRow("none") << QString() << QString();
}

void TestCmnUpdateInfo::asksOnlyOverHttps()
{
    QFETCH(QString, base);
    QFETCH(QString, address);
    QCOMPARE(CmnUpdateInfoUrl(base, QStringLiteral("orvanta")), QUrl(address));
    // Redirects are judged by scheme: https is allowed, http is not.
    QVERIFY(CmnIsAllowedUpdateRedirect(QUrl(QStringLiteral("https://mirror.orvanta.example/u.txt"))));
    QVERIFY(!CmnIsAllowedUpdateRedirect(QUrl(QStringLiteral("http://mirror.orvanta.example/u.txt"))));
}

// Cuts, single-byte changes and random mutations of a full file: no crash, and a
// notice, when there is one, always starts with the program's own paragraph.
void TestCmnUpdateInfo::damagedFilesNeverCrash()
{
    // The seed uses every item kind across two blocks, so mutants start from a file that yields a
    // notice.
    const QByteArray seed = File(QStringLiteral("BEGIN BUILDMOR MAC+LINUX 1.2.3 2030:01:01\nFEATURE A\n"
                                                "HEADING H\nMSG1 <b>m</b>\nMSG2 n\nLINK l\nEND\n"
                                                "BEGIN BUILDMOR LINUX 1.3.0 20300101\nFEATURE B\nEND\n"))
                                .toUtf8();
    // An empty string back means the seed was saved; otherwise the string is the failure message.
    const QString written = OrvFuzzWriteSeed(QStringLiteral("fuzz_cmnupdateinfo"), QStringLiteral("file"), seed);
    QVERIFY2(written.isEmpty(), qPrintable(written));
    qsizetype notices = 0;
    const auto run = [&notices](const QByteArray &bytes) {
        // Bytes that are not valid UTF-8 still reach the parser after conversion.
        const QString html = Notice(QString::fromUtf8(bytes));
        if (!html.isEmpty()) {
            QVERIFY(html.startsWith(kIntro));
            ++notices;
        }
    };
    OrvFuzzCutsAndByteChanges(seed, 0, run, QByteArray("\n\r ;.+:/0\xff", 10));
    OrvFuzzMutations(seed, 50, 3000, 0, run);
    // Some mutants must still produce a notice, or the startsWith check never ran.
    QVERIFY(notices > 0);
}

QTEST_GUILESS_MAIN(TestCmnUpdateInfo)
#include "tst_cmnupdateinfo.moc"
