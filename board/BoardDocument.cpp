// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardDocument.h"

#include "core/disktrat.h"
#include "io/GraphMLReader.h"
#include "io/GraphMLWriter.h"

#include <QFileInfo>
#include <QUndoStack>

#include <algorithm>

// Keeps the model, its picture, the open file's name and the undo stack in step, and reports
// changes by signals. Gestures alter the model first, painting where needed, and then hand Record
// the states before and after. Edits such as deletions work on a copy of the model, and Perform's
// push brings the result in through ShowState. Undo and redo end in ShowState too, which replays a
// story and recomposes the picture from it.
TBoardDocument::TBoardDocument(QObject* parent)
    : QObject(parent)
    , undoStack(new QUndoStack(this))
{
    // Crossing the saved step, by a change, an undo or a redo, thus counts as a change of the
    // file's state.
    connect(undoStack, &QUndoStack::cleanChanged, this, &TBoardDocument::FileChanged);
    Reset();
}

// The undo stack, a child, reports its last change of state as it goes, when
// the rest of the document is gone already.
TBoardDocument::~TBoardDocument() { disconnect(undoStack, nullptr, this, nullptr); }

bool TBoardDocument::IsModified() const { return !undoStack->isClean(); }

void TBoardDocument::Reset()
{
    model.Reset();
    routes.clear();
    picture = ComposeBackground();
    canvas = TCanvas(picture);
    emit PictureChanged(picture.Rect());
    emit Replaced();
    emit StoryChanged();
}

void TBoardDocument::NewGraph()
{
    // Taken before Reset wipes the story. The file name is always filled in here, which is why
    // GraphFile can be read below without a check.
    const TBoardState before{model.Story, fileName};
    Reset();
    // Undoable, so starting anew needs no confirmation.
    if (!before.Story.empty() || !before.GraphFile->isEmpty()) {
        // Cleared before Record, whose push can emit FileChanged through the clean mark; listeners
        // would otherwise still read the old name.
        fileName.clear();
        Record(QStringLiteral("Nuevo grafo"), before, {model.Story, QString()});
        emit FileChanged();
    }
}

std::optional<TNodeAdded> TBoardDocument::PlaceNode(TPoint p)
{
    const TBoardState before = State();
    const auto added = model.AddNode(p);
    if (!added)
        return std::nullopt;
    emit PictureChanged(painter.StampNode(added->Number, ballBitmap));
    Record(QStringLiteral("Colocar nodo %1").arg(added->Number), before, State());
    return added;
}

void TBoardDocument::PickStart(int n)
{
    if (n == NoNode || n == model.StartNode)
        return;
    const TBoardState before = State();
    model.PickStart(n);
    Record(QStringLiteral("Nodo de empiezo: %1").arg(n), before, State());
}

void TBoardDocument::PickEnd(int n)
{
    if (n == NoNode || n == model.EndNode)
        return;
    const TBoardState before = State();
    model.PickEnd(n);
    Record(QStringLiteral("Nodo de fin: %1").arg(n), before, State(), TBoardCommand::TJoin::EndPick);
}

void TBoardDocument::FixEnd()
{
    if (!model.EndFollowsLast)
        return;
    const TBoardState before = State();
    model.FixEnd();
    Record(QStringLiteral("Fijar nodo de fin"), before, State(), TBoardCommand::TJoin::EndFix);
}

void TBoardDocument::BeginLink(TPoint p)
{
    const int hit = model.HitNode(p);
    // A miss leaves LinkSource at its former value, so SourceHit must be asked before LinkSource
    // is used.
    model.SourceHit = hit != NoNode;
    if (model.SourceHit)
        model.LinkSource = hit;
}

bool TBoardDocument::EndLink(TPoint p)
{
    const int hit = model.HitNode(p);
    model.TargetHit = hit != NoNode;
    if (model.TargetHit)
        model.LinkTarget = hit;
    // A link needs two different nodes: press and release on the same node
    // make nothing.
    return model.SourceHit && model.TargetHit && model.LinkSource != model.LinkTarget;
}

void TBoardDocument::MakeLink(int s, int t, const TAskWeight& askWeight)
{
    const TBoardState before = State();
    paintTool = tlConnect;
    // The line is painted before the weight is asked for, so it can be seen meanwhile. The model
    // has no link yet, which is why recomposing from the story is enough to remove the line.
    emit PictureChanged(painter.PaintLink(s, t));
    const std::optional<std::int32_t> weight = askWeight(model.ProposeWeight(s, t));
    // A cancelled weight makes no link, and the line painted for it goes.
    if (!weight) {
        Recompose();
        return;
    }
    model.SetLink(s, t, *weight);
    emit PictureChanged(painter.PaintWeight(s, t));
    Record(QStringLiteral("Enlazar %1–%2").arg(s).arg(t), before, State());
}

void TBoardDocument::MoveBand(TToolMode tool, TPoint anchor, TPoint& currentPt, TPoint pointer)
{
    paintTool = tool;
    emit PictureChanged(painter.MoveBand(anchor, currentPt, pointer));
}

void TBoardDocument::RemoveBand(TToolMode tool, TPoint anchor, TPoint currentPt)
{
    paintTool = tool;
    emit PictureChanged(painter.RemoveBand(anchor, currentPt));
}

