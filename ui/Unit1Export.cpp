// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's board for documents: exported as a picture, copied as a picture or as TikZ.
#include "export/BoardPictures.h"
#include "export/TikzPicture.h"
#include "ui/Unit1.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>

namespace {

struct TPictureChoice {
    const char* Filter;
    const char* Suffix;
};
const TPictureChoice PictureChoices[] = {
    {"Imagen PNG (*.png)", "png"},
    {"Imagen BMP (*.bmp)", "bmp"},
    {"Dibujo SVG (*.svg)", "svg"},
    {"Documento PDF (*.pdf)", "pdf"},
};

}  // namespace

// Made on first use, like the save dialog.
QFileDialog& TForm1::ExportDialog()
{
    if (ExportPictureDialog == nullptr) {
        auto* dialog = new QFileDialog(this, QStringLiteral("Exportar imagen"));
        dialog->setObjectName(QStringLiteral("ExportDialog"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        QStringList filters;
        for (const TPictureChoice& choice : PictureChoices)
            filters << QString::fromUtf8(choice.Filter);
        dialog->setNameFilters(filters);
        dialog->setDefaultSuffix(QLatin1String(PictureChoices[0].Suffix));
        // A name typed without an extension takes the chosen format's.
        connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
            for (const TPictureChoice& choice : PictureChoices) {
                if (filter == QString::fromUtf8(choice.Filter))
                    dialog->setDefaultSuffix(QLatin1String(choice.Suffix));
            }
        });
        dialog->setSizeGripEnabled(true);
        ExportPictureDialog = dialog;
    }
    return *ExportPictureDialog;
}

void TForm1::ExportPicture()
{
    QFileDialog& dialog = ExportDialog();
    // The dialog changes the extension as another format is chosen.
    const QString& fileName = document.FileName();
    const QString name = fileName.isEmpty() ? QStringLiteral("Grafo") : QFileInfo(fileName).completeBaseName();
    dialog.selectFile(name + u'.' + dialog.defaultSuffix());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().constFirst();
    const TBoardDrawing drawing{document.Model().Story, document.PaintedRoutes()};
    if (const auto failure = SaveBoardAs(chosen, document.Picture().Image(), drawing)) {
        QMessageBox::critical(this, QStringLiteral("Nodalia"),
                              QStringLiteral("No se pudo exportar la imagen a «%1».\n\n%2")
                                  .arg(QDir::toNativeSeparators(chosen), *failure));
    }
}

void TForm1::CopyPicture()
{
    // The pixels for any program, and the drawing for those that take SVG.
    auto* data = new QMimeData;
    data->setImageData(document.Picture().Image());
    data->setData(QStringLiteral("image/svg+xml"), BoardSvg({document.Model().Story, document.PaintedRoutes()}));
    QGuiApplication::clipboard()->setMimeData(data);
}

void TForm1::CopyTikz()
{
    // The route shown last, as the picture shows it.
    const std::vector<TPaintedRoute>& routes = document.PaintedRoutes();
    const TPathRec route = routes.empty() ? TPathRec{} : routes.back().Route;
    QGuiApplication::clipboard()->setText(TikzPicture(document.Model(), route));
}
