// SPDX-License-Identifier: GPL-3.0-or-later
// Making an exercise of 5, 10 and 30 nodes at each level, a new seed each
// time, so the figure is the mean over seeds.
#include "core/Exercise.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MakeExercise(benchmark::State& state)
{
    const auto level = static_cast<TExerciseLevel>(state.range(0));
    const int nodes = int(state.range(1));
    std::uint64_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeExercise(seed++, level, nodes));
    state.SetLabel(std::string(LevelRules(level).Name) + ", " + std::to_string(nodes) + " nodos");
}
BENCHMARK(BM_MakeExercise)
    ->ArgsProduct({{int(TExerciseLevel::Easy), int(TExerciseLevel::Medium), int(TExerciseLevel::Hard)}, {5, 10, 30}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
