// SPDX-License-Identifier: GPL-3.0-or-later
// The page's board: the core's model, route, trace, files and exercises, bound for JavaScript.
#include "web/wasm/WebBoard.h"

#include "web/wasm/JsonText.h"

#include "core/BoardGeometry.h"
#include "core/BoardWords.h"
#include "core/Exercise.h"
#include "core/GraphML.h"
#include "core/LatexTable.h"
#include "core/RouteListing.h"
#include "core/StepTexts.h"
#include "core/TraceTable.h"

#include <emscripten/bind.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

using emscripten::val;

namespace {

using TKind = TStoryStep::TKind;

// A seed as a link or the exercise dialog gives it: digits only, up to 2^64 - 1.
std::optional<std::uint64_t> ReadSeed(const std::string& text)
{
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, seed);
    // from_chars takes no leading space and, for an unsigned type, no minus sign. "12a" stops
    // short of the end, and 18446744073709551616 is reported as out of range, so both are refused.
    if (text.empty() || fault != std::errc() || stop != end)
        return std::nullopt;
    return seed;
}

// Longer stories than this are refused unread: no board's edits come near it.
constexpr int MaxStorySteps = 100000;

// A field of a step from the page: a whole number an int32 holds; nullopt for
// anything else (missing, text, fractions, NaN).
std::optional<std::int32_t> WholeField(const val& step, const char* name)
{
    const val field = step[name];
    // A missing field arrives as undefined and is refused here, before as<double> could convert
    // it.
    if (!field.isNumber())
        return std::nullopt;
    const double value = field.as<double>();
    // NaN equals nothing, itself included, so the negated comparison refuses it. An infinity
    // equals its own truncation and is caught by the limits. Both tests must stay ahead of the
    // cast, which is undefined for a double that int32 cannot hold.
    if (!(value == std::trunc(value)) || value < std::numeric_limits<std::int32_t>::min()
        || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(value);
}

// steps as a story, when it is a list of steps shaped as StoryJson writes
// them. Steps of a kind not known are left out, as Apply leaves out those the
// board cannot take.
std::optional<TBoardStory> ReadStory(const val& steps)
{
    if (!steps.isArray())
        return std::nullopt;
    const int length = steps["length"].as<int>();
    if (length > MaxStorySteps)
        return std::nullopt;
    TBoardStory story;
    for (int i = 0; i < length; ++i) {
        const val s = steps[i];
        // In JavaScript typeof null is "object" too, so null needs its own test.
        if (s.isNull() || s.typeOf().as<std::string>() != "object")
            return std::nullopt;
        const auto kind = WholeField(s, "kind");
        const auto x = WholeField(s, "x");
        const auto y = WholeField(s, "y");
        const auto a = WholeField(s, "a");
        const auto b = WholeField(s, "b");
        const auto w = WholeField(s, "w");
        // One bad field refuses the whole story, even in a step whose kind would be skipped below.
        if (!kind || !x || !y || !a || !b || !w)
            return std::nullopt;
        // Relies on PlaceNode and FixEnd being the lowest and highest values of TKind. A kind
        // added outside them would be dropped here without notice, so move the bounds with the
        // enum.
        if (*kind < int(TKind::PlaceNode) || *kind > int(TKind::FixEnd))
            continue;
        story.push_back({TKind(*kind), {*x, *y}, *a, *b, *w});
    }
    return story;
}

}  // namespace

int TWebBoard::AddNode(int x, int y)
{
    const std::optional<TNodeAdded> added = model.AddNode({x, y});
    // The page gets a plain int, so a refused node is reported as NoNode.
    return added ? added->Number : NoNode;
}

void TWebBoard::MoveNode(int n, int x, int y)
{
    // Nodes are numbered from 1, so 0 and numbers above NodeCount are ignored before they reach
    // the model.
    if (n >= 1 && n <= model.NodeCount)
        model.MoveNode(n, {x, y});
}

int TWebBoard::ProposeWeight(int a, int b) const
{
    const auto placed = [this](int n) { return n >= 1 && n <= model.NodeCount; };
    // Returns 0 when either end is not a node on the board, without asking the model.
    return placed(a) && placed(b) ? model.ProposeWeight(a, b) : 0;
}

val TWebBoard::HitLink(int x, int y) const
{
    const std::optional<TLinkEnds> link = model.HitLink({x, y});
    if (!link)
        return val::null();
    // A link crosses to the page as an array of its two node numbers, and no link as null.
    val ends = val::array();
    ends.call<void>("push", link->first);
    ends.call<void>("push", link->second);
    return ends;
}

