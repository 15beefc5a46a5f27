// SPDX-License-Identifier: GPL-3.0-or-later
// The labelling table of a route search as a LaTeX tabular.
#pragma once

#include "core/StepTrace.h"

#include <QString>

#include <vector>

// A row per step and a column per node 1..nodeCount, with the step window's
// cells: "$\infty$" while unreached, else "d (p)", p "--" for the start, and
// " *" once settled, settled cells in bold. Plain ASCII that an article
// compiles with no package at all; ends in a newline.
QString LatexTable(const std::vector<TSearchStep>& steps, int nodeCount);
