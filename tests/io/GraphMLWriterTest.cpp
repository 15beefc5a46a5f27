// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphMLWriter.h"
#include "GraphMLReader.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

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
    board.SetLink(3, 2, 12);
    board.SetLink(1, 2, 0);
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
        <edge source="n2" target="n3">
            <data key="weight">12</data>
        </edge>
        <edge source="n1" target="n2">
            <data key="weight">0</data>
        </edge>
    </graph>
</graphml>
)");
}

TEST(GraphMLWriter, LeavesUnsetStartAndEndOut)
{
    TBoardModel board;
    board.AddNode({10, 20});
    board.Apply(TStoryStep::PickStart(NoNode));
    board.Apply(TStoryStep::PickEnd(NoNode));
    EXPECT_FALSE(Written(board).contains("<data key=\"start\">"));
    EXPECT_FALSE(Written(board).contains("<data key=\"end\">"));
}

// A board made by the user's kinds of step: nodes, links (some again), picks,
// a fixed end, a deleted node.
TBoardModel RandomBoard(std::mt19937& random)
{
    const auto upTo = [&random](int high) { return std::uniform_int_distribution(0, high)(random); };
    TBoardModel board;
    const int nodes = upTo(MaxNodes);
    for (int n = 0; n < nodes; ++n)
        board.AddNode({upTo(BoardSize - 1), upTo(BoardSize - 1)});
    for (int links = nodes < 2 ? 0 : upTo(60); links > 0; --links) {
        const int a = 1 + upTo(nodes - 1);
        const int b = 1 + (a + upTo(nodes - 2)) % nodes;
        board.SetLink(a, b, upTo(3) == 0 ? upTo(MaxWeight) : upTo(50));
    }
    if (upTo(1))
        board.FixEnd();
    if (upTo(1))
        board.Apply(TStoryStep::PickStart(upTo(nodes)));
    if (upTo(1))
        board.Apply(TStoryStep::PickEnd(upTo(nodes)));
    if (nodes > 0 && upTo(3) == 0)
        board.DeleteNode(1 + upTo(nodes - 1));
    return board;
}

TEST(GraphMLWriter, RandomBoardsComeBackAsTheyWere)
{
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
        ASSERT_EQ(read.NodeCount, board.NodeCount);
        for (int n = 1; n <= board.NodeCount; ++n)
            EXPECT_EQ(read.NodePos[n], board.NodePos[n]) << n;
        EXPECT_EQ(read.Weights, board.Weights);
        EXPECT_EQ(read.Links(), board.Links());
        EXPECT_EQ(read.StartNode, board.StartNode);
        EXPECT_EQ(read.EndNode, board.EndNode);
        EXPECT_EQ(read.EndFollowsLast, board.EndNode == board.NodeCount);
    }
}

TEST(GraphMLWriter, SavesAFileOrSaysWhyNot)
{
    std::mt19937 random(7);
    const TBoardModel board = RandomBoard(random);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("g.graphml"));
    if (const std::optional<TGraphFileError> failed = SaveGraphFile(board, name))
        FAIL() << failed->Text().toStdString();
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Written(board));

    const QString unwritable = dir.filePath(QStringLiteral("missing/g.graphml"));
    const std::optional<TGraphFileError> error = SaveGraphFile(board, unwritable);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->File, unwritable);
    EXPECT_EQ(error->Line, 0);
    EXPECT_TRUE(error->Reason.startsWith(QStringLiteral("no se pudo escribir el archivo: ")))
        << error->Reason.toStdString();
}

}  // namespace
