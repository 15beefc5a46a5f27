// SPDX-License-Identifier: GPL-3.0-or-later
// What the board holds, in words for screen readers.
#pragma once

#include "core/BoardModel.h"

#include <QString>

// Its nodes and links, and the route shown, if any: "3 nodos, 2 enlaces; ruta 1–2–3, distancia 31".
QString BoardDescription(const TBoardModel& model, const TPathRec* shownRoute);
