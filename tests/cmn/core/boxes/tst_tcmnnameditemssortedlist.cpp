/*
 * Checks TCmnNamedItemsSortedList<int> through the helpers below: its default state, insertion in
 * code-unit order that refuses empty or already present names, lookups by exact and by any case,
 * removal and renaming. The list keeps a current row and a tagged row. Most cases check that both
 * rows keep pointing at their item as insertion, removal or renaming shifts rows. Each data
 * function's columns give the inputs, the expected return value, and the names and rows
 * afterwards.
 */
#include "nameditemstesting.h"
#include "tcmnnameditemssortedlist.h"

#include <QTest>

namespace {

using CList = TCmnNamedItemsSortedList<int>;

// A sorted list of the names in the given (already sorted) order, each valued by
// its row times ten, with the given current and tagged rows.
CList MakeList(const QStringList &names, qint32 current = -1, qint32 tagged = -1)
{
    // The values follow the row times ten, so a later check can tell which item a value belongs
    // to; replaceName relies on this.
    return OrvMakeNamedList(names, current, tagged);
}

// Names in row order, so a whole list's order can be compared at once.
QStringList Names(const CList &list)
{
    return OrvNamedListNames(list);
}

// Already in code-unit order, so MakeList can use it as a sorted base; the data columns' current
// and tagged rows index its rows 0 to 2.
const QStringList kTrees{"Ash", "Birch", "Cedar"};

} // namespace

class TestTCmnNamedItemsSortedList : public QObject
{
    Q_OBJECT
private slots:
    void startsEmpty();
    void insertSorted_data();
    void insertSorted();
    void insertKeepsCurrentAndTagged_data();
    void insertKeepsCurrentAndTagged();
    void lookups_data();
    void lookups();
    void anyOrderLookupsScan();
    void removeAt_data();
    void removeAt();
    void replaceName_data();
    void replaceName();
};

void TestTCmnNamedItemsSortedList::startsEmpty()
{
    const CList list;
    QCOMPARE(list.m_DefaultValue, 0);
    QCOMPARE(list.m_DefaultText, QStringLiteral("Default"));
    // -1 stands for no row, for the current row and the tagged row alike.
    QCOMPARE(list.m_CurrentRow, -1);
    QCOMPARE(list.m_TaggedRow, -1);
    QVERIFY(list.m_Items.isEmpty());
    QVERIFY(!list.HasCurrentRow());
}

void TestTCmnNamedItemsSortedList::insertSorted_data()
{
    QTest::addColumn<QStringList>("inserted");
    // rows holds what each InsertSorted call returns: the row the name went to, or -1 where it was
    // refused.
    QTest::addColumn<QList<qint32>>("rows");
    QTest::addColumn<QStringList>("order");
    // beta goes to row 0; Alpha sorts before it ('A' is 0x41, 'b' 0x62) and takes row 0; alpha
    // falls between them at row 1, since upper-case letters come before lower-case ones.
    QTest::newRow("upper-case initial first")
        << QStringList{"beta", "Alpha", "alpha"} << QList<qint32>{0, 0, 1}
        << QStringList{"Alpha", "alpha", "beta"};
    // Only an exact, case-sensitive match is a duplicate: alpha was taken beside Alpha, but the
    // second Alpha is refused.
    QTest::newRow("same name again refused")
        << QStringList{"beta", "Alpha", "alpha", "Alpha"} << QList<qint32>{0, 0, 1, -1}
        << QStringList{"Alpha", "alpha", "beta"};
    // The empty name is refused and leaves the list as it was, so its row reads -1.
    QTest::newRow("empty name refused")
        << QStringList{"Oak", ""} << QList<qint32>{0, -1} << QStringList{"Oak"};
    // Code-unit order, not the locale's: an accented initial comes after "z".
    QTest::newRow("code-unit order")
        << QStringList{"zebra", QStringLiteral("\u00c9mile"), "Zebra", "emu"}
        << QList<qint32>{0, 1, 0, 1}
        << QStringList{"Zebra", "emu", "zebra", QStringLiteral("\u00c9mile")};
    QTest::newRow("appended at the end")
        << QStringList{"a", "b", "c"} << QList<qint32>{0, 1, 2} << QStringList{"a", "b", "c"};
    // Names are not trimmed: the leading blank sorts before any letter, so " b" takes row 0.
    QTest::newRow("blank-led name is a name")
        << QStringList{"b", " b"} << QList<qint32>{0, 0} << QStringList{" b", "b"};
}

