// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/PrintedPages.h"

#include "export/PaperUnits.h"
#include "export/TablePainter.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double BoardSideMm = 120;
constexpr double GapMm = 10;

}  // namespace

void PaintPrintedPages(QPainter& painter, QPagedPaintDevice& device, const TBoardDrawing& drawing,
                       const std::optional<TPrintedTable>& table)
{
    const double dotsPerMm = device.logicalDpiX() / MmPerInch;
    const QRectF page(0, 0, device.width(), device.height());

    const double side = std::min({BoardSideMm * dotsPerMm, page.width(), page.height()});
    PaintBoardOnPaper(painter, QRectF(page.left() + (page.width() - side) / 2, page.top(), side, side), drawing);
    if (!table)
        return;

    const QSizeF wanted
        = LabelTableSize(table->Steps, table->NodeCount) * (device.logicalDpiX() / double(PointsPerInch));
    const auto shrinkTo = [&wanted](const QRectF& area) {
        return std::min({1.0, area.width() / wanted.width(), area.height() / wanted.height()});
    };
    QRectF area(page.left(), page.top() + side + GapMm * dotsPerMm, page.width(), 0);
    area.setBottom(page.bottom());
    // Shrunk below the board only as much as it would be on a page of its own.
    if (shrinkTo(area) < shrinkTo(page)) {
        device.newPage();
        area = page;
    }
    // Centred across the page, as the board is.
    area.setLeft(area.left() + (area.width() - wanted.width() * shrinkTo(area)) / 2);
    PaintLabelTable(painter, area, table->Steps, table->NodeCount, TTableFill::Labels);
}
