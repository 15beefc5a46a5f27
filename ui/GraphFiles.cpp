// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GraphFiles.h"

#include "ui/FileDialogs.h"

#include <QMessageBox>

// Carries the user's open and save requests to the document, asking for a name where one is
// needed. Open and Write do the work for the other methods and report failures themselves, so
// their callers can ignore the result.
TGraphFiles::TGraphFiles(TBoardDocument& document, QWidget& window)
    : document(document)
    , window(window)
{
}

bool TGraphFiles::Open(const QString& fileName)
{
    if (const auto error = document.Open(fileName)) {
        QMessageBox::critical(&window, QStringLiteral("Nodalia"),
                              QStringLiteral("No se pudo abrir el grafo.\n\n%1.").arg(error->Text()));
        return false;
    }
    return true;
}

void TGraphFiles::AskAndOpen()
{
    const QString fileName = AskGraphFile(&window, QFileDialog::AcceptOpen, QStringLiteral("Abrir grafo"), {});
    // An empty name means the dialog was cancelled, and the board stays as it is.
    if (!fileName.isEmpty())
        Open(fileName);
}

void TGraphFiles::Save()
{
    // A board without a file goes through SaveAs(); otherwise its own file is written with no
    // question asked.
    if (document.FileName().isEmpty())
        SaveAs();
    else
        Write(document.FileName());
}

void TGraphFiles::SaveAs()
{
    // Proposes the present file, so accepting the dialog unchanged writes to the same place.
    const QString suggested = document.FileName().isEmpty() ? QStringLiteral("Grafo.graphml") : document.FileName();
    const QString fileName = AskGraphFile(&window, QFileDialog::AcceptSave, QStringLiteral("Guardar grafo"), suggested);
    if (!fileName.isEmpty())
        Write(fileName);
}

bool TGraphFiles::Write(const QString& fileName)
{
    if (const auto failure = document.Save(fileName)) {
        QMessageBox::critical(&window, QStringLiteral("Nodalia"),
                              QStringLiteral("No se pudo guardar el grafo.\n\n%1.").arg(failure->Text()));
        return false;
    }
    return true;
}
