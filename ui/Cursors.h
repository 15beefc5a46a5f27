// SPDX-License-Identifier: GPL-3.0-or-later
// The board's pointer shapes, one slot per tool, built once from the embedded cursors.
#pragma once

#include "board/ToolMode.h"

#include <QCursor>

#include <array>

enum TCursorSlot { crArrow = 0, crPickNode = 1, crPlaceNode = 2, crDrawLink = 3 };

class TCursorTable {
public:
    TCursorTable();
    const QCursor& operator[](TCursorSlot slot) const { return cursors[slot]; }

private:
    std::array<QCursor, 4> cursors;
};

// The board's pointer shape for tool.
TCursorSlot CursorFor(TToolMode tool);
