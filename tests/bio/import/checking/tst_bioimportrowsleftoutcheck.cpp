#include "misreadingnoticestesting.h"

#include "bioimportnamedcells.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmnframework.h"
#include "cmnsystemsettings.h"
#include "importautomatically.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// A word of made-up syllables in a script of its own, so that no list helps the check.
QString MadeUpWord(QRandomGenerator &random)
{
    static const char16_t kScripts[][2] = {
        {u'a', u'z'}, {u'\u03b1', u'\u03c9'}, {u'\u0430', u'\u044f'}, {u'\u3041', u'\u3093'}};
    const auto &script = kScripts[random.bounded(4)];
    QString word;
    for (int letters = 2 + random.bounded(5); letters > 0; --letters)
        word += QChar(char16_t(script[0] + random.bounded(script[1] - script[0] + 1)));
    return word;
}

// A herd of rows of ID, name and colour, its names made unique by the row's number.
struct SHerd
{
    QByteArray m_Bytes;
    QStringList m_Names;
};

// rows: 0 for a count the seed draws.
SHerd Herd(quint32 seed, int rows = 0)
{
    QRandomGenerator random(seed);
    SHerd herd;
    QString text = QStringLiteral("ID,Name,Colour\n");
    rows = rows > 0 ? rows : 10 + random.bounded(20);
    for (int row = 0; row < rows; ++row) {
        herd.m_Names.append(MadeUpWord(random) + QString::number(row));
        text += QStringLiteral("K%1,%2,%3\n").arg(row).arg(herd.m_Names.last(), MadeUpWord(random));
    }
    herd.m_Bytes = text.toUtf8();
    return herd;
}

// Takes the animals of `count` rows out of the register, from the second
// row on, and leaves their lines out of the report's account as said, as a
// reading that cannot use a row (a duplicate of its key, one value alone) does.
void LeaveOutRows(CBioReg &reg, CBioImportNamedCells &named, const QStringList &names, qsizetype count)
{
    for (const int id : reg.GetRecordIds()) {
        const qsizetype row = names.indexOf(reg.GetBioRecord(id)->m_Name);
        if (row < 1 || row > count)
            continue;
        QVERIFY(reg.DeleteRecord(id, false));
        named.MarkLine(int(row) + 2);
    }
}

QStringList Misreadings(const QByteArray &bytes, const std::function<void(CBioReg &, CBioImportNamedCells &)> &change)
{
    CBioImportCols cols;
    cols.SetDefaults();
    if (!cols.FromString(QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:12,1,Colour")))
        qFatal("bad column set");
    CCmnCsvFormat format;
    format.SetSeparator(u',');
    format.SetEscapeFlag(false);
    format.SetHeaderFlag(true);
    CBioTextImportExtras extras;
    extras.m_BeforeOwnCheckNaming = change;
    return OrvMisreadingNotices(bytes, cols, format, extras);
}

constexpr quint32 kFirstSeed = 1;
constexpr quint32 kSeeds = 12;

} // namespace

// Rows among the file's animals that the report leaves out whole, most of
// them, as a reading of another separator, quote or key does.
class TestBioImportRowsLeftOutCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void namesMostRowsLeftOut_data();
    void namesMostRowsLeftOut();
    void keepsQuietOnTotalsBelowTheRows();
    void keepsQuietOnRowsRepeatingOthers();
    void namesATableNoRowOfWhichCameIn_data();
    void namesATableNoRowOfWhichCameIn();
};

void TestBioImportRowsLeftOutCheck::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
}

void TestBioImportRowsLeftOutCheck::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportRowsLeftOutCheck::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportRowsLeftOutCheck::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportRowsLeftOutCheck::namesMostRowsLeftOut_data()
{
    // The rows left out, by the herd's count of rows.
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<bool>("named");
    // The herd's rows; 0 for the seed's count.
    QTest::addColumn<int>("rows");
    QTest::newRow("none") << 0 << 1 << false << 0;
    QTest::newRow("a few") << 1 << 10 << false << 0;
    // As many left out as made animals is a right reading's duplicates at worst.
    QTest::newRow("half") << 1 << 2 << false << 0;
    QTest::newRow("all but one") << 1 << 1 << true << 0;
    QTest::newRow("two thirds") << 2 << 3 << true << 0;
    // Four lines left out are the fewest named, three a small file's notes.
    QTest::newRow("four of seven") << 4 << 7 << true << 7;
    QTest::newRow("three of five") << 3 << 5 << false << 5;
}

