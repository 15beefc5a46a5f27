// SPDX-License-Identifier: GPL-3.0-or-later
// An independent labelling table for route search tests, filled as the textbook does.
#pragma once

#include "core/StepTrace.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Independent reference: the labelling table as the textbook fills it, on
// 64-bit distances and a node-before table, with no path records. Each step
// settles the nearest unsettled reached node (the start first; among equals
// the one choose names, the lowest number when it names none of them) and
// betters, strictly, the labels of its unsettled neighbours.
inline std::vector<TSearchStep> TextbookTable(const TWeightMatrix& weights, int start, int n,
                                              const std::function<int(int, const std::vector<int>&)>& choose = {})
{
    std::vector<std::optional<std::int64_t>> dist(n + 1);
    std::vector<int> via(n + 1, NoNode);
    std::vector<bool> settled(n + 1, false);
    std::vector<TSearchStep> steps;
    dist[start] = 0;
    for (int u = start; u != NoNode;) {
        TSearchStep& step = steps.emplace_back();
        step.Settled = u;
        settled[u] = true;
        for (int v = 1; v <= n; ++v) {
            if (settled[v] || weights[u][v] == NoLink)
                continue;
            const std::int64_t offer = *dist[u] + weights[u][v];
            if (!dist[v] || offer < *dist[v]) {
                dist[v] = offer;
                via[v] = u;
                step.Improved.push_back(v);
            }
        }
        for (int v = 1; v <= n; ++v) {
            step.Labels[v].Dist = dist[v] ? static_cast<std::int32_t>(*dist[v]) : NoLink;
            step.Labels[v].Via = via[v];
            step.Labels[v].Settled = settled[v];
        }
        u = NoNode;
        for (int v = 1; v <= n; ++v) {
            if (!settled[v] && dist[v] && (u == NoNode || *dist[v] < *dist[u]))
                u = v;
        }
        std::vector<int> nearest;
        for (int v = 1; v <= n; ++v) {
            if (u != NoNode && !settled[v] && dist[v] == dist[u])
                nearest.push_back(v);
        }
        if (nearest.size() > 1 && choose) {
            const int chosen = choose(int(steps.size()), nearest);
            if (std::find(nearest.begin(), nearest.end(), chosen) != nearest.end())
                u = chosen;
        }
    }
    return steps;
}
