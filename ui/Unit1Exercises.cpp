// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's new exercise, asked for in its own dialog and put on the board in place of what was
// there; and sheets of exercises, made and saved by their own dialog.
#include "ui/ExerciseDialog.h"
#include "ui/SheetDialog.h"
#include "ui/Unit1.h"

#include <QMessageBox>

void TForm1::NewExercise()
{
    if (ExerciseDialog == nullptr)
        ExerciseDialog = new TExerciseDialog(this);
    CenterOnMain(*ExerciseDialog);
    if (ExerciseDialog->exec() != QDialog::Accepted)
        return;
    const std::uint64_t seed = ExerciseDialog->Seed();
    const std::optional<TExercise> exercise = MakeExercise(seed, ExerciseDialog->Level(), ExerciseDialog->Nodes());
    if (!exercise) {
        QMessageBox::critical(this, QStringLiteral("Nodalia"),
                              QStringLiteral("La semilla %1 no dio ningún ejercicio; pruebe con otra.").arg(seed));
        return;
    }
    document.ReplaceStory(QStringLiteral("Nuevo ejercicio, semilla %1").arg(seed), exercise->Story);
}

void TForm1::NewSheet()
{
    if (SheetDialog == nullptr)
        SheetDialog = new TSheetDialog(this);
    CenterOnMain(*SheetDialog);
    SheetDialog->exec();
}
