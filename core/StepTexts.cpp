// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StepTexts.h"

#include "core/LabelText.h"

namespace {

// Turns traced steps into what is displayed: the algorithm line a step stands on, and the table as
// tab-separated text. These constants are indexes into AlgorithmLines and must change with its
// order.
constexpr std::size_t StartLine = 0;
constexpr std::size_t SettleLine = 2;
constexpr std::size_t LowerLine = 4;

}  // namespace

std::size_t AlgorithmLine(std::size_t index, const TSearchStep& step)
{
    // Tested before Improved, since the first step may lower labels too.
    if (index == 0)
        return StartLine;
    return step.Improved.empty() ? SettleLine : LowerLine;
}

std::string SpreadsheetTable(const std::vector<TSearchStep>& steps, int nodeCount)
{
    std::string table = "Paso\tFijado";
    for (int n = 1; n <= nodeCount; ++n)
        table += '\t' + std::to_string(n);
    table += '\n';
    for (std::size_t row = 0; row < steps.size(); ++row) {
        table += std::to_string(row) + '\t' + std::to_string(steps[row].Settled);
        for (int n = 1; n <= nodeCount; ++n)
            table += '\t' + LabelText(steps[row].Labels[std::size_t(n)]);
        table += '\n';
    }
    return table;
}
