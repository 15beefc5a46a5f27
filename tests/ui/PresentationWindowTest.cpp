// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardPainter.h"
#include "board/BoardRecomposer.h"
#include "core/Exercise.h"
#include "core/disktrat.h"
#include "export/ProjectedBoard.h"
#include "tests/support/DocumentTools.h"
#include "tests/support/Patience.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/PracticeWindow.h"
#include "ui/PresentationWindow.h"
#include "ui/StepPlayer.h"
#include "ui/StepWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

#include <iostream>

namespace {

// Nodes 1, 2, 3 linked 1-2 (13) and 2-3 (18); start 1, end 3.
class PresentationWindowTest : public MainWindowTest {
protected:
    // The chain is drawn before a test body runs, so the tests can count on fixed results: three
    // steps with indexes 0 to 2, and a shortest distance of 13 + 18 = 31.
    PresentationWindowTest() { DrawThreeNodeChain(); }

    // Opens the window the way a user does, with F11 on the main window, and returns the one held
    // by sideWindows. The checks are EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    TPresentationWindow& Open()
    {
        Shortcut(QKeySequence(Qt::Key_F11));
        EXPECT_NE(sideWindows.PresentationWindow(), nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sideWindows.PresentationWindow(), PatienceMs));
        return *sideWindows.PresentationWindow();
    }

    // Opened, then given a screen's size: the offscreen platform's own
    // screen is small, and the window lays itself out for any size.
    TPresentationWindow& OpenAt(QSize screen)
    {
        TPresentationWindow& window = Open();
        // The window opens full screen, where its size is not its own to choose, so it goes back
        // to a normal window before the resize.
        window.showNormal();
        window.resize(screen);
        // A resize may reach the window later than the call, and tests read the layout straight
        // after this helper returns.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == screen; }, PatienceMs));
        return window;
    }

    // Activates the window before sending the key, because Qt fires a window's shortcuts only
    // while that window is active. Tests that drive two windows in turn depend on this switch.
    static void Key(QWidget& window, Qt::Key key)
    {
        QApplication::setActiveWindow(&window);
        // A failure here leaves only this helper, before the key is sent; the calling test carries
        // on.
        ASSERT_EQ(QApplication::activeWindow(), &window);
        QTest::keyClick(&window, key);
    }

    // Gives the selected row only when the selection is a single range one row high. No selection,
    // several ranges or a range of two rows all give -1, which matches no step.
    static int SelectedRow(const QTableWidget& table)
    {
        const QList<QTableWidgetSelectionRange> selected = table.selectedRanges();
        return selected.size() == 1 && selected[0].rowCount() == 1 ? selected[0].topRow() : -1;
    }

