/*
 * Drives BioRegImportLegacyData end to end on files built in memory with LegacyTestFile. Each test
 * loads and discovers one file into an SImport, may pick field candidates with Choose, runs the
 * import, and then inspects the register's records, user fields and messages. Named, IdOf,
 * UserField and ValueOf find results by record name and field name, so each test's names must be
 * unique for its checks to mean anything. Load must come before Choose, because Choose only
 * selects candidates that are already in params. Import messages name records by their numbers in
 * the file, not by register ids.
 */
#include "../../reg/bioregtesting.h"
#include "biolegacydataimport_hvdoc.h"
#include "biolegacyimportparams.h"
#include "biolegacyregimport.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "cmnregfieldssettings.h"
#include "legacyrecordwriter.h"
#include "outcometesting.h"
#include "../legacysamplefiles.h"

#include <QTest>

namespace {

// Holds the state of one import: the parsed document, the parameters that discovery fills in, a
// register started from the test default field settings, and the list of messages the import
// writes. Each test makes a fresh one, so nothing carries over between tests.
struct SImport
{
    CBioLegacyDataImport_HvDoc document;
    CBioLegacyImportParams params;
    CBioReg reg {BioTestDefaultFieldsSettings()};
    QStringList messages;
};

// Fails the test unless LoadAndDiscover returns an empty error string. Because QCOMPARE sits
// inside a helper, a failure returns only from Load, and the calling test still runs on.
void Load(SImport &import, const QByteArray &bytes)
{
    QCOMPARE(LoadAndDiscover(import.document, import.params, bytes), QString());
}

// Imports into import.reg and writes its messages into import.messages. progress may stay null
// when a test does not watch phases or cancellation.
CCmnOutcome Run(SImport &import, CBioLegacyImportProgress *progress = nullptr)
{
    return BioRegImportLegacyData(import.reg, progress, &import.messages, import.document, import.params);
}

// Returns a reference to the discovered candidate with this id in the list for kind, so callers
// can select or rename it in place. An id that was not discovered ends the whole run through
// qFatal instead of failing one test.
CBioLegacyImportField &Candidate(CBioLegacyImportParams &params, int kind, int id)
{
    for (CBioLegacyImportField &field : params.Fields(kind))
        if (field.m_Id == id)
            return field;
    qFatal("no candidate %d", id);
}

// Clears the selection on every candidate of every kind first, so exactly the listed (kind, id)
// pairs are imported as chosen fields.
void Choose(CBioLegacyImportParams &params, const QList<QPair<int, int>> &chosen)
{
    for (QList<CBioLegacyImportField> &fields : params.m_Fields)
        for (CBioLegacyImportField &field : fields)
            field.SetSelected(false);
    for (const auto &[kind, id] : chosen)
        Candidate(params, kind, id).SetSelected(true);
}

// Returns the first record whose name matches, or null. An empty QString finds the record that
// came in without a name.
CBioRegRecord *Named(const CBioReg &reg, const QString &name)
{
    for (int id : reg.GetRecordIds())
        if (reg.GetBioRecord(id)->m_Name == name)
            return reg.GetBioRecord(id);
    return nullptr;
}

// Returns the register id of the first record with this name, or 0 when none has it. 0 is also
// what an absent parent link holds, so a missing name compares equal to no parent.
int IdOf(const CBioReg &reg, const QString &name)
{
    for (int id : reg.GetRecordIds())
        if (reg.GetBioRecord(id)->m_Name == name)
            return id;
    return 0;
}

// Looks the user field up by exact, case-sensitive name and returns its field id, or 0 when no
// field has that name.
int UserField(const CBioReg &reg, const QString &name)
{
    const CCmnRegUserFieldSet &fields = reg.GetFieldsSettings().GetUserFields();
    const qint32 row = fields.FindField(name, Qt::CaseSensitive);
    return row < 0 ? 0 : fields.m_Items.at(row).second.m_Id;
}

// Reads a record's value for a user field, using the value kind that the field's definition
// declares. With no definition the result is an invalid QVariant; otherwise the named record must
// exist.
QVariant ValueOf(const CBioReg &reg, const QString &record, const QString &field)
{
    const int id = UserField(reg, field);
    const CCmnRegFieldDef *def = reg.GetFieldsSettings().FindFieldDef(id);
    return def ? Named(reg, record)->GetValue(id, def->ValueKind()) : QVariant();
}

// Halvane dog animals that try every built-in field and the chosen kinds.
QByteArray HalvaneFile()
{
    // Rex carries a short and a long title, a photo path with braces, a text with a brace prefix,
    // and a currency of 1250 with 5 shifted into the top byte, which the tests read back as
    // "1250.05".
    CTestLegacyRecord rex;
    rex.texts = {{15, "Rex"}, {83, "Ch"}, {82, "Champion"}, {87, "II"}, {21, "C:\\Pics\\Rex {1}.jpg"},
                 {66, "{\\b}Labrador"}, {2, "Black"}};
    rex.booleans = {{17, 2}, {18, 1}};
    rex.dates = {{30, {2001, 2, 3}}, {31, {2012, 11, 30}}, {378, {0, 0, 0}}, {59, {2005, 6, 7}}};
    rex.currency = {{22, 1250 | (5 << 24)}};
    rex.integers = {{393, 7}};
    // 25 and 458 name contacts 1 and 2, and 24 names a contact the file lacks. 27 makes animal 2
    // the sire, and 28 makes record 77 the dam; record 77 is a contact, so that link is dropped
    // with a message.
    rex.references = {{25, 1}, {458, 2}, {24, 999}, {26, 1}, {27, 2}, {28, 77}};
    CTestLegacyRecord max;
    max.texts = {{15, "Max"}, {83, "Ch"}};
    max.booleans = {{17, 1}, {18, 2}};
    max.dates = {{30, {0, 0, 0}}};
    // It has no name text, so it imports with an empty name. Its dam link to file record 2 gives
    // Max a second offspring.
    CTestLegacyRecord nameless;
    nameless.references = {{28, 2}};
    // Contacts 1, 2 and 77 come before the animals 5, 2 and 40. These keys are the file record
    // numbers that references point at.
    return LegacyTestFile("dog", 9,
                          {{1, {{94, "Mr"}, {95, "John"}, {96, "Smith & Jones <UK>"}}}, {2, {{96, "Ann Lee"}}},
                           {77, {{96, "Not An Animal"}}}},
                          {{5, rex}, {2, max}, {40, nameless}});
}

// Reference field id to the contact record it names.
using TTestReferences = QMap<int, qint32>;

// Records each phase as its text and maximum joined by a space, keeps only the last progress
// value, and counts how often cancellation is asked, answering each time with m_Cancel.
class CRecordingProgress : public CBioLegacyImportProgress
{
public:
    void NextPhase(const QString &text, int maximum) override
    {
        m_Phases.append(QStringLiteral("%1 %2").arg(text).arg(maximum));
    }
    void SetProgress(int value) override { m_Progress = value; }
    bool WasCanceled() override
    {
        // The count lets a test check how many times the import polled before it stopped.
        ++m_Asked;
        return m_Cancel;
    }

