// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchFacts.h"

#include "StepTrace.h"

#include <cassert>

TSearchFacts MeasureSearch(const TWeightMatrix& weights, int start, int n)
{
    assert(start >= 1 && start <= n);
    const std::vector<TSearchStep> steps = TraceSearch(weights, start, n);
    TSearchFacts facts;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        // The labels the step chose from and offered against.
        const auto& before = steps[i - 1].Labels;
        const int u = steps[i].Settled;
        const std::int32_t least = before[u].Dist;
        bool choiceTie = false;
        for (int k = 1; k <= n; ++k) {
            if (k == u || before[k].Settled || before[k].Dist == NoLink)
                continue;
            choiceTie = choiceTie || before[k].Dist == least;
            if (weights[u][k] != NoLink && least + weights[u][k] == before[k].Dist)
                ++facts.ReachTies;
        }
        facts.ChoiceTies += choiceTie ? 1 : 0;
        for (const int k : steps[i].Improved)
            facts.Lowered += before[k].Dist != NoLink ? 1 : 0;
    }
    if (!steps.empty()) {
        // Each route is its node's chain of nodes before, back to the start.
        const auto& last = steps.back().Labels;
        for (int k = 1; k <= n; ++k) {
            for (int v = k; last[v].Dist != NoLink && last[v].Via != NoNode; v = last[v].Via)
                ++facts.RouteLinks[k];
        }
    }
    return facts;
}
