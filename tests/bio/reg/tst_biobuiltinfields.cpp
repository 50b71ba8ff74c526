/*
 * Checks the pedigree register's built-in fields. It covers which ids are inbuilt and their
 * internal names, labels that follow the terminology, lookup by the current or the built-in word,
 * and export column formats. It also covers the inbreeding coefficient's texts, sire and dam
 * substitutions, names decorated with title and suffix, export cells and the default field lists
 * with their masks. Every test builds a CBioReg over BioTestDefaultFieldsSettings and adds animals
 * through AddAnimal, so parents are in the parent index. Init and cleanup create and destroy the
 * terminology around each test, so a renamed sire word never reaches the next test.
 */
#include "biobuiltinfields.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioregtesting.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnexporttablecontroller.h"
#include "cmnregexportcolumns.h"
#include "cmnregfieldssettings.h"
#include "cmnregvaluekind.h"

#include <QTest>

namespace {

// Stores the parents through a replaced copy, as an edit does, so the index sees them; this lets a
// loop be closed after both animals exist.
void SetParents(CBioReg &reg, int id, int sire, int dam)
{
    ReplaceWith(reg, id, [sire, dam](CBioRegRecord &record) {
        record.m_Sire = sire;
        record.m_Dam = dam;
    });
}

CCmnRegFieldsSettings DefaultSettings()
{
    return BioTestDefaultFieldsSettings();
}

// The user's own words: the sire is a stallion.
void RenameSire(const QString &word)
{
    CBioTerminologySettings settings;
    settings.ApplySpeciesDefaults(BioSpeciesOther);
    settings.ApplySpeciesDefaults(BioSpeciesCustom);
    settings.SetWord(BioTermSire, false, word, false);
    BioSetTerminology(settings);
}

CCmnRegFieldContextMask Bits(std::initializer_list<int> bits)
{
    CCmnRegFieldContextMask mask;
    for (int bit : bits)
        mask.SetContext(bit, true);
    return mask;
}

// Returns the value and display texts, or a "not special" marker when the register does not treat
// the field as special, so a field taken down the wrong path shows up in the comparison.
QPair<QString, QString> ValueTexts(const CBioReg &reg, int recordId, int fieldId)
{
    QString value;
    QString display;
    const bool special = reg.GetSpecialFieldValueText(recordId, fieldId, {}, value, display);
    if (!special)
        return {QStringLiteral("not special"), {}};
    return {value, display};
}

// Each data cell an export writes, as "value|display".
class CCellRecorder : public CCmnExportTableController
{
public:
    CCellRecorder()
        : CCmnExportTableController(QStringLiteral("Test"), nullptr)
    {
    }
    // The format is dropped and cells are appended in call order, one row's fields after another,
    // the same order the test's own loop builds.
    void AddDataCell(const CCmnExportCellFormat &, const QString &value, const QString &display) override
    {
        m_Cells << value + u'|' + display;
    }
    QStringList m_Cells;
};

} // namespace

class TestBioBuiltInFields : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void inbuiltFieldsAreTheNine_data();
    void inbuiltFieldsAreTheNine();
    void labelsFollowTheTerminology();
    void findsFieldsByCurrentOrBuiltInWord_data();
    void findsFieldsByCurrentOrBuiltInWord();
    void columnTypes();
    void coefficientAsFractionAndPercentage();
    void loopShowsError();
    void missingSireReadsNotSet();
    void namesCarryTitleAndSuffix();
    void exportWritesTheCellTexts();
    void defaultFieldItems();
};

// A fresh terminology for each test, which cleanup destroys.
void TestBioBuiltInFields::init()
{
    BioCreateTerminology();
}

void TestBioBuiltInFields::cleanup()
{
    BioDestroyTerminology();
}

