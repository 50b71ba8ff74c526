#include "bioinbreedingcalculator.h"
#include "bioinbreedingcoefficients.h"
#include "biopedigree.h"
#include "biosubpedigree.h"
#include "cmnsanitizerbuild.h"
#include "pedigreetesting.h"
#include "testherd.h"
#include "testpedigreefiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Caps the process's address space a little above what it uses now, for the
// lifetime of the scope, so that the next large allocation fails.
class CAddressSpaceCap
{
public:
    explicit CAddressSpaceCap(qint64 headroom)
    {
        QFile statm(QStringLiteral("/proc/self/statm"));
        m_Valid = statm.open(QIODevice::ReadOnly) && getrlimit(RLIMIT_AS, &m_Old) == 0;
        if (!m_Valid)
            return;
        const qint64 pages = statm.readAll().split(' ').value(0).toLongLong();
        rlimit capped = m_Old;
        capped.rlim_cur = rlim_t(pages * sysconf(_SC_PAGESIZE) + headroom);
        m_Valid = pages > 0 && setrlimit(RLIMIT_AS, &capped) == 0;
    }
    ~CAddressSpaceCap()
    {
        if (m_Valid)
            setrlimit(RLIMIT_AS, &m_Old);
    }
    bool IsValid() const { return m_Valid; }

private:
    rlimit m_Old{};
    bool m_Valid = false;
};

// The relationship passes written plainly, over every parent for every sire up to
// the highest parent number among its mates, to hold the fast passes to: every
// animal's coefficient.
std::vector<double> PlainPassesCoefficients(const CBioPedigree &ordered)
{
    const int n = ordered.Highest();
    std::vector<int> number(n + 1, 0);
    std::vector<CBioParents> parentPedigree(n + 1);
    std::vector<int> bound(n + 1, 0);
    int next = 1;
    for (int j = 1; j <= n; ++j) {
        const CBioParents parents = ordered.ParentsOf(j);
        for (int parent : {parents.sire, parents.dam}) {
            if (parent != 0 && number[parent] == 0) {
                number[parent] = next;
                bound[next] = next;
                parentPedigree[next++] = CBioParents{number[ordered.ParentsOf(parent).sire],
                                                     number[ordered.ParentsOf(parent).dam]};
            }
        }
        if (parents.sire != 0)
            bound[number[parents.sire]] = std::max(bound[number[parents.sire]], number[parents.dam]);
    }
    std::vector<int> bySire(n);
    std::iota(bySire.begin(), bySire.end(), 1);
    std::stable_sort(bySire.begin(), bySire.end(),
                     [&](int a, int b) { return ordered.ParentsOf(a).sire < ordered.ParentsOf(b).sire; });
    std::vector<double> f(n + 1, 0.0), d(n + 1, 0.0), l(n + 1, 0.0);
    f[0] = -1.0;
    int t = 1;
    for (size_t u = 0; u < bySire.size();) {
        const int s = ordered.ParentsOf(bySire[u]).sire;
        if (s == 0) {
            f[bySire[u++]] = 0.0;
            continue;
        }
        for (; t <= s; ++t) {
            if (number[t] != 0)
                d[number[t]] = 0.5 - 0.25 * (f[ordered.ParentsOf(t).sire] + f[ordered.ParentsOf(t).dam]);
        }
        l[number[s]] = 1.0;
        for (int k = number[s]; k >= 1; --k) {
            if (l[k] == 0.0)
                continue;
            if (parentPedigree[k].sire != 0)
                l[parentPedigree[k].sire] += 0.5 * l[k];
            if (parentPedigree[k].dam != 0)
                l[parentPedigree[k].dam] += 0.5 * l[k];
            l[k] *= d[k];
        }
        for (int k = 1; k <= bound[number[s]]; ++k)
            l[k] += 0.5 * (l[parentPedigree[k].sire] + l[parentPedigree[k].dam]);
        for (; u < bySire.size() && ordered.ParentsOf(bySire[u]).sire == s; ++u)
            f[bySire[u]] = 0.5 * l[number[ordered.ParentsOf(bySire[u]).dam]];
        std::fill(l.begin(), l.end(), 0.0);
    }
    return f;
}

