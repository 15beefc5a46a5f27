// SPDX-License-Identifier: GPL-3.0-or-later
// What the step by step shows beside the search, the same in every window and
// page that shows it: the algorithm in five lines, the line each step stands
// on, the table as a spreadsheet takes it, and the pace of playing the steps.
#pragma once

#include "core/StepTrace.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// UTF-8, indented as the algorithm nests.
inline constexpr std::array<std::string_view, 5> AlgorithmLines{
    "Inicio: fijar el nodo de empiezo, d = 0; los demás, ∞", "Mientras quede un nodo alcanzado sin fijar:",
    "    u = el nodo sin fijar de menor d; fijar u",         "    para cada enlace u–v con d(u) + peso < d(v):",
    "        d(v) = d(u) + peso; anterior(v) = u",
};

// The index in AlgorithmLines of the line that step (index in its search)
// stands on: the start for the first step, the settling for a step that
// lowered no label, the lowering for one that did.
std::size_t AlgorithmLine(std::size_t index, const TSearchStep& step);

// The header "Paso, Fijado, 1..nodeCount", then a line a step: its number
// (from 0), the node it settled and each label as the table writes it; tabs
// between cells, every line ending in "\n".
std::string SpreadsheetTable(const std::vector<TSearchStep>& steps, int nodeCount);

// Milliseconds between steps when playing at speed 1 (slow) to 10 (fast).
constexpr int PlayInterval(int speed) { return 2200 - 200 * speed; }
