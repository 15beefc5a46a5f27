// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the step window: what it is shown, and its marks on the board.
#include "board/StepMarks.h"
#include "ui/BoardView.h"
#include "ui/PracticeWindow.h"
#include "ui/PresentationWindow.h"
#include "ui/StepWindow.h"
#include "ui/Unit1.h"
#include "ui/WindowPlacement.h"

#include <QScreen>

void TForm1::ShowStepWindow()
{
    gestures.EndDrag();
    // The steps give the practice's answers away: one or the other is open.
    if (PracticeWindow != nullptr)
        PracticeWindow->hide();
    if (StepWindow == nullptr) {
        StepWindow = new TStepWindow(this);
        connect(StepWindow, &TStepWindow::StepShown, this, &TForm1::ShowStepMarks);
        OpenBeside(*StepWindow);
    }
    StepWindow->show();
    StepWindow->raise();
    StepWindow->activateWindow();
    RestartSteps();
}

// Beside this window, so the board stays in sight.
void TForm1::OpenBeside(QWidget& window)
{
    // Beside this window, so the board stays in sight; this window makes way
    // if the screen has room for both. The other window's frame, not drawn
    // yet, is taken to be like this one's.
    const QScreen* desktop = screen();
    if (desktop == nullptr)
        return;
    const QRect room = desktop->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    const QSize size = window.size().boundedTo(room.size() - frame);
    window.resize(size);
    const TPlacement placed = PlaceBeside(frameGeometry(), size + frame, room, 8);
    move(placed.Main);
    window.move(placed.Beside);
}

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
    const TBoardModel& model = document.Model();
    const bool hasEnds = model.StartNode != NoNode && model.EndNode != NoNode;
    stepRoute = document.CurrentRoute();
    std::vector<TSearchStep> trace = TraceSearch(model.Weights, model.StartNode, model.NodeCount);
    if (stepWindow != nullptr)
        stepWindow->ShowSearch(trace, model.NodeCount, hasEnds);
    if (presentation != nullptr)
        presentation->ShowSearch(std::move(trace), model.NodeCount, hasEnds, stepRoute);
}

void TForm1::ShowStepMarks()
{
    const TSearchStep* step = StepWindow->Current();
    if (step == nullptr) {
        Image->SetOverlay({});
        return;
    }
    const TStepMarks marks{*step, StepWindow->AtLastStep() ? stepRoute : TPathRec{}};
    Image->SetOverlay([this, marks](QPainter& painter) { PaintStepMarks(painter, document.Model(), marks); });
}
