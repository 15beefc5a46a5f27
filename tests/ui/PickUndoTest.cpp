// SPDX-License-Identifier: GPL-3.0-or-later
// Picking the start or the end, with the fixing of the end that goes with
// it, is one change: undo and redo bring back exactly the board before and
// after, whether the end then follows new nodes included.
#include "tests/ui/MainWindowFixture.h"

#include <QAction>
#include <QToolButton>
#include <QUndoStack>

#include <string_view>
#include <vector>

namespace {

struct TPicks {
    int Start;
    int End;
    bool EndFollowsLast;

    friend bool operator==(const TPicks&, const TPicks&) = default;
};

std::ostream& operator<<(std::ostream& out, const TPicks& p)
{
    return out << "start " << p.Start << ", end " << p.End << (p.EndFollowsLast ? ", following" : ", fixed");
}

class PickUndoTest : public MainWindowTest {
protected:
    static constexpr TPoint Nodes[] = {{40, 60}, {160, 60}, {160, 220}};
    static constexpr TPoint Nowhere{280, 280};
    static constexpr TPoint NewNode{260, 140};

    PickUndoTest() { PlaceNodes({Nodes[0], Nodes[1], Nodes[2]}); }

    TPicks Picks() const
    {
        const TBoardModel& model = document.Model();
        return {model.StartNode, model.EndNode, model.EndFollowsLast};
    }

    void ClickBoard(TPoint p)
    {
        Press(p);
        Release(p);
    }

    // One letter a gesture: S and E choose the start and end tools, 1 to 3
    // click those nodes, . clicks where there is none, P places a node there,
    // U undoes and R redoes.
    void Do(std::string_view gestures)
    {
        for (const char g : gestures) {
            switch (g) {
            case 'S':
                Click(form1.SpeedButton3);
                break;
            case 'E':
                Click(form1.SpeedButton4);
                break;
            case '1':
            case '2':
            case '3':
                ClickBoard(Nodes[g - '1']);
                break;
            case '.':
                ClickBoard(Nowhere);
                break;
            case 'P':
                Click(form1.SpeedButton1);
                ClickBoard(NewNode);
                Click(form1.SpeedButton7);
                break;
            case 'U':
                Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
                break;
            case 'R':
                Shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
                break;
            default:
                FAIL() << "no gesture " << g;
            }
        }
    }
};

TEST_F(PickUndoTest, EachPickIsOneStepThatUndoesWholly)
{
    struct Case {
        const char* name;
        const char* gestures;
        int steps;  // undo steps the gestures add
        TPicks after;
        TPicks undone;  // after one more undo
    };
    const TPicks drawn{1, 3, true};
    const Case cases[] = {
        {"picking another end", "E2", 1, {1, 2, false}, drawn},
        {"the end tool on the end itself", "E3", 1, {1, 3, false}, drawn},
        {"the end tool on no node", "E.", 1, {1, 3, false}, drawn},
        {"a node placed after a fixed end", "E.P", 2, {1, 3, false}, {1, 3, false}},
        {"picking the start", "S2", 1, {2, 3, true}, drawn},
        {"a pick undone lets the end follow again", "E2UP", 1, {1, 4, true}, drawn},
        {"a pick redone fixes the end again", "E2UR", 1, {1, 2, false}, drawn},
        {"two ends picked", "E2E1", 2, {1, 1, false}, {1, 2, false}},
        {"both ends picked", "S3E1", 2, {3, 1, false}, {3, 3, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int index = document.UndoStack().index();
        const TBoardStory story = document.Model().Story;
        Do(c.gestures);
        EXPECT_EQ(Picks(), c.after);
        EXPECT_EQ(document.UndoStack().index() - index, c.steps);
        Do("U");
        EXPECT_EQ(Picks(), c.undone);
        while (document.UndoStack().index() > index)
            Do("U");
        EXPECT_EQ(document.Model().Story, story);
        EXPECT_EQ(Picks(), drawn);
    }
}

// Whatever the gestures, every undo step brings back the board and picks as
// they were before it, and every redo as they were after it.
TEST_F(PickUndoTest, UndoAndRedoWalkBackAndForthThroughTheSameStates)
{
    const char* sequences[] = {"E2", "E3S2E1", "E.PE2", "S2E.E3P", "E2UE1", "E3PS1E2"};
    for (const char* gestures : sequences) {
        SCOPED_TRACE(gestures);
        const int base = document.UndoStack().index();
        std::vector<std::pair<TBoardStory, TPicks>> seen{{document.Model().Story, Picks()}};
        for (const char* g = gestures; *g != '\0'; ++g) {
            Do({g, 1});
            // A pick joined to the fix before it changes that step's result.
            seen.resize(std::size_t(document.UndoStack().index() - base + 1));
            if (*g != 'U' && *g != 'R')
                seen.back() = {document.Model().Story, Picks()};
        }
        ASSERT_EQ(seen.size(), std::size_t(document.UndoStack().index() - base + 1));
        for (std::size_t i = seen.size() - 1; i > 0; --i) {
            Do("U");
            EXPECT_EQ(document.Model().Story, seen[i - 1].first) << "undo to step " << i - 1;
            EXPECT_EQ(Picks(), seen[i - 1].second) << "undo to step " << i - 1;
        }
        for (std::size_t i = 1; i < seen.size(); ++i) {
            Do("R");
            EXPECT_EQ(document.Model().Story, seen[i].first) << "redo to step " << i;
            EXPECT_EQ(Picks(), seen[i].second) << "redo to step " << i;
        }
        while (document.UndoStack().index() > base)
            Do("U");
    }
}

}  // namespace
