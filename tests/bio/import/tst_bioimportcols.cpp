/*
 * Tests how an import column set is written to and read back from its one-line text form, how its
 * defaults come from the species terminology and the locale, and how field captions, allowed types
 * and whole-set validation behave. Framework start-up runs once, while the terminology is built
 * before each test and destroyed after it, so a species or word set installed by one test never
 * reaches the next. Most checks are data-driven: a `_data` slot adds named rows and the matching
 * slot fetches each row and compares it against the real calls.
 */
#include "bioautomaticorcustomimportcols.h"
#include "bioimportcols.h"
#include "../reg/bioregtesting.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmndateprovider.h"
#include "cmnframework.h"
#include "testsettingsscope.h"

#include <QTest>

namespace {

// Day-first and month-first date patterns: the defaults expected for the United Kingdom and United
// States locales, with the day-first one also used by the fixture set.
const QString kDayFirst = QStringLiteral("[[dd/]mm/]yyyy");
const QString kMonthFirst = QStringLiteral("[mm/[dd/]]yyyy");

// Builds terminology settings from the species' defaults and makes them current, so captions and
// sex words read afterwards follow that species.
void InstallSpecies(int species)
{
    CBioTerminologySettings settings;
    settings.ApplySpeciesDefaults(species);
    BioSetTerminology(settings);
}

// Fixture set whose text form is pinned by `writesTheOneLineForm`: an Integer ID column and a Text
// user column, with a non-empty null ID, sex words and a date format, so that reading can be seen
// to replace each of them.
CBioImportCols OwnerSet()
{
    CBioImportCols cols;
    cols.m_Cols = {{BioImportFieldId, BioImportTypeInteger, "ID"}, {BioImportFieldUser, BioImportTypeText, "Owner"}};
    cols.m_NullId = "0";
    cols.m_MaleWords = "M,MALE";
    cols.m_FemaleWords = "F,FEMALE";
    cols.m_DateFormat = kDayFirst;
    return cols;
}

// "1/3 2/3" gives an Integer ID column and an Integer sire ID column.
QList<CBioImportCol> Columns(const QString &text)
{
    QList<CBioImportCol> cols;
    for (const QString &item : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(u'/');
        // Each item is field/type, and the label is left empty.
        cols.append({parts.at(0).toInt(), parts.at(1).toInt(), QString()});
    }
    return cols;
}

// Field codes of the columns in order, so one comparison checks a whole read set, filler columns
// included.
QList<qint32> Fields(const CBioImportCols &cols)
{
    QList<qint32> fields;
    for (const CBioImportCol &col : cols.m_Cols)
        fields.append(col.m_Field);
    return fields;
}

} // namespace

// Lets `addColumn` and `QFETCH` carry whole column sets in data rows.
Q_DECLARE_METATYPE(CBioImportCols)

// The text form, so that a failed comparison shows both sets.
char *toString(const CBioImportCols &cols)
{
    // Qt Test frees the returned buffer after printing it.
    return QTest::toString(cols.ToString());
}

// Qt Test calls `initTestCase` once, then wraps every test slot in `init` and `cleanup`, and runs
// each data-driven slot once per row of its `_data` slot.
class TestBioImportCols : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void writesTheOneLineForm();
    void textFormReadsBack_data();
    void textFormReadsBack();
    void writingStripsSeparators_data();
    void writingStripsSeparators();
    void readsItemByItem_data();
    void readsItemByItem();
    void refusesTextWithoutVersion_data();
    void refusesTextWithoutVersion();
    void readsAtMost255Columns();
    void defaultsTakeSexWordsFromSpecies_data();
    void defaultsTakeSexWordsFromSpecies();
    void defaultsTakeDateFormatFromLocale_data();
    void defaultsTakeDateFormatFromLocale();
    void captionsFollowTheTerminology_data();
    void captionsFollowTheTerminology();
    void findsColumnsOfAField();
    void choiceStartsAutomaticAndFollowing();
    void validatesColumnSets_data();
    void validatesColumnSets();

private:
    // Lives as long as the test object, so whatever it scopes spans every test.
    CTestSettingsScope m_Settings;
};

void TestBioImportCols::initTestCase()
{
    // Runs once before any test; `defaultsTakeDateFormatFromLocale` runs it again under a pinned
    // locale.
    CmnInitFramework(CCmnAppDescriptor());
}

