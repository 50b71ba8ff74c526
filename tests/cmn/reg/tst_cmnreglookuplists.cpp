/*
 * Tests for the register's lookup lists. Each field can have a private list, and fields can also
 * feed shared lists that are looked up by name, all built from the text values of records. The
 * tests also cover the sorted triple list underneath them. Each register test applies Settings()
 * first so the fields exist, adds records through AddWith, and reads the lists back through Texts.
 * Texts flushes queued changes before listing them. Other tests check how lists change when
 * records are replaced, deleted, rebuilt in bulk, read from a stream, or when a field's list flags
 * are switched. The rest drive CCmnSortedStringTripleList directly through queueing, flushing,
 * clearing and filling a combo box.
 */
#include "cmndatastream.h"
#include "cmnregfieldssettings.h"
#include "cmnregvaluekind.h"
#include "regtesting.h"

#include <QComboBox>
#include <QDataStream>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Field ids shared by the settings and the record values, so both must use these same constants.
constexpr int kColour = 1;
constexpr int kCoat = 2;
constexpr int kMarkings = 3;

// With no list name given, the shared list name is set to an empty string.
CCmnRegFieldDef TextDef(quint32 flags, const QString &sharedList = QString())
{
    CCmnRegFieldDef def(CmnRegFieldText, flags);
    def.SetSharedLookupListName(sharedList);
    return def;
}

// Colour has a private list and feeds "Colours"; Coat feeds "colours" (the same
// list); Markings offers nothing.
CCmnRegFieldsSettings Settings(quint32 colourFlags = CmnRegFieldPrivateList | CmnRegFieldSharedList)
{
    // Coat's list name differs from Colour's only in letter case and a leading space.
    // sharesListsByNameIgnoringCase still expects both fields to fill the single list that
    // SharedTexts finds as "COLOURS".
    CCmnRegUserFieldSet user;
    user.AddField(QStringLiteral("Colour"), CCmnRegUserField(kColour, TextDef(colourFlags, QStringLiteral("Colours"))));
    user.AddField(QStringLiteral("Coat"),
                  CCmnRegUserField(kCoat, TextDef(CmnRegFieldSharedList, QStringLiteral(" colours"))));
    user.AddField(QStringLiteral("Markings"), CCmnRegUserField(kMarkings, TextDef(0)));
    CCmnRegFieldsSettings settings;
    settings.SetUserFields(user);
    return settings;
}

// With update true, AddRecord feeds the lookup lists at once. With false, nothing reaches them
// until RebuildLookupLists (see bulkFillRebuildsOnce). Returns the id that AddRecord hands back,
// which updateNeverRemovesValues then uses to replace and delete the record.
int AddWith(CTestReg &reg, const QList<QPair<int, QString>> &values, bool update = true)
{
    auto record = QSharedPointer<CTestRecord>::create(&reg, QStringLiteral("Rec"));
    for (const auto &value : values)
        record->SetValue(value.first, CmnRegValueText, value.second);
    return reg.AddRecord(record, update);
}

QStringList Texts(CCmnRegLookupList *list)
{
    QStringList texts;
    if (!list)
        return {QStringLiteral("<none>")};
    // Changes are only queued until Flush merges them into Items(). Without this call, values
    // added since the last flush would not be listed.
    list->m_List.Flush();
    for (const CCmnStringTriple &triple : list->m_List.Items())
        texts.append(triple.m_Text);
    return texts;
}

QStringList OwnTexts(CTestReg &reg, int fieldId)
{
    // FindField's result is dereferenced without a check, so the field must exist, meaning
    // settings were applied after any Read.
    return Texts(reg.GetLookupLists().FindField(fieldId)->PrivateList());
}

QStringList SharedTexts(CTestReg &reg)
{
    return Texts(reg.GetLookupLists().FindSharedList(QStringLiteral("COLOURS")));
}

} // namespace

class TestCmnRegLookupLists : public QObject
{
    Q_OBJECT
private slots:
    void keepsLetterCasesApartSideBySide();
    void offersEveryStoredFormAsItsText();
    void sharesListsByNameIgnoringCase();
    void updateNeverRemovesValues();
    void switchingPrivateListsOnFillsThem();
    void bulkFillRebuildsOnce();
    void rebuildQueuesEachValueOnce();
    void largeRegisterFillsEveryList();
    void runsOfOneValueSurviveMergesAndClears();
    void readRegisterOffersItsValues();
    void equalKeysShareOneCopy_data();
    void equalKeysShareOneCopy();
    void uniqueTextsPastTheCacheKeepTheirKeys();
    void bothMergesGiveTheSameList_data();
    void bothMergesGiveTheSameList();
    void fillsComboBoxes();
};

