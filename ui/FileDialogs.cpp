// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileDialogs.h"

#include <QMimeData>

namespace {

// Picks the file out of a drop and sets up the dialogs that ask for one. AskGraphFile runs its
// dialog and returns a path, while MakePictureSaveDialog hands its dialog back unopened, owned by
// parent if there is one. An empty string means that no file was given.
const QString GraphFilter = QStringLiteral("Grafos GraphML (*.graphml)");
const QString AnyFileFilter = QStringLiteral("Todos los archivos (*)");

}  // namespace

QString DroppedFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty())
        return {};
    // Only the first URL counts; if it is not local, such as a web address, the result is empty
    // even when local files follow.
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

QString AskGraphFile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title, const QString& suggested)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("GraphFileDialog"));
    dialog.setAcceptMode(mode);
    // Opening needs a file that exists; saving may name a new one.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters({GraphFilter, AnyFileFilter});
    // Added to a name typed without a suffix: "Grafo" becomes "Grafo.graphml".
    dialog.setDefaultSuffix(QStringLiteral("graphml"));
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QFileDialog* MakePictureSaveDialog(QWidget* parent)
{
    auto* dialog = new QFileDialog(parent, QStringLiteral("Salvar Grafo"));
    dialog->setObjectName(QStringLiteral("SD01"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters({QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("Todos los archivos (*.*)")});
    dialog->setDefaultSuffix(QStringLiteral("bmp"));
    dialog->setSizeGripEnabled(true);
    dialog->selectFile(QStringLiteral("Grafico.bmp"));
    return dialog;
}
