// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Exercise.h"

#include "core/ExerciseLayout.h"
#include "core/SearchFacts.h"

#include <array>
#include <random>

namespace {

// Makes a practice graph from a seed by trial and rejection. MakeExercise takes a drawing from
// ProposeLayout, puts random weights on its links, picks a start and has MeasureSearch measure the
// search; the first try that EndsFor and MeetsLevel accept is turned into story steps by Written.
// The draws share one generator, so adding, dropping or reordering one changes the board a seed
// gives. Levels is indexed by the level's enum value, so its rows must keep the enum's order.
constexpr std::array<TLevelRules, 3> Levels{{
    {"facil", 5, 3, 9, 2, 1, true, false},
    {"media", 7, 4, 20, 3, 2, true, false},
    {"dificil", 9, 5, 30, 3, 3, false, true},
}};

// Each drawing is tried with this many weightings before the next one, and
// this many drawings at most.
constexpr int WeightingsPerLayout = 50;
// Together with WeightingsPerLayout this bounds the work at 2000 x 50 = 100000 weightings before
// giving up.
constexpr int MaxLayouts = 2000;

TWeightMatrix Unlinked(int nodeCount)
{
    // The zeros from {} would count as links of weight 0, so each pair of nodes in use is set to
    // NoLink below.
    TWeightMatrix weights{};
    for (int i = 1; i <= nodeCount; ++i) {
        for (int j = 1; j <= nodeCount; ++j)
            weights[i][j] = i == j ? 0 : NoLink;
    }
    return weights;
}

// The nodes whose route from start is long enough for the level.
std::vector<int> EndsFor(const TLevelRules& rules, const TSearchFacts& facts, int nodeCount)
{
    std::vector<int> ends;
    for (int k = 1; k <= nodeCount; ++k) {
        if (facts.RouteLinks[k] >= rules.MinRouteLinks)
            ends.push_back(k);
    }
    return ends;
}

// UniqueTable refuses choice ties and NeedsChoiceTie demands one, so a level with both set could
// not be met.
bool MeetsLevel(const TLevelRules& rules, const TSearchFacts& facts)
{
    if (facts.Lowered < rules.MinLowered)
        return false;
    if (rules.UniqueTable && (facts.ChoiceTies > 0 || facts.ReachTies > 0))
        return false;
    return !rules.NeedsChoiceTie || facts.ChoiceTies > 0;
}

TExercise Written(const TLayout& layout, const TWeightMatrix& weights, int start, int end)
{
    TExercise exercise{{}, start, end};
    TBoardStory& story = exercise.Story;
    for (const TPoint& centre : layout.Centres)
        story.push_back(TStoryStep::PlaceNode(centre));
    // Links come after all the nodes, because Apply ignores a link whose ends are not placed yet.
    for (const auto& [a, b] : layout.Links)
        story.push_back(TStoryStep::SetLink(a, b, weights[a][b]));
    story.push_back(TStoryStep::PickStart(start));
    // The end follows new nodes only when it is the last one, as on a board
    // drawn by hand or read from a file.
    if (end != int(layout.Centres.size()))
        story.push_back(TStoryStep::FixEnd());
    story.push_back(TStoryStep::PickEnd(end));
    return exercise;
}

}  // namespace

const TLevelRules& LevelRules(TExerciseLevel level) { return Levels[static_cast<std::size_t>(level)]; }

std::optional<TExerciseLevel> ParseExerciseLevel(std::string_view name)
{
    if (name == "facil" || name == "fácil")
        return TExerciseLevel::Easy;
    if (name == "media")
        return TExerciseLevel::Medium;
    if (name == "dificil" || name == "difícil")
        return TExerciseLevel::Hard;
    return std::nullopt;
}

std::int32_t ExerciseMaxWeight(TExerciseLevel level, int nodeCount)
{
    const TLevelRules& rules = LevelRules(level);
    if (!rules.UniqueTable || nodeCount <= rules.NodeCount)
        return rules.MaxWeight;
    // Scales the limit with the node count, rounding up: a MaxWeight of 9 for 5 nodes becomes (63
    // + 4) / 5 = 13 for 7 nodes.
    return (rules.MaxWeight * nodeCount + rules.NodeCount - 1) / rules.NodeCount;
}

std::uint64_t PickExerciseSeed()
{
    // Only the picking is left to chance; the board then follows the seed.
    std::random_device entropy;
    TSeededRandom random((std::uint64_t{entropy()} << 32) ^ entropy());
    // The 1 + keeps 0 from being picked as a seed.
    return 1 + random.Below(MaxPickedSeed);
}

std::optional<TExercise> MakeExercise(std::uint64_t seed, TExerciseLevel level, int nodeCount)
{
    const TLevelRules& rules = LevelRules(level);
    if (nodeCount < rules.MinNodes || nodeCount > MaxExerciseNodes)
        return std::nullopt;
    const std::int32_t maxWeight = ExerciseMaxWeight(level, nodeCount);
    TSeededRandom random(seed);
    for (int drawing = 0; drawing < MaxLayouts; ++drawing) {
        const std::optional<TLayout> layout = ProposeLayout(random, nodeCount, maxWeight);
        // A failed drawing still uses up one of the MaxLayouts tries.
        if (!layout)
            continue;
        // One matrix serves all weightings of a drawing: the linked pairs are overwritten each
        // time and the rest stay NoLink.
        TWeightMatrix weights = Unlinked(nodeCount);
        for (int weighting = 0; weighting < WeightingsPerLayout; ++weighting) {
            for (const auto& [a, b] : layout->Links)
                weights[a][b] = weights[b][a] = random.Between(1, maxWeight);
            const int start = random.Between(1, nodeCount);
            const TSearchFacts facts = MeasureSearch(weights, start, nodeCount);
            const std::vector<int> ends = EndsFor(rules, facts, nodeCount);
            if (ends.empty() || !MeetsLevel(rules, facts))
                continue;
            // Needs the check for an empty list above, as there must be an end to choose from.
            const int end = ends[random.Below(ends.size())];
            return Written(*layout, weights, start, end);
        }
    }
    return std::nullopt;
}
