#include "bioimportcols.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "../reg/bioregtesting.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmnframework.h"
#include "cmnsystemsettings.h"
#include "importautomatically.h"
#include "testsettingsscope.h"

#include <QDate>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <iterator>

namespace {

// What a column of a generated herd holds.
enum EHerdColumn : char {
    HerdKey = 'k',    // the animal's registry number
    HerdSire = 's',   // the sire's registry number
    HerdDam = 'd',    // the dam's registry number
    HerdSex = 'x',    // the sex, in the herd's own words
    HerdGroup = 'g',  // a group's small number, which may equal a registry number by chance
    HerdBorn = 'b',   // the year of birth
};

// A herd as a breeder writes it, with every animal's parents known to the test.
struct CHerd
{
    QByteArray m_Bytes;
    // "key<sire,dam" per row, in the order of the rows; empty where no parent is named.
    QStringList m_Links;
    // By registry number, the name the links give its animal where the herd has names:
    // the register may name an animal by either.
    QHash<QString, QString> m_Names;
};

struct CHerdShape
{
    QStringList m_Headings;
    QByteArray m_Kinds; // an EHerdColumn per heading
    QString m_MaleWord = QStringLiteral("M");
    QString m_FemaleWord = QStringLiteral("F");
    int m_Animals = 41;
    // How many animals in a hundred are founders, and of their parents how many
    // in a hundred are named though they have no line.
    int m_FounderPercent = 33;
    int m_OutsidePercent = 60;
    // Registry numbers as small whole numbers, else as a registry writes them.
    bool m_SmallNumbers = false;
    // Some registry numbers hold a character that shows nothing, wherever they are written.
    bool m_Invisible = false;
};

// Characters a registry number may hold that show nothing: a C1 control, a
// direction's embedding and mark.
constexpr char16_t kInvisibleInKeys[] = {u'\u0080', u'\u202A', u'\u200E'};

QString WithoutInvisible(QString text)
{
    for (const char16_t invisible : kInvisibleInKeys)
        text.remove(QChar(invisible));
    return text;
}

// A pedigree whose first third are founders, each later animal the offspring of
// an earlier male and female; founders' parents may be named without a line.
CHerd MakeHerd(const CHerdShape &shape, quint32 seed)
{
    QRandomGenerator random(seed);
    const int count = shape.m_Animals;
    QStringList keys;
    QList<int> sexes;
    for (int i = 0; i < count; ++i) {
        keys.append(shape.m_SmallNumbers ? QString::number(i + 1)
                                         : QStringLiteral("NO-%1/%2").arg(1000 + int(random.bounded(9000))).arg(i % 90 + 10));
        sexes.append(i < 2 ? i + 1 : int(random.bounded(2)) + 1);
    }
    QStringList written = keys;
    for (QString &key : written) {
        if (shape.m_Invisible && random.bounded(3) == 0)
            key.insert(random.bounded(key.size() + 1), QChar(kInvisibleInKeys[random.bounded(3)]));
    }
    QList<QString> sires(count), dams(count);
    int outside = 0;
    for (int i = 0; i < count; ++i) {
        if (i < std::max(2, count * shape.m_FounderPercent / 100)) {
            if (int(random.bounded(100)) < shape.m_OutsidePercent) {
                sires[i] = QStringLiteral("X-%1").arg(++outside);
                dams[i] = QStringLiteral("X-%1").arg(++outside);
            }
            continue;
        }
        QList<int> males, females;
        for (int j = 0; j < i; ++j)
            (sexes.at(j) == 1 ? males : females).append(j);
        sires[i] = keys.at(males.at(int(random.bounded(qsizetype(males.size())))));
        dams[i] = keys.at(females.at(int(random.bounded(qsizetype(females.size())))));
    }
    // A parent the file does not write is no link.
    if (!shape.m_Kinds.contains(HerdSire))
        sires.fill(QString());
    if (!shape.m_Kinds.contains(HerdDam))
        dams.fill(QString());
    CHerd herd;
    herd.m_Bytes = shape.m_Headings.join(u',').toUtf8() + '\n';
    for (int i = 0; i < count; ++i) {
        QStringList cells;
        for (const char kind : shape.m_Kinds) {
            switch (kind) {
            case HerdKey:
                cells.append(written.at(i));
                break;
            case HerdSire:
                cells.append(keys.contains(sires.at(i)) ? written.at(keys.indexOf(sires.at(i))) : sires.at(i));
                break;
            case HerdDam:
                cells.append(keys.contains(dams.at(i)) ? written.at(keys.indexOf(dams.at(i))) : dams.at(i));
                break;
            case HerdSex:
                cells.append(sexes.at(i) == 1 ? shape.m_MaleWord : shape.m_FemaleWord);
                break;
            case HerdGroup:
                cells.append(QString::number(1 + random.bounded(6)));
                break;
            case HerdBorn:
                cells.append(QString::number(1990 + i / 4));
                break;
            }
        }
        herd.m_Bytes += cells.join(u',').toUtf8() + '\n';
        herd.m_Links.append(QStringLiteral("%1<%2,%3").arg(keys.at(i), sires.at(i), dams.at(i)));
    }
    return herd;
}

// "key<sire,dam" for each of the rows' animals, as the register links them.
QStringList Links(const CBioReg &reg, const CHerd &herd)
{
    QHash<QString, const CBioRegRecord *> byName;
    const auto named = [&herd](const QString &name) { return herd.m_Names.value(name, name); };
    // Characters that show nothing may be kept or left out with a word; the links are what counts here.
    for (const int id : reg.GetRecordIds())
        byName.insert(named(WithoutInvisible(reg.GetBioRecord(id)->m_Name)), reg.GetBioRecord(id));
    const auto name = [&](int id) {
        return id > 0 ? named(WithoutInvisible(reg.GetBioRecord(id)->m_Name)) : QString();
    };
    QStringList links;
    for (const QString &row : herd.m_Links) {
        const QString key = row.section(u'<', 0, 0);
        const CBioRegRecord *animal = byName.value(key);
        links.append(animal ? QStringLiteral("%1<%2,%3").arg(key, name(animal->m_Sire), name(animal->m_Dam))
                            : QStringLiteral("%1 missing").arg(key));
    }
    return links;
}

// A dairy's test-day records: each cow on one to five lines, with her days in
// milk and yield. The sires are bulls of small numbers without lines of their
// own; some dams are cows of the file. With small, the cows' numbers are as
// small as the days in milk. The cows' numbers stand under keyHeading.
CHerd DairyTestDays(quint32 seed, int cows, const QString &keyHeading)
{
    QRandomGenerator random(seed);
    CHerd herd;
    herd.m_Bytes = keyHeading.toUtf8() + ",sire,dam,dim,milk\n";
    QStringList ids;
    for (int cow = 0; cow < cows; ++cow) {
        const QString id = QString::number(20000 + cow * 7 + int(random.bounded(7)));
        const QString sire = QString::number(1 + random.bounded(300));
        const QString dam = !ids.isEmpty() && random.bounded(3) == 0
                                ? ids.at(random.bounded(ids.size()))
                                : QString::number(10000 + cow * 9 + int(random.bounded(9)));
        ids.append(id);
        for (int day = 0, days = 1 + int(random.bounded(5)); day < days; ++day)
            herd.m_Bytes += QStringLiteral("%1,%2,%3,%4,%5.%6\n")
                                .arg(id, sire, dam)
                                .arg(5 + random.bounded(300))
                                .arg(10 + random.bounded(30))
                                .arg(random.bounded(10))
                                .toUtf8();
        herd.m_Links.append(QStringLiteral("%1<%2,%3").arg(id, sire, dam));
    }
    return herd;
}

// Letters of several scripts, a consonant and a vowel a syllable, for words no
// list of headings or sex words holds.
struct CScript
{
    const char16_t *m_Consonants;
    const char16_t *m_Vowels;
};
constexpr CScript kScripts[] = {
    {u"bdgklmnprstvz", u"aeiou"},
    {u"бвгдзклмнпрстф", u"аеиоуя"},
    {u"βγδζκλμνπρστφ", u"αεηιοω"},
    {u"ბგდვზკლმნპრსტ", u"აეიოუ"},
    {u"קרשתבגדהזחטכלמנ", u"\u05B8\u05B4\u05B5"},
};

// A made-up word of the script: two or three syllables.
QString MadeUpWord(QRandomGenerator &random, const CScript &script)
{
    const QStringView consonants(script.m_Consonants);
    const QStringView vowels(script.m_Vowels);
    QString word;
    for (int i = 0, n = 2 + int(random.bounded(2)); i < n; ++i)
        word += consonants.at(random.bounded(consonants.size())) + QString(vowels.at(random.bounded(vowels.size())));
    return word;
}

// Made-up words of the script, none twice.
class CFreshWords
{
public:
    CFreshWords(QRandomGenerator &random, const CScript &script) : m_Random(random), m_Script(script) {}
    QString operator()()
    {
        QString word;
        do
            word = MadeUpWord(m_Random, m_Script);
        while (m_Used.contains(word));
        m_Used.insert(word);
        return word;
    }

private:
    QRandomGenerator &m_Random;
    const CScript &m_Script;
    QSet<QString> m_Used;
};

// A herd whose headings, names and sex words no list knows, with a registry
// number in front: the parents named by their numbers or their names, the
// sire's column or the dam's first, a column of small numbers beside. Where
// listedName is given, one animal bears it as its name.
CHerd MadeUpHerd(quint32 seed, const QString &listedName = QString())
{
    QRandomGenerator random(seed);
    const CScript &script = kScripts[random.bounded(int(std::size(kScripts)))];
    CFreshWords fresh(random, script);
    const int count = 30 + int(random.bounded(60));
    const bool byName = random.bounded(2) == 0;
    const bool damFirst = random.bounded(2) == 0;
    const QString male = fresh();
    const QString female = fresh();
    CHerd herd;
    QStringList keys, names;
    QList<int> sexes;
    for (int i = 0; i < count; ++i) {
        keys.append(QStringLiteral("%1%2").arg(QChar(u'A' + random.bounded(26))).arg(100000 + i * 13 + random.bounded(13)));
        names.append(fresh());
        herd.m_Names.insert(keys.last(), names.last());
        sexes.append(i < 2 ? i + 1 : int(random.bounded(2)) + 1);
    }
    if (!listedName.isEmpty()) {
        const int named = int(random.bounded(count));
        names[named] = listedName;
        herd.m_Names.insert(keys.at(named), listedName);
    }
    QStringList headings{fresh(), fresh(), fresh(), fresh(), fresh(), fresh()};
    herd.m_Bytes = headings.join(u';').toUtf8() + '\n';
    for (int i = 0; i < count; ++i) {
        QString sire, dam;
        if (i >= count / 4) {
            QList<int> males, females;
            for (int j = 0; j < i; ++j)
                (sexes.at(j) == 1 ? males : females).append(j);
            const int s = males.at(random.bounded(males.size()));
            const int d = females.at(random.bounded(females.size()));
            sire = byName ? names.at(s) : keys.at(s);
            dam = byName ? names.at(d) : keys.at(d);
            herd.m_Links.append(QStringLiteral("%1<%2,%3").arg(names.at(i), names.at(s), names.at(d)));
        } else {
            herd.m_Links.append(QStringLiteral("%1<,").arg(names.at(i)));
        }
        const QStringList cells{keys.at(i), names.at(i), damFirst ? dam : sire, damFirst ? sire : dam,
                                sexes.at(i) == 1 ? male : female, QString::number(1 + random.bounded(9))};
        herd.m_Bytes += cells.join(u';').toUtf8() + '\n';
    }
    return herd;
}

// What a herd numbered densely writes beside its key and parents.
struct CDenseShape
{
    bool m_Sexes = false;   // a sex column, in made-up words
    bool m_Dates = false;   // a date of birth, the parents born before their offspring
    bool m_Repeats = false; // some rows written again whole, so that the key repeats
};

// A herd whose animals are numbered 1..N, so that any column of small numbers
// names them by chance: a count beside the key (every cell filled, values
// repeated), the parents by number, every heading a made-up word of the script.
CHerd DenseMadeUpHerd(quint32 seed, const CDenseShape &shape, const CScript &script)
{
    QRandomGenerator random(seed);
    CFreshWords fresh(random, script);
    const int count = 40 + int(random.bounded(40));
    const QString male = fresh();
    const QString female = fresh();
    QStringList headings{fresh(), fresh(), fresh(), fresh()};
    if (shape.m_Sexes)
        headings.append(fresh());
    if (shape.m_Dates)
        headings.append(fresh());
    CHerd herd;
    herd.m_Bytes = headings.join(u';').toUtf8() + '\n';
    QList<int> sexes;
    QList<QByteArray> lines;
    for (int i = 0; i < count; ++i) {
        sexes.append(i < 2 ? i + 1 : int(random.bounded(2)) + 1);
        QString sire, dam;
        if (i >= count / 4) {
            QList<int> males, females;
            for (int j = 0; j < i; ++j)
                (sexes.at(j) == 1 ? males : females).append(j);
            sire = QString::number(males.at(random.bounded(males.size())) + 1);
            dam = QString::number(females.at(random.bounded(females.size())) + 1);
        }
        herd.m_Links.append(QStringLiteral("%1<%2,%3").arg(i + 1).arg(sire, dam));
        QStringList cells{QString::number(1 + random.bounded(12)), QString::number(i + 1), sire, dam};
        if (shape.m_Sexes)
            cells.append(sexes.at(i) == 1 ? male : female);
        if (shape.m_Dates)
            cells.append(QDate(1990, 1, 1).addDays(i * 60 + int(random.bounded(30))).toString(u"dd.MM.yyyy"));
        lines.append(cells.join(u';').toUtf8() + '\n');
    }
    for (int again = 0; shape.m_Repeats && again < 3; ++again)
        lines.insert(random.bounded(lines.size()), lines.at(random.bounded(lines.size())));
    for (const QByteArray &line : std::as_const(lines))
        herd.m_Bytes += line;
    return herd;
}

// A list that gives each animal or plant on several lines (plots of a trial,
// starts of a racehorse), its parents the same on each: no column's values
// are all different but a plot's or a start's own number. With a heading line
// or without: under headings the female parent's column first, without them
// the male's, as files write them where nothing else tells.
CHerd RepeatedKeyHerd(quint32 seed, const QString &heading)
{
    QRandomGenerator random(seed);
    const bool headed = !heading.isEmpty();
    const int count = 40 + int(random.bounded(40));
    QStringList keys;
    QList<QStringList> lines;
    for (int i = 0; i < count; ++i) {
        keys.append(QStringLiteral("TM%1-%2").arg(10 + i % 80).arg(1000 + i * 11 + int(random.bounded(11))));
        const bool founder = i < count / 4;
        const QString mother = founder ? QString() : keys.at(random.bounded(i / 2));
        const QString father = founder ? QString() : keys.at(i / 2 + random.bounded(i - i / 2));
        for (int line = 0, n = 1 + int(random.bounded(4)); line < n; ++line)
            lines.append({keys.at(i), mother, father, QString::number(1 + random.bounded(12))});
    }
    CHerd herd;
    for (int i = 0; i < count; ++i) {
        for (const QStringList &line : std::as_const(lines)) {
            if (line.at(0) == keys.at(i)) {
                herd.m_Links.append(QStringLiteral("%1<%2,%3").arg(line.at(0), line.at(2), line.at(1)));
                break;
            }
        }
    }
    std::shuffle(lines.begin(), lines.end(), random);
    if (headed)
        herd.m_Bytes = heading.toUtf8() + '\n';
    for (qsizetype line = 0; line < lines.size(); ++line) {
        const QStringList &cells = lines.at(line);
        herd.m_Bytes += QString(headed ? QString::number(1001 + line) + u',' : QString())
                            .append(QStringList{cells.at(0), cells.at(headed ? 1 : 2), cells.at(headed ? 2 : 1),
                                                cells.at(3)}
                                        .join(u','))
                            .toUtf8()
                        + '\n';
    }
    return herd;
}

} // namespace

