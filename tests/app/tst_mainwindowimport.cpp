#include "bioreg.h"
#include "bioregrecord.h"
#include "cmnappdescriptor.h"
#include "cmndateprovider.h"
#include "cmnframework.h"
#include "cmnregvaluekind.h"
#include "cmnreguserfieldset.h"
#include "cmnsystemlocale.h"
#include "document.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "nameditemstesting.h"
#include "programstartup.h"
#include "testscreen.h"
#include "testsettingsscope.h"
#include "testspreadsheet.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A breeder's files as the main window imports them: opened, the import wizard
// run with every automatic choice, Finish; what the register holds and what the
// messages name.
class TestMainWindowImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void breedersFiles_data();
    void breedersFiles();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
};

namespace {

// The day the files are read: two-digit years fall on or before it.
const QDate kImportToday(2025, 3, 10);

// "name: field=value" of every value of a user field, sorted.
QStringList UserFieldValues(const CBioReg &reg)
{
    const CCmnRegUserFieldSet &fields = reg.GetFieldsSettings().GetUserFields();
    QStringList values;
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        for (const auto &[label, field] : fields.m_Items) {
            for (const int kind : {CmnRegValueText, CmnRegValueInteger, CmnRegValueNumber}) {
                if (const QVariant &value = animal->GetValue(field.m_Id, kind); value.isValid())
                    values << QStringLiteral("%1: %2=%3").arg(animal->m_Name, label, value.toString());
            }
        }
    }
    values.sort();
    return values;
}

QByteArray Utf16WithoutMark(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

} // namespace

void TestMainWindowImport::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

void TestMainWindowImport::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
    m_Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Folder->isValid());
}

void TestMainWindowImport::cleanup()
{
    m_Folder.reset();
    DestroyProgramSettings();
    m_Settings.reset();
}

