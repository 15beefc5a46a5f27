// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/BoardDrawing.h"

#include "board/BoardImages.h"
#include "board/BoardPainter.h"
#include "board/Canvas.h"
#include "export/LogoOutline.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The balls' look, as the artwork of the board's balls draws them
// (tools/makeart.py): an ellipse filling 20 x 19 pixels whose top-left is 10
// pixels up and left of the node's centre, with a rim a pixel wide, lit from
// the upper left in twelve shades. The gradient that follows the artwork's
// shades most closely (within 3 of 255 on average over the ball's pixels):
// from a light near the upper left towards a circle centred farther up and
// left, white up to a seventh of the way and the shades after it closer
// together as they darken.
constexpr double BallRadiusX = 9.8;
constexpr double BallRadiusY = 9.5;
const QPointF BallCentreOffset(0, -0.5);
const QPointF LightOffset(-2.45, -3.25);
const QPointF ShadeCentreOffset(-6.25, -8.8);
constexpr double ShadeRadius = 15.85;
constexpr double WhiteReach = 0.135;
constexpr double ShadeSpacing = 1.41;
constexpr std::size_t ShadeCount = 12;

struct TBallLook {
    QRgb Rim;
    std::array<QRgb, ShadeCount> Shades;  // from the light outwards
};

const TBallLook GreyBall{qRgb(84, 86, 94),
                         {qRgb(255, 255, 255), qRgb(243, 245, 248), qRgb(232, 234, 239), qRgb(220, 223, 230),
                          qRgb(208, 212, 220), qRgb(197, 201, 210), qRgb(185, 190, 199), qRgb(174, 179, 189),
                          qRgb(163, 168, 178), qRgb(152, 156, 166), qRgb(141, 145, 155), qRgb(130, 134, 144)}};
const TBallLook BlueBall{qRgb(16, 34, 96),
                         {qRgb(246, 250, 255), qRgb(211, 230, 253), qRgb(183, 213, 251), qRgb(159, 198, 248),
                          qRgb(136, 183, 245), qRgb(120, 169, 239), qRgb(104, 156, 233), qRgb(87, 143, 227),
                          qRgb(72, 129, 219), qRgb(63, 116, 205), qRgb(54, 102, 191), qRgb(44, 89, 176)}};

// Board pixel coordinates name a pixel's top-left corner.
QPointF PixelCorner(TPoint p) { return {double(p.X), double(p.Y)}; }

void PaintBall(QPainter& painter, TPoint node, const TBallLook& look)
{
    const QPointF centre = PixelCorner(node) + BallCentreOffset;
    QRadialGradient shading(PixelCorner(node) + ShadeCentreOffset, ShadeRadius, PixelCorner(node) + LightOffset);
    for (std::size_t shade = 0; shade < ShadeCount; ++shade) {
        const double darkness = std::pow(double(shade) / double(ShadeCount - 1), ShadeSpacing);
        shading.setColorAt(WhiteReach + (1 - WhiteReach) * darkness, QColor::fromRgb(look.Shades[shade]));
    }
    shading.setColorAt(0, QColor::fromRgb(look.Shades[0]));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(shading);
    painter.setPen(QPen(QColor::fromRgb(look.Rim), 1));
    // The pen is centred on the outline: half a pixel in, so that the rim
    // ends where the ball picture does.
    painter.drawEllipse(centre, BallRadiusX - 0.5, BallRadiusY - 0.5);
    painter.restore();
}

struct TDrawnLine {
    TPoint From;
    TPoint To;
    QRgb Colour;
};

// The board as the story and its routes leave it: the lines in the order
// they were drawn, the links in the order their weights were last written,
// and the nodes in the order their balls were last stamped, each knowing
// whether a route stamped it last.
struct TDrawingLayers {
    TBoardModel Model;
    std::vector<TDrawnLine> Lines;
    std::vector<TLinkEnds> Weights;
    std::vector<int> Balls;
    std::array<bool, MaxNodes + 1> RouteBall{};
};

TDrawingLayers Layers(const TBoardDrawing& drawing)
{
    TDrawingLayers layers;
    TBoardModel& model = layers.Model;
    const auto stamp = [&](int n, bool onRoute) {
        std::erase(layers.Balls, n);
        layers.Balls.push_back(n);
        layers.RouteBall[std::size_t(n)] = onRoute;
    };
    auto route = drawing.Routes.begin();
    const auto paintRoutesDue = [&] {
        for (; route != drawing.Routes.end() && route->StoryLength <= model.Story.size(); ++route) {
            const TPathRec& path = route->Route;
            for (int i = 1; i <= path.Count; ++i) {
                const int node = path.Nodes[std::size_t(i)];
                if (i < path.Count)
                    layers.Lines.push_back({model.NodePos[node], model.NodePos[path.Nodes[std::size_t(i + 1)]],
                                            BoardColours::RouteBlue});
                stamp(node, true);
            }
        }
    };
    for (const TStoryStep& step : drawing.Story) {
        paintRoutesDue();
        const std::size_t kept = model.Story.size();
        model.Apply(step);
        if (model.Story.size() == kept)
            continue;
        if (step.Kind == TStoryStep::TKind::PlaceNode) {
            stamp(model.NodeCount, false);
        } else if (step.Kind == TStoryStep::TKind::SetLink) {
            layers.Lines.push_back({model.NodePos[step.A], model.NodePos[step.B], BoardColours::Black});
            stamp(step.A, false);
            stamp(step.B, false);
            const TLinkEnds ends = std::minmax(step.A, step.B);
            std::erase(layers.Weights, ends);
            layers.Weights.push_back(ends);
        }
    }
    paintRoutesDue();
    return layers;
}

}  // namespace

void PaintBoardDrawing(QPainter& painter, const TBoardDrawing& drawing)
{
    // Balls near the edge are cut by it, as on the board picture.
    const QRect board(0, 0, BoardSize, BoardSize);
    painter.save();
    painter.setClipRect(board, Qt::IntersectClip);
    painter.fillRect(board, QColor::fromRgb(BoardColours::White));
    PaintLogoOutline(painter);
    TCanvas canvas(painter);
    PaintCredit(canvas);
    const TDrawingLayers layers = Layers(drawing);
    const TBoardModel& model = layers.Model;
    for (const TDrawnLine& line : layers.Lines) {
        canvas.PenColor = line.Colour;
        canvas.MoveTo({line.From.X, line.From.Y});
        canvas.LineTo({line.To.X, line.To.Y});
    }
    canvas.PenColor = BoardColours::Black;
    for (const int n : layers.Balls) {
        PaintBall(painter, model.NodePos[n], layers.RouteBall[std::size_t(n)] ? BlueBall : GreyBall);
        canvas.Draw(NumberPlace(model.NodePos[n], n), NumberBitmap(n));
    }
    for (const auto& [a, b] : layers.Weights)
        canvas.TextOut(WeightPlace(model.NodePos[a], model.NodePos[b]), QString::number(model.Weights[a][b]));
    painter.restore();
}

void PaintBoardOnPaper(QPainter& painter, const QRectF& square, const TBoardDrawing& drawing)
{
    painter.save();
    painter.translate(square.topLeft());
    painter.scale(square.width() / BoardSize, square.height() / BoardSize);
    PaintBoardDrawing(painter, drawing);
    painter.restore();
    painter.save();
    painter.setPen(QPen(Qt::gray, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square);
    painter.restore();
}
