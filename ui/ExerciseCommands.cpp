// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExerciseCommands.h"

#include "ui/DialogPlacement.h"
#include "ui/ExerciseDialog.h"
#include "ui/SheetDialog.h"

#include <QMessageBox>

// Runs the exercise and sheet dialogs modally, making each one once as a child of window and
// reusing it afterwards. NewExercise turns the accepted choices into an exercise and hands its
// story to the document, while NewSheet leaves the work to its dialog.
TExerciseCommands::TExerciseCommands(TBoardDocument& document, QWidget& window)
    : document(document)
    , window(window)
{
}

void TExerciseCommands::NewExercise()
{
    if (exerciseDialog == nullptr)
        exerciseDialog = new TExerciseDialog(&window);
    CenterOver(*exerciseDialog, window);
    // Cancelling returns here, before the document is touched.
    if (exerciseDialog->exec() != QDialog::Accepted)
        return;
    const std::uint64_t seed = exerciseDialog->Seed();
    const std::optional<TExercise> exercise = MakeExercise(seed, exerciseDialog->Level(), exerciseDialog->Nodes());
    // A seed may yield no exercise; the board then stays as it was.
    if (!exercise) {
        QMessageBox::critical(&window, QStringLiteral("Nodalia"),
                              QStringLiteral("La semilla %1 no dio ningún ejercicio; pruebe con otra.").arg(seed));
        return;
    }
    document.ReplaceStory(QStringLiteral("Nuevo ejercicio, semilla %1").arg(seed), exercise->Story);
}

void TExerciseCommands::NewSheet()
{
    if (sheetDialog == nullptr)
        sheetDialog = new TSheetDialog(&window);
    CenterOver(*sheetDialog, window);
    sheetDialog->exec();
}
