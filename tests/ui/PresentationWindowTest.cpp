// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace {

// Nodes 1, 2, 3 linked 1-2 (13) and 2-3 (18); start 1, end 3.
class PresentationWindowTest : public MainWindowTest {
protected:
    PresentationWindowTest() { DrawThreeNodeChain(); }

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
        window.showNormal();
        window.resize(screen);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == screen; }, PatienceMs));
        return window;
    }

    static void Key(QWidget& window, Qt::Key key)
    {
        QApplication::setActiveWindow(&window);
        ASSERT_EQ(QApplication::activeWindow(), &window);
        QTest::keyClick(&window, key);
    }

    static int SelectedRow(const QTableWidget& table)
    {
        const QList<QTableWidgetSelectionRange> selected = table.selectedRanges();
        return selected.size() == 1 && selected[0].rowCount() == 1 ? selected[0].topRow() : -1;
    }

    static QImage Grabbed(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The picture shrunk back by scale, failing where a scale × scale block
    // is not all one colour.
    static QImage Unscaled(const QImage& image, int scale)
    {
        QImage small(image.size() / scale, QImage::Format_RGB32);
        int mixedBlocks = 0;
        for (int y = 0; y < small.height(); ++y) {
            for (int x = 0; x < small.width(); ++x) {
                const QRgb colour = image.pixel(x * scale, y * scale);
                small.setPixel(x, y, colour);
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        mixedBlocks += image.pixel(x * scale + dx, y * scale + dy) != colour;
            }
        }
        EXPECT_EQ(mixedBlocks, 0) << "pixels unlike the rest of their block";
        return small;
    }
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
    EXPECT_EQ(window.Table->item(1, 3)->text(), QStringLiteral("31 (2)"));
    EXPECT_EQ(window.Player().CurrentIndex(), 0);

    Key(window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(form1.isVisible());

    ContextMenu({300, 300}, QStringLiteral("Presentación"));
    EXPECT_EQ(sideWindows.PresentationWindow(), &window) << "opened again, the same window";
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, PatienceMs));
    Key(window, Qt::Key_F11);
    EXPECT_FALSE(window.isVisible()) << "F11 leaves as well";
}

TEST_F(PresentationWindowTest, KeysStepAndPlayAsInTheStepWindow)
{
    Shortcut(QKeySequence(Qt::Key_F5));
    TStepWindow& steps = *sideWindows.StepWindow();
    TPresentationWindow& window = Open();
    ASSERT_TRUE(steps.isVisible());
    const auto stepShown = [&] { return SelectedRow(*steps.Table); };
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
        shown |= 1 << stepShown();
    }
    EXPECT_EQ(shown, 0b111) << "every step was visited";
}

TEST_F(PresentationWindowTest, PlayingRunsToTheLastStepAndStops)
{
    TPresentationWindow& window = Open();
    Key(window, Qt::Key_Space);
    EXPECT_TRUE(window.Player().Playing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.Player().Playing(); }, PatienceMs));
    EXPECT_EQ(window.Player().CurrentIndex(), 2);
    EXPECT_EQ(SelectedRow(*window.Table), 2);
    EXPECT_EQ(window.Caption->text(), QStringLiteral("Paso 2: se fija el nodo 3. Último paso. Distancia: 31."));
}

TEST_F(PresentationWindowTest, TheBoardIsTheMarkedBoardEnlargedWithoutBlur)
{
    Shortcut(QKeySequence(Qt::Key_F5));
    TStepWindow& steps = *sideWindows.StepWindow();
    TPresentationWindow& window = OpenAt({1920, 1080});
    ASSERT_EQ(window.Layout(), (TProjectorLayout{3, true}));
    struct Case {
        const char* name;
        Qt::Key key;
    };
    const Case cases[]
        = {{"step 0", Qt::Key_Home}, {"step 1", Qt::Key_Right}, {"last step, with the route", Qt::Key_End}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Key(steps, c.key);
        Key(window, c.key);
        const QImage shown = Grabbed(window.Board);
        ASSERT_EQ(shown.size(), QSize(960, 960));
        // The main window's board, marked by the step window at the same step.
        EXPECT_EQ(Unscaled(shown, 3), Grabbed(form1.Image));
    }
    EXPECT_NE(Grabbed(form1.Image), BoardImage()) << "the marks were there to compare";
}

