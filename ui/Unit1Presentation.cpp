// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the projector view: opening it full screen.
#include "ui/PracticeWindow.h"
#include "ui/PresentationWindow.h"
#include "ui/Unit1.h"

void TForm1::ShowPresentation()
{
    gestures.EndDrag();
    // The steps give the practice's answers away, as in the step window.
    if (PracticeWindow != nullptr)
        PracticeWindow->hide();
    if (PresentationWindow == nullptr)
        PresentationWindow = new TPresentationWindow(document.Model(), document.Picture().Image(), this);
    // On the screen the board is on, which is the one facing the class.
    PresentationWindow->Present(screen());
    ShowSearchIn(nullptr, PresentationWindow);
}
