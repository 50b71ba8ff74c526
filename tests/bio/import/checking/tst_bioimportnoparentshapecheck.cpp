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

const QLatin1String kNamed("as no name or key of the file's");

// How a name or a word is written.
enum ENoParentCase { CaseTitle, CaseSmall, CaseCapitals, CaseZeros };

// A made-up word of Latin or Greek syllables, which no list of words holds,
// ending in the letter given, written in the case asked.
QString NoParentShapeWord(QRandomGenerator &random, bool greek, ENoParentCase writing, QChar last = QChar())
{
    // "0" alone is every list's word for no parent.
    if (writing == CaseZeros)
        return QString(2 + random.bounded(2), u'0');
    const QStringView consonants = greek ? QStringView(u"βγδκλμνπρστ") : QStringView(u"bdfgklmnprstvz");
    const QStringView vowels = greek ? QStringView(u"αειου") : QStringView(u"aeiou");
    QString word;
    for (int syllable = 2 + random.bounded(2); syllable > 0; --syllable) {
        word += consonants.at(random.bounded(int(consonants.size())));
        word += vowels.at(random.bounded(int(vowels.size())));
    }
    if (!last.isNull())
        word += last;
    if (writing == CaseCapitals)
        return word.toUpper();
    if (writing == CaseTitle)
        word[0] = word.at(0).toUpper();
    return word;
}

struct SNoParentShapeHerd
{
    QByteArray m_Bytes;
    QString m_Word;
};

// A herd parted by commas: name, sire and dam, the name the key. The
// names are written as names asked; the founders' sires are the word, written
// as the word asked, the later rows' parents founders.
SNoParentShapeHerd NoParentShapeFile(quint32 seed, ENoParentCase names, ENoParentCase word)
{
    QRandomGenerator random(seed);
    const bool greek = random.bounded(2) == 0;
    SNoParentShapeHerd herd;
    herd.m_Word = NoParentShapeWord(random, greek, word);
    constexpr int kFounders = 6;
    const int rows = kFounders + 6 + random.bounded(14);
    QStringList written;
    for (int row = 0; row < rows; ++row)
        written.append(NoParentShapeWord(random, greek, names, QChar(u'a' + row % 26)));
    QString text = QStringLiteral("Name,Sire,Dam\n");
    for (int row = 0; row < rows; ++row) {
        const bool founder = row < kFounders;
        const QString sire = founder ? herd.m_Word : written.at(2 * random.bounded(kFounders / 2));
        const QString dam = founder ? QString() : written.at(1 + 2 * random.bounded(kFounders / 2));
        text += QStringList{written.at(row), sire, dam}.join(u',') + u'\n';
    }
    herd.m_Bytes = text.toUtf8();
    return herd;
}

// The herd imported with its names as keys and the word for no parent given.
QStringList NoParentShapeMisreadings(const QByteArray &bytes, const QString &noParent)
{
    return OrvDeducedCommaFileNotices(bytes, QStringLiteral("0;1:1,1,Name;2:2,1,Sire;3:3,1,Dam;nullid:%1").arg(noParent));
}

constexpr quint32 kFirstNoParentShapeSeed = 9200;
constexpr quint32 kNoParentShapeSeeds = 10;

} // namespace

// A word for no parent the import did not know, taken for an outside sire,
// written in small letters or capitals alone among names that mix them, or
// zeros alone: named. The word known, written as the names are, or names
// written in its own case: nothing said.
class TestBioImportNoParentShapeCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void wordOfAnotherShapeTakenForParent_data();
    void wordOfAnotherShapeTakenForParent();

private:
    CTestSettingsScope m_Settings;
};

void TestBioImportNoParentShapeCheck::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
}

void TestBioImportNoParentShapeCheck::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportNoParentShapeCheck::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportNoParentShapeCheck::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportNoParentShapeCheck::wordOfAnotherShapeTakenForParent_data()
{
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("word");
    QTest::addColumn<bool>("wordKnown");
    QTest::addColumn<QString>("shape");
    QTest::newRow("small letters") << int(CaseTitle) << int(CaseSmall) << false << QStringLiteral("small letters");
    QTest::newRow("capitals") << int(CaseTitle) << int(CaseCapitals) << false << QStringLiteral("capitals");
    QTest::newRow("zeros") << int(CaseTitle) << int(CaseZeros) << false << QStringLiteral("zeros");
    QTest::newRow("word known") << int(CaseTitle) << int(CaseSmall) << true << QString();
    // An outside sire's name, written as the file's names are.
    QTest::newRow("written as the names") << int(CaseTitle) << int(CaseTitle) << false << QString();
    QTest::newRow("names in small letters") << int(CaseSmall) << int(CaseSmall) << false << QString();
    QTest::newRow("names in capitals") << int(CaseCapitals) << int(CaseCapitals) << false << QString();
}

void TestBioImportNoParentShapeCheck::wordOfAnotherShapeTakenForParent()
{
    QFETCH(int, names);
    QFETCH(int, word);
    QFETCH(bool, wordKnown);
    QFETCH(QString, shape);
    for (quint32 seed = kFirstNoParentShapeSeed; seed < kFirstNoParentShapeSeed + kNoParentShapeSeeds; ++seed) {
        const SNoParentShapeHerd herd = NoParentShapeFile(seed, ENoParentCase(names), ENoParentCase(word));
        const QStringList all = NoParentShapeMisreadings(herd.m_Bytes, wordKnown ? herd.m_Word : QString());
        const QStringList said = all.filter(kNamed);
        const bool saidWord = said.size() == 1 && said.first().contains(QStringLiteral("\"%1\"").arg(herd.m_Word))
                              && said.first().contains(shape + QStringLiteral(" alone"));
        QVERIFY2(
            shape.isEmpty() ? all.isEmpty() : saidWord,
            qPrintable(
                QStringLiteral("seed %1: %2\n%3").arg(seed).arg(all.join(u'\n'), QString::fromUtf8(herd.m_Bytes))));
    }
}

QTEST_GUILESS_MAIN(TestBioImportNoParentShapeCheck)
#include "tst_bioimportnoparentshapecheck.moc"
