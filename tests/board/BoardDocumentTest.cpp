// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardDocument.h"
#include "board/BoardImages.h"
#include "core/BoardGeometry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>

#include <optional>

namespace {

// The board's pixels that differ between two pictures of it.
QRect ChangedPixels(const QImage& before, const QImage& after)
{
    // Starts null, and uniting with a null rectangle gives the other one, so the result is the
    // bounding box of the differences and stays null for equal pictures. The loops follow before's
    // size, so after must be no smaller.
    QRect changed;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

// The same nodes, links and ends, however the story got there.
bool SameBoard(const TBoardModel& a, const TBoardModel& b)
{
    // The stories are left out on purpose: a board read from a file may reach the same state by
    // other steps.
    return a.NodeCount == b.NodeCount && a.NodePos == b.NodePos && a.Weights == b.Weights
           && a.StartNode == b.StartNode && a.EndNode == b.EndNode;
}

// Gives each test a fresh document and records its signals: the counters count them, and painted
// gathers the reported areas. Tests that care only about later signals call ForgetSignals first.
class BoardDocumentTest : public ::testing::Test {
protected:
    BoardDocumentTest()
    {
        // The union grows to one rectangle round all the reports, so a test can show that the
        // changes were covered, not that the reports were tight.
        QObject::connect(&document, &TBoardDocument::PictureChanged, [this](const QRect& r) { painted |= r; });
        QObject::connect(&document, &TBoardDocument::Replaced, [this] { ++replaced; });
        QObject::connect(&document, &TBoardDocument::StoryChanged, [this] { ++storyChanged; });
        QObject::connect(&document, &TBoardDocument::FileChanged, [this] { ++fileChanged; });
    }

    // The weight asked for: the proposal, or the given weight, or none.
    static TBoardDocument::TAskWeight Answer(std::optional<std::int32_t> weight = {}, bool cancel = false)
    {
        // Captured by copy, since the returned function outlives the arguments. Cancelling
        // outweighs a given weight.
        return [weight, cancel](std::int32_t proposed) -> std::optional<std::int32_t> {
            if (cancel)
                return std::nullopt;
            return weight.value_or(proposed);
        };
    }

    // Nodes at (40,60), (160,60), (160,220), linked 1-2 and 2-3 with their
    // proposed weights, and 3 picked as end.
    void DrawChain()
    {
        // A failed ASSERT leaves only DrawChain, not the test that called it.
        for (TPoint p : {TPoint{40, 60}, TPoint{160, 60}, TPoint{160, 220}})
            ASSERT_TRUE(document.PlaceNode(p));
        document.MakeLink(1, 2, Answer());
        document.MakeLink(2, 3, Answer());
    }

    QImage Picture() const { return document.Picture().Image(); }
    void ForgetSignals() { painted = {}, replaced = storyChanged = fileChanged = 0; }

    TBoardDocument document;
    QRect painted;
    int replaced = 0;
    int storyChanged = 0;
    int fileChanged = 0;
};

// Compares two ways to the same pixels: painting gesture by gesture, and composing the whole board
// from its story.
TEST_F(BoardDocumentTest, GesturesPaintWhatTheStoryRecomposesAndSayWhere)
{
    const QImage empty = Picture();
    ASSERT_EQ(empty, ComposeBackground().Image());
    DrawChain();
    const QImage drawn = Picture();
    // Holds only if the areas reported by all five gestures together cover every pixel that
    // changed since the empty board.
    EXPECT_TRUE(painted.contains(ChangedPixels(empty, drawn))) << "every changed pixel was reported";
    EXPECT_EQ(drawn, RecomposeBoard(document.Model().Story).Image());
    EXPECT_EQ(document.UndoStack().count(), 5) << "three nodes, two links";
    EXPECT_EQ(storyChanged, 5);
    EXPECT_EQ(replaced, 0) << "painted incrementally, not drawn anew";

    // Undone and redone, the board is drawn anew from its story, to the same pixels.
    document.UndoStack().undo();
    // The last step was the link 2-3, so that is the one undone.
    EXPECT_EQ(document.Model().Weights[2][3], NoLink);
    EXPECT_EQ(Picture(), RecomposeBoard(document.Model().Story).Image());
    document.UndoStack().redo();
    EXPECT_EQ(Picture(), drawn);
    // One for the undo and one for the redo.
    EXPECT_EQ(replaced, 2);
}

TEST_F(BoardDocumentTest, ACancelledWeightMakesNoLinkAndLeavesNoLine)
{
    for (TPoint p : {TPoint{40, 60}, TPoint{160, 60}})
        ASSERT_TRUE(document.PlaceNode(p));
    const QImage before = Picture();
    const int steps = document.UndoStack().count();
    // Shows whether the question was asked at all, as it keeps -1 if the function is never called.
    std::int32_t asked = -1;
    document.MakeLink(1, 2, [&asked](std::int32_t proposed) -> std::optional<std::int32_t> {
        asked = proposed;
        return std::nullopt;
    });
    // The proposal can be worked out afterwards because the cancelled link left the board
    // unchanged.
    EXPECT_EQ(asked, document.Model().ProposeWeight(1, 2));
    EXPECT_EQ(document.Model().Weights[1][2], NoLink);
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(document.UndoStack().count(), steps);

    document.MakeLink(1, 2, Answer(42));
    // Set as 1-2 and read as 2-1: the weight is stored both ways round.
    EXPECT_EQ(document.Model().Weights[2][1], 42);
    EXPECT_EQ(document.UndoStack().undoText(), QStringLiteral("Enlazar 1–2"));
}

TEST_F(BoardDocumentTest, TheBandIsDrawnOnlyByTheConnectToolAndLeavesNothing)
{
    DrawChain();
    const QImage before = Picture();
    struct Case {
        const char* name;
        TToolMode tool;
        bool drawn;
    };
    const Case cases[] = {{"connect", tlConnect, true}, {"arrow", tlSelect, false}, {"ball", tlInsertNode, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPoint current{200, 200};
        document.MoveBand(c.tool, {200, 200}, current, {250, 280});
        // The caller's point follows the mouse with every tool, even those that draw no band.
        EXPECT_EQ(current, (TPoint{250, 280}));
        EXPECT_EQ(Picture() != before, c.drawn);
        // A second move before the removal: if the first band were not wiped when the next is
        // drawn, its pixels would still show in the comparison below.
        document.MoveBand(c.tool, {200, 200}, current, {20, 300});
        document.RemoveBand(c.tool, {200, 200}, current);
        EXPECT_EQ(Picture(), before);
    }
}

TEST_F(BoardDocumentTest, TheRouteIsFoundPaintedAndKeptForDrawings)
{
    DrawChain();
    const QImage before = Picture();
    ForgetSignals();
    ASSERT_TRUE(document.FindRoute());
    // The chain's only route is 1, 2, 3.
    EXPECT_EQ(document.Model().Route.Count, 3);
    EXPECT_EQ(document.CurrentRoute().Cost, document.Model().Route.Cost);
    ASSERT_EQ(document.PaintedRoutes().size(), 1u);
    // A painted route remembers how long the story was when it was painted, which places it among
    // the drawing steps.
    EXPECT_EQ(document.PaintedRoutes()[0].StoryLength, document.Model().Story.size());
    EXPECT_TRUE(painted.contains(ChangedPixels(before, Picture())));
    EXPECT_NE(Picture(), before);

    // A node on its own cannot be reached: nothing is painted.
    ASSERT_TRUE(document.PlaceNode({280, 280}));
    // The end still follows the last node, so placing node 4 made it the end, and no link leads
    // there.
    const QImage unreached = Picture();
    EXPECT_FALSE(document.FindRoute());
    EXPECT_EQ(document.CurrentRoute().Count, 0);
    EXPECT_EQ(Picture(), unreached);
    // The failed search clears the current route, but the one painted earlier stays on record.
    EXPECT_EQ(document.PaintedRoutes().size(), 1u);
}

TEST_F(BoardDocumentTest, PicksAreUndoneAsTheyWereJoined)
{
    DrawChain();
    const int base = document.UndoStack().count();
    // Picks the start that is already set; neither this nor the NoNode pick after it may add a
    // step.
    document.PickStart(document.Model().StartNode);
    document.PickEnd(NoNode);
    EXPECT_EQ(document.UndoStack().count(), base) << "a pick that changes nothing is no step";

    // Fixing the end and the pick that follows at once are one step.
    document.FixEnd();
    document.PickEnd(2);
    EXPECT_EQ(document.UndoStack().count(), base + 1);
    EXPECT_EQ(document.UndoStack().undoText(), QStringLiteral("Nodo de fin: 2"));
    document.UndoStack().undo();
    // The single undo takes back both the pick and the fixing, so the end follows the last node
    // again.
    EXPECT_TRUE(document.Model().EndFollowsLast);
    EXPECT_EQ(document.Model().EndNode, 3);

    // A pick after anything else is a step of its own.
    document.UndoStack().redo();
    document.PickStart(3);
    document.PickEnd(1);
    // The redo brings back base + 1 and each pick adds one. The end pick does not join the earlier
    // one, as the start pick came between them.
    EXPECT_EQ(document.UndoStack().count(), base + 3);
}

TEST_F(BoardDocumentTest, AMovedNodeIsRecordedOnceOrPutBack)
{
    DrawChain();
    const QImage before = Picture();
    // Taken before the first move: both CancelMove and FinishMove need the state the drag began
    // from.
    const TBoardState start = document.State();
    document.MoveNode(2, {100, 100});
    document.MoveNode(2, {-50, 400});
    // The point asked for lies off the left and bottom edges. The centre stops BallReach from the
    // left, and at the bottom leaves room for the part of the ball below it.
    EXPECT_EQ(document.Model().NodePos[2], (TPoint{BallReach, BoardSize - (BallHeight - BallReach)}))
        << "the whole ball kept on the board";
    EXPECT_EQ(Picture(), RecomposeBoard(document.Model().Story).Image());
    document.CancelMove(start);
    EXPECT_EQ(Picture(), before);
    // The story itself is put back, not just the picture, so a cancelled drag leaves no trace to
    // save or replay.
    EXPECT_EQ(document.Model().Story, start.Story);

    const int steps = document.UndoStack().count();
    document.MoveNode(2, {100, 100});
    document.MoveNode(2, {120, 90});
    document.FinishMove(2, start);
    // Two moves, one step: moving changes the board at once, and only FinishMove records it.
    EXPECT_EQ(document.UndoStack().count(), steps + 1);
    EXPECT_EQ(document.UndoStack().undoText(), QStringLiteral("Mover nodo 2"));
    document.UndoStack().undo();
    // Back to where the drag began, not to the point between the two moves.
    EXPECT_EQ(Picture(), before);
}

TEST_F(BoardDocumentTest, EditsAreOneStepEachAndDrawTheBoardAnew)
{
    DrawChain();
    // Gives the edits a painted route to drop; without one, the check for empty PaintedRoutes
    // would prove nothing.
    ASSERT_TRUE(document.FindRoute());
    struct Case {
        const char* name;
        std::function<void(TBoardDocument&)> edit;
        QString text;
    };
    const Case cases[] = {
        {"node", [](TBoardDocument& d) { d.DeleteNode(2); }, QStringLiteral("Borrar nodo 2")},
        {"link", [](TBoardDocument& d) { d.DeleteLink({2, 3}); }, QStringLiteral("Borrar enlace 2–3")},
        {"weight", [](TBoardDocument& d) { d.ChangeWeight({1, 2}, 77); }, QStringLiteral("Cambiar peso 1–2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TBoardStory story = document.Model().Story;
        // The index, not the count: an undone step stays counted until the next edit replaces it,
        // so from the second case on the count would not grow.
        const int steps = document.UndoStack().index();
        c.edit(document);
        EXPECT_EQ(document.UndoStack().index(), steps + 1);
        EXPECT_EQ(document.UndoStack().undoText(), c.text);
        EXPECT_TRUE(document.PaintedRoutes().empty());
        EXPECT_EQ(Picture(), RecomposeBoard(document.Model().Story).Image());
        document.UndoStack().undo();
        // Each case ends on the story it began with, so the next one finds nodes 1 to 3 and their
        // links again.
        EXPECT_EQ(document.Model().Story, story);
    }
    const int steps = document.UndoStack().index();
    document.ChangeWeight({1, 2}, document.Model().Weights[1][2]);
    EXPECT_EQ(document.UndoStack().index(), steps) << "the same weight changes nothing";
}

TEST_F(BoardDocumentTest, FilesOpenAndSaveWithoutDialogs)
{
    // The folder and what is in it are removed when this object goes, also when an ASSERT ends the
    // test early.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = folder.filePath(QStringLiteral("cadena.graphml"));
    DrawChain();
    ForgetSignals();
    ASSERT_EQ(document.Save(name), std::nullopt);
    EXPECT_EQ(document.FileName(), name);
    EXPECT_FALSE(document.IsModified());
    // At least one, as how many signals a save sends is not part of what is tested.
    EXPECT_GE(fileChanged, 1);
    // A copy, since the document's own model changes with the next calls.
    const TBoardModel saved = document.Model();
    const QImage drawn = Picture();

    // Starting anew forgets the file, as one step.
    document.NewGraph();
    EXPECT_TRUE(document.FileName().isEmpty());
    EXPECT_EQ(document.Model().NodeCount, 0);
    EXPECT_EQ(Picture(), ComposeBackground().Image());
    EXPECT_EQ(document.UndoStack().undoText(), QStringLiteral("Nuevo grafo"));

    ForgetSignals();
    ASSERT_EQ(document.Open(name), std::nullopt);
    EXPECT_EQ(document.FileName(), name);
    EXPECT_FALSE(document.IsModified());
    // Compared as a board, not as a story, because the file may tell the same board by other
    // steps.
    EXPECT_TRUE(SameBoard(document.Model(), saved));
    EXPECT_EQ(Picture(), drawn);
    // Opening draws the board anew once, however many nodes and links the file holds.
    EXPECT_EQ(replaced, 1);
    const TBoardStory opened = document.Model().Story;
    EXPECT_GE(fileChanged, 1);

    // Undoing the opening brings back the empty board without a file.
    document.UndoStack().undo();
    EXPECT_TRUE(document.FileName().isEmpty());
    EXPECT_EQ(document.Model().NodeCount, 0);
    // The file is open again, so the failures below have a name, a story and a picture they could
    // spoil.
    document.UndoStack().redo();

    // Failures change nothing.
    const int steps = document.UndoStack().count();
    const QString broken = folder.filePath(QStringLiteral("roto.graphml"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Cut off inside a tag, so the reading must fail.
    file.write("<graphml><graph><node");
    file.close();
    const auto openError = document.Open(broken);
    ASSERT_TRUE(openError.has_value());
    EXPECT_FALSE(openError->Text().isEmpty());
    // Neither of the two folders on the way exists, so there is nowhere to write the file.
    const auto saveError = document.Save(folder.filePath(QStringLiteral("no/hay/carpeta.graphml")));
    ASSERT_TRUE(saveError.has_value());
    EXPECT_EQ(document.FileName(), name);
    // A failed opening must not add a step, nor a failed save change the name checked just above.
    EXPECT_EQ(document.UndoStack().count(), steps);
    EXPECT_EQ(document.Model().Story, opened);
    EXPECT_EQ(Picture(), drawn);
}

TEST_F(BoardDocumentTest, AFullBoardRefusesANodeAndRecordsNothing)
{
    // Six to a row: i = 5 goes to (260,10) and i = 6 starts the next row at (10,70), so no two
    // nodes share a point.
    for (int i = 0; i < MaxNodes; ++i)
        ASSERT_TRUE(document.PlaceNode({10 + (i % 6) * 50, 10 + (i / 6) * 60}));
    const QImage full = Picture();
    const int steps = document.UndoStack().count();
    ForgetSignals();
    // This point is none of those taken, so it is the number of nodes that refuses it.
    EXPECT_EQ(document.PlaceNode({300, 300}), std::nullopt);
    EXPECT_EQ(document.Model().NodeCount, MaxNodes);
    EXPECT_EQ(Picture(), full);
    EXPECT_EQ(document.UndoStack().count(), steps);
    EXPECT_EQ(storyChanged, 0);
}

TEST_F(BoardDocumentTest, ANewExerciseReplacesTheBoardAndForgetsTheFile)
{
    DrawChain();
    // A second model serves only to build a valid story; the document is given that story, not the
    // model.
    TBoardModel other;
    other.AddNode({100, 100});
    other.AddNode({200, 200});
    other.SetLink(1, 2, 5);
    document.ReplaceStory(QStringLiteral("Nuevo ejercicio, semilla 7"), other.Story);
    EXPECT_EQ(document.Model().Story, other.Story);
    EXPECT_EQ(Picture(), RecomposeBoard(other.Story).Image());
    EXPECT_EQ(document.UndoStack().undoText(), QStringLiteral("Nuevo ejercicio, semilla 7"));
    document.UndoStack().undo();
    // The replacement is a single step, so one undo brings back the whole chain of three nodes.
    EXPECT_EQ(document.Model().NodeCount, 3);
}

}  // namespace