void TestBioImportCols::init()
{
    BioInitTermEditableTable();
    // A fresh terminology for each test, so any species words start from the same state.
    BioCreateTerminology();
}

void TestBioImportCols::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportCols::writesTheOneLineForm()
{
    // Trace: version "0"; each column as its 1-based key, then field, type and label, so ID is
    // "1:1,3,ID" (field 1, Integer 3) and Owner is "2:12,1,Owner" (user field 12, Text 1); then
    // the three flags as 0 or 1, the null ID, the sex words and the date format.
    QCOMPARE(OwnerSet().ToString(), QStringLiteral("0;1:1,3,ID;2:12,1,Owner;cs:0;addidfield:0;addlinenumberfield:0;"
                                                   "nullid:0;male:M,MALE;female:F,FEMALE;dateformat:[[dd/]mm/]yyyy"));
}

void TestBioImportCols::textFormReadsBack_data()
{
    QTest::addColumn<CBioImportCols>("cols");
    QTest::newRow("owner set") << OwnerSet();
    // Turns all three flags on and adds a Date column, so no flag or type is written in only its
    // default form.
    CBioImportCols flags = OwnerSet();
    flags.m_CaseSensitiveIds = true;
    flags.m_CreateIdField = true;
    flags.m_CreateLineNumberField = true;
    flags.m_Cols.append({BioImportFieldDateOfBirth, BioImportTypeDate, "Born"});
    QTest::newRow("flags and a date column") << flags;
    // A default set with no columns; only its null ID differs from the defaults.
    CBioImportCols none;
    none.m_NullId = "-";
    QTest::newRow("no columns") << none;
    CBioImportCols users = OwnerSet();
    // Characters that are not separators must survive the round trip unchanged, as must an empty
    // label.
    users.m_Cols[1].m_Label = "Smith & Jones <UK>";
    users.m_Cols.append({BioImportFieldIgnore, BioImportTypeText, ""});
    QTest::newRow("user's label, empty label") << users;
}

void TestBioImportCols::textFormReadsBack()
{
    QFETCH(CBioImportCols, cols);
    CBioImportCols read;
    // Starts with a different null ID so that the comparison proves reading overwrites it.
    read.m_NullId = "stale";
    QVERIFY(read.FromString(cols.ToString()));
    QCOMPARE(read, cols);
}

void TestBioImportCols::writingStripsSeparators_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("nullId");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("text");
    // Only the comma is dropped from the label: "Smith, John" is written as "Smith John".
    QTest::newRow("comma in a label") << "Smith, John" << "0" << kDayFirst
                                      << "0;1:12,1,Smith John;cs:0;addidfield:0;addlinenumberfield:0;nullid:0;"
                                         "male:M,MALE;female:F,FEMALE;dateformat:[[dd/]mm/]yyyy";
    // Colons and semicolons are dropped from the label, the null ID and the date format:
    // "dd:mm:yyyy" becomes "ddmmyyyy".
    QTest::newRow("colon and semicolon") << "a:b;c" << "a;b" << "dd:mm:yyyy"
                                         << "0;1:12,1,abc;cs:0;addidfield:0;addlinenumberfield:0;nullid:ab;"
                                            "male:M,MALE;female:F,FEMALE;dateformat:ddmmyyyy";
}

void TestBioImportCols::writingStripsSeparators()
{
    QFETCH(QString, label);
    QFETCH(QString, nullId);
    QFETCH(QString, dateFormat);
    QFETCH(QString, text);
    CBioImportCols cols = OwnerSet();
    // A single column, so the label under test is the only one written, as "1:12,1,…".
    cols.m_Cols = {{BioImportFieldUser, BioImportTypeText, label}};
    cols.m_NullId = nullId;
    cols.m_DateFormat = dateFormat;
    QCOMPARE(cols.ToString(), text);
}

