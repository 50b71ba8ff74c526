#include "importautomatically.h"

#include "../reg/bioregtesting.h"
#include "bioreg.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmndateprovider.h"
#include "cmnframework.h"
#include "cmnsystemsettings.h"
#include "testsettingsscope.h"
#include "testspreadsheet.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// How many seeds a run takes, and from which: the suite's few thousand by
// default; ORV_IMPORT_PROPERTY_SEEDS and ORV_IMPORT_PROPERTY_FIRST_SEED make a
// longer run (see tests/README.md).
quint32 PropertySetting(const char *name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// Failing seeds whose whole story goes to the log; later ones get a line each.
constexpr int kToldInFull = 3;
constexpr int kNamedInSummary = 10;

QLocale PropertyLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

// Where ORV_IMPORT_PROPERTY_FILES names a folder, each seed's file goes there
// with a line of "separators.tsv" (seed, writer, codec, the file's separator
// and the import's, as code points), for bench/dialect-score.py to weigh the
// import's separator against another detector's on the same files.
void WritePropertyFile(const CTestSpreadsheet &sheet, const COrvAutomaticImport &run)
{
    const QString folder = qEnvironmentVariable("ORV_IMPORT_PROPERTY_FILES");
    if (folder.isEmpty())
        return;
    QFile file(QDir(folder).filePath(QStringLiteral("seed-%1.csv").arg(sheet.m_Seed)));
    QFile table(QDir(folder).filePath(QStringLiteral("separators.tsv")));
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(sheet.m_Bytes) == sheet.m_Bytes.size(),
             qPrintable(file.errorString()));
    QVERIFY2(table.open(QIODevice::Append), qPrintable(table.errorString()));
    table.write(QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                    .arg(sheet.m_Seed)
                    .arg(sheet.m_Writer, sheet.m_Codec)
                    .arg(sheet.m_Separator.unicode())
                    .arg(run.m_Format.Separator().unicode())
                    .toUtf8());
}

} // namespace

// Every cell of a breeder's spreadsheet, generated at random, arrives in the
// register as written, or the import's messages name it.
class TestImportProperty : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void everyCellArrivesOrIsNamed();

private:
    CTestSettingsScope m_Settings;
};

void TestImportProperty::initTestCase()
{
    const CCmnDateProviderScope locale(CCmnDateProvider(QDate(2025, 3, 10), PropertyLocale()));
    CmnInitFramework(CCmnAppDescriptor());
    // The record check that ends an import writes dates (a parent born after its
    // offspring) in the format the program's settings hold from its start.
    CmnCreateSystemSettings();
}

void TestImportProperty::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestImportProperty::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestImportProperty::cleanup()
{
    BioDestroyTerminology();
}

void TestImportProperty::everyCellArrivesOrIsNamed()
{
    const quint32 first = PropertySetting("ORV_IMPORT_PROPERTY_FIRST_SEED", 1);
    const quint32 seeds = PropertySetting("ORV_IMPORT_PROPERTY_SEEDS", 3000);
    QString unknown;
    // The shapes the import reads today unless ORV_IMPORT_PROPERTY_SHAPES names others ("all", "rcsv").
    const QString shapeNames = qEnvironmentVariable("ORV_IMPORT_PROPERTY_SHAPES", QStringLiteral("default"));
    const quint64 shapes = OrvTestSpreadsheetShapes(shapeNames, &unknown);
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown));

    QStringList failed;
    for (quint32 seed = first; seed < first + seeds; ++seed) {
        const CTestSpreadsheet sheet = OrvGenerateSpreadsheet(seed, shapes);
        const CCmnDateProviderScope today(CCmnDateProvider(sheet.m_Today, PropertyLocale()));
        CBioReg reg{BioTestDefaultFieldsSettings()};
        // Where the file leaves the key or a parent's column to the breeder, the breeder names the sheet's own.
        const COrvAutomaticImport run = OrvImportAutomatically(
            reg, sheet.m_Bytes, false,
            {sheet.m_Columns.indexOf(ETestSpreadsheetColumn::Id), sheet.m_Columns.indexOf(ETestSpreadsheetColumn::Sire),
             sheet.m_Columns.indexOf(ETestSpreadsheetColumn::Dam)});
        WritePropertyFile(sheet, run);
        QStringList faults = run.m_Result.IsDone()
                                 ? OrvCheckImportedSpreadsheet(sheet, reg, run.m_Messages)
                                 : QStringList{QStringLiteral("The import failed: ") + run.m_Result.Message()};
        // Each sheet is read as written: the check of the finished register finds nothing misread.
        for (const QString &misread : run.m_Messages.filter(QStringLiteral("Possible misreading: ")))
            faults.append(QStringLiteral("A sound sheet is said to be misread: ") + misread);
        if (faults.isEmpty())
            continue;
        // The test's own message is cut short: the whole story goes to the log.
        if (failed.size() < kToldInFull)
            qWarning().noquote() << faults.join(QLatin1Char('\n')) << "\n\nformat:" << run.m_Format.ToText()
                                 << "\ncolumns:" << run.m_Cols.ToString()
                                 << "\nmessages:\n" << run.m_Messages.join(QLatin1Char('\n')) << "\n"
                                 << sheet.Report();
        else if (failed.size() < kToldInFull + kNamedInSummary)
            qWarning().noquote() << sheet.m_Description << "\n" << faults.first();
        failed.append(QStringLiteral("seed %1: %2").arg(seed).arg(faults.first()));
    }
    QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("%1 of %2 seeds fail (shapes %3):\n%4")
                                              .arg(failed.size())
                                              .arg(seeds)
                                              .arg(shapeNames, failed.mid(0, kNamedInSummary).join(u'\n'))));
}

QTEST_GUILESS_MAIN(TestImportProperty)
#include "tst_importproperty.moc"
