// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window's answers: a node named or a row written, checked, told and taken.
#include "core/CheckTexts.h"
#include "export/LabelText.h"
#include "ui/PracticeWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// A reason from the checker, which starts in lower case ("d(5) no baja…"),
// to follow a lead-in such as "Mal: ".
QString Reason(const std::string& reason) { return QString::fromStdString(reason) + u'.'; }

// Colours that read apart for the common kinds of colour blindness; each
// cell's reason is also in its tooltip and accessible description.
const QColor RightColour(204, 236, 221);
const QColor WrongColour(250, 205, 190);

void ShowVerdict(QLineEdit& editor, const QString& reason)
{
    QPalette palette = editor.palette();
    palette.setColor(QPalette::Base, reason.isEmpty() ? RightColour : WrongColour);
    editor.setPalette(palette);
    const QString verdict = reason.isEmpty() ? QStringLiteral("Bien") : QStringLiteral("Mal: ") + reason;
    editor.setToolTip(verdict);
    editor.setAccessibleDescription(verdict);
}

}  // namespace

void TPracticeWindow::BoardClicked(TPoint p)
{
    if (!NextNodeMode->isChecked() || !run || run->Done())
        return;
    const int node = model.HitNode(p);
    if (node == NoNode)
        Tell(QStringLiteral("Haga clic sobre un nodo."));
    else
        AnswerNode(node);
}

void TPracticeWindow::SettleTyped()
{
    if (!run || run->Done())
        return;
    const std::optional<std::int32_t> node = ReadWholeNumber(NodeEntry->text().toStdString());
    NodeEntry->selectAll();
    if (!node)
        Tell(QStringLiteral("Escriba el número de un nodo."));
    else
        AnswerNode(*node);
}

void TPracticeWindow::AnswerNode(int node)
{
    if (const std::optional<TNodeMistake> mistake = run->CheckNode(node)) {
        ++nodeMistakes;
        ++wrongTries;
        Tell(QStringLiteral("Mal: ") + Reason(NodeReason(*mistake)));
        Show->setEnabled(wrongTries >= TriesBeforeShowing);
        return;
    }
    NodeEntry->clear();
    TakeStep(node, false);
}

void TPracticeWindow::CheckRow()
{
    if (!run || run->Done() || RowEditors.empty())
        return;
    TWrittenRow row;
    row.NodeText = RowEditors.front()->text().trimmed().toStdString();
    row.Node = ReadWholeNumber(row.NodeText).value_or(NoNode);
    for (std::size_t k = 1; k < RowEditors.size(); ++k)
        row.Labels.push_back(ReadLabel(RowEditors[k]->text().toStdString()));
    const TRowVerdict verdict = run->CheckRow(row);
    if (verdict.AllRight()) {
        TakeStep(row.Node, false);
        return;
    }

    ++wrongTries;
    QStringList told{QStringLiteral("%1 de %2 celdas bien:").arg(verdict.Right).arg(RowEditors.size())};
    const QString nodeReason = verdict.Node ? Reason(NodeReason(*verdict.Node)) : QString();
    ShowVerdict(*RowEditors.front(), nodeReason);
    if (verdict.Node) {
        ++nodeMistakes;
        told << QStringLiteral("Nodo que se fija: ") + nodeReason;
    }
    for (std::size_t k = 1; k < RowEditors.size(); ++k) {
        const auto mistake = std::find_if(verdict.Labels.begin(), verdict.Labels.end(),
                                          [k](const TLabelMistake& m) { return m.Node == int(k); });
        const QString reason = mistake == verdict.Labels.end() ? QString() : Reason(LabelReason(*mistake));
        ShowVerdict(*RowEditors[k], reason);
        if (!reason.isEmpty())
            told << QStringLiteral("Nodo %1: %2").arg(QString::number(k), reason);
    }
    labelMistakes += int(verdict.Labels.size());
    Tell(told.join(u'\n'));
    Show->setEnabled(wrongTries >= TriesBeforeShowing);
}

void TPracticeWindow::ShowStep()
{
    if (!run || run->Done())
        return;
    TakeStep(run->Steps()[std::size_t(run->StepsTaken())].Settled, true);
}

void TPracticeWindow::TakeStep(int node, bool shown)
{
    if (shown)
        ++stepsShown;
    else if (wrongTries == 0)
        ++rightFirstTime;
    wrongTries = 0;
    CloseRowEditors();
    run->Take(node);
    const int step = run->StepsTaken() - 1;
    AddTakenRow(step);

    const TSearchStep& taken = run->Steps()[std::size_t(step)];
    QString told = (shown ? QStringLiteral("Paso %1: se fija %2") : QStringLiteral("Bien: en el paso %1 se fija %2"))
                       .arg(step)
                       .arg(node);
    told += QStringLiteral(", a distancia %1.").arg(taken.Labels[node].Dist);
    QStringList lowered;
    for (int k : taken.Improved)
        lowered << QStringLiteral("%1 a %2").arg(k).arg(LabelText(taken.Labels[k]));
    if (!lowered.isEmpty())
        told += QStringLiteral(" Bajan: %1.").arg(lowered.join(QStringLiteral(", ")));
    Tell(told);
    ShowProgress();
}

void TPracticeWindow::Tell(const QString& text) { Feedback->setText(text); }
