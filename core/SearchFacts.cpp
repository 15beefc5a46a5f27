// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SearchFacts.h"

#include "core/SearchObserver.h"

#include <cassert>

namespace {

// Counts as the search runs, keeping only the labels the step under way
// started from: a board is measured many times over while an exercise is
// made, and nothing of a measure is kept but its counts.
class TFactCounter final : public TSearchObserver {
public:
    TFactCounter(const TWeightMatrix& weights, int nodeCount)
        : weights(weights)
        , n(nodeCount)
    {
        before.fill(NoLink);
    }

    void Improved(int node) override { facts.Lowered += before[node] != NoLink ? 1 : 0; }

    void StepDone(int settled, const TSearchTables& tables) override
    {
        // The start's own step chooses nothing and offers only first paths.
        if (started) {
            const std::int32_t least = before[settled];
            bool choiceTie = false;
            for (int k = 1; k <= n; ++k) {
                if (k == settled || done[k] || before[k] == NoLink)
                    continue;
                choiceTie = choiceTie || before[k] == least;
                if (weights[settled][k] != NoLink && least + weights[settled][k] == before[k])
                    ++facts.ReachTies;
            }
            facts.ChoiceTies += choiceTie ? 1 : 0;
        }
        started = true;
        done[settled] = true;
        for (int k = 1; k <= n; ++k) {
            before[k] = tables.Dist[k];
            via[k] = tables.Via[k];
        }
    }

    TSearchFacts Facts() const
    {
        TSearchFacts counted = facts;
        // Each route is its node's chain of nodes before, back to the start.
        for (int k = 1; k <= n; ++k) {
            for (int v = k; before[v] != NoLink && via[v] != NoNode; v = via[v])
                ++counted.RouteLinks[k];
        }
        return counted;
    }

private:
    const TWeightMatrix& weights;
    int n;
    bool started = false;
    std::array<bool, MatrixSize + 1> done{};
    // The labels as the last step left them.
    std::array<std::int32_t, MatrixSize + 1> before;
    std::array<int, MatrixSize + 1> via{};
    TSearchFacts facts;
};

}  // namespace

TSearchFacts MeasureSearch(const TWeightMatrix& weights, int start, int n)
{
    assert(start >= 1 && start <= n && n <= MatrixSize);
    TFactCounter counter(weights, n);
    ObserveSearch(weights, start, n, counter);
    return counter.Facts();
}
