// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardCommand.h"

#include <utility>

namespace {

// Commands that may join share this id; mergeWith tells which do.
constexpr int EndPickJoinId = 1;

}  // namespace

TBoardCommand::TBoardCommand(const QString& text, TBoardState before, TBoardState after, TShowState show,
                             TFirstRedo firstRedo, TJoin join)
    : QUndoCommand(text)
    , before(std::move(before))
    , after(std::move(after))
    , show(std::move(show))
    , skipRedo(firstRedo == TFirstRedo::AlreadyDone)
    , join(join)
{
}

int TBoardCommand::id() const { return join == TJoin::None ? -1 : EndPickJoinId; }

bool TBoardCommand::mergeWith(const QUndoCommand* other)
{
    const auto* pick = static_cast<const TBoardCommand*>(other);
    // Only a pick made on the board the fix left, and only once.
    if (join != TJoin::EndFix || pick->join != TJoin::EndPick || pick->before.Story != after.Story)
        return false;
    after = pick->after;
    setText(pick->text());
    join = TJoin::None;
    return true;
}

void TBoardCommand::undo() { show(before); }

void TBoardCommand::redo()
{
    if (std::exchange(skipRedo, false))
        return;
    show(after);
}