    QStringList m_Phases;
    int m_Progress = 0;
    int m_Asked = 0;
    bool m_Cancel = false;
};

} // namespace

class TestBioLegacyRegImport : public QObject
{
    Q_OBJECT
private slots:
    void convertsTheBuiltInFields();
    void convertsTheChosenFields();
    void joinsTheNamesOfReferencedContacts();
    void storesBreederAndOwnerOnlyFromTheAnimalsOwnField_data();
    void storesBreederAndOwnerOnlyFromTheAnimalsOwnField();
    void longTitlesReplaceShortOnesInHalvaneFiles();
    void dunmarraFilesUseTheirOwnFields();
    void linksParentsAndDropsLinksToNonAnimals();
    void linkMessagesNameTheFilesRecords();
    void keepsPartialDatesAndNamesImpossibleOnes_data();
    void keepsPartialDatesAndNamesImpossibleOnes();
    void keepsParentLoopsAndWalksStillEnd();
    void makesDuplicateFieldNamesUnique();
    void reportsProgressAndCancelChangesNothing();
};

void TestBioLegacyRegImport::convertsTheBuiltInFields()
{
    SImport import;
    Load(import, HalvaneFile());
    // An empty CCmnOutcome means success. Only the file's three animals become register records;
    // its contacts do not.
    QCOMPARE(Run(import), CCmnOutcome());
    QCOMPARE(import.reg.GetRecordCount(), 3);
    const CBioRegRecord *rex = Named(import.reg, QStringLiteral("Rex"));
    const CBioRegRecord *max = Named(import.reg, QStringLiteral("Max"));
    const CBioRegRecord *nameless = Named(import.reg, QString());
    QVERIFY(rex && max && nameless);
    // Sex comes from flag 17 even when no field is chosen: 2 maps to 1, 1 maps to 2, and no flag
    // maps to 0.
    QCOMPARE(rex->m_Sex, 1);
    QCOMPARE(max->m_Sex, 2);
    QCOMPARE(nameless->m_Sex, 0);
    CCmnDate born;
    // SetGregorianYmd takes day, month and year in that order, so (3, 2, 2001) is 3 February 2001,
    // the same date as the file's stored {2001, 2, 3}.
    born.SetGregorianYmd(3, 2, 2001);
    QCOMPARE(rex->DateOfBirth(), born);
    // Only checked for being set: the death date is stored as {2012, 11, 30} under 31.
    QVERIFY(!rex->DateOfDeath().IsEmpty());
    QVERIFY(max->DateOfBirth().IsEmpty());
    // With m_UseLongTitles left off, the short title under 83 wins over the long one under 82.
    QCOMPARE(rex->Title(), QStringLiteral("Ch"));
    QCOMPARE(rex->NameSuffix(), QStringLiteral("II"));
    // Paths are kept raw, with the older programs' backslashes made "/".
    QCOMPARE(rex->m_Photo.FilePath(), QStringLiteral("C:/Pics/Rex {1}.jpg"));
    // Building a picture from the path alone and comparing whole objects shows that the import
    // sets nothing on the photo except its path.
    CCmnPicture picture;
    picture.SetFilePath(rex->m_Photo.FilePath());
    QCOMPARE(rex->m_Photo, picture);
    QVERIFY(max->m_Photo.FilePath().isEmpty());
}

