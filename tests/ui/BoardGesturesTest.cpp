// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardDocument.h"
#include "ui/BoardGestures.h"
#include "ui/Commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QUndoStack>
#include <QWidget>

#include <optional>
#include <vector>

namespace {

// The gestures over a document alone, no window: the weight and any press
// taken for another use come from the test.
class BoardGesturesTest : public ::testing::Test {
protected:
    // The body runs once all members are built, so tools and refused are ready to be written to
    // even though they are declared after gestures.
    BoardGesturesTest()
    {
        QObject::connect(&gestures, &TBoardGestures::ToolChanged, [this](TToolMode mode) { tools.push_back(mode); });
        QObject::connect(&gestures, &TBoardGestures::BoardFull, [this] { ++refused; });
    }

    void Click(TPoint p)
    {
        gestures.Press(p);
        gestures.Release(p);
    }

    // The path bends: the first move goes to a point 9 below the midpoint, so a drag from {40, 60}
    // to {130, 60} passes through {85, 69}. A band drawn there has to be gone again by the time
    // the pictures are compared.
    void Drag(TPoint from, TPoint to)
    {
        gestures.Press(from);
        gestures.Move({(from.X + to.X) / 2, (from.Y + to.Y) / 2 + 9});
        gestures.Move(to);
        gestures.Release(to);
    }

    QImage Picture() const { return document.Picture().Image(); }