double PlainPassesCoefficient(const CBioPedigree &ordered, int of)
{
    return PlainPassesCoefficients(ordered)[size_t(of)];
}

// Where a register's dams come from, in hundredths; the rest are recent animals
// of the sire's own line.
struct SDamSources
{
    int otherLine = 0;  // a recent animal of another line
    int newcomer = 0;   // of unknown parents, or the offspring of two such
    int ownLineage = 0; // the sire itself, its dam or granddam, or its daughter
    int unknown = 0;    // unknown, or else the sire is
};

// Closely bred lines, their animals interleaved, each animal's sire a recent one
// of its line and its dam from where `sources` says. With many lines the register
// has more parents than the engine keeps rows of ancestors for, so that it tells
// relatives apart by their roots (ancestors without parents).
CBioPedigree LinesRegister(QRandomGenerator &random, int lines, int perLine, const SDamSources &sources)
{
    CBioPedigree pedigree;
    std::vector<std::vector<int>> members(static_cast<size_t>(lines));
    const auto recent = [&](int line) {
        const std::vector<int> &of = members[size_t(line)];
        return of.empty() ? 0 : of[of.size() - 1 - random.bounded(std::min<quint32>(quint32(of.size()), 12))];
    };
    for (int round = 0; round < perLine; ++round) {
        for (int line = 0; line < lines; ++line) {
            int sire = recent(line);
            int dam = recent(line);
            int draw = int(random.bounded(100));
            if ((draw -= sources.otherLine) < 0) {
                dam = recent((line + 1 + int(random.bounded(lines - 1))) % lines);
            } else if ((draw -= sources.newcomer) < 0) {
                dam = pedigree.AppendIndividual(0, 0);
                if (random.bounded(2) == 0)
                    dam = pedigree.AppendIndividual(dam, pedigree.AppendIndividual(0, 0));
            } else if ((draw -= sources.ownLineage) < 0) {
                const CBioParents sireParents = pedigree.ParentsOf(sire);
                const std::vector<int> &of = members[size_t(line)];
                const auto daughter = std::find_if(of.rbegin(), of.rend(),
                                                   [&](int id) { return pedigree.ParentsOf(id).sire == sire; });
                switch (random.bounded(4)) {
                case 0: dam = sire; break;
                case 1: dam = sireParents.dam; break;
                case 2: dam = pedigree.ParentsOf(sireParents.dam).dam; break;
                default: dam = daughter != of.rend() ? *daughter : sire; break;
                }
            } else if ((draw -= sources.unknown) < 0) {
                if (random.bounded(2) == 0)
                    sire = 0;
                else
                    dam = 0;
            }
            members[size_t(line)].push_back(pedigree.AppendIndividual(sire, dam));
        }
    }
    return pedigree;
}

// The coefficient the step-by-step way: collect, order, add the offspring, compute;
// `plain` gets the same through the plain passes.
bool StepByStep(const CBioPedigree &pedigree, int sire, int dam, int limit, double &coefficient,
                double *plain = nullptr)
{
    coefficient = 0.0;
    QVector<int> table(pedigree.Highest() + 1);
    QVector<int> ids;
    if (!pedigree.CollectAncestors(limit, sire, dam, nullptr, &ids, &table))
        return false;
    CBioSubPedigree ordered;
    if (!CBioPedigree::BuildOrdered(ordered, pedigree, ids, table, nullptr))
        return false;
    const int offspring = ordered.pedigree.AppendIndividual(ordered.PositionOf(sire), ordered.PositionOf(dam));
    const std::optional<double> inbreeding = ordered.InbreedingOf(offspring);
    coefficient = inbreeding.value_or(0.0);
    if (plain)
        *plain = PlainPassesCoefficient(ordered.pedigree, offspring);
    return inbreeding.has_value();
}

} // namespace

Q_DECLARE_METATYPE(SDamSources)

