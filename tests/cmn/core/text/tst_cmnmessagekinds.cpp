/*
 * Checks that CCmnMessageKinds::KindOf gives one kind to messages that differ only in their
 * numbers and quoted values, and different kinds to messages worded otherwise. It also checks Take
 * on a CCmnMessageKinds made with a limit: each call reports the message's kind, whether it is
 * shown, and a running count of those held back. Kinds are numbered in the order first seen, and
 * Clear starts that numbering again from 0. Values come from a seeded generator, so every run sees
 * the same words.
 */
#include "cmnmessagekinds.h"

#include <QRandomGenerator>
#include <QTest>

class TestCmnMessageKinds : public QObject
{
    Q_OBJECT

private slots:
    void messagesOfOneSentenceAreOneKind_data();
    void messagesOfOneSentenceAreOneKind();
    void messagesWordedOtherwiseAreNot_data();
    void messagesWordedOtherwiseAreNot();
    void showsTheFirstOfEachKindAndCountsTheRest();
};

namespace {

// A made-up word of two to four syllables of one script, which no list knows.
QString MadeUpWord(QRandomGenerator &random)
{
    // Latin, Cyrillic, Greek, Devanagari (with its vowel signs), CJK, Arabic.
    static const char16_t kFirst[] = {u'a', u'\u0430', u'\u03B1', u'\u0915', u'\u4E00', u'\u0628'};
    // Each entry is how many code points a letter may be drawn from, counting up from the same
    // script's entry in kFirst.
    static const char16_t kSpan[] = {26, 32, 24, 30, 2000, 20};
    const int script = random.bounded(6);
    QString word;
    // bounded(2, 5) excludes its upper end, so a word has two to four syllables. For script 3 each
    // letter is followed by the vowel sign, so that word is twice as long.
    for (int syllable = random.bounded(2, 5); syllable > 0; --syllable) {
        word += QChar(char16_t(kFirst[script] + random.bounded(int(kSpan[script]))));
        if (script == 3)
            word += QChar(u'\u093E'); // a vowel sign, a mark and no letter
    }
    return word;
}

} // namespace

void TestCmnMessageKinds::messagesOfOneSentenceAreOneKind_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Different digits, a count grouped with a comma, and a quoted value holding a comma must all
    // fall away and leave the same kind.
    QTest::newRow("lines and counts")
        << "Line 7, \"Name,Sex\", repeats the heading of line 1: it was left out"
        << "Line 104,233, \"Name,Sex\", repeats the heading of line 12: it was left out";
    QTest::newRow("digits of another script")
        << "Line 7 was left out" << u"Line \u0667\u0664 was left out"_qs;
    QTest::newRow("a number with its decimal mark") << "A weight of 1.5 kg" << "A weight of 12 kg";
    QTest::newRow("values in double quotes, with commas, blanks and apostrophes")
        << "Line 3, \"Smith & Jones <UK>\" in the \"Colour\" column is not a date and was left out"
        << "Line 9, \"O'Brien, the 2nd\" in the \"Farbe\" column is not a date and was left out";
    QTest::newRow("a value in single quotes") << "1 dog has the sex 'xq', read as unknown"
                                              << u"1 dog has the sex '\u0436\u0443\u0440', read as unknown"_qs;
    QTest::newRow("a value with a doubled quote inside")
        << "The \"a \"\"b\"\" c\" column was left out" << "The \"d\" column was left out";
    QTest::newRow("curly and angle quotes") << u"The \u201CSire\u201D column and \u00ABP\u00E8re\u00BB"_qs
                                            << u"The \u201CVater\u201D column and \u00ABOjciec\u00BB"_qs;
    QTest::newRow("an empty value") << "The \"\" column" << "The \"Box 7\" column";
}

void TestCmnMessageKinds::messagesOfOneSentenceAreOneKind()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QCOMPARE(CCmnMessageKinds::KindOf(first), CCmnMessageKinds::KindOf(second));
}

