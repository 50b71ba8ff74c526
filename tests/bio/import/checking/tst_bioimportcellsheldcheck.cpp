#include "misreadingnoticestesting.h"

#include "../reg/bioregtesting.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "bioregrecord.h"
#include "cmnappdescriptor.h"
#include "cmnframework.h"
#include "cmnregvaluekind.h"
#include "cmnsystemsettings.h"
#include "testsettingsscope.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

const QLatin1String kNamed("cells of the text and key columns as the file writes them");

QString CellsHeldWord(QRandomGenerator &random)
{
    QString made;
    for (int syllable = 2 + random.bounded(2); syllable > 0; --syllable) {
        made += QChar(u"bdfgklmnprstvz"[random.bounded(14)]);
        made += QChar(u"aeiou"[random.bounded(5)]);
    }
    return made;
}

// Keys, names, colours and notes parted by ";", each of the first three
// cells of two words joined by "-": read by "-", every row parts into as many
// fields as by ";", each of other cells.
QByteArray CellsHeldHerd(quint32 seed)
{
    QRandomGenerator random(seed);
    QString file = QStringLiteral("ID;Name;Colour;Note\n");
    for (int row = 0, rows = 10 + random.bounded(20); row < rows; ++row) {
        file += QStringLiteral("K%1-%2;%3-%4;%5-%6;%7\n")
                    .arg(QString::number(100 + row), CellsHeldWord(random), CellsHeldWord(random),
                         CellsHeldWord(random), CellsHeldWord(random), CellsHeldWord(random), CellsHeldWord(random));
    }
    return file.toUtf8();
}

// Each animal given the next one's value of the column, the last the first's:
// a neighbour's, as a reading that parts the rows otherwise may leave.
void CellsHeldMoveToNeighbours(CBioReg &reg, const QString &column)
{
    const CCmnRegUserFieldSet &fields = reg.GetFieldsSettings().GetUserFields();
    const int field = column == u"Name" ? 0
                                        : fields.m_Items.at(fields.FindField(column, Qt::CaseSensitive)).second.m_Id;
    const QList<int> ids = reg.GetRecordIds();
    QStringList values;
    for (const int id : ids) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        values.append(field ? animal->GetValue(field, CmnRegValueText).toString() : animal->m_Name);
    }
    for (qsizetype i = 0; i < ids.size(); ++i) {
        CBioRegRecord *animal = reg.GetBioRecord(ids.at(i));
        const QString &next = values.at((i + 1) % values.size());
        if (field)
            animal->SetValue(field, CmnRegValueText, next);
        else
            animal->m_Name = next;
    }
}

// Keys, names, colours and notes parted by ";", each cell quoted with a quote
// of its own inside, written twice.
QByteArray CellsHeldQuotedHerd(quint32 seed)
{
    QRandomGenerator random(seed);
    QString file = QStringLiteral("ID;Name;Colour;Note\n");
    for (int row = 0, rows = 10 + random.bounded(20); row < rows; ++row) {
        file += QStringLiteral("\"K%1\"\"%2\";\"%3\"\"%4\";\"%5\"\"%6\";\"%7\"\"%8\"\n")
                    .arg(QString::number(100 + row), CellsHeldWord(random), CellsHeldWord(random),
                         CellsHeldWord(random), CellsHeldWord(random), CellsHeldWord(random), CellsHeldWord(random),
                         CellsHeldWord(random));
    }
    return file.toUtf8();
}

constexpr quint32 kFirstCellsHeldSeed = 4100;
constexpr quint32 kCellsHeldSeeds = 8;

} // namespace

// A file read by a separator that parts its rows into as many fields as its
// own, each of other cells: named. Read by its own: nothing said.
class TestBioImportCellsHeldCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void namesCellsHeldOtherwise_data();
    void namesCellsHeldOtherwise();
    void namesOnlyWhereFewCellsAreHeld_data();
    void namesOnlyWhereFewCellsAreHeld();
    void namesQuotesHeldWrittenTwice_data();
    void namesQuotesHeldWrittenTwice();

private:
    CTestSettingsScope m_Settings;
};

void TestBioImportCellsHeldCheck::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
}

void TestBioImportCellsHeldCheck::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportCellsHeldCheck::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportCellsHeldCheck::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportCellsHeldCheck::namesCellsHeldOtherwise_data()
{
    QTest::addColumn<QChar>("read");
    QTest::addColumn<bool>("named");
    QTest::newRow("read as written") << QChar(u';') << false;
    QTest::newRow("read by a mark inside its cells") << QChar(u'-') << true;
}

