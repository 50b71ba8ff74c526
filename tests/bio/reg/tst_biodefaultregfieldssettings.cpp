/*
 * Checks the built-in register field settings. The defaults come from one shared object and seed a
 * new register's special fields, system fields and user-field prototype. The test also checks
 * which field ids each box context lists once a prototype-made user field is added. Finally it
 * checks that updating stored settings rebuilds the special fields from the built-in ones while
 * leaving the user's own edits alone. The terminology is created before the slots run and
 * destroyed after them.
 */
#include "bioboxkindcatalogue.h"
#include "biobuiltinfields.h"
#include "biodefaultregfieldssettings.h"
#include "bioreg.h"
#include "bioterminology.h"
#include "cmnregfieldcontexts.h"
#include "cmnregfieldssettings.h"

#include <QTest>

namespace {

// Builds a mask with exactly one context switched on, so a stored field can be placed in a single
// box that differs from its default.
CCmnRegFieldContextMask Only(int context)
{
    CCmnRegFieldContextMask mask;
    mask.SetContext(context, true);
    return mask;
}

// A user field as the field window creates it: the prototype with an id of its own.
void AddPrototypeUserField(CCmnRegFieldsSettings &settings, const QString &name, int id)
{
    CCmnRegUserFieldSet fields = settings.GetUserFields();
    // Copying the prototype gives the new field the prototype's definition and mask, so only its
    // id sets it apart.
    CCmnRegUserField field = fields.m_DefaultValue;
    field.m_Id = id;
    fields.AddField(name, field);
    settings.SetUserFields(fields);
}

// Returns a reference into the shared defaults object, which stays valid because every call hands
// back that same object; a missing id aborts the run instead of returning nothing.
const CCmnRegField &DefaultSpecialField(int id)
{
    for (const CCmnRegField &field : BioDefaultRegFieldsSettings().GetSpecialFields()) {
        if (field.m_Id == id)
            return field;
    }
    qFatal("no default special field %d", id);
}

} // namespace

class TestBioDefaultRegFieldsSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { BioCreateTerminology(); }
    void cleanupTestCase() { BioDestroyTerminology(); }
    void newRegisterTakesTheDefaults();
    void fieldsOfEachBox_data();
    void fieldsOfEachBox();
    void updateRestoresBuiltInDefaults();
};

// What a new document does with its register.
void TestBioDefaultRegFieldsSettings::newRegisterTakesTheDefaults()
{
    const CCmnRegFieldsSettings &defaults = BioDefaultRegFieldsSettings();
    // Comparing addresses checks that each call gives the one shared object, not a fresh copy.
    QCOMPARE(&BioDefaultRegFieldsSettings(), &defaults);
    QCOMPARE(defaults.GetFormFieldOrder(), BioDefaultInbuiltFieldOrder());

    CBioReg reg(defaults);
    reg.SetFieldContexts(BoxKindCatalogue());
    // Setting the contexts from the box-kind catalogue should give the register four context
    // groups.
    QCOMPARE(reg.GetFieldContexts()->m_Groups.size(), 4);
    QCOMPARE(reg.GetFieldsSettings().GetSpecialFields(), defaults.GetSpecialFields());
    QCOMPARE(reg.GetFieldsSettings().GetSystemFields(), defaults.GetSystemFields());
    QCOMPARE(reg.GetFieldsSettings().GetUserFields().m_DefaultValue, defaults.GetUserFields().m_DefaultValue);
}

