// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's graph files: a file dropped on it, and the caption that names the board's.
#include "ui/FileDialogs.h"
#include "ui/Unit1.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>

bool TForm1::OpenGraphFile(const QString& fileName) { return graphFiles.Open(fileName); }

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
