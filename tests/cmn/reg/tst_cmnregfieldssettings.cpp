/*
 * Checks the registration fields settings: the exact bytes of the default value, round trips
 * through ToByteArray and FromByteArray, rejection of damaged or cut blocks, sorting and unique
 * naming of user fields, syncing of built-in definitions and selection of fields by context. Most
 * tests start from Rich(), whose settings fill every part of the block. They compare either the
 * written bytes or whole settings with operator==. A failing FromByteArray must leave the object
 * as it was, while a successful one replaces every part and sets every changed flag.
 */
#include "cmndatastream.h"
#include "cmnregfieldssettings.h"

#include <QDataStream>
#include <QTest>

namespace {

// The default definition's block (tag 39, version 2).
const char kDefaultDefHex[] =
    "2702" "00" "020c010c" "ffffffff" "00" "000f" "ffffffff"
    "00000006005900650073" "00000004004e006f" "00000012004e006f007400200047006900760065006e"
    "00000000" "ffffffff" "00" "00000000" "00000000" "00000000" "ffffffff"
    "0000000000000000" "0000000000000000" "0000000000000000" "ffffffff" "03"
    "0000000000000000" "3ff0000000000000" "0000000000000000" "02" "03" "ffffffff" "00" "001e" "0003";

// Builds the block that a default-constructed settings object writes, with the shared default
// definition bytes inside it; its last ten bytes are what readsVersionZeroWithAutomaticLayouts
// chops off.
QByteArray NewValueBlock()
{
    return QByteArray::fromHex(QByteArray("3801" "00000000" "3500" "0600" "2a00ffffffff") + kDefaultDefHex
                               + "2801" "00000000000000000000000000000000"
                                 "0000000e00440065006600610075006c0074"   // "Default"
                                 "ffffffff" "00000000" "ffffffff"
                                 "3700" "00000000" "3600" "00000000"
                                 "01" "00000000" "01" "00000000");
}

// Returns a mask with each listed context set; an empty list gives a mask in no context.
CCmnRegFieldContextMask Mask(std::initializer_list<int> bits)
{
    CCmnRegFieldContextMask mask;
    for (int bit : bits)
        mask.SetContext(bit, true);
    return mask;
}

// Builds a user field from an id, a definition of the given type with the default flags, and a
// mask; the defaults make a text field in no context.
CCmnRegUserField UserField(int id, int type = CmnRegFieldText, std::initializer_list<int> contexts = {})
{
    return CCmnRegUserField(id, CCmnRegFieldDef(type, CCmnRegFieldDef::kDefaultFlags), Mask(contexts));
}

// Two special, two system and three user fields with masks, a form order and
// manual layouts.
CCmnRegFieldsSettings Rich()
{
    CCmnRegFieldsSettings settings;
    settings.AddSpecialField(CCmnRegField(-102, CCmnRegFieldDef(CmnRegFieldChoice, 0), Mask({33})));
    settings.AddSpecialField(CCmnRegField(-105, CCmnRegFieldDef(CmnRegFieldText, 0), Mask({64})));
    settings.AddSystemField(CCmnRegField(-103, CCmnRegFieldDef(CmnRegFieldDate, 0x100), Mask({33, 127})));
    settings.AddSystemField(CCmnRegField(-107, CCmnRegFieldDef(CmnRegFieldText, 0)));
    CCmnRegUserFieldSet user;
    user.AddField(QStringLiteral("Weight"), UserField(2, CmnRegFieldNumber, {33}));
    user.AddField(QStringLiteral("Smith & Jones <UK>"), UserField(5));
    user.AddField(QStringLiteral("Age"), UserField(1, CmnRegFieldInteger, {64}));
    // Rows index m_Items after they are sorted by name (Age, Smith & Jones <UK>, Weight), so row 1
    // is Smith & Jones and row 2 is Weight.
    user.m_CurrentRow = 1;
    user.m_TaggedRow = 2;
    settings.SetUserFields(user);
    // Only three ids are listed; normalising appends the rest, as selectsFieldsByContext and
    // normalisesFormFieldOrder show.
    settings.SetFormFieldOrder({2, -107, 1});
    // false makes each layout manual, so its items go into the block; each item gives a field id,
    // a flag and, for record details, a tab name.
    settings.SetSelectRecordLayout(false, {{-103, false}, {2, true}});
    settings.SetRecordDetailsLayout(false, {{-103, false, QString()}, {1, true, QStringLiteral("More")}});
    return settings;
}

// The layouts at the end of Rich's block: two select-record items, then two
// record-details items, one without a tab name and one with "More".
constexpr qsizetype kRichLayoutBytes = 1 + 4 + 2 * 5 + 1 + 4 + 9 + 17;

// Turns concatenated hex pieces into the raw bytes that the damaged-block rows search for or
// splice in.
QByteArray Bytes(const char *hexPieces)
{
    return QByteArray::fromHex(hexPieces);
}

} // namespace

