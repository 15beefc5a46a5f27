// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StepTable.h"

#include "core/LabelText.h"

#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>

TStepPages CreateStepPages(QWidget* parent, const QString& prefix)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(prefix + QStringLiteral("Table"));
    table->setAccessibleName(QStringLiteral("Tabla de etiquetas"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The window's keys step through the table; the table never takes them.
    table->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* hint = new QLabel(
        QStringLiteral("Elija un nodo de empiezo y uno de fin para seguir la búsqueda paso a paso."), parent);
    hint->setObjectName(prefix + QStringLiteral("Hint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);

    auto* pages = new QStackedWidget(parent);
    pages->addWidget(table);
    pages->addWidget(hint);
    return {pages, table, hint};
}

void ShowTableOrHint(const TStepPages& pages, bool anySteps)
{
    pages.Pages->setCurrentWidget(anySteps ? static_cast<QWidget*>(pages.Table) : pages.Hint);
}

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
            auto* cell = new QTableWidgetItem(QString::fromStdString(LabelText(step.Labels[n])));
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