void TestMainWindowImport::breedersFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Every animal of the register, as OrvPedigrees gives them.
    QTest::addColumn<QStringList>("animals");
    // Values of user fields the register must hold ("name: field=value").
    QTest::addColumn<QStringList>("fields");
    // Texts that some message must hold, and texts that none may.
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QStringList>("unnamed");

    const QString colour = CmnColourWord();

    // The headings decide, though none says ID or Name.
    QTest::newRow("Tag, Dam before Sire")
        << QByteArray("Tag,Dam,Sire,Sex,Born\n101,,,F,14/02/2015\n102,,,M,23/04/2014\n"
                      "103,101,102,M,25/06/2018\n104,101,102,F,25/06/2018\n")
        << QStringList{"101: 2, 14/02/2015, , ", "102: 1, 23/04/2014, , ", "103: 1, 25/06/2018, 102, 101",
                       "104: 2, 25/06/2018, 102, 101"}
        << QStringList() << QStringList() << QStringList();
    QTest::newRow("Tag, Colour before the parents")
        << QByteArray("Tag,Colour,Sire,Dam,Sex\n1,Black,,,M\n2,Brown,,,F\n3,Black,1,2,M\n4,Brown,1,2,F\n")
        << QStringList{"1: 1, , , ", "2: 2, , , ", "3: 1, , 1, 2", "4: 2, , 1, 2"}
        << QStringList{"1: " + colour + "=Black", "4: " + colour + "=Brown"} << QStringList() << QStringList();
    QTest::newRow("pens in a Box column before the parents")
        << QByteArray("Tag,Box,Sire,Dam,Sex\n1,3,,,M\n2,4,,,F\n3,1,1,2,M\n4,2,1,2,F\n")
        << QStringList{"1: 1, , , ", "2: 2, , , ", "3: 1, , 1, 2", "4: 2, , 1, 2"}
        << QStringList{"1: Box=3", "3: Box=1"} << QStringList() << QStringList();

    // Numbers with a few words in the sires' column stay the sires.
    QTest::newRow("sire numbers with words")
        << QByteArray("ID,Name,Sex,Sire,Dam\n1,Rex,M,,\n2,Bella,F,,\n3,Pup A,M,1,2\n4,Pup B,F,unknown,2\n"
                      "5,Pup C,M,?,2\n6,Pup D,F,DE-4711,2\n7,Pup E,M,1,2\n")
        << QStringList{"Bella: 2, , , ", "DE-4711: 1, , , ", "Pup A: 1, , Rex, Bella", "Pup B: 2, , , Bella",
                       "Pup C: 1, , , Bella", "Pup D: 2, , DE-4711, Bella", "Pup E: 1, , Rex, Bella",
                       "Rex: 1, , , "}
        << QStringList() << QStringList{"DE-4711 (sire, line 7)"} << QStringList();
    QTest::newRow("outside sires under Sire ID")
        << QByteArray("ID,Name,Sex,Sire ID,Dam ID\n1,Rex,M,,\n2,Bella,F,,\n3,Pup A,M,X-1,2\n4,Pup B,F,X-2,2\n"
                      "5,Pup C,M,unknown,2\n6,Pup D,F,unknown,2\n7,Pup E,M,X-1,2\n")
        << QStringList{"Bella: 2, , , ", "Pup A: 1, , X-1, Bella", "Pup B: 2, , X-2, Bella", "Pup C: 1, , , Bella",
                       "Pup D: 2, , , Bella", "Pup E: 1, , X-1, Bella", "Rex: 1, , , ", "X-1: 1, , , ",
                       "X-2: 1, , , "}
        << QStringList() << QStringList{"X-1 (sire, line 4)", "X-2 (sire, line 5)"} << QStringList();

    // The sexes in the words breeders use.
    const QStringList rexAndBella{"Bella: 2, , , ", "Pup: 1, , Rex, Bella", "Rex: 1, , , "};
    for (const auto &[tag, male, female] : {std::tuple{"1 and 2", "1", "2"}, std::tuple{"Dog, Bitch", "Dog", "Bitch"},
                                            std::tuple{"Stallion, Mare", "Stallion", "Mare"},
                                            std::tuple{"m, w", "m", "w"},
                                            std::tuple{"R\xC3\xBC" "de, H\xC3\xBC" "ndin", "R\xC3\xBC" "de",
                                                       "H\xC3\xBC" "ndin"}}) {
        QTest::newRow(tag) << "Name,Sex,Sire,Dam\nRex," + QByteArray(male) + ",,\nBella," + female + ",,\nPup," + male
                                  + ",Rex,Bella\n"
                           << rexAndBella << QStringList() << QStringList() << QStringList();
    }
    QTest::newRow("Geschlecht")
        << QByteArray("Name;Geschlecht;Vater;Mutter\nRex;m;;\nBella;w;;\nPup;m;Rex;Bella\n") << rexAndBella
        << QStringList() << QStringList() << QStringList();
    QTest::newRow("a sex word no table knows")
        << QByteArray("Name,Sex,Sire,Dam\nRex,M,,\nBella,F,,\nPup,X,Rex,Bella\nPup 2,X,Rex,Bella\n")
        << QStringList{"Bella: 2, , , ", "Pup 2: 0, , Rex, Bella", "Pup: 0, , Rex, Bella", "Rex: 1, , , "}
        << QStringList() << QStringList{"2 animals have the sex 'X', read as unknown"} << QStringList();

    // Dates.
    QTest::newRow("month first with one date day first")
        << QByteArray("Name,Sex,Born\nA,M,03/25/2019\nB,F,12/31/2018\nC,M,03/05/2019\nD,F,25/03/2019\n")
        << QStringList{"A: 1, 25/03/2019, , ", "B: 2, 31/12/2018, , ", "C: 1, 05/03/2019, , ",
                       "D: 2, 25/03/2019, , "}
        << QStringList()
        << QStringList{"Line 5, \"25/03/2019\" in the \"Born\" column can only be read day first",
                       "The dates of the \"Born\" column were read month first"}
        << QStringList();
    QTest::newRow("two-digit years")
        << QByteArray("Name,Sex,Born\nA,M,14/03/24\nB,F,15/06/26\nC,F,01/03/25\n")
        << QStringList{"A: 1, 14/03/2024, , ", "B: 2, 15/06/1926, , ", "C: 2, 01/03/2025, , "} << QStringList()
        << QStringList{"3 dates have a year of two digits"} << QStringList();

    // Tags as written.
    QTest::newRow("leading zeros")
        << QByteArray("Tag,Sex,Sire,Dam\n007,M,,\n0012,M,,\n12,F,,\n13,M,0012,12\n")
        << QStringList{"0012: 1, , , ", "007: 1, , , ", "12: 2, , , ", "13: 1, , 0012, 12"} << QStringList()
        << QStringList() << QStringList{"ignored"};

    // No parents: a list of animals.
    QTest::newRow("no parent columns")
        << QByteArray("Tag,Weight\n1,31\n2,27\n") << QStringList{"1: 0, , , ", "2: 0, , , "}
        << QStringList{"1: Weight=31"} << QStringList{"Read 2 animals from the file, with 0 links"}
        << QStringList();

    // A registry's coefficients are its own, not the computed ones.
    QTest::newRow("a registry's inbreeding")
        << QByteArray("Name,Sex,Sire,Dam,Inbreeding\nRex,M,,,0.05\nBella,F,,,0\nPup,M,Rex,Bella,0.125\n")
        << rexAndBella << QStringList{"Pup: Inbreeding (from the file)=0.125"}
        << QStringList{"The \"Inbreeding\" column was kept as the user field \"Inbreeding (from the file)\""}
        << QStringList();

    // Encodings.
    QTest::newRow("Windows-1252 with one UTF-8 name")
        << QByteArray("Name,Sex,Sire,Dam\nRen\xE9" "e,F,,\nJos\xE9,M,,\nM\xC3\xBCller,M,Jos\xE9,Ren\xE9" "e\n"
                      "Fran\xE7ois,M,,\n")
        << QStringList{u"Fran\u00E7ois: 1, , , "_qs, u"Jos\u00E9: 1, , , "_qs,
                       u"M\u00FCller: 1, , Jos\u00E9, Ren\u00E9e"_qs, u"Ren\u00E9e: 2, , , "_qs}
        << QStringList() << QStringList() << QStringList();
    QTest::newRow("UTF-16 without a mark")
        << Utf16WithoutMark(u"Name\tSex\tSire\tDam\r\nJ\u00F6rg\tM\t\t\r\nBella\tF\t\t\r\nPup\tM\tJ\u00F6rg\tBella\r\n"_qs)
        << QStringList{"Bella: 2, , , ", u"J\u00F6rg: 1, , , "_qs, u"Pup: 1, , J\u00F6rg, Bella"_qs}
        << QStringList() << QStringList() << QStringList();
    QTest::newRow("NUL characters")
        << "Name,Sex,Sire,Dam\nRe" + QByteArray(1, '\0') + "x,M,,\nBella,F,,\nPup,M,Rex,Bella\n" << rexAndBella
        << QStringList() << QStringList{"Line 2 holds NUL characters in the \"Name\" column"} << QStringList();

    // The standard fields of a new file.
    QTest::newRow("Colour and Geburt")
        << QByteArray("Name;Colour;Geburt;Sire;Dam\nRex;Black;13.03.2019;;\nBella;Brown;14.04.2018;;\n")
        << QStringList{"Bella: 0, 14/04/2018, , ", "Rex: 0, 13/03/2019, , "}
        << QStringList{"Rex: " + colour + "=Black"} << QStringList() << QStringList();

    // Parents of the other sex: the record check's findings are named.
    QTest::newRow("swapped parents")
        << QByteArray("ID,Sex,Sire,Dam\n4501,F,,\n4502,M,,\n4503,M,4501,4502\n4504,F,4501,4502\n")
        << QStringList{"4501: 2, , , ", "4502: 1, , , ", "4503: 1, , 4501, 4502", "4504: 2, , 4501, 4502"}
        << QStringList()
        << QStringList{"4503: sire '4501' is female", "4504: dam '4502' is male", "Record > Check For Errors"}
        << QStringList();
}

