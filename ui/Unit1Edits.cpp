// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's undoable changes: recording gestures, moving, deleting, reweighting.
#include "board/BoardRecomposer.h"
#include "ui/BoardView.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QUndoStack>

#include <algorithm>

void TForm1::EndDrag()
{
    if (!Dragging)
        return;
    Dragging = false;
    Image->Changed(Painter.RemoveBand(AnchorPt, CurrentPt));
    if (MovingNode != NoNode) {
        MovingNode = NoNode;
        if (Model.Story != moveStart.Story)
            ShowState(moveStart);
    }
}

TBoardState TForm1::CurrentState() const { return {Model.Story, std::nullopt}; }

void TForm1::Record(const QString& text, TBoardState before, TBoardState after, TBoardCommand::TJoin join)
{
    UndoStack->push(new TBoardCommand(
        text, std::move(before), std::move(after), [this](const TBoardState& state) { ShowState(state); },
        TBoardCommand::TFirstRedo::AlreadyDone, join));
    DescribeBoard();
    RestartSteps();
}

void TForm1::Perform(const QString& text, TBoardState after)
{
    TBoardState before = CurrentState();
    // Undoing a change of file brings the earlier file back with its board.
    if (after.GraphFile)
        before.GraphFile = GraphFileName;
    UndoStack->push(new TBoardCommand(
        text, std::move(before), std::move(after), [this](const TBoardState& state) { ShowState(state); },
        TBoardCommand::TFirstRedo::Do));
}

void TForm1::ShowState(const TBoardState& state)
{
    Model.Replay(state.Story);
    if (state.GraphFile)
        GraphFileName = *state.GraphFile;
    ShowRecomposedBoard();
    UpdateTitle();
    RestartSteps();
}

void TForm1::ShowRecomposedBoard()
{
    BoardPicture = RecomposeBoard(Model.Story);
    BoardCanvas = TCanvas(BoardPicture);
    PaintedRoutes.clear();
    Image->Changed(BoardPicture.Rect());
    ShowNode(lblEmpiezo, Model.StartNode);
    ShowNode(lblFin, Model.EndNode);
    Memo1->clear();
    ShowDistance(QStringLiteral("0"));
    DescribeBoard();
}

void TForm1::MoveNodeTo(TPoint p)
{
    // The whole ball stays where it can be seen and picked.
    const TPoint inside{std::clamp(p.X, 0, BoardSize - 1), std::clamp(p.Y, 0, BoardSize - 1)};
    if (Model.NodePos[MovingNode] == inside)
        return;
    Model.MoveNode(MovingNode, inside);
    ShowRecomposedBoard();
}

void TForm1::FinishMove()
{
    const int moved = std::exchange(MovingNode, NoNode);
    if (Model.Story != moveStart.Story)
        Record(QStringLiteral("Mover nodo %1").arg(moved), moveStart, CurrentState());
}

void TForm1::DeleteNode(int n)
{
    TBoardModel edited = Model;
    edited.DeleteNode(n);
    Perform(QStringLiteral("Borrar nodo %1").arg(n), {edited.Story, std::nullopt});
}

void TForm1::DeleteLink(TLinkEnds link)
{
    TBoardModel edited = Model;
    edited.DeleteLink(link.first, link.second);
    Perform(QStringLiteral("Borrar enlace %1–%2").arg(link.first).arg(link.second), {edited.Story, std::nullopt});
}

void TForm1::ChangeWeight(TLinkEnds link)
{
    const std::int32_t current = Model.Weights[link.first][link.second];
    TForm2& dialog = WeightDialog();
    dialog.ProposedWeight = current;
    CenterOnMain(dialog);
    if (dialog.exec() != QDialog::Accepted || LinkWeight == current)
        return;
    TBoardModel edited = Model;
    edited.ChangeWeight(link.first, link.second, LinkWeight);
    Perform(QStringLiteral("Cambiar peso %1–%2").arg(link.first).arg(link.second), {edited.Story, std::nullopt});
}