void TestCmnRegLookupLists::keepsLetterCasesApartSideBySide()
{
    CTestReg reg;
    reg.SetFieldsSettings(Settings(), false);
    for (const char *colour : {"rex", "Zebra", "REX", "Rex", "Ace", "Rex", ""})
        AddWith(reg, {{kColour, QString::fromUtf8(colour)}});
    // Letter cases stay separate entries, ordered side by side between "Ace" and "Zebra". The
    // duplicate "Rex" appears once, and the empty text is not offered.
    QCOMPARE(OwnTexts(reg, kColour), (QStringList{"Ace", "REX", "Rex", "rex", "Zebra"}));
    // Markings has neither list flag, so it has no private list at all.
    QCOMPARE(Texts(reg.GetLookupLists().FindField(kMarkings)->PrivateList()), QStringList{"<none>"});
}

void TestCmnRegLookupLists::offersEveryStoredFormAsItsText()
{
    // A text field may hold a number an older file stored, or an empty text:
    // the list offers the value's text, and nothing for an empty one.
    CTestReg reg;
    reg.SetFieldsSettings(Settings(), false);
    AddWith(reg, {{kColour, "Bay"}});
    // An integer, a null string, an empty string and a double. Only the two numbers add texts, and
    // "2.5" sorts before "42" and "Bay" as text.
    for (const QVariant &value : {QVariant(42), QVariant(QString()), QVariant(QStringLiteral("")), QVariant(2.5)}) {
        auto record = QSharedPointer<CTestRecord>::create(&reg, QStringLiteral("Rec"));
        record->SetValue(kColour, CmnRegValueText, value);
        reg.AddRecord(record, true);
    }
    // A record with no Colour value adds nothing to the list.
    reg.AddRecord(QSharedPointer<CTestRecord>::create(&reg, QStringLiteral("Unset")), true);
    QCOMPARE(OwnTexts(reg, kColour), (QStringList{"2.5", "42", "Bay"}));
}

void TestCmnRegLookupLists::sharesListsByNameIgnoringCase()
{
    CTestReg reg;
    reg.SetFieldsSettings(Settings(), false);
    // Markings feeds no list, so "Star" appears in neither list checked below.
    AddWith(reg, {{kColour, "Bay"}, {kCoat, "Rough"}, {kMarkings, "Star"}});
    QCOMPARE(SharedTexts(reg), (QStringList{"Bay", "Rough"}));
    // Coat feeds only the shared list, so "Rough" stays out of Colour's private list.
    QCOMPARE(OwnTexts(reg, kColour), QStringList{"Bay"});
}

void TestCmnRegLookupLists::updateNeverRemovesValues()
{
    CTestReg reg;
    reg.SetFieldsSettings(Settings(), false);
    const int id = AddWith(reg, {{kColour, "Bay"}});
    auto changed = reg.Record(id)->Clone();
    changed->SetValue(kColour, CmnRegValueText, QStringLiteral("Grey"));
    reg.ReplaceRecord(id, changed, true);
    QVERIFY(reg.DeleteRecord(id, true));
    // Replacing Bay with Grey and then deleting the record leaves both values in both lists.
    QCOMPARE(OwnTexts(reg, kColour), (QStringList{"Bay", "Grey"}));
    QCOMPARE(SharedTexts(reg), (QStringList{"Bay", "Grey"}));
    reg.RebuildLookupLists();
    // A rebuild reads only the records still present, and none remain, so the list empties.
    QCOMPARE(OwnTexts(reg, kColour), QStringList());
}

void TestCmnRegLookupLists::switchingPrivateListsOnFillsThem()
{
    CTestReg reg;
    reg.SetFieldsSettings(Settings(CmnRegFieldSharedList), false);
    AddWith(reg, {{kColour, "Bay"}});
    AddWith(reg, {{kColour, "Grey"}});
    // Colour has only the shared flag here, so no private list is offered.
    QCOMPARE(reg.GetLookupLists().FindField(kColour)->PrivateList(), nullptr);
    reg.SetFieldsSettings(Settings(), false);
    // Turning the private flag on fills the list from the two records already in the register.
    QCOMPARE(OwnTexts(reg, kColour), (QStringList{"Bay", "Grey"}));
    reg.SetFieldsSettings(Settings(CmnRegFieldSharedList), false);
    QCOMPARE(reg.GetLookupLists().FindField(kColour)->PrivateList(), nullptr);
    // After the flag is turned off, PrivateList is null again, yet m_Own still holds both values.
    QCOMPARE(reg.GetLookupLists().FindField(kColour)->m_Own.m_List.Items().size(), 2);
    // A field that stops feeding the shared list leaves it; the list is refilled.
    reg.SetFieldsSettings(Settings(CmnRegFieldPrivateList), false);
    QCOMPARE(SharedTexts(reg), QStringList());
}

