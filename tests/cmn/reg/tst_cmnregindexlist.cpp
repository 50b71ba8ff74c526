/*
 * Tests the sorted index lists that a test register keeps of its records, and the list model that
 * shows one of them. Records are added, renamed, regrouped and deleted through CTestReg, which
 * files each change into m_All and the m_Groups lists when asked to, or leaves the lists for
 * RebuildIndexLists. The tests compare the lists with expected names, with a plain sort of
 * MakeEntry keys, or with what filing one record at a time gave. The model tests count insert,
 * remove and reset signals with CModelSignals, while QAbstractItemModelTester checks that the
 * model stays consistent.
 */
#include "cmnregindexlistmodel.h"
#include "regtesting.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <iterator>

namespace {

// Copies the entries in row order, so that whole lists can be compared with QCOMPARE.
QList<CCmnRegIndexEntry> Entries(const CCmnRegIndexList &list)
{
    QList<CCmnRegIndexEntry> entries;
    for (qsizetype row = 0; row < list.Count(); ++row)
        entries.append(list.At(row));
    return entries;
}

// Writes each entry as its m_Key3 and id joined by '#'; the expected lists show m_Key3 holding the
// name as written, with accents, case and blanks intact.
QStringList Names(const CCmnRegIndexList &list)
{
    QStringList names;
    for (const CCmnRegIndexEntry &entry : Entries(list))
        names.append(entry.m_Key3 + QLatin1Char('#') + QString::number(entry.m_Id));
    return names;
}

// The records in the order given, ids 1, 2, ...
void Fill(CTestReg &reg, const QStringList &names, bool update = true)
{
    // With update false the records are stored but not filed, so the index lists stay empty until
    // RebuildIndexLists.
    for (const QString &name : names)
        reg.AddRecord(QSharedPointer<CTestRecord>::create(&reg, name), update);
}

// Counts the model's notifications.
struct CModelSignals
{
    // The spies connect on construction, so only signals sent after it are counted.
    explicit CModelSignals(CCmnRegIndexListModel *model)
        : m_Inserted(model, &QAbstractItemModel::rowsInserted)
        , m_Removed(model, &QAbstractItemModel::rowsRemoved)
        , m_Reset(model, &QAbstractItemModel::modelReset) {}
    // The counts come back in the order inserted, removed, reset.
    QList<int> Counts() const { return {int(m_Inserted.size()), int(m_Removed.size()), int(m_Reset.size())}; }
    QSignalSpy m_Inserted;
    QSignalSpy m_Removed;
    QSignalSpy m_Reset;
};

} // namespace

class TestCmnRegIndexList : public QObject
{
    Q_OBJECT
private slots:
    void ordersNames_data();
    void ordersNames();
    void findsByNameWithoutTrimming();
    void reachesTypedText_data();
    void reachesTypedText();
    void keepsTheRegistersKeyChoice();
    void followsRecordChanges();
    void partsFollowTheirWhole();
    void attachesAndDetachesModels();
    void rebuildsOnceForBulkFills();
    void rebuildGivesTheInsertedLists_data();
    void rebuildGivesTheInsertedLists();
    void rebuildKeysALargeRegisterOnEveryCore();
    void editsKeepTheListsAsARebuildGivesThem_data();
    void editsKeepTheListsAsARebuildGivesThem();
    void modelOutlivesItsRegister();
};

