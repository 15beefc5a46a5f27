// The main window's tools and what a press, drag and release on the board do.
#include "BoardView.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>

void TForm1::ChooseTool(TToolMode mode, TCursorSlot cursor)
{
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
    Model.EndFollowsLast = false;
    SpeedButton7->setChecked(true);
}

void TForm1::ImageMouseDown(TPoint p)
{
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
        if (hit != NoNode) {
            Model.PickStart(hit);
            ShowNode(lblEmpiezo, hit);
        }
        ReturnToArrowTool();
        break;
    case tlPickEnd:
        if (hit != NoNode) {
            Model.PickEnd(hit);
            ShowNode(lblFin, hit);
        }
        ReturnToArrowTool();
        break;
    default:
        break;
    }
}

void TForm1::ImageMouseMove(TPoint p)
{
    if (Dragging)
        Image->Changed(Painter.MoveBand(AnchorPt, CurrentPt, p));
}

void TForm1::ImageMouseUp(TPoint p)
{
    if (!Dragging)
        return;
    Image->Changed(Painter.RemoveBand(AnchorPt, CurrentPt));
    if (ToolMode == tlConnect) {
        const int hit = Model.HitNode(p);
        Model.TargetHit = hit != NoNode;
        if (Model.TargetHit)
            Model.LinkTarget = hit;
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

void TForm1::PlaceNode(TPoint p)
{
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
}

void TForm1::CreateLink(int s, int t)
{
    Image->Changed(Painter.PaintLink(s, t));
    Form2->ProposedWeight = Model.ProposeWeight(s, t);
    if (CheckPeso->isChecked()) {
        CenterOnMain(*Form2);
        Form2->exec();
    } else {
        LinkWeight = Form2->ProposedWeight;
    }
    Model.SetLink(s, t, LinkWeight);
    Image->Changed(Painter.PaintWeight(s, t));
}
