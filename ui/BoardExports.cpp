// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardExports.h"

#include "export/BoardPictures.h"
#include "export/PrintedPages.h"
#include "export/Printing.h"
#include "export/TikzPicture.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>

namespace {

// Takes the board out of the program as an image file, clipboard content or printed pages. Each
// public method reads the document afresh when called, so it gets the routes painted at that
// moment, and the document is held const. The table of formats drives the export dialog's filters
// and suffixes, while failures of exporting and printing end in a message box over the window.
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

// The board's name in documents: its file's, or "Grafo" for none.
QString BoardTitle(const QString& fileName)
{
    // Only the last extension is dropped: "red.v2.txt" gives "red.v2".
    return fileName.isEmpty() ? QStringLiteral("Grafo") : QFileInfo(fileName).completeBaseName();
}

}  // namespace

TBoardExports::TBoardExports(const TBoardDocument& document, QWidget& window)
    : document(document)
    , window(window)
{
}

// Made on first use, like the save dialog.
QFileDialog& TBoardExports::ExportDialog()
{
    // The window owns the dialog as its Qt parent, and the pointer just remembers it, so nothing
    // is deleted here.
    if (exportDialog == nullptr) {
        auto* dialog = new QFileDialog(&window, QStringLiteral("Exportar imagen"));
        dialog->setObjectName(QStringLiteral("ExportDialog"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        QStringList filters;
        for (const TPictureChoice& choice : PictureChoices)
            filters << QString::fromUtf8(choice.Filter);
        dialog->setNameFilters(filters);
        // The dialog starts on the first filter without emitting filterSelected, so the suffix has
        // to be set by hand to match it.
        dialog->setDefaultSuffix(QLatin1String(PictureChoices[0].Suffix));
        // A name typed without an extension takes the chosen format's.
        QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
            for (const TPictureChoice& choice : PictureChoices) {
                // The filter's text is the key back to its row, so two rows must not share the
                // same text.
                if (filter == QString::fromUtf8(choice.Filter))
                    dialog->setDefaultSuffix(QLatin1String(choice.Suffix));
            }
        });
        dialog->setSizeGripEnabled(true);
        exportDialog = dialog;
    }
    return *exportDialog;
}

void TBoardExports::ExportPicture()
{
    // The dialog is reused, so its suffix survives between exports: once SVG has been picked, a
    // board named "red" is next proposed as "red.svg".
    QFileDialog& dialog = ExportDialog();
    // The dialog changes the extension as another format is chosen.
    dialog.selectFile(BoardTitle(document.FileName()) + u'.' + dialog.defaultSuffix());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().constFirst();
    const TBoardDrawing drawing{document.Model().Story, document.PaintedRoutes()};
    // A value here means failure and carries the reason shown to the user; an empty result means
    // the file was saved.
    if (const auto failure = SaveBoardAs(chosen, document.Picture().Image(), drawing)) {
        // Both arguments go in with a single arg call, so a "%2" inside the path is left as it is
        // and not replaced by the reason.
        QMessageBox::critical(&window, QStringLiteral("Nodalia"),
                              QStringLiteral("No se pudo exportar la imagen a «%1».\n\n%2")
                                  .arg(QDir::toNativeSeparators(chosen), *failure));
    }
}

void TBoardExports::CopyPicture()
{
    // The pixels for any program, and the drawing for those that take SVG.
    auto* data = new QMimeData;
    data->setImageData(document.Picture().Image());
    data->setData(QStringLiteral("image/svg+xml"), BoardSvg({document.Model().Story, document.PaintedRoutes()}));
    // The clipboard takes ownership of data, which must not be deleted or used afterwards.
    QGuiApplication::clipboard()->setMimeData(data);
}

void TBoardExports::CopyTikz()
{
    // The route shown last, as the picture shows it.
    const std::vector<TPaintedRoute>& routes = document.PaintedRoutes();
    // With no route painted, back() would be undefined, so an empty record goes to TikzPicture
    // instead.
    const TPathRec route = routes.empty() ? TPathRec{} : routes.back().Route;
    QGuiApplication::clipboard()->setText(TikzPicture(document.Model(), route));
}

void TBoardExports::Print(bool withSteps)
{
    const TBoardModel& model = document.Model();
    // The table the step window shows: the whole search from the start.
    std::optional<TPrintedTable> table;
    // Without steps the optional stays empty, and PaintPrintedPages receives it that way.
    if (withSteps)
        table = TPrintedTable{TraceSearch(model.Weights, model.StartNode, model.NodeCount), model.NodeCount};
    const TBoardDrawing drawing{model.Story, document.PaintedRoutes()};
    // Captures locals by reference, so the job must not be kept or run after Print returns.
    const auto paint = [&drawing, &table](QPainter& painter, QPagedPaintDevice& device) {
        PaintPrintedPages(painter, device, drawing, table);
    };
    const TPrintJob job{BoardTitle(document.FileName()), paint};
    if (!PrintWithPreview(&window, job)) {
        QMessageBox::critical(&window, QStringLiteral("Nodalia"),
                              QStringLiteral("No se puede imprimir: falta el módulo %1 de Nodalia, o está dañado.")
                                  .arg(PrintModuleName()));
    }
}