void TestCmnRegIndexList::ordersNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("order");
    // Accents fold away for ordering, so Élan and Elan sort together ahead of Ember, with the
    // plain spelling first.
    QTest::newRow("accent folded, plain first") << QStringList{"Élan", "Elan", "Ember"}
                                                << QStringList{"Elan#2", "Élan#1", "Ember#3"};
    // Equal names fall back to id order.
    QTest::newRow("identical names by id") << QStringList{"Rex", "Ace", "Rex"}
                                           << QStringList{"Ace#2", "Rex#1", "Rex#3"};
    QTest::newRow("empty name first") << QStringList{"Ace", ""} << QStringList{"#2", "Ace#1"};
    // Names that share a key stay next to each other, REX, Rex, rex, ahead of the longer Rexa.
    QTest::newRow("letter cases side by side") << QStringList{"rex", "Rexa", "REX", "Rex"}
                                               << QStringList{"REX#3", "Rex#4", "rex#1", "Rexa#2"};
    // Both spacings of A B sort before AB, and the double blank comes first.
    QTest::newRow("runs of blanks side by side") << QStringList{"A B", "A  B", "AB"}
                                                 << QStringList{"A  B#2", "A B#1", "AB#3"};
}

void TestCmnRegIndexList::ordersNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, order);
    CTestReg added;
    Fill(added, names);
    QCOMPARE(Names(added.m_All), order);
    // Filing one record at a time and rebuilding from unfiled records must give the same order.
    CTestReg rebuilt;
    Fill(rebuilt, names, false);
    QVERIFY(rebuilt.m_All.IsEmpty());
    rebuilt.RebuildIndexLists();
    QCOMPARE(Names(rebuilt.m_All), order);
}

void TestCmnRegIndexList::findsByNameWithoutTrimming()
{
    CTestReg reg;
    Fill(reg, {"Rex", "Ace", "rex ", "REX", " Rex "});
    // Matching ignores letter case but not blanks, so rex with a trailing blank and Rex between
    // blanks are not found; hits come in list order, REX (4) before Rex (1).
    QCOMPARE(CmnRegIndexListFindByName(reg.m_All, QStringLiteral("rex")), (QVector<int>{4, 1}));
    // Blanks are matched as written, so this finds only record 5.
    QCOMPARE(CmnRegIndexListFindByName(reg.m_All, QStringLiteral(" Rex ")), QVector<int>{5});
    QCOMPARE(CmnRegIndexListFindByName(reg.m_All, QStringLiteral("Bo")), QVector<int>());
}

void TestCmnRegIndexList::reachesTypedText_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("id");   // 0: nothing reached
    // RE sorts before Rex, so it is the row reached.
    QTest::newRow("lower case reaches capitals") << QStringList{"Rex", "RE", "Ace"} << "re" << 2;
    QTest::newRow("exact letter case") << QStringList{"Rex", "RE"} << "RE" << 2;
    QTest::newRow("prefix") << QStringList{"Rexa", "Ace", "Rolf"} << "ro" << 3;
    QTest::newRow("plain text reaches the plain name") << QStringList{"Élan", "Elan"} << "ela" << 2;
    QTest::newRow("accented text") << QStringList{"Élan", "Ace"} << "éla" << 1;
    // The upper-case key keeps the accent, so plain text does not reach it.
    QTest::newRow("accented name alone") << QStringList{"Élan", "Ace"} << "ela" << 0;
    QTest::newRow("past the end") << QStringList{"Ace"} << "zz" << 0;
    // The text lands on one row by position; that row does not start with the text and no
    // neighbour is tried, giving 0.
    QTest::newRow("only the entry reached is tested") << QStringList{"A B", "A Bc"} << "A  b" << 0;
    QTest::newRow("empty text") << QStringList{"Ace"} << "" << 0;
    // The single blank reaches " Bo", whose name begins with a blank.
    QTest::newRow("blank text") << QStringList{"Ace", " Bo"} << " " << 2;
}

void TestCmnRegIndexList::reachesTypedText()
{
    QFETCH(QStringList, names);
    QFETCH(QString, text);
    QFETCH(int, id);
    CTestReg reg;
    Fill(reg, names);
    CCmnRegIndexListModel model;
    model.SetIndexList(&reg.m_All);
    // RowForText gives -1 when nothing is reached, and RecordIdAtRow turns that into id 0, the
    // rows' "nothing".
    QCOMPARE(model.RecordIdAtRow(model.RowForText(text)), id);
    // Detaches the model before the register goes out of scope.
    model.SetIndexList(nullptr);
}

