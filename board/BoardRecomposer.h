// SPDX-License-Identifier: GPL-3.0-or-later
// Paints a board anew from its story, exactly as the gestures painted it.
#pragma once

#include "Bitmap.h"
#include "BoardModel.h"

// The empty background, then every node and link in story order through the
// painter's own operations (a link: its line, its two balls, its weight), with
// no route shown. After any gestures without a route search the result is
// pixel for pixel the picture those gestures painted.
TBitmap RecomposeBoard(const TBoardStory& story);

// Paints model's Route over picture in blue, as the route command does.
void PaintRouteOver(TBitmap& picture, const TBoardModel& model);
