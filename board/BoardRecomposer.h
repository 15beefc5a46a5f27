// SPDX-License-Identifier: GPL-3.0-or-later
// Paints a board anew from its story, exactly as the gestures painted it.
#pragma once

#include "board/Bitmap.h"
#include "board/Canvas.h"
#include "core/BoardModel.h"

#include <cstddef>
#include <vector>

// A route painted over the board once the first StoryLength steps of its
// story had been painted.
struct TPaintedRoute {
    std::size_t StoryLength = 0;
    TPathRec Route;
};

// The empty background, then every node and link in story order through the
// painter's own operations (a link: its line, its two balls, its weight), with
// no route shown. After any gestures without a route search the result is
// pixel for pixel the picture those gestures painted.
TBitmap RecomposeBoard(const TBoardStory& story);

// Paints model's Route over picture in blue, as the route command does.
void PaintRouteOver(TBitmap& picture, const TBoardModel& model);

// The whole board onto canvas, whatever its target: the background, then the
// story as RecomposeBoard paints it, with each route painted in blue where it
// falls in the story. Onto a board picture this is exactly what the gestures
// and route searches painted.
void PaintBoard(TCanvas& canvas, const TBoardStory& story, const std::vector<TPaintedRoute>& routes);
