// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/wayland/ScreenShapes.h"

#include <QColor>

#include <map>
#include <vector>

namespace {

// Pixels, required of both width and height, which drops dashes and small specks.
constexpr int MinBoxSide = 6;
// Grey levels below the paper. On white, 255, a pixel counts as ink when its grey is under 191.
constexpr int InkContrast = 64;

// The bounding boxes of the 8-connected runs of marked pixels in area.
template <typename Marked> std::vector<std::pair<QRect, int>> Runs(const QRect& area, Marked marked)
{
    std::vector<std::pair<QRect, int>> runs;
    // One flag per pixel, row by row from the area's own corner, so an area that does not start at
    // 0,0 still indexes from zero.
    std::vector<bool> seen(static_cast<std::size_t>(area.width()) * area.height());
    auto index
        = [&](QPoint p) { return static_cast<std::size_t>(p.y() - area.top()) * area.width() + (p.x() - area.left()); };
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[index({x, y})] || !marked(QPoint(x, y)))
                continue;
            QRect bounds(x, y, 1, 1);
            int count = 0;
            // An explicit stack instead of recursion, since a run can cover nearly the whole
            // screen.
            std::vector<QPoint> todo{{x, y}};
            seen[index({x, y})] = true;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                bounds |= QRect(p, QSize(1, 1));
                ++count;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint n = p + QPoint(dx, dy);
                        // The bounds test has to come first: index() is meaningful only inside the
                        // area.
                        if (area.contains(n) && !seen[index(n)] && marked(n)) {
                            // Marked when pushed, not when popped, so a pixel reachable from
                            // several neighbours is stacked and counted once.
                            seen[index(n)] = true;
                            todo.push_back(n);
                        }
                    }
            }
            runs.emplace_back(bounds, count);
        }
    return runs;
}

QRgb CommonestColour(const QImage& screen, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[screen.pixel(x, y)];
    QRgb commonest = 0;
    int most = 0;
    // On a tie the lower colour value wins, as the map is ordered and the comparison strict.
    for (const auto& [colour, count] : counts)
        if (count > most) {
            commonest = colour;
            most = count;
        }
    return commonest;
}

}  // namespace

QRect LargestWindow(const QImage& screen, QRgb background)
{
    QRect largest;
    int most = 0;
    // Size means pixels in the run, not the area of its bounds. With nothing unlike the background
    // the result is a null rectangle.
    for (const auto& [bounds, count] : Runs(screen.rect(), [&](QPoint p) { return screen.pixel(p) != background; }))
        if (count > most) {
            largest = bounds;
            most = count;
        }
    return largest;
}

int HollowBoxes(const QImage& screen, const QRect& area)
{
    const QRect inside = area & screen.rect();
    const int paper = qGray(CommonestColour(screen, inside));
    auto ink = [&](QPoint p) { return inside.contains(p) && qGray(screen.pixel(p)) < paper - InkContrast; };
    // Ink along a side, its corners left out for rounded boxes.
    auto solid = [&](QPoint from, QPoint step, int length) {
        int inked = 0;
        for (int i = 1; i < length - 1; ++i)
            inked += ink(from + i * step);
        // At least nine tenths in whole numbers: a side of 8 has 6 inner pixels and needs all 6, a
        // side of 12 has 10 and needs 9.
        return inked * 10 >= (length - 2) * 9;
    };
    int boxes = 0;
    for (const auto& run : Runs(inside, ink)) {
        const QRect& bounds = run.first;
        if (bounds.width() < MinBoxSide || bounds.height() < MinBoxSide)
            continue;
        const bool outlined
            = solid(bounds.topLeft(), {1, 0}, bounds.width()) && solid(bounds.bottomLeft(), {1, 0}, bounds.width())
              && solid(bounds.topLeft(), {0, 1}, bounds.height()) && solid(bounds.topRight(), {0, 1}, bounds.height());
        bool empty = true;
        // Two pixels are skipped on each side to allow for a thick outline; an 8 by 7 box leaves 4
        // by 3 to examine. Ink from other runs counts too, so a detached mark inside still
        // disqualifies the box.
        const QRect hollow = bounds.adjusted(2, 2, -2, -2);
        for (int y = hollow.top(); y <= hollow.bottom() && empty; ++y)
            for (int x = hollow.left(); x <= hollow.right() && empty; ++x)
                empty = !ink({x, y});
        boxes += outlined && empty;
    }
    return boxes;
}
