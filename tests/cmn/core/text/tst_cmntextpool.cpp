#include "cmntextpool.h"

#include <QTest>

class TestCmnTextPool : public QObject
{
    Q_OBJECT
private slots:
    void sharesEqualShortTexts_data();
    void sharesEqualShortTexts();
    void stopsGrowingWhenFull();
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

QTEST_GUILESS_MAIN(TestCmnTextPool)
#include "tst_cmntextpool.moc"
