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

inline bool CircleMeetsBox(QPointF centre, double radius, const QRectF& box)
{
    const QPointF nearest(std::clamp(centre.x(), box.left(), box.right()),
                          std::clamp(centre.y(), box.top(), box.bottom()));
    return QLineF(centre, nearest).length() < radius;
}
