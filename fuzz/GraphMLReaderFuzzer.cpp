// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds bytes to the GraphML reader; a graph it accepts must make a sound board.
#include "fuzz/BoardChecks.h"
#include "io/GraphMLReader.h"
#include "io/GraphMLWriter.h"
#include "tests/support/StoryDrawing.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

namespace {

std::optional<TBoardStory> Read(QByteArray bytes, TGraphFileError& error)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadGraphML(buffer, QStringLiteral("fuzz.graphml"), error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TGraphFileError error;
    const std::optional<TBoardStory> story
        = Read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), error);
    if (!story) {
        Require(!error.Reason.isEmpty());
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
    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    WriteGraphML(board, out);
    const std::optional<TBoardStory> again = Read(written, error);
    Require(again.has_value());
    TBoardModel reread;
    reread.Replay(*again);
    Require(SameGraph(reread, board));
    Require(DrawingOf(reread.Story) == DrawingOf(board.Story));
    return 0;
}
