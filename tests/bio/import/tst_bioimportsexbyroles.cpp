#include "bioimportcols.h"
#include "bioimportheadings.h"
#include "biomissingvaluewords.h"
#include "bionoparentwords.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "biosexwords.h"
#include "../reg/bioregtesting.h"
#include "importautomatically.h"
#include "testspreadsheet.h"

#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A herd in which every sire of the file is written with one word and every
// dam with the other; the pups that are no parent carry either.
struct SHerd
{
    QByteArray m_File;
    // "id/sex" of every animal in the order of its line (1 male, 2 female).
    QStringList m_Sexes;
    // How often the herd's sires and dams would hold their words by chance,
    // were each one's drawn from the column as its rows hold the words.
    double m_Chance = 1;
};

// A split of the parents that chance makes once in this many files or more
// often proves no sex words: a box's numbers may part a few parents so.
constexpr double kOnceInFiles = 1e-4;

// The herd's chance: the sires hold the male word and the dams the female.
double HerdChance(const QStringList &sires, const QStringList &dams, const QStringList &words, const QString &male,
                  const QString &female)
{
    const auto share = [&words](const QString &word) { return double(words.count(word)) / double(words.size()); };
    return std::pow(share(male), double(sires.size())) * std::pow(share(female), double(dams.size()));
}

// The herd's columns: ID, the sex, the sire, the dam, in the order given by
// the seed; a column of litter sizes where litter is set.
struct SHerdShape
{
    QString m_IdHeading = QStringLiteral("ID");
    QString m_SexHeading = QStringLiteral("Sex");
    QString m_SireHeading = QStringLiteral("Sire");
    QString m_DamHeading = QStringLiteral("Dam");
    QString m_Male;
    QString m_Female;
    int m_Founders = 3;
    int m_Pups = 8;
    bool m_Litter = false;
    // Where not empty, the last pup's sex, which no list or role reads.
    QString m_Stray;
    // The columns in the order above, else in the seed's.
    bool m_InOrder = false;
};

SHerd MakeHerd(const SHerdShape &shape, QRandomGenerator &random)
{
    struct SAnimal
    {
        QString m_Id;
        int m_Sex;
        QString m_Sire;
        QString m_Dam;
    };
    QList<SAnimal> animals;
    QStringList males;
    QStringList females;
    for (int i = 0; i < shape.m_Founders * 2; ++i) {
        const int sex = i % 2 + 1;
        animals.append({QStringLiteral("K%1").arg(100 + i), sex, {}, {}});
        (sex == 1 ? males : females).append(animals.last().m_Id);
    }
    for (int i = 0; i < shape.m_Pups; ++i) {
        const int sex = int(random.bounded(2)) + 1;
        animals.append({QStringLiteral("K%1").arg(200 + i), sex, males.at(random.bounded(males.size())),
                        females.at(random.bounded(females.size()))});
        // The later pups' parents may be earlier pups: they then prove the words too.
        (sex == 1 ? males : females).append(animals.last().m_Id);
    }
    // Every parent is named, so the founders come first in the file.
    QStringList headings{shape.m_IdHeading, shape.m_SexHeading, shape.m_SireHeading, shape.m_DamHeading};
    if (shape.m_Litter)
        headings.append(QStringLiteral("Wurf"));
    QList<int> order(headings.size());
    std::iota(order.begin(), order.end(), 0);
    if (!shape.m_InOrder)
        std::shuffle(order.begin(), order.end(), random);
    SHerd herd;
    const auto line = [&order](const QStringList &cells) {
        QStringList ordered;
        for (const int at : order)
            ordered.append(cells.at(at));
        return ordered.join(u',') + u'\n';
    };
    QString text = line(headings);
    QStringList sires;
    QStringList dams;
    QStringList words;
    for (const SAnimal &animal : std::as_const(animals)) {
        if (!animal.m_Sire.isEmpty() && !sires.contains(animal.m_Sire))
            sires.append(animal.m_Sire);
        if (!animal.m_Dam.isEmpty() && !dams.contains(animal.m_Dam))
            dams.append(animal.m_Dam);
    }
    for (const SAnimal &animal : std::as_const(animals)) {
        // The last pup is no parent: a word of its own leaves its sex unknown.
        const bool stray = !shape.m_Stray.isEmpty() && &animal == &animals.last();
        const QString word = stray ? shape.m_Stray : animal.m_Sex == 1 ? shape.m_Male : shape.m_Female;
        QStringList cells{animal.m_Id, word, animal.m_Sire, animal.m_Dam};
        if (shape.m_Litter)
            cells.append(QString::number(random.bounded(1, 10)));
        text += line(cells);
        words.append(word);
        herd.m_Sexes.append(QStringLiteral("%1/%2").arg(animal.m_Id).arg(stray ? 0 : animal.m_Sex));
    }
    herd.m_File = text.toUtf8();
    herd.m_Chance = HerdChance(sires, dams, words, shape.m_Male, shape.m_Female);
    return herd;
}

