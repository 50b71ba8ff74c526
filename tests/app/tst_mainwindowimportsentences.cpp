/*
 * Checks that after a CSV import through the main window, every line the Messages pane shows below
 * the import's heading ends as a sentence. Each data row gives the file's bytes and the lines that
 * must appear word for word. The test writes the bytes into a temporary folder and imports them,
 * expecting no message box. It drops the heading lines, then checks that the expected lines are
 * present and that every line ends properly. Each row gets fresh settings and a fresh folder from
 * init, which cleanup undoes in reverse, and a screenshot is kept for review.
 */
#include "cmnappdescriptor.h"
#include "cmnframework.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "programstartup.h"
#include "testsettingsscope.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The Messages pane after a breeder's import: every line the import gives, the
// changes, the notices, the folded counts and the summary, reads as a sentence.
class TestMainWindowImportSentences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyImportLineEndsAsASentence_data();
    void everyImportLineEndsAsASentence();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
};

// The framework is initialised once, before any row runs, from the program's own descriptor.
void TestMainWindowImportSentences::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

void TestMainWindowImportSentences::init()
{
    // The settings scope is made before the program's settings and released after them in cleanup,
    // so the settings of each row live inside it.
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
    m_Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Folder->isValid());
}

// Undoes init in reverse order.
void TestMainWindowImportSentences::cleanup()
{
    m_Folder.reset();
    DestroyProgramSettings();
    m_Settings.reset();
}

void TestMainWindowImportSentences::everyImportLineEndsAsASentence_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Lines the pane must show whole, each a kind of line that once ended bare.
    QTest::addColumn<QStringList>("shown");

    const QByteArray kennel = "Rex of the Smith & Jones <UK> Kennel at the Old Mill by the River Severn Valley";
    QTest::newRow("a kennel's file: a duplicate, its own sire, a loop, a parent without a line")
        << QByteArray("Name,Sex,Sire,Dam\n" + kennel + ",M,,\n" + kennel
                      + ",M,,\nMax,M,Max,\nAlpha,M,Beta,\nBeta,M,Alpha,\nPup,F,Odin,\n")
        << QStringList{"Line 3 repeats line 2 (" + QString::fromUtf8(kennel) + "): it was left out.",
                       "Line 4, Max is named as its own sire: the sire was left empty.",
                       "Self-parenting loop, imported as the file gives it: Alpha (line 5) -> Beta (line 6) -> "
                       "Alpha (line 5)."};
    QByteArray dates = "Name,Sex,Born\n";
    for (int i = 0; i < 70; ++i)
        dates += "Dog " + QByteArray::number(i) + ",M,01/" + QByteArray::number(13 + i % 15) + "/2019\n";
    for (int i = 0; i < 60; ++i)
        dates += "Smith & Jones <UK> " + QByteArray::number(i) + ",F,25/01/2019\n";
    dates += "Late,F,spring\n";
    QTest::newRow("dates read the other way, folded, and one that is no date")
        << dates
        << QStringList{"and 10 more dates like these (lines 122, 123, 124, 125, 126, 127, 128, 129, 130 "
                       "and 131)."};
    QTest::newRow("R's row numbers, a stray quote, a total and notes among the rows")
        << QByteArray(
               "\"\",\"Ind\",\"Name\",\"Father\",\"Mother\",\"Sex\"\n\"1\",11,\"" + kennel
               + "\",NA,NA,\"M\"\n\"2\",12,\"Bella\",NA,NA,\"F\"\nMales\n\"3\",13,\"Smith & Jones <UK>\",11,12,\"M\"\n"
                 "\"4\",14,\"Tiny \"\"Tim\"\"\",11,12,\"M\"\nTotal,4,,,,\n")
        << QStringList{
               "The \"Col 1\" column, without a heading, holds the numbers 1 to 4 in the order of the rows, as R and "
               "pandas write row numbers: it was left out.",
               "Line 4 holds one value, \"Males\", where the file's rows hold 6: it was not read as an "
               "animal.",
               "Line 7, \"Total, 4\", looks like a total, not a row of the table: it was not read as an "
               "animal."};
    QTest::newRow("a word for the sex no table knows")
        << QByteArray("Name,Sex\nSmith & Jones <UK>,Q\nBella,F\n")
        << QStringList{"1 animal has the sex 'Q', read as unknown (line 2)."};
}

void TestMainWindowImportSentences::everyImportLineEndsAsASentence()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, shown);
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("kennel.csv"), bytes);
    CMainWindow window;
    // An empty list means the import raised no message box.
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    const QStringList messages = window.Messages();
    // Only the lines after the import's heading are judged.
    const QStringList lines = messages.mid(OrvImportHeadingLines(messages));
    for (const QString &line : shown)
        QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral("\n--- shown:\n") + lines.join(u'\n')));
    for (const QString &line : lines) {
        // A line passes only if it ends in '.', '!', '?' or the single ellipsis character.
        QVERIFY2(!line.isEmpty() && QStringView(u".!?\u2026").contains(line.back()), qPrintable(line));
        // Three full stops end in "..", so a typed ellipsis fails here as well.
        QVERIFY2(!line.endsWith(QLatin1String("..")), qPrintable(line));
    }
    // Each run of characters other than ASCII letters and digits becomes one '-'. For example, "a
    // word for the sex no table knows" becomes "a-word-for-the-sex-no-table-knows".
    const QString tag = QString::fromUtf8(QTest::currentDataTag())
                            .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    (void)OrvRenderForReview(window, QSize(1366, 768), QStringLiteral("import-sentences-%1.png").arg(tag));
}

QTEST_MAIN(TestMainWindowImportSentences)
#include "tst_mainwindowimportsentences.moc"