void TestBioBuiltInFields::inbuiltFieldsAreTheNine_data()
{
    QTest::addColumn<int>("fieldId");
    QTest::addColumn<bool>("inbuilt");
    QTest::addColumn<QString>("internalName");
    // Only -101 to -109 are inbuilt: the ids on either side read as user fields, and -1, the
    // record number, is not inbuilt but has its own internal name.
    QTest::newRow("-100") << -100 << false << "UserField";
    QTest::newRow("-101") << -101 << true << "Name";
    QTest::newRow("-102") << -102 << true << "Sex";
    QTest::newRow("-103") << -103 << true << "DateofBirth";
    QTest::newRow("-104") << -104 << true << "DateofDeath";
    QTest::newRow("-105") << -105 << true << "Sire";
    QTest::newRow("-106") << -106 << true << "Dam";
    QTest::newRow("-107") << -107 << true << "Title";
    QTest::newRow("-108") << -108 << true << "Suffix";
    QTest::newRow("-109") << -109 << true << "Inbreeding";
    QTest::newRow("-110") << -110 << false << "UserField";
    QTest::newRow("record number") << -1 << false << "ID";
}

void TestBioBuiltInFields::inbuiltFieldsAreTheNine()
{
    QFETCH(int, fieldId);
    CBioReg reg(DefaultSettings());
    // The internal names are checked after the sire is renamed, which shows that -105 stays Sire
    // whatever word the user sees.
    RenameSire(QStringLiteral("Stallion"));
    QTEST(reg.IsInbuiltField(fieldId), "inbuilt");
    QTEST(reg.GetFieldInternalName(fieldId), "internalName");
}

void TestBioBuiltInFields::labelsFollowTheTerminology()
{
    CBioReg reg(DefaultSettings());
    QCOMPARE(reg.GetFieldLabel(-105, false), QStringLiteral("Sire"));
    QCOMPARE(reg.GetFieldLabel(-103, false), QStringLiteral("Date of Birth"));
    RenameSire(QStringLiteral("Smith & Jones <UK>"));
    QCOMPARE(reg.GetFieldLabel(-105, false), QStringLiteral("Smith & Jones <UK>"));
    // Passing true asks for the built-in word instead of the user's; each kind's own getter
    // returns empty for -105, a special field, and -103, a system field.
    QCOMPARE(reg.GetFieldLabel(-105, true), QStringLiteral("Sire"));
    QCOMPARE(reg.GetFieldLabel(-101, false), QStringLiteral("Name"));
    QCOMPARE(reg.GetSystemFieldLabel(-105, false), QString());
    QCOMPARE(reg.GetSpecialFieldLabel(-103, false), QString());
}

void TestBioBuiltInFields::findsFieldsByCurrentOrBuiltInWord_data()
{
    QTest::addColumn<QString>("sireWord");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<int>("special");
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("identity");
    // Matching ignores case, and 0 means no match. With builtIn false only the current word
    // matches, so "sire" is lost after renaming; with it true the built-in word matches. The
    // record number is found as "id" only when builtIn is false.
    QTest::newRow("sire") << "Sire" << "sire" << false << -105 << 0 << 0;
    QTest::newRow("renamed, old word") << "Stallion" << "sire" << false << 0 << 0 << 0;
    QTest::newRow("renamed, new word") << "Stallion" << "stallion" << false << -105 << 0 << 0;
    QTest::newRow("renamed, built-in") << "Stallion" << "SIRE" << true << -105 << 0 << 0;
    QTest::newRow("date of birth") << "Sire" << "date of birth" << false << 0 << -103 << 0;
    QTest::newRow("name") << "Sire" << "NAME" << true << 0 << 0 << -101;
    QTest::newRow("record number") << "Sire" << "id" << false << 0 << 0 << -1;
    QTest::newRow("record number, built-in") << "Sire" << "ID" << true << 0 << 0 << 0;
}

void TestBioBuiltInFields::findsFieldsByCurrentOrBuiltInWord()
{
    QFETCH(QString, sireWord);
    QFETCH(QString, label);
    QFETCH(bool, builtIn);
    RenameSire(sireWord);
    CBioReg reg(DefaultSettings());
    QTEST(reg.FindSpecialField(label, builtIn), "special");
    QTEST(reg.FindSystemField(label, builtIn), "system");
    QTEST(reg.FindIdentityField(label, builtIn), "identity");
}

