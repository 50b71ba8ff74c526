#include "bioinbreedingcalculator.h"
#include "bioinbreedingcoefficients.h"
#include "bioinbreedingpass.h"
#include "biopedigree.h"
#include "biosubpedigree.h"
#include "testpedigreefiles.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The engine as the program had it before it visited lineages in order through
// words of marks (each lineage gathered, then sorted or read back from bits),
// kept as the reference the program's is measured against in the same run.
namespace TodaysEngine {

struct SArrays
{
    struct OrderEntry
    {
        int position;
        int sire;
    };

    std::vector<OrderEntry> order;
    std::vector<int> sireStart;              // by sire position, its first place in the order
    std::vector<int> parentNumber;          // by position; 0 for nobody's parent
    std::vector<CBioParents> parentPedigree;
    std::vector<double> mendelian;           // D
    std::vector<double> relationship;        // L, 0 between uses
    std::vector<quint64> member;             // the lineage being walked, a bit each; clear between walks
    std::vector<int> backward;
    std::vector<int> forward;
    // With few parents: for each parent number a row of `words` words, the bits
    // of it and all its ancestors.
    std::vector<quint64> ancestors;
    size_t words = 0;

    bool Allocate(int n)
    {
        try {
            const size_t size = size_t(n) + 1;
            order.resize(size);
            sireStart.assign(size + 1, 0);
            parentNumber.assign(size, 0);
            parentPedigree.assign(size, CBioParents());
            mendelian.assign(size, 0.0);
            relationship.assign(size, 0.0);
            member.assign(size / 64 + 1, 0);
            backward.reserve(size);
            forward.reserve(size);
        } catch (const std::bad_alloc &) {
            return false;
        }
        return true;
    }

    // Fills the ancestor rows of parents 1..parents; false when there are too
    // many for rows of bits to be cheap.
    bool MarkAncestors(int parents)
    {
        constexpr int kMostParents = 2048;
        words = 0;
        if (parents > kMostParents)
            return false;
        words = size_t(parents) / 64 + 1;
        ancestors.assign((size_t(parents) + 1) * words, 0);
        for (int k = 1; k <= parents; ++k) {
            quint64 *row = &ancestors[size_t(k) * words];
            row[size_t(k) >> 6] |= quint64(1) << (k & 63);
            for (const int parent : {parentPedigree[k].sire, parentPedigree[k].dam}) {
                const quint64 *from = &ancestors[size_t(parent) * words];
                for (size_t w = 0; w < words; ++w)
                    row[w] |= from[w];
            }
        }
        return true;
    }

    // Whether the two parents share an ancestor (or are one another's, or the same).
    bool ParentsShareAncestor(int first, int second) const
    {
        const quint64 *a = &ancestors[size_t(first) * words];
        const quint64 *b = &ancestors[size_t(second) * words];
        for (size_t w = 0; w < words; ++w) {
            if (a[w] & b[w])
                return true;
        }
        return false;
    }

    // Adds k to the lineage when it is not in it yet; false when it was.
    bool Join(int k)
    {
        quint64 &word = member[size_t(k) >> 6];
        const quint64 bit = quint64(1) << (k & 63);
        if (word & bit)
            return false;
        word |= bit;
        return true;
    }