class TestBioInbreedingCalculator : public QObject
{
    Q_OBJECT
private slots:
    void handCheckedValues_data();
    void handCheckedValues();
    void loopWithinTheLimitFails_data();
    void loopWithinTheLimitFails();
    void runningOutOfMemoryFails();
    void coefficientsOfAWholePedigree();
    void refusesParentsAfterOffspring();
    void keptWorkGivesFreshValues();
    void wholePedigreeOfManyInterleavedLines();
    void wholePedigreeAsPlainPasses_data();
    void wholePedigreeAsPlainPasses();
    void agreesWithTabularRelationshipsAndStepByStep();
    void referencePedigrees_data();
    void referencePedigrees();
};

void TestBioInbreedingCalculator::handCheckedValues_data()
{
    QTest::addColumn<QList<CAnimal>>("animals");
    QTest::addColumn<int>("sire");
    QTest::addColumn<int>("dam");
    QTest::addColumn<int>("limit");
    QTest::addColumn<double>("expected");

    const QList<CAnimal> sibs{{1, 0, 0}, {2, 0, 0}, {3, 1, 2}, {4, 1, 2}, {5, 1, 6}, {6, 0, 0}, {7, 3, 4}};
    QTest::newRow("full sibs") << sibs << 3 << 4 << 8 << 0.25;
    QTest::newRow("half sibs") << sibs << 3 << 5 << 8 << 0.125;
    QTest::newRow("sire x daughter") << sibs << 1 << 3 << 8 << 0.25;
    QTest::newRow("son x own dam") << sibs << 3 << 2 << 8 << 0.25;
    QTest::newRow("unrelated") << sibs << 6 << 2 << 8 << 0.0;
    QTest::newRow("unknown dam") << sibs << 3 << 0 << 8 << 0.0;
    QTest::newRow("unknown sire") << sibs << -1 << 3 << 8 << 0.0;
    QTest::newRow("sire outside the index") << sibs << 70 << 3 << 8 << 0.0;
    QTest::newRow("self x self, not inbred") << sibs << 3 << 3 << 8 << 0.5;
    QTest::newRow("self x self, inbred 0.25") << sibs << 7 << 7 << 8 << 0.625;

    // 1 is the grandsire of both 4 and 5: three generations above their offspring.
    const QList<CAnimal> cousins{{1, 0, 0}, {2, 1, 0}, {3, 1, 0}, {4, 2, 0}, {5, 3, 0}};
    QTest::newRow("common great-grandparent, limit 3") << cousins << 4 << 5 << 3 << 0.03125;
    QTest::newRow("common great-grandparent, limit 2") << cousins << 4 << 5 << 2 << 0.0;
    QTest::newRow("common great-grandparent, no limit") << cousins << 4 << 5 << -1 << 0.03125;

    // 1 is the sire of 3 and the dam of 4: its roles differ by offspring.
    const QList<CAnimal> roles{{1, 0, 0}, {2, 0, 0}, {3, 1, 2}, {4, 2, 1}, {5, 3, 4}};
    QTest::newRow("sire in one family, dam in another") << roles << 3 << 4 << 8 << 0.25;
    QTest::newRow("its offspring x its sire") << roles << 5 << 3 << 8 << 0.375;

    // P is common to S (through S1 and S2) and D (through S2, four generations up
    // a line): cutting at three generations keeps S2 and P with all their links.
    enum { P = 1, U1, U2, U3, U4, S1, S2, S, D1, D };
    const QList<CAnimal> cut{{P, 0, 0},    {U1, 0, 0},   {U2, 0, 0},  {U3, 0, 0}, {U4, 0, 0},
                             {S1, P, U1},  {S2, P, U2},  {S, S1, S2}, {D1, U3, S2}, {D, U4, D1}};
    QTest::newRow("cut at three generations keeps every link") << cut << int(S) << int(D) << 3 << 0.078125;
    // At two generations S2 still counts: it is D1's dam inside the cut.
    QTest::newRow("cut at two generations keeps the link to S2") << cut << int(S) << int(D) << 2 << 0.0625;

    // The textbook pedigree: 5 = (4 x 3), half sibs through 1; 6 = (5 x 2).
    const QList<CAnimal> textbook{{1, 0, 0}, {2, 0, 0}, {3, 1, 2}, {4, 1, 0}, {5, 4, 3}, {6, 5, 2}};
    QTest::newRow("textbook 4 x 3") << textbook << 4 << 3 << 8 << 0.125;
    QTest::newRow("textbook 5 x 2") << textbook << 5 << 2 << 8 << 0.125;
    QTest::newRow("textbook 5 x 6") << textbook << 5 << 6 << 8 << 0.34375;
    QTest::newRow("textbook 6 x 3") << textbook << 6 << 3 << 8 << 0.28125;
}

