// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ExerciseLayout.h"

#include "core/BoardGeometry.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// Of this many random spots, a node goes to the one farthest from the nodes
// placed before it, which spreads the nodes over the board.
constexpr int SpotsPerNode = 10;
// The farthest a centre goes right or down: BoardMargin pixels from the last.
constexpr int LastCentre = BoardSize - 1 - BoardMargin;

// A line drawn on the board strays up to half a pixel from the exact
// segment, so weights are kept a pixel further from other links.
TBox Grown(const TBox& box) { return {box.Left - 1, box.Top - 1, box.Right + 1, box.Bottom + 1}; }

std::optional<std::vector<TPoint>> PlaceNodes(TSeededRandom& random, int nodeCount)
{
    const std::int64_t spacing2 = std::int64_t{MinNodeSpacing(nodeCount)} * MinNodeSpacing(nodeCount);
    std::vector<TPoint> centres;
    for (int n = 0; n < nodeCount; ++n) {
        std::optional<TPoint> best;
        std::int64_t bestGap2 = 0;
        for (int spot = 0; spot < SpotsPerNode; ++spot) {
            TPoint p;
            p.X = random.Between(BoardMargin, LastCentre);
            p.Y = random.Between(BoardMargin, LastCentre);
            std::int64_t gap2 = std::numeric_limits<std::int64_t>::max();
            for (const TPoint& c : centres)
                gap2 = std::min(gap2, SquaredDistance(p, c));
            if (gap2 >= spacing2 && gap2 > bestGap2) {
                best = p;
                bestGap2 = gap2;
            }
        }
        if (!best)
            return std::nullopt;
        centres.push_back(*best);
    }
    return centres;
}

// Node sets joined so far, for spanning the board with links.
class TJoined {
public:
    explicit TJoined(int nodeCount)
        : parent(nodeCount + 1)
    {
        std::iota(parent.begin(), parent.end(), 0);
    }

    int Root(int n)
    {
        while (parent[n] != n)
            n = parent[n] = parent[parent[n]];
        return n;
    }

    // Joins a's set with b's; false when they were one already.
    bool Join(int a, int b)
    {
        a = Root(a);
        b = Root(b);
        if (a == b)
            return false;
        parent[b] = a;
        return true;
    }

private:
    std::vector<int> parent;
};

// Every link that could be drawn readably among the others: shorter links
// first, so they form a mesh of near neighbours.
std::vector<TLinkEnds> ReadableLinks(const std::vector<TPoint>& centres, std::int32_t maxWeight)
{
    const int nodeCount = int(centres.size());
    const auto at = [&](int n) { return centres[n - 1]; };
    struct TPair {
        std::int64_t Length2;
        TLinkEnds Ends;
    };
    std::vector<TPair> pairs;
    for (int a = 1; a <= nodeCount; ++a) {
        for (int b = a + 1; b <= nodeCount; ++b)
            pairs.push_back({SquaredDistance(at(a), at(b)), {a, b}});
    }
    // Lengths and then numbers decide, so the order is the same everywhere.
    std::sort(pairs.begin(), pairs.end(), [](const TPair& l, const TPair& r) {
        return l.Length2 != r.Length2 ? l.Length2 < r.Length2 : l.Ends < r.Ends;
    });

    std::vector<TLinkEnds> links;
    std::vector<TBox> weightBoxes;
    const auto amongLinks = [&](int a, int b, const TBox& box) {
        for (std::size_t i = 0; i < links.size(); ++i) {
            const auto [c, d] = links[i];
            const bool sharesEnd = c == a || c == b || d == a || d == b;
            if (Overlap(box, weightBoxes[i]) || (!sharesEnd && SegmentsMeet(at(a), at(b), at(c), at(d)))
                || SegmentMeetsBox(at(a), at(b), Grown(weightBoxes[i])) || SegmentMeetsBox(at(c), at(d), Grown(box))
                || !LineClearOfWeight(at(a), at(b), weightBoxes[i]) || !LineClearOfWeight(at(c), at(d), box))
                return false;
        }
        return true;
    };
    const auto clearOfNodes = [&](int a, int b, const TBox& box) {
        for (int c = 1; c <= nodeCount; ++c) {
            if (Overlap(box, BallBox(at(c))) || (c != a && c != b && PassesWithin(at(a), at(b), at(c), LinkClearance)))
                return false;
        }
        return true;
    };
    // Most long pairs cross a shorter link, which is the quicker test.
    for (const TPair& pair : pairs) {
        const auto [a, b] = pair.Ends;
        const TBox box = WeightBox(at(a), at(b), maxWeight);
        if (LineClearOfOwnWeight(at(a), at(b), maxWeight) && amongLinks(a, b, box) && clearOfNodes(a, b, box)) {
            links.emplace_back(a, b);
            weightBoxes.push_back(box);
        }
    }
    return links;
}

}  // namespace

int MinNodeSpacing(int nodeCount) { return nodeCount <= CloseNodeCount ? NodeSpacing : CloseNodeSpacing; }

std::optional<TLayout> ProposeLayout(TSeededRandom& random, int nodeCount, std::int32_t maxWeight)
{
    std::optional<std::vector<TPoint>> centres = PlaceNodes(random, nodeCount);
    if (!centres)
        return std::nullopt;
    std::vector<TLinkEnds> readable = ReadableLinks(*centres, maxWeight);

    // A random tree of readable links through every node, then some more.
    random.Shuffle(readable);
    TJoined joined(nodeCount);
    TLayout layout{std::move(*centres), {}};
    std::vector<TLinkEnds> others;
    for (const TLinkEnds& link : readable) {
        if (joined.Join(link.first, link.second))
            layout.Links.push_back(link);
        else
            others.push_back(link);
    }
    if (int(layout.Links.size()) != nodeCount - 1)
        return std::nullopt;
    const int more = std::min(int(others.size()), random.Between((nodeCount + 1) / 2, nodeCount - 1));
    layout.Links.insert(layout.Links.end(), others.begin(), others.begin() + more);
    return layout;
}
