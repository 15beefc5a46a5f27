// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/TablePainter.h"

#include "board/Fonts.h"
#include "core/LabelText.h"
#include "export/PaperUnits.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// The table is laid out in points; fonts are sized in the same units through
// their pixel size, so the layout does not depend on any screen.
constexpr double MinCellWidth = 15 * PointsPerMm;  // a handwritten "27 (3) *"
constexpr double MinRowHeight = 8 * PointsPerMm;
constexpr double MinSideWidth = 13 * PointsPerMm;  // the step and settled columns
// Wide enough that readers of the PDF take neighbouring cells as two words.
constexpr double Padding = 5;
constexpr int TextSize = 9;
constexpr double LineWidth = 0.6;
constexpr double FrameWidth = 1.2;

QFont TableFont(bool bold)
{
    QFont font = SansFont(TextSize, bold);
    // Overrides the size SansFont was given, so the type measures TextSize layout units before the
    // painter's scale is applied.
    font.setPixelSize(TextSize);
    return font;
}

const QString StepHeading = QStringLiteral("Paso");
const QString SettledHeading = QStringLiteral("Fijado");

struct TLayout {
    double StepWidth;
    double SettledWidth;
    double CellWidth;
    double RowHeight;
    int Rows;  // with the header
    int Nodes;

    QSizeF Size() const { return {StepWidth + SettledWidth + Nodes * CellWidth, Rows * RowHeight}; }
    // Nodes count from 1, so node 1 starts right after the two side columns; the columns before
    // node n take up n - 1 cell widths.
    double CellLeft(int node) const { return StepWidth + SettledWidth + (node - 1) * CellWidth; }
};

// Measures the table for both LabelTableSize and PaintLabelTable, so the size announced is the
// size painted. Column widths depend on every step's labels: one long label widens all node
// columns.
TLayout Layout(const std::vector<TSearchStep>& steps, int nodeCount)
{
    const QFontMetricsF plain(TableFont(false));
    const QFontMetricsF bold(TableFont(true));
    double widest = 0;
    for (const TSearchStep& step : steps) {
        for (int n = 1; n <= nodeCount; ++n) {
            // Labels is indexed by node number, so each step needs at least nodeCount + 1 entries;
            // entry 0 is not read here.
            const TNodeLabel& label = step.Labels[std::size_t(n)];
            // Settled labels are painted in bold, so they are measured in bold too; the plain
            // width could come out too small for them.
            widest = std::max(
                widest, (label.Settled ? bold : plain).horizontalAdvance(QString::fromStdString(LabelText(label))));
        }
    }
    // Steps are numbered from 0, and the last number has the most digits: 12 steps give "11". The
    // max keeps an empty list from wrapping below zero, as the size is unsigned; it gives "0".
    const QString lastStep = QString::number(std::max<std::size_t>(steps.size(), 1) - 1);
    TLayout layout{};
    layout.StepWidth = std::max({bold.horizontalAdvance(StepHeading) + 2 * Padding,
                                 plain.horizontalAdvance(lastStep) + 2 * Padding, MinSideWidth});
    layout.SettledWidth = std::max(bold.horizontalAdvance(SettledHeading) + 2 * Padding, MinSideWidth);
    // A label 40 points wide makes cells of 50 with the padding; one of 30 needs only 40, so the
    // 15 mm minimum, about 42.5 points, wins.
    layout.CellWidth = std::max(MinCellWidth, widest + 2 * Padding);
    layout.RowHeight = std::max(MinRowHeight, 1.6 * plain.height());
    layout.Rows = int(steps.size()) + 1;
    layout.Nodes = nodeCount;
    return layout;
}

void Cell(QPainter& painter, const QRectF& cell, const QString& text, bool bold)
{
    // An empty text leaves the painter's font as it was.
    if (text.isEmpty())
        return;
    painter.setFont(TableFont(bold));
    painter.drawText(cell, Qt::AlignCenter, text);
}

}  // namespace

QSizeF LabelTableSize(const std::vector<TSearchStep>& steps, int nodeCount) { return Layout(steps, nodeCount).Size(); }

QRectF PaintLabelTable(QPainter& painter, const QRectF& area, const std::vector<TSearchStep>& steps, int nodeCount,
                       TTableFill fill)
{
    const TLayout layout = Layout(steps, nodeCount);
    const QSizeF size = layout.Size();
    // Device dots per point: a 144 dpi device gives 2.
    const double fullSize = painter.device()->logicalDpiX() / double(PointsPerInch);
    // One factor for both directions keeps the proportions, and fullSize caps it, so a large area
    // does not enlarge the table. At full size 2, a table of 400 by 200 points in an area of 600
    // by 600 gets min(2, 1.5, 3) = 1.5 and covers 600 by 300.
    const double scale = std::min({fullSize, area.width() / size.width(), area.height() / size.height()});

    painter.save();
    // The move comes before the scaling because area is in the painter's own coordinates; the
    // other way round its corner would be scaled too.
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 230, 230));
    // The grey bands go down first, without an outline, so that the grid and the text stay on top
    // of them.
    painter.drawRect(QRectF(0, 0, size.width(), layout.RowHeight));
    painter.drawRect(QRectF(0, 0, layout.StepWidth, size.height()));
    painter.setBrush(Qt::NoBrush);

    painter.setPen(QPen(Qt::black, LineWidth));
    for (int row = 1; row < layout.Rows; ++row)
        painter.drawLine(QLineF(0, row * layout.RowHeight, size.width(), row * layout.RowHeight));
    // Node 1's line also closes the settled column on its right.
    for (int node = 1; node <= nodeCount; ++node)
        painter.drawLine(QLineF(layout.CellLeft(node), 0, layout.CellLeft(node), size.height()));
    // The thicker lines come after the thin grid, so the one under the header covers the thin line
    // drawn there for row 1.
    painter.setPen(QPen(Qt::black, FrameWidth));
    painter.drawLine(QLineF(layout.StepWidth, 0, layout.StepWidth, size.height()));
    painter.drawLine(QLineF(0, layout.RowHeight, size.width(), layout.RowHeight));
    painter.drawRect(QRectF(QPointF(), size));

    const auto cellAt = [&](int row, double left, double width) {
        return QRectF(left, row * layout.RowHeight, width, layout.RowHeight);
    };
    Cell(painter, cellAt(0, 0, layout.StepWidth), StepHeading, true);
    Cell(painter, cellAt(0, layout.StepWidth, layout.SettledWidth), SettledHeading, true);
    for (int node = 1; node <= nodeCount; ++node)
        Cell(painter, cellAt(0, layout.CellLeft(node), layout.CellWidth), QString::number(node), true);
    // Row 0 is the header, so row r shows steps[r - 1] under the number r - 1.
    for (int row = 1; row < layout.Rows; ++row) {
        const TSearchStep& step = steps[std::size_t(row - 1)];
        Cell(painter, cellAt(row, 0, layout.StepWidth), QString::number(row - 1), false);
        // Only the step number is written in a blank row; the grid is already complete.
        if (fill == TTableFill::Blank)
            continue;
        Cell(painter, cellAt(row, layout.StepWidth, layout.SettledWidth), QString::number(step.Settled), false);
        for (int node = 1; node <= nodeCount; ++node) {
            const TNodeLabel& label = step.Labels[std::size_t(node)];
            Cell(painter, cellAt(row, layout.CellLeft(node), layout.CellWidth),
                 QString::fromStdString(LabelText(label)), label.Settled);
        }
    }
    painter.restore();
    // After the restore the painter is back in area's coordinates, so the size in points has to be
    // scaled here.
    return {area.topLeft(), size * scale};
}
