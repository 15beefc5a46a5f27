// SPDX-License-Identifier: GPL-3.0-or-later
// Grading a handed-in table: reading and checking a right one, and the
// costliest wrong one, where every row names a wrong node among many equals.
#include "bench/BenchBoards.h"
#include "core/StepCheck.h"
#include "core/TableReader.h"
#include "core/TraceTable.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_CheckRightTable(benchmark::State& state)
{
    const TBoardModel board = CompleteBoard();
    const std::string table = TraceTable(TraceSearch(board.Weights, 1, MaxNodes), MaxNodes);
    for (auto _ : state) {
        TTableError error;
        const auto rows = ReadTable(table, MaxNodes, error);
        const TTableVerdict verdict = CheckTable(board.Weights, 1, MaxNodes, *rows);
        benchmark::DoNotOptimize(verdict.Right);
    }
}
BENCHMARK(BM_CheckRightTable)->Unit(benchmark::kMicrosecond);

// Node 1 linked to all others at weight 1: every later step may settle any
// node left, and a wrong node makes the checker try each of them.
void BM_CheckEveryNodeWrong(benchmark::State& state)
{
    TBoardModel board;
    for (int i = 0; i < MaxNodes; ++i)
        board.AddNode({10 * i, 10 * i});
    for (int b = 2; b <= MaxNodes; ++b)
        board.SetLink(1, b, 1);
    std::string table;
    for (int step = 0; step < MaxNodes; ++step) {
        table += std::to_string(step) + ",99";
        for (int k = 1; k <= MaxNodes; ++k)
            table += ",1/1";
        table += '\n';
    }
    for (auto _ : state) {
        TTableError error;
        const auto rows = ReadTable(table, MaxNodes, error);
        const TTableVerdict verdict = CheckTable(board.Weights, 1, MaxNodes, *rows);
        benchmark::DoNotOptimize(verdict.Right);
    }
}
BENCHMARK(BM_CheckEveryNodeWrong)->Unit(benchmark::kMillisecond);

}  // namespace
