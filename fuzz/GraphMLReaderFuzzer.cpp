// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds bytes to the GraphML reader; a graph it accepts must make a sound board.
#include "core/GraphML.h"
#include "fuzz/BoardChecks.h"
#include "tests/support/StoryDrawing.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TGraphFault fault;
    const std::optional<TBoardStory> story
        = ReadGraphML(std::string_view(reinterpret_cast<const char*>(data), size), fault);
    if (!story) {
        // A reason in words, and a line unless the file is too big.
        Require(!fault.Reason.empty());
        Require(fault.Line > 0 || size > MaxGraphFileBytes);
        return 0;
    }
    // Every step the reader tells is one the model takes.
    TBoardModel board;
    board.Replay(*story);
    Require(board.Story == *story);
    CheckBoard(board);
    for (int i = 1; i <= board.NodeCount; ++i) {
        const TPoint p = board.NodePos[i];
        Require(p.X >= 0 && p.X < BoardSize && p.Y >= 0 && p.Y < BoardSize);
    }
    CheckRoute(board, board.StartNode, board.EndNode);

    // What the program writes of it reads back as the same graph, drawn alike.
    const std::optional<TBoardStory> again = ReadGraphML(WriteGraphML(board), fault);
    Require(again.has_value());
    TBoardModel reread;
    reread.Replay(*again);
    Require(SameGraph(reread, board));
    Require(DrawingOf(reread.Story) == DrawingOf(board.Story));
    return 0;
}