void TestBioBuiltInFields::columnTypes()
{
    CBioReg reg(DefaultSettings());
    CCmnExportCellFormat format;
    // Name and dam share one column format, and the coefficient has another.
    QVERIFY(reg.GetIdentityFieldColumnType(-101, format));
    QCOMPARE(format, (CCmnExportCellFormat{0, 0, -1, QString()}));
    QVERIFY(reg.GetSpecialFieldColumnType(-109, format));
    QCOMPARE(format, (CCmnExportCellFormat{6, 1, -1, QString()}));
    QVERIFY(reg.GetSpecialFieldColumnType(-106, format));
    QCOMPARE(format, (CCmnExportCellFormat{0, 0, -1, QString()}));
    // The date of birth is a system field, so the special getter refuses it and the system getter
    // answers.
    QVERIFY(!reg.GetSpecialFieldColumnType(-103, format));
    QVERIFY(reg.GetSystemFieldColumnType(-103, format));
    QCOMPARE(format.m_Kind, 8);
}

void TestBioBuiltInFields::coefficientAsFractionAndPercentage()
{
    CBioReg reg(DefaultSettings());
    // Sire and dam are full siblings by two unrelated founders. Each founder is one generation
    // above both parents, so it adds (1/2)^(1+1+1) = 1/8, and the two founders together give 0.25.
    const int grandsire = AddAnimal(reg, QStringLiteral("Grandsire"), 1);
    const int granddam = AddAnimal(reg, QStringLiteral("Granddam"), 2);
    const int sire = AddAnimal(reg, QStringLiteral("Brother"), 1, grandsire, granddam);
    const int dam = AddAnimal(reg, QStringLiteral("Sister"), 2, grandsire, granddam);
    const int foal = AddAnimal(reg, QStringLiteral("Foal"), 0, sire, dam);
    // The value has four decimals, and the display is the same fraction as a percentage with two.
    QCOMPARE(ValueTexts(reg, foal, -109), qMakePair(QStringLiteral("0.2500"), QStringLiteral("25.00%")));
    const CCmnRegSubstitutionTable table = reg.GetSubstitutions(foal, {-109}, 4, 1);
    QCOMPARE(table.value(QStringLiteral("INBREEDING")).m_Lines, QStringList{QStringLiteral("25.00%")});
    QCOMPARE(table.value(QStringLiteral("#INBREEDING")), table.value(QStringLiteral("INBREEDING")));
    // The brother's parents are founders, so his own coefficient is zero.
    QCOMPARE(ValueTexts(reg, sire, -109).first, QStringLiteral("0.0000"));
}

void TestBioBuiltInFields::loopShowsError()
{
    CBioReg reg(DefaultSettings());
    const int a = AddAnimal(reg, QStringLiteral("A"), 1);
    const int b = AddAnimal(reg, QStringLiteral("B"), 1, a);
    SetParents(reg, a, b, 0);   // A is its own grandsire
    const int dam = AddAnimal(reg, QStringLiteral("Dam"), 2);
    const int foal = AddAnimal(reg, QStringLiteral("Foal"), 0, a, dam);
    // A parent loop turns both the special value and the substitution text into ERROR instead of a
    // number.
    QCOMPARE(ValueTexts(reg, foal, -109).first, QStringLiteral("ERROR"));
    QCOMPARE(reg.GetSubstitutions(foal, {-109}, 1, 1).value(QStringLiteral("INBREEDING")).m_Text,
             QStringLiteral("ERROR"));
}