    // Every grab is brought to one pixel format, so that pictures can be compared with each other
    // and read pixel by pixel.
    static QImage Grabbed(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(PresentationWindowTest, OpensFullScreenOnFirstUseAndEscapeLeaves)
{
    EXPECT_EQ(sideWindows.PresentationWindow(), nullptr) << "made on first use, not at start-up";
    EXPECT_TRUE(ContextMenu({300, 300}).contains(QStringLiteral("Presentación")));

    TPresentationWindow& window = Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Presentación"));
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_TRUE(window.Table->isVisible());
    EXPECT_EQ(window.Table->rowCount(), 3);
    // Rows are steps and columns are node numbers: once node 2 is fixed at step 1, node 3 is
    // labelled 13 + 18 = 31, reached from node 2. The text is already in the table although its
    // row is still hidden.
    EXPECT_EQ(window.Table->item(1, 3)->text(), QStringLiteral("31 (2)"));
    EXPECT_EQ(window.Player().CurrentIndex(), 0);
    EXPECT_FALSE(window.Table->isRowHidden(0));
    EXPECT_TRUE(window.Table->isRowHidden(1)) << "at step 0 the rest of the answer stays hidden";
    EXPECT_TRUE(window.Table->isRowHidden(2));

    // The window is read again after this key, so Escape has to hide it and not delete it.
    Key(window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(form1.isVisible());

    ContextMenu({300, 300}, QStringLiteral("Presentación"));
    EXPECT_EQ(sideWindows.PresentationWindow(), &window) << "opened again, the same window";
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, PatienceMs));
    // This F11 goes to the presentation window itself, whereas the one in Open() goes to the main
    // window.
    Key(window, Qt::Key_F11);
    EXPECT_FALSE(window.isVisible()) << "F11 leaves as well";
}

// Sends each key to both windows and takes the step window as the reference, so a change in how
// either one handles a key shows up as a disagreement.
TEST_F(PresentationWindowTest, KeysStepAndPlayAsInTheStepWindow)
{
    Shortcut(QKeySequence(Qt::Key_F5));
    TStepWindow& steps = *sideWindows.StepWindow();
    TPresentationWindow& window = Open();
    // Opening the presentation must leave the step window showing, since both are driven below.
    ASSERT_TRUE(steps.isVisible());
    const auto stepShown = [&] { return SelectedRow(*steps.Table); };
    // With three steps, the third Right presses on past the last step and the Left after Home
    // presses back before the first, so both ends are tried. Space is pressed at the last step as
    // well as in mid-sequence.
    const Qt::Key keys[]
        = {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left,  Qt::Key_Home, Qt::Key_Left, Qt::Key_End,
           Qt::Key_Space, Qt::Key_Space, Qt::Key_Right, Qt::Key_Space, Qt::Key_End,  Qt::Key_Space};
    int shown = 0;
    for (const Qt::Key key : keys) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        Key(steps, key);
        Key(window, key);
        EXPECT_EQ(window.Player().CurrentIndex(), stepShown());
        EXPECT_EQ(SelectedRow(*window.Table), stepShown());
        EXPECT_EQ(window.Player().Playing(), steps.Play->text() == QStringLiteral("Pausa"));
        // One bit for each step: rows 0, 1 and 2 set 1, 2 and 4, which add up to 0b111. Without
        // this, two windows both stuck on step 0 would agree on every key and pass.
        shown |= 1 << stepShown();
    }
    EXPECT_EQ(shown, 0b111) << "every step was visited";
}

TEST_F(PresentationWindowTest, PlayingRunsToTheLastStepAndStops)
{
    TPresentationWindow& window = Open();
    Key(window, Qt::Key_Space);
    // Without this check, the wait below would succeed at once for a playback that never began.
    EXPECT_TRUE(window.Player().Playing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.Player().Playing(); }, PatienceMs));
    EXPECT_EQ(window.Player().CurrentIndex(), 2);
    EXPECT_EQ(SelectedRow(*window.Table), 2);
    EXPECT_EQ(window.Caption->text(), QStringLiteral("Paso 2: se fija el nodo 3. Último paso. Distancia: 31."));
}

