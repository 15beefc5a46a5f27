// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises made on demand: from a seed, a board worth solving by hand, the same on every machine.
#pragma once

#include "core/BoardModel.h"

#include <cstdint>
#include <optional>
#include <string_view>

enum class TExerciseLevel : std::uint8_t { Easy, Medium, Hard };

// What a level asks of its boards. Weights run from 1 to MaxWeight with up to
// NodeCount nodes; ExerciseMaxWeight says how far they go with more.
struct TLevelRules {
    std::string_view Name;  // as the command line takes it: "facil", "media", "dificil"
    int NodeCount;  // when no count is asked for
    int MinNodes;  // the fewest nodes that can meet the rest
    std::int32_t MaxWeight;
    int MinRouteLinks;  // on the route from start to end
    int MinLowered;  // times the search lowers the distance of a node it had reached
    bool UniqueTable;  // no tie in any choice of the next node nor in any node before
    bool NeedsChoiceTie;  // at least one choice of the next node among equals
};

const TLevelRules& LevelRules(TExerciseLevel level);

// The level a name gives: "facil", "media" or "dificil", with or without
// accents; nullopt for any other.
std::optional<TExerciseLevel> ParseExerciseLevel(std::string_view name);

// The highest weight of level's boards of nodeCount nodes. With more nodes
// than the level's own count, more nodes are reached at once, so a table
// without ties needs more distinct distances: for those levels the range
// grows in proportion to the nodes, rounded up (fácil with 30 nodes: 1-54).
std::int32_t ExerciseMaxWeight(TExerciseLevel level, int nodeCount);

// Every level takes up to a full board.
inline constexpr int MaxExerciseNodes = MaxNodes;

// A seed for an exercise nobody gave a seed for, drawn by chance from 1 to
// MaxPickedSeed, short enough to read out in class. Any seed at all makes an
// exercise; only picked ones are this short.
inline constexpr std::uint64_t MaxPickedSeed = 999999;
std::uint64_t PickExerciseSeed();

struct TExercise {
    // Nodes 1..n placed, then the links, then the start and end picked, as a
    // board read from a graph file is.
    TBoardStory Story;
    int Start = NoNode;
    int End = NoNode;
};

// The exercise of seed at level with nodeCount nodes, the one way the window,
// the command line and the sheets make one: a board whose nodes are all
// linked, readable as drawn (see ExerciseLayout.h), and whose search from its
// start does what level asks. The seed starts the generator's numbers, boards
// are proposed from them in turn and the first that meets everything is kept,
// so the same arguments give the same board on every machine and build.
// nullopt when nodeCount is outside the level's MinNodes..MaxExerciseNodes,
// or, never seen in the tests, when no proposal within the limit met the level.
std::optional<TExercise> MakeExercise(std::uint64_t seed, TExerciseLevel level, int nodeCount);
