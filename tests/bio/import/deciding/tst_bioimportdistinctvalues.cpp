#include "bioimportdistinctvalues.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTest>

#include <limits>

// The distinct values of a column: every sighting counted under its hash, each
// value found again and visited once, whatever the growth of the table or the
// room made for it.
class TestBioImportDistinctValues : public QObject
{
    Q_OBJECT
private slots:
    void countsAsAHashDoes_data();
    void countsAsAHashDoes();
    void keepsNoNewValueBeyondTheMost();
    void tellsApartValuesOfOneUnseededHash_data();
    void tellsApartValuesOfOneUnseededHash();
    void hashesAValueAsItsFold_data();
    void hashesAValueAsItsFold();
    void cleanup();
};

namespace {

// Two values of five ideographs (which letter case leaves alone) that share the
// unseeded 64-bit FNV-1a hash of their folded characters, found by a cycle search.
const QString kCollidingA = QString::fromUtf16(u"\u6aab\u5d5a\u67e7\u58c3\u4e48");
const QString kCollidingB = QString::fromUtf16(u"\u6ac7\u5120\u6d75\u613b\u5270");

quint64 UnseededFnv1a(QStringView text)
{
    quint64 hash = 14695981039346656037ULL;
    for (const QChar c : text)
        hash = (hash ^ c.unicode()) * 1099511628211ULL;
    return hash;
}

} // namespace

void TestBioImportDistinctValues::countsAsAHashDoes_data()
{
    QTest::addColumn<int>("sightings");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("spread");
    QTest::addColumn<int>("reserved");

    // Keys that differ in their low bits, in their high bits only, and at random;
    // room made, once an eighth of the sightings are counted, for all of them
    // and for fewer than are counted already.
    QTest::newRow("few values, many sightings") << 5000 << 7 << 0 << 0;
    QTest::newRow("nearly all distinct, low bits") << 200000 << 1000000 << 0 << 0;
    QTest::newRow("high bits only") << 100000 << 50000 << 40 << 0;
    QTest::newRow("random keys") << 100000 << 0 << 0 << 0;
    QTest::newRow("random keys, room for all") << 100000 << 0 << 0 << 100000;
    QTest::newRow("random keys, room for too few") << 100000 << 0 << 0 << 100;
}

void TestBioImportDistinctValues::countsAsAHashDoes()
{
    QFETCH(int, sightings);
    QFETCH(int, range);
    QFETCH(int, spread);
    QFETCH(int, reserved);

    QRandomGenerator random(20261212);
    CBioImportDistinctValues values;
    QHash<size_t, CBioImportDistinctValue> expected;
    for (int n = 0; n < sightings; ++n) {
        if (reserved > 0 && n == sightings / 8)
            values.Reserve(reserved);
        const size_t key = range == 0 ? size_t(random.generate64()) : size_t(random.bounded(range)) << spread;
        CBioImportDistinctValue *value = values.Count(key, std::numeric_limits<qsizetype>::max());
        QVERIFY(value);
        CBioImportDistinctValue &reference = expected[key];
        if (reference.m_Count++ == 0) {
            reference.m_FirstRow = quint32(n);
            reference.m_Integer = n % 3 == 0;
        }
        if (value->m_Count == 1) {
            value->m_FirstRow = quint32(n);
            value->m_Integer = n % 3 == 0;
        }
        if (value->m_Count != reference.m_Count)
            QCOMPARE(value->m_Count, reference.m_Count);
    }
    QCOMPARE(values.size(), expected.size());
    qsizetype visited = 0;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        ++visited;
        const auto reference = expected.constFind(it.key());
        QVERIFY(reference != expected.cend());
        if (it->m_Count != reference->m_Count || it->m_FirstRow != reference->m_FirstRow
            || it->m_Integer != reference->m_Integer) {
            QCOMPARE(it->m_Count, reference->m_Count);
            QCOMPARE(it->m_FirstRow, reference->m_FirstRow);
            QCOMPARE(it->m_Integer, reference->m_Integer);
        }
        const auto found = values.constFind(it.key());
        QVERIFY(found == it);
    }
    QCOMPARE(visited, expected.size());
    // Keys never counted are not found.
    for (int n = 0; n < 1000; ++n) {
        const size_t key = size_t(random.generate64()) | 1;
        if (!expected.contains(key))
            QVERIFY(values.constFind(key) == values.cend());
    }
}

