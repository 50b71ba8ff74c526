#include "cmncsvseparatortally.h"

#include <QRandomGenerator>
#include <QTest>

// The census's count of each separator outside quotes, line by line: the
// same as a look at each character would give, whatever the line's length,
// its quotes and its characters.
class TestCmnCsvSeparatorTally : public QObject
{
    Q_OBJECT
private slots:
    void countsAsEachCharacterWould_data();
    void countsAsEachCharacterWould();
};

namespace {

// The tally of the lines as one character at a time counts them.
CCmnCsvSeparatorTally::TLinesByFields TallyOneByOne(const QStringList &lines, QChar quote)
{
    CCmnCsvSeparatorTally::TLinesByFields tally;
    for (const QString &line : lines) {
        CCmnCsvSeparatorTally::TCounts counts{};
        bool inside = false;
        for (const QChar c : line) {
            if (!quote.isNull() && c == quote)
                inside = !inside;
            for (size_t k = 0; k < CCmnCsvSeparatorTally::kCandidateCount && !inside; ++k)
                counts[k] += c == CCmnCsvSeparatorTally::kCandidates[k] ? 1 : 0;
        }
        if (!inside) {
            for (size_t k = 0; k < CCmnCsvSeparatorTally::kCandidateCount; ++k)
                ++tally[k][CCmnCsvSeparatorTally::Fields(counts[k])];
        }
    }
    return tally;
}

} // namespace

void TestCmnCsvSeparatorTally::countsAsEachCharacterWould_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QChar>("quote");
    QTest::addColumn<int>("longest");
    QTest::newRow("short lines, double quote") << 1u << QChar(u'"') << 200;
    QTest::newRow("short lines, apostrophe") << 2u << QChar(u'\'') << 200;
    QTest::newRow("short lines, no quote") << 3u << QChar() << 200;
    // Past 65,535 separators without a quote, where a count held as wide as a character would wrap.
    QTest::newRow("lines of 70,000 characters") << 4u << QChar() << 140000;
}

void TestCmnCsvSeparatorTally::countsAsEachCharacterWould()
{
    QFETCH(quint32, seed);
    QFETCH(QChar, quote);
    QFETCH(int, longest);
    QRandomGenerator random(seed);
    // Separators, both quotes, letters of several scripts, and the candidates' look-alikes beyond ASCII.
    const QString alphabet = QStringLiteral("\t;,|\"'ab \u00e9\u0430\u4e00\uff0c\u037e\u2502");
    QStringList lines;
    for (int n = 0; n < 300; ++n) {
        const bool separatorsOnly = longest > 1000;
        const int size = longest > 1000 ? 70000 + random.bounded(100) : random.bounded(longest);
        QString line;
        for (int i = 0; i < size; ++i)
            line += separatorsOnly && random.bounded(50) ? QChar(u',') : alphabet.at(random.bounded(alphabet.size()));
        lines.append(line);
        if (separatorsOnly && n > 5)
            break;
    }
    CCmnCsvSeparatorTally tally(quote);
    for (const QString &line : std::as_const(lines))
        tally.Add(line);
    const CCmnCsvSeparatorTally::TLinesByFields counted = tally.Finish();
    const CCmnCsvSeparatorTally::TLinesByFields expected = TallyOneByOne(lines, quote);
    for (size_t k = 0; k < CCmnCsvSeparatorTally::kCandidateCount; ++k)
        QCOMPARE(counted[k], expected[k]);
}

QTEST_GUILESS_MAIN(TestCmnCsvSeparatorTally)
#include "tst_cmncsvseparatortally.moc"