// Each slot with a _data partner runs once for every row added there, reading that row's columns
// with QFETCH.
class TestCmnRegFieldsSettings : public QObject
{
    Q_OBJECT
private slots:
    void writesNewValueExactly();
    void roundTripsEveryPart();
    void readsVersionZeroWithAutomaticLayouts();
    void reportsDamagedBlocks_data();
    void reportsDamagedBlocks();
    void reportsEveryCut();
    void clearsUserRowsThatNameNoField_data();
    void clearsUserRowsThatNameNoField();
    void sortsUserFieldsByName();
    void makesUniqueUserFieldNames_data();
    void makesUniqueUserFieldNames();
    void syncsBuiltInDefinitions();
    void updatesOneBuiltInField();
    void selectsFieldsByContext_data();
    void selectsFieldsByContext();
    void normalisesFormFieldOrder();
    void comparesWhatTheUserSees_data();
    void comparesWhatTheUserSees();
};

void TestCmnRegFieldsSettings::writesNewValueExactly()
{
    CCmnRegFieldsSettings settings;
    // Compares as hex so that a mismatch prints readable bytes.
    QCOMPARE(settings.ToByteArray().toHex(), NewValueBlock().toHex());
    // Reading into Rich rather than a fresh object shows that every part is overwritten, not
    // merged.
    CCmnRegFieldsSettings read = Rich();
    QVERIFY(read.FromByteArray(NewValueBlock()));
    // A successful read marks every part as changed.
    QCOMPARE(read.GetChanged(), int(CCmnRegFieldsSettings::ChangedAll));
    QVERIFY(read == settings);
}

void TestCmnRegFieldsSettings::roundTripsEveryPart()
{
    CCmnRegFieldsSettings settings = Rich();
    const QByteArray bytes = settings.ToByteArray();
    CCmnRegFieldsSettings read;
    QVERIFY(read.FromByteArray(bytes));
    // Writing what was read must give the same bytes, so nothing is lost or reordered.
    QCOMPARE(read.ToByteArray(), bytes);
    // Row 2 is the highest row that three user fields allow, and it must survive the trip.
    QCOMPARE(read.GetUserFields().m_TaggedRow, 2);
    QVERIFY(read == settings);
}

void TestCmnRegFieldsSettings::readsVersionZeroWithAutomaticLayouts()
{
    QByteArray block = NewValueBlock();
    // Sets the version byte to zero.
    block[1] = 0;
    // Drops the trailing ten bytes so that the block ends where a version-zero block ends; reading
    // must still succeed.
    block.chop(10);
    // Rich's manual layouts must give way to automatic ones with no manual items.
    CCmnRegFieldsSettings read = Rich();
    QVERIFY(read.FromByteArray(block));
    QVERIFY(read.IsSelectRecordLayoutAutomatic());
    QVERIFY(read.IsRecordDetailsLayoutAutomatic());
    QVERIFY(read.GetSelectRecordManualItems().isEmpty());
    QVERIFY(read.GetRecordDetailsManualItems().isEmpty());
}

