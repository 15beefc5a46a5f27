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
constexpr double TextSize = 9;
// Labels in cells too narrow for them are set smaller, down to this, with
// room between neighbours in proportion, a little over an em.
constexpr double SmallestLabelSize = 6.5;
constexpr double GapPerTextSize = 2 * Padding / TextSize;
constexpr double LineWidth = 0.6;
constexpr double FrameWidth = 1.2;

QFont TableFont(bool bold, double size = TextSize)
{
    QFont font = SansFont(int(TextSize), bold);
    font.setPixelSize(std::max(1, int(size)));
    return font;
}

const QString StepHeading = QStringLiteral("Paso");
const QString SettledHeading = QStringLiteral("Fijado");

QString CellText(const TNodeLabel& label) { return QString::fromStdString(LabelText(label)); }

// The widest label of any step over nodes 1..nodeCount, in the table's type.
double WidestLabel(const std::vector<TSearchStep>& steps, int nodeCount)
{
    const QFontMetricsF plain(TableFont(false));
    const QFontMetricsF bold(TableFont(true));
    double widest = 0;
    for (const TSearchStep& step : steps) {
        for (int n = 1; n <= nodeCount; ++n) {
            const TNodeLabel& label = step.Labels[std::size_t(n)];
            widest = std::max(widest, (label.Settled ? bold : plain).horizontalAdvance(CellText(label)));
        }
    }
    return widest;
}

struct TLayout {
    double StepWidth;
    double SettledWidth;
    TTableCut Cut;
    int Rows;  // with the header

    int Nodes() const { return Cut.LastNode - Cut.FirstNode + 1; }
    QSizeF Size() const { return {StepWidth + SettledWidth + Nodes() * Cut.CellWidth, Rows * Cut.RowHeight}; }
    double CellLeft(int node) const { return StepWidth + SettledWidth + (node - Cut.FirstNode) * Cut.CellWidth; }
};

TLayout Layout(const std::vector<TSearchStep>& steps, const TTableCut& cut)
{
    const QFontMetricsF plain(TableFont(false));
    const QFontMetricsF bold(TableFont(true));
    const QString lastStep = QString::number(std::max<std::size_t>(steps.size(), 1) - 1);
    TLayout layout{};
    layout.StepWidth = std::max({bold.horizontalAdvance(StepHeading) + 2 * Padding,
                                 plain.horizontalAdvance(lastStep) + 2 * Padding, MinSideWidth});
    layout.SettledWidth = std::max(bold.horizontalAdvance(SettledHeading) + 2 * Padding, MinSideWidth);
    layout.Cut = cut;
    layout.Rows = int(steps.size()) + 1;
    return layout;
}

TTableCut WholeTable(const std::vector<TSearchStep>& steps, int nodeCount)
{
    const QFontMetricsF plain(TableFont(false));
    return {nodeCount, 1, nodeCount, std::max(MinCellWidth, WidestLabel(steps, nodeCount) + 2 * Padding),
            std::max(MinRowHeight, 1.6 * plain.height())};
}

void Cell(QPainter& painter, const QRectF& cell, const QString& text, bool bold, double size = TextSize)
{
    if (text.isEmpty())
        return;
    painter.setFont(TableFont(bold, size));
    painter.drawText(cell, Qt::AlignCenter, text);
}