void TestCmnRegIndexList::keepsTheRegistersKeyChoice()
{
    CTestReg folding;
    CTestReg exact;
    // Without folding, keys keep accents, so the two names get different keys.
    exact.SetIndexKeyFolding(false);
    for (CTestReg *reg : {&folding, &exact})
        Fill(*reg, {"Élan", "Elan"});
    // With folding both records match Elan, plain spelling first.
    QCOMPARE(CmnRegIndexListFindByName(folding.m_All, QStringLiteral("Elan")), (QVector<int>{2, 1}));
    QCOMPARE(CmnRegIndexListFindByName(exact.m_All, QStringLiteral("Elan")), QVector<int>{2});
    // With exact keys Élan sorts after Elan, at row 1.
    QCOMPARE(exact.m_All.FindPrefixRow(QStringLiteral("éla")), 1);
    // Switching the choice files the records afresh.
    exact.SetIndexKeyFolding(true);
    QCOMPARE(CmnRegIndexListFindByName(exact.m_All, QStringLiteral("Elan")), (QVector<int>{2, 1}));
}

void TestCmnRegIndexList::followsRecordChanges()
{
    CTestReg reg;
    CCmnRegIndexListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.SetIndexList(&reg.m_All);
    CModelSignals signals_(&model);
    Fill(reg, {"Rex", "Ace", "Bo"});
    // Ace sorts first, so row 0 shows it.
    QCOMPARE(model.data(model.index(0), Qt::DisplayRole), QVariant(QStringLiteral("Ace")));

    auto renamed = reg.Record(1)->Clone();
    renamed->m_Name = QStringLiteral("Abe");
    // Renaming Rex to Abe moves record 1 from the end of the list to the front.
    reg.ReplaceRecord(1, renamed, true);
    QCOMPARE(Names(reg.m_All), (QStringList{"Abe#1", "Ace#2", "Bo#3"}));
    auto regrouped = reg.Record(3)->Clone();
    regrouped->m_Group = 1;
    reg.ReplaceRecord(3, regrouped, true);
    // Moving record 3 to group 1 leaves group 0 with the other two.
    QCOMPARE(Names(reg.m_Groups[0]), (QStringList{"Abe#1", "Ace#2"}));
    QCOMPARE(Names(reg.m_Groups[1]), QStringList{"Bo#3"});
    auto otherValue = reg.Record(2)->Clone();
    otherValue->SetValue(4, 0, QStringLiteral("Bay"));
    reg.ReplaceRecord(2, otherValue, true);
    // Between them the three replacements add two removals and two insertions to the three
    // insertions from filling, and no reset.
    QCOMPARE(signals_.Counts(), (QList<int>{5, 2, 0}));

    // The deletion adds one removal; RowOfRecord then finds record 3 at row 1 and gives -1 for the
    // deleted record.
    QVERIFY(reg.DeleteRecord(2, true));
    QCOMPARE(Names(reg.m_All), (QStringList{"Abe#1", "Bo#3"}));
    QCOMPARE(model.RowOfRecord(&reg, 3), 1);
    QCOMPARE(model.RowOfRecord(&reg, 2), -1);
    QCOMPARE(signals_.Counts(), (QList<int>{5, 3, 0}));
    model.SetIndexList(nullptr);
}