void TestBioLegacyRegImport::convertsTheChosenFields()
{
    SImport import;
    Load(import, HalvaneFile());
    // Seven candidates of six kinds are chosen; each becomes one user field, which is why the user
    // field count below is 7.
    Choose(import.params, {{BioLegacyImportText, 66},
                           {BioLegacyImportBoolean, 18},
                           {BioLegacyImportInteger, 393},
                           {BioLegacyImportCurrency, 22},
                           {BioLegacyImportDate, 378},
                           {BioLegacyImportDate, 59},
                           {BioLegacyImportReference, 26}});
    QCOMPARE(Run(import), CCmnOutcome());
    const CBioReg &reg = import.reg;
    // The brace prefix is removed from this text, while the braces in the photo path of the
    // built-in test stay.
    QCOMPARE(ValueOf(reg, "Rex", "Breed"), QVariant(QStringLiteral("Labrador")));
    // A false flag is stored as false, not left out.
    QCOMPARE(ValueOf(reg, "Rex", "Status"), QVariant(false));
    // Max's flag of 2 reads as true and Rex's 1 as false. The nameless record has no flag 18, so
    // it gets no value.
    QCOMPARE(ValueOf(reg, "Max", "Status"), QVariant(true));
    QCOMPARE(ValueOf(reg, "", "Status"), QVariant());
    QCOMPARE(ValueOf(reg, "Rex", "User Count 1"), QVariant(qint32(7)));
    // Currency reads back as text: the stored 1250 with 5 in the top byte becomes "1250.05".
    QCOMPARE(ValueOf(reg, "Rex", "Sale Price"), QVariant(QStringLiteral("1250.05")));
    // The all-zero date under 378 still creates its field but gives Rex no value.
    QCOMPARE(ValueOf(reg, "Rex", "User Date 1"), QVariant());
    CCmnDate tested;
    tested.SetGregorianYmd(7, 6, 2005);
    QCOMPARE(ValueOf(reg, "Rex", "Last Eye Test Date").value<CCmnDate>(), tested);
    // The usual vet gets its field and nothing in it.
    QVERIFY(UserField(reg, "Usual Vet") > 0);
    QCOMPARE(ValueOf(reg, "Rex", "Usual Vet"), QVariant());
    QCOMPARE(reg.GetFieldsSettings().GetUserFields().m_Items.size(), 7);
    QCOMPARE(reg.GetFieldsSettings().FindFieldDef(UserField(reg, "Status"))->m_Type, int(CmnRegFieldBoolean));
    QCOMPARE(reg.GetFieldsSettings().FindFieldDef(UserField(reg, "User Date 1"))->m_Type, int(CmnRegFieldDate));
    // Placed after the register's own fields, by group and order.
    QList<int> placed;
    for (const char *name : {"Breed", "Last Eye Test Date", "Usual Vet", "Sale Price", "Status", "User Date 1",
                             "User Count 1"})
        placed.append(UserField(reg, QLatin1String(name)));
    QCOMPARE(reg.GetFieldsSettings().GetFormFieldOrder().mid(reg.GetFieldsSettings().GetFormFieldOrder().size() - 7),
             placed);
    // The import leaves the record details layout set to not automatic.
    QVERIFY(!reg.GetFieldsSettings().IsRecordDetailsLayoutAutomatic());
}

