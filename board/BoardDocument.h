// SPDX-License-Identifier: GPL-3.0-or-later
// One board while it is edited: its model, story and picture, the routes painted on it, its file and its undo history.
#pragma once

#include "board/Bitmap.h"
#include "board/BoardImages.h"
#include "board/BoardCommand.h"
#include "board/BoardPainter.h"
#include "board/BoardRecomposer.h"
#include "board/Canvas.h"
#include "board/ToolMode.h"
#include "core/BoardModel.h"
#include "io/GraphFileError.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QUndoStack;

// Everything that changes the board goes through here. A gesture's change is
// painted onto the picture at once and recorded as it is; an edit, an undo or
// a file replaces the story and the picture is recomposed from it, giving the
// same pixels. The document shows nothing and asks nothing: a weight is asked
// for through a callback, and windows follow it through its signals.
class TBoardDocument : public QObject {
    Q_OBJECT

public:
    // The weight for a link of the proposed weight, or nullopt for no link.
    using TAskWeight = std::function<std::optional<std::int32_t>(std::int32_t proposed)>;

    explicit TBoardDocument(QObject* parent = nullptr);
    ~TBoardDocument() override;

    const TBoardModel& Model() const { return model; }
    const TBitmap& Picture() const { return picture; }
    // The routes painted over the board since it was last drawn anew, so that
    // its drawings in other forms (SVG, PDF, TikZ) show what the picture shows.
    const std::vector<TPaintedRoute>& PaintedRoutes() const { return routes; }
    // The graph file the board was opened from or last saved to; empty for none.
    const QString& FileName() const { return fileName; }
    // Changes since the file was opened or saved.
    bool IsModified() const;
    QUndoStack& UndoStack() { return *undoStack; }
    const QUndoStack& UndoStack() const { return *undoStack; }

    // The empty board with fresh node images; not a change of its own.
    void Reset();
    // The empty board as an undoable change, which forgets the file; nothing
    // is recorded when board and file were empty already.
    void NewGraph();

    // Gestures: each paints its change and records it as one undoable step.
    // PlaceNode gives nullopt, and changes nothing, on a full board.
    std::optional<TNodeAdded> PlaceNode(TPoint p);
    void PickStart(int n);
    // Picks the end; right after FixEnd the two are undone as one.
    void PickEnd(int n);
    // The end no longer follows new nodes (choosing the end-pick tool).
    void FixEnd();
    // The node at p where a link gesture starts and where it ends. EndLink
    // tells whether they make a link: two different nodes.
    void BeginLink(TPoint p);
    bool EndLink(TPoint p);
    // Paints the link line, asks its weight and, given one, sets and records
    // the link; without one, the line goes again.
    void MakeLink(int s, int t, const TAskWeight& askWeight);

    // The rubber band of a gesture with tool: drawn only by the connect tool,
    // in not-xor, so that removing it gives back the picture.
    void MoveBand(TToolMode tool, TPoint anchor, TPoint& currentPt, TPoint pointer);
    void RemoveBand(TToolMode tool, TPoint anchor, TPoint currentPt);

    // A node dragged with the arrow: moved to p, kept inside the board, and
    // drawn anew. FinishMove records the moves since start; CancelMove puts
    // the board back as it was at start.
    TBoardState State() const { return {model.Story, std::nullopt}; }
    void MoveNode(int n, TPoint p);
    void FinishMove(int n, const TBoardState& start);
    void CancelMove(const TBoardState& start);

    // Edits, each one undoable step, the board drawn anew.
    void DeleteNode(int n);
    void DeleteLink(TLinkEnds link);
    void ChangeWeight(TLinkEnds link, std::int32_t weight);
    // story in place of the board, belonging to no file.
    void ReplaceStory(const QString& text, const TBoardStory& story);

    // The route search over the board: the route, when found, is painted in
    // blue and kept in the model; whether one was found.
    bool FindRoute();
    // The route from start to end on the board as it is now, painting
    // nothing; Count 0 when there is none.
    TPathRec CurrentRoute() const;

    // Graph files, with no dialog: the failure, if any, changes nothing.
    std::optional<TGraphFileError> Open(const QString& name);
    std::optional<TGraphFileError> Save(const QString& name);

signals:
    // The picture changed inside rect (board pixels).
    void PictureChanged(const QRect& rect);
    // Model and picture were replaced as a whole: reset, recomposed.
    void Replaced();
    // The story changed: a change recorded, undone or redone.
    void StoryChanged();
    // The file name or whether there are changes since it was saved.
    void FileChanged();

private:
    void Record(const QString& text, TBoardState before, TBoardState after,
                TBoardCommand::TJoin join = TBoardCommand::TJoin::None);
    // Makes a change by showing the state it leaves.
    void Perform(const QString& text, TBoardState after);
    void ShowState(const TBoardState& state);
    void Recompose();

    TBoardModel model;
    // What the painter takes for the current tool: lines are drawn only with
    // the connect tool.
    TToolMode paintTool = tlSelect;
    TBitmap picture;
    TCanvas canvas{picture};
    TBitmap ballBitmap = LoadBallBitmap();
    TBitmap routeBallBitmap = LoadRouteBallBitmap();
    TBoardPainter painter{model, paintTool, canvas, ballBitmap, routeBallBitmap};
    std::vector<TPaintedRoute> routes;
    QString fileName;
    QUndoStack* undoStack = nullptr;
};
