// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a graph file and undoing a step: reading, replaying the story and
// recomposing the board, on the fullest board there can be.
#include "bench/BenchBoards.h"
#include "board/BoardRecomposer.h"
#include "io/GraphMLReader.h"
#include "io/GraphMLWriter.h"

#include <benchmark/benchmark.h>

#include <QTemporaryFile>

namespace {

void BM_OpenCompleteGraphFile(benchmark::State& state)
{
    QTemporaryFile file;
    if (!file.open()) {
        state.SkipWithError("no temporary file");
        return;
    }
    WriteGraphML(CompleteBoard(), file);
    file.close();
    for (auto _ : state) {
        TGraphFileError error;
        const auto story = ReadGraphFile(file.fileName(), error);
        TBoardModel model;
        model.Replay(*story);
        benchmark::DoNotOptimize(RecomposeBoard(model.Story));
    }
}
BENCHMARK(BM_OpenCompleteGraphFile)->Unit(benchmark::kMillisecond);

// What undoing the last link of the full board does: replay the story
// before it and recompose the board.
void BM_UndoOneStep(benchmark::State& state)
{
    TBoardModel model = CompleteBoard();
    TBoardStory before = model.Story;
    before.pop_back();
    for (auto _ : state) {
        model.Replay(before);
        benchmark::DoNotOptimize(RecomposeBoard(model.Story));
    }
}
BENCHMARK(BM_UndoOneStep)->Unit(benchmark::kMillisecond);

}  // namespace
