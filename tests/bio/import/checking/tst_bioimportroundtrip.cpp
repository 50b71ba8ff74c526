/*
 * Tests the import's own check of delimited text. Each test imports a small herd, either with the
 * program's own choices through OrvImportAutomatically or with a fixed column set through
 * BioImportDelimitedText, and may change the register through the m_BeforeOwnCheck hook between
 * the import and the check, so that the check meets a register that differs from the file. The
 * messages are then read: OwnFaults picks out the check's findings, and the other messages hold
 * what the report names. Framework and system settings are made once for the whole run, while the
 * terminology is made anew before each test and destroyed after it.
 */
#include "biodelimitedtextimport.h"
#include "bioimportcols.h"
#include "importautomatically.h"

#include "../reg/bioregtesting.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmncsvformat.h"
#include "cmncalendars.h"
#include "cmndate.h"
#include "cmnlocaledatewriter.h"
#include "cmnframework.h"
#include "cmnprogress.h"
#include "cmnregfieldcontextmask.h"
#include "cmnregfieldssettings.h"
#include "cmnreguserfieldset.h"
#include "cmnregvaluekind.h"
#include "cmnsystemsettings.h"
#include "cmntextencoding.h"
#include "outcometesting.h"
#include "testsettingsscope.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

// The opening words of each finding the check writes, as the expected texts below begin.
const QLatin1String kOwnFault("The import's own check found");

// The messages that say the import's own check found a fault.
QStringList OwnFaults(const QStringList &messages)
{
    // filter keeps, in their order, the messages that hold these words anywhere in them, with
    // letter case compared exactly.
    return messages.filter(kOwnFault);
}

// A herd whose every cell the register keeps as written: IDs with leading
// zeros, kept beside the names; parents by ID; a date, a number and a text.
const QByteArray kHerd = "ID,Name,Sire,Dam,Sex,Born,Weight,Colour\n"
                         "0101,Rex,,,M,12/03/2015,30.5,black\n"
                         "0102,Bella,,,F,01/02/2016,20,red\n"
                         "0103,Max,0101,0102,M,05/06/2018,25.25,black\n";
// The column set for kHerd's eight columns by index, under the names of its heading; its date
// format is the one kHerd writes, so "05/06/2018" is the fifth of June.
const QString kHerdColumns = QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:2,1,Sire;4:3,1,Dam;5:4,1,Sex;6:5,2,Born;"
                                            "7:12,4,Weight;8:12,1,Colour;dateformat:dd/mm/yyyy");

using TChange = std::function<void(CBioReg &)>;

// Imports bytes with kHerdColumns into a fresh register of the test's default fields, running
// change on it before the own check, and returns every message. The register is dropped
// afterwards, so only the messages carry the result.
QStringList ImportChanged(const QByteArray &bytes, const TChange &change)
{
    CBioImportCols cols;
    cols.SetDefaults();
    // qFatal ends the whole test run, not just this test, where the column set cannot be read.
    if (!cols.FromString(kHerdColumns))
        qFatal("bad column set");
    CCmnCsvFormat format;
    format.SetCommaSeparated(true);
    format.SetEscapeFlag(false);
    format.SetHeaderFlag(true);
    QBuffer buffer;
    buffer.setData(bytes);
    // The import reads from the device, so the buffer must be open before the call.
    buffer.open(QIODevice::ReadOnly);
    CBioTextImportExtras extras;
    extras.m_BeforeOwnCheck = change;
    CBioReg reg{BioTestDefaultFieldsSettings()};
    QStringList messages;
    // No progress is given, so nothing can cancel this import.
    const CCmnOutcome result =
        BioImportDelimitedText(reg, nullptr, messages, CCmnRegFieldContextMask(), CCmnTextEncoding("UTF-8", "LOCALE", 0),
                               format, cols, &buffer, 200, QString(), extras);
    // A failed import shows up among the messages as "failed: ..." instead of passing as an empty
    // list of findings.
    if (!result.IsDone())
        messages.append(QStringLiteral("failed: ") + result.Message());
    return messages;
}

