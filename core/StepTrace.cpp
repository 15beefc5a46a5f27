#include "StepTrace.h"

#include "SearchObserver.h"

#include <cassert>
#include <utility>

namespace {

// Keeps a row of labels each time the search ends a step.
class TStepRecorder final : public TSearchObserver {
public:
    TStepRecorder(int startNode, int nodeCount)
        : start(startNode)
        , n(nodeCount)
    {
    }

    void Improved(int node) override { improved.push_back(node); }

    void StepDone(int settled, const TSearchTables& tables) override
    {
        TSearchStep& step = steps.emplace_back();
        step.Settled = settled;
        step.Improved.swap(improved);
        for (int i = 1; i <= n; ++i)
            step.Labels[i] = Label(tables, i);
    }

    std::vector<TSearchStep> TakeSteps() { return std::move(steps); }

private:
    int start;
    int n;
    std::vector<int> improved;  // by the step under way
    std::vector<TSearchStep> steps;

    TNodeLabel Label(const TSearchTables& tables, int i) const
    {
        TNodeLabel label;
        label.Dist = tables.Dist[i];
        label.Settled = tables.Settled[i];
        // An unreached node's record names the start, and the start's names
        // itself: neither has a node before it.
        const TPathRec& path = tables.Paths[i];
        if (i != start && label.Dist != NoLink)
            label.Via = path.Nodes[path.Count - 1];
        return label;
    }
};

}  // namespace

std::vector<TSearchStep> TraceSearch(const TWeightMatrix& weights, int start, int n)
{
    assert(n <= MatrixSize);
    if (start < 1 || start > n)
        return {};
    TStepRecorder recorder(start, n);
    ObserveSearch(weights, start, n, recorder);
    return recorder.TakeSteps();
}