    // Replaces the parent numbers in `list` by them and all their ancestors, in
    // ascending order.
    void Lineage(std::vector<int> &list)
    {
        size_t kept = 0;
        int lowest = std::numeric_limits<int>::max();
        int highest = 0;
        for (int k : list) {
            if (k != 0 && Join(k))
                list[kept++] = k;
        }
        list.resize(kept);
        for (size_t i = 0; i < list.size(); ++i) {
            lowest = std::min(lowest, list[i]);
            highest = std::max(highest, list[i]);
            const CBioParents parents = parentPedigree[list[i]];
            for (const int parent : {parents.sire, parents.dam}) {
                if (parent != 0 && Join(parent))
                    list.push_back(parent);
            }
        }
        if (list.empty())
            return;
        // A lineage spread thinly over a wide range is put in order faster by
        // sorting than by reading the bits of the whole range back.
        const size_t firstWord = size_t(lowest) >> 6;
        const size_t lastWord = size_t(highest) >> 6;
        if (list.size() * 8 < lastWord - firstWord) {
            std::sort(list.begin(), list.end());
            for (const int k : list)
                member[size_t(k) >> 6] = 0;
            return;
        }
        list.clear();
        for (size_t w = firstWord; w <= lastWord; ++w) {
            for (quint64 bits = member[w]; bits != 0; bits &= bits - 1)
                list.push_back(int(w << 6) + std::countr_zero(bits));
            member[w] = 0;
        }
    }
};

bool Compute(const CBioParents *pedigree, int n, double *coefficients, SArrays &work)
{
    coefficients[0] = -1.0;
    if (n < 1)
        return true;
    if (!work.Allocate(n))
        return false;
    std::vector<int> &number = work.parentNumber;
    std::vector<double> &L = work.relationship;

    // Number the parents in order of first appearance. Parents come before their
    // offspring, so a parent's own parents are numbered by the time it is.
    int next = 1;
    const auto numberParent = [&](int parent) {
        if (parent == 0 || number[parent] != 0)
            return;
        number[parent] = next++;
        work.parentPedigree[number[parent]] = CBioParents{number[pedigree[parent].sire], number[pedigree[parent].dam]};
    };
    for (int j = 1; j <= n; ++j) {
        const CBioParents parents = pedigree[j];
        if (parents.sire < 0 || parents.sire >= j || parents.dam < 0 || parents.dam >= j)
            return false;
        ++work.sireStart[parents.sire + 1];
        numberParent(parents.sire);
        numberParent(parents.dam);
    }

    bool haveAncestors = false;
    try {
        haveAncestors = work.MarkAncestors(next - 1);
    } catch (const std::bad_alloc &) {
    }

    // By sire position, individuals without a sire first, each sire's offspring
    // in the order of their positions: counted, then placed.
    for (int s = 1; s <= n; ++s)
        work.sireStart[s] += work.sireStart[s - 1];
    for (int j = 1; j <= n; ++j)
        work.order[1 + work.sireStart[pedigree[j].sire]++] = {j, pedigree[j].sire};

    int missingMendelian = 1;
    int u = 1;
    while (u <= n) {
        const int sire = work.order[u].sire;
        if (sire == 0) {
            coefficients[work.order[u].position] = 0.0;
            ++u;
            continue;
        }
        int end = u;
        bool related = !haveAncestors;
        for (; end <= n && work.order[end].sire == sire; ++end) {
            const int dam = number[pedigree[work.order[end].position].dam];
            related = related || (dam != 0 && work.ParentsShareAncestor(number[sire], dam));
        }
        // A sire that shares no ancestor with any of its mates has offspring that
        // are not inbred: its passes would leave every relationship they need
        // exactly 0. Those animals' own variances are found when a later sire
        // needs them.
        if (!related) {
            for (; u < end; ++u)
                coefficients[work.order[u].position] = 0.0;
            continue;
        }
        // Every animal up to the sire's position has its coefficient by now: their
        // sires all lie below this one.
        for (; missingMendelian <= sire; ++missingMendelian) {
            const int k = number[missingMendelian];
            if (k != 0) {
                const CBioParents parents = pedigree[missingMendelian];
                work.mendelian[k] = 0.5 - 0.25 * (coefficients[parents.sire] + coefficients[parents.dam]);
            }
        }
        // The passes visit only the entries that can differ from 0: the sire's
        // ancestors going back, and going forward the ancestors of its mates, which
        // are all the relationships its offspring need. Every other entry would stay
        // exactly 0, so the results are those of passes over all parents.
        L[number[sire]] = 1.0;
        work.backward.assign(1, number[sire]);
        work.Lineage(work.backward);
        for (auto k = work.backward.rbegin(); k != work.backward.rend(); ++k) {
            if (L[*k] == 0.0)
                continue;
            const CBioParents parents = work.parentPedigree[*k];
            if (parents.sire != 0)
                L[parents.sire] += 0.5 * L[*k];
            if (parents.dam != 0)
                L[parents.dam] += 0.5 * L[*k];
            L[*k] *= work.mendelian[*k];
        }
        work.forward.clear();
        for (int i = u; i < end; ++i)
            work.forward.push_back(number[pedigree[work.order[i].position].dam]);
        work.Lineage(work.forward);
        for (const int k : work.forward) {
            const CBioParents parents = work.parentPedigree[k];
            L[k] += 0.5 * (L[parents.sire] + L[parents.dam]);
        }
        for (; u < end; ++u) {
            const int j = work.order[u].position;
            coefficients[j] = 0.5 * L[number[pedigree[j].dam]];
        }
        for (const int k : work.backward)
            L[k] = 0.0;
        for (const int k : work.forward)
            L[k] = 0.0;
    }
    return true;
}

} // namespace TodaysEngine

constexpr int kGenerations = 20;
constexpr int kHerdSize = 200;
constexpr int kHerdSires = 10;
constexpr int kSampledAnimals = 64;