void TestCmnMessageKinds::messagesWordedOtherwiseAreNot_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("what became of the value")
        << "Line 3, \"x\" in the \"Born\" column is not a date and was left out"
        << "Line 3, \"x\" in the \"Born\" column is not a number and was left out";
    QTest::newRow("one and many") << "1 dog has the sex 'x', read as unknown"
                                  << "2 dogs have the sex 'x', read as unknown";
    // Paired up as quotes, the apostrophes would take the words between them
    // for a value.
    QTest::newRow("apostrophes inside and after words")
        << "The sires' column was kept, the dams' column too" << "The sires' column was left out, the dams' column too";
    QTest::newRow("a quote never closed") << "Line 5, \"abc was kept as written" << "Line 5, \"abc was left out";
    QTest::newRow("a quote closed inside a word")
        << "The \"a\"b column was kept, \"c\"" << "The \"a\"b column was left out, \"c\"";
    QTest::newRow("numbers inside words kept apart from the words")
        << "Column 3 holds dates" << "Column 3 holds names";
}

void TestCmnMessageKinds::messagesWordedOtherwiseAreNot()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    // The first message's kind is printed on failure, so a collision shows what both texts were
    // reduced to.
    QVERIFY2(CCmnMessageKinds::KindOf(first) != CCmnMessageKinds::KindOf(second),
             qPrintable(CCmnMessageKinds::KindOf(first)));
}

// Two sentences, each with made-up values of any script at every line,
// interleaved with one of its own: the first of each kind are shown, in the
// order they came, and the rest of each counted on their own.
void TestCmnMessageKinds::showsTheFirstOfEachKindAndCountsTheRest()
{
    QRandomGenerator random(20261216);
    // The counts checked below expect three shown of each kind, so 3 is how many of a kind are
    // shown before the rest are held.
    CCmnMessageKinds kinds(3);
    QList<CCmnMessageKinds::STaken> taken;
    for (int i = 0; i < 40; ++i) {
        const QString word = MadeUpWord(random);
        // i * 1000 gives numbers of one to five digits, from 0 to 39000, so the kind must not
        // depend on the length of the number.
        taken.append(kinds.Take(QStringLiteral("Line %1, \"%2\", repeats the heading").arg(i * 1000).arg(word)));
        // i + 2 is never below 2, so the plural wording, and with it the kind, stays the same in
        // every round.
        taken.append(kinds.Take(QStringLiteral("%1 cats have the sex '%2', read as unknown").arg(i + 2).arg(word)));
        // After round 17's two messages, 36 have been taken, so this third sentence lands at index
        // 36 and is the third kind seen.
        if (i == 17)
            taken.append(kinds.Take(QStringLiteral("The account of the file's lines adds up")));
    }
    QList<qsizetype> shownOfKind(3);
    QList<qsizetype> heldOfKind(3);
    for (const CCmnMessageKinds::STaken &one : std::as_const(taken)) {
        QVERIFY(one.m_Kind >= 0 && one.m_Kind < 3);
        if (one.m_Shown) {
            QCOMPARE(one.m_Held, 0);
            ++shownOfKind[one.m_Kind];
        } else {
            // A held message carries its running count within its own kind: the nth held of a kind
            // has m_Held equal to n, and the two interleaved sentences keep separate counts.
            QCOMPARE(one.m_Held, ++heldOfKind[one.m_Kind]);
        }
    }
    QCOMPARE(shownOfKind, (QList<qsizetype>{3, 3, 1}));
    // Each repeated sentence is taken 40 times; less the 3 shown, that leaves 37 held.
    QCOMPARE(heldOfKind, (QList<qsizetype>{37, 37, 0}));
    QCOMPARE(taken.at(0).m_Kind, 0);
    QCOMPARE(taken.at(1).m_Kind, 1);
    QCOMPARE(taken.at(2 * 18).m_Kind, 2);

    kinds.Clear();
    // After Clear, the sentence that was kind 1 is the first seen, so it gets kind 0.
    QCOMPARE(kinds.Take(QStringLiteral("%1 cats have the sex 'x', read as unknown").arg(2)).m_Kind, 0);
}

QTEST_GUILESS_MAIN(TestCmnMessageKinds)
#include "tst_cmnmessagekinds.moc"
