// SPDX-License-Identifier: GPL-3.0-or-later
// The labelling table of a route search as a LaTeX tabular.
#pragma once

#include "core/StepTrace.h"

#include <string>
#include <vector>

// A row per step and a column per node 1..nodeCount. Each cell is compact, so
// that the table of ten nodes fits an A4 article's text width and that of
// seven a Beamer slide's: "$\infty$" while unreached, else the distance with
// the node before as a subscript ("-" for the start) and, once settled, in
// bold with a star above the subscript. Plain ASCII in a group of its own
// that an article compiles with no package at all; ends in a newline.
std::string LatexTable(const std::vector<TSearchStep>& steps, int nodeCount);