// Finds the first record, in the register's order, whose name equals name exactly. qFatal stops
// the run where no record has that name, so the return after it is never reached.
int NamedId(const CBioReg &reg, const QString &name)
{
    for (const int id : reg.GetRecordIds()) {
        if (reg.GetBioRecord(id)->m_Name == name)
            return id;
    }
    qFatal("no such animal");
    return 0;
}

// Gives the record itself, so a change can alter its fields in place.
CBioRegRecord *Named(CBioReg &reg, const QString &name)
{
    return reg.GetBioRecord(NamedId(reg, name));
}

// Each animal's name and date of birth, in the register's order.
QStringList NamesAndBirthDates(const CBioReg &reg)
{
    QStringList animals;
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *record = reg.GetBioRecord(id);
        // DefaultText writes Gregorian dates as, for example, "21 Dec 2012", and a year alone as
        // "2014", which is how the born columns below are written.
        animals.append(record->m_Name + u' ' + record->DateOfBirth().DefaultText(CmnDateCalendarGregorian));
    }
    return animals;
}

// A herd of founders, one a line, with their dates of birth as written.
QByteArray FoundersBorn(const QStringList &dates)
{
    // Founders only, with semicolons between cells and no parent columns. IDs count from 1, and
    // even i are male: {"2014", "2011"} gives "1;Dog1;M;2014" and "2;Dog2;F;2011". Each date is
    // written as given, so a caller whose dates may hold a separator must quote them itself.
    QByteArray file = "ID;Name;Sex;Born\n";
    for (qsizetype i = 0; i < dates.size(); ++i)
        file += QByteArray::number(i + 1) + ";Dog" + QByteArray::number(i + 1) + (i % 2 ? ";F;" : ";M;")
                + dates.at(i).toUtf8() + '\n';
    return file;
}

// The id of the user field named exactly name. FindField's result is used as an index with no
// check that a field was found.
int UserField(const CBioReg &reg, const QString &name)
{
    const CCmnRegUserFieldSet &set = reg.GetFieldsSettings().GetUserFields();
    return set.m_Items.at(set.FindField(name, Qt::CaseSensitive)).second.m_Id;
}

} // namespace

// Lets TChange be a QTest data column, so that QFETCH can take each row's change.
Q_DECLARE_METATYPE(TChange)

// After an import each row is written back from the register and compared with
// its line: what the report names is no fault, anything else is, with its line
// and column.
class TestBioImportRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void namedReadingsAreNoFault_data();
    void namedReadingsAreNoFault();
    void registerOtherThanTheFileIsAFault_data();
    void registerOtherThanTheFileIsAFault();
    void everyFaultIsCountedWithItsLine();
    void registerWithoutBuiltInFieldsGivesTheirValuesBack();
    void localesDatesComeInExact_data();
    void localesDatesComeInExact();
    void everyLocalesDatesComeInExact();
    void cancelDuringTheCheckLeavesNoAnimal();

private:
    CTestSettingsScope m_Settings;
};

// Runs once, before the first test: the framework and the system settings serve every test and
// data row.
void TestBioImportRoundTrip::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
}

void TestBioImportRoundTrip::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

// Runs before each test function and each of its data rows, so every import meets a terminology
// made anew.
void TestBioImportRoundTrip::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportRoundTrip::cleanup()
{
    BioDestroyTerminology();
}

