// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the tools: the board's cursor, the chosen button, the weight asked for.
#include "ui/BoardView.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QToolButton>

void TForm1::SpeedButton3Click() { gestures.ChooseTool(tlPickStart); }
void TForm1::SpeedButton4Click() { gestures.ChooseTool(tlPickEnd); }
void TForm1::ImageMouseDown(TPoint p) { gestures.Press(p); }
void TForm1::ImageMouseMove(TPoint p) { gestures.Move(p); }
void TForm1::ImageMouseUp(TPoint p) { gestures.Release(p); }
void TForm1::ImageActivated(TPoint p) { gestures.Activate(p); }

void TForm1::ShowTool(TToolMode mode)
{
    Image->setCursor(Cursors[CursorFor(mode)]);
    // The pick tools last for one press on the board, so the arrow shows as
    // the tool that follows them.
    if (mode != tlInsertNode && mode != tlConnect)
        SpeedButton7->setChecked(true);
}

void TForm1::ShowBoardFull()
{
    QMessageBox::warning(
        this, QStringLiteral("Nodalia"),
        QStringLiteral("El tablero ya tiene %1 nodos, el máximo. No se puede añadir otro.").arg(MaxNodes));
}

std::optional<std::int32_t> TForm1::AskLinkWeight(std::int32_t proposed)
{
    if (CheckPeso->isChecked()) {
        TForm2& dialog = WeightDialog();
        dialog.ProposedWeight = proposed;
        CenterOnMain(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
    } else {
        LinkWeight = proposed;
    }
    return LinkWeight;
}