void TestCmnRegFieldsSettings::reportsDamagedBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = Rich().ToByteArray();
    // Sections are found by searching for their leading bytes, so the splices below hit the tags
    // whatever the lengths of the parts before them.
    const qsizetype userSection = good.indexOf(Bytes("3500" "0600"));
    // From this offset, +2 is the four-byte count and +6 the first item's tag, as the rows below
    // use them.
    const qsizetype systemSection = good.indexOf(Bytes("3700" "00000002" "3a00"));
    // Changes the block's tag byte.
    QTest::newRow("another block") << QByteArray(good).replace(0, 1, "\x39");
    // Raises the version byte above what the reader accepts.
    QTest::newRow("newer version") << QByteArray(good).replace(1, 1, "\x02");
    QTest::newRow("user section tag") << QByteArray(good).replace(userSection, 1, "\x36");
    QTest::newRow("system item tag") << QByteArray(good).replace(systemSection + 6, 1, "\x39");
    // Overwrites the four bytes after tag and version with a count far larger than the block
    // holds, so reading must run out of data and fail.
    QTest::newRow("form order count beyond the bytes") << QByteArray(good).replace(2, 4, Bytes("10000000"));
    // 0x7fffffff is the largest positive qint32.
    QTest::newRow("system count beyond the bytes") << QByteArray(good).replace(systemSection + 2, 4, Bytes("7fffffff"));
    // Cuts off the layouts (1 + 4 + 10 + 1 + 4 + 9 + 17 = 46 bytes) and puts a byte and a count of
    // -1 in their place.
    QTest::newRow("negative layout count")
        << good.left(good.size() - kRichLayoutBytes) + Bytes("00" "ffffffff");
    // Rewrites one stored user name in place with one of the same length, so that the names no
    // longer arrive sorted.
    QTest::newRow("user names out of order")
        << QByteArray(good).replace(good.indexOf(Bytes("00000006004100670065")), 10, Bytes("0000000600590067006a"));
}

void TestCmnRegFieldsSettings::reportsDamagedBlocks()
{
    QFETCH(QByteArray, bytes);
    CCmnRegFieldsSettings settings = Rich();
    const QByteArray before = settings.ToByteArray();
    // A failed read must leave the object exactly as before, which is checked by writing it again.
    QVERIFY(!settings.FromByteArray(bytes));
    QCOMPARE(settings.ToByteArray(), before);
}

void TestCmnRegFieldsSettings::reportsEveryCut()
{
    const QByteArray good = Rich().ToByteArray();
    // Every proper prefix, from empty up to one byte short, must be reported as damaged; the
    // length goes into the failure message.
    for (qsizetype length = 0; length < good.size(); ++length) {
        CCmnRegFieldsSettings settings;
        QVERIFY2(!settings.FromByteArray(good.left(length)), qPrintable(QString::number(length)));
    }
}

void TestCmnRegFieldsSettings::clearsUserRowsThatNameNoField_data()
{
    QTest::addColumn<qint32>("current");
    QTest::addColumn<qint32>("tagged");
    QTest::addColumn<qint32>("readCurrent");
    QTest::addColumn<qint32>("readTagged");
    // Rich has three user fields.
    QTest::newRow("last rows kept") << 2 << 2 << 2 << 2;
    QTest::newRow("none kept") << -1 << -1 << -1 << -1;
    // 3 equals the field count, so both rows read back as -1.
    QTest::newRow("one past the end") << 3 << 3 << -1 << -1;
    // Any row outside 0 to 2 reads back as -1, however far out it is.
    QTest::newRow("far outside") << qint32(0x7fffffff) << -2 << -1 << -1;
}

void TestCmnRegFieldsSettings::clearsUserRowsThatNameNoField()
{
    QFETCH(qint32, current);
    QFETCH(qint32, tagged);
    QFETCH(qint32, readCurrent);
    QFETCH(qint32, readTagged);
    CCmnRegFieldsSettings settings = Rich();
    CCmnRegUserFieldSet user = settings.GetUserFields();
    user.m_CurrentRow = current;
    user.m_TaggedRow = tagged;
    settings.SetUserFields(user);
    CCmnRegFieldsSettings read;
    QVERIFY(read.FromByteArray(settings.ToByteArray()));
    QCOMPARE(read.GetUserFields().m_CurrentRow, readCurrent);
    QCOMPARE(read.GetUserFields().m_TaggedRow, readTagged);
    // Clearing the rows must not drop any field.
    QCOMPARE(read.GetUserFields().m_Items.size(), 3);
}

