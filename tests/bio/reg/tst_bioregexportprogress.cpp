#include "bioinbreedingcoefficients.h"
#include "bioinbreedingsettings.h"
#include "biolimitedinbreeding.h"
#include "bioregtesting.h"
#include "biostepcounter.h"
#include "cmnexportprogress.h"
#include "cmnexporttablecontroller.h"
#include "cmnregexportcolumns.h"
#include "testherd.h"

#include <QTest>

#include <algorithm>
#include <bit>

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
    void stepsLeaveTheCoefficientsBitForBit_data();
    void stepsLeaveTheCoefficientsBitForBit();

private:
    static int LargestSiresOffspring(const CBioReg &reg);

    std::unique_ptr<CBioReg> m_Reg;
    // The same herd, but one early sire has fathered a large part of it.
    std::unique_ptr<CBioReg> m_LitterReg;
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

// The herd, with every animal of its last quarter that has a sire given the
// first male instead: thousands of offspring of one sire, among the others.
CTestPedigreeFile MakeExportProgressHerd(bool oneSiresLitter)
{
    CTestPedigreeFile herd = MakeTestHerd(kHerdAnimals, 17, 140);
    if (!oneSiresLitter)
        return herd;
    const int male = int(herd.sexes.indexOf(1));
    for (int id = herd.Count() * 3 / 4; id <= herd.Count(); ++id) {
        if (herd.sires.at(id) != 0 && id > male)
            herd.sires[id] = male;
    }
    return herd;
}

std::unique_ptr<CBioReg> MakeExportProgressReg(const CTestPedigreeFile &herd)
{
    auto reg = std::make_unique<CBioReg>(BioTestDefaultFieldsSettings());
    if (!herd.error.isEmpty() || !AddPedigreeAnimals(*reg, herd, herd.Count()))
        return nullptr;
    reg->RebuildIndexLists();
    reg->RebuildParentIndex();
    // Few enough generations that most animals' coefficients are cut.
    CBioInbreedingSettings settings = reg->GetInbreedingSettings();
    settings.m_Generations = 6;
    reg->SetInbreedingSettings(settings);
    return reg;
}

} // namespace

void TestBioRegExportProgress::initTestCase()
{
    m_Reg = MakeExportProgressReg(MakeExportProgressHerd(false));
    QVERIFY(m_Reg);
    m_LitterReg = MakeExportProgressReg(MakeExportProgressHerd(true));
    QVERIFY(m_LitterReg);
    // Large enough that a step after each sire's offspring would come late.
    QVERIFY(LargestSiresOffspring(*m_LitterReg) > 10 * kBioInbreedingAnimalsPerStep);
}

int TestBioRegExportProgress::LargestSiresOffspring(const CBioReg &reg)
{
    QHash<int, int> offspring;
    int largest = 0;
    for (const int id : reg.GetRecordIds()) {
        if (const int sire = reg.GetBioRecord(id)->m_Sire; sire > 0)
            largest = qMax(largest, ++offspring[sire]);
    }
    return largest;
}

void TestBioRegExportProgress::everyPhaseReportsAfterBoundedWork_data()
{
    QTest::addColumn<bool>("oneSiresLitter");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QStringList>("phases");
    // The most work between two reports in each phase: rows; sweeps over the
    // animals; animals; families.
    QTest::addColumn<QList<int>>("most");

    const int sweep = int(kBioSweepUnitsPerStep);
    const int animals = kBioInbreedingAnimalsPerStep;
    const int families = int(CBioLimitedInbreeding::kFamiliesPerStep);
    // Ordered, the whole-ancestry coefficients, the families planned, the
    // deeper coefficients, the rows.
    const QStringList withCoefficients{kCoefficients, kCoefficients, kCoefficients, kCoefficients, kRows};
    const QList<int> coefficientsMost{sweep, animals, sweep, families, 1};
    const QList<int> coefficientFields{kName, kSire, kDam, kBioInbreedingFieldId};
    QTest::newRow("names and parents") << false << QList<int>{kName, kSex, kSire, kDam} << QStringList{kRows}
                                       << QList<int>{1};
    QTest::newRow("with the coefficients") << false << coefficientFields << withCoefficients << coefficientsMost;
    QTest::newRow("one sire of a huge litter") << true << coefficientFields << withCoefficients
                                               << coefficientsMost;
}

