#include "BoardRecomposer.h"

#include "BoardImages.h"
#include "BoardPainter.h"

TBitmap RecomposeBoard(const TBoardStory& story)
{
    TBitmap picture = ComposeBackground();
    TCanvas canvas(picture);
    const TBitmap ball = LoadBallBitmap();
    const TBitmap routeBall = LoadRouteBallBitmap();
    TBoardModel model;
    // Lines are painted only with the connect tool, as when they were drawn.
    const TToolMode connect = tlConnect;
    TBoardPainter painter(model, connect, canvas, ball, routeBall);

    for (const TStoryStep& step : story) {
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
    return picture;
}