// The main window's board with the step window's marks, drawn anew at the
// projector's size: the same picture, with numbers as large as the table's.
TEST_F(PresentationWindowTest, TheBoardIsTheMarkedBoardDrawnLarge)
{
    Shortcut(QKeySequence(Qt::Key_F5));
    TStepWindow& steps = *sideWindows.StepWindow();
    TPresentationWindow& window = OpenAt({1920, 1080});
    const int side = window.Layout().Board;
    ASSERT_GE(side, 3 * BoardSize);
    struct Case {
        const char* name;
        Qt::Key key;
    };
    const Case cases[]
        = {{"step 0", Qt::Key_Home}, {"step 1", Qt::Key_Right}, {"last step, with the route", Qt::Key_End}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The step window's key moves the marks on the main board and the next one moves the
        // presentation; both must stand at the same step before the pictures are compared.
        Key(steps, c.key);
        Key(window, c.key);
        const QImage shown = Grabbed(window.Board);
        ASSERT_EQ(shown.size(), QSize(side, side));
        // The large picture is brought down to the main board's size for comparison. Lines drawn
        // at two sizes cannot agree pixel for pixel, so the check below allows a tolerance.
        const QImage back = shown.scaled(BoardSize, BoardSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LE(LargestBlockDifference(back, Grabbed(form1.Image), 8), 32);
    }
    EXPECT_NE(Grabbed(form1.Image), BoardImage()) << "the marks were there to compare";

    // The weight 13 of link 1-2, its digits' ink as tall as the table's type
    // draws digits (about three quarters of its height).
    const QImage shown = Grabbed(window.Board);
    const QPoint weightAt = WeightPlace({40, 60}, {160, 60});
    // Turns board coordinates into pixels of the projected picture: at a scale of 3, the 12 by 12
    // box around the weight becomes 36 by 36.
    const double scale = double(side) / BoardSize;
    const QRect box(weightAt * scale, QSize(12, 12) * scale);
    // The bounds start crossed over, so a box with no ink fails the check: 36 pixels high, it
    // would give a height of -35 + 1 = -34.
    int top = box.bottom();
    int bottom = box.top();
    // QRect's bottom() and right() are the last pixels inside the box, hence the inclusive loops.
    // Only pixels darker than mid-grey count as ink, which leaves out the faint smoothing around
    // the digits.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qGray(shown.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Multiplying before dividing keeps the integer arithmetic useful: 40 pixel type asks for
    // digits at least 28 pixels high, while 7 / 10 alone would be 0.
    EXPECT_GE(bottom - top + 1, window.Layout().TextPixels * 7 / 10);
}

TEST_F(PresentationWindowTest, TheTableIsLargeAndBesideOrBelowTheBoard)
{
    struct Case {
        const char* name;
        QSize screen;
        bool beside;
    };
    const Case cases[] = {
        {"landscape", {1920, 1080}, true},
        {"portrait", {1080, 1920}, false},
        {"720 lines", {1280, 720}, true},
        {"4:3 projector", {1024, 768}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPresentationWindow& window = OpenAt(c.screen);
        // Lets pending layout events run, so the geometry read below is the final one.
        QCoreApplication::processEvents();
        EXPECT_EQ(window.Layout().TableBeside, c.beside);
        // Both rectangles are mapped to the window's own coordinates, so they can be compared even
        // if the widgets have different parents.
        const QRect board(window.Board->mapTo(&window, QPoint()), window.Board->size());
        const QRect table(window.Table->mapTo(&window, QPoint()), window.Table->size());
        EXPECT_TRUE(window.rect().contains(board));
        EXPECT_TRUE(window.rect().contains(table));
        EXPECT_FALSE(board.intersects(table));
        if (c.beside)
            EXPECT_GT(table.left(), board.right());
        else
            EXPECT_GT(table.top(), board.bottom());

        // Large enough to read from the back of a room, the board's numbers too.
        const int large = ProjectorText(c.screen).Comfortable;
        EXPECT_GE(BoardTextPixels(window.Layout().Board), large);
        // QFontInfo reports the font really used, not the one asked for, so a size that was not
        // honoured would be caught.
        EXPECT_GE(QFontInfo(window.Table->font()).pixelSize(), large);
        // Row 2, column 3 is node 3's label at the step that fixes it. Such an item has a font of
        // its own, so the table's font says nothing about its size.
        EXPECT_GE(QFontInfo(window.Table->item(2, 3)->font()).pixelSize(), large) << "settled labels too";
        EXPECT_TRUE(window.Table->item(2, 3)->font().bold());
        EXPECT_GE(QFontInfo(window.Table->horizontalHeader()->font()).pixelSize(), large);
        EXPECT_GE(QFontInfo(window.Caption->font()).pixelSize(), large);
        // Going to the last step shows the rows hidden until then, so the widths are checked with
        // the whole answer in view.
        Key(window, Qt::Key_End);
        EXPECT_EQ(window.Table->horizontalScrollBar()->maximum(), 0) << "three nodes' columns fit whole";
        const QFontMetrics metrics(window.Table->item(2, 3)->font());
        EXPECT_GE(window.Table->columnWidth(3), metrics.horizontalAdvance(window.Table->item(2, 3)->text()));
        // Leaves the window so that the next case can open it afresh with F11.
        Key(window, Qt::Key_Escape);
    }
}

TEST_F(PresentationWindowTest, SevenNodesShowWholeInLargeTypeAt1080Lines)
{
    TPresentationWindow& window = OpenAt({1920, 1080});
    // Nodes 4 to 7 go on in the chain from 3, so every label is reached;
    // the window, open, follows the board.
    TPoint last{160, 220};
    // last begins at node 3's place and moves along with each new node, so the drags link 3-4,
    // 4-5, 5-6 and 6-7.
    for (const TPoint p : {TPoint{280, 40}, TPoint{280, 130}, TPoint{280, 220}, TPoint{280, 300}}) {
        PlaceNodes({p});
        Click(form1.SpeedButton2);
        Drag(last, p);
        last = p;
    }
    Click(form1.SpeedButton7);
    Key(window, Qt::Key_End);
    QCoreApplication::processEvents();
    // Seven node columns follow column 0. This is an ASSERT because item(6, 7) is dereferenced
    // below and would be null in a smaller table.
    ASSERT_EQ(window.Table->columnCount(), 8);
    EXPECT_TRUE(window.Layout().TableBeside);
    EXPECT_GE(QFontInfo(window.Table->item(6, 7)->font()).pixelSize(), 28);
    EXPECT_GE(BoardTextPixels(window.Layout().Board), 28);
    EXPECT_EQ(window.Table->horizontalScrollBar()->maximum(), 0) << "all the columns show";
    EXPECT_EQ(window.Table->verticalScrollBar()->maximum(), 0) << "all the rows show";
    const QRect caption(window.Caption->mapTo(&window, QPoint()), window.Caption->size());
    EXPECT_TRUE(window.rect().contains(caption));
    // The mapped point is the first line below the table, so a caption that touches the table
    // still passes.
    EXPECT_GE(caption.top(), window.Table->mapTo(&window, QPoint(0, window.Table->height())).y())
        << "the caption under the table";
}

TEST_F(PresentationWindowTest, WithoutStartOrEndTheBoardShowsUnmarkedWithAHint)
{
    Click(form1.SpeedButton6);
    TPresentationWindow& window = OpenAt({1920, 1080});
    EXPECT_TRUE(window.Hint->isVisible());
    EXPECT_FALSE(window.Table->isVisible());
    EXPECT_FALSE(window.Caption->isVisible());
    // With no search to show, stepping and playing must do nothing.
    Key(window, Qt::Key_Right);
    Key(window, Qt::Key_Space);
    EXPECT_FALSE(window.Player().Playing()) << "nothing to play";
    const QImage back = Grabbed(window.Board).scaled(BoardSize, BoardSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The comparison is with the plain board, not with the main window's grab as in the marked
    // case.
    EXPECT_LE(LargestBlockDifference(back, BoardImage(), 8), 32);
}

TEST_F(PresentationWindowTest, OpeningItPutsThePracticeAway)
{
    Shortcut(QKeySequence(Qt::Key_F6));
    ASSERT_NE(sideWindows.PracticeWindow(), nullptr);
    // Seen visible first, so that being hidden afterwards can only come from opening the
    // presentation.
    EXPECT_TRUE(sideWindows.PracticeWindow()->isVisible());
    Open();
    EXPECT_FALSE(sideWindows.PracticeWindow()->isVisible()) << "the steps would give the answers away";
}

// An exercise as the projector gets it: the board, its picture, its steps
// and its route.
// An exercise on a document of its own, with its search worked out.
struct TExerciseShown {
    TExerciseShown(TExerciseLevel level, int nodeCount, std::uint64_t seed)
    {
        const std::optional<TExercise> exercise = MakeExercise(seed, level, nodeCount);
        // ASSERT cannot be used in a constructor, so the failure is recorded and the constructor
        // returns early, leaving the document, steps and route unfilled.
        EXPECT_TRUE(exercise.has_value());
        if (!exercise)
            return;
        // The document has to take the story first: the search and the route below are worked out
        // from its model.
        Document.ReplaceStory(QStringLiteral("Nuevo ejercicio"), exercise->Story);
        Picture = RecomposeBoard(exercise->Story).Image();
        const TBoardModel& model = Model();
        Steps = TraceSearch(model.Weights, model.StartNode, model.NodeCount);
        ShortestRoute(model.Weights, Route, model.StartNode, model.EndNode, model.NodeCount);
        EXPECT_TRUE(RouteFound(Route, model.StartNode, model.EndNode));
    }

    const TBoardModel& Model() const { return Document.Model(); }

    TBoardDocument Document;
    QImage Picture;
    std::vector<TSearchStep> Steps;
    TPathRec Route;
};

// The window on its own, given the size of a screen.
class ProjectedExercise {
public:
    // The window is built on the exercise's document, so the exercise must outlive it; the tests
    // declare the exercise first, which makes it the last destroyed.
    ProjectedExercise(const TExerciseShown& exercise, QSize screen)
        : window(exercise.Document)
    {
        window.ShowSearch(exercise.Steps, exercise.Model().NodeCount, true, exercise.Route);
        // Shown small first and then resized, so the layout has to follow a change of size with
        // the search already in place.
        window.resize(640, 480);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, PatienceMs));
        window.resize(screen);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, PatienceMs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == screen; }, PatienceMs));
    }

    void Key(Qt::Key key)
    {
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, key);
        // The layout follows the rows shown on the next pass of the loop.
        QCoreApplication::processEvents();
    }

    QRect Placed(const QWidget* widget) const { return {widget->mapTo(&window, QPoint()), widget->size()}; }

    TPresentationWindow window;
};