void TestTCmnNamedItemsSortedList::insertSorted()
{
    QFETCH(QStringList, inserted);
    QFETCH(QList<qint32>, rows);
    QFETCH(QStringList, order);
    CList list;
    QList<qint32> got;
    for (qsizetype i = 0; i < inserted.size(); ++i)
        got << list.InsertSorted(inserted.at(i), int(i));
    QCOMPARE(got, rows);
    QCOMPARE(Names(list), order);
    // Each item keeps the value it was inserted with.
    for (const CList::CItem &item : list.m_Items)
        QCOMPARE(item.first, inserted.at(item.second));
}

void TestTCmnNamedItemsSortedList::insertKeepsCurrentAndTagged_data()
{
    QTest::addColumn<qint32>("current");
    QTest::addColumn<qint32>("tagged");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint32>("row");
    QTest::addColumn<qint32>("newCurrent");
    QTest::addColumn<qint32>("newTagged");
    // In kTrees (Ash, Birch, Cedar), any row at or after the insertion row moves down one: Alder
    // goes to row 0, so current 1 becomes 2 and tagged 2 becomes 3; Beech lands on the current row
    // 1 and pushes it to 2.
    QTest::newRow("before both") << 1 << 2 << "Alder" << 0 << 2 << 3;
    QTest::newRow("at the current row") << 1 << 0 << "Beech" << 1 << 2 << 0;
    QTest::newRow("at the tagged row") << 0 << 2 << "Box" << 2 << 0 << 3;
    QTest::newRow("after both") << 0 << 2 << "Elm" << 3 << 0 << 2;
    QTest::newRow("none set") << -1 << -1 << "Alder" << 0 << -1 << -1;
    // A refused name returns -1 and moves neither row.
    QTest::newRow("duplicate leaves rows") << 1 << 2 << "Birch" << -1 << 1 << 2;
}

void TestTCmnNamedItemsSortedList::insertKeepsCurrentAndTagged()
{
    QFETCH(qint32, current);
    QFETCH(qint32, tagged);
    QFETCH(QString, name);
    QFETCH(qint32, row);
    QFETCH(qint32, newCurrent);
    QFETCH(qint32, newTagged);
    CList list = MakeList(kTrees, current, tagged);
    // The names are taken before the insert, so the checks after it prove that the rows follow
    // their items; with no row set, NameAt(-1) gives an empty string on both sides.
    const QString currentName = list.NameAt(current);
    const QString taggedName = list.NameAt(tagged);
    QCOMPARE(list.InsertSorted(name, 99), row);
    QCOMPARE(list.m_CurrentRow, newCurrent);
    QCOMPARE(list.m_TaggedRow, newTagged);
    QCOMPARE(list.NameAt(list.m_CurrentRow), currentName);
    QCOMPARE(list.NameAt(list.m_TaggedRow), taggedName);
}

void TestTCmnNamedItemsSortedList::lookups_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint32>("exactRow");
    QTest::addColumn<qint32>("anyCaseRow");
    QTest::addColumn<bool>("contained");
    QTest::addColumn<QString>("nameAtExactRow");
    // The list holds Alpha and alpha: the case-sensitive lookups find alpha at row 1, the
    // case-insensitive ones find Alpha at row 0.
    QTest::newRow("exact") << "alpha" << 1 << 0 << true << "alpha";
    // ContainsName and IsNameTaken match case-sensitively: ALPHA is neither contained nor taken,
    // though the case-insensitive lookups find row 0.
    QTest::newRow("other case only") << "ALPHA" << -1 << 0 << false << "";
    QTest::newRow("last") << "gamma" << 3 << 3 << true << "gamma";
    QTest::newRow("absent") << "delta" << -1 << -1 << false << "";
    // The empty name is found at no row, yet it counts as contained and taken, in line with
    // InsertSorted refusing it.
    QTest::newRow("empty counts as taken") << "" << -1 << -1 << true << "";
}