void TestCmnRegLookupLists::bulkFillRebuildsOnce()
{
    CTestReg reg;
    reg.SetFieldsSettings(Settings(), false);
    for (const char *colour : {"Bay", "Grey", "Bay"})
        AddWith(reg, {{kColour, QString::fromUtf8(colour)}}, false);
    QCOMPARE(OwnTexts(reg, kColour), QStringList());
    reg.RebuildLookupLists();
    // Every record queued its value, including the second "Bay", giving 3. The flush below merges
    // these into two texts.
    QCOMPARE(reg.GetLookupLists().FindField(kColour)->m_Own.m_List.QueuedCount(), 3);
    QCOMPARE(OwnTexts(reg, kColour), (QStringList{"Bay", "Grey"}));
}

void TestCmnRegLookupLists::rebuildQueuesEachValueOnce()
{
    // A column of a few values scattered at random over many records: the queue
    // holds each value once, not a run for every change from one record to the next.
    const QStringList colours{"Bay", "Grey", "Black", "Chestnut", "Dun", "Roan", "Smith & Jones <UK>", "bay"};
    CTestReg reg;
    reg.SetFieldsSettings(Settings(), false);
    QRandomGenerator random(71);
    for (int n = 0; n < 2000; ++n)
        AddWith(reg, {{kColour, colours.at(random.bounded(int(colours.size())))}}, false);
    reg.RebuildLookupLists();
    const CCmnSortedStringTripleList &own = reg.GetLookupLists().FindField(kColour)->m_Own.m_List;
    // QueuedCount counts every queued change (2000), while PendingCount counts the distinct values
    // waiting (8, with "bay" apart from "Bay").
    QCOMPARE(own.QueuedCount(), 2000);
    QCOMPARE(own.PendingCount(), colours.size());
    const QStringList texts = OwnTexts(reg, kColour);
    QCOMPARE(texts.size(), colours.size());
    QCOMPARE(QSet<QString>(texts.cbegin(), texts.cend()), QSet<QString>(colours.cbegin(), colours.cend()));
    // Coat has no values here, so the shared list holds exactly Colour's texts.
    QCOMPARE(SharedTexts(reg), texts);
}

void TestCmnRegLookupLists::largeRegisterFillsEveryList()
{
    // Enough records for the lists to be filled side by side on several
    // threads: each list still gets every value of the fields that feed it.
    CTestReg reg;
    reg.SetFieldsSettings(Settings(), false);
    QSet<QString> colours;
    QSet<QString> both;
    // 25000 records carry 1500 distinct colours and 700 distinct coats. The sizes are compared as
    // well as the sets, so duplicated entries would fail.
    for (int n = 0; n < 25000; ++n) {
        const QString colour = QStringLiteral("Colour %1").arg(n % 1500);
        const QString coat = QStringLiteral("Coat %1").arg(n % 700);
        AddWith(reg, {{kColour, colour}, {kCoat, coat}, {kMarkings, QStringLiteral("Star")}}, false);
        colours.insert(colour);
        both << colour << coat;
    }
    reg.RebuildLookupLists();
    const QStringList own = OwnTexts(reg, kColour);
    QCOMPARE(QSet<QString>(own.cbegin(), own.cend()), colours);
    QCOMPARE(own.size(), colours.size());
    const QStringList shared = SharedTexts(reg);
    QCOMPARE(QSet<QString>(shared.cbegin(), shared.cend()), both);
    QCOMPARE(shared.size(), both.size());
    // Markings values were added too, but the field still gets no private list.
    QCOMPARE(reg.GetLookupLists().FindField(kMarkings)->PrivateList(), nullptr);
}

