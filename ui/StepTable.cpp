// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StepTable.h"

#include "core/LabelText.h"

#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>

#include <algorithm>

// Builds, fills and measures the labelling table of a traced search. CreateStepPages makes the
// table and the hint once, and ShowTableOrHint picks the page in sight. FillStepTable then writes
// every row anew for each search, after which ShowStepRow can move the selection without touching
// the cells. MeasureWholeTable reads the filled table, so it has to run after the filling.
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
    // The cast gives both branches one type: a table pointer and a label pointer share only the
    // QWidget base.
    pages.Pages->setCurrentWidget(anySteps ? static_cast<QWidget*>(pages.Table) : pages.Hint);
}

void FillStepTable(QTableWidget& table, const std::vector<TSearchStep>& steps, int nodeCount)
{
    // Drops the old cells, headers and selection but not the row and column counts, which are set
    // next.
    table.clear();
    table.setRowCount(int(steps.size()));
    // Column 0 holds the node settled, so node n sits in column n and its label is read with the
    // same index: 4 nodes make 5 columns.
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
        // The table owns the items it is given and deletes them when it is cleared or filled
        // again.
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
    // The row must exist: item gives nullptr for one that FillStepTable did not make.
    table.selectRow(row);
    table.scrollToItem(table.item(row, 0));
}

TTableExtent MeasureWholeTable(const QTableWidget& table)
{
    const QHeaderView& across = *table.horizontalHeader();
    const QHeaderView& down = *table.verticalHeader();
    // A view adds its grid line to each cell's own size.
    const int grid = table.showGrid() ? 1 : 0;
    TTableExtent extent{std::vector<int>(std::size_t(table.columnCount())),
                        std::vector<int>(std::size_t(table.rowCount())), {}};
    // Columns start at the width of their headers and the cells below can only widen them: a
    // header of 40 over cells of 30 and 52 with a grid line ends at 53.
    for (int column = 0; column < table.columnCount(); ++column)
        extent.Columns[std::size_t(column)] = across.sectionSizeHint(column);
    for (int row = 0; row < table.rowCount(); ++row) {
        // Rows not sized to their contents keep the header's default height.
        const bool toContents = down.sectionResizeMode(row) == QHeaderView::ResizeToContents;
        int& height = extent.Rows[std::size_t(row)];
        height = toContents ? down.sectionSizeHint(row) : down.defaultSectionSize();
        for (int column = 0; column < table.columnCount(); ++column) {
            const QSize cell = table.sizeHintForIndex(table.model()->index(row, column)) + QSize(grid, grid);
            // Where rows are not sized to their contents a tall cell is cut off on screen too, so
            // it must not raise the height here.
            if (toContents)
                height = std::max(height, cell.height());
            int& width = extent.Columns[std::size_t(column)];
            width = std::max(width, cell.width());
        }
    }
    // The frame runs along both sides, so it counts twice in the width and twice in the height.
    const int frame = 2 * table.frameWidth();
    int width = down.sizeHint().width() + frame;
    for (const int column : extent.Columns)
        width += column;
    int height = across.sizeHint().height() + frame;
    for (const int row : extent.Rows)
        height += row;
    extent.Whole = {width, height};
    return extent;
}
