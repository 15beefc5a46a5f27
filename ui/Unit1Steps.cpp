// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the step window: what it is shown, and its marks on the board.
#include "BoardView.h"
#include "StepMarks.h"
#include "StepWindow.h"
#include "Unit1.h"
#include "WindowPlacement.h"

#include <QScreen>

void TForm1::ShowStepWindow()
{
    EndDrag();
    if (StepWindow == nullptr) {
        StepWindow = new TStepWindow(this);
        connect(StepWindow, &TStepWindow::StepShown, this, &TForm1::ShowStepMarks);
        // Beside this window, so the board stays in sight; this window makes
        // way if the screen has room for both. The step window's frame, not
        // drawn yet, is taken to be like this one's.
        if (const QScreen* desktop = screen()) {
            const QRect room = desktop->availableGeometry();
            const QSize frame = frameGeometry().size() - size();
            const QSize size = StepWindow->size().boundedTo(room.size() - frame);
            StepWindow->resize(size);
            const TPlacement placed = PlaceBeside(frameGeometry(), size + frame, room, 8);
            move(placed.Main);
            StepWindow->move(placed.Beside);
        }
    }
    StepWindow->show();
    StepWindow->raise();
    StepWindow->activateWindow();
    RestartSteps();
}

void TForm1::RestartSteps()
{
    if (StepWindow == nullptr || !StepWindow->isVisible())
        return;
    const bool hasEnds = Model.StartNode != NoNode && Model.EndNode != NoNode;
    stepRoute = {};
    ShortestRoute(Model.Weights, stepRoute, Model.StartNode, Model.EndNode, Model.NodeCount);
    if (!RouteFound(stepRoute, Model.StartNode, Model.EndNode))
        stepRoute = {};
    StepWindow->ShowSearch(TraceSearch(Model.Weights, Model.StartNode, Model.NodeCount), Model.NodeCount, hasEnds);
}

void TForm1::ShowStepMarks()
{
    const TSearchStep* step = StepWindow->Current();
    if (step == nullptr) {
        Image->SetOverlay({});
        return;
    }
    const TStepMarks marks{*step, StepWindow->AtLastStep() ? stepRoute : TPathRec{}};
    Image->SetOverlay([this, marks](QPainter& painter) { PaintStepMarks(painter, Model, marks); });
}
