// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardGestures.h"

#include <utility>

TBoardGestures::TBoardGestures(TBoardDocument& document, TBoardDocument::TAskWeight askWeight, TTakePress takePress,
                               QObject* parent)
    : QObject(parent)
    , document(document)
    , askWeight(std::move(askWeight))
    , takePress(std::move(takePress))
{
}

void TBoardGestures::ChooseTool(TToolMode mode)
{
    // A band is only removed by the tool that drew it.
    EndDrag();
    toolMode = mode;
    if (mode == tlPickEnd)
        document.FixEnd();
    emit ToolChanged(mode);
}

void TBoardGestures::EndDrag()
{
    if (!dragging)
        return;
    dragging = false;
    document.RemoveBand(toolMode, anchorPt, currentPt);
    if (movingNode != NoNode) {
        movingNode = NoNode;
        document.CancelMove(moveStart);
    }
}

void TBoardGestures::Press(TPoint p)
{
    // A press whose release was lost must not leave its band behind.
    EndDrag();
    // While practising the arrow answers; the other tools still do their work.
    if (toolMode == tlSelect && takePress && takePress(p))
        return;
    dragging = true;
    anchorPt = p;
    currentPt = p;

    const int hit = document.Model().HitNode(p);
    switch (toolMode) {
    case tlConnect:
        document.BeginLink(p);
        break;
    case tlPickStart:
        document.PickStart(hit);
        ChooseTool(tlSelect);
        break;
    case tlPickEnd:
        document.PickEnd(hit);
        ChooseTool(tlSelect);
        break;
    case tlSelect:
        // Dragging a node with the arrow moves it.
        if (hit != NoNode) {
            movingNode = hit;
            moveStart = document.State();
        }
        break;
    default:
        break;
    }
}

void TBoardGestures::Move(TPoint p)
{
    if (!dragging)
        return;
    if (movingNode != NoNode)
        document.MoveNode(movingNode, p);
    else
        document.MoveBand(toolMode, anchorPt, currentPt, p);
}

void TBoardGestures::Release(TPoint p)
{
    if (!dragging)
        return;
    if (movingNode != NoNode) {
        document.MoveNode(movingNode, p);
        document.FinishMove(std::exchange(movingNode, NoNode), moveStart);
        dragging = false;
        return;
    }
    document.RemoveBand(toolMode, anchorPt, currentPt);
    // The band is gone, so nothing may paint it again while the weight is
    // asked for.
    dragging = false;
    if (toolMode == tlConnect && document.EndLink(p))
        document.MakeLink(document.Model().LinkSource, document.Model().LinkTarget, askWeight);
    // A node released off the board could never be seen or picked.
    if (toolMode == tlInsertNode && document.Picture().Rect().contains(p.X, p.Y) && !document.PlaceNode(p))
        emit BoardFull();
}

void TBoardGestures::Activate(TPoint p)
{
    if (dragging) {
        Release(p);
        return;
    }
    const bool drags = toolMode == tlConnect || (toolMode == tlSelect && document.Model().HitNode(p) != NoNode);
    Press(p);
    if (!drags)
        Release(p);
}
