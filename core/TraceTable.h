// SPDX-License-Identifier: GPL-3.0-or-later
// The step trace as text: a cell per label, a CSV row per step.
#pragma once

#include "core/StepTrace.h"

#include <string>
#include <vector>

// "∞" while unreached, else "d/p" (p is "-" for the start), with "*" once
// settled: "0/-*", "12/3", "17/2*". UTF-8.
std::string TraceCell(const TNodeLabel& label);

// The header "paso,nodo,1,2,…,n", then for each step its number (from 0), the
// node it settled and the cells of nodes 1..n; every line ends in "\n".
std::string TraceTable(const std::vector<TSearchStep>& steps, int n);