TEST_F(PresentationWindowTest, TheTableIsLargeAndBesideOrBelowTheBoard)
{
    struct Case {
        const char* name;
        QSize screen;
        TProjectorLayout layout;
    };
    const Case cases[] = {
        {"landscape", {1920, 1080}, {3, true}},
        {"portrait", {1080, 1920}, {3, false}},
        {"720 lines", {1280, 720}, {2, true}},
        {"4:3 projector: the board gives way to the table", {1024, 768}, {1, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPresentationWindow& window = OpenAt(c.screen);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.Layout(), c.layout);
        const QRect board(window.Board->mapTo(&window, QPoint()), window.Board->size());
        const QRect table(window.Table->mapTo(&window, QPoint()), window.Table->size());
        EXPECT_TRUE(window.rect().contains(board));
        EXPECT_TRUE(window.rect().contains(table));
        EXPECT_FALSE(board.intersects(table));
        if (c.layout.TableBeside)
            EXPECT_GT(table.left(), board.right());
        else
            EXPECT_GT(table.top(), board.bottom());

        // 28 pixels at 1080 lines, a share of the screen that reads from the back of a room.
        const int large = std::min(c.screen.width(), c.screen.height()) * 28 / 1080;
        EXPECT_GE(QFontInfo(window.Table->font()).pixelSize(), large);
        EXPECT_GE(QFontInfo(window.Table->item(2, 3)->font()).pixelSize(), large) << "settled labels too";
        EXPECT_TRUE(window.Table->item(2, 3)->font().bold());
        EXPECT_GE(QFontInfo(window.Table->horizontalHeader()->font()).pixelSize(), large);
        EXPECT_GE(QFontInfo(window.Caption->font()).pixelSize(), large);
        EXPECT_EQ(window.Table->horizontalScrollBar()->maximum(), 0) << "three nodes' columns fit whole";
        const QFontMetrics metrics(window.Table->item(2, 3)->font());
        EXPECT_GE(window.Table->columnWidth(3), metrics.horizontalAdvance(window.Table->item(2, 3)->text()));
        Key(window, Qt::Key_Escape);
    }
}

TEST_F(PresentationWindowTest, SevenNodesShowWholeInLargeTypeAt1080Lines)
{
    TPresentationWindow& window = OpenAt({1920, 1080});
    // Nodes 4 to 7 go on in the chain from 3, so every label is reached;
    // the window, open, follows the board.
    TPoint last{160, 220};
    for (const TPoint p : {TPoint{280, 40}, TPoint{280, 130}, TPoint{280, 220}, TPoint{280, 300}}) {
        PlaceNodes({p});
        Click(form1.SpeedButton2);
        Drag(last, p);
        last = p;
    }
    Click(form1.SpeedButton7);
    Key(window, Qt::Key_End);
    QCoreApplication::processEvents();
    ASSERT_EQ(window.Table->columnCount(), 8);
    EXPECT_EQ(window.Layout(), (TProjectorLayout{3, true}));
    EXPECT_GE(QFontInfo(window.Table->item(6, 7)->font()).pixelSize(), 28);
    EXPECT_EQ(window.Table->horizontalScrollBar()->maximum(), 0) << "all the columns show";
    EXPECT_EQ(window.Table->verticalScrollBar()->maximum(), 0) << "all the rows show";
    const QRect caption(window.Caption->mapTo(&window, QPoint()), window.Caption->size());
    EXPECT_TRUE(window.rect().contains(caption));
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
    Key(window, Qt::Key_Right);
    Key(window, Qt::Key_Space);
    EXPECT_FALSE(window.Player().Playing()) << "nothing to play";
    EXPECT_EQ(Unscaled(Grabbed(window.Board), 3), BoardImage());
}

TEST_F(PresentationWindowTest, OpeningItPutsThePracticeAway)
{
    Shortcut(QKeySequence(Qt::Key_F6));
    ASSERT_NE(sideWindows.PracticeWindow(), nullptr);
    EXPECT_TRUE(sideWindows.PracticeWindow()->isVisible());
    Open();
    EXPECT_FALSE(sideWindows.PracticeWindow()->isVisible()) << "the steps would give the answers away";
}

}  // namespace
