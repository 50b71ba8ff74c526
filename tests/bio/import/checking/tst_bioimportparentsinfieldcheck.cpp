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

const QLatin1String kNamed("kept as a field, but for leading zeros, letter case or blanks");

// How the parents' cells write the keys of the tags' column.
enum EParentForm {
    ParentsWithoutZeros,   // "104" for the tag "0104"
    ParentsInSmallLetters, // "ŝáku-12" for the tag "ŜÁKU-12", in any script
    ParentsAsWritten,
};

// A made-up word in capitals of a script the row picks: no list holds it, and
// only Unicode's case folding tells its small letters for the same.
QString ParentsInFieldWord(QRandomGenerator &random)
{
    static const char16_t *const kScripts[][2] = {
        {u"BDFGKLMNPRSTVZ\u0160\u017D", u"AEIOU\u00C1\u00D3"},
        {u"\u0411\u0413\u0414\u0416\u0417\u041A\u041B\u041C\u041D\u041F", u"\u0410\u0415\u0418\u041E\u0423"},
        {u"\u0392\u0393\u0394\u0398\u039A\u039B\u039C\u039D\u03A0\u03A3", u"\u0391\u0395\u0397\u0399\u039F"},
    };
    const auto &script = kScripts[random.bounded(int(std::size(kScripts)))];
    const QString consonants = QString::fromUtf16(script[0]);
    const QString vowels = QString::fromUtf16(script[1]);
    QString word;
    for (int syllable = 2 + random.bounded(2); syllable > 0; --syllable) {
        word += consonants.at(random.bounded(int(consonants.size())));
        word += vowels.at(random.bounded(int(vowels.size())));
    }
    return word;
}

// A herd parted by commas: a running number, a tag, a name, sire, dam and a
// box. The tags key the herd, each on one row: digits with leading zeros, or
// a made-up word and a number in capitals. The founders have no parents; the
// later rows' parents are founders, written in the form given. The boxes are
// numbered, or named as the parents write the founders, each box on many rows.
QByteArray ParentsInFieldHerd(quint32 seed, EParentForm form, bool boxesOfParents)
{
    QRandomGenerator random(seed);
    const int rows = 12 + random.bounded(20);
    const bool digits = form == ParentsWithoutZeros || (form == ParentsAsWritten && random.bounded(2) == 0);
    QStringList tags;
    QStringList written;
    for (int row = 0; row < rows; ++row) {
        const int number = 100 + 7 * row + random.bounded(7);
        tags.append(digits ? QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'))
                           : QStringLiteral("%1-%2").arg(ParentsInFieldWord(random)).arg(number));
        written.append(form == ParentsWithoutZeros     ? QString::number(number)
                       : form == ParentsInSmallLetters ? tags.last().toLower()
                                                       : tags.last());
    }
    QString text = QStringLiteral("Nr,Tag,Name,Sire,Dam,Box\n");
    const int founders = 4 + random.bounded(3);
    for (int row = 0; row < rows; ++row) {
        const bool founder = row < founders;
        const int sire = random.bounded(founders);
        const int dam = random.bounded(founders);
        const QString box = boxesOfParents ? written.at(row % founders) : QString::number(1 + random.bounded(9));
        text += QStringList{QString::number(row + 1),
                            tags.at(row),
                            ParentsInFieldWord(random),
                            founder ? QString() : written.at(sire),
                            founder ? QString() : written.at(dam),
                            box}
                    .join(u',')
                + u'\n';
    }
    return text.toUtf8();
}

// The herd imported with the meanings given to its running numbers and its
// tags ("1" the key, "12" a field, "13" left out).
QStringList ParentsInFieldMisreadings(const QByteArray &bytes, int number, int tag)
{
    CBioImportCols cols;
    cols.SetDefaults();
    const QString set =
        QStringLiteral("0;1:%1,1,Nr;2:%2,1,Tag;3:6,1,Name;4:2,1,Sire;5:3,1,Dam;6:12,1,Box").arg(number).arg(tag);
    if (!cols.FromString(set))
        qFatal("bad column set");
    CCmnCsvFormat format;
    format.SetSeparator(u',');
    format.SetEscapeFlag(false);
    format.SetHeaderFlag(true);
    return OrvMisreadingNotices(bytes, cols, format);
}

constexpr quint32 kFirstParentsInFieldSeed = 5300;
constexpr quint32 kParentsInFieldSeeds = 12;

} // namespace

// Parents added without a line whose keys a column kept as a field writes,
// but for leading zeros or letter case: that column may be the key, named;
// the tags taken for the key, or the parents' values shared by many rows: nothing said.
class TestBioImportParentsInFieldCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void keyKeptAsFieldIsNamed_data();
    void keyKeptAsFieldIsNamed();

private:
    CTestSettingsScope m_Settings;
};

void TestBioImportParentsInFieldCheck::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
}

void TestBioImportParentsInFieldCheck::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportParentsInFieldCheck::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportParentsInFieldCheck::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportParentsInFieldCheck::keyKeptAsFieldIsNamed_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("boxesOfParents");
    QTest::addColumn<bool>("named");
    // The running number taken for the key, the tags kept as a field.
    QTest::newRow("parents without zeros") << int(ParentsWithoutZeros) << 1 << 12 << false << true;
    QTest::newRow("parents in small letters") << int(ParentsInSmallLetters) << 1 << 12 << false << true;
    QTest::newRow("parents as the tags write them") << int(ParentsAsWritten) << 1 << 12 << false << true;
    QTest::newRow("tags taken for the key") << int(ParentsWithoutZeros) << 12 << 1 << false << false;
    // The boxes write every parent, each on many rows, the tags left out: a
    // value rows share keys nothing.
    QTest::newRow("boxes of the parents' values") << int(ParentsAsWritten) << 1 << 13 << true << false;
}

void TestBioImportParentsInFieldCheck::keyKeptAsFieldIsNamed()
{
    QFETCH(int, form);
    QFETCH(int, number);
    QFETCH(int, tag);
    QFETCH(bool, boxesOfParents);
    QFETCH(bool, named);
    for (quint32 seed = kFirstParentsInFieldSeed; seed < kFirstParentsInFieldSeed + kParentsInFieldSeeds; ++seed) {
        const QByteArray file = ParentsInFieldHerd(seed, EParentForm(form), boxesOfParents);
        const QStringList said = ParentsInFieldMisreadings(file, number, tag).filter(kNamed);
        const bool saidTags = said.size() == 1 && said.first().contains(QStringLiteral("of the \"Tag\" column"));
        QVERIFY2(
            named ? saidTags : said.isEmpty(),
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

QTEST_GUILESS_MAIN(TestBioImportParentsInFieldCheck)
#include "tst_bioimportparentsinfieldcheck.moc"