// Each file is imported with the program's own choices, and its messages must hold the named text
// while the check finds nothing.
void TestBioImportRoundTrip::namedReadingsAreNoFault_data()
{
    QTest::addColumn<QByteArray>("file");
    // A text the report holds where the file is read otherwise than written.
    QTest::addColumn<QString>("named");

    // This heading has no Colour column, unlike kHerd's.
    const QByteArray heading = "ID,Name,Sire,Dam,Sex,Born,Weight\n";
    const QByteArray founders = "1,Rex,,,M,12/03/2015,30.5\n2,Bella,,,F,21/02/2016,20\n";
    // The trailing space keeps "Read 3 " from matching a count such as "Read 30".
    QTest::newRow("as written") << heading + founders + "3,Max,1,2,M,05/06/2018,25.25\n" << "Read 3 ";
    QTest::newRow("NA for a missing value")
        << heading + founders + "3,Max,1,2,M,NA,NA\n" << "for a missing value";
    QTest::newRow("gelding") << heading + founders + "3,Max,1,2,Gelding,05/06/2018,25\n" << "read as male";
    QTest::newRow("sex word no table knows") << heading + founders + "3,Max,1,2,Xq,05/06/2018,25\n"
                                             << "read as unknown";
    // No month 31 exists, so the date cannot be read and the cell is dropped.
    QTest::newRow("date not read") << heading + founders + "3,Max,1,2,M,31/31/2018,25\n" << "was left out";
    // The second row with ID 3 is the duplicate.
    QTest::newRow("duplicate left out")
        << heading + founders + "3,Max,1,2,M,05/06/2018,25\n3,Moritz,2,1,F,06/06/2018,26\n" << "has the ID 3";
    QTest::newRow("words for no parent") << heading + founders + "3,Max,unknown,0,M,05/06/2018,25\n"
                                         << "Read as no parent";
    // The name cell is empty.
    QTest::newRow("name from the ID") << heading + founders + "3,,1,2,M,05/06/2018,25\n" << "without a name was named by its ID";
    QTest::newRow("own parent") << heading + founders + "3,Max,3,2,M,05/06/2018,25\n" << "named as its own sire";
    QTest::newRow("two-digit years") << heading + "1,Rex,,,M,12/03/15,30\n2,Bella,,,F,21/02/16,20\n" << "two digits";
    QTest::newRow("a date as another locale writes it")
        << heading + "1,Rex,,,M,21. Dezember 2012,30\n2,Bella,,,F,3. März 2013,20\n3,Max,1,2,M,1 января 2015 г.,25\n"
        << "as another locale writes dates";
    // Soga and Igbo write each of these, "Maa" for May and for March.
    QTest::newRow("a date two locales the column ties on read otherwise")
        << heading + "1,Rex,,,M,23 Maa 1881,30\n2,Bella,,,F,20 Feb 1895,20\n3,Max,1,2,M,17 Jul 1983,25\n"
        << "does not tell which (the first \"23 Maa 1881\" on line 2)";
    // "1/3/2015" is written back as "01/03/2015"; the check must not take that for a fault, and
    // both rows come in.
    QTest::newRow("dates without leading zeros")
        << heading + "1,Rex,,,M,1/3/2015,30\n2,Bella,,,F,21/2/2016,20\n" << "Read 2 ";
    QTest::newRow("numbers with trailing zeros") << heading + "1,Rex,,,M,12/03/2015,30.50\n2,Bella,,,F,,20.0\n"
                                                 << "Read 2 ";
    // The parents are named "A1" and "A2", while the founders' IDs are "a1" and "a2".
    QTest::newRow("parent ID in other letter case")
        << heading + "a1,Rex,,,M,,\na2,Bella,,,F,,\na3,Max,A1,A2,M,,\n" << "Read 3 ";
    QTest::newRow("text after a closing quote")
        << heading + founders + "3,\"Max\" vom Hof,1,2,M,05/06/2018,25\n" << "text follows the closing";
    // IDs that keep their leading zeros must be found again as parents.
    QTest::newRow("leading zeros of kept IDs")
        << heading + "0918,Rex,,,M,,\n0919,Bella,,,F,,\n0920,Max,0918,0919,M,,\n" << "Read 3 ";
}

// Three conditions: the import is done, the check finds nothing, and the named text is somewhere
// in the messages joined by newlines.
void TestBioImportRoundTrip::namedReadingsAreNoFault()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, named);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, file);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QCOMPARE(OwnFaults(run.m_Messages), QStringList());
    QVERIFY2(run.m_Messages.join(u'\n').contains(named), qPrintable(run.m_Messages.join(u'\n')));
}

