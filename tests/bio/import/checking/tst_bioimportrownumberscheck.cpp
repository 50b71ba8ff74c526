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
#include <QRandomGenerator>
#include <QTest>

namespace {

// What the first column of the herd writes, under no heading.
enum ERowNumbersColumn {
    RowNumbersFromZero, // pandas' index
    RowNumbersFromOne,  // R's row names
    RowNumbersFiltered, // rising, with gaps, from anywhere
    RowNumbersWeights,  // a figure of each animal's own
};

// A made-up word, of the syllables no list of headings holds.
QString RowNumbersWord(QRandomGenerator &random)
{
    QString word;
    for (int syllable = 2 + random.bounded(2); syllable > 0; --syllable) {
        word += QChar(u"bdfgklmnprstvz"[random.bounded(14)]);
        word += QChar(u"aeiou"[random.bounded(5)]);
    }
    return word;
}

// A herd parted by commas: the first column asked for, then ID, name, sire
// and dam by ID; names of made-up syllables. The heading line of R's
// write.table leaves out the first column's field.
QByteArray RowNumbersHerd(quint32 seed, ERowNumbersColumn first, const QString &firstHeading = QString(),
                          bool headingShort = false)
{
    QRandomGenerator random(seed);
    const int rows = 12 + random.bounded(30);
    QString text = (headingShort ? QString() : firstHeading + u',') + QStringLiteral("ID,Name,Sire,Dam\n");
    const auto id = [](int row) { return QStringLiteral("RN%1").arg(500 + row); };
    qint64 label = 1 + random.bounded(900);
    for (int row = 0; row < rows; ++row) {
        QString cell;
        switch (first) {
        case RowNumbersFromZero:
            cell = QString::number(row);
            break;
        case RowNumbersFromOne:
            cell = QString::number(row + 1);
            break;
        case RowNumbersFiltered:
            label += 1 + random.bounded(4);
            cell = QString::number(label);
            break;
        case RowNumbersWeights:
            cell = QString::number(20 + random.bounded(60));
            break;
        }
        const QString name = RowNumbersWord(random);
        const QString sire = row >= 4 ? id(2 * random.bounded(2)) : QString();
        const QString dam = row >= 4 ? id(1 + 2 * random.bounded(2)) : QString();
        text += QStringList{cell, id(row), name, sire, dam}.join(u',') + u'\n';
    }
    return text.toUtf8();
}

// The herd imported with its first column kept in a number field under the
// heading given, as a reading that did not leave it out keeps it.
QStringList RowNumbersMisreadings(const QByteArray &bytes, const QString &firstHeading,
                                  const QString &columns = QString())
{
    return OrvDeducedCommaFileNotices(
        bytes, columns.isEmpty()
                   ? QStringLiteral("0;1:12,3,%1;2:1,1,ID;3:6,1,Name;4:2,1,Sire;5:3,1,Dam;addidfield:1").arg(firstHeading)
                   : columns);
}

constexpr quint32 kFirstRowNumbersSeed = 7300;
constexpr quint32 kRowNumbersSeeds = 8;

} // namespace

// A column without a heading whose values count the rows, kept as the file's
// data: named; a right import, a figure of each animal, or numbers under a
// heading of their own: nothing said.
class TestBioImportRowNumbersCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void namesRowNumbersKept_data();
    void namesRowNumbersKept();
    void namesRowNamesReadAsTheNames_data();
    void namesRowNamesReadAsTheNames();
    void keepsQuietOnOtherColumns_data();
    void keepsQuietOnOtherColumns();
    void namesRowNamesReadAsAnyRole_data();
    void namesRowNamesReadAsAnyRole();

private:
    CTestSettingsScope m_Settings;
};

void TestBioImportRowNumbersCheck::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
}

void TestBioImportRowNumbersCheck::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportRowNumbersCheck::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportRowNumbersCheck::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportRowNumbersCheck::namesRowNumbersKept_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("headed");
    QTest::addColumn<bool>("headingShort");
    QTest::addColumn<QString>("named");
    // Named by the field that keeps them, the first of its kind.
    const QString unheaded = QStringLiteral("the \"User1\" column, without a heading, holds the numbers");
    QTest::newRow("from 0") << int(RowNumbersFromZero) << false << false << unheaded;
    QTest::newRow("from 1") << int(RowNumbersFromOne) << false << false << unheaded;
    // pandas' index under a heading of any words: counted from 0, as no breeder counts.
    QTest::newRow("from 0 under a heading")
        << int(RowNumbersFromZero) << true << false << QStringLiteral("counted from 0 as pandas writes its index");
    // R's row names of a filtered table, where its heading line leaves them out.
    QTest::newRow("rising with gaps under a short heading line")
        << int(RowNumbersFiltered) << false << true << QStringLiteral("the heading line has one field fewer");
}

