#include "bioinbreedingcalculator.h"
#include "bioinbreedingcoefficients.h"
#include "bioinbreedingpass.h"
#include "biopedigree.h"
#include "biosubpedigree.h"
#include "testpedigreefiles.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <utility>

namespace {

constexpr int kGenerations = 20;
constexpr int kHerdSize = 200;
constexpr int kHerdSires = 10;
constexpr int kSampledAnimals = 64;

// Every animal of a generation has a random male and a random female of the one
// before as parents (males at even places); the first generation are founders.
CBioPedigree RandomMating(int animals)
{
    const int perGeneration = animals / kGenerations;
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

const CBioPedigree &Generated(bool herd, int animals)
{
    static std::map<std::pair<bool, int>, std::unique_ptr<CBioPedigree>> made;
    auto &pedigree = made[{herd, animals}];
    if (!pedigree)
        pedigree = std::make_unique<CBioPedigree>(herd ? ClosedHerd(animals) : RandomMating(animals));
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

void Sizes(benchmark::internal::Benchmark *benchmark)
{
    for (int generations : {8, 12, 24}) {
        for (int animals : {10000, 100000, 1000000})
            benchmark->Args({animals, generations});
    }
}

} // namespace

BENCHMARK(BM_Genea140WholePedigree)->Unit(benchmark::kMillisecond);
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
