// SPDX-License-Identifier: GPL-3.0-or-later
// The labelling table of a traced search, as every window that shows it fills it.
#pragma once

#include "StepTrace.h"

#include <QString>

#include <vector>

class QTableWidget;

// A row per step ("Paso 0", ...): the node settled, then each node's label
// (LabelText), settled labels in bold of the table's own font.
void FillStepTable(QTableWidget& table, const std::vector<TSearchStep>& steps, int nodeCount);
// Selects row and scrolls it into sight.
void ShowStepRow(QTableWidget& table, int row);
// Shown instead of the table while the board has no start or no end.
QString ChooseEndsHint();
