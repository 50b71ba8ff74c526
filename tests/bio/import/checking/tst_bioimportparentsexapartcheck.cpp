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

const QLatin1String kNamed("name one of the other sex than their role");

// A made-up word of Latin or Cyrillic syllables, which no list of words holds.
QString SexApartWord(QRandomGenerator &random, bool cyrillic)
{
    const QStringView consonants = cyrillic ? QStringView(u"бвгдзклмнпрст") : QStringView(u"bdfgklmnprstvz");
    const QStringView vowels = cyrillic ? QStringView(u"аеиоуя") : QStringView(u"aeiou");
    QString word;
    for (int syllable = 2 + random.bounded(2); syllable > 0; --syllable) {
        word += consonants.at(random.bounded(int(consonants.size())));
        word += vowels.at(random.bounded(int(vowels.size())));
    }
    return word;
}

struct SSexApartHerd
{
    QByteArray m_Bytes;
    QString m_Male;
    QString m_Female;
};

// A herd parted by commas: ID, name, sex, and the parents by name. Twelve
// founders, male and female in turn, then rows whose parents are founders of
// the role's sex. slips: founders used as sires whose own sex cell says
// female, each a slip of the file's.
SSexApartHerd SexApartFile(quint32 seed, int slips)
{
    QRandomGenerator random(seed);
    const bool cyrillic = random.bounded(2) == 0;
    SSexApartHerd herd;
    herd.m_Male = SexApartWord(random, cyrillic);
    do
        herd.m_Female = SexApartWord(random, cyrillic);
    while (herd.m_Female == herd.m_Male);
    constexpr int kFounders = 12;
    QStringList names;
    for (int row = 0; row < kFounders + 30; ++row) {
        QString name = SexApartWord(random, cyrillic) + QString::number(row);
        name[0] = name.at(0).toUpper();
        names.append(name);
    }
    QString text = QStringLiteral("ID,Name,Sex,Sire,Dam\n");
    const int rows = kFounders + 12 + random.bounded(18);
    for (int row = 0; row < rows; ++row) {
        const bool founder = row < kFounders;
        const bool male = founder ? row % 2 == 0 : random.bounded(2) == 0;
        const bool slip = founder && male && row / 2 < slips;
        const QString sire = founder ? QString() : names.at(2 * random.bounded(kFounders / 2));
        const QString dam = founder ? QString() : names.at(1 + 2 * random.bounded(kFounders / 2));
        text += QStringList{QStringLiteral("RN%1").arg(500 + row), names.at(row),
                            male && !slip ? herd.m_Male : herd.m_Female, sire, dam}
                    .join(u',')
                + u'\n';
    }
    herd.m_Bytes = text.toUtf8();
    return herd;
}

// The herd imported with the sex words as written, or each read as the other sex.
QStringList SexApartMisreadings(const SSexApartHerd &herd, bool wordsTurned)
{
    const QString set = QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:4,1,Sex;4:7,1,Sire;5:8,1,Dam;male:%1;female:%2")
                            .arg(wordsTurned ? herd.m_Female : herd.m_Male, wordsTurned ? herd.m_Male : herd.m_Female);
    return OrvDeducedCommaFileNotices(herd.m_Bytes, set);
}

constexpr quint32 kFirstSexApartSeed = 7300;
constexpr quint32 kSexApartSeeds = 10;

} // namespace

// Sex words read as the other sex, where the parents name their animals by a
// name and a key column stands apart: each parent kept apart from its own
// row as an outside animal of the role's sex, named. Read as written, or with
// a slip of the file's: nothing said.
class TestBioImportParentSexApartCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void parentsKeptApartForTheirSex_data();
    void parentsKeptApartForTheirSex();

private:
    CTestSettingsScope m_Settings;
};

void TestBioImportParentSexApartCheck::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
}

void TestBioImportParentSexApartCheck::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportParentSexApartCheck::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportParentSexApartCheck::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportParentSexApartCheck::parentsKeptApartForTheirSex_data()
{
    QTest::addColumn<bool>("wordsTurned");
    QTest::addColumn<int>("slips");
    QTest::addColumn<bool>("named");
    QTest::newRow("words read as the other sex") << true << 0 << true;
    QTest::newRow("read as written") << false << 0 << false;
    // One sire written as a female: one parent kept apart, which the import names as it reads it.
    QTest::newRow("a slip of the file's") << false << 1 << false;
}

void TestBioImportParentSexApartCheck::parentsKeptApartForTheirSex()
{
    QFETCH(bool, wordsTurned);
    QFETCH(int, slips);
    QFETCH(bool, named);
    for (quint32 seed = kFirstSexApartSeed; seed < kFirstSexApartSeed + kSexApartSeeds; ++seed) {
        const SSexApartHerd herd = SexApartFile(seed, slips);
        const QStringList all = SexApartMisreadings(herd, wordsTurned);
        const QStringList said = all.filter(kNamed);
        QVERIFY2(
            named ? said.size() == 1 : all.isEmpty(),
            qPrintable(
                QStringLiteral("seed %1: %2\n%3").arg(seed).arg(all.join(u'\n'), QString::fromUtf8(herd.m_Bytes))));
    }
}

QTEST_GUILESS_MAIN(TestBioImportParentSexApartCheck)
#include "tst_bioimportparentsexapartcheck.moc"