// "id/sex" of every animal of the register, in the order of the ids.
QStringList Sexes(const CBioReg &reg)
{
    QVector<int> ids = reg.GetRecordIds();
    std::sort(ids.begin(), ids.end());
    QStringList sexes;
    for (const int id : std::as_const(ids)) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        sexes.append(QStringLiteral("%1/%2").arg(animal->m_Name).arg(animal->m_Sex));
    }
    return sexes;
}

// Syllables of one script, written as its words are: a consonant and a vowel,
// or one sign where the script writes syllables or words.
QString MadeUpSyllable(int script, QRandomGenerator &random)
{
    const auto pick = [&random](const char16_t *from) {
        const QString letters = QString::fromUtf16(from);
        return letters.at(random.bounded(letters.size()));
    };
    switch (script) {
    case 0: // Latin, with accents
        return QString(pick(u"bdfgklmnprstvzčžñß")) + pick(u"aeiouyäöüéåø");
    case 1: // Cyrillic
        return QString(pick(u"бвгдзклмнпрстфхцчшщ")) + pick(u"аеиоуыэюяё");
    case 2: // Greek
        return QString(pick(u"βγδζθκλμνξπρστφχψ")) + pick(u"αεηιουωάέήίόύώ");
    case 3: // kana
        return QString(pick(u"かきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもらりるれろ"
                            u"カキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモラリルレロ"));
    case 4: // CJK ideographs
        return QString(QChar(char16_t(0x4E00 + random.bounded(0x5000))));
    case 5: // Arabic
        return QString(pick(u"بتثجحخدذرزسشصضطظعغفقكلمنهوي")) + pick(u"اوي");
    case 6: // Devanagari: a consonant and a vowel sign, which is a mark
        return QString(pick(u"कखगघचछजझटठडढतथदधनपफबभमयरलवशसह")) + pick(u"ािीुूेैोौ");
    default: // Hangul syllables
        return QString(QChar(char16_t(0xAC00 + random.bounded(11172))));
    }
}
constexpr int kMadeUpScripts = 8;

QString MadeUpWord(int script, QRandomGenerator &random)
{
    QString word;
    for (int syllables = int(random.bounded(1, 4)); syllables > 0; --syllables)
        word += MadeUpSyllable(script, random);
    return word;
}

// Whether a made-up word is one a list already reads: as a sex, no parent, a
// missing value or a heading. Those cases have tests of their own.
bool ListsRead(const QString &word)
{
    return CBioSexWords(QString(), QString()).Readings(word, true) != 0 || CBioNoParentWords().IsNoParent(word)
           || BioIsMissingValueWord(word) || CBioImportHeadings().Meaning(word).IsKnown();
}

QString UnlistedWord(int script, QRandomGenerator &random, const QStringList &taken)
{
    for (;;) {
        const QString word = MadeUpWord(script, random);
        if (!ListsRead(word) && !taken.contains(word, Qt::CaseInsensitive))
            return word;
    }
}