void TestCmnRegLookupLists::readRegisterOffersItsValues()
{
    CTestReg reg;
    reg.SetFieldsSettings(Settings(), false);
    AddWith(reg, {{kColour, "Bay"}, {kCoat, "Rough"}});
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Both streams are prepared the same way, so the reader interprets the bytes as the writer
    // wrote them.
    CmnPrepareDataStream(out);
    reg.Write(out);

    CTestReg read;
    read.SetFieldsSettings(Settings(), false);
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    QVERIFY(read.Read(in));
    // Reading leaves the fields to the document, which applies its settings next.
    QCOMPARE(read.GetLookupLists().FindField(kColour), nullptr);
    // Settings are applied again after Read, and this brings the fields and their filled lists
    // back.
    read.SetFieldsSettings(Settings(), false);
    QCOMPARE(OwnTexts(read, kColour), QStringList{"Bay"});
    QCOMPARE(SharedTexts(read), (QStringList{"Bay", "Rough"}));
}

void TestCmnRegLookupLists::equalKeysShareOneCopy_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<bool>("keyIsText");
    QTest::addColumn<bool>("upperIsKey");
    // Columns: the text, the key and upper forms expected for it, and whether each of those forms
    // should share storage with the one it equals.
    QTest::newRow("registration number") << "KC-0012345" << "KC-0012345" << "KC-0012345" << true << true;
    QTest::newRow("mixed case") << "Smith & Jones" << "SMITH & JONES" << "SMITH & JONES" << false << true;
    // Accent folding makes the key ELAN differ from the upper form ÉLAN, so neither shares with
    // another.
    QTest::newRow("accent folded") << QString::fromUtf16(u"\u00C9lan") << "ELAN"
                                   << QString::fromUtf16(u"\u00C9LAN") << false << false;
}

// A column of unique texts keeps its list beside every record's own text: keys
// equal to the text, or to each other, are one copy, not one per key.
void TestCmnRegLookupLists::equalKeysShareOneCopy()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, upper);
    QFETCH(bool, keyIsText);
    QFETCH(bool, upperIsKey);
    CTestReg reg;
    reg.SetFieldsSettings(Settings(), false);
    AddWith(reg, {{kColour, text}});
    CCmnSortedStringTripleList &own = reg.GetLookupLists().FindField(kColour)->m_Own.m_List;
    own.Flush();
    QCOMPARE(own.Items().size(), 1);
    const CCmnStringTriple &triple = own.Items().first();
    QCOMPARE(triple.m_Text, text);
    QCOMPARE(triple.m_Key, key);
    QCOMPARE(triple.m_Upper, upper);
    // isSharedWith is true only when both strings use the same data. Equal strings kept as
    // separate copies would fail here.
    QCOMPARE(triple.m_Key.isSharedWith(triple.m_Text), keyIsText);
    QCOMPARE(triple.m_Upper.isSharedWith(triple.m_Key), upperIsKey);
}

// A column of unique texts (IDs) soon makes its triples without the cache of
// triples met lately, which finds none of them again: they are made alike, and
// a text met again later is still offered once.
void TestCmnRegLookupLists::uniqueTextsPastTheCacheKeepTheirKeys()
{
    constexpr int kTexts = 5000;
    CTestReg reg;
    reg.SetFieldsSettings(Settings(), false);
    // Room is reserved for 2 * kTexts values of the Colour field before they are added.
    reg.GetLookupLists().ReserveValues(kColour, 2 * kTexts);
    for (int n = 0; n < kTexts; ++n) {
        AddWith(reg, {{kColour, QString::fromUtf16(u"\u00C9lan %1").arg(n)}});
        AddWith(reg, {{kColour, QStringLiteral("KC-%1").arg(n)}});
    }
    // "KC-7" is already present, so the count below must stay at 2 * kTexts.
    AddWith(reg, {{kColour, QStringLiteral("KC-7")}});
    CCmnSortedStringTripleList &own = reg.GetLookupLists().FindField(kColour)->m_Own.m_List;
    own.Flush();
    QCOMPARE(own.Items().size(), 2 * kTexts);
    for (const CCmnStringTriple &triple : own.Items()) {
        const bool accented = triple.m_Text.front() != u'K';
        // Strips "Élan " (5 units) or "KC-" (3 units), leaving the number that was added.
        const QString number = triple.m_Text.mid(accented ? 5 : 3);
        const QString key = (accented ? QStringLiteral("ELAN ") : QStringLiteral("KC-")) + number;
        const QString upper = accented ? QString::fromUtf16(u"\u00C9LAN ") + number : key;
        // The plain check runs first, so QCOMPARE only runs for a mismatching triple, and it then
        // reports which of the three parts differs.
        if (triple.m_Key != key || triple.m_Upper != upper || triple.m_Upper.isSharedWith(triple.m_Key) == accented) {
            QCOMPARE(triple.m_Key, key);
            QCOMPARE(triple.m_Upper, upper);
            QCOMPARE(triple.m_Upper.isSharedWith(triple.m_Key), !accented);
        }
    }
}

