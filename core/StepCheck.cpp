// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StepCheck.h"

#include <algorithm>
#include <cassert>

namespace {

// Checks a student's written steps against a traced search, which is traced again whenever the
// student settles another of the equally near nodes. For each row CheckTable has CheckNode judge
// the node, BestFit pick one to go on with if it is wrong, CheckRowAs compare the labels and Take
// move the run on. The choices taken so far tie these together: their count is the index of the
// next step, so a row must be checked before Take is called for it.
bool SameLabel(const TWrittenLabel& written, const TNodeLabel& right)
{
    return written.Form == TWrittenLabel::TForm::Label && written.Dist == right.Dist && written.Via == right.Via;
}

TLabelRule LabelRule(const TLabelMistake& m, int step, int start, const TSearchStep& next)
{
    if (m.Written.Form != TWrittenLabel::TForm::Label)
        return TLabelRule::Unreadable;
    if (step == 0 && m.Node == start)
        return TLabelRule::StartLabel;
    // The label itself is right, so what CheckRowAs turned down is the star on a node not yet
    // settled.
    if (SameLabel(m.Written, m.Right))
        return TLabelRule::NotSettled;
    if (m.Node == m.Settled)
        return TLabelRule::Settling;
    if (m.Before.Settled)
        return TLabelRule::AlreadySettled;
    // In a step that improved the node, a right distance leaves only the node before to be wrong.
    if (std::find(next.Improved.begin(), next.Improved.end(), m.Node) != next.Improved.end())
        return m.Written.Dist == m.Right.Dist ? TLabelRule::WrongVia : TLabelRule::Lowered;
    return m.Weight == NoLink ? TLabelRule::NotLinked : TLabelRule::NotLowered;
}

// The node among run's nearest whose step row and the row after it fit best:
// the first of the best, so the search's own choice among equals.
int BestFit(const TStudentRun& run, const TWrittenRow& row, const TWrittenRow* after)
{
    int best = NoNode;
    // Below any count, so that a row with no cell right still gets one of the nearest.
    int bestRight = -1;
    for (const int node : run.Nearest()) {
        int right = run.CheckRowAs(row, node).Right;
        if (after) {
            // Tried on a copy, so the real run keeps its choices. CheckRow passes no row after, so
            // the look ahead stops at one row.
            TStudentRun then = run;
            then.Take(node);
            right += then.Done() ? 0 : then.CheckRow(*after).Right;
        }
        // Strictly greater, so with 4 cells right for both node 3 and node 5, node 3 stays.
        if (right > bestRight) {
            best = node;
            bestRight = right;
        }
    }
    return best;
}

}  // namespace

TStudentRun::TStudentRun(const TWeightMatrix& weights, int start, int n)
    : weights(weights)
    , start(start)
    , n(n)
    , run(TraceSearch(weights, start, n))
{
}

std::vector<int> TStudentRun::Nearest() const
{
    assert(!Done());
    const std::size_t step = choices.size();
    // No step has ended yet, so there are no labels to read a least distance from.
    if (step == 0)
        return {start};
    // The search settles one of the nearest itself, so its distance is the least.
    const auto& before = run[step - 1].Labels;
    const std::int32_t least = before[run[step].Settled].Dist;
    std::vector<int> nearest;
    for (int k = 1; k <= n; ++k) {
        if (!before[k].Settled && before[k].Dist == least)
            nearest.push_back(k);
    }
    return nearest;
}

TSearchStep TStudentRun::NextSettling(int node) const
{
    const std::size_t step = choices.size();
    if (run[step].Settled == node)
        return run[step];
    // The steps taken are replayed with node as the next choice, and only that step is kept; run
    // itself does not change until Take.
    std::vector<int> prefer = choices;
    prefer.push_back(node);
    TSearchStep next = TraceSearch(weights, start, n, prefer)[step];
    assert(next.Settled == node);
    return next;
}

