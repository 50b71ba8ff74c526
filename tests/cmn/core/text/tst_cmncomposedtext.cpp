/*
 * Checks the composition helpers against fixed rows and against the toolkit's own Unicode
 * composition. CmnComposed must give the composed form. CmnMayChangeWhenComposed is a quick look
 * that must say true whenever composition would change the text, and on the fixed rows it must
 * also say false where nothing changes.
 */
#include "cmncomposedtext.h"

#include <QRandomGenerator>
#include <QTest>

class TestCmnComposedText : public QObject
{
    Q_OBJECT
private slots:
    void composes_data();
    void composes();
    void generatedTextsComposeAsUnicodeDoes();
};

void TestCmnComposedText::composes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("composed");
    // mayChange is the quick look's expected answer; the rows with true are exactly those whose
    // composed column differs from the text.
    QTest::addColumn<bool>("mayChange");

    QTest::newRow("ASCII") << "Rex 12" << "Rex 12" << false;
    QTest::newRow("accents written whole") << u"Zo\u00EB Dvo\u0159\u00E1k"_qs << u"Zo\u00EB Dvo\u0159\u00E1k"_qs << false;
    QTest::newRow("accents written apart") << u"Zoe\u0308 Re\u0301my"_qs << u"Zo\u00EB R\u00E9my"_qs << true;
    QTest::newRow("Cyrillic") << u"\u0417\u0432\u0451\u0437\u0434\u043E\u0447\u043A\u0430"_qs
                              << u"\u0417\u0432\u0451\u0437\u0434\u043E\u0447\u043A\u0430"_qs << false;
    QTest::newRow("Cyrillic letter and breve apart") << u"\u0438\u0306"_qs << u"\u0439"_qs << true;
    // Characters that composition replaces though no mark follows them.
    QTest::newRow("Angstrom sign") << u"\u212B"_qs << u"\u00C5"_qs << true;
    QTest::newRow("Greek question mark") << u"Rex\u037E"_qs << u"Rex;"_qs << true;
    QTest::newRow("Hangul jamo") << u"\u1100\u1161"_qs << u"\uAC00"_qs << true;
    QTest::newRow("punctuation") << u"Bella\u2019s \u2013 Jr"_qs << u"Bella\u2019s \u2013 Jr"_qs << false;
}

void TestCmnComposedText::composes()
{
    QFETCH(QString, text);
    QFETCH(QString, composed);
    QFETCH(bool, mayChange);

    QCOMPARE(CmnMayChangeWhenComposed(text), mayChange);
    QCOMPARE(CmnComposed(text), composed);
}

// The quick look must never pass over a text that composition changes.
void TestCmnComposedText::generatedTextsComposeAsUnicodeDoes()
{
    const char16_t pool[] = {u'a', u'e', u'Z', u' ', 0x00E9, 0x0301, 0x0308, 0x0327, 0x0306, 0x0438, 0x0435,
                             0x03B1, 0x0344, 0x0387, 0x1E00, 0x1F71, 0x2019, 0x212A, 0x1100, 0x1161, 0x0958,
                             0xF900, 0x3099, 0x304B, 0x0CBF, 0x0CD5};
    // A fixed seed makes every run draw the same 20000 texts, so a failure can be repeated.
    QRandomGenerator random(20261215);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        // bounded(6) gives 0 to 5, so each text holds 1 to 6 codes.
        for (int length = 1 + random.bounded(6); length > 0; --length)
            text += QChar(pool[random.bounded(int(std::size(pool)))]);
        const QString expected = text.normalized(QString::NormalizationForm_C);
        QVERIFY2(CmnComposed(text) == expected, qPrintable(text));
        // Only one way is checked here: the quick look may say true for a text that stays the
        // same, but never false for one that changes.
        if (expected != text)
            QVERIFY2(CmnMayChangeWhenComposed(text), qPrintable(text));
    }
}

QTEST_GUILESS_MAIN(TestCmnComposedText)
#include "tst_cmncomposedtext.moc"
