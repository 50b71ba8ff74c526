/*
 * Checks that CCmnMessageList appends messages to a caller's QStringList and ends each with a full
 * stop unless it already has one. It lists messages up to its limit and folds the rest into one
 * line that counts them. The count line is written when the list is destroyed or when Finish is
 * called, and messages appended after Finish are listed again.
 */
#include "cmnmessagelist.h"

#include <QTest>

class TestCmnMessageList : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheFirstAndCountsTheRest_data();
    void keepsTheFirstAndCountsTheRest();
    void countsAgainAfterFinish();
};

void TestCmnMessageList::keepsTheFirstAndCountsTheRest_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("kept");

    // The list takes at most two here.
    QTest::newRow("none") << QStringList() << QStringList();
    QTest::newRow("under the limit, each a sentence")
        << QStringList{"Rex (record 4 of the file): the link was removed", "Zoe: left out."}
        << QStringList{"Rex (record 4 of the file): the link was removed.", "Zoe: left out."};
    // One message over the limit is listed in full; only two or more over are replaced by an "and
    // N more messages." line.
    QTest::newRow("one over is listed, not counted")
        << QStringList{"a", "b", "Smith & Jones <UK>"} << QStringList{"a.", "b.", "Smith & Jones <UK>."};
    QTest::newRow("more over are counted")
        << QStringList{"a", "b", "c", "d", "e"} << QStringList{"a.", "b.", "and 3 more messages."};
}

void TestCmnMessageList::keepsTheFirstAndCountsTheRest()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, kept);
    QStringList messages;
    {
        CCmnMessageList list(messages, 2);
        for (const QString &message : std::as_const(given))
            list.Append(message);
    }
    QCOMPARE(messages, kept);
}

void TestCmnMessageList::countsAgainAfterFinish()
{
    QStringList messages{"earlier"};
    CCmnMessageList list(messages, 1);
    for (int i = 0; i < 1500; ++i)
        list.Append(QStringLiteral("m%1").arg(i));
    list.Finish();
    list.Append(QStringLiteral("later"));
    list.Finish();
    // "earlier" was already in the list, so none of the 1,500 is listed; the count is grouped with
    // a comma, and the second Finish adds no line.
    QCOMPARE(messages, (QStringList{"earlier", "and 1,500 more messages.", "later."}));
}

QTEST_GUILESS_MAIN(TestCmnMessageList)
#include "tst_cmnmessagelist.moc"
