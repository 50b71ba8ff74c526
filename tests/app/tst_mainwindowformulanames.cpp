#include "bioreg.h"
#include "bioregrecord.h"
#include "cmnappdescriptor.h"
#include "cmnframework.h"
#include "cmnregvaluekind.h"
#include "document.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "programstartup.h"
#include "rendertesting.h"
#include "testsettingsscope.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Names that spreadsheets would run as formulas, as older programs' files and
// other breeders' spreadsheets bring them: exported through File > Export
// Data... as a spreadsheet reads them, as text, and imported again through the
// text import wizard with its own choices as the same animals.
class TestMainWindowFormulaNames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formulaLikeNamesComeBackThroughExportAndImport_data();
    void formulaLikeNamesComeBackThroughExportAndImport();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
};

namespace {

constexpr int kTitleField = -107;
const QString kHyperlink = QStringLiteral("=HYPERLINK(\"http://example.invalid\",\"Rex\")");
// A kennel name of 80 characters, as long as a breeder's get.
const QString kLongKennelName =
    u"Bella vom Hause der Langen Wiesen und der Alten M\u00FChle am Schwarzwaldrand, Zuchts"_qs;

// The animals' titles, "name: title", sorted.
QStringList Titles(const CBioReg &reg)
{
    QStringList titles;
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        if (!animal->Title().isEmpty())
            titles << animal->m_Name + QStringLiteral(": ") + animal->Title();
    }
    titles.sort();
    return titles;
}

} // namespace

void TestMainWindowFormulaNames::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

void TestMainWindowFormulaNames::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
    m_Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Folder->isValid());
}

void TestMainWindowFormulaNames::cleanup()
{
    m_Folder.reset();
    DestroyProgramSettings();
    m_Settings.reset();
}

void TestMainWindowFormulaNames::formulaLikeNamesComeBackThroughExportAndImport_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("CSV") << "herd.csv";
    QTest::newRow("TAB text") << "herd.txt";
}

void TestMainWindowFormulaNames::formulaLikeNamesComeBackThroughExportAndImport()
{
    QFETCH(QString, file);
    CMainWindow window;
    QVERIFY(OrvNewDocument(window));
    CBioReg &reg = *window.Document()->GetRegister();
    const int rex = OrvStoreAnimal(reg, kHyperlink, 1);
    const int bella = OrvStoreAnimal(reg, QStringLiteral("+Bella"), 2);
    OrvStoreAnimal(reg, QStringLiteral("-Pup"), 1, rex, bella);
    OrvStoreAnimal(reg, QStringLiteral("@Zoe"), 2, rex, bella);
    OrvStoreAnimal(reg, QStringLiteral("-5"), 2, rex, bella);
    OrvStoreAnimal(reg, QStringLiteral("'Tis Rex"), 1, 0, bella);
    OrvStoreAnimal(reg, QStringLiteral("Smith & Jones <UK>"), 1);
    OrvStoreAnimal(reg, kLongKennelName, 2, rex);
    reg.GetBioRecord(bella)->SetValue(kTitleField, CmnRegValueText, QStringLiteral("=Ch"));
    const QStringList animals = OrvPedigrees(reg);
    const QStringList titles = Titles(reg);

    const QString path = m_Folder->filePath(file);
    QCOMPARE(OrvExportTable(window, path), QStringList{"Would you like to view the file you just created?"});
    QFile exported(path);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(exported.readAll());
    // Each such text begins with a zero-width space: a spreadsheet shows the
    // name and runs nothing.
    for (const QString &name : {kHyperlink, QStringLiteral("+Bella"), QStringLiteral("-Pup"), QStringLiteral("@Zoe"),
                                QStringLiteral("=Ch")}) {
        QVERIFY2(text.contains(QChar(0x200B) + QString(name).replace(u'"', QStringLiteral("\"\""))),
                 qPrintable(name + QLatin1Char('\n') + text));
    }

    // Kept for a look in a spreadsheet, as the render folder keeps pictures.
    if (const QString kept = OrvReviewFilePath(QStringLiteral("formula-names-") + file); !kept.isEmpty()) {
        QFile::remove(kept);
        QVERIFY(QFile::copy(path, kept));
    }

    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    const CBioReg &imported = *window.Document()->GetRegister();
    QCOMPARE(OrvPedigrees(imported), animals);
    QCOMPARE(Titles(imported), titles);
    QVERIFY(OrvRenderForReview(window, QSize(1366, 768), QStringLiteral("formula-names-imported-%1.png").arg(file)));
}

QTEST_MAIN(TestMainWindowFormulaNames)
#include "tst_mainwindowformulanames.moc"
