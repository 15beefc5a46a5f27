// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's board commands: find the route, start anew, save the picture.
#include "board/BoardFile.h"
#include "core/RouteListing.h"
#include "ui/BoardView.h"
#include "ui/Unit1.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QToolButton>

void TForm1::SpeedButton5Click()
{
    EndDrag();
    Memo1->clear();
    // Lines are painted only with the connect tool.
    ToolMode = tlConnect;
    ShortestRoute(Model.Weights, Model.Route, Model.StartNode, Model.EndNode, Model.NodeCount);
    if (RouteFound(Model.Route, Model.StartNode, Model.EndNode)) {
        ShowDistance(QString::number(Model.Route.Cost));
        Memo1->setPlainText(QString::fromStdString(RouteListing(Model.Route, Model.Weights)));
        Image->Changed(Painter.PaintRoute(Model.Route));
        PaintedRoutes.push_back({Model.Story.size(), Model.Route});
        DescribeBoard(&Model.Route);
    } else {
        Memo1->setPlainText(QStringLiteral("Nodos no conectados"));
        ShowDistance(QStringLiteral("0"));
        DescribeBoard();
    }
    ReturnToArrowTool();
}

void TForm1::SpeedButton6Click()
{
    EndDrag();
    const TBoardState before{Model.Story, GraphFileName};
    ResetBoard();
    ShowDistance(QStringLiteral("0"));
    ReturnToArrowTool();
    // Undoable, so starting anew needs no confirmation.
    if (!before.Story.empty() || !before.GraphFile->isEmpty()) {
        GraphFileName.clear();
        Record(QStringLiteral("Nuevo grafo"), before, {Model.Story, QString()});
        UpdateTitle();
    }
}

// Made on first use: a file dialog is costly to build and most runs never save.
QFileDialog& TForm1::SaveDialog()
{
    if (SD01 == nullptr) {
        SD01 = new QFileDialog(this, QStringLiteral("Salvar Grafo"));
        SD01->setObjectName(QStringLiteral("SD01"));
        SD01->setAcceptMode(QFileDialog::AcceptSave);
        SD01->setFileMode(QFileDialog::AnyFile);
        SD01->setNameFilters({QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("Todos los archivos (*.*)")});
        SD01->setDefaultSuffix(QStringLiteral("bmp"));
        SD01->setSizeGripEnabled(true);
        SD01->selectFile(QStringLiteral("Grafico.bmp"));
    }
    return *SD01;
}

void TForm1::btnGuardarGrafoClick()
{
    EndDrag();
    QFileDialog& dialog = SaveDialog();
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().constFirst();
    if (const auto failure = SaveBoardPicture(BoardPicture.Image(), fileName)) {
        QMessageBox::critical(this, QStringLiteral("Nodalia"),
                              QStringLiteral("No se pudo guardar el grafo en «%1».\n\n%2")
                                  .arg(QDir::toNativeSeparators(fileName), *failure));
    }
}
