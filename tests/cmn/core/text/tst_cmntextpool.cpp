/*
 * Tests a pool that makes equal short texts share one string's storage: Share swaps a string for
 * the pooled copy, and Read decodes a streamed string from a byte cursor and pools it. The cases
 * check sharing up to kMaxLength, that a pool holding kMaxTexts texts still shares those but
 * admits no new ones, a seeded random run that mixes Share and Read against a hash of first
 * copies, and that Read agrees with the cursor's own String read on text, null-ness, Ok and bytes
 * left, for valid and broken input.
 */
#include "cmnbytecursor.h"
#include "cmntextpool.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTest>

class TestCmnTextPool : public QObject
{
    Q_OBJECT
private slots:
    void sharesEqualShortTexts_data();
    void sharesEqualShortTexts();
    void stopsGrowingWhenFull();
    void sharesExactlyTheEqualTexts();
    void readsAsTheCursorReads_data();
    void readsAsTheCursorReads();
};

namespace {

// A string as the stream writes it: the byte count, then big-endian UTF-16.
QByteArray StreamedString(const QString &text)
{
    // A null string is written as the count 0xffffffff, which is how the stream marks null apart
    // from empty.
    if (text.isNull())
        return QByteArray::fromHex("ffffffff");
    // Four count bytes, then two bytes per UTF-16 unit; "ab" gives 00000004 0061 0062.
    QByteArray bytes(4 + 2 * text.size(), Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(2 * text.size()), bytes.data());
    qToBigEndian<char16_t>(text.utf16(), text.size(), bytes.data() + 4);
    return bytes;
}

} // namespace

void TestCmnTextPool::sharesEqualShortTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shared");
    QTest::newRow("breeder") << QStringLiteral("Smith & Jones <UK>") << true;
    // kMaxLength is the longest text that is shared, and one unit more is not.
    QTest::newRow("longest shared") << QString(CCmnTextPool::kMaxLength, u'x') << true;
    QTest::newRow("too long") << QString(CCmnTextPool::kMaxLength + 1, u'x') << false;
}

void TestCmnTextPool::sharesEqualShortTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, shared);
    CCmnTextPool pool;
    // Copies made apart, as two records read from a file hold them.
    QString first = QString(text.constData(), text.size());
    QString second = QString(text.constData(), text.size());
    pool.Share(first);
    pool.Share(second);
    QCOMPARE(second, text);
    QCOMPARE(second.isSharedWith(first), shared);
}

void TestCmnTextPool::stopsGrowingWhenFull()
{
    CCmnTextPool pool;
    // Distinct texts "0", "1", and so on fill the pool to kMaxTexts, so "7" is already pooled when
    // it comes again.
    for (int i = 0; i < CCmnTextPool::kMaxTexts; ++i) {
        QString text = QString::number(i);
        pool.Share(text);
    }
    QString pooled = QString::number(7);
    pool.Share(pooled);
    QString late = QString::fromLatin1("late");
    // "late" comes after the pool is full, so neither it nor lateAgain joins.
    pool.Share(late);
    QString lateAgain = QString::fromLatin1("late");
    pool.Share(lateAgain);
    // Texts already pooled are still shared; new ones no longer join.
    QString seven = QString::number(7);
    pool.Share(seven);
    QVERIFY(seven.isSharedWith(pooled));
    QCOMPARE(lateAgain, QStringLiteral("late"));
    QVERIFY(!lateAgain.isSharedWith(late));
}

// Random texts, many equal, many alike (few letters, every length around the
// limit), far more distinct ones than the pool keeps: each text keeps its
// characters, and shares the copy of the first equal text that joined.
void TestCmnTextPool::sharesExactlyTheEqualTexts()
{
    QRandomGenerator random(4096);
    CCmnTextPool pool;
    QHash<QString, QString> joined;
    for (int n = 0; n < 40000; ++n) {
        // Lengths run from 1 to kMaxLength + 3, so some texts are too long to pool.
        QString expected(random.bounded(1, int(CCmnTextPool::kMaxLength) + 4), Qt::Uninitialized);
        for (QChar &c : expected)
            c = QChar(u"ab\u00e9\u4e2d"[random.bounded(random.bounded(2) == 0 ? 2 : 4)]);
        QString text(expected.constData(), expected.size());
        const auto first = joined.constFind(text);
        const bool wasPooled = first != joined.cend();
        // The first copy is looked up before Share or Read replaces text.
        const QString firstCopy = wasPooled ? *first : QString();
        if (random.bounded(2) == 0) {
            pool.Share(text);
        } else {
            const QByteArray bytes = StreamedString(text);
            CCmnByteCursor cursor(bytes.constData(), bytes.size());
            text = pool.Read(cursor);
            QVERIFY(cursor.Ok());
            QCOMPARE(cursor.Left(), 0);
        }
        QCOMPARE(text, expected);
        // joined follows the pool: a text is recorded only if it is short enough and the pool
        // still has room.
        if (wasPooled)
            QVERIFY(text.isSharedWith(firstCopy));
        else if (text.size() <= CCmnTextPool::kMaxLength && joined.size() < CCmnTextPool::kMaxTexts)
            joined.insert(text, text);
    }
    // The run must have filled the pool, so the cap was really reached.
    QCOMPARE(joined.size(), CCmnTextPool::kMaxTexts);
}

void TestCmnTextPool::readsAsTheCursorReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("null") << StreamedString(QString());
    QTest::newRow("empty") << StreamedString(QStringLiteral(""));
    QTest::newRow("short") << StreamedString(QString::fromUtf8("Élan 中"));
    QTest::newRow("too long to pool") << StreamedString(QString(CCmnTextPool::kMaxLength + 1, u'x'));
    // A count of 3 is not a whole number of UTF-16 units.
    QTest::newRow("odd count") << QByteArray::fromHex("00000003" "004100");
    // The count asks for 4 bytes, but only 2 follow.
    QTest::newRow("count past the end") << QByteArray::fromHex("00000004" "0041");
    // Only 2 of the 4 count bytes are present.
    QTest::newRow("count cut") << QByteArray::fromHex("0000");
}

void TestCmnTextPool::readsAsTheCursorReads()
{
    QFETCH(QByteArray, bytes);
    CCmnByteCursor expected(bytes.constData(), bytes.size());
    const QString text = expected.String();
    CCmnTextPool pool;
    // The second pass reads a text the first pass may have pooled, and it must still match the
    // cursor.
    for (int pass = 0; pass < 2; ++pass) {
        CCmnByteCursor cursor(bytes.constData(), bytes.size());
        const QString read = pool.Read(cursor);
        QCOMPARE(read, text);
        QCOMPARE(read.isNull(), text.isNull());
        QCOMPARE(cursor.Ok(), expected.Ok());
        QCOMPARE(cursor.Left(), expected.Left());
    }
}

QTEST_GUILESS_MAIN(TestCmnTextPool)
#include "tst_cmntextpool.moc"
