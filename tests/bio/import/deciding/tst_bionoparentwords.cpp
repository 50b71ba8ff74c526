/*
 * Tests CBioNoParentWords, which decides whether a parent's cell means that the animal has no
 * parent. A data-driven table pairs a null ID and a cell with the expected answer. The rows cover
 * blanks, marks, dots and words in several languages, values that only look like those words, and
 * the null ID a column set gives. A seeded random check then runs every listed spelling in mixed
 * letter case. It also adds one extra character before or after each spelling to show that a word
 * with more is refused.
 */
#include "bionoparentwords.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The words as breeders write them; the generated check varies their case.
const QStringList kNoParentSpellings{
    "0",       "-",         "--",        "---",     "?",       "??",          "???",         "unknown",
    "unk",     "n/a",       "na",        "n.a.",    "none",    "nil",         "null",        "N.N.",
    "NN",      "unbekannt", "unbek",     "k.A.",    "keine",   "keiner",      "inconnu",     "inconnue",
    "aucun",   "aucune",    "onbekend",  "geen",    "desconocido", "desconocida", "ninguno", "ninguna",
    ".",       "...",       "(blank)",
};

// Each character gets upper or lower case from its own random bit, so "unk" becomes one of eight
// spellings, such as "uNk". Marks such as "?" or "." have no case and stay as they are.
QString NoParentRandomCase(const QString &word, QRandomGenerator &random)
{
    QString varied = word;
    for (QChar &c : varied)
        c = random.bounded(2) ? c.toUpper() : c.toLower();
    return varied;
}

} // namespace

class TestBioNoParentWords : public QObject
{
    Q_OBJECT
private slots:
    void readsNoParent_data();
    void readsNoParent();
    void everyWordInAnyCaseAndNothingAroundIt();
};

// Columns: the null ID given to the constructor (empty for none), the cell, and whether IsNoParent
// must answer true.
void TestBioNoParentWords::readsNoParent_data()
{
    QTest::addColumn<QString>("nullId");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("noParent");

    QTest::newRow("empty") << "" << "" << true;
    QTest::newRow("blanks") << "" << "  \t" << true;
    QTest::newRow("zero") << "" << "0" << true;
    QTest::newRow("zero with blanks") << "" << " 0 " << true;
    QTest::newRow("dash") << "" << "-" << true;
    QTest::newRow("long dash run") << "" << "------" << true;
    QTest::newRow("question marks") << "" << "???" << true;
    // A run of one mark reads as no parent, but "-?" mixes two marks, so it stays a value even
    // though each mark alone is a word.
    QTest::newRow("mixed marks") << "" << "-?" << false;
    QTest::newRow("unknown in capitals") << "" << "UNKNOWN" << true;
    QTest::newRow("Unknown") << "" << "Unknown" << true;
    QTest::newRow("N/A") << "" << "N/A" << true;
    QTest::newRow("n.a.") << "" << "n.a." << true;
    QTest::newRow("N.N.") << "" << "N.N." << true;
    QTest::newRow("k.A.") << "" << "k.A." << true;
    QTest::newRow("Unbekannt") << "" << "Unbekannt" << true;
    QTest::newRow("Inconnue") << "" << "Inconnue" << true;
    QTest::newRow("Onbekend") << "" << "Onbekend" << true;
    QTest::newRow("Desconocido") << "" << "Desconocido" << true;
    QTest::newRow("accents folded") << "" << QString::fromUtf8("NINGÚNO") << true;
    // Excel's pivot tables, SAS and Stata.
    QTest::newRow("(blank)") << "" << "(blank)" << true;
    QTest::newRow("a dot") << "" << " . " << true;
    QTest::newRow("a run of dots") << "" << ".." << true;
    // A dot or a run of dots, trimmed of blanks, means no parent. A dot beside a digit or a
    // letter, as in ".5" or "A.B.", is a value.
    QTest::newRow("a decimal fraction") << "" << ".5" << false;
    QTest::newRow("blank without brackets") << "" << "blank" << false;
    QTest::newRow("dots in a tag") << "" << "A.B." << false;

    // A single "0" means no parent. Two or more zeros, or a number led by zeros, is read as a tag.
    QTest::newRow("double zero is a tag") << "" << "00" << false;
    QTest::newRow("triple zero is a tag") << "" << "000" << false;
    QTest::newRow("zero-led tag") << "" << "0012" << false;
    QTest::newRow("negative number") << "" << "-1" << false;
    QTest::newRow("letter N") << "" << "N" << false;
    QTest::newRow("name Nina") << "" << "Nina" << false;
    // The whole trimmed cell must be the word: a listed word inside a longer value does not count.
    QTest::newRow("name holding unknown") << "" << "Unknown Soldier" << false;
    QTest::newRow("tag like n/a") << "" << "N-A" << false;
    QTest::newRow("decimal zero") << "" << "0.0" << false;
    // Only a first character below 0x80 turns a value away unfolded.
    QTest::newRow("accented first letter") << "" << QString::fromUtf8("\xc3\x8dnconnu") << true;
    QTest::newRow("accent apart from the first letter") << "" << QString::fromUtf8("U\xcc\x88nbekannt") << true;
    QTest::newRow("full-width zero is a tag") << "" << QString::fromUtf8("\xef\xbc\x90") << false;
    // The null ID matches its value in another letter case, also for a letter outside ASCII and
    // for an ID that begins with a digit.
    QTest::newRow("accented null ID") << QString::fromUtf8("\xc3\x98") << QString::fromUtf8("\xc3\xb8") << true;
    QTest::newRow("null ID led by a digit") << "9X" << "9x" << true;

    QTest::newRow("null ID") << "X0" << "x0" << true;
    // The null ID must match the whole cell, so "99" is not taken as part of "999". A null ID
    // keeps the listed words, and one of blanks only adds nothing.
    QTest::newRow("null ID does not cover its part") << "999" << "99" << false;
    QTest::newRow("null ID keeps the words") << "999" << "unknown" << true;
    QTest::newRow("blank null ID adds nothing") << "  " << "  " << true;
}

// Builds the word set from each row's null ID and compares its answer for the row's value.
void TestBioNoParentWords::readsNoParent()
{
    QFETCH(QString, nullId);
    QFETCH(QString, value);
    QFETCH(bool, noParent);
    QCOMPARE(CBioNoParentWords(nullId).IsNoParent(value), noParent);
}

// Any letter case reads, and a word with a letter or digit more is never one.
void TestBioNoParentWords::everyWordInAnyCaseAndNothingAroundIt()
{
    // Default-constructed, with no null ID, so only the listed words decide.
    const CBioNoParentWords words;
    // The fixed seed gives the same case mix and extra characters on every run, so a failure
    // repeats. QVERIFY2 prints the spelling that was tried.
    QRandomGenerator random(76);
    for (int round = 0; round < 20; ++round) {
        for (const QString &word : kNoParentSpellings) {
            const QString varied = NoParentRandomCase(word, random);
            QVERIFY2(words.IsNoParent(varied), qPrintable(varied));
            // One random bit puts the extra character after or before the word. A second draw
            // picks index 0 to 2 of "Z7x", so the extra is a letter or a digit.
            const QString more = random.bounded(2) ? varied + QLatin1Char("Z7x"[random.bounded(3)])
                                                   : QLatin1Char("Z7x"[random.bounded(3)]) + varied;
            QVERIFY2(!words.IsNoParent(more), qPrintable(more));
        }
    }
}

QTEST_GUILESS_MAIN(TestBioNoParentWords)
#include "tst_bionoparentwords.moc"
