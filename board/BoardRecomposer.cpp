// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardRecomposer.h"

#include "board/BoardImages.h"
#include "board/BoardPainter.h"

namespace {

// Lines are painted only with the connect tool, as when they were drawn.
const TToolMode Connect = tlConnect;

// The story onto canvas, over whatever background it holds, with routes
// painted where they fall in it.
void PaintStory(TCanvas& canvas, const TBoardStory& story, const std::vector<TPaintedRoute>& routes)
{
    const TBitmap ball = LoadBallBitmap();
    const TBitmap routeBall = LoadRouteBallBitmap();
    TBoardModel model;
    TBoardPainter painter(model, Connect, canvas, ball, routeBall);
    auto route = routes.begin();
    const auto paintRoutesDue = [&] {
        for (; route != routes.end() && route->StoryLength <= model.Story.size(); ++route)
            painter.PaintRoute(route->Route);
    };

    for (const TStoryStep& step : story) {
        paintRoutesDue();
        const std::size_t kept = model.Story.size();
        model.Apply(step);
        if (model.Story.size() == kept)
            continue;  // a step the model refused painted nothing either
        switch (step.Kind) {
        case TStoryStep::TKind::PlaceNode:
            painter.StampNode(model.NodeCount, ball);
            break;
        case TStoryStep::TKind::SetLink:
            painter.PaintLink(step.A, step.B);
            painter.PaintWeight(step.A, step.B);
            break;
        default:
            break;
        }
    }
    paintRoutesDue();
}

}  // namespace

TBitmap RecomposeBoard(const TBoardStory& story)
{
    TBitmap picture = ComposeBackground();
    TCanvas canvas(picture);
    PaintStory(canvas, story, {});
    return picture;
}

void PaintRouteOver(TBitmap& picture, const TBoardModel& model)
{
    TCanvas canvas(picture);
    const TBitmap ball = LoadBallBitmap();
    const TBitmap routeBall = LoadRouteBallBitmap();
    TBoardPainter(model, Connect, canvas, ball, routeBall).PaintRoute(model.Route);
}

void PaintBoard(TCanvas& canvas, const TBoardStory& story, const std::vector<TPaintedRoute>& routes)
{
    PaintBackground(canvas);
    PaintStory(canvas, story, routes);
}
