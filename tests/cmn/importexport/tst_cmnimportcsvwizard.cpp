/*
 * Tests the CSV import wizard end to end. Each wizard is fed sample bytes, stepped from the
 * encoding page to the format page and finished, and then its effective encoding, format and
 * preview are checked. A per-file hidden settings store is created before each test and destroyed
 * after it, and it carries choices between wizard runs on the same path. A parameter file written
 * next to the CSV file is read by LoadTextFile, and its entries are checked to win over remembered
 * ones. A change of encoding on the first page is checked to re-deduce the format on the second.
 */
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmnfilehiddensettings.h"
#include "cmnframework.h"
#include "cmnimportcsvformatpage.h"
#include "cmnimportcsvwizard.h"
#include "cmnimporttextencodingpage.h"
#include "cmnlineedit.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"

#include <QAbstractButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Semicolon-separated with CRLF line ends and one byte above 0x7F that is not valid UTF-8, so
// deduction is expected to give windows-1252, CRLF, no mark and ';' as separator; the ampersand
// and angle brackets check that values pass through unescaped.
const QByteArray kSample("ID;Name;Owner\r\n1;Rex;Smith & Jones <UK>\r\n2;M\xFCller;Brandt\r\n");

// Runs the wizard as the user would with Next and Finish, without a modal loop,
// between the per-file memory's load and store; the run's result.
int RunThrough(CCmnImportCSVWizard &wizard, const std::function<void()> &onFormatPage = {})
{
    // Memory is loaded before Prepare so the pages open with what was remembered for this path, as
    // the second run in remembersCustomChoicesPerFile expects.
    wizard.LoadFileSettings();
    wizard.Prepare();
    // A single next() moves from the encoding page to the format page, so the callback acts on the
    // format page's controls.
    wizard.next();
    if (onFormatPage)
        onFormatPage();
    // Clicking Finish accepts the wizard and sets result() without any event loop; Conclude is
    // then handed that result.
    wizard.button(QWizard::FinishButton)->click();
    wizard.Conclude(wizard.result());
    // Only an accepted run writes its choices back, so a rejected run leaves the memory as it was.
    if (wizard.result() == QDialog::Accepted)
        wizard.StoreFileSettings();
    return wizard.result();
}

} // namespace

class TestCmnImportCSVWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void deducesPageByPage();
    void remembersCustomChoicesPerFile();
    void appliesTheParameterFile_data();
    void appliesTheParameterFile();
    void parameterBeatsMemory();
    void encodingChangeReachesFormatPage();

private:
    CTestSettingsScope m_Settings;
    // Holds every CSV path and parameter file the tests write, and QTemporaryDir removes them with
    // the test object.
    QTemporaryDir m_Folder;
};

void TestCmnImportCSVWizard::initTestCase()
{
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta"));
    descriptor.m_ShortName = QStringLiteral("ORV");
    descriptor.m_ShortNameLower = QStringLiteral("orv");
    CmnInitFramework(descriptor);
}

// Each test gets fresh per-file memory, so choices remembered in one test cannot reach the next.
void TestCmnImportCSVWizard::init()
{
    CmnCreateFileHiddenSettings();
}

void TestCmnImportCSVWizard::cleanup()
{
    CmnDestroyFileHiddenSettings();
}

void TestCmnImportCSVWizard::deducesPageByPage()
{
    CCmnImportCSVWizard wizard(m_Folder.filePath("herd.csv"), 0, 0x1C);
    wizard.SetSampleBytes(kSample);
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Import CSV"));
    // An empty callback leaves both pages automatic, so every effective value below is a
    // deduction.
    QCOMPARE(RunThrough(wizard, [] {}), int(QDialog::Accepted));
    QVERIFY(wizard.TextEncoding().m_Automatic);
    QVERIFY(wizard.CsvFormat().m_Automatic);
    // The text is codec, line ending and byte-order mark flag, the same order Shown builds in the
    // encoding page tests.
    QCOMPARE(wizard.TextEncoding().Effective().ToText(), QStringLiteral("windows-1252,CRLF,0"));
    QCOMPARE(wizard.CsvFormat().Effective().Separator(), QChar(u';'));
    // Three preview lines: the header and both records, one per CRLF-ended line of the sample.
    QCOMPARE(wizard.PreviewLines().size(), 3);
    QCOMPARE(wizard.HeaderNames(), (QStringList{"ID", "Name", "Owner"}));
    QCOMPARE(wizard.PreviewRows().value(0), (QStringList{"1", "Rex", "Smith & Jones <UK>"}));
    // The 0xFC byte arrives as u00FC, so the windows-1252 decoding from the first page is what the
    // format page split.
    QCOMPARE(wizard.PreviewRows().value(1), (QStringList{"2", u"M\u00FCller"_qs, "Brandt"}));
}

