// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's edits: ending a gesture before a command, and a link's weight changed.
#include "ui/Unit1.h"
#include "ui/Unit2.h"

void TForm1::EndDrag()
{
    if (!Dragging)
        return;
    Dragging = false;
    document.RemoveBand(ToolMode, AnchorPt, CurrentPt);
    if (MovingNode != NoNode) {
        MovingNode = NoNode;
        document.CancelMove(moveStart);
    }
}

void TForm1::ChangeWeight(TLinkEnds link)
{
    TForm2& dialog = WeightDialog();
    dialog.ProposedWeight = document.Model().Weights[link.first][link.second];
    CenterOnMain(dialog);
    if (dialog.exec() == QDialog::Accepted)
        document.ChangeWeight(link, LinkWeight);
}