void TestBioRegExportProgress::everyPhaseReportsAfterBoundedWork()
{
    QFETCH(bool, oneSiresLitter);
    QFETCH(QList<int>, fields);
    QFETCH(QStringList, phases);
    QFETCH(QList<int>, most);

    CCmnRegExportColumns columns;
    columns.m_FieldIds = fields;
    CCountingController controller;
    CRecordingProgress progress;
    (oneSiresLitter ? m_LitterReg : m_Reg)->WriteDataRows(controller, columns, &progress);
    QCOMPARE(controller.ErrorText(), QString());
    QCOMPARE(controller.m_Rows, kHerdAnimals);

    QStringList texts;
    for (const CRecordingProgress::SPhase &phase : std::as_const(progress.m_Phases))
        texts << phase.m_Text;
    QCOMPARE(texts, phases);
    for (qsizetype at = 0; at < phases.size(); ++at) {
        const CRecordingProgress::SPhase &phase = progress.m_Phases.at(at);
        const QByteArray name = QByteArray::number(at) + ' ' + phase.m_Text.toUtf8();
        QVERIFY2(!phase.m_Values.isEmpty(), name);
        // From its first report: a phase's work on another thread may start
        // while the one before it still reports.
        int last = phase.m_Values.first();
        int longest = 0;
        for (const int value : phase.m_Values) {
            longest = qMax(longest, value - last);
            last = value;
        }
        QVERIFY2(longest <= most.at(at), name + ": " + QByteArray::number(longest));
        // Each phase reports up to its end: nothing runs silent after it.
        QVERIFY2(phase.m_Maximum - last <= most.at(at), name);
    }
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
    // Stopped at the first report past the start: the work stops with it. The
    // progress is told a value again while the work's thread is silent, so
    // the stopping one may follow, but nothing past it.
    QCOMPARE(progress.m_Phases.size(), 1);
    const QList<int> &values = progress.m_Phases.first().m_Values;
    const qsizetype stop = std::find_if(values.cbegin(), values.cend(), [](int value) { return value > 0; })
                           - values.cbegin();
    QVERIFY(stop < values.size());
    QCOMPARE(values.count(values.at(stop)), values.size() - stop);
    QCOMPARE(progress.m_Ends, 1);

    // The pass after it computes them whole.
    CCountingController again;
    m_Reg->WriteDataRows(again, columns);
    QCOMPARE(again.ErrorText(), QString());
    QCOMPARE(again.m_Rows, kHerdAnimals);
}

void TestBioRegExportProgress::stepsLeaveTheCoefficientsBitForBit_data()
{
    QTest::addColumn<bool>("oneSiresLitter");

    QTest::newRow("herd") << false;
    QTest::newRow("one sire of a huge litter") << true;
}

void TestBioRegExportProgress::stepsLeaveTheCoefficientsBitForBit()
{
    QFETCH(bool, oneSiresLitter);

    const CTestPedigreeFile herd = MakeExportProgressHerd(oneSiresLitter);
    const int n = herd.Count();
    std::vector<CBioParents> pedigree(size_t(n) + 1);
    for (int id = 1; id <= n; ++id)
        pedigree[size_t(id)] = CBioParents{herd.sires.at(id), herd.dams.at(id)};
    std::vector<double> whole(size_t(n) + 1);
    QVERIFY(ComputeInbreedingCoefficients(pedigree.data(), n, whole.data()));
    std::vector<double> stepped(size_t(n) + 1);
    CBioInbreedingWork work;
    qsizetype steps = 0;
    QVERIFY(ComputeInbreedingCoefficients(pedigree.data(), n, stepped.data(), work, [&steps](qsizetype, qsizetype) {
        ++steps;
        return false;
    }));
    QVERIFY(steps > n / kBioInbreedingAnimalsPerStep);
    int inbred = 0;
    for (int id = 1; id <= n; ++id) {
        QCOMPARE(std::bit_cast<quint64>(stepped[size_t(id)]), std::bit_cast<quint64>(whole[size_t(id)]));
        inbred += whole[size_t(id)] > 0.0 ? 1 : 0;
    }
    // Not a herd of zeros, which any way of taking it would give alike.
    QVERIFY(inbred > n / 10);
}

QTEST_GUILESS_MAIN(TestBioRegExportProgress)
#include "tst_bioregexportprogress.moc"