Q_DECLARE_METATYPE(CHerdShape)
Q_DECLARE_METATYPE(CDenseShape)

// Parent and key columns taken by what the file proves: the values each column
// names, the sexes of the animals named, and the register each reading makes,
// whatever the headings say or leave unsaid.
class TestBioImportParentsAndKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void takesTheParentsTheValuesProve_data();
    void takesTheParentsTheValuesProve();
    void keyOfAHeadingBeatsChanceLinks_data();
    void keyOfAHeadingBeatsChanceLinks();
    void linksHerdsOfWordsNoListKnows_data();
    void linksHerdsOfWordsNoListKnows();
    void takesTheKeyADenseHerdProves_data();
    void takesTheKeyADenseHerdProves();
    void takesTheRepeatedKeyTheParentsName_data();
    void takesTheRepeatedKeyTheParentsName();

private:
    CTestSettingsScope m_Settings;
};

void TestBioImportParentsAndKeys::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    // The record check that ends an import writes the dates it names in the settings' format.
    CmnCreateSystemSettings();
}

void TestBioImportParentsAndKeys::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportParentsAndKeys::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
    CBioTerminologySettings horses;
    horses.ApplySpeciesDefaults(BioSpeciesHorses);
    BioSetTerminology(horses);
}

void TestBioImportParentsAndKeys::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportParentsAndKeys::takesTheParentsTheValuesProve_data()
{
    QTest::addColumn<CHerdShape>("shape");
    // Where the file cannot tell, the decision is asked and stated first; else every link is exact.
    QTest::addColumn<bool>("asked");

    const auto shape = [](const QStringList &headings, const QByteArray &kinds, int founders = 33) {
        CHerdShape made;
        made.m_Headings = headings;
        made.m_Kinds = kinds;
        made.m_FounderPercent = founders;
        made.m_OutsidePercent = founders > 50 ? 100 : 60;
        return made;
    };
    // Most parent cells name founders' parents without a line.
    QTest::newRow("registry number beside Far and Mor, most parents outside")
        << shape({"Reg.nr.", "Far", "Mor", "Kjønn", "Født"}, "ksdxb", 70) << false;
    QTest::newRow("registry number beside 父 and 母, most parents outside")
        << shape({"登録番号", "父", "母", "性別"}, "ksdx", 70) << false;
    QTest::newRow("registry number beside Far and Mor")
        << shape({"Reg.nr.", "Far", "Mor", "Kjønn", "Født"}, "ksdxb") << false;
    QTest::newRow("Tată beside Mamă") << shape({"Nr", "Tată", "Mamă", "Sex"}, "ksdx") << false;
    QTest::newRow("Group and Stud beside Dam")
        << shape({"ID", "Group", "Stud", "Dam", "Sex"}, "kgsdx") << false;
    CHerdShape numbered = shape({"Nr", "Box", "Stud", "Dam", "Sex"}, "kgsdx");
    numbered.m_SmallNumbers = true;
    QTest::newRow("Box and Stud beside Dam, numbered as the boxes are") << numbered << false;
    CHerdShape boxed = shape({"Nr", "Box", "Dam"}, "kgd");
    boxed.m_SmallNumbers = true;
    QTest::newRow("Box beside Dam, no sex written, numbered as the boxes are") << boxed << false;
    QTest::newRow("Tată beside Mamă, no sex written") << shape({"Nr", "Tată", "Mamă"}, "ksd") << false;
    QTest::newRow("Mor beside Sire, no sex written") << shape({"ID", "Mor", "Sire"}, "kds") << false;
    CHerdShape invisible = shape({"ID", "Sire", "Dam", "Sex"}, "ksdx");
    invisible.m_Invisible = true;
    QTest::newRow("registry numbers holding characters that show nothing") << invisible << false;
    invisible.m_SmallNumbers = true;
    QTest::newRow("numbers holding characters that show nothing") << invisible << false;
    QTest::newRow("Sire beside Mor") << shape({"ID", "Sire", "Mor", "Sex"}, "ksdx") << false;
    QTest::newRow("P1 and P2 naming males and females") << shape({"ID", "P1", "P2", "Sex"}, "ksdx") << false;
    QTest::newRow("P2 and P1 naming females and males") << shape({"ID", "P2", "P1", "Sex"}, "kdsx") << false;
    QTest::newRow("Female_Parent before Male_Parent")
        << shape({"ID", "Female_Parent", "Male_Parent", "Sex"}, "kdsx") << false;
    QTest::newRow("Female_Parent before Male_Parent, no sex written")
        << shape({"ID", "Female_Parent", "Male_Parent"}, "kds") << false;
    QTest::newRow("dam's column first, no sex written") << shape({"ID", "A", "B"}, "kds") << true;
}