void TestBioLegacyRegImport::joinsTheNamesOfReferencedContacts()
{
    SImport import;
    Load(import, HalvaneFile());
    Choose(import.params, {{BioLegacyImportReference, 25}, {BioLegacyImportReference, 24}});
    QCOMPARE(Run(import), CCmnOutcome());
    // Each contact's texts under 94, 95 and 96 join with spaces, and the contacts join with ", ".
    // Characters such as & and < are kept as they are.
    QCOMPARE(ValueOf(import.reg, "Rex", "Breeder"), QVariant(QStringLiteral("Mr John Smith & Jones <UK>, Ann Lee")));
    // Contact 999 does not exist: nothing, and no crash.
    QCOMPARE(ValueOf(import.reg, "Rex", "Owner"), QVariant());
    // The Breeder field draws on the shared list named Breeders.
    QCOMPARE(import.reg.GetFieldsSettings().FindFieldDef(UserField(import.reg, "Breeder"))->m_SharedListName,
             QStringLiteral("Breeders"));
}

// Only the animal's own reference decides. If it names a contact with a name, the additional
// references follow in field order, repeats included, and any that name no record are skipped. If
// it is absent, names no record or names a nameless contact, the field stays empty however many
// additional references there are. Owner has its own additional fields, and the breeder's do not
// count for it.
void TestBioLegacyRegImport::storesBreederAndOwnerOnlyFromTheAnimalsOwnField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<TTestReferences>("references");   // field id, contact record
    QTest::addColumn<QVariant>("expected");

    // Contact 1 is Ann Lee, 2 Bob Kerr, 3 a contact without a name; no record 999.
    const QVariant none;
    const QVariant ann(QStringLiteral("Ann Lee"));
    QTest::newRow("breeder, own and both additional")
        << "Breeder" << TTestReferences{{25, 1}, {458, 2}, {459, 2}}
        << QVariant(QStringLiteral("Ann Lee, Bob Kerr, Bob Kerr"));
    QTest::newRow("breeder, own only") << "Breeder" << TTestReferences{{25, 1}} << ann;
    QTest::newRow("breeder, additional only") << "Breeder" << TTestReferences{{458, 2}} << none;
    QTest::newRow("breeder, second additional only") << "Breeder" << TTestReferences{{459, 2}} << none;
    QTest::newRow("breeder, neither") << "Breeder" << TTestReferences{} << none;
    QTest::newRow("breeder, own names no record")
        << "Breeder" << TTestReferences{{25, 999}, {458, 2}} << none;
    QTest::newRow("breeder, own names a nameless contact")
        << "Breeder" << TTestReferences{{25, 3}, {458, 2}} << none;
    QTest::newRow("breeder, additional names no record")
        << "Breeder" << TTestReferences{{25, 1}, {458, 999}} << ann;
    QTest::newRow("owner, own and additional")
        << "Owner" << TTestReferences{{24, 1}, {461, 2}} << QVariant(QStringLiteral("Ann Lee, Bob Kerr"));
    QTest::newRow("owner, additional only") << "Owner" << TTestReferences{{460, 1}, {461, 2}} << none;
    QTest::newRow("owner, breeder's additional do not count")
        << "Owner" << TTestReferences{{458, 1}} << none;
}

