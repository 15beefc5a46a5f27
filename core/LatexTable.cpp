// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LatexTable.h"

namespace {

// Narrower than LaTeX's 6pt, so that ten nodes fit an article's text width;
// the cells stay apart by twice this.
constexpr const char* ColumnSeparation = "3pt";

// In math mode, so that the node before and the star are set small beside
// the distance, one above the other, with the document's own fonts.
std::string Cell(const TNodeLabel& label)
{
    if (label.Dist == NoLink)
        return "$\\infty$";
    const std::string dist = std::to_string(label.Dist);
    const std::string via = label.Via == NoNode ? "-" : std::to_string(label.Via);
    if (label.Settled)
        return "$\\mathbf{" + dist + "}^{*}_{\\mathbf{" + via + "}}$";
    return "$" + dist + "_{" + via + "}$";
}

std::string Row(const std::vector<std::string>& cells)
{
    std::string row;
    for (const std::string& cell : cells)
        row += (row.empty() ? "" : " & ") + cell;
    return row + " \\\\\n";
}

}  // namespace

std::string LatexTable(const std::vector<TSearchStep>& steps, int nodeCount)
{
    std::string table = std::string("{\\setlength{\\tabcolsep}{") + ColumnSeparation + "}%\n\\begin{tabular}{r|r|"
                        + std::string(std::size_t(nodeCount), 'c') + "}\n";
    std::vector<std::string> header{"Paso", "Fijado"};
    for (int n = 1; n <= nodeCount; ++n)
        header.push_back(std::to_string(n));
    table += Row(header) + "\\hline\n";
    for (std::size_t row = 0; row < steps.size(); ++row) {
        std::vector<std::string> cells{std::to_string(row), std::to_string(steps[row].Settled)};
        for (int n = 1; n <= nodeCount; ++n)
            cells.push_back(Cell(steps[row].Labels[std::size_t(n)]));
        table += Row(cells);
    }
    return table + "\\end{tabular}}\n";
}
