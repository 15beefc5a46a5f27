// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PracticeSession.h"

#include "core/CheckTexts.h"
#include "core/LabelText.h"

#include <algorithm>
#include <cassert>

namespace {

// Leads a student through a route search one step at a time. Clicks, typed numbers and whole rows
// are judged against run, and a wrong answer leaves the practice at the same step with its tries,
// scores and feedback updated. Right answers and shown steps both end in TakeStep, the one place
// that moves run forward. Route, Marks and Summary then read the labels of the steps taken.
// Without a start run is empty, so Practising, Done or StepsTaken is asked before it is used.
std::string Number(int n) { return std::to_string(n); }

// A reason from the checker, which starts in lower case ("d(5) no baja…"),
// to follow a lead-in such as "Mal: ".
std::string Reason(const std::string& reason) { return reason + '.'; }

// "1 nodo mal elegido", "2 etiquetas": a count with its noun in the right number.
std::string Count(int n, const char* one, const char* many) { return Number(n) + ' ' + (n == 1 ? one : many); }

// The separator depends on joined already holding text, so empty parts at the front would add
// none.
std::string Joined(const std::vector<std::string>& parts, const std::string& separator)
{
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : separator) + part;
    return joined;
}

// "7", "7 y 9", "2, 7 y 9".
std::string Listed(const std::vector<int>& nodes)
{
    std::string listed;
    // Testing i == 0 first matters for a single node, which is also the last and must not get " y
    // " before it.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        listed += (i == 0 ? "" : i + 1 == nodes.size() ? " y " : ", ") + Number(nodes[i]);
    return listed;
}

}  // namespace

TPracticeSession::TPracticeSession(const TWeightMatrix& weights, int start, int end, int nodeCount, TPracticeMode mode)
    : mode(mode)
    , end(end)
    , nodeCount(nodeCount)
{
    if (start != NoNode)
        run.emplace(weights, start, nodeCount);
}

const TSearchStep& TPracticeSession::TakenStep(int step) const
{
    assert(run && step >= 0 && step < run->StepsTaken());
    return run->Steps()[std::size_t(step)];
}

std::string TPracticeSession::Instruction() const
{
    if (!run)
        return "Elija un nodo de empiezo en el tablero para practicar.";
    if (run->Done())
        return "Búsqueda terminada.";
    const std::string step = "Paso " + Number(run->StepsTaken());
    if (mode == TPracticeMode::NextNode)
        return step + ": ¿qué nodo se fija ahora? Haga clic en él en el tablero o escriba su número.";
    // A no-break space keeps "d (p)" on one line.
    return step
           + ": escriba el nodo que se fija y cambie las etiquetas que bajan, como d\u00A0(p); luego, "
             "Comprobar (Intro).";
}

void TPracticeSession::AnswerClick(int hitNode)
{
    if (mode != TPracticeMode::NextNode || !Practising())
        return;
    // The second press of a double click on the node just settled.
    if (!answeredSinceStep && run->StepsTaken() > 0 && hitNode == TakenStep(run->StepsTaken() - 1).Settled)
        return;
    // A miss costs no try and no score, but it counts as an answer: a later press on the node just
    // settled is then judged instead of ignored.
    if (hitNode == NoNode) {
        answeredSinceStep = true;
        feedback = "Haga clic sobre un nodo.";
        return;
    }
    AnswerNode(hitNode);
}

void TPracticeSession::AnswerTyped(const std::string& text)
{
    if (mode != TPracticeMode::NextNode || !Practising())
        return;
    // Typing has no double press to filter out, so even the node just settled is judged when
    // typed. Text that is not a whole number only changes the feedback.
    answeredSinceStep = true;
    if (const std::optional<std::int32_t> node = ReadWholeNumber(text))
        AnswerNode(*node);
    else
        feedback = "Escriba el número de un nodo.";
}

void TPracticeSession::AnswerNode(int node)
{
    answeredSinceStep = true;
    if (const std::optional<TNodeMistake> mistake = run->CheckNode(node)) {
        ++score.NodeMistakes;
        ++wrongTries;
        feedback = "Mal: " + Reason(NodeReason(*mistake));
        return;
    }
    TakeStep(node, false);
}

std::vector<std::string> TPracticeSession::RowToWrite() const
{
    std::vector<std::string> cells{""};
    const int step = StepsTaken();
    // Step 0 has no row before it, so its cells come from a default label; later ones copy the
    // labels of step - 1.
    for (int k = 1; k <= nodeCount; ++k)
        cells.push_back(step == 0 ? LabelText(TNodeLabel{}) : LabelText(TakenStep(step - 1).Labels[std::size_t(k)]));
    return cells;
}