void TBoardDocument::MoveNode(int n, TPoint p)
{
    // The whole ball stays where it can be seen and picked.
    const TPoint inside = BallOnBoard(p);
    if (model.NodePos[n] == inside)
        return;
    // Changes the story without recording it: a drag may call this many times, and FinishMove then
    // records a single step from the state at its start.
    model.MoveNode(n, inside);
    Recompose();
}

void TBoardDocument::FinishMove(int n, const TBoardState& start)
{
    if (model.Story != start.Story)
        Record(QStringLiteral("Mover nodo %1").arg(n), start, State());
}

void TBoardDocument::CancelMove(const TBoardState& start)
{
    if (model.Story != start.Story)
        ShowState(start);
}

void TBoardDocument::DeleteNode(int n)
{
    // The edit is made on a copy because Perform must still find the old story in the model when
    // it takes the state before.
    TBoardModel edited = model;
    edited.DeleteNode(n);
    Perform(QStringLiteral("Borrar nodo %1").arg(n), {edited.Story, std::nullopt});
}

void TBoardDocument::DeleteLink(TLinkEnds link)
{
    TBoardModel edited = model;
    edited.DeleteLink(link.first, link.second);
    Perform(QStringLiteral("Borrar enlace %1–%2").arg(link.first).arg(link.second), {edited.Story, std::nullopt});
}

void TBoardDocument::ChangeWeight(TLinkEnds link, std::int32_t weight)
{
    if (model.Weights[link.first][link.second] == weight)
        return;
    TBoardModel edited = model;
    edited.ChangeWeight(link.first, link.second, weight);
    Perform(QStringLiteral("Cambiar peso %1–%2").arg(link.first).arg(link.second), {edited.Story, std::nullopt});
}

void TBoardDocument::ReplaceStory(const QString& text, const TBoardStory& story)
{
    // Like opening a file: one step to undo, and the board belongs to no file.
    Perform(text, {story, QString()});
}

bool TBoardDocument::FindRoute()
{
    ShortestRoute(model.Weights, model.Route, model.StartNode, model.EndNode, model.NodeCount);
    if (!RouteFound(model.Route, model.StartNode, model.EndNode))
        return false;
    // Lines are painted only with the connect tool.
    paintTool = tlConnect;
    emit PictureChanged(painter.PaintRoute(model.Route));
    // The story's length tells at which point of it the route was painted. Recompose empties this
    // list, as the new picture holds no routes.
    routes.push_back({model.Story.size(), model.Route});
    return true;
}

TPathRec TBoardDocument::CurrentRoute() const
{
    // Searches into a record of its own, so neither model.Route nor the picture changes.
    TPathRec route{};
    ShortestRoute(model.Weights, route, model.StartNode, model.EndNode, model.NodeCount);
    if (!RouteFound(route, model.StartNode, model.EndNode))
        return {};
    return route;
}

std::optional<TGraphFileError> TBoardDocument::Open(const QString& name)
{
    TGraphFileError error;
    const std::optional<TBoardStory> story = ReadGraphFile(name, error);
    if (!story)
        return error;
    // The push sets the story and the file name at once; only then can this step be marked as the
    // clean one.
    Perform(QStringLiteral("Abrir %1").arg(QFileInfo(name).fileName()), {*story, name});
    undoStack->setClean();
    return std::nullopt;
}

std::optional<TGraphFileError> TBoardDocument::Save(const QString& name)
{
    if (auto failure = SaveGraphFile(model, name))
        return failure;
    fileName = name;
    undoStack->setClean();
    // Needed when saving an unmodified board under another name: the stack is clean already, so
    // setClean reports nothing.
    emit FileChanged();
    return std::nullopt;
}

void TBoardDocument::Record(const QString& text, TBoardState before, TBoardState after, TBoardCommand::TJoin join)
{
    // A push calls redo at once. AlreadyDone makes that first call do nothing, so ShowState does
    // not run and StoryChanged has to be emitted here.
    undoStack->push(new TBoardCommand(
        text, std::move(before), std::move(after), [this](const TBoardState& state) { ShowState(state); },
        TBoardCommand::TFirstRedo::AlreadyDone, join));
    emit StoryChanged();
}

void TBoardDocument::Perform(const QString& text, TBoardState after)
{
    TBoardState before = State();
    // Undoing a change of file brings the earlier file back with its board.
    if (after.GraphFile)
        before.GraphFile = fileName;
    undoStack->push(new TBoardCommand(
        text, std::move(before), std::move(after), [this](const TBoardState& state) { ShowState(state); },
        TBoardCommand::TFirstRedo::Do));
}

void TBoardDocument::ShowState(const TBoardState& state)
{
    // The model comes first, since Recompose draws from its story.
    model.Replay(state.Story);
    if (state.GraphFile)
        fileName = *state.GraphFile;
    Recompose();
    emit FileChanged();
    emit StoryChanged();
}

void TBoardDocument::Recompose()
{
    picture = RecomposeBoard(model.Story);
    // The canvas is made anew for the picture that has just been replaced.
    canvas = TCanvas(picture);
    routes.clear();
    emit PictureChanged(picture.Rect());
    emit Replaced();
}