void TestBioImportRowNumbersCheck::namesRowNumbersKept()
{
    QFETCH(int, first);
    QFETCH(bool, headed);
    QFETCH(bool, headingShort);
    QFETCH(QString, named);
    for (quint32 seed = kFirstRowNumbersSeed; seed < kFirstRowNumbersSeed + kRowNumbersSeeds; ++seed) {
        QRandomGenerator words(seed + 1);
        const QString heading = headed ? RowNumbersWord(words) : QString();
        const QByteArray file = RowNumbersHerd(seed, ERowNumbersColumn(first), heading, headingShort);
        const QStringList said = RowNumbersMisreadings(file, heading);
        QVERIFY2(
            said.size() == 1 && said.first().contains(named),
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

void TestBioImportRowNumbersCheck::namesRowNamesReadAsTheNames_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("headingShort");
    QTest::addColumn<bool>("named");
    QTest::newRow("R's row names under a short heading line") << int(RowNumbersFromOne) << true << true;
    QTest::newRow("a filtered table's row names under a short heading line") << int(RowNumbersFiltered) << true << true;
    // A heading over every column: numbers as names are the breeder's own.
    QTest::newRow("numbers as names under a whole heading line") << int(RowNumbersFromOne) << false << false;
    QTest::newRow("figures under a short heading line") << int(RowNumbersWeights) << true << false;
}

// A short heading line over R's row names, read from the first field on:
// the first heading, the names', stands over the row names, and each other
// heading one column off.
void TestBioImportRowNumbersCheck::namesRowNamesReadAsTheNames()
{
    QFETCH(int, first);
    QFETCH(bool, headingShort);
    QFETCH(bool, named);
    const QString shifted = QStringLiteral("0;1:6,1,Name;2:1,1,ID;3:12,1,Note;4:2,1,Sire;5:3,1,Dam;addidfield:1");
    for (quint32 seed = kFirstRowNumbersSeed; seed < kFirstRowNumbersSeed + kRowNumbersSeeds; ++seed) {
        QByteArray file = RowNumbersHerd(seed, ERowNumbersColumn(first), QStringLiteral("Name"), headingShort);
        // The names first on the heading line, as the file's own order has them after the IDs.
        file.replace("ID,Name,", "Name,ID,");
        const QStringList said = RowNumbersMisreadings(file, QString(), shifted)
                                     .filter(QStringLiteral("the headings may stand one column off"));
        QVERIFY2(
            said.size() == (named ? 1 : 0),
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

void TestBioImportRowNumbersCheck::keepsQuietOnOtherColumns_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("automatic");
    QTest::newRow("row numbers left out") << int(RowNumbersFromZero) << QString() << true;
    QTest::newRow("row numbers from 1 left out") << int(RowNumbersFromOne) << QString() << true;
    // Rising with gaps, as R's row names of a filtered table or IDs are.
    QTest::newRow("rising with gaps kept") << int(RowNumbersFiltered) << QString() << false;
    QTest::newRow("figures kept") << int(RowNumbersWeights) << QString() << false;
    QTest::newRow("numbers under a heading kept") << int(RowNumbersFromOne) << QStringLiteral("Lfd") << false;
}

void TestBioImportRowNumbersCheck::keepsQuietOnOtherColumns()
{
    QFETCH(int, first);
    QFETCH(QString, heading);
    QFETCH(bool, automatic);
    for (quint32 seed = kFirstRowNumbersSeed; seed < kFirstRowNumbersSeed + kRowNumbersSeeds; ++seed) {
        const QByteArray file = RowNumbersHerd(seed, ERowNumbersColumn(first), heading);
        QStringList said;
        if (automatic) {
            CBioReg reg{BioTestDefaultFieldsSettings()};
            const COrvAutomaticImport run = OrvImportAutomatically(reg, file);
            said = run.m_Result.IsDone() ? run.m_Messages.filter(kOrvMisreading)
                                         : QStringList{QStringLiteral("failed: ") + run.m_Result.Message()};
        } else {
            said = RowNumbersMisreadings(file, heading);
        }
        QVERIFY2(
            said.isEmpty(),
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

void TestBioImportRowNumbersCheck::namesRowNamesReadAsAnyRole_data()
{
    QTest::addColumn<int>("first");
    // The first column's field, as the column set writes it.
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("headingShort");
    QTest::addColumn<bool>("parentsLinked");
    QTest::addColumn<bool>("named");
    for (const auto &[field, role] : {std::pair("1", "key"), std::pair("3", "dams"), std::pair("12", "field")}) {
        QTest::addRow("R's row names as the %s", role) << int(RowNumbersFromOne) << field << true << false << true;
        QTest::addRow("a filtered table's row names as the %s", role)
            << int(RowNumbersFiltered) << field << true << false << true;
        // The parents link rows: the reading of the columns stands.
        QTest::addRow("rising numbers as the %s, the parents linked", role)
            << int(RowNumbersFiltered) << field << true << true << false;
        QTest::addRow("R's row names as the %s under a whole heading line", role)
            << int(RowNumbersFromOne) << field << false << false << false;
        QTest::addRow("figures as the %s under a short heading line", role)
            << int(RowNumbersWeights) << field << true << false << false;
    }
}

// A short heading line over R's row names, read from the first field on, the
// first column read as the key, a parent or a field: every heading stands one
// column off, and the parents read from the columns beside link no row.
void TestBioImportRowNumbersCheck::namesRowNamesReadAsAnyRole()
{
    QFETCH(int, first);
    QFETCH(QString, field);
    QFETCH(bool, headingShort);
    QFETCH(bool, parentsLinked);
    QFETCH(bool, named);
    const bool firstIsKey = field == u"1";
    // The columns: the first, a tag, the name, the sire and another; the key is
    // the first or the tag, and the dams are the first or the last.
    const QString columns = QStringLiteral("0;1:%1,1,Lfd;2:%2,1,Tag;3:6,1,Name;4:2,1,Sire;5:%3,1,Other")
                                .arg(field, firstIsKey ? QStringLiteral("12") : QStringLiteral("1"),
                                     field == u"3" ? QStringLiteral("12") : QStringLiteral("3"));
    for (quint32 seed = kFirstRowNumbersSeed; seed < kFirstRowNumbersSeed + kRowNumbersSeeds; ++seed) {
        QRandomGenerator random(seed);
        const int rows = 12 + random.bounded(30);
        QStringList firsts;
        qint64 label = 1 + random.bounded(900);
        for (int row = 0; row < rows; ++row) {
            label += 1 + random.bounded(4);
            firsts.append(QString::number(first == RowNumbersFromOne    ? row + 1
                                          : first == RowNumbersFiltered ? label
                                                                        : 20 + random.bounded(60)));
        }
        const auto key = [&](int row) { return firstIsKey ? firsts.at(row) : QStringLiteral("T%1").arg(row); };
        // Parents by the key, or by values no row holds, as the column beside would give them.
        const auto parent = [&](int row) { return parentsLinked ? key(row) : QStringLiteral("Q%1").arg(row); };
        QString text = (headingShort ? QString() : QStringLiteral("Lfd,")) + QStringLiteral("Tag,Name,Sire,Other\n");
        for (int row = 0; row < rows; ++row) {
            const QString sire = row >= 4 ? parent(2 * random.bounded(2)) : QString();
            const QString other = row >= 4 ? parent(1 + 2 * random.bounded(2)) : QString();
            text += QStringList{firsts.at(row), QStringLiteral("T%1").arg(row), RowNumbersWord(random), sire, other}
                        .join(u',')
                    + u'\n';
        }
        const QStringList said = RowNumbersMisreadings(text.toUtf8(), QString(), columns)
                                     .filter(QStringLiteral("the headings may stand one column off"));
        QVERIFY2(said.size() == (named ? 1 : 0),
                 qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), text)));
    }
}

QTEST_GUILESS_MAIN(TestBioImportRowNumbersCheck)
#include "tst_bioimportrownumberscheck.moc"
