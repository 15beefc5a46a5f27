// SPDX-License-Identifier: GPL-3.0-or-later
// The page's board: the core's model, route, trace, files and exercises, bound for JavaScript.
#include "web/wasm/ValueLists.h"

#include "core/BoardModel.h"
#include "core/Exercise.h"
#include "core/GraphML.h"
#include "core/LabelText.h"
#include "core/RouteListing.h"
#include "core/TraceTable.h"

#include <emscripten/bind.h>

#include <charconv>
#include <cstdint>
#include <optional>

using emscripten::val;

namespace {

using TKind = TStoryStep::TKind;

val StoryValue(const TBoardStory& story)
{
    val steps = val::array();
    for (const TStoryStep& step : story) {
        val s = val::object();
        s.set("kind", int(step.Kind));
        s.set("x", step.At.X);
        s.set("y", step.At.Y);
        s.set("a", step.A);
        s.set("b", step.B);
        s.set("w", step.Weight);
        steps.call<void>("push", s);
    }
    return steps;
}

// A story from the page (its own storage, an undo snapshot): every step is
// checked again by Apply, so a damaged one is left out rather than trusted.
TBoardStory StoryFrom(const val& steps)
{
    TBoardStory story;
    const int length = steps["length"].as<int>();
    for (int i = 0; i < length && i < 100000; ++i) {
        const val s = steps[i];
        const int kind = s["kind"].as<int>();
        if (kind < int(TKind::PlaceNode) || kind > int(TKind::FixEnd))
            continue;
        story.push_back({TKind(kind), {s["x"].as<std::int32_t>(), s["y"].as<std::int32_t>()}, s["a"].as<int>(),
                         s["b"].as<int>(), s["w"].as<std::int32_t>()});
    }
    return story;
}

// A seed as a link or the exercise dialog gives it: digits only, up to 2^64 - 1.
std::optional<std::uint64_t> ReadSeed(const std::string& text)
{
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, seed);
    if (text.empty() || fault != std::errc() || stop != end)
        return std::nullopt;
    return seed;
}

}  // namespace

val StepValue(const TSearchStep& step, int n)
{
    val value = val::object();
    value.set("settled", step.Settled);
    value.set("improved", IntArray(step.Improved));
    val cells = val::array();
    val dists = val::array();
    val vias = val::array();
    val settled = val::array();
    for (int i = 1; i <= n; ++i) {
        const TNodeLabel& label = step.Labels[i];
        cells.call<void>("push", LabelText(label));
        dists.call<void>("push", label.Dist == NoLink ? -1 : label.Dist);
        vias.call<void>("push", label.Via);
        settled.call<void>("push", label.Settled);
    }
    value.set("cells", cells);
    value.set("dists", dists);
    value.set("vias", vias);
    value.set("settledNodes", settled);
    return value;
}

// The board being edited. Every change goes through the model's Apply, which
// refuses what the board cannot hold.
class TWebBoard {
public:
    void Reset() { model.Reset(); }

    // The new node's number; NoNode when the board is full.
    int AddNode(int x, int y)
    {
        const std::optional<TNodeAdded> added = model.AddNode({x, y});
        return added ? added->Number : NoNode;
    }
    int HitNode(int x, int y) const { return model.HitNode({x, y}); }
    // A node dragged with the select tool; its links follow.
    void MoveNode(int n, int x, int y)
    {
        if (n >= 1 && n <= model.NodeCount)
            model.MoveNode(n, {x, y});
    }
    int ProposeWeight(int a, int b) const
    {
        const auto placed = [this](int n) { return n >= 1 && n <= model.NodeCount; };
        return placed(a) && placed(b) ? model.ProposeWeight(a, b) : 0;
    }
    void SetLink(int a, int b, int weight) { model.Apply(TStoryStep::SetLink(a, b, weight)); }
    void PickStart(int n) { model.Apply(TStoryStep::PickStart(n)); }
    void PickEnd(int n) { model.Apply(TStoryStep::PickEnd(n)); }
    void FixEnd() { model.Apply(TStoryStep::FixEnd()); }

    int NodeCount() const { return model.NodeCount; }
    int StartNode() const { return model.StartNode; }
    int EndNode() const { return model.EndNode; }
    bool EndFollowsLast() const { return model.EndFollowsLast; }
    int MaxNodes() const { return ::MaxNodes; }
    int MaxWeight() const { return ::MaxWeight; }

    // [{x, y}] for nodes 1..n, in number order.
    val Nodes() const
    {
        val nodes = val::array();
        for (int i = 1; i <= model.NodeCount; ++i) {
            val p = val::object();
            p.set("x", model.NodePos[i].X);
            p.set("y", model.NodePos[i].Y);
            nodes.call<void>("push", p);
        }
        return nodes;
    }
    // [{a, b, w}] in the order the links were first made.
    val Links() const
    {
        val links = val::array();
        for (const auto& [a, b] : model.Links()) {
            val link = val::object();
            link.set("a", a);
            link.set("b", b);
            link.set("w", model.Weights[a][b]);
            links.call<void>("push", link);
        }
        return links;
    }

