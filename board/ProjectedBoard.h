// SPDX-License-Identifier: GPL-3.0-or-later
// The board picture with a step's marks, enlarged by a whole factor for a projector.
#pragma once

#include "board/StepMarks.h"

#include <QImage>

#include <optional>

// The marks are painted over a copy of picture at its own size, exactly as
// the board view paints them, and the result enlarged scale times with every
// pixel a scale × scale square of its colour, so nothing blurs. scale >= 1.
QImage ProjectedBoard(const QImage& picture, const TBoardModel& model, const std::optional<TStepMarks>& marks,
                      int scale);