void TestBioBuiltInFields::missingSireReadsNotSet()
{
    CBioReg reg(DefaultSettings());
    const int dam = AddAnimal(reg, QStringLiteral("Dam"), 2);
    const int foal = AddAnimal(reg, QStringLiteral("Foal"), 0, 0, dam);
    // An unset sire gives an empty value and display, while the dam beside it reads as her name.
    QCOMPARE(ValueTexts(reg, foal, -105), qMakePair(QString(), QString()));
    QCOMPARE(ValueTexts(reg, foal, -106), qMakePair(QStringLiteral("Dam"), QStringLiteral("Dam")));
    QCOMPARE(ValueTexts(reg, foal, -109).first, QStringLiteral("0.0000"));
    // One field yields four keys: plain and # forms, each titled and untitled. The titled text
    // puts the sire word in a placeholder, and the untitled one is empty.
    const CCmnRegSubstitutionTable table = reg.GetSubstitutions(foal, {-105}, 4, 1);
    QCOMPARE(QSet<QString>(table.keyBegin(), table.keyEnd()),
             (QSet<QString>{"SIRE", "#SIRE", "SIRE-UNTITLED", "#SIRE-UNTITLED"}));
    QCOMPARE(table.value(QStringLiteral("SIRE")).m_Text, QStringLiteral("(Sire not set)"));
    QCOMPARE(table.value(QStringLiteral("#SIRE")).m_Lines, QStringList{QStringLiteral("(Sire not set)")});
    QCOMPARE(table.value(QStringLiteral("SIRE-UNTITLED")).m_Text, QString());
    QCOMPARE(table.value(QStringLiteral("SIRE-UNTITLED")).m_Forms, 7);

    // After renaming, the key follows the new word in capitals, while #SIRE stays available; a sex
    // of 0 reads as the terminology's text for 0.
    RenameSire(QStringLiteral("Stallion"));
    const CCmnRegSubstitutionTable renamed = reg.GetSubstitutions(foal, {-105, -102}, 7, 1);
    QCOMPARE(renamed.value(QStringLiteral("STALLION")).m_Text, QStringLiteral("(Stallion not set)"));
    QVERIFY(renamed.contains(QStringLiteral("#SIRE")));
    QCOMPARE(renamed.value(QStringLiteral("SEX")).m_Text, GetBioSexText(0));
}

void TestBioBuiltInFields::namesCarryTitleAndSuffix()
{
    CBioReg reg(DefaultSettings());
    const int sire = AddAnimal(reg, QStringLiteral("Smith & Jones <UK>"), 1);
    // Title and suffix are set directly on the stored sire record.
    reg.GetRecord(sire)->SetValue(-107, CmnRegValueText, QStringLiteral("Ch."));
    reg.GetRecord(sire)->SetValue(-108, CmnRegValueText, QStringLiteral("II"));
    const int foal = AddAnimal(reg, QStringLiteral("Foal"), 0, sire);
    const CCmnRegSubstitutionTable table = reg.GetSubstitutions(foal, {-105, -101}, 4, 1);
    // The titled text wraps the name in title and suffix, the HTML escapes the markup characters,
    // the untitled form keeps only the suffix, and the special value is the bare name.
    QCOMPARE(table.value(QStringLiteral("SIRE")).m_Text, QStringLiteral("Ch. Smith & Jones <UK> II"));
    QVERIFY(table.value(QStringLiteral("SIRE")).m_Html.contains(QStringLiteral("Smith &amp; Jones &lt;UK&gt;")));
    QCOMPARE(table.value(QStringLiteral("SIRE-UNTITLED")).m_Lines,
             QStringList{QStringLiteral("Smith &amp; Jones &lt;UK&gt; II")});
    QCOMPARE(table.value(QStringLiteral("#NAME")).m_Text, QStringLiteral("Foal"));
    QCOMPARE(ValueTexts(reg, foal, -105).first, QStringLiteral("Smith & Jones <UK>"));
    QCOMPARE(reg.GetFieldSubstitution(foal, -105, 3, 3).m_Text, QStringLiteral("Ch. Smith & Jones <UK> II"));
}

