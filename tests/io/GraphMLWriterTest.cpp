// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/GraphMLReader.h"
#include "io/GraphMLWriter.h"
#include "tests/support/StoryDrawing.h"
#include "tests/support/StoryPrinter.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

// Checks the GraphML writer from both sides: fixed boards must give exactly the expected text, and
// random boards must come back the same when their text is read and replayed. Written supplies the
// bytes in memory for both kinds of test, and also the bytes that a saved file has to match.
// RandomBoard feeds the round trip and the saving test.
QByteArray Written(const TBoardModel& board)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteGraphML(board, buffer);
    return buffer.data();
}

TEST(GraphMLWriter, WritesPlainGraphML)
{
    TBoardModel board;
    board.AddNode({10, 20});
    board.AddNode({300, 40});
    board.AddNode({5, 6});
    // This link is drawn first and from the higher node, and both facts must survive: the edges
    // come out in drawing order with source n3 and target n2.
    board.SetLink(3, 2, 12);
    // A weight of 0 is a real weight and must be written, not taken for a missing one.
    board.SetLink(1, 2, 0);
    // Only the end is picked; the start n1 in the expected text comes from adding the first node.
    board.PickEnd(2);

    EXPECT_EQ(Written(board).toStdString(), R"(<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="http://graphml.graphdrawing.org/xmlns http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd">
    <key id="x" for="node" attr.name="x" attr.type="int"/>
    <key id="y" for="node" attr.name="y" attr.type="int"/>
    <key id="weight" for="edge" attr.name="weight" attr.type="int"/>
    <key id="start" for="graph" attr.name="start" attr.type="string"/>
    <key id="end" for="graph" attr.name="end" attr.type="string"/>
    <graph id="G" edgedefault="undirected">
        <data key="start">n1</data>
        <data key="end">n2</data>
        <node id="n1">
            <data key="x">10</data>
            <data key="y">20</data>
        </node>
        <node id="n2">
            <data key="x">300</data>
            <data key="y">40</data>
        </node>
        <node id="n3">
            <data key="x">5</data>
            <data key="y">6</data>
        </node>
        <edge source="n3" target="n2">
            <data key="weight">12</data>
        </edge>
        <edge source="n1" target="n2">
            <data key="weight">0</data>
        </edge>
    </graph>
</graphml>
)");
}

TEST(GraphMLWriter, WritesTheBoardInTheOrderItWasDrawn)
{
    TBoardModel board;
    board.AddNode({40, 60});
    board.AddNode({160, 60});
    // Both links are drawn twice, this one from the other end the second time. The replaced
    // drawings, 2-1 with 7 and 1-3 with 4, are written as earlier links at the point among the
    // nodes where they were drawn; the last drawings become the edges.
    board.SetLink(2, 1, 7);
    board.PickStart(2);
    board.AddNode({160, 220});
    board.SetLink(1, 3, 4);
    board.SetLink(1, 2, 1234);
    board.SetLink(1, 3, 5);

    const std::string written = Written(board).toStdString();
    // The key for earlier links is declared only when a board has some; the plain board above is
    // written without it.
    EXPECT_NE(written.find("\n    <key id=\"nodalia.earlier-link\" for=\"graph\" attr.name=\"nodalia.earlier-link\" "
                           "attr.type=\"string\"/>\n"),
              std::string::npos);
    EXPECT_EQ(written.substr(written.find("    <graph ")), R"(    <graph id="G" edgedefault="undirected">
        <data key="start">n2</data>
        <data key="end">n3</data>
        <node id="n1">
            <data key="x">40</data>
            <data key="y">60</data>
        </node>
        <node id="n2">
            <data key="x">160</data>
            <data key="y">60</data>
        </node>
        <data key="nodalia.earlier-link">n2 n1 7</data>
        <node id="n3">
            <data key="x">160</data>
            <data key="y">220</data>
        </node>
        <data key="nodalia.earlier-link">n1 n3 4</data>
        <edge source="n1" target="n2">
            <data key="weight">1234</data>
        </edge>
        <edge source="n1" target="n3">
            <data key="weight">5</data>
        </edge>
    </graph>
</graphml>
)");
}

TEST(GraphMLWriter, WritesAnEmptyBoardAsAnEmptyGraph)
{
    // Without nodes there is no start or end to name, so the graph is a single self-closed tag.
    EXPECT_EQ(Written(TBoardModel()).toStdString(), R"(<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="http://graphml.graphdrawing.org/xmlns http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd">
    <key id="x" for="node" attr.name="x" attr.type="int"/>
    <key id="y" for="node" attr.name="y" attr.type="int"/>
    <key id="weight" for="edge" attr.name="weight" attr.type="int"/>
    <key id="start" for="graph" attr.name="start" attr.type="string"/>
    <key id="end" for="graph" attr.name="end" attr.type="string"/>
    <graph id="G" edgedefault="undirected"/>
</graphml>
)");
}

TEST(GraphMLWriter, LeavesUnsetStartAndEndOut)
{
    TBoardModel board;
    board.AddNode({10, 20});
    // Adding a node sets a start and an end by itself, so both must be cleared for this test to
    // mean anything.
    board.Apply(TStoryStep::PickStart(NoNode));
    board.Apply(TStoryStep::PickEnd(NoNode));
    EXPECT_FALSE(Written(board).contains("<data key=\"start\">"));
    EXPECT_FALSE(Written(board).contains("<data key=\"end\">"));
}

