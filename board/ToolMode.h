// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's current tool, which decides what a gesture on the board does.
#pragma once

#include <cstdint>

enum TToolMode : std::uint8_t {
    tlInsertNode = 1,
    tlConnect = 2,
    tlPickStart = 3,
    tlPickEnd = 4,
    tlSelect = 6,
};