void TestTCmnNamedItemsSortedList::lookups()
{
    QFETCH(QString, name);
    QFETCH(qint32, exactRow);
    QFETCH(qint32, anyCaseRow);
    QFETCH(bool, contained);
    QFETCH(QString, nameAtExactRow);
    const CList list = MakeList({"Alpha", "alpha", "beta", "gamma"});
    // On a sorted list IndexOf and FindName must agree; the unsorted list in anyOrderLookupsScan
    // is checked without IndexOf.
    QCOMPARE(list.IndexOf(name, Qt::CaseSensitive), exactRow);
    QCOMPARE(list.IndexOf(name, Qt::CaseInsensitive), anyCaseRow);
    QCOMPARE(list.FindName(name, Qt::CaseSensitive), exactRow);
    QCOMPARE(list.FindName(name, Qt::CaseInsensitive), anyCaseRow);
    QCOMPARE(list.ContainsName(name), contained);
    QCOMPARE(list.IsNameTaken(name), contained);
    QCOMPARE(list.NameAt(exactRow), nameAtExactRow);
}

void TestTCmnNamedItemsSortedList::anyOrderLookupsScan()
{
    // A list in the user's order: only the scanning lookups may be trusted.
    const CList list = MakeList({"Tail", "Head", "Neck"});
    QCOMPARE(list.FindName(QStringLiteral("Head")), 1);
    QCOMPARE(list.FindName(QStringLiteral("neck"), Qt::CaseInsensitive), 2);
    QVERIFY(list.IsNameTaken(QStringLiteral("Tail")));
    // IsNameTaken matches case-sensitively: tail is free though Tail is taken.
    QVERIFY(!list.IsNameTaken(QStringLiteral("tail")));
    // NameAt gives an empty string for any row outside the list, whether past the end or below 0.
    QCOMPARE(list.NameAt(3), QString());
    QCOMPARE(list.NameAt(-1), QString());
}

void TestTCmnNamedItemsSortedList::removeAt_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<qint32>("current");
    QTest::addColumn<qint32>("tagged");
    QTest::addColumn<qint32>("row");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<qint32>("newCurrent");
    QTest::addColumn<qint32>("newTagged");
    // With kTrees, current 2 and tagged 1, removing row 1 drops the tagged row to -1 and moves the
    // current row, which stood behind it, up to 1.
    QTest::newRow("tagged item removed, current moves up")
        << kTrees << 2 << 1 << 1 << true << QStringList{"Ash", "Cedar"} << 1 << -1;
    // A removed current row keeps its index where another item takes its place, and falls back to
    // the new last row when it was the last: 2 becomes 1 here.
    QTest::newRow("current last item removed")
        << kTrees << 2 << 1 << 2 << true << QStringList{"Ash", "Birch"} << 1 << 1;
    QTest::newRow("current item removed keeps its place")
        << kTrees << 1 << -1 << 1 << true << QStringList{"Ash", "Cedar"} << 1 << -1;
    QTest::newRow("rows before the removed one stay")
        << kTrees << 0 << 1 << 2 << true << QStringList{"Ash", "Birch"} << 0 << 1;
    QTest::newRow("tagged behind moves up")
        << kTrees << 0 << 2 << 0 << true << QStringList{"Birch", "Cedar"} << 0 << 1;
    // Emptying the list leaves neither row set.
    QTest::newRow("only item removed")
        << QStringList{"Ash"} << 0 << 0 << 0 << true << QStringList{} << -1 << -1;
    // A refused row returns false and changes neither the items nor the rows.
    QTest::newRow("row below 0 refused")
        << kTrees << 2 << 1 << -1 << false << kTrees << 2 << 1;
    QTest::newRow("row past the end refused")
        << kTrees << 2 << 1 << 3 << false << kTrees << 2 << 1;
}

void TestTCmnNamedItemsSortedList::removeAt()
{
    QFETCH(QStringList, names);
    QFETCH(qint32, current);
    QFETCH(qint32, tagged);
    QFETCH(qint32, row);
    QFETCH(bool, result);
    QFETCH(QStringList, remaining);
    QFETCH(qint32, newCurrent);
    QFETCH(qint32, newTagged);
    CList list = MakeList(names, current, tagged);
    QCOMPARE(list.RemoveAt(row), result);
    QCOMPARE(Names(list), remaining);
    QCOMPARE(list.m_CurrentRow, newCurrent);
    QCOMPARE(list.m_TaggedRow, newTagged);
}

