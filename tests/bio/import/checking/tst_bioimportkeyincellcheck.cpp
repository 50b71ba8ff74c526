#include "misreadingnoticestesting.h"
#include "biodelimitedtextimport.h"
#include "bioimportcols.h"

#include "../reg/bioregtesting.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmncsvformat.h"
#include "cmnframework.h"
#include "cmnregfieldcontextmask.h"
#include "cmnregfieldssettings.h"
#include "cmnreguserfieldset.h"
#include "cmnregvaluekind.h"
#include "cmnsystemsettings.h"
#include "cmntextencoding.h"
#include "testsettingsscope.h"

#include <QBuffer>
#include <QHash>
#include <QRandomGenerator>
#include <QTest>

#include <functional>

namespace {

const QLatin1String kNamed("written with both the key and the name of");

// The shapes of the keys a herd is numbered with: digits alone, or registry
// numbers of letters, blanks and marks, which part a cell into many tokens.
enum EKeyShape { KeyDigits, KeyRegistry };

// A made-up word of syllables no list holds, capitalised as names are.
QString KeyInCellWord(QRandomGenerator &random)
{
    QString word;
    for (int syllable = 2 + random.bounded(2); syllable > 0; --syllable) {
        word += QChar(u"bdfgklmnprstvz\u0161\u017e"[random.bounded(16)]);
        word += QChar(u"aeiou\u00e4\u00f3"[random.bounded(7)]);
    }
    word[0] = word[0].toUpper();
    return word;
}

QString KeyInCellKey(QRandomGenerator &random, EKeyShape shape, int row)
{
    if (shape == KeyDigits)
        return QString::number(300 + 3 * row + random.bounded(3));
    const QString letters =
        QStringLiteral("%1%2").arg(QChar(u'A' + random.bounded(26))).arg(QChar(u'A' + random.bounded(26)));
    return random.bounded(2) == 0
               ? QStringLiteral("%1 %2 %3")
                     .arg(letters)
                     .arg(100 + row)
                     .arg(random.bounded(1000), 3, 10, QLatin1Char('0'))
               : QStringLiteral("%1-%2/%3").arg(letters).arg(4000 + row).arg(10 + random.bounded(80));
}

// A herd of made-up names, its parents by key, parted by commas; a name of
// one word or two.
QByteArray KeyInCellHerd(quint32 seed, EKeyShape shape)
{
    QRandomGenerator random(seed);
    const int rows = 10 + random.bounded(12);
    QStringList keys;
    QString text = QStringLiteral("ID,Name,Sire,Dam\n");
    for (int row = 0; row < rows; ++row) {
        keys.append(KeyInCellKey(random, shape, row));
        const QString name = random.bounded(3) == 0 ? KeyInCellWord(random) + u' ' + KeyInCellWord(random)
                                                    : KeyInCellWord(random);
        const QString sire = row >= 4 ? keys.at(2 * random.bounded(2)) : QString();
        const QString dam = row >= 4 ? keys.at(1 + 2 * random.bounded(2)) : QString();
        text += QStringList{keys.last(), name, sire, dam}.join(u',') + u'\n';
    }
    return text.toUtf8();
}

// The herd imported as read, its parents then kept apart from their rows as
// the form writes them, as added without a line of the file: what the check
// names as possible misreadings.
QStringList KeyInCellMisreadings(const QByteArray &bytes, const QString &form, int parents)
{
    CBioImportCols cols;
    cols.SetDefaults();
    if (!cols.FromString(QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:2,1,Sire;4:3,1,Dam;addidfield:1")))
        qFatal("bad column set");
    CCmnCsvFormat format;
    format.SetSeparator(u',');
    format.SetEscapeFlag(false);
    format.SetHeaderFlag(true);
    CBioTextImportExtras extras;
    if (!form.isEmpty()) {
        extras.m_BeforeOwnCheck = [&form, parents](CBioReg &reg) {
            const CCmnRegUserFieldSet &fields = reg.GetFieldsSettings().GetUserFields();
            const int idField =
                fields.m_Items.at(fields.FindField(QStringLiteral("ID"), Qt::CaseSensitive)).second.m_Id;
            QHash<int, int> apart;
            const QList<int> rows = reg.GetRecordIds();
            for (const int id : rows) {
                CBioRegRecord *animal = reg.GetBioRecord(id);
                for (int *parent : {&animal->m_Sire, &animal->m_Dam}) {
                    if (*parent <= 0 || (!apart.contains(*parent) && apart.size() >= parents))
                        continue;
                    if (!apart.contains(*parent)) {
                        CBioRegRecord copy(*reg.GetBioRecord(*parent));
                        copy.m_Sire = copy.m_Dam = 0;
                        // Named as the file writes it, as the import names a parent without a line.
                        const QString key = copy.GetValue(idField, CmnRegValueText).toString();
                        const QString written =
                            QString(form).replace(QStringLiteral("%k"), key).replace(QStringLiteral("%n"), copy.m_Name);
                        copy.SetValue(idField, CmnRegValueText, written);
                        copy.m_Name = written;
                        apart.insert(*parent, reg.StoreNewRecord(copy));
                    }
                    *parent = apart.value(*parent);
                }
            }
        };
    }
    return OrvMisreadingNotices(bytes, cols, format, extras);
}

constexpr quint32 kFirstKeyInCellSeed = 7500;
constexpr quint32 kKeyInCellSeeds = 10;

} // namespace

// Parents kept apart from their rows' animals under a value that writes both
// the key and the name of the row's animal, in any order and with any marks:
// named. Parents linked, one so written alone, or written with another
// animal's name: nothing said.
class TestBioImportKeyInCellCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void namesParentsWithKeyInsideLeftUnlinked_data();
    void namesParentsWithKeyInsideLeftUnlinked();

private:
    CTestSettingsScope m_Settings;
};

void TestBioImportKeyInCellCheck::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
}