// From a 4:3 projector to full HD, with the levels' own sizes the whole table
// and the board show, and beyond them the text stays legible.
TEST(ProjectorScreensTest, TheWholeTableAndTheBoardShowOnEveryScreen)
{
    struct Board {
        const char* name;
        TExerciseLevel level;
        int nodes;
        std::uint64_t seed;
    };
    const Board boards[] = {
        {"fácil, 5 nodes", TExerciseLevel::Easy, 5, 11},
        {"media, 7 nodes", TExerciseLevel::Medium, 7, 3},
        {"difícil, 9 nodes", TExerciseLevel::Hard, 9, 2000},
        {"difícil, 15 nodes", TExerciseLevel::Hard, 15, 32},
        {"difícil, 30 nodes", TExerciseLevel::Hard, 30, 2000},
    };
    const QSize screens[] = {{1024, 768}, {1280, 720}, {1280, 800}, {1366, 768}, {1920, 1080}};
    for (const Board& b : boards) {
        // Each exercise is worked out once and then shown on all five screens, 25 combinations in
        // all.
        const TExerciseShown exercise(b.level, b.nodes, b.seed);
        for (const QSize screen : screens) {
            SCOPED_TRACE(testing::Message() << b.name << " at " << screen.width() << "x" << screen.height());
            // A new window for each screen starts again at step 0, which the hidden-row checks
            // below need.
            ProjectedExercise shown(exercise, screen);
            TPresentationWindow& window = shown.window;
            // A copy taken at step 0. The board's size is compared with it after End, so showing
            // all the rows must not change the size of the board.
            const TProjectorLayout layout = window.Layout();
            // Printed for a person to read in the test's output; no check depends on it.
            std::cout << b.name << " at " << screen.width() << "x" << screen.height() << ": board " << layout.Board
                      << " px, its type " << BoardTextPixels(layout.Board) << " px"
                      << (layout.TableBeside ? ", table beside" : ", table below") << ", text " << layout.TextPixels
                      << " px\n";
            const TProjectorText text = ProjectorText(screen);
            // Legible is the floor for every board. For the board's own numbers the smaller value
            // counts: with a Comfortable of 30, table text of 40 asks for 30, and table text of 20
            // asks for 20.
            EXPECT_GE(layout.TextPixels, text.Legible);
            // The board's numbers read from as far back as the table.
            EXPECT_GE(BoardTextPixels(layout.Board), std::min(layout.TextPixels, text.Comfortable));
            EXPECT_EQ(QFontInfo(window.Table->font()).pixelSize(), layout.TextPixels);
            EXPECT_EQ(QFontInfo(window.Table->horizontalHeader()->font()).pixelSize(), layout.TextPixels);

            EXPECT_FALSE(window.Table->isRowHidden(0));
            EXPECT_TRUE(window.Table->isRowHidden(1)) << "step 0 shows its own row only";
            shown.Key(Qt::Key_End);
            const QRect board = shown.Placed(window.Board);
            const QRect table = shown.Placed(window.Table);
            const QRect caption = shown.Placed(window.Caption);
            EXPECT_EQ(board.size(), QSize(layout.Board, layout.Board));
            EXPECT_TRUE(window.rect().contains(board));
            EXPECT_TRUE(window.rect().contains(table));
            EXPECT_FALSE(board.intersects(table));
            for (int row = 0; row < window.Table->rowCount(); ++row)
                EXPECT_FALSE(window.Table->isRowHidden(row)) << "row " << row << " at the last step";
            // Up to 9 nodes everything must fit without scrolling; the boards of 15 and 30 nodes
            // may scroll, as long as their text stays legible.
            if (b.nodes <= 9) {
                EXPECT_EQ(window.Table->horizontalScrollBar()->maximum(), 0) << "every column shows";
                EXPECT_EQ(window.Table->verticalScrollBar()->maximum(), 0) << "every row shows";
                EXPECT_TRUE(window.rect().contains(caption)) << "the caption under the table";
                EXPECT_FALSE(board.intersects(caption));
            }
        }
    }
}

