// SPDX-License-Identifier: GPL-3.0-or-later
// The labelling table of a traced search, as every window that shows it fills it.
#pragma once

#include "core/StepTrace.h"

#include <QSize>
#include <QString>

#include <vector>

class QLabel;
class QStackedWidget;
class QTableWidget;
class QWidget;

// The labelling table, and the hint that takes its place while the board has
// no start or no end, on two pages of one stack. Children of the parent given.
struct TStepPages {
    QStackedWidget* Pages = nullptr;
    QTableWidget* Table = nullptr;
    QLabel* Hint = nullptr;
};
// Named prefix + "Table" and prefix + "Hint". The table takes no keys and no
// edits, and selects whole rows.
TStepPages CreateStepPages(QWidget* parent, const QString& prefix);
// The table when there are steps to show, else the hint.
void ShowTableOrHint(const TStepPages& pages, bool anySteps);

// A row per step ("Paso 0", ...): the node settled, then each node's label
// (LabelText), settled labels in bold of the table's own font.
void FillStepTable(QTableWidget& table, const std::vector<TSearchStep>& steps, int nodeCount);
// Selects row and scrolls it into sight.
void ShowStepRow(QTableWidget& table, int row);

// The table as it shows with nothing scrolled away: each column as wide as
// the widest of its cells and its header, each row as tall as the tallest
// (or the header's default height, where rows are not sized to their
// contents), and the whole with headers and frame. Rows hidden count too, but the row
// header's width is taken from the rows shown.
struct TTableExtent {
    std::vector<int> Columns;
    std::vector<int> Rows;
    QSize Whole{0, 0};
};
TTableExtent MeasureWholeTable(const QTableWidget& table);
