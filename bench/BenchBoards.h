// SPDX-License-Identifier: GPL-3.0-or-later
// Boards the benchmarks share.
#pragma once

#include "core/BoardModel.h"

#include <cmath>

// Thirty nodes on a circle, every pair linked with its proposed weight: the
// fullest board there can be.
inline TBoardModel CompleteBoard()
{
    TBoardModel model;
    for (int i = 0; i < MaxNodes; ++i) {
        const double angle = 2 * M_PI * i / MaxNodes;
        model.AddNode({160 + int(140 * std::sin(angle)), 160 - int(140 * std::cos(angle))});
    }
    for (int a = 1; a <= MaxNodes; ++a) {
        for (int b = a + 1; b <= MaxNodes; ++b)
            model.SetLink(a, b, model.ProposeWeight(a, b));
    }
    return model;
}