constexpr char16_t kUnprovenSex[] = u"The file does not prove the Sex column";

} // namespace

class TestBioImportSexByRoles : public QObject
{
    Q_OBJECT
private slots:
    void readsTheSexesTheRolesProve_data();
    void readsTheSexesTheRolesProve();
    void readsMadeUpSexWordsOfAnyScript_data();
    void readsMadeUpSexWordsOfAnyScript();
    void leavesAColumnTheRolesDoNotSplit_data();
    void leavesAColumnTheRolesDoNotSplit();
    void readsGeldingsBesideMadeUpSexWords_data();
    void readsGeldingsBesideMadeUpSexWords();
    void provesSexWordsPastChance_data();
    void provesSexWordsPastChance();
    void weighsARepeatedLineOnce();
};

// Words in the breeders' languages, under headings of the file's language
// the heading table does not know, and codes that a list reads the other way:
// each animal's sex is the one the roles prove, the pups' too. Parents'
// columns under unknown headings are taken by their place, the sires' first as
// files write them, and the report's first lines say so of the sexes too.
void TestBioImportSexByRoles::readsTheSexesTheRolesProve_data()
{
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QString>("male");
    QTest::addColumn<QString>("female");
    // What the report says of the list the roles outrank.
    QTest::addColumn<QString>("outranked");

    const QString none;
    QTest::newRow("Danish") << QStringList{u"Køn"_qs, "Far", "Mor"} << "han"
                            << "hun" << none;
    QTest::newRow("Polish") << QStringList{u"Płeć"_qs, "Ojciec", "Matka"} << "kan"
                            << "szuka" << none;
    QTest::newRow("Turkish") << QStringList{"Cinsiyet", "Baba", "Anne"} << "erkek" << u"dişi"_qs << none;
    QTest::newRow("Icelandic") << QStringList{"Kyn", u"Faðir"_qs, u"Móðir"_qs} << "hestur"
                               << "hryssa" << none;
    QTest::newRow("Japanese") << QStringList{u"性別"_qs, u"父"_qs, u"母"_qs} << u"オス"_qs << u"メス"_qs << none;
    QTest::newRow("Chinese") << QStringList{u"性别"_qs, u"父亲"_qs, u"母亲"_qs} << u"公"_qs << u"母"_qs << none;
    QTest::newRow("Greek") << QStringList{u"Φύλο"_qs, u"Πατέρας"_qs, u"Μητέρα"_qs} << u"αρσενικό"_qs << u"θηλυκό"_qs
                           << none;
    QTest::newRow("Romanian, under the sex's and the parents' headings")
        << QStringList{"Sex", "Sire", "Dam"} << "mascul" << u"femelă"_qs << none;
    QTest::newRow("codes as the list reads them") << QStringList{"Sex", "Sire", "Dam"} << "1"
                                                  << "2" << none;
    const QString swapped = QStringLiteral("; the roles outrank the list of sex words, which reads \"2\" as female "
                                           "(%1 animals, male by the roles) and \"1\" as male (%2 animals, female by "
                                           "the roles)");
    QTest::newRow("codes the other way, under the sex's heading") << QStringList{"Sex", "Sire", "Dam"} << "2"
                                                                  << "1" << swapped;
    QTest::newRow("codes the other way, under a heading of their own")
        << QStringList{"Geschl", "Vater", "Mutter"} << "2"
        << "1" << swapped;
}

