// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardRecomposer.h"
#include "tests/ui/MainWindowFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <random>

namespace {

using RecomposeTest = MainWindowTest;

// Whatever gestures painted, the board's story recomposes to the same pixels.
TEST_F(RecomposeTest, GesturesPaintWhatTheStoryRecomposes)
{
    // With the box unchecked a new link asks for no weight. A weight dialog here would be modal,
    // and nothing in this test answers one.
    form1.CheckPeso->setChecked(false);
    QToolButton* const tools[]
        = {form1.SpeedButton1, form1.SpeedButton2, form1.SpeedButton3, form1.SpeedButton4, form1.SpeedButton7};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Click(form1.SpeedButton6);
        std::mt19937 random(seed);
        // Near a node half the time, so that links and picks happen.
        const auto somewhere = [&] {
            // An empty board must skip this branch, since random() % n would divide by zero. Nodes
            // count from 1, and the offset runs from -7 to 7 on each axis.
            const int n = document.Model().NodeCount;
            if (n > 0 && random() % 2) {
                const TPoint c = document.Model().NodePos[1 + random() % n];
                return TPoint{c.X + int(random() % 15) - 7, c.Y + int(random() % 15) - 7};
            }
            return TPoint{int(random() % 360) - 20, int(random() % 360) - 20};
        };
        for (int event = 0; event < 40; ++event) {
            if (random() % 3 == 0) {
                QToolButton* tool = tools[random() % std::size(tools)];
                // A 31st node would be refused with a message box.
                if (tool != form1.SpeedButton1 || document.Model().NodeCount < MaxNodes)
                    Click(tool);
                continue;
            }
            // The insert tool may still be chosen from an earlier event when the board fills up,
            // so the check on changing tools is not enough. The move tool takes its place.
            if (gestures.ToolMode() == tlInsertNode && document.Model().NodeCount >= MaxNodes)
                Click(form1.SpeedButton7);
            Press(somewhere());
            for (int moves = random() % 4; moves > 0; --moves)
                Move(somewhere());
            Release(somewhere());
            // Compared after each gesture and not once per seed, so that a failure names the first
            // event where the painted board and its replayed story part.
            ASSERT_EQ(BoardImage(), RecomposeBoard(document.Model().Story).Image()) << "after event " << event;
        }
    }
}

}  // namespace