// A table export hands over the names, sexes and parents' names without copying
// them: the cells are what the texts of each cell by itself say, row after row,
// with a parent missing, a sex a file may hold and a name the same as its sire's.
void TestBioBuiltInFields::exportWritesTheCellTexts()
{
    // Five rows of five cells: the fourth animal has sex 7 and its sire's name, so its cells are
    // 15 to 19, and the fifth has no name and only a dam.
    CBioReg reg(DefaultSettings());
    const int sire = AddAnimal(reg, QStringLiteral("Smith & Jones <UK>"), 1);
    const int dam = AddAnimal(reg, QStringLiteral("Dam"), 2);
    const int foal = AddAnimal(reg, QStringLiteral("Foal"), 0, sire, dam);
    AddAnimal(reg, QStringLiteral("Smith & Jones <UK>"), 7, sire);
    AddAnimal(reg, QString(), 2, 0, foal);
    const QList<int> fields{-101, -102, -105, -106, -109};
    QStringList expected;
    for (const int id : reg.GetRecordIds()) {
        for (const int field : fields) {
            QString value;
            QString display;
            // -101 is the identity field and the rest are special, so each field is asked of its
            // own getter.
            if (field == -101)
                QVERIFY(reg.GetIdentityFieldValueText(id, field, {}, value, display));
            else
                QVERIFY(reg.GetSpecialFieldValueText(id, field, {}, value, display));
            expected << value + u'|' + display;
        }
    }
    // Sex 7 reads as the one-letter text for sex 0, as both value and display; the missing dam
    // gives a bare bar and the coefficient 0.0000|0.00%.
    const QString unknownSex = GetBioSexText(0, BioTermOneLetter);
    QCOMPARE(expected.mid(15, 5), (QStringList{"Smith & Jones <UK>|Smith & Jones <UK>", unknownSex + u'|' + unknownSex,
                                               "Smith & Jones <UK>|Smith & Jones <UK>", "|", "0.0000|0.00%"}));

    CCellRecorder recorder;
    CCmnRegExportColumns columns;
    columns.m_FieldIds = fields;
    // The export must write exactly the texts the getters gave, cell by cell and in the same
    // order.
    reg.WriteDataRows(recorder, columns);
    QCOMPARE(recorder.m_Cells, expected);
}

void TestBioBuiltInFields::defaultFieldItems()
{
    // Five masks passed in the same order to each default setter, so every field's mask shows
    // which of them it received.
    const CCmnRegFieldContextMask m1 = Bits({33, 35});
    const CCmnRegFieldContextMask m2 = Bits({36, 60});
    const CCmnRegFieldContextMask m3 = Bits({39});
    const CCmnRegFieldContextMask m4 = Bits({61, 62});
    const CCmnRegFieldContextMask m5 = Bits({50, 51, 52});
    CCmnRegFieldsSettings settings;
    BioAppendDefaultSpecialFields(settings, m1, m2, m3, m4, m5);
    BioAppendDefaultSystemFields(settings, m1, m2, m3, m4, m5);
    BioSetDefaultUserFieldContexts(settings, m1, m2, m3, m4, m5);

    // Each field must have this id, a definition equal to a default one with only the type set,
    // and exactly this mask.
    const auto check = [](const CCmnRegField &field, int id, int type, const CCmnRegFieldContextMask &mask) {
        QCOMPARE(field.m_Id, id);
        CCmnRegFieldDef def;
        def.m_Type = type;
        QCOMPARE(field.m_Def, def);
        QCOMPARE(field.m_Mask, mask);
    };
    const QList<CCmnRegField> &special = settings.GetSpecialFields();
    QCOMPARE(special.size(), 4);
    // Special fields add bits 1 and 2 to what they take: sex takes the first mask, sire and dam
    // none, and the coefficient the first and third.
    check(special[0], -102, CmnRegFieldText, Bits({1, 2, 33, 35}));
    check(special[1], -105, CmnRegFieldText, Bits({1, 2}));
    check(special[2], -106, CmnRegFieldText, Bits({1, 2}));
    check(special[3], -109, CmnRegFieldText, Bits({1, 2, 33, 35, 39}));
    // System fields add bit 1: birth takes the first and fourth masks, death the second and
    // fourth, and title and suffix none.
    const QList<CCmnRegField> &system = settings.GetSystemFields();
    QCOMPARE(system.size(), 4);
    check(system[0], -103, CmnRegFieldDate, Bits({1, 33, 35, 61, 62}));
    check(system[1], -104, CmnRegFieldDate, Bits({1, 36, 60, 61, 62}));
    check(system[2], -107, CmnRegFieldText, Bits({1}));
    check(system[3], -108, CmnRegFieldText, Bits({1}));
    // A new user field's default has id -1 and bits 1 and 2 plus the first and fourth masks.
    check(settings.GetUserFields().m_DefaultValue, -1, CmnRegFieldText, Bits({1, 2, 33, 35, 61, 62}));
    // The default order starts with title and suffix and ends with the coefficient; the name,
    // -101, is not in it.
    QCOMPARE(BioDefaultInbuiltFieldOrder(), (QList<int>{-107, -108, -102, -103, -104, -105, -106, -109}));
}

QTEST_GUILESS_MAIN(TestBioBuiltInFields)
#include "tst_biobuiltinfields.moc"