void TestCmnRegFieldsSettings::sortsUserFieldsByName()
{
    CCmnRegUserFieldSet set;
    // AddField returns the row the name went to; Breed sorts before Weight and so takes row 0.
    QCOMPARE(set.AddField(QStringLiteral("Weight"), UserField(1)), 0);
    QCOMPARE(set.AddField(QStringLiteral("Breed"), UserField(2)), 0);
    set.m_CurrentRow = 1;
    // Inserting at row 0 moves the current row from 1 to 2, so it still names Weight.
    QCOMPARE(set.AddField(QStringLiteral("Age"), UserField(3)), 0);
    QCOMPARE(set.m_CurrentRow, 2);
    // An exact duplicate name and an empty name are both refused with -1.
    QCOMPARE(set.AddField(QStringLiteral("Breed"), UserField(4)), -1);
    QCOMPARE(set.AddField(QString(), UserField(4)), -1);
    // Names that differ only in case are both allowed; lower-case breed sorts after every
    // capitalised name, at row 3.
    QCOMPARE(set.AddField(QStringLiteral("breed"), UserField(4)), 3);
    QStringList names;
    for (const auto &item : set.m_Items)
        names.append(item.first);
    QCOMPARE(names, (QStringList{"Age", "Breed", "Weight", "breed"}));
    // The caller chooses the case sensitivity; Weight sits at row 2.
    QCOMPARE(set.FindField(QStringLiteral("WEIGHT"), Qt::CaseInsensitive), 2);
    QCOMPARE(set.FindField(QStringLiteral("WEIGHT"), Qt::CaseSensitive), -1);
    CCmnRegFieldsSettings settings;
    settings.SetUserFields(set);
    // The maximum is taken over the ids 1 to 4, not over rows.
    QCOMPARE(settings.GetMaxUserFieldId(), 4);
    // Maps an id to its row: id 1 is Weight at row 2, and an unknown id gives -1.
    QCOMPARE(settings.IndexOfUserField(1), 2);
    QCOMPARE(settings.IndexOfUserField(9), -1);
}

void TestCmnRegFieldsSettings::makesUniqueUserFieldNames_data()
{
    QTest::addColumn<int>("taken");   // how many of the name's candidates already exist
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("unique");
    QTest::newRow("free name") << 0 << "Colour" << "Colour";
    // With breed taken, BREED gets the first suffix, " B", and keeps its own letter case.
    QTest::newRow("taken ignoring case") << 1 << "BREED" << "BREED B";
    // 26 taken covers the bare name and " B" to " Z", so two-letter suffixes begin.
    QTest::newRow("after Z comes AA") << 26 << "Breed" << "Breed AA";
    // 701 taken leaves only the last candidate free.
    QTest::newRow("last candidate") << 701 << "Breed" << "Breed ZZ";
    // When all 702 candidates are taken the result is empty.
    QTest::newRow("all taken") << 702 << "Breed" << "";
    QTest::newRow("empty name") << 0 << "" << "";
}

void TestCmnRegFieldsSettings::makesUniqueUserFieldNames()
{
    QFETCH(int, taken);
    QFETCH(QString, wanted);
    QFETCH(QString, unique);
    CCmnRegFieldsSettings settings;
    CCmnRegUserFieldSet set;
    // Builds the candidates in the order they are expected to be tried: no suffix, then " B" to "
    // Z" (no " A"), then " AA" to " ZZ", 702 in all.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QStringList suffixes{QString(), QStringLiteral(" B")};
    for (qsizetype i = 2; i < 26; ++i)
        suffixes.append(QStringLiteral(" ") + letters.at(i));
    for (QChar first : letters) {
        for (QChar second : letters)
            suffixes.append(QStringLiteral(" ") + first + second);
    }
    // Takes the first candidates under the lower-case name breed, so the match must ignore case.
    for (int i = 0; i < taken; ++i)
        set.AddField(QStringLiteral("breed") + suffixes.at(i), UserField(i + 1));
    settings.SetUserFields(set);
    QCOMPARE(settings.MakeUniqueUserFieldName(wanted), unique);
}