// At the last step the route's band runs from ball to ball: every node of
// the route keeps its number readable, the same pixels as unmarked.
TEST(ProjectorScreensTest, TheRouteBandLeavesTheRoutesNumbersClear)
{
    const TExerciseShown exercise(TExerciseLevel::Hard, 9, 2000);
    // Three nodes make sure that at least one lies inside the route, where the band both arrives
    // and leaves.
    ASSERT_GE(exercise.Route.Count, 3);
    ProjectedExercise shown(exercise, {1920, 1080});
    shown.Key(Qt::Key_End);
    const int side = shown.window.Layout().Board;
    const QImage board = shown.window.Board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(board.size(), QSize(side, side));
    const TBoardDrawing drawing{exercise.Model().Story, exercise.Document.PaintedRoutes()};
    // The reference is drawn from the same story at the same side but without marks, so any
    // difference from the grab comes from the marking.
    const QImage unmarked = ProjectedBoard(drawing, exercise.Model(), std::nullopt, side, 1);
    // If the route were not drawn at all, the comparisons below would pass without testing
    // anything.
    ASSERT_NE(board, unmarked) << "the route is marked";
    const double scale = double(side) / BoardSize;
    // The route's nodes are counted from 1, so the last one is at index Count.
    for (int i = 1; i <= exercise.Route.Count; ++i) {
        const TPoint centre = exercise.Model().NodePos[exercise.Route.Nodes[i]];
        SCOPED_TRACE(testing::Message() << "node " << int(exercise.Route.Nodes[i]));
        // The ball, number included, around its centre, its smoothed rim left out.
        const QRect ball = QRectF(QPointF(centre.X - 9, centre.Y - 8) * scale, QSizeF(19, 17) * scale)
                               .toAlignedRect()
                               .adjusted(2, 2, -2, -2);
        // Both pictures are drawn at the same size, so exact equality can be asked for. At a scale
        // of 3, the 19 by 17 box becomes 57 by 51 pixels, and 53 by 47 once the rim is trimmed.
        EXPECT_EQ(board.copy(ball), unmarked.copy(ball));
    }
}

}  // namespace
