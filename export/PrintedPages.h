// SPDX-License-Identifier: GPL-3.0-or-later
// The board, and the labelling table of its search when asked, laid out on printed pages.
#pragma once

#include "core/StepTrace.h"
#include "export/BoardDrawing.h"

#include <optional>
#include <vector>

class QPagedPaintDevice;

struct TPrintedTable {
    std::vector<TSearchStep> Steps;
    int NodeCount = 0;
};

// Paints with painter, begun on device, nothing nearer than 10 mm to the
// paper's edges nor outside the area the device prints: the board drawing
// centred at the top of the first page, 12 cm a side or the page's width if
// less, then the table below it, or on a page of its own when it does not fit
// there; a table too large for a whole page is shrunk to it.
void PaintPrintedPages(QPainter& painter, QPagedPaintDevice& device, const TBoardDrawing& drawing,
                       const std::optional<TPrintedTable>& table);
