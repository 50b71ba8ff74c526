/*
 * Tests CBioSexWords, which reads a cell as no sex (0), male (1) or female (2), and whose Readings
 * gives every sex a cell may mean as bits. A word set is built from the breeder's comma-separated
 * male and female lists. Rows check how these lists combine with the built-in table and with the
 * terminology's own words, which BioTestUseWords sets. They also check digits and stud book
 * letters, which count only where the cell lies in the sex column. Further rows check gelding
 * words, which read male and set a flag through Sex's third argument. A seeded check runs every
 * table word in mixed case. Each test function gets a fresh terminology from init and cleanup.
 */
#include "biosexwords.h"
#include "../reg/bioregtesting.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Passed as an empty male or female list, so only the table and the terminology decide.
const QString kNoWords;

// Male word, female word: the words any column set reads, whatever it lists.
const QList<std::pair<QString, QString>> kSexWordTable{
    {"M", "F"},          {"Male", "Female"},       {"m", "w"},           {QString::fromUtf8("männlich"), "weiblich"},
    {"Dog", "Bitch"},    {"Sire", "Dam"},          {"Stallion", "Mare"}, {"Bull", "Cow"},
    {"Ram", "Ewe"},      {"Buck", "Doe"},          {"Boar", "Sow"},      {"Tom", "Queen"},
    {"Cock", "Hen"},     {QString::fromUtf8("Rüde"), QString::fromUtf8("Hündin")},
    {"Reu", "Teef"},     {"Hengst", "Stute"},      {"Kater", QString::fromUtf8("Kätzin")},
    {QString::fromUtf8("mâle"), "femelle"},        {"mannelijk", "vrouwelijk"}, {"macho", "hembra"},
    {"pes", "fena"},     {"pes", "suka"},          {"pies", "suka"},     {QString::fromUtf8("hřebec"), "klisna"},
    {QString::fromUtf8("кобель"), QString::fromUtf8("сука")}, {QString::fromUtf8("пес"), QString::fromUtf8("сука")},
    {QString::fromUtf8("самець"), QString::fromUtf8("самка")}, {"macho", QString::fromUtf8("fêmea")},
    {QString::fromUtf8("garanhão"), QString::fromUtf8("égua")}, {"ogier", "klacz"},
};

// Each character gets upper or lower case from its own random bit. Cyrillic and accented letters
// also change case, so the mixed spellings test case folding beyond ASCII.
QString SexRandomCase(const QString &word, QRandomGenerator &random)
{
    QString varied = word;
    for (QChar &c : varied)
        c = random.bounded(2) ? c.toUpper() : c.toLower();
    return varied;
}

} // namespace

class TestBioSexWords : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readsSex_data();
    void readsSex();
    void readsEveryVocabularysSexes_data();
    void readsEveryVocabularysSexes();
    void readsTheSpeciesWords_data();
    void readsTheSpeciesWords();
    void readsGeldingsAsMales_data();
    void readsGeldingsAsMales();
    void everyTableWordInAnyCase();
};

// A fresh terminology for each test function keeps the words that BioTestUseWords sets in one test
// out of the next.
void TestBioSexWords::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioSexWords::cleanup()
{
    BioDestroyTerminology();
}

