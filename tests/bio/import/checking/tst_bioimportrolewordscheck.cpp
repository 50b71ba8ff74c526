#include "misreadingnoticestesting.h"
#include "biodelimitedtextimport.h"
#include "bioimportcols.h"
#include "importautomatically.h"

#include "../reg/bioregtesting.h"
#include "bioreg.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmncsvformat.h"
#include "cmnframework.h"
#include "cmnregfieldcontextmask.h"
#include "cmnsystemsettings.h"
#include "cmntextencoding.h"
#include "testsettingsscope.h"

#include <QBuffer>
#include <QSet>
#include <QRandomGenerator>
#include <QTest>

#include <functional>

namespace {


using TRoleWordsChange = std::function<void(CBioReg &)>;

// The import of the bytes with the columns given, as a breeder may have set
// them or the program deduced them, its register changed by `change` before
// its check: what the check names as possible misreadings.
QStringList RoleWordsMisreadings(const QByteArray &bytes, const QString &columns, const TRoleWordsChange &change = {},
                                 bool deduced = false, bool sexInDoubt = false)
{
    CBioImportCols cols;
    cols.SetDefaults();
    if (!cols.FromString(columns))
        qFatal("bad column set");
    CCmnCsvFormat format;
    format.SetSeparator(u',');
    format.SetEscapeFlag(false);
    format.SetHeaderFlag(true);
    CBioTextImportExtras extras;
    extras.m_BeforeOwnCheck = change;
    extras.m_Deduction.m_Deduced = deduced;
    if (sexInDoubt)
        extras.m_Deduction.m_Unproven.append(
            CBioImportUnprovenDecision::Of(BioImportFieldSex, 2, QStringLiteral("Words"),
                                           QStringLiteral("as the sex: so few parents part its words")));
    return OrvMisreadingNotices(bytes, cols, format, extras);
}

// Letters of a script, consonants and vowels, that made-up words are of.
struct SRoleWordsScript
{
    const char16_t *m_Consonants;
    const char16_t *m_Vowels;
};

constexpr SRoleWordsScript kRoleWordsScripts[] = {
    {u"bdfgklmnprstvz", u"aeiou"},
    {u"\u0431\u0432\u0433\u0434\u0436\u0437\u043a\u043b\u043c\u043d", u"\u0430\u0435\u0438\u043e\u0443"},
    {u"\u03b2\u03b3\u03b4\u03b8\u03ba\u03bb\u03bc\u03bd\u03c0\u03c1", u"\u03b1\u03b5\u03b7\u03b9\u03bf"},
    {u"\u5c71\u5ddd\u7530\u4e2d\u6728\u6797\u68ee\u82b1\u9ce5\u98a8", u""},
};

QString RoleWordsMadeUpWord(QRandomGenerator &random, const SRoleWordsScript &script)
{
    const QString consonants = QString::fromUtf16(script.m_Consonants);
    const QString vowels = QString::fromUtf16(script.m_Vowels);
    QString word;
    for (int syllable = 2 + random.bounded(2); syllable > 0; --syllable) {
        word += consonants.at(random.bounded(consonants.size()));
        if (!vowels.isEmpty())
            word += vowels.at(random.bounded(vowels.size()));
    }
    return word;
}

// What the third column of a made-up herd writes.
enum ERoleWordsColumn {
    // A word of each sex, of made-up syllables, for every animal.
    RoleWordsSexes,
    // No sex column: a colour the sires share, another the dams share, and
    // any of several for the animals that are no parent.
    RoleWordsColourOfParents,
    // No sex column: a mark of two values, drawn for each animal.
    RoleWordsTwoValues,
};

// A herd of made-up names and words, parted by commas: ID, name, the column
// asked for, sire and dam by ID. Four founders, two of each sex; the parents
// are drawn among the first rows of their sex.
QByteArray RoleWordsHerd(quint32 seed, int rows, ERoleWordsColumn third)
{
    QRandomGenerator random(seed);
    const SRoleWordsScript &script = kRoleWordsScripts[seed % std::size(kRoleWordsScripts)];
    QStringList words;
    while (words.size() < 8) {
        const QString word = RoleWordsMadeUpWord(random, script);
        if (!words.contains(word))
            words.append(word);
    }
    // The sexes' words, then the colours: those of the parents first.
    const QString heading = RoleWordsMadeUpWord(random, script);
    QString text = QStringLiteral("ID,Name,%1,Sire,Dam\n").arg(heading);
    const auto id = [](int row) { return QStringLiteral("RW%1").arg(100 + row); };
    std::vector<int> sexes;
    const int parents = std::max(4, rows / 3);
    for (int row = 0; row < rows; ++row) {
        const int sex = row < 4 ? 1 + row % 2 : 1 + random.bounded(2);
        sexes.push_back(sex);
        QString sire;
        QString dam;
        if (row >= 4) {
            // A parent among the earlier rows of its sex, and of the first third.
            std::vector<int> males;
            std::vector<int> females;
            for (int earlier = 0; earlier < std::min(row, parents); ++earlier)
                (sexes[size_t(earlier)] == 1 ? males : females).push_back(earlier);
            sire = id(males[size_t(random.bounded(int(males.size())))]);
            dam = id(females[size_t(random.bounded(int(females.size())))]);
        }
        QString cell;
        switch (third) {
        case RoleWordsSexes:
            cell = words.at(sex - 1);
            break;
        case RoleWordsColourOfParents:
            cell = row < parents ? words.at(sex - 1) : words.at(random.bounded(int(words.size())));
            break;
        case RoleWordsTwoValues:
            cell = words.at(random.bounded(2));
            break;
        }
        text += QStringList{id(row), RoleWordsMadeUpWord(random, script) + QString::number(row), cell, sire, dam}.join(
                    u',')
                + u'\n';
    }
    return text.toUtf8();
}

// The herd's columns: the third read as the sex, or kept as a text field.
QString RoleWordsColumns(bool sex)
{
    return QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:%1;4:2,1,Sire;5:3,1,Dam;addidfield:1")
        .arg(sex ? QStringLiteral("4,1,Sex") : QStringLiteral("12,1,Words"));
}

// The herd's columns with its third read as the sex by its own two words,
// those of its first rows, a male's and a female's.
QString RoleWordsSexColumns(const QByteArray &herd)
{
    const QList<QByteArray> lines = herd.split('\n');
    return RoleWordsColumns(true)
           + QStringLiteral(";male:%1;female:%2")
                 .arg(QString::fromUtf8(lines.at(1).split(',').at(2)), QString::fromUtf8(lines.at(2).split(',').at(2)));
}

// A small herd of made-up words: its sires, then its dams, each with a row
// of its own and the word of its sex, then the offspring, each of one of the
// sires and one of the dams, their words of the two sexes in turn from the
// one the fewer parents hold: each word on about half the rows. Last, animals
// of no parent named "G-...", of a third word, which the sex columns read as
// male, as a gelding's: made up, or the one given. The last `sireSlips` sires
// and `damSlips` dams write the third word in place of their sex's.
QByteArray RoleWordsSmallHerd(quint32 seed, int sires, int dams, int offspring, int thirdWord = 0,
                              const QString &thirdGiven = {}, int sireSlips = 0, int damSlips = 0)
{
    QRandomGenerator random(seed);
    const SRoleWordsScript &script = kRoleWordsScripts[seed % std::size(kRoleWordsScripts)];
    const QString male = RoleWordsMadeUpWord(random, script);
    QString female = male;
    while (female == male)
        female = RoleWordsMadeUpWord(random, script);
    QString third = male;
    while (third == male || third == female)
        third = RoleWordsMadeUpWord(random, script);
    if (!thirdGiven.isEmpty())
        third = thirdGiven;
    QString text = QStringLiteral("ID,Name,%1,Sire,Dam\n").arg(RoleWordsMadeUpWord(random, script));
    const auto row = [&](int number, const QString &word, const QString &sire, const QString &dam) {
        const QString name = (word == third ? QStringLiteral("G-") : QString()) + RoleWordsMadeUpWord(random, script);
        text += QStringList{QStringLiteral("SH%1").arg(number), name, word, sire, dam}.join(u',') + u'\n';
    };
    for (int sire = 0; sire < sires; ++sire)
        row(sire, sire < sires - sireSlips ? male : third, QString(), QString());
    for (int dam = 0; dam < dams; ++dam)
        row(sires + dam, dam < dams - damSlips ? female : third, QString(), QString());
    for (int child = 0; child < offspring; ++child) {
        const bool maleWord = (child % 2 == 0) == (sires < dams);
        row(sires + dams + child, maleWord ? male : female, QStringLiteral("SH%1").arg(child % sires),
            QStringLiteral("SH%1").arg(sires + child % dams));
    }
    for (int gelding = 0; gelding < thirdWord; ++gelding)
        row(sires + dams + offspring + gelding, third, QString(), QString());
    return text.toUtf8();
}

// The small herd's columns, the third read as the sex by its own words.
QString RoleWordsSmallHerdSexColumns(const QByteArray &herd, int sires)
{
    const QList<QByteArray> lines = herd.split('\n');
    const QString last = QString::fromUtf8(lines.at(lines.size() - 2).split(',').at(2));
    return RoleWordsColumns(true)
           + QStringLiteral(";male:%1,%2;female:%3")
                 .arg(QString::fromUtf8(lines.at(1).split(',').at(2)), last,
                      QString::fromUtf8(lines.at(1 + sires).split(',').at(2)));
}

constexpr quint32 kFirstRoleWordsSeed = 4100;
constexpr quint32 kRoleWordsSeeds = 8;

} // namespace

