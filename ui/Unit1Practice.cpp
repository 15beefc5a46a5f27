// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the practice window: opening it, and its marks on the board.
#include "board/StepMarks.h"
#include "ui/BoardView.h"
#include "ui/PracticeWindow.h"
#include "ui/StepWindow.h"
#include "ui/Unit1.h"

void TForm1::ShowPracticeWindow()
{
    gestures.EndDrag();
    // The steps would give the answers away: one or the other is open.
    if (StepWindow != nullptr)
        StepWindow->hide();
    if (PracticeWindow == nullptr) {
        PracticeWindow = new TPracticeWindow(document.Model(), this);
        connect(PracticeWindow, &TPracticeWindow::MarksChanged, this, &TForm1::ShowPracticeMarks);
        connect(PracticeWindow, &TPracticeWindow::NewExerciseRequested, this, &TForm1::NewExercise);
        OpenBeside(*PracticeWindow);
    }
    PracticeWindow->Restart();
    PracticeWindow->show();
    PracticeWindow->raise();
    PracticeWindow->activateWindow();
}

bool TForm1::Practising() const { return PracticeWindow != nullptr && PracticeWindow->isVisible(); }

bool TForm1::TakePracticeAnswer(TPoint p)
{
    if (!Practising())
        return false;
    PracticeWindow->BoardClicked(p);
    return true;
}

void TForm1::ShowPracticeMarks()
{
    const std::optional<TStepMarks> marks = PracticeWindow->Marks();
    if (!marks) {
        // The step window, when it is the one open, keeps its own marks.
        if (StepWindow == nullptr || !StepWindow->isVisible())
            Image->SetOverlay({});
        return;
    }
    Image->SetOverlay([this, marks = *marks](QPainter& painter) { PaintStepMarks(painter, document.Model(), marks); });
}
