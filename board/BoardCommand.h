// SPDX-License-Identifier: GPL-3.0-or-later
// One undoable change of the board, kept as the board's story before and after it.
#pragma once

#include "core/BoardStory.h"

#include <QString>
#include <QUndoCommand>

#include <functional>
#include <optional>

// What a change leaves: the story, and for a change that opens a file or
// starts anew, the graph file then open (empty for none).
struct TBoardState {
    TBoardStory Story;
    std::optional<QString> GraphFile;
};

class TBoardCommand : public QUndoCommand {
public:
    using TShowState = std::function<void(const TBoardState&)>;

    // A gesture has already done its change and painted it, so the first
    // redo must leave the picture alone; an edit is first done by the push.
    enum class TFirstRedo { AlreadyDone, Do };

    // Choosing the end-pick tool fixes the end, a change of its own; the pick
    // that follows it at once joins it, so that one undo takes back both.
    enum class TJoin { None, EndFix, EndPick };

    TBoardCommand(const QString& text, TBoardState before, TBoardState after, TShowState show, TFirstRedo firstRedo,
                  TJoin join = TJoin::None);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    TBoardState before;
    TBoardState after;
    TShowState show;
    bool skipRedo;
    TJoin join;
};
