#include "bioimportspreadrows.h"

#include <QRandomGenerator>
#include <QTest>

#include <iterator>

// The rows spread over a file for the deduction: those on the stride of the
// whole file, each field as it was offered, null or empty as it came.
class TestBioImportSpreadRows : public QObject
{
    Q_OBJECT
private slots:
    void keepsTheRowsOnTheStride_data();
    void keepsTheRowsOnTheStride();
    void handsTheRowsOverOnce();
};

namespace {

using TRows = QList<QStringList>;

// A field of made-up letters of any script, or an empty or a null one.
QString MadeUpField(QRandomGenerator &random)
{
    switch (random.bounded(6)) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("");
    default:
        break;
    }
    // Latin, Greek, Cyrillic, Hebrew, CJK and a letter beyond the basic plane.
    static constexpr char32_t kFirstLetters[] = {U'a', U'\u03b1', U'\u0430', U'\u05d0', U'\u4e00', U'\U00010400'};
    QString field;
    const int letters = 1 + random.bounded(8);
    for (int i = 0; i < letters; ++i) {
        const char32_t letter = kFirstLetters[random.bounded(int(std::size(kFirstLetters)))] + random.bounded(20);
        field += QString::fromUcs4(&letter, 1);
    }
    return field;
}

// The rows as the plain rule keeps them: each on the stride, and every second
// given up, the first kept, where twice the rows asked for stand.
TRows ModelRows(const TRows &offered, qsizetype keep)
{
    TRows kept;
    qsizetype stride = 1;
    for (qsizetype row = 0; row < offered.size(); ++row) {
        if (row % stride != 0)
            continue;
        kept.append(offered.at(row));
        if (kept.size() < 2 * keep)
            continue;
        TRows halved;
        for (qsizetype i = 0; i < kept.size(); i += 2)
            halved.append(kept.at(i));
        kept = halved;
        stride *= 2;
    }
    return kept;
}

QList<QList<bool>> NullFields(const TRows &rows)
{
    QList<QList<bool>> nulls;
    for (const QStringList &row : rows) {
        QList<bool> fields;
        for (const QString &field : row)
            fields.append(field.isNull());
        nulls.append(fields);
    }
    return nulls;
}

} // namespace

void TestBioImportSpreadRows::keepsTheRowsOnTheStride_data()
{
    QTest::addColumn<qsizetype>("keep");
    QTest::addColumn<qsizetype>("rows");
    QTest::newRow("no row") << qsizetype(3) << qsizetype(0);
    QTest::newRow("one row") << qsizetype(3) << qsizetype(1);
    QTest::newRow("one short of halving") << qsizetype(3) << qsizetype(5);
    QTest::newRow("halved once") << qsizetype(3) << qsizetype(6);
    QTest::newRow("one past halving") << qsizetype(3) << qsizetype(7);
    QTest::newRow("halved many times") << qsizetype(3) << qsizetype(1000);
    QTest::newRow("keeping one") << qsizetype(1) << qsizetype(77);
    QTest::newRow("a larger file") << qsizetype(50) << qsizetype(5001);
}

void TestBioImportSpreadRows::keepsTheRowsOnTheStride()
{
    QFETCH(qsizetype, keep);
    QFETCH(qsizetype, rows);
    QRandomGenerator random(quint32(keep * 7919 + rows));
    TRows offered;
    CBioImportSpreadRows spread(keep);
    for (qsizetype row = 0; row < rows; ++row) {
        QStringList fields;
        const int count = random.bounded(5);
        for (int f = 0; f < count; ++f)
            fields.append(MadeUpField(random));
        offered.append(fields);
        QList<QStringView> views;
        for (const QString &field : fields)
            views.append(field);
        spread.Offer(row, views);
    }
    const TRows kept = spread.TakeRows();
    const TRows expected = ModelRows(offered, keep);
    QCOMPARE(kept, expected);
    // An empty text and a null one compare alike: each is kept as it came.
    QCOMPARE(NullFields(kept), NullFields(expected));
}

void TestBioImportSpreadRows::handsTheRowsOverOnce()
{
    CBioImportSpreadRows spread(2);
    const QString cell = QStringLiteral("Rex");
    for (qsizetype row = 0; row < 9; ++row)
        spread.Offer(row, {QStringView(cell)});
    QCOMPARE(spread.TakeRows().size(), 3);
    QCOMPARE(spread.TakeRows(), TRows());
    // Taken, it spreads a file's rows anew from the first.
    spread.Offer(0, {QStringView(cell)});
    QCOMPARE(spread.TakeRows(), (TRows{{cell}}));
}

QTEST_GUILESS_MAIN(TestBioImportSpreadRows)
#include "tst_bioimportspreadrows.moc"
