// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardImages.h"
#include "tests/ui/MainWindowFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

namespace {

using GesturesTest = MainWindowTest;

TEST_F(GesturesTest, NodesArePlacedAtTheReleasePoint)
{
    Click(form1.SpeedButton1);
    Press({50, 60});
    Move({80, 80});
    Release({100, 120});
    ASSERT_EQ(document.Model().NodeCount, 1);
    EXPECT_EQ(document.Model().NodePos[1], (TPoint{100, 120}));
    EXPECT_NE(BoardImage().pixel(100, 118), BoardImage().pixel(50, 60)) << "the ball is painted";
    EXPECT_EQ(form1.lblEmpiezo->text(), QStringLiteral("1"));
    EXPECT_EQ(form1.lblFin->text(), QStringLiteral("1"));
}

TEST_F(GesturesTest, ReleaseOffTheBoardPlacesNoNode)
{
    Click(form1.SpeedButton1);
    Press({300, 300});
    Release({340, 300});
    EXPECT_EQ(document.Model().NodeCount, 0);
}

TEST_F(GesturesTest, EndFollowsNewNodesUntilPicked)
{
    PlaceNodes({{40, 40}, {120, 40}, {200, 40}});
    EXPECT_EQ(form1.lblEmpiezo->text(), QStringLiteral("1"));
    EXPECT_EQ(form1.lblFin->text(), QStringLiteral("3"));

    Click(form1.SpeedButton4);
    Press({120, 42});
    Release({120, 42});
    EXPECT_EQ(document.Model().EndNode, 2);
    EXPECT_EQ(form1.lblFin->text(), QStringLiteral("2"));

    PlaceNodes({{280, 40}});
    EXPECT_EQ(document.Model().EndNode, 2);
    EXPECT_EQ(form1.lblFin->text(), QStringLiteral("2"));
}

TEST_F(GesturesTest, PickToolsLastOnePressAndReturnToTheArrow)
{
    PlaceNodes({{40, 40}, {120, 40}});
    struct Case {
        const char* name;
        QToolButton* tool;
        TPoint press;
        int start, end;
    };
    const Case cases[] = {
        {"start on a node", form1.SpeedButton3, {121, 38}, 2, 2},
        {"start on empty board", form1.SpeedButton3, {200, 200}, 2, 2},
        {"end on a node", form1.SpeedButton4, {40, 40}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(c.tool);
        EXPECT_TRUE(form1.SpeedButton7->isChecked());
        Press(c.press);
        Release(c.press);
        EXPECT_EQ(document.Model().StartNode, c.start);
        EXPECT_EQ(document.Model().EndNode, c.end);
        EXPECT_EQ(gestures.ToolMode(), tlSelect);
        EXPECT_EQ(form1.Image->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(GesturesTest, EndPickedBeforeAnyNodeStaysUnset)
{
    Click(form1.SpeedButton4);
    Press({100, 100});
    Release({100, 100});
    PlaceNodes({{40, 40}, {120, 40}});
    EXPECT_EQ(document.Model().StartNode, 1);
    EXPECT_EQ(document.Model().EndNode, NoNode);
    EXPECT_EQ(form1.lblFin->text(), QString());
}

TEST_F(GesturesTest, LinkWithoutTheDialogTakesTheProposedWeight)
{
    form1.CheckPeso->setChecked(false);
    PlaceNodes({{50, 100}, {140, 100}});
    Click(form1.SpeedButton2);
    Drag({50, 100}, {140, 100});

    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(document.Model().Weights[1][2], 10);
    EXPECT_EQ(document.Model().Weights[2][1], 10);
    EXPECT_EQ(BoardImage().pixel(75, 100), BoardColours::Black) << "the link line";
}

TEST_F(GesturesTest, LinkThroughTheDialogTakesTheTypedWeight)
{
    PlaceNodes({{50, 100}, {140, 100}});
    Click(form1.SpeedButton2);
    OnNextModal([&](QWidget* modal) {
        EXPECT_NE(qobject_cast<TForm2*>(modal), nullptr);
        auto* field = modal->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        EXPECT_EQ(field->text(), QStringLiteral("10"));
        QTest::keyClicks(field, QStringLiteral("25"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    Drag({50, 100}, {140, 100});
    ASSERT_TRUE(ModalWasAnswered());
    EXPECT_EQ(document.Model().Weights[1][2], 25);
    EXPECT_EQ(form1.LinkWeight, 25);
}

TEST_F(GesturesTest, NoLinkUnlessBothEndsAreNodes)
{
    form1.CheckPeso->setChecked(false);
    PlaceNodes({{50, 100}, {140, 100}, {140, 200}});
    Click(form1.SpeedButton2);
    Drag({50, 100}, {140, 100});  // finds node 1 as a source
    const QImage linked = BoardImage();

    Drag({250, 250}, {140, 200});
    Drag({140, 200}, {250, 250});
    EXPECT_EQ(document.Model().Weights[1][3], NoLink);
    EXPECT_EQ(document.Model().Weights[2][3], NoLink);
    EXPECT_EQ(BoardImage(), linked) << "the rubber band left no trace";
}

TEST_F(GesturesTest, PressAndReleaseOnOneNodeMakeNothing)
{
    PlaceNodes({{50, 100}});
    Click(form1.SpeedButton2);
    const QImage before = BoardImage();
    Drag({50, 100}, {53, 98});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(document.Model().Weights[1][1], 0);
    EXPECT_EQ(BoardImage(), before);
}

TEST_F(GesturesTest, RubberBandFollowsThePointerAndVanishes)
{
    PlaceNodes({{50, 100}});
    Click(form1.SpeedButton2);
    const QImage before = BoardImage();
    Press({50, 100});
    Move({200, 100});
    EXPECT_NE(BoardImage().pixel(150, 100), before.pixel(150, 100)) << "band drawn while dragging";
    Move({400, -30});  // outside the board
    EXPECT_EQ(BoardImage().pixel(150, 100), before.pixel(150, 100)) << "old band removed";
    Release({400, -30});
    EXPECT_EQ(BoardImage(), before);
}

TEST_F(GesturesTest, SelectToolPressedBesideTheNodesChangesNothing)
{
    PlaceNodes({{50, 100}, {140, 100}});
    Click(form1.SpeedButton7);
    const QImage before = BoardImage();
    const TBoardModel model = document.Model();
    Drag({95, 160}, {140, 100});
    EXPECT_EQ(BoardImage(), before);
    EXPECT_EQ(document.Model().Weights, model.Weights);
    EXPECT_EQ(document.Model().NodeCount, model.NodeCount);
}

TEST_F(GesturesTest, TheThirtyFirstNodeIsRefusedWithAMessage)
{
    Click(form1.SpeedButton1);
    for (int i = 0; i < MaxNodes; ++i) {
        Press({20 + (i % 6) * 50, 20 + (i / 6) * 50});
        Release({20 + (i % 6) * 50, 20 + (i / 6) * 50});
    }
    ASSERT_EQ(document.Model().NodeCount, MaxNodes);
    const QImage before = BoardImage();

    QString title;
    OnNextModal([&](QWidget* modal) {
        title = modal->windowTitle();
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains(QStringLiteral("30")));
        QTest::keyClick(box, Qt::Key_Return);
    });
    Press({300, 300});
    Release({300, 300});
    ASSERT_TRUE(ModalWasAnswered());
    EXPECT_EQ(title, QStringLiteral("Nodalia"));
    EXPECT_EQ(document.Model().NodeCount, MaxNodes);
    EXPECT_EQ(BoardImage(), before);
}

}  // namespace
