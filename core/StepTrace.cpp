// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StepTrace.h"

#include "core/SearchObserver.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace {

// Keeps a row of labels each time the search ends a step.
class TStepRecorder final : public TSearchObserver {
public:
    TStepRecorder(int nodeCount, std::span<const int> preferred)
        : n(nodeCount)
        , prefer(preferred)
    {
    }

    void Improved(int node) override { improved.push_back(node); }

    // The first entry is not read, so a list of one holds no preference.
    bool ChoosesAmongNearest() const override { return prefer.size() > 1; }

    int Choose(std::span<const int> nearest) override
    {
        // StepDone adds a step only when it ends, so the count is the index of the one under way.
        const std::size_t step = steps.size();
        // With preferences 1, 3 and nearest nodes 2 and 3, step 1 settles 3; a preference that is
        // missing or not among the nearest falls back to the lowest.
        if (step < prefer.size() && std::find(nearest.begin(), nearest.end(), prefer[step]) != nearest.end())
            return prefer[step];
        return nearest.front();
    }

    void StepDone(int settled, const TSearchTables& tables) override
    {
        TSearchStep& step = steps.emplace_back();
        step.Settled = settled;
        // The new step's list is empty, so the swap also clears improved for the next step.
        step.Improved.swap(improved);
        // Set before the labels are copied, so the node shows as settled in its own step's row.
        settledSoFar[settled] = true;
        for (int i = 1; i <= n; ++i)
            step.Labels[i] = {tables.Dist[i], tables.Via[i], settledSoFar[i]};
    }

    std::vector<TSearchStep> TakeSteps() { return std::move(steps); }

private:
    int n;
    // A view only: the caller's list must outlive the search.
    std::span<const int> prefer;  // by step
    std::vector<int> improved;  // by the step under way
    // Each step settles the node it names, and a settled node stays settled.
    std::array<bool, MatrixSize + 1> settledSoFar{};
    std::vector<TSearchStep> steps;
};

}  // namespace

std::vector<TSearchStep> TraceSearch(const TWeightMatrix& weights, int start, int n)
{
    return TraceSearch(weights, start, n, {});
}

std::vector<TSearchStep> TraceSearch(const TWeightMatrix& weights, int start, int n, std::span<const int> prefer)
{
    assert(n <= MatrixSize);
    if (start < 1 || start > n)
        return {};
    TStepRecorder recorder(n, prefer);
    ObserveSearch(weights, start, n, recorder);
    return recorder.TakeSteps();
}