void TestBioLegacyRegImport::storesBreederAndOwnerOnlyFromTheAnimalsOwnField()
{
    QFETCH(QString, field);
    QFETCH(TTestReferences, references);
    QFETCH(QVariant, expected);
    CTestLegacyRecord zoe;
    zoe.texts = {{15, "Zoe"}};
    zoe.references = references;
    SImport import;
    Load(import, LegacyTestFile("dog", 9, {{1, {{95, "Ann"}, {96, "Lee"}}}, {2, {{95, "Bob"}, {96, "Kerr"}}},
                                            {3, {{98, "no name"}}}},
                                {{4, zoe}}));
    // Only the own fields 25 and 24 are chosen; the additional ones are read through them without
    // being chosen themselves.
    Choose(import.params, {{BioLegacyImportReference, 25}, {BioLegacyImportReference, 24}});
    QCOMPARE(Run(import), CCmnOutcome());
    QCOMPARE(ValueOf(import.reg, "Zoe", field), expected);
}

void TestBioLegacyRegImport::longTitlesReplaceShortOnesInHalvaneFiles()
{
    SImport import;
    Load(import, HalvaneFile());
    import.params.m_UseLongTitles = 1;
    QCOMPARE(Run(import), CCmnOutcome());
    QCOMPARE(Named(import.reg, "Rex")->Title(), QStringLiteral("Champion"));
    // Max has only a short title, so with long titles on it ends with none instead of keeping
    // "Ch".
    QCOMPARE(Named(import.reg, "Max")->Title(), QString());
}

void TestBioLegacyRegImport::dunmarraFilesUseTheirOwnFields()
{
    CTestLegacyRecord lady;
    lady.texts = {{34, "Lady"}, {35, "Ch"}};
    lady.booleans = {{39, 1}};
    lady.references = {{44, 3}, {45, 8}};
    CTestLegacyRecord tramp;
    tramp.texts = {{34, "Tramp"}};
    tramp.booleans = {{39, 2}};
    SImport import;
    // A "dmdog" file keeps name, title, sex and links under other ids than the Halvane file does.
    Load(import, LegacyTestFile("dmdog", 2, {{3, {{63, "Mrs"}, {64, "Jo"}, {65, "Dear"}}}}, {{4, lady}, {8, tramp}}));
    import.params.m_UseLongTitles = 1;
    QCOMPARE(Run(import), CCmnOutcome());
    const CBioRegRecord *ladyRecord = Named(import.reg, "Lady");
    // Flag 39 set to 1 gives sex 2, the same mapping the Halvane sex flag uses.
    QCOMPARE(ladyRecord->m_Sex, 2);
    // Long titles are on, yet Lady keeps her short title.
    QCOMPARE(ladyRecord->Title(), QStringLiteral("Ch"));
    QCOMPARE(ladyRecord->m_Sire, IdOf(import.reg, "Tramp"));
    // The breeder comes from reference 44 without any Choose call, joined from the three texts of
    // contact 3.
    QCOMPARE(ValueOf(import.reg, "Lady", "Breeder"), QVariant(QStringLiteral("Mrs Jo Dear")));
}

