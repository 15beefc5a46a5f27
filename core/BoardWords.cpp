// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BoardWords.h"

#include <cassert>
#include <vector>

namespace {

// Puts a board into Spanish phrases, reading the model without changing it. BoardSummary gives the
// totals and an optional route; NodeSummary joins a node's links from LinksOf with its role as
// start or end, and NodeList strings those summaries together. Counted uses the singular for
// exactly 1, so 0 takes the plural.
std::string Counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

std::string LinksOf(const TBoardModel& model, int n)
{
    std::vector<int> ends;
    for (int other = 1; other <= model.NodeCount; ++other) {
        // A weight of 0 is a real link, so only NoLink means none; the diagonal also holds 0 and
        // has to be skipped by number.
        if (other != n && model.Weights[n][other] != NoLink)
            ends.push_back(other);
    }
    if (ends.empty())
        return "sin enlaces";
    std::string words = ends.size() == 1 ? "enlace" : "enlaces";
    for (std::size_t i = 0; i < ends.size(); ++i) {
        // Three links read "enlaces con 1, peso 5, con 4, peso 12, y con 6, peso 2".
        if (i > 0)
            words += i + 1 == ends.size() ? ", y" : ",";
        words += " con " + std::to_string(ends[i]) + ", peso " + std::to_string(model.Weights[n][ends[i]]);
    }
    return words;
}

}  // namespace

std::string BoardSummary(const TBoardModel& model, const TPathRec* shownRoute)
{
    std::string summary = Counted(model.NodeCount, "nodo", "nodos") + ", " + Counted(model.Links().size(), "enlace", "enlaces");
    if (shownRoute != nullptr) {
        summary += "; ruta ";
        for (int i = 1; i <= shownRoute->Count; ++i)
            summary += (i > 1 ? "\u2013" : "") + std::to_string(shownRoute->Nodes[i]);
        summary += ", distancia " + std::to_string(shownRoute->Cost);
    }
    return summary;
}

std::string NodeSummary(const TBoardModel& model, int n)
{
    assert(n >= 1 && n <= model.NodeCount);
    std::string summary = "Nodo " + std::to_string(n) + ": " + LinksOf(model, n);
    // Must be tested first, or a node that is both would be called only the start.
    if (n == model.StartNode && n == model.EndNode)
        summary += "; nodo de empiezo y de fin";
    else if (n == model.StartNode)
        summary += "; nodo de empiezo";
    else if (n == model.EndNode)
        summary += "; nodo de fin";
    return summary;
}

std::string NodeList(const TBoardModel& model)
{
    std::string list;
    for (int n = 1; n <= model.NodeCount; ++n)
        list += (n > 1 ? "\n" : "") + NodeSummary(model, n);
    return list;
}
