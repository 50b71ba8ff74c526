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

// A made-up word, of the syllables no list of words for no parent holds.
QString ParentDigitsWord(QRandomGenerator &random)
{
    QString word;
    for (int syllable = 2 + random.bounded(2); syllable > 0; --syllable) {
        word += QChar(u"bdfgklmnprstvz"[random.bounded(14)]);
        word += QChar(u"aeiou"[random.bounded(5)]);
    }
    return word;
}

// A herd parted by commas: ID, name, sire and dam. The founders' sires are
// the word given, the later rows' parents rows of the file; keys with digits
// ("RN501") or names alone.
QByteArray ParentDigitsHerd(quint32 seed, const QString &word, bool keysWithDigits)
{
    QRandomGenerator random(seed);
    const int rows = 8 + random.bounded(20);
    QStringList keys;
    for (int row = 0; row < rows; ++row) {
        QString key = ParentDigitsWord(random);
        key[0] = key.at(0).toUpper();
        keys.append(keysWithDigits ? QStringLiteral("RN%1").arg(500 + row) : key + QString(QChar(u'a' + row % 26)));
    }
    QString text = QStringLiteral("ID,Name,Sire,Dam\n");
    for (int row = 0; row < rows; ++row) {
        const bool founder = row < 4;
        const QString sire = founder ? word : keys.at(2 * random.bounded(2));
        const QString dam = founder ? QString() : keys.at(1 + 2 * random.bounded(2));
        text += QStringList{keys.at(row), ParentDigitsWord(random), sire, dam}.join(u',') + u'\n';
    }
    return text.toUtf8();
}

// The herd imported with its parents by ID and the word for no parent given.
QStringList ParentDigitsMisreadings(const QByteArray &bytes, const QString &noParent)
{
    return OrvDeducedCommaFileNotices(bytes,
                                      QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:2,1,Sire;4:3,1,Dam;nullid:%1").arg(noParent));
}

constexpr quint32 kFirstParentDigitsSeed = 8100;
constexpr quint32 kParentDigitsSeeds = 8;

} // namespace

// A word for no parent the import did not know, taken for an outside sire's
// key among keys that all hold digits: named; the word known, or keys of
// names alone: nothing said.
class TestBioImportParentDigitsCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void namesWordTakenForParent_data();
    void namesWordTakenForParent();

private:
    CTestSettingsScope m_Settings;
};

void TestBioImportParentDigitsCheck::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
}

void TestBioImportParentDigitsCheck::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportParentDigitsCheck::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportParentDigitsCheck::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportParentDigitsCheck::namesWordTakenForParent_data()
{
    QTest::addColumn<bool>("keysWithDigits");
    QTest::addColumn<bool>("wordKnown");
    QTest::addColumn<bool>("outsideKey");
    QTest::addColumn<bool>("named");
    QTest::newRow("word taken for a parent") << true << false << false << true;
    QTest::newRow("word known") << true << true << false << false;
    // An outside sire's key written as the file's keys are.
    QTest::newRow("outside parent") << true << false << true << false;
    // Keys of names: an outside parent's name looks like any of them.
    QTest::newRow("keys of names") << false << false << false << false;
}

void TestBioImportParentDigitsCheck::namesWordTakenForParent()
{
    QFETCH(bool, keysWithDigits);
    QFETCH(bool, wordKnown);
    QFETCH(bool, outsideKey);
    QFETCH(bool, named);
    for (quint32 seed = kFirstParentDigitsSeed; seed < kFirstParentDigitsSeed + kParentDigitsSeeds; ++seed) {
        QRandomGenerator words(seed + 1);
        const QString word = outsideKey ? QStringLiteral("RN%1").arg(900 + seed % 50) : ParentDigitsWord(words);
        const QByteArray file = ParentDigitsHerd(seed, word, keysWithDigits);
        const QStringList said = ParentDigitsMisreadings(file, wordKnown ? word : QString());
        const bool saidWord = said.size() == 1 && said.first().contains(QStringLiteral("\"%1\"").arg(word))
                              && said.first().contains(QStringLiteral("holds no digit"));
        QVERIFY2(
            named ? saidWord : said.isEmpty(),
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

QTEST_GUILESS_MAIN(TestBioImportParentDigitsCheck)
#include "tst_bioimportparentdigitscheck.moc"