// Paints layout in points from the painter's origin.
void PaintLayout(QPainter& painter, const TLayout& layout, const std::vector<TSearchStep>& steps, TTableFill fill)
{
    const QSizeF size = layout.Size();
    const TTableCut& cut = layout.Cut;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 230, 230));
    painter.drawRect(QRectF(0, 0, size.width(), cut.RowHeight));
    painter.drawRect(QRectF(0, 0, layout.StepWidth, size.height()));
    painter.setBrush(Qt::NoBrush);

    painter.setPen(QPen(Qt::black, LineWidth));
    for (int row = 1; row < layout.Rows; ++row)
        painter.drawLine(QLineF(0, row * cut.RowHeight, size.width(), row * cut.RowHeight));
    for (int node = cut.FirstNode; node <= cut.LastNode; ++node)
        painter.drawLine(QLineF(layout.CellLeft(node), 0, layout.CellLeft(node), size.height()));
    painter.setPen(QPen(Qt::black, FrameWidth));
    painter.drawLine(QLineF(layout.StepWidth, 0, layout.StepWidth, size.height()));
    painter.drawLine(QLineF(0, cut.RowHeight, size.width(), cut.RowHeight));
    painter.drawRect(QRectF(QPointF(), size));

    const auto cellAt = [&](int row, double left, double width) {
        return QRectF(left, row * cut.RowHeight, width, cut.RowHeight);
    };
    // Labels too wide for narrow cells are set smaller, all alike.
    const double widestPerSize = WidestLabel(steps, cut.NodeCount) / TextSize;
    const double labelSize = std::min(TextSize, cut.CellWidth / (widestPerSize + GapPerTextSize));
    Cell(painter, cellAt(0, 0, layout.StepWidth), StepHeading, true);
    Cell(painter, cellAt(0, layout.StepWidth, layout.SettledWidth), SettledHeading, true);
    for (int node = cut.FirstNode; node <= cut.LastNode; ++node)
        Cell(painter, cellAt(0, layout.CellLeft(node), cut.CellWidth), QString::number(node), true);
    for (int row = 1; row < layout.Rows; ++row) {
        const TSearchStep& step = steps[std::size_t(row - 1)];
        Cell(painter, cellAt(row, 0, layout.StepWidth), QString::number(row - 1), false);
        if (fill == TTableFill::Blank)
            continue;
        Cell(painter, cellAt(row, layout.StepWidth, layout.SettledWidth), QString::number(step.Settled), false);
        for (int node = cut.FirstNode; node <= cut.LastNode; ++node) {
            const TNodeLabel& label = step.Labels[std::size_t(node)];
            Cell(painter, cellAt(row, layout.CellLeft(node), cut.CellWidth), CellText(label), label.Settled,
                 labelSize);
        }
    }
}

// Paints layout with its top-left at `at`, at scale times full size on
// painter's device; gives the rectangle painted.
QRectF PaintScaled(QPainter& painter, QPointF at, double scale, const TLayout& layout,
                   const std::vector<TSearchStep>& steps, TTableFill fill)
{
    painter.save();
    painter.translate(at);
    painter.scale(scale, scale);
    PaintLayout(painter, layout, steps, fill);
    painter.restore();
    return {at, layout.Size() * scale};
}

double FullSize(const QPainter& painter) { return painter.device()->logicalDpiX() / double(PointsPerInch); }

}  // namespace

QSizeF LabelTableSize(const std::vector<TSearchStep>& steps, int nodeCount)
{
    return Layout(steps, WholeTable(steps, nodeCount)).Size();
}

QRectF PaintLabelTable(QPainter& painter, const QRectF& area, const std::vector<TSearchStep>& steps, int nodeCount,
                       TTableFill fill)
{
    const TLayout layout = Layout(steps, WholeTable(steps, nodeCount));
    const QSizeF size = layout.Size();
    const double scale = std::min({FullSize(painter), area.width() / size.width(), area.height() / size.height()});
    return PaintScaled(painter, area.topLeft(), scale, layout, steps, fill);
}

double NarrowestTableCell(const std::vector<TSearchStep>& steps, int nodeCount)
{
    return (WidestLabel(steps, nodeCount) / TextSize + GapPerTextSize) * SmallestLabelSize;
}

double TableSideWidth(const std::vector<TSearchStep>& steps)
{
    const TLayout layout = Layout(steps, {});
    return layout.StepWidth + layout.SettledWidth;
}

QSizeF TableCutSize(const std::vector<TSearchStep>& steps, const TTableCut& cut) { return Layout(steps, cut).Size(); }

QRectF PaintTableCut(QPainter& painter, QPointF at, const std::vector<TSearchStep>& steps, const TTableCut& cut,
                     TTableFill fill)
{
    return PaintScaled(painter, at, FullSize(painter), Layout(steps, cut), steps, fill);
}
