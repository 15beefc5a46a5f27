// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's printing: the board, and the labelling table while the step window shows it.
#include "export/PrintedPages.h"
#include "export/Printing.h"
#include "ui/SideWindows.h"
#include "ui/Unit1.h"

#include <QFileInfo>
#include <QMessageBox>

void TForm1::PrintBoard()
{
    const TBoardModel& model = document.Model();
    // The table the step window shows: the whole search from the start.
    std::optional<TPrintedTable> table;
    if (sideWindows->ShowsSteps())
        table = TPrintedTable{TraceSearch(model.Weights, model.StartNode, model.NodeCount), model.NodeCount};
    const TBoardDrawing drawing{model.Story, document.PaintedRoutes()};
    const QString& fileName = document.FileName();
    const QString title = fileName.isEmpty() ? QStringLiteral("Grafo") : QFileInfo(fileName).completeBaseName();
    const TPrintJob job{title, [&drawing, &table](QPainter& painter, QPagedPaintDevice& device) {
                            PaintPrintedPages(painter, device, drawing, table);
                        }};
    if (!PrintWithPreview(this, job)) {
        QMessageBox::critical(this, QStringLiteral("Nodalia"),
                              QStringLiteral("No se puede imprimir: falta el módulo %1 de Nodalia, o está dañado.")
                                  .arg(PrintModuleName()));
    }
}
