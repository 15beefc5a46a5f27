// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the board as a GraphML graph file.
#pragma once

#include "core/BoardModel.h"
#include "io/GraphFileError.h"

#include <QIODevice>
#include <QString>

#include <optional>

// Writes what WriteGraphML in core makes of the board (see core/GraphML.h)
// to device; false when not all of it could be written.
bool WriteGraphML(const TBoardModel& model, QIODevice& device);

// Writes the file through a temporary one, so a failure leaves any existing
// file as it was.
std::optional<TGraphFileError> SaveGraphFile(const TBoardModel& model, const QString& fileName);
