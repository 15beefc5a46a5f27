// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window's answers: a node clicked or typed, a row written or a step shown, passed to the session.
#include "ui/PracticeWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Colours that read apart for the common kinds of colour blindness; each
// cell's reason is also in its tooltip and accessible description.
const QColor RightColour(204, 236, 221);
const QColor WrongColour(250, 205, 190);

void ShowVerdict(QLineEdit& editor, QTableWidgetItem& cell, const TCellVerdict& verdict)
{
    QPalette palette = editor.palette();
    palette.setColor(QPalette::Base, verdict.Right ? RightColour : WrongColour);
    editor.setPalette(palette);
    const QString told = QString::fromStdString(verdict.Told());
    editor.setToolTip(told);
    editor.setAccessibleDescription(told);
    cell.setData(Qt::AccessibleDescriptionRole, told);
}

}  // namespace

void TPracticeWindow::BoardClicked(TPoint p)
{
    if (!session || !session->Practising() || session->Mode() != TPracticeMode::NextNode)
        return;
    session->AnswerClick(model.HitNode(p));
    ShowSession();
    // The click went to the main window; the next answer may be typed.
    if (session->Practising()) {
        activateWindow();
        NodeEntry->setFocus();
    }
}

void TPracticeWindow::SettleTyped()
{
    if (!session || !session->Practising())
        return;
    session->AnswerTyped(NodeEntry->text().toStdString());
    NodeEntry->selectAll();
    ShowSession();
}

void TPracticeWindow::CheckRow()
{
    if (!session || !session->Practising() || RowEditors.empty())
        return;
    std::vector<std::string> cells;
    for (const QLineEdit* editor : RowEditors)
        cells.push_back(editor->text().toStdString());
    if (!session->CheckRow(cells))
        ShowVerdicts();
    ShowSession();
}

void TPracticeWindow::ShowVerdicts()
{
    const std::vector<TCellVerdict>& verdicts = session->CellVerdicts();
    const int row = Table->rowCount() - 1;
    for (std::size_t column = 0; column < std::min(verdicts.size(), RowEditors.size()); ++column)
        ShowVerdict(*RowEditors[column], *Table->item(row, int(column)), verdicts[column]);
}

void TPracticeWindow::ShowStep()
{
    if (!session)
        return;
    session->ShowStep();
    ShowSession();
}