void TestBioImportSexByRoles::readsTheSexesTheRolesProve()
{
    QFETCH(QStringList, headings);
    QFETCH(QString, male);
    QFETCH(QString, female);
    QFETCH(QString, outranked);

    QRandomGenerator random(7);
    SHerdShape shape;
    shape.m_SexHeading = headings.at(0);
    shape.m_SireHeading = headings.at(1);
    shape.m_DamHeading = headings.at(2);
    shape.m_Male = male;
    shape.m_Female = female;
    shape.m_Pups = 30;
    shape.m_InOrder = true;
    const SHerd herd = MakeHerd(shape, random);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_File);
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(Sexes(reg), herd.m_Sexes);
    QCOMPARE(run.m_Messages.filter(QStringLiteral("of the other sex")), QStringList());
    const CBioImportHeadings known;
    const bool byPlace = !known.Meaning(shape.m_SireHeading).IsKnown();
    QCOMPARE(run.m_Messages.filter(QString::fromUtf16(kUnprovenSex)).size(), byPlace ? 1 : 0);
    const QStringList said = run.m_Messages.filter(QStringLiteral("the roles outrank"));
    if (outranked.isEmpty()) {
        QCOMPARE(said, QStringList());
    } else {
        const QString males = QString::number(herd.m_Sexes.filter(QStringLiteral("/1")).size());
        const QString females = QString::number(herd.m_Sexes.filter(QStringLiteral("/2")).size());
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.front().contains(outranked.arg(males, females)), qPrintable(said.front()));
    }
}

// Sex words and a sex heading of made-up syllables in many scripts, and codes
// in either order: every animal's sex comes in exact. Where the parents'
// headings are made up too, their columns are taken by their place: the sexes
// come in exact, or the report's first lines say that they are not proven.
void TestBioImportSexByRoles::readsMadeUpSexWordsOfAnyScript_data()
{
    QTest::addColumn<int>("seed");
    for (int seed = 1; seed <= 64; ++seed)
        QTest::addRow("seed %d", seed) << seed;
}

void TestBioImportSexByRoles::readsMadeUpSexWordsOfAnyScript()
{
    QFETCH(int, seed);
    QRandomGenerator random{quint32(seed)};
    SHerdShape shape;
    const int script = int(random.bounded(kMadeUpScripts + 1));
    if (script == kMadeUpScripts) {
        // Codes of digits, in either order.
        const int first = int(random.bounded(10));
        const int second = (first + int(random.bounded(1, 10))) % 10;
        shape.m_Male = QString::number(first);
        shape.m_Female = QString::number(second);
    } else {
        shape.m_Male = UnlistedWord(script, random, {});
        shape.m_Female = UnlistedWord(script, random, {shape.m_Male});
    }
    const int headingScript = int(random.bounded(kMadeUpScripts));
    shape.m_SexHeading = UnlistedWord(headingScript, random, {QStringLiteral("ID"), QStringLiteral("Wurf")});
    const bool parentsMadeUp = random.bounded(4) == 0;
    if (parentsMadeUp) {
        QStringList taken{QStringLiteral("ID"), QStringLiteral("Wurf"), shape.m_SexHeading};
        shape.m_SireHeading = UnlistedWord(headingScript, random, taken);
        taken.append(shape.m_SireHeading);
        shape.m_DamHeading = UnlistedWord(headingScript, random, taken);
        // Where no heading is known, the values alone tell the columns.
        if (random.bounded(2) == 1) {
            taken.append(shape.m_DamHeading);
            shape.m_IdHeading = UnlistedWord(headingScript, random, taken);
        }
    }
    shape.m_Founders = int(random.bounded(2, 6));
    shape.m_Pups = int(random.bounded(4, 40));
    shape.m_Litter = random.bounded(2) == 1;
    if (random.bounded(2) == 1 && script < kMadeUpScripts)
        shape.m_Stray = UnlistedWord(script, random, {shape.m_Male, shape.m_Female});
    const SHerd herd = MakeHerd(shape, random);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_File);
    QCOMPARE(run.m_Result, CCmnOutcome());
    if (herd.m_Chance > kOnceInFiles) {
        // So few parents that chance may part them so: the column stays a
        // field, and the report says why first.
        QVERIFY2(OrvStatedDecisions(run.m_Messages).contains(QStringLiteral("the Sex column")),
                 qPrintable(run.m_Messages.join(u'\n')));
        QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldSex), -1);
        return;
    }
    const bool stated = !run.m_Messages.filter(QString::fromUtf16(kUnprovenSex)).isEmpty();
    // Codes a list reads as the parents' places do need no statement; where
    // one is made, the sexes are the file's, or every one the other.
    QVERIFY(!stated || parentsMadeUp);
    if (stated && Sexes(reg) != herd.m_Sexes) {
        QStringList swapped = herd.m_Sexes;
        for (QString &animal : swapped)
            animal = animal.section(u'/', 0, 0)
                     + (animal.endsWith(u"/1")   ? QStringLiteral("/2")
                        : animal.endsWith(u"/2") ? QStringLiteral("/1")
                                                 : QStringLiteral("/0"));
        QCOMPARE(Sexes(reg), swapped);
    } else {
        QCOMPARE(Sexes(reg), herd.m_Sexes);
    }
    const qint32 sex = run.m_Cols.IndexOfField(BioImportFieldSex);
    QVERIFY(sex >= 0);
    QCOMPARE(run.m_Cols.m_Cols.at(sex).m_Label, shape.m_SexHeading);
}