// Past the most values kept a new one is refused, while the ones kept are
// still counted.
void TestBioImportDistinctValues::keepsNoNewValueBeyondTheMost()
{
    constexpr qsizetype kMost = 100;
    CBioImportDistinctValues values;
    for (size_t key = 0; key < size_t(kMost); ++key)
        QVERIFY(values.Count(key * 7919, kMost));
    QCOMPARE(values.Count(123456789, kMost), nullptr);
    QCOMPARE(values.size(), kMost);
    CBioImportDistinctValue *again = values.Count(5 * 7919, kMost);
    QVERIFY(again);
    QCOMPARE(again->m_Count, quint32(2));
    QVERIFY(values.constFind(123456789) == values.cend());
}

void TestBioImportDistinctValues::cleanup()
{
    QHashSeed::resetRandomGlobalSeed();
}

void TestBioImportDistinctValues::tellsApartValuesOfOneUnseededHash_data()
{
    QTest::addColumn<bool>("deterministic");
    QTest::newRow("seed 0") << true;
    QTest::newRow("random seed") << false;
    QTest::newRow("another random seed") << false;
}

// Values that share an unseeded hash would share it in every run, and every
// tally of a column would take them for one value.
void TestBioImportDistinctValues::tellsApartValuesOfOneUnseededHash()
{
    QFETCH(bool, deterministic);
    QCOMPARE(UnseededFnv1a(kCollidingA), UnseededFnv1a(kCollidingB));
    if (deterministic)
        QHashSeed::setDeterministicGlobalSeed();
    else
        QHashSeed::resetRandomGlobalSeed();

    CBioImportDistinctValues values;
    const QStringList column = {kCollidingA, kCollidingB, QStringLiteral("Ash"), kCollidingA, QStringLiteral("ASH"),
                                QStringLiteral("ash")};
    for (const QString &value : column)
        QVERIFY(values.Count(CBioImportDistinctValues::Hash(value), std::numeric_limits<qsizetype>::max()));
    QCOMPARE(values.size(), 3);
    QCOMPARE(values.constFind(CBioImportDistinctValues::Hash(kCollidingA))->m_Count, 2u);
    QCOMPARE(values.constFind(CBioImportDistinctValues::Hash(kCollidingB))->m_Count, 1u);
    QCOMPARE(values.constFind(CBioImportDistinctValues::Hash(u"aSh"))->m_Count, 3u);
}

void TestBioImportDistinctValues::hashesAValueAsItsFold_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("same");
    // Short ASCII texts are folded as they are hashed, the others folded
    // first: a fold reached either way hashes alike, at every length the
    // hash reads otherwise (up to 8 units, up to 16, beyond).
    QTest::newRow("short, letter case") << "k7x" << "K7X" << true;
    QTest::newRow("16 units, letter case") << "Rex 12345678, Jr" << "REX 12345678, JR" << true;
    QTest::newRow("beyond 16, letter case") << "Smith & Jones <uk> ltd" << "SMITH & JONES <UK> LTD" << true;
    QTest::newRow("short, dotless i") << QString::fromUtf16(u"\u0131d7") << "ID7" << true;
    QTest::newRow("16 units, long s") << QString::fromUtf16(u"\u017Fire 1234567890") << "SIRE 1234567890" << true;
    QTest::newRow("accents apart, short fold") << QString::fromUtf16(u"Mu\u0308ller Jo") << QString::fromUtf16(u"M\u00dcLLER JO")
                                               << true;
    QTest::newRow("accents apart, long fold")
        << QString::fromUtf16(u"Mu\u0308ller-Lu\u0308denscheid") << QString::fromUtf16(u"M\u00dcLLER-L\u00dcDENSCHEID") << true;
    QTest::newRow("8 and 9 units") << "ABCDEFGH" << "ABCDEFGHI" << false;
    QTest::newRow("16 and 17 units") << "ABCDEFGHIJKLMNOP" << "ABCDEFGHIJKLMNOPQ" << false;
    QTest::newRow("a trailing NUL") << "AB12" << QStringLiteral("AB12").append(QChar(0)) << false;
    QTest::newRow("the last of 16 units") << "ABCDEFGHIJKLMNOP" << "ABCDEFGHIJKLMNOQ" << false;
    QTest::newRow("the tenth of 12 units") << "ABCDEFGHIJKL" << "ABCDEFGHIZKL" << false;
}

// Values that fold alike are one value to every tally, and those that do not
// are apart, however the hash reaches them.
void TestBioImportDistinctValues::hashesAValueAsItsFold()
{
    QFETCH(QString, value);
    QFETCH(QString, other);
    QFETCH(bool, same);
    QCOMPARE(CBioImportDistinctValues::Hash(value) == CBioImportDistinctValues::Hash(other), same);
}

QTEST_GUILESS_MAIN(TestBioImportDistinctValues)
#include "tst_bioimportdistinctvalues.moc"