// Each row gives a file, a change made before the check, and the one finding the check must write
// in full.
void TestBioImportRoundTrip::registerOtherThanTheFileIsAFault_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<TChange>("change");
    QTest::addColumn<QString>("fault");

    // The prefix of a finding of one cell, written exactly as the message writes it.
    const QString one = QStringLiteral("The import's own check found 1 cell that the register does not give back as "
                                       "the file writes them: ");
    // Max's day and month swapped: June 5th becomes May 6th.
    QTest::newRow("date of birth")
        << kHerd
        << TChange([](CBioReg &reg) {
               Named(reg, "Max")->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate,
                                           QVariant::fromValue(CCmnDate::Parse("06/05/2018", "dd/mm/yyyy", 1)));
           })
        << one + R"(line 4, "Born": "05/06/2018" in the file, "06/05/2018" in the register.)";
    // Litter mates born the same day: each one's date is written from its own record.
    const QByteArray litter = "ID,Name,Sire,Dam,Sex,Born,Weight,Colour\n"
                              "0101,Rex,,,M,12/03/2015,30.5,black\n"
                              "0102,Bella,,,F,12/03/2015,20,red\n"
                              "0103,Max,,,M,12/03/2015,25.25,black\n";
    // The three share one date, so the check must compare each line with its own record and not
    // with any record that has the same date.
    QTest::newRow("date of birth within a litter") << litter << TChange([](CBioReg &reg) {
        Named(reg, "Bella")
            ->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate,
                       QVariant::fromValue(CCmnDate::Parse("13/03/2015", "dd/mm/yyyy", 1)));
    }) << one + R"(line 3, "Born": "12/03/2015" in the file, "13/03/2015" in the register.)";
    // A value removed is written back as an empty cell.
    QTest::newRow("date of birth dropped within a litter")
        << litter << TChange([](CBioReg &reg) { Named(reg, "Bella")->RemoveValue(CBioRegRecord::kDateOfBirthField); })
        << one + R"(line 3, "Born": "12/03/2015" in the file, "" in the register.)";
    QTest::newRow("name") << kHerd << TChange([](CBioReg &reg) { Named(reg, "Rex")->m_Name = "Rex II"; })
                          << one + R"(line 2, "Name": "Rex" in the file, "Rex II" in the register.)";
    // Max's sire is set to his dam's record, so it is written back as her ID, "0102".
    QTest::newRow("sire linked to another animal")
        << kHerd << TChange([](CBioReg &reg) { Named(reg, "Max")->m_Sire = Named(reg, "Max")->m_Dam; })
        << one + R"(line 4, "Sire": "0101" in the file, "0102" in the register.)";
    QTest::newRow("sex") << kHerd << TChange([](CBioReg &reg) { Named(reg, "Bella")->m_Sex = 1; })
                         << one + R"(line 3, "Sex": "F" in the file, "M" in the register.)";
    QTest::newRow("user text dropped")
        << kHerd << TChange([](CBioReg &reg) { Named(reg, "Rex")->RemoveValue(UserField(reg, "Colour")); })
        << one + R"(line 2, "Colour": "black" in the file, "" in the register.)";
    QTest::newRow("number rounded")
        << kHerd
        << TChange([](CBioReg &reg) { Named(reg, "Max")->SetValue(UserField(reg, "Weight"), CmnRegValueNumber, 25.3); })
        << one + R"(line 4, "Weight": "25.25" in the file, "25.3" in the register.)";
    QTest::newRow("kept ID without its leading zero")
        << kHerd
        << TChange([](CBioReg &reg) { Named(reg, "Rex")->SetValue(UserField(reg, "ID"), CmnRegValueText, "101"); })
        << QStringLiteral("The import's own check found 2 cells that the register does not give back as the file "
                          "writes them: line 2, \"ID\": \"0101\" in the file, \"101\" in the register; line 4, "
                          "\"Sire\": \"0101\" in the file, \"101\" in the register.");
    // A reading the report names on a line does not excuse another cell of it.
    QByteArray missing = kHerd;
    // Only Max's row has this date, so NA stands in his Born cell alone.
    missing.replace("05/06/2018", "NA");
    QTest::newRow("beside a named cell")
        << missing
        << TChange([](CBioReg &reg) { Named(reg, "Max")->SetValue(UserField(reg, "Weight"), CmnRegValueNumber, 25.0); })
        << one + R"(line 4, "Weight": "25.25" in the file, "25" in the register.)";
    // What a comparison that folds letter case, or compares numbers as
    // floats, or dates by their last two digits of the year, would let pass.
    QTest::newRow("name in capitals") << kHerd << TChange([](CBioReg &reg) { Named(reg, "Rex")->m_Name = "REX"; })
                                      << one + R"(line 2, "Name": "Rex" in the file, "REX" in the register.)";
    QTest::newRow("text in another letter case") << kHerd << TChange([](CBioReg &reg) {
        Named(reg, "Bella")->SetValue(UserField(reg, "Colour"), CmnRegValueText, "Red");
    }) << one + R"(line 3, "Colour": "red" in the file, "Red" in the register.)";
    // 25.2500001 differs from 25.25 only past a float's digits, so a comparison as floats would
    // let it pass.
    QTest::newRow("number's last digit beyond a float's")
        << kHerd
        << TChange([](CBioReg &reg) {
               Named(reg, "Max")->SetValue(UserField(reg, "Weight"), CmnRegValueNumber, 25.2500001);
           })
        << one + R"(line 4, "Weight": "25.25" in the file, "25.2500001" in the register.)";
    // Same day and month, a century earlier.
    QTest::newRow("date's century")
        << kHerd
        << TChange([](CBioReg &reg) {
               Named(reg, "Rex")->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate,
                                           QVariant::fromValue(CCmnDate::Parse("12/03/1915", "dd/mm/yyyy", 1)));
           })
        << one + R"(line 2, "Born": "12/03/2015" in the file, "12/03/1915" in the register.)";
    // A dam of 0 is written back as an empty cell.
    QTest::newRow("dam dropped")
        << kHerd << TChange([](CBioReg &reg) { Named(reg, "Max")->m_Dam = 0; })
        << one + R"(line 4, "Dam": "0102" in the file, "" in the register.)";
    // Cells the report names are held to what it says became of them.
    QByteArray twoDigitYear = kHerd;
    // Max's year is written with two digits, which the import reads as 2018.
    twoDigitYear.replace("05/06/2018", "05/06/18");
    // Where the report names a reading, the finding quotes both the file's text and the reading
    // before the register's value.
    QTest::newRow("two-digit year in another century")
        << twoDigitYear
        << TChange([](CBioReg &reg) {
               Named(reg, "Max")->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate,
                                           QVariant::fromValue(CCmnDate::Parse("05/06/1918", "dd/mm/yyyy", 1)));
           })
        << one + R"(line 4, "Born": "05/06/18" in the file, read as "05/06/2018" as the messages say, "05/06/1918" )"
                 R"(in the register.)";
    QByteArray missingWeight = kHerd;
    // Max's weight is NA, read as no value.
    missingWeight.replace("25.25", "NA");
    QTest::newRow("NA given a value")
        << missingWeight
        << TChange([](CBioReg &reg) { Named(reg, "Max")->SetValue(UserField(reg, "Weight"), CmnRegValueNumber, 25.0); })
        << one + R"(line 4, "Weight": "NA" in the file, read as "" as the messages say, "25" in the register.)";
    QByteArray unknownSire = kHerd;
    // Max's sire is written "unknown", which the import reads as no parent.
    unknownSire.replace("0103,Max,0101", "0103,Max,unknown");
    QTest::newRow("no parent given one")
        << unknownSire << TChange([](CBioReg &reg) { Named(reg, "Max")->m_Sire = NamedId(reg, "Rex"); })
        << one + R"(line 4, "Sire": "unknown" in the file, read as "" as the messages say, "0101" in the register.)";
    QByteArray sireWithoutZero = kHerd;
    // Max's sire is written without its leading zero, which the import reads as Rex's "0101".
    sireWithoutZero.replace("0103,Max,0101", "0103,Max,101");
    QTest::newRow("parent written otherwise linked to another")
        << sireWithoutZero << TChange([](CBioReg &reg) { Named(reg, "Max")->m_Sire = Named(reg, "Max")->m_Dam; })
        << one + R"(line 4, "Sire": "101" in the file, read as "0101" as the messages say, "0102" in the register.)";
    // The rows below a heading repeated in another order are read in its
    // order: a reading that missed the order swaps the parents, and the
    // check, which finds the repeat by its own rules, names both cells.
    QTest::newRow("rows below a repeated heading read in the first heading's order")
        << kHerd + "id,name,DAM,SIRE,sex,born,weight,colour\n0104,Luna,0102,0101,F,01/01/2019,18,red\n"
        << TChange([](CBioReg &reg) {
               CBioRegRecord *luna = Named(reg, "Luna");
               std::swap(luna->m_Sire, luna->m_Dam);
           })
        << QStringLiteral("The import's own check found 2 cells that the register does not give back as the file "
                          "writes them: line 6, \"Sire\": \"0101\" in the file, \"0102\" in the register; line 6, "
                          "\"Dam\": \"0102\" in the file, \"0101\" in the register.");
    QTest::newRow("row without its animal")
        << kHerd
        << TChange([](CBioReg &reg) { reg.DeleteRecord(reg.GetRecordIds().last(), false); })
        << QStringLiteral("The import's own check found 1 line read as a row that made no animal, which no "
                          "message names (line 4).");
}

