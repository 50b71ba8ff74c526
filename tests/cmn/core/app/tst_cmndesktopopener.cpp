/*
 * Checks how the desktop opener reports on a URL it hands to the desktop's launcher. For the
 * launcher tests, init puts a temporary folder first on PATH, and InstallLauncher writes a shell
 * script named xdg-open there. The script records its first argument and then ends with a chosen
 * status, a signal or a long sleep. The message tests instead swap in a fake opener with
 * CmnSetUrlOpener. They then check the text CmnOpenUrlOrSayWhere builds for each answer. cleanup
 * restores PATH and deletes the folder, so each test function starts with a fresh launcher.
 */
#include "cmndesktopopener.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

// The desktop's own opener: the launcher's exit status says whether a program
// took the file, and the message says where a file nothing opened is.
class TestCmnDesktopOpener : public QObject
{
    Q_OBJECT
private slots:
    // Run before each test function, so each one gets its own temporary folder and launcher
    // script.
    void init();
    void cleanup();
    void launcherStatusTellsWhetherItOpened_data();
    void launcherStatusTellsWhetherItOpened();
    void launcherStillRunningGivesNoAnswer();
    void messageSaysWhereTheFileIs_data();
    void messageSaysWhereTheFileIs();

private:
    // Puts a launcher that runs the shell commands first on the search path.
    void InstallLauncher(const QByteArray &commands);
    QString Argument() const;

    std::unique_ptr<QTemporaryDir> m_Folder;
    QByteArray m_PreviousPath;
};

void TestCmnDesktopOpener::init()
{
    // A new QTemporaryDir per test means the argument file left by one row cannot be read back by
    // the next.
    m_Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Folder->isValid());
    // The old PATH is saved so cleanup can put it back. The folder goes in front, joined with the
    // POSIX ':' separator, so a PATH lookup finds the fake launcher before any system one.
    m_PreviousPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_Folder->path()) + ':' + m_PreviousPath);
}

void TestCmnDesktopOpener::cleanup()
{
    qputenv("PATH", m_PreviousPath);
    // Resetting deletes the temporary folder along with the script and its argument file.
    m_Folder.reset();
}