std::string TWebBoard::NodeSummaryOf(int n) const
{
    return n >= 1 && n <= model.NodeCount ? NodeSummary(model, n) : std::string();
}

std::string TWebBoard::NodeListText() const { return NodeList(model); }

// The leading :: picks the free function of the same name. Without it the member, which takes no
// argument, would hide it and the call would not compile.
std::string TWebBoard::NodesJson() const { return ::NodesJson(model); }
std::string TWebBoard::LinksJson() const { return ::LinksJson(model); }
std::string TWebBoard::StoryJson() const { return ::StoryJson(model.Story); }

bool TWebBoard::Replay(const val& steps)
{
    const std::optional<TBoardStory> story = ReadStory(steps);
    if (!story) {
        // A story that cannot be read leaves an empty board, not the previous one. ReadGraph and
        // LoadExercise differ: when they fail, the board stays as it was.
        model.Reset();
        return false;
    }
    model.Replay(*story);
    return true;
}

val TWebBoard::Route()
{
    // The result stays in model.Route, where Summary(true) reads it without searching again. After
    // a change to the board, call Route first if the summary is to show the new route.
    ShortestRoute(model.Weights, model.Route, model.StartNode, model.EndNode, model.NodeCount);
    // The count is tested first, so an empty board is never asked for a route.
    const bool found = model.NodeCount > 0 && RouteFound(model.Route, model.StartNode, model.EndNode);
    val nodes = val::array();
    if (found)
        for (int i = 1; i <= model.Route.Count; ++i)
            nodes.call<void>("push", int(model.Route.Nodes[std::size_t(i)]));
    val result = val::object();
    result.set("found", found);
    result.set("nodes", nodes);
    // A cost of 0 does not by itself mean no route, so the page must look at found first.
    result.set("cost", found ? model.Route.Cost : 0);
    result.set("listing", found ? RouteListing(model.Route, model.Weights) : std::string());
    return result;
}

std::string TWebBoard::Summary(bool withRoute) const
{
    // A null route asks for the summary without one.
    return BoardSummary(model, withRoute ? &model.Route : nullptr);
}

std::string TWebBoard::TraceJson() const
{
    // The trace is searched afresh on each call, from StartNode and the current weights. It
    // neither needs Route to have run nor changes model.Route; the three exports below work the
    // same way.
    return StepsJson(TraceSearch(model.Weights, model.StartNode, model.NodeCount), model.NodeCount);
}

std::string TWebBoard::TraceCsv() const
{
    return TraceTable(TraceSearch(model.Weights, model.StartNode, model.NodeCount), model.NodeCount);
}

std::string TWebBoard::TraceLatex() const
{
    return LatexTable(TraceSearch(model.Weights, model.StartNode, model.NodeCount), model.NodeCount);
}

std::string TWebBoard::TraceSpreadsheet() const
{
    return SpreadsheetTable(TraceSearch(model.Weights, model.StartNode, model.NodeCount), model.NodeCount);
}

std::string TWebBoard::WriteGraph() const { return WriteGraphML(model); }

std::string TWebBoard::ReadGraph(const std::string& bytes, const std::string& fileName)
{
    TGraphFault fault;
    // The whole file is turned into a story before the model is touched, so a fault returns its
    // text with the board unchanged. An empty result means success.
    const std::optional<TBoardStory> story = ReadGraphML(bytes, fault);
    if (!story)
        return GraphFaultText(fileName, fault);
    model.Replay(*story);
    return {};
}

bool TWebBoard::LoadExercise(const std::string& seedText, const std::string& levelName, int nodes)
{
    const std::optional<std::uint64_t> seed = ReadSeed(seedText);
    const std::optional<TExerciseLevel> level = ParseExerciseLevel(levelName);
    if (!seed || !level)
        return false;
    // 0 nodes stands for the level's own count. Any other number goes to MakeExercise as given,
    // and its refusal ends in false.
    const int count = nodes == 0 ? LevelRules(*level).NodeCount : nodes;
    const std::optional<TExercise> exercise = MakeExercise(*seed, *level, count);
    if (!exercise)
        return false;
    // The only step that changes the board, reached once seed, level and count have all been
    // accepted.
    model.Replay(exercise->Story);
    return true;
}

