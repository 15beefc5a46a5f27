// SPDX-License-Identifier: GPL-3.0-or-later
// Moving to another step: what the board view repaints, the picture and the
// step's marks over it, on the fullest board.
#include "bench/BenchBoards.h"
#include "board/BoardRecomposer.h"
#include "board/StepMarks.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

void BM_ShowNextStep(benchmark::State& state)
{
    const TBoardModel model = CompleteBoard();
    const TBitmap picture = RecomposeBoard(model.Story);
    const std::vector<TSearchStep> steps = TraceSearch(model.Weights, model.StartNode, model.NodeCount);
    QImage screen(BoardSize, BoardSize, QImage::Format_ARGB32_Premultiplied);
    std::size_t next = 0;
    for (auto _ : state) {
        QPainter painter(&screen);
        painter.drawImage(0, 0, picture.Image());
        PaintStepMarks(painter, model, {steps[next], {}});
        next = (next + 1) % steps.size();
    }
}
BENCHMARK(BM_ShowNextStep)->Unit(benchmark::kMicrosecond);

}  // namespace
