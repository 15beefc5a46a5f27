// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/StepMarks.h"

namespace {

// Colours that stay apart for the common kinds of colour blindness.
const QColor RouteColour(0, 158, 115, 150);
const QColor RelaxedColour(230, 159, 0);
const QColor SettledColour(0, 114, 178);
const QColor CurrentColour(213, 94, 0);

constexpr int RouteWidth = 7;
constexpr int RelaxedWidth = 3;
// Half the sides of the squares and the ring's radius, around a 20-pixel ball.
constexpr int SettledReach = 13;
constexpr int CurrentReach = 20;

QPointF Centre(const TBoardModel& model, int n) { return {double(model.NodePos[n].X), double(model.NodePos[n].Y)}; }

// The part of the line from a to b outside the two balls, so that the numbers
// stay readable.
QLineF BetweenBalls(QPointF a, QPointF b)
{
    QLineF line(a, b);
    const double length = line.length();
    if (length <= 2 * SettledReach)
        return line;
    const QPointF step = (b - a) * (SettledReach / length);
    return {a + step, b - step};
}

}  // namespace

void PaintStepMarks(QPainter& painter, const TBoardModel& model, const TStepMarks& marks)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);

    // Between the balls, like the relaxed links: over a ball the band would
    // hide the node's number, which the route is read by.
    painter.setPen(QPen(RouteColour, RouteWidth, Qt::SolidLine, Qt::FlatCap));
    for (int i = 1; i < marks.Route.Count; ++i)
        painter.drawLine(BetweenBalls(Centre(model, marks.Route.Nodes[i]), Centre(model, marks.Route.Nodes[i + 1])));

    painter.setPen(QPen(RelaxedColour, RelaxedWidth, Qt::DashLine, Qt::FlatCap));
    for (int k : marks.Step.Improved)
        painter.drawLine(BetweenBalls(Centre(model, marks.Step.Settled), Centre(model, k)));

    painter.setPen(QPen(SettledColour, 2));
    for (int n = 1; n <= model.NodeCount; ++n) {
        if (marks.Step.Labels[n].Settled) {
            const QPointF c = Centre(model, n);
            painter.drawRect(QRectF(c.x() - SettledReach, c.y() - SettledReach, 2 * SettledReach, 2 * SettledReach));
        }
    }
    if (marks.Step.Settled != NoNode) {
        painter.setPen(QPen(CurrentColour, 3));
        painter.drawEllipse(Centre(model, marks.Step.Settled), CurrentReach, CurrentReach);
    }
    painter.restore();
}
