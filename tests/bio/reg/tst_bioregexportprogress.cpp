#include "bioinbreedingcoefficients.h"
#include "bioinbreedingsettings.h"
#include "biolimitedinbreeding.h"
#include "bioregtesting.h"
#include "cmnexportprogress.h"
#include "cmnexporttablecontroller.h"
#include "cmnregexportcolumns.h"
#include "testherd.h"

#include <QTest>

// The table export of a large herd reports to its progress often enough, in
// every phase, that the dialog moves and its Cancel acts: measured in the work
// done between two reports, not in time.
class TestBioRegExportProgress : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyPhaseReportsAfterBoundedWork_data();
    void everyPhaseReportsAfterBoundedWork();
    void stopDuringTheCoefficientsEndsTheTable();

private:
    int LargestSiresOffspring() const;

    std::unique_ptr<CBioReg> m_Reg;
};

namespace {

constexpr int kHerdAnimals = 100000;
constexpr int kName = -101;
constexpr int kSex = -102;
constexpr int kSire = -105;
constexpr int kDam = -106;

// Counts the rows it is given.
class CCountingController : public CCmnExportTableController
{
public:
    CCountingController() : CCmnExportTableController(QStringLiteral("Test"), nullptr) {}
    void BeginTable(bool, int, int) override {}
    void BeginHeaderRow() override {}
    void AddHeaderCell(const CCmnExportCellFormat &, const QString &) override {}
    void EndHeaderRow() override {}
    void BeginDataRow() override {}
    void AddDataCell(const CCmnExportCellFormat &, const QString &, const QString &) override {}
    void EndDataRow() override { ++m_Rows; }
    void EndTable() override {}

    int m_Rows = 0;
};

// Each phase with the values reported in it; asks to stop at a value of a phase.
class CRecordingProgress : public CCmnExportProgress
{
public:
    struct SPhase
    {
        QString m_Text;
        int m_Maximum = 0;
        QList<int> m_Values;
    };

    void Begin(const QString &text, int maximum) override { m_Phases.append({text, maximum, {}}); }
    bool Step(int value) override
    {
        m_Phases.last().m_Values.append(value);
        return m_Phases.last().m_Text == m_StopIn && value >= m_StopAt;
    }
    void End() override { ++m_Ends; }

    QList<SPhase> m_Phases;
    int m_Ends = 0;
    QString m_StopIn;
    int m_StopAt = 0;
};

const QString kRows = QStringLiteral("Preparing Data");
const QString kCoefficients = QStringLiteral("Computing Coefficients of Inbreeding");

} // namespace

void TestBioRegExportProgress::initTestCase()
{
    m_Reg = std::make_unique<CBioReg>(BioTestDefaultFieldsSettings());
    const CTestPedigreeFile herd = MakeTestHerd(kHerdAnimals, 17, 140);
    QVERIFY(herd.error.isEmpty());
    QVERIFY(AddPedigreeAnimals(*m_Reg, herd, herd.Count()));
    m_Reg->RebuildIndexLists();
    m_Reg->RebuildParentIndex();
    // Few enough generations that most animals' coefficients are cut.
    CBioInbreedingSettings settings = m_Reg->GetInbreedingSettings();
    settings.m_Generations = 6;
    m_Reg->SetInbreedingSettings(settings);
}

int TestBioRegExportProgress::LargestSiresOffspring() const
{
    QHash<int, int> offspring;
    int largest = 0;
    for (const int id : m_Reg->GetRecordIds()) {
        if (const int sire = m_Reg->GetBioRecord(id)->m_Sire; sire > 0)
            largest = qMax(largest, ++offspring[sire]);
    }
    return largest;
}

void TestBioRegExportProgress::everyPhaseReportsAfterBoundedWork_data()
{
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QStringList>("phases");

    QTest::newRow("names and parents") << QList<int>{kName, kSex, kSire, kDam} << QStringList{kRows};
    QTest::newRow("with the coefficients") << QList<int>{kName, kSire, kDam, kBioInbreedingFieldId}
                                           << QStringList{kCoefficients, kCoefficients, kRows};
}

void TestBioRegExportProgress::everyPhaseReportsAfterBoundedWork()
{
    QFETCH(QList<int>, fields);
    QFETCH(QStringList, phases);

    CCmnRegExportColumns columns;
    columns.m_FieldIds = fields;
    CCountingController controller;
    CRecordingProgress progress;
    m_Reg->WriteDataRows(controller, columns, &progress);
    QCOMPARE(controller.ErrorText(), QString());
    QCOMPARE(controller.m_Rows, kHerdAnimals);

    // The work between two reports, in rows, or in animals or families: the
    // animals are taken a sire's offspring at a time.
    const int coefficients = int(qMax<qsizetype>(CBioLimitedInbreeding::kFamiliesPerStep,
                                                  kBioInbreedingAnimalsPerStep + LargestSiresOffspring()));
    const QHash<QString, int> most{{kRows, 1}, {kCoefficients, coefficients}};
    QStringList texts;
    for (const CRecordingProgress::SPhase &phase : std::as_const(progress.m_Phases)) {
        texts << phase.m_Text;
        QVERIFY(!phase.m_Values.isEmpty());
        int last = 0;
        int longest = 0;
        for (const int value : phase.m_Values) {
            longest = qMax(longest, value - last);
            last = value;
        }
        QVERIFY2(longest <= most.value(phase.m_Text), qPrintable(phase.m_Text));
        // Each phase reports up to its end: nothing runs silent after it.
        QVERIFY2(phase.m_Maximum - last <= most.value(phase.m_Text), qPrintable(phase.m_Text));
    }
    QCOMPARE(texts, phases);
}

void TestBioRegExportProgress::stopDuringTheCoefficientsEndsTheTable()
{
    CCmnRegExportColumns columns;
    columns.m_FieldIds = {kName, kBioInbreedingFieldId};
    CCountingController controller;
    CRecordingProgress progress;
    progress.m_StopIn = kCoefficients;
    progress.m_StopAt = 1;
    m_Reg->WriteDataRows(controller, columns, &progress);
    QCOMPARE(controller.ErrorText(), QStringLiteral("Cancelled"));
    QCOMPARE(controller.m_Rows, 0);
    // Stopped at the first report past the start: the work stops with it.
    QCOMPARE(progress.m_Phases.size(), 1);
    QCOMPARE(progress.m_Phases.first().m_Values.size(), 2);
    QCOMPARE(progress.m_Ends, 1);

    // The pass after it computes them whole.
    CCountingController again;
    m_Reg->WriteDataRows(again, columns);
    QCOMPARE(again.ErrorText(), QString());
    QCOMPARE(again.m_Rows, kHerdAnimals);
}

QTEST_GUILESS_MAIN(TestBioRegExportProgress)
#include "tst_bioregexportprogress.moc"
