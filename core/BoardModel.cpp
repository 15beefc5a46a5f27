// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BoardModel.h"

#include <cassert>
#include <cmath>

namespace {

// Keeps the board's graph as the outcome of a list of steps. AddNode, SetLink, PickStart, PickEnd
// and FixEnd each turn a call into a step and hand it to Apply, which changes the fields and
// appends the step to Story. Replay empties the board and runs a story through Apply again.
// HitNode, NodeNear and ProposeWeight only read the positions placed so far.
constexpr double PixelsPerWeightUnit = 9.0;

using TKind = TStoryStep::TKind;

}  // namespace

void TBoardModel::Reset()
{
    EndFollowsLast = true;
    NodeCount = 0;
    StartNode = NoNode;
    EndNode = NoNode;
    // Covers the whole matrix, not just the nodes in use, so a node placed later starts without
    // links.
    for (int i = 1; i <= MaxNodes; ++i) {
        for (int j = 1; j <= MaxNodes; ++j)
            Weights[i][j] = i == j ? 0 : NoLink;
    }
    Story.clear();
}

void TBoardModel::Apply(const TStoryStep& step)
{
    // Tests against the count at this moment, so in a story the links and picks must come after
    // the PlaceNode steps they name.
    const auto isNode = [this](int n) { return n >= 1 && n <= NodeCount; };
    switch (step.Kind) {
    case TKind::PlaceNode:
        if (NodeCount >= MaxNodes)
            return;
        ++NodeCount;
        if (NodeCount == 1)
            StartNode = 1;
        // PickEnd alone does not stop this: place 1 and 2, pick end 1, place 3, and the end is 3.
        // A lasting pick needs a FixEnd step too.
        if (EndFollowsLast)
            EndNode = NodeCount;
        NodePos[NodeCount] = step.At;
        break;
    case TKind::SetLink:
        // A node never links to itself, so the diagonal stays 0.
        if (!isNode(step.A) || !isNode(step.B) || step.A == step.B || step.Weight < MinWeight
            || step.Weight > MaxWeight)
            return;
        Weights[step.A][step.B] = step.Weight;
        Weights[step.B][step.A] = step.Weight;
        break;
    case TKind::PickStart:
    case TKind::PickEnd:
        if (step.A != NoNode && !isNode(step.A))
            return;
        (step.Kind == TKind::PickStart ? StartNode : EndNode) = step.A;
        break;
    case TKind::FixEnd:
        EndFollowsLast = false;
        break;
    }
    // Refused steps return before this point, so Story holds only steps that took effect.
    Story.push_back(step);
}

void TBoardModel::Replay(const TBoardStory& story)
{
    // story may be this model's own.
    const TBoardStory steps = story;
    Reset();
    for (const TStoryStep& step : steps)
        Apply(step);
}

std::optional<TNodeAdded> TBoardModel::AddNode(TPoint p)
{
    // Tested before Apply, which would drop the step silently and leave a wrong number to report.
    if (NodeCount >= MaxNodes)
        return std::nullopt;

    const bool endFollows = EndFollowsLast;
    Apply(TStoryStep::PlaceNode(p));
    return TNodeAdded{NodeCount, NodeCount == 1, endFollows};
}

int TBoardModel::HitNode(TPoint p) const
{
    // Wide arithmetic: p may be any point at all, far off the board.
    for (int i = 1; i <= NodeCount; ++i) {
        const std::int64_t dx = std::int64_t{p.X} - NodePos[i].X;
        const std::int64_t dy = std::int64_t{p.Y} - NodePos[i].Y;
        if (-HitReach < dx && dx < HitReach && -HitReach < dy && dy < HitReach)
            return i;
    }
    return NoNode;
}

int TBoardModel::NodeNear(TPoint p, int reach) const
{
    int nearest = NoNode;
    std::int64_t best = std::int64_t{reach} * reach;
    for (int i = 1; i <= NodeCount; ++i) {
        const std::int64_t dx = std::int64_t{p.X} - NodePos[i].X;
        const std::int64_t dy = std::int64_t{p.Y} - NodePos[i].Y;
        // Far points are left out before squaring, which could overflow.
        if (dx < -reach || dx > reach || dy < -reach || dy > reach)
            continue;
        const std::int64_t squared = dx * dx + dy * dy;
        // A tie counts only while nothing is found. With reach 5, a node at offset (3, 4) gives 25
        // and is taken; a later one at (5, 0) also gives 25 and loses.
        if (squared < best || (squared == best && nearest == NoNode)) {
            nearest = i;
            best = squared;
        }
    }
    return nearest;
}

std::int32_t TBoardModel::ProposeWeight(int a, int b) const
{
    assert(a >= 1 && a <= NodeCount && b >= 1 && b <= NodeCount);
    // Offsets of 27 and 36 pixels become 3 and 4, so the weight is 5. Centres closer than 4.5
    // pixels give 0, which is a legal weight.
    const double dx = std::abs(double(NodePos[b].X) - NodePos[a].X) / PixelsPerWeightUnit;
    const double dy = std::abs(double(NodePos[b].Y) - NodePos[a].Y) / PixelsPerWeightUnit;
    return static_cast<std::int32_t>(std::lround(std::sqrt(dy * dy + dx * dx)));
}

void TBoardModel::SetLink(int a, int b, std::int32_t weight)
{
    // Where asserts are compiled out, Apply still ignores such a link, without telling the caller.
    assert(a >= 1 && a <= NodeCount && b >= 1 && b <= NodeCount && a != b);
    assert(weight >= MinWeight && weight <= MaxWeight);
    Apply(TStoryStep::SetLink(a, b, weight));
}

void TBoardModel::PickStart(int n)
{
    assert(n >= 1 && n <= NodeCount);
    Apply(TStoryStep::PickStart(n));
}

void TBoardModel::PickEnd(int n)
{
    assert(n >= 1 && n <= NodeCount);
    Apply(TStoryStep::PickEnd(n));
}

void TBoardModel::FixEnd() { Apply(TStoryStep::FixEnd()); }
