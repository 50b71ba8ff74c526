#include "cmnregindexstore.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// Names of every shape the store writes apart: plain ASCII in any letter case,
// accented, upper-cased longer ("ß"), empty, null, and long enough for a count
// of several units.
QString RandomIndexStoreName(QRandomGenerator &random)
{
    static const QStringList pieces{"Rex", "rex", "REX", "Élan", "élan", "straße", "Øster", "ǅemal", "ıris",
                                    "Smith & Jones <UK>", " ", "  ", "\t", "\u00a0", "x", "", "Ace1"};
    switch (random.bounded(40)) {
    case 0:
        return QString();
    case 1:
        return QString(0x8000 + random.bounded(3), QLatin1Char(random.bounded(2) ? 'a' : 'B'));
    default:
        break;
    }
    QString name;
    const int count = random.bounded(5);
    for (int i = 0; i < count; ++i)
        name += pieces.at(random.bounded(int(pieces.size())));
    return name;
}

std::vector<CCmnRegIndexEntry> RandomIndexStoreEntries(quint32 seed, int count)
{
    QRandomGenerator random(seed);
    std::vector<CCmnRegIndexEntry> entries;
    for (int id = 1; id <= count; ++id) {
        CCmnRegIndexEntry entry = CmnRegMakeIndexKeys(RandomIndexStoreName(random), random.bounded(2) == 1);
        entry.m_Id = id;
        entries.push_back(entry);
    }
    return entries;
}

} // namespace

class TestCmnRegIndexStore : public QObject
{
    Q_OBJECT
private slots:
    void givesBackWhatWasStored();
    void ordersAsTheEntriesDo();
    void keepsEntriesWhileRemovalsRewriteItsTexts();
};

void TestCmnRegIndexStore::givesBackWhatWasStored()
{
    const std::vector<CCmnRegIndexEntry> entries = RandomIndexStoreEntries(81, 2000);
    CCmnRegIndexStore store;
    for (const CCmnRegIndexEntry &entry : entries)
        store.Append(entry);
    QCOMPARE(store.Count(), qsizetype(entries.size()));
    for (size_t row = 0; row < entries.size(); ++row) {
        QCOMPARE(store.Entry(qsizetype(row)), entries[row]);
        QCOMPARE(store.Name(qsizetype(row)), entries[row].m_Key3);
        QCOMPARE(store.Key1(qsizetype(row)), entries[row].m_Key1);
        QCOMPARE(store.Key2(qsizetype(row)), entries[row].m_Key2);
        QCOMPARE(store.Compare(qsizetype(row), entries[row]), 0);
    }
}

void TestCmnRegIndexStore::ordersAsTheEntriesDo()
{
    // Pairs compared in the store and as entries agree, and so does the store's
    // sort with the plain sort of the entries.
    const std::vector<CCmnRegIndexEntry> entries = RandomIndexStoreEntries(82, 3000);
    CCmnRegIndexStore store;
    for (const CCmnRegIndexEntry &entry : entries)
        store.Append(entry);
    QRandomGenerator random(83);
    for (int pair = 0; pair < 20000; ++pair) {
        const int a = random.bounded(int(entries.size()));
        const int b = random.bounded(int(entries.size()));
        QCOMPARE(store.Less(a, b), CmnRegIndexEntryLess(entries[size_t(a)], entries[size_t(b)]));
        QCOMPARE(store.Compare(a, entries[size_t(b)]) < 0,
                 CmnRegIndexEntryLess(entries[size_t(a)], entries[size_t(b)]));
    }
    std::vector<quint32> order = store.Order();
    store.Permute(order);
    std::vector<CCmnRegIndexEntry> sorted = entries;
    std::sort(sorted.begin(), sorted.end(), CmnRegIndexEntryLess);
    for (size_t row = 0; row < sorted.size(); ++row)
        QCOMPARE(store.Entry(qsizetype(row)), sorted[row]);
}

void TestCmnRegIndexStore::keepsEntriesWhileRemovalsRewriteItsTexts()
{
    // Removals and insertions at random places, many times the buffer over: the
    // rows left are always the entries put there, in their places.
    const std::vector<CCmnRegIndexEntry> entries = RandomIndexStoreEntries(84, 1500);
    QRandomGenerator random(85);
    CCmnRegIndexStore store;
    std::vector<CCmnRegIndexEntry> expected;
    for (int step = 0; step < 12000; ++step) {
        if (expected.empty() || random.bounded(2) == 0) {
            const qsizetype row = random.bounded(int(expected.size()) + 1);
            const CCmnRegIndexEntry &entry = entries[size_t(random.bounded(int(entries.size())))];
            store.Insert(row, entry);
            expected.insert(expected.begin() + row, entry);
        } else {
            const qsizetype row = random.bounded(int(expected.size()));
            store.Remove(row);
            expected.erase(expected.begin() + row);
        }
        if (step % 1000 == 999) {
            QCOMPARE(store.Count(), qsizetype(expected.size()));
            for (size_t row = 0; row < expected.size(); ++row)
                QCOMPARE(store.Entry(qsizetype(row)), expected[row]);
        }
    }
    // Far more texts went in than are left: the dead ones were let go.
    qsizetype live = 0;
    for (const CCmnRegIndexEntry &entry : expected)
        live += entry.m_Key1.size() + entry.m_Key2.size() + entry.m_Key3.size() + 12;
    QVERIFY2(store.TextUnits() <= 2 * live + 2048, qPrintable(QString::number(store.TextUnits())));
}

QTEST_GUILESS_MAIN(TestCmnRegIndexStore)
#include "tst_cmnregindexstore.moc"