void TestBioInbreedingCalculator::handCheckedValues()
{
    QFETCH(QList<CAnimal>, animals);
    QFETCH(int, sire);
    QFETCH(int, dam);
    QFETCH(int, limit);
    QFETCH(double, expected);
    const CBioPedigree pedigree = PedigreeOf(animals);
    CBioInbreedingCalculator calculator(pedigree);
    double coefficient = -1.0;
    QVERIFY(calculator.OffspringInbreeding(sire, dam, limit, coefficient));
    QCOMPARE(coefficient, expected);
}

void TestBioInbreedingCalculator::loopWithinTheLimitFails_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("loop within the limit") << 4 << false;
    QTest::newRow("loop starting beyond the limit") << 3 << true;
    QTest::newRow("no limit") << -1 << false;
    QTest::newRow("huge limit") << 1000000000 << false;
}

void TestBioInbreedingCalculator::loopWithinTheLimitFails()
{
    QFETCH(int, limit);
    QFETCH(bool, succeeds);
    // 2 is its own dam's dam, three and four generations above 5 x 6.
    const CBioPedigree pedigree = PedigreeOf({{1, 0, 2}, {2, 0, 1}, {3, 0, 1}, {4, 0, 0}, {5, 4, 3}, {6, 4, 0}});
    CBioInbreedingCalculator calculator(pedigree);
    double coefficient = -1.0;
    QCOMPARE(calculator.OffspringInbreeding(5, 6, limit, coefficient), succeeds);
    QCOMPARE(coefficient, succeeds ? 0.125 : 0.0);
    double stepByStep = -1.0;
    QCOMPARE(StepByStep(pedigree, 5, 6, limit, stepByStep), succeeds);
}

void TestBioInbreedingCalculator::runningOutOfMemoryFails()
{
#if defined(ORV_ADDRESS_SANITIZER) || defined(ORV_THREAD_SANITIZER)
    QSKIP("The sanitizers need more address space than a cap leaves.");
#endif
    CBioPedigree pedigree;
    pedigree.Grow(4000000, 0);
    pedigree.SetParents(3, 1, 2);
    CBioInbreedingCalculator calculator(pedigree);
    double coefficient = -1.0;
    {
        const CAddressSpaceCap cap(8 << 20);
        QVERIFY(cap.IsValid());
        QVERIFY(!calculator.OffspringInbreeding(3, 3, 8, coefficient));
    }
    QCOMPARE(coefficient, 0.0);
    QVERIFY(calculator.OffspringInbreeding(3, 3, 8, coefficient));
    QCOMPARE(coefficient, 0.5);
}

void TestBioInbreedingCalculator::coefficientsOfAWholePedigree()
{
    // Ancestors come out as a side product: 5 = (3 x 4) full sibs, 6 = (5 x 3).
    const QVector<CBioParents> pedigree{{0, 0}, {0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 4}, {5, 3}};
    std::vector<double> coefficients(7, 9.0);
    QVERIFY(ComputeInbreedingCoefficients(pedigree.constData(), 6, coefficients.data()));
    QCOMPARE(coefficients, (std::vector<double>{-1.0, 0.0, 0.0, 0.0, 0.0, 0.25, 0.375}));
}

void TestBioInbreedingCalculator::refusesParentsAfterOffspring()
{
    const QVector<CBioParents> pedigree{{0, 0}, {0, 2}, {0, 0}};
    std::vector<double> coefficients(3);
    QVERIFY(!ComputeInbreedingCoefficients(pedigree.constData(), 2, coefficients.data()));
}

