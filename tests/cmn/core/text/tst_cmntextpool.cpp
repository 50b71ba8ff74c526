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
};

void TestCmnTextPool::sharesEqualShortTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shared");
    QTest::newRow("breeder") << QStringLiteral("Smith & Jones <UK>") << true;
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
    for (int i = 0; i < CCmnTextPool::kMaxTexts; ++i) {
        QString text = QString::number(i);
        pool.Share(text);
    }
    QString pooled = QString::number(7);
    pool.Share(pooled);
    QString late = QString::fromLatin1("late");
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
        QString expected(random.bounded(1, int(CCmnTextPool::kMaxLength) + 4), Qt::Uninitialized);
        for (QChar &c : expected)
            c = QChar(u"ab\u00e9\u4e2d"[random.bounded(random.bounded(2) == 0 ? 2 : 4)]);
        QString text(expected.constData(), expected.size());
        const auto first = joined.constFind(text);
        const bool wasPooled = first != joined.cend();
        const QString firstCopy = wasPooled ? *first : QString();
        pool.Share(text);
        QCOMPARE(text, expected);
        if (wasPooled)
            QVERIFY(text.isSharedWith(firstCopy));
        else if (text.size() <= CCmnTextPool::kMaxLength && joined.size() < CCmnTextPool::kMaxTexts)
            joined.insert(text, text);
    }
    QCOMPARE(joined.size(), CCmnTextPool::kMaxTexts);
}

QTEST_GUILESS_MAIN(TestCmnTextPool)
#include "tst_cmntextpool.moc"
