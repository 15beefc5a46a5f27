// SPDX-License-Identifier: GPL-3.0-or-later
// The files the command line writes from a board: its picture and its TikZ document.
#pragma once

#include "cli/CommandLine.h"
#include "core/BoardModel.h"

#include <QTextStream>

// Writes what request asks for (Picture in the format of its extension, Tikz)
// from the board in model, with model.Route shown when routeFound: both
// files, or on a failure neither. Gives ExitDone, or ExitFault once err has
// been told why.
int WriteBoardFiles(const TCommandRequest& request, const TBoardModel& model, bool routeFound, QTextStream& err);
