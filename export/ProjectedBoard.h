// SPDX-License-Identifier: GPL-3.0-or-later
// The board with a step's marks, drawn for a projector at any size.
#pragma once

#include "board/StepMarks.h"
#include "export/BoardDrawing.h"

#include <QImage>

#include <optional>

// The board drawn as documents draw it, then the marks over it exactly as the
// board view paints them, all scaled to side pixels square; for a screen of
// pixelRatio, so that it is sharp there at any size. side >= 1.
QImage ProjectedBoard(const TBoardDrawing& drawing, const TBoardModel& model, const std::optional<TStepMarks>& marks,
                      int side, qreal pixelRatio);
