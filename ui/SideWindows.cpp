// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SideWindows.h"

#include "board/StepMarks.h"
#include "ui/BoardView.h"
#include "ui/PracticeWindow.h"
#include "ui/PresentationWindow.h"
#include "ui/StepWindow.h"
#include "ui/WindowPlacement.h"

namespace {

// Opens the step, practice and presentation windows beside the main one and keeps them on the
// current board. Each window is made when first asked for and afterwards only hidden and shown. A
// change of story restarts those that are visible, through ShowSearchIn for the two that follow a
// search. The step and practice windows share the board view's single overlay, so opening either
// hides the other.
void Bring(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

bool Shown(const QWidget* window) { return window != nullptr && window->isVisible(); }

}  // namespace

TSideWindows::TSideWindows(const TBoardDocument& document, QWidget& main, TBoardView& view)
    : QObject(&main)
    , document(document)
    , main(main)
    , view(view)
{
    connect(&document, &TBoardDocument::StoryChanged, this, &TSideWindows::Restart);
}

void TSideWindows::ShowSteps()
{
    if (practiceWindow != nullptr)
        practiceWindow->hide();
    if (stepWindow == nullptr) {
        stepWindow = new TStepWindow(&main);
        connect(stepWindow, &TStepWindow::StepShown, this, &TSideWindows::ShowStepMarks);
    }
    // Sized for the table it opens on.
    if (!stepWindow->isVisible()) {
        // Restart feeds only visible windows, so a hidden one is filled here directly, before it
        // is placed.
        ShowSearchIn(stepWindow, nullptr);
        OpenBesideWindow(main, *stepWindow);
    }
    Bring(*stepWindow);
    // This also takes a window that was already open back to the start of the search.
    Restart();
}

void TSideWindows::ShowPractice()
{
    if (stepWindow != nullptr)
        stepWindow->hide();
    if (practiceWindow == nullptr) {
        practiceWindow = new TPracticeWindow(document, &main);
        connect(practiceWindow, &TPracticeWindow::MarksChanged, this, &TSideWindows::ShowPracticeMarks);
        connect(practiceWindow, &TPracticeWindow::NewExerciseRequested, this, &TSideWindows::NewExerciseRequested);
        practiceWindow->addActions(practiceKeys);
    }
    // Runs for an open window too, so asking for practice again starts the exercise over.
    practiceWindow->Restart();
    // Sized for the table of the board it opens on.
    if (!practiceWindow->isVisible())
        OpenBesideWindow(main, *practiceWindow);
    Bring(*practiceWindow);
}

void TSideWindows::ShowPresentation()
{
    if (practiceWindow != nullptr)
        practiceWindow->hide();
    if (presentationWindow == nullptr)
        presentationWindow = new TPresentationWindow(document, &main);
    presentationWindow->Present(main.screen());
    // A window presented before may still hold an earlier search, which this replaces.
    ShowSearchIn(nullptr, presentationWindow);
}

bool TSideWindows::TakePress(TPoint p)
{
    if (!Practising())
        return false;
    // The press counts as taken whenever the practice window is visible, even if its mode makes no
    // answer of the click.
    practiceWindow->BoardClicked(p);
    return true;
}

bool TSideWindows::ShowsSteps() const { return Shown(stepWindow) && stepWindow->Current() != nullptr; }

bool TSideWindows::Practising() const { return Shown(practiceWindow); }

void TSideWindows::Restart()
{
    if (Practising())
        practiceWindow->Restart();
    ShowSearchIn(Shown(stepWindow) ? stepWindow : nullptr, Shown(presentationWindow) ? presentationWindow : nullptr);
}

void TSideWindows::ShowSearchIn(TStepWindow* steps, TPresentationWindow* presentation)
{
    if (steps == nullptr && presentation == nullptr)
        return;
    const TBoardModel& model = document.Model();
    const bool hasEnds = model.StartNode != NoNode && model.EndNode != NoNode;
    // Stored before the windows are filled, because ShowStepMarks reads it whenever the step
    // window reports a step.
    stepRoute = document.CurrentRoute();
    std::vector<TSearchStep> trace = TraceSearch(model.Weights, model.StartNode, model.NodeCount);
    if (steps != nullptr)
        steps->ShowSearch(trace, model.NodeCount, hasEnds);
    // The trace is moved only here, after the step window has had its turn with it.
    if (presentation != nullptr)
        presentation->ShowSearch(std::move(trace), model.NodeCount, hasEnds, stepRoute);
}

void TSideWindows::ShowStepMarks()
{
    const TSearchStep* step = stepWindow->Current();
    if (step == nullptr) {
        view.SetOverlay({});
        return;
    }
    const TStepMarks marks{*step, stepWindow->AtLastStep() ? stepRoute : TPathRec{}};
    // The marks are captured by value because the overlay is painted after this function has
    // returned; the model is read afresh at each painting.
    view.SetOverlay([this, marks](QPainter& painter) { PaintStepMarks(painter, document.Model(), marks); });
}

void TSideWindows::ShowPracticeMarks()
{
    // No marks means either no step taken yet or a hidden window.
    const std::optional<TStepMarks> marks = practiceWindow->Marks();
    if (!marks) {
        // The step window, when it is the one open, keeps its own marks.
        if (!Shown(stepWindow))
            view.SetOverlay({});
        return;
    }
    view.SetOverlay([this, marks = *marks](QPainter& painter) { PaintStepMarks(painter, document.Model(), marks); });
}
