// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's board commands: find the route, start anew, save the picture.
#include "board/BoardFile.h"
#include "core/BoardWords.h"
#include "core/RouteListing.h"
#include "ui/FileDialogs.h"
#include "ui/Unit1.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QToolButton>

// Carries out a route search, a fresh start and a picture save, all through the document. A search
// fills the listing and the distance from the document's model, or falls back to a fixed text and
// 0 when there is no route. Search and fresh start both end on tlSelect, so no other tool stays
// chosen. Saving keeps its dialog for the next time.
void TForm1::SpeedButton5Click()
{
    Memo1->clear();
    if (document.FindRoute()) {
        const TBoardModel& model = document.Model();
        ShowDistance(QString::number(model.Route.Cost));
        Memo1->setPlainText(QString::fromStdString(RouteListing(model.Route, model.Weights)));
        DescribeBoard(&model.Route);
    } else {
        Memo1->setPlainText(QString::fromUtf8(NoRouteText));
        ShowDistance(QStringLiteral("0"));
        DescribeBoard();
    }
    gestures.ChooseTool(tlSelect);
}

void TForm1::SpeedButton6Click()
{
    document.NewGraph();
    gestures.ChooseTool(tlSelect);
}

QFileDialog& TForm1::SaveDialog()
{
    if (SD01 == nullptr)
        SD01 = MakePictureSaveDialog(this);
    return *SD01;
}

void TForm1::btnGuardarGrafoClick()
{
    QFileDialog& dialog = SaveDialog();
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().constFirst();
    // A value here means the save failed, and it holds the reason. Both texts go into one arg
    // call, so a %2 inside the file name is not taken for a placeholder.
    if (const auto failure = SaveBoardPicture(document.Picture().Image(), fileName)) {
        QMessageBox::critical(this, QStringLiteral("Nodalia"),
                              QStringLiteral("No se pudo guardar el grafo en «%1».\n\n%2")
                                  .arg(QDir::toNativeSeparators(fileName), *failure));
    }
}