// The unchanged import must find nothing first, so the expected finding comes from the change
// alone, and it must be the only finding.
void TestBioImportRoundTrip::registerOtherThanTheFileIsAFault()
{
    QFETCH(QByteArray, file);
    QFETCH(TChange, change);
    QFETCH(QString, fault);
    QCOMPARE(OwnFaults(ImportChanged(file, [](CBioReg &) {})), QStringList());
    QCOMPARE(OwnFaults(ImportChanged(file, change)), QStringList{fault});
}

// However many, each fault is counted, and the lines of those not told one by
// one are named.
void TestBioImportRoundTrip::everyFaultIsCountedWithItsLine()
{
    QByteArray file = "ID,Name,Sire,Dam,Sex,Born,Weight,Colour\n";
    for (int i = 1; i <= 14; ++i)
        file += QByteArray::number(i) + ",Dog " + QByteArray::number(i) + ",,,M,,,\n";
    // Every sex is set to 2, which is not written back as the file's "M", so each of the 14 Sex
    // cells differs.
    const QStringList faults = OwnFaults(ImportChanged(file, [](CBioReg &reg) {
        for (const int id : reg.GetRecordIds())
            reg.GetBioRecord(id)->m_Sex = 2;
    }));
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults.first().startsWith(QStringLiteral("The import's own check found 14 cells")), qPrintable(faults.first()));
    QVERIFY2(faults.first().endsWith(QStringLiteral("; and 4 more (lines 12, 13, 14 and 15).")),
             qPrintable(faults.first()));
}