// A board made by the user's kinds of step, in any order: nodes, links (some
// again, from either end), picks, a fixed end, moves, reweighting, deleted
// links and nodes.
TBoardModel RandomBoard(std::mt19937& random)
{
    // Both bounds are included. The generator is held by reference, so each draw moves the
    // caller's sequence on.
    const auto upTo = [&random](int high) { return std::uniform_int_distribution(0, high)(random); };
    // Needs at least one node, because the distribution's upper bound must not be below its lower
    // one.
    const auto anyNode = [&](const TBoardModel& board) { return 1 + upTo(board.NodeCount - 1); };
    TBoardModel board;
    for (int steps = upTo(120); steps > 0; --steps) {
        // Of the 20 kinds, 0 to 5 add a node and 6 to 13 set a link; each of the other six stands
        // for one rarer step.
        const int kind = upTo(19);
        // With fewer than two nodes the step is always an addition, which keeps the ranges drawn
        // below valid, also after deletions have shrunk the board.
        if (kind < 6 || board.NodeCount < 2) {
            if (board.NodeCount < MaxNodes)
                board.AddNode({upTo(BoardSize - 1), upTo(BoardSize - 1)});
        } else if (kind < 14) {
            const int a = anyNode(board);
            // Never gives a itself, since the offset stops at NodeCount - 2. With four nodes and a
            // = 3, the offsets 0, 1 and 2 give 4, 1 and 2.
            const int b = 1 + (a + upTo(board.NodeCount - 2)) % board.NodeCount;
            // One weight in four comes from the full range; the rest stay at 50 or less.
            board.SetLink(a, b, upTo(3) == 0 ? upTo(MaxWeight) : upTo(50));
        } else if (kind == 14) {
            // The draw starts at 0, one below the first node's number, so a pick may also name no
            // node.
            board.Apply(TStoryStep::PickStart(upTo(board.NodeCount)));
        } else if (kind == 15) {
            board.FixEnd();
            board.Apply(TStoryStep::PickEnd(upTo(board.NodeCount)));
        } else if (kind == 16) {
            board.MoveNode(anyNode(board), {upTo(BoardSize - 1), upTo(BoardSize - 1)});
        } else if (const std::vector<TLinkEnds> links = board.Links(); kind == 17 && !links.empty()) {
            // The list is not empty here, so the index is valid. It was made in the condition
            // above and stays in scope for the deletion branch below.
            const TLinkEnds link = links[upTo(int(links.size()) - 1)];
            board.ChangeWeight(link.first, link.second, upTo(MaxWeight));
        } else if (kind == 18 && !links.empty()) {
            const TLinkEnds link = links[upTo(int(links.size()) - 1)];
            board.DeleteLink(link.first, link.second);
        } else if (kind == 19) {
            board.DeleteNode(anyNode(board));
        }
    }
    return board;
}

TEST(GraphMLWriter, RandomBoardsComeBackAsTheyWere)
{
    // The fixed seed makes a failing round repeatable with the same standard library; the
    // distributions may differ between libraries.
    std::mt19937 random(20240611);
    for (int round = 0; round < 200; ++round) {
        const TBoardModel board = RandomBoard(random);
        QBuffer buffer;
        buffer.setData(Written(board));
        buffer.open(QIODevice::ReadOnly);
        TGraphFileError error;
        const std::optional<TBoardStory> story = ReadGraphML(buffer, QStringLiteral("g.graphml"), error);
        ASSERT_TRUE(story) << error.Text().toStdString();
        TBoardModel read;
        read.Replay(*story);

        SCOPED_TRACE(round);
        // The stories are compared through DrawingOf and not step by step.
        EXPECT_EQ(DrawingOf(read.Story), DrawingOf(board.Story)) << "the picture";
        // Stops here on a mismatch, because the loop below reads both position lists up to one
        // count.
        ASSERT_EQ(read.NodeCount, board.NodeCount);
        for (int n = 1; n <= board.NodeCount; ++n)
            EXPECT_EQ(read.NodePos[n], board.NodePos[n]) << n;
        EXPECT_EQ(read.Weights, board.Weights);
        EXPECT_EQ(read.Links(), board.Links());
        EXPECT_EQ(read.StartNode, board.StartNode);
        EXPECT_EQ(read.EndNode, board.EndNode);
        // The file names the end node but not whether it follows the last one. After reading, the
        // flag must be true just when the end is the last node, whatever it was on the board
        // written.
        EXPECT_EQ(read.EndFollowsLast, board.EndNode == board.NodeCount);
    }
}

TEST(GraphMLWriter, SavesAFileOrSaysWhyNot)
{
    std::mt19937 random(7);
    const TBoardModel board = RandomBoard(random);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("g.graphml"));
    // An empty result means success; a value is the error.
    if (const std::optional<TGraphFileError> failed = SaveGraphFile(board, name))
        FAIL() << failed->Text().toStdString();
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Written(board));

    // The folder "missing" does not exist, so the file cannot be created.
    const QString unwritable = dir.filePath(QStringLiteral("missing/g.graphml"));
    const std::optional<TGraphFileError> error = SaveGraphFile(board, unwritable);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->File, unwritable);
    EXPECT_EQ(error->Line, 0);
    EXPECT_TRUE(error->Reason.startsWith(QStringLiteral("no se pudo escribir el archivo: ")))
        << error->Reason.toStdString();
}

}  // namespace