void TestBioDefaultRegFieldsSettings::fieldsOfEachBox_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QList<int>>("ids");
    // 1 is a user field made from the default prototype.
    QTest::newRow("record window") << 1 << QList<int>{-107, -108, -102, -103, -104, -105, -106, -109, 1};
    // Order matters: each list gives the ids in the order the context lists them, with the user
    // field last.
    QTest::newRow("record list") << 2 << QList<int>{-102, -105, -106, -109, 1};
    QTest::newRow("pedigree title") << 33 << QList<int>{-102, -103, -109, 1};
    QTest::newRow("cover-sheet title") << 35 << QList<int>{-102, -103, -109, 1};
    QTest::newRow("pedigree details") << 60 << QList<int>{-104};
    QTest::newRow("cover-sheet reverse") << 36 << QList<int>{-104};
    QTest::newRow("trial-mating title") << 39 << QList<int>{-109};
    QTest::newRow("sire details") << 61 << QList<int>{-103, -104, 1};
    QTest::newRow("dam details") << 62 << QList<int>{-103, -104, 1};
    // These contexts list no field at all, not even the prototype-made user field.
    QTest::newRow("parents' cells") << 50 << QList<int>{};
    QTest::newRow("great-grandparents' cells") << 52 << QList<int>{};
    QTest::newRow("pedigree photo") << 34 << QList<int>{};
}

void TestBioDefaultRegFieldsSettings::fieldsOfEachBox()
{
    QFETCH(int, context);
    QFETCH(QList<int>, ids);
    CCmnRegFieldsSettings settings = BioDefaultRegFieldsSettings();
    AddPrototypeUserField(settings, "Smith & Jones <UK>", 1);
    QCOMPARE(settings.GetFieldsForContext(context), ids);
}

// Settings stored by an older program, edited by the user.
void TestBioDefaultRegFieldsSettings::updateRestoresBuiltInDefaults()
{
    const CCmnRegFieldsSettings &defaults = BioDefaultRegFieldsSettings();
    const CCmnRegFieldDef text(CmnRegFieldText, 0);
    CCmnRegFieldsSettings settings;
    // The stored special fields differ from the defaults: -106 has a choice definition and context
    // 53, and -102 has context 53. Id -199 is not built in.
    settings.AddSpecialField(CCmnRegField(-106, CCmnRegFieldDef(CmnRegFieldChoice, 0), Only(53)));
    settings.AddSpecialField(CCmnRegField(-102, text, Only(53)));
    settings.AddSpecialField(CCmnRegField(-199, text, Only(33)));
    // System field -104 is narrowed to context 53 so the test can show that the update keeps
    // system-field edits.
    for (const CCmnRegField &field : defaults.GetSystemFields())
        settings.AddSystemField(field.m_Id == -104 ? CCmnRegField(-104, field.m_Def, Only(53)) : field);
    AddPrototypeUserField(settings, "Smith & Jones <UK>", 1);
    CCmnRegUserFieldSet fields = settings.GetUserFields();
    // Both the stored user item's mask and the prototype are changed. The update restores only the
    // prototype.
    fields.m_Items.first().second.m_Mask = Only(54);
    fields.m_DefaultValue = CCmnRegUserField(-1, text, Only(55));
    settings.SetUserFields(fields);
    settings.SetFormFieldOrder({1, -104, -102});
    // A snapshot from before the update, used to check which parts must survive unchanged.
    const CCmnRegFieldsSettings before = settings;

    BioUpdateInbuiltFieldDefaults(settings);
    // The stored order first, then the missing ones; the one no longer built in goes.
    const QList<CCmnRegField> special{DefaultSpecialField(-106), DefaultSpecialField(-102), DefaultSpecialField(-105),
                                      DefaultSpecialField(-109)};
    // Stored special fields take their built-in definitions. For example, -106 drops its choice
    // definition and context 53, and -105 and -109 are appended after the stored ones.
    QCOMPARE(settings.GetSpecialFields(), special);
    QCOMPARE(settings.GetUserFields().m_DefaultValue, defaults.GetUserFields().m_DefaultValue);
    QCOMPARE(settings.GetUserFields().m_Items, before.GetUserFields().m_Items);
    QCOMPARE(settings.GetSystemFields(), before.GetSystemFields());
    QCOMPARE(settings.GetFormFieldOrder(), before.GetFormFieldOrder());
}

QTEST_GUILESS_MAIN(TestBioDefaultRegFieldsSettings)
#include "tst_biodefaultregfieldssettings.moc"
