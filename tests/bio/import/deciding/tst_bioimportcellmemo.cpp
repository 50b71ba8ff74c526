#include "bioimportcellmemo.h"

#include <QTest>

// The readings a column keeps of its values that come again: found by their
// exact text only, and bounded whatever the column holds.
class TestBioImportCellMemo : public QObject
{
    Q_OBJECT
private slots:
    void tellsApartTextsOfOneHash_data();
    void tellsApartTextsOfOneHash();
    void tellsApartRecentTextsOfOneHash_data() { tellsApartTextsOfOneHash_data(); }
    void tellsApartRecentTextsOfOneHash();
    void findsTheValuesMetLast();
    void keepsNoMoreThanComeBack();
    void keepsAtMostItsBound();
};

namespace {

CBioImportCellReading MemoReading(int kind)
{
    CBioImportCellReading reading;
    reading.m_Kind = kind;
    return reading;
}

QString MemoText(int n)
{
    return QStringLiteral("v%1").arg(n);
}

} // namespace

void TestBioImportCellMemo::tellsApartTextsOfOneHash_data()
{
    // Texts the distinct values count as one (letter case, composed accents),
    // or that a hash could join by chance, may read otherwise.
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("asked");
    QTest::newRow("letter case") << QStringLiteral("na") << QStringLiteral("NA");
    QTest::newRow("accent composed or not") << QStringLiteral("\u00e9t\u00e9") << QStringLiteral("e\u0301te\u0301");
    QTest::newRow("same characters otherwise") << QStringLiteral("ab") << QStringLiteral("ba");
    QTest::newRow("one longer") << QStringLiteral("x") << QStringLiteral("x ");
}

void TestBioImportCellMemo::tellsApartTextsOfOneHash()
{
    QFETCH(QString, kept);
    QFETCH(QString, asked);
    constexpr size_t kHash = 42;
    CBioImportCellMemo memo;
    memo.Keep(kHash, kept, MemoReading(7));
    QCOMPARE(memo.Find(kHash, asked), nullptr);
    memo.Keep(kHash, asked, MemoReading(9));
    QVERIFY(memo.Find(kHash, kept));
    QCOMPARE(memo.Find(kHash, kept)->m_Kind, 7);
    QVERIFY(memo.Find(kHash, asked));
    QCOMPARE(memo.Find(kHash, asked)->m_Kind, 9);
}

void TestBioImportCellMemo::tellsApartRecentTextsOfOneHash()
{
    QFETCH(QString, kept);
    QFETCH(QString, asked);
    constexpr size_t kHash = 42;
    CBioImportCellMemo memo;
    memo.KeepRecent(kHash, kept, MemoReading(7));
    QCOMPARE(memo.Find(kHash, asked), nullptr);
    QVERIFY(memo.Find(kHash, kept));
    QCOMPARE(memo.Find(kHash, kept)->m_Kind, 7);
    // The one met last of a hash stands for it.
    memo.KeepRecent(kHash, asked, MemoReading(9));
    QCOMPARE(memo.Find(kHash, kept), nullptr);
    QVERIFY(memo.Find(kHash, asked));
    QCOMPARE(memo.Find(kHash, asked)->m_Kind, 9);
}

// Parents named on the rows that follow: each value met once is found again
// while few came between, and the memo keeps no more for it.
void TestBioImportCellMemo::findsTheValuesMetLast()
{
    CBioImportCellMemo memo;
    int found = 0;
    for (int n = 0; n < 10000; ++n) {
        const size_t hash = size_t(n) * 2654435761U;
        memo.KeepRecent(hash, MemoText(n), MemoReading(n));
        if (n > 0) {
            const size_t before = size_t(n - 1) * 2654435761U;
            const CBioImportCellReading *again = memo.Find(before, MemoText(n - 1));
            found += again && again->m_Kind == n - 1 ? 1 : 0;
        }
    }
    // Two hashes may share a slot now and then.
    QVERIFY2(found > 9000, qPrintable(QString::number(found)));
    QCOMPARE(memo.Find(0, MemoText(0)), nullptr);
    const QString longest(CBioImportCellMemo::kLongestText + 1, u'x');
    memo.KeepRecent(1, longest, MemoReading(1));
    QCOMPARE(memo.Find(1, longest), nullptr);
}

// A column of IDs and parents meets each value twice at most: after a trial
// the memo keeps none of them, and the cells are read as they come.
void TestBioImportCellMemo::keepsNoMoreThanComeBack()
{
    CBioImportCellMemo memo;
    for (int n = 0; n < 10000; ++n)
        memo.Keep(size_t(n) * 2654435761U, MemoText(n), MemoReading(n));
    qsizetype kept = 0;
    for (int n = 0; n < 10000; ++n)
        kept += memo.Find(size_t(n) * 2654435761U, MemoText(n)) ? 1 : 0;
    QVERIFY2(kept < 200, qPrintable(QString::number(kept)));
    // A value kept is found again whatever came after it.
    QVERIFY(memo.Find(0, MemoText(0)));
    QCOMPARE(memo.Find(0, MemoText(0))->m_Kind, 0);
}

void TestBioImportCellMemo::keepsAtMostItsBound()
{
    CBioImportCellMemo memo;
    const int values = int(CBioImportCellMemo::kMostValues) + 100;
    for (int n = 0; n < values; ++n) {
        // Each value comes back many times, as dates and weights do.
        memo.Keep(size_t(n), MemoText(n), MemoReading(n));
        for (int again = 0; again < 3; ++again)
            (void)memo.Find(size_t(n), MemoText(n));
    }
    QVERIFY(memo.Find(size_t(values - 101), MemoText(values - 101)));
    QCOMPARE(memo.Find(size_t(values - 101), MemoText(values - 101))->m_Kind, values - 101);
    QCOMPARE(memo.Find(size_t(values - 1), MemoText(values - 1)), nullptr);
    const QString longest(CBioImportCellMemo::kLongestText + 1, u'x');
    CBioImportCellMemo fresh;
    fresh.Keep(1, longest, MemoReading(1));
    QCOMPARE(fresh.Find(1, longest), nullptr);
}

QTEST_GUILESS_MAIN(TestBioImportCellMemo)
#include "tst_bioimportcellmemo.moc"