    TBoardDocument document;
    std::optional<std::int32_t> weight;  // the answer to the next question; none cancels
    std::vector<std::int32_t> asked;
    bool practising = false;
    std::vector<TPoint> answers;
    // Declared after the document and the variables its callbacks use, since members are built in
    // this order and destroyed in reverse. Moved further up, it would be given a document not yet
    // built.
    TBoardGestures gestures{document,
                            [this](std::int32_t proposed) {
                                asked.push_back(proposed);
                                return weight;
                            },
                            [this](TPoint p) {
                                // Recording only while practising lets a test count the presses
                                // taken as answers. The returned value tells the gestures whether
                                // the press is used up.
                                if (practising)
                                    answers.push_back(p);
                                return practising;
                            }};
    std::vector<TToolMode> tools;
    int refused = 0;
};

TEST_F(BoardGesturesTest, ALinkAsksItsWeightThroughTheCallback)
{
    gestures.ChooseTool(tlInsertNode);
    Click({40, 60});
    Click({130, 60});
    ASSERT_EQ(document.Model().NodeCount, 2);
    gestures.ChooseTool(tlConnect);

    const QImage before = Picture();
    weight = std::nullopt;
    Drag({40, 60}, {130, 60});
    // Comparing the whole list shows that the drag asked exactly once and proposed 10.
    ASSERT_EQ(asked, std::vector<std::int32_t>{10});
    EXPECT_EQ(document.Model().Weights[1][2], NoLink);
    EXPECT_EQ(Picture(), before) << "neither the band nor the line stays";

    weight = 25;
    Drag({40, 60}, {130, 60});
    // Read from node 2 to node 1, against the direction of the drag: a link holds its weight both
    // ways.
    EXPECT_EQ(document.Model().Weights[2][1], 25);
    EXPECT_FALSE(gestures.Dragging());

    // On the same node, or off any node, nothing is asked and nothing made.
    const int steps = document.UndoStack().count();
    // weight still holds 25, so a question asked here by mistake would also make or change a link,
    // not just lengthen asked beyond its two entries.
    Drag({40, 60}, {42, 61});
    Drag({200, 200}, {130, 60});
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(document.UndoStack().count(), steps);
}

TEST_F(BoardGesturesTest, EndDragTakesBackTheBandOrTheMove)
{
    gestures.ChooseTool(tlInsertNode);
    Click({40, 60});
    Click({130, 60});
    const QImage before = Picture();

    struct Case {
        const char* name;
        TToolMode tool;
        TPoint from;
    };
    // The band starts on node 1 and the move takes node 2. Both go to the same empty spot, so the
    // position check at the end of the loop matters most for the move.
    const Case cases[] = {{"band", tlConnect, {40, 60}}, {"move", tlSelect, {130, 60}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gestures.ChooseTool(c.tool);
        gestures.Press(c.from);
        gestures.Move({250, 250});
        ASSERT_TRUE(gestures.Dragging());
        EXPECT_NE(Picture(), before);
        // No release comes before this: EndDrag alone has to restore both the picture and the
        // node's place.
        gestures.EndDrag();
        EXPECT_FALSE(gestures.Dragging());
        EXPECT_EQ(gestures.MovingNode(), NoNode);
        EXPECT_EQ(Picture(), before);
        EXPECT_EQ(document.Model().NodePos[2], (TPoint{130, 60}));
    }
}

TEST_F(BoardGesturesTest, PicksLastOnePressAndTheArrowAnswersAPractice)
{
    gestures.ChooseTool(tlInsertNode);
    Click({40, 60});
    Click({130, 60});
    Click({130, 200});

    // Drops the change to tlInsertNode, so that the list compared below holds only the pick tool
    // and the return to tlSelect.
    tools.clear();
    gestures.ChooseTool(tlPickEnd);
    EXPECT_FALSE(document.Model().EndFollowsLast) << "the end-pick tool fixes the end";
    Click({130, 60});
    EXPECT_EQ(document.Model().EndNode, 2);
    // The tool goes back by itself after one press, and that change is signalled like a chosen
    // one.
    EXPECT_EQ(gestures.ToolMode(), tlSelect);
    EXPECT_EQ(tools, (std::vector<TToolMode>{tlPickEnd, tlSelect}));

    // While practising the arrow answers, and the other tools keep their work.
    practising = true;
    gestures.ChooseTool(tlSelect);
    Click({250, 250});
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(gestures.Dragging()) << "the press was an answer";
    gestures.ChooseTool(tlInsertNode);
    Click({250, 250});
    // The callback records each press it is asked about while practising, so a count still at 1
    // means the node tool did not ask it.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(document.Model().NodeCount, 4) << "the node tool placed a node";
}

TEST_F(BoardGesturesTest, TheThirtyFirstNodeIsRefusedAndSaid)
{
    gestures.ChooseTool(tlInsertNode);
    // Six nodes to a row, 50 apart, with rows 60 apart, keep the presses off earlier nodes: i = 7
    // lands on {60, 70}.
    for (int i = 0; i < MaxNodes; ++i)
        Click({10 + (i % 6) * 50, 10 + (i / 6) * 60});
    EXPECT_EQ(refused, 0);
    Click({300, 300});
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(document.Model().NodeCount, MaxNodes);
    // Released off the board, a node is not placed, and nothing is said.
    gestures.Press({300, 300});
    gestures.Release({400, 300});
    EXPECT_EQ(refused, 1);
}

// Every command of the table runs with the drag already ended.
TEST_F(BoardGesturesTest, TheCommandTableEndsTheDragBeforeEveryCommand)
{
    QWidget window;
    TCommands commands(window, [this] { gestures.EndDrag(); });
    std::vector<bool> draggingWhenRun;
    const auto handler = [&] { draggingWhenRun.push_back(gestures.Dragging()); };
    // One command has a shortcut and the other none, and both share the handler, which notes
    // whether a drag is still on at the moment it runs.
    commands.Add({{"actOne", QStringLiteral("Uno"), {QKeySequence(Qt::Key_F2)}, handler},
                  {"actTwo", QStringLiteral("Dos"), {}, handler}});
    ASSERT_NE(commands.Action("actOne"), nullptr);
    EXPECT_EQ(commands.Action("actOne")->text(), QStringLiteral("Uno"));
    EXPECT_EQ(commands.Action("actOne")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(commands.Action("actNone"), nullptr);

    gestures.ChooseTool(tlInsertNode);
    Click({40, 60});
    const QImage before = Picture();
    gestures.ChooseTool(tlConnect);
    for (const char* name : {"actOne", "actTwo"}) {
        SCOPED_TRACE(name);
        gestures.Press({40, 60});
        gestures.Move({200, 220});
        ASSERT_TRUE(gestures.Dragging());
        commands.Action(name)->trigger();
        EXPECT_EQ(Picture(), before) << "no band left";
    }
    // Two entries show that both handlers ran. Were the drag ended after the handler instead of
    // before it, they would be true.
    EXPECT_EQ(draggingWhenRun, (std::vector<bool>{false, false}));
}

}  // namespace