void TestBioLegacyRegImport::linksParentsAndDropsLinksToNonAnimals()
{
    SImport import;
    Load(import, HalvaneFile());
    QCOMPARE(Run(import), CCmnOutcome());
    CBioReg &reg = import.reg;
    const CBioRegRecord *rex = Named(reg, "Rex");
    // Parent links are translated from file record numbers to register ids.
    QCOMPARE(rex->m_Sire, IdOf(reg, "Max"));
    // Record 77 of the file is a contact, not an animal.
    QCOMPARE(rex->m_Dam, 0);
    QCOMPARE(Named(reg, QString())->m_Dam, IdOf(reg, "Max"));
    QCOMPARE(import.messages,
             QStringList{"Rex (record 5 of the file) named record 77 of the file as its dam, but that record is a "
                         "contact, not one of the file's animals: the link was removed."});
    // Rex and the nameless record both have Max as a parent.
    QCOMPARE(reg.GetOffspring(IdOf(reg, "Max")).size(), 2);
    QCOMPARE(reg.IndexListForSex(CBioReg::MaleSex).Count(), 1);
}

void TestBioLegacyRegImport::linkMessagesNameTheFilesRecords()
{
    // The register numbers its records 1 and 2; the messages keep to the file's 4 and 9.
    CTestLegacyRecord zoe;
    zoe.texts = {{15, "Zoe"}};
    zoe.references = {{27, 999}, {28, 1}};
    CTestLegacyRecord nameless;
    nameless.references = {{27, 4}, {28, 2}};
    SImport import;
    Load(import, LegacyTestFile("dog", 9, {{1, {{96, "Ann Lee"}}}}, {{4, zoe}, {9, nameless}}));
    QCOMPARE(Run(import), CCmnOutcome());
    // Messages follow record order and, within a record, sire before dam; a record without a name
    // shows as "?". A number with no record and a link to a contact get different wording.
    QCOMPARE(import.messages,
             (QStringList{"Zoe (record 4 of the file) named record 999 of the file as its sire, but the file holds "
                          "no such record: the link was removed.",
                          "Zoe (record 4 of the file) named record 1 of the file as its dam, but that record is a "
                          "contact, not one of the file's animals: the link was removed.",
                          "? (record 9 of the file) named record 2 of the file as its dam, but the file holds no "
                          "such record: the link was removed."}));
    // A good link survives beside a removed one: record 9 loses its dam but keeps its sire, Zoe.
    QCOMPARE(Named(import.reg, QString())->m_Sire, IdOf(import.reg, "Zoe"));
}