void TestBioInbreedingCalculator::keptWorkGivesFreshValues()
{
    // One work area through calculations of growing and shrinking pedigrees,
    // one refused part way through its numbering and one stopped between two
    // sires, as the passes reuse it: each result bit for bit that of a work
    // area of its own.
    QRandomGenerator random(97);
    CBioInbreedingWork kept;
    for (const int count : {600, 150, 2500, 40, 2500, 900}) {
        const CBioPedigree pedigree = CloselyBredPedigree(random, count, count % 3 == 0);
        QVector<CBioParents> refused = pedigree.Entries();
        refused[count / 2] = {count / 2 + 1, 0};
        std::vector<double> scratch(size_t(count) + 1);
        QVERIFY(!ComputeInbreedingCoefficients(refused.constData(), count, scratch.data(), kept));
        int reports = 0;
        const auto stopAtSecond = [&reports](qsizetype, qsizetype) { return ++reports == 2; };
        QVERIFY(!ComputeInbreedingCoefficients(pedigree.Entries().constData(), count, scratch.data(), kept,
                                               stopAtSecond)
                || count <= kBioInbreedingAnimalsPerStep);

        std::vector<double> reused(size_t(count) + 1);
        std::vector<double> fresh(size_t(count) + 1);
        CBioInbreedingWork own;
        QVERIFY(ComputeInbreedingCoefficients(pedigree.Entries().constData(), count, reused.data(), kept));
        QVERIFY(ComputeInbreedingCoefficients(pedigree.Entries().constData(), count, fresh.data(), own));
        int inbred = 0;
        for (int id = 1; id <= count; ++id) {
            QCOMPARE(std::bit_cast<quint64>(reused[size_t(id)]), std::bit_cast<quint64>(fresh[size_t(id)]));
            inbred += fresh[size_t(id)] > 0.0 ? 1 : 0;
        }
        QVERIFY(inbred > count / 4);
    }
}

void TestBioInbreedingCalculator::wholePedigreeOfManyInterleavedLines()
{
    // With more parents than it keeps rows of ancestors for, the engine tells a
    // sire's mates and their ancestors that share none of its roots (ancestors
    // without parents) apart by a few bits that many roots share. Fifty closely
    // bred lines (about one parent in eight unknown), their animals interleaved,
    // then a cross of each line with the next: each line's coefficients bit for
    // bit as the line alone gives them and as the tabular method does, the
    // crosses not inbred.
    constexpr int kLines = 50;
    constexpr int kPerLine = 100;
    QRandomGenerator random(71);
    std::vector<CBioPedigree> lines;
    for (int line = 0; line < kLines; ++line)
        lines.push_back(CloselyBredPedigree(random, kPerLine));
    const auto position = [](int line, int id) { return id == 0 ? 0 : (id - 1) * kLines + line + 1; };
    constexpr int kCrosses = kLines * kPerLine;
    QVector<CBioParents> whole(1 + kCrosses + kLines);
    for (int line = 0; line < kLines; ++line) {
        for (int id = 1; id <= kPerLine; ++id) {
            const CBioParents parents = lines[line].ParentsOf(id);
            whole[position(line, id)] = {position(line, parents.sire), position(line, parents.dam)};
        }
        whole[kCrosses + 1 + line] = {position(line, kPerLine), position((line + 1) % kLines, kPerLine - 1)};
    }
    std::vector<double> coefficients(size_t(whole.size()));
    QVERIFY(ComputeInbreedingCoefficients(whole.constData(), int(whole.size()) - 1, coefficients.data()));
    for (int line = 0; line < kLines; ++line) {
        std::vector<double> alone(kPerLine + 1);
        QVERIFY(ComputeInbreedingCoefficients(lines[line].Entries().constData(), kPerLine, alone.data()));
        for (int id = 1; id <= kPerLine; ++id) {
            const double coefficient = coefficients[size_t(position(line, id))];
            QCOMPARE(std::bit_cast<quint64>(coefficient), std::bit_cast<quint64>(alone[size_t(id)]));
            const CBioParents parents = lines[line].ParentsOf(id);
            const double tabular = TabularCoefficient(lines[line], parents.sire, parents.dam, kPerLine);
            QVERIFY2(std::abs(coefficient - tabular) < 1e-12,
                     qPrintable(QStringLiteral("line %1, %2: %3, tabular %4")
                                    .arg(line).arg(id).arg(coefficient).arg(tabular)));
        }
        QCOMPARE(coefficients[size_t(kCrosses + 1 + line)], 0.0);
    }
}