// A right import of generated herds, the animals of some of its rows then
// taken out and their lines said to be left out: most of them left out is a
// misreading the check names, fewer a right reading's own.
void TestBioImportRowsLeftOutCheck::namesMostRowsLeftOut()
{
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(bool, named);
    QFETCH(int, rows);
    for (quint32 seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
        const SHerd herd = Herd(seed, rows);
        // The first row stays an animal, whatever the share.
        const qsizetype count = std::min(herd.m_Names.size() * numerator / denominator, herd.m_Names.size() - 1);
        const QStringList notices = Misreadings(herd.m_Bytes,
                                                [&herd, count](CBioReg &reg, CBioImportNamedCells &cells) {
                                                    LeaveOutRows(reg, cells, herd.m_Names, count);
                                                });
        const QString context =
            QStringLiteral("seed %1, %2 rows left out:\n%3").arg(seed).arg(count).arg(notices.join(u'\n'));
        if (!named) {
            QVERIFY2(notices.isEmpty(), qPrintable(context));
            continue;
        }
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains(QStringLiteral("the report leaves out %1 (such as line 3)").arg(count)),
                 qPrintable(context));
    }
}

// Lines of totals below the rows, more of them than rows, are no rows of the
// table: the import leaves each out, and the check says nothing of them.
void TestBioImportRowsLeftOutCheck::keepsQuietOnTotalsBelowTheRows()
{
    for (quint32 seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
        QRandomGenerator random(seed);
        QString text = QStringLiteral("ID,Name,Sire,Dam,Weight\n");
        for (int row = 1; row <= 4; ++row)
            text += QStringLiteral("K%1,%2,%3,%4,%5.5\n")
                        .arg(row)
                        .arg(MadeUpWord(random), row > 2 ? QStringLiteral("K1") : QString(),
                             row > 2 ? QStringLiteral("K2") : QString())
                        .arg(10 + random.bounded(40));
        for (int total = 0; total < 6; ++total)
            text += QStringLiteral("%1,,,,%2.5\n")
                        .arg(total % 2 ? QStringLiteral("Subtotal") : QStringLiteral("Total"))
                        .arg(10 + random.bounded(40));
        CBioReg reg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(reg, text.toUtf8());
        QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
        QCOMPARE(reg.GetRecordIds().size(), 4);
        QVERIFY2(run.m_Messages.filter(kOrvMisreading).isEmpty(), qPrintable(run.m_Messages.join(u'\n')));
    }
}

// Rows that repeat others whole, more of them than animals, are left out by
// any reading: the check says nothing of them.
void TestBioImportRowsLeftOutCheck::keepsQuietOnRowsRepeatingOthers()
{
    for (quint32 seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
        const SHerd herd = Herd(seed);
        const QList<QByteArray> lines = herd.m_Bytes.split('\n');
        QByteArray file = herd.m_Bytes;
        for (int copy = 0; copy < 2; ++copy) {
            for (qsizetype line = 1; line < lines.size(); ++line) {
                if (!lines.at(line).isEmpty())
                    file += lines.at(line) + '\n';
            }
        }
        CBioReg reg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(reg, file);
        QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
        QCOMPARE(reg.GetRecordIds().size(), herd.m_Names.size());
        QVERIFY2(run.m_Messages.filter(kOrvMisreading).isEmpty(), qPrintable(run.m_Messages.join(u'\n')));
    }
}

void TestBioImportRowsLeftOutCheck::namesATableNoRowOfWhichCameIn_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("named");
    QTest::newRow("three rows") << 3 << false;
    QTest::newRow("four rows") << 4 << true;
    QTest::newRow("many rows") << 25 << true;
}

// Every row left out, as a key read from a column the file leaves empty
// leaves them: no animal is left to check, but the failure says that the
// file's own reading finds a table, where enough rows tell it.
void TestBioImportRowsLeftOutCheck::namesATableNoRowOfWhichCameIn()
{
    QFETCH(int, rows);
    QFETCH(bool, named);
    for (quint32 seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
        QRandomGenerator random(seed);
        QString text = QStringLiteral("Name,Tag,Colour\n");
        for (int row = 0; row < rows; ++row)
            text += QStringLiteral("%1%2,,%3\n").arg(MadeUpWord(random)).arg(row).arg(MadeUpWord(random));
        CBioImportCols cols;
        cols.SetDefaults();
        QVERIFY(cols.FromString(QStringLiteral("0;1:6,1,Name;2:1,1,Tag;3:12,1,Colour")));
        CCmnCsvFormat format;
        format.SetSeparator(u',');
        format.SetEscapeFlag(false);
        format.SetHeaderFlag(true);
        const QStringList failure = OrvMisreadingNotices(text.toUtf8(), cols, format);
        QCOMPARE(failure.size(), 1);
        QVERIFY2(failure.first().startsWith(QStringLiteral("failed: No ")), qPrintable(failure.first()));
        const QString notice =
            QStringLiteral("Possible misreading: of the file's rows from line 2 to line %1, 0 became").arg(rows + 1);
        QVERIFY2(failure.first().contains(notice) == named, qPrintable(failure.first()));
    }
}

QTEST_GUILESS_MAIN(TestBioImportRowsLeftOutCheck)
#include "tst_bioimportrowsleftoutcheck.moc"