void TestBioImportParentsAndKeys::takesTheParentsTheValuesProve()
{
    QFETCH(CHerdShape, shape);
    QFETCH(bool, asked);
    for (quint32 seed = 1; seed <= 3; ++seed) {
        const CHerd herd = MakeHerd(shape, seed);
        CBioReg reg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
        QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
        const bool stated = run.m_Messages.value(0).startsWith(QStringLiteral("The file does not prove"));
        if (asked) {
            QVERIFY2(stated, qPrintable(run.m_Messages.join(u'\n')));
            continue;
        }
        QCOMPARE(Links(reg, herd), herd.m_Links);
        QVERIFY2(!stated, qPrintable(run.m_Messages.value(0)));
    }
}

void TestBioImportParentsAndKeys::keyOfAHeadingBeatsChanceLinks_data()
{
    QTest::addColumn<int>("script");
    QTest::newRow("the key's heading") << -1;
    for (int script = 0; script < int(std::size(kScripts)); ++script)
        QTest::addRow("a heading no list knows, script %d", script) << script;
}

// Test days repeat each cow's number; the bulls' small numbers name days in
// milk by chance, as many as a key's values: the cows' column is the key,
// each cow one animal with her parents, whether a heading says so or the
// parents' links beyond chance and her lines' alike parents do.
void TestBioImportParentsAndKeys::keyOfAHeadingBeatsChanceLinks()
{
    QFETCH(int, script);
    for (quint32 seed = 1; seed <= 3; ++seed) {
        QRandomGenerator random(seed);
        const CHerd herd = DairyTestDays(seed, 400,
                                         script < 0 ? QStringLiteral("id") : MadeUpWord(random, kScripts[script]));
        CBioReg reg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
        QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
        QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldId), 0);
        QCOMPARE(Links(reg, herd), herd.m_Links);
    }
}