void TestBioImportCols::readsItemByItem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qint32>>("fields");
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<bool>("caseSensitive");

    QTest::newRow("version only") << "0" << QList<qint32>{} << "" << false;
    // Keys number columns from 1; key 3 with no keys 1 and 2 fills the gap with two Ignore
    // columns.
    QTest::newRow("gap before a column")
        << "0;3:1,1,ID" << QList<qint32>{BioImportFieldIgnore, BioImportFieldIgnore, BioImportFieldId} << "" << false;
    // Item keys match whatever their case.
    QTest::newRow("keys ignore case") << "0;CS:1" << QList<qint32>{} << "" << true;
    // A blank before the colon makes the key unrecognised, so the flag keeps its default.
    QTest::newRow("blank before the colon") << "0;cs :1" << QList<qint32>{} << "" << false;
    // A flag value that is not a number leaves the flag off.
    QTest::newRow("flag that is no number") << "0;cs:yes" << QList<qint32>{} << "" << false;
    // Keys of 256 or more, 0, negative numbers and keys that are not whole numbers add no column.
    QTest::newRow("column keys out of range")
        << "0;256:1,1,a;0:1,1,b;-1:1,1,c;1x:1,1,d" << QList<qint32>{} << "" << false;
    // A repeated key overwrites the earlier column: field 14, Title, labelled "second".
    QTest::newRow("later column replaces earlier")
        << "0;1:6,1,first;1:14,1,second" << QList<qint32>{BioImportFieldTitle} << "second" << false;
    // With only one comma the column still takes up its slot, but as Ignore with an empty label.
    QTest::newRow("one comma only") << "0;1:12,2" << QList<qint32>{BioImportFieldIgnore} << "" << false;
    // Field codes above 15 and type codes above 4 both turn the column into Ignore.
    QTest::newRow("code out of range") << "0;1:16,1,x" << QList<qint32>{BioImportFieldIgnore} << "" << false;
    QTest::newRow("type out of range") << "0;1:12,5,x" << QList<qint32>{BioImportFieldIgnore} << "" << false;
    // Code 10 has no caption, yet reading keeps it as it stands, label included.
    QTest::newRow("code without caption") << "0;1:10,1,x" << QList<qint32>{10} << "x" << false;
    // Blanks around the field and type numbers are accepted; the label is everything after the
    // second comma, with its leading blank kept and its trailing blank dropped.
    QTest::newRow("label keeps its commas and blanks")
        << "0;1: 12 , 1 , a, b " << QList<qint32>{BioImportFieldUser} << " a, b" << false;
    // Empty items, items with no colon and items with an empty key are skipped without failing,
    // and later items still apply.
    QTest::newRow("items without a colon or key") << "0;;junk;:1;cs:1" << QList<qint32>{} << "" << true;
}

void TestBioImportCols::readsItemByItem()
{
    QFETCH(QString, text);
    QFETCH(QList<qint32>, fields);
    QFETCH(QString, firstLabel);
    QFETCH(bool, caseSensitive);
    CBioImportCols cols;
    QVERIFY(cols.FromString(text));
    QCOMPARE(Fields(cols), fields);
    if (!cols.m_Cols.isEmpty())
        QCOMPARE(cols.m_Cols.first().m_Label, firstLabel);
    QCOMPARE(cols.m_CaseSensitiveIds, caseSensitive);
    // The text has no male key, so the sex words keep the defaults of a fresh set.
    QCOMPARE(cols.m_MaleWords, CBioImportCols().m_MaleWords);
}

void TestBioImportCols::refusesTextWithoutVersion_data()
{
    QTest::addColumn<QString>("text");
    // Reading fails unless the first item is exactly "0": empty text, another number, a leading
    // blank and leading non-text bytes are all refused.
    QTest::newRow("empty") << "";
    QTest::newRow("other version") << "1;cs:1";
    QTest::newRow("version with a blank") << " 0;cs:1";
    QTest::newRow("binary") << QString::fromLatin1("\x01\xFF;0;1:1,1,x");
}

void TestBioImportCols::refusesTextWithoutVersion()
{
    QFETCH(QString, text);
    CBioImportCols cols = OwnerSet();
    QVERIFY(!cols.FromString(text));
    // A failed read leaves values equal to a fresh set's, not the fixture values it held before.
    QCOMPARE(cols, CBioImportCols());
}

