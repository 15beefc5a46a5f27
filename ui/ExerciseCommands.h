// SPDX-License-Identifier: GPL-3.0-or-later
// New exercises on the board, and sheets of them, each asked for in its own dialog.
#pragma once

#include "board/BoardDocument.h"

class QWidget;
class TExerciseDialog;
class TSheetDialog;

// The dialogs are made on first use, over window, and kept with it.
class TExerciseCommands {
public:
    TExerciseCommands(TBoardDocument& document, QWidget& window);

    // A new exercise in place of the board, as an undoable change.
    void NewExercise();
    // A sheet of new exercises and its solutions, saved as PDF; the board stays.
    void NewSheet();

private:
    TBoardDocument& document;
    QWidget& window;
    TExerciseDialog* exerciseDialog = nullptr;
    TSheetDialog* sheetDialog = nullptr;
};
