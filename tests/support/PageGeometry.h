// SPDX-License-Identifier: GPL-3.0-or-later
// Whether things drawn on a page meet a box there: a line, a circle.
#pragma once

#include <QLineF>
#include <QRectF>

#include <algorithm>

// Whether a point of line, walked in steps of a tenth of a unit, lies in box.
inline bool LineMeetsBox(const QLineF& line, const QRectF& box)
{
    const int steps = int(line.length() * 10) + 1;
    for (int step = 0; step <= steps; ++step) {
        if (box.contains(line.pointAt(double(step) / steps)))
            return true;
    }
    return false;
}

// How far point is from the nearest point of box; 0 inside it.
inline double DistanceToBox(QPointF point, const QRectF& box)
{
    const QPointF nearest(std::clamp(point.x(), box.left(), box.right()), std::clamp(point.y(), box.top(), box.bottom()));
    return QLineF(point, nearest).length();
}

inline bool CircleMeetsBox(QPointF centre, double radius, const QRectF& box)
{
    return DistanceToBox(centre, box) < radius;
}