    val Story() const { return StoryValue(model.Story); }
    void Replay(const val& steps) { model.Replay(StoryFrom(steps)); }

    // The route command: {found, nodes, cost, listing}.
    val Route()
    {
        ShortestRoute(model.Weights, model.Route, model.StartNode, model.EndNode, model.NodeCount);
        val result = val::object();
        const bool found = model.NodeCount > 0 && RouteFound(model.Route, model.StartNode, model.EndNode);
        result.set("found", found);
        std::vector<int> nodes;
        if (found)
            for (int i = 1; i <= model.Route.Count; ++i)
                nodes.push_back(model.Route.Nodes[i]);
        result.set("nodes", IntArray(nodes));
        result.set("cost", found ? model.Route.Cost : 0);
        result.set("listing", found ? RouteListing(model.Route, model.Weights) : std::string());
        return result;
    }

    // The search from the start, step by step; empty without a start.
    val Trace() const
    {
        val steps = val::array();
        for (const TSearchStep& step : TraceSearch(model.Weights, model.StartNode, model.NodeCount))
            steps.call<void>("push", StepValue(step, model.NodeCount));
        return steps;
    }
    // The same as --trace writes it.
    std::string TraceCsv() const
    {
        return TraceTable(TraceSearch(model.Weights, model.StartNode, model.NodeCount), model.NodeCount);
    }

    std::string WriteGraph() const { return WriteGraphML(model); }
    // Opens bytes (a file's, as read) as the board; on a fault the board stays
    // and the answer is the fault as the desktop tells it.
    std::string ReadGraph(const std::string& bytes, const std::string& fileName)
    {
        TGraphFault fault;
        const std::optional<TBoardStory> story = ReadGraphML(bytes, fault);
        if (!story)
            return GraphFaultText(fileName, fault);
        model.Replay(*story);
        return {};
    }

    // The exercise of seed (digits), level ("facil", "media", "dificil") and
    // nodes (0: the level's own count) as the board; false, the board as it
    // was, when the three make no exercise.
    bool LoadExercise(const std::string& seedText, const std::string& levelName, int nodes)
    {
        const std::optional<std::uint64_t> seed = ReadSeed(seedText);
        const std::optional<TExerciseLevel> level = ParseExerciseLevel(levelName);
        if (!seed || !level)
            return false;
        const int count = nodes == 0 ? LevelRules(*level).NodeCount : nodes;
        const std::optional<TExercise> exercise = MakeExercise(*seed, *level, count);
        if (!exercise)
            return false;
        model.Replay(exercise->Story);
        return true;
    }

    const TBoardModel& Model() const { return model; }

private:
    TBoardModel model;
};

// A seed for an exercise nobody gave one for, as text (it may pass 2^53).
std::string PickSeed() { return std::to_string(PickExerciseSeed()); }

// The highest weight of level's boards of nodes nodes, for the exercise dialog; 0 for no level.
int ExerciseMaxWeightOf(const std::string& levelName, int nodes)
{
    const std::optional<TExerciseLevel> level = ParseExerciseLevel(levelName);
    return level ? ExerciseMaxWeight(*level, nodes) : 0;
}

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
    value.set("maxNodes", MaxExerciseNodes);
    return value;
}

EMSCRIPTEN_BINDINGS(nodalia_board)
{
    emscripten::class_<TWebBoard>("Board")
        .constructor<>()
        .function("reset", &TWebBoard::Reset)
        .function("addNode", &TWebBoard::AddNode)
        .function("hitNode", &TWebBoard::HitNode)
        .function("moveNode", &TWebBoard::MoveNode)
        .function("proposeWeight", &TWebBoard::ProposeWeight)
        .function("setLink", &TWebBoard::SetLink)
        .function("pickStart", &TWebBoard::PickStart)
        .function("pickEnd", &TWebBoard::PickEnd)
        .function("fixEnd", &TWebBoard::FixEnd)
        .function("nodeCount", &TWebBoard::NodeCount)
        .function("startNode", &TWebBoard::StartNode)
        .function("endNode", &TWebBoard::EndNode)
        .function("endFollowsLast", &TWebBoard::EndFollowsLast)
        .function("maxNodes", &TWebBoard::MaxNodes)
        .function("maxWeight", &TWebBoard::MaxWeight)
        .function("nodes", &TWebBoard::Nodes)
        .function("links", &TWebBoard::Links)
        .function("story", &TWebBoard::Story)
        .function("replay", &TWebBoard::Replay)
        .function("route", &TWebBoard::Route)
        .function("trace", &TWebBoard::Trace)
        .function("traceCsv", &TWebBoard::TraceCsv)
        .function("writeGraph", &TWebBoard::WriteGraph)
        .function("readGraph", &TWebBoard::ReadGraph)
        .function("loadExercise", &TWebBoard::LoadExercise);
    emscripten::function("pickSeed", &PickSeed);
    emscripten::function("level", &LevelValue);
    emscripten::function("exerciseMaxWeight", &ExerciseMaxWeightOf);
}
