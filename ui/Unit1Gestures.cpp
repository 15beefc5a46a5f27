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
    if (mode == tlInsertNode)
        BoardCanvas.PenMode = TPenMode::Copy;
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
    if (Model.EndFollowsLast) {
        const TBoardState before = CurrentState();
        Model.FixEnd();
        Record(QStringLiteral("Fijar nodo de fin"), before, CurrentState(), TBoardCommand::TJoin::EndFix);
    }
    SpeedButton7->setChecked(true);
}

void TForm1::ImageMouseDown(TPoint p)
{
    // A press whose release was lost must not leave its band behind.
    EndDrag();
    // While practising the arrow answers; the other tools still do their work.
    if (Practising() && ToolMode == tlSelect) {
        PracticeWindow->BoardClicked(p);
        return;
    }
    Dragging = true;
    BoardCanvas.MoveTo({p.X, p.Y});
    AnchorPt = p;
    CurrentPt = p;

    const int hit = Model.HitNode(p);
    switch (ToolMode) {
    case tlConnect:
        Model.SourceHit = hit != NoNode;
        if (Model.SourceHit)
            Model.LinkSource = hit;
        break;
    case tlPickStart:
        if (hit != NoNode && hit != Model.StartNode) {
            const TBoardState before = CurrentState();
            Model.PickStart(hit);
            ShowNode(lblEmpiezo, hit);
            Record(QStringLiteral("Nodo de empiezo: %1").arg(hit), before, CurrentState());
        }
        ReturnToArrowTool();
        break;
    case tlPickEnd:
        if (hit != NoNode && hit != Model.EndNode) {
            const TBoardState before = CurrentState();
            Model.PickEnd(hit);
            ShowNode(lblFin, hit);
            Record(QStringLiteral("Nodo de fin: %1").arg(hit), before, CurrentState(), TBoardCommand::TJoin::EndPick);
        }
        ReturnToArrowTool();
        break;
    case tlSelect:
        // Dragging a node with the arrow moves it.
        if (hit != NoNode) {
            MovingNode = hit;
            moveStart = CurrentState();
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
        MoveNodeTo(p);
    else
        Image->Changed(Painter.MoveBand(AnchorPt, CurrentPt, p));
}

void TForm1::ImageMouseUp(TPoint p)
{
    if (!Dragging)
        return;
    if (MovingNode != NoNode) {
        MoveNodeTo(p);
        FinishMove();
        Dragging = false;
        return;
    }
    Image->Changed(Painter.RemoveBand(AnchorPt, CurrentPt));
    if (ToolMode == tlConnect) {
        const int hit = Model.HitNode(p);
        Model.TargetHit = hit != NoNode;
        if (Model.TargetHit)
            Model.LinkTarget = hit;
        // The band is gone, so nothing may paint it again while the weight
        // dialog is open.
        Dragging = false;
        // A link needs two different nodes: press and release on the same
        // node make nothing.
        if (Model.SourceHit && Model.TargetHit && Model.LinkSource != Model.LinkTarget)
            CreateLink(Model.LinkSource, Model.LinkTarget);
    }
    Dragging = false;
    // A node released off the board could never be seen or picked.
    if (ToolMode == tlInsertNode && BoardPicture.Rect().contains(p.X, p.Y))
        PlaceNode(p);
}

void TForm1::ImageActivated(TPoint p)
{
    if (Dragging) {
        ImageMouseUp(p);
        return;
    }
    const bool drags = ToolMode == tlConnect || (ToolMode == tlSelect && Model.HitNode(p) != NoNode);
    ImageMouseDown(p);
    if (!drags)
        ImageMouseUp(p);
}

void TForm1::PlaceNode(TPoint p)
{
    const TBoardState before = CurrentState();
    const auto added = Model.AddNode(p);
    if (!added) {
        QMessageBox::warning(
            this, QStringLiteral("Nodalia"),
            QStringLiteral("El tablero ya tiene %1 nodos, el máximo. No se puede añadir otro.").arg(MaxNodes));
        return;
    }
    if (added->StartChanged)
        ShowNode(lblEmpiezo, Model.StartNode);
    if (added->EndChanged)
        ShowNode(lblFin, Model.EndNode);
    Image->Changed(Painter.StampNode(added->Number, BallBitmap));
    Record(QStringLiteral("Colocar nodo %1").arg(added->Number), before, CurrentState());
}

void TForm1::CreateLink(int s, int t)
{
    const TBoardState before = CurrentState();
    Image->Changed(Painter.PaintLink(s, t));
    const std::int32_t proposed = Model.ProposeWeight(s, t);
    if (CheckPeso->isChecked()) {
        TForm2& dialog = WeightDialog();
        dialog.ProposedWeight = proposed;
        CenterOnMain(dialog);
        // A cancelled weight makes no link, and the line painted for it goes.
        if (dialog.exec() != QDialog::Accepted) {
            ShowRecomposedBoard();
            return;
        }
    } else {
        LinkWeight = proposed;
    }
    Model.SetLink(s, t, LinkWeight);
    Image->Changed(Painter.PaintWeight(s, t));
    Record(QStringLiteral("Enlazar %1–%2").arg(s).arg(t), before, CurrentState());
}