void TestBioImportParentsAndKeys::linksHerdsOfWordsNoListKnows_data()
{
    QTest::addColumn<bool>("listedName");
    QTest::newRow("names of words no list knows") << false;
    // A column of names all different is the key the parents name, though a
    // list reads one of them as a sex, and that name tells no row's sex: a
    // sex column's words are half its few values at least.
    QTest::newRow("a name a list reads as a sex") << true;
}

// Nothing but the values tells the key, the names and the parents; the sire's
// column is told from the dam's by nothing the file writes, and so is asked:
// stated first, each animal still has its two parents.
void TestBioImportParentsAndKeys::linksHerdsOfWordsNoListKnows()
{
    QFETCH(bool, listedName);
    CBioImportCols listed;
    listed.SetDefaults();
    QStringList sexWords = (listed.m_MaleWords + u',' + listed.m_FemaleWords).split(u',');
    sexWords.removeIf([](const QString &word) { return word.size() < 2; });
    for (quint32 seed = 1; seed <= 40; ++seed) {
        const CHerd herd = MadeUpHerd(seed, listedName ? sexWords.at(seed % sexWords.size()) : QString());
        CBioReg reg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
        QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
        const QStringList links = Links(reg, herd);
        if (links == herd.m_Links)
            continue;
        QVERIFY2(run.m_Messages.value(0).startsWith(QStringLiteral("The file does not prove")),
                 qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(run.m_Messages.join(u'\n'), herd.m_Bytes)));
        QStringList swapped;
        for (const QString &link : links) {
            const QString parents = link.section(u'<', 1);
            swapped.append(link.section(u'<', 0, 0) + u'<' + parents.section(u',', 1) + u',' + parents.section(u',', 0, 0));
        }
        QCOMPARE(swapped, herd.m_Links);
    }
}

