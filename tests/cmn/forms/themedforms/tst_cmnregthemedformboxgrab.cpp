/*
 * Tests how a register-aware box grab finds the fields named in its text. Two small registers are
 * built from test-only subclasses. The first has an ID field, a date system field that the user
 * relabelled "Foaled" (built-in label "Date of Birth") and two user fields. The second adds a user
 * field "FOALED". Each test sets m_Text, calls UpdateFieldReferences with the register and a list
 * of context field ids, then checks the id lists and maps the grab fills, sorting ids where their
 * order is not what is tested.
 */
#include "cmnregthemedformboxgrab.h"
#include "cmnregfieldssettings.h"
#include "cmnregrecord.h"
#include "cmnreg.h"

#include <QTest>

namespace {

// System field ids here are negative and user field ids positive; the rows below show that -1 is
// the field written "ID".
constexpr int kBirthField = -103;
constexpr int kColourField = 4;
constexpr int kCoatField = 5;
constexpr int kFoaledField = 6;

// A record with an empty name, so that CreateRecord has a concrete type to return.
class CRecord : public CCmnRegRecord
{
public:
    using CCmnRegRecord::CCmnRegRecord;
    QString GetName() const override { return {}; }
};

// A register whose one system field the user calls "Foaled".
class CWordedReg : public CCmnReg
{
public:
    CWordedReg()
    {
        // The ID field goes in before the settings, so the register holds -1 besides the three
        // fields below.
        AddIdField();
        CCmnRegFieldsSettings settings;
        settings.AddSystemField(CCmnRegField(kBirthField, CCmnRegFieldDef(CmnRegFieldDate, 0)));
        CCmnRegUserFieldSet fields;
        fields.AddField(QStringLiteral("Colour"), CCmnRegUserField(kColourField, CCmnRegFieldDef()));
        fields.AddField(QStringLiteral("Coat"), CCmnRegUserField(kCoatField, CCmnRegFieldDef()));
        settings.SetUserFields(fields);
        SetFieldsSettings(settings, false);
    }
    CRecordPtr CreateRecord() override { return CRecordPtr(new CRecord(this)); }
    // Only kBirthField has a label: "Date of Birth" when the built-in label is asked for, "Foaled"
    // otherwise, and an empty string for any other id.
    QString GetSystemFieldLabel(int fieldId, bool builtIn) const override
    {
        if (fieldId != kBirthField)
            return {};
        return builtIn ? QStringLiteral("Date of Birth") : QStringLiteral("Foaled");
    }
    int FindSystemField(const QString &label, bool builtIn) const override
    {
        // Matching ignores case, and 0 means no field: "FOALED" with builtIn false gives
        // kBirthField, while "Date of Birth" with builtIn false gives 0.
        return label.compare(GetSystemFieldLabel(kBirthField, builtIn), Qt::CaseInsensitive) == 0 ? kBirthField : 0;
    }
};

// The same with a user field of the system field's label in another case.
class CAlikeReg : public CWordedReg
{
public:
    CAlikeReg()
    {
        // Reads the settings back before adding, so ID, the system field, Colour and Coat survive
        // beside the new "FOALED".
        CCmnRegFieldsSettings settings = GetFieldsSettings();
        CCmnRegUserFieldSet fields = settings.GetUserFields();
        fields.AddField(QStringLiteral("FOALED"), CCmnRegUserField(kFoaledField, CCmnRegFieldDef()));
        settings.SetUserFields(fields);
        SetFieldsSettings(settings, false);
    }
};

// Takes a copy and sorts it ascending, e.g. {4, -1, -103} becomes {-103, -1, 4}, so comparisons do
// not depend on the order in which the grab collected the ids.
QList<int> Sorted(QList<int> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

class TestCmnRegThemedFormBoxGrab : public QObject
{
    Q_OBJECT
private slots:
    void resolvesNamesInBoxText_data();
    void resolvesNamesInBoxText();
    void allFieldsListTakesTheContextInOrder();
    void namesWrittenExactlyTakeTheirOwnField_data();
    void namesWrittenExactlyTakeTheirOwnField();
};

void TestCmnRegThemedFormBoxGrab::resolvesNamesInBoxText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("ids");
    // A bare name matches the current label in any case, a '#' name matches the built-in label,
    // and each form fails when used with the other label.
    QTest::newRow("current label") << "Born [foaled]" << QList<int>{kBirthField};
    QTest::newRow("built-in label") << "[#DATE OF BIRTH]" << QList<int>{kBirthField};
    QTest::newRow("current label with hash") << "[#Foaled]" << QList<int>{};
    QTest::newRow("built-in label without hash") << "[Date of Birth]" << QList<int>{};
    QTest::newRow("user field any case") << "[colour] [#COAT]" << QList<int>{kColourField, kCoatField};
    // The part before the hyphen still finds Colour.
    QTest::newRow("qualified") << "[COLOUR-UNTITLED]" << QList<int>{kColourField};
    // Two spellings of the same field give one id, not two.
    QTest::newRow("record number") << "[ID] [id]" << QList<int>{-1};
    QTest::newRow("unknown") << "[Stallion]" << QList<int>{};
}

void TestCmnRegThemedFormBoxGrab::resolvesNamesInBoxText()
{
    QFETCH(QString, text);
    CWordedReg reg;
    CCmnRegThemedFormBoxGrab grab;
    // Seeded with an id that no row expects, so every row also proves that UpdateFieldReferences
    // replaces the list rather than adding to it.
    grab.m_ReferencedFieldIds = {99};
    grab.m_Text = text;
    grab.UpdateFieldReferences(reg, {});
    QTEST(Sorted(grab.m_ReferencedFieldIds), "ids");
    // Text with no list marker leaves the context field list empty, even though it names fields.
    QCOMPARE(grab.m_ContextFields, QList<CCmnBoxListField>());
}

void TestCmnRegThemedFormBoxGrab::allFieldsListTakesTheContextInOrder()
{
    CWordedReg reg;
    CCmnRegThemedFormBoxGrab grab;
    // A '$' bracket asks for the context fields as a list.
    grab.m_Text = QStringLiteral("[$b * L]");
    // Context ids are given out of id order to show that the list follows the order passed.
    grab.UpdateFieldReferences(reg, {kColourField, kBirthField, -1});
    QCOMPARE(grab.m_ContextFields,
             (QList<CCmnBoxListField>{{QStringLiteral("Colour"), CmnRegContextFieldKey(kColourField)},
                                      {QStringLiteral("Foaled"), CmnRegContextFieldKey(kBirthField)},
                                      {QStringLiteral("ID"), CmnRegContextFieldKey(-1)}}));
    // Every context field counts as referenced, even though the text names none of them.
    QCOMPARE(Sorted(grab.m_ReferencedFieldIds), (QList<int>{kBirthField, -1, kColourField}));
}

void TestCmnRegThemedFormBoxGrab::namesWrittenExactlyTakeTheirOwnField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("field");
    QTest::newRow("user field as written") << "FOALED" << kFoaledField;
    QTest::newRow("system field as written") << "Foaled" << kBirthField;
    QTest::newRow("neither as written: the built-in") << "foaled" << kBirthField;
    QTest::newRow("built-in name") << "#Date of Birth" << kBirthField;
}

