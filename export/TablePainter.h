// SPDX-License-Identifier: GPL-3.0-or-later
// The labelling table of a route search painted on paper: a sheet's page, a printout.
#pragma once

#include "core/StepTrace.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <vector>

class QPainter;

// Filled with the step window's cells (LabelText), settled ones in bold; or
// with the same rows and columns left blank but for the step numbers, to be
// written in by hand.
enum class TTableFill : std::uint8_t { Labels, Blank };

// The table of steps over nodes 1..nodeCount: a header row ("Paso", "Fijado",
// the node numbers), then a row per step with its number, the node it
// settles and a cell per node. The size it takes at full size, in points
// (1/72 inch): cells at least 15 mm wide and 8 mm high, wider when a label
// needs it, so blank and filled tables of the same steps are the same size.
QSizeF LabelTableSize(const std::vector<TSearchStep>& steps, int nodeCount);

// Paints the table with its top-left corner at area's, at full size on
// painter's device (its resolution read from the device; the painter is
// taken untransformed), shrunk as a whole when area is smaller. Gives the
// rectangle painted, in the painter's coordinates.
QRectF PaintLabelTable(QPainter& painter, const QRectF& area, const std::vector<TSearchStep>& steps, int nodeCount,
                       TTableFill fill);

// Part of the table of NodeCount nodes, for a table spread over pages: the
// step and settled columns with the columns of nodes FirstNode..LastNode,
// every row, and cells of the size given in points.
struct TTableCut {
    int NodeCount = 0;
    int FirstNode = 1;
    int LastNode = 0;
    double CellWidth = 0;
    double RowHeight = 0;
};

// The narrowest cell, in points, that holds the table's widest label in the
// smallest type a cut sets its labels in.
double NarrowestTableCell(const std::vector<TSearchStep>& steps, int nodeCount);
// The width the step and settled columns take together, in points.
double TableSideWidth(const std::vector<TSearchStep>& steps);
// The size of cut at full size, in points.
QSizeF TableCutSize(const std::vector<TSearchStep>& steps, const TTableCut& cut);
// Paints cut with its top-left corner at `at`, at full size on painter's
// device as PaintLabelTable does; where the table's widest label is wider
// than a cell, every label is set in type small enough for it, on every cut
// of the table alike, but no smaller than NarrowestTableCell allows for.
// Gives the rectangle painted.
QRectF PaintTableCut(QPainter& painter, QPointF at, const std::vector<TSearchStep>& steps, const TTableCut& cut,
                     TTableFill fill);