// Values the parents' roles do not split stay a field of their own, read as
// no sex: litter sizes, a box for each parent, and a pair no more than one
// sire and one dam hold.
void TestBioImportSexByRoles::leavesAColumnTheRolesDoNotSplit_data()
{
    QTest::addColumn<QByteArray>("file");

    QRandomGenerator random(11);
    SHerdShape litters;
    litters.m_SexHeading = QStringLiteral("Wurfgröße");
    litters.m_Founders = 5;
    litters.m_Pups = 30;
    litters.m_Male = QStringLiteral("%1");
    litters.m_Female = QStringLiteral("%1");
    SHerd herd = MakeHerd(litters, random);
    QString text = QString::fromUtf8(herd.m_File);
    while (text.contains(QStringLiteral("%1")))
        text.replace(text.indexOf(QStringLiteral("%1")), 2, QString::number(random.bounded(1, 9)));
    QTest::newRow("litter sizes") << text.toUtf8();
    QTest::newRow("a box of each parent's own")
        << QByteArray("ID,Box,Sire,Dam\nS1,1,,\nS2,2,,\nD1,3,,\nD2,4,,\nP1,5,S1,D1\nP2,6,S2,D2\nP3,7,S1,D2\n");
    QTest::newRow("one sire and one dam")
        << QByteArray("ID,Kyn,Sire,Dam\nS1,hestur,,\nD1,hryssa,,\nP1,hestur,S1,D1\nP2,hryssa,S1,D1\n");
    // The file's word for a missing value is no sex, though only the dams' rows hold it.
    QTest::newRow("litter sizes, NA for the dams'")
        << QByteArray("ID,Litter,Sire,Dam\nS1,14,,\nS2,14,,\nS3,4,,\nS4,4,,\nD1,NA,,\nD2,NA,,\n"
                      "P1,14,S1,D1\nP2,4,S2,D2\nP3,NA,S3,D1\nP4,14,S4,D2\n");
    // Two sexes and an unknown are three codes at most.
    QTest::newRow("litter sizes the parents happen to part")
        << QByteArray("ID,Litter,Sire,Dam\nS1,14,,\nS2,14,,\nS3,4,,\nS4,4,,\nD1,2,,\nD2,2,,\nD3,2,,\n"
                      "P1,14,S1,D1\nP2,7,S2,D2\nP3,2,S3,D3\nP4,15,S4,D1\nP5,4,S1,D2\n");
    QTest::newRow("the parents' boxes, not their pups'")
        << QByteArray("ID,Box,Sire,Dam\nS1,1,,\nS2,1,,\nD1,2,,\nD2,2,,\nP1,3,S1,D1\nP2,4,S2,D2\nP3,5,S1,D2\n"
                      "P4,6,S2,D1\nP5,7,S1,D1\nP6,8,S2,D2\n");
}

