#include "BoardModel.h"

#include <cassert>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double PixelsPerWeightUnit = 9.0;
// A node is hit strictly within this many pixels of its centre on both axes.
constexpr std::int32_t HitReach = 10;

}  // namespace

void TBoardModel::Reset()
{
    EndFollowsLast = true;
    NodeCount = 0;
    StartNode = NoNode;
    EndNode = NoNode;
    for (int i = 1; i <= MaxNodes; ++i) {
        for (int j = 1; j <= MaxNodes; ++j)
            Weights[i][j] = i == j ? 0 : NoLink;
    }
}

std::optional<TNodeAdded> TBoardModel::AddNode(TPoint p)
{
    if (NodeCount >= MaxNodes)
        return std::nullopt;

    ++NodeCount;
    TNodeAdded added{NodeCount, false, false};
    if (NodeCount == 1) {
        StartNode = 1;
        added.StartChanged = true;
    }
    if (EndFollowsLast) {
        EndNode = NodeCount;
        added.EndChanged = true;
    }
    NodePos[NodeCount] = p;
    return added;
}

int TBoardModel::HitNode(TPoint p) const
{
    for (int i = 1; i <= NodeCount; ++i) {
        const TPoint c = NodePos[i];
        if (c.X - HitReach < p.X && p.X < c.X + HitReach && c.Y - HitReach < p.Y && p.Y < c.Y + HitReach)
            return i;
    }
    return NoNode;
}

std::int32_t TBoardModel::ProposeWeight(int a, int b) const
{
    assert(a >= 1 && a <= NodeCount && b >= 1 && b <= NodeCount);
    const double dx = std::abs(NodePos[b].X - NodePos[a].X) / PixelsPerWeightUnit;
    const double dy = std::abs(NodePos[b].Y - NodePos[a].Y) / PixelsPerWeightUnit;
    return static_cast<std::int32_t>(std::lround(std::sqrt(dy * dy + dx * dx)));
}

void TBoardModel::SetLink(int a, int b, std::int32_t weight)
{
    assert(a >= 1 && a <= MaxNodes && b >= 1 && b <= MaxNodes);
    assert(weight >= MinWeight && weight <= MaxWeight);
    Weights[a][b] = weight;
    Weights[b][a] = weight;
}

void TBoardModel::PickStart(int n)
{
    assert(n >= 1 && n <= NodeCount);
    StartNode = n;
}

void TBoardModel::PickEnd(int n)
{
    assert(n >= 1 && n <= NodeCount);
    EndNode = n;
}
