// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's graph files: opening, saving, dropping, and the caption that names them.
#include "ui/FileDialogs.h"
#include "ui/Unit1.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>

bool TForm1::OpenGraphFile(const QString& fileName)
{
    if (const auto error = document.Open(fileName)) {
        QMessageBox::critical(this, QStringLiteral("Nodalia"),
                              QStringLiteral("No se pudo abrir el grafo.\n\n%1.").arg(error->Text()));
        return false;
    }
    return true;
}

void TForm1::OpenGraph()
{
    const QString fileName = AskGraphFile(this, QFileDialog::AcceptOpen, QStringLiteral("Abrir grafo"), {});
    if (!fileName.isEmpty())
        OpenGraphFile(fileName);
}

void TForm1::SaveGraph()
{
    if (document.FileName().isEmpty())
        SaveGraphAs();
    else
        WriteGraphFile(document.FileName());
}

void TForm1::SaveGraphAs()
{
    const QString suggested = document.FileName().isEmpty() ? QStringLiteral("Grafo.graphml") : document.FileName();
    const QString fileName = AskGraphFile(this, QFileDialog::AcceptSave, QStringLiteral("Guardar grafo"), suggested);
    if (!fileName.isEmpty())
        WriteGraphFile(fileName);
}

bool TForm1::WriteGraphFile(const QString& fileName)
{
    if (const auto failure = document.Save(fileName)) {
        QMessageBox::critical(this, QStringLiteral("Nodalia"),
                              QStringLiteral("No se pudo guardar el grafo.\n\n%1.").arg(failure->Text()));
        return false;
    }
    return true;
}

void TForm1::UpdateTitle()
{
    // Without a file the caption is the program's own, unmarked.
    const QString& fileName = document.FileName();
    if (fileName.isEmpty()) {
        setWindowTitle(QStringLiteral("Trazaruta"));
        setWindowModified(false);
        return;
    }
    setWindowTitle(QStringLiteral("Trazaruta - %1[*]").arg(QFileInfo(fileName).fileName()));
    setWindowModified(document.IsModified());
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (DroppedFile(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QString fileName = DroppedFile(event->mimeData());
    if (fileName.isEmpty())
        return;
    event->acceptProposedAction();
    commands->Run([this, fileName] { OpenGraphFile(fileName); });
}
