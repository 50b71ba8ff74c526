#include "../bio/import/importautomatically.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "cmnappdescriptor.h"
#include "cmndate.h"
#include "cmndateprovider.h"
#include "cmnframework.h"
#include "cmnreguserfieldset.h"
#include "cmnregvaluekind.h"
#include "document.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "programstartup.h"
#include "testsettingsscope.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The import wizard with every choice left to it and the tests' automatic import
// take the same steps: the same bytes leave the same register and the same
// messages, whichever road they take.
class TestMainWindowImportSteps : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void automaticImportIsTheWizards_data();
    void automaticImportIsTheWizards();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
};

namespace {

// The register line by line: each user field with its type, then each animal in
// the order stored, with its sex, parents, date of birth and every value it holds.
QStringList RegisterLines(const CBioReg &reg)
{
    QStringList lines;
    for (const auto &[label, field] : reg.GetFieldsSettings().GetUserFields().m_Items)
        lines << QStringLiteral("field %1: type %2").arg(label).arg(field.m_Def.m_Type);
    const auto name = [&reg](int id) { return id > 0 ? reg.GetBioRecord(id)->m_Name : QString(); };
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        QStringList values;
        for (const CCmnRegStoredValue &stored : animal->GetValues()) {
            const QVariant &value = stored.m_Value.m_Value;
            const QString text = stored.m_Value.m_Kind == CmnRegValueDate
                                     ? CBioRegRecord::DateText(value.value<CCmnDate>())
                                     : value.toString();
            values << QStringLiteral("%1=%2").arg(reg.GetFieldLabel(stored.m_FieldId, false), text);
        }
        values.sort();
        lines << QStringLiteral("%1: %2, %3, %4; %5")
                     .arg(animal->m_Name)
                     .arg(animal->m_Sex)
                     .arg(name(animal->m_Sire), name(animal->m_Dam), values.join(QStringLiteral("; ")));
    }
    return lines;
}

} // namespace

void TestMainWindowImportSteps::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

void TestMainWindowImportSteps::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
    m_Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Folder->isValid());
}

void TestMainWindowImportSteps::cleanup()
{
    m_Folder.reset();
    DestroyProgramSettings();
    m_Settings.reset();
}

void TestMainWindowImportSteps::automaticImportIsTheWizards_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The first bytes hold no quote; the rest of the file encloses its texts in
    // apostrophes, with a separator inside.
    QByteArray apostrophes("Name,Sex,Owner\n");
    for (int i = 0; apostrophes.size() < 12000; ++i)
        apostrophes += "Early " + QByteArray::number(i) + ",M,Brandt\n";
    for (int i = 0; i < 1500; ++i)
        apostrophes += "'Late " + QByteArray::number(i) + "','F','Smith, John'\n";
    QTest::newRow("a quote proved past the first bytes") << apostrophes;
    QTest::newRow("Windows-1252 with one UTF-8 name")
        << QByteArray("Name,Sex,Sire,Dam\nRen\xE9" "e,F,,\nJos\xE9,M,,\nM\xC3\xBCller,M,Jos\xE9,Ren\xE9" "e\n"
                      "Fran\xE7ois,M,,\n");
    // Headings that name fields of a new file's own: the key among them, and
    // weights that fill the text field "Weight", a word for no value too.
    QTest::newRow("Colour, Weight and Reg. No.")
        << QByteArray("Reg. No.,Name,Sex,Colour,Weight,Sire,Dam\nKC-1,Rex,M,black,31.5,,\nKC-2,Bella,F,brown,NA,,\n"
                      "KC-3,Pup,M,black,12,KC-1,KC-2\n");
    // Notes above the table, one naming a field of a new file's own.
    QTest::newRow("a note naming Breed above the headings")
        << QByteArray("Breed:,Labrador Retriever\nKennel:,vom Lindenhof\n\nName,Sex,Sire,Dam,Born\n"
                      "Rex,M,,,12/03/2019\nBella,F,,,02/05/2018\nPup,M,Rex,Bella,01/06/2021\n");
    // "Farbe" fills the colour field; "Gewicht" is a number column of its own.
    QTest::newRow("Farbe and Gewicht")
        << QByteArray("Name;Farbe;Gewicht;Vater;Mutter\nRex;schwarz;31;;\nBella;braun;27;;\n"
                      "Pup;schwarz;NA;Rex;Bella\n");
}

void TestMainWindowImportSteps::automaticImportIsTheWizards()
{
    QFETCH(QByteArray, bytes);
    const CCmnDateProviderScope today(
        CCmnDateProvider(QDate(2025, 3, 10), QLocale(QLocale::English, QLocale::UnitedKingdom)));
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("herd.csv"), bytes);
    QVERIFY(!path.isEmpty());

    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    QVERIFY(window.HasDocument());
    QStringList shown = window.Messages();
    // The pane heads the import's lines with the file and the time.
    QVERIFY(!shown.isEmpty());
    QVERIFY2(shown.takeFirst().contains(QStringLiteral("herd.csv")), qPrintable(shown.join(u'\n')));

    CDocument document(false);
    CBioReg &reg = *document.GetRegister();
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(run.m_Messages, shown);
    QCOMPARE(RegisterLines(reg), RegisterLines(*window.Document()->GetRegister()));
}

QTEST_MAIN(TestMainWindowImportSteps)
#include "tst_mainwindowimportsteps.moc"
