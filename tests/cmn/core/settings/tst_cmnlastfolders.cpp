/*
 * Checks how the folder last used for each kind of file is remembered and turned into a start path
 * for file dialogs. Each test gets a fresh settings scope and a temporary folder with two
 * subfolders. The system settings are created after both and destroyed before them. Remembering
 * takes a file's path and keeps its folder. Asking back gives that folder, a suggested name placed
 * in it, or a fallback when nothing usable is kept.
 */
#include "cmnlastfolders.h"
#include "cmnsettingsexchange.h"
#include "cmnsystemsettings.h"
#include "testsettingsscope.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The folder each kind of file was last chosen in, kept with the system settings.
class TestCmnLastFolders : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eachKindKeepsItsOwnFolder();
    void startNamesTheSuggestedFileInTheFolder_data();
    void startNamesTheSuggestedFileInTheFolder();
    void goneFolderIsForgotten();
    void dialogStartsBesideTheUsersFiles_data();
    void dialogStartsBesideTheUsersFiles();
    void keptForTheNextRun();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
};

void TestCmnLastFolders::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    m_Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Folder->isValid());
    // The second name has a space, an ampersand and angle brackets, so folder paths with such
    // characters must survive being stored and read back.
    for (const char *name : {"kennel", "Smith & Jones <UK>"})
        QVERIFY(QDir(m_Folder->path()).mkdir(QString::fromUtf8(name)));
    CmnCreateSystemSettings();
}

void TestCmnLastFolders::cleanup()
{
    CmnDestroySystemSettings();
    m_Folder.reset();
    m_Settings.reset();
}

void TestCmnLastFolders::eachKindKeepsItsOwnFolder()
{
    QCOMPARE(CmnLastFolder(ECmnFileKind::Documents), QString());
    CmnRememberLastFolder(ECmnFileKind::Documents, m_Folder->filePath(QStringLiteral("kennel/herd.orv")));
    CmnRememberLastFolder(ECmnFileKind::Charts, m_Folder->filePath(QStringLiteral("Smith & Jones <UK>/rex.pdf")));
    // An empty path remembers nothing, so Exports reads back empty below, as Imports does without
    // any call.
    CmnRememberLastFolder(ECmnFileKind::Exports, QString());
    QCOMPARE(CmnLastFolder(ECmnFileKind::Documents), m_Folder->filePath(QStringLiteral("kennel")));
    QCOMPARE(CmnLastFolder(ECmnFileKind::Charts), m_Folder->filePath(QStringLiteral("Smith & Jones <UK>")));
    QCOMPARE(CmnLastFolder(ECmnFileKind::Imports), QString());
    QCOMPARE(CmnLastFolder(ECmnFileKind::Exports), QString());
}

void TestCmnLastFolders::startNamesTheSuggestedFileInTheFolder_data()
{
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("start");   // under the temporary folder, or as given

    QTest::newRow("folder alone") << true << "" << "kennel";
    QTest::newRow("name in the folder") << true << "Orvanta.pdf" << "kennel/Orvanta.pdf";
    // Only the suggested file's name is kept, so "/elsewhere/Orvanta.pdf" becomes
    // kennel/Orvanta.pdf under the remembered folder.
    QTest::newRow("suggested folder replaced") << true << "/elsewhere/Orvanta.pdf" << "kennel/Orvanta.pdf";
    QTest::newRow("nothing remembered") << false << "Orvanta.pdf" << "=Orvanta.pdf";
    QTest::newRow("nothing at all") << false << "" << "=";
}

void TestCmnLastFolders::startNamesTheSuggestedFileInTheFolder()
{
    QFETCH(bool, remembered);
    QFETCH(QString, suggested);
    QFETCH(QString, start);

    if (remembered)
        CmnRememberLastFolder(ECmnFileKind::Charts, m_Folder->filePath(QStringLiteral("kennel/rex.pdf")));
    // A start beginning with '=' is the exact expected result. With nothing remembered,
    // "=Orvanta.pdf" expects the suggested name unchanged and "=" expects an empty string. Any
    // other start is a path under the temporary folder.
    const QString expected = start.startsWith(QLatin1Char('=')) ? start.mid(1) : m_Folder->filePath(start);
    QCOMPARE(CmnLastFolderStart(ECmnFileKind::Charts, suggested), expected);
}