void TestCmnRegLookupLists::bothMergesGiveTheSameList_data()
{
    // Row names say which merge each size pair is meant to reach. The test only requires that
    // every case gives the same sorted, deduplicated list.
    QTest::addColumn<int>("present");
    QTest::addColumn<int>("queued");
    QTest::newRow("few into many: inserted") << 300 << 20;
    QTest::newRow("a tenth or more: sorted") << 100 << 20;
    QTest::newRow("above 100: sorted") << 3000 << 150;
    QTest::newRow("into an empty list") << 0 << 5;
}

void TestCmnRegLookupLists::bothMergesGiveTheSameList()
{
    QFETCH(int, present);
    QFETCH(int, queued);
    auto triple = [](int n) {
        // Multiples of 7 reuse a halved number, which creates duplicates. For example, n = 3 and n
        // = 7 both give "Name 3", and n = 10 and n = 21 both give "Name 10", so some duplicates
        // cross the flush.
        const QString text = QStringLiteral("Name %1").arg(n % 7 == 0 ? n / 2 : n);
        return CCmnStringTriple{text.toUpper(), text.toUpper(), text};
    };
    CCmnSortedStringTripleList list;
    QVector<CCmnStringTriple> expected;
    for (int n = 0; n < present + queued; ++n) {
        list.QueueChange(triple(n));
        expected.append(triple(n));
        // The first flush fills the list with the present items, so the rest are merged into a
        // non-empty list. With present 0 this never fires, and the flush below fills an empty
        // list.
        if (n == present - 1)
            list.Flush();
    }
    list.Flush();
    std::sort(expected.begin(), expected.end(), CmnStringTripleLess);
    // The reference is sorted with the same comparison and stripped of equal triples, matching a
    // list that holds each triple once.
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    QCOMPARE(list.Items(), expected);
}

void TestCmnRegLookupLists::fillsComboBoxes()
{
    CCmnSortedStringTripleList list;
    for (const char *text : {"Smith & Jones <UK>", "Ace"})
        list.QueueChange(CCmnStringTriple{QString::fromUtf8(text).toUpper(), QString::fromUtf8(text).toUpper(),
                                          QString::fromUtf8(text)});
    QComboBox combo;
    // The list was never flushed, yet both queued texts appear, so FillComboBox takes queued
    // changes into account.
    list.FillComboBox(&combo);
    QCOMPARE(combo.count(), 2);
    // "ACE" sorts before "SMITH", and the shown text keeps its "&" and "<" unchanged.
    QCOMPARE(combo.itemText(1), QStringLiteral("Smith & Jones <UK>"));
    // Items carry no data, only their text.
    QCOMPARE(combo.itemData(0), QVariant());
}

// A value repeated record after record is queued once; once merged or cleared,
// the same value is queued afresh, not taken for one still waiting.
void TestCmnRegLookupLists::runsOfOneValueSurviveMergesAndClears()
{
    const CCmnStringTriple bay{"BAY", "BAY", "Bay"};
    const CCmnStringTriple grey{"GREY", "GREY", "Grey"};
    const auto texts = [](const CCmnSortedStringTripleList &list) {
        QStringList shown;
        for (const CCmnStringTriple &triple : list.Items())
            shown.append(triple.m_Text);
        return shown;
    };
    CCmnSortedStringTripleList list;
    list.QueueChange(bay);
    list.QueueChange(bay);
    // A repeat queued right after the same value counts as a queued change but not as a second
    // pending value.
    QCOMPARE(list.QueuedCount(), 2);
    QCOMPARE(list.PendingCount(), 1);
    list.Flush();
    QCOMPARE(texts(list), QStringList{"Bay"});
    list.QueueChange(grey);
    // Clear drops the queued "Grey", so the next "Grey" must be pending afresh rather than taken
    // for one still waiting.
    list.Clear();
    list.QueueChange(grey);
    QCOMPARE(list.PendingCount(), 1);
    list.Flush();
    QCOMPARE(texts(list), QStringList{"Grey"});
    list.QueueChange(bay);
    list.QueueChange(grey);
    list.QueueChange(grey);
    // The run of two "Grey" after "Bay" still leaves one pending value per text.
    QCOMPARE(list.PendingCount(), 2);
    list.Flush();
    QCOMPARE(texts(list), (QStringList{"Bay", "Grey"}));
}

QTEST_MAIN(TestCmnRegLookupLists)
#include "tst_cmnreglookuplists.moc"
