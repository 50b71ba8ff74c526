#include "misreadingnoticestesting.h"

#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmnframework.h"
#include "cmnsystemsettings.h"
#include "testsettingsscope.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

const QLatin1String kNamed("held as the other sex than the table of sex words reads them");

// Sexes as breeders write them, male first, each pair one the table of sex
// words reads one way only ("M" is a mare in a stud book); the parents'
// headings are made up, and no table knows them.
constexpr const char16_t *kSexAgainstListPairs[][2] = {
    {u"1", u"2"}, {u"R\u00fcde", u"H\u00fcndin"}, {u"Male", u"Female"}, {u"macho", u"hembra"}};

QString SexAgainstListWord(QRandomGenerator &random)
{
    QString word;
    for (int syllable = 2 + random.bounded(2); syllable > 0; --syllable) {
        word += QChar(u"bdfgklmnprstvz\u0161\u017e"[random.bounded(16)]);
        word += QChar(u"aeiou\u00e4\u00f3"[random.bounded(7)]);
    }
    word[0] = word[0].toUpper();
    return word;
}

struct SSexAgainstListHerd
{
    QByteArray m_Bytes;
    QString m_SireHeading;
    QString m_DamHeading;
    QString m_Male;
    QString m_Female;
    bool m_SireFirst = true;
};

// A herd parted by commas: ID, name, sex and the two parents' columns under
// the headings given, in either order. Six founders of each sex, then rows
// whose parents are founders of the right sex; where asked, a few of the
// later males geldings, of a word the table reads as a gelding's.
SSexAgainstListHerd SexAgainstListFile(quint32 seed, const QString &sireHeading, const QString &damHeading,
                                       bool geldings = false)
{
    QRandomGenerator random(seed);
    SSexAgainstListHerd herd;
    const auto &pair = kSexAgainstListPairs[random.bounded(int(std::size(kSexAgainstListPairs)))];
    herd.m_Male = QString::fromUtf16(pair[0]);
    herd.m_Female = QString::fromUtf16(pair[1]);
    herd.m_SireHeading = sireHeading.isEmpty() ? SexAgainstListWord(random) : sireHeading;
    herd.m_DamHeading = damHeading.isEmpty() ? SexAgainstListWord(random) + u'a' : damHeading;
    const bool sireFirst = random.bounded(2) == 0;
    herd.m_SireFirst = sireFirst;
    QString text = QStringLiteral("ID,Name,Sex,%1,%2\n")
                       .arg(sireFirst ? herd.m_SireHeading : herd.m_DamHeading,
                            sireFirst ? herd.m_DamHeading : herd.m_SireHeading);
    constexpr int kFounders = 12;
    const int rows = kFounders + 10 + random.bounded(20);
    for (int row = 0; row < rows; ++row) {
        const bool male = row < kFounders ? row % 2 == 0 : random.bounded(2) == 0;
        const QString sire = row < kFounders ? QString() : QString::number(100 + 2 * random.bounded(kFounders / 2));
        const QString dam = row < kFounders ? QString() : QString::number(101 + 2 * random.bounded(kFounders / 2));
        const bool gelding = geldings && male && row >= kFounders && random.bounded(3) == 0;
        const QString sex = gelding ? QStringLiteral("Wallach") : male ? herd.m_Male : herd.m_Female;
        text += QStringList{QString::number(100 + row), SexAgainstListWord(random), sex, sireFirst ? sire : dam,
                            sireFirst ? dam : sire}
                    .join(u',')
                + u'\n';
    }
    herd.m_Bytes = text.toUtf8();
    return herd;
}

// The herd imported as the program deduced it, with the parents' columns
// and the sex words as the file writes them or both the other way round.
QStringList SexAgainstListMisreadings(const SSexAgainstListHerd &herd, bool reversed, bool parentsStated)
{
    const bool sireFirst = herd.m_SireFirst;
    const int first = sireFirst != reversed ? 2 : 3;
    const QString set = QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:4,1,Sex;4:%1,1,%2;5:%3,1,%4;male:%5;female:%6")
                            .arg(first)
                            .arg(sireFirst ? herd.m_SireHeading : herd.m_DamHeading)
                            .arg(5 - first)
                            .arg(sireFirst ? herd.m_DamHeading : herd.m_SireHeading,
                                 reversed ? herd.m_Female : herd.m_Male, reversed ? herd.m_Male : herd.m_Female);
    CBioTextImportExtras extras;
    if (parentsStated)
        extras.m_Deduction.m_Unproven.append(CBioImportUnprovenDecision::Of(
            BioImportFieldSireId, 3, herd.m_SireHeading, QStringLiteral("by its place, as nothing else tells it")));
    return OrvDeducedCommaFileNotices(herd.m_Bytes, set, extras);
}

constexpr quint32 kFirstSexAgainstListSeed = 6400;
constexpr quint32 kSexAgainstListSeeds = 12;

} // namespace

// The sires' and dams' columns read the other way round, and the sex words
// with them, where no heading names a parent's role: every word held against
// the table of sex words, named. Read as written, under headings that name
// the roles, or where the report said first that the roles were not proven:
// nothing said.
class TestBioImportSexAgainstListCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void rolesAndSexesTurnedRoundAreNamed_data();
    void rolesAndSexesTurnedRoundAreNamed();

private:
    CTestSettingsScope m_Settings;
};

void TestBioImportSexAgainstListCheck::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
}

void TestBioImportSexAgainstListCheck::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportSexAgainstListCheck::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportSexAgainstListCheck::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportSexAgainstListCheck::rolesAndSexesTurnedRoundAreNamed_data()
{
    QTest::addColumn<QString>("sireHeading");
    QTest::addColumn<QString>("damHeading");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("parentsStated");
    QTest::addColumn<bool>("geldings");
    QTest::addColumn<bool>("named");
    QTest::newRow("turned round") << QString() << QString() << true << false << false << true;
    // A gelding's word is a male's, whatever the roles say.
    QTest::newRow("turned round, beside geldings") << QString() << QString() << true << false << true << true;
    QTest::newRow("read as written") << QString() << QString() << false << false << false << false;
    // The headings prove the roles, whatever the table says of the words.
    QTest::newRow("headings of the roles")
        << QStringLiteral("Vater") << QStringLiteral("Mutter") << true << false << false << false;
    QTest::newRow("headings of a sex") << QStringLiteral("Male parent") << QStringLiteral("Female parent") << true
                                       << false << false << false;
    QTest::newRow("roles said unproven") << QString() << QString() << true << true << false << false;
}

void TestBioImportSexAgainstListCheck::rolesAndSexesTurnedRoundAreNamed()
{
    QFETCH(QString, sireHeading);
    QFETCH(QString, damHeading);
    QFETCH(bool, reversed);
    QFETCH(bool, parentsStated);
    QFETCH(bool, geldings);
    QFETCH(bool, named);
    for (quint32 seed = kFirstSexAgainstListSeed; seed < kFirstSexAgainstListSeed + kSexAgainstListSeeds; ++seed) {
        const SSexAgainstListHerd herd = SexAgainstListFile(seed, sireHeading, damHeading, geldings);
        const QStringList said = SexAgainstListMisreadings(herd, reversed, parentsStated).filter(kNamed);
        QVERIFY2(
            named ? said.size() == 1 : said.isEmpty(),
            qPrintable(
                QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(herd.m_Bytes))));
    }
}

QTEST_GUILESS_MAIN(TestBioImportSexAgainstListCheck)
#include "tst_bioimportsexagainstlistcheck.moc"