// A register made without the built-in fields' settings still keeps the dates
// and titles the import stores: they are given back, not taken for faults.
void TestBioImportRoundTrip::registerWithoutBuiltInFieldsGivesTheirValuesBack()
{
    CBioImportCols cols;
    cols.SetDefaults();
    // A Title column beside the date, left empty on the second row.
    QVERIFY(cols.FromString(QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:5,2,Born;4:14,1,Title;dateformat:dd/mm/yyyy")));
    CCmnCsvFormat format;
    format.SetCommaSeparated(true);
    format.SetHeaderFlag(true);
    QBuffer buffer;
    buffer.setData("ID,Name,Born,Title\n1,Rex,12/03/2015,Ch\n2,Bella,01/02/2016,\n");
    buffer.open(QIODevice::ReadOnly);
    // A register of default-constructed field settings, not the test's.
    CBioReg reg{CCmnRegFieldsSettings()};
    QStringList messages;
    // The outcome must equal a default-constructed CCmnOutcome.
    QCOMPARE(BioImportDelimitedText(reg, nullptr, messages, CCmnRegFieldContextMask(),
                                    CCmnTextEncoding("UTF-8", "LOCALE", 0), format, cols, &buffer, 200, QString()),
             CCmnOutcome());
    QCOMPARE(OwnFaults(messages), QStringList());
}

// The check is long work of its own: it tells the progress and stops at a
// Cancel given once it has begun, and the import then leaves no animal.
void TestBioImportRoundTrip::cancelDuringTheCheckLeavesNoAnimal()
{
    // A progress that ignores phases and counts and reports a cancel once m_Cancel is set.
    class CCancellingProgress : public CCmnProgress
    {
    public:
        void NextPhase(const QString &) override {}
        void SetMaximum(int) override {}
        void SetProgress(int) override {}
        bool WasCanceled() const override { return m_Cancel; }
        bool m_Cancel = false;
    };
    QByteArray file = "ID,Name,Sire,Dam,Sex,Born,Weight,Colour\n";
    // A hundred thousand rows, so the check has many rows still to go through once Cancel is set.
    for (int i = 1; i <= 100000; ++i)
        file += QByteArray::number(i) + ",Dog " + QByteArray::number(i) + ",,,M,12/03/2015,30.5,black\n";
    CBioImportCols cols;
    cols.SetDefaults();
    QVERIFY(cols.FromString(kHerdColumns));
    CCmnCsvFormat format;
    format.SetCommaSeparated(true);
    format.SetHeaderFlag(true);
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    CCancellingProgress progress;
    CBioTextImportExtras extras;
    // The hook runs once every row is in the register and before the check, so the cancel can only
    // be seen during the check. A failing QCOMPARE here returns from the lambda only, and the
    // import goes on.
    extras.m_BeforeOwnCheck = [&progress](CBioReg &reg) {
        QCOMPARE(reg.GetRecordCount(), 100000);
        progress.m_Cancel = true;
    };
    CBioReg reg{BioTestDefaultFieldsSettings()};
    QStringList messages;
    // The outcome must be Cancelled, and the register must then hold no animal at all.
    QCOMPARE(BioImportDelimitedText(reg, &progress, messages, CCmnRegFieldContextMask(),
                                    CCmnTextEncoding("UTF-8", "LOCALE", 0), format, cols, &buffer, 200, QString(),
                                    extras),
             CCmnOutcome::Cancelled());
    QCOMPARE(reg.GetRecordCount(), 0);
}

void TestBioImportRoundTrip::localesDatesComeInExact_data()
{
    QTest::addColumn<QStringList>("dates");
    // Each animal's date of birth as the register holds it.
    QTest::addColumn<QStringList>("born");

    // Each row gives the dates as the file writes them and, in the same order, how DefaultText
    // writes the dates the register holds.
    QTest::newRow("German, a dot after the day") << QStringList{"21. Dezember 2012", "3. März 2013", "1. Mai 2014"}
                                                 << QStringList{"21 Dec 2012", "3 Mar 2013", "1 May 2014"};
    QTest::newRow("English, the month first and a comma")
        << QStringList{"September 25, 2012", "May 1, 2010", "December 31, 1999"}
        << QStringList{"25 Sep 2012", "1 May 2010", "31 Dec 1999"};
    QTest::newRow("Hungarian, a dot after each number")
        << QStringList{"2014.05.10.", "2013.12.31.", "2015.01.02."}
        << QStringList{"10 May 2014", "31 Dec 2013", "2 Jan 2015"};
    QTest::newRow("Hungarian, the month in words")
        << QStringList{"2015. január 1.", "2016. február 29.", "2014. október 3."}
        << QStringList{"1 Jan 2015", "29 Feb 2016", "3 Oct 2014"};
    QTest::newRow("Japanese, marks of year, month and day")
        << QStringList{"2015年1月1日", "2009年11月30日", "2012年6月15日"}
        << QStringList{"1 Jan 2015", "30 Nov 2009", "15 Jun 2012"};
    QTest::newRow("Russian, genitive months and the year's mark")
        << QStringList{"1 января 2015 г.", "23 февраля 2011 г.", "9 мая 2013 г."}
        << QStringList{"1 Jan 2015", "23 Feb 2011", "9 May 2013"};
    // A year alone is kept as a year and written back as just the year.
    QTest::newRow("years alone") << QStringList{"2014", "2011", "1998"} << QStringList{"2014", "2011", "1998"};
    QTest::newRow("years alone among a locale's dates")
        << QStringList{"21. Dezember 2012", "2011", "3. März 2013"} << QStringList{"21 Dec 2012", "2011", "3 Mar 2013"};
}

// A file of such dates, imported with the wizard's own choices: every date
// comes in exact, and the import's own check, which writes each back in the
// column's format, finds nothing the report does not name.
void TestBioImportRoundTrip::localesDatesComeInExact()
{
    QFETCH(QStringList, dates);
    QFETCH(QStringList, born);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    // The wizard's own choices: the program finds the separator, the columns and the dates' format
    // itself.
    const COrvAutomaticImport run = OrvImportAutomatically(reg, FoundersBorn(dates));
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QStringList expected;
    // The expected texts are built as in NamesAndBirthDates, for example "Dog1 21 Dec 2012".
    for (qsizetype i = 0; i < born.size(); ++i)
        expected.append(QStringLiteral("Dog%1 %2").arg(i + 1).arg(born.at(i)));
    QCOMPARE(NamesAndBirthDates(reg), expected);
    QCOMPARE(OwnFaults(run.m_Messages), QStringList());
    // No message says a date was left out, so no date was dropped.
    QCOMPARE(run.m_Messages.filter(QStringLiteral("was left out")), QStringList());
}

// Dates written by ICU's own formatter, each file in the long or medium
// pattern of a locale drawn at random: each comes in exact, and is written
// back as the file writes it.
void TestBioImportRoundTrip::everyLocalesDatesComeInExact()
{
    // A fixed seed keeps a run repeatable; ORV_LOCALE_DATES_SEED draws others.
    const quint32 seed = qEnvironmentVariable("ORV_LOCALE_DATES_SEED").toUInt();
    // The seed comes from ORV_LOCALE_DATES_SEED; where the variable is unset, toUInt of the empty
    // text gives 0.
    QRandomGenerator random(seed);
    int32_t count = 0;
    // ICU fills count with the number of locales in the array it returns.
    const icu::Locale *locales = icu::Locale::getAvailableLocales(count);
    // Twelve files, each in one locale drawn from all of ICU's locales.
    for (int file = 0; file < 12; ++file) {
        const char *name = locales[random.bounded(count)].getName();
        icu::Locale locale(name);
        UErrorCode status = U_ZERO_ERROR;
        // The Gregorian calendar is forced, so that the expected Gregorian dates hold in locales
        // whose default calendar is another; status is not checked.
        locale.setKeywordValue("calendar", "gregorian", status);
        const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(
            random.bounded(2) ? icu::DateFormat::kLong : icu::DateFormat::kMedium, locale));
        QVERIFY(format);
        // A fixed zone keeps the formatted day independent of the machine that runs the test.
        format->setTimeZone(*icu::TimeZone::getGMT());
        QStringList dates;
        QStringList expected;
        for (int i = 1; i <= 8; ++i) {
            // Years 1900 to 2024 and months 1 to 12, and a day within that month's length, leap
            // years included.
            const int year = 1900 + random.bounded(125);
            const int month = 1 + random.bounded(12);
            const int day = 1 + random.bounded(CmnGregorianMonthLength(month, year));
            icu::UnicodeString text;
            format->format(CmnLocaleDateMoment(day, month, year), text);
            // Quoted, as a spreadsheet quotes a cell that may hold the separator.
            dates.append(u'"' + QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length()) + u'"');
            CCmnDate date;
            // The same day, month and year are set on the date the register is expected to hold.
            QVERIFY(date.SetGregorianYmd(day, month, year));
            expected.append(QStringLiteral("Dog%1 %2").arg(i).arg(date.DefaultText(CmnDateCalendarGregorian)));
        }
        CBioReg reg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(reg, FoundersBorn(dates));
        // On failure the context names the seed, the locale, the dates and every message, so the
        // file can be rebuilt.
        const QString context = QStringLiteral("seed %1, %2: %3\n%4")
                                    .arg(seed)
                                    .arg(QLatin1String(name), dates.join(u' '), run.m_Messages.join(u'\n'));
        QVERIFY2(run.m_Result.IsDone(), qPrintable(context));
        QVERIFY2(NamesAndBirthDates(reg) == expected, qPrintable(context));
        QVERIFY2(OwnFaults(run.m_Messages).isEmpty(), qPrintable(context));
        // Marks that only set the direction of the text are control characters,
        // left out and said; no date is.
        QVERIFY2(run.m_Messages.filter(QStringLiteral("was left out")).isEmpty(), qPrintable(context));
    }
}

// A main for the test without a GUI application; the moc include serves the Q_OBJECT class
// declared in this file.
QTEST_GUILESS_MAIN(TestBioImportRoundTrip)
#include "tst_bioimportroundtrip.moc"
