// SPDX-License-Identifier: GPL-3.0-or-later
// The board in words, as screen readers tell it in both editions (UTF-8).
#pragma once

#include "core/BoardModel.h"

#include <string>

// What the listing says when the end cannot be reached from the start.
inline constexpr char NoRouteText[] = "Nodos no conectados";

// Its nodes and links, and the route shown, if any:
// "3 nodos, 2 enlaces; ruta 1–2–3, distancia 25". shownRoute may be null.
std::string BoardSummary(const TBoardModel& model, const TPathRec* shownRoute);

// One node with its links in the order of their other ends, and its part in
// the search: "Nodo 3: enlaces con 1, peso 5, y con 4, peso 12; nodo de fin".
// n must be a node of the board.
std::string NodeSummary(const TBoardModel& model, int n);

// Every node's summary, one a line ("\n"), in node order; empty for an empty board.
std::string NodeList(const TBoardModel& model);