void TestBioImportCols::readsAtMost255Columns()
{
    CBioImportCols written;
    // 300 columns go into the text form, and reading keeps only the first 255, because keys above
    // 255 are skipped.
    for (int i = 0; i < 300; ++i)
        written.m_Cols.append({BioImportFieldUser, BioImportTypeNumber, QStringLiteral("Weight %1").arg(i)});
    CBioImportCols read;
    QVERIFY(read.FromString(written.ToString()));
    QCOMPARE(read.m_Cols, written.m_Cols.first(255));
}

void TestBioImportCols::defaultsTakeSexWordsFromSpecies_data()
{
    QTest::addColumn<int>("species");
    QTest::addColumn<QString>("male");
    QTest::addColumn<QString>("female");
    // Each species adds its male and female words and, where it has one, their first letter, after
    // the defaults "M,MALE" and "F,FEMALE".
    QTest::newRow("dogs") << int(BioSpeciesDogs) << "M,MALE,DOG,D" << "F,FEMALE,BITCH,B";
    // The mare's letter already means male.
    QTest::newRow("horses") << int(BioSpeciesHorses) << "M,MALE,STALLION" << "F,FEMALE,MARE";
    QTest::newRow("cattle") << int(BioSpeciesCattle) << "M,MALE,BULL,B" << "F,FEMALE,COW,C";
    QTest::newRow("sheep") << int(BioSpeciesSheep) << "M,MALE,RAM,R" << "F,FEMALE,EWE,E";
    QTest::newRow("rabbits") << int(BioSpeciesRabbits) << "M,MALE,BUCK,B" << "F,FEMALE,DOE,D";
    QTest::newRow("pigs") << int(BioSpeciesPigs) << "M,MALE,BOAR,B" << "F,FEMALE,SOW,S";
    // Birds add no words, so only the defaults remain.
    QTest::newRow("birds: no row") << int(BioSpeciesBirds) << "M,MALE" << "F,FEMALE";
    QTest::newRow("own words already in the row") << -1 << "D,DOG,DOG" << "B,BITCH,BITCH";
}

void TestBioImportCols::defaultsTakeSexWordsFromSpecies()
{
    QFETCH(int, species);
    QFETCH(QString, male);
    QFETCH(QString, female);
    // A negative species installs custom terminology words instead of a species' defaults.
    if (species < 0)
        BioTestUseWords({{BioTermAnimal, "Dog"}, {BioTermMale, "Dog"}, {BioTermFemale, "Bitch"}});
    else
        InstallSpecies(species);
    // Built after the terminology is set, so its sex words come from it; every other member must
    // still hold its empty or false default.
    const CBioImportCols cols;
    QCOMPARE(cols.m_MaleWords, male);
    QCOMPARE(cols.m_FemaleWords, female);
    QVERIFY(cols.m_Cols.isEmpty());
    QVERIFY(cols.m_NullId.isEmpty());
    QVERIFY(!cols.m_CaseSensitiveIds && !cols.m_CreateIdField && !cols.m_CreateLineNumberField);
}

void TestBioImportCols::defaultsTakeDateFormatFromLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom) << kDayFirst;
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << kMonthFirst;
}

void TestBioImportCols::defaultsTakeDateFormatFromLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    {
        // The locale is pinned only while the framework starts again, yet the expected format
        // holds after the block ends.
        const CCmnDateProviderScope pinned(CCmnDateProvider(QDate(2024, 6, 1), locale));
        CmnInitFramework(CCmnAppDescriptor());
    }
    QCOMPARE(CBioImportCols().m_DateFormat, format);
    CBioImportCols cols = OwnerSet();
    // The text has no date format item, so reading replaces the fixture's day-first pattern with
    // the locale default; for the United States row that is the month-first pattern.
    QVERIFY(cols.FromString("0;1:6,1,Name"));
    QCOMPARE(cols.m_DateFormat, format);
}