// A column of sexes kept as text, which the parents' roles split as sexes,
// while the register knows the sex of none of its other animals: named, and
// nothing said of right imports that look alike.
class TestBioImportRoleWordsCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void namesSexWordsKeptAsText_data();
    void namesSexWordsKeptAsText();
    void keepsQuietOnRightImports_data();
    void keepsQuietOnRightImports();
    void namesSexWordsReadAsNoSex_data();
    void namesSexWordsReadAsNoSex();
    void namesSplitLeftUnsaid_data();
    void namesSplitLeftUnsaid();
    void namesSplitBesideGeldings_data();
    void namesSplitBesideGeldings();
    void namesSexWordsUnreadInDoubt_data();
    void namesSexWordsUnreadInDoubt();
    void namesSplitOfNearlyAllParents_data();
    void namesSplitOfNearlyAllParents();

private:
    CTestSettingsScope m_Settings;
};

void TestBioImportRoleWordsCheck::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
}

void TestBioImportRoleWordsCheck::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportRoleWordsCheck::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportRoleWordsCheck::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportRoleWordsCheck::namesSexWordsKeptAsText_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("rows");
    // Enough parents that chance would hardly split them so, in each script.
    for (quint32 seed = kFirstRoleWordsSeed; seed < kFirstRoleWordsSeed + kRoleWordsSeeds; ++seed) {
        QTest::addRow("seed %u, 60 rows", seed) << seed << 60;
        QTest::addRow("seed %u, 400 rows", seed) << seed << 400;
        // A small herd's few sires and dams, that chance splits so once in
        // a few hundred files: the register read no sex from any column.
        QTest::addRow("seed %u, 24 rows", seed) << seed << 24;
    }
}