void TestCmnRegIndexList::partsFollowTheirWhole()
{
    // A part keeps rows of its whole: records filed, renamed, moved between
    // parts and deleted around its own must leave it naming the right ones, and
    // its models hear only of its own rows.
    CTestReg reg(CTestReg::EGroupLists::PartsOfAll);
    CCmnRegIndexListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.SetIndexList(&reg.m_Groups[1]);
    CModelSignals signals_(&model);
    Fill(reg, {"Rex", "Ace", "Bo", "Cy"});
    // Moving records 2 and 4 into group 1 gives the model its two insertions and no removals.
    for (const int id : {2, 4}) {
        auto regrouped = reg.Record(id)->Clone();
        regrouped->m_Group = 1;
        reg.ReplaceRecord(id, regrouped, true);
    }
    QCOMPARE(Names(reg.m_Groups[1]), (QStringList{"Ace#2", "Cy#4"}));
    QCOMPARE(signals_.Counts(), (QList<int>{2, 0, 0}));

    // Filed before and between the part's records, in the other part.
    reg.Add(QStringLiteral("Aa"));
    reg.Add(QStringLiteral("Bz"));
    // The part's rows, and so its model, are untouched by records filed elsewhere in the whole.
    QCOMPARE(Names(reg.m_Groups[1]), (QStringList{"Ace#2", "Cy#4"}));
    QCOMPARE(Names(reg.m_Groups[0]), (QStringList{"Aa#5", "Bo#3", "Bz#6", "Rex#1"}));
    QCOMPARE(signals_.Counts(), (QList<int>{2, 0, 0}));
    // Row lookups, typed text and name search are all bounded by the part: Bo is in group 0, so b
    // reaches nothing and record 3 has no row.
    QCOMPARE(model.data(model.index(1), Qt::DisplayRole), QVariant(QStringLiteral("Cy")));
    QCOMPARE(model.RowOfRecord(&reg, 4), 1);
    QCOMPARE(model.RowOfRecord(&reg, 3), -1);
    QCOMPARE(model.RowForText(QStringLiteral("c")), 1);
    QCOMPARE(model.RowForText(QStringLiteral("b")), -1);
    QCOMPARE(CmnRegIndexListFindByName(reg.m_Groups[1], QStringLiteral("ace")), QVector<int>{2});
    QCOMPARE(CmnRegIndexListFindByName(reg.m_Groups[1], QStringLiteral("Bo")), QVector<int>());

    // Deleting record 5, in the other part, sends no signal; deleting record 2 gives one removal.
    QVERIFY(reg.DeleteRecord(5, true));
    QVERIFY(reg.DeleteRecord(2, true));
    QCOMPARE(Names(reg.m_Groups[1]), QStringList{"Cy#4"});
    QCOMPARE(Names(reg.m_Groups[0]), (QStringList{"Bo#3", "Bz#6", "Rex#1"}));
    QCOMPARE(signals_.Counts(), (QList<int>{2, 1, 0}));

    // Clearing the lists resets the part's model.
    reg.ClearIndexLists();
    QVERIFY(reg.m_Groups[0].IsEmpty());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(signals_.Counts(), (QList<int>{2, 1, 1}));
    model.SetIndexList(nullptr);
}

void TestCmnRegIndexList::attachesAndDetachesModels()
{
    CTestReg reg;
    Fill(reg, {"Rex", "Ace", "Bo"});
    CCmnRegIndexListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.SetIndexList(&reg.m_All);
    CModelSignals signals_(&model);
    // Setting the same list again emits nothing.
    model.SetIndexList(&reg.m_All);
    QCOMPARE(signals_.Counts(), (QList<int>{0, 0, 0}));
    auto regrouped = reg.Record(1)->Clone();
    regrouped->m_Group = 1;
    reg.ReplaceRecord(1, regrouped, true);
    // Switching to group 0 replaces the three rows of m_All with the two of group 0.
    model.SetIndexList(&reg.m_Groups[0]);
    QCOMPARE(signals_.Counts(), (QList<int>{2, 2, 1}));   // the move, then the swap
    // The last removal ends at row 2 and the last insertion at row 1: three rows out, two rows in,
    // since Rex has left group 0.
    QCOMPARE(signals_.m_Removed.last().at(2).toInt(), 2);
    QCOMPARE(signals_.m_Inserted.last().at(2).toInt(), 1);
    QCOMPARE(model.rowCount(), 2);
    // Once detached the model is empty, gives id 0 for any row and reaches no text.
    model.SetIndexList(nullptr);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.RecordIdAtRow(0), 0);
    QCOMPARE(model.RowForText(QStringLiteral("a")), -1);
}