bool TPracticeSession::CheckRow(const std::vector<std::string>& cells)
{
    // The test for empty cells also guards the front() call below.
    if (mode != TPracticeMode::WholeRow || !Practising() || cells.empty())
        return false;
    TWrittenRow row;
    row.NodeText = Trimmed(cells.front());
    // Unreadable text becomes NoNode, while NodeText keeps what was written for the check.
    row.Node = ReadWholeNumber(row.NodeText).value_or(NoNode);
    // Cell 0 is the node, so the label of node k, in cells[k], lands at row.Labels[k - 1].
    for (std::size_t k = 1; k < cells.size(); ++k)
        row.Labels.push_back(ReadLabel(cells[k]));
    const TRowVerdict verdict = run->CheckRow(row);
    if (verdict.AllRight()) {
        TakeStep(row.Node, false);
        return true;
    }

    ++wrongTries;
    // Index 0 is the node's cell and index k the label of node k, hence the extra place. Starting
    // from default verdicts leaves every cell without a mistake as right.
    cellVerdicts.assign(std::size_t(nodeCount) + 1, TCellVerdict{});
    std::vector<std::string> told{Number(verdict.Right) + " de " + Number(nodeCount + 1) + " celdas bien:"};
    if (verdict.Node) {
        ++score.NodeMistakes;
        cellVerdicts.front() = {false, Reason(NodeReason(*verdict.Node))};
        told.push_back("Nodo que se fija: " + cellVerdicts.front().Reason);
    }
    for (const TLabelMistake& mistake : verdict.Labels) {
        TCellVerdict& cell = cellVerdicts[std::size_t(mistake.Node)];
        cell = {false, Reason(LabelReason(mistake))};
        told.push_back("Nodo " + Number(mistake.Node) + ": " + cell.Reason);
    }
    // Each wrong label is scored, yet the whole row used up just one try: three wrong labels add 3
    // here and 1 to wrongTries.
    score.LabelMistakes += int(verdict.Labels.size());
    feedback = Joined(told, "\n");
    return false;
}

void TPracticeSession::ShowStep()
{
    // Steps taken have indices 0 to StepsTaken() - 1, so StepsTaken() itself is the index of the
    // step under way.
    if (CanShow())
        TakeStep(run->Steps()[std::size_t(run->StepsTaken())].Settled, true);
}

void TPracticeSession::TakeStep(int node, bool shown)
{
    // Must run before wrongTries is reset. A step got right after a wrong try adds to neither
    // count.
    if (shown)
        ++score.StepsShown;
    else if (wrongTries == 0)
        ++score.RightFirstTime;
    wrongTries = 0;
    answeredSinceStep = false;
    cellVerdicts.clear();
    run->Take(node);
    // Read after Take, so the first step taken is numbered 0, the number Instruction gave it.
    const int step = run->StepsTaken() - 1;
    const TSearchStep& taken = TakenStep(step);

    feedback = (shown ? "Paso " + Number(step) + ": se fija " : "Bien: en el paso " + Number(step) + " se fija ")
               + Number(node) + ", a distancia " + DistText(taken.Labels[std::size_t(node)].Dist) + '.';
    std::vector<std::string> lowered;
    for (int k : taken.Improved)
        lowered.push_back(Number(k) + " a " + LabelText(taken.Labels[std::size_t(k)]));
    if (!lowered.empty())
        feedback += " Bajan: " + Joined(lowered, ", ") + '.';
}

std::vector<int> TPracticeSession::Route() const
{
    std::vector<int> route;
    if (!Done() || end == NoNode || end == run->Start())
        return route;
    const TSearchStep& last = run->Steps().back();
    if (last.Labels[std::size_t(end)].Dist == NoLink)
        return route;
    // Walks back from the end through Via, putting each node in front: with 5 reached via 3 and 3
    // via start 1, the route grows 5, then 3 5, then 1 3 5. The start's NoNode stops it, and the
    // size test bounds the walk if the chain never gets there.
    for (int v = end; v != NoNode && route.size() <= std::size_t(nodeCount); v = last.Labels[std::size_t(v)].Via)
        route.insert(route.begin(), v);
    return route;
}

std::optional<TPracticeMarks> TPracticeSession::Marks() const
{
    if (StepsTaken() == 0)
        return std::nullopt;
    return TPracticeMarks{TakenStep(StepsTaken() - 1), Route()};
}

std::string TPracticeSession::Summary() const
{
    if (!Done())
        return {};
    const TSearchStep& last = run->Steps().back();
    const std::string start = Number(run->Start());
    std::vector<std::string> lines;
    if (end != NoNode && end != run->Start()) {
        const std::vector<int> route = Route();
        std::vector<std::string> nodes;
        for (int v : route)
            nodes.push_back(Number(v));
        // The search is over and the end is neither missing nor the start, so an empty route can
        // only mean that the end was not reached.
        lines.push_back(route.empty() ? "Desde " + start + " no se llega a " + Number(end) + '.'
                                      : "Ruta de " + start + " a " + Number(end) + ": " + Joined(nodes, " – ")
                                            + ", distancia " + DistText(last.Labels[std::size_t(end)].Dist) + '.');
    }

    std::vector<int> unreached;
    for (int k = 1; k <= nodeCount; ++k) {
        if (last.Labels[std::size_t(k)].Dist == NoLink)
            unreached.push_back(k);
    }
    if (unreached.size() == 1)
        lines.push_back("Nodo que no se alcanza desde " + start + ": " + Listed(unreached) + '.');
    else if (!unreached.empty())
        lines.push_back("Nodos que no se alcanzan desde " + start + ": " + Listed(unreached) + '.');

    std::vector<std::string> mistakes;
    if (score.NodeMistakes > 0)
        mistakes.push_back(Count(score.NodeMistakes, "nodo mal elegido", "nodos mal elegidos"));
    if (score.LabelMistakes > 0)
        mistakes.push_back(Count(score.LabelMistakes, "etiqueta", "etiquetas"));
    // The first-time count is set against all steps: of 5 steps, 3 right at once, 1 after an error
    // and 1 shown read "3 de 5".
    std::string how = Number(score.RightFirstTime) + " de " + Number(run->StepCount())
                      + " pasos a la primera; errores: " + (mistakes.empty() ? "ninguno" : Joined(mistakes, ", "));
    if (score.StepsShown > 0)
        how += "; " + Count(score.StepsShown, "paso mostrado", "pasos mostrados");
    lines.push_back(how + '.');
    return Joined(lines, "\n");
}