void TestBioSexWords::readsSex_data()
{
    // Columns: the male and female lists, the cell, whether the cell lies in the sex column, and
    // the expected sex, where 0 is none, 1 male and 2 female.
    QTest::addColumn<QString>("male");
    QTest::addColumn<QString>("female");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("sexColumn");
    QTest::addColumn<int>("sex");

    QTest::newRow("listed male") << "M,MALE,DOG,D" << "F,FEMALE,BITCH,B" << "D" << false << 1;
    QTest::newRow("listed female") << "M,MALE,DOG,D" << "F,FEMALE,BITCH,B" << "b" << false << 2;
    // List items are trimmed before they are compared, so " Kapaun" matches "Kapaun".
    QTest::newRow("listed word with blanks") << " Hahn , Kapaun" << "Henne" << "Kapaun" << false << 1;
    // ",,M," yields only "M". Its empty items give an empty cell no sex, even in the sex column.
    QTest::newRow("empty items are no words") << ",,M," << "" << "" << true << 0;
    QTest::newRow("table without lists") << kNoWords << kNoWords << "Stallion" << false << 1;
    QTest::newRow("table beside lists") << "M" << "F" << "Mare" << false << 2;
    QTest::newRow("m/w") << kNoWords << kNoWords << "w" << false << 2;
    QTest::newRow("German capitals") << kNoWords << kNoWords << QString::fromUtf8("MÄNNLICH") << false << 1;
    // Accents fold both ways: a plain spelling matches the table's accented word, and a letter
    // followed by a combining mark matches the precomposed letter.
    QTest::newRow("accent left out") << kNoWords << kNoWords << "Hundin" << false << 2;
    QTest::newRow("accent in capitals") << kNoWords << kNoWords << QString::fromUtf8("MÂLE") << false << 1;
    QTest::newRow("accent as a mark of its own") << kNoWords << kNoWords << QString::fromUtf8("Ka\u0308tzin") << false
                                                 << 2;
    QTest::newRow("surrounding blanks") << kNoWords << kNoWords << " femelle " << false << 2;
    QTest::newRow("Spanish") << kNoWords << kNoWords << "Hembra" << false << 2;
    QTest::newRow("Dutch dog") << kNoWords << kNoWords << "reu" << false << 1;

    // The user's list decides a word the table gives the other sex: here "M" is
    // the Dutch mare ("merrie").
    QTest::newRow("listed beats table") << "H" << "M" << "m" << false << 2;
    QTest::newRow("table still fills the rest") << "H" << "M" << "Stute" << false << 2;
    // A word in both lists reads as no sex. "Y" matches the male "Y" and the female "y" without
    // regard to case, and in the next row this also hides the table's male reading of "M".
    QTest::newRow("listed for both sexes") << "X,Y" << "y" << "Y" << false << 0;
    QTest::newRow("listed for both hides the table") << "M" << "m" << "M" << false << 0;

    // Digits read only in the sex column. There "1" is male and "2" female, while "3" and "01"
    // mean nothing, and outside it "1" has no sex.
    QTest::newRow("1 outside the sex column") << kNoWords << kNoWords << "1" << false << 0;
    QTest::newRow("1 in the sex column") << kNoWords << kNoWords << "1" << true << 1;
    QTest::newRow("2 in the sex column") << kNoWords << kNoWords << "2" << true << 2;
    QTest::newRow("3 in the sex column") << kNoWords << kNoWords << "3" << true << 0;
    QTest::newRow("01 in the sex column") << kNoWords << kNoWords << "01" << true << 0;
    // A listed digit is also used only in the sex column, so "0", though listed male, reads 0
    // outside it.
    QTest::newRow("listed digit outside the sex column") << "0" << "9" << "0" << false << 0;
    QTest::newRow("listed digit in the sex column") << "0" << "9" << "9" << true << 2;
    // Listed digits come before the built-in ones: with "2" male and "1" female, "1" reads female.
    QTest::newRow("listed digits beat the table's") << "2" << "1" << "1" << true << 2;

    // The whole trimmed cell must be one word, so "Mary", "Domino", "Males" and "Male Dog" read 0
    // although each holds a word.
    QTest::newRow("name holding a word") << kNoWords << kNoWords << "Mary" << false << 0;
    QTest::newRow("name starting with a word") << kNoWords << kNoWords << "Domino" << false << 0;
    QTest::newRow("word with more") << kNoWords << kNoWords << "Males" << false << 0;
    QTest::newRow("two words") << kNoWords << kNoWords << "Male Dog" << false << 0;
    QTest::newRow("long name") << kNoWords << kNoWords << QString(5000, QLatin1Char('M')) << true << 0;
    QTest::newRow("empty") << kNoWords << kNoWords << "" << true << 0;

    // Italian and Finnish breeders' words.
    QTest::newRow("Italian male") << kNoWords << kNoWords << "Maschio" << false << 1;
    QTest::newRow("Italian female") << kNoWords << kNoWords << "femmina" << false << 2;
    QTest::newRow("Finnish dog") << kNoWords << kNoWords << "uros" << false << 1;
    QTest::newRow("Finnish bitch") << kNoWords << kNoWords << "NARTTU" << false << 2;
    QTest::newRow("Finnish female with an accent left out") << kNoWords << kNoWords << "lehma" << false << 2;

    // Czech, Slovak, Polish, Russian, Ukrainian and Portuguese breeders' words.
    QTest::newRow("Czech bitch") << kNoWords << kNoWords << "Fena" << false << 2;
    QTest::newRow("Polish dog") << kNoWords << kNoWords << "PIES" << false << 1;
    QTest::newRow("Russian dog") << kNoWords << kNoWords << QString::fromUtf8("Кобель") << false << 1;
    QTest::newRow("Russian letter for a female") << kNoWords << kNoWords << QString::fromUtf8("ж") << false << 2;
    // The Cyrillic letter that looks like M is another character. The female list's Latin "M" does
    // not catch it, so it reads male from the table.
    QTest::newRow("Cyrillic M is no Latin M") << "X" << "M" << QString::fromUtf8("М") << false << 1;
    QTest::newRow("Portuguese female, accent left out") << kNoWords << kNoWords << "femea" << false << 2;
    QTest::newRow("Polish gelding") << kNoWords << kNoWords << QString::fromUtf8("wałach") << false << 1;

    // A stud book's letters come after the table: "M" stays a male until the
    // parents' roles say otherwise.
    QTest::newRow("stud book stallion") << kNoWords << kNoWords << "S" << true << 1;
    // In the sex column "M" still reads male from the table. Only a list that names it female, as
    // "S" against "M" does, makes it a mare.
    QTest::newRow("stud book M is the table's male") << kNoWords << kNoWords << "M" << true << 1;
    QTest::newRow("stud book M listed as a mare") << "S" << "M" << "M" << true << 2;
}

