// Time for a whole run of 200 sums, made as the practice window asks for them.
// To time another kind of sums, add a row to runs().
#include "sums/integer_sums.h"
#include "sums/module1.h"
#include "sums/random.h"
#include "sums/whole_number_sums.h"
#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace tav;

struct RunKind {
    const char* name;
    int level;           // type of sums, Module1.Level
    bool easy;           // the level pop-up shows "Easy"
    double score;        // running percentage during the run
    void (*makeSum)(bool easy);
};

void integerPracticeSum(bool easy) { GetIntegerSums(false, easy); }
void integerMatchSum(bool easy) { GetIntegerSums(true, easy); }

// A score of 85 climbs every rung of the ladder; 0 keeps the smallest numbers, where
// repeats are likeliest.
const std::vector<RunKind>& runs()
{
    static const std::vector<RunKind> all = {
        {"Integers/AddSubtract/Average", 1, false, 85, integerPracticeSum},
        {"Integers/AddSubtract/Easy", 1, true, 85, integerPracticeSum},
        {"Integers/AddSubtract/Easy/Score0", 1, true, 0, integerPracticeSum},
        {"Integers/AddSubtract/Easy/Match", 1, true, 0, integerMatchSum},
        {"Integers/MultiplyDivide/Average", 2, false, 85, integerPracticeSum},
        {"Integers/MultiplyDivide/Easy", 2, true, 85, integerPracticeSum},
        {"Integers/MultiplyDivide/Easy/Score0", 2, true, 0, integerPracticeSum},
        {"Integers/Miscellaneous/Average", 3, false, 85, integerPracticeSum},
        {"Integers/Miscellaneous/Easy", 3, true, 85, integerPracticeSum},
        {"Integers/Miscellaneous/Easy/Score0", 3, true, 0, integerPracticeSum},
        {"WholeNumbers/AddSubtract/Average", 1, false, 0, GetSums915},
        {"WholeNumbers/AddSubtract/Easy", 1, true, 0, GetSums915},
        {"WholeNumbers/MultiplyDivide/Average", 2, false, 0, GetSums915},
        {"WholeNumbers/MultiplyDivide/Easy", 2, true, 0, GetSums915},
        {"WholeNumbers/Miscellaneous/Average", 3, false, 0, GetSums915},
        {"WholeNumbers/Miscellaneous/Easy", 3, true, 0, GetSums915},
    };
    return all;
}

void fullRun(benchmark::State& state, const RunKind& kind)
{
    EngineRandom engine(2024);
    setRandomSource(&engine);
    for (auto _ : state) {
        state.PauseTiming();
        resetSharedState();
        Module1.Level = kind.level;
        Module1.score1 = kind.score;
        state.ResumeTiming();
        for (int n = 1; n <= 200; ++n) {
            Module1.MaxNo = 200;
            Module1.N = n;
            Module1.QN[n] = n;
            kind.makeSum(kind.easy);
        }
        benchmark::DoNotOptimize(Module1.Q1[200]);
    }
    setRandomSource(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    for (const RunKind& kind : runs())
        benchmark::RegisterBenchmark(kind.name, fullRun, kind)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
