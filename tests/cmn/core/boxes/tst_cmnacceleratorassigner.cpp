/*
 * Checks AssignTextAccelerators, which takes a group of menu-like texts and gives each back with
 * at most one "&" mark added. Table rows fix exact results for small groups, covering marks
 * already present, literal "&&" and characters outside kCmnAcceleratorCandidates. The larger tests
 * check properties instead: GainedAtMostOneMark compares each result with its text, marked
 * characters must be distinct, and the number of marked texts must equal MaximumMarks.
 * MaximumMarks finds that number with augmenting paths over the upper-cased candidate characters.
 */
#include "acceleratortesting.h"
#include "cmnacceleratorassigner.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Whether the result is the text itself or the text with one "&" put in.
bool GainedAtMostOneMark(const QString &text, const QString &result)
{
    // An unchanged text passes; any other result must be exactly one character longer.
    if (result == text)
        return true;
    if (result.size() != text.size() + 1)
        return false;
    // i stops at the first place where the two differ. For example, "Save As" against "Save &As"
    // stops at 5, where the result must hold "&" followed by the rest of the text. If all of text
    // matches, i equals text.size() and the check falls on the result's last character.
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == result.at(i))
        ++i;
    return result.at(i) == u'&' && QStringView(result).mid(i + 1) == QStringView(text).mid(i);
}

// The most texts that can hold distinct candidate characters (augmenting paths).
bool Augment(const QList<QSet<QChar>> &usable, int text, QHash<QChar, int> &owner, QSet<QChar> &seen)
{
    // An owned character is taken only if its owner can move on to another of its own characters;
    // a free one is taken at once. seen keeps a character from being tried twice in one search,
    // which bounds the recursion.
    for (QChar c : usable.at(text)) {
        if (seen.contains(c))
            continue;
        seen.insert(c);
        if (!owner.contains(c) || Augment(usable, owner.value(c), owner, seen)) {
            owner.insert(c, text);
            return true;
        }
    }
    return false;
}

int MaximumMarks(const QStringList &texts)
{
    // Upper-casing makes "s" and "S" one character, and characters outside the candidate string
    // never count.
    const QString candidates = QString::fromLatin1(kCmnAcceleratorCandidates);
    QList<QSet<QChar>> usable;
    for (const QString &text : texts) {
        QSet<QChar> characters;
        for (QChar ch : text) {
            if (candidates.contains(ch.toUpper()))
                characters.insert(ch.toUpper());
        }
        usable.append(characters);
    }
    QHash<QChar, int> owner;
    // Each text gets one search with a fresh seen set. A success adds one new character to owner
    // and reassigning keeps its size, so owner's size is the number of texts matched.
    for (int text = 0; text < usable.size(); ++text) {
        QSet<QChar> seen;
        Augment(usable, text, owner, seen);
    }
    return int(owner.size());
}

// Menu-like texts of one to three words from a small stock, some lower case, some
// with a number, so that many texts compete for the same characters.
QStringList RandomTexts(int count, quint32 seed)
{
    static constexpr const char *kWords[] = {"open", "Save", "print", "Export", "litter", "Sire",
                                             "dam", "Breed", "colour", "Kennel", "show", "Title",
                                             "judge", "Pedigree", "view", "Zoom", "quit", "Help"};
    QRandomGenerator random(seed);
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        QStringList words;
        // bounded(1, 4) gives one to three words, and one text in four on average gets a digit
        // from 0 to 9 appended.
        const int wordCount = random.bounded(1, 4);
        for (int w = 0; w < wordCount; ++w)
            words.append(QString::fromLatin1(kWords[random.bounded(int(std::size(kWords)))]));
        if (random.bounded(4) == 0)
            words.append(QString::number(random.bounded(10)));
        texts.append(words.join(u' '));
    }
    return texts;
}

} // namespace

class TestCmnAcceleratorAssigner : public QObject
{
    Q_OBJECT
private slots:
    void assignTextAccelerators_data();
    void assignTextAccelerators();
    void fortyTextsShareThirtySixCharacters();
    void largeGroupsMarkAsManyAsPossible_data();
    void largeGroupsMarkAsManyAsPossible();
};