// A user field "FOALED" beside the system field the user calls "Foaled": each
// name finds the field written exactly so, and the text gets that field's value.
void TestCmnRegThemedFormBoxGrab::namesWrittenExactlyTakeTheirOwnField()
{
    QFETCH(QString, name);
    QFETCH(int, field);
    CAlikeReg reg;
    // The exact spelling wins, and "foaled" matches neither field exactly, so it falls back to the
    // system field's label match, which ignores case.
    QCOMPARE(CmnRegResolveFieldReference(reg, name), field);
    CCmnRegThemedFormBoxGrab grab;
    // Combines one named reference with a context list, so both kinds of lookup run on the same
    // register.
    grab.m_Text = QStringLiteral("[%1] [$ * L]").arg(name);
    grab.UpdateFieldReferences(reg, {kBirthField, kFoaledField});
    // The name is kept as written, so "FOALED" and "Foaled" map to different ids.
    QCOMPARE(grab.m_NamedFieldIds, (QHash<QString, int>{{name, field}}));
    QCOMPARE(grab.m_ContextFieldIds, (QList<int>{kBirthField, kFoaledField}));
    // The named field is also a context field, so the union holds two ids in each row.
    QCOMPARE(Sorted(grab.m_ReferencedFieldIds), (QList<int>{kBirthField, kFoaledField}));
}

// QTEST_MAIN supplies main() and runs each private slot, and the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestCmnRegThemedFormBoxGrab)
#include "tst_cmnregthemedformboxgrab.moc"