void TestTCmnNamedItemsSortedList::replaceName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<qint32>("current");
    QTest::addColumn<qint32>("tagged");
    QTest::addColumn<qint32>("row");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<qint32>("result");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<qint32>("newCurrent");
    QTest::addColumn<qint32>("newTagged");
    // The renamed item is sorted again and the return value is its new row, which the current and
    // tagged rows follow: Yew at row 1 goes past Cedar to row 2, so both rows become 2.
    QTest::newRow("tagged current item moves to the end")
        << kTrees << 1 << 1 << 1 << "Yew" << 2 << QStringList{"Ash", "Cedar", "Yew"} << 2 << 2;
    QTest::newRow("moves to the front")
        << kTrees << 2 << 2 << 2 << "Alder" << 0 << QStringList{"Alder", "Ash", "Birch"} << 0
        << 0;
    // The rows of other items follow those items: renaming Ash at row 0 to Elm moves it to row 2,
    // so Cedar's current row 2 becomes 1 and Birch's tagged row 1 becomes 0.
    QTest::newRow("other items stay current and tagged")
        << kTrees << 2 << 1 << 0 << "Elm" << 2 << QStringList{"Birch", "Cedar", "Elm"} << 1
        << 0;
    QTest::newRow("last current item renamed in place")
        << kTrees << 2 << -1 << 2 << "Cypress" << 2 << QStringList{"Ash", "Birch", "Cypress"}
        << 2 << -1;
    // Case counts in the order: bay sorts after Oak, since lower-case b comes after upper-case O,
    // so the item moves from row 0 to row 1.
    QTest::newRow("other case is another name")
        << QStringList{"Bay", "Oak"} << 0 << -1 << 0 << "bay" << 1 << QStringList{"Oak", "bay"}
        << 1 << -1;
    // Renaming an item to its own name is no clash and keeps its row, while another item's name is
    // refused with -1.
    QTest::newRow("unchanged name keeps the row")
        << kTrees << 1 << 0 << 1 << "Birch" << 1 << kTrees << 1 << 0;
    QTest::newRow("name of another item refused")
        << kTrees << 1 << 0 << 1 << "Cedar" << -1 << kTrees << 1 << 0;
    QTest::newRow("empty name refused") << kTrees << 1 << 0 << 1 << "" << -1 << kTrees << 1 << 0;
    QTest::newRow("row outside refused")
        << kTrees << 1 << 0 << 3 << "Yew" << -1 << kTrees << 1 << 0;
    QTest::newRow("row below 0 refused")
        << kTrees << 1 << 0 << -1 << "Yew" << -1 << kTrees << 1 << 0;
}

void TestTCmnNamedItemsSortedList::replaceName()
{
    QFETCH(QStringList, names);
    QFETCH(qint32, current);
    QFETCH(qint32, tagged);
    QFETCH(qint32, row);
    QFETCH(QString, newName);
    QFETCH(qint32, result);
    QFETCH(QStringList, after);
    QFETCH(qint32, newCurrent);
    QFETCH(qint32, newTagged);
    CList list = MakeList(names, current, tagged);
    // MakeList gives row r the value r times ten; for a row outside the list the value is -1, and
    // the check below skips it because the rename then returns -1.
    const int value = row >= 0 && row < names.size() ? row * 10 : -1;
    QCOMPARE(list.ReplaceName(row, newName), result);
    QCOMPARE(Names(list), after);
    QCOMPARE(list.m_CurrentRow, newCurrent);
    QCOMPARE(list.m_TaggedRow, newTagged);
    // The item keeps its value at its new row: Yew, renamed at row 1, carries 10 to row 2.
    if (result >= 0)
        QCOMPARE(list.m_Items.at(result).second, value);
}

QTEST_GUILESS_MAIN(TestTCmnNamedItemsSortedList)
#include "tst_tcmnnameditemssortedlist.moc"
