#include "importautomatically.h"
#include "importedanimals.h"

#include "../reg/bioregtesting.h"
#include "bioreg.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmndateprovider.h"
#include "cmnframework.h"
#include "cmnsystemsettings.h"
#include "testsettingsscope.h"
#include "testspreadsheet.h"

#include <QRegularExpression>
#include <QTest>

// Files as the programs that write them shape their lines, imported with the
// wizard's own automatic steps: every cell arrives as written or a message
// names it, and the reading taken is said.
class TestBioImportWriterForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void readsRowsThatEndWithASeparator_data();
    void readsRowsThatEndWithASeparator();
    void readsGeneratedSheetsWhoseRowsEndWithASeparator();

private:
    CTestSettingsScope m_Settings;
};

namespace {

QLocale WriterFormsLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

const QString kEndSeparatorNote = QStringLiteral(
    "Every row ends with a separator that the heading line has not: its headings were taken for the columns from "
    "the first on, as the register so read fits them better than with a label in front of every row, and the "
    "empty field after each row's last separator, column %1, was left out.");
const QString kRowLabelNote = QStringLiteral(
    "Column 1 holds a label in front of every row, as R writes row names: the heading line has one field fewer "
    "than every row, so its headings were taken for the columns after it, and the labels were left out.");

// The sheet as a writer that ends every row with its separator writes it: the
// heading line and the lines that are no row are left as they are. The sheet
// then has an empty last column under no heading.
CTestSpreadsheet EndRowsWithSeparator(CTestSpreadsheet sheet)
{
    QList<QByteArray> lines = sheet.m_Bytes.split('\n');
    const QByteArray separator = QString(sheet.m_Separator).toLatin1();
    for (CTestSpreadsheetAnimal &animal : sheet.m_Animals) {
        // A row's line breaks inside quoted cells put its end on a later line.
        qsizetype last = animal.m_Line - 1;
        for (const QString &cell : std::as_const(animal.m_Cells))
            last += cell.count(u'\n');
        QByteArray &line = lines[last];
        line.insert(line.endsWith('\r') ? line.size() - 1 : line.size(), separator);
        animal.m_Cells.append(QString());
    }
    sheet.m_Bytes = lines.join('\n');
    sheet.m_Headings.append(QString());
    sheet.m_Columns.append(ETestSpreadsheetColumn::Empty);
    sheet.m_Description += QStringLiteral(", every row ended with its separator");
    return sheet;
}

} // namespace

void TestBioImportWriterForms::initTestCase()
{
    const CCmnDateProviderScope locale(CCmnDateProvider(QDate(2025, 3, 10), WriterFormsLocale()));
    CmnInitFramework(CCmnAppDescriptor());
    // The record check that ends an import writes dates in the format the
    // program's settings hold from its start.
    CmnCreateSystemSettings();
}

void TestBioImportWriterForms::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportWriterForms::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportWriterForms::cleanup()
{
    BioDestroyTerminology();
}

