// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Exercise.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using enum TExerciseLevel;

// "(x,y)" per node, "a-b:w" per link, then "start s", "fixed" when the end
// does not follow new nodes, and "end e", blank-separated.
std::string Compact(const TBoardStory& story)
{
    std::string text;
    for (const TStoryStep& step : story) {
        // The blank goes before each step except the first, so the text has none at either end and
        // can be compared whole.
        if (!text.empty())
            text += ' ';
        switch (step.Kind) {
        case TStoryStep::TKind::PlaceNode:
            text += "(" + std::to_string(step.At.X) + "," + std::to_string(step.At.Y) + ")";
            break;
        case TStoryStep::TKind::SetLink:
            text += std::to_string(step.A) + "-" + std::to_string(step.B) + ":" + std::to_string(step.Weight);
            break;
        case TStoryStep::TKind::PickStart:
            text += "start " + std::to_string(step.A);
            break;
        case TStoryStep::TKind::PickEnd:
            text += "end " + std::to_string(step.A);
            break;
        case TStoryStep::TKind::FixEnd:
            text += "fixed";
            break;
        }
    }
    return text;
}

// Pinned so that a change which moves every exercise is seen: a teacher's
// seed must keep giving the board handed out with it.
TEST(Exercise, ASeedGivesTheSameBoardEverywhere)
{
    struct Case {
        const char* name;
        // Unsigned 64-bit, since the last case uses the largest value the type holds.
        std::uint64_t seed;
        TExerciseLevel level;
        int nodes;
        const char* board;
    };
    // Nodes are numbered in the order of their pairs. In the first board the end 2 is not the last
    // node 5, so "fixed" comes before "end 2"; in the seed 3 board the end is 9 of 9 nodes and
    // there is no "fixed". The 12-node board has weights up to 21, above the limit of 9 for five
    // easy nodes, because that limit grows with the node count.
    const Case cases[] = {
        {"facil, seed 1", 1, Easy, 5,
         "(85,139) (296,142) (221,252) (198,32) (150,93) 1-3:7 2-4:3 3-5:3 2-3:5 4-5:1 1-5:9 2-5:9 "
         "start 5 fixed end 2"},
        {"media, seed 2", 2, Medium, 7,
         "(290,286) (29,105) (85,291) (224,59) (183,171) (296,140) (100,33) 2-3:19 2-7:17 1-3:11 5-7:17 5-6:15 4-6:3 "
         "1-5:1 3-7:10 1-6:18 3-5:2 start 7 fixed end 1"},
        {"dificil, seed 3", 3, Hard, 9,
         "(113,261) (256,84) (53,51) (251,241) (176,154) (176,22) (21,234) (75,159) (290,173) 1-8:29 4-5:3 2-4:12 "
         "7-8:14 5-8:20 2-9:14 3-6:16 5-6:25 2-5:19 1-4:20 1-5:6 3-8:14 start 1 end 9"},
        {"facil with 12 nodes, the largest seed", 18446744073709551615u, Easy, 12,
         "(76,189) (232,26) (227,246) (59,27) (258,124) (168,119) (134,292) (282,287) (48,117) (50,299) (192,64) "
         "(146,205) 1-5:18 3-7:6 5-11:8 2-4:1 7-8:11 9-11:15 5-8:17 2-5:20 5-12:7 1-6:18 7-10:16 1-9:19 2-11:19 "
         "9-10:5 6-9:21 1-7:3 start 4 fixed end 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TExercise> exercise = MakeExercise(c.seed, c.level, c.nodes);
        ASSERT_TRUE(exercise);
        EXPECT_EQ(Compact(exercise->Story), c.board);
        // A second call with the same arguments must tell the same story, so nothing may carry
        // over from one call to the next.
        EXPECT_EQ(Compact(MakeExercise(c.seed, c.level, c.nodes)->Story), c.board) << "made again";
    }
}

TEST(Exercise, StartAndEndAreTheStorysPicks)
{
    for (const TExerciseLevel level : {Easy, Medium, Hard}) {
        // Twenty seeds per level, as these rules must hold for whatever board comes out and not
        // just for the pinned ones.
        for (std::uint64_t seed = 0; seed < 20; ++seed) {
            SCOPED_TRACE(testing::Message() << LevelRules(level).Name << " " << seed);
            const std::optional<TExercise> exercise = MakeExercise(seed, level, LevelRules(level).NodeCount);
            ASSERT_TRUE(exercise);
            TBoardModel board;
            // Replaying on an empty board runs the steps through the model itself. The board
            // records its own story, so a step that it refused or merged with another would make
            // the two stories differ below.
            board.Replay(exercise->Story);
            EXPECT_EQ(board.Story, exercise->Story) << "every step is kept";
            EXPECT_EQ(board.StartNode, exercise->Start);
            EXPECT_EQ(board.EndNode, exercise->End);
            EXPECT_NE(exercise->Start, exercise->End);
            // The end may go on following new nodes only if it is the last node. An exercise that
            // ends elsewhere needs its FixEnd step, or this flag would stay true after the replay.
            EXPECT_EQ(board.EndFollowsLast, exercise->End == board.NodeCount);
        }
    }
}

TEST(Exercise, NodeCountsALevelCannotMeetAreRefused)
{
    struct Case {
        TExerciseLevel level;
        int nodes;
        bool made;
    };
    // A route of 3 links needs 4 nodes; 3 lowered distances and a tie need 5.
    const Case cases[] = {
        {Easy, 2, false}, {Easy, 3, true},  {Medium, 3, false}, {Medium, 4, true},  {Hard, 4, false},
        {Hard, 5, true},  {Hard, 30, true}, {Easy, 31, false},  {Medium, 0, false}, {Hard, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << LevelRules(c.level).Name << " with " << c.nodes << " nodes");
        const std::optional<TExercise> exercise = MakeExercise(7, c.level, c.nodes);
        EXPECT_EQ(exercise.has_value(), c.made);
    }
}

TEST(Exercise, LevelsGoByTheirNames)
{
    struct Case {
        const char* name;
        std::optional<TExerciseLevel> level;
        // Kept apart from the level because the accented spellings parse too, while LevelRules
        // gives back the plain one.
        bool itsOwnName;  // the one the level goes by
    };
    // The match is exact: a capital letter, a trailing blank or an empty name gives no level. An
    // empty {} stands for that missing level.
    const Case cases[] = {
        {"facil", Easy, true},   {"fácil", Easy, false},   {"media", Medium, true},
        {"dificil", Hard, true}, {"difícil", Hard, false}, {"Facil", {}, false},
        {"", {}, false},         {"medio", {}, false},     {"dificil ", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseExerciseLevel(c.name), c.level);
        // Rows marked true all have a level, so the dereference below never meets an empty
        // optional.
        if (c.itsOwnName) {
            EXPECT_EQ(LevelRules(*c.level).Name, c.name);
        }
    }
}

TEST(Exercise, WeightsGrowWithMoreNodesOnlyWhereTheTableMustBeUnique)
{
    struct Case {
        TExerciseLevel level;
        int nodes;
        std::int32_t maxWeight;
    };
    // The easy limit stays at 9 up to 5 nodes and then grows in proportion: 6 nodes give 9 * 6 / 5
    // = 10.8, so 11, and 30 give 54. Medium starts from 20 at 7 nodes: 8 give 22.9, so 23, and 30
    // give 85.7, so 86. Hard stays at 30 for 9 nodes and for 30.
    const Case cases[] = {
        {Easy, 3, 9},    {Easy, 5, 9},     {Easy, 6, 11}, {Easy, 30, 54}, {Medium, 7, 20},
        {Medium, 8, 23}, {Medium, 30, 86}, {Hard, 9, 30}, {Hard, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << LevelRules(c.level).Name << " with " << c.nodes << " nodes");
        EXPECT_EQ(ExerciseMaxWeight(c.level, c.nodes), c.maxWeight);
    }
}

}  // namespace
