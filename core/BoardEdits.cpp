// SPDX-License-Identifier: GPL-3.0-or-later
// Editing the board by rewriting its story: moving, deleting, reweighting.
#include "core/BoardModel.h"

#include "core/BoardGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

using TKind = TStoryStep::TKind;

// How near a point must lie to a link's line to hit it, in pixels.
constexpr double LinkReach = 3.0;

// A link has no direction, so a step that set 5-2 is also the link 2-5.
bool IsLinkOf(const TStoryStep& step, int a, int b)
{
    return step.Kind == TKind::SetLink && ((step.A == a && step.B == b) || (step.A == b && step.B == a));
}

// The node a deletion of `deleted` leaves in place of n.
int Renumbered(int n, int deleted)
{
    // After deleting node 3, node 2 keeps its number, 3 becomes NoNode and 5 becomes 4.
    if (n == deleted)
        return NoNode;
    return n > deleted ? n - 1 : n;
}

double DistanceToSegment(TPoint p, TPoint a, TPoint b)
{
    const double abx = double(b.X) - a.X;
    const double aby = double(b.Y) - a.Y;
    const double apx = double(p.X) - a.X;
    const double apy = double(p.Y) - a.Y;
    const double lengthSquared = abx * abx + aby * aby;
    // t is how far along the segment the foot of the perpendicular from p lies, clamped so that
    // beyond an end the end itself counts. For a link from (0,0) to (10,0), the point (5,4) gives
    // t 0.5 and distance 4, while (13,4) gives 1.3, clamped to 1, and distance 5. Two ends at one
    // point would divide by zero, hence t 0.
    const double t = lengthSquared == 0 ? 0 : std::clamp((apx * abx + apy * aby) / lengthSquared, 0.0, 1.0);
    return std::hypot(apx - t * abx, apy - t * aby);
}

}  // namespace

TPoint BallOnBoard(TPoint p)
{
    // Keeps the whole ball on the board: the centre stays at least 10 pixels from the left, top
    // and right edges and 9 from the bottom, the ball being 19 high.
    return {std::clamp(p.X, BallReach, BoardSize - (BallWidth - BallReach)),
            std::clamp(p.Y, BallReach, BoardSize - (BallHeight - BallReach))};
}

void TBoardModel::MoveNode(int n, TPoint p)
{
    int placed = 0;
    TBoardStory story = Story;
    for (TStoryStep& step : story) {
        // Nodes carry no number in the story; the nth PlaceNode step is node n. The count rises
        // only on such steps, and a number that matches none changes nothing.
        if (step.Kind == TKind::PlaceNode && ++placed == n) {
            step.At = BallOnBoard(p);
            Replay(story);
            return;
        }
    }
}

void TBoardModel::DeleteNode(int n)
{
    if (n < 1 || n > NodeCount)
        return;
    // Noted before Replay, which works out both picks anew.
    const int start = Renumbered(StartNode, n);
    const int end = Renumbered(EndNode, n);

    TBoardStory story;
    int placed = 0;
    // Each step is a copy, so renumbering leaves Story alone. Inside the switch, continue drops
    // the step and break keeps it.
    for (TStoryStep step : Story) {
        switch (step.Kind) {
        case TKind::PlaceNode:
            if (++placed == n)
                continue;
            break;
        case TKind::SetLink:
            if (step.A == n || step.B == n)
                continue;
            step.A = Renumbered(step.A, n);
            step.B = Renumbered(step.B, n);
            break;
        case TKind::PickStart:
        case TKind::PickEnd:
            step.A = Renumbered(step.A, n);
            break;
        case TKind::FixEnd:
            break;
        }
        story.push_back(step);
    }
    // Say node 1 is the start by default and gets deleted: start is NoNode, but the replay makes
    // the former node 2, now 1, the start, and the PickStart that follows undoes that.
    Replay(story);
    // The first node is the start and a following end is the newest node
    // unless picked otherwise; the deleted node's pick must not pass to them.
    if (StartNode != start)
        Apply(TStoryStep::PickStart(start));
    if (EndNode != end)
        Apply(TStoryStep::PickEnd(end));
}

void TBoardModel::DeleteLink(int a, int b)
{
    TBoardStory story = Story;
    // Removes every step that set this pair, in either direction; an earlier one left behind would
    // bring the link back on replay.
    std::erase_if(story, [a, b](const TStoryStep& step) { return IsLinkOf(step, a, b); });
    Replay(story);
}

void TBoardModel::ChangeWeight(int a, int b, std::int32_t weight)
{
    // A weight out of range is ignored and the story stays as it was.
    if (weight < MinWeight || weight > MaxWeight)
        return;
    TBoardStory story = Story;
    // All steps for the pair get the new weight, so the result does not depend on which of them
    // counts.
    for (TStoryStep& step : story) {
        if (IsLinkOf(step, a, b))
            step.Weight = weight;
    }
    Replay(story);
}

std::vector<TLinkEnds> TBoardModel::Links() const
{
    std::vector<TLinkEnds> links;
    for (const TStoryStep& step : Story) {
        if (step.Kind != TKind::SetLink)
            continue;
        // Smaller number first, so that 5-2 and 2-5 are found to be the same link and listed once,
        // at the place of the first.
        const TLinkEnds ends = std::minmax(step.A, step.B);
        if (std::find(links.begin(), links.end(), ends) == links.end())
            links.push_back(ends);
    }
    return links;
}

std::optional<TLinkEnds> TBoardModel::HitLink(TPoint p) const
{
    const std::vector<TLinkEnds> links = Links();
    // Searched from the back: where several links lie within reach, the one listed last wins, not
    // the nearest.
    for (auto link = links.rbegin(); link != links.rend(); ++link) {
        if (DistanceToSegment(p, NodePos[link->first], NodePos[link->second]) <= LinkReach)
            return *link;
    }
    return std::nullopt;
}