void TestBioImportSexByRoles::leavesAColumnTheRolesDoNotSplit()
{
    QFETCH(QByteArray, file);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, file);
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldSex), -1);
    // Only the parents' roles give sexes: no animal that is no parent has one.
    QSet<int> parents;
    for (const int id : reg.GetRecordIds())
        parents << reg.GetBioRecord(id)->m_Sire << reg.GetBioRecord(id)->m_Dam;
    for (const int id : reg.GetRecordIds()) {
        if (!parents.contains(id))
            QCOMPARE(reg.GetBioRecord(id)->m_Sex, 0);
    }
}

void TestBioImportSexByRoles::readsGeldingsBesideMadeUpSexWords_data()
{
    QTest::addColumn<int>("seed");
    for (int seed = 1; seed <= 24; ++seed)
        QTest::addRow("seed %d", seed) << seed;
}

// Sex words of made-up syllables that only the parents hold, while the pups
// that are no parent write a gelding's word of the table or a word no list
// knows, so that the words the roles prove fill no more than half the column:
// the column is the sex all the same, every gelding is male and the report
// says how each gelding's word was read.
void TestBioImportSexByRoles::readsGeldingsBesideMadeUpSexWords()
{
    QFETCH(int, seed);
    // Words the table reads as a gelding's, in several scripts and letter cases.
    static const QStringList kGeldings{QStringLiteral("Wallach"), QStringLiteral("gelding"), QStringLiteral("HONGRE"),
                                       QStringLiteral("castrado"), u"мерин"_qs, QStringLiteral("ruuna"), u"wałach"_qs};
    QRandomGenerator random{quint32(seed)};
    const int script = int(random.bounded(kMadeUpScripts));
    const QString male = UnlistedWord(script, random, {});
    const QString female = UnlistedWord(script, random, {male});
    const QString stray = UnlistedWord(script, random, {male, female});
    const QString heading = UnlistedWord(int(random.bounded(kMadeUpScripts)), random, {QStringLiteral("ID")});
    QString text = QStringLiteral("ID,%1,Sire,Dam\n").arg(heading);
    QStringList sexes;
    QMap<QString, int> geldings;
    for (int founder = 0; founder < 4; ++founder) {
        const int sex = founder % 2 + 1;
        text += QStringLiteral("K%1,%2,,\n").arg(100 + founder).arg(sex == 1 ? male : female);
        sexes.append(QStringLiteral("K%1/%2").arg(100 + founder).arg(sex));
    }
    // Geldings and the pups of unknown sex take turns; no pup is a parent,
    // and each founder is one.
    const int pups = int(random.bounded(6, 14));
    for (int pup = 0; pup < pups; ++pup) {
        const bool gelding = pup % 2 == 0;
        const QString word = gelding ? kGeldings.at(random.bounded(kGeldings.size())) : stray;
        if (gelding)
            ++geldings[word];
        text += QStringLiteral("K%1,%2,K%3,K%4\n")
                    .arg(200 + pup)
                    .arg(word)
                    .arg(100 + 2 * (pup / 2 % 2))
                    .arg(101 + 2 * ((pup / 2 + pup) % 2));
        sexes.append(QStringLiteral("K%1/%2").arg(200 + pup).arg(gelding ? 1 : 0));
    }
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, text.toUtf8());
    QCOMPARE(run.m_Result, CCmnOutcome());
    const qint32 sex = run.m_Cols.IndexOfField(BioImportFieldSex);
    QVERIFY2(sex >= 0, qPrintable(run.m_Messages.join(u'\n') + u'\n' + text));
    QCOMPARE(run.m_Cols.m_Cols.at(sex).m_Label, heading);
    QCOMPARE(Sexes(reg), sexes);
    for (auto it = geldings.cbegin(); it != geldings.cend(); ++it) {
        const QRegularExpression said(QStringLiteral("^%1 .+ ha(?:s|ve) the sex \"%2\", a gelding: read as male")
                                          .arg(it.value())
                                          .arg(QRegularExpression::escape(it.key())));
        QVERIFY2(!run.m_Messages.filter(said).isEmpty(), qPrintable(it.key() + u'\n' + run.m_Messages.join(u'\n')));
    }
}