// Every animal of a generation has a random male and a random female of the one
// before as parents (males at even places); the first generation are founders.
CBioPedigree RandomMating(int animals, int generations = kGenerations)
{
    const int perGeneration = animals / generations;
    QRandomGenerator random(2024);
    CBioPedigree pedigree;
    pedigree.Grow(animals, 0);
    for (int id = perGeneration + 1; id <= animals; ++id) {
        const int previous = ((id - 1) / perGeneration - 1) * perGeneration;
        const int sire = previous + 1 + 2 * int(random.bounded(perGeneration / 2));
        const int dam = previous + 2 + 2 * int(random.bounded(perGeneration / 2));
        pedigree.SetParents(id, sire, dam);
    }
    return pedigree;
}

// A closed herd: ten founders, then generations of 200 whose sires are ten males
// of the generation before and whose dams are any of its females.
CBioPedigree ClosedHerd(int animals)
{
    QRandomGenerator random(1947);
    CBioPedigree pedigree;
    pedigree.Grow(animals, 0);
    int previousStart = 1;
    int previousSize = kHerdSires;
    for (int start = previousStart + previousSize; start <= animals; start += kHerdSize) {
        const int end = std::min(animals, start + kHerdSize - 1);
        for (int id = start; id <= end; ++id) {
            const int sire = previousStart + 2 * int(random.bounded(std::min(kHerdSires, previousSize / 2)));
            const int dam = previousStart + 1 + 2 * int(random.bounded(previousSize / 2));
            pedigree.SetParents(id, sire, dam);
        }
        previousStart = start;
        previousSize = end - start + 1;
    }
    return pedigree;
}

const CBioPedigree &Generated(bool herd, int animals, int generations = kGenerations)
{
    static std::map<std::tuple<bool, int, int>, std::unique_ptr<CBioPedigree>> made;
    auto &pedigree = made[{herd, animals, generations}];
    if (!pedigree)
        pedigree = std::make_unique<CBioPedigree>(herd ? ClosedHerd(animals) : RandomMating(animals, generations));
    return *pedigree;
}

// The parents of the sampled animal: one of the youngest generation.
CBioParents SampledParents(const CBioPedigree &pedigree, int sample)
{
    return pedigree.Entries().at(pedigree.Highest() - sample);
}

// The mean number of ancestors a call works on. A call's time follows it, not the
// size of the register, and it grows with the register only while the generations
// are too small to hold every line within the limit apart.
double MeanAncestry(const CBioPedigree &pedigree, int generations)
{
    QVector<int> table(pedigree.Highest() + 1);
    qint64 total = 0;
    for (int sample = 0; sample < kSampledAnimals; ++sample) {
        const CBioParents parents = SampledParents(pedigree, sample);
        QVector<int> ids;
        if (pedigree.CollectAncestors(generations, parents.sire, parents.dam, nullptr, &ids, &table))
            total += ids.size();
    }
    return double(total) / kSampledAnimals;
}