void TestCmnImportCSVWizard::remembersCustomChoicesPerFile()
{
    const QString path = m_Folder.filePath("herd.csv");
    {
        CCmnImportCSVWizard wizard(path, 0, 0x1C);
        wizard.SetSampleBytes(kSample);
        QCOMPARE(RunThrough(wizard, [&wizard] {
                     // Ticking the box makes the format custom before the separator is typed; '|'
                     // never occurs in the sample, so a remembered '|' cannot be a deduction.
                     wizard.FormatPage()->ChoicePanel()->CheckBox()->click();
                     wizard.FormatPage()->ChoicePanel()->SeparatorEdit()->setText("|");
                 }),
                 int(QDialog::Accepted));
    }
    const CCmnFileHiddenSettings *memory = CmnGetFileHiddenSettings();
    // The typed '|' sits in the third item; the encoding page stayed automatic, so no textencoding
    // entry is written.
    QCOMPARE(memory->Value(path, "csvformat").toString(), QStringLiteral("\",0,|,#,1,1"));
    QVERIFY(!memory->Value(path, "textencoding").isValid());
    // Memory is keyed by the path as given: the same file reached by a differently spelled path
    // finds nothing.
    QVERIFY(!memory->Value(m_Folder.filePath("./herd.csv"), "csvformat").isValid());

    CCmnImportCSVWizard again(path, 0, 0x1C);
    again.SetSampleBytes(kSample);
    QCOMPARE(RunThrough(again, [&again] {
                 QVERIFY(again.FormatPage()->ChoicePanel()->CheckBox()->isChecked());
                 QCOMPARE(again.FormatPage()->ChoicePanel()->SeparatorEdit()->text(), QStringLiteral("|"));
                 // Back to automatic: what is remembered stays.
                 again.FormatPage()->ChoicePanel()->CheckBox()->click();
             }),
             int(QDialog::Accepted));
    // With the box unticked again the rows split on the deduced ';'.
    QCOMPARE(again.PreviewRows().value(0), (QStringList{"1", "Rex", "Smith & Jones <UK>"}));
    QCOMPARE(memory->Value(path, "csvformat").toString(), QStringLiteral("\",0,|,#,1,1"));
}

void TestCmnImportCSVWizard::appliesTheParameterFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("showWizard");
    QTest::addColumn<QString>("encoding");  // the effective encoding
    QTest::addColumn<QString>("format");    // the effective format

    // Expected when the parameter file sets nothing usable: locale codec and line ending with mark
    // 1, and tab as separator.
    const QString defaultEncoding = QStringLiteral("LOCALE,LOCALE,1");
    const QString defaultFormat = QStringLiteral("none,1,tab,#,1,1");
    QTest::newRow("only showwizard 0") << QByteArray("showwizard:0\n") << false << defaultEncoding << defaultFormat;
    // Lines starting with '#' are skipped, CRLF ends are accepted, and a line starting with '+'
    // continues the previous entry, so the encoding becomes Windows-1252,CRLF,0 with the codec
    // spelled as the file gives it.
    QTest::newRow("continued encoding")
        << QByteArray("# textencoding:UTF-8,LF,1\r\nshowwizard:0\r\ntextencoding:Windows-1252,CRLF\r\n+,0\r\n"
                      "csvformat:none,1,;,#,1,1\r\n")
        << false << "Windows-1252,CRLF,0" << "none,1,;,#,1,1";
    // Continuing "UTF-8,LF,1" with ",x" yields four items, so the entry is rejected and the
    // defaults stay.
    QTest::newRow("continuation makes four items")
        << QByteArray("textencoding:UTF-8,LF,1\n+,x\n") << true << defaultEncoding << defaultFormat;
    QTest::newRow("commented out") << QByteArray("#textencoding:UTF-8,LF,1\n#showwizard:0\n") << true
                                   << defaultEncoding << defaultFormat;
    // NUL and other control bytes keep the file from being applied at all: even its showwizard:0
    // is ignored.
    QTest::newRow("binary") << QByteArrayLiteral("\x00\xFF\xFEshowwizard:0\x00\ncsvformat:\x01\n") << true
                            << defaultEncoding << defaultFormat;
}