// What supports a column whose words the roles part, besides the roles.
enum class ESexSupport
{
    None,    // a heading and words no list knows
    Heading, // the sex's own heading
    Listed,  // a gelding's word the table knows, on a pup that is no parent
};

void TestBioImportSexByRoles::provesSexWordsPastChance_data()
{
    QTest::addColumn<int>("parents");
    QTest::addColumn<int>("support");
    QTest::addColumn<int>("script");
    QTest::addColumn<bool>("byChance");

    // Half the rows hold each word, so that the roles of n sires and n dams
    // part them so by chance once in 4^n files: 6 of each are within the
    // bound, 7 past it. Codes of digits are the last script.
    int script = 0;
    for (const int parents : {2, 6, 7, 12}) {
        for (const ESexSupport support : {ESexSupport::None, ESexSupport::Heading, ESexSupport::Listed}) {
            for (int twice = 0; twice < 2; ++twice, script = (script + 1) % (kMadeUpScripts + 1))
                QTest::addRow("%d of each role, support %d, script %d", parents, int(support), script)
                    << parents << int(support) << script << (parents <= 6);
        }
    }
}

// The words of a column that the parents' roles part are the sexes where so
// many parents hold them that chance would hardly part them so. Where it
// might, the column stays a field, unless the heading or a listed word says it
// is the sex; either way the report's first lines say that the file does not
// prove it.
void TestBioImportSexByRoles::provesSexWordsPastChance()
{
    QFETCH(int, parents);
    QFETCH(int, support);
    QFETCH(int, script);
    QFETCH(bool, byChance);

    QRandomGenerator random{quint32(parents * 31 + support * 7 + script)};
    QString male;
    QString female;
    if (script == kMadeUpScripts) {
        while (male.isEmpty() || ListsRead(male))
            male = QString::number(random.bounded(3, 10));
        while (female.isEmpty() || female == male || ListsRead(female))
            female = QString::number(random.bounded(3, 10));
    } else {
        male = UnlistedWord(script, random, {});
        female = UnlistedWord(script, random, {male});
    }
    const QString heading = ESexSupport(support) == ESexSupport::Heading
                                ? QStringLiteral("Sex")
                                : UnlistedWord(int(random.bounded(kMadeUpScripts)), random, {QStringLiteral("ID")});
    QString text = QStringLiteral("ID,%1,Sire,Dam\n").arg(heading);
    QStringList sexes;
    QStringList sires;
    QStringList dams;
    QStringList words;
    for (int founder = 0; founder < parents * 2; ++founder) {
        const int sex = founder % 2 + 1;
        const QString id = QStringLiteral("K%1").arg(100 + founder);
        text += QStringLiteral("%1,%2,,\n").arg(id, sex == 1 ? male : female);
        sexes.append(QStringLiteral("%1/%2").arg(id).arg(sex));
        (sex == 1 ? sires : dams).append(id);
        words.append(sex == 1 ? male : female);
    }
    // Each founder a parent, and no pup one.
    for (int pup = 0; pup < parents * 2; ++pup) {
        const int sex = pup % 2 + 1;
        const QString id = QStringLiteral("K%1").arg(300 + pup);
        text += QStringLiteral("%1,%2,%3,%4\n").arg(id, sex == 1 ? male : female, sires.at(pup % parents),
                                                     dams.at(pup / 2 % parents));
        sexes.append(QStringLiteral("%1/%2").arg(id, byChance && support == int(ESexSupport::None) ? u"0"_qs
                                                                                                 : QString::number(sex)));
        words.append(sex == 1 ? male : female);
    }
    if (ESexSupport(support) == ESexSupport::Listed) {
        text += QStringLiteral("K500,gelding,%1,%2\n").arg(sires.front(), dams.front());
        sexes.append(QStringLiteral("K500/1"));
        words.append(QStringLiteral("gelding"));
    }
    // The fixture is on the side of the bound its row says.
    QCOMPARE(HerdChance(sires, dams, words, male, female) > kOnceInFiles, byChance);

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, text.toUtf8());
    QCOMPARE(run.m_Result, CCmnOutcome());
    const QString said = run.m_Messages.join(u'\n') + u'\n' + text;
    QCOMPARE(OrvStatedDecisions(run.m_Messages).contains(QStringLiteral("the Sex column")), byChance);
    QCOMPARE(Sexes(reg), sexes);
    const bool taken = !byChance || ESexSupport(support) != ESexSupport::None;
    const qint32 sex = run.m_Cols.IndexOfField(BioImportFieldSex);
    QVERIFY2(taken == (sex >= 0), qPrintable(said));
    // Not taken, the words are kept as written in a field of the heading's.
    qsizetype kept = -1;
    for (qsizetype c = 0; c < run.m_Cols.m_Cols.size(); ++c) {
        if (run.m_Cols.m_Cols.at(c).m_Label == heading)
            kept = c;
    }
    QVERIFY2(kept >= 0, qPrintable(said));
    QCOMPARE(run.m_Cols.m_Cols.at(kept).m_Field, taken ? qint32(BioImportFieldSex) : qint32(BioImportFieldUser));
}

