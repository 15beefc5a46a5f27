// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/LogoOutline.h"

#include "board/BoardImages.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <vector>

namespace {

// How much ink a pixel of the logo holds, 0 (white) to 1 (the ink itself);
// outside the picture there is none, so that every outline closes.
class TInkField {
public:
    explicit TInkField(const QImage& logo)
        : logo(logo)
    {
        // The ink is the logo's commonest colour that is not the paper's.
        QHash<QRgb, int> counts;
        for (int y = 0; y < logo.height(); ++y)
            for (int x = 0; x < logo.width(); ++x)
                if (const QRgb colour = logo.pixel(x, y); qGray(colour) < 255)
                    ++counts[colour];
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                ink = it.key();
            }
    }

    QRgb Ink() const { return ink; }

    double At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= logo.width() || y >= logo.height())
            return 0;
        const int paper = 255 - qGray(ink);
        return paper == 0 ? 0 : std::min(1.0, double(255 - qGray(logo.pixel(x, y))) / paper);
    }

private:
    const QImage& logo;
    QRgb ink = qRgb(0, 0, 0);
};

constexpr double Half = 0.5;

// Marching squares over the pixels' centres. Each crossing of the half-ink
// level lies on a cell side, named by the side's id; every crossing joins
// the two cells beside it, so the crossings chain into closed outlines.
QPainterPath TraceOutline(const TInkField& field, int width, int height)
{
    // Cells run from -1 to the last pixel, so the padding of no ink closes
    // outlines at the picture's edge.
    const int columns = width + 2;
    const auto sideId
        = [columns](int x, int y, bool down) { return 2 * ((y + 1) * columns + (x + 1)) + (down ? 1 : 0); };
    QHash<int, QPointF> crossing;
    QHash<int, std::vector<int>> joins;  // side id -> the sides it is joined to
    const auto cross = [&](int id, QPointF a, double va, QPointF b, double vb) {
        const double t = (Half - va) / (vb - va);
        crossing.insert(id, a + t * (b - a));
    };
    for (int y = -1; y < height; ++y) {
        for (int x = -1; x < width; ++x) {
            const std::array<double, 4> v{field.At(x, y), field.At(x + 1, y), field.At(x + 1, y + 1),
                                          field.At(x, y + 1)};
            const int index
                = (v[0] >= Half ? 8 : 0) | (v[1] >= Half ? 4 : 0) | (v[2] >= Half ? 2 : 0) | (v[3] >= Half ? 1 : 0);
            if (index == 0 || index == 15)
                continue;
            const QPointF tl(x + 0.5, y + 0.5), tr(x + 1.5, y + 0.5), br(x + 1.5, y + 1.5), bl(x + 0.5, y + 1.5);
            const int top = sideId(x, y, false), bottom = sideId(x, y + 1, false);
            const int left = sideId(x, y, true), right = sideId(x + 1, y, true);
            const auto crosses = [](double a, double b) { return (a >= Half) != (b >= Half); };
            if (crosses(v[0], v[1]))
                cross(top, tl, v[0], tr, v[1]);
            if (crosses(v[1], v[2]))
                cross(right, tr, v[1], br, v[2]);
            if (crosses(v[3], v[2]))
                cross(bottom, bl, v[3], br, v[2]);
            if (crosses(v[0], v[3]))
                cross(left, tl, v[0], bl, v[3]);
            const auto join = [&](int a, int b) {
                joins[a].push_back(b);
                joins[b].push_back(a);
            };
            const bool centreInked = (v[0] + v[1] + v[2] + v[3]) / 4 >= Half;
            switch (index) {
            case 1:
            case 14:
                join(left, bottom);
                break;
            case 2:
            case 13:
                join(bottom, right);
                break;
            case 3:
            case 12:
                join(left, right);
                break;
            case 4:
            case 11:
                join(top, right);
                break;
            case 6:
            case 9:
                join(top, bottom);
                break;
            case 7:
            case 8:
                join(left, top);
                break;
            case 5:  // top right and bottom left inked
            case 10:  // top left and bottom right inked
                // A saddle: the centre says whether the inked corners meet.
                if (centreInked == (index == 5)) {
                    join(left, top);
                    join(bottom, right);
                } else {
                    join(left, bottom);
                    join(top, right);
                }
                break;
            }
        }
    }

    QPainterPath outline;
    outline.setFillRule(Qt::OddEvenFill);
    QHash<int, bool> walked;
    for (auto it = joins.cbegin(); it != joins.cend(); ++it) {
        if (walked.value(it.key()))
            continue;
        QPolygonF loop;
        int previous = -1;
        int at = it.key();
        while (!walked.value(at)) {
            walked.insert(at, true);
            loop << crossing.value(at);
            const std::vector<int>& next = joins.value(at);
            const int onward = next.front() != previous ? next.front() : next.back();
            previous = at;
            at = onward;
        }
        outline.addPolygon(loop);
        outline.closeSubpath();
    }
    return outline;
}

struct TLogo {
    QPainterPath Outline;
    QColor Ink;
};

const TLogo& Logo()
{
    static const TLogo logo = [] {
        const QImage picture = TBitmap::FromResource(QStringLiteral(":/BMPLOGO")).Image();
        const TInkField field(picture);
        return TLogo{TraceOutline(field, picture.width(), picture.height()).translated(LogoAt), QColor(field.Ink())};
    }();
    return logo;
}

}  // namespace

void PaintLogoOutline(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(Logo().Outline, Logo().Ink);
    painter.restore();
}
