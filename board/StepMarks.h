// SPDX-License-Identifier: GPL-3.0-or-later
// The marks of one step of the route search, drawn over the board picture and never into it.
#pragma once

#include "core/BoardModel.h"
#include "core/StepTrace.h"

#include <QPainter>

// What to mark for a step. Shapes and line styles tell the marks apart as
// well as their colours do, so they read without colour too.
struct TStepMarks {
    TSearchStep Step;
    // The route found, marked at the last step only; Count 0 for none.
    TPathRec Route;
};

// Over the board: the route (a wide solid band from ball to ball, leaving the
// numbers clear), the links the step relaxed (dashed), every settled node (a
// square) and the node settled in this step (a ring around its square).
// Coordinates are board pixels.
void PaintStepMarks(QPainter& painter, const TBoardModel& model, const TStepMarks& marks);