void TestCmnRegIndexList::rebuildsOnceForBulkFills()
{
    CTestReg reg;
    CCmnRegIndexListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.SetIndexList(&reg.m_All);
    CModelSignals signals_(&model);
    // Unfiled adds send nothing; the rebuild then arrives as a single reset rather than row
    // insertions.
    Fill(reg, {"Rex", "Ace", "Bo"}, false);
    reg.RebuildIndexLists();
    QCOMPARE(signals_.Counts(), (QList<int>{0, 0, 1}));
    QCOMPARE(model.rowCount(), 3);
    // Clearing gives a second reset.
    reg.ClearIndexLists();
    QCOMPARE(signals_.Counts(), (QList<int>{0, 0, 2}));
    QCOMPARE(model.rowCount(), 0);
    model.SetIndexList(nullptr);
}

void TestCmnRegIndexList::rebuildGivesTheInsertedLists_data()
{
    QTest::addColumn<bool>("groupsOnly");
    QTest::addColumn<bool>("groupsAreParts");
    QTest::newRow("one list holds every record") << false << false;
    QTest::newRow("every list holds some") << true << false;
    QTest::newRow("the groups are parts of the list of every record") << false << true;
}

void TestCmnRegIndexList::rebuildGivesTheInsertedLists()
{
    // Many records with repeated, accented and case-different names, in two
    // groups, with gaps in the ids: the rebuild orders them in place along long
    // cycles, and must give exactly what filing them one at a time gives.
    QFETCH(bool, groupsOnly);
    QFETCH(bool, groupsAreParts);
    const QStringList words{"Ace", "ace", "Élan", "Elan", "Bo", "Rex", "REX", "Smith & Jones <UK>", ""};
    // A fixed seed makes the names and groups the same on every run.
    QRandomGenerator random(71);
    const auto groups = groupsAreParts ? CTestReg::EGroupLists::PartsOfAll : CTestReg::EGroupLists::Own;
    CTestReg inserted(groups);
    CTestReg rebuilt(groups);
    inserted.m_GroupsOnly = rebuilt.m_GroupsOnly = groupsOnly;
    for (int n = 0; n < 3000; ++n) {
        const QString name = words.at(random.bounded(int(words.size()))) + QLatin1Char(' ')
                             + words.at(random.bounded(int(words.size())));
        const int group = random.bounded(2);
        // Both registers get the same name and group; only the inserted one files each record as
        // it is added.
        for (CTestReg *reg : {&inserted, &rebuilt}) {
            auto record = QSharedPointer<CTestRecord>::create(reg, name);
            record->m_Group = group;
            reg->AddRecord(record, reg == &inserted);
        }
    }
    // Deletes ids 5, 102, … up to 2915, 31 records, from both registers; only the inserted one
    // updates its lists.
    for (int id = 5; id < 3000; id += 97) {
        QVERIFY(inserted.DeleteRecord(id, true));
        QVERIFY(rebuilt.DeleteRecord(id, false));
    }
    rebuilt.RebuildIndexLists();
    // With groupsOnly the list of every record stays empty; otherwise it holds 3000 - 31 = 2969
    // entries.
    QCOMPARE(rebuilt.m_All.Count(), groupsOnly ? 0 : 3000 - 31);
    QCOMPARE(Entries(rebuilt.m_All), Entries(inserted.m_All));
    QCOMPARE(Entries(rebuilt.m_Groups[0]), Entries(inserted.m_Groups[0]));
    QCOMPARE(Entries(rebuilt.m_Groups[1]), Entries(inserted.m_Groups[1]));
}

