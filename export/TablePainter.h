// SPDX-License-Identifier: GPL-3.0-or-later
// The labelling table of a route search painted on paper: a sheet's page, a printout.
#pragma once

#include "core/StepTrace.h"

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