void TestBioImportCellsHeldCheck::namesCellsHeldOtherwise()
{
    QFETCH(QChar, read);
    QFETCH(bool, named);
    CBioImportCols cols;
    cols.SetDefaults();
    QVERIFY(cols.FromString(QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:12,1,Colour;4:12,1,Note")));
    CCmnCsvFormat format;
    format.SetSeparator(read);
    format.SetEscapeFlag(false);
    format.SetHeaderFlag(true);
    for (quint32 seed = kFirstCellsHeldSeed; seed < kFirstCellsHeldSeed + kCellsHeldSeeds; ++seed) {
        const QByteArray file = CellsHeldHerd(seed);
        const QStringList said = OrvMisreadingNotices(file, cols, format);
        const bool right = named ? said.filter(kNamed).size() == 1 && said.size() == 1 : said.isEmpty();
        QVERIFY2(
            right,
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

void TestBioImportCellsHeldCheck::namesOnlyWhereFewCellsAreHeld_data()
{
    QTest::addColumn<bool>("keyChanged");
    QTest::addColumn<bool>("named");
    // Every key held, the other three cells of each row a neighbour's: a
    // quarter held as written is more than a separator read otherwise leaves.
    QTest::newRow("a quarter held") << false << false;
    QTest::newRow("one cell fewer than a quarter") << true << true;
}

// The register of a file read by its own separator, changed before the check
// to hold the cells otherwise, some by some: the check blames the reading
// only where fewer than a quarter of the cells are held as written, as where
// a separator or quote parts nearly every row into other cells. A quarter
// lies between the cells a right reading holds and those a wrong one does.
void TestBioImportCellsHeldCheck::namesOnlyWhereFewCellsAreHeld()
{
    QFETCH(bool, keyChanged);
    QFETCH(bool, named);
    CBioImportCols cols;
    cols.SetDefaults();
    QVERIFY(cols.FromString(QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:12,1,Colour;4:12,1,Note")));
    CCmnCsvFormat format;
    format.SetSeparator(u';');
    format.SetEscapeFlag(false);
    format.SetHeaderFlag(true);
    CBioTextImportExtras extras;
    extras.m_BeforeOwnCheck = [keyChanged](CBioReg &reg) {
        for (const QString &column : {QStringLiteral("Name"), QStringLiteral("Colour"), QStringLiteral("Note")})
            CellsHeldMoveToNeighbours(reg, column);
        if (keyChanged) {
            const CCmnRegUserFieldSet &fields = reg.GetFieldsSettings().GetUserFields();
            const int key = fields.m_Items.at(fields.FindField(QStringLiteral("ID"), Qt::CaseSensitive)).second.m_Id;
            CBioRegRecord *animal = reg.GetBioRecord(reg.GetRecordIds().first());
            animal->SetValue(key, CmnRegValueText, animal->GetValue(key, CmnRegValueText).toString() + u'0');
        }
    };
    for (quint32 seed = kFirstCellsHeldSeed; seed < kFirstCellsHeldSeed + kCellsHeldSeeds; ++seed) {
        const QByteArray file = CellsHeldHerd(seed);
        const QStringList said = OrvMisreadingNotices(file, cols, format, extras);
        const bool right = named ? said.filter(kNamed).size() == 1 && said.size() == 1 : said.isEmpty();
        QVERIFY2(
            right,
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

void TestBioImportCellsHeldCheck::namesQuotesHeldWrittenTwice_data()
{
    QTest::addColumn<bool>("doubled");
    QTest::addColumn<bool>("named");
    QTest::newRow("each quote held once") << false << false;
    QTest::newRow("each quote held as the file writes it, twice") << true << true;
}

// A quote inside a quoted cell is written twice: the register holds it once.
// One that holds both, as a reading that took the cells' bytes as they
// stand, holds none of them as written, though each is the cell's length.
void TestBioImportCellsHeldCheck::namesQuotesHeldWrittenTwice()
{
    QFETCH(bool, doubled);
    QFETCH(bool, named);
    CBioImportCols cols;
    cols.SetDefaults();
    QVERIFY(cols.FromString(QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:12,1,Colour;4:12,1,Note")));
    CCmnCsvFormat format;
    format.SetSeparator(u';');
    format.SetQuoteChar(u'"');
    format.SetEscapeFlag(false);
    format.SetHeaderFlag(true);
    CBioTextImportExtras extras;
    extras.m_BeforeOwnCheck = [doubled](CBioReg &reg) {
        if (!doubled)
            return;
        const CCmnRegUserFieldSet &fields = reg.GetFieldsSettings().GetUserFields();
        QList<int> ids;
        for (const QString &column : {QStringLiteral("ID"), QStringLiteral("Colour"), QStringLiteral("Note")})
            ids.append(fields.m_Items.at(fields.FindField(column, Qt::CaseSensitive)).second.m_Id);
        for (const int id : reg.GetRecordIds()) {
            CBioRegRecord *animal = reg.GetBioRecord(id);
            animal->m_Name.replace(u'"', QStringLiteral("\"\""));
            for (const int field : std::as_const(ids))
                animal->SetValue(
                    field, CmnRegValueText,
                    animal->GetValue(field, CmnRegValueText).toString().replace(u'"', QStringLiteral("\"\"")));
        }
    };
    for (quint32 seed = kFirstCellsHeldSeed; seed < kFirstCellsHeldSeed + kCellsHeldSeeds; ++seed) {
        const QByteArray file = CellsHeldQuotedHerd(seed);
        const QStringList said = OrvMisreadingNotices(file, cols, format, extras);
        const bool right = named ? said.filter(kNamed).size() == 1 : said.isEmpty();
        QVERIFY2(
            right,
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

QTEST_GUILESS_MAIN(TestBioImportCellsHeldCheck)
#include "tst_bioimportcellsheldcheck.moc"