// Seven sires and six dams, of eleven animals of the male word and fourteen
// of the female: chance parts them so once in about 10,200 files, past the
// bound. Two lines that repeat a male's are left out as the same animal; had
// their words counted twice, the shares would even out and the same parents'
// split would seem to come by chance once in 8,600 files.
void TestBioImportSexByRoles::weighsARepeatedLineOnce()
{
    const QString male = QStringLiteral("hestur");
    const QString female = QStringLiteral("hryssa");
    QString text = QStringLiteral("ID,Kyn,Sire,Dam\n");
    QStringList sexes;
    QStringList sires;
    QStringList dams;
    QStringList words;
    for (int founder = 0; founder < 13; ++founder) {
        const int sex = founder < 7 ? 1 : 2;
        const QString id = QStringLiteral("K%1").arg(100 + founder);
        text += QStringLiteral("%1,%2,,\n").arg(id, sex == 1 ? male : female);
        sexes.append(QStringLiteral("%1/%2").arg(id).arg(sex));
        (sex == 1 ? sires : dams).append(id);
        words.append(sex == 1 ? male : female);
    }
    QStringList lines;
    for (int pup = 0; pup < 12; ++pup) {
        const int sex = pup < 4 ? 1 : 2;
        const QString id = QStringLiteral("K%1").arg(300 + pup);
        lines.append(QStringLiteral("%1,%2,%3,%4\n").arg(id, sex == 1 ? male : female, sires.at(pup % 7),
                                                          dams.at(pup % 6)));
        sexes.append(QStringLiteral("%1/%2").arg(id).arg(sex));
        words.append(sex == 1 ? male : female);
    }
    text += lines.join(QString()) + lines.at(0) + lines.at(1);
    QVERIFY(HerdChance(sires, dams, words, male, female) <= kOnceInFiles);
    QVERIFY(HerdChance(sires, dams, words + QStringList{male, male}, male, female) > kOnceInFiles);

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, text.toUtf8());
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(Sexes(reg), sexes);
    QVERIFY2(run.m_Cols.IndexOfField(BioImportFieldSex) >= 0, qPrintable(run.m_Messages.join(u'\n')));
    QCOMPARE(OrvStatedDecisions(run.m_Messages), QStringList());
}

QTEST_GUILESS_MAIN(TestBioImportSexByRoles)
#include "tst_bioimportsexbyroles.moc"