void TestBioImportRoleWordsCheck::namesSexWordsKeptAsText()
{
    QFETCH(quint32, seed);
    QFETCH(int, rows);
    const QByteArray file = RoleWordsHerd(seed, rows, RoleWordsSexes);
    const QStringList said = RoleWordsMisreadings(file, RoleWordsColumns(false));
    QVERIFY2(said.size() == 1 && said.first().contains(QStringLiteral("column writes"))
                 && said.first().contains(QStringLiteral("as a column of the sexes does")),
             qPrintable(said.join(u'\n') + u'\n' + QString::fromUtf8(file)));
}

void TestBioImportRoleWordsCheck::keepsQuietOnRightImports_data()
{
    QTest::addColumn<int>("third");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("sex");
    // The sexes read from their column, as the columns set or as deduced.
    QTest::newRow("sexes read") << int(RoleWordsSexes) << 200 << false << true;
    QTest::newRow("sexes deduced") << int(RoleWordsSexes) << 200 << true << false;
    // A colour that tells the sires from the dams, but not the other animals'
    // sexes: they hold any colour.
    QTest::newRow("colour of parents") << int(RoleWordsColourOfParents) << 200 << false << false;
    QTest::newRow("colour of parents, deduced") << int(RoleWordsColourOfParents) << 200 << true << false;
    // A mark of two values that a few parents split by chance.
    QTest::newRow("two values, few parents") << int(RoleWordsTwoValues) << 12 << false << false;
}

