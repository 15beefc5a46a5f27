// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's file dialogs and the file a drop carries.
#pragma once

#include <QFileDialog>
#include <QString>

class QMimeData;

// The local file a drag carries, or empty.
QString DroppedFile(const QMimeData* data);

// A graph file asked for in a dialog made for this use (file dialogs are
// costly to build and most runs never open one); empty when cancelled.
QString AskGraphFile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title, const QString& suggested);

// The dialog that saves the board's picture, "Grafico.bmp" proposed; the
// caller keeps it, made on first save.
QFileDialog* MakePictureSaveDialog(QWidget* parent);
