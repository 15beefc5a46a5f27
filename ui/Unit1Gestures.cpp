// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's tools and what a press, drag and release on the board do.
#include "ui/BoardView.h"
#include "ui/PracticeWindow.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>

void TForm1::ChooseTool(TToolMode mode, TCursorSlot cursor)
{
    // A band is only removed by the tool that drew it.
    EndDrag();
    ToolMode = mode;
    SetBoardCursor(cursor);
}

void TForm1::ReturnToArrowTool()
{
    ChooseTool(tlSelect, crArrow);
    SpeedButton7->setChecked(true);
}

// The pick tools last for one press on the board, so the arrow shows as the
// tool that follows them.
void TForm1::SpeedButton3Click()
{
    ChooseTool(tlPickStart, crPickNode);
    SpeedButton7->setChecked(true);
}

void TForm1::SpeedButton4Click()
{
    ChooseTool(tlPickEnd, crPickNode);
    document.FixEnd();
    SpeedButton7->setChecked(true);
}

void TForm1::ImageMouseDown(TPoint p)
{
    // A press whose release was lost must not leave its band behind.
    EndDrag();
    if (Practising()) {
        PracticeWindow->BoardClicked(p);
        return;
    }
    Dragging = true;
    AnchorPt = p;
    CurrentPt = p;

    const int hit = document.Model().HitNode(p);
    switch (ToolMode) {
    case tlConnect:
        document.BeginLink(p);
        break;
    case tlPickStart:
        document.PickStart(hit);
        ReturnToArrowTool();
        break;
    case tlPickEnd:
        document.PickEnd(hit);
        ReturnToArrowTool();
        break;
    case tlSelect:
        // Dragging a node with the arrow moves it.
        if (hit != NoNode) {
            MovingNode = hit;
            moveStart = document.State();
        }
        break;
    default:
        break;
    }
}

void TForm1::ImageMouseMove(TPoint p)
{
    if (!Dragging)
        return;
    if (MovingNode != NoNode)
        document.MoveNode(MovingNode, p);
    else
        document.MoveBand(ToolMode, AnchorPt, CurrentPt, p);
}

void TForm1::ImageMouseUp(TPoint p)
{
    if (!Dragging)
        return;
    if (MovingNode != NoNode) {
        document.MoveNode(MovingNode, p);
        document.FinishMove(std::exchange(MovingNode, NoNode), moveStart);
        Dragging = false;
        return;
    }
    document.RemoveBand(ToolMode, AnchorPt, CurrentPt);
    // The band is gone, so nothing may paint it again while the weight dialog
    // is open.
    Dragging = false;
    if (ToolMode == tlConnect && document.EndLink(p))
        CreateLink(document.Model().LinkSource, document.Model().LinkTarget);
    // A node released off the board could never be seen or picked.
    if (ToolMode == tlInsertNode && document.Picture().Rect().contains(p.X, p.Y))
        PlaceNode(p);
}

void TForm1::ImageActivated(TPoint p)
{
    if (Dragging) {
        ImageMouseUp(p);
        return;
    }
    const bool drags = ToolMode == tlConnect || (ToolMode == tlSelect && document.Model().HitNode(p) != NoNode);
    ImageMouseDown(p);
    if (!drags)
        ImageMouseUp(p);
}

void TForm1::PlaceNode(TPoint p)
{
    if (!document.PlaceNode(p)) {
        QMessageBox::warning(
            this, QStringLiteral("Nodalia"),
            QStringLiteral("El tablero ya tiene %1 nodos, el máximo. No se puede añadir otro.").arg(MaxNodes));
    }
}

void TForm1::CreateLink(int s, int t)
{
    document.MakeLink(s, t, [this](std::int32_t proposed) -> std::optional<std::int32_t> {
        if (CheckPeso->isChecked()) {
            TForm2& dialog = WeightDialog();
            dialog.ProposedWeight = proposed;
            CenterOnMain(dialog);
            if (dialog.exec() != QDialog::Accepted)
                return std::nullopt;
        } else {
            LinkWeight = proposed;
        }
        return LinkWeight;
    });
}
