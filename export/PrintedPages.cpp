// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/PrintedPages.h"

#include "export/PaperUnits.h"
#include "export/TablePainter.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double BoardSideMm = 120;
constexpr double GapMm = 10;
// Printers cannot ink the paper's very edges, and many clip well inside the
// margins they report; the exercise sheets keep this much too.
constexpr double PaperMarginMm = 10;

// The part of device's page the printout may ink, in the device's own
// coordinates (from the top-left of the area the printer prints): within that
// area and at least PaperMarginMm from the paper's edges.
QRectF InkArea(const QPagedPaintDevice& device)
{
    const int dpi = device.logicalDpiX();
    const QPageLayout layout = device.pageLayout();
    const QRectF printable = layout.paintRectPixels(dpi);
    const double margin = PaperMarginMm * dpi / MmPerInch;
    return QRectF(layout.fullRectPixels(dpi))
        .adjusted(margin, margin, -margin, -margin)
        .intersected(printable)
        .translated(-printable.topLeft());
}

}  // namespace

void PaintPrintedPages(QPainter& painter, QPagedPaintDevice& device, const TBoardDrawing& drawing,
                       const std::optional<TPrintedTable>& table)
{
    const double dotsPerMm = device.logicalDpiX() / MmPerInch;
    const QRectF page = InkArea(device);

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
