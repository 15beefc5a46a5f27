// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds bytes to the table reader as a handed-in table, and checks what it
// reads against the search on a board as wide as the table's first line.
#include "core/StepCheck.h"
#include "core/TableReader.h"
#include "fuzz/BoardChecks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// As many nodes as the first line has cells after the step's and the node's.
int NodeCount(std::string_view bytes)
{
    const std::string_view first = bytes.substr(0, std::min(bytes.find('\n'), std::size_t(200)));
    const auto cells
        = 1 + std::count_if(first.begin(), first.end(), [](char c) { return c == ',' || c == ';' || c == '\t'; });
    return std::clamp(int(cells) - 2, 1, MaxNodes);
}

// Nodes 1..n on a chain with shortcuts over every other node, weights 1 to 3:
// many equal distances, so that the checker has choices to follow.
TBoardModel Board(int n)
{
    TBoardModel board;
    for (int i = 0; i < n; ++i)
        board.AddNode({10 * i, 10 * i});
    for (int a = 1; a <= n; ++a) {
        for (int b = a + 1; b <= std::min(n, a + 2); ++b)
            board.SetLink(a, b, 1 + (a + b) % 3);
    }
    return board;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const int n = NodeCount(bytes);
    TTableError error;
    const std::optional<std::vector<TWrittenRow>> rows = ReadTable(bytes, n, error);
    if (!rows) {
        Require(error.Line <= size + 1);
        Require(error.Fault != TTableError::TFault::TooManyNodes || error.Count > n);
        return 0;
    }
    Require(rows->size() <= MaxTableRows);
    std::size_t line = 0;
    for (const TWrittenRow& row : *rows) {
        Require(row.Line > line);
        line = row.Line;
        Require(row.Labels.size() <= std::size_t(n));
        for (const TWrittenLabel& label : row.Labels)
            Require(label.Form != TWrittenLabel::TForm::Label || label.Dist == NoLink || label.Dist >= 0);
    }

    const TBoardModel board = Board(n);
    const TTableVerdict verdict = CheckTable(board.Weights, 1, n, *rows);
    Require(verdict.Steps.size() == std::size_t(n));
    Require(verdict.Rows.size() + verdict.Extra == rows->size());
    Require(verdict.Rows.size() + verdict.Missing == verdict.Steps.size());
    Require(verdict.Cells == n * (1 + n) && verdict.Right >= 0 && verdict.Right <= verdict.Cells);
    int right = 0;
    for (const TRowVerdict& row : verdict.Rows) {
        Require(row.Right + int(bool(row.Node)) + int(row.Labels.size()) == 1 + n);
        right += row.Right;
    }
    Require(right == verdict.Right);
    // The search the table's choices make is still the search: same distances.
    const std::vector<TSearchStep> own = TraceSearch(board.Weights, 1, n);
    for (int k = 1; k <= n; ++k)
        Require(verdict.Steps.back().Labels[k].Dist == own.back().Labels[k].Dist);
    return 0;
}