// Zero parts make the date less exact without a message. Day 0 leaves the month, month 0 leaves
// the year whatever the day, and year 0 leaves no date at all. Only a date with no zero part that
// names no calendar day is dropped and reported, written as year-month-day with two-digit parts.
void TestBioLegacyRegImport::keepsPartialDatesAndNamesImpossibleOnes_data()
{
    QTest::addColumn<QList<int>>("stored");   // year, month, day
    QTest::addColumn<CCmnDate>("expected");
    QTest::addColumn<QString>("shown");       // in the messages; empty for none

    // The parameters are day, month, year, as SetGregorianYmd takes them, which is the reverse of
    // the stored lists.
    const auto date = [](int day, int month, int year) {
        CCmnDate result;
        result.SetGregorianYmd(day, month, year);
        return result;
    };
    QTest::newRow("whole day") << QList<int>{2001, 2, 3} << date(3, 2, 2001) << "";
    QTest::newRow("leap day") << QList<int>{2004, 2, 29} << date(29, 2, 2004) << "";
    QTest::newRow("day 0 gives the month") << QList<int>{2001, 2, 0} << date(0, 2, 2001) << "";
    QTest::newRow("month 0 gives the year") << QList<int>{1987, 0, 0} << date(0, 0, 1987) << "";
    QTest::newRow("month 0 outweighs a day") << QList<int>{1987, 0, 15} << date(0, 0, 1987) << "";
    QTest::newRow("year 0 gives no date") << QList<int>{0, 5, 3} << CCmnDate() << "";
    QTest::newRow("31 February") << QList<int>{2001, 2, 31} << CCmnDate() << "2001-02-31";
    QTest::newRow("29 February of a common year") << QList<int>{2001, 2, 29} << CCmnDate() << "2001-02-29";
    QTest::newRow("month 13") << QList<int>{2001, 13, 1} << CCmnDate() << "2001-13-01";
}

void TestBioLegacyRegImport::keepsPartialDatesAndNamesImpossibleOnes()
{
    QFETCH(QList<int>, stored);
    QFETCH(CCmnDate, expected);
    QFETCH(QString, shown);
    CTestLegacyRecord zoe;
    zoe.texts = {{15, "Zoe"}};
    // The same stored date goes to the birth date and to the chosen field 59, so both conversions
    // are held to one result.
    zoe.dates = {{30, stored}, {59, stored}};
    CTestLegacyRecord max;
    max.texts = {{15, "Max"}};
    SImport import;
    Load(import, LegacyTestFile("dog", 9, {}, {{2, max}, {4, zoe}}));
    Choose(import.params, {{BioLegacyImportDate, 59}});
    QCOMPARE(Run(import), CCmnOutcome());

    const CBioRegRecord *record = Named(import.reg, "Zoe");
    QCOMPARE(record->DateOfBirth(), expected);
    // Comparing FirstDay and LastDay as well as the date checks that the imported date covers the
    // same days as the expected one.
    QCOMPARE(record->DateOfBirth().FirstDay(), expected.FirstDay());
    QCOMPARE(record->DateOfBirth().LastDay(), expected.LastDay());
    const QVariant tested = ValueOf(import.reg, "Zoe", "Last Eye Test Date");
    QCOMPARE(tested.value<CCmnDate>(), expected);
    QCOMPARE(tested.value<CCmnDate>().LastDay(), expected.LastDay());
    QStringList messages;
    if (!shown.isEmpty()) {
        // One message for each dated field, the birth date first.
        for (const char *field : {"Date of Birth", "Last Eye Test Date"})
            messages << QStringLiteral("Zoe (record 4 of the file): its %1 %2 names no real day, so it was left out.")
                            .arg(QLatin1String(field), shown);
    }
    QCOMPARE(import.messages, messages);
}