std::optional<TNodeMistake> TStudentRun::CheckNode(int node) const
{
    assert(!Done());
    const std::size_t step = choices.size();
    const int own = run[step].Settled;
    TNodeMistake mistake{TNodeRule::NotANode, node, own};
    if (node < 1 || node > n)
        return mistake;
    if (step == 0) {
        if (node == start)
            return std::nullopt;
        mistake.Rule = TNodeRule::NotTheStart;
        return mistake;
    }
    const auto& before = run[step - 1].Labels;
    mistake.WrittenDist = before[node].Dist;
    mistake.RightDist = before[own].Dist;
    // Tested before the distances, because a settled node may share the least one: with node 2
    // settled at 4 and node 5 next at 4, writing 2 again would otherwise pass.
    if (before[node].Settled)
        mistake.Rule = TNodeRule::AlreadySettled;
    else if (before[node].Dist == NoLink)
        mistake.Rule = TNodeRule::Unreached;
    else if (before[node].Dist != before[own].Dist)
        mistake.Rule = TNodeRule::NotNearest;
    else
        return std::nullopt;
    return mistake;
}

std::optional<TNodeMistake> TStudentRun::CheckNodeCell(const TWrittenRow& row) const
{
    std::optional<TNodeMistake> mistake = CheckNode(row.Node);
    // A number that can be read, such as 0 or one above n, stays NotANode; only a cell without a
    // number is told apart as blank or as other text.
    if (mistake && mistake->Rule == TNodeRule::NotANode && !ReadWholeNumber(row.NodeText)) {
        mistake->Written = NoNode;
        mistake->Rule = Trimmed(row.NodeText).empty() ? TNodeRule::NoneWritten : TNodeRule::NotANumber;
        mistake->WrittenText = Trimmed(row.NodeText);
    }
    return mistake;
}

TRowVerdict TStudentRun::CheckRowAs(const TWrittenRow& row, int settles) const
{
    const std::size_t step = choices.size();
    TRowVerdict verdict;
    verdict.Node = CheckNodeCell(row);
    verdict.Right = verdict.Node ? 0 : 1;
    const TSearchStep next = NextSettling(settles);
    const int u = next.Settled;
    // The first step offers the start's links from 0, whatever its diagonal.
    const TNodeLabel unreached;
    const std::int32_t du = step == 0 ? 0 : run[step - 1].Labels[u].Dist;
    for (int k = 1; k <= n; ++k) {
        const TNodeLabel& right = next.Labels[k];
        const TWrittenLabel& written = row.Label(k);
        // A missing star is no mistake, even on a settled node; a star is wrong only where the
        // node is not settled after this step.
        if (SameLabel(written, right) && (!written.Starred || right.Settled)) {
            ++verdict.Right;
            continue;
        }
        TLabelMistake& m = verdict.Labels.emplace_back();
        m.Node = k;
        m.Written = written;
        m.Right = right;
        m.Before = step == 0 ? unreached : run[step - 1].Labels[k];
        m.Settled = u;
        m.SettledDist = du;
        m.Weight = weights[u][k];
        m.Rule = LabelRule(m, int(step), start, next);
    }
    return verdict;
}

TRowVerdict TStudentRun::CheckRow(const TWrittenRow& row) const
{
    return CheckRowAs(row, CheckNode(row.Node) ? BestFit(*this, row, nullptr) : row.Node);
}

void TStudentRun::Take(int node)
{
    assert(!CheckNode(node));
    const std::size_t step = choices.size();
    choices.push_back(node);
    // When the trace already settles node here, its remaining steps hold. Otherwise all is traced
    // again with the choices so far, which leaves the steps taken as they were and changes only
    // those from here on.
    if (run[step].Settled != node)
        run = TraceSearch(weights, start, n, choices);
}

TTableVerdict CheckTable(const TWeightMatrix& weights, int start, int n, std::span<const TWrittenRow> rows)
{
    TStudentRun student(weights, start, n);
    TTableVerdict verdict;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (student.Done()) {
            // With start outside 1..n the trace has no steps, so each row ends up here.
            ++verdict.Extra;
            continue;
        }
        const TWrittenRow& row = rows[r];
        // A wrong node still needs a step to compare with and to go on from, so the following row
        // helps to choose it.
        const int settles = student.CheckNode(row.Node)
                                ? BestFit(student, row, r + 1 < rows.size() ? &rows[r + 1] : nullptr)
                                : row.Node;
        verdict.Right += verdict.Rows.emplace_back(student.CheckRowAs(row, settles)).Right;
        student.Take(settles);
    }
    verdict.Missing = std::size_t(student.StepCount() - student.StepsTaken());
    verdict.Steps = student.Steps();
    // Counts the steps without a row too, so a table cut short cannot be all right: 5 steps on 5
    // nodes make 30 cells, and 3 perfect rows give 18.
    verdict.Cells = student.StepCount() * (1 + n);
    return verdict;
}
