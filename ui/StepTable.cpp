// SPDX-License-Identifier: GPL-3.0-or-later
#include "StepTable.h"

#include "LabelText.h"

#include <QTableWidget>

void FillStepTable(QTableWidget& table, const std::vector<TSearchStep>& steps, int nodeCount)
{
    table.clear();
    table.setRowCount(int(steps.size()));
    table.setColumnCount(nodeCount + 1);
    QStringList columns{QStringLiteral("Fijado")};
    for (int n = 1; n <= nodeCount; ++n)
        columns << QString::number(n);
    table.setHorizontalHeaderLabels(columns);
    QStringList rows;
    QFont settledFont = table.font();
    settledFont.setBold(true);
    for (int row = 0; row < int(steps.size()); ++row) {
        const TSearchStep& step = steps[std::size_t(row)];
        rows << QStringLiteral("Paso %1").arg(row);
        table.setItem(row, 0, new QTableWidgetItem(QString::number(step.Settled)));
        for (int n = 1; n <= nodeCount; ++n) {
            auto* cell = new QTableWidgetItem(LabelText(step.Labels[n]));
            if (step.Labels[n].Settled)
                cell->setFont(settledFont);
            table.setItem(row, n, cell);
        }
    }
    table.setVerticalHeaderLabels(rows);
}

void ShowStepRow(QTableWidget& table, int row)
{
    table.selectRow(row);
    table.scrollToItem(table.item(row, 0));
}

QString ChooseEndsHint()
{
    return QStringLiteral("Elija un nodo de empiezo y uno de fin para seguir la búsqueda paso a paso.");
}
