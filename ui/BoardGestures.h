// SPDX-License-Identifier: GPL-3.0-or-later
// The board's tools, and what a press, drag and release on the board do with the current one.
#pragma once

#include "board/BoardDocument.h"
#include "board/ToolMode.h"
#include "core/BoardModel.h"

#include <QObject>

#include <functional>

// Turns the pointer on the board into the document's gestures: places nodes,
// draws links with their rubber band, picks the ends, moves nodes with the
// arrow. Knows no widget: a link's weight is asked for through askWeight, and
// takePress may take a press for another use (an answer while practising).
class TBoardGestures : public QObject {
    Q_OBJECT

public:
    // Whether the press at p was taken, so that no tool acts on it.
    using TTakePress = std::function<bool(TPoint)>;

    TBoardGestures(TBoardDocument& document, TBoardDocument::TAskWeight askWeight, TTakePress takePress,
                   QObject* parent = nullptr);

    // The gesture state: a press in progress, its anchor and the pointer's
    // latest point, the tool, and the node being moved with the arrow or NoNode.
    bool Dragging() const { return dragging; }
    TPoint AnchorPt() const { return anchorPt; }
    TPoint CurrentPt() const { return currentPt; }
    TToolMode ToolMode() const { return toolMode; }
    int MovingNode() const { return movingNode; }

    // Ends any gesture first. The end-pick tool fixes the end: new nodes no
    // longer take it.
    void ChooseTool(TToolMode mode);

    void Press(TPoint p);
    void Move(TPoint p);
    void Release(TPoint p);
    // Space or Enter on the board: a press and release at p, or for a link or
    // a move, the press and then, the next time, the release.
    void Activate(TPoint p);

    // Ends a gesture in progress, as before any command: a link's band is
    // removed, a node being moved goes back.
    void EndDrag();

signals:
    void ToolChanged(TToolMode mode);
    // A node was refused: the board has all it can hold.
    void BoardFull();

private:
    TBoardDocument& document;
    TBoardDocument::TAskWeight askWeight;
    TTakePress takePress;
    bool dragging = false;
    TPoint anchorPt;
    TPoint currentPt;
    TToolMode toolMode = tlSelect;
    int movingNode = NoNode;
    TBoardState moveStart;
};