void TestBioImportRoleWordsCheck::keepsQuietOnRightImports()
{
    QFETCH(int, third);
    QFETCH(int, rows);
    QFETCH(bool, automatic);
    QFETCH(bool, sex);
    for (quint32 seed = kFirstRoleWordsSeed; seed < kFirstRoleWordsSeed + kRoleWordsSeeds; ++seed) {
        const QByteArray file = RoleWordsHerd(seed, rows, ERoleWordsColumn(third));
        QStringList said;
        if (automatic) {
            CBioReg reg{BioTestDefaultFieldsSettings()};
            const COrvAutomaticImport run = OrvImportAutomatically(reg, file);
            said = run.m_Result.IsDone() ? run.m_Messages.filter(kOrvMisreading)
                                         : QStringList{QStringLiteral("failed: ") + run.m_Result.Message()};
        } else {
            said = RoleWordsMisreadings(file, RoleWordsColumns(sex));
        }
        QVERIFY2(
            said.isEmpty(),
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

void TestBioImportRoleWordsCheck::namesSexWordsReadAsNoSex_data()
{
    QTest::addColumn<bool>("deduced");
    QTest::addColumn<bool>("noSex");
    QTest::addColumn<bool>("named");
    QTest::newRow("the program's sex column, read") << true << false << false;
    QTest::newRow("the program's sex column, its words read as no sex") << true << true << true;
    // The breeder's own choice of the column and its words stands.
    QTest::newRow("the breeder's sex column, its words read as no sex") << false << true << false;
}

// A sex column whose two words the parents' roles split, its other animals
// held of no sex, as where the program took the column as the sexes but read
// its words as none: named where the program took it.
void TestBioImportRoleWordsCheck::namesSexWordsReadAsNoSex()
{
    QFETCH(bool, deduced);
    QFETCH(bool, noSex);
    QFETCH(bool, named);
    // The parents keep the sexes their roles give them.
    const TRoleWordsChange readAsNoSex = [](CBioReg &reg) {
        QSet<int> parents;
        for (const int id : reg.GetRecordIds()) {
            const CBioRegRecord *animal = reg.GetBioRecord(id);
            parents << animal->m_Sire << animal->m_Dam;
        }
        for (const int id : reg.GetRecordIds()) {
            if (!parents.contains(id))
                reg.GetBioRecord(id)->m_Sex = 0;
        }
    };
    for (quint32 seed = kFirstRoleWordsSeed; seed < kFirstRoleWordsSeed + kRoleWordsSeeds; ++seed) {
        const QByteArray file = RoleWordsHerd(seed, 60, RoleWordsSexes);
        const QStringList said =
            RoleWordsMisreadings(file, RoleWordsSexColumns(file), noSex ? readAsNoSex : TRoleWordsChange(), deduced);
        const bool right = named ? said.size() == 1 && said.first().contains(QStringLiteral("\"Sex\" column writes"))
                                 : said.isEmpty();
        QVERIFY2(right, qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

void TestBioImportRoleWordsCheck::namesSplitLeftUnsaid_data()
{
    QTest::addColumn<bool>("deduced");
    QTest::addColumn<bool>("doubt");
    QTest::addColumn<bool>("named");
    QTest::newRow("the program kept it, and said nothing") << true << false << true;
    // The program said first that the file does not prove its sexes.
    QTest::newRow("the program kept it, in doubt") << true << true << false;
    // The breeder kept it: a split chance makes once in thirty files is no proof.
    QTest::newRow("the breeder kept it") << false << false << false;
}

// Three sires and two dams whose words split as the sexes, in a column kept
// as text, while no column gives a sex: chance splits so once in thirty
// files, and the program names such a split first; where it said nothing,
// it did not weigh it, as where it never proves sex words by the roles.
void TestBioImportRoleWordsCheck::namesSplitLeftUnsaid()
{
    QFETCH(bool, deduced);
    QFETCH(bool, doubt);
    QFETCH(bool, named);
    for (quint32 seed = kFirstRoleWordsSeed; seed < kFirstRoleWordsSeed + kRoleWordsSeeds; ++seed) {
        const QByteArray file = RoleWordsSmallHerd(seed, 3, 2, 5);
        const QStringList said = RoleWordsMisreadings(file, RoleWordsColumns(false), {}, deduced, doubt);
        const bool right = named ? said.size() == 1
                                       && said.first().contains(QStringLiteral("as a column of the sexes does"))
                                 : said.isEmpty();
        QVERIFY2(
            right,
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

void TestBioImportRoleWordsCheck::namesSplitBesideGeldings_data()
{
    QTest::addColumn<QString>("third");
    QTest::addColumn<bool>("named");
    // Words the table of sex words reads as a gelding's, a male's.
    QTest::newRow("Wallach") << QStringLiteral("Wallach") << true;
    QTest::newRow("hongre") << QStringLiteral("hongre") << true;
    QTest::newRow("castrado") << QStringLiteral("castrado") << true;
    // A word no table reads, as a colour of the animals that are no parent may be.
    QTest::newRow("made up") << QString() << false;
}

// The split left unsaid of a small herd whose animals that are no parent
// hold the two words or, as many of them, a third: a word the table reads
// as a sex stands with the two, as a column of the sexes writes it; a word
// it does not read leaves the two words to a few animals beside the
// parents, as a colour's would be.
void TestBioImportRoleWordsCheck::namesSplitBesideGeldings()
{
    QFETCH(QString, third);
    QFETCH(bool, named);
    for (quint32 seed = kFirstRoleWordsSeed; seed < kFirstRoleWordsSeed + kRoleWordsSeeds; ++seed) {
        const QByteArray file = RoleWordsSmallHerd(seed, 3, 2, 5, 3, third);
        const QStringList said = RoleWordsMisreadings(file, RoleWordsColumns(false), {}, true);
        const bool right = named ? said.size() == 1
                                       && said.first().contains(QStringLiteral("as a column of the sexes does"))
                                 : said.isEmpty();
        QVERIFY2(
            right,
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

void TestBioImportRoleWordsCheck::namesSexWordsUnreadInDoubt_data()
{
    QTest::addColumn<bool>("deduced");
    QTest::addColumn<bool>("unread");
    QTest::addColumn<bool>("named");
    QTest::newRow("the program's sex column, read") << true << false << false;
    QTest::newRow("the program's sex column, its two words read as no sex") << true << true << true;
    // The breeder's own words for the sexes stand as set.
    QTest::newRow("the breeder's sex column, its two words read as no sex") << false << true << false;
}

// A sex column the program took in doubt, four sires and three dams parting
// its two words as the sexes (chance would once in a hundred files), where
// the register knows the sex of no animal of those words, the parents' own
// among them, while the third word, a gelding's, was read: its two words
// were not read, whatever the doubt.
void TestBioImportRoleWordsCheck::namesSexWordsUnreadInDoubt()
{
    QFETCH(bool, deduced);
    QFETCH(bool, unread);
    QFETCH(bool, named);
    const TRoleWordsChange readAsNoSex = [](CBioReg &reg) {
        for (const int id : reg.GetRecordIds()) {
            CBioRegRecord *animal = reg.GetBioRecord(id);
            if (!animal->m_Name.startsWith(QStringLiteral("G-")))
                animal->m_Sex = 0;
        }
    };
    for (quint32 seed = kFirstRoleWordsSeed; seed < kFirstRoleWordsSeed + kRoleWordsSeeds; ++seed) {
        const QByteArray file = RoleWordsSmallHerd(seed, 4, 3, 7, 2);
        const QStringList said = RoleWordsMisreadings(file, RoleWordsSmallHerdSexColumns(file, 4),
                                                      unread ? readAsNoSex : TRoleWordsChange(), deduced, true);
        const bool right = named ? said.size() == 1 && said.first().contains(QStringLiteral("taken as the sexes"))
                                 : said.isEmpty();
        QVERIFY2(
            right,
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

void TestBioImportRoleWordsCheck::namesSplitOfNearlyAllParents_data()
{
    QTest::addColumn<int>("sireSlips");
    QTest::addColumn<int>("damSlips");
    QTest::addColumn<bool>("named");
    // A slip in ten of each role still writes the sexes.
    QTest::newRow("one sire and one dam of ten of a third word") << 1 << 1 << true;
    // Two in ten are more than a slip: the column tells most sires from
    // most dams, as a colour or a line may, not the sexes.
    QTest::newRow("two sires of ten of a third word") << 2 << 0 << false;
    QTest::newRow("two dams of ten of a third word") << 0 << 2 << false;
}

// Ten sires and ten dams of a column kept as text, their offspring of the
// two words in turn and of no sex in the register, while some parents write
// a third word: the column is named as the sexes only where nearly every
// sire writes one word and nearly every dam the other, however seldom chance
// would split the rest so.
void TestBioImportRoleWordsCheck::namesSplitOfNearlyAllParents()
{
    QFETCH(int, sireSlips);
    QFETCH(int, damSlips);
    QFETCH(bool, named);
    for (quint32 seed = kFirstRoleWordsSeed; seed < kFirstRoleWordsSeed + kRoleWordsSeeds; ++seed) {
        const QByteArray file = RoleWordsSmallHerd(seed, 10, 10, 10, 0, {}, sireSlips, damSlips);
        const QStringList said = RoleWordsMisreadings(file, RoleWordsColumns(false));
        const bool right = named ? said.size() == 1
                                       && said.first().contains(QStringLiteral("as a column of the sexes does"))
                                 : said.isEmpty();
        QVERIFY2(
            right,
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

QTEST_GUILESS_MAIN(TestBioImportRoleWordsCheck)
#include "tst_bioimportrolewordscheck.moc"