void TestBioImportCols::captionsFollowTheTerminology_data()
{
    QTest::addColumn<int>("species");
    QTest::addColumn<qint32>("field");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QList<qint32>>("types");
    const QList<qint32> idTypes{BioImportTypeText, BioImportTypeInteger};
    const QList<qint32> all{BioImportTypeText, BioImportTypeDate, BioImportTypeInteger, BioImportTypeNumber};
    const QList<qint32> text{BioImportTypeText};
    const QList<qint32> date{BioImportTypeDate};
    // Field 1's caption uses the terminology's word for the animal: "Animal ID" in general, "Dog
    // ID" for dogs.
    QTest::newRow("ID") << int(BioSpeciesOther) << qint32(1) << "Animal ID" << idTypes;
    QTest::newRow("dog ID") << int(BioSpeciesDogs) << qint32(1) << "Dog ID" << idTypes;
    // Species change parent captions too: people get "Father" and "Mother", and birds get "Hatch
    // Date" for field 5.
    QTest::newRow("father ID") << int(BioSpeciesPeople) << qint32(2) << "Father ID" << idTypes;
    QTest::newRow("dam ID") << int(BioSpeciesOther) << qint32(3) << "Dam ID" << idTypes;
    QTest::newRow("sex") << int(BioSpeciesOther) << qint32(4) << "Sex" << idTypes;
    QTest::newRow("hatch date") << int(BioSpeciesBirds) << qint32(5) << "Hatch Date" << date;
    QTest::newRow("name") << int(BioSpeciesOther) << qint32(6) << "Name" << text;
    QTest::newRow("mother name") << int(BioSpeciesPeople) << qint32(8) << "Mother Name" << text;
    QTest::newRow("date of death") << int(BioSpeciesOther) << qint32(9) << "Date of Death" << date;
    // Codes 0, 10 and 16 have no caption and allow no type.
    QTest::newRow("10") << int(BioSpeciesOther) << qint32(10) << "" << QList<qint32>{};
    // User and Ignore columns accept all four types.
    QTest::newRow("user field") << int(BioSpeciesOther) << qint32(12) << "User Field" << all;
    QTest::newRow("ignore") << int(BioSpeciesOther) << qint32(13) << "Ignore" << all;
    QTest::newRow("title") << int(BioSpeciesOther) << qint32(14) << "Title" << text;
    QTest::newRow("suffix") << int(BioSpeciesOther) << qint32(15) << "Suffix" << text;
    QTest::newRow("0") << int(BioSpeciesOther) << qint32(0) << "" << QList<qint32>{};
    QTest::newRow("16") << int(BioSpeciesOther) << qint32(16) << "" << QList<qint32>{};
}

void TestBioImportCols::captionsFollowTheTerminology()
{
    QFETCH(int, species);
    QFETCH(qint32, field);
    QFETCH(QString, caption);
    QFETCH(QList<qint32>, types);
    InstallSpecies(species);
    QCOMPARE(BioImportFieldCaption(field), caption);
    QCOMPARE(BioImportAllowedTypes(field), types);
}

void TestBioImportCols::findsColumnsOfAField()
{
    CBioImportCols cols;
    QVERIFY(cols.FromString("0;1:12,1,a;2:1,1,ID;3:12,1,b"));
    // The second argument picks the nth column of that field, counting from 0: user columns sit at
    // 0 and 2, and -1 means there is no such column.
    QCOMPARE(cols.IndexOfField(BioImportFieldUser, 0), 0);
    QCOMPARE(cols.IndexOfField(BioImportFieldUser, 1), 2);
    QCOMPARE(cols.IndexOfField(BioImportFieldUser, 3), -1);
    QCOMPARE(cols.IndexOfField(BioImportFieldSex, 0), -1);
    // Type code 5 is outside the known types, so it has no name.
    QCOMPARE(BioImportTypeName(BioImportTypeNumber), QStringLiteral("Number"));
    QCOMPARE(BioImportTypeName(5), QString());
}

void TestBioImportCols::choiceStartsAutomaticAndFollowing()
{
    CBioAutomaticOrCustomImportCols choice;
    // A new choice starts automatic and following, with an empty deduced set.
    QVERIFY(choice.m_Automatic);
    QVERIFY(choice.m_Follow);
    QCOMPARE(choice.m_Deduced, CBioImportCols());
    CBioImportCols custom = OwnerSet();
    choice.m_Custom = custom;
    // While automatic, the result is the deduced set even when a custom set is present; once
    // automatic is off, the custom set is used.
    QCOMPARE(choice.Effective(), CBioImportCols());
    choice.m_Automatic = false;
    QCOMPARE(choice.Effective(), custom);
}

