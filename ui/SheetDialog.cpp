// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SheetDialog.h"

#include "export/ExerciseSheet.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

// Adds to the exercise dialog a number of exercises and a choice of solutions, and turns its
// create button into one that saves PDF files. On accept it reads the seed, asks for a file name,
// derives the solutions' name from it and passes everything to SaveExerciseSheet. The base class's
// accept, which closes the dialog, is reached only when that reports no failure.
TSheetDialog::TSheetDialog(QWidget* parent)
    : TExerciseDialog(QStringLiteral("SheetDialog"), QStringLiteral("Hoja de ejercicios"), QSize(300, 262), parent)
{
    CountBox = new QSpinBox(this);
    CountBox->setObjectName(QStringLiteral("CountBox"));
    CountBox->setGeometry(80, 158, 60, 24);
    CountBox->setRange(1, MaxSheetExercises);
    auto* countLabel = new QLabel(QStringLiteral("&Ejercicios:"), this);
    countLabel->setObjectName(QStringLiteral("CountLabel"));
    countLabel->setGeometry(14, 160, 62, 20);
    countLabel->setBuddy(CountBox);
    auto* pages = new QLabel(QStringLiteral("cada uno en sus páginas"), this);
    pages->setObjectName(QStringLiteral("PagesLabel"));
    pages->setGeometry(150, 160, 140, 20);

    WithSolutions = new QCheckBox(QStringLiteral("Con so&luciones, en otro PDF al lado"), this);
    WithSolutions->setObjectName(QStringLiteral("WithSolutions"));
    WithSolutions->setGeometry(14, 190, 276, 22);
    WithSolutions->setChecked(true);
    WithSolutions->setToolTip(QStringLiteral("Guarda también la hoja resuelta, con el nombre de la hoja "
                                             "acabado en «-soluciones.pdf»"));

    Create->setText(QStringLiteral("&Guardar…"));
    Create->move(Create->x(), 224);
    Cancel->move(Cancel->x(), 224);
}

QString TSheetDialog::SolutionsFile(const QString& sheetFile)
{
    const QFileInfo sheet(sheetFile);
    // Only the last suffix is dropped, so "tema.1.pdf" gives "tema.1-soluciones.pdf" in the same
    // folder.
    return sheet.dir().filePath(sheet.completeBaseName() + QStringLiteral("-soluciones.pdf"));
}

QFileDialog& TSheetDialog::SaveDialog()
{
    // Made on first use and kept as a child of this dialog, so the suggested name is set only once
    // and later openings reuse the same file dialog.
    if (saveDialog == nullptr) {
        saveDialog = new QFileDialog(this, QStringLiteral("Guardar hoja de ejercicios"));
        saveDialog->setObjectName(QStringLiteral("SheetFileDialog"));
        saveDialog->setAcceptMode(QFileDialog::AcceptSave);
        saveDialog->setFileMode(QFileDialog::AnyFile);
        saveDialog->setNameFilter(QStringLiteral("Documento PDF (*.pdf)"));
        saveDialog->setDefaultSuffix(QStringLiteral("pdf"));
        saveDialog->selectFile(QStringLiteral("ejercicios.pdf"));
        saveDialog->setSizeGripEnabled(true);
    }
    return *saveDialog;
}

void TSheetDialog::accept()
{
    const std::optional<std::uint64_t> seed = TypedSeed();
    // Without a seed nothing is asked or written, and the dialog stays open.
    if (!seed)
        return;
    QFileDialog& where = SaveDialog();
    // Cancelling the file dialog returns to this one with its choices untouched.
    if (where.exec() != QDialog::Accepted || where.selectedFiles().isEmpty())
        return;
    const QString sheetFile = where.selectedFiles().constFirst();
    const QString solutionsFile = WithSolutions->isChecked() ? SolutionsFile(sheetFile) : QString();
    const TSheetRequest request{*seed, CountBox->value(), Level(), Nodes()};
    // A value here is the failure's text; returning before the base accept leaves the choices in
    // place for another try.
    if (const auto failure = SaveExerciseSheet(request, sheetFile, solutionsFile)) {
        QMessageBox::critical(this, QStringLiteral("Nodalia"),
                              QStringLiteral("No se pudo guardar la hoja de ejercicios.\n\n%1").arg(*failure));
        return;
    }
    TExerciseDialog::accept();
}
