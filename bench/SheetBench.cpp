// SPDX-License-Identifier: GPL-3.0-or-later
// A class's sheet: 30 exercises of each level with their solutions, drawn
// as the two PDFs, from the same seeds every time.
#include "export/ExerciseSheet.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ExerciseSheet(benchmark::State& state)
{
    const auto level = static_cast<TExerciseLevel>(state.range(0));
    const TSheetRequest request{1, 30, level, LevelRules(level).NodeCount};
    QString failure;
    for (auto _ : state) {
        const std::optional<TSheetPdfs> pdfs = ExerciseSheetPdfs(request, true, failure);
        if (!pdfs) {
            state.SkipWithError(failure.toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(pdfs->Sheet.size() + pdfs->Solutions.size());
    }
    state.SetLabel(std::string(LevelRules(level).Name) + ", 30 ejercicios con soluciones");
}
BENCHMARK(BM_ExerciseSheet)
    ->Arg(int(TExerciseLevel::Easy))
    ->Arg(int(TExerciseLevel::Medium))
    ->Arg(int(TExerciseLevel::Hard))
    ->Unit(benchmark::kMillisecond);

}  // namespace
