// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the step window: what it is shown, and its marks on the board.
#include "board/StepMarks.h"
#include "ui/BoardView.h"
#include "ui/PracticeWindow.h"
#include "ui/PresentationWindow.h"
#include "ui/StepWindow.h"
#include "ui/Unit1.h"
#include "ui/WindowPlacement.h"

void TForm1::ShowStepWindow()
{
    EndDrag();
    // The steps give the practice's answers away: one or the other is open.
    if (PracticeWindow != nullptr)
        PracticeWindow->hide();
    if (StepWindow == nullptr) {
        StepWindow = new TStepWindow(this);
        connect(StepWindow, &TStepWindow::StepShown, this, &TForm1::ShowStepMarks);
    }
    // Sized for the table it opens on.
    if (!StepWindow->isVisible()) {
        ShowSearchIn(StepWindow, nullptr);
        OpenBeside(*StepWindow);
    }
    StepWindow->show();
    StepWindow->raise();
    StepWindow->activateWindow();
    RestartSteps();
}

// Beside this window, so the board stays in sight.
void TForm1::OpenBeside(QWidget& window) { OpenBesideWindow(*this, window); }

void TForm1::RestartSteps()
{
    if (Practising())
        PracticeWindow->Restart();
    const auto shown = [](QWidget* window) { return window != nullptr && window->isVisible(); };
    ShowSearchIn(shown(StepWindow) ? StepWindow : nullptr,
                 shown(PresentationWindow) ? PresentationWindow : nullptr);
}

void TForm1::ShowSearchIn(TStepWindow* stepWindow, TPresentationWindow* presentation)
{
    if (stepWindow == nullptr && presentation == nullptr)
        return;
    const bool hasEnds = Model.StartNode != NoNode && Model.EndNode != NoNode;
    stepRoute = {};
    ShortestRoute(Model.Weights, stepRoute, Model.StartNode, Model.EndNode, Model.NodeCount);
    if (!RouteFound(stepRoute, Model.StartNode, Model.EndNode))
        stepRoute = {};
    std::vector<TSearchStep> trace = TraceSearch(Model.Weights, Model.StartNode, Model.NodeCount);
    if (stepWindow != nullptr)
        stepWindow->ShowSearch(trace, Model.NodeCount, hasEnds);
    if (presentation != nullptr)
        presentation->ShowSearch(std::move(trace), Model.NodeCount, hasEnds, stepRoute);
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
