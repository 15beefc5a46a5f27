// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a graph file and undoing a step: reading, replaying the story and
// recomposing the board, on the fullest board there can be.
#include "bench/BenchBoards.h"
#include "board/BoardRecomposer.h"
#include "core/GraphML.h"
#include "io/GraphMLReader.h"
#include "io/GraphMLWriter.h"

#include <benchmark/benchmark.h>

#include <QTemporaryFile>

namespace {

// The fullest board saved to file; false, and state told, when it cannot be.
bool SaveCompleteBoard(QTemporaryFile& file, benchmark::State& state)
{
    if (!file.open() || !WriteGraphML(CompleteBoard(), file)) {
        state.SkipWithError("no temporary file");
        return false;
    }
    file.close();
    return true;
}

// Reading alone: the file from disk into a story, as the desktop does.
void BM_ReadCompleteGraphFile(benchmark::State& state)
{
    QTemporaryFile file;
    if (!SaveCompleteBoard(file, state))
        return;
    for (auto _ : state) {
        TGraphFileError error;
        benchmark::DoNotOptimize(ReadGraphFile(file.fileName(), error));
    }
}
BENCHMARK(BM_ReadCompleteGraphFile)->Unit(benchmark::kMicrosecond);

// The bytes into a story, as the web edition does.
void BM_ReadCompleteGraphML(benchmark::State& state)
{
    const std::string document = WriteGraphML(CompleteBoard());
    for (auto _ : state) {
        TGraphFault fault;
        benchmark::DoNotOptimize(ReadGraphML(document, fault));
    }
}
BENCHMARK(BM_ReadCompleteGraphML)->Unit(benchmark::kMicrosecond);

void BM_WriteCompleteGraphML(benchmark::State& state)
{
    const TBoardModel board = CompleteBoard();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteGraphML(board));
}
BENCHMARK(BM_WriteCompleteGraphML)->Unit(benchmark::kMicrosecond);

void BM_OpenCompleteGraphFile(benchmark::State& state)
{
    QTemporaryFile file;
    if (!SaveCompleteBoard(file, state))
        return;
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
