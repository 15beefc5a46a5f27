// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/LabelPlacement.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Directions around the ball tried first, as angles in degrees from the
// right, counterclockwise on the page (y downwards): above, below, right,
// left, then the sides between.
constexpr std::array<double, 8> FirstDirections{90, 270, 0, 180, 45, 135, 315, 225};
// Then every direction in these steps, so that on a crowded board a gap
// between two links is found too.
constexpr double DirectionStep = 5;
// How far beyond the ball's edge labels are tried, and in what steps.
constexpr double FarthestGap = 40;
constexpr double GapStep = 2;

bool SegmentMeetsBox(const QLineF& line, const QRectF& box)
{
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const std::array<QLineF, 4> sides{QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
                                      QLineF(box.bottomRight(), box.bottomLeft()),
                                      QLineF(box.bottomLeft(), box.topLeft())};
    return std::any_of(sides.begin(), sides.end(),
                       [&](const QLineF& side) { return line.intersects(side) == QLineF::BoundedIntersection; });
}


double DistanceToBox(QPointF point, const QRectF& box)
{
    const QPointF nearest(std::clamp(point.x(), box.left(), box.right()), std::clamp(point.y(), box.top(), box.bottom()));
    return QLineF(point, nearest).length();
}

// How many of the drawing's balls, lines and boxes the label box meets, with
// clearance around it.
int ThingsMet(const QRectF& label, const TDrawnBoard& drawn, double clearance)
{
    const QRectF reach = label.adjusted(-clearance, -clearance, clearance, clearance);
    const auto count = [](const auto& things, const auto& meets) {
        return int(std::count_if(things.begin(), things.end(), meets));
    };
    return count(drawn.Balls, [&](QPointF ball) { return DistanceToBox(ball, reach) < drawn.BallRadius; })
           + count(drawn.Lines, [&](const QLineF& line) { return SegmentMeetsBox(line, reach); })
           + count(drawn.Boxes, [&](const QRectF& box) { return box.intersects(reach); });
}

// Whether no ball of drawn is nearer to the label's box than node's, so that
// the label reads as node's.
bool NearestIs(QPointF node, const QRectF& label, const TDrawnBoard& drawn)
{
    const double own = DistanceToBox(node, label);
    return std::none_of(drawn.Balls.begin(), drawn.Balls.end(),
                        [&](QPointF ball) { return DistanceToBox(ball, label) < own; });
}

}  // namespace

TDrawnBoard DrawnBoardOf(const TBoardModel& model, double ballRadius,
                         const std::function<QRectF(int a, int b)>& weightBox)
{
    TDrawnBoard drawn;
    drawn.BallRadius = ballRadius;
    const auto centre = [&](int n) { return QPointF(model.NodePos[n].X, model.NodePos[n].Y); };
    for (int n = 1; n <= model.NodeCount; ++n)
        drawn.Balls.push_back(centre(n));
    for (const auto& [a, b] : model.Links()) {
        drawn.Lines.emplace_back(centre(a), centre(b));
        drawn.Boxes.push_back(weightBox(a, b));
    }
    return drawn;
}

std::vector<TEndLabel> PlaceEndLabels(const TBoardModel& model, TDrawnBoard drawn,
                                      const std::function<QSizeF(const QString& text)>& size, double clearance)
{
    std::vector<TEndLabel> labels;
    for (int n = 1; n <= model.NodeCount; ++n) {
        QStringList words;
        if (n == model.StartNode)
            words << QStringLiteral("inicio");
        if (n == model.EndNode)
            words << QStringLiteral("fin");
        if (words.isEmpty())
            continue;
        const QString text = words.join(QStringLiteral(", "));
        const QRectF box = PlaceLabel(QPointF(model.NodePos[n].X, model.NodePos[n].Y), size(text), drawn,
                                      QRectF(0, 0, BoardSize, BoardSize), clearance);
        drawn.Boxes.push_back(box);
        labels.push_back({n, text, box});
    }
    return labels;
}

QRectF PlaceLabel(QPointF node, QSizeF size, const TDrawnBoard& drawn, const QRectF& bounds, double clearance)
{
    std::vector<double> directions(FirstDirections.begin(), FirstDirections.end());
    for (double degrees = 0; degrees < 360; degrees += DirectionStep)
        directions.push_back(degrees);
    QRectF best;
    int fewest = std::numeric_limits<int>::max();
    // First where the label reads as node's alone, then anywhere in reach.
    for (const bool nearestOnly : {true, false}) {
        for (double gap = clearance; gap <= FarthestGap; gap += GapStep) {
            for (const double degrees : directions) {
                const double angle = degrees * std::numbers::pi / 180;
                const QPointF towards(std::cos(angle), -std::sin(angle));
                // The box's centre as far out as puts its nearest side gap past the ball.
                const double extent
                    = std::abs(towards.x()) * size.width() / 2 + std::abs(towards.y()) * size.height() / 2;
                QRectF label(QPointF(), size);
                label.moveCenter(node + towards * (drawn.BallRadius + gap + extent));
                if (!bounds.contains(label) || (nearestOnly && !NearestIs(node, label, drawn)))
                    continue;
                const int met = ThingsMet(label, drawn, clearance);
                if (met == 0)
                    return label;
                if (met < fewest) {
                    fewest = met;
                    best = label;
                }
            }
        }
    }
    return best;
}
