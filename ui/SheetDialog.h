// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise-sheet dialog: the exercises' choices, how many, whether with solutions, and where to save them.
#pragma once

#include "ui/ExerciseDialog.h"

class QCheckBox;
class QFileDialog;

// The new-exercise dialog's choices, the seed being the first exercise's,
// and the number of exercises. "Guardar…" asks where to save the sheet; the
// solutions go beside it, its name ending in "-soluciones.pdf". The dialog
// closes once both are written, and stays open on a failure, told in a
// message box.
class TSheetDialog : public TExerciseDialog {
    Q_OBJECT

public:
    explicit TSheetDialog(QWidget* parent = nullptr);

    // The solutions' file for a sheet saved as sheetFile.
    static QString SolutionsFile(const QString& sheetFile);

    QSpinBox* CountBox = nullptr;
    QCheckBox* WithSolutions = nullptr;

public slots:
    void accept() override;

private:
    QFileDialog& SaveDialog();

    QFileDialog* saveDialog = nullptr;
};