void TestCmnLastFolders::goneFolderIsForgotten()
{
    CmnRememberLastFolder(ECmnFileKind::Imports, m_Folder->filePath(QStringLiteral("kennel/dogs.csv")));
    // Removed since, or on a drive that is not attached now.
    QVERIFY(QDir(m_Folder->filePath(QStringLiteral("kennel"))).removeRecursively());
    // A remembered folder that no longer exists reads back empty, and the start falls back to the
    // suggested name alone.
    QCOMPARE(CmnLastFolder(ECmnFileKind::Imports), QString());
    QCOMPARE(CmnLastFolderStart(ECmnFileKind::Imports, QStringLiteral("dogs.csv")), QStringLiteral("dogs.csv"));
}

void TestCmnLastFolders::dialogStartsBesideTheUsersFiles_data()
{
    QTest::addColumn<bool>("used");      // a chart was saved in "kennel" before
    QTest::addColumn<QString>("document"); // the open document, under the test's folder
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("start");  // under the test's folder; "~" the home folder

    QTest::newRow("last used") << true << "Smith & Jones <UK>/herd.orv" << "rex.pdf" << "kennel/rex.pdf";
    QTest::newRow("document's folder") << false << "Smith & Jones <UK>/herd.orv" << "rex.pdf"
                                       << "Smith & Jones <UK>/rex.pdf";
    QTest::newRow("document's folder, no name") << false << "Smith & Jones <UK>/herd.orv" << ""
                                                << "Smith & Jones <UK>";
    QTest::newRow("no document") << false << "" << "rex.pdf" << "~/rex.pdf";
    QTest::newRow("document's folder gone") << false << "gone/herd.orv" << "" << "~";
    QTest::newRow("relative document") << false << "-herd.orv" << "" << "~";
}

void TestCmnLastFolders::dialogStartsBesideTheUsersFiles()
{
    QFETCH(bool, used);
    QFETCH(QString, document);
    QFETCH(QString, proposed);
    QFETCH(QString, start);
    if (used)
        CmnRememberLastFolder(ECmnFileKind::Charts, m_Folder->filePath(QStringLiteral("kennel/earlier.pdf")));
    // The Documents folder is kennel in every row, so the rows without a used chart folder show it
    // is not borrowed for charts. They go to the open document's folder or the home folder
    // instead.
    CmnRememberLastFolder(ECmnFileKind::Documents, m_Folder->filePath(QStringLiteral("kennel/other.orv")));
    QString documentPath;
    // A leading '-' passes the rest unchanged, here the relative path "herd.orv". Like a missing
    // document or a vanished document folder, it leads to the home folder.
    if (document.startsWith(QLatin1Char('-')))
        documentPath = document.mid(1);
    else if (!document.isEmpty())
        documentPath = m_Folder->filePath(document);
    const QString expected = start.startsWith(QLatin1Char('~'))
        ? QDir::homePath() + start.mid(1)
        : m_Folder->filePath(start);
    QCOMPARE(CmnFileDialogStart(ECmnFileKind::Charts, documentPath, proposed), expected);
}

void TestCmnLastFolders::keptForTheNextRun()
{
    CmnRememberLastFolder(ECmnFileKind::Exports, m_Folder->filePath(QStringLiteral("Smith & Jones <UK>/herd.csv")));
    // Exchanging with true before the system settings are destroyed, and with false after they are
    // recreated, must bring the Exports folder back, as a restart would.
    CmnExchangeSystemSettings(CCmnSettingsExchange(true));
    CmnDestroySystemSettings();
    CmnCreateSystemSettings();
    CmnExchangeSystemSettings(CCmnSettingsExchange(false));
    QCOMPARE(CmnLastFolder(ECmnFileKind::Exports), m_Folder->filePath(QStringLiteral("Smith & Jones <UK>")));
}

QTEST_GUILESS_MAIN(TestCmnLastFolders)
#include "tst_cmnlastfolders.moc"