void TestBioImportParentsAndKeys::takesTheKeyADenseHerdProves_data()
{
    QTest::addColumn<CDenseShape>("shape");
    // The file proves the key where the rows its parents name are each parent's
    // sex, or born before the rows naming them; otherwise the links are no more
    // than chance makes and the key is stated.
    QTest::addColumn<bool>("proven");
    QTest::newRow("sexes, rows written again") << CDenseShape{true, false, true} << true;
    QTest::newRow("sexes and dates, rows written again") << CDenseShape{true, true, true} << true;
    QTest::newRow("sexes, each row once") << CDenseShape{true, false, false} << true;
    QTest::newRow("dates, rows written again") << CDenseShape{false, true, true} << true;
    QTest::newRow("neither sexes nor dates, rows written again") << CDenseShape{false, false, true} << false;
}

// Animals numbered 1..N are named by any column of small numbers by chance.
// The key is the column whose rows the parents name as parents are: of their
// sex, born before their offspring; where it proves nothing, the key the
// parents name most, its repeated rows keeping their parents, is stated first,
// never a count that merely holds the same small numbers.
void TestBioImportParentsAndKeys::takesTheKeyADenseHerdProves()
{
    QFETCH(CDenseShape, shape);
    QFETCH(bool, proven);
    const QString kNotProven = QStringLiteral("The file does not prove ");
    for (quint32 seed = 1; seed <= 10; ++seed) {
        const CScript &script = kScripts[seed % std::size(kScripts)];
        const CHerd herd = DenseMadeUpHerd(seed, shape, script);
        CBioReg reg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
        const QString story = QStringLiteral("seed %1:\n%2\n%3").arg(seed).arg(run.m_Messages.join(u'\n'), herd.m_Bytes);
        QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message() + story));
        QVERIFY2(run.m_Cols.IndexOfField(BioImportFieldId) == 1, qPrintable(story));
        // The decisions the file does not prove come first, the key's among them.
        bool keyStated = false;
        for (qsizetype i = 0; i < run.m_Messages.size() && run.m_Messages.at(i).startsWith(kNotProven); ++i)
            keyStated = keyStated || run.m_Messages.at(i).startsWith(kNotProven + QStringLiteral("the key"));
        QVERIFY2(keyStated != proven, qPrintable(story));
        // Which column is each parent's the file may not prove (a count of small
        // numbers names animals as a parent's column does): each animal is in
        // the register by its key, whoever its parents.
        const QStringList links = Links(reg, herd);
        QVERIFY2(!links.join(u'\n').contains(QStringLiteral(" missing")), qPrintable(links.join(u' ') + story));
    }
}

void TestBioImportParentsAndKeys::takesTheRepeatedKeyTheParentsName_data()
{
    QTest::addColumn<QString>("heading");
    QTest::newRow("a trial's plots under headings") << "plot,accession,female_parent,male_parent,score";
    QTest::newRow("a trial's plots under the key's heading") << "ID,Accession,Female_Parent,Male_Parent,Score";
    QTest::newRow("starts without a heading") << QString();
}

// The parents name the values of a column that repeats them: it is the key,
// each of its values one animal with its parents, whatever the lines' order.
void TestBioImportParentsAndKeys::takesTheRepeatedKeyTheParentsName()
{
    QFETCH(QString, heading);
    const bool headed = !heading.isEmpty();
    for (quint32 seed = 1; seed <= 3; ++seed) {
        const CHerd herd = RepeatedKeyHerd(seed, heading);
        CBioReg reg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
        QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
        QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldId), headed ? 1 : 0);
        QCOMPARE(Links(reg, herd), herd.m_Links);
    }
}

QTEST_GUILESS_MAIN(TestBioImportParentsAndKeys)
#include "tst_bioimportparentsandkeys.moc"