void TestCmnImportCSVWizard::appliesTheParameterFile()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, showWizard);
    QFETCH(QString, encoding);
    QFETCH(QString, format);
    // The parameter file lies beside dogs.csv and is looked up by LoadTextFile from the CSV path.
    QFile parameters(m_Folder.filePath("dogs-orv.txt"));
    QVERIFY(parameters.open(QIODevice::WriteOnly));
    QCOMPARE(parameters.write(file), qint64(file.size()));
    parameters.close();

    CCmnImportCSVWizard wizard(m_Folder.filePath("dogs.csv"), 0, 0x1C);
    wizard.LoadTextFile(m_Folder.filePath("dogs.csv"));
    QCOMPARE(wizard.ShowWizard(), showWizard);
    QCOMPARE(wizard.TextEncoding().Effective().ToText(), encoding);
    QCOMPARE(wizard.CsvFormat().Effective().ToText(), format);
}

void TestCmnImportCSVWizard::parameterBeatsMemory()
{
    const QString path = m_Folder.filePath("dogs.csv");
    // Memory holds both a format and an encoding, while the parameter file below sets only the
    // format.
    CmnGetFileHiddenSettings()->SetValue(path, "csvformat", "\",0,comma,#,1,1");
    CmnGetFileHiddenSettings()->SetValue(path, "textencoding", "UTF-8,LF,1");
    QFile parameters(m_Folder.filePath("dogs-orv.txt"));
    QVERIFY(parameters.open(QIODevice::WriteOnly));
    parameters.write("csvformat:none,1,;,#,1,1\n");
    parameters.close();

    CCmnImportCSVWizard wizard(path, 0, 0x1C);
    wizard.LoadTextFile(path);
    // LoadFileSettings runs after LoadTextFile, yet the format from the parameter file stays; the
    // encoding, absent from that file, comes from memory.
    wizard.LoadFileSettings();
    QCOMPARE(wizard.CsvFormat().Effective().ToText(), QStringLiteral("none,1,;,#,1,1"));
    QCOMPARE(wizard.TextEncoding().Effective().ToText(), QStringLiteral("UTF-8,LF,1"));
    // The remembered encoding is a fixed custom value, not one that follows later deductions.
    QVERIFY(!wizard.TextEncoding().m_Follow);
}

void TestCmnImportCSVWizard::encodingChangeReachesFormatPage()
{
    CCmnImportCSVWizard wizard(m_Folder.filePath("herd.txt"), 0, 0x1C);
    // Tab-separated ASCII with LF ends, so the first pass deduces tab.
    wizard.SetSampleBytes("ID\tName\tSire\n1\tRex\t0\n");
    wizard.Prepare();
    wizard.next();
    QCOMPARE(wizard.CsvFormat().m_Deduced.Separator(), QChar(u'\t'));

    // Forcing UTF-16LE on the first page pairs the ASCII bytes into single characters, so the
    // decoded preview holds no tab at all.
    wizard.back();
    CCmnImportTextEncodingPanel *encoding = wizard.EncodingPage()->ChoicePanel();
    encoding->CheckBox()->click();
    encoding->CodecComboBox()->setCurrentIndex(encoding->CodecComboBox()->findData("UTF-16LE"));
    // next() deduces the format again from the new decoding, which this time yields ','.
    wizard.next();
    QCOMPARE(wizard.currentPage(), wizard.FormatPage());
    QVERIFY(!wizard.PreviewLines().join(QString()).contains(u'\t'));
    QCOMPARE(wizard.CsvFormat().m_Deduced.Separator(), QChar(u','));
}

QTEST_MAIN(TestCmnImportCSVWizard)
#include "tst_cmnimportcsvwizard.moc"
