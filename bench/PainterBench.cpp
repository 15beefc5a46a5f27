// SPDX-License-Identifier: GPL-3.0-or-later
// Board painting timings, each with the repaint of the rectangle it reports,
// as the board view does it on a screen of device pixel ratio 1 and 2.
#include "board/BoardImages.h"
#include "board/BoardPainter.h"

#include <benchmark/benchmark.h>

#include <QPainter>

namespace {

class TPainterBench {
public:
    explicit TPainterBench(int devicePixelRatio)
        : screen(BoardSize * devicePixelRatio, BoardSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied)
    {
        screen.setDevicePixelRatio(devicePixelRatio);
        for (int i = 0; i < MaxNodes; ++i)
            model.AddNode({15 + (i % 6) * 55, 15 + (i / 6) * 60});
        for (int n = 1; n <= MaxNodes; ++n)
            painter.StampNode(n, ball);
    }

    // What the board view's paint event does for a changed rectangle.
    void Repaint(const QRect& changed)
    {
        QPainter onScreen(&screen);
        onScreen.setClipRect(changed);
        onScreen.drawImage(board.Rect(), board.Image());
    }

    TBoardModel model;
    TToolMode toolMode = tlConnect;
    TBitmap board = ComposeBackground();
    TCanvas canvas{board};
    TBitmap ball = LoadBallBitmap();
    TBitmap routeBall = LoadRouteBallBitmap();
    TBoardPainter painter{model, toolMode, canvas, ball, routeBall};
    QImage screen;
};

void BM_StampNode(benchmark::State& state)
{
    TPainterBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state)
        bench.Repaint(bench.painter.StampNode(12, bench.ball));
}
BENCHMARK(BM_StampNode)->Arg(1)->Arg(2);

// One pointer move while dragging a link across the board.
void BM_RubberBandMove(benchmark::State& state)
{
    TPainterBench bench(static_cast<int>(state.range(0)));
    const TPoint anchor{20, 20};
    TPoint current = anchor;
    bool out = true;
    for (auto _ : state) {
        const TPoint pointer = out ? TPoint{300, 290} : TPoint{290, 300};
        out = !out;
        bench.Repaint(bench.painter.MoveBand(anchor, current, pointer));
    }
}
BENCHMARK(BM_RubberBandMove)->Arg(1)->Arg(2);

void BM_PaintRoute30(benchmark::State& state)
{
    TPainterBench bench(static_cast<int>(state.range(0)));
    TPathRec route;
    route.Count = MaxNodes;
    for (int i = 1; i <= MaxNodes; ++i)
        route.Nodes[i] = static_cast<std::uint8_t>(i);
    for (auto _ : state)
        bench.Repaint(bench.painter.PaintRoute(route));
}
BENCHMARK(BM_PaintRoute30)->Arg(1)->Arg(2);

}  // namespace
