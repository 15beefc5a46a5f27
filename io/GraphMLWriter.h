// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the board as a GraphML graph file.
#pragma once

#include "BoardModel.h"
#include "GraphFileError.h"

#include <QIODevice>
#include <QString>

#include <optional>

// The board's nodes (ids n1..nN, centres as x and y) and links (weight) in
// the order they were made, and its start and end when set, as UTF-8 GraphML.
void WriteGraphML(const TBoardModel& model, QIODevice& device);

// Writes the file through a temporary one, so a failure leaves any existing
// file as it was.
std::optional<TGraphFileError> SaveGraphFile(const TBoardModel& model, const QString& fileName);