void TestCmnRegFieldsSettings::syncsBuiltInDefinitions()
{
    CCmnRegFieldsSettings own;
    own.AddSpecialField(CCmnRegField(-102, CCmnRegFieldDef(CmnRegFieldText, 0), Mask({1})));
    own.AddSpecialField(CCmnRegField(-199, CCmnRegFieldDef()));
    own.AddSystemField(CCmnRegField(-103, CCmnRegFieldDef(CmnRegFieldText, 0x1), Mask({2})));
    own.AddSystemField(CCmnRegField(-107, CCmnRegFieldDef(CmnRegFieldText, 0x1), Mask({3})));
    CCmnRegFieldsSettings newer;
    newer.AddSpecialField(CCmnRegField(-105, CCmnRegFieldDef(CmnRegFieldInteger, 0), Mask({9})));
    newer.AddSpecialField(CCmnRegField(-102, CCmnRegFieldDef(CmnRegFieldChoice, 0), Mask({8})));
    newer.AddSystemField(CCmnRegField(-103, CCmnRegFieldDef(CmnRegFieldDate, 0)));
    newer.AddSystemField(CCmnRegField(-107, CCmnRegFieldDef(CmnRegFieldChoice, 0)));
    newer.AddSystemField(CCmnRegField(-108, CCmnRegFieldDef(CmnRegFieldText, 0)));
    // Own's kept fields stay in own's order and keep own's masks; -199, missing from newer, is
    // dropped; -105 and -108, found only in newer, are appended with newer's definition and mask.
    own.SyncSpecialFields(newer);

    const QList<CCmnRegField> expectedSpecial{
        CCmnRegField(-102, CCmnRegFieldDef(CmnRegFieldChoice, 0), Mask({1})),
        CCmnRegField(-105, CCmnRegFieldDef(CmnRegFieldInteger, 0), Mask({9}))};
    const QList<CCmnRegField> expectedSystem{
        CCmnRegField(-103, CCmnRegFieldDef(CmnRegFieldDate, 0), Mask({2})),          // kind changed
        CCmnRegField(-107, CCmnRegFieldDef(CmnRegFieldText, 0x1), Mask({3})),        // same kind: own kept
        CCmnRegField(-108, CCmnRegFieldDef(CmnRegFieldText, 0))};
    QCOMPARE(own.GetSpecialFields(), expectedSpecial);
    QCOMPARE(own.GetSystemFields(), expectedSystem);
    // Syncing marks every part as changed.
    QCOMPARE(own.GetChanged(), int(CCmnRegFieldsSettings::ChangedAll));
}

void TestCmnRegFieldsSettings::updatesOneBuiltInField()
{
    CCmnRegFieldsSettings settings = Rich();
    // Makes the select layout automatic and brings every derived value up to date, so that the
    // changed flags start at zero.
    settings.SetSelectRecordLayout(true, {});
    settings.NormaliseRecordDetailsLayout();
    settings.ComputeAutoRecordDetailsLayout();
    settings.NormaliseSelectRecordLayout();
    // The automatic select layout holds four fields before the update.
    QCOMPARE(settings.GetSelectRecordLayout().size(), 4);
    QCOMPARE(settings.GetChanged(), 0);
    const QList<CCmnRegField> system = settings.GetSystemFields();

    // A special field's id names nothing in the system list, nor the other way round.
    const CCmnRegField keyed(-105, CCmnRegFieldDef(CmnRegFieldText, 0x100), Mask({40}));
    // -105 is a special field, so looking for it among the system fields finds nothing, returns
    // false and sets no flag.
    QVERIFY(!settings.UpdateBuiltInField(false, keyed));
    QCOMPARE(settings.GetChanged(), 0);
    // true picks the special list; the field is replaced in place at index 1 and the system list
    // is untouched.
    QVERIFY(settings.UpdateBuiltInField(true, keyed));
    QCOMPARE(settings.GetSpecialFields().at(1), keyed);
    QCOMPARE(settings.GetSystemFields(), system);
    // Only the automatic layouts are flagged, since the new definition changes which fields they
    // hold.
    QCOMPARE(settings.GetChanged(),
             int(CCmnRegFieldsSettings::ChangedSelectRecordAuto | CCmnRegFieldsSettings::ChangedRecordDetailsAuto));
    // The key-field flag now puts the special field into the automatic select layout.
    QCOMPARE(settings.GetSelectRecordLayout().size(), 5);
}

void TestCmnRegFieldsSettings::selectsFieldsByContext_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QList<int>>("special");
    QTest::addColumn<QList<int>>("system");
    QTest::addColumn<QList<int>>("user");
    QTest::addColumn<QList<int>>("forContext");
    // Rich's masks: -102 and Weight (id 2) in context 33; -105 and Age (id 1) in 64; -103 in 33
    // and 127; -107 and id 5 in none. Context 0, like any negative one, selects every field. User
    // ids come in row order by name (1, 5, 2), and GetFieldsForContext puts the form order 2,
    // -107, 1 first, then the rest by ascending id.
    QTest::newRow("every field") << 0 << QList<int>{-102, -105} << QList<int>{-103, -107} << QList<int>{1, 5, 2}
                                 << QList<int>{2, -107, 1, -105, -103, -102, 5};
    QTest::newRow("negative context") << -1 << QList<int>{-102, -105} << QList<int>{-103, -107}
                                      << QList<int>{1, 5, 2} << QList<int>{2, -107, 1, -105, -103, -102, 5};
    // Only 2 of the form order has bit 33, so it comes first, then -103 and -102 by ascending id.
    QTest::newRow("first word") << 33 << QList<int>{-102} << QList<int>{-103} << QList<int>{2}
                                << QList<int>{2, -103, -102};
    QTest::newRow("bit 0 of the second word") << 64 << QList<int>{-105} << QList<int>{} << QList<int>{1}
                                              << QList<int>{1, -105};
    QTest::newRow("last context") << 127 << QList<int>{} << QList<int>{-103} << QList<int>{} << QList<int>{-103};
    // 128 is past the last context, so nothing is selected.
    QTest::newRow("beyond the contexts") << 128 << QList<int>{} << QList<int>{} << QList<int>{} << QList<int>{};
}