void TestBioSexWords::readsEveryVocabularysSexes_data()
{
    // Where Sex must pick one sex, Readings keeps them all. "m" gives 3 because the table reads it
    // male and the stud book reads it a mare, while "F" and "s" have one reading each.
    QTest::addColumn<QString>("male");
    QTest::addColumn<QString>("female");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("sexColumn");
    // Bit 0 male, bit 1 female.
    QTest::addColumn<int>("sexes");

    QTest::newRow("M: male in the table, mare in a stud book") << kNoWords << kNoWords << "m" << true << 3;
    QTest::newRow("M listed for a mare") << "S" << "M" << "M" << true << 3;
    QTest::newRow("F: female alone") << kNoWords << kNoWords << "F" << true << 2;
    QTest::newRow("S: a stallion alone") << kNoWords << kNoWords << "s" << true << 1;
    // A word listed for females keeps the table's male reading among the readings, so "Stallion"
    // gives both bits.
    QTest::newRow("listed against the table") << kNoWords << "Stallion" << "Stallion" << false << 3;
    QTest::newRow("digits outside the sex column") << kNoWords << kNoWords << "2" << false << 0;
    QTest::newRow("no word") << kNoWords << kNoWords << "Mary" << true << 0;
}

void TestBioSexWords::readsEveryVocabularysSexes()
{
    QFETCH(QString, male);
    QFETCH(QString, female);
    QFETCH(QString, value);
    QFETCH(bool, sexColumn);
    QFETCH(int, sexes);
    // Builds the word set from the row's lists and compares the bit mask that Readings returns.
    QCOMPARE(CBioSexWords(male, female).Readings(value, sexColumn), sexes);
}

void TestBioSexWords::readsSex()
{
    QFETCH(QString, male);
    QFETCH(QString, female);
    QFETCH(QString, value);
    QFETCH(bool, sexColumn);
    QFETCH(int, sex);
    // Sex picks one sex for the cell; sexColumn switches on the digits and the stud book letters.
    QCOMPARE(CBioSexWords(male, female).Sex(value, sexColumn), sex);
}