void TestCmnAcceleratorAssigner::assignTextAccelerators_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("first letters, then a capital word start")
        << QStringList{"Save", "Save As"} << QStringList{"&Save", "Save &As"};
    QTest::newRow("small word start")
        << QStringList{"Save", "Save as"} << QStringList{"&Save", "Save &as"};
    QTest::newRow("capital word start before small one")
        << QStringList{"Show", "Show all Items"} << QStringList{"&Show", "Show all &Items"};
    // Costs scale with the share of usable characters a text holds, so the text
    // with fewer gives up its first letter.
    QTest::newRow("fewer characters weigh less")
        << QStringList{"Open", "Options"} << QStringList{"O&pen", "&Options"};
    // Texts that already carry a mark come back unchanged.
    QTest::newRow("all marked stays as given")
        << QStringList{"&Open", "Cl&ose"} << QStringList{"&Open", "Cl&ose"};
    // The "x" of "E&xit" is taken, so "Xylo" moves on to "y".
    QTest::newRow("existing mark claims its character")
        << QStringList{"E&xit", "Xylo"} << QStringList{"E&xit", "X&ylo"};
    QTest::newRow("claim is case-blind")
        << QStringList{"&save", "Save As"} << QStringList{"&save", "Save &As"};
    QTest::newRow("literal ampersand is no mark")
        << QStringList{"Fish && Chips"} << QStringList{"&Fish && Chips"};
    // "&&" is skipped as a literal, and the "&" before "B" is a real mark that claims B, so "Bob"
    // takes "o".
    QTest::newRow("mark after a literal ampersand")
        << QStringList{"A && &B", "Bob"} << QStringList{"A && &B", "B&ob"};
    QTest::newRow("trailing ampersand is no mark") << QStringList{"Fish&"} << QStringList{"&Fish&"};
    QTest::newRow("leading blank makes a word start")
        << QStringList{" Foo"} << QStringList{" &Foo"};
    QTest::newRow("no candidate characters")
        << QStringList{"...", "+", QString::fromUtf8("Ωμέγα")}
        << QStringList{"...", "+", QString::fromUtf8("Ωμέγα")};
    // "Ä" lies outside the candidates, so the first usable letter is "r".
    QTest::newRow("accented letter never taken")
        << QStringList{QString::fromUtf8("Ärger")} << QStringList{QString::fromUtf8("Ä&rger")};
    // Both ways cost the same; the solver's scan order decides.
    QTest::newRow("digits take part, tie by scan order")
        << QStringList{"Page 1", "Page 2"} << QStringList{"Page &1", "&Page 2"};
    QTest::newRow("empty text stays empty") << QStringList{"", "Open"} << QStringList{"", "&Open"};
    // "A" has only one usable character, so it gets it and "Ab" falls back to "b".
    QTest::newRow("few characters get priority")
        << QStringList{"Ab", "A"} << QStringList{"A&b", "&A"};
    // Two texts hold only "A": one gets it and the other is returned as given.
    QTest::newRow("text without a free character stays unmarked")
        << QStringList{"A", "A", "B"} << QStringList{"&A", "A", "&B"};
    // Upper-casing "ß" gives two letters; the mark must still land on the "N".
    QTest::newRow("sharp s keeps positions")
        << QStringList{"&Mark", QString::fromUtf8("Maß Nehmen")}
        << QStringList{"&Mark", QString::fromUtf8("Maß &Nehmen")};
}

void TestCmnAcceleratorAssigner::assignTextAccelerators()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    QCOMPARE(AssignTextAccelerators(texts), expected);
}

void TestCmnAcceleratorAssigner::fortyTextsShareThirtySixCharacters()
{
    // Each text is a rotation of the whole candidate string, so every text can use every
    // candidate; texts 36 to 39 repeat rotations 0 to 3.
    const QString all = QString::fromLatin1(kCmnAcceleratorCandidates);
    QStringList texts;
    for (int i = 0; i < 40; ++i)
        texts.append(all.mid(i % 36) + all.left(i % 36));

    const QStringList result = AssignTextAccelerators(texts);
    QCOMPARE(result.size(), texts.size());
    QSet<QChar> marked;
    int unchanged = 0;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QVERIFY2(GainedAtMostOneMark(texts.at(i), result.at(i)), qPrintable(result.at(i)));
        if (result.at(i) == texts.at(i))
            ++unchanged;
        else
            marked.insert(OrvMarkedCharacter(result.at(i)));
    }
    // Every candidate must serve some text, and with 40 texts the 4 left over must come back
    // unmarked.
    QCOMPARE(marked.size(), 36);
    QCOMPARE(unchanged, 4);
}

void TestCmnAcceleratorAssigner::largeGroupsMarkAsManyAsPossible_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("36") << 36;
    QTest::newRow("100") << 100;
    QTest::newRow("300") << 300;
}

// Every mark is a character of its own text, no character serves twice, and as
// many texts are marked as distinct characters allow: no text is left out for an
// impossible pair while a possible one existed.
void TestCmnAcceleratorAssigner::largeGroupsMarkAsManyAsPossible()
{
    QFETCH(int, count);
    // The seed equals the count, so each row draws the same texts on every run.
    const QStringList texts = RandomTexts(count, quint32(count));
    const QStringList result = AssignTextAccelerators(texts);
    QCOMPARE(result.size(), texts.size());

    QSet<QChar> marked;
    int markedTexts = 0;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QVERIFY2(GainedAtMostOneMark(texts.at(i), result.at(i)), qPrintable(result.at(i)));
        if (result.at(i) == texts.at(i))
            continue;
        const QChar c = OrvMarkedCharacter(result.at(i));
        // A character already marked in an earlier text fails the test.
        QVERIFY2(!marked.contains(c), qPrintable(result.at(i)));
        marked.insert(c);
        ++markedTexts;
    }
    // Reaching the maximum means no text went unmarked while some character could still have been
    // shifted to it.
    QCOMPARE(markedTexts, MaximumMarks(texts));
}

QTEST_GUILESS_MAIN(TestCmnAcceleratorAssigner)
#include "tst_cmnacceleratorassigner.moc"