void TestCmnRegFieldsSettings::selectsFieldsByContext()
{
    QFETCH(int, context);
    QFETCH(QList<int>, special);
    QFETCH(QList<int>, system);
    QFETCH(QList<int>, user);
    QFETCH(QList<int>, forContext);
    CCmnRegFieldsSettings settings = Rich();
    QCOMPARE(settings.GetSpecialFieldIds(context), special);
    QCOMPARE(settings.GetSystemFieldIds(context), system);
    QCOMPARE(settings.GetUserFieldIds(context), user);
    QCOMPARE(settings.GetFieldsForContext(context), forContext);
}

void TestCmnRegFieldsSettings::normalisesFormFieldOrder()
{
    CCmnRegFieldsSettings settings = Rich();
    // 99 names no field and the second 5 is a duplicate; both are dropped, and the unlisted ids
    // -105, -103, -102 and 2 follow in ascending order.
    settings.SetFormFieldOrder({5, 99, -107, 5, 1});
    settings.NormaliseFormFieldOrder();
    QCOMPARE(settings.GetFormFieldOrder(), (QList<int>{5, -107, 1, -105, -103, -102, 2}));
    // After normalising, the form-order bit is clear and every other bit stays set.
    QCOMPARE(settings.GetChanged(),
             int(CCmnRegFieldsSettings::ChangedAll & ~CCmnRegFieldsSettings::ChangedFormFieldOrder));
}

void TestCmnRegFieldsSettings::comparesWhatTheUserSees_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("equal");
    QTest::newRow("copy") << 0 << true;
    QTest::newRow("order that normalises alike") << 1 << true;
    QTest::newRow("another order") << 2 << false;
    QTest::newRow("another manual layout") << 3 << false;
    QTest::newRow("manual items of an automatic layout") << 4 << true;
    QTest::newRow("another current row") << 5 << false;
    QTest::newRow("another mask") << 6 << false;
}

void TestCmnRegFieldsSettings::comparesWhatTheUserSees()
{
    QFETCH(int, change);
    QFETCH(bool, equal);
    CCmnRegFieldsSettings first = Rich();
    CCmnRegFieldsSettings second = Rich();
    CCmnRegUserFieldSet user = second.GetUserFields();
    switch (change) {
    // Duplicates and the unknown 77 drop out and the missing 5 is appended, which gives the same
    // normalised order as Rich's {2, -107, 1}.
    case 1: second.SetFormFieldOrder({2, 2, -107, 1, 77, -105, -103, -102}); break;
    // The same ids in another order compare unequal.
    case 2: second.SetFormFieldOrder({-107, 2, 1}); break;
    case 3: second.SetRecordDetailsLayout(false, {{-103, false, QString()}, {1, true, QStringLiteral("Other")}}); break;
    case 4:
        // Manual items of an automatic layout are left out of the comparison.
        first.SetSelectRecordLayout(true, {});
        second.SetSelectRecordLayout(true, {{2, true}});
        break;
    // Rich's current row is 1.
    case 5: user.m_CurrentRow = 0; second.SetUserFields(user); break;
    // Row 0 is Age, whose mask gains context 5.
    case 6: user.m_Items[0].second.m_Mask.SetContext(5, true); second.SetUserFields(user); break;
    default: break;
    }
    // Both directions are checked, so that the operator is symmetric for every row.
    QCOMPARE(first == second, equal);
    QCOMPARE(second == first, equal);
}

QTEST_GUILESS_MAIN(TestCmnRegFieldsSettings)
#include "tst_cmnregfieldssettings.moc"