// A heading one field short of every row heads them from their second field
// where some row fills the last (R's row names); where every row's last is
// empty, the rows may end with a separator as well, and the register each
// reading makes (parents linked, sexes under the sex heading) tells which.
void TestBioImportWriterForms::readsRowsThatEndWithASeparator_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("animals");
    QTest::addColumn<QStringList>("said");

    QTest::newRow("commas after every row")
        << QByteArray("ID,Name,Sex,Sire,Dam\n7,Rex,M,,,\n3,Bella,F,,,\n9,Pup,M,7,3,\n")
        << "Rex/1// Bella/2// Pup/1/Rex/Bella" << QStringList{kEndSeparatorNote.arg(6)};
    QTest::newRow("TABs after every row, CR LF line ends")
        << QByteArray("Name\tSex\tSire\tDam\r\nOdin\tM\t\t\t\r\nUschi\tF\t\t\t\r\nLucky\tM\tOdin\tUschi\t\r\n")
        << "Odin/1// Uschi/2// Lucky/1/Odin/Uschi" << QStringList{kEndSeparatorNote.arg(5)};
    // Sexes written as digits are sexes only in the column the heading names:
    // that column is the one the heading heads from the rows' first field.
    QTest::newRow("semicolons after every row, sexes in digits")
        << QByteArray("ID;Sex;Sire;Dam\nA7;1;;;\nB3;2;;;\nC9;2;A7;B3;\nD4;1;A7;B3;\n")
        << "A7/1// B3/2// C9/2/A7/B3 D4/1/A7/B3" << QStringList{kEndSeparatorNote.arg(5)};
    // The parents' columns under headings no list knows are read by the
    // animals their values name.
    QTest::newRow("semicolons after every row, parents under made-up headings")
        << QByteArray("ID;Sex;Vx;Wy\nA7;1;;;\nB3;2;;;\nE5;1;;;\nF6;2;;;\nC9;2;A7;B3;\nD4;1;E5;F6;\nG1;1;A7;F6;\n")
        << "A7/1// B3/2// E5/1// F6/2// C9/2/A7/B3 D4/1/E5/F6 G1/1/A7/F6" << QStringList{kEndSeparatorNote.arg(5)};
    QTest::newRow("quoted values, the separator after the last quote")
        << QByteArray("\"Name\",\"Sex\",\"Sire\",\"Dam\"\n\"Odin\",\"M\",\"\",\"\",\n\"Uschi, of Kent\",\"F\",\"\",\"\",\n"
                      "\"Lucky\",\"M\",\"Odin\",\"Uschi, of Kent\",\n")
        << "Odin/1// Uschi, of Kent/2// Lucky/1/Odin/Uschi, of Kent" << QStringList{kEndSeparatorNote.arg(5)};
    QTest::newRow("row names, the last field filled in one row")
        << QByteArray("Name\tSex\tSire\tDam\nfirst\tOdin\tM\t\t\nsecond\tUschi\tF\t\t\nthird\tLucky\tM\tOdin\tUschi\n")
        << "Odin/1// Uschi/2// Lucky/1/Odin/Uschi" << QStringList{kRowLabelNote};
    // R's row names of a filtered table whose last column is empty leave every
    // row's last field blank too: the parents link only with the heading over
    // the rows' second field on.
    QTest::newRow("row names of a filtered table, the last column empty")
        << QByteArray("ID\tName\tSex\tSire\tDam\tNote\n541\tA1\tRex\tM\t\t\t\n542\tB2\tBella\tF\t\t\t\n"
                      "600\tC3\tPup\tM\tA1\tB2\t\n")
        << "Rex/1// Bella/2// Pup/1/Rex/Bella" << QStringList{kRowLabelNote};
    // Without parents, the sexes under the sex heading tell.
    QTest::newRow("row names, no parents, the last column empty")
        << QByteArray("Name;Sex;Note\nx17;Odin;M;\nx18;Uschi;F;\nx19;Lucky;M;\n")
        << "Odin/1// Uschi/2// Lucky/1//" << QStringList{kRowLabelNote};
    QTest::newRow("semicolons after every row, no parents")
        << QByteArray("Name;Sex;Note\nOdin;M;;\nUschi;F;;\nLucky;M;x;\n")
        << "Odin/1// Uschi/2// Lucky/1//" << QStringList{kEndSeparatorNote.arg(4)};
    // A heading over row names already, blank over them as pandas writes it,
    // ends where the rows' values do.
    QTest::newRow("an index under a blank heading, commas after every row")
        << QByteArray(",Name,Sex,Sire,Dam,\n0,Odin,M,,,,\n1,Uschi,F,,,,\n2,Lucky,M,Odin,Uschi,,\n")
        << "Odin/1// Uschi/2// Lucky/1/Odin/Uschi" << QStringList{kEndSeparatorNote.arg(7)};
    // A heading whose own last field is blank ends with an empty column: the
    // rows' blank last field is that column's, and their first a label.
    QTest::newRow("row names, an empty last column under an empty heading")
        << QByteArray("Name\tSex\tSire\tDam\t\n1\tOdin\tM\t\t\t\n2\tUschi\tF\t\t\t\n3\tLucky\tM\tOdin\tUschi\t\n")
        << "Odin/1// Uschi/2// Lucky/1/Odin/Uschi" << QStringList{};
    QTest::newRow("a heading that ends with the separator too")
        << QByteArray("ID,Name,Sex,Sire,Dam,\n1,Rex,M,,,\n2,Bella,F,,,\n3,Pup,M,1,2,\n")
        << "Rex/1// Bella/2// Pup/1/Rex/Bella" << QStringList();
}

void TestBioImportWriterForms::readsRowsThatEndWithASeparator()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, animals);
    QFETCH(QStringList, said);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, file);
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(OrvImportedAnimals(reg), animals);
    QCOMPARE(run.m_Messages.filter(
                 QRegularExpression(QStringLiteral("^Every row ends|^Column 1 holds|^The file does not prove which"))),
             said);
}

// Generated sheets of made-up names in any script, under headings in several
// languages, with every row ended by its separator: every cell arrives as
// written, or a message names it, and the empty last field is named.
void TestBioImportWriterForms::readsGeneratedSheetsWhoseRowsEndWithASeparator()
{
    constexpr quint32 kSeeds = 200;
    QStringList failed;
    qsizetype read = 0;
    for (quint32 seed = 1; seed <= kSeeds; ++seed) {
        const CTestSpreadsheet written = OrvGenerateSpreadsheet(seed);
        // R's write.table already leaves a heading one field short.
        if (written.m_HeadingSkipsRowNumbers)
            continue;
        const CTestSpreadsheet sheet = EndRowsWithSeparator(written);
        const CCmnDateProviderScope today(CCmnDateProvider(sheet.m_Today, WriterFormsLocale()));
        CBioReg reg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(
            reg, sheet.m_Bytes, false,
            {sheet.m_Columns.indexOf(ETestSpreadsheetColumn::Id), sheet.m_Columns.indexOf(ETestSpreadsheetColumn::Sire),
             sheet.m_Columns.indexOf(ETestSpreadsheetColumn::Dam)});
        QStringList faults = run.m_Result.IsDone()
                                 ? OrvCheckImportedSpreadsheet(sheet, reg, run.m_Messages)
                                 : QStringList{QStringLiteral("The import failed: ") + run.m_Result.Message()};
        if (!run.m_Messages.contains(kEndSeparatorNote.arg(sheet.m_Columns.size())))
            faults.append(QStringLiteral("The rows' separator at their end is not said"));
        ++read;
        if (faults.isEmpty())
            continue;
        if (failed.isEmpty())
            qWarning().noquote() << faults.join(u'\n') << "\n\nformat:" << run.m_Format.ToText()
                                 << "\ncolumns:" << run.m_Cols.ToString() << "\nmessages:\n"
                                 << run.m_Messages.join(u'\n') << "\n" << sheet.Report();
        failed.append(QStringLiteral("seed %1: %2").arg(seed).arg(faults.first()));
    }
    QVERIFY(read > kSeeds / 2);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestBioImportWriterForms)
#include "tst_bioimportwriterforms.moc"
