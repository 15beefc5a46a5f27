// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the board as a GraphML graph file.
#pragma once

#include "core/BoardModel.h"
#include "io/GraphFileError.h"

#include <QIODevice>
#include <QString>

#include <optional>

// The board as UTF-8 GraphML: its start and end when set, then its nodes (ids
// n1..nN, centres as x and y) and links in the order its story drew them, each
// edge from the node it was drawn from. A pair drawn more than once is one
// edge, where it was last drawn, with its weight; each earlier drawing is an
// EarlierLinkName datum of the graph where it happened, so that the file
// opens to the same picture.
void WriteGraphML(const TBoardModel& model, QIODevice& device);

// Writes the file through a temporary one, so a failure leaves any existing
// file as it was.
std::optional<TGraphFileError> SaveGraphFile(const TBoardModel& model, const QString& fileName);