void TestBioImportKeyInCellCheck::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportKeyInCellCheck::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportKeyInCellCheck::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportKeyInCellCheck::namesParentsWithKeyInsideLeftUnlinked_data()
{
    QTest::addColumn<int>("shape");
    // The parents' value: %k their key, %n their name; empty leaves them linked.
    QTest::addColumn<QString>("form");
    // How many parents are kept apart so.
    QTest::addColumn<int>("parents");
    QTest::addColumn<bool>("named");

    for (const int shape : {int(KeyDigits), int(KeyRegistry)}) {
        const char *const shapeName = shape == KeyDigits ? "digits" : "registry";
        QTest::addRow("%s, linked", shapeName) << shape << QString() << 4 << false;
        QTest::addRow("%s, name then key", shapeName) << shape << QStringLiteral("%n (%k)") << 4 << true;
        QTest::addRow("%s, key then name", shapeName) << shape << QStringLiteral("%k - %n") << 4 << true;
        QTest::addRow("%s, key bracketed first", shapeName) << shape << QStringLiteral("[%k] %n") << 4 << true;
        // One alone may be written so by chance.
        QTest::addRow("%s, one alone", shapeName) << shape << QStringLiteral("%n (%k)") << 1 << false;
        // The key beside another name is another animal, as bought-in ones are.
        QTest::addRow("%s, key beside other words", shapeName) << shape << QStringLiteral("Import %k") << 4 << false;
        // The name alone with a number more is no row's key.
        QTest::addRow("%s, name and another number", shapeName) << shape << QStringLiteral("%n 9%k") << 4 << false;
    }
}

void TestBioImportKeyInCellCheck::namesParentsWithKeyInsideLeftUnlinked()
{
    QFETCH(int, shape);
    QFETCH(QString, form);
    QFETCH(int, parents);
    QFETCH(bool, named);
    for (quint32 seed = kFirstKeyInCellSeed; seed < kFirstKeyInCellSeed + kKeyInCellSeeds; ++seed) {
        const QByteArray file = KeyInCellHerd(seed, EKeyShape(shape));
        const QStringList said = KeyInCellMisreadings(file, form, parents);
        const bool right = named ? said.size() == 1 && said.first().contains(kNamed) : said.isEmpty();
        QVERIFY2(
            right,
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

QTEST_GUILESS_MAIN(TestBioImportKeyInCellCheck)
#include "tst_bioimportkeyincellcheck.moc"