void TestBioImportCols::validatesColumnSets_data()
{
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("message");
    // Text ID, sire ID and dam ID columns; the trailing blank lets further items be appended.
    const QString ids = QStringLiteral("1/1 2/1 3/1 ");
    // User and Ignore columns may repeat and take any type without an error.
    QTest::newRow("complete") << ids + "4/3 5/2 6/1 7/1 8/1 9/2 12/4 12/2 13/3 13/1 14/1 15/1" << "";
    QTest::newRow("integer ids") << "1/3 2/3 3/3" << "";
    QTest::newRow("1 no id") << "2/1 3/1"
                             << "No column is marked \"Animal ID\": one must be, as it tells the animals apart.";
    // A file of animals without their parents is a list of them.
    QTest::newRow("no sire id") << "1/1 3/1 6/1" << "";
    QTest::newRow("no parents") << "1/1 6/1" << "";
    // A missing dam ID is allowed, but the duplicated sire ID is reported.
    QTest::newRow("no dam id, the sire's twice") << "1/3 2/3 2/3"
                                                << "More than one column is marked \"Sire ID\": only one can be.";
    QTest::newRow("parents by name") << "1/3 6/1 7/1 8/1" << "";
    QTest::newRow("sire by name, dam by id") << "1/3 6/1 7/1 3/3" << "";
    // Parent name columns need a Name column, but either parent may be named alone.
    QTest::newRow("parents by name need the name")
        << "1/3 7/1 8/1" << "A column marked \"Sire Name\" needs one marked \"Name\" too.";
    QTest::newRow("dam by name alone") << "1/3 6/1 8/1" << "";
    QTest::newRow("2 id twice") << ids + "1/1"
                                << "More than one column is marked \"Animal ID\": only one can be.";
    // Name and Sex are both duplicated, but only Sex is reported, so the Sex duplicate check comes
    // first.
    QTest::newRow("2 sex before name") << ids + "6/1 6/1 4/1 4/1"
                                       << "More than one column is marked \"Sex\": only one can be.";
    QTest::newRow("3 id date") << "1/2 2/2 3/2" << "The \"Animal ID\" column's type must be \"Text\" or \"Integer\".";
    // An Integer animal ID with a Text sire ID breaks the rule that the ID columns share one type.
    QTest::newRow("4 sire type")
        << "1/3 2/1 3/3"
        << "The \"Animal ID\" and \"Sire ID\" columns must have the same type, \"Text\" or \"Integer\".";
    QTest::newRow("5 dam type")
        << "1/1 2/1 3/3"
        << "The \"Animal ID\" and \"Dam ID\" columns must have the same type, \"Text\" or \"Integer\".";
    QTest::newRow("6 name") << ids + "6/3" << "The \"Name\" column's type must be \"Text\".";
    // With no Name column, a wrong Sire Name type is reported instead of the missing Name, so type
    // checks come first.
    QTest::newRow("7 sire name type first") << ids + "7/3" << "The \"Sire Name\" column's type must be \"Text\".";
    QTest::newRow("8 sire name alone") << ids + "7/1"
                                       << "A column marked \"Sire Name\" needs one marked \"Name\" too.";
    QTest::newRow("9 dam name") << ids + "6/1 8/4" << "The \"Dam Name\" column's type must be \"Text\".";
    QTest::newRow("10 dam name alone") << ids + "8/1"
                                       << "A column marked \"Dam Name\" needs one marked \"Name\" too.";
    // Birth and death dates are both wrong, and only the birth date is reported; the title and
    // suffix row shows the same with Title reported.
    QTest::newRow("11 birth") << ids + "5/1 9/1" << "The \"Date of Birth\" column's type must be \"Date\".";
    QTest::newRow("12 death") << ids + "9/3" << "The \"Date of Death\" column's type must be \"Date\".";
    QTest::newRow("13 title") << ids + "14/2 15/2" << "The \"Title\" column's type must be \"Text\".";
    QTest::newRow("14 suffix") << ids + "15/3" << "The \"Suffix\" column's type must be \"Text\".";
}

void TestBioImportCols::validatesColumnSets()
{
    QFETCH(QString, columns);
    QFETCH(QString, message);
    // An empty message means the set is valid; otherwise only the first problem found is returned.
    QCOMPARE(BioValidateImportCols(Columns(columns)), message);
}

// Runs the tests with a non-GUI application object.
QTEST_GUILESS_MAIN(TestBioImportCols)
#include "tst_bioimportcols.moc"
