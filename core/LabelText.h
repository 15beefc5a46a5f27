// SPDX-License-Identifier: GPL-3.0-or-later
// A node's label as students see it: in the windows, the checker's answers and the documents.
#pragma once

#include "core/StepTrace.h"

#include <cstdint>
#include <string>

// "∞" while unreached, else "d (p)", p "–" for the start, with " *" once
// settled: "12 (3)", "0 (–) *". UTF-8. (The CSV of --trace keeps its own
// "12/3*", a file format: TraceCell.)
std::string LabelText(const TNodeLabel& label);

// A distance as a label writes it: the number, or "∞" while unreached.
std::string DistText(std::int32_t dist);