void TestCmnRegIndexList::rebuildKeysALargeRegisterOnEveryCore()
{
    // Enough records for the keys to be made on several threads: the lists must
    // be what the keys sorted one by one give.
    const QStringList words{"Ace", "ace", "Élan", "Elan", "Bo", "REX", "Smith & Jones <UK>"};
    QRandomGenerator random(72);
    CTestReg reg(CTestReg::EGroupLists::PartsOfAll);
    QList<CCmnRegIndexEntry> expected;
    for (int id = 1; id <= 60000; ++id) {
        // id % 977 repeats the numbers, so many names collide.
        const QString name = words.at(random.bounded(int(words.size()))) + QLatin1Char(' ') + QString::number(id % 977);
        auto record = QSharedPointer<CTestRecord>::create(&reg, name);
        // Every third id goes to group 1, the bool converting to 1.
        record->m_Group = id % 3 == 0;
        reg.AddRecord(record, false);
        // The expected entries use the same MakeEntry keys and are sorted below with the list's
        // own comparison.
        expected.append(reg.m_All.MakeEntry(name, id));
    }
    reg.RebuildIndexLists();
    std::sort(expected.begin(), expected.end(), CmnRegIndexEntryLess);
    QCOMPARE(Entries(reg.m_All), expected);
    QList<CCmnRegIndexEntry> everyThird;
    std::copy_if(expected.cbegin(), expected.cend(), std::back_inserter(everyThird),
                 [](const CCmnRegIndexEntry &entry) { return entry.m_Id % 3 == 0; });
    QCOMPARE(Entries(reg.m_Groups[1]), everyThird);
}

void TestCmnRegIndexList::editsKeepTheListsAsARebuildGivesThem_data()
{
    QTest::addColumn<bool>("groupsAreParts");
    QTest::addColumn<bool>("foldAccents");
    QTest::newRow("own groups, accents folded") << false << true;
    QTest::newRow("groups as parts, accents folded") << true << true;
    QTest::newRow("groups as parts, accents kept") << true << false;
}