void TestBioSexWords::readsTheSpeciesWords_data()
{
    // Columns: the words set for the terminology's male and female terms, the cell, and the
    // expected sex, with both lists empty.
    QTest::addColumn<QString>("maleWord");
    QTest::addColumn<QString>("femaleWord");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("sex");

    QTest::newRow("male word") << "Jack" << "Jenny" << "JACK" << 1;
    QTest::newRow("female word") << "Jack" << "Jenny" << "jenny" << 2;
    // A word of the table keeps its sex: the words of a file do not change
    // with the user's terminology.
    QTest::newRow("table before terminology") << "Hen" << "Cock" << "hen" << 2;
    // One word set for both terms reads as no sex.
    QTest::newRow("one word for both sexes") << "Kit" << "Kit" << "Kit" << 0;
    // "!" is what a caption shows for an empty word, yet a breeder may choose it.
    QTest::newRow("exclamation mark male") << "!" << "Jenny" << "!" << 1;
    QTest::newRow("exclamation mark female") << "Jack" << "!" << "!" << 2;
    // An empty male word adds no word, so an empty cell still reads 0.
    QTest::newRow("empty male word") << "" << "Jenny" << "" << 0;
}

void TestBioSexWords::readsTheSpeciesWords()
{
    QFETCH(QString, maleWord);
    QFETCH(QString, femaleWord);
    QFETCH(QString, value);
    QFETCH(int, sex);
    // Sets the terminology's words before the word set is built, then calls Sex with the cell
    // alone.
    BioTestUseWords({{BioTermMale, maleWord}, {BioTermFemale, femaleWord}});
    QCOMPARE(CBioSexWords(kNoWords, kNoWords).Sex(value), sex);
}

void TestBioSexWords::readsGeldingsAsMales_data()
{
    // Columns: the female list, the cell, the expected sex, and whether Sex reports a gelding
    // through its flag pointer.
    QTest::addColumn<QString>("female");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("sex");
    QTest::addColumn<bool>("gelding");

    QTest::newRow("German") << kNoWords << "Wallach" << 1 << true;
    QTest::newRow("English in capitals") << kNoWords << "GELDING" << 1 << true;
    QTest::newRow("French with an accent added") << kNoWords << QString::fromUtf8("Hongré") << 1 << true;
    QTest::newRow("Spanish with blanks") << kNoWords << " castrado " << 1 << true;
    // "castrated" is no gelding word and reads 0, "Stallion" is male without the flag, and
    // "Wallache" is a longer word and reads nothing.
    QTest::newRow("castrated says no sex") << kNoWords << "castrated" << 0 << false;
    QTest::newRow("a male's word is no gelding's") << kNoWords << "Stallion" << 1 << false;
    QTest::newRow("a longer word") << kNoWords << "Wallache" << 0 << false;
    QTest::newRow("Finnish") << kNoWords << "ruuna" << 1 << true;
    QTest::newRow("Italian") << kNoWords << "Castrone" << 1 << true;
    QTest::newRow("Russian") << kNoWords << QString::fromUtf8("Мерин") << 1 << true;
    // "G" reads male and sets the flag even though this test passes false for the sex column.
    QTest::newRow("a stud book's letter") << kNoWords << "G" << 1 << true;
    // The breeder's own list decides, as it does for every word of the table.
    QTest::newRow("listed for the other sex") << "Wallach" << "wallach" << 2 << false;
}

void TestBioSexWords::readsGeldingsAsMales()
{
    QFETCH(QString, female);
    QFETCH(QString, value);
    QFETCH(int, sex);
    QFETCH(bool, gelding);
    // The flag starts opposite to the expected value, so the second QCOMPARE passes only if Sex
    // writes it: true for a gelding word, false otherwise.
    bool read = !gelding;
    QCOMPARE(CBioSexWords(kNoWords, female).Sex(value, false, &read), sex);
    QCOMPARE(read, gelding);
}

void TestBioSexWords::everyTableWordInAnyCase()
{
    // With empty lists only the table decides, and each spelling must read as its own side of the
    // pair.
    const CBioSexWords words(kNoWords, kNoWords);
    QRandomGenerator random(76);
    for (int round = 0; round < 20; ++round) {
        for (const auto &[male, female] : kSexWordTable) {
            const QString variedMale = SexRandomCase(male, random);
            const QString variedFemale = SexRandomCase(female, random);
            // Comparing pairs puts the varied spelling into the failure message beside the sex
            // that was read.
            QCOMPARE(std::make_pair(variedMale, words.Sex(variedMale)), std::make_pair(variedMale, 1));
            QCOMPARE(std::make_pair(variedFemale, words.Sex(variedFemale)), std::make_pair(variedFemale, 2));
        }
    }
}

QTEST_GUILESS_MAIN(TestBioSexWords)
#include "tst_biosexwords.moc"