void TestCmnDesktopOpener::InstallLauncher(const QByteArray &commands)
{
    // The file is called xdg-open so that a PATH lookup for that name finds this script.
    QFile launcher(m_Folder->filePath(QStringLiteral("xdg-open")));
    QVERIFY2(launcher.open(QIODevice::WriteOnly), qPrintable(launcher.errorString()));
    launcher.write("#!/bin/sh\nprintf '%s' \"$1\" > \"${0%/*}/argument\"\n" + commands + '\n');
    launcher.close();
    // Without the owner's execute bit the shell script could not be run at all.
    QVERIFY(launcher.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QString TestCmnDesktopOpener::Argument() const
{
    QFile file(m_Folder->filePath(QStringLiteral("argument")));
    // Returns an empty string when the launcher never ran and so never wrote the file.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestCmnDesktopOpener::launcherStatusTellsWhetherItOpened_data()
{
    QTest::addColumn<QByteArray>("commands");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("argument");

    // The spaces, '&' and angle brackets check that the path reaches the launcher as one word,
    // unchanged. For a local file the expected argument is the plain path, not the file URL given
    // to the opener.
    const QString file = QStringLiteral("/tmp/Smith & Jones <UK>/herd.pdf");
    const QString fileUrl = QUrl::fromLocalFile(file).toString();
    QTest::newRow("a program took it") << QByteArray("exit 0") << fileUrl << true << file;
    // Any nonzero exit status counts as not opened; statuses 3 and 4 are both tried here.
    QTest::newRow("no program for the file") << QByteArray("exit 3") << fileUrl << false << file;
    QTest::newRow("the program failed") << QByteArray("exit 4") << fileUrl << false << file;
    // kill -9 $$ kills the script's own shell, so there is no normal exit status and the answer is
    // not opened. The argument was already written before the kill.
    QTest::newRow("launcher killed") << QByteArray("kill -9 $$") << fileUrl << false << file;
    // A page's place in it goes with the URL, which a browser understands.
    QTest::newRow("help page with a fragment")
        << QByteArray("exit 0") << "file:///tmp/help/importing.html#columns" << true
        << "file:///tmp/help/importing.html#columns";
    // A URL that is not a local file is passed through to the launcher as the URL itself.
    QTest::newRow("web page") << QByteArray("exit 0") << "https://orvanta.example/faq" << true
                              << "https://orvanta.example/faq";
}

void TestCmnDesktopOpener::launcherStatusTellsWhetherItOpened()
{
    QFETCH(QByteArray, commands);
    QFETCH(QString, url);
    QFETCH(bool, opened);
    QFETCH(QString, argument);

    InstallLauncher(commands);
    // The limit is generous, so the script has ended before it runs out. The recorded argument is
    // compared too, so a wrong argument cannot pass just because the status was right.
    QCOMPARE(CmnOpenUrlWithDesktop(QUrl(url), 10000) == ECmnUrlOpenAnswer::Opened, opened);
    QCOMPARE(Argument(), argument);
}

void TestCmnDesktopOpener::launcherStillRunningGivesNoAnswer()
{
    // A launcher that hangs, or that runs the viewer in the foreground and returns
    // when the viewer ends: the program cannot tell which.
    InstallLauncher("exec sleep 2");
    // The limit of 100 is far below the script's 2-second sleep, so the launcher is still running
    // when the opener gives up.
    QCOMPARE(CmnOpenUrlWithDesktop(QUrl::fromLocalFile(QStringLiteral("/tmp/herd.pdf")), 100),
             ECmnUrlOpenAnswer::NoAnswer);
}

void TestCmnDesktopOpener::messageSaysWhereTheFileIs_data()
{
    QTest::addColumn<ECmnUrlOpenAnswer>("answer");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("message");

    using enum ECmnUrlOpenAnswer;
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/tmp/Smith & Jones <UK>/herd.pdf"));
    // When the file was opened there is nothing to tell the user, so the message is empty.
    QTest::newRow("opened") << Opened << file.toString() << "a PDF viewer" << "";
    // When nothing opened a local file, the message gives its plain path. If a program is named,
    // it adds "open it with" followed by that program.
    QTest::newRow("file, with a program")
        << NotOpened << file.toString() << "a PDF viewer"
        << "No program was found to open the file. It was written to /tmp/Smith & Jones <UK>/herd.pdf: open it "
           "with a PDF viewer.";
    // With an empty program the advice clause is left out, and the sentence ends at the path.
    QTest::newRow("file, no program named")
        << NotOpened << file.toString() << ""
        << "No program was found to open the file. It was written to /tmp/Smith & Jones <UK>/herd.pdf.";
    // A web URL is given as an address instead of a place where a file was written.
    QTest::newRow("web page") << NotOpened << "https://orvanta.example/faq" << "a web browser"
                              << "No program was found to open the file. Its address is "
                                 "https://orvanta.example/faq: open it with a web browser.";
    // A launcher that hangs leaves nothing on the screen either.
    QTest::newRow("file, no answer")
        << NoAnswer << file.toString() << "a PDF viewer"
        << "The desktop did not say within 3 seconds whether a program opened the file. It was written to "
           "/tmp/Smith & Jones <UK>/herd.pdf: if it does not show, open it with a PDF viewer.";
    // The no-answer text keeps the same address form, and again leaves out the advice when no
    // program is named.
    QTest::newRow("web page, no answer")
        << NoAnswer << "https://orvanta.example/faq" << ""
        << "The desktop did not say within 3 seconds whether a program opened the file. Its address is "
           "https://orvanta.example/faq.";
}

void TestCmnDesktopOpener::messageSaysWhereTheFileIs()
{
    QFETCH(ECmnUrlOpenAnswer, answer);
    QFETCH(QString, url);
    QFETCH(QString, program);
    QFETCH(QString, message);

    // Collects every URL the fake opener is asked for, so the test can check it was asked exactly
    // once, for this URL.
    QList<QUrl> asked;
    // CmnSetUrlOpener returns the opener it replaces. It is put back before any QCOMPARE, because
    // a failed comparison returns early and would leave the fake opener in place for later rows.
    const TCmnUrlOpener previous = CmnSetUrlOpener([&](const QUrl &opened) {
        asked << opened;
        return answer;
    });
    // The noun passed here is the "the file" that appears in each expected message.
    const QString text = CmnOpenUrlOrSayWhere(QUrl(url), QStringLiteral("the file"), program);
    CmnSetUrlOpener(previous);
    QCOMPARE(text, message);
    QCOMPARE(asked, QList<QUrl>{QUrl(url)});
}

QTEST_GUILESS_MAIN(TestCmnDesktopOpener)
#include "tst_cmndesktopopener.moc"
