#include "cmntextnumbering.h"

#include <QRandomGenerator>
#include <QTest>

class TestCmnTextNumbering : public QObject
{
    Q_OBJECT
private slots:
    void numbersTextsAsMet_data();
    void numbersTextsAsMet();
    void keepsManyTextsApartWhileGrowing_data();
    void keepsManyTextsApartWhileGrowing();
    void unfoldedTextsNumberAsFolded_data();
    void unfoldedTextsNumberAsFolded();
};

void TestCmnTextNumbering::numbersTextsAsMet_data()
{
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("repeats keep their first number")
        << true << QStringList{"B7", "A1", "B7", "C3", "A1"} << QList<int>{0, 1, 0, 2, 1}
        << QStringList{"B7", "A1", "C3"};
    QTest::newRow("empty text is a text")
        << true << QStringList{"", "A", ""} << QList<int>{0, 1, 0} << QStringList{"", "A"};
    QTest::newRow("case counts") << true << QStringList{"rex", "Rex", "REX", "rex"} << QList<int>{0, 1, 2, 0}
                                 << QStringList{"rex", "Rex", "REX"};
    QTest::newRow("case does not count, upper case kept")
        << false << QStringList{"rex", "Rex", "REX"} << QList<int>{0, 0, 0} << QStringList{"REX"};
    // Upper case, not case folding: sharp s becomes SS, and dotless and dotted i
    // both become I, where folding would keep them apart.
    QTest::newRow("sharp s is SS") << false << QStringList{"stra\u00dfe", "STRASSE", "Strasse"}
                                   << QList<int>{0, 0, 0} << QStringList{"STRASSE"};
    QTest::newRow("dotless i is I") << false << QStringList{"k\u0131m", "kim", "KIM"} << QList<int>{0, 0, 0}
                                    << QStringList{"KIM"};
    QTest::newRow("sharp s kept apart when case counts")
        << true << QStringList{"stra\u00dfe", "STRASSE"} << QList<int>{0, 1}
        << QStringList{"stra\u00dfe", "STRASSE"};
    QTest::newRow("prefix and longer text") << false << QStringList{"ab", "abc", "a", "AB"} << QList<int>{0, 1, 2, 0}
                                            << QStringList{"AB", "ABC", "A"};
    // Short texts are hashed apart from long ones: the same start on both sides
    // of the length where that changes.
    QTest::newRow("eight and nine units") << true << QStringList{"ABCDEFGH", "ABCDEFGHI", "ABCDEFG", "ABCDEFGH"}
                                          << QList<int>{0, 1, 2, 0} << QStringList{"ABCDEFGH", "ABCDEFGHI", "ABCDEFG"};
    // Short texts are compared through a copy of their units, long ones through
    // their strings: the same start on both sides of that length too.
    QTest::newRow("fifteen and sixteen units")
        << true << QStringList{"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNX", "ABCDEFGHIJKLMNO"}
        << QList<int>{0, 1, 2, 0} << QStringList{"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNX"};
    const QString nul(QChar(0));
    QTest::newRow("trailing NUL characters make other texts")
        << true << QStringList{"12", "12" + nul, "12" + nul + nul, "12"} << QList<int>{0, 1, 2, 0}
        << QStringList{"12", "12" + nul, "12" + nul + nul};
}

void TestCmnTextNumbering::numbersTextsAsMet()
{
    QFETCH(bool, caseSensitive);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, kept);

    CCmnTextNumbering numbering(caseSensitive);
    QList<int> got;
    for (const QString &text : texts)
        got.append(numbering.Number(numbering.Folded(text)));
    QCOMPARE(got, numbers);
    QStringList texts2;
    for (int number = 0; number < numbering.Count(); ++number)
        texts2.append(numbering.Text(number));
    QCOMPARE(texts2, kept);
}

void TestCmnTextNumbering::keepsManyTextsApartWhileGrowing_data()
{
    QTest::addColumn<qsizetype>("reserved");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("grows from nothing") << qsizetype(0) << QString();
    QTest::newRow("reserved too few") << qsizetype(1000) << QString();
    QTest::newRow("reserved enough") << qsizetype(400000) << QString();
    // Texts too long for the units kept beside the table.
    QTest::newRow("long texts") << qsizetype(1000) << QStringLiteral("LONGER-THAN-KEPT-");
}

// 400,000 texts: among them about 18 pairs share the 32 bits of hash a slot
// keeps, so a table that took equal hashes for equal texts would give two texts
// one number. Looking them all up again after the growth finds each where the
// moves put it.
void TestCmnTextNumbering::keepsManyTextsApartWhileGrowing()
{
    QFETCH(qsizetype, reserved);
    QFETCH(QString, prefix);

    constexpr int kTexts = 400000;
    const auto text = [&prefix](int n) { return prefix + QStringLiteral("K%1X").arg(n * 7); };
    CCmnTextNumbering numbering(true);
    numbering.Reserve(reserved);
    for (int n = 0; n < kTexts; ++n) {
        const int number = numbering.Number(text(n));
        if (number != n)
            QCOMPARE(number, n);
    }
    QCOMPARE(numbering.Count(), qsizetype(kTexts));
    for (int n = kTexts - 1; n >= 0; --n) {
        const int number = numbering.Number(text(n));
        if (number != n)
            QCOMPARE(number, n);
    }
    QCOMPARE(numbering.Count(), qsizetype(kTexts));
    QCOMPARE(numbering.Text(kTexts - 1), text(kTexts - 1));
}

void TestCmnTextNumbering::unfoldedTextsNumberAsFolded_data()
{
    QTest::addColumn<bool>("caseSensitive");
    QTest::newRow("case counts") << true;
    QTest::newRow("case does not count") << false;
}

// Generated texts of digits, letters of both cases and letters that upper case
// changes in length or beyond ASCII: numbering them unfolded gives the numbers
// and the kept texts that folding them first gives.
void TestCmnTextNumbering::unfoldedTextsNumberAsFolded()
{
    QFETCH(bool, caseSensitive);
    const QStringList pieces{"0", "12", "K",          "k",          "x",          "X",
                             "-", " ",  u"\u00df"_qs, u"\u0131"_qs, u"\u00e9"_qs, u"\u00c9"_qs};
    QRandomGenerator random(1212);
    CCmnTextNumbering folded(caseSensitive);
    CCmnTextNumbering unfolded(caseSensitive);
    for (int n = 0; n < 20000; ++n) {
        QString text;
        const int length = random.bounded(6);
        for (int p = 0; p < length; ++p)
            text += pieces.at(random.bounded(int(pieces.size())));
        const int number = unfolded.NumberOf(text);
        if (number != folded.Number(folded.Folded(text)))
            QCOMPARE(number, folded.Number(folded.Folded(text)));
    }
    QCOMPARE(unfolded.Count(), folded.Count());
    for (int number = 0; number < folded.Count(); ++number) {
        if (unfolded.Text(number) != folded.Text(number))
            QCOMPARE(unfolded.Text(number), folded.Text(number));
    }
}

QTEST_GUILESS_MAIN(TestCmnTextNumbering)
#include "tst_cmntextnumbering.moc"