void TestCmnRegIndexList::editsKeepTheListsAsARebuildGivesThem()
{
    // Random filings, renames, moves between groups and deletions, long enough
    // for the lists' text buffers to be rewritten several times: after each
    // stretch the lists must be the plain sort of every record's keys, what a
    // rebuild from scratch gives, and searched as that plain sort would be.
    QFETCH(bool, groupsAreParts);
    QFETCH(bool, foldAccents);
    const QStringList words{"Élan", "elan", "ÉLAN", "Ace", "ace", "Smith & Jones <UK>", "straße", "STRASSE",
                            "Øster", "ǅemal", "ıris", "Iris", "x", "", QString(300, QLatin1Char('m'))};
    const QStringList blanks{" ", "  ", "\t", "\u00a0", " \t "};
    QRandomGenerator random(73);
    // A name may start with a blank, joins up to three words with mixed blanks and may end in a
    // number; zero words and no number give an empty name.
    const auto randomName = [&]() {
        QString name;
        if (random.bounded(4) == 0)
            name += blanks.at(random.bounded(int(blanks.size())));
        const int count = random.bounded(4);
        for (int w = 0; w < count; ++w) {
            if (w > 0)
                name += blanks.at(random.bounded(int(blanks.size())));
            name += words.at(random.bounded(int(words.size())));
        }
        if (random.bounded(5) == 0)
            name += QString::number(random.bounded(40));
        return name;
    };
    CTestReg reg(groupsAreParts ? CTestReg::EGroupLists::PartsOfAll : CTestReg::EGroupLists::Own);
    reg.SetIndexKeyFolding(foldAccents);
    QList<int> ids;
    // Builds the plain sort of MakeEntry keys of the live records, for one group or, when group is
    // negative, for all of them.
    const auto expected = [&reg, &ids](int group) {
        QList<CCmnRegIndexEntry> entries;
        for (const int id : std::as_const(ids)) {
            if (group < 0 || reg.Record(id)->m_Group == group)
                entries.append(reg.m_All.MakeEntry(reg.Record(id)->m_Name, id));
        }
        std::sort(entries.begin(), entries.end(), CmnRegIndexEntryLess);
        return entries;
    };
    for (int stretch = 0; stretch < 12; ++stretch) {
        for (int step = 0; step < 400; ++step) {
            // Only additions happen until 50 records exist; after that adding, renaming,
            // regrouping and deleting are equally likely.
            const int action = ids.size() < 50 ? 0 : random.bounded(4);
            if (action == 0) {
                auto record = QSharedPointer<CTestRecord>::create(&reg, randomName());
                record->m_Group = random.bounded(2);
                // AddRecord returns the new id, which is kept so that later steps pick only live
                // records.
                ids.append(reg.AddRecord(record, true));
            } else if (action == 3) {
                const int id = ids.takeAt(random.bounded(int(ids.size())));
                QVERIFY(reg.DeleteRecord(id, true));
            } else {
                const int id = ids.at(random.bounded(int(ids.size())));
                auto edited = reg.Record(id)->Clone();
                if (action == 1)
                    edited->m_Name = randomName();
                else
                    edited->m_Group ^= 1;
                reg.ReplaceRecord(id, edited, true);
            }
        }
        const QList<CCmnRegIndexEntry> all = expected(-1);
        QCOMPARE(Entries(reg.m_All), all);
        QCOMPARE(Entries(reg.m_Groups[0]), expected(0));
        QCOMPARE(Entries(reg.m_Groups[1]), expected(1));
        for (int probe = 0; probe < 20; ++probe) {
            const QString name = randomName();
            QVector<int> byName;
            // FindByName must return exactly the ids whose m_Key1 equals the probe's m_Key1, in
            // row order.
            const QString key = reg.m_All.MakeEntry(name, 0).m_Key1;
            for (const CCmnRegIndexEntry &entry : all) {
                if (entry.m_Key1 == key)
                    byName.append(entry.m_Id);
            }
            QCOMPARE(reg.m_All.FindByName(name), byName);
            // A random prefix of the name, possibly empty or the whole name.
            const QString typed = name.left(random.bounded(int(name.size()) + 1));
            const int row = reg.m_All.FindPrefixRow(typed);
            // FindPrefixRow gives -1 or a row in range whose m_Key1 starts with the typed text's
            // m_Key1.
            QVERIFY(row >= -1 && row < all.size());
            if (row >= 0)
                QVERIFY(all.at(row).m_Key1.startsWith(reg.m_All.MakeEntry(typed, 0).m_Key1));
        }
        for (const int id : std::as_const(ids)) {
            const CCmnRegIndexEntry entry = reg.m_All.MakeEntry(reg.Record(id)->m_Name, id);
            // FindRow must find every live entry at its index in the sorted list.
            QCOMPARE(reg.m_All.FindRow(entry), int(all.indexOf(entry)));
        }
        // A rebuild must leave the lists exactly as the edits left them.
        reg.RebuildIndexLists();
        QCOMPARE(Entries(reg.m_All), all);
        QCOMPARE(Entries(reg.m_Groups[0]), expected(0));
        QCOMPARE(Entries(reg.m_Groups[1]), expected(1));
    }
}

void TestCmnRegIndexList::modelOutlivesItsRegister()
{
    CCmnRegIndexListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    {
        CTestReg reg;
        Fill(reg, {"Rex", "Ace"});
        model.SetIndexList(&reg.m_All);
        QCOMPARE(model.rowCount(), 2);
    }
    // Leaving the scope destroys the register, which leaves the model detached and empty.
    QCOMPARE(model.GetIndexList(), nullptr);
    QCOMPARE(model.rowCount(), 0);
    // A null register has no rows.
    QCOMPARE(model.RowOfRecord(nullptr, 1), -1);
}

QTEST_GUILESS_MAIN(TestCmnRegIndexList)
#include "tst_cmnregindexlist.moc"