void TestMainWindowImport::breedersFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, animals);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, named);
    QFETCH(QStringList, unnamed);
    const CCmnDateProviderScope today(CCmnDateProvider(kImportToday, QLocale(QLocale::English, QLocale::UnitedKingdom)));
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("herd.csv"), bytes);
    QVERIFY(!path.isEmpty());

    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    QVERIFY(window.HasDocument());
    const CBioReg &reg = *window.Document()->GetRegister();
    const QStringList messages = window.Messages();
    const QString story = messages.join(QLatin1Char('\n'));
    if (OrvPedigrees(reg) != animals || qEnvironmentVariableIsSet("ORV_SHOW"))
        qWarning().noquote() << story << UserFieldValues(reg) << OrvNamedListNames(reg.GetFieldsSettings().GetUserFields());
    QCOMPARE(OrvPedigrees(reg), animals);
    const QStringList values = UserFieldValues(reg);
    for (const QString &value : std::as_const(fields))
        QVERIFY2(values.contains(value), qPrintable(value + QStringLiteral(" not among:\n") + values.join(u'\n')));
    for (const QString &text : std::as_const(named))
        QVERIFY2(story.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + story));
    for (const QString &text : std::as_const(unnamed))
        QVERIFY2(!story.contains(text), qPrintable(text + QStringLiteral(" in:\n") + story));
}

// The window tests run on a common laptop's screen.
int main(int argc, char *argv[])
{
    return OrvExecOnScreen<TestMainWindowImport>(QSize(1366, 768), argc, argv);
}
#include "tst_mainwindowimport.moc"