void TestBioInbreedingCalculator::wholePedigreeAsPlainPasses_data()
{
    QTest::addColumn<SDamSources>("sources");
    QTest::addColumn<int>("seed");
    // Dams of other lines: mates of many roots that share none with the sire, or
    // only through an earlier cross.
    QTest::newRow("crosses between lines") << SDamSources{40, 0, 0, 0} << 1;
    // Dams whose roots are one or two, among the sire's ancestors' or not.
    QTest::newRow("newcomers") << SDamSources{10, 40, 0, 0} << 2;
    // Dams in the sire's own lineage, down to the sire itself, and its daughters.
    QTest::newRow("the sire's own lineage") << SDamSources{10, 5, 40, 0} << 3;
    QTest::newRow("parents unknown") << SDamSources{10, 10, 10, 30} << 4;
}

void TestBioInbreedingCalculator::wholePedigreeAsPlainPasses()
{
    // Each coefficient bit for bit as passes over every parent give it, whatever
    // the passes leave out.
    QFETCH(SDamSources, sources);
    QFETCH(int, seed);
    QRandomGenerator random(static_cast<quint32>(seed));
    const CBioPedigree pedigree = LinesRegister(random, 40, 80, sources);
    const int highest = pedigree.Highest();
    std::vector<bool> parent(size_t(highest) + 1, false);
    for (int id = 1; id <= highest; ++id) {
        parent[size_t(pedigree.ParentsOf(id).sire)] = true;
        parent[size_t(pedigree.ParentsOf(id).dam)] = true;
    }
    QVERIFY(std::count(parent.cbegin() + 1, parent.cend(), true) > 2048);

    std::vector<double> coefficients(size_t(highest) + 1);
    QVERIFY(ComputeInbreedingCoefficients(pedigree.Entries().constData(), highest, coefficients.data()));
    const std::vector<double> plain = PlainPassesCoefficients(pedigree);
    int inbred = 0;
    for (int id = 1; id <= highest; ++id) {
        QCOMPARE(std::bit_cast<quint64>(coefficients[size_t(id)]), std::bit_cast<quint64>(plain[size_t(id)]));
        inbred += coefficients[size_t(id)] > 0.0 ? 1 : 0;
    }
    QVERIFY(inbred > highest / 4);
}

void TestBioInbreedingCalculator::agreesWithTabularRelationshipsAndStepByStep()
{
    QRandomGenerator random(104);
    CBioPedigree pedigree;
    CBioPedigree shuffled;
    CBioInbreedingCalculator calculator(pedigree);   // kept across pedigrees of every size
    CBioInbreedingCalculator shuffledCalculator(shuffled);
    QVector<int> newId;
    for (int round = 0; round < 60; ++round) {
        pedigree = CloselyBredPedigree(random, 20 + int(random.bounded(100)));
        shuffled = ShuffledPedigree(random, pedigree, newId);
        const int highest = pedigree.Highest();
        for (int pairing = 0; pairing < 5; ++pairing) {
            const int sire = 1 + int(random.bounded(highest));
            const int dam = pairing == 0 ? sire : 1 + int(random.bounded(highest));
            const int limit = 1 + int(random.bounded(10));
            double fast = -1.0;
            double stepByStep = -1.0;
            double plain = -1.0;
            QVERIFY(calculator.OffspringInbreeding(sire, dam, limit, fast));
            QVERIFY(StepByStep(pedigree, sire, dam, limit, stepByStep, &plain));
            QCOMPARE(std::bit_cast<quint64>(fast), std::bit_cast<quint64>(stepByStep));
            QCOMPARE(std::bit_cast<quint64>(fast), std::bit_cast<quint64>(plain));
            const double tabular = TabularCoefficient(pedigree, sire, dam, limit);
            QVERIFY2(std::abs(fast - tabular) < 1e-12,
                     qPrintable(QStringLiteral("%1 x %2 at %3: %4, tabular %5")
                                    .arg(sire).arg(dam).arg(limit).arg(fast).arg(tabular)));
            double underShuffledIds = -1.0;
            QVERIFY(shuffledCalculator.OffspringInbreeding(newId[sire], newId[dam], limit, underShuffledIds));
            QVERIFY2(std::abs(underShuffledIds - tabular) < 1e-12,
                     qPrintable(QStringLiteral("shuffled %1 x %2 at %3: %4, tabular %5")
                                    .arg(sire).arg(dam).arg(limit).arg(underShuffledIds).arg(tabular)));
        }
    }
}

