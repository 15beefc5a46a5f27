// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardCommand.h"

#include <utility>

// An undo step keeps the whole board before and after a change, and undo and redo pass one or the
// other to show.
TBoardCommand::TBoardCommand(const QString& text, TBoardState before, TBoardState after, TShowState show,
                             TFirstRedo firstRedo)
    : QUndoCommand(text)
    , before(std::move(before))
    , after(std::move(after))
    , show(std::move(show))
    , skipRedo(firstRedo == TFirstRedo::AlreadyDone)
{
}

void TBoardCommand::undo() { show(before); }

void TBoardCommand::redo()
{
    // QUndoStack::push calls redo at once, so a change already on the board skips that one call;
    // the exchange clears the flag.
    if (std::exchange(skipRedo, false))
        return;
    show(after);
}
