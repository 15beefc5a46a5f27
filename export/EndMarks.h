// SPDX-License-Identifier: GPL-3.0-or-later
// The start and the end marked on a board's drawing for paper, as the TikZ drawing marks them.
#pragma once

#include "core/BoardModel.h"

class QPainter;

// Over PaintBoardDrawing's drawing of model, in board pixels from painter's
// origin: a ring around the start's ball and the end's, and "inicio" and
// "fin" beside them where the drawing shows nothing else (PlaceLabel).
void PaintEndMarks(QPainter& painter, const TBoardModel& model);