void TestBioInbreedingCalculator::referencePedigrees_data()
{
    QTest::addColumn<QString>("set");
    QTest::newRow("generated herd") << QString();
    // The shared pedigrees, when they are there, add real herds with coefficients
    // that independent programs agreed on.
    if (TestPedigreeDir().isEmpty())
        return;
    for (const char *set : {"Mrode2", "ExamplePed", "pedCows", "genea140"})
        QTest::newRow(set) << QString::fromLatin1(set);
}

void TestBioInbreedingCalculator::referencePedigrees()
{
    QFETCH(QString, set);
    CTestPedigreeFile file;
    QVector<double> expected;
    QList<CTestMating> matings;
    QString error;
    if (set.isEmpty()) {
        // Twenty generations, all within the limit: the tabular method over the
        // whole herd gives the reference.
        file = MakeTestHerd(400, 20, 104);
        const CBioPedigree herd = PedigreeOf(file);
        expected.resize(file.Count() + 1);
        for (int n = 1; n <= file.Count(); ++n)
            expected[n] = TabularCoefficient(herd, file.sires.at(n), file.dams.at(n), file.Count());
        for (int n = file.Count() - 9; n <= file.Count(); ++n)
            matings.append(CTestMating{n - 7, n, TabularCoefficient(herd, n - 7, n, file.Count())});
    } else {
        const QString path = TestPedigreeDir() + QLatin1Char('/') + set;
        file = ReadTestPedigree(path + QStringLiteral(".csv"));
        expected = ReadTestCoefficients(path + QStringLiteral(".F.csv"), file, error);
        if (error.isEmpty())
            matings = ReadTestMatings(path + QStringLiteral(".matings.csv"), file, error);
    }
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(*std::max_element(expected.cbegin(), expected.cend()) > 0.1);

    const CBioPedigree pedigree = PedigreeOf(file);
    CBioInbreedingCalculator calculator(pedigree);
    QElapsedTimer timer;
    timer.start();
    for (int n = 1; n <= file.Count(); ++n) {
        double coefficient = -1.0;
        QVERIFY(calculator.OffspringInbreeding(file.sires.at(n), file.dams.at(n), 24, coefficient));
        QVERIFY2(
            std::abs(coefficient - expected.at(n)) < 1e-9,
            qPrintable(
                QStringLiteral("%1: %2, expected %3").arg(file.ids.at(n - 1)).arg(coefficient).arg(expected.at(n))));
    }
    qInfo("%d animals in %lld ms", file.Count(), timer.elapsed());
    for (const CTestMating &mating : matings) {
        double coefficient = -1.0;
        QVERIFY(calculator.OffspringInbreeding(mating.sire, mating.dam, 24, coefficient));
        QVERIFY2(std::abs(coefficient - mating.coefficient) < 1e-9,
                 qPrintable(QStringLiteral("%1 x %2: %3, expected %4")
                                .arg(file.ids.at(mating.sire - 1), file.ids.at(mating.dam - 1))
                                .arg(coefficient).arg(mating.coefficient)));
    }
}

QTEST_GUILESS_MAIN(TestBioInbreedingCalculator)
#include "tst_bioinbreedingcalculator.moc"
