#include "../reg/bioregtesting.h"
#include "bioimportcols.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "cmnappdescriptor.h"
#include "cmndate.h"
#include "cmnframework.h"
#include "cmnsystemsettings.h"
#include "importautomatically.h"
#include "sheetgenerator.h"
#include "testsettingsscope.h"

#include <QDate>
#include <QHash>
#include <QTest>

namespace {

// A herd written in made-up words of one script: headings, names (the key),
// the sexes and the word for no parent; only the file's own evidence reads
// them. Founders write the word as both parents; with oneRow, one founder
// alone does, and the others leave their parents' cells empty. With birth, a
// column of dates holds a made-up word for a missing date in some cells.
struct CMadeUpHerd
{
    QByteArray m_Bytes;
    QString m_NoParent;
    QString m_Missing;
    // By name, the sire and dam the file gives ("" for none), and the date of birth.
    QHash<QString, QPair<QString, QString>> m_Parents;
    QHash<QString, QDate> m_Born;
    qsizetype m_MissingCells = 0;
};

CMadeUpHerd MakeMadeUpHerd(quint32 seed, bool oneRow, bool birth)
{
    CSheetMadeUpWords words{CSheetRandom(seed)};
    CSheetRandom random(seed + 1000);
    CMadeUpHerd herd;
    QStringList used;
    const auto fresh = [&](bool name) {
        for (;;) {
            const QString word = name ? words.Name() : words.Capitalised();
            if (!used.contains(word, Qt::CaseInsensitive)) {
                used.append(word);
                return word;
            }
        }
    };
    const QStringList headings{fresh(false), fresh(false), fresh(false), fresh(false), fresh(false)};
    const QString male = fresh(false);
    const QString female = fresh(false);
    herd.m_NoParent = fresh(false);
    herd.m_Missing = fresh(false);
    QStringList lines{(birth ? headings : headings.mid(0, 4)).join(u';')};
    QStringList males;
    QStringList females;
    constexpr int kAnimals = 36;
    constexpr int kFounders = 10;
    for (int i = 0; i < kAnimals; ++i) {
        const QString name = fresh(true);
        const bool isMale = i % 2 == 0;
        QString sire;
        QString dam;
        QString sireCell;
        QString damCell;
        if (i >= kFounders) {
            sire = males.at(random.Roll(int(males.size())));
            dam = females.at(random.Roll(int(females.size())));
            sireCell = sire;
            damCell = dam;
        } else if (!oneRow || i == 3) {
            sireCell = damCell = herd.m_NoParent;
        }
        (isMale ? males : females).append(name);
        herd.m_Parents.insert(name, {sire, dam});
        QStringList cells{name, isMale ? male : female, sireCell, damCell};
        if (birth) {
            const QDate born = QDate(2000, 1, 1).addDays(i * 40 + random.Roll(30));
            if (i % 5 == 4) {
                cells.append(herd.m_Missing);
                ++herd.m_MissingCells;
            } else {
                cells.append(born.toString(Qt::ISODate));
                herd.m_Born.insert(name, born);
            }
        }
        lines.append(cells.join(u';'));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

QString NameOf(const CBioReg &reg, int id)
{
    return id > 0 ? reg.GetBioRecord(id)->m_Name : QString();
}

} // namespace

// Files of words no list knows: the file's own word for no parent and the
// columns' roles are read from what the file shows, in any script.
class TestBioImportMadeUpWords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void readsTheFilesWordForNoParent_data();
    void readsTheFilesWordForNoParent();
    void takesDatesAmongAWordForAMissingOne();

private:
    CTestSettingsScope m_Settings;
};

void TestBioImportMadeUpWords::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    // The messages write dates in the format the program's settings hold.
    CmnCreateSystemSettings();
}

void TestBioImportMadeUpWords::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportMadeUpWords::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportMadeUpWords::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportMadeUpWords::readsTheFilesWordForNoParent_data()
{
    QTest::addColumn<bool>("oneRow");
    QTest::newRow("recurs over the founders") << false;
    QTest::newRow("in one row alone, stated first") << true;
}

// A word that stands as both parents of a row, and names no animal of the
// file, is no animal: every animal keeps the parents the file gives, and none
// is added for the word. Where one row alone proves it, the report says so
// before all else.
void TestBioImportMadeUpWords::readsTheFilesWordForNoParent()
{
    QFETCH(bool, oneRow);
    for (quint32 seed = 1; seed <= 12; ++seed) {
        const CMadeUpHerd herd = MakeMadeUpHerd(seed, oneRow, false);
        CBioReg reg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
        const QString story = QStringLiteral("seed %1:\n%2\n%3").arg(seed).arg(run.m_Messages.join(u'\n'),
                                                                          QString::fromUtf8(herd.m_Bytes));
        QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
        QCOMPARE(reg.GetRecordIds().size(), herd.m_Parents.size());
        for (const int id : reg.GetRecordIds()) {
            const CBioRegRecord *animal = reg.GetBioRecord(id);
            QVERIFY2(herd.m_Parents.contains(animal->m_Name), qPrintable(story));
            // The sire's column is told from the dam's by nothing but the sexes' words, whose meaning no
            // list gives: either order is a reading the report states.
            const QString sire = NameOf(reg, animal->m_Sire);
            const QString dam = NameOf(reg, animal->m_Dam);
            const QPair<QString, QString> given = herd.m_Parents.value(animal->m_Name);
            const bool asGiven = sire == given.first && dam == given.second;
            const bool swapped = sire == given.second && dam == given.first;
            QVERIFY2(asGiven || swapped, qPrintable(story));
        }
        const QString stated = QStringLiteral("The file does not prove that \"%1\" means no parent").arg(herd.m_NoParent);
        QCOMPARE(run.m_Messages.filter(stated).size(), oneRow ? 1 : 0);
        QVERIFY2(run.m_Messages.filter(QStringLiteral("\"%1\" was read as no parent").arg(herd.m_NoParent)).size() == 1,
                 qPrintable(story));
    }
}

// Dates under a heading no list knows, with a word no list knows in some
// cells for a missing date: the column is the date of birth all the same,
// each date read, and the word's cells named rather than lost.
void TestBioImportMadeUpWords::takesDatesAmongAWordForAMissingOne()
{
    for (quint32 seed = 1; seed <= 12; ++seed) {
        const CMadeUpHerd herd = MakeMadeUpHerd(seed, false, true);
        CBioReg reg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
        const QString story = QStringLiteral("seed %1:\n%2").arg(seed).arg(run.m_Messages.join(u'\n'));
        QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
        QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldDateOfBirth), 4);
        for (const int id : reg.GetRecordIds()) {
            const CBioRegRecord *animal = reg.GetBioRecord(id);
            const QDate born = herd.m_Born.value(animal->m_Name);
            CCmnDate expected;
            if (born.isValid())
                QVERIFY(expected.SetGregorianYmd(born.day(), born.month(), born.year()));
            QVERIFY2(animal->DateOfBirth() == expected,
                     qPrintable(QStringLiteral("%1: %2\n%3").arg(animal->m_Name, animal->DateOfBirthText(), story)));
        }
        QVERIFY2(!run.m_Messages.filter(herd.m_Missing).isEmpty(), qPrintable(story));
    }
}

QTEST_GUILESS_MAIN(TestBioImportMadeUpWords)
#include "tst_bioimportmadeupwords.moc"