void TestBioLegacyRegImport::keepsParentLoopsAndWalksStillEnd()
{
    // A and B name each other as sire, and C is A's dam and also names itself as dam; the import
    // keeps every one of these links.
    CTestLegacyRecord a;
    a.texts = {{15, "Loop A"}};
    a.booleans = {{17, 2}};
    a.references = {{27, 11}, {28, 12}};
    CTestLegacyRecord b;
    b.texts = {{15, "Loop B"}};
    b.booleans = {{17, 2}};
    b.references = {{27, 10}};
    CTestLegacyRecord c;
    c.texts = {{15, "Loop C"}};
    c.booleans = {{17, 1}};
    c.references = {{28, 12}};
    SImport import;
    Load(import, LegacyTestFile("dog", 9, {}, {{10, a}, {11, b}, {12, c}}));
    QCOMPARE(Run(import), CCmnOutcome());
    const CBioReg &reg = import.reg;
    const int idA = IdOf(reg, "Loop A");
    const int idB = IdOf(reg, "Loop B");
    const int idC = IdOf(reg, "Loop C");
    QCOMPARE(reg.GetBioRecord(idA)->m_Sire, idB);
    QCOMPARE(reg.GetBioRecord(idB)->m_Sire, idA);
    QCOMPARE(reg.GetBioRecord(idC)->m_Dam, idC);
    // The register's own walks still return on these looped links: a loop is found, the inbreeding
    // calculation returns false, and the descendant walk ends.
    QVERIFY(!reg.CollectLoopRecords(idA, idC).isEmpty());
    double coefficient = 0;
    QVERIFY(!reg.OffspringInbreeding(idA, idC, coefficient));
    QVERIFY(reg.GetDescendants(idA, false).contains(idB));
}

void TestBioLegacyRegImport::makesDuplicateFieldNamesUnique()
{
    SImport import;
    Load(import, HalvaneFile());
    Choose(import.params, {{BioLegacyImportText, 66}, {BioLegacyImportText, 2}});
    // Text 2 is renamed to "Breed" so that it clashes with the name discovered for text 66.
    Candidate(import.params, BioLegacyImportText, 2).m_Descriptor.m_Name = QStringLiteral("Breed");
    QCOMPARE(Run(import), CCmnOutcome());
    // User Field 1 comes first in the list, so it keeps the name.
    QCOMPARE(ValueOf(import.reg, "Rex", "Breed"), QVariant(QStringLiteral("Black")));
    // The field that comes second gets " B" appended to its name.
    QCOMPARE(ValueOf(import.reg, "Rex", "Breed B"), QVariant(QStringLiteral("Labrador")));
}

void TestBioLegacyRegImport::reportsProgressAndCancelChangesNothing()
{
    QMap<int, CTestLegacyRecord> animals;
    // 1100 animals, each named by its own number.
    for (int id = 1; id <= 1100; ++id) {
        CTestLegacyRecord record;
        record.texts = {{15, QByteArray::number(id)}};
        animals.insert(id, record);
    }
    SImport import;
    Load(import, LegacyTestFile("dog", 9, {}, animals));
    import.reg.AddNamedRecord(QStringLiteral("Kept"), true);
    // A copy of the settings taken before the import, to show that a cancelled run adds no user
    // fields.
    const CCmnRegFieldsSettings before = import.reg.GetFieldsSettings();

    CRecordingProgress cancelling;
    cancelling.m_Cancel = true;
    // With cancel answered at once, the import asks one time, returns Cancelled and leaves the
    // register as it was, with its one record and its user fields.
    QCOMPARE(Run(import, &cancelling), CCmnOutcome::Cancelled());
    QCOMPARE(cancelling.m_Asked, 1);
    QCOMPARE(import.reg.GetRecordCount(), 1);
    QVERIFY(Named(import.reg, "Kept"));
    QCOMPARE(import.reg.GetFieldsSettings().GetUserFields(), before.GetUserFields());

    CRecordingProgress progress;
    // The same SImport runs again, showing that a cancelled run leaves it fit to run.
    QCOMPARE(Run(import, &progress), CCmnOutcome());
    // One scanning phase whose maximum is the animal count, and the last progress value set is 1.
    QCOMPARE(progress.m_Phases, QStringList {QStringLiteral("Scanning file... 1100")});
    QCOMPARE(progress.m_Progress, 1);
    QCOMPARE(import.reg.GetRecordCount(), 1100);
    // A completed import replaces the register's records, so Kept is gone.
    QVERIFY(!Named(import.reg, "Kept"));
}

QTEST_GUILESS_MAIN(TestBioLegacyRegImport)
#include "tst_biolegacyregimport.moc"