namespace {

// A seed for an exercise nobody gave one for, as text (it may pass 2^53).
std::string PickSeed() { return std::to_string(PickExerciseSeed()); }

// The highest weight of level's boards of nodes nodes, for the exercise dialog; 0 for no level.
int ExerciseMaxWeightOf(const std::string& levelName, int nodes)
{
    const std::optional<TExerciseLevel> level = ParseExerciseLevel(levelName);
    return level ? ExerciseMaxWeight(*level, nodes) : 0;
}

// Uses the same reader as LoadExercise, so a text accepted here is not refused there for its seed.
bool IsSeed(const std::string& text) { return ReadSeed(text).has_value(); }

std::string AlgorithmLinesJson() { return TextsJson({AlgorithmLines.begin(), AlgorithmLines.end()}); }

val LevelValue(const std::string& levelName)
{
    const std::optional<TExerciseLevel> level = ParseExerciseLevel(levelName);
    if (!level)
        return val::null();
    const TLevelRules& rules = LevelRules(*level);
    val value = val::object();
    value.set("name", std::string(rules.Name));
    value.set("nodeCount", rules.NodeCount);
    value.set("minNodes", rules.MinNodes);
    // This upper bound is one constant shared by the levels, while the lower bound comes from the
    // level's rules.
    value.set("maxNodes", MaxExerciseNodes);
    return value;
}

}  // namespace

// The quoted names are what JavaScript calls, so renaming one breaks the page, while a C++ method
// can be renamed freely behind its string. A Board made from JavaScript lives on the C++ heap
// until the page calls its delete().
EMSCRIPTEN_BINDINGS(nodalia_board)
{
    emscripten::class_<TWebBoard>("Board")
        .constructor<>()
        .function("reset", &TWebBoard::Reset)
        .function("addNode", &TWebBoard::AddNode)
        .function("hitNode", &TWebBoard::HitNode)
        .function("nodeNear", &TWebBoard::NodeNear)
        .function("moveNode", &TWebBoard::MoveNode)
        .function("proposeWeight", &TWebBoard::ProposeWeight)
        .function("setLink", &TWebBoard::SetLink)
        .function("pickStart", &TWebBoard::PickStart)
        .function("pickEnd", &TWebBoard::PickEnd)
        .function("fixEnd", &TWebBoard::FixEnd)
        .function("hitLink", &TWebBoard::HitLink)
        .function("deleteNode", &TWebBoard::DeleteNode)
        .function("deleteLink", &TWebBoard::DeleteLink)
        .function("changeWeight", &TWebBoard::ChangeWeight)
        .function("nodeCount", &TWebBoard::NodeCount)
        .function("startNode", &TWebBoard::StartNode)
        .function("endNode", &TWebBoard::EndNode)
        .function("endFollowsLast", &TWebBoard::EndFollowsLast)
        .function("nodeSummary", &TWebBoard::NodeSummaryOf)
        .function("nodeList", &TWebBoard::NodeListText)
        .function("nodesJson", &TWebBoard::NodesJson)
        .function("linksJson", &TWebBoard::LinksJson)
        .function("storyJson", &TWebBoard::StoryJson)
        .function("replay", &TWebBoard::Replay)
        .function("route", &TWebBoard::Route)
        .function("summary", &TWebBoard::Summary)
        .function("traceJson", &TWebBoard::TraceJson)
        .function("traceCsv", &TWebBoard::TraceCsv)
        .function("traceLatex", &TWebBoard::TraceLatex)
        .function("traceSpreadsheet", &TWebBoard::TraceSpreadsheet)
        .function("writeGraph", &TWebBoard::WriteGraph)
        .function("readGraph", &TWebBoard::ReadGraph)
        .function("loadExercise", &TWebBoard::LoadExercise);
    emscripten::constant("maxNodes", MaxNodes);
    emscripten::constant("maxWeight", MaxWeight);
    emscripten::constant("ballReach", BallReach);
    emscripten::constant("noRouteText", std::string(NoRouteText));
    emscripten::constant("maxGraphFileBytes", int(MaxGraphFileBytes));
    emscripten::function("pickSeed", &PickSeed);
    emscripten::function("level", &LevelValue);
    emscripten::function("exerciseMaxWeight", &ExerciseMaxWeightOf);
    emscripten::function("isSeed", &IsSeed);
    emscripten::function("algorithmLinesJson", &AlgorithmLinesJson);
    emscripten::function("playInterval", &PlayInterval);
}