// One coefficient as a list shows it: an animal of the youngest generation, a
// different one each time.
void OneCoefficient(benchmark::State &state, bool herd)
{
    const CBioPedigree &pedigree = Generated(herd, int(state.range(0)));
    const int generations = int(state.range(1));
    CBioInbreedingCalculator calculator(pedigree);
    // A register keeps its calculator: the tables are sized by its first call, once.
    const CBioParents first = SampledParents(pedigree, 0);
    double warm = 0.0;
    if (!calculator.OffspringInbreeding(first.sire, first.dam, generations, warm))
        state.SkipWithError("the calculation failed");
    int next = 0;
    double sum = 0.0;
    for (auto _ : state) {
        const CBioParents parents = SampledParents(pedigree, next);
        next = (next + 1) % kSampledAnimals;
        double coefficient = 0.0;
        if (!calculator.OffspringInbreeding(parents.sire, parents.dam, generations, coefficient))
            state.SkipWithError("the calculation failed");
        sum += coefficient;
    }
    benchmark::DoNotOptimize(sum);
    const double ancestry = MeanAncestry(pedigree, generations);
    state.counters["ancestry"] = ancestry;
    state.counters["per_ancestor"] =
        benchmark::Counter(ancestry, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RandomMating(benchmark::State &state)
{
    OneCoefficient(state, false);
}

void BM_ClosedHerd(benchmark::State &state)
{
    OneCoefficient(state, true);
}

// The shared pedigree, read once; null when the folder is not there.
const CBioPedigree *Genea140()
{
    static const std::unique_ptr<CBioPedigree> pedigree = []() -> std::unique_ptr<CBioPedigree> {
        const QString dir = TestPedigreeDir();
        const CTestPedigreeFile file = ReadTestPedigree(dir + QStringLiteral("/genea140.csv"));
        if (dir.isEmpty() || !file.error.isEmpty())
            return nullptr;
        auto made = std::make_unique<CBioPedigree>();
        made->Grow(file.Count(), 0);
        for (int n = 1; n <= file.Count(); ++n)
            made->SetParents(n, file.sires.at(n), file.dams.at(n));
        return made;
    }();
    return pedigree.get();
}

// Every animal's coefficient in a round, asked of `coefficientOf` (number,
// parents, coefficient); with none, the round is skipped: the pedigree is missing.
void EveryAnimal(benchmark::State &state, const CBioPedigree &pedigree,
                 const std::function<bool(int, CBioParents, double &)> &coefficientOf)
{
    if (!coefficientOf) {
        state.SkipWithError("the shared reference pedigrees are not beside the source tree");
        return;
    }
    for (auto _ : state) {
        double sum = 0.0;
        for (int n = 1; n <= pedigree.Highest(); ++n) {
            double coefficient = 0.0;
            if (!coefficientOf(n, pedigree.ParentsOf(n), coefficient))
                state.SkipWithError("the calculation failed");
            sum += coefficient;
        }
        benchmark::DoNotOptimize(sum);
    }
}

// Every animal's coefficient one by one, with the calculator kept between them.
void BM_Genea140AllAnimals(benchmark::State &state)
{
    const CBioPedigree *pedigree = Genea140();
    if (!pedigree)
        return EveryAnimal(state, CBioPedigree(), nullptr);
    CBioInbreedingCalculator calculator(*pedigree);
    const int generations = int(state.range(0));
    EveryAnimal(state, *pedigree, [&](int, CBioParents parents, double &coefficient) {
        return calculator.OffspringInbreeding(parents.sire, parents.dam, generations, coefficient);
    });
    state.counters["per_animal"] = benchmark::Counter(
        pedigree->Highest(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Every animal's coefficient as an export asks for them, one pass a round, at
// the limit range(0) on range(1) threads (0: as the program chooses).
void EveryAnimalInAPass(benchmark::State &state, const CBioPedigree &pedigree)
{
    const int generations = int(state.range(0));
    const int threads = int(state.range(1));
    std::unique_ptr<CBioInbreedingCalculator> calculator;
    std::unique_ptr<CBioInbreedingPass> pass;
    EveryAnimal(state, pedigree, [&](int n, CBioParents parents, double &coefficient) {
        if (n == 1) {
            pass.reset();
            calculator = std::make_unique<CBioInbreedingCalculator>(pedigree);
            pass = std::make_unique<CBioInbreedingPass>(pedigree, *calculator, generations, threads);
        }
        return pass->OffspringInbreeding(parents.sire, parents.dam, n, coefficient);
    });
}

void BM_Genea140Pass(benchmark::State &state)
{
    const CBioPedigree *pedigree = Genea140();
    if (!pedigree)
        return EveryAnimal(state, CBioPedigree(), nullptr);
    EveryAnimalInAPass(state, *pedigree);
}

// The same in a deep register: range(2) animals in 20 generations of random mating.
void BM_RandomMatingPass(benchmark::State &state)
{
    EveryAnimalInAPass(state, Generated(false, int(state.range(2))));
}

// The engine once over `pedigree` (in order) a round: range(0) 0 the program's,
// 1 today's reference.
void WholePedigree(benchmark::State &state, const CBioPedigree &pedigree)
{
    std::vector<double> coefficients(size_t(pedigree.Highest()) + 1);
    CBioInbreedingWork work;
    TodaysEngine::SArrays todays;
    const bool reference = state.range(0) != 0;
    for (auto _ : state) {
        const bool done = reference ? TodaysEngine::Compute(pedigree.Entries().constData(), pedigree.Highest(),
                                                            coefficients.data(), todays)
                                    : ComputeInbreedingCoefficients(pedigree.Entries().constData(),
                                                                    pedigree.Highest(), coefficients.data(), work);
        if (!done)
            state.SkipWithError("the calculation failed");
        benchmark::DoNotOptimize(coefficients.data());
    }
}

// Both engines once over `pedigree`: how many coefficients differ, and by how much.
void Agreement(benchmark::State &state, const CBioPedigree &pedigree)
{
    std::vector<double> ours(size_t(pedigree.Highest()) + 1);
    std::vector<double> todays(ours.size());
    TodaysEngine::SArrays work;
    for (auto _ : state) {
        if (!ComputeInbreedingCoefficients(pedigree.Entries().constData(), pedigree.Highest(), ours.data())
            || !TodaysEngine::Compute(pedigree.Entries().constData(), pedigree.Highest(), todays.data(), work))
            state.SkipWithError("the calculation failed");
    }
    double largest = 0.0;
    int differing = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
        differing += ours[i] != todays[i] ? 1 : 0;
        largest = std::max(largest, std::abs(ours[i] - todays[i]));
    }
    state.counters["differing"] = differing;
    state.counters["largest_difference"] = largest;
}

// The genea140 pedigree put in order; null when it is missing.
const CBioPedigree *OrderedGenea140()
{
    static const std::unique_ptr<CBioPedigree> ordered = []() -> std::unique_ptr<CBioPedigree> {
        const CBioPedigree *pedigree = Genea140();
        if (!pedigree)
            return nullptr;
        CBioSubPedigree sub;
        QVector<int> ids(pedigree->Highest());
        std::iota(ids.begin(), ids.end(), 1);
        QVector<int> marks;
        if (!CBioPedigree::BuildOrdered(sub, *pedigree, ids, marks, nullptr))
            return nullptr;
        return std::make_unique<CBioPedigree>(sub.pedigree);
    }();
    return ordered.get();
}

void BM_Genea140Engines(benchmark::State &state)
{
    const CBioPedigree *pedigree = OrderedGenea140();
    if (!pedigree) {
        state.SkipWithError("the shared reference pedigrees are not beside the source tree");
        return;
    }
    WholePedigree(state, *pedigree);
}

void BM_Genea140Agreement(benchmark::State &state)
{
    const CBioPedigree *pedigree = OrderedGenea140();
    if (!pedigree) {
        state.SkipWithError("the shared reference pedigrees are not beside the source tree");
        return;
    }
    Agreement(state, *pedigree);
}

// The floor: the engine once over the whole pedigree, put in order beforehand.
void BM_Genea140WholePedigree(benchmark::State &state)
{
    const CBioPedigree *pedigree = Genea140();
    if (!pedigree) {
        state.SkipWithError("the shared reference pedigrees are not beside the source tree");
        return;
    }
    CBioSubPedigree ordered;
    QVector<int> ids(pedigree->Highest());
    std::iota(ids.begin(), ids.end(), 1);
    QVector<int> marks;
    if (!CBioPedigree::BuildOrdered(ordered, *pedigree, ids, marks, nullptr)) {
        state.SkipWithError("the pedigree does not order");
        return;
    }
    std::vector<double> coefficients(size_t(ordered.pedigree.Highest()) + 1);
    for (auto _ : state) {
        if (!ComputeInbreedingCoefficients(ordered.pedigree.Entries().constData(), ordered.pedigree.Highest(),
                                           coefficients.data()))
            state.SkipWithError("the calculation failed");
        benchmark::DoNotOptimize(coefficients.data());
    }
}

// The engines over a generated register of range(1) animals in range(2)
// generations of random mating, which is in order as made.
void BM_RandomMatingEngines(benchmark::State &state)
{
    WholePedigree(state, Generated(false, int(state.range(1)), int(state.range(2))));
}

void BM_RandomMatingAgreement(benchmark::State &state)
{
    Agreement(state, Generated(false, int(state.range(0)), int(state.range(1))));
}

void Sizes(benchmark::internal::Benchmark *benchmark)
{
    for (int generations : {8, 12, 24}) {
        for (int animals : {10000, 100000, 1000000})
            benchmark->Args({animals, generations});
    }
}

} // namespace

BENCHMARK(BM_Genea140WholePedigree)->Unit(benchmark::kMillisecond);
// The program's engine (0) against today's (1), alternately.
BENCHMARK(BM_Genea140Engines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Genea140Agreement)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomMatingEngines)
    ->Args({0, 1000000, 10})
    ->Args({1, 1000000, 10})
    ->Args({0, 1000000, 20})
    ->Args({1, 1000000, 20})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// Not 100,000 over 20 generations: today's engine takes longer there than on
// the million.
BENCHMARK(BM_RandomMatingAgreement)
    ->Args({100000, 10})
    ->Args({1000000, 20})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// Threaded: the wall time, and the CPU time of the whole process.
BENCHMARK(BM_Genea140Pass)
    ->ArgsProduct({{2, 8, 24}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_RandomMatingPass)
    ->ArgsProduct({{8, 24}, {1, 0}, {100000, 1000000}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_Genea140AllAnimals)->Arg(8)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomMating)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClosedHerd)->Apply(Sizes)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
