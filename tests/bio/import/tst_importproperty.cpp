#include "importautomatically.h"

#include "../reg/bioregtesting.h"
#include "bioreg.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmndateprovider.h"
#include "cmnframework.h"
#include "testsettingsscope.h"
#include "testspreadsheet.h"

#include <QTest>

namespace {

// How many seeds a run takes, and from which: the suite's few hundred by
// default; ORV_IMPORT_PROPERTY_SEEDS and ORV_IMPORT_PROPERTY_FIRST_SEED make a
// longer run (see tests/README.md).
quint32 PropertySetting(const char *name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

} // namespace

// Every cell of a breeder's spreadsheet, generated at random, arrives in the
// register as written, or the import's messages name it.
class TestImportProperty : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyCellArrivesOrIsNamed();

private:
    CTestSettingsScope m_Settings;
};

void TestImportProperty::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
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
    const quint32 seeds = PropertySetting("ORV_IMPORT_PROPERTY_SEEDS", 300);
    for (quint32 seed = first; seed < first + seeds; ++seed) {
        const CTestSpreadsheet sheet = OrvGenerateSpreadsheet(seed);
        const CCmnDateProviderScope today(
            CCmnDateProvider(sheet.m_Today, QLocale(QLocale::English, QLocale::UnitedKingdom)));
        CBioReg reg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(reg, sheet.m_Bytes);
        QVERIFY2(run.m_Result.isEmpty(), qPrintable(run.m_Result + QLatin1Char('\n') + sheet.Report()));
        const QStringList faults = OrvCheckImportedSpreadsheet(sheet, reg, run.m_Messages);
        // The test's own message is cut short: the whole story goes to the log.
        if (!faults.isEmpty())
            qWarning().noquote() << faults.join(QLatin1Char('\n')) << "\n\ncolumns:" << run.m_Cols.ToString()
                                 << "\nmessages:\n" << run.m_Messages.join(QLatin1Char('\n')) << "\n"
                                 << sheet.Report();
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(faults.value(0))));
    }
}

QTEST_GUILESS_MAIN(TestImportProperty)
#include "tst_importproperty.moc"
