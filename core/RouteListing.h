// SPDX-License-Identifier: GPL-3.0-or-later
// The route as the listing shows it, hop by hop.
#pragma once

#include "core/BoardModel.h"

#include <string>

// "NODO a", "   Peso = w", "NODO b", ... for the nodes of route, lines joined
// by CR LF, with no break after the last one.
std::string RouteListing(const TPathRec& route, const TWeightMatrix& weights);
